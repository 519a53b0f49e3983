// The 3D window's logic without widgets: design files round trip byte for byte and refuse
// bad files, the print's placement from the centimetre fields, the range checks and the
// critical point in the surface's coordinates.
#include "TextEdit.h"
#include "diagram3d/DesignFile3D.h"
#include "diagram3d/Graph3DOutput.h"
#include "diagram3d/RangeInput3D.h"
#include "diagram3d/SurfaceComputation.h"
#include "graph3d_test_support.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace graph3d_test;

namespace {

// A design that differs from the fresh settings wherever it can.
SurfaceChart3DSettings RichDesign()
{
    // Fields are filled by position, so the values depend on the order of the members.
    // Neighbouring flags and numbers differ where they can, which lets a swapped or dropped field
    // show up in the text. BadFilesAreRefused searches for several of these values literally,
    // among them levels=26, scale=1.7 and width=900, so a change here has to be made there too.
    SurfaceChart3DSettings s;
    // Colours are written as one number with red in the highest byte: QColor(1, 2, 3) becomes 1 *
    // 65536 + 2 * 256 + 3 = 66051.
    s.surface = {true, false, false, true, 2, 0, true, true, QColor(1, 2, 3), QColor(250, 251, 252)};
    s.contour = {true, true, 26};
    s.ceiling = {true, true};
    s.chartBorderStyle = BorderStyle::Chart;
    s.chartArea = {QRect(5, 25, 900, 640), BorderStyle::Chart, QColor(0, 90, 0)};
    s.view = {-47.125, 33.3, 0, 1.7, -12.5, 40};
    for (int a = 0; a < 3; ++a) {
        Axis3D& axis = s.axes[a];
        // The degree sign and the quotation marks test the quoting, because titles are written
        // between quotation marks themselves.
        axis.title = QStringLiteral("axis %1 \u00b0C \"q\"").arg(a);
        axis.titleFont = QFont(QStringLiteral("ARIAL"), 8 + a);
        axis.numberFont = QFont(QStringLiteral("Courier"), 7);
        axis.numberFont.setItalic(true);
        // The two grid flags are opposites on each axis, and the x axis differs from the other
        // two, so mixed-up axes or planes are noticed.
        axis.gridXY = a == 0;
        axis.gridYZ = a != 0;
        axis.gridColor = QColor(128, 128, 128 + a);
        axis.gridPattern = a == 1 ? GridPattern::Dotted : GridPattern::Solid;
        axis.minimum = -a; // limits are not part of a design
        axis.maximum = 100 + a;
    }
    // The header's line break is a lone carriage return. In the file it must appear as the two
    // characters \r, or it would break the header's line in two.
    s.header = {QStringLiteral("Pressure p(v, T)\rfor Propane"), QFont(QStringLiteral("Arial"), 11), QColor(9, 9, 9),
                QColor(255, 255, 200), BorderStyle::Framed, QPoint(312, 0)};
    s.header.font.setStrikeOut(true);
    // The invalid QColor() stands for no background and is written as -1.
    s.footer = {QStringLiteral("note\t1"), QFont(QStringLiteral("Arial"), 10), QColor(0, 0, 0), QColor(),
                BorderStyle::None, QPoint(20, 610)};
    s.label1 = {true, true, 0.2, 369.83, 4248, QStringLiteral("CrP"), QFont(QStringLiteral("ARIAL"), 9, QFont::Bold)};
    s.legend = {false, QPoint(900, 320)};
    return s;
}

SurfaceGridData SomeGrid()
{
    // A grid that can be told from the fresh settings, so that a test can see whether loading a
    // design touched the data.
    SurfaceGridData data;
    data.grid = SurfaceGrid(3, 2, 7);
    data.rowOrigin = 0.5;
    return data;
}

TEST(DesignFile3D, RoundTripsEveryStyle)
{
    const SurfaceChart3DSettings original = RichDesign();
    const std::string text = DesignFileText(original);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test. The values follow RichDesign's surface: true, false, false, true, 2.
    EXPECT_EQ(text.rfind("ORVA 3D design, version 1\r\nsurface solid=1 meshShown=0 xMesh=0 yMesh=1 xMeshSpacing=2 ", 0),
              0u);
    // The leading line break ties the match to the start of a line, and the doubled backslash
    // expects the escaped form of the carriage return.
    EXPECT_NE(text.find("\r\nheader text=\"Pressure p(v, T)\\rfor Propane\" fontFace=\"Arial\" fontSize=11 "),
              std::string::npos);
    EXPECT_NE(text.find("backColor=-1"), std::string::npos); // the footer has no background
    EXPECT_TRUE(text.size() > 5 && text.substr(text.size() - 5) == "end\r\n");

    SurfaceChart3DSettings read;
    // The grid is set before parsing, since parsing must fill in the styles around it.
    read.data = SomeGrid();
    std::string error;
    ASSERT_TRUE(ParseDesignFile(text, read, error)) << error;
    // Comparing the written texts covers every field the format holds at once. The single checks
    // below catch a field that the writer and the reader might both get wrong in the same way.
    EXPECT_EQ(DesignFileText(read), text);
    EXPECT_EQ(read.surface.background, QColor(250, 251, 252));
    EXPECT_EQ(read.axes[0].title, original.axes[0].title);
    EXPECT_TRUE(read.axes[1].numberFont.italic());
    EXPECT_TRUE(read.header.font.strikeOut());
    EXPECT_FALSE(read.footer.backgroundColor.isValid());
    EXPECT_EQ(read.view.rotation, -47.125);
    EXPECT_EQ(read.chartArea.rect, QRect(5, 25, 900, 640));
    // The grid and the axis limits stay those of the chart that loads the design.
    EXPECT_EQ(read.data.grid.rows, 3);
    EXPECT_EQ(read.data.rowOrigin, 0.5);
    // The design's z axis had 100 + 2 = 102 as its maximum. The 1 is the fresh value of the
    // target, so the limit was not carried over.
    EXPECT_EQ(read.axes[2].maximum, 1);
}

TEST(DesignFile3D, SavedLoadedAndSavedAgainIsByteIdentical)
{
    QTemporaryDir folder;
    const std::string first = folder.filePath("a.oc3").toStdString();
    const std::string second = folder.filePath("b.oc3").toStdString();
    std::string error;
    ASSERT_TRUE(SaveDesignFile(first, RichDesign(), error)) << error;
    SurfaceChart3DSettings loaded;
    ASSERT_TRUE(LoadDesignFile(first, loaded, error)) << error;
    ASSERT_TRUE(SaveDesignFile(second, loaded, error)) << error;
    QFile a(QString::fromStdString(first)), b(QString::fromStdString(second));
    // Without the text flag Qt does not translate line endings, so the comparison covers the \r\n
    // as well.
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

// Each bad file gives an error text and leaves the settings passed in as they were.
TEST(DesignFile3D, BadFilesAreRefused)
{
    const std::string good = DesignFileText(RichDesign());
    struct Case {
        const char* what;
        std::string text;
    };
    // Each case spoils one thing in a good file, so a refusal can be put down to that change.
    // Colours end at 256 * 256 * 256 - 1 = 16777215, which makes 16777216 the first number out of
    // range. A colour of -1 is accepted for the footer's background but not for the surface.
    // Swapped and additional fields are refused too, so the order of fields is part of the format.
    const Case cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"no end", ReplaceFirst(good, "end\r\n", "")},
        {"foreign", "ORVA 2D diagram, version 1\r\n" + good.substr(good.find('\n') + 1)},
        {"newer version", ReplaceFirst(good, "version 1", "version 2")},
        {"unknown border", ReplaceFirst(good, "chart border=6", "chart border=3")},
        {"levels out of range", ReplaceFirst(good, "levels=26", "levels=0")},
        {"colour out of range", ReplaceFirst(good, "foreground=66051", "foreground=16777216")},
        {"no background for a surface", ReplaceFirst(good, "foreground=66051", "foreground=-1")},
        {"font too large", ReplaceFirst(good, "fontSize=11", "fontSize=1E5")},
        {"scale too small", ReplaceFirst(good, "scale=1.7", "scale=0.001")},
        {"not finite", ReplaceFirst(good, "rotation=-47.125", "rotation=nan")},
        {"unknown pattern", ReplaceFirst(good, "gridPattern=4", "gridPattern=3")},
        {"area too wide", ReplaceFirst(good, "width=900", "width=20000")},
        {"fields swapped", ReplaceFirst(good, "contoured=1 zoned=1", "zoned=1 contoured=1")},
        {"unknown field", ReplaceFirst(good, "zones=1", "zones=1 extra=2")},
        {"text after end", good + "surface\r\n"},
        {"axis out of order", ReplaceFirst(good, "name=\"X\"", "name=\"Y\"")},
    };
    // The target starts as a full design and not as fresh settings, so a parser that had stored
    // the lines before the bad one, or reset the target, would be noticed.
    const SurfaceChart3DSettings sentinel = RichDesign();
    for (const Case& c : cases) {
        SurfaceChart3DSettings target = sentinel;
        std::string error;
        EXPECT_FALSE(ParseDesignFile(c.text, target, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(DesignFileText(target), DesignFileText(sentinel)) << c.what;
    }
    SurfaceChart3DSettings target;
    std::string error;
    // Line numbers count from 1: the title line is 1, the surface 2 and the contour line with its
    // levels 3.
    EXPECT_FALSE(ParseDesignFile(ReplaceFirst(good, "levels=26", "levels=x"), target, error));
    EXPECT_EQ(error, "Line 3: \"levels\" is not a whole number");
    EXPECT_FALSE(LoadDesignFile("/nonexistent/folder/x.oc3", target, error));
    EXPECT_EQ(error, "File not found");
}

TEST(PrintPlacement, CentimetresBecomePrinterPixels)
{
    // 2 twips per printer pixel (720 dpi): 567 twips a centimetre, 0.5 cm off left and top.
    const PrintPlacement place = PlacePrint({" 3", " 4", " 15", " 10"}, 2, 2);
    // The texts come in the order top, left, width, height. Only the two positions lose the 0.5
    // cm.
    EXPECT_EQ(place.top, 709);    // 2.5 * 567 / 2 = 708.75
    EXPECT_EQ(place.left, 992);   // 3.5 * 567 / 2 = 992.25
    EXPECT_EQ(place.width, 4252); // 4252.5, half to even
    EXPECT_EQ(place.height, 2835);

    // A text counts as the number it starts with: "x3", "cm" and "abc" give 0 and " 2.5cm" gives
    // 2.5. The resolutions differ, 2.4 twips a pixel across and 4.8 down, so swapped directions
    // would give other results.
    const PrintPlacement letters = PlacePrint({"x3", "cm", "abc", " 2.5cm"}, 1440.0 / 600, 1440.0 / 300);
    EXPECT_EQ(letters.top, -59);   // -0.5 * 567 / 4.8 = -59.06
    EXPECT_EQ(letters.left, -118); // -0.5 * 567 / 2.4 = -118.125
    EXPECT_EQ(letters.width, 0);
    EXPECT_EQ(letters.height, 295); // 2.5 * 567 / 4.8 = 295.3
    EXPECT_EQ(PlacePrint({"1E+30", "1", "1", "1"}, 2, 2).top, 0); // beyond the page's whole numbers
}

TEST(PrintPlacement, ScalingKeepsTheChartsAspect)
{
    // The given width stays and the height follows from the chart: 4252 * 400 / 600 = 2834.67,
    // rounded to 2835.
    EXPECT_EQ(PrintRectangle(PrintScalingCode::WidthGiven, QRect(992, 709, 4252, 2835), QSize(600, 400)),
              QRect(992, 709, 4252, 2835));
    // Here the height leads: 300 * 600 / 400 = 450, and the width of 10 passed in is ignored.
    EXPECT_EQ(PrintRectangle(PrintScalingCode::HeightGiven, QRect(0, 0, 10, 300), QSize(600, 400)),
              QRect(0, 0, 450, 300));
}

TEST(ImageOutput, FormatsAndDialogs)
{
    // The preselected entries are positions in the choice lists, so reordering a list without
    // moving its position fails here.
    EXPECT_EQ(ClipboardChoices()[PreselectedClipboardEntry].code, ImageCode::Vector);
    EXPECT_STREQ(ImageFileChoices()[PreselectedImageFileEntry].entry, "Scalable Vector Graphics (.SVG)");
    EXPECT_EQ(ImageFileDialogOf(ImageCode::Pdf).format, PictureFormat::Pdf);
    EXPECT_EQ(ImageFileDialogOf(ImageCode::Pdf).suffix, "PDF");
    EXPECT_EQ(ImageFileDialogOf(ImageCode::Bitmap).filter, "Bitmap file (*.BMP *.bmp)");
    EXPECT_EQ(ImageFileDialogOf(ImageCode::Png).format, PictureFormat::Png);
}

TEST(ImageOutput, APictureHasTheChartsSizeWhateverTheDevice)
{
    SurfaceChart3DSettings s;
    s.data.grid = SurfaceGrid(3, 3, 1);
    s.header.text = QStringLiteral("Header");
    const QSize chart(500, 300);
    const QImage image = QImage::fromData(PictureBytes(chart, PictureFormat::Png, SurfacePainting(s, chart)));
    EXPECT_EQ(image.size(), chart);
    // Painted twice as large, the picture is the same drawing scaled.
    QImage doubled(chart * 2, QImage::Format_RGB32);
    // SurfacePainting returns a callable that draws into any device and rectangle. It is laid out
    // for the chart's size and has to scale the drawing to the larger target, not lay it out anew.
    ASSERT_TRUE(SurfacePainting(s, chart)(doubled, QRectF(QPointF(0, 0), chart * 2)));
    int dark = 0, darkDoubled = 0;
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x) {
            dark += qGray(image.pixel(x, y)) < 128;
            // Every second pixel in both directions is sampled, so both counts cover 500 * 300
            // points and can be compared.
            darkDoubled += qGray(doubled.pixel(2 * x, 2 * y)) < 128;
        }
    // This also keeps the next check meaningful, because its tolerance is a share of the dark
    // count. The 35 percent leaves room for edges that are smoothed differently at the two sizes.
    EXPECT_GT(dark, 100);
    EXPECT_NEAR(darkDoubled, dark, dark * 0.35);
    EXPECT_TRUE(PictureBytes(QSize(0, 300), PictureFormat::Png, SurfacePainting(s, QSize(0, 300))).isEmpty());
}

TEST(RangeInput, BoxesInTheirOrderAndTheChecks)
{
    // The limits are listed as x, y, z, while the boxes show y first, then x, then z. The texts
    // keep a blank in place of a plus sign and drop the zero before the decimal point.
    const Range3DLimits range{0, 3.5f, 200, 450, -0.5f, 8000};
    const RangeBoxTexts texts = RangeBoxesOf(range);
    EXPECT_EQ(texts, (RangeBoxTexts{" 200", " 450", " 0", " 3.5", "-.5", " 8000"}));
    const Range3DLimits read = RangeOfBoxes(texts);
    EXPECT_EQ(read.XMax, 3.5f);
    EXPECT_EQ(read.ZMin, -0.5f);
    // A text without a number is read as 0, here in the first box, which is y(min).
    EXPECT_EQ(RangeOfBoxes({"abc", "1", "0", "1", "0", "1"}).YMin, 0);

    struct Case {
        Range3DLimits range;
        const char* message;
    };
    // Negative lower limits are refused for x and y but allowed for z, and this check comes before
    // the order of the limits: {5, 1, -1, 1} breaks both rules and gets the first message. Equal
    // limits count as wrong order. 1E+39 exceeds the largest float, about 3.4E+38; in y(min) it is
    // invalid input, in x(max) it ends in the message about the order.
    const Case cases[] = {
        {{0, 1, 0, 1, -5, 1}, ""},
        {{-1, 1, 0, 1, 0, 1}, "Invalid Input!"},
        {{0, 1, -0.1f, 1, 0, 1}, "Invalid Input!"},
        {{1, 1, 0, 1, 0, 1}, "Lower limits have to be smaller then upper limits!"},
        {{0, 1, 0, 1, 2, 1}, "Lower limits have to be smaller then upper limits!"},
        {{5, 1, -1, 1, 0, 1}, "Invalid Input!"},
        {RangeOfBoxes({"1E+39", "2", "0", "1", "0", "1"}), "Invalid Input!"},
        {RangeOfBoxes({"1", "2", "0", "1E+39", "0", "1"}), "Lower limits have to be smaller then upper limits!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RangeInputMessage(c.range), c.message);
}

TEST(CriticalPoint3D, EachKindHasItsCoordinates)
{
    RecordingUi ui;
    SetPropane();
    double x = 0, y = 0, z = 0;
    // Kind 1 has the volume on x, the temperature on y and the pressure on z. Kind 3 swaps the
    // last two.
    ASSERT_TRUE(CriticalPoint3D(1, x, y, z));
    EXPECT_EQ(x, VcCalc);
    EXPECT_EQ(y, CurSubstance.Tc);
    EXPECT_EQ(z, CurSubstance.Pc);
    ASSERT_TRUE(CriticalPoint3D(3, x, y, z));
    EXPECT_EQ(y, CurSubstance.Pc);
    EXPECT_EQ(z, CurSubstance.Tc);
    // A kind without a finite or defined critical value is reported by the return value, so
    // callers must test it before using the coordinates.
    EXPECT_FALSE(CriticalPoint3D(4, x, y, z));
    EXPECT_FALSE(CriticalPoint3D(11, x, y, z));
    // EnergyFactor is a global that scales the z value of kind 7. It is set back to 1 before the
    // second call, which gives the unscaled value to compare with.
    EnergyFactor = 1 / CurSubstance.M; // kJ/kg
    ASSERT_TRUE(CriticalPoint3D(7, x, y, z));
    const double sKg = z;
    EnergyFactor = 1;
    ASSERT_TRUE(CriticalPoint3D(7, x, y, z));
    // Rounding to single precision can move a value by about 6E-8 of itself, far more than a
    // tolerance of 1E-9 suggests, so z is rounded before it is divided.
    EXPECT_NEAR(sKg, static_cast<float>(z) / CurSubstance.M, 1e-9 * std::fabs(z));
    EXPECT_EQ(x, CurSubstance.Pc);
}

} // namespace
