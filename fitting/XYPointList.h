// The x-y point editor's point list without a window: the list XYList of XYPoint records in
// elements 1..XYCount (element 0 holds no point), its grid cell texts, the six value
// conversions with their check pass, the column swap and the printed list.
#pragma once

#include "diagram2d/XYPoint.h"
#include "fitting/TableEditing.h"

#include <string>
#include <vector>

// Number of points in the point editor's list (0..32767); the fitting window reads it too.
extern int XYCount;

constexpr int XYGridColumns = 4;   // line number, inactive box, x, y
constexpr int XYFirstValueColumn = 2;

// What each grid column holds.
std::span<const ColumnKind> XYGridColumnKinds();

// Text of a grid cell of point i (from 1): column 0 the line number, 1 empty, 2 x, 3 y in the
// general format with the locale's decimal separator.
std::string XYCellText(const std::vector<XYPoint>& list, int i, int column, char decimalSeparator);

// Makes list hold points 1..count: points beyond oldCount start as (0, 0), active.
void ResizeXYList(std::vector<XYPoint>& list, int oldCount, int count);

// ---- Conversions of the active points ----
enum class XYConversion { ExpY, LnY, TimesW, PlusW, InverseY, OneMinusX };
constexpr int XYConversionCount = 6;
// Captions of the conversion options in their order.
const char* XYConversionCaption(XYConversion conversion);

// Applies the conversion to the active points 1..count, each result computed in double
// precision and stored as Single. When any result would be invalid (logarithm of a value
// that is not positive, division by zero, a result beyond the single-precision range) nothing
// changes and fault describes the first one.
bool ConvertPoints(std::vector<XYPoint>& list, int count, XYConversion conversion, double W, std::string& fault);

// x and y of every point 1..count exchanged.
void SwapColumns(std::vector<XYPoint>& list, int count);

// ---- Printing ----

// The time stamp of the printed list: the last change of the point file, to the minute, or,
// without a file or when it is gone, today's date and the current hour; " o'clock" behind.
std::string XYPrintTimeStamp(const std::string& fileName);

// The printed list of the active points 1..count: three empty lines, the heading naming the
// file (in capitals) or the time stamp, rules of 35 "-" from print column 12, "X" at 21, "Y"
// at 34, then the line number at column 12, x from column 20 and y from column 33.
std::vector<std::string> XYPageLines(const std::vector<XYPoint>& list, int count, const std::string& fileName,
                                     const std::string& timeStamp, char decimalSeparator);
