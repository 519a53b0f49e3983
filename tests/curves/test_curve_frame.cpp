// The frame of the curve generator: resets, header, range test, status codes, the faults
// it reports, the tie-line branch's refusals and the point sorts.
#include "curve_test_support.h"

#include "curves/CurveBuilder.h"
#include "curves/CurvePointSort.h"
#include "curves/DiagramTypes.h"

#include <algorithm>
#include <cmath>

using namespace curve_test;

namespace {

class CurveFrameTest : public ::testing::Test {
protected:
    void SetUp() override { SetVanDerWaals(); }
    RecordingUi ui;
};

constexpr AxisLimits PvRange{0.05f, 0, 2.0f, 8000};

} // namespace

TEST_F(CurveFrameTest, ZeroSpanResetsWhatTheLastCallLeft)
{
    TieLineRequest = true;
    const Curve refused = Draw(1, 1, PvRange, 1.1 * Tc); // no tie line above Tc
    ASSERT_EQ(refused.status, 4);
    TieLineRequest = false;

    for (AxisLimits flat : {AxisLimits{1, 0, 1, 10}, AxisLimits{0, 5, 1, 5}}) {
        const Curve c = Draw(1, 1, flat, 0.9 * Tc);
        EXPECT_EQ(c.count(), 0);
        EXPECT_EQ(c.points.size(), 1u);
        EXPECT_EQ(c.status, 0);
        EXPECT_EQ(c.message, "");
        EXPECT_TRUE(c.allOutside);
    }
}

TEST_F(CurveFrameTest, UnknownCodeReturnsAnEmptyCurveWithHeader)
{
    const Curve c = Draw(28, 1, PvRange, 0.9 * Tc);
    EXPECT_EQ(c.points.size(), 1u);
    EXPECT_EQ(c.count(), 0);
    EXPECT_EQ(c.status, 0);
    EXPECT_TRUE(c.allOutside);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CurveFrameTest, RangeTestIsStrict)
{
    // The vapour-pressure curve starts at the critical point (300 K, 5000 kPa); the
    // temperature axis below ends there, so that this one point decides the flag.
    struct Case {
        float xMin;
        bool outside;
    } cases[] = {{300.0f, true}, {299.99f, false}};
    for (const Case& k : cases) {
        const Curve c = Draw(9, 5, AxisLimits{k.xMin, 0, 400, 6000}, 0);
        ASSERT_GE(c.count(), 1);
        EXPECT_FLOAT_EQ(c[c.count()].x, 300.0f);
        EXPECT_EQ(c.allOutside, k.outside) << k.xMin;
    }
}

TEST_F(CurveFrameTest, VapourPressureCodes)
{
    struct Case {
        int eq;
        const char* code;
    } cases[] = {{0, "000"}, {1, "ALP"}, {4, "WAG"}, {8, "THO"}, {9, "000"}, {-1, "000"}};
    for (const Case& k : cases)
        EXPECT_EQ(VpCodeOf(k.eq), k.code) << k.eq;
}

TEST_F(CurveFrameTest, EnergyFactorFollowsTheUnitAtTheCurveTemperature)
{
    struct Case {
        int unit;
        double factor;
    } cases[] = {
        {0, 1},
        {1, 1 / 8.31451},
        {2, 4.00905565491332e-4}, // 1 / (R 300 K), curves_reference.txt
        {3, 1 / M},
    };
    for (const Case& k : cases) {
        EnergyUnit = k.unit;
        Draw(28, 1, PvRange, 300);
        EXPECT_NEAR(EnergyFactor, k.factor, 1e-12 * k.factor) << k.unit;
    }
}

// More points per curve than the 16-bit point count holds: the sweep takes coarser steps
// and the whole isotherm fits into the store, without a fault.
TEST_F(CurveFrameTest, MorePointsPerCurveThanTheStoreHoldsThinTheSweep)
{
    struct Case {
        int pointsPerCurve;
        double T;
    } cases[] = {{40000, 2 * Tc}, {1000000, 0.9 * Tc}, {2147483647, 2 * Tc}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.pointsPerCurve);
        PointsPerCurve = k.pointsPerCurve;
        const Curve c = Draw(1, 1, AxisLimits{0.1f, 0, 4.1f, 50000}, k.T);
        EXPECT_EQ(c.status, 0);
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_LE(c.count(), 32767);
        EXPECT_GT(c.count(), 16000);
        // the isotherm reaches the right edge: below Tc its vapour branch is there
        float xMax = 0;
        for (int i = 1; i <= c.count(); ++i)
            xMax = std::max(xMax, c[i].x);
        EXPECT_NEAR(xMax, 4.1, 1e-3);
    }
}

// A zoom on a 0.5 K window 170 K below the critical temperature: the coexistence and
// vapour-pressure curves, which sweep down from the critical point, thin their steps so
// that they fit into the store, and still reach the window.
TEST_F(CurveFrameTest, ZoomFarBelowTheCriticalPointThinsTheSweep)
{
    struct Case {
        int type;
        AxisLimits range;
        bool temperatureOnY;
    } cases[] = {
        {7, {0.01f, 129.5f, 1, 130}, true},   // T over v
        {8, {129.5f, 0, 130, 1000}, false},   // rho over T, both branches
        {9, {129.5f, 0, 130, 100}, false},    // p over T
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        const Curve c = Draw(k.type, 5, k.range, 0);
        EXPECT_EQ(c.status, 0);
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_LE(c.count(), 32767);
        int inWindow = 0;
        float lowest = 1e9f;
        for (int i = 1; i <= c.count(); ++i) {
            const float T = k.temperatureOnY ? c[i].y : c[i].x;
            inWindow += T >= 129.5f && T <= 130;
            lowest = std::min(lowest, T);
        }
        EXPECT_GE(inWindow, 40);
        EXPECT_LT(lowest, 129.52f);
    }
}

// A curve that a limit of points or of sweep steps cuts short says so by status 5, unless
// its status already refuses the curve.
TEST_F(CurveFrameTest, CurveCutShortByALimitGetsTheStoppedStatus)
{
    DiagramInfo diagram;
    diagram.AxisRange = PvRange;
    struct Case {
        const char* what;
        int statusBefore, statusAfter;
        bool fillStore;
    } cases[] = {
        {"step limit", 0, 5, false},
        {"step limit after a triple-point warning", 2, 5, false},
        {"full store", 0, 5, true},
        {"refused curve", 3, 3, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CurvePointList points(1);
        std::string message;
        bool allOutside = true;
        int status = k.statusBefore;
        CurveBuilder c(diagram, points, 0, 0, 0, message, allOutside, status);
        if (k.fillStore) {
            for (int i = 0; i < 32767; ++i)
                ASSERT_TRUE(c.append(1, 1, 0));
            EXPECT_FALSE(c.append(1, 1, 0));
            EXPECT_EQ(c.count(), 32767);
        } else {
            long passes = 0;
            // a body that keeps moving x back never reaches the end of the sweep
            c.sweep(0, 1, 0.5, [&](double& x) {
                ++passes;
                x = 0.25;
                return true;
            });
            EXPECT_EQ(passes, MaxSweepSteps);
        }
        c.reportCutShort();
        EXPECT_EQ(status, k.statusAfter);
    }
}

TEST_F(CurveFrameTest, TieLineRefusals)
{
    TieLineRequest = true;
    TieX1 = 7;
    TieY1 = 7;
    struct Case {
        int type, kind;
        double T, p;
    } cases[] = {
        {1, 1, Tc, 0},            // not below the critical temperature
        {1, 1, 0, 0},             // no temperature
        {3, 2, 0, pc},            // not below the critical pressure
        {6, 5, 0.9 * Tc, 0},      // a coexistence curve has no tie line
        {5, 3, 0.9 * Tc, 0.5 * pc}, // the p - T isochore has no tie-line ends
    };
    for (const Case& k : cases) {
        const Curve c = Draw(k.type, k.kind, PvRange, k.T, k.p);
        EXPECT_EQ(c.status, 4) << k.type;
        EXPECT_EQ(c.count(), 0) << k.type;
    }
}

// Lists in order, falling and mixed, with and without equal keys: the result is ordered by
// x and points of equal x keep the order they came in (Z1 numbers the arrival).
TEST(CurvePointSort, EveryArrivalOrderEndsAscendingWithTiesInArrivalOrder)
{
    struct Case {
        const char* name;
        std::vector<float> x;
        std::vector<float> z1After; // arrival numbers after sorting
    } cases[] = {
        {"ascending", {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"ascending with ties", {1, 2, 2, 3}, {1, 2, 3, 4}},
        {"strictly falling", {4, 3, 2, 1}, {4, 3, 2, 1}},
        {"falling with ties", {3, 2, 2, 1}, {4, 2, 3, 1}},
        {"falling, then a rise", {3, 2, 1, 5}, {3, 2, 1, 4}},
        {"in order, then points appended", {1, 2, 4, 5, 3, 2}, {1, 2, 6, 5, 3, 4}},
        {"all equal", {7, 7, 7}, {1, 2, 3}},
    };
    for (const Case& k : cases) {
        CurvePointList points = {{9, 9, 9, 9}};
        for (size_t i = 0; i < k.x.size(); ++i)
            points.push_back({k.x[i], 0, float(i + 1), 0});
        SortPointsByX(int(k.x.size()), points);
        EXPECT_EQ(points[0].Z1, 9) << k.name; // header untouched
        for (size_t i = 0; i < k.z1After.size(); ++i)
            EXPECT_EQ(points[i + 1].Z1, k.z1After[i]) << k.name << " at " << i;
    }
}

TEST(CurvePointSort, OrdersByKeyAndKeepsEqualKeysInOrder)
{
    CurvePointList points = {{9, 9, 9, 9}, {1, 3, 1, 0}, {2, 1, 2, 0}, {3, 2, 3, 0}};
    SortPointsByY(3, points);
    EXPECT_EQ(points[0].x, 9); // header untouched
    EXPECT_EQ(points[1].x, 2);
    EXPECT_EQ(points[2].x, 3);
    EXPECT_EQ(points[3].x, 1);

    CurvePointList ties = {{}, {2, 1, 1, 0}, {1, 2, 2, 0}, {2, 3, 3, 0}, {1, 4, 4, 0}};
    SortPointsByX(4, ties);
    const float order[] = {2, 4, 1, 3}; // Z1 after sorting: equal x keep their order
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(ties[i].Z1, order[i - 1]);

    CurvePointList one = {{}, {5, 5, 5, 5}};
    SortPointsByX(1, one);
    SortPointsByX(0, one);
    SortPointsByX(7, one); // a count beyond the list is cut to it
    EXPECT_EQ(one[1].x, 5);
}
