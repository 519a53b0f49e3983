// Decoding of hand-made substance records and loading of database files.
#include "DatabaseTestSupport.h"
#include "RecordingUi.h"

#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "engine/VaporPressure.h"
#include "substance/SubstanceChoice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Checks the way of a substance from a file record into the program's globals. The decoding tests
// fill a record in memory, pass it to DecodeSubstanceRecord and read CurSubstance, VpEqCode, VcExp
// and CpAvailable. The loading tests write whole database files into a temporary folder, open them
// with LoadDatabaseFile and pick entries by their position in the file. Both groups work on the
// same global state, so their fixtures reset it before and after a test. A selection needs a
// loaded database, and a load that fails must leave the one before it usable.
class DecodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetDatabaseState();
        // An empty substance makes sure that a value found after decode() comes from this record
        // and not from the test before.
        CurSubstance = {};
        record.NameEnglish = "Propane;R290;Dimethylmethane";
        record.NameGerman = "Propan";
        // Critical temperature in K and critical pressure in kPa. With both set the record counts
        // as complete; a test that wants the missing flag has to take one of them away.
        record.V[7] = 369.83f;
        record.V[8] = 4248.0f;
    }
    void TearDown() override { ResetDatabaseState(); }
    // Returns the flag for missing critical data, starting from false on every call. CurSubstance
    // is not emptied in between, so a second decode() in a test works on what the first one left.
    bool decode(int version = 7)
    {
        bool missing = false;
        DecodeSubstanceRecord(version, record, missing);
        return missing;
    }
    SubstanceFileRecord record;
};

struct FourDecimalCase {
    float stored;
    double kept;
};

class FourDecimalTest : public DecodeTest, public ::testing::WithParamInterface<FourDecimalCase> {};

// Expected values: the stored Single (exact binary value from Python's struct module)
// rounded by hand to 4 decimals.
TEST_P(FourDecimalTest, MolarMassCriticalTemperatureAndPressureKeepFourDecimals)
{
    const auto c = GetParam();
    // The same stored Single goes into molar mass, Tc and pc, which shows that all three are
    // rounded alike.
    record.V[1] = record.V[7] = record.V[8] = c.stored;
    decode();
    EXPECT_DOUBLE_EQ(CurSubstance.Tc, c.kept);
    EXPECT_DOUBLE_EQ(CurSubstance.Pc, c.kept);
    // Molar mass is compared in single precision. Tc and pc must hit the decimal value as doubles:
    // merely widening 190.56456f would give 190.56455993, not 190.5646.
    EXPECT_FLOAT_EQ(CurSubstance.M, float(c.kept));
}

// The first two rows lie on either side of 190.56455, so one goes up and the other down. Near 4600
// neighbouring Singles are 1/2048 apart: 4600.12345f is stored as 4600.12353515625 and gives
// 4600.1235.
INSTANTIATE_TEST_SUITE_P(Table, FourDecimalTest,
                         ::testing::Values(FourDecimalCase{190.56456f, 190.5646}, // stored 190.56455993...
                                           FourDecimalCase{190.56454f, 190.5645}, // stored 190.56454467...
                                           FourDecimalCase{126.19995f, 126.2},    // stored 126.19995117...
                                           FourDecimalCase{4600.12345f, 4600.1235},
                                           FourDecimalCase{18.01528f, 18.0153}));

struct LimitCase {
    float stored;
    int16_t limit;
};

class LimitTest : public DecodeTest, public ::testing::WithParamInterface<LimitCase> {};

// Sends one value through the limits of two unrelated equation blocks, so that both are held to
// the same conversion to 16 bits.
TEST_P(LimitTest, LimitsRoundHalfToEvenAndFallBackToZeroOutside16Bits)
{
    const auto c = GetParam();
    record.V[40] = c.stored;  // low-pressure Antoine TLo
    record.V[123] = c.stored; // solid density TLo
    decode();
    EXPECT_EQ(CurSubstance.AntoineLo.TLo, c.limit);
    EXPECT_EQ(CurSubstance.RhoS.TLo, c.limit);
}

// Halves go to the even neighbour: 272.5 gives 272, 273.5 gives 274 and -5.5 gives -6. The largest
// value that fits is 32767; 32768 must become 0 and not wrap round to a negative limit, and NaN is
// treated like a number out of range.
INSTANTIATE_TEST_SUITE_P(Table, LimitTest,
                         ::testing::Values(LimitCase{273.0f, 273}, LimitCase{272.5f, 272}, LimitCase{273.5f, 274},
                                           LimitCase{273.4f, 273}, LimitCase{-5.5f, -6}, LimitCase{0.5f, 0},
                                           LimitCase{32767.0f, 32767}, LimitCase{32768.0f, 0}, LimitCase{-32769.0f, 0},
                                           LimitCase{1e30f, 0}, LimitCase{std::numeric_limits<float>::quiet_NaN(), 0}));

TEST_F(DecodeTest, NamesTakeThePrimaryNameOfTheCurrentLanguage)
{
    decode();
    EXPECT_EQ(CurSubstance.Name, "Propane");
    // The language flag is read during decoding, so the record is decoded again after the switch.
    // In the first pass the English field was cut at its first semicolon, which drops R290 and
    // Dimethylmethane.
    EnglishNames = false;
    decode();
    EXPECT_EQ(CurSubstance.Name, "Propan");
}

TEST_F(DecodeTest, ZeroBytesInTheNameFieldCountAsBlanks)
{
    // Five letters and 55 zero bytes. The count constructor is needed because a literal containing
    // zero bytes would end at the first of them.
    record.NameEnglish = std::string("Argon") + std::string(55, '\0');
    decode();
    EXPECT_EQ(CurSubstance.Name, "Argon");
}

TEST_F(DecodeTest, TextFieldsAreCutAndTrimmed)
{
    // 14 characters; the decoder keeps 12, so the final XY is lost. The CAS number below fills its
    // 12 characters with blanks, which are trimmed.
    record.Formula = "C10H22O2N2S2XY";
    record.CasNo = "74-98-6     ";
    record.Structure = "CH3-CH2-CH3";
    decode();
    EXPECT_EQ(CurSubstance.Formula, "C10H22O2N2S2");
    EXPECT_EQ(CurSubstance.CasNo, "74-98-6");
    EXPECT_EQ(CurSubstance.Structure, "CH3-CH2-CH3");
}

TEST_F(DecodeTest, VersionSixKeepsTheStructureText)
{
    // Set before decoding, because the test is about what stays: a version 6 record must not
    // overwrite the structure, not even with an empty text.
    CurSubstance.Structure = "kept";
    record.Structure = "ignored";
    decode(6);
    EXPECT_EQ(CurSubstance.Structure, "kept");
}

TEST_F(DecodeTest, MissingCriticalTemperatureIsReportedButEverythingElseIsRead)
{
    // A zero Tc raises the flag but does not stop the decoder. The values set below lie before and
    // after V[7] in the record and must all arrive.
    record.V[7] = 0;
    record.V[1] = 44.0956f;
    record.V[11] = 231.1f;
    record.V[37] = 6.8f;
    EXPECT_TRUE(decode());
    EXPECT_FLOAT_EQ(CurSubstance.M, 44.0956f);
    EXPECT_FLOAT_EQ(CurSubstance.Tb, 231.1f);
    EXPECT_FLOAT_EQ(CurSubstance.AntoineLo.A, 6.8f);
    EXPECT_EQ(CurSubstance.Name, "Propane");

    record.V[7] = 369.83f;
    // A pressure this small counts as missing too, so the check is a threshold and not a
    // comparison with exactly zero.
    record.V[8] = 5e-7f;
    EXPECT_TRUE(decode());
    record.V[8] = 4248.0f;
    EXPECT_FALSE(decode());
}

TEST_F(DecodeTest, Value94FallsBackToTheTriplePointTemperature)
{
    record.V[92] = 83.8f;
    // Zero means that no value is stored; 83.8 from V[92] then serves both fields. A stored 90
    // further down is taken as it is and no longer replaced.
    record.V[94] = 0;
    decode();
    EXPECT_FLOAT_EQ(CurSubstance.Spare94, 83.8f);
    EXPECT_FLOAT_EQ(CurSubstance.Ttp, 83.8f);
    record.V[94] = 90.0f;
    decode();
    EXPECT_FLOAT_EQ(CurSubstance.Spare94, 90.0f);
}

TEST_F(DecodeTest, SecondWatsonPointAppliesOnlyWithinTwoKelvinOfTheBoilingPoint)
{
    record.V[11] = 300.0f;
    record.V[106] = 30000.0f;
    record.V[107] = 280.0f;
    record.V[108] = 29000.0f;
    // |302 - 300| = 2 is not below the limit, so the pair 30000 at 280 K stays, although 280 K is
    // farther from the boiling point. With 301.5 the distance is 1.5 and the second pair replaces
    // heat and temperature together.
    record.V[109] = 302.0f; // exactly 2 K away: the first point stays
    decode();
    EXPECT_EQ(CurSubstance.WatsonRef, (std::array<float, 2>{30000.0f, 280.0f}));
    record.V[109] = 301.5f;
    decode();
    EXPECT_EQ(CurSubstance.WatsonRef, (std::array<float, 2>{29000.0f, 301.5f}));
}

TEST_F(DecodeTest, AugustLinePassesThroughBoilingAndCriticalPoint)
{
    // With these numbers Tb Tc / (Tb - Tc) is -500, so B is -500 ln(5000 / 101.325), about
    // -1949.43, and A is ln(5000) + 3.899, about 12.416.
    record.V[11] = 250.0f;
    record.V[7] = 500.0f;
    record.V[8] = 5000.0f;
    decode();
    // B = Tb Tc ln(pc/101.325)/(Tb - Tc), A = ln(pc) - B/Tc, evaluated with mpmath (30 digits).
    EXPECT_FLOAT_EQ(CurSubstance.August.B, -1949.43000945093f);
    EXPECT_FLOAT_EQ(CurSubstance.August.A, 12.4160532103181f);
    EXPECT_EQ(VpEqCode, "AUG");

    // The divisor Tb - Tc would be zero here. Both constants must come out as 0, and the equation
    // code falls back to the mark for none, padded with a blank to three characters.
    record.V[11] = 500.0f; // Tb = Tc: no line
    decode();
    EXPECT_EQ(CurSubstance.August.A, 0.0f);
    EXPECT_EQ(CurSubstance.August.B, 0.0f);
    EXPECT_EQ(VpEqCode, "<> ");
}

TEST_F(DecodeTest, SinhCoshCharacteristicTemperatureIsPositive)
{
    record.V[70] = 33.0f;
    // The sign of the stored temperature is dropped. A stored 0 becomes 0.1 as long as V[70] holds
    // a value; once V[70] is 0 as well, the block counts as absent and the 0 stays.
    record.V[72] = -2610.5f;
    decode();
    EXPECT_FLOAT_EQ(CurSubstance.CpIdSinh.C[2], 2610.5f);
    record.V[72] = 0;
    decode();
    EXPECT_FLOAT_EQ(CurSubstance.CpIdSinh.C[2], 0.1f);
    record.V[70] = 0;
    decode();
    EXPECT_FLOAT_EQ(CurSubstance.CpIdSinh.C[2], 0.0f);
}

TEST_F(DecodeTest, DerivedValuesFollowTheRecord)
{
    record.V[1] = 44.0f;
    record.V[9] = 220.0f;
    record.V[62] = 29.0f;
    record.V[67] = 200.0f;
    record.V[34] = -5.0f; // a negative Frost-Kalkwarf limit still counts
    decode();
    // Molar mass over critical density: 44 / 220 = 0.2. With a density of 0 the division is left
    // out and the result is 0 instead of infinity.
    EXPECT_DOUBLE_EQ(VcExp, 0.2);
    EXPECT_TRUE(CpAvailable[0]);
    EXPECT_FALSE(CpAvailable[1]);
    EXPECT_EQ(VpEqCode, "FRO");
    record.V[9] = 0;
    decode();
    EXPECT_EQ(VcExp, 0.0);
}

TEST_F(DecodeTest, NonFiniteValuesReadAsZero)
{
    // Infinity and NaN must end here as zeros, or they would spread into every value calculated
    // from them.
    record.V[10] = std::numeric_limits<float>::infinity();
    record.V[14] = std::numeric_limits<float>::quiet_NaN();
    decode();
    EXPECT_EQ(CurSubstance.Omega, 0.0);
    EXPECT_EQ(CurSubstance.RhoL.A, 0.0f);
}

// ---- Loading ----

class LoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetDatabaseState();
        // Makes the temporary folder the program folder, where a file name without a path is
        // looked up.
        ui.folder = dir.str();
    }
    void TearDown() override { ResetDatabaseState(); }

    // Writes the file and returns its full path. The count in the header is passed apart from the
    // records, so that a test can announce more records than it writes.
    std::string makeDatabase(const std::string& name, int version, int headerCount,
                             const std::vector<SubstanceFileRecord>& records)
    {
        WriteBytes(dir.file(name), DatabaseBytes(version, headerCount, records));
        return dir.file(name);
    }
    // Opens the database that a later failing load must leave untouched.
    void loadFirst()
    {
        bool notFound = false, failed = false;
        LoadDatabaseFile(7, makeDatabase("FIRST.Q07", 7, 2, first), notFound, failed);
        ASSERT_FALSE(notFound || failed);
    }
    void expectFirstStillLoaded()
    {
        EXPECT_EQ(SubstCount, 2);
        EXPECT_EQ(SubstNames[1], "Argon");
        EXPECT_EQ(SubstNames[2], "Water;Dihydrogen oxide");
        EXPECT_EQ(DbFileQ07, dir.file("FIRST.Q07"));
        int index = 2;
        bool failed = false;
        // Count, names and path alone would not show that records can still be fetched. The flag
        // is left unchecked because these records carry no critical data, which raises it although
        // the record is read.
        SelectSubstance(index, failed);
        EXPECT_EQ(CurSubstance.Name, "Water");
    }

    TempFolder dir;
    RecordingUi ui;
    // The serial numbers 7 and 13 differ from the positions 1 and 2 on purpose, so that mixing up
    // the two shows.
    std::vector<SubstanceFileRecord> first = {NamedRecord(7, "Argon", "7440-37-1"),
                                              NamedRecord(13, "Water;Dihydrogen oxide", "7732-18-5")};
};

TEST_F(LoadTest, BuildsTheIndexOfEverySubstance)
{
    // Leading blanks and trailing zero bytes must vanish from the name, and the 16-letter formula
    // is cut to 12.
    auto padded = NamedRecord(3, std::string("  Neon") + std::string(20, '\0'), "7440-01-9");
    padded.Formula = "ABCDEFGHIJKLMNOP";
    first.push_back(padded);
    // Both flags start as true, so the test also proves that a good load clears them.
    bool notFound = true, failed = true;
    LoadDatabaseFile(7, makeDatabase("ALL.Q07", 7, 3, first), notFound, failed);
    ASSERT_FALSE(notFound);
    ASSERT_FALSE(failed);
    EXPECT_EQ(SubstCount, 3);
    // Entry 0 is a filler, which makes positions start at 1. The numbers keep the order of the
    // file and are not sorted.
    EXPECT_EQ(SubstNumbers, (std::vector<int16_t>{0, 7, 13, 3}));
    EXPECT_EQ(SubstNames[2], "Water;Dihydrogen oxide");
    EXPECT_EQ(SubstNames[3], "Neon");
    EXPECT_EQ(SubstFormulas[3], "ABCDEFGHIJKL");
    EXPECT_EQ(SubstCasNumbers[1], "7440-37-1");
    EXPECT_EQ(DbVersion, 7);
    EXPECT_TRUE(DbLoaded);
    EXPECT_EQ(DbFileQ07, dir.file("ALL.Q07"));
}

TEST_F(LoadTest, VersionSixFilesLoadWithTheirOwnLayout)
{
    bool notFound = false, failed = false;
    LoadDatabaseFile(6, makeDatabase("OLD.Q06", 6, 2, first), notFound, failed);
    ASSERT_FALSE(notFound || failed);
    EXPECT_EQ(SubstNames[2], "Water;Dihydrogen oxide");
    EXPECT_EQ(DbFileQ06, dir.file("OLD.Q06"));
    // The selection shows that fetching a single record follows the version 6 layout too, not just
    // building the index.
    int index = 1;
    SelectSubstance(index, failed);
    EXPECT_EQ(CurSubstance.Name, "Argon");
    EXPECT_EQ(CurSubstance.CasNo, "7440-37-1");
}

TEST_F(LoadTest, BareNameIsFoundInTheProgramFolderWhateverItsCase)
{
    // The returned path is dropped: the loader gets the bare upper-case name and has to find the
    // lower-case file itself.
    makeDatabase("substanc.q07", 7, 2, first);
    bool notFound = false, failed = false;
    LoadDatabaseFile(7, "SUBSTANC.Q07", notFound, failed);
    EXPECT_FALSE(notFound || failed);
    EXPECT_EQ(SubstCount, 2);
}

// One row of a failing load. In headerCount, -1 means that no file is written and 99 that the file
// is cut to 100 bytes; other values go into the header. recordsPresent may be 2 at most, since the
// records are taken from the fixture's two.
struct BadFileCase {
    const char* what;
    int headerCount;
    int recordsPresent;
    bool notFound, failed;
};

class BadFileTest : public LoadTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadFileTest, LeavesTheOpenDatabaseAndItsIndexInUse)
{
    const auto c = GetParam();
    loadFirst();
    std::vector<SubstanceFileRecord> records(first.begin(), first.begin() + c.recordsPresent);
    std::string path = c.headerCount == -1 ? dir.file("MISSING.Q07") : makeDatabase("BAD.Q07", 7, c.headerCount, records);
    // Replaces the file just made by 100 blanks, too few for a header to be read.
    if (c.headerCount == 99) // a file too short for its header
        WriteBytes(path, std::string(100, ' '));
    bool notFound = false, failed = false;
    LoadDatabaseFile(7, path, notFound, failed);
    EXPECT_EQ(notFound, c.notFound) << c.what;
    EXPECT_EQ(failed, c.failed) << c.what;
    expectFirstStillLoaded();
}

// The two flags part the cases: notFound for a missing file or a count of zero or less, failed for
// a file that ends too early. The negative count is -5 because -1 is taken as the mark for no
// file.
INSTANTIATE_TEST_SUITE_P(Table, BadFileTest,
                         ::testing::Values(BadFileCase{"missing file", -1, 0, true, false},
                                           BadFileCase{"header count 0", 0, 2, true, false},
                                           BadFileCase{"negative count", -5, 0, true, false},
                                           BadFileCase{"truncated: 2 of 3 records", 3, 2, false, true},
                                           BadFileCase{"no whole header", 99, 0, false, true}));

TEST_F(LoadTest, SelectSubstanceShowsTheNameAndEvaluatesTheDataSituation)
{
    loadFirst();
    std::string shown;
    int evaluations = 0;
    // Both hooks write into locals of this test, so they are good for calls made while it runs.
    DatabaseHooks.showSubstanceName = [&](const std::string& name) { shown = name; };
    DatabaseHooks.evaluateDataSituation = [&] { ++evaluations; };
    int index = 2;
    bool failed = false;
    SelectSubstance(index, failed);
    // Missing critical data is reported, yet the selection goes through: the name is shown and the
    // evaluation runs once.
    EXPECT_TRUE(failed) << "the hand-made record has no critical data";
    EXPECT_EQ(shown, "Water");
    EXPECT_EQ(evaluations, 1);

    index = 0;
    SelectSubstance(index, failed);
    EXPECT_EQ(evaluations, 1) << "index 0 does nothing";
}

// The correlated equations pass through the normal boiling point of the substance they were
// computed for. After a substance without one, none of them may still describe the one before.
TEST_F(LoadTest, AChosenSubstanceWithoutTbHasNoCorrelatedEquationOfTheOneBefore)
{
    SubstanceFileRecord propane = NamedRecord(22, "Propane", "74-98-6");
    propane.V[7] = 369.83f;
    propane.V[8] = 4248.0f;
    propane.V[11] = 231.04f;
    SubstanceFileRecord butane = NamedRecord(23, "n-Butane", "106-97-8");
    // V[11] stays 0, while Tc and pc are present, so that the missing boiling point alone decides
    // the outcome.
    butane.V[7] = 425.12f;
    butane.V[8] = 3796.0f; // no normal boiling temperature
    bool notFound = false, failed = false;
    LoadDatabaseFile(7, makeDatabase("TWO.Q07", 7, 2, {propane, butane}), notFound, failed);
    ASSERT_FALSE(notFound || failed);

    // The equation number is global and is put back after the loop for the tests that follow.
    const int vpEqNo = VpEqNo;
    for (int eq : {6, 7, 8}) {
        SCOPED_TRACE(eq);
        VpEqNo = eq;
        // The argument is the position in the file, 1 for propane, and not its serial number 22.
        AcceptSubstance(1);
        // 101.325 kPa is the pressure of the normal boiling point, so an equation drawn through
        // that point must return V[11], 231.04 K. For butane the same call gives 0, which stands
        // for no result.
        EXPECT_NEAR(CalcSatTemperature(101.325, eq, false), 231.04, 0.01);
        AcceptSubstance(2);
        EXPECT_EQ(CalcSatTemperature(101.325, eq, false), 0.0);
        bool err = false;
        EXPECT_EQ(CalcVaporPressure(250, eq, false, err), 0.0);
        EXPECT_TRUE(err);
        CalcVpSlope(250, eq, err);
        EXPECT_TRUE(err);
    }
    VpEqNo = vpEqNo;
}

TEST_F(LoadTest, SelectingAnIndexOutsideTheDatabaseChangesNothing)
{
    loadFirst();
    CurSubstance.Name = "before";
    // One past the last of two entries, and one below zero. Unlike index 0, which is passed over
    // quietly, both are reported as failed.
    for (int index : {3, -1}) {
        bool failed = false;
        SelectSubstance(index, failed);
        EXPECT_TRUE(failed);
        EXPECT_EQ(CurSubstance.Name, "before");
    }
}

} // namespace
