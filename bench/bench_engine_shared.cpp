// The shared procedures that run for every display of a path or every unit change.
#include "engine/ProgramData.h"
#include "engine/SharedProcedures.h"
#include "engine/Substance.h"

#include <benchmark/benchmark.h>

#include <string>

static void BM_ShortenPath(benchmark::State& state)
{
    // The path has 71 characters against the 40 passed to the call, so it does not fit as it
    // stands.
    const std::string path = "/home/engineer/projects/thermodynamics/carbon dioxide/CO2_isotherms.QC6";
    for (auto _ : state)
        benchmark::DoNotOptimize(ShortenPath(path, 40));
}
BENCHMARK(BM_ShortenPath);

static void BM_SetReducedUnits(benchmark::State& state)
{
    CurSubstance.M = 44.0098f;
    CurSubstance.Tc = 304.13;
    CurSubstance.Pc = 7377.3;
    VcCalc = 0.094;
    double factor = 1;
    std::string t, p, v;
    for (auto _ : state) {
        // Set anew in each pass, so that every call starts from 2 whatever the one before left in
        // the variable. The substance values and VcCalc are globals and must be set before the
        // loop.
        int mode = 2;
        SetReducedUnits(mode, factor, t, p, v);
        benchmark::DoNotOptimize(factor);
    }
}
BENCHMARK(BM_SetReducedUnits);

static void BM_UCaseUmlauts(benchmark::State& state)
{
    const std::string name = "Kohlendioxid; Kohlensäure-Anhydrid, flüssig";
    for (auto _ : state)
        benchmark::DoNotOptimize(UCaseUmlauts(name));
}
BENCHMARK(BM_UCaseUmlauts);
