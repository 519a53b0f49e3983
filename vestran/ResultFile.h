// The result file FROM_XCH.DAT (return code, end state, curve rows, text report) and the end
// marker WRITEEND.END, as lines without their line ends.
#pragma once

#include "vestran/RunData.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view VERSION_TEXT = "24.07.2007";

// Columns X, Y, Z, W of a curve row for the column set IGRA (TU for the T s - ex(h) diagram);
// zeros for a set that does not exist. 1/v is RINF for a vanishing volume.
std::array<double, 4> curveRow(int IGRA, const PolyPointResult& point, double TU);

// FROM_XCH.DAT: the head block, and unless the return code is above 0 the rows, for MODE 1
// and 3 the reference block and version, and the report.
std::vector<std::string> resultFileLines(const RunData& run);

// WRITEEND.END: the line that names the result file and the row count.
std::vector<std::string> endMarkerLines(int NROWS);
