// The departures of the real fluid from the ideal gas: the throttling coefficient along an
// isobar (code 34) and the residual s, h, g and cp along an isobar (30 to 33) or an
// isotherm (40 to 43), each with the jump across the two-phase region.
#include "curves/CaloricState.h"
#include "curves/CurveCases.h"
#include "curves/CurvePointSort.h"
#include "curves/TieLines.h"
#include "engine/ProgramData.h"
#include "engine/StateProperties.h"
#include "engine/Substance.h"

#include <cmath>

namespace {

constexpr int ThrottlingColumn = 7; // (dT/dp)_h, K/kPa
// A saturation value that no grid point comes near: the jump is done or impossible.
constexpr double NoSaturation = -1e10;

// The property row of the phase at (T, p): the liquid wherever the equation has one (also
// on the saturation line), else the vapour. False when the state cannot be solved.
bool PropertyRow(double T, double p, const std::array<double, 11>*& row)
{
    StatePhase state;
    if (!SolvePhases(T, p, state))
        return false;
    const int ph = state.liquid ? 0 : 1;
    const double v = state.liquid ? state.vLiquid : state.vVapour;
    Deriv1Array deriv1{};
    Deriv2Array deriv2{};
    CalcStateProperties(ph, T, p, v, deriv1, deriv2, CurveStateRows);
    row = &CurveStateRows[ph];
    return true;
}

// Residual function of the code in the energy unit of the diagram: R times the column.
double ResidualOf(const std::array<double, 11>& row, int column)
{
    return R_GAS * row[column] * EnergyFactor;
}

// A temperature below the triple point ends the curve when restricted; otherwise it is
// computed and the curve reports it.
bool EndsBelowTriplePoint(CurveBuilder& c, double T)
{
    if (!BelowTriplePoint(T))
        return false;
    if (OptCurveTpRestricted)
        return true;
    c.status = CurveStatusCode::BelowTriplePoint;
    return false;
}

bool BelowSinglePrecision(double value, double limit)
{
    return static_cast<float>(value) < static_cast<float>(limit);
}

// The saturated liquid end, then the vapour end, of the tie line at the curve parameter;
// the ends come back unscaled.
void AppendJump(CurveBuilder& c, double scale, double marker)
{
    double stepX = 0, stepY = 0;
    int err = 0;
    TieLineEndStates(c.T, c.p, stepX, stepY, TieX1, TieY1, TieX2, TieY2, err);
    if (!(std::fabs(TieX1 + TieX2) > 0))
        return;
    c.append(scale * TieX2, TieY2, marker, 0, RangeTest::None);
    c.append(scale * TieX1, TieY1, marker, 0, RangeTest::None);
}

} // namespace

void ThrottlingIsobarCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::Pressure;
    c.sweep(c.range().XMax, c.range().XMin, -c.stepX, [&](double& x) {
        const double T = x / ScaleT;
        SetEnergyFactorFor(T);
        if (EndsBelowTriplePoint(c, T))
            return false;
        const std::array<double, 11>* row = nullptr;
        if (!PropertyRow(T, c.p, row))
            return false;
        c.append(ScaleT * T, (*row)[ThrottlingColumn], c.p);
        return true;
    });
}

void ResidualIsobarCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::Pressure;
    const int column = c.diagram.DiagramType - 27;
    const bool subcritical = BelowSinglePrecision(c.p, CurSubstance.Pc);
    int err = 0;
    double Tsat = SaturationTemperature(c.p, 0, err);
    if (err != 0 || !subcritical)
        Tsat = NoSaturation;
    double xLow = c.range().XMin;
    if (subcritical && OptPartialCurve && VirialMode)
        xLow = ScaleT * PartialCurveTsat; // a gas-only model stops at saturation
    ClampedSweep(c, c.range().XMax, xLow, -c.stepX, 0.9, [&](double& x) {
        double T = x / ScaleT;
        SetEnergyFactorFor(T);
        if (EndsBelowTriplePoint(c, T))
            return false;
        if (ScaleT * std::fabs(T - Tsat) < c.stepX) {
            AppendJump(c, ScaleT, c.p);
            T = Tsat - 0.0001; // this step's point goes to the liquid side
            Tsat = NoSaturation;
        }
        const std::array<double, 11>* row = nullptr;
        if (PropertyRow(T, c.p, row))
            c.append(ScaleT * T, ResidualOf(*row, column), c.p);
        return true;
    });
    SortPointsByX(c.count(), c.points);
}

void ResidualIsothermCurve(CurveBuilder& c)
{
    c.sectionMarker = SectionMarker::Temperature;
    const int column = c.diagram.DiagramType - 37;
    const bool subcritical = BelowSinglePrecision(c.T, CurSubstance.Tc);
    int err = 0;
    double psat = ScaleP * SaturationPressure(c.T, err);
    if (err != 0 || !subcritical)
        psat = NoSaturation;
    double xHigh = c.range().XMax;
    if (subcritical && OptPartialCurve && VirialMode)
        xHigh = ScaleP * PartialCurvePsat; // a gas-only model starts at saturation
    c.sweep(xHigh, c.range().XMin, -c.stepX, [&](double& x) {
        if (x < psat) {
            AppendJump(c, ScaleP, c.T);
            psat = NoSaturation;
        }
        const double p = x / ScaleP;
        const std::array<double, 11>* row = nullptr;
        if (PropertyRow(c.T, p, row))
            c.append(ScaleP * p, ResidualOf(*row, column), c.T);
        return true;
    });
}
