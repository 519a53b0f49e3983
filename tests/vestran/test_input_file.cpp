// Reading TO_XCH.DAT and writing TO_XCH.MOD.
#include "TempFolder.h"
#include "vestran/InputFile.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A TO_XCH.DAT of 50 records: MODE in record 1, the given fields by record number, blank
// fields elsewhere; labelled layouts get a 15-character prefix that the reader skips.
std::string inputFile(const std::string& modeRecord, const std::map<int, std::string>& fields,
                      const std::string& labelText = "")
{
    std::vector<std::string> lines{modeRecord};
    for (int record = 2; record <= INPUT_RECORDS; ++record) {
        const auto field = fields.find(record);
        lines.push_back(labelText + (field == fields.end() ? "" : field->second));
    }
    return crlfLines(lines);
}

struct ReadResult
{
    PolyInput input;
    int error = -1;
};

ReadResult readInput(const TempFolder& folder, const std::string& bytes,
                     const std::string& name = "TO_XCH.DAT")
{
    writeBytes(folder / name, bytes);
    ReadResult result;
    INPFILE(folder.path(), result.input, result.error);
    return result;
}

TEST(INPFILE, ReadsTheFieldInItsColumnsOfEitherLayout)
{
    TempFolder folder;
    const ReadResult plain = readInput(folder, inputFile("  0", {{13, ".2490000E+02"}}));
    EXPECT_EQ(plain.error, 0);
    EXPECT_DOUBLE_EQ(plain.input.V1, 24.9);

    // Labelled: any text in columns 1 to 15, the number in columns 16 to 28.
    for (const std::string label : {"V1 (anf)     = ", "anything at al:"}) {
        const ReadResult labelled =
            readInput(folder, inputFile("  3", {{13, ".2490000E+02 ignored"}}, label));
        EXPECT_EQ(labelled.error, 0);
        EXPECT_DOUBLE_EQ(labelled.input.V1, 24.9) << label;
    }
}

TEST(INPFILE, ReadsNamesNumbersWithoutPointAndBlankFields)
{
    TempFolder folder;
    const ReadResult r = readInput(
        folder, inputFile("  0", {{2, "Methane"}, {5, " 2"}, {9, "  500"}, {11, "2981500"},
                                  {12, ""}}));
    ASSERT_EQ(r.error, 0);
    EXPECT_EQ(r.input.STOFF, "Methane" + std::string(33, ' '));
    EXPECT_EQ(r.input.ITP, 2);
    EXPECT_EQ(r.input.IPKTE, 500);
    EXPECT_DOUBLE_EQ(r.input.T1, 0.29815); // implied point before the last seven digits
    EXPECT_EQ(r.input.P1, 0);
}

TEST(INPFILE, TakesTheModeFromItsThreeColumnsOnly)
{
    TempFolder folder;
    // Blank, 1, blank in columns 1 to 3: MODE 1 (the 2 in column 4 lies outside the field).
    EXPECT_EQ(readInput(folder, inputFile(" 1 2", {})).input.MODE, 1);
    // 1, blank, 2: blanks are ignored, MODE 12 is no layout: nothing else is read.
    const ReadResult other = readInput(folder, inputFile("1 2", {{13, ".2490000E+02"}}));
    EXPECT_EQ(other.error, 0);
    EXPECT_EQ(other.input.MODE, 12);
    EXPECT_EQ(other.input.V1, 0);
}

TEST(INPFILE, TakesTheItemsAfterTheEndOfAShortFileAsZero)
{
    TempFolder folder;
    const ReadResult r = readInput(folder, crlfLines({"  0", "Nitrogen", " 1"}));
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(r.input.IN, 1);
    EXPECT_EQ(r.input.IMS, 0);
    EXPECT_EQ(r.input.T1, 0);
    // A file without any record is no failure either.
    EXPECT_EQ(readInput(folder, "").error, 0);
}

TEST(INPFILE, StopsAtAFieldThatIsNoNumber)
{
    TempFolder folder;
    const ReadResult r = readInput(
        folder, inputFile("  1", {{11, ".3000000E+03"}, {12, "1,5"}, {13, ".2490000E+02"}}));
    EXPECT_EQ(r.error, 1);
    EXPECT_DOUBLE_EQ(r.input.T1, 300);
    EXPECT_EQ(r.input.V1, 0);                  // not read
    EXPECT_EQ(r.input.VREF, 0);                // not completed
    EXPECT_FALSE(std::filesystem::exists(folder / "TO_XCH.MOD"));
}

TEST(INPFILE, FailsWithoutTheFile)
{
    TempFolder folder;
    PolyInput input;
    int error = -1;
    INPFILE(folder.path(), input, error);
    EXPECT_EQ(error, 1);
}

TEST(INPFILE, FindsTheFileWhateverItsLetterCase)
{
    TempFolder folder;
    const ReadResult r = readInput(folder, inputFile("  0", {{13, ".2490000E+02"}}), "to_xch.dat");
    EXPECT_EQ(r.error, 0);
    EXPECT_DOUBLE_EQ(r.input.V1, 24.9);
}

TEST(INPFILE, CompletesTheReferenceVolumesByTheIdealGasLaw)
{
    TempFolder folder;
    const std::map<int, std::string> states{{41, ".2981500E+03"}, {42, ".1013250E+03"},
                                            {46, ".2981500E+03"}, {47, ".1013250E+03"},
                                            {10, ".2800000E+02"}};
    // R T/p = 8.31451 * 298.15/101.325 (python3: 24.46554311867752), per kg / 28.
    const ReadResult molar = readInput(folder, inputFile("  0", states));
    EXPECT_NEAR(molar.input.VREF, 24.46554311867752, 1e-12);
    EXPECT_NEAR(molar.input.VU, 24.46554311867752, 1e-12);

    auto specificStates = states;
    specificStates[4] = " 1";
    const ReadResult specific = readInput(folder, inputFile("  0", specificStates));
    EXPECT_NEAR(specific.input.VREF, 0.8737693970956257, 1e-14);

    // Molar input that the run converts later is completed as molar.
    auto convertedStates = states;
    convertedStates[4] = " 2";
    convertedStates[43] = ".1000000E+01"; // given: kept
    const ReadResult converted = readInput(folder, inputFile("  0", convertedStates));
    EXPECT_EQ(converted.input.VREF, 1.0);
    EXPECT_NEAR(converted.input.VU, 24.46554311867752, 1e-12);
}

TEST(INPFILE, ReportsACopyThatCannotBeWritten)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "TO_XCH.MOD");
    EXPECT_EQ(readInput(folder, inputFile("  1", {})).error, 2);
    EXPECT_EQ(readInput(folder, inputFile("  2", {})).error, 2);
    EXPECT_EQ(readInput(folder, inputFile("  0", {})).error, 0); // no copy wanted
}

TEST(MOD_INPFI, WritesTheOtherLayout)
{
    TempFolder folder;
    PolyInput input;
    input.STOFF = "Argon" + std::string(35, ' ');
    input.IPKTE = 12;
    input.T1 = -298.15;

    input.MODE = 1; // plain input: labelled copy with MODE 3 and the name
    int error = -1;
    MOD_INPFI(folder.path(), input, error);
    ASSERT_EQ(error, 0);
    std::string copy = readBytes(folder / "TO_XCH.MOD");
    EXPECT_EQ(copy.substr(0, 5 + 15 + 40 + 2), "  3\r\nSTOFF        = " + input.STOFF + "\r\n");
    EXPECT_NE(copy.find("\r\nIPKTE (Gra)  =    12\r\n"), std::string::npos);
    EXPECT_NE(copy.find("\r\nT1 (anf)     = -.2981500E+03\r\n"), std::string::npos);

    input.MODE = 2; // labelled input: plain copy with MODE 0 and no name
    MOD_INPFI(folder.path(), input, error);
    ASSERT_EQ(error, 0);
    copy = readBytes(folder / "TO_XCH.MOD");
    EXPECT_EQ(copy.substr(0, 5 + 40 + 2), "  0\r\n" + std::string(40, ' ') + "\r\n");
    EXPECT_NE(copy.find("\r\n   12\r\n"), std::string::npos);
    EXPECT_NE(copy.find("\r\n-.2981500E+03\r\n"), std::string::npos);
}

} // namespace
