/*
 * Edits a list of x-y points in a grid window and hands it to the fitting window. The points live
 * in the shared XYList, where line n sits at index n and index 0 is a spare slot, with the number
 * of lines in XYCount. The grid holds no copy but reads the list through callbacks, so a change to
 * the list has to be followed by a refresh or repaint of the model, and a change of the count also
 * by UpdateXYButtons. Input boxes, typed cells, the clipboard, files, sorting and conversions all
 * work on this one list, while XYChanged decides whether Esc asks about saving. Esc only hides the
 * window and keeps the list; closing it deletes the window, and the next one starts with an empty
 * list.
 */
#include "fitting/frmQXYEdit.h"

#include "common/FilePaths.h"
#include "common/HelpContext.h"
#include "common/NumericBoxFilter.h"
#include "common/ScreenFit.h"
#include "common/ShellData.h"
#include "common/WindowPlacement.h"
#include "diagram2d/Diagram.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/UserInterface.h"
#include "fitting/DataEditorServices.h"
#include "fitting/EditorWidgets.h"
#include "fitting/FitData.h"
#include "fitting/XYFile.h"
#include "fitting/frmQFitting.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

const QString WindowName = QStringLiteral("frmQXYEdit");
constexpr int WindowWidth = 7428, WindowHeight = 8760; // twips
constexpr int XColumn = XYFirstValueColumn, YColumn = XYFirstValueColumn + 1;
constexpr int HelpContext = 10301;
constexpr int MinFitPoints = 3; // points a fit needs
// Widths in twips, in column order: line number, off box, x, y. The headings are spaced from the
// same numbers, so a change here moves both.
const std::vector<int> ColumnWidths{500, 400, 1565, 1565};

// A QPointer turns null by itself when the window is deleted, so it cannot dangle after the window
// has deleted itself on closing.
QPointer<frmQXYEdit> Instance;

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Guards the casts to float, because converting a double beyond the float range is undefined. The
// limit is about 3.4e38, so 1e39 is refused; infinity and NaN are refused too, since neither
// satisfies the comparison.
bool InSingleRange(double value)
{
    return std::abs(value) <= std::numeric_limits<float>::max();
}

} // namespace

frmQXYEdit::frmQXYEdit(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(WindowName);
    SetHelpContext(this, HelpContext);
    setAttribute(Qt::WA_DeleteOnClose);
    // The controls must exist before Form_Load, which writes to nearly every part of the window.
    buildControls();
    Form_Load();
}

frmQXYEdit::~frmQXYEdit()
{
    UnregisterWorkingWindow(WindowName, this);
}

// ---- Building the window ----

void frmQXYEdit::buildControls()
{
    auto* content = new QWidget(this);
    ScrollWholeWindow(this, content); // on a screen too small for the window
    auto* main = new QVBoxLayout(content);
    main->setContentsMargins(6, 6, 6, 6);
    main->addWidget(buildInputArea());

    auto* middle = new QHBoxLayout;
    auto* gridColumn = new QVBoxLayout;
    gridColumn->setSpacing(0);
    Grid = new EditorGridView(this);
    EditorGridSource source;
    source.columns = XYGridColumns;
    // The row numbers passed to these callbacks are used directly as list indexes, so they start
    // at 1. The QModelIndex rows used elsewhere in this class start at 0 and need 1 added.
    source.rowCount = [] { return XYCount; };
    source.cellText = [this](int row, int column) { return XYCellText(XYList, row, column, Ui().decimalSeparator()); };
    source.inactive = [this](int row) { return !IsActive(XYList[row]); };
    source.setInactive = [this](int row, bool inactive) {
        // Ticking the off box also makes its line the current one, so a following press of the
        // active/inactive button acts on the same line. Off holds -1 for an excluded point and 0
        // for an active one.
        CurLine = row;
        XYList[row].Off = inactive ? -1.0f : 0.0f;
    };
    EditorGridActions actions;
    actions.copy = [this] { CopyXYToClipboard(); };
    // The button is created further down in buildButtonColumn. The lambda reads the member only
    // when it runs, so the order does no harm. Going through click() also means a disabled button
    // would block the paste.
    actions.paste = [this] { cmdClipEinfuegen->click(); };
    actions.erase = [this] { EraseSelectedPoints(); };
    actions.rowTaken = [this] { Grid_Click(); };
    actions.keyTyped = [this](const QModelIndex& index) { cellTyped(index); };
    actions.enterTyped = [this](const QModelIndex& index, const QString& text) { storeCell(index, text); };
    model_ = SetUpEditorGrid(Grid, source, ColumnWidths, 2, actions);
    gridColumn->addWidget(HeadingsOverGrid(buildHeadings(), Grid));
    gridColumn->addWidget(Grid, 1);
    middle->addLayout(gridColumn, 1);
    middle->addWidget(buildButtonColumn());
    main->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    fraXYComment = CommentFrame(this, QStringLiteral("Optional comment"), txtComment);
    bottom->addWidget(fraXYComment, 1);
    auto* closing = new QVBoxLayout;
    cmdHelp = EditorButton(this, "cmdHelp", QStringLiteral("Hilfe"));
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    cmdEsc = EditorButton(this, "cmdEsc", QStringLiteral("Close <Esc>"));
    connect(cmdEsc, &QPushButton::clicked, this, [this] { cmdEsc_Click(); });
    closing->addWidget(cmdHelp);
    closing->addWidget(cmdEsc);
    bottom->addLayout(closing);
    main->addLayout(bottom);

    // Pressed by the main window's grid pop-up menu.
    cmdEraseSelected = EditorButton(this, "cmdEraseSelected", QStringLiteral("cmdEraseSelected"));
    connect(cmdEraseSelected, &QPushButton::clicked, this, [this] { EraseSelectedPoints(); });
    cmdClipboard = EditorButton(this, "cmdClipboard", QStringLiteral("unsichtbar cmdClipboard (Copy)"));
    connect(cmdClipboard, &QPushButton::clicked, this, [this] { CopyXYToClipboard(); });
    // Both controls come from buildInputArea, which has to run before these connections. The
    // button and the arrow beside it start the same hand-over.
    connect(cmdFitting, &QPushButton::clicked, this, [this] { cmdFitting_Click(); });
    connect(Picture2, &QToolButton::clicked, this, [this] { cmdFitting_Click(); });
    // Hiding does not disable a button, so click() called from code still reaches the handlers.
    cmdEraseSelected->hide();
    cmdClipboard->hide();

    buildConversionPanel();
}

// The column titles: " #", "x" and "y" spread over the grid's columns, "off" over the
// check boxes.
QWidget* frmQXYEdit::buildHeadings()
{
    auto* headings = new QWidget(this);
    auto* B7 = new QLabel(QStringLiteral(" #") + QString(16, ' ') + QStringLiteral("x") + QString(25, ' ') +
                              QStringLiteral("y"),
                          headings);
    B7->setObjectName(QStringLiteral("B7(0)"));
    QFont font(QStringLiteral("Courier New"), 9);
    font.setStyleHint(QFont::Monospace);
    int gridWidth = 0;
    for (int width : ColumnWidths)
        gridWidth += TwipsToPixels(width, this);
    // The text's 45 characters end at the right edge of the y column.
    const int characters = B7->text().size();
    // Spreads the text evenly by adding the missing width to each character. For a grid 458 pixels
    // wide, (458 - 8) / 45 gives 10 pixels per character; with a natural advance of 7 the extra
    // spacing is 3.
    font.setLetterSpacing(QFont::AbsoluteSpacing,
                          (gridWidth - 8.0) / characters - QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));
    B7->setFont(font);
    B7->adjustSize();
    auto* Label1 = new QLabel(QStringLiteral("off"), headings);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setToolTip(QStringLiteral(" excludes point from drawing, manipulating, saving and printing "));
    Label1->adjustSize();
    Label1->move(TwipsToPixels(ColumnWidths[0], this), 0);
    headings->setMinimumSize(B7->width(), std::max(B7->height(), Label1->height()));
    return headings;
}

QWidget* frmQXYEdit::buildInputArea()
{
    auto* area = new QWidget(this);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);

    R1 = new QGroupBox(area);
    R1->setObjectName(QStringLiteral("R1"));
    auto* input = new QGridLayout(R1);
    const QStringList modeCaptions{QStringLiteral("add line"), QStringLiteral("edit line")};
    for (int i = 0; i < 2; ++i) {
        optInputMode[i] = EditorOption(R1, QStringLiteral("optInputMode(%1)").arg(i), modeCaptions[i]);
        input->addWidget(optInputMode[i], 0, i);
        connect(optInputMode[i], &QRadioButton::clicked, this, [this, i] { optInputMode_Click(i); });
    }
    const QStringList boxLabels{QStringLiteral("x"), QStringLiteral("y")};
    for (int i = 0; i < 2; ++i) {
        input->addWidget(new QLabel(boxLabels[i], R1), 1, i);
        y[i] = new QLineEdit(QStringLiteral(" 0"), R1);
        y[i]->setObjectName(QStringLiteral("y(%1)").arg(i));
        FitValueBox(y[i], WidestSingleText); // a point taken for editing shows its values whole
        // Leads the typing through the pair: from the x box the focus moves on to y, and from the
        // y box the pair is transferred and the focus returns to x for the next point.
        new NumericBoxFilter(y[i], [this, i] {
            if (i == 0) {
                y[1]->setFocus();
            } else {
                OKinput_Click();
                y[0]->setFocus();
            }
        });
        new SendKeyFilter(y[i], [this] { OKinput_Click(); });
        connect(y[i], &QLineEdit::textChanged, this, [this, i] { y_Change(i); });
        input->addWidget(y[i], 2, i);
    }
    lblZeile = new QLabel(R1);
    lblZeile->setObjectName(QStringLiteral("lblZeile"));
    input->addWidget(lblZeile, 2, 2);
    OKinput = EditorButton(R1, "OKinput", QStringLiteral(" Transfer input values to the list <+>"),
                     "... by clicking this button or pressing the key <+> ");
    connect(OKinput, &QPushButton::clicked, this, [this] { OKinput_Click(); });
    input->addWidget(OKinput, 3, 0, 1, 3);
    row->addWidget(R1, 1);

    auto* handOver = new QVBoxLayout;
    auto* Frame3 = new QGroupBox(area);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* drawing = new QVBoxLayout(Frame3);
    cmdDrawXY = EditorButton(Frame3, "cmdDrawXY", QStringLiteral("Draw"));
    drawing->addWidget(cmdDrawXY);
    const QStringList kinds{QStringLiteral("as curve"), QStringLiteral("as points")};
    for (int i = 0; i < 2; ++i) {
        optIsPoints[i] = EditorOption(Frame3, QStringLiteral("optIsPoints(%1)").arg(i), kinds[i]);
        drawing->addWidget(optIsPoints[i]);
    }
    handOver->addWidget(Frame3);
    auto* fitting = new QHBoxLayout;
    cmdFitting = EditorButton(area, "cmdFitting", QString(), "... and opening fitting module ");
    Picture2 = new QToolButton(area);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    fitting->addWidget(cmdFitting);
    fitting->addWidget(Picture2);
    handOver->addLayout(fitting);
    connect(cmdDrawXY, &QPushButton::clicked, this, [this] { cmdDrawXY_Click(); });
    row->addLayout(handOver);
    return area;
}

QWidget* frmQXYEdit::buildButtonColumn()
{
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    // Ties the button member, its caption and its handler together in one call. The button is
    // passed by reference to the pointer, so the member itself is filled.
    auto add = [&](QPushButton*& button, const char* name, const char* caption, const char* tip,
                   void (frmQXYEdit::*handler)()) { button = AddEditorButton(column, this, name, caption, tip, handler); };
    add(cmdLoad, "cmdLoad", "Load data *.XY | *.LRG", nullptr, &frmQXYEdit::cmdLoad_Click);
    add(cmdClipEinfuegen, "cmdClipEinfuegen", "Add clipboard content",
        " corresponds to <Ctrl><V>; suitable for the import from MS-Excel/Origin  ",
        &frmQXYEdit::cmdClipEinfuegen_Click);
    add(cmdSave, "cmdSave", "Save data as *.XY", nullptr, &frmQXYEdit::cmdSave_Click);
    column->addSpacing(8);
    add(cmdManip, "cmdManip", "Convert table values", "...by addition, multiplication, ln(y),1/y ",
        &frmQXYEdit::cmdManip_Click);
    add(XSort, "XSort", "x-Sorting", " x-sorting, ascending", &frmQXYEdit::XSort_Click);
    add(YSort, "YSort", "y-Sorting", " y-sorting, ascending ", &frmQXYEdit::YSort_Click);
    add(cmdChangeXY, "cmdChangeXY", "x <==> y", " interchanging x- and y-column ", &frmQXYEdit::cmdChangeXY_Click);
    add(cmdAus, "cmdAus", "line aktive | inactive",
        "...excluding points from fitting, converting values, drawing, saving and printing ",
        &frmQXYEdit::cmdAus_Click);
    column->addSpacing(8);
    add(cmdErase, "cmdErase", "remove marked lines",
        " removes the lines marked with the mouse (not the points checked \"off\") ", &frmQXYEdit::cmdErase_Click);
    add(cmdPrint, "cmdPrint", "Print list", nullptr, &frmQXYEdit::cmdPrint_Click);
    column->addStretch(1);
    return area;
}

void frmQXYEdit::buildConversionPanel()
{
    fraManipulation = new QGroupBox(QStringLiteral("Conversion"), this);
    fraManipulation->setObjectName(QStringLiteral("fraManipulation"));
    fraManipulation->setAutoFillBackground(true);
    auto* panel = new QGridLayout(fraManipulation);
    auto* group = new QButtonGroup(fraManipulation);
    // The option's index is also the numeric value of its XYConversion. Caption, selection and
    // execution rely on this match, so the enumeration must run from 0 without gaps. The rows
    // below the options hold W and the two buttons.
    for (int i = 0; i < XYConversionCount; ++i) {
        optManip[i] = EditorOption(fraManipulation, QStringLiteral("optManip(%1)").arg(i),
                             QString::fromLatin1(XYConversionCaption(static_cast<XYConversion>(i))));
        group->addButton(optManip[i]);
        panel->addWidget(optManip[i], i, 0, 1, 2);
        connect(optManip[i], &QRadioButton::clicked, this, [this, i] { optManip_Click(i); });
    }
    lblW = new QLabel(QStringLiteral("W = "), fraManipulation);
    lblW->setObjectName(QStringLiteral("lblW"));
    txtW = new QLineEdit(fraManipulation);
    txtW->setObjectName(QStringLiteral("txtW"));
    panel->addWidget(lblW, XYConversionCount, 0);
    panel->addWidget(txtW, XYConversionCount, 1);
    cmdExecManip = EditorButton(fraManipulation, "cmdExecManip", QStringLiteral("execute conversion"));
    connect(cmdExecManip, &QPushButton::clicked, this, [this] { cmdExecManip_Click(); });
    cmdCloseManip = EditorButton(fraManipulation, "cmdCloseManip", QStringLiteral("close Conversion"));
    connect(cmdCloseManip, &QPushButton::clicked, this, [this] { cmdCloseManip_Click(); });
    panel->addWidget(cmdExecManip, XYConversionCount + 1, 0, 1, 2);
    panel->addWidget(cmdCloseManip, XYConversionCount + 2, 0, 1, 2);
    fraManipulation->adjustSize();
    fraManipulation->hide();
}

// The conversion panel stands over the grid at its designed place, moved left and up as far
// as a window smaller than the design needs to show it whole.
void frmQXYEdit::placeConversionPanel()
{
    // Takes the smaller of the designed position and the last one that still fits, then stops at
    // 0. With a designed left of 303 pixels and a panel 150 wide, a window of 400 gives 250; a
    // window of 120 gives -30, which becomes 0.
    const int left = std::min(TwipsToPixels(4550, this), width() - fraManipulation->width());
    const int top = std::min(TwipsToPixels(3120, this), height() - fraManipulation->height());
    fraManipulation->move(std::max(left, 0), std::max(top, 0));
}

// The panel belongs to no layout, so nothing else would move it when the window changes size.
void frmQXYEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeConversionPanel();
}

// ---- Opening and closing ----

void frmQXYEdit::Form_Load()
{
    setWindowTitle(QStringLiteral(" X-Y Data Editor"));
    cmdFitting->setText(QStringLiteral("send data\n   to fitting"));
    txtW->setText(QStringLiteral(" 1"));
    lblZeile->clear();
    XYCount = 0;
    XYList.assign(2, XYPoint{});
    UpdateXYButtons();
    optIsPoints[1]->setChecked(true);
    txtComment->clear();
    EditLineMode = false;
    optInputMode_Click(0);
    XYChanged = false;
    XyFileName.clear();
    setLineCaptions(QStringLiteral("Add line "), QStringLiteral("line "), XYCount + 1);
    showEmptyList();
    optManip[0]->setChecked(true);
    // setChecked does not emit clicked, so the handler is called directly to record the selection
    // and set the state of the W box.
    optManip_Click(0);
    y[0]->setText(QStringLiteral(" 0"));
    y[1]->setText(QStringLiteral(" 0"));
}

void frmQXYEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cmdEsc_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Returns true when the window must stay open: after Cancel, or when Yes was chosen but nothing
// was written. No returns false and leaves XYChanged set.
bool frmQXYEdit::XYSaveFrage()
{
    const MsgAnswer answer = Ui().message("Data not yet saved.\r\n\r\nSave now?", "WARNING", MsgIcon::Exclamation,
                                          MsgButtons::YesNoCancel);
    if (answer == MsgAnswer::Cancel)
        return true;
    if (answer != MsgAnswer::Yes)
        return false;
    // A cancelled file dialog or a failed write counts as Cancel, so the unsaved list is not put
    // away.
    if (!SaveXYFile())
        return true;
    XYChanged = false;
    return false;
}

void frmQXYEdit::cmdEsc_Click()
{
    // The question comes only for a changed list that has lines. Since the window is merely
    // hidden, answering No discards nothing: the points are there when it is shown again, and the
    // next Esc asks once more.
    if (XYChanged && XYCount > 0 && XYSaveFrage())
        return;
    hideWindow();
}

// Hidden with its place in the main window's frame, so that showing it again finds it there.
void frmQXYEdit::hideWindow()
{
    // As a window of its own it hides itself; placed inside a frame, it hides the frame, which
    // would otherwise remain as an empty shell.
    QWidget* frame = isWindow() ? this : parentWidget();
    frame->hide();
}

// The close box and every unload: the list goes without a question.
void frmQXYEdit::closeEvent(QCloseEvent* event)
{
    StoreWindowPosition(this, WindowName.toStdString());
    // Deletion on close happens later, from the event loop. Clearing the pointer now keeps
    // ShowXYEditor from showing a window that is about to go.
    if (Instance == this)
        Instance.clear();
    event->accept();
}

void frmQXYEdit::cmdHelp_Click()
{
    if (DataEditorHooks.showHelp)
        DataEditorHooks.showHelp(HelpContext);
}

// ---- The grid ----

void frmQXYEdit::showEmptyList()
{
    model_->refresh();
    Grid->setCurrentCell(0, XColumn);
}

// Run after changes to the list as a whole. It returns to the first line and, through Grid_Click,
// loads that line into the input boxes. An empty list is only refreshed, and the buttons are left
// to the caller.
void frmQXYEdit::FillXYGrid()
{
    model_->refresh();
    if (XYCount <= 0)
        return;
    Grid->setCurrentCell(0, XColumn);
    Grid_Click();
}

void frmQXYEdit::setLineCaptions(const QString& frame, const QString& label, int line)
{
    R1->setTitle(frame + QString::number(line));
    lblZeile->setText(label + QString::number(line));
}

void frmQXYEdit::Grid_Click()
{
    if (XYCount <= 0)
        return;
    const QModelIndex current = Grid->currentIndex();
    CurLine = std::clamp(current.isValid() ? current.row() + 1 : 1, 1, XYCount);
    // Setting the text fires y_Change, so InputX and InputY follow the line taken. In add mode, a
    // transfer right after this therefore appends a copy of the point.
    y[0]->setText(Q(Str(XYList[CurLine].x)));
    y[1]->setText(Q(Str(XYList[CurLine].y)));
    if (EditLineMode)
        setLineCaptions(QStringLiteral("Edit line "), QStringLiteral(" line "), CurLine);
    else
        setLineCaptions(QStringLiteral("Add line "), QStringLiteral(" line "), XYCount + 1);
}

// Has to run after each change of XYCount. One line enables saving, removing, converting,
// swapping, printing and drawing as points; two lines enable sorting, switching lines off and
// drawing as a curve.
void frmQXYEdit::UpdateXYButtons()
{
    const int n = XYCount;
    for (QWidget* control :
         std::initializer_list<QWidget*>{cmdSave, cmdErase, cmdManip, cmdChangeXY, cmdPrint, optIsPoints[1]})
        control->setEnabled(n >= 1);
    Ui().enableMenuItem("mnuCopy2", n >= 1);
    Ui().enableMenuItem("mnuErase2", n >= 1);
    for (QWidget* control : std::initializer_list<QWidget*>{cmdAus, XSort, YSort, optIsPoints[0]})
        control->setEnabled(n >= 2);
    // A fit needs three points; the fitting button counts those the fitting window has off.
    Picture2->setEnabled(n >= MinFitPoints);
    // With 5 lines here and 3 points switched off in the fitting window, 5 - 3 = 2 stays below the
    // limit and the button is disabled. Lines switched off in this editor still count in n.
    cmdFitting->setEnabled(n - FitInactiveCount >= MinFitPoints);
}

// Marks the list as changed from the typing itself, before a value has been accepted by storeCell.
void frmQXYEdit::cellTyped(const QModelIndex& index)
{
    XYChanged = true;
    lblZeile->setText(QStringLiteral("line %1").arg(index.row() + 1));
}

void frmQXYEdit::storeCell(const QModelIndex& index, const QString& text)
{
    const int row = index.row() + 1, column = index.column();
    XYChanged = true;
    lblZeile->setText(QStringLiteral("line %1").arg(row));
    if (row > XYCount || (column != XColumn && column != YColumn))
        return;
    double value = 0;
    // Text that is not accepted as a single-precision number leaves the coordinate and the input
    // box as they were.
    if (!ReadTypedCell(row, text, Precision::Single, value))
        return;
    QString pointed = text;
    // The input box gets the decimal point even when a comma was typed, so 1,5 arrives as 1.5. The
    // box index is the distance from the x column: 0 for x, 1 for y.
    pointed.replace(QLatin1Char(','), QLatin1Char('.'));
    const int box = column - XColumn;
    y[box]->setText(pointed);
    float& coordinate = column == XColumn ? XYList[row].x : XYList[row].y;
    coordinate = static_cast<float>(value);
    // A repaint is enough because the number of rows is unchanged.
    model_->repaint();
}

// ---- Input ----

void frmQXYEdit::optInputMode_Click(int index)
{
    // An empty list has no line to edit, so the choice falls back to adding. Edit mode therefore
    // implies at least one line, which the clamp in OKinput_Click relies on.
    if (XYCount == 0)
        index = 0;
    // Moves the mark back when the fallback applied. This emits no clicked signal, so the handler
    // does not call itself.
    optInputMode[index]->setChecked(true);
    EmphasiseInputMode(optInputMode, index);
    EditLineMode = index == 1;
    if (EditLineMode) {
        Grid_Click();
        setLineCaptions(QStringLiteral("Edit line "), QStringLiteral(" line "), CurLine);
        y[0]->setFocus();
    } else {
        // Form_Load calls this while the window is still being constructed and not yet visible;
        // ShowXYEditor sets the focus later.
        if (isVisible())
            y[0]->setFocus();
        setLineCaptions(QStringLiteral("Add line "), QStringLiteral(" line "), XYCount + 1);
    }
}

// Runs for text set by the program as well as for typing, so the two input values follow the boxes
// whenever their text changes. OKinput_Click reads these values and not the boxes.
void frmQXYEdit::y_Change(int index)
{
    (index == 0 ? InputX : InputY) = Val(y[index]->text().toStdString());
}

void frmQXYEdit::OKinput_Click()
{
    // Checked before the list is touched, so a refused value neither adds a line nor changes one.
    if (!InSingleRange(InputX) || !InSingleRange(InputY)) {
        Ui().message("The input value lies beyond the single-precision range.", "INPUT ERROR", MsgIcon::Critical);
        return;
    }
    if (!EditLineMode) {
        if (XYCount >= MaxTableRows) {
            Ui().message(TooManyRowsMessage(), "Execution not possible", MsgIcon::Critical);
            return;
        }
        // With 4 lines, CurLine becomes 5 and the list is resized to hold index 5 before the
        // values are written there. The resize takes the old count and the new one, so XYCount may
        // change only afterwards.
        CurLine = XYCount + 1;
        ResizeXYList(XYList, XYCount, CurLine);
        XYCount = CurLine;
    }
    // In edit mode CurLine can stem from an earlier state of the list; the clamp keeps the write
    // inside the existing lines.
    CurLine = std::clamp(CurLine, 1, XYCount);
    XYList[CurLine].x = static_cast<float>(InputX);
    XYList[CurLine].y = static_cast<float>(InputY);
    model_->refresh();
    if (EditLineMode) {
        setLineCaptions(QStringLiteral("Edit line "), QStringLiteral("line "), CurLine);
    } else {
        setLineCaptions(QStringLiteral("Add line "), QStringLiteral("line "), XYCount + 1);
        Grid->setCurrentCell(XYCount - 1, XColumn);
    }
    UpdateXYButtons();
    XYChanged = true;
    y[0]->setFocus();
}

// ---- Erasing ----

void frmQXYEdit::EraseSelectedPoints()
{
    if (XYCount <= 0)
        return;
    const CellBlock block = Grid->markedBlock();
    for (int r = std::max(block.firstRow, 0); r <= std::min(block.lastRow, XYCount - 1); ++r) {
        for (int c = block.firstColumn; c <= block.lastColumn; ++c) {
            if (c == XColumn)
                XYList[r + 1].x = 0;
            else if (c == YColumn)
                XYList[r + 1].y = 0;
        }
    }
    FillXYGrid();
}

void frmQXYEdit::cmdErase_Click()
{
    if (XYCount < 1) {
        Ui().beep();
        UpdateXYButtons();
        return;
    }
    int first = 0, last = 0;
    switch (ConfirmLineRemoval(Grid->markedBlock(), XYCount, first, last)) {
    case Removal::Declined: return;
    case Removal::NoneMarked: break;
    case Removal::Confirmed:
        RemoveRows(XYList, XYCount, first, last);
        XYChanged = true;
        if (!EditLineMode)
            y[0]->setFocus();
        break;
    }
    FillXYGrid();
    // FillXYGrid leaves the input boxes alone for an empty list, so they are reset here, and the
    // editor returns to add mode because no line is left to edit.
    if (XYCount == 0) {
        showEmptyList();
        y[0]->setText(QStringLiteral("0"));
        y[1]->setText(QStringLiteral("0"));
        optInputMode_Click(0);
        lblZeile->setText(QStringLiteral("line 1"));
    }
    UpdateXYButtons();
}

// ---- Point files ----

bool frmQXYEdit::LoadXYFile()
{
    const std::string path = ChooseXYFile(this, QStringLiteral("Load points from file"), false);
    if (path.empty())
        return false;
    // The file is read into a local object first, so a failure leaves the list, its count and the
    // comment untouched.
    XYFileContent content;
    std::string error;
    if (!ReadXYFile(path, content, error)) {
        Ui().message("The point file " + path + " cannot be loaded:\r\n" + error + "\r\nThe list stays as it was.",
                     "ERROR", MsgIcon::Critical);
        return false;
    }
    fileTitle_ = FileNameOfPath(path);
    txtComment->setText(Q(content.comment));
    XYList = std::move(content.points);
    // The loaded points include the spare slot at index 0, so 11 entries mean 10 lines.
    XYCount = static_cast<int>(XYList.size()) - 1;
    UpdateXYButtons();
    return true;
}

void frmQXYEdit::cmdLoad_Click()
{
    if (!LoadXYFile())
        return;
    setWindowTitle(QStringLiteral("  loaded: ") + Q(fileTitle_) + QStringLiteral(" (") + QString::number(XYCount) +
                   QStringLiteral(" data lines)"));
    FillXYGrid();
    EditLineMode = true;
    optInputMode_Click(1);
    R1->setTitle(QStringLiteral("edit line 1"));
    lblZeile->setText(QStringLiteral("line 1"));
    // Cleared at the end, when the list equals the file just read.
    XYChanged = false;
}

// Returns true only when the file has been written. XYChanged is left to the callers, which clear
// it on true alone.
bool frmQXYEdit::SaveXYFile()
{
    if (XYCount < 1) {
        Ui().beep();
        return false;
    }
    const std::string path = ChooseXYFile(this, QStringLiteral("(Curve)Points save as ... "), true);
    if (path.empty())
        return false;
    std::string error;
    if (!WriteXYFile(path, XYFileText(txtComment->text().toStdString(), XYList, XYCount, XySeparator), error)) {
        Ui().message(error, "ERROR", MsgIcon::Critical);
        return false;
    }
    return true;
}

void frmQXYEdit::cmdSave_Click()
{
    if (SaveXYFile())
        XYChanged = false;
}

// ---- Sorting, swap, active flag, conversions ----

void frmQXYEdit::sortBy(bool byX)
{
    if (XYCount < 1) {
        Ui().beep();
        return;
    }
    // The sort is stable: lines with equal keys keep their order. Sorted by x, the points 2/5,
    // 1/7, 2/3 become 1/7, 2/5, 2/3. The shared list itself is reordered, and the earlier order is
    // not kept.
    StableSortRows(XYList, XYCount, [byX](const XYPoint& p) { return byX ? p.x : p.y; });
    FillXYGrid();
}

void frmQXYEdit::XSort_Click()
{
    sortBy(true);
}

void frmQXYEdit::YSort_Click()
{
    sortBy(false);
}

void frmQXYEdit::cmdFitting_Click()
{
    if (XYCount < 1)
        return;
    // The fit receives its points in x order, and the editor's own list stays sorted afterwards.
    sortBy(true);
    Diagram.PointSourceKind = 1;
    FitDataSource = 2;
    // Copies index 0 up to the last line, so 4 points give 5 entries, and then puts the count into
    // x of the spare slot. Being a copy, it does not follow later edits here until the points are
    // sent again.
    FitPts.assign(XYList.begin(), XYList.begin() + XYCount + 1);
    FitPts[0] = XYPoint{static_cast<float>(XYCount), 0, 0, 0};
    // Opened only after the source and the points are set, because the fitting window runs its
    // load over them on opening. It comes up on the first page with model 0.
    frmQFitting* fitting = ShowFittingWindowAt(0, 0);
    fitting->cmdGraphFunction->setText(QStringLiteral("y = f(x)"));
}

void frmQXYEdit::cmdChangeXY_Click()
{
    SwapColumns(XYList, XYCount);
    FillXYGrid();
}

void frmQXYEdit::cmdAus_Click()
{
    if (XYCount == 0) {
        Ui().beep();
        return;
    }
    // Acts on the line taken last, brought back into the list if lines have been removed since.
    const int k = std::clamp(CurLine, 1, XYCount);
    XYList[k].Off = IsActive(XYList[k]) ? -1.0f : 0.0f;
    model_->repaint();
}

void frmQXYEdit::cmdManip_Click()
{
    placeConversionPanel();
    // The same button opens and closes the panel. Raising it keeps it above the grid it covers.
    fraManipulation->setVisible(!fraManipulation->isVisible());
    fraManipulation->raise();
}

void frmQXYEdit::cmdCloseManip_Click()
{
    fraManipulation->hide();
}

void frmQXYEdit::optManip_Click(int index)
{
    SelectedConversion = index;
    // W takes part only in the multiplication and the addition; for the other conversions its box
    // is greyed out but keeps its text.
    const bool usesW = index == static_cast<int>(XYConversion::TimesW) || index == static_cast<int>(XYConversion::PlusW);
    txtW->setEnabled(usesW);
    lblW->setEnabled(usesW);
}

void frmQXYEdit::cmdExecManip_Click()
{
    const double W = Val(txtW->text().toStdString());
    std::string fault;
    // On failure the reason comes back in fault and is shown ahead of the advice, and the grid is
    // not refilled.
    if (!ConvertPoints(XYList, XYCount, static_cast<XYConversion>(SelectedConversion), W, fault)) {
        Ui().message(fault +
                         "\r\n\r\nAction is not possible using the present data\r\n(The problematic points can be set "
                         "\"inactive\" (activate checkbox)\r\n or deleted.)",
                     "Execution not possible", MsgIcon::Critical);
        return;
    }
    FillXYGrid();
}

// ---- Clipboard and printing ----

void frmQXYEdit::CopyXYToClipboard()
{
    QApplication::clipboard()->setText(Q(Grid->markedText()));
}

void frmQXYEdit::cmdClipEinfuegen_Click()
{
    PastePlan plan;
    // The whole paste is planned first, so a refusal at this point has changed nothing in the
    // list.
    if (!PlanClipboardPaste(Grid, XYCount, XYGridColumnKinds(), plan))
        return;
    // The planned row count is the length of the whole list after the paste, not the number of
    // pasted lines. The list must have that length before the loop, because cells may lie beyond
    // its old end.
    ResizeXYList(XYList, XYCount, plan.rowCount);
    XYCount = plan.rowCount;
    for (const PastedValue& cell : plan.values) {
        float& coordinate = cell.column == XColumn ? XYList[cell.row].x : XYList[cell.row].y;
        coordinate = static_cast<float>(cell.value);
    }
    FillXYGrid();
    EditLineMode = true;
    optInputMode_Click(1);
    lblZeile->setText(QStringLiteral("line 1"));
    UpdateXYButtons();
}

void frmQXYEdit::cmdPrint_Click()
{
    if (XYCount < 1)
        return;
    PrintPageText(this, XYPageLines(XYList, XYCount, XyFileName, XYPrintTimeStamp(XyFileName),
                                    Ui().decimalSeparator()));
}

// ---- Opening the window ----

frmQXYEdit* LoadedXYEditor()
{
    // Null before the first opening and after closing. A window hidden with Esc is still returned,
    // so a result does not mean that it is visible.
    return Instance.data();
}

void ShowXYEditor()
{
    // Noted before the window is created, because the placement has to tell a new window from one
    // that was only hidden. A hidden window comes back with its list and its settings.
    const bool loaded = Instance;
    if (!loaded)
        Instance = new frmQXYEdit();
    ShowWorkingWindow(WindowName, Instance, EditorPlacement(Instance, loaded, WindowName, WindowWidth, WindowHeight));
    Instance->y[0]->setFocus();
}
