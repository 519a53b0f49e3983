// Placing the states of a process line on the diagram it is drawn into, and completing a
// two-phase state of a heterogeneous line by the lever rule.
//
// MapStateToAxes reads ProcessLine.DiagramCode (the host diagram's type), ProcessLine.Hetero,
// Diagram.CurveKind and the unit factors ScaleT, ScaleP, VolumeFactor and EnergyFactor (the
// caller sets EnergyFactor for the state's temperature). Neither procedure shows a message.
#pragma once

#include <array>

// One state of a process line in the engine's molar basis: T in K, p in kPa, v in
// m^3/kmol, rho in kg/m^3, energies in kJ/kmol, s, cp and cv in kJ/(kmol K).
struct ProcessState {
    double T = 0, p = 0, v = 0, rho = 0;
    double u = 0, h = 0, s = 0, g = 0, cv = 0, cp = 0, eU = 0, eH = 0, a = 0;
};

// Whether a host diagram type has a row in the table of MapStateToAxes: a process line can
// be drawn into it.
bool HasAxesMapping(int diagramCode);

// The ordinate and abscissa of the state on the host diagram's axes, in the units shown
// there (T x ScaleT, p x ScaleP, v x VolumeFactor, p v as ScaleP p v VolumeFactor, density
// unscaled, energies x EnergyFactor, T0 s as s ambientT EnergyFactor), and the section
// code of what the point keeps: -1 its temperature, -2 its pressure, -3 its volume; the
// h-s family gives -1 for an isobar and -2 for an isotherm (Diagram.CurveKind 2 / 1) and
// leaves the code as it was for other kinds. A heterogeneous line always gets -4.
// Returns false, with neither axis value written, for a host without a row.
bool MapStateToAxes(const ProcessState& state, double ambientT, double& ordinate, double& abscissa,
                    int& sectionCode);

// Saturated-liquid (column 1), saturated-vapour (column 2) and two-phase (column 3) values
// of rows 1..9; row 0, row 10 and column 0 are not used.
using TwoPhaseTable = std::array<std::array<double, 4>, 11>;

// Status values of VaporQualityFromVolumes.
namespace VaporQualityStatus {
constexpr int NoFraction = 1;  // liquid and vapour agree in the fixed row, the fixed value does not
constexpr int NotOnTieLine = 2; // they agree in the fixed row but not in another row
} // namespace VaporQualityStatus

// The vapour fraction at which row `row` takes its column-3 value, quality = (M - L) /
// (V - L), and column 3 of rows 1..9 filled with L + quality (V - L). Where L and V of the
// fixed row agree within 1e-10 the fraction is 1 when the fixed value agrees too (every
// other row must then agree as well), else status NoFraction and quality 0 with no row
// written. `status` is written only on failure. The fraction is not limited to 0..1.
void VaporQualityFromVolumes(int row, TwoPhaseTable& table, double& quality, int& status);
