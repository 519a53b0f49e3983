// Vapour-pressure equations, their inversion and the ideal-gas parts, for propane.
#include "engine/HeatCapacity.h"
#include "engine/IdealGasParts.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "engine/VaporPressure.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Starts from an empty record so that no coefficients of an earlier substance remain. Tb, Tc and
// Pc must be set first, because the August coefficients below are computed from them.
void LoadPropane()
{
    CurSubstance = SubstanceRecord{};
    CurSubstance.Tb = 231.04f;
    CurSubstance.Tc = 369.83;
    CurSubstance.Pc = 4248;
    CurSubstance.AntoineLo = {5.92828f, 803.997f, 247.04f, 169, 247};
    CurSubstance.AntoineHi = CurSubstance.AntoineLo;
    CurSubstance.FrostKalkwarf = {22.6572494f, -1516.816907f, 273.15f, -6.0669f, 0, 0, 0,
                                  4.742061448e-06f, 2, 86, 369};
    CurSubstance.Wagner = {-6.76368f, 1.55481f, -1.5872f, 2.5f, -2.024f, 5, 0, 0, 369.85f, 4247, 86, 369};
    // Puts ln p = A + B / T through the boiling point (Tb, 101.325 kPa) and the critical point
    // (Tc, Pc). Here B is about -2300 and A = ln(4248) + 2300 / 369.83, about 14.57; at 231.04 K
    // this gives ln p = 4.618, which is 101.325 kPa again.
    const double B = CurSubstance.Tc * CurSubstance.Tb * std::log(CurSubstance.Pc / 101.325)
                     / (CurSubstance.Tb - CurSubstance.Tc);
    CurSubstance.August = {static_cast<float>(std::log(CurSubstance.Pc) - B / CurSubstance.Tc),
                           static_cast<float>(B)};
    for (int eq : {6, 7, 8})
        EstimateVaporPressureCoefficients(eq, 369.83f, 4248, 231.04f);
    CurSubstance.CpIdPoly.C = {31.9860f, 0.0426622f, 4.99785e-4f, -6.56268e-7f, 2.56006e-10f};
    CurSubstance.CpIdSinh.C = {51.92f, 192.45f, 1626.5f, 116.8f, 723.6f};
}

// Argument: the equation number (3 is the explicit, 6 and 7 the implicit Frost-Kalkwarf form).
void BM_CalcVaporPressure(benchmark::State& state)
{
    LoadPropane();
    const int eq = static_cast<int>(state.range(0));
    bool err = false;
    double T = 200;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcVaporPressure(T, eq, false, err));
        // Sweeps from 200 K in steps of 0.37 K and restarts after the first value at or above 350
        // K, so T stays below the critical 369.83 K.
        T = T < 350 ? T + 0.37 : 200;
    }
}
BENCHMARK(BM_CalcVaporPressure)->DenseRange(1, 8);

void BM_CalcSatTemperature(benchmark::State& state)
{
    LoadPropane();
    const int eq = static_cast<int>(state.range(0));
    double p = 20;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcSatTemperature(p, eq, false));
        // Steps of 1 % are even in ln p; the sweep restarts just past 3000 kPa, still below Pc.
        p = p < 3000 ? p * 1.01 : 20;
    }
}
BENCHMARK(BM_CalcSatTemperature)->DenseRange(1, 8);

// Argument: the heat-capacity form (1 polynomial, 2 sinh/cosh).
void BM_CalcIdealGasParts(benchmark::State& state)
{
    LoadPropane();
    // The form is chosen through a global, so it is put back to 0 after the loop to keep it from
    // reaching later benchmarks.
    CpIdForm = static_cast<int>(state.range(0));
    double h = 0, s = 0, cp = 0;
    bool err = false;
    double T = 250;
    for (auto _ : state) {
        CalcIdealGasParts(T, 500, h, s, cp, err);
        benchmark::DoNotOptimize(h);
        benchmark::DoNotOptimize(s);
        T = T < 1000 ? T + 1.3 : 250;
    }
    CpIdForm = 0;
}
BENCHMARK(BM_CalcIdealGasParts)->Arg(1)->Arg(2);

} // namespace
