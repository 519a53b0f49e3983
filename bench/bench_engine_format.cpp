// Speed of the number texts that every report row and file line goes through.
#include "engine/NumberFormat.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

// Values of the magnitudes a report shows: densities, pressures, volumes, tiny and huge.
constexpr std::array<double, 8> Values = {998.2071, 0.5, 101.325, 1E-37,
                                          -0.0253748, 12345678.9, 8.31451, 2.5E-7};

// The cast passes each value to Str as a float, while BM_StrDouble passes the same table as
// double, so the two times can be compared directly.
void BM_StrSingle(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        // The index runs on across iterations and wraps by the remainder: with eight values, i = 8
        // reads Values[0] again. The time is thus a mean over the mix of magnitudes, not the cost
        // of one number.
        benchmark::DoNotOptimize(Str(static_cast<float>(Values[i++ % Values.size()])));
    }
}
BENCHMARK(BM_StrSingle);

void BM_StrDouble(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Str(Values[i++ % Values.size()]));
    }
}
BENCHMARK(BM_StrDouble);

void BM_FormatPattern(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Format(Values[i++ % Values.size()], "######0.000 kPa", ','));
    }
}
BENCHMARK(BM_FormatPattern);

void BM_ExpFormat7(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ExpFormat7(Values[i++ % Values.size()]));
    }
}
BENCHMARK(BM_ExpFormat7);

void BM_Val(benchmark::State& state)
{
    std::array<std::string, Values.size()> texts;
    // The texts are built before the timed loop so that only Val is measured. The appended unit
    // leaves characters after the number, as in 0.5 followed by kg/m^3.
    for (std::size_t k = 0; k < Values.size(); ++k)
        texts[k] = Str(Values[k]) + " kg/m^3";
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Val(texts[i++ % texts.size()]));
    }
}
BENCHMARK(BM_Val);

} // namespace
