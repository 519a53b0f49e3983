// The synonym display of one CAS number.
#include "DatabaseTestSupport.h"
#include "RecordingUi.h"

#include "engine/Cp1252.h"
#include "substance/SynonymList.h"

#include <gtest/gtest.h>

namespace {

// Each test gets an empty folder, and the lookups find SYNOM7.TXT there through ui.folder. The
// viewer is a global hook that tests fill with lambdas capturing their local variables by
// reference; TearDown clears it so that no later test calls into a finished one.
class SynonymListTest : public ::testing::Test {
protected:
    void SetUp() override { ui.folder = dir.str(); }
    void TearDown() override { ShowSynonymViewer = nullptr; }

    void writeList(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const auto& line : lines)
            text += line + "\r\n";
        WriteBytes(dir.file("SYNOM7.TXT"), Utf8ToCp1252(text));
    }
    // A block is the CAS line, the description, the synonyms and a closing empty line, which the
    // list display counts as a line too.
    std::vector<std::string> block(const std::string& cas, const std::string& desc, int synonyms)
    {
        std::vector<std::string> lines = {cas, desc};
        for (int i = 1; i <= synonyms; ++i)
            lines.push_back("SYNONYM" + std::to_string(i));
        lines.push_back("");
        return lines;
    }
    // The three descriptions differ in their middle parts between the underscores: one for water,
    // none for the unknown substance, three for propane. Propane's 45 synonyms are there to reach
    // the height limit.
    void writeStandardList()
    {
        std::vector<std::string> lines = block("7732-18-5", "_Water_(Wasser)_H2O", 3);
        for (const auto& l : block("00-00-0", "_Unknown_Z", 1))
            lines.push_back(l);
        for (const auto& l : block("74-98-6", "_Propane_[a]_(b)_(Propan)_C3H8", 45))
            lines.push_back(l);
        lines.push_back("END");
        writeList(lines);
    }

    TempFolder dir;
    RecordingUi ui;
};

TEST_F(SynonymListTest, HeaderAndListOfABlock)
{
    writeStandardList();
    std::string cas = " 7732-18-5 ", header, list;
    // Starts as true so that the check below proves the call cleared it.
    bool notFound = true;
    FindSynonymVonCAS(cas, header, list, notFound);
    EXPECT_FALSE(notFound);
    // The CAS text is passed in and out: the blanks around it are gone after the call.
    EXPECT_EQ(cas, "7732-18-5");
    // The description is split at its underscores and the brackets around the middle part are
    // dropped, so "_Water_(Wasser)_H2O" gives three lines before the CAS line.
    EXPECT_EQ(header, "Water\r\nWasser\r\nH2O\r\nCAS-RN: 7732-18-5");
    EXPECT_EQ(list, "SYNONYM1\r\nSYNONYM2\r\nSYNONYM3\r\n\r\n");
}

TEST_F(SynonymListTest, HeaderShowsOnlyTheLastMiddlePart)
{
    writeStandardList();
    bool failed = false;
    const SynonymListView view = ShowSynonyms("74-98-6", failed);
    // Of [a], (b) and (Propan) just the last reaches the header.
    EXPECT_EQ(view.header, "Propane\r\nPropan\r\nC3H8\r\nCAS-RN: 74-98-6");
}

TEST_F(SynonymListTest, ListBoxHeightFollowsTheLinesUpToALimit)
{
    writeStandardList();
    SynonymListView shown;
    ShowSynonymViewer = [&](const SynonymListView& v) { shown = v; };
    // Set to another value first, so that the 0 expected below must come from the call.
    TextViewMode = 1;
    bool failed = false;
    ShowSynonyms("7732-18-5", failed);
    EXPECT_EQ(TextViewMode, 0);
    EXPECT_EQ(shown.caption, " List of synonyms");
    EXPECT_EQ(shown.lines, 4); // three synonyms and the empty line
    EXPECT_EQ(shown.listTop, 1040);
    EXPECT_EQ(shown.listHeight, 960);
    EXPECT_EQ(shown.windowHeight, 3360);

    const SynonymListView many = ShowSynonyms("74-98-6", failed);
    EXPECT_EQ(many.lines, 46);
    // Four lines gave 960, or 240 a line. At that rate 46 lines would need 11040, but the height
    // stops at 9500.
    EXPECT_EQ(many.listHeight, 9500);
}

TEST_F(SynonymListTest, ZeroCasNumberIsLookedUpOtherNonNumbersAreRefused)
{
    writeStandardList();
    bool failed = false;
    EXPECT_EQ(ShowSynonyms("00-00-0", failed).list, "SYNONYM1\r\n\r\n");
    EXPECT_FALSE(failed);
    for (const char* bad : {"ABC", "   ", "", "0-1-2"}) {
        // The recorder lives through the whole loop, so old messages must go before exactly one
        // can be expected.
        ui.messages.clear();
        failed = false;
        EXPECT_TRUE(ShowSynonyms(bad, failed).list.empty());
        EXPECT_TRUE(failed) << bad;
        ASSERT_EQ(ui.messages.size(), 1u) << bad;
        EXPECT_EQ(ui.messages[0].text, "CASRN not given/ not correct");
        EXPECT_EQ(ui.messages[0].title, "WARNING");
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    }
}

TEST_F(SynonymListTest, NumberMissingFromTheListIsReported)
{
    writeStandardList();
    bool shownViewer = false;
    ShowSynonymViewer = [&](const SynonymListView&) { shownViewer = true; };
    bool failed = false;
    // The number is well formed but has no block in the standard list, so the lookup runs to a
    // miss: a message appears and the viewer stays closed.
    ShowSynonyms("50-00-0", failed);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(shownViewer);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "CASRN is still lacking in the list of synonyms\r\nATTENTION!\r\n"
                                   "In this situation you cannot find this substance\r\nvia input of the name.");
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
}

TEST_F(SynonymListTest, MissingFileIsReported)
{
    bool failed = false;
    // No list was written in this test, so the folder is empty.
    ShowSynonyms("7732-18-5", failed);
    EXPECT_TRUE(failed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "synonym file synom7.txt not found,\r\ncall from FindSynonymVonCAS");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
}

} // namespace
