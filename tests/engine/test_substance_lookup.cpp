// Finding a substance by name, CAS number, serial number and through the synonym list.
#include "RecordingUi.h"

#include "engine/Cp1252.h"
#include "engine/DatabaseIndex.h"
#include "engine/ProgramData.h"
#include "engine/SubstanceLookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

// A synonym list in the file's own form: Windows-1252, CR LF.
void WriteSynonymFile(const std::filesystem::path& path, const std::vector<std::string>& lines, bool finalLineEnd = true)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += lines[i] + (i + 1 < lines.size() || finalLineEnd ? "\r\n" : "");
    // Binary mode keeps the CR LF pairs as written on every platform. The temporary stream is
    // closed at the end of the statement, so the file is complete when the function returns.
    std::ofstream(path, std::ios::binary) << Utf8ToCp1252(text);
}

// Each block holds a CAS number, a description line and the synonyms, and ends with an empty line;
// END closes the list. Synonyms stand in upper case without blanks or hyphens, since a typed name
// is brought to that form before the comparison. The blank after WASSER breaks the form, and a
// test relies on that line not matching.
const std::vector<std::string> SynonymLines = {
    "107-21-1", "_Ethylene glycol_(Ethylenglykol)_C2H6O2", "ETHYLENGLYCOL", "MONOETHYLENGLYCOL", "",
    "630-08-0", "_Carbon monoxide_(Kohlenmonoxid)_CO", "KOHLENMONOXID", "CARBONMONOXIDE", "",
    "64-19-7", "_Acetic acid_(Essigsäure)_C2H4O2", "ESSIGSÄURE", "ACETICACID", "",
    "111-46-6", "_Diethylene glycol_(Diglykol)_C4H10O3", "OXYDIETHANOL", "",
    "7732-18-5", "_Water_(Wasser)_H2O", "WASSER ", "AQUA", "",
    "END"};

// Stands in for the selection list and its two text fields. An initial "-" or -1 that survives a
// call shows that the call did not set that control.
class FakeChoiceControls : public SubstanceChoiceControls {
public:
    int selected = -1;
    std::string number = "-", name = "-";
    int selectedListEntry() override { return selected; }
    void selectListEntry(int entry) override { selected = entry; }
    void setNumberText(const std::string& text) override { number = text; }
    void setNameText(const std::string& text) override { name = text; }
};

// Gives each test four substances and an empty temporary folder; a test that needs the synonym
// list writes it itself. The lookup finds the folder through RecordingUi, which also collects its
// messages. The index arrays are global, so TearDown shrinks them again.
class LookupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device random;
        folder = std::filesystem::temp_directory_path() / ("orva_lookup_" + std::to_string(random()));
        std::filesystem::create_directories(folder);
        ui.folder = folder.string();
        // SubstCount comes first because ReDimSubstanceIndex sizes the arrays from it, with one
        // extra entry: 4 gives indices 0 to 4. Index 0 holds no substance, as the find functions
        // return 0 for a miss.
        SubstCount = 4;
        ReDimSubstanceIndex();
        const char* names[] = {"", "  Water;Aqua destillata ", "Carbon monoxide", "Ethylene glycol", "Acetic acid"};
        const char* cas[] = {"", "7732-18-5   ", "630-08-0", "107-21-1", "64-19-7"};
        for (int i = 1; i <= 4; ++i) {
            SubstNames[i] = names[i];
            SubstCasNumbers[i] = cas[i];
            SubstNumbers[i] = static_cast<int16_t>(10 * i);
        }
    }
    void TearDown() override
    {
        SubstCount = 0;
        ReDimSubstanceIndex();
        std::filesystem::remove_all(folder);
    }
    void writeSynonyms(const std::vector<std::string>& lines = SynonymLines, bool finalLineEnd = true)
    {
        WriteSynonymFile(folder / SynonymFileName, lines, finalLineEnd);
    }
    // Returns the CAS line of the block that holds the name, or END when none does. The name is
    // taken by value because FindSynonym rewrites it.
    std::string synonymCas(std::string name)
    {
        std::string mainLine, descLine;
        bool err = false;
        FindSynonym(name, mainLine, descLine, err);
        EXPECT_FALSE(err);
        return mainLine;
    }

    std::filesystem::path folder;
    RecordingUi ui;
};

TEST_F(LookupTest, ReDimGivesEmptyEntriesOneToSubstCount)
{
    SubstCount = 2;
    ReDimSubstanceIndex();
    EXPECT_EQ(SubstNames.size(), 3u);
    EXPECT_EQ(SubstNames[2], "");
    EXPECT_EQ(SubstNumbers[1], 0);
}

TEST_F(LookupTest, FindsBySerialNumber)
{
    EXPECT_EQ(FindSubstanceByNumber(30), 3);
    EXPECT_EQ(FindSubstanceByNumber(31), 0);
}

TEST_F(LookupTest, FindsByCasAndTrimsTheCallersText)
{
    // The stored number ends in three blanks and this one in two, so the match needs trailing
    // blanks ignored on both sides.
    std::string cas = "7732-18-5  ";
    EXPECT_EQ(FindSubstanceByCAS(cas), 1);
    EXPECT_EQ(cas, "7732-18-5");
    cas = " 630-08-0";
    EXPECT_EQ(FindSubstanceByCAS(cas), 0) << "leading blanks are not removed";
}

TEST_F(LookupTest, NameThatNormalisesToNothingFindsNothing)
{
    writeSynonyms();
    // An empty normalised name would equal this empty CAS number, or an empty line of the list, if
    // it were compared at all.
    SubstCasNumbers[4] = ""; // a substance without a CAS number
    for (const char* typed : {"", "   ", "-", "()", "[.]", " - ( ) "}) {
        EXPECT_EQ(synonymCas(typed), "END") << '"' << typed << '"';
        ui.messages.clear();
        int index = 2;
        bool found = true;
        FindSubstance(typed, index, found);
        EXPECT_FALSE(found) << '"' << typed << '"';
        ASSERT_EQ(ui.messages.size(), 1u) << '"' << typed << '"';
        EXPECT_EQ(ui.messages[0].text, "Nothing found.");
    }
}

TEST_F(LookupTest, PrimaryNameOrCasIsFoundWithoutTheSynonymList)
{
    // No list is written here, and a search of it would report the missing file, so the absence of
    // messages proves that the database alone gave the answer. "water" has to match although the
    // stored name has leading blanks and a second name after the semicolon.
    for (const char* typed : {"water", "WATER   ", "carbon Monoxide", "64-19-7"}) {
        int index = 0;
        bool found = false;
        FindSubstance(typed, index, found);
        EXPECT_TRUE(found) << typed;
        EXPECT_NE(index, 0) << typed;
    }
    EXPECT_TRUE(ui.messages.empty()) << "no synonym file was needed";
}

TEST_F(LookupTest, SpellingVariantsReachTheSameSynonym)
{
    writeSynonyms();
    struct Case {
        const char* typed;
        const char* cas;
    };
    // Besides case and separators, spelling may differ: a typed Ä also finds E, K finds C, OXYD
    // finds OXID and AE finds Ä. This does not work backwards: Oxydiethanol finds its own
    // spelling, but Oxidiethanol does not find OXYDIETHANOL.
    const Case cases[] = {
        {"Äthylenglykol", "107-21-1"},  {"Ethylen-Glycol", "107-21-1"}, {"ETHYLENGLYCOL", "107-21-1"},
        {"äthylen glykol", "107-21-1"}, {"Kohlenmonoxyd", "630-08-0"},  {"Essigsäure", "64-19-7"},
        {"Essigsaeure", "64-19-7"},     {"acetic acid", "64-19-7"},     {"Oxydiethanol", "111-46-6"},
        {"Oxidiethanol", "END"},        {"Wasser", "END"}, // the synonym line has a trailing blank
        {"aqua", "7732-18-5"},          {"630-08-0", "630-08-0"},       {"Unobtainium", "END"}};
    for (const Case& c : cases)
        EXPECT_EQ(synonymCas(c.typed), c.cas) << c.typed;
}

TEST_F(LookupTest, NameIsNormalisedInPlace)
{
    writeSynonyms();
    std::string name = "Äthylen glykol";
    std::string mainLine, descLine;
    bool err = false;
    FindSynonym(name, mainLine, descLine, err);
    // Only the case and the blank change in the caller's string; Ä and K stay, although the list
    // has the name as ETHYLENGLYCOL.
    EXPECT_EQ(name, "ÄTHYLENGLYKOL");
    EXPECT_EQ(descLine, "_Ethylene glycol_(Ethylenglykol)_C2H6O2");
}

TEST_F(LookupTest, LastBlockWithoutClosingLineIsSearchedToo)
{
    writeSynonyms({"7732-18-5", "_Water_(Wasser)_H2O", "AQUA"}, false);
    EXPECT_EQ(synonymCas("aqua"), "7732-18-5");
    // END comes back although this file has no such line, so it is the search's own answer for a
    // miss. The German name in the description line does not count as a synonym.
    EXPECT_EQ(synonymCas("wasser"), "END");
}

TEST_F(LookupTest, MissingSynonymListIsReported)
{
    std::string name = "aqua", mainLine, descLine;
    bool err = false;
    FindSynonym(name, mainLine, descLine, err);
    EXPECT_TRUE(err);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "the file SYNOM7.TXT was not found in the ORVA directory\r\nSelect the substance from the list.");
    EXPECT_EQ(ui.messages[0].title, "ERROR");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
}

TEST_F(LookupTest, SynonymListIsFoundWhateverTheCaseOfItsName)
{
    WriteSynonymFile(folder / "synom7.txt", SynonymLines);
    EXPECT_EQ(synonymCas("aqua"), "7732-18-5");
}

TEST_F(LookupTest, SynonymOfADatabaseSubstanceSelectsIt)
{
    writeSynonyms();
    FakeChoiceControls controls;
    int index = 0;
    bool found = false;
    FindSubstance("Äthylenglykol", index, found, &controls);
    EXPECT_TRUE(found);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(controls.number, "30");
    // The synonym leads to 107-21-1, the CAS number of substance 3. Its serial number is 30, and
    // its list entry is 2 because the list counts from 0.
    EXPECT_EQ(controls.selected, 2);
}

TEST_F(LookupTest, NothingFoundShowsTheFirstSubstance)
{
    writeSynonyms();
    FakeChoiceControls controls;
    int index = 2;
    bool found = true;
    FindSubstance("Unobtainium", index, found, &controls);
    EXPECT_FALSE(found);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Nothing found.");
    EXPECT_EQ(ui.messages[0].title, "ERROR: Selection of a substance");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(controls.selected, 0);
    EXPECT_EQ(controls.number, "1");
    EXPECT_EQ(controls.name, "Water;Aqua destillata");
}

TEST_F(LookupTest, SubstanceKnownOnlyToTheSynonymListIsNamed)
{
    writeSynonyms();
    // The arrays keep entry 4, so the search must stop at SubstCount and not at the end of the
    // arrays. Substance 2 was selected before, and the controls have to show it afterwards.
    SubstCount = 3; // acetic acid is not in this database
    FakeChoiceControls controls;
    controls.selected = 1;
    int index = 2;
    bool found = true;
    FindSubstance("Essigsaeure", index, found, &controls);
    EXPECT_FALSE(found);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Acetic acid\n(Essigsäure) \n\nCASRN 64-19-7\nC2H4O2");
    EXPECT_EQ(ui.messages[0].title, " This substance is not involved in the database ");
    EXPECT_EQ(controls.number, "20");
    EXPECT_EQ(controls.name, "Carbon monoxide");
}

struct SplitCase {
    const char* line;
    const char* first;
    std::array<std::string, 3> middle;
    const char* last;
};

class SplitAtUnderscoreTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitAtUnderscoreTest, SplitsTheDescriptionLine)
{
    const SplitCase c = GetParam();
    std::string line = c.line, first, last;
    std::array<std::string, 3> middle{"x", "x", "x"};
    SplitAtUnderscore(line, first, middle, last);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(middle, c.middle);
    EXPECT_EQ(last, c.last);
    EXPECT_TRUE(line.empty());
}

// Parts lie between underscores, and (), [] or {} around a middle part is stripped. Only three
// middle parts fit: in the fourth case b, c and d are kept, (e) is dropped, and Z is still the
// last part.
INSTANTIATE_TEST_SUITE_P(
    Table, SplitAtUnderscoreTest,
    ::testing::Values(SplitCase{"_Water", "Water", {"", "", ""}, ""},
                      SplitCase{"_Water_H2O", "Water", {"", "", ""}, "H2O"},
                      SplitCase{"_Water_(Wasser)_H2O", "Water", {"Wasser", "", ""}, "H2O"},
                      SplitCase{"_A_[b]_(c)_{d}_(e)_Z", "A", {"b", "c", "d"}, "Z"},
                      SplitCase{"_A_(Äthan)_Z", "A", {"Äthan", "", ""}, "Z"},
                      SplitCase{"_A_x_Z", "A", {"x", "", ""}, "Z"},
                      SplitCase{"", "", {"", "", ""}, ""}));

} // namespace
