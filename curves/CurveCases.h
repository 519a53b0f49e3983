// The cases of the curve generator, one function per curve family, and the engine calls
// they share. Each case appends its points through the builder and sets the header's
// section marker; the frame writes the header.
#pragma once

#include "curves/CurveBuilder.h"

// p - v isotherm (code 1).
void IsothermPvCurve(CurveBuilder& c);
// pv - p and rho - p isotherms (codes 2, 26).
void IsothermOverPressureCurve(CurveBuilder& c);
// T - v and T - rho isobars (codes 3, 4).
void IsobarCurve(CurveBuilder& c);
// p - T isochore (code 5).
void IsochorePTCurve(CurveBuilder& c);
// Coexistence curves: p - v (6), over pressure (27, 106), over temperature (7, 12), both
// branches of rho - T (8) and its rectilinear diameter (80).
void CoexistencePvCurve(CurveBuilder& c);
void CoexistenceOverPressureCurve(CurveBuilder& c);
void CoexistenceOverTemperatureCurve(CurveBuilder& c);
void CoexistenceRhoTCurve(CurveBuilder& c);
void RectilinearDiameterCurve(CurveBuilder& c);
// Vapour pressure (9), its logarithm (10) and slope (11) over 1/T, enthalpy of vaporisation (13).
void VaporPressureCurve(CurveBuilder& c);
void LnVaporPressureCurve(CurveBuilder& c);
void VaporPressureSlopeCurve(CurveBuilder& c);
void EnthalpyOfVaporizationCurve(CurveBuilder& c);
// Caloric functions along the isobar over T (14 to 18, 20, 25) and the real-fluid cp (19).
void CaloricIsobarCurve(CurveBuilder& c);
void HeatCapacityIsobarCurve(CurveBuilder& c);
// Caloric functions along the isochore over T (180 to 185).
void CaloricIsochoreCurve(CurveBuilder& c);
// Caloric functions along the isotherm over p (148 to 155) and over v (156 to 160).
void CaloricIsothermOverPressureCurve(CurveBuilder& c);
void CaloricIsothermOverVolumeCurve(CurveBuilder& c);
// The throttling coefficient along the isobar (34); residual s, h, g, cp along the isobar
// over T (30 to 33) and along the isotherm over p (40 to 43).
void ThrottlingIsobarCurve(CurveBuilder& c);
void ResidualIsobarCurve(CurveBuilder& c);
void ResidualIsothermCurve(CurveBuilder& c);
// Coexistence curves in the function diagrams: over T or p (68 to 75, 88, 90 to 95, 98,
// 99) and over v (89, 97, 100 to 102); CurveParam is the vapour fraction.
void CoexistenceFunctionsCurve(CurveBuilder& c);
void CoexistenceFunctionsOverVolumeCurve(CurveBuilder& c);
// Joule-Thomson inversion curves in the p - T (105) and pv - p (190) diagrams.
void InversionPTCurve(CurveBuilder& c);
void InversionPvpCurve(CurveBuilder& c);
// The h-s and exergy diagrams: isotherms (21, 107, 109), isobars (22, 23, 24) and the
// coexistence curve (96, 120, 121).
void EnthalpyEntropyIsothermCurve(CurveBuilder& c);
void EnthalpyEntropyIsobarCurve(CurveBuilder& c);
void EnthalpyEntropyCoexistenceCurve(CurveBuilder& c);
// Process lines drawn into the host diagram ProcessLine.DiagramCode: the straight line
// (201), isotherm (202), isobar (204), homogeneous isochore (206), isentrope and
// isenthalpe (210), and the lines inside the vapour-liquid region (211).
void ProcessStraightLine(CurveBuilder& c);
void ProcessIsothermLine(CurveBuilder& c);
void ProcessIsobarLine(CurveBuilder& c);
void ProcessIsochoreLine(CurveBuilder& c);
void ProcessIsentropicLine(CurveBuilder& c);
void ProcessHeterogeneousLine(CurveBuilder& c);
// Temperature correlations of the substance's database record (300 to 315).
void DatabaseFunctionCurve(CurveBuilder& c);
// The tie line of the curve parameter (the one-drawing tie-line request).
void TieLineCurve(CurveBuilder& c);

// Saturation of the equation of state without the balance outputs: pressure at T, and
// temperature at p from the start temperature Tstart (0: none). v' and v'' are EosRoots[1]
// and EosRoots[3] afterwards.
double SaturationPressure(double T, int& err);
double SaturationTemperature(double p, double Tstart, int& err);
