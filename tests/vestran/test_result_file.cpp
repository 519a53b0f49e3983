// Layout rules of FROM_XCH.DAT that the whole-run files do not reach.
#include "vestran/ResultFile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Compares whole lines, so trailing blanks count.
bool contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool anyStartsWith(const std::vector<std::string>& lines, const std::string& start)
{
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a prefix test.
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

TEST(CurveRow, PutsTheQuantitiesOfTheColumnSetInPlace)
{
    // All values differ, so a quantity in the wrong column shows up; 1/v is 0.25.
    PolyPointResult p;
    p.T2 = 1;
    p.P2 = 2;
    p.V2 = 4;
    p.H2 = 5;
    p.S2 = 6;
    p.EH2 = 7;
    p.U2 = 8;
    using Row = std::array<double, 4>;
    // The parentheses around Row keep its commas from splitting the macro's arguments.
    EXPECT_EQ(curveRow(1, p, 300), (Row{4, 2, 1, 0}));
    EXPECT_EQ(curveRow(2, p, 300), (Row{2, 0.25, 1, 0}));
    EXPECT_EQ(curveRow(3, p, 300), (Row{2, 8, 1, 0}));
    EXPECT_EQ(curveRow(4, p, 300), (Row{4, 1, 2, 0})); // p in Z, nothing in W
    EXPECT_EQ(curveRow(5, p, 300), (Row{0.25, 1, 2, 0}));
    EXPECT_EQ(curveRow(10, p, 300), (Row{1, 8, 2, 0}));
    EXPECT_EQ(curveRow(21, p, 300), (Row{1, 8, 4, 2})); // p in W
    EXPECT_EQ(curveRow(41, p, 300), (Row{4, 8, 1, 2}));
    EXPECT_EQ(curveRow(51, p, 300), (Row{6, 5, 1, 2}));
    // The third argument is the temperature Tu: 300 times the entropy 6 gives 1800.
    EXPECT_EQ(curveRow(52, p, 300), (Row{1800, 7, 1, 2})); // Tu s
    EXPECT_EQ(curveRow(53, p, 300), (Row{5, 7, 1, 2}));
    for (int unlisted : {0, 7, 16, 99, -1})
        EXPECT_EQ(curveRow(unlisted, p, 300), (Row{0, 0, 0, 0})) << unlisted;
    p.V2 = 0;
    EXPECT_EQ(curveRow(5, p, 300)[0], 1e12); // 1/v of a vanishing volume
}

RunData smallRun()
{
    RunData run;
    run.input.MODE = 0;
    run.input.IDA1Ber = 1;
    run.point.T2 = 400;
    return run;
}

TEST(ResultFile, NamesAnUnnamedCompoundAsSeeProgram)
{
    const auto lines = resultFileLines(smallRun());
    // The 11 characters of the substitute name and 29 blanks fill the 40 columns of a compound
    // name.
    EXPECT_TRUE(contains(lines, " Compound                 = see program" + std::string(29, ' ')));
}

TEST(ResultFile, LeavesOutTheLinesOfOtherBasesAndState1Sources)
{
    RunData run = smallRun();
    // Later counts are taken relative to this one, so the test does not depend on the total length
    // of the report.
    const std::size_t withAll = resultFileLines(run).size();

    run.IMS_ = 5; // no basis line
    auto lines = resultFileLines(run);
    EXPECT_EQ(lines.size(), withAll - 1);
    EXPECT_FALSE(anyStartsWith(lines, " All data in"));

    run.input.IDA1Ber = 0; // neither point-1 line
    lines = resultFileLines(run);
    // IMS_ is still 5, so the missing basis line adds to the two point-1 lines.
    EXPECT_EQ(lines.size(), withAll - 3);
    EXPECT_FALSE(anyStartsWith(lines, "   point 1"));

    run.input.IDA1Ber = 3;
    lines = resultFileLines(run);
    EXPECT_TRUE(contains(lines, "   point 1 fixed with z(1) = 0]"));
    EXPECT_FALSE(anyStartsWith(lines, " [->"));
}

TEST(ResultFile, KeepsTheLabelWidths)
{
    const auto lines = resultFileLines(smallRun());
    // Values follow a 28-character label in the process block and a 15-character label in
    // the state and derivative blocks.
    const auto process = std::find(lines.begin(), lines.end(), " Polytropic process data");
    // Must hold before the loop, which steps on from this iterator.
    ASSERT_NE(process, lines.end());
    // The equals sign at index 26 and the blank after it complete the 28-character label.
    for (auto line = process + 3; line != process + 8; ++line)
        EXPECT_EQ(line->rfind("= "), 26u) << *line;
    const auto data = std::find(lines.begin(), lines.end(),
                                "                 Begin z(1)      End z(2)       Delta(12)z(pol)");
    ASSERT_NE(data, lines.end());
    for (auto line = data + 1; line != lines.end() && *line != "."; ++line) {
        // A line holds two 13-character values with 3 blanks between them, 44 characters in all,
        // or a third value after 5 more blanks, 62 in all.
        EXPECT_TRUE(line->size() == 15 + 13 + 3 + 13 || line->size() == 15 + 13 + 3 + 13 + 5 + 13)
            << *line;
        // Holds only while the first value is not negative, because a minus sign would replace the
        // leading zero.
        EXPECT_EQ(line->substr(14, 2), " 0") << *line; // the first value begins in column 16
    }
}

TEST(ResultFile, WritesTheEndMarker)
{
    // The count is right-aligned in four columns.
    EXPECT_EQ(endMarkerLines(12),
              (std::vector<std::string>{"Zahl der Datensaetze im File  ->  from_xch.dat:", "  12"}));
}

} // namespace
