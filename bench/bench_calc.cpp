// Cost of the quiet batch calculation of type 8 (report suppressed, no remarks), as the
// isentrope and isenthalpe solver runs it up to 1001 times per curve point, beside the bare
// engine calls it makes (CalcStateTp, then CalcFunctionsTp per phase) in the same run.
// Peng-Robinson propane at a vapour (300 K, 500 kPa), a liquid (300 K, 3000 kPa) and a
// saturated state (300 K at the equation's own saturation pressure).
#include "calculation/CalcBatch.h"
#include "calculation/CalculationData.h"
#include "engine/EosConstants.h"
#include "engine/ProgramData.h"
#include "engine/SaturationEos.h"
#include "engine/StateProperties.h"
#include "engine/StateTp.h"
#include "engine/Substance.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr double StateT = 300;

// False when the equation's constants could not be computed.
bool SelectPropanePengRobinson()
{
    CurSubstance = SubstanceRecord{};
    CurSubstance.Name = "Propane";
    CurSubstance.M = 44.0956f;
    CurSubstance.Tc = 369.83;
    CurSubstance.Pc = 4248.0;
    CurSubstance.RhoC = 220.478;
    CurSubstance.Omega = 0.1523;
    // Ideal-gas heat capacity of propane, polynomial in T (kJ/(kmol K)).
    CurSubstance.CpIdPoly.C = {-4.224f, 0.3063f, -1.586e-4f, 3.215e-8f, 0};
    CurSubstance.CpIdPoly.TLo = 200;
    CurSubstance.CpIdPoly.THi = 1500;
    CpIdForm = 1;
    EosNo = 6;
    VirialMode = false;
    int err = 0;
    CalcEosConstants(6, err);
    ExpData.assign(1, ExpDataRec{});
    ResultRows.assign(1, ResultRow{});
    CurDataRow = 0;
    return err == 0 && EosConst[EosPos::B0] > 0;
}

// The equation's saturation pressure at StateT and the check that the state is computed;
// false (and the benchmark skipped) when something is missing.
bool Ready(benchmark::State& state)
{
    if (!SelectPropanePengRobinson()) {
        state.SkipWithError("Peng-Robinson constants not available");
        return false;
    }
    return true;
}

double SaturationPressure()
{
    double balance = 0, area1 = 0, area2 = 0;
    int err = 0;
    return CalcPsatEos(StateT, balance, area1, area2, err);
}

void QuietBatch(benchmark::State& state, double p)
{
    if (!Ready(state))
        return;
    ExpData[0].T = StateT;
    ExpData[0].P = p;
    double pOut = 0;
    float percent = 0;
    int hasL = 0, hasV = 0, nRoots = 0;
    std::string status;
    if (!CalcBatch(8, 0, true, false, pOut, percent, hasL, hasV, nRoots, StateValues, status)) {
        state.SkipWithError("state not computed");
        return;
    }
    for (auto _ : state) {
        const bool computed =
            CalcBatch(8, 0, true, false, pOut, percent, hasL, hasV, nRoots, StateValues, status);
        benchmark::DoNotOptimize(computed);
        benchmark::DoNotOptimize(StateValues[Slot::VapourFirst + 2]);
    }
}

void BareEngine(benchmark::State& state, double p)
{
    if (!Ready(state))
        return;
    int hasL = 0, hasV = 0, nRoots = 0, err = 0;
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0, balance = 0, area1 = 0, area2 = 0;
    double h = 0, u = 0, s = 0, g = 0, a = 0, cp = 0, cv = 0, cpIdeal = 0, eH = 0, eU = 0, w = 0;
    std::string msg;
    for (auto _ : state) {
        CalcStateTp(StateT, p, PhaseCode, hasL, hasV, rhoV, rhoL, vV, vL, nRoots, balance, area1, area2, msg,
                    err);
        if (hasL)
            CalcFunctionsTp(StateT, p, vL, 0, h, u, s, g, a, cp, cv, cpIdeal, eH, eU, w, err);
        if (hasV)
            CalcFunctionsTp(StateT, p, vV, 1, h, u, s, g, a, cp, cv, cpIdeal, eH, eU, w, err);
        benchmark::DoNotOptimize(s);
    }
}

void BM_CalcBatch8_PR_Vapour(benchmark::State& s) { QuietBatch(s, 500); }
void BM_BareEngine8_PR_Vapour(benchmark::State& s) { BareEngine(s, 500); }
void BM_CalcBatch8_PR_Liquid(benchmark::State& s) { QuietBatch(s, 3000); }
void BM_BareEngine8_PR_Liquid(benchmark::State& s) { BareEngine(s, 3000); }
void BM_CalcBatch8_PR_Saturated(benchmark::State& s)
{
    SelectPropanePengRobinson();
    QuietBatch(s, SaturationPressure());
}
void BM_BareEngine8_PR_Saturated(benchmark::State& s)
{
    SelectPropanePengRobinson();
    BareEngine(s, SaturationPressure());
}

} // namespace

BENCHMARK(BM_CalcBatch8_PR_Vapour);
BENCHMARK(BM_BareEngine8_PR_Vapour);
BENCHMARK(BM_CalcBatch8_PR_Liquid);
BENCHMARK(BM_BareEngine8_PR_Liquid);
BENCHMARK(BM_CalcBatch8_PR_Saturated);
BENCHMARK(BM_BareEngine8_PR_Saturated);
