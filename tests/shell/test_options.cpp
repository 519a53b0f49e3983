// The options dialog: what OK applies (units, factors, ranges, 2D window, calculation menu,
// separators) and the dialog's controls driven offscreen.
#include "RecordingUi.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "shell/InfoServices.h"
#include "shell/OptionsSettings.h"
#include "shell/frmQOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

constexpr double PropaneM = 44.097; // kg/kmol

// Runs LoadOptionsChoice and ApplyOptions against global settings, with the services they call
// replaced by recorders. Since the settings are globals, they are put back to start-up values both
// before and after each test; a test changes only what it is about.
class OptionsTest : public ::testing::Test {
protected:
    RecordingUi ui;
    // Copied when the fixture is constructed, so before SetUp swaps the services. TearDown has to
    // put it back: the recorders capture this fixture and would point to a dead object once the
    // test is over.
    InfoServices saved = InfoDeps();
    std::vector<bool> rangeRecomputes;                 // argument of every range recomputation
    std::vector<std::vector<CalcMenuItemState>> menus; // every change of the calculation menu
    int referenceWindowShown = 0;
    std::vector<int> helpContexts;

    void SetUp() override
    {
        CurSubstance = SubstanceRecord{};
        CurSubstance.Name = "PROPANE";
        CurSubstance.M = static_cast<float>(PropaneM);
        CurSubstance.Tc = 369.83;
        CurSubstance.Pc = 4248;
        // With a critical volume of 0.2 m^3/kmol, reduced units are available and their volume
        // factor is the round number 1 / 0.2 = 5.
        VcCalc = 0.2;
        resetOptions();
        InfoDeps().initStandardRanges = [this](bool all) { rangeRecomputes.push_back(all); };
        InfoDeps().setCalcMenuItems = [this](const std::vector<CalcMenuItemState>& items) { menus.push_back(items); };
        InfoDeps().showReferenceWindow = [this] { ++referenceWindowShown; };
        InfoDeps().showHelp = [this](int context) { helpContexts.push_back(context); };
        // The 2D diagram counts as open, so a test can see in ui.unloaded whether applying the
        // options closed it.
        ui.loadedWindows.insert("frmQGraph2D");
    }
    void TearDown() override
    {
        InfoDeps() = saved;
        CurSubstance = SubstanceRecord{};
        VcCalc = 0;
        resetOptions();
    }

    // The start-up values of every setting the dialog touches.
    static void resetOptions()
    {
        CsvSeparator = XySeparator = ";";
        OptKeepDiagram = false;
        UseDataSetInput = false;
        PointsPerCurve = 500;
        OptUnloadGraph2D = true;
        OptSaveIsoValues = false;
        OptPartialCurve = false;
        OptSCurveNoTieLine = false;
        OptCurveTpRestricted = true;
        EnergyUnit = VolumeUnit = 0;
        EnergyFactor = VolumeFactor = 1;
        ScaleT = ScaleP = 1;
        // Zero means that no isotherm has been chosen yet; ApplyOptions then replaces it by the
        // critical temperature.
        IsoT = 0;
        DecimalComma = false;
        VirialMode = false;
    }

    std::vector<std::string> messageTitles() const
    {
        std::vector<std::string> titles;
        for (const auto& m : ui.messages)
            titles.push_back(m.title);
        return titles;
    }
};

// Loading the choice and applying it unchanged is what OK does in an untouched dialog. The ranges
// are still recomputed once, with false because no factor changed, and the 2D diagram stays open.
TEST_F(OptionsTest, OkWithoutChangeKeepsEverything)
{
    ASSERT_TRUE(ApplyOptions(LoadOptionsChoice()));
    EXPECT_EQ(EnergyUnit, 0);
    EXPECT_EQ(VolumeUnit, 0);
    EXPECT_EQ(EnergyFactor, 1);
    EXPECT_EQ(VolumeFactor, 1);
    EXPECT_EQ(PointsPerCurve, 500);
    EXPECT_EQ(CsvSeparator, ";");
    EXPECT_TRUE(ui.unloaded.empty());
    EXPECT_EQ(rangeRecomputes, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(IsoT, 369.83f); // an unset isotherm starts at Tc
    EXPECT_TRUE(ui.messages.empty());
}

// One flag switches both quantities: energy goes to basis 3 and volume to unit 1, each with the
// factor 1 / M.
TEST_F(OptionsTest, SpecificQuantitiesPerKilogram)
{
    OptionsChoice c = LoadOptionsChoice();
    c.specificUnits = true;
    ASSERT_TRUE(ApplyOptions(c));
    EXPECT_EQ(EnergyUnit, 3);
    EXPECT_EQ(VolumeUnit, 1);
    // Near 44 a Single is off by at most 1.9e-6, which moves 1 / M by just under 1e-9, so the
    // tolerance allows for the rounding of M and little else.
    EXPECT_NEAR(EnergyFactor, 1 / PropaneM, 1e-9);    // M is a Single
    EXPECT_NEAR(VolumeFactor, 1 / PropaneM, 1e-9);
    EXPECT_EQ(UnitLabels[2], " m^3/kg  ");
    // A changed factor closes the 2D diagram and recomputes every default range.
    EXPECT_EQ(ui.unloaded, std::vector<std::string>{"frmQGraph2D"});
    EXPECT_EQ(rangeRecomputes, std::vector<bool>{true});
}

// Keeping the diagram open does not spare the ranges: the factors changed, so the recomputation
// still gets true. The wish itself is stored in OptUnloadGraph2D for the next time.
TEST_F(OptionsTest, ChangedUnitsKeepTheDiagramWhenAsked)
{
    OptionsChoice c = LoadOptionsChoice();
    c.specificUnits = true;
    c.unloadGraph2D = false;
    ASSERT_TRUE(ApplyOptions(c));
    EXPECT_TRUE(ui.unloaded.empty());
    EXPECT_FALSE(OptUnloadGraph2D);
    EXPECT_EQ(rangeRecomputes, std::vector<bool>{true});
}

// Reduced units divide by the critical values: volume by VcCalc, temperature by Tc. Energy is not
// part of them and keeps its molar basis.
TEST_F(OptionsTest, ReducedQuantities)
{
    OptionsChoice c = LoadOptionsChoice();
    c.reducedUnits = true;
    ASSERT_TRUE(ApplyOptions(c));
    EXPECT_EQ(VolumeUnit, 2);
    EXPECT_EQ(EnergyUnit, 0);
    EXPECT_DOUBLE_EQ(VolumeFactor, 5);           // 1 / 0.2 m^3/kmol
    EXPECT_FLOAT_EQ(ScaleT, 1 / 369.83f);
    EXPECT_EQ(UnitLabels[0], " T(red)");
}

// Pins the order inside ApplyOptions. Unit codes and keepDiagram are stored before the check of
// Tc; factors, point count and ranges come after it. With Tc = 0 the call returns false in
// between, so EnergyUnit is already 3 while EnergyFactor is still 1.
TEST_F(OptionsTest, MissingCriticalTemperatureStopsAfterTheUnits)
{
    CurSubstance.Tc = 0;
    OptionsChoice c = LoadOptionsChoice();
    c.specificUnits = true;
    c.keepDiagram = true;
    c.pointsPerCurve = 200;
    EXPECT_FALSE(ApplyOptions(c));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "For this substance the critical temperature is missing.");
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(EnergyUnit, 3);
    EXPECT_EQ(VolumeUnit, 1);
    EXPECT_TRUE(OptKeepDiagram);
    EXPECT_EQ(EnergyFactor, 1);
    EXPECT_EQ(PointsPerCurve, 500);
    EXPECT_TRUE(rangeRecomputes.empty());
}

// A molar mass of 0 allows no factor 1 / M. Unlike a missing Tc this does not stop the call: it
// reports one message, falls back to molar units with factor 1 and returns true.
TEST_F(OptionsTest, WithoutMolarMassQuantitiesStayMolar)
{
    CurSubstance.M = 0;
    OptionsChoice c = LoadOptionsChoice();
    c.specificUnits = true;
    ASSERT_TRUE(ApplyOptions(c));
    EXPECT_EQ(EnergyUnit, 0);
    EXPECT_EQ(EnergyFactor, 1);
    EXPECT_EQ(VolumeUnit, 0);
    EXPECT_EQ(VolumeFactor, 1);
    EXPECT_EQ(messageTitles(), std::vector<std::string>{"Execution not possible"});
}

// The choice knows just molar or specific, so basis 2 loads as not specific, and OK then writes
// basis 0 with factor 1 over it.
TEST_F(OptionsTest, EnergyBasesFromProjectsOpenAsMolar)
{
    EnergyUnit = 2;
    EnergyFactor = 1 / (8.31451 * 300);
    const OptionsChoice c = LoadOptionsChoice();
    EXPECT_FALSE(c.specificUnits);
    ASSERT_TRUE(ApplyOptions(c));
    EXPECT_EQ(EnergyUnit, 0);
    EXPECT_EQ(EnergyFactor, 1);
}

TEST_F(OptionsTest, EnergyFactorsOfTheFourBases)
{
    // Basis 2 divides by R * T and takes T from IsoT, so the isotherm must be set before the
    // factor is asked for; the other bases do not depend on it.
    IsoT = 300;
    EXPECT_EQ(EnergyFactorOf(0), 1);
    EXPECT_NEAR(EnergyFactorOf(1), 0.120271669647399, 1e-12); // 1 / 8.31451
    EXPECT_NEAR(EnergyFactorOf(2), 4.00905565491332e-4, 1e-15); // 1 / (8.31451 * 300)
    EXPECT_NEAR(EnergyFactorOf(3), 0.0226772796335352, 1e-9); // 1 / 44.097 (M is a Single)
}

// Loading the choice has a side effect here: without a critical volume it resets VolumeUnit from 2
// to 0 itself, before anything is applied.
TEST_F(OptionsTest, WithoutCriticalDataReducedUnitsAreOffAtOnce)
{
    VcCalc = 0;
    VolumeUnit = 2;
    EXPECT_FALSE(LoadOptionsChoice().reducedUnits);
    EXPECT_EQ(VolumeUnit, 0);
}

// The limits 50 and 800 hold in both directions: applying raises 20 to 50, and loading lowers a
// stored 5000 to 800.
TEST_F(OptionsTest, PointsPerCurveStayWithinTheSlider)
{
    OptionsChoice c = LoadOptionsChoice();
    c.pointsPerCurve = 20;
    ASSERT_TRUE(ApplyOptions(c));
    EXPECT_EQ(PointsPerCurve, 50);
    PointsPerCurve = 5000; // from a project file
    EXPECT_EQ(LoadOptionsChoice().pointsPerCurve, 800);
}

TEST_F(OptionsTest, CommaOnADecimalCommaSystemIsQuestionedTwice)
{
    DecimalComma = true;
    OptionsChoice c = LoadOptionsChoice();
    c.csvSeparator = c.xySeparator = ",";
    // Answers are used in the order of the questions, CSV first. Yes turns the CSV comma into a
    // semicolon, while No leaves the XY comma as chosen, so each separator follows its own answer.
    ui.answers = {MsgAnswer::Yes, MsgAnswer::No};
    ASSERT_TRUE(ApplyOptions(c));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "With computer setting \"Germany\" (decimal point = comma)\r\n"
                                   " the comma as separator is not useful; \r\n\r\nSelect semicolon?");
    EXPECT_EQ(ui.messages[0].title, "Warning for CSV file");
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(ui.messages[1].text, "With computer setting \"Germany\" (decimal point = comma)\r\n"
                                   " the comma as separator is not useful; \r\n"
                                   "clipboard content and XY file are no longer EXCEL compatible.\r\n\r\n"
                                   "absolute recommendation: Semicolon\r\n\r\nSelect semicolon?");
    EXPECT_EQ(ui.messages[1].title, "Warning for XY file");
    EXPECT_EQ(CsvSeparator, ";");
    EXPECT_EQ(XySeparator, ",");
}

// DecimalComma is false here, so a comma is taken without a question.
TEST_F(OptionsTest, SeparatorsWithoutQuestion)
{
    OptionsChoice c = LoadOptionsChoice();
    c.csvSeparator = ",";
    c.xySeparator = "\t";
    ASSERT_TRUE(ApplyOptions(c));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(CsvSeparator, ",");
    EXPECT_EQ(XySeparator, "\t");
    // A separator the list does not offer falls back to the semicolon when it is turned into an
    // entry and back.
    EXPECT_EQ(SeparatorOfEntry(EntryOfSeparator("|")), ";");
}

// Each ApplyOptions call sends the menu one complete set of item states, so menus[0] belongs to
// the data set mode and menus[1] to the direct mode.
TEST_F(OptionsTest, CalculationMenuFollowsTheCalculationMode)
{
    OptionsChoice c = LoadOptionsChoice();
    c.dataSetInput = true;
    ASSERT_TRUE(ApplyOptions(c));
    EXPECT_TRUE(UseDataSetInput);
    c.dataSetInput = false;
    ASSERT_TRUE(ApplyOptions(c));
    ASSERT_EQ(menus.size(), 2u);

    const std::vector<CalcMenuItemState>& dataSet = menus[0];
    ASSERT_EQ(dataSet.size(), 6u);
    EXPECT_EQ(dataSet[0].caption, "columns T, rho(V) => p, state L/V     + thermod. Fu.");
    EXPECT_EQ(dataSet[1].caption, "columns T, rho(L) => p, state L/V     + thermod. Fu.");
    EXPECT_EQ(dataSet[2].caption, "columns T, p         => rho, state L/V  + thermod. Fu.");
    EXPECT_EQ(dataSet[3].caption, "columns p, rho(V) => T, state L/V     + thermod. Fu.");
    EXPECT_EQ(dataSet[1].visible, true);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(dataSet[static_cast<std::size_t>(i)].enabled, true) << i;
    // The list position is not the menu index: the last two of the six states address items 15 and
    // 16, which are hidden for data sets and shown again in direct mode.
    EXPECT_EQ(dataSet[4].index, 15);
    EXPECT_EQ(dataSet[4].visible, false);
    EXPECT_EQ(dataSet[5].index, 16);
    EXPECT_EQ(dataSet[5].visible, false);

    const std::vector<CalcMenuItemState>& direct = menus[1];
    EXPECT_EQ(direct[0].caption, "T, rho    => p, State L/V     + Functions");
    EXPECT_EQ(direct[1].caption, "T, rho(L) => p, State L/V     + Functions");
    // The separate liquid density item is usable for data sets only; in direct mode it is greyed.
    EXPECT_EQ(direct[1].enabled, false);
    EXPECT_EQ(direct[2].caption, "T, p         => rho, state L/V  + thermod. Fu.");
    EXPECT_EQ(direct[3].caption, "p, rho      => T, state L/V     + thermod. Fu.");
    EXPECT_EQ(direct[4].visible, true);
    EXPECT_EQ(direct[5].visible, true);
}

// ---- The dialog ----

class OptionsDialogTest : public OptionsTest {
protected:
    // Turns null by itself when the dialog is destroyed, which lets closed() recognise a deleted
    // dialog and keeps TearDown from deleting it twice.
    QPointer<frmQOptions> dialog;

    // Shows the dialog without running it modally, so the test goes on and can drive the controls.
    // Settings it should display have to be set before this call.
    void open()
    {
        dialog = new frmQOptions;
        dialog->show();
    }
    void TearDown() override
    {
        // The dialog goes first, while the recording services are still in place. Deleting a null
        // pointer does nothing, so a dialog that is already gone is no special case.
        delete dialog.data();
        OptionsTest::TearDown();
    }
    // Deletes the dialog when it has closed itself.
    bool closed()
    {
        // A plain processEvents() need not carry out a deferred deletion, so these events are sent
        // explicitly. A dialog that is merely hidden counts as closed too.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull() || !dialog->isVisible();
    }
};

TEST_F(OptionsDialogTest, ShowsTheCurrentSettings)
{
    EnergyUnit = 3;
    OptKeepDiagram = true;
    UseDataSetInput = true;
    VolumeUnit = 2;
    XySeparator = "\t";
    PointsPerCurve = 300;
    open();
    EXPECT_EQ(dialog->windowTitle(), "  Options");
    EXPECT_TRUE(dialog->optMolarSpez[1]->isChecked());
    EXPECT_TRUE(dialog->optMolarSpez[1]->font().bold());
    EXPECT_FALSE(dialog->optMolarSpez[0]->font().bold());
    EXPECT_TRUE(dialog->optKurvenMischen[1]->isChecked());
    EXPECT_EQ(dialog->optKurvenMischen[1]->palette().color(QPalette::Window), QColor(255, 192, 192));
    EXPECT_TRUE(dialog->OptCalcMode[1]->isChecked());
    EXPECT_TRUE(dialog->chkReduziert->isChecked());
    EXPECT_EQ(dialog->cmbSepCSV->currentText(), "semicolon");
    EXPECT_EQ(dialog->cmbSepXY->currentText(), "tab character");
    EXPECT_EQ(dialog->Slider1_punktdichte->value(), 300);
    EXPECT_EQ(dialog->Label54->text(), "300");
    EXPECT_EQ(dialog->lblSlideMin->text(), "50");
    EXPECT_EQ(dialog->lblSlideMax->text(), "800");
    // VirialMode decides which of the two curve options can be used: off, as here, it is the
    // S-curve one; on, it is the partial curve.
    EXPECT_TRUE(dialog->chkSKurveOhneKonnode->isEnabled());
    EXPECT_FALSE(dialog->chkPartialKurve->isEnabled());
    EXPECT_TRUE(dialog->Label6->isVisible());
    // The click clears the box, which was checked from OptUnloadGraph2D, and the label next to it
    // must disappear at once, without OK.
    dialog->chkUnloadGraph2D->click();
    EXPECT_FALSE(dialog->Label6->isVisible());
}

TEST_F(OptionsDialogTest, SliderStaysBetween50And800)
{
    VirialMode = true;
    open();
    EXPECT_FALSE(dialog->chkSKurveOhneKonnode->isEnabled());
    EXPECT_TRUE(dialog->chkPartialKurve->isEnabled());
    EXPECT_EQ(dialog->Slider1_punktdichte->value(), 500);
    // The slider itself holds the limits: 20 becomes 50 on the label right away, and 900 becomes
    // 800, which OK then stores in PointsPerCurve.
    dialog->Slider1_punktdichte->setValue(20);
    EXPECT_EQ(dialog->Label54->text(), "50");
    dialog->Slider1_punktdichte->setValue(900);
    dialog->cmdOK->click();
    EXPECT_EQ(PointsPerCurve, 800);
    EXPECT_TRUE(closed());
}

// Follows the path from the controls through OK to the globals: the clicks alone change only the
// look of the dialog, and OK has to carry the units, the calculation mode and the saving of values
// over.
TEST_F(OptionsDialogTest, OkWithSpecificQuantities)
{
    open();
    dialog->optMolarSpez[1]->click();
    EXPECT_TRUE(dialog->optMolarSpez[1]->font().bold());
    dialog->OptCalcMode[1]->click();
    dialog->chkParSpeichern->click();
    dialog->cmdOK->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(EnergyUnit, 3);
    EXPECT_EQ(VolumeUnit, 1);
    EXPECT_NEAR(EnergyFactor, 1 / PropaneM, 1e-9);
    EXPECT_TRUE(UseDataSetInput);
    EXPECT_TRUE(OptSaveIsoValues);
    EXPECT_EQ(ui.unloaded, std::vector<std::string>{"frmQGraph2D"});
}

TEST_F(OptionsDialogTest, CommaUnderAGermanLocaleAsksForSemicolon)
{
    DecimalComma = true;
    open();
    // Entry 1 is the comma. Only the CSV list is changed, so a single question follows, and XY
    // keeps its semicolon.
    dialog->cmbSepCSV->setCurrentIndex(1);
    ui.answers = {MsgAnswer::Yes};
    dialog->cmdOK->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Warning for CSV file");
    EXPECT_EQ(ui.messages[0].text, "With computer setting \"Germany\" (decimal point = comma)\r\n"
                                   " the comma as separator is not useful; \r\n\r\nSelect semicolon?");
    EXPECT_EQ(CsvSeparator, ";");
    EXPECT_TRUE(closed());
}

// OK closes the dialog only when the options could be applied. Here the missing Tc makes that
// fail, so it stays open after the message and TearDown has to delete it.
TEST_F(OptionsDialogTest, MissingCriticalTemperatureKeepsTheDialogOpen)
{
    CurSubstance.Tc = 0;
    open();
    dialog->cmdOK->click();
    EXPECT_FALSE(closed());
    EXPECT_EQ(messageTitles(), std::vector<std::string>{"Execution not possible"});
}

TEST_F(OptionsDialogTest, CancelAppliesNothing)
{
    open();
    dialog->optMolarSpez[1]->click();
    dialog->cmbSepXY->setCurrentIndex(1);
    dialog->cmdClose->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(EnergyUnit, 0);
    EXPECT_EQ(XySeparator, ";");
    // Even an OK without changes records one recomputation, so an empty list shows that nothing
    // was applied at all.
    EXPECT_TRUE(rangeRecomputes.empty());
}

// This button leaves the dialog like Cancel: the specific units clicked just before are dropped,
// and the reference window is asked for exactly once.
TEST_F(OptionsDialogTest, ReferenceStateButtonClosesAndOpensTheReferenceWindow)
{
    open();
    dialog->optMolarSpez[1]->click();
    dialog->cmdNormierung->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(referenceWindowShown, 1);
    EXPECT_EQ(EnergyUnit, 0);
}

TEST_F(OptionsDialogTest, HelpButtonsOpenTheirTopics)
{
    open();
    for (const char* name : {"cmdHelpSepCSV", "cmdHelpSepXY", "cmdHelpKurvenMischen", "cmdReferenzHelp", "cmdHelp3",
                             "cmdkeineKonnode", "cmdRealBreichHelp"}) {
        auto* button = dialog->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    // The contexts stand in the order of the button names above; both separator buttons lead to
    // the same topic, 2001.
    EXPECT_EQ(helpContexts, (std::vector<int>{2001, 2001, 12346, 12000, 8570, 8565, 8555}));
}

TEST_F(OptionsDialogTest, OpensBelowTheMenusOfTheMainWindow)
{
    QMainWindow main;
    main.menuBar()->addMenu(QStringLiteral("Data..."));
    main.addToolBar(QStringLiteral("tools"))->addAction(QStringLiteral("new"));
    main.setCentralWidget(new QWidget);
    main.show();
    // The main window must be laid out before the dialog is built, or the position of its central
    // widget, which marks the lower edge of menus and toolbar, would not be settled.
    QCoreApplication::processEvents();
    // The main window owns this dialog and deletes it at the end of the test body; the QPointer is
    // then null when TearDown runs.
    dialog = new frmQOptions(&main);
    dialog->show();
    EXPECT_GE(dialog->y(), main.centralWidget()->mapToGlobal(QPoint(0, 0)).y());
}

// The dialog stays on its screen: where the user's place would leave it, it stands as near as
// the screen allows, and that place is remembered: opened again and again, its frame stands
// there, neither higher nor further left. (A window manager that puts a new window's inside
// where its frame was asked for needs the frame put back once it is known; offscreen, frames
// stand where they are asked for.)
TEST_F(OptionsDialogTest, RemembersItsPlaceForTheRun)
{
    open();
    dialog->move(123, 45);
    QCoreApplication::processEvents();
    // The reference is the place actually reached, not (123, 45), because the dialog may have been
    // shifted to fit on the screen.
    const QPoint left = dialog->frameGeometry().topLeft();
    EXPECT_TRUE(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
    // Several openings are needed to show a drift: an error of a frame's height on each would add
    // up. The closing must be complete before open() puts a new dialog into the pointer.
    for (int opening = 1; opening <= 3; ++opening) {
        dialog->cmdClose->click();
        ASSERT_TRUE(closed());
        open();
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog->frameGeometry().topLeft(), left) << "opening " << opening;
    }
}

} // namespace
