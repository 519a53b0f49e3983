// The link to the polytropic process calculator VESTRAN_1: the request of the process-line
// dialog (ProcessLine, PolytropeMode, PolytropeKappa, PolytropeExponent, PolytropeAsCalc,
// PolytropeEnd) becomes the calculator's input file TO_XCH.DAT, the calculator beside our
// executable runs hidden in the data folder (DataFolder) with its time-out, and its result
// file FROM_XCH.DAT gives the end state PolytropeEnd, the curve in XYPoints, the start
// LastLineEndT / P offered to a continuing line, and the text report.
//
// The exchange files stay in the data folder after a run; FROM_XCH.DAT and WRITEEND.END are
// deleted before the next start. Numbers in TO_XCH.DAT use "." whatever the locale; lines
// end with CR LF; the substance name is written in Windows-1252.
#pragma once

#include <chrono>
#include <string>

// Longest wait for the calculator (50 s); a calculator still running then is killed.
extern std::chrono::milliseconds VestranTimeout;

// Status codes of RunVestran besides the calculator's own return codes 1 to 5 and the
// numbers of the read errors of FROM_XCH.DAT.
namespace VestranStatus {
constexpr int Ok = 0;
constexpr int NotRun = 10;   // no calculator, no input file written, or it could not start
constexpr int NoAnswer = 100; // no end marker: time-out (the calculator is killed) or it ended without one
} // namespace VestranStatus

// The column set IGRA of the calculator's curve rows for a diagram type; 0 for a type
// without one.
int ColumnSetOf(int diagramType);

// The fifty records of TO_XCH.DAT for the current request, each ended by CR LF. False,
// with no text, when point 1 has no state of the equation of state (PolytropeMode 2) or a
// value of the request is no finite number.
bool ToXchText(std::string& text);

// Writes TO_XCH.DAT in the data folder through a temporary file, so that a failed write
// leaves the old file as it was. False when there is no request text or the file cannot
// be written; the latter shows the reason (title "error to_XCH").
bool WriteToXch();

// Reads FROM_XCH.DAT of the data folder: igra, the report (each line after a CR LF) and
// status, the calculator's return code. With code 0 it also sets PolytropeEnd, XYPoints
// (element 0: row count and the code of the rows' third value) and LastLineEndT / P (0
// and 0 unless ProcessLine.ContinueLast and a row exists). A missing, short or malformed
// file, a row count outside 0..100000 or a value that is no finite number is a read error:
// the box "Call from read_from_XCH" names it, status is its number and none of these data
// change. Values beyond +-1E37 are read as +-1E37.
void read_from_XCH(int& igra, std::string& report, int& status);

// One polytropic run: checks that VESTRAN_1 is beside our executable ("File VESTRAN_1.EXE
// not found in in ORVA directory" and status 10 otherwise), writes TO_XCH.DAT (status 10,
// nothing started, when that fails), deletes FROM_XCH.DAT and WRITEEND.END, runs the
// calculator without arguments in the data folder (our current folder stays), waits at
// most VestranTimeout while windows keep repainting, reads FROM_XCH.DAT and, with reduced
// volumes, rescales the curve to the diagram's axes. status 0 on success.
void RunVestran(std::string& report, int& status);
