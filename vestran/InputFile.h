// Reading TO_XCH.DAT (fifty records, plain or labelled layout) and writing its converted
// copy TO_XCH.MOD in the other layout.
//
// Layouts: record 1 is MODE (I3) in both. Plain (MODE 0, 1): every further record holds its
// field from column 1. Labelled (MODE 2, 3): a 15-character label in columns 1-15 (skipped
// on reading, never checked) and the field from column 16.
#pragma once

#include "vestran/PolyInput.h"

#include <filesystem>

// Number of records of TO_XCH.DAT.
inline constexpr int INPUT_RECORDS = 50;
// Width of a record label of the labelled layouts.
inline constexpr int LABEL_WIDTH = 15;

// Fills the items from TO_XCH.DAT in folder, writes TO_XCH.MOD for MODE 1 and 2, then
// completes the reference and ambient volumes when not given (ideal gas).
// IERR: 0 success; 1 TO_XCH.DAT missing or a field that is not a number (reading stops
// there, nothing is completed); 2 TO_XCH.MOD not written. A short file is no failure: the
// items past its end keep their values.
void INPFILE(const std::filesystem::path& folder, PolyInput& input, int& IERR);

// Writes TO_XCH.MOD in folder: MODE 2 input as the plain layout (MODE 0, blank name),
// MODE 1 input as the labelled layout (MODE 3). IERR: 0 success, 1 not written.
void MOD_INPFI(const std::filesystem::path& folder, const PolyInput& input, int& IERR);
