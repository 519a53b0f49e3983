// The private one-substance database file: written by our writer, read back by our reader.
#include "DatabaseTestSupport.h"
#include "RecordingUi.h"

#include "engine/Substance.h"
#include "substance/PrivateDatabaseFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A substance with a distinct value in every field the database holds. The doubles and
// the 4-decimal fields are chosen so that a Single holds them to 4 decimals.
SubstanceRecord FullSubstance()
{
    SubstanceRecord s;
    s.Name = "Testane";
    s.Formula = "C3H8";
    s.Structure = "CH3-CH2-CH3";
    s.CasNo = "74-98-6";
    s.M = 44.0956f;
    s.Tb = 231.1f;
    s.Ttp = 85.5f;
    s.Ptp = 1.7e-7f;
    s.Spare94 = 86.0f;
    s.DHf = -104680.0f;
    s.DGf = -24390.0f;
    s.S0 = 270.2f;
    s.Tc = 369.83;
    s.Pc = 4248.0;
    s.RhoC = 220.5;
    // 0.15234375 is 39/256, which binary floating point holds exactly, so it passes from double to
    // Single and back unchanged.
    s.Omega = 0.15234375;
    s.WatsonRef = {19040.0f, 231.0f};
    s.AntoineLo = {6.0f, 803.8f, 246.99f, 164, 249};
    s.AntoineHi = {6.1f, 900.5f, 250.5f, 250, 360};
    // 1e-37 lies just above the smallest normal Single, about 1.18e-38, so a writer that turned
    // tiny values into zero would be noticed.
    s.FrostKalkwarf = {1.5f, -2.5f, 273.15f, 4.5f, 1e-37f, -5.5f, 6.5f, 7.5f, 8.5f, 86, 369};
    s.Wagner = {-6.76f, 1.55f, -1.51f, 2.5f, -1.76f, 5.0f, 0.125f, 7.0f, 369.85f, 4247.66f, 145, 369};
    s.RhoL = {1.25f, 2.25f, 3.25f, 4.25f, 5.25f, 6.25f, 7.25f, 369.83f, 86, 369};
    s.RhoS.V = {700.5f, -0.5f, 0.25f, 0.125f, 0, 0, 0, 0};
    s.RhoS.TLo = 20;
    s.RhoS.THi = 85;
    s.Dhv = {29209.0f, 0.5f, 0.78237f, -0.77319f, 0.39246f, 0.125f, 369.83f, 86, 369};
    s.CpIdPoly = {{28.5f, 0.125f, 1e-5f, -2e-8f, 3e-12f}, 50, 1000};
    s.CpIdSinh = {{59.19f, 319.96f, 1779.0f, 180.0f, 814.0f}, 200, 1500};
    s.CpL = {{62.98f, 113.63f, -633.2f, 1978.5f, 0.25f}, 85, 360};
    s.CpS = {{1.5f, 2.5f, 3.5f, 4.5f, 5.5f}, 20, 85};
    return s;
}

void ExpectBlock(const AntoineBlock& a, const AntoineBlock& b, const char* what)
{
    // std::tie builds tuples of references, so the five members are compared one after another
    // with exact equality, and what names the block in a failure message.
    EXPECT_EQ(std::tie(a.A, a.B, a.C, a.TLo, a.THi), std::tie(b.A, b.B, b.C, b.TLo, b.THi)) << what;
}

// Compares with exact equality instead of a tolerance, since a value that went through the file as
// a Single has to come back the same. Pass withStructure as false for version 6, where reading
// does not deliver the structure. The August coefficients are left out: FullSubstance does not set
// them, and the round-trip test looks at them separately.
void ExpectSameDatabaseFields(const SubstanceRecord& a, const SubstanceRecord& b, bool withStructure)
{
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Formula, b.Formula);
    if (withStructure) {
        EXPECT_EQ(a.Structure, b.Structure);
    }
    EXPECT_EQ(a.CasNo, b.CasNo);
    EXPECT_EQ(std::tie(a.M, a.Tb, a.Ttp, a.Ptp, a.Spare94, a.DHf, a.DGf, a.S0),
              std::tie(b.M, b.Tb, b.Ttp, b.Ptp, b.Spare94, b.DHf, b.DGf, b.S0));
    EXPECT_EQ(std::tie(a.Tc, a.Pc, a.RhoC, a.Omega), std::tie(b.Tc, b.Pc, b.RhoC, b.Omega));
    EXPECT_EQ(a.WatsonRef, b.WatsonRef);
    ExpectBlock(a.AntoineLo, b.AntoineLo, "AntoineLo");
    ExpectBlock(a.AntoineHi, b.AntoineHi, "AntoineHi");
    const auto& f = a.FrostKalkwarf;
    const auto& g = b.FrostKalkwarf;
    EXPECT_EQ(std::tie(f.A, f.B, f.C, f.D, f.E, f.F, f.G, f.H, f.I, f.TLo, f.THi),
              std::tie(g.A, g.B, g.C, g.D, g.E, g.F, g.G, g.H, g.I, g.TLo, g.THi));
    const auto& w = a.Wagner;
    const auto& x = b.Wagner;
    EXPECT_EQ(std::tie(w.A1, w.A2, w.A3, w.n3, w.A4, w.n4, w.A5, w.n5, w.TcStar, w.pcStar, w.TLo, w.THi),
              std::tie(x.A1, x.A2, x.A3, x.n3, x.A4, x.n4, x.A5, x.n5, x.TcStar, x.pcStar, x.TLo, x.THi));
    const auto& r = a.RhoL;
    const auto& q = b.RhoL;
    EXPECT_EQ(std::tie(r.A, r.B, r.C, r.D, r.E, r.F, r.G, r.TcStar, r.TLo, r.THi),
              std::tie(q.A, q.B, q.C, q.D, q.E, q.F, q.G, q.TcStar, q.TLo, q.THi));
    EXPECT_EQ(std::tie(a.RhoS.V, a.RhoS.TLo, a.RhoS.THi), std::tie(b.RhoS.V, b.RhoS.TLo, b.RhoS.THi));
    const auto& d = a.Dhv;
    const auto& e = b.Dhv;
    EXPECT_EQ(std::tie(d.A, d.alpha, d.beta, d.C, d.D, d.E, d.TcStar, d.TLo, d.THi),
              std::tie(e.A, e.alpha, e.beta, e.C, e.D, e.E, e.TcStar, e.TLo, e.THi));
    // The four heat-capacity blocks have the same members, so one loop over pointers to members
    // covers them.
    for (auto block : {&SubstanceRecord::CpIdPoly, &SubstanceRecord::CpIdSinh, &SubstanceRecord::CpL, &SubstanceRecord::CpS})
        EXPECT_EQ(std::tie((a.*block).C, (a.*block).TLo, (a.*block).THi),
                  std::tie((b.*block).C, (b.*block).TLo, (b.*block).THi));
}

// The writer takes its values from the global CurSubstance and, when a database is open, also from
// the selected record, so each test must start and end with that state reset. ui.folder is set to
// the temporary folder because a bare file name is resolved against it.
class PrivateFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetDatabaseState();
        ui.folder = dir.str();
    }
    void TearDown() override { ResetDatabaseState(); }

    // Loads path and selects its substance 1.
    void loadAndSelect(int version, const std::string& path)
    {
        bool notFound = false, failed = false;
        LoadDatabaseFile(version, path, notFound, failed);
        ASSERT_FALSE(notFound || failed);
        // The global index itself is passed, so the selected position is also on record for code
        // that reads CurSubstIndex later, not just for this call.
        CurSubstIndex = 1;
        SelectSubstance(CurSubstIndex, failed);
    }

    TempFolder dir;
    RecordingUi ui;
};

TEST_F(PrivateFileTest, WrittenAndReadBackGivesTheSameValuesInBothVersions)
{
    for (int version : {7, 6}) {
        // Filled again for each version, because reading the file back overwrites CurSubstance.
        CurSubstance = FullSubstance();
        const std::string path = dir.file("PRIVATE.Q0" + std::to_string(version));
        ASSERT_TRUE(WritePrivateDatabaseFile(version, path));
        EXPECT_TRUE(ui.messages.empty());
        // Emptied before reading, so that matching values can come only from the file and not from
        // what was in memory.
        CurSubstance = {};
        CurSubstance.Structure = "CH3-CH2-CH3"; // a version-6 read leaves it as it was
        loadAndSelect(version, path);
        EXPECT_EQ(SubstCount, 1);
        EXPECT_EQ(SubstNumbers[1], 1);
        ExpectSameDatabaseFields(CurSubstance, FullSubstance(), version == 7);
        // FullSubstance leaves August unset and the record was cleared above, so a nonzero value
        // shows that loading and selecting derived it.
        EXPECT_NE(CurSubstance.August.A, 0.0f);
        // Without this the version-7 file would still be open when the version-6 pass writes, and
        // its record would serve as the basis.
        CloseDatabaseFile();
    }
}

TEST_F(PrivateFileTest, RecordIsBasedOnTheOpenDatabaseRecordWithTheCurrentValuesOverIt)
{
    // The number 5 and the list of synonyms are there to be changed: the written record must carry
    // number 1 and only the current name.
    SubstanceFileRecord stored = NamedRecord(5, "Propane;R290;Dimethylmethane", "74-98-6");
    stored.NameGerman = "Propan;Dimethylmethan";
    stored.Structure = "database structure";
    stored.Text41A = "spare text";
    stored.V[12] = 12.5f;      // kept by the writer
    stored.V[93] = 0.5f;       // triple-point pressure, kept
    stored.V[109] = 400.0f;    // second Watson point, kept
    stored.V[141] = 141.0f;    // unused, kept
    stored.V[90] = 270.0f;     // entropy
    WriteBytes(dir.file("DB.Q07"), DatabaseBytes(7, 1, {stored}));
    loadAndSelect(7, dir.file("DB.Q07"));
    ASSERT_EQ(CurSubstance.Name, "Propane");

    // From here the current values are made to differ from the stored record. The entropy,
    // structure, formula, lower density limit and enthalpy must reach the file; the triple-point
    // pressure must not, and the NaN must arrive as 0.
    CurSubstance.S0 = 271.5f;
    CurSubstance.Structure = "edited structure";
    CurSubstance.Ptp = 0.75f;
    CurSubstance.Formula = "C3H8ABCDEFGH";
    CurSubstance.RhoL.TLo = 273;
    CurSubstance.DHf = 1e-37f;
    CurSubstance.Omega = std::numeric_limits<double>::quiet_NaN();
    ASSERT_TRUE(WritePrivateDatabaseFile(7, "MINE.Q07")) << "a bare name goes into the program folder";

    const std::string bytes = ReadBytes(dir.file("MINE.Q07"));
    // A header and one substance, 950 bytes each, give 1900 bytes.
    ASSERT_EQ(bytes.size(), 2u * 950);
    const SubstanceFileRecord header = DecodeFileRecord(7, bytes.substr(0, 950));
    const SubstanceFileRecord written = DecodeFileRecord(7, bytes.substr(950));
    EXPECT_EQ(header.Number, 1);
    EXPECT_EQ(header.NameEnglish, std::string(60, ' '));
    // The header's formula field holds text shaped like 03-07-2024: hyphens at positions 2 and 5,
    // ten characters, then six blanks up to the field width of 16. The digits depend on the day of
    // the run, so only the fixed characters are checked.
    EXPECT_EQ(header.Formula.substr(2, 1) + header.Formula.substr(5, 1), "--");
    EXPECT_EQ(header.Formula.substr(10), std::string(6, ' '));
    EXPECT_EQ(written.Number, 1);
    // 12 characters plus 4 blanks fill the 16-character field.
    EXPECT_EQ(written.Formula, "C3H8ABCDEFGH    ");
    // 7 characters plus 53 blanks make 60, so the synonyms stored after the first semicolon are
    // gone. The German name below keeps its synonym, since it comes from the database record.
    EXPECT_EQ(written.NameEnglish, "Propane" + std::string(53, ' '));
    EXPECT_EQ(written.NameGerman.substr(0, 22), "Propan;Dimethylmethan ");
    // The blank after the last letter shows that the longer database text was replaced completely
    // and does not show through behind the new one.
    EXPECT_EQ(written.Structure.substr(0, 17), "edited structure ");
    EXPECT_EQ(written.Text41A.substr(0, 10), "spare text");
    EXPECT_EQ(written.V[90], 271.5f) << "the edited entropy is saved";
    EXPECT_EQ(written.V[93], 0.5f) << "the triple-point pressure stays the database's";
    EXPECT_EQ(written.V[12], 12.5f);
    EXPECT_EQ(written.V[109], 400.0f);
    EXPECT_EQ(written.V[141], 141.0f);
    // The temperature limit is an integer in memory and a Single in the file.
    EXPECT_EQ(written.V[22], 273.0f);
    EXPECT_EQ(written.V[86], 1e-37f);
    EXPECT_EQ(written.V[10], 0.0f) << "no NaN reaches the file";
}

TEST_F(PrivateFileTest, TwoSavesOfTheSameSubstanceGiveTheSameRecord)
{
    CurSubstance = FullSubstance();
    ASSERT_TRUE(WritePrivateDatabaseFile(7, dir.file("A.Q07")));
    ASSERT_TRUE(WritePrivateDatabaseFile(7, dir.file("B.Q07")));
    // The first 950 bytes are the header with its date-like text, which could differ between two
    // saves around midnight, so only the substance record is compared.
    EXPECT_EQ(ReadBytes(dir.file("A.Q07")).substr(950), ReadBytes(dir.file("B.Q07")).substr(950));
}

TEST_F(PrivateFileTest, RefusesTheOpenDatabaseAndLeavesItWhole)
{
    const std::vector<SubstanceFileRecord> substances = {NamedRecord(1, "Argon", "7440-37-1"),
                                                         NamedRecord(2, "Neon", "7440-01-9")};
    WriteBytes(dir.file("OPEN.Q07"), DatabaseBytes(7, 2, substances));
    // The bytes are kept from before the load, so the final comparison would notice any change to
    // the file, even one of the same length.
    const std::string before = ReadBytes(dir.file("OPEN.Q07"));
    loadAndSelect(7, dir.file("OPEN.Q07"));
    // The refusal has to come before the target is opened for writing, since truncating it would
    // destroy the database that is still in use.
    EXPECT_FALSE(WritePrivateDatabaseFile(7, dir.file("OPEN.Q07")));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(ReadBytes(dir.file("OPEN.Q07")), before);
}

TEST_F(PrivateFileTest, ReportsAFailedWrite)
{
    CurSubstance = FullSubstance();
    EXPECT_FALSE(WritePrivateDatabaseFile(7, dir.file("no such folder/X.Q07")));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
    // The last part is the system's own error text for a missing path, appended to the program's
    // message.
    EXPECT_EQ(ui.messages[0].text, "The file " + dir.file("no such folder/X.Q07") +
                                       " cannot be saved.\r\nNo file can be created in its folder: "
                                       "No such file or directory");
}

TEST(PrivateFileDate, IsMonthDayYear)
{
    std::tm date{};
    // tm_year counts from 1900, so 2024 is stored as 124. tm_mon counts from 0, so 2 means March
    // and prints as 03, while tm_mday counts from 1 and 7 prints as 07.
    date.tm_year = 2024 - 1900;
    date.tm_mon = 2;
    date.tm_mday = 7;
    EXPECT_EQ(PrivateFileDate(date), "03-07-2024");
}

} // namespace
