// The rules of the reference curves of the 2D window's Insert menu that need no window: the
// code that draws the coexistence or inversion curve into a diagram type, whether the
// coexistence curve takes a second press for its vapour branch, and the refusals of the
// S-shaped loop and the tie line outside the two-phase region. Diagram types are the codes
// of curves/DiagramTypes.h.
#pragma once

#include <optional>
#include <string>

// The coexistence-curve code that replaces diagram type for one drawing; types without one
// (the coexistence diagrams themselves among them) are returned unchanged.
int CoexistenceTypeOf(int diagramType);
// The inversion-curve code for one drawing: 190 in the pv-p diagrams, 105 in the p-T ones;
// other types unchanged.
int InversionTypeOf(int diagramType);
// True when the liquid branch (curveParam still 0) of coexistence code drawnType is followed
// by a second press for the vapour branch.
bool CoexistenceNeedsVapourBranch(int drawnType, double curveParam);

// The refusal texts; std::nullopt where the curve may be drawn.
// The S-shaped loop: the iso-value rounded half up to two decimals must lie below the
// critical value in the diagrams drawn along isotherms or isobars.
std::optional<std::string> SCurveRefusal(int diagramType, double isoT, double isoP, double Tc, double pc);
// The tie line on an isotherm (curve kind 1), isobar (2) or isochore (3), compared in single
// precision: T below Tc, p below pc, v not within a millionth of vcCalc.
std::optional<std::string> TieLineRefusal(int curveKind, float isoT, float isoP, float isoV, double Tc, double pc,
                                          double vcCalc);
