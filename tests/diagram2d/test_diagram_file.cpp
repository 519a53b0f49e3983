// Diagram files: every kind of chart element round-trips, save-load-save gives the same
// bytes, bad files are refused with an error text and leave the chart as it was (also
// under thousands of random mutations), and a save that fails keeps the old file.
#include "TextEdit.h"
#include "diagram2d/ChartModel.h"
#include "diagram2d/DiagramFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/resource.h>

namespace {

// Underline and strikeout are derived so that the fonts used below give each of the four flags
// both values. Bold and underline are always opposite, so a reader that swapped them would fail
// the comparison.
ChartFont Font(const char* face, float size, bool bold, bool italic)
{
    ChartFont font;
    font.face = face;
    font.size = size;
    font.bold = bold;
    font.italic = italic;
    font.underline = !bold;
    font.strikeout = italic && bold;
    return font;
}

// A chart that sets every kind of element away from its fresh value.
ChartState RichChart()
{
    // Values are chosen to differ from a fresh chart and to be awkward to write. The refusal tests
    // search the saved text for some of them, such as background=16119285 or max=2e+300, so
    // changing a value here can mean changing a case there.
    ChartModel chart;
    chart.setBackground(RgbColor(245, 245, 245));
    chart.setBorder(BorderType::Etched);
    chart.setBorderWidth(3);
    chart.chartArea().setLocation(5, 16, 700, 420);
    chart.chartArea().setBorder(BorderType::ThreeD);
    chart.chartArea().setBackground(RgbColor(1, 2, 3));
    chart.chartArea().setForeground(ColorWhite);
    chart.plotArea().setFill(RgbColor(251, 251, 251));
    chart.plotArea().setFrameShown(false);
    chart.plotArea().setMargin(PlotSide::Top, 30);
    chart.plotArea().setMargin(PlotSide::Left, -4);
    // A quote, a carriage return and a two-byte UTF-8 character in one title: the first two would
    // end the quoted text or the line if written unescaped.
    chart.header().setText("p-v diagram \"propane\"\rsecond line \xCF\x81");
    chart.header().setTop(5);
    chart.header().setFont(Font("Times New Roman", 11, false, true));
    chart.header().setBorder(BorderType::Plain);
    chart.header().setBackColor(ColorWhite);
    // A tab, a backslash and a control character cover further escapes. The bad-escape case
    // depends on the tab being written as \t.
    chart.footer().setText("tab\there\\back\x01");
    chart.footer().setLeft(5);
    chart.footer().setTextColor(RgbColor(255, 0, 0));
    chart.legend().setShown(true);
    chart.legend().setOrientation(LegendOrientation::Horizontal);
    chart.legend().setBackColor(ColorTransparent);
    chart.legend().setLeft(480);
    chart.legend().setTop(84);
    chart.legend().setFont(Font("Arial", 8, true, false));

    ChartAxis x = chart.axis(AxisId::X);
    x.setDataMin(0.05);
    // The data maximum is below the data minimum. The file has to carry such a pair unchanged
    // rather than order it.
    x.setDataMax(1E-7);
    // One third has no finite decimal form, so it only compares equal after reading if enough
    // digits are written. The maximum below tests a large exponent.
    x.setMin(1.0 / 3.0);
    x.setMax(2E+300);
    x.setSpacing(AxisSpacing::Grid, 0.1);
    x.setSpacing(AxisSpacing::Number, -1);
    x.setGridPattern(LinePattern::Dotted);
    x.setGridColor(RgbColor(200, 200, 200));
    x.setOrigin(OriginPlacement::AtZero);
    x.setNumberPlacement(NumberPlacement::AtAxis);
    x.setTitle("v / (m^3/kmol)");
    x.setTitleFont(Font("Arial", 11, false, false));
    x.setLineColor(RgbColor(0, 0, 128));
    ChartAxis y = chart.axis(AxisId::Y);
    y.setLogarithmic(true);
    y.setTitleRotation(TextRotation::QuarterTurn);
    y.setNumberRotation(TextRotation::QuarterTurn);
    y.setSpacingAutomatic(AxisSpacing::Tick, false);
    chart.axis(AxisId::Y2).setShown(true);
    chart.axis(AxisId::Y2).setMax(-7.25);

    // The x values 1, 3, 2 are out of order on purpose: a reader or writer that sorts them would
    // change the curve.
    chart.series(1, 1).setPoints({{1, 10}, {3, 30}, {2, 20}});
    chart.series(1, 1).setLegendText("C.1 T = 300 K");
    chart.series(1, 1).setLineColor(RgbColor(0, 128, 0));
    chart.series(1, 1).setLineWidth(2);
    // A hole in the middle and a y value of 1e-300 test the special value and very small numbers
    // in the same curve.
    chart.series(1, 2).setPoints({{0, 1}, {1, HoleValue}, {-2.5e-7, 1e-300}});
    chart.series(1, 2).setLinePattern(LinePattern::DashDot);
    chart.series(1, 25).setPoints({{0, 0.001}, {100, 7000}});
    chart.series(1, 25).setDisplay(SeriesDisplay::Hidden);
    chart.series(1, 26).setDisplay(SeriesDisplay::Excluded);
    chart.series(1, 26).setLinePattern(LinePattern::ShortDash);
    chart.series(1, 33).setSymbolShape(SymbolShape::DiagonalCross);
    chart.series(1, 33).setSymbolSize(10);
    chart.series(2, 12).setPoints({{4, 5}});
    // A series with symbols and no line, in the second group, so that a mix-up of the groups or of
    // line and symbol settings shows.
    chart.series(2, 12).setLinePattern(LinePattern::None);
    chart.series(2, 12).setSymbolShape(SymbolShape::OpenInvertedTriangle);
    chart.series(2, 12).setSymbolColor(RgbColor(10, 20, 30));
    chart.series(2, 12).setLegendText("P.12");
    chart.group(2).setDataOption(true);

    ChartLabel curveLabel = chart.label(1);
    curveLabel.setShown(true);
    curveLabel.setText(" 1");
    curveLabel.setAttachPoint(1, 2);
    curveLabel.setOffset(10);
    curveLabel.setConnected(true);
    curveLabel.setBackColor(RgbColor(240, 240, 240));
    ChartLabel marker = chart.label(26);
    // This label is tied to data coordinates, while the first one is tied to a point of a series,
    // so both ways of attaching pass through the file.
    marker.setAttachMode(LabelAttach::DataCoordinates);
    marker.setAttachData(369.8, -1E10);
    marker.setAnchor(17);
    marker.setRotation(3);
    marker.setAlignment(-5);
    marker.setText("                      T(LV) at normal pressure");
    marker.setFont(Font("Arial", 10, true, true));
    marker.setBorder(BorderType::Plain);
    marker.setBorderWidth(0);
    // The saved file counts 39 labels, so this sets the last one and would reveal a loop that
    // stops one short. The third argument points it into group 2.
    chart.label(39).setAttachPoint(12, 1, 2);
    return chart.state();
}

TEST(DiagramFile, EveryKindOfElementRoundTrips)
{
    const ChartState original = RichChart();
    // Guards the test itself: if the chart were equal to a fresh one, a reader that did nothing
    // would also pass.
    ASSERT_NE(original, FreshChartState());
    ChartState read = FreshChartState();
    std::string error;
    ASSERT_TRUE(ParseDiagramFile(DiagramFileText(original), read, error)) << error;
    EXPECT_EQ(read, original);
}

TEST(DiagramFile, ACurveKeepsItsPointOrderAndItsHoles)
{
    ChartState read;
    std::string error;
    ASSERT_TRUE(ParseDiagramFile(DiagramFileText(RichChart()), read, error)) << error;
    // The containers count from 0 and the chart from 1, so groups[0].series[0] is series(1, 1).
    const auto& points = read.groups[0].series[0].points;
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1], (ChartPoint{3, 30}));
    // Sorted by x, this point would come second and {3, 30} last.
    EXPECT_EQ(points[2], (ChartPoint{2, 20}));
    EXPECT_EQ(read.groups[0].series[1].points[1].y, HoleValue);
}

TEST(DiagramFile, SaveLoadSaveGivesTheSameBytes)
{
    QTemporaryDir folder;
    const std::string first = folder.filePath("first.oc2").toStdString();
    const std::string second = folder.filePath("second.oc2").toStdString();
    std::string error;
    ASSERT_TRUE(SaveDiagramFile(first, RichChart(), error)) << error;
    ChartState loaded;
    ASSERT_TRUE(LoadDiagramFile(first, loaded, error)) << error;
    ASSERT_TRUE(SaveDiagramFile(second, loaded, error)) << error;
    QFile a(QString::fromStdString(first));
    QFile b(QString::fromStdString(second));
    // The files are opened without text mode, so the line ends are compared as stored and the \r\n
    // in the expected start and end can be seen.
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray bytes = a.readAll();
    EXPECT_EQ(bytes, b.readAll());
    EXPECT_TRUE(bytes.startsWith("ORVA 2D diagram, version 1\r\nchart "));
    EXPECT_TRUE(bytes.endsWith("\r\nend\r\n"));
}

// Each bad file gives an error text and leaves the chart passed in as it was.
TEST(DiagramFile, BadFilesAreRefusedAndLeaveTheChartAsItWas)
{
    // Each case makes one change to this valid text, so the refusal has a single cause. The
    // searched pieces must occur in it exactly as written, and only the first occurrence is
    // replaced.
    const std::string good = DiagramFileText(RichChart());
    std::string manyLabels = good;
    manyLabels = ReplaceFirst(manyLabels, "labels count=39", "labels count=40");
    // The limit is 10000 characters, and this text is one longer.
    std::string longText = ReplaceFirst(good, "text=\" 1\"", "text=\"" + std::string(10001, 'a') + "\"");
    struct Case {
        const char* what;
        std::string text;
    };
    // The numeric cases sit just past a limit where they can. The background 16119285 is 245 *
    // 65536 + 245 * 256 + 245, and 16777216 is 2^24, one more than three bytes hold. 1e+999 is
    // beyond a double, and a count of 4 asks for one more point than the first series has.
    const Case cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"no end", good.substr(0, good.rfind("end"))},
        {"40 series", ReplaceFirst(good, "group number=1 series=39", "group number=1 series=40")},
        {"40 labels", manyLabels},
        {"unknown line pattern", ReplaceFirst(good, "linePattern=7", "linePattern=6")},
        {"unknown symbol", ReplaceFirst(good, "symbolShape=13", "symbolShape=17")},
        {"unknown border", ReplaceFirst(good, "border=9", "border=2")},
        {"NaN point", ReplaceFirst(good, "\r\n1 10\r\n", "\r\nnan 10\r\n")},
        {"infinite limit", ReplaceFirst(good, "max=2e+300", "max=1e+999")},
        {"huge count", ReplaceFirst(good, "points=3", "points=999999999")},
        {"count beyond the points", ReplaceFirst(good, "points=3", "points=4")},
        {"text over 10000 characters", longText},
        {"colour out of range", ReplaceFirst(good, "background=16119285", "background=16777216")},
        {"unknown field", ReplaceFirst(good, "dataOption=1", "dataOption=1 extra=2")},
        {"missing field", ReplaceFirst(good, " frameShown=0", "")},
        {"unquoted text", ReplaceFirst(good, "legend=\"P.12\"", "legend=P.12")},
        {"unclosed quote", ReplaceFirst(good, "legend=\"P.12\"", "legend=\"P.12")},
        {"bad escape", ReplaceFirst(good, "\\t", "\\q")},
        {"newer version", ReplaceFirst(good, "version 1", "version 2")},
        {"another file", "[Project]\r\nname=x\r\n"},
        {"text after the end", good + "chart background=0\r\n"},
    };
    // A filled chart is used because a reader that cleared its target before failing would then be
    // noticed; with a fresh chart that would go unseen.
    const ChartState sentinel = RichChart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChartState target = sentinel;
        std::string error;
        EXPECT_FALSE(ParseDiagramFile(c.text, target, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(target, sentinel);
    }
}

TEST(DiagramFile, TheErrorNamesTheLine)
{
    const std::string good = DiagramFileText(FreshChartState());
    ChartState target;
    std::string error;
    EXPECT_FALSE(ParseDiagramFile(ReplaceFirst(good, "foreground=0", "foreground=x"), target, error));
    // The count starts at 1 with the version line, followed by the chart line, so the first
    // "foreground" field is on the third.
    EXPECT_EQ(error, "Line 3: \"foreground\" is not a whole number");
}

// Random damage to a valid file never crashes the reader (the sanitizer build checks every
// access) and a refused file leaves the chart as it was.
TEST(DiagramFile, MutatedFilesNeverCrashTheReader)
{
    const std::string good = DiagramFileText(RichChart());
    const ChartState sentinel = FreshChartState();
    // The seed is fixed and the generator's sequence is laid down by the standard, so a failing
    // round comes back on the next run.
    std::mt19937 random(20240611);
    // Pieces that are hard for a number or text parser: overflow, a lone sign, not-a-number,
    // broken quotes and escapes, stray separators, and a byte that is not valid UTF-8 on its own.
    const char* inserts[] = {"99999999999", "-", "nan", "1e999", "\"", "\\", "=", " ", "\r\n", "points=100001", "\x80"};
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = good;
        const int edits = 1 + static_cast<int>(random() % 3);
        // Up to three edits are made in a row. Erasing or cutting can leave nothing, and the loop
        // must then stop, because the remainder by a size of 0 is undefined.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            switch (random() % 5) {
            case 0:
                text[at] = static_cast<char>(random() % 256);
                break;
            case 1:
                // Erases 1 to 40 characters; near the end the string cuts the count to what is
                // left.
                text.erase(at, 1 + random() % 40);
                break;
            case 2:
                text.insert(at, inserts[random() % std::size(inserts)]);
                break;
            case 3:
                text.resize(at);
                break;
            default:
                // Repeats a stretch of up to 199 characters in place, which can double fields or
                // points. The substring is a copy, so inserting into the same string does not
                // disturb it.
                text.insert(at, text.substr(at, random() % 200));
            }
        }
        ChartState target = sentinel;
        std::string error;
        // A round may also be accepted, since a changed digit or letter can still give a valid
        // file. Only refused rounds are checked for an error text and an untouched chart, which is
        // fresh here while the file is not, so partly taken-over values would show.
        if (!ParseDiagramFile(text, target, error)) {
            ++refused;
            EXPECT_FALSE(error.empty());
            EXPECT_EQ(target, sentinel);
        }
    }
    // Makes sure the damage really reaches the error paths: if most rounds were accepted, the
    // checks above would hardly run.
    EXPECT_GT(refused, 2000);
}

TEST(DiagramFile, LoadingAMissingFileSaysSo)
{
    ChartState target = RichChart();
    std::string error;
    EXPECT_FALSE(LoadDiagramFile("/nonexistent/folder/x.oc2", target, error));
    EXPECT_EQ(error, "File not found");
    EXPECT_EQ(target, RichChart());
}

// A file system that takes no more bytes: the save fails with a reason and the old file
// stays as it was.
TEST(DiagramFile, AFailedSaveKeepsTheOldFile)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("kept.oc2").toStdString();
    std::string error;
    ASSERT_TRUE(SaveDiagramFile(path, FreshChartState(), error)) << error;
    QFile old(QString::fromStdString(path));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    // The file is closed before the next save and opened again afterwards by its name, so the
    // later read sees whatever then lies at that path.
    old.close();

    ChartState big = RichChart();
    // Even at five bytes for a point line these 20000 points need 100000 bytes, above the limit of
    // 65536 set below, so the save must run into it.
    big.groups[0].series[5].points.assign(20000, ChartPoint{1.0 / 3.0, 2.0 / 3.0});
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default this signal ends the process when a write passes the size limit. Ignored, the
    // write fails with an error instead, which is what the save has to report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard one stays, so the old value can be put back without
    // special rights.
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved_ok = SaveDiagramFile(path, big, error);
    // Limit and signal handler belong to the whole process, so both are restored before the first
    // check. A failing check then cannot leave the limit in place for later writes.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_FALSE(error.empty());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), before);
}

} // namespace
