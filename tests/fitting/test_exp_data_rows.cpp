// The experimental-data rows without a window: input units, the list's growth, counts of
// given values, the T-y point file and the printed table.
#include "fitting/ExpDataRows.h"

#include <gtest/gtest.h>

namespace {

// The row list and its count are globals, so the fixture puts them back to an empty list around
// each test.
class ExpDataRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Element 0 is a placeholder that keeps the rows numbered from 1. An empty list therefore
        // has one element and a count of 0.
        ExpData.assign(1, ExpDataRec{});
        ExpDataCount = 0;
    }
    // Without this reset, rows added by the last test would stay in the globals for whatever runs
    // next.
    void TearDown() override { SetUp(); }
    void addRow(double T, double p, float rhoV = 0, float rhoL = 0, float dhv = 0, float cp = 0, bool off = false)
    {
        ExpDataRec row;
        row.Off = off;
        row.T = T;
        row.P = p;
        row.RhoV = rhoV;
        row.RhoL = rhoL;
        row.Dhv = dhv;
        row.Cp = cp;
        ExpData.push_back(row);
        // The count leaves out element 0: after the first call the vector has 2 elements and the
        // count is 1.
        ExpDataCount = static_cast<int>(ExpData.size()) - 1;
    }
};

} // namespace

TEST_F(ExpDataRowsTest, InputUnitsToBaseUnits)
{
    EXPECT_DOUBLE_EQ(TemperatureInKelvin(25, TemperatureUnit::Celsius), 298.15);
    EXPECT_DOUBLE_EQ(TemperatureInKelvin(25, TemperatureUnit::Kelvin), 25);
    EXPECT_DOUBLE_EQ(PressureInKPa(760, PressureUnit::Torr), 101.325);
    EXPECT_DOUBLE_EQ(PressureInKPa(2, PressureUnit::Atm), 202.65);
    // rho = M n / V: 18.02 kg/kmol * 1 kmol / 0.01802 m^3
    EXPECT_NEAR(DensityFromVolume(0.01802, 18.02, 1), 1000, 1e-9);
    // Density is proportional to the amount, so half a kmol in the same volume gives half of 1000.
    EXPECT_NEAR(DensityFromVolume(0.01802, 18.02, 0.5), 500, 1e-9);
    // A volume that is not positive gives no density.
    EXPECT_EQ(DensityFromVolume(0, 18.02, 1), 0);
    EXPECT_EQ(DensityFromVolume(-1, 18.02, 1), 0);
    EXPECT_EQ(VolumeFromDensity(0, 18.02, 1), 0);
    EXPECT_FLOAT_EQ(static_cast<float>(VolumeFromDensity(1000, 18.02, 1)), 0.01802f);
}

TEST_F(ExpDataRowsTest, UnitChangesShowRoundedValues)
{
    EXPECT_DOUBLE_EQ(TemperatureShown(298.15, TemperatureUnit::Kelvin), 298.15);
    EXPECT_DOUBLE_EQ(TemperatureShown(298.15, TemperatureUnit::Celsius), 25);
    // Kelvin values are cut to three decimals for display: 300.12349 becomes 300.123.
    EXPECT_DOUBLE_EQ(TemperatureShown(300.12349, TemperatureUnit::Kelvin), 300.123);
    EXPECT_FLOAT_EQ(static_cast<float>(PressureShown(101.325, PressureUnit::Torr)), 760.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(PressureShown(101.325, PressureUnit::Atm)), 1.0f);
    EXPECT_DOUBLE_EQ(PressureShown(1.0000049, PressureUnit::KPa), 1.0);
}

TEST_F(ExpDataRowsTest, GrowingStartsNewRowsEmptyAndActive)
{
    ExpDataRec stale;
    stale.T = 5;
    stale.Off = true;
    ExpData.assign(4, stale); // rows left behind by an earlier list of 3
    ExpDataCount = 1;
    // The vector already has four elements, so resizing alone would leave T = 5 and Off = true in
    // rows 2 and 3. Only rows above the old count of 1 are cleared; row 1 keeps its value.
    SetExpDataCount(3);
    EXPECT_EQ(ExpDataCount, 3);
    ASSERT_EQ(ExpData.size(), 4u);
    EXPECT_EQ(ExpData[1].T, 5);
    EXPECT_EQ(ExpData[2].T, 0);
    EXPECT_FALSE(ExpData[3].Off);
}

TEST_F(ExpDataRowsTest, GivenValuesCountInactiveRowsToo)
{
    addRow(300, 100, 0, 500);
    addRow(310, 0, 0, 490, 0, 0, true);
    // A temperature of 1e-7 is too small to count as given, which is why T counts 2 in three rows.
    addRow(1e-7, 120);
    const auto counts = CountGivenValues();
    // The order is T, p, rhoV, rhoL, dhv, cp. The inactive second row adds to T and rhoL, while
    // its zero pressure is not counted.
    EXPECT_EQ(counts, (std::array<int, 6>{2, 2, 0, 2, 0, 0}));
    // Index 3 is rhoL: 500 + 490, the second from the inactive row.
    EXPECT_DOUBLE_EQ(SumValues()[3], 990);
}

TEST_F(ExpDataRowsTest, CellTextsInTheLocalesFormat)
{
    addRow(298.15, 101.325, 0.5f);
    EXPECT_EQ(ExpCellText(1, 0, ','), "1");
    // Column 1 is empty for an active row.
    EXPECT_EQ(ExpCellText(1, 1, ','), "");
    EXPECT_EQ(ExpCellText(1, 2, ','), "298,15");
    EXPECT_EQ(ExpCellText(1, 4, '.'), "0.5");
}

TEST_F(ExpDataRowsTest, TyExportWritesTYAndZeroForEveryRow)
{
    addRow(300.15, 100, 1, 2);
    addRow(310, 0, 0, 500, 0, 0, true);
    // Numbers have a mantissa below 1 with seven digits, so 300.15 is written as .3001500E+03. A
    // pressure of 0 does not drop the row.
    EXPECT_EQ(ExpDataXYText("comment", 1, ";"),
              "comment\r\n.3001500E+03;.1000000E+03;.0000000E+00\r\n.3100000E+03;.0000000E+00;.0000000E+00\r\n");
    // rho(L) chosen: the liquid density in second place, inactive rows included.
    EXPECT_EQ(ExpDataXYText("", 3, "\t"),
              "\r\n.3001500E+03\t.2000000E+01\t.0000000E+00\r\n.3100000E+03\t.5000000E+03\t.0000000E+00\r\n");
    // No column chosen: y is 0.
    EXPECT_EQ(ExpDataXYText("c", 0, ";").substr(3, 38), ".3001500E+03;.0000000E+00;.0000000E+00");
}

TEST_F(ExpDataRowsTest, PrintedTableHasItsRulesAndColumns)
{
    addRow(300.15, 100, 1.5f, 500, 15000, -2);
    const std::vector<std::string> lines = ExpDataPageLines('.');
    // One data row gives ten lines: three ahead of the first rule, the rule, two heading lines, a
    // rule, a blank line, the row and the closing rule.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[3], std::string(11, ' ') + std::string(88, '_'));
    EXPECT_EQ(lines[4].find("T /"), 19u);
    EXPECT_EQ(lines[4].find("p /"), 32u);
    EXPECT_EQ(lines[4].find("rhoV/"), 47u);
    EXPECT_EQ(lines[4].find("delta(LV)h /"), 73u);
    EXPECT_EQ(lines[5].find("kJ/(kmol K)"), 86u);
    EXPECT_EQ(lines[6], lines[3]);
    EXPECT_EQ(lines[7], "");
    const std::string& row = lines[8];
    EXPECT_EQ(row.substr(0, 12), std::string(11, ' ') + "1");
    // The T and p cells start at 19 and 32, the same offsets as their headings, so moving a column
    // means changing both.
    EXPECT_EQ(row.substr(19, 7), " 300.15");
    EXPECT_EQ(row.substr(32, 4), " 100");
    // The minus sign takes the place of the leading blank that positive numbers have. Nothing
    // follows cp in the row.
    EXPECT_EQ(row.substr(86), "-2");
    EXPECT_EQ(lines[9], lines[3]);
}
