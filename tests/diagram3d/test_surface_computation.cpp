// The surface computation against the van der Waals closed form in reduced units, the
// equal-area saturation pressure of curves_reference.py, and the edges of the grid.
#include "diagram3d/SurfaceComputation.h"
#include "graph3d_test_support.h"

#include <cmath>

using namespace graph3d_test;

namespace {

class SurfaceComputationTest : public ::testing::Test {
protected:
    void SetUp() override { SetReducedVanDerWaals(); }
    RecordingUi ui;
};

// v_r 0..5 in steps of 1, T_r 0.8, 1.0, 1.2; z clipped to [0.05, 10].
constexpr Range3DLimits VdwPv{0, 5, 0.8f, 1.2f, 0.05f, 10};

bool Hole(float z)
{
    return std::isnan(z);
}

} // namespace

TEST_F(SurfaceComputationTest, SCurvePressureIsTheEquationOfState)
{
    const SurfaceGrid g = CalcCurve3D(1, 5, 2, VdwPv, true);
    ASSERT_EQ(g.rows, 6);
    ASSERT_EQ(g.columns, 3);
    EXPECT_NEAR(g.at(2, 2), 1.17, 1e-5);   // v_r 2, T_r 1.2
    EXPECT_NEAR(g.at(1, 1), 1.0, 1e-5);    // the critical point
    EXPECT_NEAR(g.at(4, 0), ReducedVdwPressure(4, 0.8), 1e-5); // inside the loop at T_r 0.8
    EXPECT_FLOAT_EQ(g.at(0, 1), 0.05f);    // v = 0: no pressure, clipped to z min
}

TEST_F(SurfaceComputationTest, FlatRegionLiesOnTheEqualAreaPressure)
{
    const SurfaceGrid g = CalcCurve3D(1, 5, 2, VdwPv, false);
    const double psat = curve_test::VdwSaturation[1].pr; // T_r 0.8
    EXPECT_NEAR(g.at(2, 0), psat, 1e-4);                 // v_r 2 between the roots
    EXPECT_NEAR(g.at(4, 0), psat, 1e-4);
    EXPECT_NEAR(g.at(2, 0), 0.383362, 1e-4);
    EXPECT_NEAR(g.at(5, 0), 0.337143, 1e-4);             // v_r 5: vapour beyond the vapour root
    EXPECT_NEAR(g.at(2, 2), 1.17, 1e-5);                 // above Tc the equation itself
    EXPECT_FLOAT_EQ(g.at(0, 0), 0.05f);                  // v = 0 taken below the co-volume: z min
}

TEST_F(SurfaceComputationTest, TemperatureAndVolumeInvertThePressure)
{
    const SurfaceGrid t = CalcCurve3D(3, 5, 1, {0, 5, 1.17f, 2.17f, 0, 10}, true);
    EXPECT_NEAR(t.at(2, 0), 1.2, 1e-5); // v_r 2, p_r 1.17
    for (int j = 0; j < t.columns; ++j)
        EXPECT_TRUE(Hole(t.at(0, j))) << j; // v = 0 has no temperature

    const SurfaceGrid v = CalcCurve3D(2, 1, 2, {1.17f, 2.17f, 0.8f, 1.2f, 0, 10}, false);
    EXPECT_NEAR(v.at(0, 2), 2.0, 1e-5); // p_r 1.17, T_r 1.2
}

TEST_F(SurfaceComputationTest, GridSpansTheRangeAtTheOpeningResolution)
{
    constexpr Range3DLimits range{0.4f, 4.7f, 1.0f, 1.3f, 0, 10};
    const SurfaceGrid g = CalcCurve3D(1, 65, 50, range, true);
    ASSERT_EQ(g.rows, 66);
    ASSERT_EQ(g.columns, 51);
    // The last row and column lie on x max and y max up to the rounding of a single step.
    EXPECT_NEAR(g.at(65, 50), ReducedVdwPressure(4.7, 1.3), 1e-5);
    EXPECT_NEAR(g.at(65, 0), ReducedVdwPressure(4.7, 1.0), 1e-5);
}

TEST_F(SurfaceComputationTest, ZeroPressureIsComputedAtATenthOfAKilopascal)
{
    VolumeUnit = 0;
    const double T = 400, R = R_GAS;
    const double a = 27 * R * R * curve_test::Tc * curve_test::Tc / (64 * curve_test::pc);
    const double b = R * curve_test::Tc / (8 * curve_test::pc);
    const SurfaceGrid g = CalcCurve3D(2, 1, 1, {0, 1000, 400, 500, 0, 1e6f}, false);
    const double v = g.at(0, 0);
    EXPECT_NEAR(R * T / (v - b) - a / (v * v), 0.1, 1e-6);
}

TEST_F(SurfaceComputationTest, PointsTheEngineCannotComputeAreHoles)
{
    // The old rule stored 0 (kind 2 at T = 0, where no volume exists) or clipped the failure
    // value to z min (kind 3 inside the co-volume), both drawn as real values.
    const SurfaceGrid v = CalcCurve3D(2, 1, 1, {0.5f, 1.5f, 0, 1.2f, 0, 10}, false);
    EXPECT_TRUE(Hole(v.at(0, 0)));
    EXPECT_TRUE(Hole(v.at(1, 0)));
    EXPECT_FALSE(Hole(v.at(1, 1)));
    const SurfaceGrid t = CalcCurve3D(3, 1, 1, {0.2f, 2.2f, 0.5f, 1.5f, 0.5f, 10}, true);
    EXPECT_TRUE(Hole(t.at(0, 0))); // v_r 0.2 lies inside the co-volume (1/3)
    EXPECT_FALSE(Hole(t.at(1, 0)));
}

TEST_F(SurfaceComputationTest, IsothermWithoutSaturationPressureIsAHole)
{
    // T = 0 has no saturation pressure: the old rule put the whole isotherm on the failed
    // routine's value, a plateau at a wrong pressure.
    const SurfaceGrid g = CalcCurve3D(1, 4, 2, {1, 5, 0, 0.8f, 0.05f, 10}, false);
    for (int i = 0; i < g.rows; ++i) {
        EXPECT_TRUE(Hole(g.at(i, 0))) << i;
        EXPECT_FALSE(Hole(g.at(i, 2))) << i;
    }
    EXPECT_NEAR(g.at(1, 2), curve_test::VdwSaturation[1].pr, 1e-4);
}

class CaloricSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override { SetPropane(); }
    RecordingUi ui;
};

TEST_F(CaloricSurfaceTest, OpenLimitsClipNothingAndUserLimitsClip)
{
    struct Case {
        float zMin, zMax;
        bool lowerClipped, upperClipped;
    };
    const Range3DLimits base{100, 3000, 250, 450, 0, 0};
    const SurfaceGrid open = CalcCurve3D(6, 2, 2, {base.XMin, base.XMax, base.YMin, base.YMax, OpenZMin, OpenZMax}, false);
    const auto [low, high] = std::minmax_element(open.values.begin(), open.values.end());
    const float lowest = *low, highest = *high, middle = (lowest + highest) / 2;
    ASSERT_GT(highest - lowest, 1000);
    for (const Case& c : {Case{OpenZMin, OpenZMax, false, false}, Case{middle, OpenZMax, true, false},
                          Case{OpenZMin, middle, false, true}, Case{middle - 1, middle + 1, true, true}}) {
        const SurfaceGrid g = CalcCurve3D(6, 2, 2, {base.XMin, base.XMax, base.YMin, base.YMax, c.zMin, c.zMax}, false);
        const auto [gl, gh] = std::minmax_element(g.values.begin(), g.values.end());
        EXPECT_EQ(*gl, c.lowerClipped ? c.zMin : lowest) << c.zMin << " " << c.zMax;
        EXPECT_EQ(*gh, c.upperClipped ? c.zMax : highest) << c.zMin << " " << c.zMax;
    }
}

TEST_F(CaloricSurfaceTest, ExergyOfTheInternalEnergyIsShownAtMostAtTheCap)
{
    // At 0.1 kPa the vapour's volume is about R T / p, so p0 (v - v0) alone exceeds 2e6 kJ/kmol.
    const SurfaceGrid g = CalcCurve3D(9, 1, 1, {0, 1000, 300, 400, OpenZMin, OpenZMax}, false);
    ASSERT_GT(AmbientP * R_GAS * 300 / 0.1, 2 * ExergyDisplayCap);
    EXPECT_EQ(g.at(0, 0), ExergyDisplayCap);
    EXPECT_EQ(g.at(0, 1), ExergyDisplayCap);
    EXPECT_LT(g.at(1, 1), ExergyDisplayCap);
    EnergyFactor = 0.5; // the cap applies to the displayed value
    EXPECT_EQ(CalcCurve3D(9, 1, 1, {0, 1000, 300, 400, OpenZMin, OpenZMax}, false).at(0, 0), ExergyDisplayCap);
}

TEST_F(CaloricSurfaceTest, FailedCaloricPointsAreHoles)
{
    CpIdForm = 0; // no ideal-gas heat capacity: every caloric calculation fails
    const SurfaceGrid g = CalcCurve3D(5, 1, 1, {100, 1000, 300, 400, OpenZMin, OpenZMax}, false);
    for (float z : g.values)
        EXPECT_TRUE(Hole(z)); // the old rule kept 0, drawn as a real value
}
