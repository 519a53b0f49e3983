// The calculation protocol of the result window: "Write" adds the current state vector
// (StateValues, single precision) as one record; closing the record file writes every
// collected record to RecordFileName, copies the file's text to the clipboard with TAB in
// place of the separator and starts a new dated record file. The records, their count
// (ProtocolCount) and the file name (RecordFileName, engine/ProgramData.h) live across
// calculations and result windows until the file is closed.
#pragma once

#include <array>
#include <vector>

constexpr int ProtocolQuantityCount = 42;
// Records 1..ProtocolCount, each the 42 state values in single precision (element 0 unused).
extern std::vector<std::array<float, ProtocolQuantityCount>> ProtocolRecords;
// Records exist that are not yet in the record file.
extern bool RecordPending;

// "Write": warns (title "Warning delimiter") when the separator is "," while the locale
// writes a decimal comma, then appends StateValues as the next record.
void AddProtocolRecord();

// "Close file / Open new file": writes pending records, deletes an empty record file, puts the
// file's text on the clipboard and takes a new dated name. A failed write or clipboard step
// shows "Output Error" and returns false with the records, RecordPending and the name kept; a
// missing record file skips the clipboard and still takes the new name.
bool CloseRecordFile();
