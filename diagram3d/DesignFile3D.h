// Design files (.oc3) of the 3D chart: how the chart looks, in our own versioned text format
// (common/KeyValueFile.h), without the surface's values and without the axis limits, which
// belong to the window's request. Saving, loading and saving again gives the same bytes.
//
// Records, in this order: "surface", "contour", "ceiling", "chart" (the whole chart's
// border), "chartArea", "view", "axis" for "X", "Y" and "Z" (title, fonts, grid lines),
// "header", "footer", "label" (the critical-point label), "legend", "end". Colours are
// whole numbers red * 65536 + green * 256 + blue, -1 where a text has no background; fonts
// are face, point size, bold, italic, underline and strikeout.
//
// The reader checks every value against the range the chart can take (border styles 0, 1, 4
// and 6, grid patterns 2 and 4, 1 to 100 contour levels, positions and sizes within 10 000
// pixels, font sizes 1 to 200 points, the view's scale 0.05 to 50, finite numbers) and gives
// an error text naming the line; the settings passed in then stay as they were.
#pragma once

#include "diagram3d/SurfaceChart3DSettings.h"

#include <string>

inline constexpr const char* DesignFileHeader = "ORVA 3D design, version 1";

std::string DesignFileText(const SurfaceChart3DSettings& settings);
// Takes the design of a file's text into settings; their grid data and axis limits stay.
bool ParseDesignFile(const std::string& text, SurfaceChart3DSettings& settings, std::string& error);

// Writes through a temporary file that replaces path only when everything was written.
bool SaveDesignFile(const std::string& path, const SurfaceChart3DSettings& settings, std::string& error);
bool LoadDesignFile(const std::string& path, SurfaceChart3DSettings& settings, std::string& error);
