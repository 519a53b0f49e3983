// Widgets the two data editors share.
//
// The grid: a table view over the editor's own list (the list stays
// the master copy; the model only shows it), with a line-number column, a check-box column
// for the inactive flag and value columns that are edited in place: keys pass the numeric
// key filter, the cell shows the locale's decimal separator while typing, and only Enter
// takes the typed value into the list (leaving the cell otherwise keeps the old value).
//
// An empty list shows one placeholder row whose column 2 reads "empty list"; it is no row of
// the list and cannot be edited. Grid rows count from 0 and show list rows from 1.
#pragma once

#include "fitting/TableEditing.h"

#include "common/WindowPlacement.h"

#include <QAbstractTableModel>
#include <QBoxLayout>
#include <QColor>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

class QGroupBox;
class QLineEdit;
class QRadioButton;

// How the grid reaches the editor's list.
struct EditorGridSource {
    int columns = 0;
    std::function<int()> rowCount;                                 // rows of the list
    std::function<std::string(int row, int column)> cellText;      // row from 1
    std::function<bool(int row)> inactive;
    std::function<void(int row, bool inactive)> setInactive;       // the check box was clicked
    std::function<QColor(int column)> background;                  // optional; white otherwise
};

class EditorGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit EditorGridModel(EditorGridSource source, QObject* parent = nullptr);

    // Shows the list anew (rows, values, flags).
    void refresh();
    // Repaints every cell (colours, one changed flag).
    void repaint();
    bool isPlaceholder() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    EditorGridSource source_;
};

// Edits a value cell in place.
class NumericCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // onKey after each accepted key, onEnter with the cell and its text when Enter ends the
    // entry.
    NumericCellDelegate(std::function<void(const QModelIndex&)> onKey,
                        std::function<void(const QModelIndex&, const QString&)> onEnter, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QModelIndex&)> onKey_;
    std::function<void(const QModelIndex&, const QString&)> onEnter_;
    mutable QPersistentModelIndex editing_;
};

// The table view: Ctrl+C, Ctrl+V and Delete go to the editor, as does the right mouse
// button; releasing a mouse button or a key takes the current row.
class EditorGridView : public QTableView {
    Q_OBJECT
public:
    explicit EditorGridView(QWidget* parent = nullptr);

    std::function<void()> onCopy, onPaste, onDelete, onRowTaken;
    std::function<void(const QPoint& globalPosition)> onPopup;

    // Column widths in twips, the grid font (Courier New 9 pt).
    void setColumnWidthsTwips(const std::vector<int>& widths);
    // Room for every column beside the vertical scroll bar; where the window gives the grid
    // less, its columns scroll sideways.
    QSize sizeHint() const override;
    // Makes one cell current and the only marked one.
    void setCurrentCell(int row, int column);
    // The marked block; without a mark the current cell; lastRow -1 without either.
    CellBlock markedBlock() const;
    // The texts of the marked block as clipboard text (an empty text for check boxes).
    std::string markedText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// What an editor's grid calls in its window.
struct EditorGridActions {
    std::function<void()> copy, paste, erase, rowTaken;
    std::function<void(const QModelIndex&)> keyTyped;                  // an accepted key in a cell
    std::function<void(const QModelIndex&, const QString&)> enterTyped; // Enter ends a cell's entry
};
// Makes grid show source: column widths in twips, at least 2000 twips high, in-place
// editing, and the right mouse button opening the main window's pop-up menu of editor (1
// the experimental-data editor, 2 the point editor). Returns the grid's model.
EditorGridModel* SetUpEditorGrid(EditorGridView* grid, EditorGridSource source, const std::vector<int>& widthsTwips,
                                 int popupEditor, EditorGridActions actions);

// headings (titles and options standing over grid's columns) as they stand over them: where
// the grid is narrower than its columns, they scroll sideways with them.
QWidget* HeadingsOverGrid(QWidget* headings, EditorGridView* grid);

// A value typed into a cell of list row row; false after a message when it lies beyond the
// range of its precision.
bool ReadTypedCell(int row, const QString& text, Precision precision, double& value);

// ---- Controls ----
QPushButton* EditorButton(QWidget* parent, const char* name, const QString& caption, const char* tip = nullptr);
QRadioButton* EditorOption(QWidget* parent, const QString& name, const QString& caption);
// A button added to a column of buttons, pressing handler of window.
template <class Window>
QPushButton* AddEditorButton(QBoxLayout* column, Window* window, const char* name, const char* caption,
                             const char* tip, void (Window::*handler)())
{
    QPushButton* button = EditorButton(column->parentWidget(), name, QString::fromUtf8(caption), tip);
    QObject::connect(button, &QPushButton::clicked, window, [window, handler] { (window->*handler)(); });
    column->addWidget(button);
    return button;
}
// The chosen input-mode option ("add line", "edit line") bold on light orange, the other plain.
void EmphasiseInputMode(const std::array<QRadioButton*, 2>& options, int chosen);
// The comment frame with its one-line box.
QGroupBox* CommentFrame(QWidget* parent, const QString& caption, QLineEdit*& box);

// ---- Operations both editors share ----
enum class Removal { NoneMarked, Declined, Confirmed };
// The question before removing the marked lines first..last of count (title "WARNING");
// "No marked line!" when no line is marked.
Removal ConfirmLineRemoval(const CellBlock& block, int count, int& first, int& last);
// The clipboard text pasted at the grid's current cell into a list of count rows; false when
// there is no text or (after a message) the paste is refused.
bool PlanClipboardPaste(const EditorGridView* grid, int count, std::span<const ColumnKind> columns, PastePlan& plan);
// Where an editor is shown: one loaded before where it stands, a new one at its remembered
// place in its own size (twips), or as large as its controls ask for where that is more.
WindowPosition EditorPlacement(const QWidget* editor, bool loaded, const QString& name, int width, int height);

// The "+" key of an input box sends the boxes' values (NumericBoxFilter drops it otherwise);
// install it after the box's NumericBoxFilter, so that it sees the key first.
class SendKeyFilter : public QObject {
public:
    SendKeyFilter(QWidget* box, std::function<void()> onSend);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> onSend_;
};

// The editors' .XY dialogs: the file last chosen in any .XY dialog (XyFileName) is proposed,
// without one the dialog starts in the program's data folder; the chosen full name goes into
// XyFileName and XyPath. A save dialog asks before replacing a file. "" on cancel.
std::string ChooseXYFile(QWidget* parent, const QString& title, bool save);

// The print dialog, then the page text in Courier New 10 pt; a printer that cannot be
// started is reported ("Output Error").
void PrintPageText(QWidget* parent, const std::vector<std::string>& lines);

// Light green of the selected or ready columns and buttons, light orange of the chosen input
// mode.
inline const QColor LightGreen(192, 255, 192);
inline const QColor LightOrange(255, 192, 128);
