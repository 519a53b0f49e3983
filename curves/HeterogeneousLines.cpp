// Isochores, isentropes and isenthalpes inside the vapour-liquid region (code 211): at each
// temperature of the range the state lies on the saturation pressure of the equation of
// state, and the vapour fraction keeps the initial state's v, s or h; every function of the
// point is the saturated liquid's value plus the fraction times the difference to the
// saturated vapour's.
#include "curves/CurveCases.h"
#include "curves/ProcessLines.h"
#include "engine/Substance.h"

namespace {

constexpr double StepFactor = 1.5;
// Vapour fractions outside this open interval lie off the tie line.
constexpr double LowestFraction = -1e-5;
constexpr double HighestFraction = 1.00001;

// Rows of the two-phase table.
namespace Row {
constexpr int V = 1, H = 2, S = 3, U = 4, A = 5, Cp = 6, Cv = 7, EH = 8, EU = 9;
}
constexpr int Liquid = 1, Vapour = 2, Mixture = 3;

// The row held constant along the line and its value from the initial state (molar
// basis); false when the initial state cannot be computed.
bool InitialTarget(int& row, double& target)
{
    const double T1 = ProcessLine.T1, p1 = ProcessLine.P1;
    int phase = ProcessLine.Phase;
    double v = 0;
    if (!InitialVolume(phase, v))
        return false;
    if (ProcessLine.Kind == ProcessLineKind::Isochore) {
        row = Row::V;
        target = v;
        return true;
    }
    CaloricFunctions f;
    if (!EvaluateCaloric(T1, p1, v, phase, f))
        return false;
    row = ProcessLine.Kind == ProcessLineKind::Isenthalpe ? Row::H : Row::S;
    target = row == Row::H ? f.h : f.s;
    return true;
}

void SetRow(TwoPhaseTable& table, int row, double liquid, double vapour)
{
    table[row][Liquid] = liquid;
    table[row][Vapour] = vapour;
}

TwoPhaseTable TableOf(double vL, double vV, const SaturatedFunctions& s)
{
    TwoPhaseTable t{};
    SetRow(t, Row::V, vL, vV);
    SetRow(t, Row::H, s.hL, s.hV);
    SetRow(t, Row::S, s.sL, s.sV);
    SetRow(t, Row::U, s.uL, s.uV);
    SetRow(t, Row::A, s.aL, s.aV);
    SetRow(t, Row::Cp, s.cpL, s.cpV);
    SetRow(t, Row::Cv, s.cvL, s.cvV);
    SetRow(t, Row::EH, s.eHL, s.eHV);
    SetRow(t, Row::EU, s.eUL, s.eUV);
    return t;
}

// The two-phase state of a filled table at fraction x.
ProcessState MixtureState(double T, double p, double x, double rho, const TwoPhaseTable& t,
                          const SaturatedFunctions& s)
{
    ProcessState m;
    m.T = T;
    m.p = p;
    m.v = t[Row::V][Mixture];
    m.rho = rho;
    m.h = t[Row::H][Mixture];
    m.s = t[Row::S][Mixture];
    m.u = t[Row::U][Mixture];
    m.a = t[Row::A][Mixture];
    m.cp = t[Row::Cp][Mixture];
    m.cv = t[Row::Cv][Mixture];
    m.eH = t[Row::EH][Mixture];
    m.eU = t[Row::EU][Mixture];
    m.g = s.gL + x * (s.gV - s.gL);
    return m;
}

} // namespace

void ProcessHeterogeneousLine(CurveBuilder& c)
{
    int targetRow = 0;
    double target = 0;
    if (!InitialTarget(targetRow, target))
        return NoProcessResult(c);
    double rho = 0;
    ProcessRangeLoop(c, StepFactor, [&](double T) {
        SetEnergyFactorFor(T);
        int err = 0;
        const double p = SaturationPressure(T, err);
        RootState roots;
        if (err != 0 || !SolveRoots(T, p, roots))
            return true;
        const double vL = EosRoots[1];
        const double vV = EosRoots[3] != 0 ? EosRoots[3] : EosRoots[1];
        SaturatedFunctions sat;
        if (EvaluateSaturated(T, p, sat)) {
            TwoPhaseTable table = TableOf(vL, vV, sat);
            table[targetRow][Mixture] = target;
            double x = 0;
            int status = 0;
            VaporQualityFromVolumes(targetRow, table, x, status);
            if (status == 0 && LowestFraction < x && x < HighestFraction) {
                const double v = table[Row::V][Mixture];
                if (v > 0)
                    rho = CurSubstance.M / v;
                EmitProcessPoint(c, MixtureState(T, p, x, rho, table, sat), x);
            }
        }
        SetLastLineEnd(T, p);
        return true;
    });
}
