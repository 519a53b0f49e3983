// The x-y point editor offscreen: opening, input and transfer, the grid, erasing, point
// files, sorting, the conversions, clipboard, printing and closing.
#include "EditorTestSupport.h"
#include "EditorWindowSupport.h"
#include "RecordingUi.h"

#include "common/ShellData.h"
#include "engine/ProgramData.h"
#include "fitting/DataEditorServices.h"
#include "fitting/FitData.h"
#include "fitting/frmQXYEdit.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Drives the point editor as a user would, through clicks, keys and the clipboard, and then checks
// the window, the list and the recorded messages. A test calls open(), fills the list with
// transfer() or paste(), and compares XYList and the global XYCount. Points sit at index 1 to
// XYCount, while grid rows count from 0, so line n is grid row n - 1. Answers to questions and
// file dialogs must be set up before the click that raises them, because the click returns only
// after the dialog has ended.
class XYEditorTest : public ::testing::Test {
protected:
    // These settings are globals that outlive the window. Without the reset, a decimal comma or
    // file name left by one test would change the next.
    void SetUp() override
    {
        DecimalComma = false;
        XySeparator = ";";
        XyFileName.clear();
        DataEditorHooks = {};
    }
    // A test may end with its window open, hidden or already closed, so the editor is looked up
    // again here and not kept in a member.
    void TearDown() override
    {
        if (frmQXYEdit* w = LoadedXYEditor())
            w->close();
        Settle();
        // A test may install a hook that refers to its own local variables, as the help test does.
        // Those are gone by now, so the hook must not survive into the next test.
        DataEditorHooks = {};
    }
    frmQXYEdit& open()
    {
        ShowXYEditor();
        Settle();
        EXPECT_NE(LoadedXYEditor(), nullptr);
        return *LoadedXYEditor();
    }
    // Types x and y into the boxes and transfers them with Enter.
    void transfer(frmQXYEdit& w, const QString& x, const QString& y)
    {
        // Only the x box gets the focus by hand. The first Enter has to move it on to the y box,
        // where the next text is typed, and the second Enter transfers the point. Selecting
        // everything first makes the typed text replace the old number.
        FocusOn(w.y[0]);
        w.y[0]->selectAll();
        Type(x);
        PressEnter();
        w.y[1]->selectAll();
        Type(y);
        PressEnter();
    }
    void paste(frmQXYEdit& w, const QString& text)
    {
        // The paste starts at the current cell of the grid, so a test that needs another place
        // clicks there first.
        QApplication::clipboard()->setText(text);
        w.cmdClipEinfuegen->click();
    }
    std::vector<float> ys(const frmQXYEdit& w)
    {
        std::vector<float> values;
        for (int i = 1; i <= XYCount; ++i)
            values.push_back(w.XYList[i].y);
        return values;
    }
    // Answers the next file dialog with path.
    static void chooseFile(const std::string& path, const char* title) { ChooseInFileDialog(path, title); }
    RecordingUi ui;
};

} // namespace

TEST_F(XYEditorTest, OpensEmptyWithLineOneAndCountControlsDisabled)
{
    frmQXYEdit& w = open();
    EXPECT_EQ(w.windowTitle(), " X-Y Data Editor");
    EXPECT_EQ(w.R1->title(), "Add line 1");
    EXPECT_EQ(w.lblZeile->text(), "line 1");
    EXPECT_EQ(w.y[0]->text(), " 0");
    EXPECT_EQ(w.y[1]->text(), " 0");
    // The mark for an empty list stands in the x cell of the first grid row, where the first point
    // will appear later.
    EXPECT_EQ(CellText(w.Grid, 0, 2), "empty list");
    EXPECT_EQ(w.cmdFitting->text(), "send data\n   to fitting");
    EXPECT_EQ(w.txtW->text(), " 1");
    EXPECT_FALSE(w.fraManipulation->isVisible());
    EXPECT_TRUE(w.optIsPoints[1]->isChecked());
    // Every control in this list needs at least one point to work on; loading and pasting stay
    // available because they can fill an empty list.
    for (QWidget* c : std::initializer_list<QWidget*>{w.cmdSave, w.cmdErase, w.cmdManip, w.cmdChangeXY, w.cmdPrint,
                                                      w.cmdAus, w.XSort, w.YSort, w.cmdFitting, w.Picture2,
                                                      w.optIsPoints[0], w.optIsPoints[1]})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_FALSE(ui.menuItems.at("mnuCopy2"));
    EXPECT_FALSE(ui.menuItems.at("mnuErase2"));
    EXPECT_TRUE(w.cmdLoad->isEnabled());
    EXPECT_TRUE(w.cmdClipEinfuegen->isEnabled());
}

TEST_F(XYEditorTest, ThreeTransfersGiveLinesOneToThree)
{
    frmQXYEdit& w = open();
    transfer(w, "1", "10");
    EXPECT_EQ(QApplication::focusWidget(), w.y[0]);
    // The comma is read as a decimal point although DecimalComma is off, so x becomes 2.5.
    transfer(w, "2,5", "-20");
    FocusOn(w.y[0]);
    PressKey(0, QStringLiteral("+")); // the same values once more
    ASSERT_EQ(XYCount, 3);
    EXPECT_EQ(w.R1->title(), "Add line 4");
    EXPECT_EQ(w.XYList[2].x, 2.5f);
    EXPECT_EQ(w.XYList[3].y, -20.0f);
    EXPECT_EQ(CellText(w.Grid, 1, 2), "2.5");
    EXPECT_TRUE(w.XYChanged);
    EXPECT_TRUE(w.XSort->isEnabled());
    EXPECT_TRUE(ui.menuItems.at("mnuCopy2"));
}

// A fit needs three points: the fitting picture from three, the fitting button from three
// more than the fitting window counted inactive.
TEST_F(XYEditorTest, FittingNeedsThreePoints)
{
    struct Step {
        int inactiveInFitting, points;
        bool picture, button;
    };
    // With two points inactive, four points leave 4 - 2 = 2 for the fit: the picture is enabled
    // but the button is not. The fifth point brings the rest to three and enables both.
    const Step steps[] = {{0, 1, false, false}, {0, 2, false, false}, {0, 3, true, true},
                          {2, 4, true, false},  {2, 5, true, true}};
    frmQXYEdit& w = open();
    for (const Step& step : steps) {
        // Set before the transfer, so that the controls are worked out with the new number. Each
        // step adds one point, so a transfer follows every change.
        FitInactiveCount = step.inactiveInFitting;
        while (XYCount < step.points)
            transfer(w, QString::number(XYCount + 1), QStringLiteral("10"));
        EXPECT_EQ(w.Picture2->isEnabled(), step.picture) << step.points;
        EXPECT_EQ(w.cmdFitting->isEnabled(), step.button) << step.points << " " << step.inactiveInFitting;
    }
    // SetUp does not reset this global, so the test has to put it back itself.
    FitInactiveCount = 0;
}

TEST_F(XYEditorTest, EditModeOverwritesTheClickedLineAndKeepsItsFlag)
{
    frmQXYEdit& w = open();
    paste(w, QStringLiteral("1\t1\r\n2\t2\r\n3\t3\r\n"));
    ClickCell(w.Grid, 1, 2);
    // Left moves from the x cell in column 2 to the checkbox in column 1, where Space marks the
    // line inactive. An inactive point has -1 in Off.
    PressKey(Qt::Key_Left);
    PressKey(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(w.XYList[2].Off, -1.0f);
    ClickCell(w.Grid, 1, 2);
    EXPECT_EQ(w.R1->title(), "Edit line 2");
    EXPECT_EQ(w.y[0]->text(), " 2");
    transfer(w, "7", "8");
    EXPECT_EQ(XYCount, 3);
    EXPECT_EQ(w.XYList[2].x, 7.0f);
    EXPECT_EQ(w.XYList[2].Off, -1.0f);
    EXPECT_EQ(w.R1->title(), "Edit line 2");
}

TEST_F(XYEditorTest, TypingACommaInACellStoresAPointUnderEitherLocale)
{
    for (bool comma : {false, true}) {
        DecimalComma = comma;
        // The program's flag and the separator of the test interface have to agree, since the grid
        // text is expected to follow the locale.
        ui.separator = comma ? ',' : '.';
        frmQXYEdit& w = open();
        paste(w, QStringLiteral("9\t9"));
        // Cleared so that the next check sees the effect of the typing alone. The list already
        // counts as changed before Enter.
        w.XYChanged = false;
        ClickCell(w.Grid, 0, 2);
        Type("1,5");
        EXPECT_TRUE(w.XYChanged);
        PressEnter();
        EXPECT_EQ(w.XYList[1].x, 1.5f) << comma;
        // The input box shows a point under both locales, while the grid cell below uses the
        // locale's separator.
        EXPECT_EQ(w.y[0]->text(), " 1.5");
        EXPECT_EQ(CellText(w.Grid, 0, 2), comma ? "1,5" : "1.5");
        // Closing drops the list and the window, so the second pass opens a fresh editor under the
        // other locale.
        w.close();
        Settle();
    }
}

TEST_F(XYEditorTest, PasteIntoAnEmptyListAndALastPointSummingToZero)
{
    frmQXYEdit& w = open();
    paste(w, QStringLiteral("1.5\t100\r\n1,5\t100\r\n1.5\t100\r\n"));
    ASSERT_EQ(XYCount, 3);
    EXPECT_EQ(w.XYList[2].x, 1.5f);
    EXPECT_TRUE(w.optInputMode[1]->isChecked());
    EXPECT_EQ(w.lblZeile->text(), "line 1");
    EXPECT_FALSE(w.XYChanged);
    // A list whose last point is (1, -1) keeps it when more is pasted at its top.
    paste(w, QStringLiteral("0\t0\r\n"));
    ClickCell(w.Grid, 2, 2);
    paste(w, QStringLiteral("1\t-1"));
    ASSERT_EQ(XYCount, 3);
    EXPECT_EQ(w.XYList[1].x, 0.0f);
    EXPECT_EQ(w.XYList[3].x, 1.0f);
    EXPECT_EQ(w.XYList[3].y, -1.0f);
}

TEST_F(XYEditorTest, APastePast32767PointsIsRefused)
{
    frmQXYEdit& w = open();
    paste(w, Repeated(QStringLiteral("1\t2\r\n"), 32768));
    // The paste is one line too long and is refused as a whole; the first 32767 points are not
    // kept either.
    EXPECT_EQ(XYCount, 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(CellText(w.Grid, 0, 2), "empty list");
}

TEST_F(XYEditorTest, ANewPointPast32767IsRefused)
{
    frmQXYEdit& w = open();
    paste(w, Repeated(QStringLiteral("1\t2\r\n"), 32767));
    ASSERT_EQ(XYCount, 32767);
    // The paste left the editor in edit mode, where a transfer would overwrite a line. Add mode is
    // needed to reach the limit.
    w.optInputMode[0]->click();
    transfer(w, "3", "4");
    EXPECT_EQ(XYCount, 32767);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    // 32767 points plus the entry at index 0: the refused point has not enlarged the list.
    EXPECT_EQ(w.XYList.size(), 32768u);
}

TEST_F(XYEditorTest, CopyAndPasteBackKeepTheValues)
{
    frmQXYEdit& w = open();
    paste(w, QStringLiteral("0.1234567\t-3.5E+12\r\n2\t3"));
    MarkBlock(w.Grid, 0, 2, 1, 3);
    PressKey(Qt::Key_C, QStringLiteral("c"), Qt::ControlModifier);
    // The copied text must carry all seven digits and the exponent, or the values would change
    // when pasted back. There is no line end behind the last row.
    EXPECT_EQ(QApplication::clipboard()->text(), "0.1234567\t-3.5E+12\r\n2\t3");
    ClickCell(w.Grid, 0, 2);
    PressKey(Qt::Key_V, QStringLiteral("v"), Qt::ControlModifier);
    EXPECT_EQ(XYCount, 2);
    EXPECT_FLOAT_EQ(w.XYList[1].x, 0.1234567f);
    EXPECT_FLOAT_EQ(w.XYList[1].y, -3.5e12f);
}

TEST_F(XYEditorTest, DeleteZeroesMarkedValueCellsOnly)
{
    frmQXYEdit& w = open();
    paste(w, QStringLiteral("1\t1\r\n2\t2\r\n3\t3"));
    MarkBlock(w.Grid, 1, 0, 2, 2);
    PressKey(Qt::Key_Delete);
    EXPECT_EQ(w.XYList[2].x, 0.0f);
    EXPECT_EQ(w.XYList[3].x, 0.0f);
    EXPECT_EQ(w.XYList[2].y, 2.0f);
    EXPECT_EQ(XYCount, 3);
    EXPECT_FALSE(w.XYChanged);
}

TEST_F(XYEditorTest, RemovingLinesTwoToFourOfSix)
{
    frmQXYEdit& w = open();
    paste(w, QStringLiteral("1\t1\r\n2\t2\r\n3\t3\r\n4\t4\r\n5\t5\r\n6\t6"));
    w.XYList[5].Off = -1;
    MarkBlock(w.Grid, 1, 3, 3, 3);
    // The question appears during the click, so its answer has to be waiting before it.
    ui.answers = {MsgAnswer::Yes};
    w.cmdErase->click();
    EXPECT_EQ(ui.messages.back().text, "lines 2 to 4 really remove?");
    ASSERT_EQ(XYCount, 3);
    EXPECT_EQ(w.XYList[2].x, 5.0f);
    EXPECT_EQ(w.XYList[2].Off, -1.0f);
    EXPECT_EQ(w.XYList[3].x, 6.0f);
    EXPECT_TRUE(w.XYChanged);
    EXPECT_TRUE(CellChecked(w.Grid, 1));
}

TEST_F(XYEditorTest, RemovingAllLinesReturnsToAnEmptyList)
{
    frmQXYEdit& w = open();
    paste(w, QStringLiteral("1\t1\r\n2\t2"));
    MarkBlock(w.Grid, 0, 2, 1, 2);
    ui.answers = {MsgAnswer::Yes};
    w.cmdErase->click();
    EXPECT_EQ(XYCount, 0);
    EXPECT_EQ(CellText(w.Grid, 0, 2), "empty list");
    EXPECT_TRUE(w.optInputMode[0]->isChecked());
    EXPECT_EQ(w.lblZeile->text(), "line 1");
    EXPECT_EQ(w.y[0]->text(), "0");
    EXPECT_FALSE(w.cmdSave->isEnabled());
}

TEST_F(XYEditorTest, XSortIsStableAndMovesTheFlags)
{
    frmQXYEdit& w = open();
    paste(w, QStringLiteral("3\t10\r\n1\t20\r\n2\t30\r\n1\t40"));
    w.XYList[1].Off = -1;
    w.XSort->click();
    // Ordered by x the points are (1, 20), (1, 40), (2, 30), (3, 10). The two with x = 1 keep
    // their order.
    EXPECT_EQ(ys(w), (std::vector<float>{20, 40, 30, 10}));
    EXPECT_TRUE(CellChecked(w.Grid, 3));
    w.YSort->click();
    EXPECT_EQ(ys(w), (std::vector<float>{10, 20, 30, 40}));
    w.cmdChangeXY->click();
    EXPECT_EQ(w.XYList[1].x, 10.0f);
    EXPECT_FALSE(w.XYChanged);
}

TEST_F(XYEditorTest, ConversionsWithTheirCheckPass)
{
    frmQXYEdit& w = open();
    paste(w, QStringLiteral("1\t100\r\n2\t-1"));
    w.cmdManip->click();
    EXPECT_TRUE(w.fraManipulation->isVisible());
    EXPECT_FALSE(w.txtW->isEnabled()); // y = exp(y)
    // exp(100) is about 2.7E43, beyond the single-precision range, while exp(-1) would fit.
    w.cmdExecManip->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_NE(ui.messages[0].text.find("\r\n\r\nAction is not possible using the present data\r\n(The problematic "
                                       "points can be set \"inactive\" (activate checkbox)\r\n or deleted.)"),
              std::string::npos);
    // No point is converted when one of them fails, so a refused conversion never leaves the list
    // half changed.
    EXPECT_EQ(w.XYList[1].y, 100.0f);
    EXPECT_EQ(w.XYList[2].y, -1.0f);

    w.optManip[2]->click(); // y = y * W
    EXPECT_TRUE(w.txtW->isEnabled());
    w.txtW->setText(QStringLiteral("2,5")); // reads as 2: a comma ends the number here
    w.cmdExecManip->click();
    // W is taken as 2, so 100 becomes 200 and -1 becomes -2.
    EXPECT_EQ(w.XYList[1].y, 200.0f);
    EXPECT_EQ(CellText(w.Grid, 1, 3), "-2");
    w.cmdCloseManip->click();
    EXPECT_FALSE(w.fraManipulation->isVisible());
}

TEST_F(XYEditorTest, LoadingAPointFile)
{
    EditorFolder folder;
    std::string text = "Wasser, Dampfdruck\r\n";
    for (int i = 1; i <= 12; ++i)
        text += std::to_string(273 + 10 * i) + ";" + std::to_string(i) + ",5\r\n";
    folder.write("water.XY", text);
    frmQXYEdit& w = open();
    chooseFile(folder.file("water.XY"), "Load points from file");
    w.cmdLoad->click();
    EXPECT_EQ(w.windowTitle(), "  loaded: water.XY (12 data lines)");
    ASSERT_EQ(XYCount, 12);
    EXPECT_EQ(w.XYList[12].x, 393.0f);
    EXPECT_EQ(w.XYList[12].y, 12.5f);
    EXPECT_EQ(w.txtComment->text(), "Wasser, Dampfdruck");
    EXPECT_EQ(w.R1->title(), "edit line 1");
    EXPECT_EQ(w.lblZeile->text(), "line 1");
    EXPECT_FALSE(w.XYChanged);
    EXPECT_EQ(XyFileName, folder.file("water.XY"));
}

TEST_F(XYEditorTest, ABadPointFileIsRefusedAndTheListStays)
{
    EditorFolder folder;
    folder.write("bad.XY", "c\r\n1;2\r\n3;1E39\r\n");
    frmQXYEdit& w = open();
    paste(w, QStringLiteral("5\t6"));
    chooseFile(folder.file("bad.XY"), "Load points from file");
    w.cmdLoad->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The point file " + folder.file("bad.XY") + " cannot be loaded:\r\n"
                                   "line 3: a number beyond the single-precision range\r\nThe list stays as it was.");
    EXPECT_EQ(XYCount, 1);
    EXPECT_EQ(w.XYList[1].x, 5.0f);
    EXPECT_EQ(w.windowTitle(), " X-Y Data Editor");
}

TEST_F(XYEditorTest, SavingWritesTheActivePoints)
{
    EditorFolder folder;
    frmQXYEdit& w = open();
    paste(w, QStringLiteral("101.325\t-0.0025\r\n5\t6"));
    w.XYList[2].Off = -1;
    FocusOn(w.txtComment);
    Type("p in kPa");
    // Set by hand, so that the check after saving shows that saving clears it.
    w.XYChanged = true;
    chooseFile(folder.file("out.XY"), "(Curve)Points save as ... ");
    w.cmdSave->click();
    EXPECT_EQ(folder.read("out.XY"), "p in kPa\r\n.1013250E+03;-.2500000E-02\r\n");
    EXPECT_FALSE(w.XYChanged);
}

TEST_F(XYEditorTest, EscHidesAfterTheQuestionAndKeepsTheList)
{
    frmQXYEdit& w = open();
    transfer(w, "1", "2");
    ui.answers = {MsgAnswer::Cancel};
    w.cmdEsc->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Data not yet saved.\r\n\r\nSave now?");
    EXPECT_TRUE(w.isVisible());
    ui.answers = {MsgAnswer::No};
    FocusOn(w.y[0]);
    // The Esc key takes the same path as the button: it asks first, and the answer No hides the
    // window without saving.
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    // Hiding is not closing: the same window object stays loaded, so its list and its unsaved
    // state are still there when it is shown again.
    ASSERT_EQ(LoadedXYEditor(), &w);
    ShowXYEditor(); // shown again with everything kept
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(XYCount, 1);
    EXPECT_TRUE(w.XYChanged);
    // Yes with a cancelled save dialog keeps the window open.
    ui.answers = {MsgAnswer::Yes};
    // The dialog is only checked for its kind and no file is chosen, so nothing is saved and the
    // list still counts as changed.
    AnswerNextModal([](QWidget* modal) { ASSERT_NE(qobject_cast<QFileDialog*>(modal), nullptr); });
    w.cmdEsc->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.XYChanged);
}

TEST_F(XYEditorTest, TheCloseBoxDiscardsTheList)
{
    frmQXYEdit& w = open();
    transfer(w, "1", "2");
    w.close();
    // Unlike Esc, closing asks nothing and unloads the editor. Pending events have to run before
    // the check that it is gone.
    Settle();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(LoadedXYEditor(), nullptr);
    frmQXYEdit& again = open();
    EXPECT_EQ(XYCount, 0);
    EXPECT_EQ(CellText(again.Grid, 0, 2), "empty list");
}

TEST_F(XYEditorTest, HelpOpensTopic10301)
{
    int shown = 0;
    DataEditorHooks.showHelp = [&shown](int context) { shown = context; };
    open().cmdHelp->click();
    EXPECT_EQ(shown, 10301);
}

TEST_F(XYEditorTest, PrintsTheListToAPdf)
{
    EditorFolder folder;
    const QString pdf = QString::fromStdString(folder.file("list.pdf"));
    frmQXYEdit& w = open();
    paste(w, QStringLiteral("1\t2\r\n3\t4"));
    PrintToPdf(w.cmdPrint, pdf);
    // Checks only that the file has content; the printed table is not read back.
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}
