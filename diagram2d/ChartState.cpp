/*
 * Decides which fonts and points the chart accepts, builds a new chart's starting state, and
 * measures and cuts texts by UTF-8 character rather than by byte.
 */
#include "diagram2d/ChartState.h"

#include <cmath>

bool IsValidFont(const ChartFont& font)
{
    return std::isfinite(font.size) && font.size > 0 && font.size <= MaxFontSize
           && TextCharacters(font.face) <= MaxTextCharacters;
}

bool IsDrawablePoint(const ChartPoint& point)
{
    // HoleValue is itself finite, so the magnitude tests are needed beside isfinite; a default
    // ChartPoint has y = HoleValue and fails here.
    return std::isfinite(point.x) && std::isfinite(point.y) && std::fabs(point.x) < HoleValue
           && std::fabs(point.y) < HoleValue;
}

ChartState FreshChartState()
{
    ChartState chart;
    chart.groups[0].series.resize(Group1SeriesMax);
    chart.groups[1].series.resize(Group2SeriesMax);
    chart.axes[static_cast<int>(AxisId::Y2)].shown = false;
    return chart;
}

// A byte that does not continue a UTF-8 sequence starts a character.
static bool StartsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::size_t TextCharacters(const std::string& text)
{
    std::size_t count = 0;
    for (char c : text)
        count += StartsCharacter(c) ? 1 : 0;
    return count;
}

std::string CutText(const std::string& text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // count rises only on a starting byte, so the cut falls just before a character and does
        // not split a multi-byte one.
        if (StartsCharacter(text[i]) && ++count > MaxTextCharacters)
            return text.substr(0, i);
    }
    return text;
}
