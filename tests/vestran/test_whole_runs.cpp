// Whole runs of the calculator in a temporary folder against hand-checked files.
//
// The expected files under tests/fixtures/vestran/<case>/ were written by make_expected.py
// in that folder, an independent Python calculation of the ideal-gas closed forms
// (T2/T1 = (p2/p1)^((n-1)/n), w(vol) = R (T2 - T1)/(n - 1), q = c(n) (T2 - T1), ...), and the
// key values were checked by hand:
//   isobar 300 -> 400 K at 100 kPa (kappa 1.4, molar): w(vol) = -R 100 = -831.451,
//     q = cp 100 = 2910.0785, T(mean) = 100/ln(4/3) = 347.6059 K, v1 = R 300/100 = 24.94353;
//   isotherm 100 -> 200 kPa at 300 K: w(vol) = w(prs) = R 300 ln 2 = 1728.954, q = -1728.954,
//     ds = -R ln 2 = -5.763179, both ratios -1;
//   isentropic air 100 -> 500 kPa (R/M = 0.2871032 kJ/(kg K)): T2 = 300 5^(0.4/1.4)
//     = 475.1459 K, q = 0, w(vol) = cv (T2 - T1) = 125.7124 kJ/kg, w(prs) = 1.4 w(vol)
//     = 175.9973 kJ/kg;
//   n = 1.3 from 300 to 400 K, molar input converted to specific with M = 28.0134:
//     p2 = 100 (4/3)^(1.3/0.3) = 347.8574 kPa, c(n) = -cv/3 per kg.
#include "TempFolder.h"
#include "vestran/Vestran.h"

#include <gtest/gtest.h>

namespace {

const std::filesystem::path fixtures = std::filesystem::path(ORVA_FIXTURES_DIR) / "vestran";

struct GoldenCase
{
    const char* name;
    bool hasConvertedCopy;
};

void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name; }

class GoldenRun : public testing::TestWithParam<GoldenCase>
{};

TEST_P(GoldenRun, WritesTheHandCheckedFilesByteForByte)
{
    const std::filesystem::path expected = fixtures / GetParam().name;
    TempFolder folder;
    std::filesystem::copy_file(expected / "TO_XCH.DAT", folder / "TO_XCH.DAT");

    EXPECT_EQ(VESTRAN(folder.path()), 0);

    std::vector<std::string> files{"FROM_XCH.DAT", "WRITEEND.END"};
    if (GetParam().hasConvertedCopy)
        files.push_back("TO_XCH.MOD");
    else
        EXPECT_FALSE(std::filesystem::exists(folder / "TO_XCH.MOD"));
    for (const std::string& file : files)
        EXPECT_EQ(readBytes(folder / file), readBytes(expected / file)) << file;
}

INSTANTIATE_TEST_SUITE_P(IdealGas, GoldenRun,
                         testing::Values(GoldenCase{"isobar", false},     // MODE 0
                                         GoldenCase{"isotherm", false},   // MODE 3
                                         GoldenCase{"isentropic", true},  // MODE 1
                                         GoldenCase{"polytrope", true}),  // MODE 2
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
