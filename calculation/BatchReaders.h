// The given values of one data-set row for the batch calculation, and its message lines.
//
// Each reader takes one value of row CurDataRow of ExpData into StateValues (T into slot 0,
// p into slot 1, the row's density into slot 2 and the volume M VolumeFactor / rho into
// slot 3). A value below 1e-6 counts as missing: the slot keeps its value, colour becomes
// dark red, remark names the missing value, errorFlag is set (and never cleared here, so it
// gathers the failures of all readers of one row) and missing is set (cleared by every
// reader on entry). A CurDataRow outside ExpData raises CalcError "Subscript out of range".
#pragma once

#include "calculation/ResultView.h"

#include <string>

// Minimum given value; smaller values (an empty field holds 0) are missing.
inline constexpr double MissingValueLimit = 1e-6;

// T in K. Clears remark. With showRemarks, a cubic equation of state and a calculation type
// other than 16, 18 and 24, a temperature below the triple point (compared in single
// precision) shows the box "T < T(TP) (Triple Point)" and is used all the same.
void GetBatchTemperature(double& value, RgbColour& colour, std::string& remark, bool& errorFlag,
                         bool showRemarks, bool& missing);
// p in kPa; remark is left as it is when the value is found; showRemarks is not used.
void GetBatchPressure(double& value, RgbColour& colour, std::string& remark, bool& errorFlag,
                      bool showRemarks, bool& missing);
// The row's (vapour) density in kg/m^3; remark as for the pressure.
void GetBatchDensity(double& value, RgbColour& colour, std::string& remark, bool& errorFlag,
                     bool showRemarks, bool& missing);

// flag := true, colour := dark red, and the line of 25 blanks, "Message from Sub
// CalcBatch", text and CR-LF appended to messages. text brings its own separator
// (", no p-solution (v < b)").
void BatchMessage(bool& flag, const std::string& text, RgbColour& colour, std::string& messages);
