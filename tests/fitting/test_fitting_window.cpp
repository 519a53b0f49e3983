// The fitting window offscreen: loading the points, the model selection, the checks of the
// fit start, the results and applying them to the substance.
#include "EditorWindowSupport.h"
#include "RecordingUi.h"

#include "common/ShellData.h"
#include "common/WindowPlacement.h"
#include "diagram2d/Diagram.h"
#include "diagram2d/Graph2DData.h"
#include "diagram2d/frmQGraph2D.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "fitting/FitData.h"
#include "fitting/frmQFitting.h"
#include "fitting/frmQXYEdit.h"
#include "fitting/frmTpRhoEdit.h"
#include "fitting/XYPointList.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <cmath>
#include <stdexcept>

namespace {

// Title of the message boxes in which the program turns a request down. The tests compare it
// exactly, so its wording has to follow the program's.
constexpr const char* NotPossible = "Execution not possible";

// The points, the chosen model, the substance and the diagram settings are globals that outlive
// any window. The fixture therefore puts them into a known state before each test and closes the
// windows afterwards. A test sends points first, opens the window next and then works its
// controls; points changed while the window is open need a call of Form_Activate.
class FittingWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window's fields are kept here after it closes, so without this reset a test would
        // open on the points and results of the one before.
        FittingState() = {};
        FitPts.clear();
        FitInactiveCount = 0;
        FitDataSource = 0;
        FitModel = 0;
        FitYColumn = 1;
        BatchInputMode = false;
        ExpDataCount = 0;
        // Rows count from 1. Element 0 is a placeholder that has to exist even with no data, which
        // is why the empty table has size 1 and ExpDataCount is 0.
        ExpData.assign(1, ExpDataRec{});
        CurSubstance = {};
        CurSubstance.Name = "Propane";
        CurSubstance.Tc = 369.83;
        CurSubstance.Pc = 4248;
        Diagram = {};
        PointsPerCurve = 500;
        XYCount = 0;
        SplineEvalMode = 0;
    }
    void TearDown() override
    {
        if (Graph2D)
            Graph2D->close();
        CloseDataWindows();
        // Reset after the windows are closed, so that nothing they kept is left for tests outside
        // this fixture that run in the same process.
        FittingState() = {};
    }
    // Points as the x-y editor hands them over (off: indexes of inactive points, from 1).
    static void sendXY(const std::vector<std::pair<double, double>>& points, std::vector<int> off = {})
    {
        // The points stand from index 1, and the x of element 0 carries their number. Two points
        // thus give three elements with FitPts[0].x = 2, and a loop over the points must not start
        // at 0.
        FitPts.assign(points.size() + 1, XYPoint{});
        FitPts[0].x = static_cast<float>(points.size());
        for (size_t i = 0; i < points.size(); ++i)
            FitPts[i + 1] = {static_cast<float>(points[i].first), static_cast<float>(points[i].second), 0, 0};
        // Inactive points stay in the list and in its count; the mark is -1, with 0 for active.
        // The experimental rows use a true/false flag for the same purpose.
        for (int i : off)
            FitPts[i].Off = -1;
        // The two source codes run in opposite directions: the x-y editor is 2 here and 1 in
        // PointSourceKind, while SetExpRows writes 1 and 2 for the experimental data. They have to
        // be set as a pair.
        FitDataSource = 2;
        Diagram.PointSourceKind = 1;
    }
    // The reference holds only while the window is open. After a close, LoadedFittingWindow()
    // returns null and the window has to be fetched anew.
    frmQFitting& open(int page, int model)
    {
        frmQFitting* w = ShowFittingWindowAt(page, model);
        Settle();
        return *w;
    }
    // Enters the text by keyboard instead of setting it, so that the box handles it like a user's
    // input. The old text is selected first, otherwise the new characters would be added to it.
    static void setStart(frmQFitting& w, int row, const QString& text)
    {
        FocusOn(w.txtStart[row]);
        w.txtStart[row]->selectAll();
        Type(text);
    }
    // Reads a number at the precision the box displays, so comparisons need a tolerance that
    // allows for rounding. An empty box or one without a number gives 0, and a test that must tell
    // these apart also has to look at the text.
    static double shown(const QLineEdit* box)
    {
        return box->text().trimmed().toDouble();
    }
    // Each test runs on its own fixture object, so the list of recorded messages starts empty and
    // its size counts the messages of that test alone.
    RecordingUi ui;
};

// lg p of propane's Antoine equation (kPa, T in K) with A 5.92828, B 803.997, C 247.04.
double PropaneAntoine(double T)
{
    // C belongs to a temperature in degrees Celsius, hence the 273.15. At 170 K the denominator is
    // 143.89 and the exponent 0.3407, giving about 2.19 kPa; at 245 K the pressure is about 180
    // kPa.
    return std::pow(10.0, 5.92828 - 803.997 / (247.04 + T - 273.15));
}

// Puts the rows where the experimental-data editor keeps them, with the second value as pressure
// and the pressure column chosen for fitting. A test that needs another column has to change the
// rows or FitYColumn after this call, because the call sets both.
void SetExpRows(const std::vector<std::pair<double, double>>& rows)
{
    ExpDataCount = static_cast<int>(rows.size());
    ExpData.assign(rows.size() + 1, ExpDataRec{});
    for (size_t i = 0; i < rows.size(); ++i) {
        ExpData[i + 1].T = rows[i].first;
        ExpData[i + 1].P = rows[i].second;
    }
    FitDataSource = 1;
    FitYColumn = 1;
    Diagram.PointSourceKind = 2;
}

// Eleven rows from 170 to 245 K in steps of 7.5 K; the limit of 245.1 lets the row at 245 in.
// Other tests rely on the count of 11 and on both end temperatures.
std::vector<std::pair<double, double>> PropaneRows()
{
    std::vector<std::pair<double, double>> rows;
    for (double T = 170; T <= 245.1; T += 7.5)
        rows.push_back({T, PropaneAntoine(T)});
    return rows;
}

// Switched-off rows are carried along but not counted: ten rows less two give N = 8, while the
// list keeps all ten plus element 0, hence 11. The Off flag of a row arrives as -1 at the same
// index.
TEST_F(FittingWindowTest, ExperimentalRowsWithInactiveOnesGiveCaptionAndQuality)
{
    std::vector<std::pair<double, double>> rows;
    for (int i = 0; i < 10; ++i)
        rows.push_back({200.0 + 10 * i, 10.0 + i});
    SetExpRows(rows);
    ExpData[3].Off = ExpData[7].Off = true;
    frmQFitting& w = open(1, 3);
    EXPECT_EQ(w.windowTitle(), " Fitting y = f(T) (8 (active) sets of data loaded from T-p-V editor");
    EXPECT_EQ(w.fraFQS->title(), "Quality of the fitting (N = 8, NPar = 3)");
    ASSERT_EQ(FitPts.size(), 11u);
    EXPECT_EQ(FitPts[3].Off, -1.0f);
    EXPECT_EQ(FitInactiveCount, 2);
}

// The window opens without data, and the refusal comes only at the start button. Searching
// backwards from position 0 and expecting 0 tests that the message begins with the given text,
// leaving the rest of its wording free.
TEST_F(FittingWindowTest, NothingSentRefusesTheStart)
{
    frmQFitting& w = open(0, 0);
    EXPECT_EQ(w.windowTitle(), " Fitting y = f(T) (data not yet loaded)");
    w.cmdStart->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, NotPossible);
    EXPECT_EQ(ui.messages[0].text.rfind("Data not yet available,", 0), 0u);
}

// Both critical values are missing, but the check stops at the first one, so a single message is
// expected. Six points are enough for Wagner's four coefficients, which rules out the point count
// as the reason for the refusal. The two rows below the coefficients hold Tcr and pcr.
TEST_F(FittingWindowTest, WagnerWithoutCriticalDataReportsOnlyTcr)
{
    CurSubstance.Tc = CurSubstance.Pc = 0;
    sendXY({{200, 10}, {220, 20}, {240, 40}, {260, 70}, {280, 120}, {300, 200}});
    frmQFitting& w = open(1, 8);
    EXPECT_EQ(w.lblPar[4]->text(), "Tcr/K = ");
    EXPECT_EQ(w.lblPar[5]->text(), "pcr/kPa = ");
    w.cmdStart->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Tcr must be given");
    EXPECT_EQ(ui.messages[0].title, NotPossible);
}

TEST_F(FittingWindowTest, MorePointsThanParametersAreNeeded)
{
    // August with three parameters: three active points refused, four accepted.
    sendXY({{200, 10}, {220, 20}, {240, 40}, {260, 70}}, {4});
    frmQFitting& w = open(1, 3);
    w.cmdStart->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.rfind("The number of the (active) measuring points has to be greater", 0), 0u);
    EXPECT_FALSE(w.lblFQS2->isEnabled());

    ui.messages.clear();
    sendXY({{200, 10}, {220, 20}, {240, 40}, {260, 70}});
    // The points were exchanged behind the open window. Form_Activate makes it read them again;
    // without the call it would still work with three active points.
    w.Form_Activate();
    w.cmdStart->click();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(w.lblFQS2->isEnabled());
    EXPECT_FALSE(w.lblFQS2->text().isEmpty());
}

// The spline needs distinct x values, and here x = 2 occurs twice with different y. The message
// has to send the user to the editor where this can be corrected.
TEST_F(FittingWindowTest, SplineWithRepeatedXIsRefusedAndCursorRestored)
{
    sendXY({{1, 1}, {2, 4}, {2, 5}, {3, 9}, {4, 16}});
    frmQFitting& w = open(0, 19);
    w.cmdStart->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Test for spline applicability of exper. data");
    EXPECT_NE(ui.messages[0].text.find("XY editor (icon 9)"), std::string::npos);
    // The refusal leaves the calculation early. The wait pointer must be taken back on this path
    // too, or it would stay on after the message.
    EXPECT_EQ(HourglassDepth, 0);
    EXPECT_EQ(ui.pointer, PointerDefault);
}

// Two of the twelve points are off, so N = 10. The 36 parameters agree with four coefficients for
// each of the nine intervals between ten points. The rule that there must be more points than
// parameters does not stop the spline, which is why no message is expected.
TEST_F(FittingWindowTest, SplineCountsItsCoefficients)
{
    std::vector<std::pair<double, double>> points;
    for (int i = 1; i <= 12; ++i)
        points.push_back({double(i), double(i * i)});
    sendXY(points, {2, 5});
    frmQFitting& w = open(0, 19);
    EXPECT_EQ(w.fraFQS->title(), "Quality of the fitting (N = 10, NPar = 36)");
    for (int r = 0; r < MaxFitPar; ++r)
        EXPECT_FALSE(w.lblPar[r]->isVisible()) << r;
    EXPECT_TRUE(w.fraSplineSmoothing->isVisible());
    w.cmdStart->click();
    EXPECT_TRUE(ui.messages.empty());
    // The curve passes through the points, so no residual is left. The leading blank belongs to
    // the way the window writes numbers.
    EXPECT_EQ(w.lblsr2->text(), " 0");
    EXPECT_FALSE(w.cmdApply->isEnabled());
}

// Rows typed after "new experimental data" leave the editor in new-entry mode; the fitting
// window's way back to the editor must open it on those rows, not drop them.
TEST_F(FittingWindowTest, GoingBackToTheEditorKeepsRowsTypedAsNewData)
{
    SetExpRows(PropaneRows());
    BatchInputMode = true;
    frmQFitting* w = ShowFittingWindowAt(1, 3);
    Settle();
    ASSERT_TRUE(w->cmdGotoTpRhoEditor->isEnabled());
    w->cmdGotoTpRhoEditor->click();
    Settle();
    ASSERT_NE(LoadedExpDataEditor(), nullptr);
    EXPECT_EQ(ExpDataCount, 11);
    // The count alone would not show rows that were kept in number but emptied, so the last
    // temperature is compared as well.
    EXPECT_EQ(ExpData[11].T, PropaneRows().back().first);
}

// Follows the whole path of the data: from the editor into the window, through the fit, and into
// the substance's Antoine block. Each stage is checked before the next one uses it.
TEST_F(FittingWindowTest, PropaneAntoineFittedAndApplied)
{
    // Sent from the experimental-data editor with p chosen: page 1, August, ln residuals.
    SetExpRows(PropaneRows());
    ShowExpDataEditor();
    Settle();
    frmTpRhoEdit& editor = *LoadedExpDataEditor();
    ASSERT_TRUE(editor.cmdFitting->isEnabled());
    editor.cmdFitting->click();
    Settle();
    ASSERT_NE(LoadedFittingWindow(), nullptr);
    frmQFitting& w = *LoadedFittingWindow();
    EXPECT_EQ(w.SSTab1->currentIndex(), 1);
    EXPECT_TRUE(w.optFit[3]->isChecked());
    // An ln residual is ln(calculated / measured), so a deviation of 1 % weighs the same at 2.19
    // kPa as at 180 kPa. With plain differences the highest pressures would dominate the fit.
    EXPECT_TRUE(w.optLogFit[1]->isChecked());
    EXPECT_EQ(w.cmdGraphFunction->text(), "p = f(T)");
    EXPECT_EQ(w.windowTitle(), " Fitting y = f(T) (11 (active) sets of data loaded from T-p-V editor");

    w.optFit[4]->click();
    EXPECT_TRUE(w.chkLg[4]->isChecked());
    // The start value belongs to the lg form, which the checked box stands for; the ln form starts
    // A at 10 instead.
    EXPECT_EQ(w.txtStart[0]->text(), " 5");
    std::swap(ExpData[1], ExpData[ExpDataCount]); // edited out of order: the range still spans all
    w.Form_Activate();
    w.cmdStart->click();
    ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].text;
    // The boxes show rounded numbers, so the tolerances here are wider than the relative 1e-5 used
    // further down, where the substance receives the parameters themselves.
    EXPECT_NEAR(shown(w.txtPar[0]), 5.92828, 1e-4);
    EXPECT_NEAR(shown(w.txtPar[1]), 803.997, 1e-2);
    EXPECT_NEAR(shown(w.txtPar[2]), 247.04, 1e-2);
    ASSERT_TRUE(w.cmdApply->isEnabled());
    w.cmdApply->click();
    // A successful apply answers twice: first it names the parameter set that takes the values,
    // then it confirms that they were taken.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "These parameters are included in the\r\nANTOINE (Lo-p) parameter set of ORVA.");
    EXPECT_EQ(ui.messages[1].title, "Parameters successfully applied");
    EXPECT_NEAR(CurSubstance.AntoineLo.A, 5.92828, 1e-5 * 5.92828);
    EXPECT_NEAR(CurSubstance.AntoineLo.B, 803.997, 1e-5 * 803.997);
    EXPECT_NEAR(CurSubstance.AntoineLo.C, 247.04, 1e-5 * 247.04);
    // After the swap the first row is at 245 K and the last at 170 K. Limits taken from the end
    // rows would come out reversed, so this holds only if the lowest and highest temperatures are
    // searched for.
    EXPECT_EQ(CurSubstance.AntoineLo.TLo, 170);
    EXPECT_EQ(CurSubstance.AntoineLo.THi, 245);
}

// The fit itself succeeds, so the apply button is enabled and the refusal comes after the click.
// The copy taken beforehand shows that the refusal left the substance's Antoine block as it was.
TEST_F(FittingWindowTest, AugustIsNotApplied)
{
    SetExpRows(PropaneRows());
    frmQFitting& w = open(1, 3);
    w.cmdStart->click();
    ASSERT_TRUE(w.cmdApply->isEnabled());
    const AntoineBlock before = CurSubstance.AntoineLo;
    w.cmdApply->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    // The accented letter is written as its two UTF-8 bytes, so the comparison does not depend on
    // the encoding of the source. The hyphen after it is no hexadecimal digit and ends the escape.
    EXPECT_EQ(ui.messages[0].text.rfind("AUGUST/DUPR\xC3\x89-RANKINE are equations not used by ORVA.", 0), 0u);
    EXPECT_EQ(ui.messages[0].title, NotPossible);
    EXPECT_EQ(CurSubstance.AntoineLo.A, before.A);
}

// Here the apply button itself stays disabled, unlike with the August model, where the click is
// possible and is answered by a message.
TEST_F(FittingWindowTest, LinearModelsCannotBeApplied)
{
    // y = 1 + 2x exactly: the polynomial fits it, yet no substance block takes it.
    sendXY({{1, 3}, {2, 5}, {3, 7}, {4, 9}, {5, 11}, {6, 13}, {7, 15}, {8, 17}});
    frmQFitting& w = open(0, 0);
    w.cmdStart->click();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_NEAR(shown(w.txtPar[0]), 1, 1e-5);
    EXPECT_NEAR(shown(w.txtPar[1]), 2, 1e-5);
    EXPECT_FALSE(w.cmdApply->isEnabled());
}

// A single negative x among nine points is enough for the refusal. Afterwards the deviations must
// be blank and the buttons for the chart and for applying disabled, so that nothing can be drawn
// or taken over from a fit that did not happen.
TEST_F(FittingWindowTest, CombinedExpressionRefusingXBelowZeroShowsNoResult)
{
    sendXY({{-1, 3}, {2, 5}, {3, 7}, {4, 9}, {5, 11}, {6, 13}, {7, 15}, {8, 17}, {9, 19}});
    frmQFitting& w = open(0, 1); // E/x in use
    w.cmdStart->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_FALSE(w.lblFQS2->isEnabled());
    EXPECT_TRUE(w.lblsr2->text().isEmpty());
    EXPECT_FALSE(w.cmdApply->isEnabled());
    EXPECT_FALSE(w.cmdGraphFunction->isEnabled());
}

TEST_F(FittingWindowTest, StartValueThatIsNoNumberIsRefusedNamingItsRow)
{
    SetExpRows(PropaneRows());
    frmQFitting& w = open(1, 4);
    // Every character is allowed in a number, but the value exceeds the largest double of about
    // 1.8e308. The check has to catch an infinite value and not only text that cannot be read.
    setStart(w, 1, QStringLiteral("1e400"));
    w.cmdStart->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The start value of parameter B = is no finite number.");
    EXPECT_FALSE(w.lblFQS2->isEnabled());
}

TEST_F(FittingWindowTest, ResidualThatCannotBeComputedAtTheStartIsRefused)
{
    // Antoine with C = 103.15: C + t vanishes at the first point (170 K), p_calc overflows.
    SetExpRows(PropaneRows());
    frmQFitting& w = open(1, 4);
    w.optLogFit[1]->click();
    setStart(w, 2, QStringLiteral("103.15"));
    w.cmdStart->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    // The first evaluation at the start values already fails, so the message can name the point.
    // Points count from 1, and 103.15 + 170 - 273.15 = 0 occurs at the first.
    EXPECT_EQ(ui.messages[0].text, "The residual of point 1 cannot be computed with the start values.");
    EXPECT_EQ(ui.messages[0].title, NotPossible);
    EXPECT_FALSE(w.cmdApply->isEnabled());
}

TEST_F(FittingWindowTest, IterationLimitShowsParametersWithoutDeviations)
{
    // Vapour pressures are no liquid densities: Rackett's equation cannot follow them and the
    // search ends at its evaluation limit.
    SetExpRows(PropaneRows());
    frmQFitting& w = open(2, 9);
    w.cmdStart->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The fitting stopped at the iteration limit without converging.");
    EXPECT_EQ(ui.messages[0].title, "Note");
    for (int r = 0; r < 3; ++r) {
        EXPECT_TRUE(std::isfinite(shown(w.txtPar[r]))) << r;
        // An empty box reads as 0, which is finite, so the check above would pass without any
        // result. The text is therefore tested separately.
        EXPECT_FALSE(w.txtPar[r]->text().isEmpty()) << r;
        EXPECT_TRUE(w.txtStDev[r]->text().isEmpty()) << r;
    }
}

TEST_F(FittingWindowTest, ThodosDShownInTheFormOfTheFit)
{
    // Frost-Kalkwarf-Thodos, ln form: D = 1.8 B / (ln 10 Tc) + 2.67 from the fitted B, as
    // the fit and Apply use it.
    SetExpRows(PropaneRows());
    frmQFitting& w = open(1, 6);
    // The box is checked when the window opens, so this click switches to the ln form. The
    // assertion below guards against a changed default, which would make the test examine the
    // other form.
    w.chkLg[6]->click();
    ASSERT_FALSE(w.chkLg[6]->isChecked());
    w.cmdStart->click();
    const double B = shown(w.txtPar[1]);
    const double Tc = shown(w.txtStart[5]);
    // B of the ln form is ln 10 times B of the lg form, and the division by ln 10 takes this back.
    // With B = -5000 and Tc = 500 K, for example, D = -7.8173 + 2.67 = -5.1473.
    const double D = 1.8 * B / (2.302585093 * Tc) + 2.67;
    EXPECT_NEAR(shown(w.txtPar[3]), D, 1e-4 * std::abs(D));
    // D follows from B and is not varied by the fit, so it has a value but no standard deviation.
    EXPECT_TRUE(w.txtStDev[3]->text().isEmpty());
}

// A press and release of the left button over a page's tab, as a click on it.
void ClickTab(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    const QPointF at = bar->tabRect(index).center();
    // The events go to the tab bar because the window treats a mouse click differently from a page
    // change by other means. In Qt the state of the buttons at a release no longer contains the
    // released one, hence NoButton for the second event.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, bar->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &e);
    }
}

TEST_F(FittingWindowTest, FixedBoxHoldsTheParameterAtZeroAndFreesItToItsStartValue)
{
    SetExpRows(PropaneRows());
    frmQFitting& w = open(1, 4);
    w.cmdStart->click();
    ASSERT_FALSE(w.txtPar[2]->text().isEmpty());
    w.chkFix[2]->click();
    // A fixed parameter is written with a decimal point after the zero, whereas a freed polynomial
    // term whose start value is 0 reads " 0". The difference tells the two states apart.
    EXPECT_EQ(w.txtStart[2]->text(), " 0.");
    EXPECT_TRUE(w.txtPar[2]->text().isEmpty()); // the results were of the free parameter
    EXPECT_FALSE(w.cmdApply->isEnabled());
    w.chkFix[2]->click();
    EXPECT_EQ(w.txtStart[2]->text(), " 200");

    // The polynomial's start boxes are hidden; a fixed term shows its value, greyed.
    w.optFit[0]->click();
    ASSERT_FALSE(w.txtStart[1]->isVisible());
    w.chkFix[1]->click();
    EXPECT_TRUE(w.txtStart[1]->isVisible());
    EXPECT_FALSE(w.txtStart[1]->isEnabled());
    EXPECT_EQ(w.txtStart[1]->text(), " 0.");
    w.chkFix[1]->click();
    EXPECT_FALSE(w.txtStart[1]->isVisible());
    EXPECT_EQ(w.txtStart[1]->text(), " 0");
}

// "<" takes the result of its row as the new start value, "<<" those of every parameter; a
// row without a result keeps its start value.
TEST_F(FittingWindowTest, ArrowButtonsTakeTheResultsAsStartValues)
{
    SetExpRows(PropaneRows());
    frmQFitting& w = open(1, 4);
    EXPECT_EQ(w.cmdleft[1]->toolTip(), " apply result as new start value ");
    EXPECT_EQ(w.cmdLeftAll->toolTip(), " apply all result-parameters as new start values ");
    const QString startA = w.txtStart[0]->text();
    const QString startB = w.txtStart[1]->text();
    // Before a fit there is no result to take over, and the click must not empty the start value.
    w.cmdleft[1]->click();
    EXPECT_EQ(w.txtStart[1]->text(), startB);

    w.cmdStart->click();
    ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].text;
    ASSERT_FALSE(w.txtPar[1]->text().isEmpty());
    w.cmdleft[1]->click();
    // The texts are compared, so what becomes the new start value is the result as displayed, with
    // its rounding. The row above stays untouched, since this button acts on its own row only.
    EXPECT_EQ(w.txtStart[1]->text(), w.txtPar[1]->text());
    EXPECT_EQ(w.txtStart[0]->text(), startA);
    w.cmdLeftAll->click();
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(w.txtStart[r]->text(), w.txtPar[r]->text()) << r;
}

TEST_F(FittingWindowTest, LgBoxClearsOnlyTheResultsOfItsOwnModel)
{
    SetExpRows(PropaneRows());
    frmQFitting& w = open(1, 4);
    w.cmdStart->click();
    ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].text;
    const QString A = w.txtPar[0]->text();
    ASSERT_FALSE(A.isEmpty());
    // The results on display belong to the Antoine equation. Changing the form of August rewrites
    // only that formula, and the Antoine results can still be applied.
    w.chkLg[3]->click();
    EXPECT_EQ(w.lblFittingEq[3]->text(), "lg(p/kPa) = A - B / (T/K) + D lg(T/K)");
    EXPECT_EQ(w.txtPar[0]->text(), A);
    EXPECT_TRUE(w.cmdApply->isEnabled());

    // Going from lg to ln multiplies A and B by ln 10, so A = 5.92828 would have to become
    // 13.6504. Left standing beneath the new formula, the old numbers would be wrong and could be
    // applied in that state.
    w.chkLg[4]->click();
    EXPECT_EQ(w.lblFittingEq[4]->text(), QString::fromUtf8("ln(p/kPa) = A - B / (C + t/°C)"));
    EXPECT_TRUE(w.txtPar[0]->text().isEmpty());
    EXPECT_TRUE(w.lblFQS2->text().isEmpty());
    EXPECT_FALSE(w.cmdApply->isEnabled());
}

// A click on a page also sets what goes with its first model: the kind of residuals, whether ln
// residuals can be chosen, and the caption of the chart button. Going back to page 0 checks that
// the settings of the vapour-pressure page are undone.
TEST_F(FittingWindowTest, ClickingAPageSelectsItsFirstModelButKeysDoNot)
{
    SetExpRows(PropaneRows());
    frmQFitting& w = open(0, 1);
    ClickTab(w.SSTab1, 1);
    EXPECT_TRUE(w.optFit[3]->isChecked());
    EXPECT_TRUE(w.optLogFit[1]->isChecked());
    EXPECT_EQ(w.cmdGraphFunction->text(), "p = f(T)");
    w.cmdStart->click();
    EXPECT_TRUE(w.cmdGraphLnp->isEnabled());

    ClickTab(w.SSTab1, 0);
    EXPECT_TRUE(w.optFit[0]->isChecked());
    EXPECT_TRUE(w.optLogFit[0]->isChecked());
    EXPECT_FALSE(w.optLogFit[1]->isEnabled());
    EXPECT_EQ(w.cmdGraphFunction->text(), "y = f(x)");
    w.cmdStart->click();
    EXPECT_TRUE(w.cmdGraphFunction->isEnabled());
    EXPECT_FALSE(w.cmdGraphLnp->isEnabled());
    EXPECT_TRUE(ui.messages.empty());

    // With the arrow key the user only looks through the pages. Page 1 is then visible while the
    // polynomial of page 0 is still the selected model, so the page in front must not be taken for
    // the choice of model.
    FocusOn(w.SSTab1->tabBar());
    PressKey(Qt::Key_Right);
    EXPECT_EQ(w.SSTab1->currentIndex(), 1);
    EXPECT_TRUE(w.optFit[0]->isChecked());
}

// Opens the x-y editor and types the points into its two boxes, each confirmed with Enter.
frmQXYEdit& TypeIntoXYEditor(const std::vector<std::pair<QString, QString>>& points)
{
    ShowXYEditor();
    Settle();
    frmQXYEdit& e = *LoadedXYEditor();
    for (const auto& [x, y] : points) {
        FocusOn(e.y[0]);
        e.y[0]->selectAll();
        Type(x);
        // Enter has to move the focus to the second box, because the y text is typed without
        // setting the focus again.
        PressEnter();
        e.y[1]->selectAll();
        Type(y);
        PressEnter();
    }
    return e;
}

TEST_F(FittingWindowTest, PointsTypedInTheXYEditorAndSentReachTheWindow)
{
    frmQXYEdit& e = TypeIntoXYEditor({{"3", "9"}, {"1", "1"}, {"2", "4"}});
    ASSERT_EQ(XYCount, 3);
    ASSERT_TRUE(e.cmdFitting->isEnabled());
    e.cmdFitting->click();
    Settle();
    frmQFitting* w = LoadedFittingWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), " Fitting y = f(T) (3 (active) sets of data loaded from X-Y editor");
    ASSERT_EQ(FitPts.size(), 4u);
    // The points were typed in the order 3, 1, 2 and arrive as 1, 2, 3, so index 3 holds the pair
    // typed first, (3, 9).
    EXPECT_EQ(FitPts[1].x, 1.0f); // sorted by x
    EXPECT_EQ(FitPts[3].y, 9.0f);
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    EXPECT_TRUE(w->optFit[0]->isChecked());
    EXPECT_EQ(w->cmdGraphFunction->text(), "y = f(x)");
}

// The formula on display must agree with what is calculated. With A = 75, B = 0.27, C = 0.28 and
// Tcr = 500 K at 300 K, the exponent is 1 + 0.4^0.28 = 1.7737 and the density 764.99, the value
// the model tests expect. No points are needed to read the label.
TEST_F(FittingWindowTest, RackettFormulaReadsAsItsFunction)
{
    frmQFitting& w = open(2, 9);
    EXPECT_EQ(w.lblFittingEq[9]->text(), "rho(L) = A / B^(1 + (1 - T/Tcr)^C)");
}

TEST_F(FittingWindowTest, FieldsSurviveClosing)
{
    SetExpRows(PropaneRows());
    frmQFitting& w = open(1, 4);
    w.close();
    Settle();
    ASSERT_EQ(LoadedFittingWindow(), nullptr);
    // The first window is gone, so its reference may no longer be used; everything below looks at
    // the new window or the kept state.
    frmQFitting* again = ShowFittingWindowAt(1, 4);
    Settle();
    EXPECT_EQ(FittingState().Fit.NPts, 11);
    EXPECT_NE(again->cmdStart->styleSheet().indexOf("192, 255, 192"), -1);
}

// Fetches the diagram window after each drawing, since a chart may come in a new one. It throws
// because the ASSERT macros of GoogleTest return without a value and cannot be used in a function
// that returns a reference; the exception makes the test fail.
frmQGraph2D& OpenChart()
{
    Settle();
    if (!Graph2D)
        throw std::runtime_error("no 2D window");
    return *Graph2D;
}

// Group 1 holds the curves and group 2 the points; the series within a group count from 1.
int SeriesPoints(frmQGraph2D& g, int group, int n)
{
    return g.Chart2D1->chart().series(group, n).pointCount();
}

TEST_F(FittingWindowTest, FunctionChartShowsCurveAndPointsAlone)
{
    sendXY({{1, 3}, {2, 5}, {3, 7}, {4, 9}, {5, 11}, {6, 13}, {7, 15}, {8, 17}}, {8});
    frmQFitting& w = open(0, 0);
    w.cmdStart->click();
    ASSERT_TRUE(w.cmdGraphFunction->isEnabled());
    w.cmdGraphFunction->click();
    frmQGraph2D& first = OpenChart();
    first.cmdExternKurve_Click(); // something the user added; the next chart starts afresh
    w.cmdGraphFunction->click();
    frmQGraph2D& g = OpenChart();
    EXPECT_EQ(g.Chart2D1->chart().header().get().text, "fitted function y(T)");
    EXPECT_NEAR(SeriesPoints(g, 1, 1), 456, 1);
    // The second curve must be empty after the chart has been drawn anew over the altered one.
    EXPECT_EQ(SeriesPoints(g, 1, 2), 0);
    EXPECT_EQ(SeriesPoints(g, 2, 1), 7); // the active points
    EXPECT_EQ(g.Chart2D1->chart().series(1, 1).get().legendText, "C.1   from Fitting");
    EXPECT_TRUE(g.cmdDraw->isHidden());
    EXPECT_EQ(g.statusPanel1->text(), "General, y(x) = polynomial");
    // The active points run from x = 1 to 7, and 5 % of that span, 0.3, is added at either side.
    // Had the inactive point at 8 been counted, the axis would run from 0.65 to 8.35.
    EXPECT_FLOAT_EQ(Diagram.AxisRange.XMin, 0.7f);
    EXPECT_FLOAT_EQ(Diagram.AxisRange.XMax, 7.3f);
}

TEST_F(FittingWindowTest, ResidualChartDrawsZeroLinePointsAndCurve)
{
    sendXY({{1, 3}, {2, 5}, {3, 7}, {4, 9}, {5, 11}, {6, 13}, {7, 15}, {8, 17}});
    frmQFitting& w = open(0, 0);
    w.cmdStart->click();
    w.cmdGraphResid->click();
    frmQGraph2D& g = OpenChart();
    EXPECT_EQ(g.Chart2D1->chart().header().get().text, "residuals of the fitting, absolute");
    EXPECT_EQ(SeriesPoints(g, 2, 1), 8);
    EXPECT_EQ(SeriesPoints(g, 1, 1), 8);
    EXPECT_EQ(SeriesPoints(g, 1, 28), 2); // y = 0
    // The points lie on a straight line, so the residuals are practically 0. The axis still
    // reaches to about 1, plus its margin, instead of shrinking to the size of the rounding noise.
    EXPECT_NEAR(Diagram.AxisRange.YMax, 1.05, 1e-3);
    EXPECT_EQ(CurveLegendText, w.lblFittingEq[0]->text().toStdString());
}

// Painted: the legend of the residual chart covered some of the points; it stands where it
// covers none of them, and the chart shows each point (the curve runs through them).
TEST_F(FittingWindowTest, ResidualChartLegendCoversNoPoint)
{
    // The diagram window at the size the program gives it for the fitting.
    struct KeptPositions {
        // Restores the window positions in its destructor, so they return even when an ASSERT
        // leaves the test early. Later tests would otherwise open their windows at the positions
        // set here.
        std::map<std::string, WindowPosition> kept = WindowPos;
        ~KeptPositions() { WindowPos = kept; }
    } keep;
    SetDefaultWindowPositions(1280 * 15);
    // Measured pressures scattered by up to 3 % about the equation, as real data are.
    std::vector<std::pair<double, double>> rows = PropaneRows();
    // Fixed deviations instead of random ones keep the chart and the place of its legend the same
    // in every run. There has to be one value for each of the eleven rows.
    const double scatter[] = {0, 0.03, -0.02, 0.01, 0.03, -0.03, 0.02, 0.03, 0.03, -0.01, 0.03};
    ASSERT_EQ(rows.size(), std::size(scatter));
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].second *= 1 + scatter[i];
    SetExpRows(rows);
    frmQFitting& w = open(1, 4);
    w.cmdStart->click();
    w.cmdGraphResid->click();
    frmQGraph2D& g = OpenChart();
    const ChartSeries points = g.Chart2D1->chart().series(2, 1);
    ASSERT_EQ(points.pointCount(), 11);
    const QRectF legend = g.Chart2D1->legendRect();
    ASSERT_FALSE(legend.isEmpty());
    const QImage image = g.Chart2D1->grab().toImage();
    for (int i = 1; i <= points.pointCount(); ++i) {
        const QPointF at = g.Chart2D1->dataToPixel(points.x(i), points.y(i));
        // The legend is widened by two pixels on every side, so a point that only touches its edge
        // counts as covered too.
        EXPECT_FALSE(legend.adjusted(-2, -2, 2, 2).contains(at)) << i;
        // A pixel that is not white shows that something was painted at the place of the point;
        // the position check alone would pass for a chart that was never drawn.
        EXPECT_NE(image.pixelColor(at.toPoint()), QColor(Qt::white)) << i;
    }
}

TEST_F(FittingWindowTest, LnpChartRefusesNegativePressureAndLeavesTheDiagramClosed)
{
    SetExpRows(PropaneRows());
    ExpData[4].P = -5;
    frmQFitting& w = open(1, 4);
    w.cmdStart->click();
    ui.messages.clear();
    ASSERT_TRUE(w.cmdGraphLnp->isEnabled());
    // A chart is opened first on purpose. The null check at the end then shows that the refusal
    // closes an open diagram, and not merely that none was opened.
    w.cmdGraphFunction->click();
    ASSERT_NE(OpenChart().windowTitle(), QString());
    w.cmdGraphLnp->click();
    Settle();
    ASSERT_EQ(ui.messages.size(), 1u);
    // The text speaks of zero values, but the pressure here is -5: negative values are refused in
    // the same way, as they have no logarithm either.
    EXPECT_EQ(ui.messages[0].text, "T- and p-column may not contain zero values!");
    EXPECT_EQ(ui.messages[0].title, NotPossible);
    EXPECT_EQ(Graph2D, nullptr);
}

TEST_F(FittingWindowTest, LnpChartOfTheAntoineFit)
{
    SetExpRows(PropaneRows());
    frmQFitting& w = open(1, 4);
    w.cmdStart->click();
    w.cmdGraphLnp->click();
    frmQGraph2D& g = OpenChart();
    EXPECT_EQ(g.Chart2D1->chart().header().get().text, "fitted function ln{p} = f(1/T))");
    EXPECT_NEAR(SeriesPoints(g, 1, 1), 456, 1);
    ASSERT_EQ(SeriesPoints(g, 2, 1), 11);
    // The point at 170 K: 1/T and ln p of the measured value.
    const double u = g.Chart2D1->chart().series(2, 1).x(1), v = g.Chart2D1->chart().series(2, 1).y(1);
    // For 170 K and 2.19 kPa the point lies at 1/T = 0.005882 and ln p = 0.784. The tolerance for
    // ln p is wider because the points are kept in single precision.
    EXPECT_NEAR(u, 1.0 / 170, 1e-9);
    EXPECT_NEAR(v, std::log(PropaneAntoine(170)), 1e-5);
    EXPECT_EQ(CurveMessage, " Dampfdruck p(LV), y(T) = ANTOINE-Gleichung");
}

// For the spline, the button that draws ln p with the vapour-pressure models draws the first
// derivative. Measured points have no slope of their own, so none are shown, and the search for x
// from y is switched off while the slope is on display.
TEST_F(FittingWindowTest, DerivativeChartSwitchesSingleValuesToTheSlope)
{
    std::vector<std::pair<double, double>> points;
    for (int i = 1; i <= 8; ++i)
        points.push_back({double(i), double(i * i)});
    sendXY(points);
    frmQFitting& w = open(0, 19);
    w.cmdStart->click();
    ASSERT_TRUE(w.cmdGraphLnp->isEnabled());
    w.cmdGraphLnp->click();
    frmQGraph2D& g = OpenChart();
    EXPECT_EQ(g.Chart2D1->chart().header().get().text, "spline curve, 1st derivative y'=(dy/dx)");
    EXPECT_EQ(SeriesPoints(g, 2, 1), 0);
    EXPECT_EQ(w.lblXY[1]->text(), "y' =");
    EXPECT_FALSE(w.optCalc[1]->isEnabled());
    // Single value at x = 4: the slope of x^2 there, about 8.
    FocusOn(w.txtXY[0]);
    w.txtXY[0]->selectAll();
    Type(QStringLiteral("4"));
    PressEnter();
    // The slope of x^2 at 4 is 2 * 4 = 8. The spline only approximates the parabola between its
    // points, hence the wide tolerance.
    EXPECT_NEAR(w.txtXY[1]->text().toDouble(), 8, 0.5);
}

TEST_F(FittingWindowTest, SingleValuesBothWays)
{
    sendXY({{1, 3}, {2, 5}, {3, 7}, {4, 9}, {5, 11}, {6, 13}, {7, 15}, {8, 17}});
    frmQFitting& w = open(0, 0);
    EXPECT_FALSE(w.fraCalc->isEnabled());
    w.cmdStart->click();
    ASSERT_TRUE(w.fraCalc->isEnabled());
    FocusOn(w.txtXY[0]);
    w.txtXY[0]->selectAll();
    Type(QStringLiteral("2,5")); // the comma becomes a point
    PressEnter();
    // The fitted line is y = 1 + 2x, so x = 2.5 gives 6.
    EXPECT_EQ(w.txtXY[1]->text(), " 6");
    w.optCalc[1]->click();
    EXPECT_TRUE(w.txtXY[0]->isReadOnly());
    EXPECT_EQ(w.txtXY[0]->text(), " 0");
    FocusOn(w.txtXY[1]);
    w.txtXY[1]->selectAll();
    Type(QStringLiteral("21"));
    PressEnter();
    // The reverse way gives (21 - 1) / 2 = 10, which lies beyond the last point at x = 8, so the
    // search must not stop at the range of the data.
    EXPECT_NEAR(w.txtXY[0]->text().toDouble(), 10, 1e-4);
}

// ---- The editors' charts ----

frmTpRhoEdit& DataEditorWith(const std::vector<std::pair<double, double>>& rows, int column)
{
    // SetExpRows selects the pressure column itself, so the column asked for has to be set after
    // it and before the editor opens.
    SetExpRows(rows);
    FitYColumn = column;
    ShowExpDataEditor();
    Settle();
    return *LoadedExpDataEditor();
}

TEST_F(FittingWindowTest, DataEditorChartsOnlyTheActiveRows)
{
    // Five rows, two off: three points from 300 to 400 K, all at 50.
    frmTpRhoEdit& e = DataEditorWith({{300, 50}, {320, 50}, {350, 50}, {380, 50}, {400, 50}}, 1);
    // The rows are switched off with the editor already open, so the chart has to read the flags
    // at the moment of the click.
    ExpData[2].Off = ExpData[4].Off = true;
    ASSERT_TRUE(e.cmdGraphFunction->isEnabled());
    e.cmdGraphFunction->click();
    frmQGraph2D& g = OpenChart();
    EXPECT_EQ(SeriesPoints(g, 2, 1), 3);
    EXPECT_EQ(XYPoints[0].x, 3.0f);
    EXPECT_FLOAT_EQ(Diagram.AxisRange.XMin, 295);
    EXPECT_FLOAT_EQ(Diagram.AxisRange.XMax, 405);
    // All y are 50 and the span is 0, so the margin is taken from the value itself: 5 % of 50 is
    // 2.5. The x axis has a real span of 100 and gets 5 at either side.
    EXPECT_FLOAT_EQ(Diagram.AxisRange.YMin, 47.5f);
    EXPECT_FLOAT_EQ(Diagram.AxisRange.YMax, 52.5f);
    EXPECT_EQ(g.Chart2D1->chart().header().get().text, "experimental points y(T)");
    EXPECT_EQ(g.Chart2D1->chart().series(2, 1).get().legendText.rfind("P.1", 0), 0u);
    EXPECT_TRUE(g.cmdDraw->isHidden());
}

TEST_F(FittingWindowTest, DataEditorLnpChart)
{
    frmTpRhoEdit& e = DataEditorWith({{400, 100}, {300, 10}}, 1);
    ASSERT_TRUE(e.cmdlogGraf->isEnabled());
    e.cmdlogGraf->click();
    frmQGraph2D& g = OpenChart();
    ASSERT_EQ(SeriesPoints(g, 2, 1), 2);
    // The row with 400 K and 100 kPa becomes 1/400 = 0.0025 and ln 100 = 4.605170.
    EXPECT_FLOAT_EQ(static_cast<float>(g.Chart2D1->chart().series(2, 1).x(1)), 0.0025f);
    EXPECT_NEAR(g.Chart2D1->chart().series(2, 1).y(1), 4.605170, 1e-6);
    EXPECT_EQ(g.Chart2D1->chart().header().get().text, "Experimental points ln{p} = f(1/T)");
}

TEST_F(FittingWindowTest, DataEditorLnpChartRefusesNegativePressure)
{
    frmTpRhoEdit& e = DataEditorWith({{400, 100}, {300, -10}}, 1);
    e.cmdlogGraf->click();
    Settle();
    ASSERT_EQ(ui.messages.size(), 1u);
    // The editor makes the same check as the fitting window but words it differently, so the two
    // texts have to be kept apart.
    EXPECT_EQ(ui.messages[0].text, "T and p columns cannot contain zero values!");
    EXPECT_EQ(Graph2D, nullptr);
}

// Fills the editor's list directly, without its input boxes. Element 0 is a placeholder and the
// number of points is held in XYCount, so both have to be set together.
frmQXYEdit& XYEditorWith(const std::vector<std::pair<float, float>>& points)
{
    ShowXYEditor();
    Settle();
    frmQXYEdit& e = *LoadedXYEditor();
    e.XYList.assign(points.size() + 1, XYPoint{});
    for (size_t i = 0; i < points.size(); ++i)
        e.XYList[i + 1] = {points[i].first, points[i].second, 0, 0};
    XYCount = static_cast<int>(points.size());
    return e;
}

TEST_F(FittingWindowTest, XYEditorDrawsAFreshDataDiagram)
{
    frmQXYEdit& e = XYEditorWith({{0, 100}, {5, 150}, {10, 200}});
    ASSERT_TRUE(e.cmdDrawXY->isEnabled());
    e.cmdDrawXY->click();
    frmQGraph2D& g = OpenChart();
    // A margin of 5 % of the span is added at both ends: 0.5 for the x values from 0 to 10 and 5
    // for the y values from 100 to 200.
    EXPECT_FLOAT_EQ(Diagram.AxisRange.XMin, -0.5f);
    EXPECT_FLOAT_EQ(Diagram.AxisRange.XMax, 10.5f);
    EXPECT_FLOAT_EQ(Diagram.AxisRange.YMin, 95);
    EXPECT_FLOAT_EQ(Diagram.AxisRange.YMax, 205);
    EXPECT_EQ(g.Chart2D1->chart().header().get().text, "Points x - y");
    EXPECT_EQ(SeriesPoints(g, 2, 1), 3);
    // Drawn again into the open window: a second set, the ranges kept.
    e.cmdDrawXY->click();
    Settle();
    EXPECT_EQ(SeriesPoints(g, 2, 2), 3);
    EXPECT_FLOAT_EQ(Diagram.AxisRange.XMax, 10.5f);
}

// One active point makes no line, so the choice changes by itself from line to points. With no
// span the margin comes from the value: 5 for y = 100. For x = 0 that would be nothing, so the
// axis takes 1 at either side instead.
TEST_F(FittingWindowTest, XYEditorDrawsOnePointAsAPointSet)
{
    frmQXYEdit& e = XYEditorWith({{0, 100}, {5, 150}});
    e.XYList[2].Off = -1;
    e.optIsPoints[0]->setChecked(true);
    e.cmdDrawXY->click();
    frmQGraph2D& g = OpenChart();
    EXPECT_TRUE(e.optIsPoints[1]->isChecked());
    EXPECT_EQ(SeriesPoints(g, 2, 1), 1);
    EXPECT_FLOAT_EQ(Diagram.AxisRange.XMin, -1);
    EXPECT_FLOAT_EQ(Diagram.AxisRange.XMax, 1);
    EXPECT_FLOAT_EQ(Diagram.AxisRange.YMin, 95);
    EXPECT_FLOAT_EQ(Diagram.AxisRange.YMax, 105);
}

// With both points off the list is not empty, yet nothing can be drawn. The check has to count
// active points, and it has to come before a diagram window is opened.
TEST_F(FittingWindowTest, XYEditorWithoutActivePointDrawsNothing)
{
    frmQXYEdit& e = XYEditorWith({{0, 100}, {5, 150}});
    e.XYList[1].Off = e.XYList[2].Off = -1;
    e.cmdDrawXY->click();
    Settle();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "at least one active point required!");
    EXPECT_EQ(Graph2D, nullptr);
}

// ---- Single values x from y, a fit that fails ----

// Propane's saturated liquid density in kg/m^3 from 100 to 360 K: DIPPR equation 105 with
// 1.3757 kmol/m^3, .27453, 369.83 K, .29359 and M = 44.097, rounded to 0.1.
const std::vector<std::pair<QString, QString>> PropaneLiquidDensities{
    {"100", "718"},   {"120", "699.3"}, {"140", "680.1"}, {"160", "660.2"}, {"180", "639.6"},
    {"200", "618.1"}, {"220", "595.6"}, {"240", "571.8"}, {"260", "546.3"}, {"280", "518.7"},
    {"300", "488.1"}, {"320", "452.9"}, {"340", "409.7"}, {"360", "345"}};

// x from y as the user asks for it: the direction "x from y", y typed, Enter; the x shown.
QString XFromY(frmQFitting& w, const QString& y)
{
    w.optCalc[1]->click();
    FocusOn(w.txtXY[1]);
    w.txtXY[1]->selectAll();
    Type(y);
    PressEnter();
    return w.txtXY[0]->text();
}

TEST_F(FittingWindowTest, XFromYFindsTheRootBetweenThePointsOrExtrapolates)
{
    // The x values are roots of the fitted functions computed apart from the program: exact
    // least squares for the models linear in their parameters (Kestra with Tcr 369.83 K),
    // Gauss-Newton for Rackett, Akima's spline with its chords continued beyond the ends.
    struct Case {
        int page;
        int model;
        const char* y;
        double x; // NaN: no root, "Error"
    };
    const double none = std::nan("");
    // The two roots of a parabola lie equally far from its top. For y = 500 they are 287.64 and
    // -276.28, which puts the top near 5.68 K. For y = 730 the root 51.26 is thus on the side of
    // the points, and its mirror image near -39.9 must not be returned.
    const std::vector<Case> cases{
        {0, 0, "500", 287.64419},  // the parabola's other root, -276.28 K, lies far outside
        {0, 0, "400", 342.08304},
        {0, 0, "650", 175.99965},
        {0, 0, "730", 51.26093},   // beyond the points: the root on their side of the top
        {0, 0, "300", 388.86422},
        {0, 0, "800", none},       // above the parabola's top
        {0, 1, "500", 293.49028},
        {0, 19, "500", 292.46138},
        {0, 19, "400", 343.68427},
        {0, 19, "650", 169.99567},
        {0, 19, "300", 371.92843}, // on the straight continuation
        {2, 9, "500", 292.49301},
        {2, 9, "650", 170.02261},
        {2, 9, "300", 367.09907},  // between the last point and Tcr, where the function ends
        {2, 9, "750", 64.39903},   // the corner line starts above Tcr
        {2, 10, "500", 292.48211},
        {2, 10, "650", 170.00080},
        {2, 11, "500", 292.41103},
        {2, 11, "650", 167.84613},
    };
    frmQXYEdit& e = TypeIntoXYEditor(PropaneLiquidDensities);
    e.cmdFitting->click();
    Settle();
    frmQFitting& w = *LoadedFittingWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE("model " + std::to_string(c.model) + ", y = " + c.y);
        // The page comes before the model, because the click on a tab selects the first model of
        // that page and would undo an earlier choice. All cases share one window and one set of
        // points, so each also runs on what the case before left behind.
        ClickTab(w.SSTab1, c.page);
        w.optFit[c.model]->click();
        w.cmdStart->click();
        ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].text;
        const QString x = XFromY(w, QString::fromUtf8(c.y));
        // NaN equals nothing, not even itself, so the cases without a root have to be recognised
        // with isnan.
        if (std::isnan(c.x))
            EXPECT_EQ(x, "Error");
        else
            EXPECT_NEAR(x.toDouble(), c.x, 1e-3) << x.toStdString();
    }
}

TEST_F(FittingWindowTest, XFromYTakesTheRootBetweenThePointsWhereNewtonLeavesThem)
{
    // y = 5 x^2 - 2 x - 2: Newton's method, started near the bottom of the parabola, runs to
    // its root left of the points, -.8198039; between them lies (1 + sqrt 26) / 5.
    frmQXYEdit& e = TypeIntoXYEditor({{"0", "-2"}, {"1", "1"}, {"2", "14"}, {"3", "37"}, {"4", "70"}, {"5", "113"},
                                      {"6", "166"}});
    e.cmdFitting->click();
    Settle();
    frmQFitting& w = *LoadedFittingWindow();
    w.cmdStart->click();
    ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].text;
    // Setting y = 3 gives 5 x^2 - 2 x - 5 = 0 with the roots (1 - sqrt 26) / 5 = -0.8198 and (1 +
    // sqrt 26) / 5 = 1.2198. The second lies between the points at x = 1 and x = 2, whose y values
    // 1 and 14 enclose 3.
    EXPECT_NEAR(XFromY(w, QStringLiteral("3")).toDouble(), (1 + std::sqrt(26.0)) / 5, 1e-6);
}

// As C/T and E/T grow, the terms with B and D shrink towards 0 and the equation returns A alone. A
// change of B to E then leaves the residuals as they are, so no standard deviations can be formed.
TEST_F(FittingWindowTest, FitThatCannotDetermineItsParametersSaysSoAndIsNotApplied)
{
    // Propane's enthalpy of vaporisation in kJ/kmol (DIPPR equation 106) fitted with the
    // DIPPR heat-capacity equation: the search ends where B to E no longer change the
    // calculated values.
    const std::vector<std::pair<double, double>> rows{
        {100, 24160}, {120, 23331}, {140, 22529}, {160, 21737}, {180, 20940}, {200, 20119}, {220, 19253},
        {240, 18315}, {260, 17271}, {280, 16077}, {300, 14663}, {320, 12914}, {340, 10583}, {360, 6805}};
    SetExpRows(rows);
    // SetExpRows stores the second value as pressure. It is moved to the enthalpy column and the
    // pressure cleared, so that the rows hold only the quantity to be fitted.
    for (int i = 1; i <= ExpDataCount; ++i) {
        ExpData[i].Dhv = static_cast<float>(ExpData[i].P);
        ExpData[i].P = 0;
    }
    ShowExpDataEditor();
    Settle();
    frmTpRhoEdit& e = *LoadedExpDataEditor();
    e.optFitFunction[4]->click();
    ASSERT_TRUE(e.cmdFitting->isEnabled());
    e.cmdFitting->click();
    Settle();
    frmQFitting& w = *LoadedFittingWindow();
    ClickTab(w.SSTab1, 4);
    w.optFit[18]->click();
    w.cmdStart->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "The fitting failed: where the search ended,\r\n"
              "some parameters no longer act on the calculated values,\r\n"
              "so the points do not determine them (no standard deviations).\r\n\r\n"
              "Try other start values or another model;\r\nthese parameters cannot be applied.");
    EXPECT_EQ(ui.messages[0].title, NotPossible);
    EXPECT_FALSE(w.cmdApply->isEnabled());
    // The values where the search ended stay visible for the user to judge, but without
    // deviations, and with the apply button disabled they cannot reach the substance.
    for (int r = 0; r < 5; ++r) {
        EXPECT_FALSE(w.txtPar[r]->text().isEmpty()) << r;
        EXPECT_TRUE(w.txtStDev[r]->text().isEmpty()) << r;
    }
}

} // namespace
