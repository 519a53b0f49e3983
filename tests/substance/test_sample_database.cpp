// The bundled sample database (built from data/substances.csv) and its synonym list.
#include "DatabaseTestSupport.h"
#include "RecordingUi.h"

#include "engine/Substance.h"
#include "engine/VaporPressure.h"
#include "substance/SampleDatabaseCsv.h"
#include "substance/SynonymList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// Builds a version-7 database from the CSV table, loads it, and compares the substance list,
// critical data, synonym and name searches and saturation temperatures with known values. The
// fixture works in a fixed order: reset the global state, copy the synonym list, read the table,
// write the database and load it, each step needing the one before. The tests then read the global
// lists and CurSubstance, which SelectSubstance fills. The last tests use no loaded database and
// feed small, mostly faulty tables to the CSV reader.
const std::string DataDir = std::string(ORVA_SOURCE_DIR) + "/data/";

class SampleDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetDatabaseState();
        ui.folder = dir.str();
        // The synonym list goes into the same folder as the database, which ui.folder names as the
        // program folder.
        std::filesystem::copy_file(DataDir + "SYNOM7.TXT", dir.file("SYNOM7.TXT"));
        std::vector<SubstanceFileRecord> records;
        std::string error;
        // ASSERT stops here on a bad table and prints the reader's own message, since the steps
        // below would only report follow-up errors.
        ASSERT_TRUE(ReadSubstanceCsv(DataDir + "substances.csv", records, error)) << error;
        ASSERT_TRUE(WriteDatabaseFile(7, dir.file("SUBSTANC.Q07"), "ORVA sample data", records, error)) << error;
        bool notFound = false, failed = false;
        LoadDatabaseFile(7, "SUBSTANC.Q07", notFound, failed);
        ASSERT_FALSE(notFound || failed);
    }
    void TearDown() override { ResetDatabaseState(); }

    TempFolder dir;
    RecordingUi ui;
};

TEST_F(SampleDatabaseTest, ListsEverySubstanceOfTheTable)
{
    // The count is asserted because the checks below index the lists up to 45. Positions start at
    // 1 and must equal the numbers in the file.
    ASSERT_EQ(SubstCount, 45);
    for (int i = 1; i <= SubstCount; ++i)
        EXPECT_EQ(SubstNumbers[i], i);
    EXPECT_EQ(SubstNames[1], "Helium");
    EXPECT_EQ(SubstNames[13], "Water");
    EXPECT_EQ(SubstNames[43], "1,1,1,2-Tetrafluoroethane;R134a");
    EXPECT_EQ(SubstNames[45], "Chlorodifluoromethane;R22");
    EXPECT_EQ(SubstFormulas[30], "C10H22");
    EXPECT_EQ(SubstCasNumbers[22], "74-98-6");
}

TEST_F(SampleDatabaseTest, CriticalDataEqualTheTable)
{
    struct Row {
        int index;
        const char* name;
        float M;
        double Tc, Pc;
        float omega;
    };
    // Values as printed in data/substances.csv.
    const Row rows[] = {{13, "Water", 18.0153f, 647.096, 22064.0, 0.3449f},
                        {22, "Propane", 44.0956f, 369.83, 4248.0, 0.1523f},
                        {7, "Nitrogen", 28.0134f, 126.2, 3400.0, 0.0377f}};
    for (const Row& row : rows) {
        int index = row.index;
        // Set to true so that a successful selection has to clear it.
        bool failed = true;
        SelectSubstance(index, failed);
        EXPECT_FALSE(failed);
        EXPECT_EQ(CurSubstance.Name, row.name);
        EXPECT_EQ(CurSubstance.M, row.M) << row.name;
        // The file holds Singles, yet Tc and Pc must equal the decimal value as a double: 647.096,
        // not the nearest Single widened.
        EXPECT_DOUBLE_EQ(CurSubstance.Tc, row.Tc) << row.name;
        EXPECT_DOUBLE_EQ(CurSubstance.Pc, row.Pc) << row.name;
        // Omega is the plain Single widened to double, so the expected value takes the same route;
        // 0.3449 written as a double would not be equal.
        EXPECT_EQ(CurSubstance.Omega, double(row.omega)) << row.name;
    }
}

TEST_F(SampleDatabaseTest, EverySubstanceHasItsSynonymBlock)
{
    for (int i = 1; i <= SubstCount; ++i) {
        std::string cas = SubstCasNumbers[i], header, list;
        bool notFound = false;
        FindSynonymVonCAS(cas, header, list, notFound);
        EXPECT_FALSE(notFound) << SubstNames[i];
        // Cuts the name at the first semicolon: "Chlorodifluoromethane;R22" gives
        // "Chlorodifluoromethane". Without a semicolon find returns npos and substr keeps the
        // whole name.
        const std::string primary = SubstNames[i].substr(0, SubstNames[i].find(';'));
        EXPECT_EQ(header.substr(0, primary.size()), primary);
        EXPECT_GE(list.size(), 4u) << SubstNames[i];
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SampleDatabaseTest, GermanNamesWithAndWithoutUmlautsAndEnglishSynonymsFindOneSubstance)
{
    struct Case {
        const char* typed;
        const char* cas;
    };
    // Each umlaut spelling is paired with its ae form, and several names lead to one CAS number,
    // so a case fails if either spelling or the synonym is not found.
    const Case cases[] = {{"Äthylalkohol", "64-17-5"},         {"Aethylalkohol", "64-17-5"},
                          {"Ethyl alcohol", "64-17-5"},        {"Äthylen", "74-85-1"},
                          {"Aethylen", "74-85-1"},             {"Ethene", "74-85-1"},
                          {"Kohlensäureanhydrid", "124-38-9"}, {"Kohlensaeureanhydrid", "124-38-9"},
                          {"carbon dioxide", "124-38-9"},      {"Diäthyläther", "60-29-7"},
                          {"Stickstoffmonoxyd", "10102-43-9"}, {"Hydrogen sulphide", "7783-06-4"}};
    for (const Case& c : cases) {
        int index = 0;
        bool found = false;
        FindSubstance(c.typed, index, found);
        // Asserted, because index is meaningful only after a hit.
        ASSERT_TRUE(found) << c.typed;
        EXPECT_EQ(SubstCasNumbers[index], c.cas) << c.typed;
    }
    EXPECT_TRUE(ui.messages.empty());
}

// The substance of the sample database with its correlated equations, as a choice of the
// substance and of a correlated equation leaves them.
void SelectWithCorrelatedEquations(int index)
{
    bool failed = true;
    SelectSubstance(index, failed);
    ASSERT_FALSE(failed) << index;
    const SubstanceRecord& s = CurSubstance;
    // The estimates use the critical data and boiling point of the selected substance, so they
    // must follow SelectSubstance and be repeated after each change of substance.
    for (int eq : {6, 7, 8})
        EstimateVaporPressureCoefficients(eq, static_cast<float>(s.Tc), static_cast<float>(s.Pc), s.Tb);
}

TEST_F(SampleDatabaseTest, SaturationTemperatureInvertsEveryVaporPressureEquation)
{
    // tests/tools/vapor_inversion_reference.py: "T" lines give 50 temperatures per substance
    // and equation with p(T) and the expected result (T, or 0 above pc); "P" lines give
    // pressures of 0.5 to 0.99 pc with the root of the equation (0 where it has none).
    std::ifstream in(std::string(ORVA_SOURCE_DIR) + "/tests/tools/vapor_inversion_reference.txt");
    ASSERT_TRUE(in);
    // Equations 1, 2, 5 and 8 are explicit in T; the others are iterated to the tolerance
    // of the program.
    const std::map<int, double> tolerance = {{1, 1e-9}, {2, 1e-9}, {3, 1e-7}, {4, 1e-7},
                                             {5, 1e-6}, {6, 1e-7}, {7, 1e-7}, {8, 1e-9}};
    // No substance has position 0, so the first data line always triggers a selection. Later lines
    // select again only when the substance changes, which saves work where its lines stand
    // together.
    int current = 0, checked = 0;
    std::map<int, int> checkedPerEquation;
    std::vector<std::string> wrong;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string kind, given;
        int index = 0, eq = 0;
        double p = 0, expected = 0;
        // given is read as text because it appears only in the report; the calculation uses p.
        ASSERT_TRUE(fields >> kind >> index >> eq >> given >> p >> expected) << line;
        if (index != current) {
            SelectWithCorrelatedEquations(index);
            current = index;
        }
        const double T = CalcSatTemperature(p, eq, false);
        // An expected 0 means no solution and must be met exactly. Otherwise the tolerance is
        // relative: at 300 K, 1e-7 allows a deviation of 3e-5 K. An equation number outside 1 to 8
        // makes at() throw.
        const bool right = expected == 0 ? T == 0 : std::fabs(T - expected) <= tolerance.at(eq) * expected;
        // Deviations are collected instead of asserted, so one run shows how many lines are wrong
        // and lists the first 30.
        if (!right)
            wrong.push_back(SubstNames[index] + " equation " + std::to_string(eq) + " " + kind + " " + given
                            + ": " + std::to_string(T) + " K");
        ++checked;
        ++checkedPerEquation[eq];
    }
    EXPECT_EQ(checkedPerEquation.size(), 8u);
    // Guards against a shortened reference file, which would otherwise pass with few comparisons.
    EXPECT_GT(checked, 15000);
    std::string first;
    for (std::size_t i = 0; i < wrong.size() && i < 30; ++i)
        first += wrong[i] + "\n";
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << checked << " wrong:\n" << first;
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SampleDatabaseTest, BuiltSampleDatabaseBesideTheProgramsMatches)
{
    const std::string built = std::string(ORVA_BINARY_DIR) + "/SUBSTANC.Q07";
    if (!std::filesystem::exists(built))
        GTEST_SKIP() << "the sample database has not been built";
    // The comparison is byte for byte, so the writer's output must depend on nothing but its
    // input; a date or time in the header would break it.
    EXPECT_EQ(ReadBytes(built), ReadBytes(dir.file("SUBSTANC.Q07")));
}

// A table saved in Windows-1252 holds bytes that are not UTF-8: refused with the place of
// the first one, before any database is written.
TEST(SampleDatabaseCsv, RejectsAByteThatIsNotUtf8WithItsLineAndColumn)
{
    TempFolder dir;
    std::vector<SubstanceFileRecord> records;
    std::string error;
    WriteBytes(dir.file("d.csv"), "Number,NameEnglish,Tc\r\n1,Helium,5.2\r\n2,Neon \xB0" "C,44.4\r\n");
    EXPECT_FALSE(ReadSubstanceCsv(dir.file("d.csv"), records, error));
    EXPECT_NE(error.find("d.csv, line 3, column 8: byte 0xB0 is not UTF-8"), std::string::npos) << error;
    // The header line is checked too: 11 characters precede the byte, which gives column 12.
    WriteBytes(dir.file("e.csv"), "Number,Name\xE4,Tc\n");
    EXPECT_FALSE(ReadSubstanceCsv(dir.file("e.csv"), records, error));
    EXPECT_NE(error.find("line 1, column 12: byte 0xE4"), std::string::npos) << error;
}

TEST(SampleDatabaseCsv, RejectsUnknownColumnsAndBadNumbers)
{
    TempFolder dir;
    std::vector<SubstanceFileRecord> records;
    std::string error;
    WriteBytes(dir.file("a.csv"), "Number,NameEnglish,Tcc\n1,X,5\n");
    EXPECT_FALSE(ReadSubstanceCsv(dir.file("a.csv"), records, error));
    EXPECT_NE(error.find("Tcc"), std::string::npos);
    // 1e39 is a valid double but exceeds the largest Single, about 3.4e38.
    WriteBytes(dir.file("b.csv"), "Number,NameEnglish,Tc\n1,\"A, B\",1e39\n");
    EXPECT_FALSE(ReadSubstanceCsv(dir.file("b.csv"), records, error));
    // The same layout with a number in range is accepted, which shows that the quoted comma was
    // not the reason for the refusal above. It stays part of the name, and the CR at the line end
    // does not disturb the number.
    WriteBytes(dir.file("c.csv"), "Number,NameEnglish,Tc\r\n1,\"A, B\",190.5\r\n");
    ASSERT_TRUE(ReadSubstanceCsv(dir.file("c.csv"), records, error)) << error;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].NameEnglish, "A, B");
    EXPECT_EQ(records[0].V[7], 190.5f);
}

} // namespace
