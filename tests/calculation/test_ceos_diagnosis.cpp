// The cubic-equation diagnosis of the last calculation and the picture of the supercritical
// states, opened from the result window.
#include "CalculationWindowSupport.h"

#include "calculation/frmCEOSDiagnose.h"
#include "calculation/frmPictureSuperCrit.h"
#include "calculation/frmQCalcOut.h"
#include "common/WindowPlacement.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

using calc_window_test::CalculationWindowTest;

class CeosDiagnosisTest : public CalculationWindowTest {
protected:
    // The result window of a calculation type on row 0 at T and p.
    frmQCalcOut& calculate(int calcType, double T, double p)
    {
        // Row and type have to be in place before the window is shown, since showing it calculates
        // from them.
        batch_test::SetInputRow(T, p);
        CalcType = calcType;
        return ShowResultWindow();
    }
    frmCEOSDiagnose& diagnose(frmQCalcOut& window)
    {
        EXPECT_TRUE(window.cmdCEOSDiagnose->isEnabled());
        window.cmdCEOSDiagnose->click();
        frmCEOSDiagnose* diagnosis = LoadedCeosDiagnosis();
        // ASSERT_NE works only in functions returning void, so a helper that returns a reference
        // records the failure with EXPECT_NE.
        EXPECT_NE(diagnosis, nullptr);
        return *diagnosis;
    }
    static bool Bold(const QLabel* label) { return label->font().bold(); }
    // isVisibleTo tells whether the widget would show once its window does, so the answer does not
    // depend on the window being on screen.
    static bool Shown(const QWidget* w) { return w->isVisibleTo(w->window()); }
    // grab renders the widget into a pixmap, which runs its paint code even without a visible
    // window.
    static bool Painted(QWidget* w) { return !w->grab().toImage().isNull() && w->grab().width() > 0; }
};

TEST_F(CeosDiagnosisTest, SaturationStateHasThreeRootsAndBothPhasesStable)
{
    // Type 4 takes only a temperature, so the pressure stays 0. 120 K lies below the critical
    // temperature, where liquid and vapour coexist.
    frmCEOSDiagnose& d = diagnose(calculate(4, 120, 0));
    EXPECT_EQ(d.windowTitle(), " Cubic Equation of State");
    EXPECT_EQ(d.lblixk->text(), "3");
    EXPECT_EQ(d.shownPicture(), 3);
    EXPECT_TRUE(Shown(d.pctEOS[3]));
    EXPECT_FALSE(Shown(d.pctEOS[0]));
    EXPECT_EQ(d.lblStab[1]->text(), "(stable, L-phase)");
    EXPECT_EQ(d.lblStab[2]->text(), "(unstable)");
    EXPECT_EQ(d.lblStab[3]->text(), "(stable, V-phase)");
    // Bold type marks the stable roots; the middle one is unstable and stays plain.
    EXPECT_TRUE(Bold(d.lblStab[1]));
    EXPECT_FALSE(Bold(d.lblStab[2]));
    EXPECT_TRUE(Bold(d.lblStab[3]));
    EXPECT_TRUE(d.lblLoesungen[1]->text().startsWith("v(1) ="));
    EXPECT_TRUE(Shown(d.Frame1));
    // The window is 8000 twips high while Frame1 shows and 5600 when it is hidden, as the one-root
    // test below checks.
    EXPECT_EQ(d.height(), TwipsToPixels(8000, &d));
    EXPECT_TRUE(Painted(d.pctEOS[3]));
    EXPECT_TRUE(Painted(&d));
    // The roots grow from liquid to vapour.
    EXPECT_LT(CeosDiagnosis.v[1], CeosDiagnosis.v[2]);
    EXPECT_LT(CeosDiagnosis.v[2], CeosDiagnosis.v[3]);
}

TEST_F(CeosDiagnosisTest, SupercriticalStateShowsPictureZero)
{
    frmCEOSDiagnose& d = diagnose(calculate(3, 200, 1000));
    EXPECT_EQ(d.shownPicture(), 0);
    EXPECT_TRUE(Shown(d.pctEOS[0]));
}

TEST_F(CeosDiagnosisTest, OneRootWithoutFlagsShowsNoPicture)
{
    // The record is global and is filled here by hand instead of by a calculation. Assigning a
    // fresh one first clears flags and roots that an earlier state could have left.
    CeosDiagnosis = CeosDiagnosisRecord{};
    CeosDiagnosis.T = 100;
    CeosDiagnosis.nRoots = 1;
    CeosDiagnosis.v[1] = 0.05;
    frmCEOSDiagnose& d = ShowCeosDiagnosis();
    // -1 means that no picture is shown, since 0 is already the index of the supercritical
    // picture.
    EXPECT_EQ(d.shownPicture(), -1);
    for (QLabel* picture : d.pctEOS)
        EXPECT_FALSE(Shown(picture));
    // The solution labels follow nRoots and count from 1, so one root shows label 1 and hides
    // label 2.
    EXPECT_TRUE(Shown(d.lblLoesungen[1]));
    EXPECT_FALSE(Shown(d.lblLoesungen[2]));
    EXPECT_FALSE(Shown(d.Frame1));
    EXPECT_EQ(d.height(), TwipsToPixels(5600, &d));
}

TEST_F(CeosDiagnosisTest, StateWithoutRootsShowsNoPicture)
{
    // nRoots keeps its default here, so even the first solution label has to stay hidden.
    CeosDiagnosis = CeosDiagnosisRecord{};
    CeosDiagnosis.T = 400; // above Tc
    frmCEOSDiagnose& d = ShowCeosDiagnosis();
    EXPECT_EQ(d.shownPicture(), -1);
    EXPECT_FALSE(Shown(d.lblLoesungen[1]));
}

TEST_F(CeosDiagnosisTest, InfoPictTogglesThePictureAndTheNextCalculationClosesIt)
{
    frmQCalcOut& window = calculate(3, 120, 1000);
    // The same button opens the picture and, on the next click, closes it again.
    window.cmdInfoSuperCrit->click();
    frmPictureSuperCrit* picture = LoadedPictureSuperCrit();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->windowTitle(), "Overview \"supercritical states\"");
    EXPECT_TRUE(ui.isWindowLoaded("frmPictureSuperCrit"));
    EXPECT_TRUE(Painted(picture->picture));
    EXPECT_GT(picture->picture->pixmap().width(), 0);
    window.cmdInfoSuperCrit->click();
    // The window is looked up afresh because the pointer taken above must not be used once the
    // picture has closed.
    EXPECT_EQ(LoadedPictureSuperCrit(), nullptr);

    window.cmdInfoSuperCrit->click();
    ASSERT_NE(LoadedPictureSuperCrit(), nullptr);
    // The picture was opened again just before, so its absence afterwards is due to the
    // recalculation and not to the toggle.
    window.chkUHS->click(); // recalculates
    EXPECT_EQ(LoadedPictureSuperCrit(), nullptr);
}

TEST_F(CeosDiagnosisTest, ClosingTheResultWindowClosesThePicture)
{
    frmQCalcOut& window = calculate(3, 120, 1000);
    window.cmdInfoSuperCrit->click();
    ASSERT_NE(LoadedPictureSuperCrit(), nullptr);
    // Nothing closes the picture directly here; it has to go together with the window that opened
    // it.
    window.close();
    EXPECT_EQ(LoadedPictureSuperCrit(), nullptr);
}

} // namespace
