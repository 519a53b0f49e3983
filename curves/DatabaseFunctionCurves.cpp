// Temperature correlations of the substance's database record sampled over the x axis
// (codes 300 to 315). The correlations are drawn over the whole axis; their validity
// limits are the diagram's business, so range warnings stay off while drawing.
#include "curves/CurveCases.h"
#include "engine/DatabaseCorrelations.h"
#include "engine/HeatCapacity.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "engine/VaporPressure.h"

#include <optional>

namespace {

// Vapour-pressure equation (VpEqNo numbering) of the pressure codes; 0 for the others.
int VaporPressureEquationOf(int code)
{
    switch (code) {
    case 306: return 3; // extended Frost-Kalkwarf
    case 307: return 4; // Wagner
    case 308: return 1; // Antoine below the normal boiling point
    case 309: return 2; // Antoine above it
    case 312: return 5; // August
    case 313: return 6; // Frost-Kalkwarf through van der Waals
    case 314: return 7; // Frost-Kalkwarf through Redlich-Kwong
    case 315: return 8; // Antoine by Thompson
    default: return 0;
    }
}

// The y value of the code at T in axis units, or nothing where the correlation gives none.
// `failed` is the curve's one error flag: most correlations clear it on entry, the liquid
// and solid cp leave it alone, and the enthalpy of vaporisation only ever sets it.
std::optional<double> DatabaseValue(int code, double T, bool& failed)
{
    const auto T32 = static_cast<float>(T); // the densities take T in single precision
    const double M = CurSubstance.M;
    double y = 0;
    switch (code) {
    case 300:
        y = CalcRhoLiquidDb(T32, false, failed);
        if (y < 1e-6)
            return std::nullopt;
        break;
    case 301: {
        const double rho = CalcRhoLiquidDb(T32, false, failed);
        y = rho == 0 ? 0 : M * VolumeFactor / rho; // m^3/kmol
        break;
    }
    case 302: y = CpIdealGasDb(T, CpIdFormPolynomial, failed) * EnergyFactor; break;
    case 311: y = CpIdealGasDb(T, CpIdFormSinhCosh, failed) * EnergyFactor; break;
    case 303: y = CpLiquidDb(T) * EnergyFactor; break;
    case 304: y = CpSolidDb(T) * EnergyFactor; break;
    case 305: {
        bool err = false;
        y = EnthalpyOfVaporizationDb(T, err) * EnergyFactor;
        failed = failed || err;
        break;
    }
    case 310: y = CalcRhoSolidDb(T32, false, failed); break;
    default: {
        const int eqNo = VaporPressureEquationOf(code);
        if (eqNo == 0)
            return std::nullopt;
        y = CalcVaporPressure(T, eqNo, false, failed) * ScaleP;
        break;
    }
    }
    if (failed)
        return std::nullopt;
    return y;
}

} // namespace

void DatabaseFunctionCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::None;
    const int code = c.diagram.DiagramType;
    bool failed = false;
    c.sweep(c.range().XMin, c.range().XMax, c.stepX, [&](double& x) {
        const double T = x / ScaleT;
        SetEnergyFactorFor(T);
        if (const std::optional<double> y = DatabaseValue(code, T, failed))
            c.append(ScaleT * T, *y, 0);
        return true;
    });
}
