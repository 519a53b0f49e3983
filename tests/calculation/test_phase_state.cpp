/*
 * Runs ShowPhaseState for argon and checks what it leaves behind: the class in the global
 * PhaseCode and the texts, styles and visibility in a ResultView. A table of T, p pairs covers the
 * classes around the critical point and the boundaries between them. Two further tests cover
 * headings of phases that were not found and the short path for a non-cubic equation. Substance
 * and VirialMode are shared state that outlasts a test, so the tests set them before calling.
 */
#include "calculation/PhaseStateReport.h"
#include "test_batch_support.h"

#include <gtest/gtest.h>

namespace {

// In K and kPa. They must agree with the values SetArgon loads, or the boundary cases below miss
// the boundary.
constexpr double Tc = 150.69, pc = 4863;

// One T, p pair with the outcome expected for it; a T or p of 0 stands for a value not given.
struct ClassCase {
    const char* name;
    double T, p;
    int phaseCode;
    const char* co1;            // nullptr: the type's own caption stays
    RgbColour colour;
    const char* gleich;
    const char* lHeading;
    const char* vHeading;
    bool toolTip;
};

// Put into co1 before the call; the subcritical class must leave it standing.
const char* const Own = "own remark";

TEST(PhaseState, ClassesTextsAndStyles)
{
    const RgbColour hi = Colours::Highlight, alarm = Colours::Red;
    // Lies 1.5e-7 K below the single-precision Tc. Floats near 150 are 1.5e-5 apart, so rounding
    // brings it back to Tc and the pair counts as T = Tc, not as subcritical.
    const double belowInDoubleOnly = static_cast<double>(static_cast<float>(Tc)) * (1 - 1e-9);
    // Code 2 needs both T and p above the critical values. A pair on one boundary goes by the
    // other quantity: T = Tc gives 3 at 1000 kPa but 1 at 6000 kPa, and p = pc gives 1 at 100 K
    // but 3 at 200 K.
    const ClassCase cases[] = {
        {"subcritical", 100, 300, 0, nullptr, Colours::Black, "", "L-phase", "V-phase", false},
        {"critical in single precision", Tc * (1 + 1e-9), pc * (1 - 1e-9), 4,
         "critical point (T = T(cr), p = p(cr))   > > > > > > > > >", hi, "identic", "L-phase", "V-phase", false},
        {"supercritical", 200, 6000, 2, "supercritical phase (L) = (V) (T > T(cr), p > p(cr))   > > > > >", hi,
         "identic", "L-phase", "V-phase", true},
        {"liquid above pc", 100, 6000, 1, "supercritical L-phase (T < T(cr), p > p(cr))   > > > > > > >", hi,
         "(identical)", "L-phase", "L-Phase", true},
        {"no T above pc", 0, 6000, 1, "supercritical phase (p > p(cr)), NO VLE   > > > > > > > >", alarm, "",
         "L-phase", "V-phase", false},
        {"vapour above Tc", 200, 1000, 3, "supercritical V-phase (T > T(cr), p < p(cr))   > > > > > > > >", hi,
         "(identical)", "V-phase", "V-phase", true},
        {"no p above Tc", 200, 0, 3, "supercritical phase (T > T(cr)), NO VLE   > > > > > > > > >", alarm, "",
         "L-phase", "V-phase", false},
        // The boundaries that no class of the old rules took.
        {"T = Tc below pc", Tc, 1000, 3, "supercritical V-phase (T > T(cr), p < p(cr))   > > > > > > > >", hi,
         "(identical)", "V-phase", "V-phase", true},
        {"p = pc below Tc", 100, pc, 1, "supercritical L-phase (T < T(cr), p > p(cr))   > > > > > > >", hi,
         "(identical)", "L-phase", "L-Phase", true},
        {"T = Tc above pc", Tc, 6000, 1, "supercritical L-phase (T < T(cr), p > p(cr))   > > > > > > >", hi,
         "(identical)", "L-phase", "L-Phase", true},
        {"p = pc above Tc", 200, pc, 3, "supercritical V-phase (T > T(cr), p < p(cr))   > > > > > > > >", hi,
         "(identical)", "V-phase", "V-phase", true},
        {"T below Tc only in double", belowInDoubleOnly, 1000, 3,
         "supercritical V-phase (T > T(cr), p < p(cr))   > > > > > > > >", hi, "(identical)", "V-phase", "V-phase",
         true},
    };
    for (const ClassCase& c : cases) {
        batch_test::ResetWorkingState();
        batch_test::SetArgon();
        VirialMode = false;
        // 99 is none of the expected codes, so a class that forgets to set PhaseCode is noticed.
        PhaseCode = 99;
        ResultView view;
        view.co1.setCaption(Own);
        // Stale texts, to show that the call clears them where a class has none of its own.
        view.co1.toolTip = "old";
        view.lblGleich.setCaption("old");
        ShowPhaseState(view, c.T, c.p, true, true);
        EXPECT_EQ(PhaseCode, c.phaseCode) << c.name;
        EXPECT_EQ(view.co1.caption(), c.co1 ? c.co1 : Own) << c.name;
        EXPECT_EQ(view.co1.colour, c.colour) << c.name;
        // Only code 0 gets the plain style; the other classes are bold, in size 10, with lblGleich
        // visible.
        const bool normal = c.phaseCode == 0;
        EXPECT_EQ(view.co1.bold, !normal) << c.name;
        EXPECT_EQ(view.co1.fontSize, normal ? 8 : 10) << c.name;
        EXPECT_EQ(view.co1.toolTip, c.toolTip ? " no 2-phase state! " : "") << c.name;
        EXPECT_EQ(view.lblGleich.caption(), c.gleich) << c.name;
        EXPECT_EQ(view.lblGleich.visible, !normal) << c.name;
        EXPECT_EQ(view.lblLphase.caption(), c.lHeading) << c.name;
        EXPECT_EQ(view.lblVphase.caption(), c.vHeading) << c.name;
    }
}

TEST(PhaseState, HeadingsFollowThePhasesFound)
{
    batch_test::SetArgon();
    VirialMode = false;
    ResultView view;
    // The last two arguments say whether a liquid and a vapour were found; they decide which
    // heading is visible.
    ShowPhaseState(view, 100, 300, false, true);
    EXPECT_FALSE(view.lblLphase.visible);
    EXPECT_TRUE(view.lblVphase.visible);
    ShowPhaseState(view, 100, 300, false, false);
    EXPECT_FALSE(view.lblVphase.visible);
}

TEST(PhaseState, NonCubicEquationOnlyResetsTheHeadings)
{
    batch_test::SetArgon();
    VirialMode = true;
    PhaseCode = 2;
    ResultView view;
    view.co1.setCaption(Own);
    view.co1.colour = Colours::Highlight;
    view.co1.toolTip = "old";
    view.lblGleich.visible = true;
    // A heading left over from a vapour class, which must return to "L-phase".
    view.lblLphase.setCaption("V-phase");
    ShowPhaseState(view, 200, 6000, false, true);
    EXPECT_EQ(PhaseCode, 2);
    EXPECT_EQ(view.co1.caption(), Own);
    EXPECT_EQ(view.co1.colour, Colours::Highlight);
    EXPECT_EQ(view.co1.toolTip, "");
    EXPECT_EQ(view.lblGleich.caption(), "");
    // Only the caption of lblGleich is emptied; its visibility stays as it was.
    EXPECT_TRUE(view.lblGleich.visible);
    EXPECT_EQ(view.lblLphase.caption(), "L-phase");
}

} // namespace
