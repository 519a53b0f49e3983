/*
 * Turns a chart into text and back with one set of exchange templates, so both directions share a
 * single layout. Each template takes an IO: Writer appends the value it is handed, Reader parses
 * the next field into it, so the order of the calls is the order in the file. exchangeChart walks
 * the whole chart through the smaller templates. Saving runs it on a copy; loading runs it on a
 * fresh chart that replaces the caller's only after the walk has succeeded.
 */
#include "diagram2d/DiagramFile.h"

#include "common/KeyValueFile.h"
#include "common/TextFile.h"

#include <string_view>
#include <utility>
#include <vector>

namespace {

// A full chart holds at most 51 series of 100 000 points; a file beyond this is not ours.
constexpr qint64 MaxDiagramFileBytes = 400LL * 1024 * 1024;

constexpr RecordFormat DiagramFormat{DiagramFileHeader, "ORVA 2D diagram, version ", "diagram file", "diagram"};

// Indexed like ChartState::axes, so the order here must match the order of that array.
constexpr const char* AxisNames[3] = {"X", "Y", "Y2"};

// The record operations of the chart's own values, writing.
class Writer : public RecordWriter {
public:
    Writer() : RecordWriter(DiagramFormat) {}
    // The value is a non-const reference, though only read, because the same template call must
    // also compile with Reader, which assigns to it.
    void color(const char* key, ChartColor& value) { field(key) += std::to_string(value); }
    void fontSize(const char* key, float& value) { AppendNumber(field(key), value); }
    // Writes no count of its own; the "points" field of the series record before it tells the
    // reader how many lines follow.
    void points(std::vector<ChartPoint>& points)
    {
        for (const ChartPoint& point : points) {
            AppendNumber(out_, point.x);
            out_ += ' ';
            AppendNumber(out_, point.y);
            out_ += "\r\n";
        }
    }
};

// The same, reading.
class Reader : public RecordReader {
public:
    explicit Reader(const std::string& text) : RecordReader(text, DiagramFormat) {}
    void color(const char* key, ChartColor& value)
    {
        const int read = wholeNumber(key);
        // Checked before the assignment, so a number that is no colour never reaches the chart.
        if (!IsChartColor(read))
            throw RecordError(QuotedKey(key) + " is not a colour");
        value = read;
    }
    void fontSize(const char* key, float& value)
    {
        const float read = ParseSingle(take(key, false), QuotedKey(key));
        // Written as a negated range so that a NaN, for which both comparisons are false, would be
        // refused too; a size of 0 is refused, MaxFontSize itself is allowed.
        if (!(read > 0 && read <= MaxFontSize))
            throw RecordError(QuotedKey(key) + " is out of range");
        value = read;
    }
    // Reads one line per element already in the vector, so the vector must have been sized from
    // the series record first: points=2 consumes exactly two lines.
    void points(std::vector<ChartPoint>& points)
    {
        for (ChartPoint& point : points) {
            const std::string_view line = nextLine();
            // Splits at the first blank: "1.5 20" gives x from "1.5" and y from "20". A second
            // blank would stay in the text parsed as y.
            const std::size_t blank = line.find(' ');
            if (blank == std::string_view::npos)
                throw RecordError("a point needs x and y");
            point.x = ParseDouble(line.substr(0, blank), "x");
            point.y = ParseDouble(line.substr(blank + 1), "y");
        }
    }
};

// ---- The records, in file order, for both directions ----

bool isAnyBorder(int code)
{
    return BorderType::IsKnown(code);
}

// The prefix keeps several fonts of one record apart: "titleFont" gives the keys titleFontFace,
// titleFontSize and so on, beside numberFontFace in the same axis record.
template <class IO>
void exchangeFont(IO& io, const char* prefix, ChartFont& font)
{
    const std::string p(prefix);
    io.text((p + "Face").c_str(), font.face);
    io.fontSize((p + "Size").c_str(), font.size);
    io.flag((p + "Bold").c_str(), font.bold);
    io.flag((p + "Italic").c_str(), font.italic);
    io.flag((p + "Underline").c_str(), font.underline);
    io.flag((p + "Strikeout").c_str(), font.strikeout);
}

// Takes two fields, for example left and leftAutomatic, so the number is kept even while the
// automatic flag is on.
template <class IO>
void exchangePixels(IO& io, const char* key, AutoPixels& value)
{
    io.integer(key, value.value, -MaxPixelValue, MaxPixelValue);
    io.flag((std::string(key) + "Automatic").c_str(), value.automatic);
}

// Pairs value and flag as exchangePixels does, but sets no range here, since axis values are in
// the units of the data.
template <class IO>
void exchangeAutoValue(IO& io, const char* key, AutoValue& value)
{
    io.number(key, value.value);
    io.flag((std::string(key) + "Automatic").c_str(), value.automatic);
}

template <class IO>
void exchangeBorder(IO& io, int& border, int& width)
{
    io.code("border", border, isAnyBorder);
    io.integer("borderWidth", width, 0, MaxLineWidth);
}

template <class IO>
void exchangeTextBox(IO& io, const char* tag, TextBoxState& box)
{
    io.record(tag);
    io.text("text", box.text);
    exchangePixels(io, "left", box.left);
    exchangePixels(io, "top", box.top);
    exchangeBorder(io, box.border, box.borderWidth);
    io.color("textColor", box.textColor);
    io.color("backColor", box.backColor);
    exchangeFont(io, "font", box.font);
    io.end();
}

template <class IO>
void exchangeAxis(IO& io, int index, AxisState& axis)
{
    io.record("axis");
    io.name("name", AxisNames[index]);
    io.flag("shown", axis.shown);
    io.flag("logarithmic", axis.logarithmic);
    exchangeAutoValue(io, "dataMin", axis.dataMin);
    exchangeAutoValue(io, "dataMax", axis.dataMax);
    exchangeAutoValue(io, "min", axis.min);
    exchangeAutoValue(io, "max", axis.max);
    exchangeAutoValue(io, "gridSpacing", axis.gridSpacing);
    exchangeAutoValue(io, "tickSpacing", axis.tickSpacing);
    exchangeAutoValue(io, "numberSpacing", axis.numberSpacing);
    io.code("gridPattern", axis.gridPattern, LinePattern::IsKnown);
    io.color("gridColor", axis.gridColor);
    io.code("origin", axis.origin, OriginPlacement::IsKnown);
    io.code("numberPlacement", axis.numberPlacement, NumberPlacement::IsKnown);
    io.code("titleRotation", axis.titleRotation, TextRotation::IsKnown);
    io.code("numberRotation", axis.numberRotation, TextRotation::IsKnown);
    io.color("lineColor", axis.lineColor);
    io.flag("lineColorAutomatic", axis.lineColorAutomatic);
    io.text("title", axis.title);
    exchangeFont(io, "titleFont", axis.titleFont);
    exchangeFont(io, "numberFont", axis.numberFont);
    io.end();
}

// A plain range test, which relies on the codes from Shown to Excluded having no gaps; a new
// display state outside that span must be added here or its files will not load.
bool isDisplayCode(int code)
{
    return code >= static_cast<int>(SeriesDisplay::Shown) && code <= static_cast<int>(SeriesDisplay::Excluded);
}

bool isAttachCode(int code)
{
    return code == static_cast<int>(LabelAttach::DataCoordinates) || code == static_cast<int>(LabelAttach::SeriesPoint);
}

template <class IO>
void exchangeSeries(IO& io, int number, SeriesState& series)
{
    // The code goes through an int because the enum cannot bind to the int reference. When
    // writing, the cast back restores the same value.
    int display = static_cast<int>(series.display);
    io.record("series");
    io.index("number", number);
    io.code("display", display, isDisplayCode);
    series.display = static_cast<SeriesDisplay>(display);
    io.text("legend", series.legendText);
    io.code("linePattern", series.linePattern, LinePattern::IsKnown);
    io.color("lineColor", series.lineColor);
    io.integer("lineWidth", series.lineWidth, 0, MaxLineWidth);
    io.code("symbolShape", series.symbolShape, SymbolShape::IsKnown);
    io.color("symbolColor", series.symbolColor);
    io.integer("symbolSize", series.symbolSize, 0, MaxLineWidth);
    // When reading, this must size the vector before points() runs below; MaxSeriesPoints caps the
    // size a file can ask for.
    io.count("points", series.points, MaxSeriesPoints);
    io.end();
    // Stands after end() because the points are lines of their own below the record, not fields in
    // it.
    io.points(series.points);
}

template <class IO>
void exchangeLabel(IO& io, int number, LabelState& label)
{
    int attach = static_cast<int>(label.attach);
    io.record("label");
    io.index("number", number);
    io.flag("shown", label.shown);
    io.text("text", label.text);
    io.code("attach", attach, isAttachCode);
    label.attach = static_cast<LabelAttach>(attach);
    // Must come before the series field, whose upper limit SeriesMax takes from the group just
    // read.
    io.integer("group", label.group, 1, 2);
    io.integer("series", label.series, 0, SeriesMax(label.group));
    io.integer("point", label.point, 0, MaxSeriesPoints);
    io.number("x", label.x);
    io.number("y", label.y);
    io.integer("offset", label.offset, -MaxPixelValue, MaxPixelValue);
    // These three codes are passed without a check function, unlike the border or line pattern
    // codes, so no list of known values is applied here.
    io.anyCode("anchor", label.anchor);
    io.anyCode("rotation", label.rotation);
    io.anyCode("alignment", label.alignment);
    io.flag("connected", label.connected);
    exchangeBorder(io, label.border, label.borderWidth);
    io.color("textColor", label.textColor);
    io.color("backColor", label.backColor);
    exchangeFont(io, "font", label.font);
    io.end();
}

// The sequence of records is the file format itself. Moving, adding or dropping a call changes
// what is written and what is accepted, so files saved before would no longer load.
template <class IO>
void exchangeChart(IO& io, ChartState& chart)
{
    io.record("chart");
    io.color("background", chart.background);
    exchangeBorder(io, chart.border, chart.borderWidth);
    io.end();

    ChartAreaState& area = chart.chartArea;
    io.record("chartArea");
    io.flag("automatic", area.automatic);
    io.integer("left", area.left, -MaxPixelValue, MaxPixelValue);
    io.integer("top", area.top, -MaxPixelValue, MaxPixelValue);
    io.integer("width", area.width, 0, MaxPixelValue);
    io.integer("height", area.height, 0, MaxPixelValue);
    exchangeBorder(io, area.border, area.borderWidth);
    io.color("background", area.background);
    io.color("foreground", area.foreground);
    io.end();

    PlotAreaState& plot = chart.plotArea;
    io.record("plotArea");
    io.color("fill", plot.fill);
    io.flag("frameShown", plot.frameShown);
    exchangePixels(io, "leftMargin", plot.leftMargin);
    exchangePixels(io, "topMargin", plot.topMargin);
    exchangePixels(io, "rightMargin", plot.rightMargin);
    exchangePixels(io, "bottomMargin", plot.bottomMargin);
    io.end();

    exchangeTextBox(io, "header", chart.header);
    exchangeTextBox(io, "footer", chart.footer);

    LegendState& legend = chart.legend;
    io.record("legend");
    io.flag("shown", legend.shown);
    io.code("orientation", legend.orientation, LegendOrientation::IsKnown);
    exchangeBorder(io, legend.border, legend.borderWidth);
    io.color("backColor", legend.backColor);
    io.color("textColor", legend.textColor);
    exchangePixels(io, "left", legend.left);
    exchangePixels(io, "top", legend.top);
    exchangeFont(io, "font", legend.font);
    io.end();

    for (int a = 0; a < 3; ++a)
        exchangeAxis(io, a, chart.axes[a]);

    // Groups are numbered from 1 in the file but stored from 0, hence g - 1; the series below are
    // shifted the same way.
    for (int g = 1; g <= 2; ++g) {
        GroupState& group = chart.groups[g - 1];
        io.record("group");
        io.index("number", g);
        // When reading, this gives group.series its length, which the loop after end() then fills
        // one by one.
        io.count("series", group.series, SeriesMax(g));
        io.flag("dataOption", group.dataOption);
        io.end();
        for (std::size_t s = 0; s < group.series.size(); ++s)
            exchangeSeries(io, static_cast<int>(s) + 1, group.series[s]);
    }

    // The chart holds its labels in an array of fixed size, while count() works on a vector that
    // can change length, so the labels pass through a temporary one.
    std::vector<LabelState> labels(chart.labels.begin(), chart.labels.end());
    io.record("labels");
    io.count("count", labels, ChartLabelCount);
    io.end();
    for (std::size_t n = 0; n < labels.size(); ++n)
        exchangeLabel(io, static_cast<int>(n) + 1, labels[n]);
    // Cleared first so that slots beyond the count hold default labels: with count=2 only
    // labels[0] and labels[1] come from the file. The limit ChartLabelCount keeps the copy within
    // the array.
    chart.labels = {};
    std::copy(labels.begin(), labels.end(), chart.labels.begin());
}

} // namespace

std::string DiagramFileText(const ChartState& chart)
{
    Writer writer;
    // exchangeChart needs a chart it may modify and reassigns its labels even when writing, so it
    // works on a copy.
    ChartState copy = chart;
    exchangeChart(writer, copy);
    return writer.finish();
}

bool ParseDiagramFile(const std::string& text, ChartState& chart, std::string& error)
{
    Reader reader(text);
    // Filled in place of the caller's chart, so an error halfway through leaves that chart
    // untouched.
    ChartState read = FreshChartState();
    if (!ParseRecords(reader, error, [&] { exchangeChart(reader, read); }))
        return false;
    chart = std::move(read);
    return true;
}

bool SaveDiagramFile(const std::string& path, const ChartState& chart, std::string& error)
{
    return SaveFileBytes(path, DiagramFileText(chart), error);
}

bool LoadDiagramFile(const std::string& path, ChartState& chart, std::string& error)
{
    QByteArray bytes;
    // Parsing runs only if the file could be read, so error keeps the reason of whichever step
    // failed first.
    return ReadFileBytes(path, MaxDiagramFileBytes, "File too large for a diagram file", bytes, error)
           && ParseDiagramFile(bytes.toStdString(), chart, error);
}
