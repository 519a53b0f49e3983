// Exactly one option of a group shows checked, the one in force: in every window and dialog
// of the main program that holds option buttons, after it opens, after what the program sets
// (rows pasted into an editor), and after each option a user clicks. (Four rows pasted into a
// new experimental-data editor showed both "add line" and "edit line" checked, and a click on
// either kept both dots: a user trusting "add line" overwrote line 1.)
#include "ModalAnswer.h"
#include "OptionGroups.h"
#include "WorkingWindowsTestSupport.h"

#include "calculation/CalculationData.h"
#include "calculation/frmIsoCalc.h"
#include "diagram2d_design/frmQGraph2D_Gestaltung.h"
#include "diagram3d/frmGraph3D.h"
#include "shell/frmQOptions.h"

#include <QClipboard>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

class OptionGroups : public WorkingWindowUser, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override
    {
        WorkingWindowUser::TearDown();
        TankInputByAmount = false; // the walk chose the tank input by amount last; the program starts by mass
    }
    struct Row {
        std::function<void()> open;
        std::function<QWidget*()> get;
        // What the program sets in the open window, each followed by the check.
        std::map<std::string, std::function<void()>> programSets = {};
        OptionsInForce inForce = {};
        bool modal = false; // the window is a modal dialog that open starts
    };
    std::function<QWidget*()> registered(const char* name) const
    {
        return [this, name] { return ui.window(QString::fromLatin1(name)); };
    }
    std::function<void()> menuItem(const char* name) const
    {
        return [this, name] { choose(name); };
    }
    // Rows pasted into an editor through the clipboard and its "Insert clipboard content".
    static std::function<void()> paste(QPushButton* (*button)(), const char* rows)
    {
        return [button, rows] {
            QApplication::clipboard()->setText(QString::fromLatin1(rows));
            press(button());
        };
    }
    static QPushButton* expDataPasteButton() { return LoadedExpDataEditor()->cmdClipEinfuegen; }
    static QPushButton* xyPasteButton() { return LoadedXYEditor()->cmdClipEinfuegen; }
    // Options > "batch calculation (rows of the data set)", then "T, p => rho" on the rows.
    void calculateDataSets()
    {
        AnswerNextModal([](QWidget* modal) {
            auto* options = qobject_cast<frmQOptions*>(modal);
            ASSERT_NE(options, nullptr);
            ClickOption(options->OptCalcMode[1]);
            press(options->cmdOK);
        });
        choose("mnuOptions");
        emit window->findChild<QMenu*>(QStringLiteral("mnuCalcMain"))->aboutToShow();
        choose("mnuCalc(2)");
    }

    std::map<std::string, Row> rows()
    {
        return {
            {"ModelWindow", {[] {}, registered("frmQModell")}},
            {"SubstanceEditor", {menuItem("mnuData_EditDatenbank"), registered("frmQBankEdit")}},
            {"ReferenceState", {[this] { pressToolbarButton(11); }, registered("frmReferenz")}},
            {"Options", {menuItem("mnuOptions"), [] { return QApplication::activeModalWidget(); }, {}, {}, true}},
            {"ExpDataEditor",
             {menuItem("mnuData_BatchInput"),
              [] { return LoadedExpDataEditor(); },
              {{"four pasted rows",
                paste(expDataPasteButton, "200\t20.2\r\n220\t60.1\r\n240\t147.3\r\n260\t312.2\r\n")}},
              [] {
                  const frmTpRhoEdit* editor = LoadedExpDataEditor();
                  return std::vector<QRadioButton*>{editor->optInputMode[editor->EditLineMode ? 1 : 0]};
              }}},
            {"XYEditor",
             {menuItem("mnuData_EditXY"),
              [] { return LoadedXYEditor(); },
              {{"three pasted points", paste(xyPasteButton, "1\t5\r\n2\t6\r\n3\t7\r\n")}},
              [] {
                  const frmQXYEdit* editor = LoadedXYEditor();
                  return std::vector<QRadioButton*>{editor->optInputMode[editor->EditLineMode ? 1 : 0]};
              }}},
            {"Fitting",
             {[this] {
                  closeModelWindow();
                  choose("mnuFitting");
              },
              [] { return LoadedFittingWindow(); }}},
            {"ProcessLineDialog",
             {[this] {
                  drawIsotherm();
                  chooseIn2D("mnuInsert", "mnuAddProcessLine(6)");
              },
              [] { return LoadedInputProzessLinien(); }}},
            {"DesignDialog",
             {[this] {
                  drawIsotherm();
                  chooseIn2D("mnuDesign", "mnuDesignMore");
              },
              [] { return Graph2DDesign ? Graph2DDesign->dialogWindow() : nullptr; }}},
            {"Graph3D", {menuItem("mnu3DSub(0)"), [] { return LoadedGraph3D(); }}},
            {"Graph3DImageOutput",
             {[this] {
                  choose("mnu3DSub(0)");
                  LoadedGraph3D()->menuItem(QStringLiteral("mnuBild(1)"))->trigger();
                  settle();
              },
              [] { return LoadedGraph3D(); }}},
            {"ResultWindow",
             {[this] {
                  typeRows();
                  calculateDataSets();
              },
              [] { return LoadedResultWindow(); }}},
            {"ConceptDialog",
             {[this] {
                  answers.push_back(QMessageBox::Yes); // a VLE
                  emit window->findChild<QMenu*>(QStringLiteral("mnuCalcMain"))->aboutToShow();
                  choose("mnuCalc(2)");
              },
              [] { return LoadedConceptDialog(); }}},
            {"TankInput", {[this] { startTank(); }, [] { return LoadedDirectInput(); }}},
            {"IsoCalculator",
             {[this] {
                  startCalculation("mnuCalc(11)"); // thermodynamic functions
                  typeStateAndCalculate();
                  press(LoadedResultWindow()->cmdIsoCalc);
              },
              registered("frmIsoCalc")}},
        };
    }

    // The window's groups as it opened, after each thing the program sets and after a click
    // on each of its options.
    static void checkWindow(const Row& row, const std::string& what)
    {
        QWidget* w = row.get();
        ASSERT_NE(w, nullptr) << what;
        ASSERT_TRUE(w->isVisible()) << what;
        ExpectOptionsShown(w, row.inForce, "opening " + what);
        for (const auto& [name, set] : row.programSets) {
            set();
            ExpectOptionsShown(row.get(), row.inForce, name + " in " + what);
        }
        EXPECT_GT(ClickEveryOption(row.get, row.inForce, what), 0) << what << " shows no option";
    }
};

TEST_P(OptionGroups, OneOptionOfEachGroupShowsCheckedTheOneInForce)
{
    startOnTheSample();
    const std::string what = GetParam();
    const Row row = rows().at(what);
    if (row.modal) {
        AnswerNextModal([&row, &what](QWidget*) { checkWindow(row, what); });
        row.open();
        return;
    }
    row.open();
    ASSERT_FALSE(HasFatalFailure());
    checkWindow(row, what);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, OptionGroups,
                         ::testing::Values("ModelWindow", "SubstanceEditor", "ReferenceState", "Options",
                                           "ExpDataEditor", "XYEditor", "Fitting", "ProcessLineDialog",
                                           "DesignDialog", "Graph3D", "Graph3DImageOutput", "ResultWindow", "ConceptDialog", "TankInput", "IsoCalculator"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
