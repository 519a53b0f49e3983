// Point files *.XY: the number fields and lines as written, the separator detection and the
// reader's handling of odd and bad files, and a write on a full disk.
#include "EditorTestSupport.h"

#include "fitting/XYFile.h"

#include <gtest/gtest.h>

// A field is a mantissa without a leading zero, seven digits long, and a signed two-digit
// exponent: 101.325 is .1013250 times 10 to the power 3. Digits start right behind the point, so
// the exponent is one higher than in the usual notation, and 1 becomes .1000000E+01. Zero has the
// exponent 00, and only a negative number has a sign in front.
TEST(XYFileWriter, NumberFieldsHaveSevenDigitsBehindThePoint)
{
    EXPECT_EQ(XYNumberField(101.325f), ".1013250E+03");
    EXPECT_EQ(XYNumberField(-0.0025f), "-.2500000E-02");
    EXPECT_EQ(XYNumberField(1.0f), ".1000000E+01");
    EXPECT_EQ(XYNumberField(0.0f), ".0000000E+00");
    EXPECT_EQ(XYNumberField(300.15f), ".3001500E+03");
}

TEST(XYFileWriter, ActivePointsOnlyWithTheSeparatorAndCrLf)
{
    // Points start at index 1, so three of them need four entries.
    std::vector<XYPoint> points(4);
    points[1] = {101.325f, -0.0025f, 0, 0};
    points[2] = {5, 6, -1, 0};
    points[3] = {1, 2, 0, 0};
    // The count is the last index to look at, not the number of lines written: the inactive point
    // 2 is passed over and two lines remain.
    EXPECT_EQ(XYFileText("water", points, 3, ";"),
              "water\r\n.1013250E+03;-.2500000E-02\r\n.1000000E+01;.2000000E+01\r\n");
    EXPECT_EQ(XYFileText("", points, 1, "\t"), "\r\n.1013250E+03\t-.2500000E-02\r\n");
}

TEST(XYFileWriter, ALineBreakInTheCommentStaysInLineOne)
{
    std::vector<XYPoint> points(2);
    points[1] = {1, 2, 0, 0};
    const std::string text = XYFileText("first\r\nsecond\nthird", points, 1, ";");
    // CR and LF each become a blank, so "\r\n" leaves two and "\n" one. A break left in place
    // would turn "second" into a data line.
    EXPECT_EQ(text, "first  second third\r\n.1000000E+01;.2000000E+01\r\n");
    XYFileContent content;
    std::string error;
    ASSERT_TRUE(ParseXYText(text, content, error)) << error;
    EXPECT_EQ(content.count(), 1);
}

TEST(XYFileReader, SeparatorDetectionPrefersTabThenSemicolonThenCommaThenBlank)
{
    // The semicolon has to win over the comma, which may be a decimal comma as in 2,5.
    EXPECT_EQ(DetectSeparator("1.5;2,5"), ";");
    EXPECT_EQ(DetectSeparator("1.0\t2.0 kPa"), "\t");
    EXPECT_EQ(DetectSeparator("1,5 2,5"), ",");
    EXPECT_EQ(DetectSeparator("1 2"), " ");
    // No separator at all gives an empty text, as the line has only one field.
    EXPECT_EQ(DetectSeparator("12"), "");
}

TEST(XYFileReader, FirstTwoFieldsOfEveryLine)
{
    struct Case {
        const char* dataLine;
        float x, y;
    };
    // In "1,5 2,5" the comma separates, so the second field is "5 2"; the blank inside it is
    // ignored and it reads as 52. An empty field counts as 0, text behind a number is dropped, and
    // so is a third field.
    const Case cases[] = {
        {"1.5;2,5", 1.5f, 2.5f},
        {"1.0\t2.0 kPa", 1, 2},
        {"1,5 2,5", 1, 52},
        {";7", 0, 7},
        {",5;1", 0.5f, 1},
        {".3001500E+03;.1000000E+03;.0000000E+00", 300.15f, 100},
    };
    for (const Case& c : cases) {
        XYFileContent content;
        std::string error;
        ASSERT_TRUE(ParseXYText(std::string("comment\r\n") + c.dataLine + "\r\n", content, error)) << c.dataLine;
        ASSERT_EQ(content.count(), 1) << c.dataLine;
        EXPECT_FLOAT_EQ(content.points[1].x, c.x) << c.dataLine;
        EXPECT_FLOAT_EQ(content.points[1].y, c.y) << c.dataLine;
        EXPECT_EQ(content.points[1].Off, 0.0f);
        EXPECT_EQ(content.comment, "comment");
    }
}

TEST(XYFileReader, EmptyLinesAreSkippedAndLineEndsOfEveryKindEndALine)
{
    XYFileContent content;
    std::string error;
    // The leading CR ends an empty comment line, and the last line counts without a line end.
    ASSERT_TRUE(ParseXYText("\r1;2\r\n\r\n3;4\n\n5;6", content, error)) << error;
    EXPECT_EQ(content.comment, "");
    ASSERT_EQ(content.count(), 3);
    // The entry at index 0 is not a point: its x holds the number of points, here 3.
    EXPECT_EQ(content.points[0].x, 3.0f);
    EXPECT_EQ(content.points[3].y, 6.0f);
}

TEST(XYFileReader, BadFilesAreRefusedNamingTheLine)
{
    struct Case {
        const char* text;
        const char* start;
    };
    const Case cases[] = {
        {"c\r\n1;2\r\n3;1E39\r\n", "line 3:"},
        {"c\r\n1E39;2\r\n", "line 2:"},
        {"c\r\n\r\n12\r\n", "line 3:"},
        {"only a comment\r\n", "no data line"},
        {"", "no data line"},
    };
    for (const Case& c : cases) {
        XYFileContent content;
        // Filled beforehand to show that a refused file leaves the caller's content as it was.
        content.comment = "kept";
        std::string error;
        EXPECT_FALSE(ParseXYText(c.text, content, error)) << c.text;
        EXPECT_EQ(error.substr(0, std::string(c.start).size()), c.start) << c.text;
        EXPECT_EQ(content.comment, "kept");
    }
}

TEST(XYFileReader, MoreThan32767PointsAreRefused)
{
    std::string text = "c\r\n";
    for (int i = 0; i < 32767; ++i)
        text += "1;2\r\n";
    XYFileContent content;
    std::string error;
    ASSERT_TRUE(ParseXYText(text, content, error));
    EXPECT_EQ(content.count(), 32767);
    EXPECT_FALSE(ParseXYText(text + "1;2\r\n", content, error));
    EXPECT_EQ(error, "line 32769: more than 32767 points");
}

TEST(XYFileReader, WrittenFileReadsBackToSevenDigits)
{
    EditorFolder folder;
    std::vector<XYPoint> points(3);
    points[1] = {273.16f, 0.6116573f, 0, 0};
    // Values near both ends of the single-precision range, to test large exponents of either sign.
    points[2] = {-1.0e-20f, 3.4e38f, 0, 0};
    std::string error;
    ASSERT_TRUE(WriteXYFile(folder.file("p.xy"), XYFileText("Wasser ä", points, 2, ";"), error)) << error;
    // The comment is UTF-8 in memory but one byte per character on disk, so the first line is
    // exactly 10 bytes with its line end.
    EXPECT_EQ(folder.read("p.xy").substr(0, 10), "Wasser \xe4\r\n"); // Windows-1252 on disk
    XYFileContent content;
    ASSERT_TRUE(ReadXYFile(folder.file("p.xy"), content, error)) << error;
    EXPECT_EQ(content.comment, "Wasser ä");
    ASSERT_EQ(content.count(), 2);
    for (int i = 1; i <= 2; ++i) {
        // The tolerance is relative, because a fixed one would be far too wide for 1E-20 and too
        // narrow for 3.4E38.
        EXPECT_NEAR(content.points[i].x, points[i].x, std::abs(points[i].x) * 1e-7);
        EXPECT_NEAR(content.points[i].y, points[i].y, std::abs(points[i].y) * 1e-7);
    }
}

TEST(XYFileWriter, AFullDiskKeepsTheOldFile)
{
    EditorFolder folder;
    folder.write("old.XY", "old\r\n1;2\r\n");
    std::vector<XYPoint> points(301);
    for (int i = 1; i <= 300; ++i)
        points[i] = {static_cast<float>(i), 2.0f * i, 0, 0};
    std::string error;
    // Starts as true, so that false can only come from the write.
    bool written = true;
    {
        // Each point takes 27 bytes, so 300 of them need about 8100 and the write breaks off at
        // 1000. The inner block ends the limit before the checks.
        FileSizeLimit limit(1000);
        written = WriteXYFile(folder.file("old.XY"), XYFileText("new", points, 300, ";"), error);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.empty());
    // The old file must be complete, not cut off or overwritten in part.
    EXPECT_EQ(folder.read("old.XY"), "old\r\n1;2\r\n");
}
