/*
 * Builds one curve for a diagram: CalcCurve clears the results, derives the axis steps, prepares
 * the engine globals, runs one curve case on a CurveBuilder and writes the header. Dispatch picks
 * the case from the diagram type, unless TieLineRequest puts the tie line in its place. Cases read
 * globals such as EnergyFactor and VolumeFactor, so these are set before the case runs and keep
 * their last values between calls. An exception derived from std::exception becomes status Fault
 * with a message, and the points collected so far stay in the list.
 */
#include "curves/CurveGenerator.h"

#include "curves/CurveCases.h"
#include "curves/DiagramTypes.h"
#include "engine/CubicEos.h"
#include "engine/ProgramData.h"
#include "engine/SharedProcedures.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"
#include "engine/VaporPressure.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>

namespace {

// Points reserved for a curve at the start: PointsPerCurve, up to what a curve can hold.
constexpr int ReservedCurvePoints = 32767;

// The vapour-pressure equation's values at the curve parameters, for the cases that draw
// only the gas-phase part of a curve.
void RefreshPartialCurveValues(const CurveBuilder& c)
{
    if (!OptPartialCurve || c.diagram.DiagramType >= 300)
        return;
    // Each value is refreshed only when its curve parameter is positive; otherwise the global
    // keeps what an earlier call left there.
    if (c.T > 0) {
        bool err = false;
        PartialCurvePsat = static_cast<float>(CalcVaporPressure(c.T, VpEqNo, false, err));
    }
    if (c.p > 0)
        PartialCurveTsat = static_cast<float>(CalcSatTemperature(c.p, VpEqNo, false));
}

// The equation of state at the curve temperature: its parameters, or B(T) in virial mode.
void SetEquationAtCurveTemperature(double T)
{
    if (VirialMode) {
        VirialBLast = CalcVirialB(EosNo, T);
        EosA = 0;
    } else {
        CalcEosParamsT(T);
    }
}

void Dispatch(CurveBuilder& c)
{
    // An unknown diagram type adds no points and leaves the status at Ok, so the caller receives a
    // header with count 0.
    if (c.type == nullptr)
        return;
    switch (c.type->curveCase) {
    case CurveCase::IsothermPv: IsothermPvCurve(c); break;
    case CurveCase::IsothermOverPressure: IsothermOverPressureCurve(c); break;
    case CurveCase::IsobarOverVolume: IsobarCurve(c); break;
    case CurveCase::IsochorePT: IsochorePTCurve(c); break;
    case CurveCase::CoexistencePv: CoexistencePvCurve(c); break;
    case CurveCase::CoexistenceOverPressure: CoexistenceOverPressureCurve(c); break;
    case CurveCase::CoexistenceOverTemperature: CoexistenceOverTemperatureCurve(c); break;
    case CurveCase::CoexistenceRhoT: CoexistenceRhoTCurve(c); break;
    case CurveCase::RectilinearDiameter: RectilinearDiameterCurve(c); break;
    case CurveCase::VaporPressure: VaporPressureCurve(c); break;
    case CurveCase::LnVaporPressure: LnVaporPressureCurve(c); break;
    case CurveCase::VaporPressureSlope: VaporPressureSlopeCurve(c); break;
    case CurveCase::EnthalpyOfVaporization: EnthalpyOfVaporizationCurve(c); break;
    case CurveCase::HeatCapacityIsobar: HeatCapacityIsobarCurve(c); break;
    case CurveCase::CaloricIsobar: CaloricIsobarCurve(c); break;
    case CurveCase::CaloricIsochore: CaloricIsochoreCurve(c); break;
    case CurveCase::CaloricIsothermOverP: CaloricIsothermOverPressureCurve(c); break;
    case CurveCase::CaloricIsothermOverV: CaloricIsothermOverVolumeCurve(c); break;
    case CurveCase::JouleThomsonIsobar: ThrottlingIsobarCurve(c); break;
    case CurveCase::ResidualIsobar: ResidualIsobarCurve(c); break;
    case CurveCase::ResidualIsotherm: ResidualIsothermCurve(c); break;
    case CurveCase::CoexistenceFunctions: CoexistenceFunctionsCurve(c); break;
    case CurveCase::CoexistenceFunctionsOverV: CoexistenceFunctionsOverVolumeCurve(c); break;
    case CurveCase::InversionPT: InversionPTCurve(c); break;
    case CurveCase::InversionPvp: InversionPvpCurve(c); break;
    case CurveCase::HsIsotherm: EnthalpyEntropyIsothermCurve(c); break;
    case CurveCase::HsIsobar: EnthalpyEntropyIsobarCurve(c); break;
    case CurveCase::HsCoexistence: EnthalpyEntropyCoexistenceCurve(c); break;
    case CurveCase::ProcessStraight: ProcessStraightLine(c); break;
    case CurveCase::ProcessIsotherm: ProcessIsothermLine(c); break;
    case CurveCase::ProcessIsobar: ProcessIsobarLine(c); break;
    case CurveCase::ProcessIsochore: ProcessIsochoreLine(c); break;
    case CurveCase::ProcessIsentropic: ProcessIsentropicLine(c); break;
    case CurveCase::ProcessHeterogeneous: ProcessHeterogeneousLine(c); break;
    case CurveCase::DatabaseFunction: DatabaseFunctionCurve(c); break;
    }
}

void ReportFault(CurveBuilder& c, const char* description)
{
    c.status = CurveStatusCode::Fault;
    c.message = std::string("Call from CalcCurve:") + "\r\n" + description;
    Ui().message(c.message, "ERROR", MsgIcon::Critical);
}

} // namespace

std::string VpCodeOf(int vpEqNo)
{
    constexpr std::string_view codes = "ALP.AHP.FRO.WAG.AUG.KFW.KFR.THO";
    // Each code takes four characters with its dot, so equation 4 starts at 4 * 3 = 12 and yields
    // WAG. The check keeps the offset inside the string.
    if (vpEqNo < 1 || vpEqNo > 8)
        return "000";
    return std::string(codes.substr(4 * (vpEqNo - 1), 3));
}

// Returns the factor that turns an engine energy into the selected unit. Where T or M is not
// positive, or the unit is unknown, the current factor is kept, which also avoids a division by
// zero. Unit 2 depends on T, so a case whose temperature changes along the curve must call
// SetEnergyFactorFor at each point, as the coexistence sweeps do.
double EnergyFactorAt(double T, double current)
{
    switch (EnergyUnit) {
    case 0: return 1;
    case 1: return 1 / R_GAS;
    case 2: return T > 0 ? 1 / (R_GAS * T) : current;
    case 3: return CurSubstance.M > 0 ? 1 / static_cast<double>(CurSubstance.M) : current;
    default: return current;
    }
}

void SetEnergyFactorFor(double T)
{
    EnergyFactor = EnergyFactorAt(T, EnergyFactor);
}

void CalcCurve(DiagramInfo& diagram, CurvePointList& points, double T, double p, double v, std::string& message,
               bool& allOutside, int& status)
{
    // Every return leaves a header, a status and a message of this call.
    points.assign(1, CurvePoint{});
    // Clamping before the cast keeps a negative PointsPerCurve from becoming a huge size_t; 200
    // points reserve 208 elements.
    points.reserve(static_cast<size_t>(std::clamp(PointsPerCurve, 0, ReservedCurvePoints)) + 8);
    status = CurveStatusCode::Ok;
    message.clear();
    allOutside = true;

    CurveBuilder c(diagram, points, T, p, v, message, allOutside, status);
    const AxisLimits& r = diagram.AxisRange;
    c.stepX = (static_cast<double>(r.XMax) - r.XMin) / PointsPerCurve;
    c.stepY = (static_cast<double>(r.YMax) - r.YMin) / PointsPerCurve;
    // An axis of zero width gives a step of 0, and PointsPerCurve = 0 gives an infinity or NaN, so
    // both end here with an empty curve and status Ok. A range from 0 to 10 with 200 points passes
    // with a step of 0.05.
    if (c.stepX == 0 || c.stepY == 0 || !std::isfinite(c.stepX) || !std::isfinite(c.stepY))
        return;

    try {
        RefreshPartialCurveValues(c);
        c.vpCode = VpCodeOf(VpEqNo);
        SetEquationAtCurveTemperature(T);
        SetReducedUnits(VolumeUnit, VolumeFactor, UnitLabels[0], UnitLabels[1], UnitLabels[2]);
        SetEnergyFactorFor(T);
        if (TieLineRequest)
            TieLineCurve(c);
        else
            Dispatch(c);
        c.reportCutShort();
    } catch (const std::exception& fault) {
        ReportFault(c, fault.what());
    }
    // Placed after the catch so that the count also matches the list when a fault interrupted the
    // case.
    c.writeHeader();
}
