#include "mixture_tool/UnitConversion.h"
#include "mixture_tool/UnitTables.h"

#include <gtest/gtest.h>

using namespace Bench9;

namespace {

class UnitTables : public ::testing::Test {
protected:
    void SetUp() override { LiesGroessenTabelle(); }
};

// Index of the unit named name in quantity q, 0 when absent.
int unitIndex(int q, const std::string& name)
{
    for (int u = 1; u <= UnitCount(q); ++u)
        if (UnitNames[q][u] == name)
            return u;
    return 0;
}

} // namespace

TEST_F(UnitTables, QuantityAndUnitCounts)
{
    int units = 0;
    for (int q = 1; q <= QuantityCount; ++q) {
        EXPECT_FALSE(UnitNames[q][0].empty()) << q;
        EXPECT_EQ(UnitFactors[q][0], 0.0);
        units += UnitCount(q);
    }
    EXPECT_EQ(units, 406);
    EXPECT_EQ(UnitNames[1][0], " Length            (SI basic unit)");
    EXPECT_EQ(UnitNames[34][0], " Comparison of Gas Constants");
    EXPECT_TRUE(UnitNames[0][0].empty());
    for (int q : {1, 2, 9, 11, 12, 13}) {
        EXPECT_EQ(UnitCount(q), 24) << q;
        EXPECT_TRUE(UnitNames[q][25].empty());
    }
    EXPECT_EQ(UnitCount(5), 6);
    EXPECT_EQ(UnitCount(34), 10);
    EXPECT_EQ(UnitCount(0), 0);
    EXPECT_EQ(UnitCount(35), 0);
}

TEST_F(UnitTables, NamesKeepTheirExactSpelling)
{
    EXPECT_EQ(UnitNames[1][8], "f = fm (Femtometer)  ");
    EXPECT_EQ(UnitNames[1][20], "geografic mile");
    EXPECT_EQ(UnitNames[7][0], " Luminous Intensity(SI basic unit) ");
    EXPECT_EQ(UnitNames[9][11], "bbl (blue barrel UK) Erdöl");
    EXPECT_EQ(UnitNames[10][16], "ltnf (longton force");
    EXPECT_EQ(UnitNames[5][3], "°C");
    EXPECT_EQ(UnitNames[9][19], "gill (US)");
    // The surface-tension label names millijoules.
    EXPECT_EQ(UnitNames[19][3], "mN/m = mJ/m^2");
}

TEST_F(UnitTables, FactorsAgreeWithPublishedUnitSizes)
{
    auto inUnit = [](int q, const std::string& from, double x, const std::string& to) {
        return ConvertByFactors(q, unitIndex(q, from), x)[unitIndex(q, to)];
    };
    // Dipole moment: 1 D = 3.33564e-30 C m.
    EXPECT_DOUBLE_EQ(inUnit(30, "D (Debye)", 1, "C m"), 3.33564e-30);
    EXPECT_DOUBLE_EQ(inUnit(30, "D (Debye)", 1, "kC m"), 3.33564e-33);
    EXPECT_DOUBLE_EQ(inUnit(30, "D (Debye)", 1, "Fr(anklin) cm"), 1e-18);
    // Energy: 1 t TNT = 4.2e9 J, 1 eV = 1.60219e-19 J.
    EXPECT_NEAR(inUnit(11, "ton TNT (Trinitrotoluene)", 1, "J = N m = W s = V A s"), 4.2e9, 1e-3);
    EXPECT_NEAR(inUnit(11, "eV", 1, "J = N m = W s = V A s"), 1.60219e-19, 1e-32);
    // Surface tension: 1 lbf/ft = 1/(0.22480891 * 0.3048) N/m = 14.5939050859 (python).
    EXPECT_NEAR(inUnit(19, "lbf/ft", 1, "J/m^2 = N/m = kg/s^2"), 14.5939050859, 1e-8);
    // Heat conductivity: 1 W/(m K) = 1e7 erg/s per 100 cm = 1e5 erg/(cm s K).
    EXPECT_DOUBLE_EQ(inUnit(22, "W/(m K)", 1, "erg/(cm s K)"), 1e5);
    // A US gill is 4 US fluid ounces, 118.29411825 cm^3: 1 m^3 = 8453.5056... gills (python).
    EXPECT_NEAR(inUnit(9, "m^3", 1, "gill (US)"), 8453.50567546, 1e-6);
    // Pounds keep their stored, slightly different factors.
    EXPECT_DOUBLE_EQ(inUnit(2, "kg", 1, "lb (pound)"), 2.204622424);
    EXPECT_DOUBLE_EQ(inUnit(2, "kg", 1, "klb (kilopound)"), 1 / 453.59237);
    // The temperature factors are all 1: its formulas convert.
    for (int u = 1; u <= 6; ++u)
        EXPECT_EQ(UnitFactors[5][u], 1.0);
}

TEST_F(UnitTables, GasConstantFactorsFollowR)
{
    // R = 8.3144626 J/(mol K) in each unit, computed with mpmath (30 digits).
    const double expected[] = {0, 8.3144626, 8.3144626, 8.3144626e-5, 1.9858753, 8.2057366e-5,
                               8.4783923e-5, 0.84783923, 0.082057366, 83144.626, 62.363598};
    for (int u = 1; u <= 10; ++u)
        EXPECT_NEAR(UnitFactors[34][u] / expected[u], 1.0, 1e-7) << u;
}

TEST_F(UnitTables, FillingAgainGivesTheSameTables)
{
    auto names = UnitNames;
    auto factors = UnitFactors;
    LiesGroessenTabelle();
    EXPECT_EQ(names, UnitNames);
    EXPECT_EQ(factors, UnitFactors);
}
