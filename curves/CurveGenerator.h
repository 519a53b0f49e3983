// The curve generator of the 2D diagrams: the point list of one curve for the diagram
// request, computed point by point through the engine.
//
// CalcCurve fills `points` (element 0 the header, elements 1..n the points in axis units),
// and returns a message for the legend or the text of a refusal or fault, whether no point
// lay strictly inside the axis range, and a status (CurveStatusCode). T, p and v are the
// curve parameters (K, kPa, m^3/kmol; the caller passes IsoT, IsoP, IsoV). A run-time fault
// inside a case gives status -1, the message "Call from CalcCurve:" CR LF and the fault's
// description, and one "ERROR" box; the points computed so far are kept. A curve holds at
// most 32767 points: sweeps that would ask for more take coarser steps, and a curve that a
// limit of points or steps still cuts short gets status 5.
//
// Not re-entrant: it writes PartialCurvePsat / Tsat, EnergyFactor, the tie-line ends and
// the engine's registers.
#pragma once

#include "curves/CurveData.h"
#include "diagram2d/Diagram.h"

#include <string>

void CalcCurve(DiagramInfo& diagram, CurvePointList& points, double T, double p, double v, std::string& message,
               bool& allOutside, int& status);

// Three-letter code of a vapour-pressure equation 1..8 (ALP AHP FRO WAG AUG KFW KFR THO);
// "000" for any other number.
std::string VpCodeOf(int vpEqNo);

// Factor of the energy unit at temperature T (K): EnergyUnit 0 -> 1, 1 -> 1/R, 2 -> 1/(R T),
// 3 -> 1/M. A temperature or molar mass that is not positive leaves `current` as it is.
double EnergyFactorAt(double T, double current);
// Sets the program-wide EnergyFactor for T by that rule.
void SetEnergyFactorFor(double T);
