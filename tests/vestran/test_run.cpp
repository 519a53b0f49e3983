// Whole runs in a temporary folder: return codes, what each failure leaves behind, the
// point loop and its limits.
#include "TempFolder.h"
#include "vestran/FortranFields.h"
#include "vestran/Vestran.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <type_traits>

namespace {

// Nitrogen from 300 K and 100 kPa, n = 1.3, heated to 400 K in 3 points, molar quantities,
// state 1 as ideal gas, rows of IGRA 6 (T, p, v).
PolyInput heatedPolytrope()
{
    PolyInput in;
    in.STOFF = writeTextField("Nitrogen", STOFF_LENGTH);
    in.IN = 1;
    in.ITP = 1;
    in.IDA1Ber = 1;
    in.IGRA = 6;
    in.IPKTE = 3;
    in.RMM = 28.0134;
    in.T1 = 300;
    in.P1 = 100;
    in.TE = 400;
    in.RKAP = 1.4;
    in.RNX = 1.3;
    in.TREF = in.TU = 298.15;
    in.PREF = in.PU = 101.325;
    return in;
}

// TO_XCH.DAT in the plain layout.
void writeInput(const TempFolder& folder, const PolyInput& in)
{
    std::vector<std::string> lines{writeIntegerField(in.MODE, 3)};
    visitInputRecords(in, [&](const char*, int width, const auto& item) {
        using Item = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<Item, double>)
            lines.push_back(writeE13(item));
        else if constexpr (std::is_same_v<Item, int>)
            lines.push_back(writeIntegerField(item, width));
        else
            lines.push_back(writeTextField(item, width));
    });
    writeBytes(folder / "TO_XCH.DAT", crlfLines(lines));
}

std::string endMarker(const std::string& count)
{
    return crlfLines({"Zahl der Datensaetze im File  ->  from_xch.dat:", count});
}

std::vector<std::string> linesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

struct Outcome
{
    int code;
    bool hasResultFile;
    std::vector<std::string> result;
    std::string endMarker;
};

Outcome runWith(const PolyInput& in)
{
    TempFolder folder;
    writeInput(folder, in);
    Outcome outcome;
    outcome.code = VESTRAN(folder.path());
    outcome.hasResultFile = std::filesystem::exists(folder / "FROM_XCH.DAT");
    outcome.result = linesOf(readBytes(folder / "FROM_XCH.DAT"));
    outcome.endMarker = readBytes(folder / "WRITEEND.END");
    return outcome;
}

bool holdsNoNonNumber(const std::vector<std::string>& lines)
{
    for (std::string line : lines) {
        std::transform(line.begin(), line.end(), line.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        if (line.find("nan") != std::string::npos || line.find("inf") != std::string::npos)
            return false;
    }
    return true;
}

// Head block of a plain result file: 3 counts, 13 end-state values, 9 derivatives.
constexpr std::size_t PLAIN_HEAD_LINES = 25;

TEST(Run, WithoutInputFileWritesOnlyTheEndMarker)
{
    TempFolder folder;
    EXPECT_EQ(VESTRAN(folder.path()), RC_INPUT_NOT_READ);
    EXPECT_FALSE(std::filesystem::exists(folder / "FROM_XCH.DAT"));
    EXPECT_EQ(readBytes(folder / "WRITEEND.END"), endMarker("   0"));
}

TEST(Run, WithoutSecondStateEndsWithCode4)
{
    PolyInput in = heatedPolytrope();
    in.IN = 2;
    const Outcome outcome = runWith(in);
    EXPECT_EQ(outcome.code, RC_NO_EXPONENT);
    EXPECT_FALSE(outcome.hasResultFile);
    EXPECT_EQ(outcome.endMarker, endMarker("   0"));
}

TEST(Run, FailingFirstPointWritesTheHeadBlockOnly)
{
    // An isotherm cannot be run over temperature: its first point at T2 = 300 K fails with
    // p2 and v2 unknown. Head block by hand: T2 300, every other end value 0 (the point was
    // cleared), ideal-gas derivatives at (300 K, 0, 0): 1/T = 1/300, 1/p, -p/v and 2 p/v^2
    // are not numbers and written as asterisks, p/T = v/T = 0.
    PolyInput in = heatedPolytrope();
    in.RNX = 1;
    const std::string zero = "0.0000000E+00";
    const std::string third = "0.3333333E-02";
    const std::string infinite = "*************";
    const std::vector<std::string> expected{
        "  5", "  6", "    0", "0.3000000E+03", zero, zero, zero, zero, zero, zero, zero, zero,
        zero, zero, zero, zero, third, third, infinite, infinite, zero, zero, infinite, zero,
        zero};
    for (int points : {3, 1, 0}) { // the row count never goes below 0
        in.IPKTE = points;
        const Outcome outcome = runWith(in);
        EXPECT_EQ(outcome.code, RC_POINT_FAILED);
        EXPECT_EQ(outcome.result, expected) << points;
        EXPECT_EQ(outcome.endMarker, endMarker("   0")) << points;
    }
}

TEST(Run, IdealGasDerivativesOfATinyVolumeKeepTheirSign)
{
    // 300 K, 1e100 kPa compressed to 2e100 kPa with n = 1.3 (python, mpmath): T2 = 300 *
    // 2^(0.3/1.3) = 352.0381 K, v2 = R T2/p2 = 1.463512e-97 m^3/kmol with R = 8.31451,
    // (dp/dv)T = -p2/v2 = -1.3665755e197, (d2p/dv2)T = 2 p2/v2^2 = 1.8675285e294.
    PolyInput in = heatedPolytrope();
    in.ITP = 2;
    in.P1 = 1e100;
    in.PE = 2e100;
    const Outcome outcome = runWith(in);
    EXPECT_EQ(outcome.code, RC_SUCCESS);
    ASSERT_GT(outcome.result.size(), PLAIN_HEAD_LINES);
    EXPECT_EQ(outcome.result[19], "-.1366575+198");
    EXPECT_EQ(outcome.result[22], "0.1867528+295");

    // Straight to 5e109 kPa (python): T2 = 300 * (5e9)^(0.3/1.3) = 51921.25 K,
    // v2 = 8.633994e-105, -p/v = -5.7910624e213, but 2 p/v^2 = 1.3e318 is beyond the range of
    // numbers: the end state fails and shows asterisks, never a stand-in value.
    in.IPKTE = 0;
    in.PE = 5e109;
    const Outcome overflow = runWith(in);
    EXPECT_EQ(overflow.code, RC_POINT_FAILED);
    ASSERT_EQ(overflow.result.size(), PLAIN_HEAD_LINES);
    EXPECT_EQ(overflow.result[3], "0.5192125E+05");
    EXPECT_EQ(overflow.result[19], "-.5791062+214");
    EXPECT_EQ(overflow.result[22], "*************");
}

TEST(Run, IdealGasDerivativesAreThePlainQuotients)
{
    // State 1 of the run above: v1 = R 300/1e100 = 2.494353e-97, -p/v = -4.0090557e196,
    // 2 p/v^2 = 3.2145054e293 (python).
    const Derivatives d = idealGasDerivatives(300, 1e100, 8.31451 * 300 / 1e100);
    EXPECT_NEAR(d.DPDV / -4.00905565491331820e196, 1.0, 1e-12);
    EXPECT_NEAR(d.D2PDV2 / 3.21450544883849095e293, 1.0, 1e-12);
    EXPECT_NEAR(d.CHI, 1e-100, 1e-112);
    EXPECT_FALSE(isFinite(idealGasDerivatives(300, 1e100, 1e-200)));  // 2 p/v^2 overflows
    EXPECT_FALSE(isFinite(idealGasDerivatives(0, 100, 1)));            // 1/T
}

TEST(Run, PointFailureKeepsTheRowsBeforeIt)
{
    // 300 K down to -1050 K in 10 points: 300, 150, 0 -> the third point has no end value.
    PolyInput in = heatedPolytrope();
    in.IPKTE = 10;
    in.TE = -1050;
    const Outcome outcome = runWith(in);
    EXPECT_EQ(outcome.code, RC_POINT_FAILED);
    ASSERT_EQ(outcome.result.size(), PLAIN_HEAD_LINES);
    EXPECT_EQ(outcome.result[0], "  5");
    EXPECT_EQ(outcome.result[2], "    2");
    EXPECT_EQ(outcome.endMarker, endMarker("   2"));
}

TEST(Run, InputWithoutFiniteResultFailsInsteadOfWritingIt)
{
    struct Case
    {
        const char* what;
        void (*spoil)(PolyInput&);
        int code;
        const char* rows;
    };
    const Case cases[] = {
        {"kappa 1", [](PolyInput& in) { in.RKAP = 1; }, RC_NO_EXPONENT, "   0"},
        {"zero initial pressure", [](PolyInput& in) { in.P1 = 0; }, RC_NO_EXPONENT, "   0"},
        {"zero reference pressure", [](PolyInput& in) { in.PREF = 0; }, RC_NO_EXPONENT, "   0"},
        {"zero reference pressure, state 1 and volumes given",
         [](PolyInput& in) {
             in.IDA1Ber = 2;
             in.V1 = 24.9;
             in.VREF = in.VU = 24.5;
             in.PREF = 0;
         },
         RC_POINT_FAILED, "   0"},
        {"zero molar mass, molar input converted",
         [](PolyInput& in) {
             in.IMS = 2;
             in.RMM = 0;
         },
         RC_NO_EXPONENT, "   0"},
        {"negative temperature ratio under a logarithm",
         [](PolyInput& in) {
             in.IDA1Ber = 2; // no ideal-gas state 1 that would fail before the points
             in.T1 = -300;
             in.ITP = 2;
             in.PE = 200;
         },
         RC_POINT_FAILED, "   0"},
    };
    for (const Case& c : cases) {
        PolyInput in = heatedPolytrope();
        c.spoil(in);
        const Outcome outcome = runWith(in);
        EXPECT_EQ(outcome.code, c.code) << c.what;
        EXPECT_EQ(outcome.hasResultFile, c.code == RC_POINT_FAILED) << c.what;
        if (outcome.hasResultFile) {
            EXPECT_EQ(outcome.result.size(), PLAIN_HEAD_LINES) << c.what;
            EXPECT_TRUE(holdsNoNonNumber(outcome.result)) << c.what;
        }
        EXPECT_EQ(outcome.endMarker, endMarker(c.rows)) << c.what;
    }
}

TEST(Run, CapsTheCurveAtTheCapacityOfTheRowTables)
{
    PolyInput in = heatedPolytrope();
    in.IPKTE = 5000;
    const Outcome outcome = runWith(in);
    EXPECT_EQ(outcome.code, RC_SUCCESS);
    EXPECT_EQ(outcome.result[2], " 1000");
    EXPECT_EQ(outcome.endMarker, endMarker("1000"));
    // The capped curve still spans the whole range: row 1000 at TE.
    const std::string lastRow = outcome.result[PLAIN_HEAD_LINES + 999];
    EXPECT_EQ(lastRow.substr(0, 14), "0.4000000E+03,");
    EXPECT_EQ(lastRow.substr(56), "1000");
    EXPECT_EQ(outcome.result[PLAIN_HEAD_LINES + 1000], ".");
}

TEST(Run, WritesTheRowsTheNumberOfPointsAsksFor)
{
    const struct
    {
        int IPKTE;
        std::vector<std::string> temperatures;
    } cases[] = {
        {5, {"0.3000000E+03", "0.3250000E+03", "0.3500000E+03", "0.3750000E+03", "0.4000000E+03"}},
        {2, {"0.3000000E+03", "0.4000000E+03"}},
        {-3, {"0.3000000E+03", "0.4000000E+03"}}, // like 2
        {1, {"0.3000000E+03"}},                    // only the start point
        {0, {}},                                   // end state and report only
    };
    for (const auto& c : cases) {
        PolyInput in = heatedPolytrope();
        in.IPKTE = c.IPKTE;
        const Outcome outcome = runWith(in);
        EXPECT_EQ(outcome.code, RC_SUCCESS);
        const std::size_t rows = c.temperatures.size();
        EXPECT_EQ(outcome.result[2], writeIntegerField(int(rows), 5));
        EXPECT_EQ(outcome.endMarker, endMarker(writeIntegerField(int(rows), 4)));
        for (std::size_t i = 0; i < rows; ++i) {
            const std::string& row = outcome.result[PLAIN_HEAD_LINES + i];
            EXPECT_EQ(row.size(), 60u);
            EXPECT_EQ(row.substr(0, 13), c.temperatures[i]) << c.IPKTE;
        }
        // The end state is that of the point at 400 K, also without rows.
        EXPECT_EQ(outcome.result[3], "0.4000000E+03") << c.IPKTE;
        EXPECT_EQ(outcome.result[PLAIN_HEAD_LINES + rows], ".") << c.IPKTE;
    }
}

TEST(Run, ReportsFilesThatCannotBeWritten)
{
    {
        TempFolder folder;
        writeInput(folder, heatedPolytrope());
        std::filesystem::create_directory(folder / "FROM_XCH.DAT");
        EXPECT_EQ(VESTRAN(folder.path()), RC_RESULT_NOT_WRITTEN);
        EXPECT_EQ(readBytes(folder / "WRITEEND.END"), endMarker("   3"));
    }
    {
        TempFolder folder;
        writeInput(folder, heatedPolytrope());
        std::filesystem::create_directory(folder / "WRITEEND.END");
        EXPECT_EQ(VESTRAN(folder.path()), RC_END_MARKER_NOT_WRITTEN);
        EXPECT_EQ(linesOf(readBytes(folder / "FROM_XCH.DAT")).front(), "  0");
    }
    {
        TempFolder folder;
        PolyInput in = heatedPolytrope();
        in.MODE = 1;
        writeInput(folder, in);
        std::filesystem::create_directory(folder / "TO_XCH.MOD");
        EXPECT_EQ(VESTRAN(folder.path()), RC_COPY_NOT_WRITTEN);
        EXPECT_FALSE(std::filesystem::exists(folder / "FROM_XCH.DAT"));
        EXPECT_EQ(readBytes(folder / "WRITEEND.END"), endMarker("   0"));
    }
}

TEST(Run, ConvertsMolarInputToSpecificQuantities)
{
    PolyInput in;
    in.RMM = 28;
    in.T1 = 300;
    in.P1 = 100;
    in.V1 = 24.9;
    in.H1 = 56;
    in.D1.DPDV = -4;
    in.D1.D2PDV2 = 0.5;
    in.D1.DVDT = 0.084;
    in.RKAP = 1.4;
    convertToSpecific(in);
    EXPECT_DOUBLE_EQ(in.V1, 24.9 / 28); // 0.889 m^3/kg
    EXPECT_DOUBLE_EQ(in.H1, 2);
    EXPECT_DOUBLE_EQ(in.D1.DPDV, -112);
    EXPECT_DOUBLE_EQ(in.D1.D2PDV2, 0.5 * 784);
    EXPECT_DOUBLE_EQ(in.D1.DVDT, 0.003);
    EXPECT_EQ(in.T1, 300);
    EXPECT_EQ(in.P1, 100);
    EXPECT_EQ(in.RKAP, 1.4);
}

} // namespace
