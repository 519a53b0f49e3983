// Measured rows converted to the points of a diagram type: the section bands, the order of
// liquid and vapour, switched-off rows, reduced units, ln p over 1/T and the energy unit.
// Expected values by hand: v = M / rho, ln 100 = 4.605170186.
#include "diagram2d/MeasuredPoints.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double PropaneM = 44.0956; // kg/kmol

// A density of 0 stands for a phase without a value and gives no point. Cp and Dhv keep the
// defaults of the record, so tests of energy diagrams set them afterwards.
ExpDataRec Row(double T, double p, float rhoL, float rhoV, bool off = false)
{
    ExpDataRec r;
    r.Off = off;
    r.T = T;
    r.P = p;
    r.RhoL = rhoL;
    r.RhoV = rhoV;
    return r;
}

std::vector<ExpDataRec> Rows(std::vector<ExpDataRec> rows)
{
    // With the unused element in front, row i of a test is element i, and the count passed to
    // MeasuredPointsOf is the number of real rows.
    rows.insert(rows.begin(), ExpDataRec{}); // element 0 is unused
    return rows;
}

// Scales, volume factor and energy factor stay at their defaults. Types that cut at a constant
// temperature or pressure, such as 1 and 4, also need isoT or isoP from the test.
MeasuredPointInput Input(int type)
{
    MeasuredPointInput in;
    in.diagramType = type;
    in.molarMass = PropaneM;
    return in;
}

} // namespace

TEST(MeasuredPoints, IsothermBandTakesRowsStrictlyInsideWithLiquidFirst)
{
    MeasuredPointInput in = Input(1);
    in.isoT = 800;
    // Around 800 K the rows 3 K away are taken and those 4 K and 5 K away are not, so the band
    // reaches more than 3 K but does not include 4 K.
    const auto rows = Rows({Row(797, 5000, 500, 50), Row(800, 6000, 500, 50), Row(803, 7000, 400, 80),
                            Row(805, 8000, 500, 50), Row(796, 8000, 500, 50)});
    const MeasuredPointResult r = MeasuredPointsOf(in, rows, 5);
    EXPECT_TRUE(r.found);
    // Three rows with two phases each give six points: row k, counted from 0, has its liquid at 2k
    // and its vapour at 2k + 1.
    ASSERT_EQ(r.points.size(), 6u);
    EXPECT_NEAR(r.points[0].x, 0.0881912, 1e-6); // liquid of 797 K: 44.0956 / 500
    EXPECT_FLOAT_EQ(r.points[0].y, 5000);
    EXPECT_NEAR(r.points[1].x, 0.881912, 1e-5);  // its vapour
    EXPECT_NEAR(r.points[4].x, 0.110239, 1e-6);  // liquid of 803 K: 44.0956 / 400
    EXPECT_FLOAT_EQ(r.points[5].y, 7000);
}

TEST(MeasuredPoints, RowInsideTheBandWithoutDensitiesCountsWithNoPoint)
{
    MeasuredPointInput in = Input(1);
    in.isoT = 300;
    const MeasuredPointResult r = MeasuredPointsOf(in, Rows({Row(300, 1000, 0, 0)}), 1);
    // For a section diagram found tells that a row lies in the band, not that it gave a point, so
    // it must not be replaced by a test for an empty list.
    EXPECT_TRUE(r.found);
    EXPECT_TRUE(r.points.empty());
    // The same row in the p-v projection gives nothing and counts as nothing.
    EXPECT_FALSE(MeasuredPointsOf(Input(6), Rows({Row(300, 1000, 0, 0)}), 1).found);
}

TEST(MeasuredPoints, TableOfSingleRows)
{
    struct Case {
        int type;
        ExpDataRec row;
        int points;
        float x, y;
    };
    ExpDataRec cpRow = Row(300, 1000, 0, 0);
    cpRow.Cp = 100;
    const Case cases[] = {
        {10, Row(250, 100, 0, 0), 1, 0.004f, 4.6051702f},
        {9, Row(350, 0, 0, 0), 0, 0, 0},
        {9, Row(350, 2000, 0, 0), 1, 350, 2000},
        {8, Row(300, 1000, 490, 20), 2, 300, 20},     // vapour first
        {27, Row(300, 1000, 490, 20), 2, 1000, 20},
        {11, Row(300, 1000, 490, 20), 0, 0, 0},        // no rule
        {302, cpRow, 1, 300, 100},
        {303, Row(300, 1000, 490, 20), 0, 0, 0},       // cp 0
    };
    for (const Case& c : cases) {
        const MeasuredPointResult r = MeasuredPointsOf(Input(c.type), Rows({c.row}), 1);
        ASSERT_EQ(static_cast<int>(r.points.size()), c.points) << "type " << c.type;
        // For the types in this table, unlike the section of type 1, found goes with the points.
        EXPECT_EQ(r.found, c.points > 0) << "type " << c.type;
        if (c.points > 0) {
            // The tolerance grows with the expected value because the table runs from 0.004 to
            // 2000.
            EXPECT_NEAR(r.points[0].x, c.x, 1e-6 * std::abs(c.x) + 1e-9) << "type " << c.type;
            EXPECT_NEAR(r.points[0].y, c.y, 1e-6 * std::abs(c.y) + 1e-9) << "type " << c.type;
        }
    }
}

TEST(MeasuredPoints, SwitchedOffRowsAndRowsBeyondTheListGiveNothing)
{
    const auto rows = Rows({Row(350, 2000, 0, 0, true), Row(360, 2500, 0, 0)});
    // The count of 7 exceeds the two rows held, so the loop over the rows has to stop at the end
    // of the list. The first row is switched off, which leaves the one at 360 K.
    const MeasuredPointResult r = MeasuredPointsOf(Input(9), rows, 7);
    ASSERT_EQ(r.points.size(), 1u);
    EXPECT_FLOAT_EQ(r.points[0].x, 360);
}

TEST(MeasuredPoints, ReducedUnitsScaleTAndPButNotTheDensity)
{
    MeasuredPointInput in = Input(6);
    in.scaleP = 1.0f / 4248;
    // The factor is 220.478 / 44.0956 = 5. The row's vapour density equals the molar mass, so v =
    // 1 and x = 5, while y = 2124 / 4248 = 0.5.
    in.volumeFactor = 220.478 / PropaneM; // reduced volume v / vc
    MeasuredPointResult r = MeasuredPointsOf(in, Rows({Row(300, 2124, 0, 44.0956f)}), 1);
    ASSERT_EQ(r.points.size(), 1u);
    EXPECT_NEAR(r.points[0].x, 220.478 / 44.0956, 1e-5); // v = 1 m^3/kmol
    EXPECT_NEAR(r.points[0].y, 0.5, 1e-6);

    in = Input(4);
    // The new input has dropped the pressure scale and the volume factor, so only scaleT acts: the
    // density stays 490 and y becomes 300 / 369.83 = 0.811.
    in.isoP = 1000;
    in.scaleT = 1.0f / 369.83f;
    r = MeasuredPointsOf(in, Rows({Row(300, 1000, 490, 0)}), 1);
    ASSERT_EQ(r.points.size(), 1u);
    EXPECT_FLOAT_EQ(r.points[0].x, 490);
    EXPECT_NEAR(r.points[0].y, 300 / 369.83, 1e-6);
}

TEST(MeasuredPoints, EnergyDiagramsTakeTheFactorAtTheRowsTemperature)
{
    MeasuredPointInput in = Input(302);
    // The heat capacity is multiplied by this factor: 100 / 44.0956 = 2.2678.
    in.energyFactor = [](double) { return 1 / PropaneM; }; // kJ/kg
    ExpDataRec row = Row(300, 1000, 0, 0);
    row.Cp = 100;
    MeasuredPointResult r = MeasuredPointsOf(in, Rows({row}), 1);
    ASSERT_EQ(r.points.size(), 1u);
    EXPECT_NEAR(r.points[0].y, 2.2678, 5e-5);

    in = Input(13);
    double seenT = 0;
    // Recording the argument proves that the factor is asked for at the temperature of the row,
    // 300 K; the heat of vaporization then becomes 15000 * 0.5 = 7500.
    in.energyFactor = [&](double T) {
        seenT = T;
        return 0.5;
    };
    row.Dhv = 15000;
    r = MeasuredPointsOf(in, Rows({row}), 1);
    ASSERT_EQ(r.points.size(), 1u);
    EXPECT_FLOAT_EQ(r.points[0].y, 7500);
    EXPECT_DOUBLE_EQ(seenT, 300);
}
