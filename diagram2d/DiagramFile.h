// Diagram files (.oc2): a whole 2D chart (ChartState) in our own versioned text format,
// nothing else of the program. Every value round-trips: saving, loading and saving again
// gives the same bytes.
//
// Layout, UTF-8, every line ended by CR LF:
//     ORVA 2D diagram, version 1
//     chart background=16777215 border=0 borderWidth=1
//     chartArea ...  plotArea ...  header ...  footer ...  legend ...
//     axis name="X" ...  axis name="Y" ...  axis name="Y2" ...
//     group number=1 series=39 dataOption=0
//     series number=1 display=1 ... points=2     followed by one line "x y" per point
//     ...
//     group number=2 series=12 dataOption=0
//     ...
//     labels count=39
//     label number=1 shown=0 text="" ...
//     end
// Each record is a tag and key=value fields in a fixed order. Numbers use "." and the
// shortest form that reads back to the same value; texts stand in double quotes with \\,
// \", \r, \n, \t and \xHH for other control characters.
//
// The reader is strict: a missing or unknown field, a field out of order, an unknown code,
// a number that is not finite (1E+308, the hole, is finite), more than 39 or 12 series or
// 39 labels, more than 100 000 points in a series, a text of more than 10 000 characters,
// a short or over-long file all give an error text naming the line, and the chart passed
// in stays as it was.
#pragma once

#include "diagram2d/ChartState.h"

#include <string>

inline constexpr const char* DiagramFileHeader = "ORVA 2D diagram, version 1";

std::string DiagramFileText(const ChartState& chart);
// Reads a diagram file's text into chart; on failure chart is unchanged and error says why.
bool ParseDiagramFile(const std::string& text, ChartState& chart, std::string& error);

// Writes through a temporary file that replaces path only when everything was written;
// on failure the old file stays as it was and error says why.
bool SaveDiagramFile(const std::string& path, const ChartState& chart, std::string& error);
bool LoadDiagramFile(const std::string& path, ChartState& chart, std::string& error);
