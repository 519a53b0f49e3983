// Tie lines: the saturated liquid and vapour states in equilibrium at one temperature or
// pressure, placed on the axes of the diagram in hand (Diagram.DiagramType), in its units.
#pragma once

// The two ends (endX1, endY1) and (endX2, endY2) of the tie line and the increments that
// divide it into 50 equal steps (exactly 0 for the coordinate both ends share). T (K) or p
// (kPa) is the given quantity of the diagram's family; the isochoric function diagrams use
// IsochoreEntryT / IsochoreEntryP and the h-s family the curve parameter of its curve kind.
// Sets errorFlag to -1 when the state lies outside the two-phase range (T not below Tc or
// 0, p not below pc or 0, an isochore at the critical volume) or leaves an engine call's
// flag; on failure endX1 = endX2 = 0. A code without a tie-line family writes nothing.
// Families whose temperature follows from a pressure set EnergyFactor for that temperature.
void TieLineEndStates(double T, double p, double& stepX, double& stepY, float& endX1, float& endY1, float& endX2,
                      float& endY2, int& errorFlag);

// Whether a diagram type has a tie-line family.
bool HasTieLineFamily(int diagramType);
