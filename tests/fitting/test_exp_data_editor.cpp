// The experimental-data editor offscreen: input boxes and units, sending lines, the grid's
// check boxes and in-place editing, paste, zeroing, removing, sorting, the T-y export, the
// print and the closing question.
#include "EditorTestSupport.h"
#include "EditorWindowSupport.h"
#include "RecordingUi.h"

#include "common/ShellData.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "fitting/DataEditorServices.h"
#include "fitting/frmTpRhoEdit.h"

#include <QClipboard>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

namespace {

// Drives the editor window through its widgets and checks the rows, flags and messages that
// result. The tests share program-wide data: ExpData holds the rows from index 1 on, ExpDataCount
// their number, and ExpDataDirty whether a closing question is due. SetUp gives each test an empty
// list; a test then usually adds rows, opens the window and acts on it, while ui supplies the
// answers and records what the user would see. Grid rows count from 0, so grid row 0 shows
// ExpData[1].
class ExpDataEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The name appears in the window title, and M is needed to turn a molar volume into a
        // density.
        CurSubstance.Name = "WATER";
        CurSubstance.M = 18.02f;
        // An empty list still has element 0, because rows start at index 1; addRow relies on it
        // when it derives the count.
        ExpData.assign(1, ExpDataRec{});
        ExpDataCount = 0;
        ExpDataDirty = false;
        ExpDataComment.clear();
        BatchInputMode = false;
        DecimalComma = false;
        FitYColumn = 1;
        XySeparator = ";";
        XyFileName.clear();
        DataEditorHooks = {};
    }
    void TearDown() override
    {
        if (frmTpRhoEdit* w = LoadedExpDataEditor()) {
            // Clearing the flag first lets the window close without the question about saving.
            ExpDataDirty = false;
            w->close();
        }
        // Deferred deletes run here, so the window is gone before the rows it shows are replaced.
        Settle();
        // A hook may capture a local variable of its test by reference, so it must not outlive
        // that test.
        DataEditorHooks = {};
        ExpData.assign(1, ExpDataRec{});
        ExpDataCount = 0;
        CurSubstance = SubstanceRecord{};
    }
    // The reference is good until the window closes; a test that closes it has to call open()
    // again.
    frmTpRhoEdit& open()
    {
        ShowExpDataEditor();
        Settle();
        EXPECT_NE(LoadedExpDataEditor(), nullptr);
        return *LoadedExpDataEditor();
    }
    // Writes the shared list directly: ExpDataDirty stays as it was, and a window already open
    // shows the row only after FillExpGrid.
    static void addRow(double T, double p, bool off = false)
    {
        ExpDataRec row;
        row.T = T;
        row.P = p;
        row.Off = off;
        ExpData.push_back(row);
        // Element 0 is not a row: with two rows the vector has size 3 and the count is 2.
        ExpDataCount = static_cast<int>(ExpData.size()) - 1;
    }
    // Types a value into input box i and leaves it.
    void typeInto(frmTpRhoEdit& w, int i, const QString& text)
    {
        FocusOn(w.y[i]);
        // With the old text selected, the first typed character replaces it. A text ending in "+"
        // also sends the line.
        w.y[i]->selectAll();
        Type(text);
    }
    void paste(frmTpRhoEdit& w, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        w.cmdClipEinfuegen->click();
    }
    RecordingUi ui;
};

} // namespace

TEST_F(ExpDataEditorTest, AnEmptyListShowsItsPlaceholderAndLineOne)
{
    frmTpRhoEdit& w = open();
    EXPECT_EQ(w.windowTitle(), "exper. data WATER, input/edit (file )");
    // Grid columns are 0 for the line number, 1 for the check box, 2 for T and 3 for p; the
    // placeholder stands in the T column.
    EXPECT_EQ(CellText(w.Grid, 0, 2), "empty list");
    EXPECT_EQ(w.lblZeile->text(), "line 1");
    EXPECT_TRUE(w.optInputMode[0]->isChecked());
    EXPECT_TRUE(w.optInputMode[0]->font().bold());
    // SetUp cleared this flag, so opening the window with an empty list must have set it.
    EXPECT_TRUE(BatchInputMode);
    // The unit options show T, p and the densities again in their units.
    const char* boxes[] = {" 0", " 0", " 0", " 0", "0", "0"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w.y[i]->text(), boxes[i]) << i;
    // With no rows there is nothing for these buttons to work on.
    for (QPushButton* b : {w.cmdBatchSave, w.cmdErase, w.cmdAus, w.cmdSaveXY, w.TSort, w.cmdFitting})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(w.optFitFunction[1]->isChecked());
}

TEST_F(ExpDataEditorTest, CelsiusAndTorrAreStoredInKelvinAndKiloPascal)
{
    frmTpRhoEdit& w = open();
    w.opt_T_unit[1]->click();
    w.opt_p_Unit[2]->click();
    EXPECT_EQ(w.Bz2[0]->text(), "°C");
    EXPECT_EQ(w.Bz2[1]->text(), "Torr");
    typeInto(w, 0, "25");
    PressEnter(); // on to the pressure box
    EXPECT_EQ(QApplication::focusWidget(), w.y[1]);
    w.y[1]->selectAll();
    Type("760+");
    ASSERT_EQ(ExpDataCount, 1);
    // 25 + 273.15 = 298.15 K, and 760 Torr = 101.325 kPa.
    EXPECT_NEAR(ExpData[1].T, 298.15, 1e-12);
    EXPECT_NEAR(ExpData[1].P, 101.325, 1e-12);
    // The label names the line to be entered next, not the one just sent.
    EXPECT_EQ(w.lblZeile->text(), "line 2");
    EXPECT_EQ(CellText(w.Grid, 0, 2), "298.15");
    EXPECT_TRUE(ExpDataDirty);
    EXPECT_TRUE(ui.menuItems["mnuData_BatchEdit"]);
    EXPECT_TRUE(ui.toolbarButtons[22]);
    // Changing the unit converts the number in the box instead of just relabelling it: 25 °C turns
    // into 298.15 K.
    w.opt_T_unit[0]->click();
    EXPECT_EQ(w.y[0]->text(), " 298.15");
}

TEST_F(ExpDataEditorTest, MolarVolumeInputGivesTheDensity)
{
    frmTpRhoEdit& w = open();
    EXPECT_TRUE(w.opt_Rho_Unit[1]->isEnabled());
    EXPECT_EQ(w.opt_Rho_Unit[1]->toolTip(),
              " applying the input value after conversion rho = M n / V (molar mass M/(kg/kmol)= 18.02) ");
    typeInto(w, 0, "373.15");
    w.opt_Rho_Unit[1]->click();
    EXPECT_EQ(w.lblT0[3]->text(), "mol. volume");
    EXPECT_TRUE(w.txtMol->isEnabled());
    typeInto(w, 3, "0.01802");
    PressKey(0, QStringLiteral("+"));
    ASSERT_EQ(ExpDataCount, 1);
    // rho = M n / V = 18.02 / 0.01802 = 1000 with n counting as 1. The tolerance leaves room for M
    // being held in single precision.
    EXPECT_NEAR(ExpData[1].RhoL, 1000.0f, 1e-3);
}

TEST_F(ExpDataEditorTest, AVolumeOfZeroMeansNoDensityNotTheLastOne)
{
    frmTpRhoEdit& w = open();
    w.opt_Rho_Unit[1]->click();
    typeInto(w, 0, "300");
    typeInto(w, 2, "0.01802");
    // The first volume stands for a density of 1000. Zero cannot be divided by, so it must reset
    // the density to 0 rather than leave the 1000 in force.
    typeInto(w, 2, "0");
    w.OKinput->click();
    ASSERT_EQ(ExpDataCount, 1);
    EXPECT_EQ(ExpData[1].RhoV, 0.0f);
    // A shown row without density shows 0, so it cannot pass on another row's density.
    addRow(310, 0);
    ExpData[1].RhoV = 0;
    ExpData[2].RhoV = 0;
    w.FillExpGrid();
    // Puts a density of 1000 behind the box before row 2 is selected; if selecting did not replace
    // it, the OK below would write it into that row.
    typeInto(w, 2, "0.01802");
    ClickCell(w.Grid, 1, 2);
    EXPECT_EQ(w.CurrentLine, 2);
    EXPECT_EQ(w.y[2]->text(), " 0");
    w.optInputMode[1]->click();
    w.OKinput->click();
    EXPECT_EQ(ExpData[2].RhoV, 0.0f);
}

TEST_F(ExpDataEditorTest, SixZerosBeepAndAddNothing)
{
    frmTpRhoEdit& w = open();
    w.opt_T_unit[1]->click();
    typeInto(w, 0, "0"); // 0 degC is 273.15 K, but the typed numbers add up to 0
    PressKey(0, QStringLiteral("+"));
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(ExpDataCount, 0);
    EXPECT_EQ(CellText(w.Grid, 0, 2), "empty list");
}

TEST_F(ExpDataEditorTest, TickingTheCheckBoxMakesTheRowInactive)
{
    addRow(300, 100);
    addRow(310, 110);
    frmTpRhoEdit& w = open();
    ClickCell(w.Grid, 1, 2);
    // The click landed in the T column; one step left reaches the check box, which Space toggles.
    PressKey(Qt::Key_Left);
    PressKey(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_TRUE(ExpData[2].Off);
    EXPECT_TRUE(CellChecked(w.Grid, 1));
    EXPECT_EQ(w.CurrentLine, 2);
    w.cmdAus->click();
    EXPECT_FALSE(ExpData[2].Off);
    EXPECT_FALSE(CellChecked(w.Grid, 1));
    // The flag was switched on and off again, and neither step counts as a change that needs
    // saving.
    EXPECT_FALSE(ExpDataDirty);
}

TEST_F(ExpDataEditorTest, TypingInACellTakesTheValueOnEnter)
{
    for (bool comma : {false, true}) {
        // The first pass leaves 1.5 in the row, so the second needs a fresh one.
        ExpData.assign(1, ExpDataRec{});
        addRow(300, 100);
        DecimalComma = comma;
        ui.separator = comma ? ',' : '.';
        frmTpRhoEdit& w = open();
        ClickCell(w.Grid, 0, 3);
        Type("1,5");
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        // A typed comma turns into the decimal separator in force, so the same keys give 1.5 or
        // 1,5.
        EXPECT_EQ(editor->text(), comma ? "1,5" : "1.5");
        EXPECT_TRUE(ExpDataDirty);
        EXPECT_EQ(ExpData[1].P, 100); // not before Enter
        PressEnter();
        EXPECT_EQ(ExpData[1].P, 1.5) << comma;
        // The input boxes show a point in both passes; only the grid follows the separator.
        EXPECT_EQ(w.y[1]->text(), " 1.5");
        EXPECT_EQ(CellText(w.Grid, 0, 3), comma ? "1,5" : "1.5");
        w.close();
        Settle();
    }
}

TEST_F(ExpDataEditorTest, PastingThreeLinesGivesThreeRows)
{
    frmTpRhoEdit& w = open();
    // Point and comma are both read as decimal separators here, and the line break at the end
    // makes no fourth row.
    paste(w, QStringLiteral("1.5\t100\r\n1.5\t100\r\n1,5\t100\r\n"));
    ASSERT_EQ(ExpDataCount, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(ExpData[i].T, 1.5);
        EXPECT_EQ(ExpData[i].P, 100);
    }
    EXPECT_TRUE(w.optInputMode[1]->isChecked());
    EXPECT_EQ(w.lblZeile->text(), "line 1");
    EXPECT_TRUE(ExpDataDirty); // pasted rows are in no file yet
    EXPECT_TRUE(w.TSort->isEnabled());
}

TEST_F(ExpDataEditorTest, APastedLastRowThatAddsUpToZeroSurvives)
{
    frmTpRhoEdit& w = open();
    // 1 + (-1) = 0, so a check for emptiness by the sum of the values would drop this row.
    paste(w, QStringLiteral("300\t100\r\n1\t-1\r\n"));
    ASSERT_EQ(ExpDataCount, 2);
    EXPECT_EQ(ExpData[2].T, 1);
    EXPECT_EQ(ExpData[2].P, -1);
}

TEST_F(ExpDataEditorTest, APastePast32767RowsIsRefused)
{
    addRow(300, 100);
    frmTpRhoEdit& w = open();
    // One line more than the 32767 allowed. The paste is refused as a whole: no part of it is
    // taken and the existing row stays.
    paste(w, Repeated(QStringLiteral("1\t2\r\n"), 32768));
    EXPECT_EQ(ExpDataCount, 1);
    EXPECT_EQ(ExpData[1].T, 300);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
}

TEST_F(ExpDataEditorTest, ANewRowPast32767IsRefused)
{
    for (int i = 0; i < 32767; ++i)
        addRow(300, 100);
    frmTpRhoEdit& w = open();
    w.optInputMode[0]->click();
    // This would be row 32768; the refusal must leave both the count and the dirty flag alone.
    typeInto(w, 0, "400+");
    EXPECT_EQ(ExpDataCount, 32767);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_FALSE(ExpDataDirty);
}

TEST_F(ExpDataEditorTest, ALoadThatReadsNothingKeepsRowsAndComment)
{
    addRow(300, 100);
    ExpDataComment = "series A";
    DataEditorHooks.loadOrJoinExperData = [](bool, bool& ok, bool& cancelled) {
        ok = false; // a file the reader refused
        cancelled = false;
    };
    frmTpRhoEdit& w = open();
    w.cmdBatchLoad->click();
    EXPECT_EQ(ExpDataCount, 1);
    EXPECT_EQ(w.txtComment->text(), "series A");
    EXPECT_EQ(ExpDataComment, "series A");
}

TEST_F(ExpDataEditorTest, CopyGivesTheMarkedCells)
{
    addRow(300.5, 100);
    addRow(310, 110, true);
    ui.separator = ',';
    frmTpRhoEdit& w = open();
    MarkBlock(w.Grid, 0, 0, 1, 3);
    w.cmdClipboard->click();
    // The check box column is copied as an empty cell even for the inactive second row, and no
    // line break follows the last row.
    EXPECT_EQ(QApplication::clipboard()->text(), "1\t\t300,5\t100\r\n2\t\t310\t110");
}

TEST_F(ExpDataEditorTest, ZeroingKeepsTheFlags)
{
    addRow(300, 100, true);
    addRow(310, 110);
    frmTpRhoEdit& w = open();
    // The block covers the check box and T columns. Delete zeroes T but passes over the flags, and
    // p lies outside the block.
    MarkBlock(w.Grid, 0, 1, 1, 2);
    PressKey(Qt::Key_Delete);
    EXPECT_EQ(ExpData[1].T, 0);
    EXPECT_EQ(ExpData[2].T, 0);
    EXPECT_EQ(ExpData[1].P, 100);
    EXPECT_TRUE(ExpData[1].Off);
    EXPECT_FALSE(ExpData[2].Off);
    EXPECT_TRUE(ExpDataDirty);
}

TEST_F(ExpDataEditorTest, RemovingLinesTwoToFourOfFive)
{
    for (int i = 1; i <= 5; ++i)
        addRow(300 + i, 100 * i, i == 5);
    frmTpRhoEdit& w = open();
    MarkBlock(w.Grid, 1, 3, 3, 4);
    ui.answers = {MsgAnswer::No};
    w.cmdErase->click();
    EXPECT_EQ(ExpDataCount, 5);
    ui.answers = {MsgAnswer::Yes};
    MarkBlock(w.Grid, 1, 3, 3, 4);
    w.cmdErase->click();
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text, "lines 2 to 4 really remove?");
    EXPECT_EQ(ui.messages[1].title, "WARNING");
    ASSERT_EQ(ExpDataCount, 2);
    EXPECT_EQ(ExpData[1].T, 301);
    EXPECT_EQ(ExpData[2].T, 305);
    EXPECT_TRUE(ExpData[2].Off);
    EXPECT_TRUE(ExpDataDirty);
    EXPECT_EQ(w.Grid->model()->rowCount(), 2);
}

TEST_F(ExpDataEditorTest, RemovingTheLastLineLeavesThePlaceholder)
{
    addRow(300, 100);
    frmTpRhoEdit& w = open();
    ClickCell(w.Grid, 0, 2);
    ui.answers = {MsgAnswer::Yes};
    w.cmdErase->click();
    EXPECT_EQ(ui.messages.back().text, "line 1 really remove?");
    EXPECT_EQ(ExpDataCount, 0);
    EXPECT_EQ(CellText(w.Grid, 0, 2), "empty list");
    EXPECT_TRUE(w.optInputMode[0]->isChecked());
    EXPECT_EQ(w.lblZeile->text(), "line 1");
    EXPECT_FALSE(w.cmdErase->isEnabled());
}

TEST_F(ExpDataEditorTest, SortsAreStableAndMoveTheFlags)
{
    addRow(320, 1);
    addRow(300, 2, true);
    addRow(310, 3);
    addRow(300, 4);
    frmTpRhoEdit& w = open();
    w.TSort->click();
    // T = 320, 300, 310, 300 sorts to 300, 300, 310, 320; the two equal rows keep their order, so
    // p reads 2, 4, 3, 1.
    EXPECT_EQ(ExpData[1].P, 2);
    EXPECT_EQ(ExpData[2].P, 4);
    EXPECT_EQ(ExpData[3].P, 3);
    EXPECT_EQ(ExpData[4].P, 1);
    EXPECT_TRUE(CellChecked(w.Grid, 0));
    EXPECT_FALSE(CellChecked(w.Grid, 1));
    EXPECT_TRUE(ExpDataDirty);
    w.pSort->click();
    EXPECT_EQ(ExpData[1].T, 320);
    EXPECT_TRUE(ExpData[2].Off);
    // Rows already in order are rows as the file holds them.
    ExpDataDirty = false;
    w.pSort->click();
    EXPECT_FALSE(ExpDataDirty);
}

// Rows pasted, sorted or zeroed exist in no file: Esc asks to save them before the window
// closes, and Cancel keeps them.
TEST_F(ExpDataEditorTest, EscAfterAPasteASortOrZeroingAsksToSave)
{
    struct Change {
        const char* name;
        std::function<void(frmTpRhoEdit&)> make;
    };
    const Change changes[] = {
        {"paste", [this](frmTpRhoEdit& w) { paste(w, QStringLiteral("310\t100\r\n300\t90\r\n")); }},
        {"T-Sorting",
         [](frmTpRhoEdit& w) {
             addRow(310, 100);
             addRow(300, 90);
             // The rows were added behind the open window: the grid has to be refilled, and TSort
             // enabled, before a click can have an effect.
             w.FillExpGrid();
             w.EnableExpButtons();
             w.TSort->click();
         }},
        {"zeroing",
         [](frmTpRhoEdit& w) {
             addRow(310, 100);
             w.FillExpGrid();
             MarkBlock(w.Grid, 0, 3, 0, 3);
             PressKey(Qt::Key_Delete);
         }},
    };
    for (const Change& change : changes) {
        frmTpRhoEdit& w = open();
        change.make(w);
        ui.messages.clear();
        ui.answers = {MsgAnswer::Cancel};
        FocusOn(w.Grid);
        PressKey(Qt::Key_Escape);
        Settle();
        ASSERT_EQ(ui.messages.size(), 1u) << change.name;
        EXPECT_EQ(ui.messages[0].text, "The data has not yet been saved after modification.\r\n\r\nSave now as *.BAQ?");
        EXPECT_EQ(LoadedExpDataEditor(), &w) << change.name;
        // Lets this window close without a question, so the next change starts with a new window
        // and an empty list.
        ExpDataDirty = false;
        w.close();
        Settle();
        ExpData.assign(1, ExpDataRec{});
        ExpDataCount = 0;
    }
}

TEST_F(ExpDataEditorTest, ClosingAfterAnEditAsksAndCancelKeepsTheWindow)
{
    frmTpRhoEdit& w = open();
    typeInto(w, 0, "300+");
    ASSERT_TRUE(ExpDataDirty);
    ui.answers = {MsgAnswer::Cancel};
    w.Edit_OK->click();
    Settle();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The data has not yet been saved after modification.\r\n\r\nSave now as *.BAQ?");
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNoCancel);
    ASSERT_NE(LoadedExpDataEditor(), nullptr);

    // Yes with a save that writes nothing keeps the window too.
    int saves = 0;
    // Returning false reports that nothing was saved, so the window must stay open and the data
    // must still count as unsaved.
    DataEditorHooks.saveExperDataFile = [&saves] {
        ++saves;
        return false;
    };
    ui.answers = {MsgAnswer::Yes};
    FocusOn(w.y[0]);
    PressKey(Qt::Key_Escape);
    Settle();
    EXPECT_EQ(saves, 1);
    ASSERT_NE(LoadedExpDataEditor(), nullptr);
    EXPECT_TRUE(ExpDataDirty);

    ui.answers = {MsgAnswer::No};
    w.Edit_OK->click();
    Settle();
    EXPECT_EQ(LoadedExpDataEditor(), nullptr);
    EXPECT_EQ(ExpDataCount, 1); // the rows stay in the program
    EXPECT_TRUE(ui.menuItems["mnuData_BatchEdit"]);
}

TEST_F(ExpDataEditorTest, TyExportOfTheChosenColumn)
{
    addRow(300.15, 100);
    addRow(310, 0, true);
    EditorFolder folder;
    frmTpRhoEdit& w = open();
    FocusOn(w.txtComment);
    Type("run 1");
    const std::string path = folder.file("ty.XY");
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Save T-y data as ...");
        dialog->selectFile(QString::fromStdString(path));
        // accept() is protected in QFileDialog but public in QDialog, hence the cast.
        static_cast<QDialog*>(dialog)->accept();
    });
    w.cmdSaveXY->click();
    // The comment comes first, then T, the chosen column (p) and a zero per row. The inactive row
    // is exported as well.
    EXPECT_EQ(folder.read("ty.XY"),
              "run 1\r\n.3001500E+03;.1000000E+03;.0000000E+00\r\n.3100000E+03;.0000000E+00;.0000000E+00\r\n");
    EXPECT_EQ(XyFileName, path);
    EXPECT_EQ(XyPath, path);
    EXPECT_EQ(ExpDataComment, "run 1");
}

TEST_F(ExpDataEditorTest, TyExportOnAFullDiskSaysSoAndKeepsTheOldFile)
{
    for (int i = 0; i < 200; ++i)
        addRow(300 + i, 100);
    EditorFolder folder;
    folder.write("ty.XY", "old");
    frmTpRhoEdit& w = open();
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->selectFile(QString::fromStdString(folder.file("ty.XY")));
        static_cast<QDialog*>(dialog)->accept();
    });
    {
        // Each row takes 40 bytes (three numbers of 12, two separators, a line break), so 200 rows
        // need 8000 and the write fails. The block ends the limit before the checks.
        FileSizeLimit limit(2000);
        w.cmdSaveXY->click();
    }
    EXPECT_EQ(folder.read("ty.XY"), "old");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "ERROR");
}

// A pressure typed beyond single precision cannot stand in a point file: the export names
// its row and column and writes nothing, where the file would have held "***" for it.
TEST_F(ExpDataEditorTest, TyExportRefusesAValueBeyondSinglePrecision)
{
    addRow(300, 100);
    EditorFolder folder;
    folder.write("ty.XY", "old");
    frmTpRhoEdit& w = open();
    w.optInputMode[0]->click(); // add line
    typeInto(w, 0, "310");
    typeInto(w, 1, "1E300+");
    ASSERT_EQ(ExpDataCount, 2);
    // The row itself holds the value in double precision; single precision ends near 3.4E38, so
    // only the export has to refuse it.
    ASSERT_EQ(ExpData[2].P, 1e300);
    ui.messages.clear();
    // Should a save dialog come up, it chooses the old file.
    QTimer::singleShot(0, [&folder] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            dialog->selectFile(QString::fromStdString(folder.file("ty.XY")));
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    w.cmdSaveXY->click();
    // If no dialog came up, the timer is still pending; it runs here, finds no dialog and does
    // nothing, while folder still exists.
    Settle();
    EXPECT_EQ(folder.read("ty.XY"), "old");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Row 2, column p: the value 1E+300 lies beyond the range of a *.XY file.\r\n"
                                   "Nothing was written.");
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
}

TEST_F(ExpDataEditorTest, TyExportWithoutRowsSaysSo)
{
    frmTpRhoEdit& w = open();
    w.cmdSaveXY_Click(); // the button is disabled then; its handler still refuses
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "no data available ");
}

TEST_F(ExpDataEditorTest, PrintsTheTableToAPdf)
{
    addRow(300.15, 100);
    EditorFolder folder;
    const QString pdf = QString::fromStdString(folder.file("table.pdf"));
    frmTpRhoEdit& w = open();
    PrintToPdf(w.cmdPrintTpVListe, pdf);
    // The size is 0 for a missing file too, so this also shows that the PDF was created.
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}
