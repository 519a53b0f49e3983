// Shared set-up of the curve tests: a van der Waals fluid with round critical data and a
// clean engine and curve state, and the reference values of tests/tools/curves_reference.py
// (40-digit mpmath, Maxwell's equal-area rule in closed form, independent of the engine;
// output in tests/tools/curves_reference.txt).
#pragma once

#include "../engine/test_eos_support.h"
#include "RecordingUi.h"
#include "curves/CurveData.h"
#include "curves/CurveGenerator.h"
#include "diagram2d/Diagram.h"
#include "engine/EosConstants.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"

#include <gtest/gtest.h>

#include <string>

namespace curve_test {

constexpr double Tc = 300, pc = 5000, M = 30;
constexpr double vc = 0.187076475; // 3/8 R Tc / pc, m^3/kmol
// delta h / (R Tc) and delta s / R of the van der Waals fluid at 0.9 Tc, from
// caloric_curves_reference.py (40-digit mpmath, Maxwell's rule).
constexpr double DhReduced09 = 1.80895606206022;
constexpr double DsReduced09 = 2.00995118006691;

// A y range wide enough for any caloric value, over the given x range.
constexpr AxisLimits WideY(float xMin, float xMax)
{
    return AxisLimits{xMin, -1e6f, xMax, 1e6f};
}

struct SaturationRef {
    double Tr, pr, vLiquid, vVapour; // p/pc, v'/vc, v''/vc
};
inline constexpr SaturationRef VdwSaturation[] = {
    {0.9, 0.646998351872251, 0.603401903178003, 2.34884237620223},
    {0.8, 0.383361623688539, 0.517409315583494, 4.17245730999559},
    {0.7, 0.200458467081936, 0.467193104854938, 7.81113905146453},
};

// The van der Waals fluid (or its virial form, eosNo 11) with every option of the curve
// generator at its start-up value.
inline void SetVanDerWaals(int eosNo = 2)
{
    CurSubstance = SubstanceRecord{};
    CurSubstance.Name = "vdW";
    CurSubstance.Tc = Tc;
    CurSubstance.Pc = pc;
    CurSubstance.M = static_cast<float>(M);
    CurSubstance.RhoC = M / vc;
    EosNo = eosNo;
    VirialMode = eosNo == 0 || (eosNo >= 10 && eosNo <= 16);
    ClearEosConstants();
    int err = 0;
    CalcEosConstants(eosNo, err);
    EosRoots.fill(0);
    VpEqNo = 0;
    GlobalConcept = true;
    DhvMethod = 0;
    CpIdForm = 0;
    VolumeUnit = 0;
    VolumeFactor = 1;
    EnergyUnit = 0;
    EnergyFactor = 1;
    ScaleT = ScaleP = 1;
    PointsPerCurve = 500;
    OptCurveTpRestricted = false;
    OptSCurveNoTieLine = false;
    OptPartialCurve = false;
    TieLineRequest = SCurveRequest = CoexistenceRequest = false;
    CurveParam = 0;
    Diagram = DiagramInfo{};
}

// Propane by Peng-Robinson (equation 6) with the critical data of
// tests/tools/propane_reference.py, a constant ideal-gas cp and the other settings as for
// the van der Waals fluid.
inline void SetPropanePengRobinson()
{
    SetVanDerWaals();
    eos_test::SetPropane();
    EosNo = 6;
    VirialMode = false;
    ClearEosConstants();
    int err = 0;
    CalcEosConstants(EosNo, err);
    CpIdForm = 1;
    CurSubstance.CpIdPoly.C = {73.6f, 0, 0, 0, 0};
}

// One call of the generator and everything it returns.
struct Curve {
    CurvePointList points;
    std::string message;
    bool allOutside = false;
    int status = 99;

    int count() const { return static_cast<int>(points.at(0).x); }
    const CurvePoint& operator[](int i) const { return points.at(i); }
};

inline Curve Draw(int type, int kind, AxisLimits range, double T, double p = 0, double v = 0)
{
    Diagram.DiagramType = type;
    Diagram.CurveKind = kind;
    Diagram.AxisRange = range;
    Curve c;
    CalcCurve(Diagram, c.points, T, p, v, c.message, c.allOutside, c.status);
    return c;
}

} // namespace curve_test
