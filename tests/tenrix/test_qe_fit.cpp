/*
 * Checks the path from a qepar text to fitted parameters and back through a result file.
 * ParseQeInput turns the text into a QeInput, whose vapour pressure and liquid density are
 * compared with formulas evaluated separately here. FitQeParameters then works on that input, and
 * QeSaturationPressure must reproduce the vapour pressure from the fit. The last test writes a
 * result file and has Daten_Qe read it, which depends on the global EosNo being set first.
 */
#include "tenrix/QeFit.h"
#include "tenrix/QeInput.h"

#include "engine/EosConstants.h"
#include "engine/ProgramData.h"
#include "engine/QeParameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <fstream>
#include <sstream>

namespace {

// Binary mode keeps the CR LF line ends as they are in the file. A file that cannot be opened
// gives an empty string here, not an error.
std::string ReadFixture(const std::string& name)
{
    std::ifstream in(std::string(ORVA_FIXTURES_DIR) + "/eos/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Propane, Wagner vapour pressure and Rackett liquid density (data/substances.csv).
QeInput Propane(int equationId)
{
    auto in = ParseQeInput(ReadFixture("qepar_propane_wagner.tmp"));
    EXPECT_TRUE(in.has_value());
    // Overrides the id from the file, so one fixture serves both equations.
    in->equationId = equationId;
    return *in;
}

// Wagner vapour pressure of propane evaluated here from the published coefficients.
double PropaneWagner(double T)
{
    // Tc and pc belong to this set of coefficients and differ slightly from the 369.83 and 4248 of
    // the fixture, so they should not be unified. T must not exceed Tc, or the fractional powers
    // of a negative tau give NaN. At 300 K tau is about 0.1889 and the pressure about 998 kPa.
    const double Tc = 369.85, pc = 4247, tau = 1 - T / Tc;
    return pc * std::exp(Tc / T * (-6.76368 * tau + 1.55481 * std::pow(tau, 1.5) - 1.5872 * std::pow(tau, 2.5) -
                                   2.024 * std::pow(tau, 5)));
}

// Rackett density of propane from the published coefficients, kg/m^3.
double PropaneRackett(double T)
{
    // Valid up to 369.83 K, for the same reason as above; 300 K gives about 488.
    return 60.66231692 / std::pow(0.27453, 1 + std::pow(1 - T / 369.83, 0.29359));
}

} // namespace

TEST(QeInput, ReadsTheSubstanceLines)
{
    const QeInput in = Propane(10);
    EXPECT_EQ(in.casNo, "74-98-6     ");
    EXPECT_EQ(in.family, 3);
    EXPECT_NEAR(in.Tc, 369.83, 1e-9);
    EXPECT_NEAR(in.pc, 4248, 1e-9);
    EXPECT_TRUE(in.hasVaporPressure);
    // The ratio is tested against 1, which makes the tolerance relative and equal for pressure and
    // density.
    EXPECT_NEAR(*InputVaporPressure(in, 300) / PropaneWagner(300), 1, 1e-6);
    EXPECT_NEAR(*InputLiquidDensity(in, 300) / PropaneRackett(300), 1, 1e-6);
}

TEST(QeInput, AntoineAndAugustLines)
{
    // log10 p = 5.92828 - 803.997 / (t + 247.04) (propane, Poling); August ln p = 15 - 2500 / T
    QeInput in = Propane(10);
    in.family = 0;
    in.logFlag = 0;
    in.vp = {5.92828, 803.997, 247.04, 0, 0, 0, 0, 0, 0, 0, 169, 247};
    // The constants take t in degrees Celsius, hence the 273.15: the denominator is 204.93, log10
    // p about 2.005 and p about 101.2.
    EXPECT_NEAR(*InputVaporPressure(in, 231.04), std::pow(10.0, 5.92828 - 803.997 / (231.04 - 273.15 + 247.04)), 1e-9);
    in.family = 1;
    in.logFlag = 1;
    in.vp = {15, 2500, 273.15, 0, 0, 0, 0, 0, 0, 0, 231, 369};
    // Here the logarithm is natural and T is in kelvin: 15 - 2500 / 250 = 5, so p is exp(5), about
    // 148.4.
    EXPECT_NEAR(*InputVaporPressure(in, 250), std::exp(15 - 2500.0 / 250), 1e-9);
}

TEST(QeInput, BrokenTextIsRefused)
{
    EXPECT_FALSE(ParseQeInput("10\r\n\"x\"\r\n").has_value());
    EXPECT_FALSE(ParseQeInput("10\r\n\"x\"\r\n0,1,0\r\n1, 2, 3\r\n1,2,3,4,5,6,7,8,9\r\n").has_value());
}

TEST(QeInput, WholeNumbersBeyondTheIntegerRangeAreRefused)
{
    const std::string lines4And5 = "1, 2, 3, 4, 5, 6\r\n1,2,3,4,5,6,7,8,9\r\n";
    struct Case {
        const char* line1;
        const char* line3;
        bool accepted;
    };
    // The first row is the control: it shows that the other lines are readable, so a refusal comes
    // from the large number. 2147483648 is one more than a 32-bit int can hold; converting such a
    // double to int is undefined in C++, so the range has to be checked before the conversion.
    const Case cases[] = {
        {"10", "0,1,3", true},
        {"1e300", "0,1,3", false},
        {"-1e300", "0,1,3", false},
        {"3e9", "0,1,3", false},
        {"10", "1e300,1,3", false},
        {"10", "0,1,-1e300", false},
        {"10", "0,1,2147483648", false},
    };
    for (const Case& c : cases) {
        const auto in = ParseQeInput(std::string(c.line1) + "\r\n\"x\"\r\n" + c.line3 + "\r\n" + lines4And5);
        EXPECT_EQ(in.has_value(), c.accepted) << c.line1 << " / " << c.line3;
    }
}

TEST(QeFit, BothEquationsFollowPropanesVapourPressureWithinOnePercent)
{
    for (int id : {10, 11}) {
        SCOPED_TRACE(id);
        const QeInput in = Propane(id);
        const auto fit = FitQeParameters(in);
        ASSERT_TRUE(fit.has_value());
        EXPECT_GT(fit->zeta, 0.2);
        EXPECT_LT(fit->zeta, 0.4);
        double worst = 0;
        // The bound lies a little above 0.95 so that rounding in the repeated additions cannot
        // drop the last point. The range is about 185 to 351 K, below both critical temperatures
        // in use.
        for (double Tr = 0.5; Tr <= 0.9501; Tr += 0.025) {
            const double T = Tr * 369.83;
            const auto p = QeSaturationPressure(in, *fit, T);
            ASSERT_TRUE(p.has_value()) << T;
            worst = std::max(worst, std::fabs(*p / PropaneWagner(T) - 1));
        }
        EXPECT_LT(worst, 0.01);
    }
}

// Each input lacks one thing the fit needs: the vapour pressure, the density coefficients or the
// critical pressure. The result must be empty rather than a fit on zeros.
TEST(QeFit, MissingDataGiveNoParameters)
{
    QeInput noLine6 = Propane(10);
    noLine6.hasVaporPressure = false;
    EXPECT_FALSE(FitQeParameters(noLine6).has_value());
    QeInput noDensity = Propane(11);
    noDensity.rhoL = {};
    EXPECT_FALSE(FitQeParameters(noDensity).has_value());
    QeInput noPc = Propane(10);
    noPc.pc = 0;
    EXPECT_FALSE(FitQeParameters(noPc).has_value());
}

// A CAS text with a double quote, a comma and a letter beyond ASCII, as the main program
// writes it into qepar.tmp (between quotes, Windows-1252): the result file that comes back
// is read by the main program's own reader with every parameter.
TEST(QeFit, ResultFileWithAnOddCasTextIsReadBack)
{
    std::string text = ReadFixture("qepar_propane_wagner.tmp");
    const std::string cas = "\"74-98-6     \"";
    ASSERT_NE(text.find(cas), std::string::npos);
    // The new text also has 12 characters between its outer quotes. Its inner quote and comma must
    // not end the field.
    text.replace(text.find(cas), cas.size(), "\"7\"4,98-\xC4    \"");
    const auto parsed = ParseQeInput(text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->casNo, "7\"4,98-\xC4    ");

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orva_tenrix_" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    // The global is put back at the end for later tests. The checks in the loop are EXPECTs, so a
    // failed one still reaches the restore and the removal of the folder.
    const int eosNo = EosNo;
    for (int id : {10, 11}) {
        SCOPED_TRACE(id);
        QeInput in = *parsed;
        in.equationId = id;
        // Five different numbers for equation 11 reveal swapped positions; equation 10 carries a
        // temperature factor of 0.
        const QeFitResult fit{0.5, -0.25, 0.125, 0.3, id == 11 ? 0.0625 : 0.0};
        std::string file = (folder / QeResultFileName(in)).string();
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before Daten_Qe opens it.
        std::ofstream(file, std::ios::binary) << QeResultFileText(in, fit);

        // Equation 10 is read back under EosNo 7 and equation 11 under 8.
        EosNo = id == 11 ? 8 : 7;
        QeParamRecord rec{};
        int err = 0;
        Daten_Qe(file, rec, err);
        EXPECT_EQ(err, 0);
        EXPECT_EQ(rec[QePos::Alpha1], 0.5);
        EXPECT_EQ(rec[QePos::Alpha2], -0.25);
        EXPECT_EQ(rec[QePos::Alpha3], 0.125);
        EXPECT_EQ(rec[QePos::ZetaC], 0.3);
        EXPECT_EQ(rec[QePos::TempFactor], fit.tempFactor);
    }
    EosNo = eosNo;
    std::filesystem::remove_all(folder);
}
