/*
 * Provides the grid, controls and dialogs shared by the two point editors. The grid model owns no
 * data: it reads and writes the editor's list through the callbacks of EditorGridSource, with
 * 0-based rows in Qt and 1-based lines in the list. Typed text goes another way, from the
 * delegate's key filter through the Enter callback to the editor, so the model never stores text
 * itself. SetUpEditorGrid ties model, delegate and view together, and the editor must call refresh
 * or repaint after changing its list.
 */
#include "fitting/EditorWidgets.h"

#include "common/FilePaths.h"
#include "common/ScreenFit.h"
#include "common/ShellData.h"
#include "common/WindowPlacement.h"
#include "engine/ProgramData.h"
#include "engine/SharedProcedures.h"
#include "engine/UserInterface.h"
#include "fitting/DataEditorServices.h"
#include "fitting/TablePrinting.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace {

const QString PlaceholderText = QStringLiteral("empty list");
constexpr int PlaceholderColumn = 2;
// Check box column; the columns to its right hold the editable values.
constexpr int CheckColumn = 1;

} // namespace

// ---- Model ----

EditorGridModel::EditorGridModel(EditorGridSource source, QObject* parent)
    : QAbstractTableModel(parent), source_(std::move(source))
{
}

void EditorGridModel::refresh()
{
    // A full reset, needed when the number of rows changes; the view drops its selection and
    // current cell with it.
    beginResetModel();
    endResetModel();
}

void EditorGridModel::repaint()
{
    // Reports changed contents only, so selection and current cell survive. The row count must be
    // the same as before.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

bool EditorGridModel::isPlaceholder() const
{
    return source_.rowCount() <= 0;
}

int EditorGridModel::rowCount(const QModelIndex& parent) const
{
    // An empty list still has one row, which carries the placeholder text. A valid parent means a
    // child of a cell, and a table has none.
    return parent.isValid() ? 0 : std::max(1, source_.rowCount());
}

int EditorGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : source_.columns;
}

QVariant EditorGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row() + 1, column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (isPlaceholder())
            return column == PlaceholderColumn ? PlaceholderText : QString();
        // The check column returns no text, as its state is drawn as a box through
        // Qt::CheckStateRole.
        return column == CheckColumn ? QString() : QString::fromStdString(source_.cellText(row, column));
    case Qt::CheckStateRole:
        // A ticked box means that the line is switched off, not on.
        if (column == CheckColumn && !isPlaceholder())
            return source_.inactive(row) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::BackgroundRole:
        return source_.background ? source_.background(column) : QColor(Qt::white);
    case Qt::TextAlignmentRole:
        if (column > CheckColumn && !isPlaceholder())
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

bool EditorGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Accepts nothing but a click on a check box; a text edit is turned away here, since it
    // reaches the list through the delegate's Enter callback.
    if (role != Qt::CheckStateRole || index.column() != CheckColumn || isPlaceholder())
        return false;
    source_.setInactive(index.row() + 1, value.toInt() == Qt::Checked);
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags EditorGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The placeholder row can be selected but neither ticked nor edited, so the callbacks are not
    // asked for a line that does not exist.
    if (!index.isValid() || isPlaceholder())
        return flags;
    if (index.column() == CheckColumn)
        flags |= Qt::ItemIsUserCheckable;
    else if (index.column() > CheckColumn)
        flags |= Qt::ItemIsEditable;
    return flags;
}

// ---- In-place editing ----

NumericCellDelegate::NumericCellDelegate(std::function<void(const QModelIndex&)> onKey,
                                         std::function<void(const QModelIndex&, const QString&)> onEnter,
                                         QObject* parent)
    : QStyledItemDelegate(parent), onKey_(std::move(onKey)), onEnter_(std::move(onEnter))
{
}

QWidget* NumericCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    // Remembered because eventFilter is handed only the editor widget and could not tell which
    // cell it belongs to.
    editing_ = index;
    return QStyledItemDelegate::createEditor(parent, option, index);
}

// A typed value reaches the list only through Enter.
void NumericCellDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}

bool NumericCellDelegate::eventFilter(QObject* watched, QEvent* event)
{
    auto* editor = qobject_cast<QLineEdit*>(watched);
    if (!editor || event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Cell and text are copied before closeEditor, after which the editor must no longer be
        // used; onEnter_ may then change the list or move to another cell.
        const QModelIndex index = editing_;
        const QString text = editor->text();
        // NoHint keeps the view from storing the text or opening the neighbouring cell.
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (onEnter_)
            onEnter_(index, text);
        return true;
    }
    const QString text = key->text();
    // Backspace is only reported here; its control character falls under the next condition, and
    // the line edit does the deleting.
    if (key->key() == Qt::Key_Backspace && onKey_)
        onKey_(editing_);
    // Copy, paste, control characters such as Escape and Tab, and keys without text such as the
    // arrows keep their standard handling. Only single printable characters and the Delete
    // character 127 go on to the numeric filter.
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) || text.size() != 1 ||
        text[0].unicode() < 32)
        return QStyledItemDelegate::eventFilter(watched, event);
    int code = text[0].unicode();
    // Returning true swallows the key, so a rejected character never appears in the cell. Codes
    // from 128 up are rejected without asking the filter.
    if (code >= 128 || !NumericKeyFilter(code))
        return true;
    if (code != 127) {
        // The cell shows the locale's decimal separator while the value is typed.
        const char shown = (code == '.' && DecimalComma) ? ',' : static_cast<char>(code);
        // Inserting replaces a marked part of the text, as ordinary typing does.
        editor->insert(QString(QChar(shown)));
    } else {
        // Code 127 is the Delete key: it removes the marked text or the character right of the
        // cursor.
        editor->del();
    }
    if (onKey_)
        onKey_(editing_);
    return true;
}

// ---- View ----

EditorGridView::EditorGridView(QWidget* parent) : QTableView(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    QFont font(QStringLiteral("Courier New"), 9);
    font.setStyleHint(QFont::Monospace);
    setFont(font);
    verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 6);
}

void EditorGridView::setColumnWidthsTwips(const std::vector<int>& widths)
{
    // Affects only columns that exist, so the model has to be set before.
    for (std::size_t c = 0; c < widths.size(); ++c)
        setColumnWidth(static_cast<int>(c), TwipsToPixels(widths[c], this));
}

QSize EditorGridView::sizeHint() const
{
    // Asks for the full width of all columns plus frame and vertical scroll bar, so that no column
    // is cut off at the preferred size. Without a model only the latter two count.
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int column = 0; model() && column < model()->columnCount(); ++column)
        width += columnWidth(column);
    return {width, QTableView::sizeHint().height()};
}

void EditorGridView::setCurrentCell(int row, int column)
{
    const QModelIndex index = model()->index(row, column);
    // Selects the cell as well as making it current, because markedBlock looks at the selection
    // first.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

CellBlock EditorGridView::markedBlock() const
{
    const QModelIndexList marked = selectionModel()->selectedIndexes();
    if (marked.isEmpty()) {
        const QModelIndex current = currentIndex();
        // Last row -1 stands for an empty block: loops from firstRow to lastRow do not run, and
        // ConfirmLineRemoval recognises it by the negative row.
        if (!current.isValid())
            return {0, 0, -1, -1};
        return {current.row(), current.column(), current.row(), current.column()};
    }
    // Grows to the rectangle around all marked cells. Cells (0, 2) and (4, 3) marked singly give
    // rows 0 to 4 and columns 2 to 3, including the unmarked cells between them.
    CellBlock block{marked[0].row(), marked[0].column(), marked[0].row(), marked[0].column()};
    for (const QModelIndex& index : marked) {
        block.firstRow = std::min(block.firstRow, index.row());
        block.lastRow = std::max(block.lastRow, index.row());
        block.firstColumn = std::min(block.firstColumn, index.column());
        block.lastColumn = std::max(block.lastColumn, index.column());
    }
    return block;
}

std::string EditorGridView::markedText() const
{
    const CellBlock block = markedBlock();
    std::vector<std::vector<std::string>> rows;
    for (int r = block.firstRow; r <= block.lastRow; ++r) {
        std::vector<std::string>& cells = rows.emplace_back();
        // Takes the text as displayed, so a check box column inside the block becomes an empty
        // cell and keeps the other columns in place.
        for (int c = block.firstColumn; c <= block.lastColumn; ++c)
            cells.push_back(model()->index(r, c).data(Qt::DisplayRole).toString().toStdString());
    }
    return ClipboardText(rows);
}

void EditorGridView::keyPressEvent(QKeyEvent* event)
{
    auto run = [event](const std::function<void()>& action) {
        if (action)
            action();
        // Accepted even when no action is set, so the key does not travel on to a parent widget.
        event->accept();
    };
    if (event->matches(QKeySequence::Copy))
        return run(onCopy);
    if (event->matches(QKeySequence::Paste))
        return run(onPaste);
    if (event->key() == Qt::Key_Delete)
        return run(onDelete);
    QTableView::keyPressEvent(event);
}

void EditorGridView::keyReleaseEvent(QKeyEvent* event)
{
    QTableView::keyReleaseEvent(event);
    // Checked after the base class has handled the key, so the state is current; while a cell is
    // being edited the row does not count as taken.
    if (onRowTaken && state() != QAbstractItemView::EditingState)
        onRowTaken();
}

void EditorGridView::mousePressEvent(QMouseEvent* event)
{
    // The base class does not see the right button, so the marked cells stay marked for the menu's
    // commands.
    if (event->button() == Qt::RightButton && onPopup) {
        onPopup(event->globalPosition().toPoint());
        return;
    }
    QTableView::mousePressEvent(event);
}

void EditorGridView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (onRowTaken)
        onRowTaken();
}

EditorGridModel* SetUpEditorGrid(EditorGridView* grid, EditorGridSource source, const std::vector<int>& widthsTwips,
                                 int popupEditor, EditorGridActions actions)
{
    grid->setObjectName(QStringLiteral("Grid"));
    // The grid is the parent of model and delegate and deletes them; setModel and setItemDelegate
    // alone would not take ownership.
    auto* model = new EditorGridModel(std::move(source), grid);
    grid->setModel(model);
    grid->setItemDelegate(new NumericCellDelegate(actions.keyTyped, actions.enterTyped, grid));
    grid->setColumnWidthsTwips(widthsTwips);
    grid->setMinimumHeight(TwipsToPixels(2000, grid));
    grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel); // as its headings scroll
    grid->onCopy = actions.copy;
    grid->onPaste = actions.paste;
    grid->onDelete = actions.erase;
    grid->onRowTaken = actions.rowTaken;
    // The hook is looked up at each click, so it may be installed after the grid has been set up.
    grid->onPopup = [popupEditor](const QPoint& at) {
        if (DataEditorHooks.showGridPopup)
            DataEditorHooks.showGridPopup(popupEditor, at);
    };
    return model;
}

QWidget* HeadingsOverGrid(QWidget* headings, EditorGridView* grid)
{
    // Created without a parent, so the caller has to place it in a layout. It takes over the
    // headings widget.
    auto* view = new QScrollArea;
    view->setObjectName(QStringLiteral("gridHeadings"));
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setWidgetResizable(true);
    view->setWidget(headings);
    // Uses the larger of the hinted and the explicit minimum height, since without a vertical
    // scroll bar anything taller would be cut off.
    view->setFixedHeight(headings->minimumSizeHint().expandedTo(headings->minimumSize()).height());
    // Lets the window become narrower than the headings, which then scroll along with the grid.
    view->setMinimumWidth(0);
    // One direction only: the headings follow the grid and have no visible bar of their own to
    // move it.
    QObject::connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, view->horizontalScrollBar(),
                     &QScrollBar::setValue);
    return view;
}

bool ReadTypedCell(int row, const QString& text, Precision precision, double& value)
{
    // On failure the user has already been told, so the caller only needs to stop; row is the
    // 1-based line number shown in the message.
    if (ReadCellNumber(text.toStdString(), precision, value))
        return true;
    Ui().message("line " + std::to_string(row) + ": the number \"" + text.toStdString() + "\" is out of range.",
                 "INPUT ERROR", MsgIcon::Critical);
    return false;
}

// ---- Controls ----

QPushButton* EditorButton(QWidget* parent, const char* name, const QString& caption, const char* tip)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    if (tip)
        button->setToolTip(QString::fromUtf8(tip));
    return button;
}

QRadioButton* EditorOption(QWidget* parent, const QString& name, const QString& caption)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    return option;
}

void EmphasiseInputMode(const std::array<QRadioButton*, 2>& options, int chosen)
{
    for (int i = 0; i < 2; ++i) {
        QFont font = options[i]->font();
        // Setting both options each time also takes the emphasis off the one chosen before.
        font.setBold(i == chosen);
        options[i]->setFont(font);
        QPalette palette = options[i]->palette();
        palette.setColor(QPalette::Window, i == chosen ? LightOrange : QApplication::palette().color(QPalette::Button));
        options[i]->setPalette(palette);
        // Without this the widget would not paint the palette's window colour behind its text.
        options[i]->setAutoFillBackground(true);
    }
}

QGroupBox* CommentFrame(QWidget* parent, const QString& caption, QLineEdit*& box)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QStringLiteral("fraXYComment"));
    // The new line edit is handed back through box but belongs to the frame, which deletes it.
    box = new QLineEdit(frame);
    box->setObjectName(QStringLiteral("txtComment"));
    (new QHBoxLayout(frame))->addWidget(box);
    return frame;
}

// ---- Operations both editors share ----

Removal ConfirmLineRemoval(const CellBlock& block, int count, int& first, int& last)
{
    // The empty block of markedBlock ends up here; first and last are left untouched.
    if (block.lastRow < 0) {
        Ui().message("No marked line!", "Execution not possible", MsgIcon::Critical);
        return Removal::NoneMarked;
    }
    first = std::max(block.firstRow, 0) + 1;
    last = std::min(block.lastRow + 1, count);
    const std::string question = first == last
        ? "line " + std::to_string(first) + " really remove?"
        : "lines " + std::to_string(first) + " to " + std::to_string(last) + " really remove?";
    return Ui().message(question, "WARNING", MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes
        ? Removal::Confirmed
        : Removal::Declined;
}

bool PlanClipboardPaste(const EditorGridView* grid, int count, std::span<const ColumnKind> columns, PastePlan& plan)
{
    const QString text = QApplication::clipboard()->text();
    // An empty clipboard is no error and shows no message.
    if (text.isEmpty())
        return false;
    const QModelIndex current = grid->currentIndex();
    const int row0 = current.isValid() ? current.row() : 0;
    // Without a current cell the paste starts in the first row, at the first column after the
    // check box.
    const int column0 = current.isValid() ? current.column() : 2;
    std::string message;
    // The plan may be used only after true; otherwise the reason is in message and is shown below.
    if (PlanPaste(text.toStdString(), std::max(count, 0), row0, column0, columns, plan, message))
        return true;
    Ui().message(message, "Execution not possible", MsgIcon::Critical);
    return false;
}

WindowPosition EditorPlacement(const QWidget* editor, bool loaded, const QString& name, int width, int height)
{
    // A window already open keeps the place and size the user gave it.
    if (loaded)
        return WorkingWindowRect(editor);
    WindowPosition pos = WindowPos[name.toStdString()];
    // This system's fonts may need more room than the design; a smaller screen still gets
    // the window scrolled (ShowWorkingWindow keeps it inside the frame). The size is the
    // frame's: the subwindow's title bar and borders come on top of what the editor asks for.
    const QStyle* style = editor->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, editor);
    const int titleBar = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, editor);
    // Borders count twice in width, but in height only once, below the title bar: border 4 and
    // title bar 24 add 8 and 28 pixels.
    const QSize wanted = editor->sizeHint().expandedTo(ContentsMinimum(editor)) + QSize(2 * border, titleBar + border);
    // The design size in twips is the lower limit; the wanted size is converted from pixels before
    // comparing.
    pos.Width = std::max(width, PixelsToTwips(wanted.width(), editor));
    pos.Height = std::max(height, PixelsToTwips(wanted.height(), editor));
    return pos;
}

// ---- Input boxes ----

SendKeyFilter::SendKeyFilter(QWidget* box, std::function<void()> onSend) : QObject(box), onSend_(std::move(onSend))
{
    // The box is also the parent, so the filter lives exactly as long as the box it watches.
    box->installEventFilter(this);
}

bool SendKeyFilter::eventFilter(QObject*, QEvent* event)
{
    // Compares the text rather than the key code, so the plus of the numeric keypad works too. The
    // key is swallowed and no plus sign enters the box; onSend_ is called unchecked and must be
    // set.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->text() != QStringLiteral("+"))
        return false;
    onSend_();
    return true;
}

// ---- Files ----

std::string ChooseXYFile(QWidget* parent, const QString& title, bool save)
{
    // Starts at the file used last, or in the data folder when there is none yet.
    const std::string start = XyFileName.empty() ? DataFolder() : XyFileName;
    const QString filter = save ? QStringLiteral("x-y data (*.XY *.xy)")
                                : QStringLiteral("x-y data (*.XY *.xy);;(*.LRG *.lrg)");
    QFileDialog dialog(parent, title, QString::fromStdString(start), filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Appended only when the typed name has no suffix.
    if (save)
        dialog.setDefaultSuffix(QStringLiteral("XY"));
    // Cancelling returns an empty name and leaves the remembered file as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    XyFileName = dialog.selectedFiles().constFirst().toStdString();
    XyPath = XyFileName;
    return XyFileName;
}

// ---- Printing ----

void PrintPageText(QWidget* parent, const std::vector<std::string>& lines)
{
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    // The dialog writes the user's choice into printer, so it has to run before printing;
    // cancelling ends without a message.
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!PrintTextLines(printer, lines, QStringLiteral("Courier New"), 10))
        Ui().message("The printer could not be started; nothing was printed.", "Output Error", MsgIcon::Critical);
}
