// The editors' shared table core: clipboard rows, planned pastes, cell numbers, the stable
// sort, removing a range of rows, print columns and printing a page text.
#include "fitting/TableEditing.h"
#include "fitting/TablePrinting.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include "engine/NumberFormat.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Layout shared by the paste tests: columns 0 and 1 are labels that take no input, columns 2 and 3
// hold x and y as single-precision numbers. PlanPaste uses it to decide which pasted cells become
// values and which are dropped.
constexpr std::array<ColumnKind, 4> XYColumns{ColumnKind::Label, ColumnKind::Label, ColumnKind::Single,
                                              ColumnKind::Single};

std::string Repeat(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

} // namespace

TEST(ClipboardRows, LineEndsOfEveryKindAndOneTrailingEndIgnored)
{
    using Rows = std::vector<std::vector<std::string>>;
    // CR LF has to count as one line end; taken as two it would put an empty row between the data
    // rows.
    EXPECT_EQ(ClipboardRows("1.5\t100\r\n3\t4\r\n"), (Rows{{"1.5", "100"}, {"3", "4"}}));
    // A lone CR and a lone LF each end a row, even mixed in one text, and rows may differ in
    // length.
    EXPECT_EQ(ClipboardRows("1\t2\r3\t4\n5"), (Rows{{"1", "2"}, {"3", "4"}, {"5"}}));
    EXPECT_EQ(ClipboardRows("1\t2"), (Rows{{"1", "2"}}));
    // Only the line end of the last row is ignored: a second one leaves an empty row.
    EXPECT_EQ(ClipboardRows("1\r\n\r\n"), (Rows{{"1"}, {""}}));
    // Empty text still gives one row with one empty cell, so the result has a row even then.
    EXPECT_EQ(ClipboardRows(""), (Rows{{""}}));
}

TEST(ClipboardText, TabBetweenCellsCrLfBetweenRows)
{
    // An empty cell keeps its tab, so the cells behind it stay in their columns. No line end
    // follows the last row.
    EXPECT_EQ(ClipboardText({{"1", "", "2,5"}, {"2", "", "3"}}), "1\t\t2,5\r\n2\t\t3");
}

TEST(CellNumber, CommaIsAPointAndRangesAreChecked)
{
    struct Case {
        const char* text;
        Precision precision;
        bool ok;
        double value;
    };
    // 1E39 lies beyond the largest single (about 3.4E38) but fits a double, and 1E400 is beyond
    // both. Text without a number, such as "abc", is accepted as 0 and not refused.
    const Case cases[] = {
        {"1,5", Precision::Single, true, 1.5},     {" -2.5E-3", Precision::Single, true, -0.0025},
        {"\n7", Precision::Single, true, 7},       {"abc", Precision::Single, true, 0},
        {"1E39", Precision::Single, false, 0},     {"1E39", Precision::Double, true, 1e39},
        {"1E400", Precision::Double, false, 0},    {"3.4E38", Precision::Single, true, 3.4e38},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows that the value is written in every case: a refused number leaves 0
        // here, not the old content.
        double value = -1;
        EXPECT_EQ(ReadCellNumber(c.text, c.precision, value), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
}

TEST(PlanPaste, ThreeLinesIntoAnEmptyListGiveThreeRows)
{
    PastePlan plan;
    std::string message;
    ASSERT_TRUE(PlanPaste(Repeat("1.5\t100\r\n", 3), 0, 0, 2, XYColumns, plan, message));
    EXPECT_EQ(plan.rowCount, 3);
    ASSERT_EQ(plan.values.size(), 6u);
    // Values come row by row, x before y, so line r has its x at index 2 * r and its y right
    // behind. Planned rows count from 1, while columns keep the grid's count from 0.
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(plan.values[2 * r].row, r + 1);
        EXPECT_EQ(plan.values[2 * r].column, 2);
        EXPECT_DOUBLE_EQ(plan.values[2 * r].value, 1.5);
        EXPECT_DOUBLE_EQ(plan.values[2 * r + 1].value, 100);
    }
}

TEST(PlanPaste, ALastPointWhoseSumIsZeroSurvives)
{
    PastePlan plan;
    std::string message;
    // The last line adds up to 1 + -1 = 0. It must still count as a row, so the end of the data
    // cannot be found by looking for a zero sum.
    ASSERT_TRUE(PlanPaste("2\t3\r\n1\t-1\r\n", 0, 0, 2, XYColumns, plan, message));
    EXPECT_EQ(plan.rowCount, 2);
    ASSERT_EQ(plan.values.size(), 4u);
    EXPECT_DOUBLE_EQ(plan.values[2].value, 1);
    EXPECT_DOUBLE_EQ(plan.values[3].value, -1);
}

TEST(PlanPaste, FromTheCurrentCellCellsBeyondTheLastColumnAndLabelColumnsDrop)
{
    PastePlan plan;
    std::string message;
    // From the y column only the first cell of each line arrives.
    ASSERT_TRUE(PlanPaste("7\t8\r\n9\t10", 5, 3, 3, XYColumns, plan, message));
    EXPECT_EQ(plan.rowCount, 5);
    ASSERT_EQ(plan.values.size(), 2u);
    EXPECT_EQ(plan.values[0].row, 4);
    EXPECT_EQ(plan.values[0].column, 3);
    EXPECT_DOUBLE_EQ(plan.values[1].value, 9);
    // From the line-number column the first two cells land on labels.
    ASSERT_TRUE(PlanPaste("1\t\t2,5\t3", 1, 0, 0, XYColumns, plan, message));
    // The plan is filled anew by each successful call; values added to those of the paste before
    // would make four here.
    ASSERT_EQ(plan.values.size(), 2u);
    EXPECT_DOUBLE_EQ(plan.values[0].value, 2.5);
    EXPECT_DOUBLE_EQ(plan.values[1].value, 3);
}

TEST(PlanPaste, MoreThan32767RowsOrANumberOutOfRangeIsRefused)
{
    PastePlan plan;
    // An impossible count that must still be there after the refusal: a refused paste leaves the
    // plan untouched.
    plan.rowCount = -5;
    std::string message;
    EXPECT_FALSE(PlanPaste(Repeat("1\t2\r\n", 32768), 0, 0, 2, XYColumns, plan, message));
    EXPECT_NE(message.find("32767"), std::string::npos);
    EXPECT_EQ(plan.rowCount, -5);
    EXPECT_TRUE(PlanPaste(Repeat("1\t2\r\n", 32767), 0, 0, 2, XYColumns, plan, message));
    EXPECT_EQ(plan.rowCount, 32767);
    EXPECT_TRUE(PlanPaste("1\t2\r\n", 32767, 32766, 2, XYColumns, plan, message));
    EXPECT_FALSE(PlanPaste("1\t2\r\n3\t4", 32767, 32766, 2, XYColumns, plan, message));

    EXPECT_FALSE(PlanPaste("1\t2\r\n3\t1E39\r\n", 0, 0, 2, XYColumns, plan, message));
    EXPECT_EQ(message.substr(0, 7), "line 2:");
}

TEST(StableSortRows, EqualKeysKeepTheirOrder)
{
    struct Row {
        double x;
        char y;
    };
    // Index 0 is no row of the list, and with a count of 4 the entry at index 5 lies behind it.
    // Both have keys that would move them if they were sorted too.
    std::vector<Row> rows{{0, '-'}, {3, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {-9, 'z'}};
    StableSortRows(rows, 4, [](const Row& r) { return r.x; });
    std::string order;
    for (int i = 1; i <= 4; ++i)
        order += rows[i].y;
    // The keys in order are 1 (b), 1 (d), 2 (c), 3 (a); b stays before d because it came first.
    EXPECT_EQ(order, "bdca");
    EXPECT_EQ(rows[0].y, '-');
    EXPECT_EQ(rows[5].y, 'z'); // beyond the count nothing moves
}

TEST(RemoveRows, TheRowsBehindMoveUp)
{
    std::vector<int> rows{0, 1, 2, 3, 4, 5};
    int count = 5;
    RemoveRows(rows, count, 2, 4);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 5}));
}

TEST(PrintLine, TextsStartAtTheirColumns)
{
    // Columns count from 1: eleven blanks put "3" in column 12, and seven more fill columns 13 to
    // 19.
    EXPECT_EQ(PrintLine().at(12, "3").at(20, " 1.5").text(), std::string(11, ' ') + "3" + std::string(7, ' ') + " 1.5");
    // A text that reaches the next column is followed by one blank.
    EXPECT_EQ(PrintLine().at(1, "12345").at(3, "x").text(), "12345 x");
    // A number that is not negative gets a blank in place of the sign, so digits line up below
    // each other.
    EXPECT_EQ(PrintedNumber(-0.25, Precision::Single, ','), "-0,25");
    EXPECT_EQ(PrintedNumber(1.5, Precision::Single, '.'), " 1.5");
}

TEST(PrintTextLines, APrinterThatCannotStartIsReported)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist, so the PDF cannot be opened and the failure has to come back as
    // false.
    printer.setOutputFileName(QStringLiteral("/no/such/folder/page.pdf"));
    EXPECT_FALSE(PrintTextLines(printer, {"line"}, QStringLiteral("Courier New"), 10));

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("pages.pdf"));
    // The same printer works again once it has a usable file name. Only a non-empty file is
    // checked, not the look of the pages.
    printer.setOutputFileName(pdf);
    EXPECT_TRUE(PrintTextLines(printer, std::vector<std::string>(200, "a line of the table"),
                               QStringLiteral("Courier New"), 10));
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}
