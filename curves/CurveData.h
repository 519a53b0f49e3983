// Program-wide data of the curve subsystem: the point list the curve generator returns, the
// one-drawing requests that the 2D window sets around a drawing, values that several curve
// cases share, and the process-line record with the polytrope values beside it.
//
// Units are the engine's (K, kPa, m^3/kmol) unless a field says otherwise. Single-precision
// fields stay float because the chart and the curve store keep them so.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One element of a curve. Element 0 of a list is its header: x = number of points, Z1 and
// Z2 = minus the code of what the points' Z1 and Z2 hold (1 T in K, 2 p in kPa, 3 volume,
// 4 vapour fraction, 0 nothing). Elements 1..n are the points in drawing order, x and y in
// axis units, the markers in engine units.
struct CurvePoint {
    float x = 0;
    float y = 0;
    float Z1 = 0;
    float Z2 = 0;
};
using CurvePointList = std::vector<CurvePoint>;

// Section markers of a curve header.
namespace SectionMarker {
constexpr int None = 0;
constexpr int Temperature = -1;
constexpr int Pressure = -2;
constexpr int Volume = -3;
constexpr int VapourFraction = -4;
} // namespace SectionMarker

// Status codes of the curve generator (CurveStatus).
namespace CurveStatusCode {
constexpr int Fault = -1;             // run-time fault; the message says which
constexpr int NoProcessResult = -2;   // a one-phase process line with fewer than two points
constexpr int Ok = 0;
constexpr int BelowTriplePoint = 2;   // points below the triple-point temperature
constexpr int NoCriticalVolume = 3;   // the equation of state gives no critical volume
constexpr int NoTieLine = 4;          // tie-line end states not computable
constexpr int CurveStopped = 5;       // stopped early: a one-phase process line, or a curve cut
                                      // short by a limit of steps or points
constexpr int AllPointsOutside = 10;
} // namespace CurveStatusCode

// The refusal of an iso-line whose value is not set (a project saved without its iso values
// holds 0 until the parameter box takes one): an isotherm needs IsoT > 0, an isobar IsoP > 0.
// nullptr where the curve of that kind (Diagram.CurveKind) has its value.
inline constexpr const char* IsoTemperatureNotPositive = " The default temperature must be greater than zero! ";
inline constexpr const char* IsoPressureNotPositive = " The default pressure must be greater than zero! ";
const char* MissingIsoValue(int curveKind);

// ---- One-drawing requests of the 2D window ----
extern bool TieLineRequest;      // draw the tie line of the curve parameter
extern bool SCurveRequest;       // draw the S-shaped (van der Waals) loop
extern bool CoexistenceRequest;  // a coexistence curve is being inserted
extern double CurveParam;        // vapour fraction of coexistence-type curves: 0 liquid, 1 vapour

// ---- Flags of the diagram set-up and the diagram menus ----
extern bool DiagramKept;         // the 2D window's load draws the requested curve; the
                                 // curve-parameter box's draw presses "Draw curve"
extern bool ResidualDiagram;     // the diagram was asked for as residual functions of T or p

// ---- Values that curve cases share ----
extern float PartialCurvePsat;   // kPa, vapour-pressure equation at the curve temperature
extern float PartialCurveTsat;   // K, its saturation temperature at the curve pressure
extern float TieX1, TieY1, TieX2, TieY2; // last tie-line end points, diagram units
extern double IsochoreEntryT;    // K, where the last isochoric function curve met the two-phase region
extern double IsochoreEntryP;    // kPa
// Property rows of the curve generator (row 0 liquid, 1 vapour): columns 3 to 6 residual
// s, h, g, cp divided by R (h and g in K), 7 the Joule-Thomson coefficient in K/kPa.
extern std::array<std::array<double, 11>, 2> CurveStateRows;
extern int CurveStatus;          // status of the last curve (CurveStatusCode)
extern std::string CurveMessage; // message of the last curve

// ---- Process line ----
struct ProcessLineInfo {
    bool Active = false;       // a line is being added from the 2D window's Insert menu
    bool Hetero = false;       // the line runs through the two-phase region
    uint8_t Kind = 0;          // ProcessLineKind
    uint8_t Phase = 1;         // 0 liquid, 1 vapour
    int16_t RangeVar = 0;      // 1 temperature range, 0 pressure range
    int16_t DiagramCode = 0;   // type of the diagram the line is drawn into
    double RangeFrom = 0;      // K or kPa
    double RangeTo = 0;        // K or kPa
    double T1 = 0;             // K, initial state
    double P1 = 0;             // kPa
    float X1 = 0;              // the four inputs as typed
    float Y1 = 0;
    float X2 = 0;
    float Y2 = 0;
    bool ContinueLast = false; // start where the last line ended
};

namespace ProcessLineKind {
constexpr int Straight = 0;
constexpr int Isotherm = 1;
constexpr int Isobar = 2;
constexpr int Isochore = 3;
constexpr int Isentrope = 4;
constexpr int Isenthalpe = 5;
constexpr int Polytrope = 6;
constexpr int ParameterInput = 7;  // the dialog asks the parameter of an h-s family diagram
constexpr int ConstantVapourFraction = 8;
} // namespace ProcessLineKind

extern ProcessLineInfo ProcessLine;
// End state of the last polytrope, elements 1..22 (T, P, V, H, S, G, U, A, EH, EU, CP, CV,
// AS, ALPM, BETM, CHIM, DPDVM, DPDTM, DVDTM, D2PDV2M, D2TDV2M, D2VDT2M); element 0 unused.
constexpr int PolytropeEndCount = 22;
extern std::array<float, PolytropeEndCount + 1> PolytropeEnd;
extern float LastLineEndT;              // K, end of the last drawn line (0: none)
extern float LastLineEndP;              // kPa
extern double PolytropeKappa;           // cp/cv; below 1e-6 counts as not given
extern bool PolytropeAsCalc;            // started from the calculation menu
extern std::string PolytropeResultText; // report of the last polytropic calculation
