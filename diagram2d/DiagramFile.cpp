#include "diagram2d/DiagramFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A full chart holds at most 51 series of 100 000 points; a file beyond this is not ours.
constexpr qint64 MaxDiagramFileBytes = 400LL * 1024 * 1024;

constexpr const char* AxisNames[3] = {"X", "Y", "Y2"};

// ---- Writing ----

void appendNumber(std::string& out, double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void appendNumber(std::string& out, float value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void appendQuoted(std::string& out, const std::string& text)
{
    out += '"';
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", byte);
                out += hex;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// Writes the records that FileExchange describes.
class Writer {
public:
    std::string out;

    void record(const char* tag) { out += tag; }
    void end() { out += "\r\n"; }
    void integer(const char* key, int& value, int, int) { start(key) += std::to_string(value); }
    template <class Known>
    void code(const char* key, int& value, Known)
    {
        start(key) += std::to_string(value);
    }
    void anyCode(const char* key, int& value) { start(key) += std::to_string(value); }
    void color(const char* key, ChartColor& value) { start(key) += std::to_string(value); }
    void flag(const char* key, bool& value) { start(key) += value ? '1' : '0'; }
    void number(const char* key, double& value) { appendNumber(start(key), value); }
    void fontSize(const char* key, float& value) { appendNumber(start(key), value); }
    void text(const char* key, std::string& value) { appendQuoted(start(key), value); }
    void name(const char* key, const char* expected) { appendQuoted(start(key), expected); }
    void index(const char* key, int number) { start(key) += std::to_string(number); }
    template <class T>
    void count(const char* key, std::vector<T>& items, int)
    {
        start(key) += std::to_string(items.size());
    }
    void points(std::vector<ChartPoint>& points)
    {
        for (const ChartPoint& point : points) {
            appendNumber(out, point.x);
            out += ' ';
            appendNumber(out, point.y);
            out += "\r\n";
        }
    }

private:
    std::string& start(const char* key)
    {
        out += ' ';
        out += key;
        out += '=';
        return out;
    }
};

// ---- Reading ----

struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string quotedName(std::string_view name)
{
    return "\"" + std::string(name) + "\"";
}

int parseInteger(std::string_view token, const std::string& key)
{
    int value = 0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    if (result.ec != std::errc() || result.ptr != token.data() + token.size())
        throw ParseError("\"" + key + "\" is not a whole number");
    return value;
}

template <class Real>
Real parseReal(std::string_view token, const std::string& what)
{
    Real value = 0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    if (result.ec != std::errc() || result.ptr != token.data() + token.size() || !std::isfinite(value))
        throw ParseError(what + " is not a finite number");
    return value;
}

// One record line split into its tag and its key=value fields, texts unquoted.
struct Field {
    std::string key;
    std::string value;
    bool quoted = false;
};

std::string unquote(std::string_view line, std::size_t& i)
{
    std::string text;
    ++i; // opening quote
    while (true) {
        if (i >= line.size())
            throw ParseError("a text has no closing quote");
        const char c = line[i++];
        if (c == '"')
            break;
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            throw ParseError("a text holds a control character");
        if (c != '\\') {
            text += c;
            continue;
        }
        if (i >= line.size())
            throw ParseError("a text ends in a lone backslash");
        const char escaped = line[i++];
        switch (escaped) {
        case '\\':
        case '"':
            text += escaped;
            break;
        case 'r':
            text += '\r';
            break;
        case 'n':
            text += '\n';
            break;
        case 't':
            text += '\t';
            break;
        case 'x': {
            unsigned value = 0;
            const char* begin = line.data() + i;
            if (i + 2 > line.size()
                || std::from_chars(begin, begin + 2, value, 16).ptr != begin + 2)
                throw ParseError("a text holds a bad \\x escape");
            text += static_cast<char>(value);
            i += 2;
            break;
        }
        default:
            throw ParseError("a text holds an unknown escape");
        }
    }
    if (TextCharacters(text) > MaxTextCharacters)
        throw ParseError("a text is longer than 10000 characters");
    return text;
}

std::vector<Field> splitFields(std::string_view line, std::string& tag)
{
    std::size_t i = line.find(' ');
    tag = std::string(line.substr(0, i));
    std::vector<Field> fields;
    while (i != std::string_view::npos && i < line.size()) {
        ++i; // the blank before a field
        const std::size_t equals = line.find('=', i);
        if (equals == std::string_view::npos)
            throw ParseError("a field has no \"=\"");
        Field field;
        field.key = std::string(line.substr(i, equals - i));
        i = equals + 1;
        if (i < line.size() && line[i] == '"') {
            field.value = unquote(line, i);
            field.quoted = true;
        } else {
            const std::size_t blank = line.find(' ', i);
            field.value = std::string(line.substr(i, blank == std::string_view::npos ? blank : blank - i));
            i = blank;
        }
        fields.push_back(std::move(field));
        if (i != std::string_view::npos && i < line.size() && line[i] != ' ')
            throw ParseError("fields must be separated by one blank");
    }
    return fields;
}

// Reads the records that FileExchange describes, one line at a time.
class Reader {
public:
    explicit Reader(const std::string& text)
    {
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            std::string_view line(text.data() + start, end - start);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            lines_.push_back(line);
            start = end + 1;
        }
    }

    std::size_t lineNumber() const { return line_; }

    std::string_view nextLine()
    {
        if (line_ >= lines_.size())
            throw ParseError("the file ends too early");
        return lines_[line_++];
    }

    void header()
    {
        const std::string_view first = nextLine();
        constexpr std::string_view family = "ORVA 2D diagram, version ";
        if (first.substr(0, family.size()) != family)
            throw ParseError("this is not a diagram file of this program");
        if (first != DiagramFileHeader)
            throw ParseError("the file has a version this program cannot read");
    }

    void record(const char* tag)
    {
        std::string found;
        fields_ = splitFields(nextLine(), found);
        next_ = 0;
        if (found != tag)
            throw ParseError("expected a record " + quotedName(tag) + ", found " + quotedName(found));
    }

    void end()
    {
        if (next_ != fields_.size())
            throw ParseError("unknown field " + quotedName(fields_[next_].key));
    }

    void finish()
    {
        record("end");
        end();
        while (line_ < lines_.size())
            if (!nextLine().empty())
                throw ParseError("text after the end of the diagram");
    }

    void integer(const char* key, int& value, int min, int max)
    {
        const int read = parseInteger(take(key, false), key);
        if (read < min || read > max)
            throw ParseError("\"" + std::string(key) + "\" is out of range");
        value = read;
    }
    template <class Known>
    void code(const char* key, int& value, Known known)
    {
        const int read = parseInteger(take(key, false), key);
        if (!known(read))
            throw ParseError("unknown code " + std::to_string(read) + " for \"" + key + "\"");
        value = read;
    }
    void anyCode(const char* key, int& value) { value = parseInteger(take(key, false), key); }
    void color(const char* key, ChartColor& value)
    {
        const int read = parseInteger(take(key, false), key);
        if (!IsChartColor(read))
            throw ParseError("\"" + std::string(key) + "\" is not a colour");
        value = read;
    }
    void flag(const char* key, bool& value)
    {
        const std::string_view token = take(key, false);
        if (token != "0" && token != "1")
            throw ParseError("\"" + std::string(key) + "\" is not 0 or 1");
        value = token == "1";
    }
    void number(const char* key, double& value) { value = parseReal<double>(take(key, false), quotedName(key)); }
    void fontSize(const char* key, float& value)
    {
        const float read = parseReal<float>(take(key, false), quotedName(key));
        if (!(read > 0 && read <= MaxFontSize))
            throw ParseError("\"" + std::string(key) + "\" is out of range");
        value = read;
    }
    void text(const char* key, std::string& value) { value = std::string(take(key, true)); }
    void name(const char* key, const char* expected)
    {
        if (take(key, true) != expected)
            throw ParseError("expected " + std::string(key) + " " + quotedName(expected));
    }
    void index(const char* key, int number)
    {
        if (parseInteger(take(key, false), key) != number)
            throw ParseError("expected \"" + std::string(key) + "\" " + std::to_string(number));
    }
    template <class T>
    void count(const char* key, std::vector<T>& items, int max)
    {
        const int read = parseInteger(take(key, false), key);
        if (read < 0 || read > max)
            throw ParseError("\"" + std::string(key) + "\" " + std::to_string(read) + " is more than "
                             + std::to_string(max));
        items.resize(read);
    }
    void points(std::vector<ChartPoint>& points)
    {
        for (ChartPoint& point : points) {
            const std::string_view line = nextLine();
            const std::size_t blank = line.find(' ');
            if (blank == std::string_view::npos)
                throw ParseError("a point needs x and y");
            point.x = parseReal<double>(line.substr(0, blank), "x");
            point.y = parseReal<double>(line.substr(blank + 1), "y");
        }
    }

private:
    std::string_view take(const char* key, bool quoted)
    {
        if (next_ >= fields_.size())
            throw ParseError("missing field " + quotedName(key));
        const Field& field = fields_[next_++];
        if (field.key != key)
            throw ParseError("expected field " + quotedName(key) + ", found " + quotedName(field.key));
        if (field.quoted != quoted)
            throw ParseError(quoted ? "\"" + std::string(key) + "\" must be a text in quotes"
                                    : "\"" + std::string(key) + "\" must not be quoted");
        return field.value;
    }

    std::vector<std::string_view> lines_;
    std::size_t line_ = 0;
    std::vector<Field> fields_;
    std::size_t next_ = 0;
};

// ---- The records, in file order, for both directions ----

bool isAnyBorder(int code)
{
    return BorderType::IsKnown(code);
}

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

template <class IO>
void exchangePixels(IO& io, const char* key, AutoPixels& value)
{
    io.integer(key, value.value, -MaxPixelValue, MaxPixelValue);
    io.flag((std::string(key) + "Automatic").c_str(), value.automatic);
}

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
    io.count("points", series.points, MaxSeriesPoints);
    io.end();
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
    io.integer("group", label.group, 1, 2);
    io.integer("series", label.series, 0, SeriesMax(label.group));
    io.integer("point", label.point, 0, MaxSeriesPoints);
    io.number("x", label.x);
    io.number("y", label.y);
    io.integer("offset", label.offset, -MaxPixelValue, MaxPixelValue);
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

    for (int g = 1; g <= 2; ++g) {
        GroupState& group = chart.groups[g - 1];
        io.record("group");
        io.index("number", g);
        io.count("series", group.series, SeriesMax(g));
        io.flag("dataOption", group.dataOption);
        io.end();
        for (std::size_t s = 0; s < group.series.size(); ++s)
            exchangeSeries(io, static_cast<int>(s) + 1, group.series[s]);
    }

    std::vector<LabelState> labels(chart.labels.begin(), chart.labels.end());
    io.record("labels");
    io.count("count", labels, ChartLabelCount);
    io.end();
    for (std::size_t n = 0; n < labels.size(); ++n)
        exchangeLabel(io, static_cast<int>(n) + 1, labels[n]);
    chart.labels = {};
    std::copy(labels.begin(), labels.end(), chart.labels.begin());
}

} // namespace

std::string DiagramFileText(const ChartState& chart)
{
    Writer writer;
    writer.out = DiagramFileHeader;
    writer.out += "\r\n";
    ChartState copy = chart;
    exchangeChart(writer, copy);
    writer.out += "end\r\n";
    return std::move(writer.out);
}

bool ParseDiagramFile(const std::string& text, ChartState& chart, std::string& error)
{
    Reader reader(text);
    try {
        reader.header();
        ChartState read = FreshChartState();
        exchangeChart(reader, read);
        reader.finish();
        chart = std::move(read);
        return true;
    } catch (const ParseError& e) {
        error = "Line " + std::to_string(reader.lineNumber()) + ": " + e.what();
        return false;
    }
}

bool SaveDiagramFile(const std::string& path, const ChartState& chart, std::string& error)
{
    const std::string text = DiagramFileText(chart);
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString().toStdString();
        return false;
    }
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())
        || !file.flush()) {
        error = file.errorString().toStdString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString().toStdString();
        return false;
    }
    return true;
}

bool LoadDiagramFile(const std::string& path, ChartState& chart, std::string& error)
{
    const QString name = QString::fromStdString(path);
    const QFileInfo info(name);
    if (!info.isFile()) {
        error = info.exists() ? "Not a file" : "File not found";
        return false;
    }
    if (info.size() > MaxDiagramFileBytes) {
        error = "File too large for a diagram file";
        return false;
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString().toStdString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString().toStdString();
        return false;
    }
    return ParseDiagramFile(bytes.toStdString(), chart, error);
}
