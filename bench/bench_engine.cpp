// Engine benchmarks; each subsystem adds its cases in a file bench_engine_<topic>.cpp.
#include <benchmark/benchmark.h>
