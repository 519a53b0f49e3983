// Marker lines for propane (Tc 369.83 K, Ttp 85.47 K, Tb 231.04 K, pc 4248 kPa): which slot
// each placement writes, where, with which text and on which side; the 1/T placement only
// where x is 1/T; steps that would meet 1/0 or ln 0 leave out what they cannot compute.
#include "diagram2d/MarkerPlacement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// Only what every marker test needs is set here; scale factors, partialCurve and the two
// saturation values keep the defaults of MarkerInput, and a test that needs them sets them on its
// own copy. The range decides the text positions checked below: one sixth of it is 6000 / 6 = 1000
// on y and 500 / 6 = 83.33 on x.
MarkerInput Propane(const std::string& code, int type)
{
    MarkerInput in;
    in.axisPairCode = code;
    in.diagramType = type;
    in.range = {0, 0, 500, 6000}; // x 0..500, y 0..6000
    in.Tc = 369.83;
    in.Ttp = 85.47;
    in.Tb = 231.04;
    in.pc = 4248;
    in.Ptp = 1.7e-4;
    return in;
}

// The last step of each slot: what the chart shows after all steps.
std::map<int, MarkerStep> LastBySlot(const std::vector<MarkerStep>& steps)
{
    std::map<int, MarkerStep> last;
    // A later step for the same slot replaces the earlier one whole and its fields are not merged,
    // so a field the last step leaves empty reads as empty even if an earlier step had filled it.
    for (const MarkerStep& s : steps)
        last[s.slot] = s;
    return last;
}

} // namespace

TEST(MarkerPlacement, TemperatureMarkersOfThePTDiagramAreVertical)
{
    auto m = LastBySlot(TemperatureMarkerSteps(Propane("pT", 5)));
    // The size is asserted first because operator[] of std::map inserts a default step for a slot
    // that is not there, and the lines below dereference optionals.
    ASSERT_EQ(m.size(), 3u);
    EXPECT_DOUBLE_EQ(*m[26].lineAt, 369.83);
    EXPECT_DOUBLE_EQ(*m[27].lineAt, 85.47);
    EXPECT_DOUBLE_EQ(*m[28].lineAt, 231.04);
    for (int s = 26; s <= 28; ++s) {
        EXPECT_TRUE(m[s].vertical);
        // The end of the line lies far beyond the 6000 of the y range, so the marker crosses the
        // whole plot height.
        EXPECT_EQ(m[s].to, 1e10);
        EXPECT_EQ(m[s].rotation, 2);
        EXPECT_DOUBLE_EQ(*m[s].textY, 1000); // one sixth up 0..6000
    }
    EXPECT_EQ(*m[26].text, "T(cr)");
    EXPECT_EQ(*m[27].text, "T(Trip.P.)");
    // The leading blanks belong to the text and are compared exactly; the partial curve text
    // further down has 22 of them too.
    EXPECT_EQ(*m[28].text, "                      T(LV) at normal pressure");
    EXPECT_EQ(m[26].anchor, 2); // left of its line
    EXPECT_EQ(m[27].anchor, 1);
    EXPECT_EQ(m[28].anchor, 1);
}

TEST(MarkerPlacement, ReducedCriticalTemperatureLiesAtOne)
{
    MarkerInput in = Propane("pT", 5);
    // The factor multiplies Tc, so 369.83 * (1 / 369.83) gives 1 up to rounding, hence the
    // tolerance instead of an exact comparison.
    in.scaleT = 1 / 369.83;
    EXPECT_NEAR(*LastBySlot(TemperatureMarkerSteps(in))[26].lineAt, 1.0, 1e-12);
}

TEST(MarkerPlacement, PartialCurveOptionPutsTheThirdLineAtTheSaturationTemperature)
{
    MarkerInput in = Propane("pT", 5);
    // With the option set, slot 28 takes the 300 K given here in place of the normal boiling point
    // 231.04 K, and its text changes with it.
    in.partialCurve = true;
    in.satTemperatureAtIsoP = 300;
    auto m = LastBySlot(TemperatureMarkerSteps(in));
    EXPECT_DOUBLE_EQ(*m[28].lineAt, 300);
    EXPECT_EQ(*m[28].text, std::string(22, ' ') + "T(LV) at p");
}

TEST(MarkerPlacement, TemperatureOnTheYAxisGivesHorizontalLines)
{
    // With T on y the roles of the axes turn: the line position is a y value and the text moves
    // one sixth along x, the direction in which the line now runs.
    auto m = LastBySlot(TemperatureMarkerSteps(Propane("Tv", 3)));
    EXPECT_FALSE(m[26].vertical);
    EXPECT_DOUBLE_EQ(*m[26].lineAt, 369.83);
    EXPECT_DOUBLE_EQ(*m[26].textX, 500.0 / 6);
    EXPECT_EQ(m[26].anchor, 32); // below
    EXPECT_EQ(m[27].anchor, 16);
    EXPECT_EQ(m[26].rotation, 1);
}

TEST(MarkerPlacement, ReciprocalTemperatureOnlyWhereXIsOneOverT)
{
    // ln p over 1/T: 1/T wins over the x placement, lines span only 1e6.
    auto m = LastBySlot(TemperatureMarkerSteps(Propane("0T", 10)));
    EXPECT_NEAR(*m[26].lineAt, 1 / 369.83, 1e-12);
    EXPECT_NEAR(*m[28].lineAt, 1 / 231.04, 1e-8);
    EXPECT_EQ(m[26].to, 1e6);
    // 1/T reverses the order on the axis: the critical line at 1 / 369.83 = 0.0027 now lies left
    // of the triple point line at 1 / 85.47 = 0.0117, so the anchors 2 and 1 of the p-T diagram
    // change places.
    EXPECT_EQ(m[26].anchor, 1); // the sides swap
    EXPECT_EQ(m[27].anchor, 2);
    // The fitting function chart has x = T whatever model the fitting window holds.
    EXPECT_DOUBLE_EQ(*LastBySlot(TemperatureMarkerSteps(Propane("pT", 9)))[26].lineAt, 369.83);
}

TEST(MarkerPlacement, ReciprocalOfZeroIsLeftOut)
{
    MarkerInput in = Propane("0T", 10);
    in.Tc = 0;
    const auto steps = TemperatureMarkerSteps(in);
    // All steps are checked here, not only the last of each slot, because LastBySlot would hide an
    // infinite value that a later step overwrites. An empty optional passes, since leaving a value
    // out is the expected answer to 1/0.
    for (const MarkerStep& s : steps) {
        EXPECT_TRUE(!s.lineAt || std::isfinite(*s.lineAt));
        EXPECT_TRUE(!s.textX || std::isfinite(*s.textX));
    }
    auto m = LastBySlot(steps);
    EXPECT_FALSE(m[26].lineAt.has_value());
    EXPECT_FALSE(m[26].textX.has_value());
}

TEST(MarkerPlacement, PressureMarkersOfThePvDiagramAreHorizontal)
{
    auto m = LastBySlot(PressureMarkerSteps(Propane("pv", 1)));
    ASSERT_EQ(m.size(), 2u);
    EXPECT_FALSE(m[29].vertical);
    EXPECT_DOUBLE_EQ(*m[29].lineAt, 4248);
    // On a y range of 0 to 6000 the triple point pressure lies practically on the lower edge, and
    // its text takes another anchor than the critical one, which hangs below its line.
    EXPECT_DOUBLE_EQ(*m[30].lineAt, 1.7e-4);
    EXPECT_EQ(m[29].to, 1e6);
    EXPECT_EQ(*m[29].text, "p(cr)");
    EXPECT_EQ(*m[30].text, "p(SLV)");
    EXPECT_EQ(m[29].anchor, 32);
    EXPECT_EQ(m[30].anchor, 16);
}

TEST(MarkerPlacement, PressureOnTheXAxisWithoutVapourPressureKeepsTheSecondSlot)
{
    MarkerInput in = Propane("vp", 0);
    in.partialCurve = true; // the engine gave no vapour pressure
    auto m = LastBySlot(PressureMarkerSteps(in));
    EXPECT_DOUBLE_EQ(*m[29].lineAt, 4248);
    EXPECT_TRUE(m[29].vertical);
    // The step for slot 30 still sets the text height, 6000 / 6 = 1000, but carries neither line
    // nor text while the vapour pressure is unknown.
    EXPECT_FALSE(m[30].lineAt.has_value());
    EXPECT_FALSE(m[30].text.has_value());
    EXPECT_DOUBLE_EQ(*m[30].textY, 1000);
    in.vaporPressureAtIsoT = 1000;
    m = LastBySlot(PressureMarkerSteps(in));
    // This 1000 is the pressure just set, a position on x; that it equals the text height above is
    // chance.
    EXPECT_DOUBLE_EQ(*m[30].lineAt, 1000);
    EXPECT_EQ(*m[30].text, "p(LV) at T ");
}

TEST(MarkerPlacement, LnPMarkersSkipTheLogarithmOfZero)
{
    MarkerInput in = Propane("0T", 10);
    in.scaleP = 1 / 4248.0;
    auto m = LastBySlot(PressureMarkerSteps(in));
    // The pressure is scaled before the logarithm is taken, so the critical line of a reduced
    // diagram lies at ln(4248 / 4248) = 0.
    EXPECT_NEAR(*m[29].lineAt, 0, 1e-12);
    // The expected value is ln(1.7e-4 / 4248), about -17.03. The float literal differs from the
    // double only by rounding, far below the tolerance.
    EXPECT_NEAR(*m[30].lineAt, std::log(1.7e-4f / 4248.0), 1e-6);
    in.pc = 0;
    in.Ptp = 0;
    m = LastBySlot(PressureMarkerSteps(in));
    EXPECT_FALSE(m[29].lineAt.has_value());
    EXPECT_FALSE(m[29].textY.has_value());
    // count does not insert the slot, so this demands that no step for slot 30 exists at all,
    // whereas slot 29 may have a step without a position.
    EXPECT_EQ(m.count(30), 0u);
}

// ---- The calculated critical point in caloric diagrams ----

namespace {

// Round critical data and functions that name themselves (h = 1, u = 2, ...), with a liquid
// volume of 0.2 and the functions' volume recorded.
struct CaloricFake {
    std::vector<double> volumes;
    bool stateFails = false, functionsFail = false;

    // Both callbacks capture this, so the fake must outlive the input it returns. They read the
    // failure flags when they are called, not when the input is built.
    CaloricCriticalInput input(double rhoCCalc = 220, double energyFactor = 1)
    {
        CaloricCriticalInput in{400, 5000, 0.25, rhoCCalc, 1, 1, 1, energyFactor, 300, {}, {}};
        in.liquidVolume = [this]() -> std::optional<double> {
            return stateFails ? std::nullopt : std::optional<double>(0.2);
        };
        in.functionsAt = [this](double v) -> std::optional<CriticalFunctions> {
            // The volume is recorded before the failure check, so a failing call is recorded as
            // well.
            volumes.push_back(v);
            if (functionsFail)
                return std::nullopt;
            // Eight different values make the source of a coordinate visible: a y of 5 can only be
            // the fifth function as long as the energy factor is 1.
            return CriticalFunctions{1, 2, 3, 4, 5, 6, 7, 8};
        };
        return in;
    }
};

} // namespace

TEST(CaloricCriticalPoint, EachGroupTakesItsAxesAndVolume)
{
    struct Case {
        int type;
        double x, y, volume;
    };
    // Types 185 and 159 read the sixth function slightly below the volume of their neighbours:
    // 0.997 * 0.2 = 0.1994 and 0.997 * 0.25 = 0.24925. Types 156 and 159 plot at x = 0.2 although
    // they read the functions at or near 0.25.
    const Case cases[] = {
        {15, 400, 1, 0.2},      {183, 400, 2, 0.2},      {184, 400, 3, 0.2},  {93, 400, 4, 0.2},
        {97, 400, 5, 0.2},      {185, 400, 6, 0.1994},   {180, 400, 7, 0.2},  {181, 400, 8, 0.2},
        {148, 5000, 5, 0.2},    {70, 5000, 1, 0.2},      {155, 5000, 8, 0.2}, {156, 0.2, 5, 0.25},
        {159, 0.2, 6, 0.24925}, {24, 3, 1, 0.2},         {109, 900, 7, 0.2},  {96, 1, 7, 0.2},
    };
    for (const Case& c : cases) {
        // A new fake for each case starts with an empty list, so a size of 1 proves that the
        // functions are read exactly once per point.
        CaloricFake fake;
        const auto point = CaloricCriticalPointIn(c.type, fake.input());
        ASSERT_TRUE(point.has_value()) << c.type;
        EXPECT_DOUBLE_EQ(point->x, c.x) << c.type;
        EXPECT_DOUBLE_EQ(point->y, c.y) << c.type;
        ASSERT_EQ(fake.volumes.size(), 1u);
        EXPECT_DOUBLE_EQ(fake.volumes[0], c.volume) << c.type;
    }
}

TEST(CaloricCriticalPoint, EnergyFactorScalesEveryFunction)
{
    CaloricFake fake;
    // Type 24 has a function on both axes, so the factor reaches x and y: 3 / 44.0956 = 0.0680 and
    // 1 / 44.0956 = 0.0227.
    const auto hs = CaloricCriticalPointIn(24, fake.input(220, 1 / 44.0956));
    ASSERT_TRUE(hs.has_value());
    EXPECT_DOUBLE_EQ(hs->x, 3 / 44.0956);
    EXPECT_DOUBLE_EQ(hs->y, 1 / 44.0956);
    const auto overT = CaloricCriticalPointIn(15, fake.input(220, 0.5));
    EXPECT_DOUBLE_EQ(overT->x, 400); // the temperature is not an energy
    EXPECT_DOUBLE_EQ(overT->y, 0.5);
}

TEST(CaloricCriticalPoint, NoPlaceWithoutCriticalDensityFailureOrRule)
{
    CaloricFake fake;
    // Types 148, 156 and 24 gave a point in the table above with a density of 220, so for them it
    // is the 0 that takes the point away.
    for (int type : {148, 156, 24, 23, 21})
        EXPECT_FALSE(CaloricCriticalPointIn(type, fake.input(0)).has_value()) << type;
    EXPECT_TRUE(CaloricCriticalPointIn(15, fake.input(0)).has_value()); // over T needs none
    // These types get complete input and still give no point, since no rule places one for them.
    for (int type : {19, 92, 154, 1, 302})
        EXPECT_FALSE(CaloricCriticalPointIn(type, fake.input()).has_value()) << type;
    fake.stateFails = true;
    EXPECT_FALSE(CaloricCriticalPointIn(15, fake.input()).has_value());
    // The first failure is switched off again so that the missing functions alone explain the last
    // empty result.
    fake.stateFails = false;
    fake.functionsFail = true;
    EXPECT_FALSE(CaloricCriticalPointIn(15, fake.input()).has_value());
}
