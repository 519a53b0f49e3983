/*
 * Turns the chart's settings into design file text and back. One set of exchange templates serves
 * both directions: with a RecordWriter they put each value out, with a RecordReader they take it
 * in, so the order of the calls is the order of the file. Values that Qt hides behind getters pass
 * through local variables and are put back afterwards. Both directions work on a copy of the
 * settings, and loading hands the copy over only after the whole text has been accepted.
 */
#include "diagram3d/DesignFile3D.h"

#include "common/KeyValueFile.h"
#include "common/TextFile.h"
#include "diagram3d/SurfaceChart3D.h"

#include <string_view>

namespace {

constexpr RecordFormat DesignFormat{DesignFileHeader, "ORVA 3D design, version ", "design file", "design"};

// A design is a few kilobytes; a larger file is not one.
constexpr qint64 MaxDesignFileBytes = 1024 * 1024;

// Positions may run from minus this value to plus it, sizes from 0.
constexpr int MaxPixels = 10000;          // positions and sizes of areas and texts
constexpr int MaxMeshSpacing = 1000;
constexpr int MaxContourLevels = 100;
constexpr float MinFontSize = 1, MaxFontSize = 200;
constexpr double MaxAngle = 1e6;          // degrees; a view turned many times over
constexpr double MaxShift = 1e6;          // pixels
// Lies outside 0 to WhiteRgb, so it cannot be mistaken for a real colour.
constexpr int NoColour = -1;
constexpr int WhiteRgb = 0xFFFFFF;

constexpr const char* AxisNames[3] = {"X", "Y", "Z"};

// The valid codes have gaps between them, so a plain minimum and maximum would let wrong ones
// through.
bool IsBorderStyle(int code)
{
    return code == BorderStyle::None || code == BorderStyle::Plain || code == BorderStyle::Framed
           || code == BorderStyle::Chart;
}

bool IsGridPattern(int code)
{
    return code == GridPattern::Solid || code == GridPattern::Dotted;
}

std::string Key(std::string_view prefix, std::string_view name)
{
    return std::string(prefix) + std::string(name);
}

// An invalid QColor stands for "no colour" and travels as NoColour. Any transparency is dropped,
// since only the lower 24 bits are kept.
template <class IO>
void exchangeColor(IO& io, const char* key, QColor& colour, bool noneAllowed = false)
{
    int rgb = colour.isValid() ? static_cast<int>(colour.rgb() & 0xFFFFFFu) : NoColour;
    // The lower limit admits -1 only where the caller allows a missing colour; elsewhere the range
    // starts at black, 0.
    io.integer(key, rgb, noneAllowed ? NoColour : 0, WhiteRgb);
    // The top byte makes the colour opaque again. Orange with red 255, green 128 and blue 0 is
    // stored as 16744448 and comes back unchanged.
    colour = rgb == NoColour ? QColor() : QColor(QRgb(static_cast<unsigned>(rgb)) | 0xFF000000u);
}

// The text passes through UTF-8, so characters outside ASCII survive the round trip.
template <class IO>
void exchangeText(IO& io, const char* key, QString& text)
{
    std::string utf8 = text.toStdString();
    io.text(key, utf8);
    text = QString::fromStdString(utf8);
}

// The prefix keeps several fonts apart within one record: "titleFont" gives the keys
// "titleFontFace", "titleFontSize" and so on.
template <class IO>
void exchangeFont(IO& io, std::string_view prefix, QFont& font)
{
    std::string face = font.family().toStdString();
    auto size = static_cast<float>(font.pointSizeF());
    bool bold = font.bold(), italic = font.italic(), underline = font.underline(), strikeout = font.strikeOut();
    io.text(Key(prefix, "Face").c_str(), face);
    io.single(Key(prefix, "Size").c_str(), size, MinFontSize, MaxFontSize);
    io.flag(Key(prefix, "Bold").c_str(), bold);
    io.flag(Key(prefix, "Italic").c_str(), italic);
    io.flag(Key(prefix, "Underline").c_str(), underline);
    io.flag(Key(prefix, "Strikeout").c_str(), strikeout);
    // The font is built anew from the six exchanged values, so other attributes of the old font,
    // such as letter spacing, fall back to their defaults. A new attribute must be exchanged above
    // as well as set here.
    font = QFont(QString::fromStdString(face));
    font.setPointSizeF(size);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeout);
}

// Negative coordinates are valid, so a text or the legend may start outside the left or top edge.
template <class IO>
void exchangePoint(IO& io, QPoint& point)
{
    int left = point.x(), top = point.y();
    io.integer("left", left, -MaxPixels, MaxPixels);
    io.integer("top", top, -MaxPixels, MaxPixels);
    point = QPoint(left, top);
}

template <class IO>
void exchangeSurface(IO& io, SurfaceStyle3D& surface)
{
    io.record("surface");
    io.flag("solid", surface.solid);
    io.flag("meshShown", surface.meshShown);
    io.flag("xMesh", surface.xMesh);
    io.flag("yMesh", surface.yMesh);
    io.integer("xMeshSpacing", surface.xMeshSpacing, 0, MaxMeshSpacing);
    io.integer("yMeshSpacing", surface.yMeshSpacing, 0, MaxMeshSpacing);
    io.flag("shaded", surface.shaded);
    io.flag("transparent", surface.transparent);
    exchangeColor(io, "foreground", surface.foreground);
    exchangeColor(io, "background", surface.background);
    io.end();
}

template <class IO>
void exchangeContours(IO& io, ContourStyle3D& contour, CeilingProjection3D& ceiling)
{
    io.record("contour");
    io.flag("contoured", contour.contoured);
    io.flag("zoned", contour.zoned);
    // A count of 1 means a single zone; ContourLevels then returns no separating level.
    io.integer("levels", contour.levelCount, 1, MaxContourLevels);
    io.end();
    io.record("ceiling");
    io.flag("contours", ceiling.contours);
    io.flag("zones", ceiling.zones);
    io.end();
}

template <class IO>
void exchangeArea(IO& io, SurfaceChart3DSettings& s)
{
    io.record("chart");
    io.code("border", s.chartBorderStyle, IsBorderStyle);
    io.end();

    ChartArea3D& area = s.chartArea;
    // QRect gives its edges by value, so the reader needs variables of its own to fill.
    int left = area.rect.left(), top = area.rect.top(), width = area.rect.width(), height = area.rect.height();
    io.record("chartArea");
    io.integer("left", left, -MaxPixels, MaxPixels);
    io.integer("top", top, -MaxPixels, MaxPixels);
    io.integer("width", width, 0, MaxPixels);
    io.integer("height", height, 0, MaxPixels);
    io.code("border", area.borderStyle, IsBorderStyle);
    exchangeColor(io, "foreground", area.foreground);
    io.end();
    // Set in one step from position and size, so no edge is moved against a half-updated
    // rectangle. Left 10 and width 600 give the right edge 609, as QRect counts the last pixel.
    area.rect = QRect(left, top, width, height);

    View3D& view = s.view;
    io.record("view");
    io.number("rotation", view.rotation, -MaxAngle, MaxAngle);
    io.number("elevation", view.elevation, -MaxAngle, MaxAngle);
    io.number("roll", view.roll, -MaxAngle, MaxAngle);
    // The limits come from the chart class, so a change there also changes which files are
    // accepted.
    io.number("scale", view.scale, SurfaceChart3D::SmallestScale, SurfaceChart3D::LargestScale);
    io.number("shiftX", view.shiftX, -MaxShift, MaxShift);
    io.number("shiftY", view.shiftY, -MaxShift, MaxShift);
    io.end();
}

template <class IO>
void exchangeAxis(IO& io, int index, Axis3D& axis)
{
    io.record("axis");
    // The index picks both the name and, in exchangeDesign, the axis, so the two must stay in the
    // same order.
    io.name("name", AxisNames[index]);
    exchangeText(io, "title", axis.title);
    exchangeFont(io, "titleFont", axis.titleFont);
    exchangeFont(io, "numberFont", axis.numberFont);
    io.flag("gridXY", axis.gridXY);
    io.flag("gridXZ", axis.gridXZ);
    io.flag("gridYZ", axis.gridYZ);
    exchangeColor(io, "gridColor", axis.gridColor);
    io.code("gridPattern", axis.gridPattern, IsGridPattern);
    io.end();
}

template <class IO>
void exchangeChartText(IO& io, const char* tag, ChartText3D& text)
{
    io.record(tag);
    exchangeText(io, "text", text.text);
    exchangeFont(io, "font", text.font);
    exchangeColor(io, "textColor", text.textColor);
    // The one colour here that may be missing: a text without a background stores -1.
    exchangeColor(io, "backColor", text.backgroundColor, true);
    io.code("border", text.borderStyle, IsBorderStyle);
    exchangePoint(io, text.location);
    io.end();
}

template <class IO>
void exchangeLabelAndLegend(IO& io, DataLabel3D& label, Legend3D& legend)
{
    io.record("label");
    io.flag("shown", label.shown);
    io.flag("attached", label.attachedToData);
    // The label's coordinates are data values, so they have no range of their own, unlike the
    // pixel positions.
    io.number("x", label.x);
    io.number("y", label.y);
    io.number("z", label.z);
    exchangeText(io, "text", label.text);
    exchangeFont(io, "font", label.font);
    io.end();
    io.record("legend");
    io.flag("shown", legend.shown);
    exchangePoint(io, legend.location);
    io.end();
}

// Adding, removing or moving a call here changes the file format for writing and reading alike.
template <class IO>
void exchangeDesign(IO& io, SurfaceChart3DSettings& s)
{
    exchangeSurface(io, s.surface);
    exchangeContours(io, s.contour, s.ceiling);
    exchangeArea(io, s);
    for (int a = 0; a < 3; ++a)
        exchangeAxis(io, a, s.axes[a]);
    exchangeChartText(io, "header", s.header);
    exchangeChartText(io, "footer", s.footer);
    exchangeLabelAndLegend(io, s.label1, s.legend);
}

} // namespace

std::string DesignFileText(const SurfaceChart3DSettings& settings)
{
    RecordWriter writer(DesignFormat);
    // The exchange functions assign each value back even when writing, so they need settings they
    // may change.
    SurfaceChart3DSettings copy = settings;
    exchangeDesign(writer, copy);
    return writer.finish();
}

bool ParseDesignFile(const std::string& text, SurfaceChart3DSettings& settings, std::string& error)
{
    RecordReader reader(text, DesignFormat);
    // Starting from the present settings keeps everything the records do not cover. After a
    // failure this half-filled copy is simply dropped.
    SurfaceChart3DSettings read = settings;
    if (!ParseRecords(reader, error, [&] { exchangeDesign(reader, read); }))
        return false;
    settings = std::move(read);
    return true;
}

bool SaveDesignFile(const std::string& path, const SurfaceChart3DSettings& settings, std::string& error)
{
    // The whole text exists before the file is touched.
    return SaveFileBytes(path, DesignFileText(settings), error);
}

// The text is parsed only if the file could be read within the size limit, and error then comes
// from whichever step failed.
bool LoadDesignFile(const std::string& path, SurfaceChart3DSettings& settings, std::string& error)
{
    QByteArray bytes;
    return ReadFileBytes(path, MaxDesignFileBytes, "File too large for a design file", bytes, error)
           && ParseDesignFile(bytes.toStdString(), settings, error);
}
