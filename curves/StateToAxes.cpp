/*
 * Places a process state on the axes of its host diagram and fills in two-phase property values by
 * the lever rule. One table translates a diagram code into an ordinate, an abscissa and a section
 * code. The yes/no query and the mapping itself both use that table, so they agree on which hosts
 * are supported. The lever-rule routine is independent of it and works only on the table passed
 * in.
 */
#include "curves/StateToAxes.h"

#include "curves/CurveData.h"
#include "curves/DiagramTypes.h"
#include "diagram2d/Diagram.h"
#include "engine/ProgramData.h"

#include <cmath>
#include <optional>

namespace {

// The section code of the h-s family, which follows the curve kind of the request.
constexpr int ByCurveKind = 0;

// The section codes in the table are negative, which leaves 0 free to mean that the curve kind
// decides.
struct AxisMapping {
    Quantity y, x;
    int section;
};

std::optional<AxisMapping> MappingOf(int code)
{
    using Q = Quantity;
    switch (code) {
    case 1: case 6: return AxisMapping{Q::p, Q::v, -1};
    case 2: case 106: return AxisMapping{Q::pv, Q::p, -1};
    case 26: case 27: return AxisMapping{Q::rho, Q::p, -1};
    case 3: case 7: return AxisMapping{Q::T, Q::v, -2};
    case 4: return AxisMapping{Q::T, Q::rho, -2};
    case 8: return AxisMapping{Q::rho, Q::T, -2};
    case 5: case 9: return AxisMapping{Q::p, Q::T, -3};
    case 15: case 90: return AxisMapping{Q::h, Q::T, -2};
    case 16: case 91: case 184: return AxisMapping{Q::s, Q::T, -2};
    case 17: case 93: return AxisMapping{Q::g, Q::T, -2};
    case 18: case 94: return AxisMapping{Q::eH, Q::T, -2};
    case 19: case 92: return AxisMapping{Q::cp, Q::T, -2};
    case 20: case 181: return AxisMapping{Q::eU, Q::T, -2};
    case 25: case 182: return AxisMapping{Q::a, Q::T, -2};
    case 183: return AxisMapping{Q::u, Q::T, -2};
    case 185: return AxisMapping{Q::cv, Q::T, -2};
    case 150: return AxisMapping{Q::h, Q::p, -1};
    case 151: return AxisMapping{Q::s, Q::p, -1};
    case 152: return AxisMapping{Q::g, Q::p, -1};
    case 153: return AxisMapping{Q::eH, Q::p, -1};
    case 154: return AxisMapping{Q::cp, Q::p, -1};
    case 155: return AxisMapping{Q::eU, Q::p, -1};
    case 156: return AxisMapping{Q::a, Q::v, -2};
    case 157: return AxisMapping{Q::u, Q::v, -2};
    case 158: return AxisMapping{Q::s, Q::v, -2};
    case 159: return AxisMapping{Q::cv, Q::v, -2};
    case 160: return AxisMapping{Q::eU, Q::v, -2};
    // Neither axis of these diagrams is T, p or v, so the code alone cannot settle the section.
    case 21: case 22: return AxisMapping{Q::eH, Q::h, ByCurveKind};
    case 24: case 107: return AxisMapping{Q::h, Q::s, ByCurveKind};
    case 23: case 109: return AxisMapping{Q::eH, Q::T0s, ByCurveKind};
    default: return std::nullopt;
    }
}

// One axis value in the diagram's units; the products in the order the units are applied.
double AxisValue(Quantity q, const ProcessState& s, double ambientT)
{
    const double scaleT = ScaleT, scaleP = ScaleP;
    switch (q) {
    case Quantity::T: return scaleT * s.T;
    case Quantity::p: return scaleP * s.p;
    case Quantity::v: return VolumeFactor * s.v;
    case Quantity::rho: return s.rho;
    case Quantity::pv: return scaleP * s.p * s.v * VolumeFactor;
    case Quantity::u: return EnergyFactor * s.u;
    case Quantity::h: return EnergyFactor * s.h;
    case Quantity::s: return EnergyFactor * s.s;
    case Quantity::g: return EnergyFactor * s.g;
    case Quantity::a: return EnergyFactor * s.a;
    case Quantity::cp: return EnergyFactor * s.cp;
    case Quantity::cv: return EnergyFactor * s.cv;
    case Quantity::eH: return EnergyFactor * s.eH;
    case Quantity::eU: return EnergyFactor * s.eU;
    // The ambient temperature turns an entropy into an energy: s = 5 at 300 K with EnergyFactor 1
    // gives 1500.
    case Quantity::T0s: return s.s * ambientT * EnergyFactor;
    // Every quantity named in MappingOf has a case above; a new row with another quantity needs
    // one too, or its points land at 0.
    default: return 0;
    }
}

} // namespace

bool HasAxesMapping(int diagramCode)
{
    return MappingOf(diagramCode).has_value();
}

bool MapStateToAxes(const ProcessState& state, double ambientT, double& ordinate, double& abscissa, int& sectionCode)
{
    const std::optional<AxisMapping> mapping = MappingOf(ProcessLine.DiagramCode);
    if (mapping) {
        ordinate = AxisValue(mapping->y, state, ambientT);
        abscissa = AxisValue(mapping->x, state, ambientT);
        if (mapping->section != ByCurveKind)
            sectionCode = mapping->section;
        else if (Diagram.CurveKind == CurveKindCode::Isobar)
            sectionCode = SectionMarker::Temperature;
        else if (Diagram.CurveKind == CurveKindCode::Isotherm)
            sectionCode = SectionMarker::Pressure;
    }
    // This stands outside the mapping branch and after it, so it overrides the section chosen
    // above and also applies when the host has no row.
    if (ProcessLine.Hetero)
        sectionCode = SectionMarker::VapourFraction;
    return mapping.has_value();
}

void VaporQualityFromVolumes(int row, TwoPhaseTable& table, double& quality, int& status)
{
    constexpr double Tolerance = 1e-10;
    constexpr int Liquid = 1, Vapour = 2, Mixture = 3;
    // Set before the early returns, so a failure with NoFraction leaves 0 rather than an old
    // value.
    quality = 0;
    // With L = 0.05, V = 2.05 and M = 0.55 the quality is 0.5 / 2 = 0.25; a row with L = 100 and V
    // = 300 then gets 150.
    const double num = table[row][Mixture] - table[row][Liquid];
    const double den = table[row][Vapour] - table[row][Liquid];
    bool degenerate = false;
    if (std::fabs(den) >= Tolerance) {
        quality = num / den;
    } else if (std::fabs(num) <= Tolerance) {
        // Any fraction would satisfy this row, so 1 is chosen and the loop checks that the other
        // rows are equally indifferent.
        quality = 1;
        degenerate = true;
    } else {
        status = VaporQualityStatus::NoFraction;
        return;
    }
    for (int j = 1; j <= 9; ++j) {
        const double d = table[j][Vapour] - table[j][Liquid];
        if (degenerate && std::fabs(d) > Tolerance) {
            // Rows before j have already been rewritten at this point, and quality stays 1.
            status = VaporQualityStatus::NotOnTieLine;
            return;
        }
        table[j][Mixture] = d * quality + table[j][Liquid];
    }
}
