// The point editor's list without a window: conversions with their check pass, the column
// swap, cell texts and the printed list.
#include "fitting/XYPointList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::vector<XYPoint> List(std::initializer_list<XYPoint> points)
{
    // Points are addressed from 1, so entry 0 is a filler: two given points make a vector of
    // three.
    std::vector<XYPoint> list(1);
    list.insert(list.end(), points);
    return list;
}

} // namespace

TEST(XYConversions, EachFormulaOnTheActivePointsOnly)
{
    struct Case {
        XYConversion conversion;
        // The operand matters only to TimesW and PlusW; the other rows pass 0.
        double W;
        float x, y; // of the active point (2, 4) afterwards
    };
    // From the point (2, 4): 4 * 2.5 = 10, 4 + (-1) = 3, 1 / 4 = 0.25, and 1 - 2 = -1 for x with y
    // left at 4.
    const Case cases[] = {
        {XYConversion::ExpY, 0, 2, static_cast<float>(std::exp(4.0))},
        {XYConversion::LnY, 0, 2, static_cast<float>(std::log(4.0))},
        {XYConversion::TimesW, 2.5, 2, 10},
        {XYConversion::PlusW, -1, 2, 3},
        {XYConversion::InverseY, 0, 2, 0.25f},
        {XYConversion::OneMinusX, 0, -1, 4},
    };
    for (const Case& c : cases) {
        // The second point has Off -1 and y = 0, a value on which LnY and InverseY fail, so
        // checking it as well would make the call return false.
        std::vector<XYPoint> list = List({{2, 4, 0, 0}, {0, 0, -1, 0}});
        std::string fault;
        ASSERT_TRUE(ConvertPoints(list, 2, c.conversion, c.W, fault)) << XYConversionCaption(c.conversion);
        EXPECT_FLOAT_EQ(list[1].x, c.x) << XYConversionCaption(c.conversion);
        EXPECT_FLOAT_EQ(list[1].y, c.y) << XYConversionCaption(c.conversion);
        EXPECT_EQ(list[2].x, 0.0f); // inactive: never converted, even where it would fail
        EXPECT_EQ(list[2].y, 0.0f);
    }
}

TEST(XYConversions, AFailingPointChangesNothing)
{
    struct Case {
        XYConversion conversion;
        float y;
        const char* fault;
    };
    // The limit is that of single precision, about 3.4e38: exp(100) is about 2.7e43 and 3e38 * 10
    // is 3e39, though a double holds both.
    const Case cases[] = {
        {XYConversion::ExpY, 100, "Overflow"},
        {XYConversion::LnY, 0, "Invalid argument"},
        {XYConversion::LnY, -3, "Invalid argument"},
        {XYConversion::InverseY, 0, "Division by zero"},
        {XYConversion::TimesW, 3e38f, "Overflow"},
    };
    for (const Case& c : cases) {
        // The failing point comes second. A conversion that wrote each result at once would
        // already have turned the first y from 5 into 50 under TimesW, so all points have to be
        // checked before one is changed.
        std::vector<XYPoint> list = List({{1, 5, 0, 0}, {2, c.y, 0, 0}});
        const std::vector<XYPoint> before = list;
        std::string fault;
        EXPECT_FALSE(ConvertPoints(list, 2, c.conversion, 10, fault)) << XYConversionCaption(c.conversion);
        // Only the beginning is compared, so the message may go on after the name of the fault.
        EXPECT_EQ(fault.substr(0, std::string(c.fault).size()), c.fault);
        EXPECT_EQ(list[1].y, before[1].y);
        EXPECT_EQ(list[2].y, before[2].y);
    }
}

TEST(XYConversions, CaptionsInOptionOrder)
{
    EXPECT_STREQ(XYConversionCaption(XYConversion::ExpY), "y = exp(y)");
    EXPECT_STREQ(XYConversionCaption(XYConversion::OneMinusX), "x = 1 - x");
}

TEST(XYColumnSwap, TwiceRestoresTheList)
{
    std::vector<XYPoint> list = List({{1, 2, 0, 0}, {3, 4, -1, 0}});
    // Inactive points are swapped too: (3, 4) becomes (4, 3) while its Off stays -1.
    SwapColumns(list, 2);
    EXPECT_EQ(list[2].x, 4.0f);
    EXPECT_EQ(list[2].Off, -1.0f);
    SwapColumns(list, 2);
    EXPECT_EQ(list[1].x, 1.0f);
    EXPECT_EQ(list[1].y, 2.0f);
}

TEST(XYCells, LineNumberEmptyBoxAndLocaleNumbers)
{
    // Column 0 gives the line number, column 1 is empty for an active point, and columns 2 and 3
    // give x and y. The large y is shown in full, without exponent or grouping.
    const std::vector<XYPoint> list = List({{1.5f, -2500000, 0, 0}});
    EXPECT_EQ(XYCellText(list, 1, 0, ','), "1");
    EXPECT_EQ(XYCellText(list, 1, 1, ','), "");
    EXPECT_EQ(XYCellText(list, 1, 2, ','), "1,5");
    EXPECT_EQ(XYCellText(list, 1, 3, '.'), "-2500000");
}

TEST(XYPrint, ActivePointsKeepTheirLineNumbers)
{
    const std::vector<XYPoint> list = List({{1, 10, 0, 0}, {2, 20, -1, 0}, {3, -0.5f, 0, 0}});
    const std::vector<std::string> lines = XYPageLines(list, 3, "", "01.02.2026, 14 o'clock", '.');
    // Two active points give twelve lines: the title at index 3, rules at 6 and 11, the column
    // heads at 7 and the points at 9 and 10.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[3], std::string(12, ' ') + "List X-Y-data from  01.02.2026, 14 o'clock");
    EXPECT_EQ(lines[6], std::string(11, ' ') + std::string(35, '-'));
    EXPECT_EQ(lines[7], std::string(20, ' ') + "X" + std::string(12, ' ') + "Y");
    // A positive number gets a blank where the sign would stand, so " 10" lines up with "-0.5"
    // below.
    EXPECT_EQ(lines[9], std::string(11, ' ') + "1" + std::string(7, ' ') + " 1" + std::string(11, ' ') + " 10");
    EXPECT_EQ(lines[10], std::string(11, ' ') + "3" + std::string(7, ' ') + " 3" + std::string(11, ' ') + "-0.5");
    EXPECT_EQ(lines[11], lines[6]);
}

TEST(XYPrint, AFileNameInCapitalsAndItsTimeStampBelow)
{
    const std::vector<XYPoint> list = List({{1, 10, 0, 0}});
    const std::vector<std::string> lines = XYPageLines(list, 1, "/data/water.XY", "stamp", ',');
    // The whole path is put in capitals, folders included. The stamp moves to index 5, whereas
    // without a file name it stands in the title line.
    EXPECT_EQ(lines[3], std::string(12, ' ') + "List from XY-data file /DATA/WATER.XY");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], std::string(12, ' ') + "stamp");
}

TEST(XYPrint, TimeStampOfAMissingFileIsTheCurrentHour)
{
    const std::string stamp = XYPrintTimeStamp("/no/such/file.XY");
    // The text " o'clock" has eight characters. Date and hour change from run to run, so only the
    // shape of the stamp is checked.
    EXPECT_EQ(stamp.substr(stamp.size() - 8), " o'clock");
    EXPECT_NE(stamp.find(", "), std::string::npos);
}
