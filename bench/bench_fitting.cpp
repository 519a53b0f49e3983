// Fitting numerics: a Frost-Kalkwarf-Thodos least-squares fit over 40 points, and a chart's
// worth (500 samples) of single values of the fitted function.
#include "fitting/FitCatalogue.h"
#include "fitting/FitModels.h"
#include "fitting/SingleValues.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr double PropaneTc = 369.83; // K

// 40 vapour pressures of a Frost-Kalkwarf-Thodos equation (lg form: A 19.4, B -1500,
// C 273.15, E 3) from 150 to 360 K, fitted in ln(p) from the catalogue starts.
FitSetup ThodosPoints()
{
    FitSetup fit;
    fit.Lg[6] = true;
    fit.LnDiff = true;
    fit.Crit.TcFKT = PropaneTc;
    const ParVector truth{0, 19.4, -1500, 273.15, 3};
    fit.Pts.resize(41);
    for (int i = 1; i <= 40; ++i) {
        double T = 150 + (i - 1) * 210.0 / 39;
        bool err = false;
        fit.Pts[i] = {static_cast<float>(T), static_cast<float>(p0_FRO(T, truth, PropaneTc, true, true, err)), 0, 0};
    }
    fit.NPts = 40;
    SelectCatalogueModel(fit, 6, PropaneTc);
    return fit;
}

void BM_ThodosFit(benchmark::State& state)
{
    const FitSetup points = ThodosPoints();
    for (auto _ : state) {
        FitSetup fit = points;
        double SQ = 0;
        int status = 0, bad = 0;
        FitByLeastSquares(fit, SQ, status, bad);
        benchmark::DoNotOptimize(fit.b);
        if (status != FitStatusOk || std::fabs(fit.b[2] / -1500 - 1) > 1e-3)
            state.SkipWithError("the fit did not reach the parameters of its points");
    }
}
BENCHMARK(BM_ThodosFit)->Unit(benchmark::kMillisecond);

void BM_ThodosCurve500(benchmark::State& state)
{
    FitSetup fit = ThodosPoints();
    double SQ = 0;
    int status = 0, bad = 0;
    FitByLeastSquares(fit, SQ, status, bad);
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < 500; ++i) {
            bool err = false;
            sum += CalcYFromX(fit, 150 + i * 0.42, 6, err);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ThodosCurve500)->Unit(benchmark::kMicrosecond);

} // namespace
