// Saturation by the equation of state and the caloric properties of a state, for propane
// with Peng-Robinson; beside them a plain textbook saturation solver for Peng-Robinson
// (Newton's method on ln phi(L) = ln phi(V) with the cubic in Z solved by Cardano) as the
// baseline of the same run; density and enthalpy, and the full caloric state, beside a
// textbook Peng-Robinson state.
#include "engine/CubicEos.h"
#include "engine/EosConstants.h"
#include "engine/HeatCapacity.h"
#include "engine/IdealGasParts.h"
#include "engine/ProgramData.h"
#include "engine/SaturationEos.h"
#include "engine/StateProperties.h"
#include "engine/StateTp.h"
#include "engine/Substance.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double Tc = 369.83, pc = 4248, omega = 0.1523;

void LoadPropanePengRobinson()
{
    CurSubstance = SubstanceRecord{};
    CurSubstance.M = 44.0956f;
    CurSubstance.Tc = Tc;
    CurSubstance.Pc = pc;
    CurSubstance.Omega = omega;
    CurSubstance.Tb = 231.04f;
    const double B = Tc * CurSubstance.Tb * std::log(pc / NormalPressure) / (CurSubstance.Tb - Tc);
    CurSubstance.August = {static_cast<float>(std::log(pc) - B / Tc), static_cast<float>(B)};
    CurSubstance.CpIdPoly.C = {31.9860f, 0.0426622f, 4.99785e-4f, -6.56268e-7f, 2.56006e-10f};
    CpIdForm = CpIdFormPolynomial;
    EosNo = 6;
    VirialMode = false;
    VpEqNo = 0;
    RefMode = 1;
    RefT = 298.15f;
    AmbientT = 298.15;
    AmbientP = 101.325;
    int err = 0;
    CalcEosConstants(6, err);
}

// Temperatures cycling through Tr 0.6 .. 0.98.
double NextSweepTemperature(double T)
{
    T += 0.0137 * Tc;
    return T > 0.98 * Tc ? 0.6 * Tc : T;
}

// ---- textbook Peng-Robinson saturation ----

struct PengRobinson {
    double a, b;   // at T
};
PengRobinson PengRobinsonAt(double T)
{
    const double R = R_GAS;
    const double m = 0.37464 + 1.54226 * omega - 0.26992 * omega * omega;
    const double alphaRoot = 1 + m * (1 - std::sqrt(T / Tc));
    return {0.45723553 * R * R * Tc * Tc / pc * alphaRoot * alphaRoot, 0.07779607 * R * Tc / pc};
}

// Real roots of Z^3 + c2 Z^2 + c1 Z + c0 (Cardano, trigonometric form for three roots);
// returns their number, smallest in z[0], largest in z[n - 1].
int CubicRoots(double c2, double c1, double c0, double z[3])
{
    const double q = (3 * c1 - c2 * c2) / 9;
    const double r = (9 * c2 * c1 - 27 * c0 - 2 * c2 * c2 * c2) / 54;
    const double disc = q * q * q + r * r;
    if (disc > 0) {
        const double s = std::cbrt(r + std::sqrt(disc)), t = std::cbrt(r - std::sqrt(disc));
        z[0] = s + t - c2 / 3;
        return 1;
    }
    const double theta = std::acos(r / std::sqrt(-q * q * q));
    const double k = 2 * std::sqrt(-q);
    for (int i = 0; i < 3; ++i)
        z[i] = k * std::cos((theta + 2 * std::numbers::pi * i) / 3) - c2 / 3;
    std::sort(z, z + 3);
    return 3;
}

double LnPhi(double Z, double A, double B)
{
    const double s2 = std::numbers::sqrt2;
    return Z - 1 - std::log(Z - B) - A / (2 * s2 * B) * std::log((Z + (1 + s2) * B) / (Z + (1 - s2) * B));
}

// Newton on ln phi(L) - ln phi(V) = 0 in ln p (its derivative is Z(L) - Z(V)), from
// Wilson's estimate; a pressure with one root is moved towards the missing phase.
double TextbookPsat(double T)
{
    const PengRobinson eos = PengRobinsonAt(T);
    const double RT = R_GAS * T;
    double lnp = std::log(pc) + 5.373 * (1 + omega) * (1 - Tc / T);
    for (int it = 0; it < 100; ++it) {
        const double p = std::exp(lnp);
        const double A = eos.a * p / (RT * RT), B = eos.b * p / RT;
        double z[3];
        const int n = CubicRoots(-(1 - B), A - 3 * B * B - 2 * B, -(A * B - B * B - B * B * B), z);
        if (n == 1) {
            lnp += z[0] > 0.3 ? 0.1 : -0.1;   // vapour only: raise p; liquid only: lower it
            continue;
        }
        const double f = LnPhi(z[0], A, B) - LnPhi(z[2], A, B);
        lnp -= f / (z[0] - z[2]);
        if (std::fabs(f) < 1e-9)
            return std::exp(lnp);
    }
    return 0;
}

// ---- cases ----

// Argument: 100 Tr.
void BM_CalcPsatEos(benchmark::State& state)
{
    LoadPropanePengRobinson();
    const double T = state.range(0) / 100.0 * Tc;
    double balance = 0, area1 = 0, area2 = 0;
    int err = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcPsatEos(T, balance, area1, area2, err));
}
BENCHMARK(BM_CalcPsatEos)->Arg(50)->Arg(70)->Arg(90)->Arg(99);

void BM_PsatPengRobinsonTextbook(benchmark::State& state)
{
    const double T = state.range(0) / 100.0 * Tc;
    for (auto _ : state)
        benchmark::DoNotOptimize(TextbookPsat(T));
}
BENCHMARK(BM_PsatPengRobinsonTextbook)->Arg(50)->Arg(70)->Arg(90)->Arg(99);

// Tr 0.6 .. 0.98, the range of the comparison with the textbook solver. Argument: the
// vapour-pressure equation of the start value, 0 none (start pc^(T/Tc)) or 5 August's line
// through Tb and the critical point, as the model window selects one when data exist.
void BM_CalcPsatEosSweep(benchmark::State& state)
{
    LoadPropanePengRobinson();
    VpEqNo = static_cast<int>(state.range(0));
    double balance = 0, area1 = 0, area2 = 0, T = 0.6 * Tc;
    int err = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcPsatEos(T, balance, area1, area2, err));
        T = NextSweepTemperature(T);
    }
}
BENCHMARK(BM_CalcPsatEosSweep)->Arg(0)->Arg(5);

void BM_PsatPengRobinsonTextbookSweep(benchmark::State& state)
{
    double T = 0.6 * Tc;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextbookPsat(T));
        T = NextSweepTemperature(T);
    }
}
BENCHMARK(BM_PsatPengRobinsonTextbookSweep);

// Argument: 100 Tr; the pressure is the equation's saturation pressure there.
void BM_CalcTsatEos(benchmark::State& state)
{
    LoadPropanePengRobinson();
    double balance = 0, area1 = 0, area2 = 0;
    int err = 0;
    const double p = CalcPsatEos(state.range(0) / 100.0 * Tc, balance, area1, area2, err);
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcTsatEos(p, balance, area1, area2, 0, err));
}
BENCHMARK(BM_CalcTsatEos)->Arg(50)->Arg(70)->Arg(90)->Arg(99);

// A vapour (350 K, 1000 kPa) and a liquid (300 K, 5000 kPa) state.
struct StateCase {
    double T, p, v;
    int ph;
};
StateCase BenchState(bool liquid)
{
    LoadPropanePengRobinson();
    const double T = liquid ? 300 : 350, p = liquid ? 5000 : 1000;
    int hasL = 0, hasV = 0, nRoots = 0, err = 0;
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0, bal = 0, a1 = 0, a2 = 0;
    std::string msg;
    CalcStateTp(T, p, PhaseCode, hasL, hasV, rhoV, rhoL, vV, vL, nRoots, bal, a1, a2, msg, err);
    return {T, p, liquid ? vL : vV, liquid ? PhaseRowLiquid : PhaseRowVapour};
}

// Argument: 0 vapour, 1 liquid.
void BM_CalcStateProperties(benchmark::State& state)
{
    const StateCase c = BenchState(state.range(0) == 1);
    Deriv1Array d1{};
    Deriv2Array d2{};
    PropsArray props{};
    for (auto _ : state) {
        CalcStateProperties(c.ph, c.T, c.p, c.v, d1, d2, props);
        benchmark::DoNotOptimize(props);
    }
}
BENCHMARK(BM_CalcStateProperties)->Arg(0)->Arg(1);

void BM_CalcFunctionsTp(benchmark::State& state)
{
    const StateCase c = BenchState(state.range(0) == 1);
    double h, u, s, g, a, cp, cv, cpIdeal, eH, eU, w;
    int err = 0;
    for (auto _ : state) {
        CalcFunctionsTp(c.T, c.p, c.v, c.ph, h, u, s, g, a, cp, cv, cpIdeal, eH, eU, w, err);
        benchmark::DoNotOptimize(eU);
    }
}
BENCHMARK(BM_CalcFunctionsTp)->Arg(0)->Arg(1);


// ---- density and enthalpy at (T, p): the engine beside a textbook Peng-Robinson ----
//
// The baseline is what one writes from a textbook: a and b at T with Soave's alpha, the
// cubic in Z by Cardano, the phase of lower Gibbs energy where it has three roots, the
// enthalpy departure in closed form and the ideal-gas enthalpy from the same cp polynomial
// (Horner form of its antiderivative from RefT). Both are checked against each other to
// 1e-9 before the timing starts, so they compute the same thing.

// Argument of the state cases: 0 vapour, 1 liquid, 2 supercritical.
constexpr int StatesPerClass = 16;
struct TpState {
    double T, p;
};
std::array<TpState, StatesPerClass> StatesOfClass(int kind)
{
    std::array<TpState, StatesPerClass> states{};
    for (int i = 0; i < StatesPerClass; ++i) {
        if (kind == 0)
            states[i] = {300 + 4.0 * i, 100 + 45.0 * i};   // below psat (about 1000 kPa at 300 K)
        else if (kind == 1)
            states[i] = {230 + 6.0 * i, 3000 + 150.0 * i};
        else
            states[i] = {380 + 5.0 * i, 5000 + 200.0 * i};
    }
    return states;
}

struct DensityEnthalpy {
    double rho = 0, h = 0;
};

// Exact Peng-Robinson constants: Omega_b and Omega_a of the critical conditions.
constexpr double OmegaBPengRobinson = 0.07779607390388846;
constexpr double OmegaAPengRobinson = 0.45723552892138219;

DensityEnthalpy TextbookDensityEnthalpy(double T, double p)
{
    constexpr double R = R_GAS, sqrt2 = std::numbers::sqrt2;
    const double m = 0.37464 + 1.54226 * omega - 0.26992 * omega * omega;
    const double ac = OmegaAPengRobinson * R * R * Tc * Tc / pc, b = OmegaBPengRobinson * R * Tc / pc;
    const double alphaRoot = 1 + m * (1 - std::sqrt(T / Tc));
    const double a = ac * alphaRoot * alphaRoot;
    const double aT = -ac * m * alphaRoot / std::sqrt(T * Tc);   // da/dT
    const double RT = R * T;
    const double A = a * p / (RT * RT), B = b * p / RT;
    double z[3];
    const int n = CubicRoots(-(1 - B), A - 3 * B * B - 2 * B, -(A * B - B * B - B * B * B), z);
    const auto lnTerm = [&](double Z) { return std::log((Z + (1 + sqrt2) * B) / (Z + (1 - sqrt2) * B)); };
    double Z = z[n - 1];
    if (n == 3 && z[0] > B && LnPhi(z[0], A, B) < LnPhi(z[2], A, B))
        Z = z[0];
    const double hDeparture = RT * (Z - 1) + (T * aT - a) / (2 * sqrt2 * b) * lnTerm(Z);
    const auto& C = CurSubstance.CpIdPoly.C;
    const auto H = [&](double t) {
        return t * (C[0] + t * (C[1] / 2.0 + t * (C[2] / 3.0 + t * (C[3] / 4.0 + t * (C[4] / 5.0)))));
    };
    const double To = RefT;
    return {p * CurSubstance.M / (Z * RT), H(T) - H(To) + hDeparture};
}

// The three engine calls a caller makes for density and enthalpy.
DensityEnthalpy EngineDensityEnthalpy(double T, double p)
{
    int hasL = 0, hasV = 0, nRoots = 0, err = 0;
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0, bal = 0, a1 = 0, a2 = 0;
    static std::string msg;
    CalcStateTp(T, p, PhaseCode, hasL, hasV, rhoV, rhoL, vV, vL, nRoots, bal, a1, a2, msg, err);
    const bool vapour = hasV != 0;
    double hIdG = 0, sIdG = 0, cpIdG = 0;
    bool idErr = false;
    CalcIdealGasParts(T, p, hIdG, sIdG, cpIdG, idErr);
    Deriv1Array d1;
    Deriv2Array d2;
    PropsArray props;
    const int ph = vapour ? PhaseRowVapour : PhaseRowLiquid;
    CalcStateProperties(ph, T, p, vapour ? vV : vL, d1, d2, props);
    return {vapour ? rhoV : rhoL, hIdG + R_GAS * props[ph][4]};
}

// Stops the case unless engine and baseline agree to 1e-9 at every state.
bool SameResults(benchmark::State& state, const std::array<TpState, StatesPerClass>& states)
{
    for (const TpState& s : states) {
        const DensityEnthalpy e = EngineDensityEnthalpy(s.T, s.p), t = TextbookDensityEnthalpy(s.T, s.p);
        if (!(std::fabs(e.rho - t.rho) <= 1e-9 * t.rho && std::fabs(e.h - t.h) <= 1e-9 * (std::fabs(t.h) + R_GAS * s.T))) {
            state.SkipWithError("engine and textbook baseline differ");
            return false;
        }
    }
    return true;
}

void BM_DensityEnthalpyEngine(benchmark::State& state)
{
    LoadPropanePengRobinson();
    const auto states = StatesOfClass(static_cast<int>(state.range(0)));
    if (!SameResults(state, states))
        return;
    std::size_t i = 0;
    for (auto _ : state) {
        const TpState& s = states[i++ % StatesPerClass];
        benchmark::DoNotOptimize(EngineDensityEnthalpy(s.T, s.p));
    }
}
BENCHMARK(BM_DensityEnthalpyEngine)->Arg(0)->Arg(1)->Arg(2);

void BM_DensityEnthalpyTextbook(benchmark::State& state)
{
    LoadPropanePengRobinson();
    const auto states = StatesOfClass(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        const TpState& s = states[i++ % StatesPerClass];
        benchmark::DoNotOptimize(TextbookDensityEnthalpy(s.T, s.p));
    }
}
BENCHMARK(BM_DensityEnthalpyTextbook)->Arg(0)->Arg(1)->Arg(2);

// The full caloric state: CalcStateTp and CalcFunctionsTp, over the states of one class.
// Argument 2: the class; argument 1: 1 when every call has a temperature of its own (the
// saturation search at T is then never met again), 0 when the states recur as on curves,
// surfaces and tables.
//
// Two runs, medians of 5 repetitions each, Release, one pinned core of a machine shared with
// other builds (load about 1: single figures vary by up to 15 % between runs, and the
// supercritical baseline reads either about 90 or about 118 ns). Engine ns / textbook density
// and enthalpy ns of the same class = ratio, first run; the second run's ratio after it:
//
//     class          density + enthalpy    full caloric, recurring T   full caloric, new T
//     vapour         315 / 146 = 2.2, 2.1  332 / 146 = 2.3, 2.5        1177 / 146 = 8.1, 8.2
//     liquid         280 /  98 = 2.9, 2.8  302 /  98 = 3.1, 3.0         900 /  98 = 9.2, 9.5
//     supercritical  310 /  89 = 3.5, 2.6  308 /  89 = 3.4, 2.6         309 /  89 = 3.5, 2.8
//
// Density and enthalpy stay above 1.5 times the baseline: the three calls form everything
// CalcStateProperties promises (both derivative arrays, ln phi and its two temperature
// derivatives, cp, cv, w, the Joule-Thomson coefficient) and the ideal-gas entropy, about
// 2130 instructions a state against the baseline's 530 (callgrind), of which the state solve
// alone is 470. The parameter derivatives kept for the last T save about 10 ns when the next
// state has the same T (isotherms, BM_CalcStateProperties) and cost about 10 ns when it has
// not, as in these cases. The full caloric state at recurring temperatures: 2610
// instructions a state, 3020 before the kept inputs were compared in place, the start
// pressure was left out where no vapour-pressure equation gives one and a replayed ambient
// state stopped setting the parameters at T a second time.
//
// At a new temperature below Tc two thirds of the instructions of the full state are the
// saturation search at T that CalcFunctionsTp leaves in the registers (EosRoots: v' and v''
// for callers that read them); its result is the last iterate of a search that stops at a
// balance of 1e-5, so another start moves it by about 1e-6 and it is run as it is. Above Tc
// there is none. CalcStateTp beside the plain textbook state (BM_Textbook_PR_Vapour of
// bench_engine_eos.cpp) in the same runs: 62 ns against 56 ns, 67 ns against 56 ns.
void BM_FullCaloricStateEngine(benchmark::State& state)
{
    LoadPropanePengRobinson();
    const auto states = StatesOfClass(static_cast<int>(state.range(0)));
    const bool newTemperatures = state.range(1) == 1;
    double h, u, s, g, a, cp, cv, cpIdeal, eH, eU, w, rhoV, rhoL, vV, vL, bal, a1, a2;
    int hasL, hasV, nRoots, err;
    std::string msg;
    std::size_t i = 0;
    double shift = 0;
    for (auto _ : state) {
        const TpState& st = states[i++ % StatesPerClass];
        if (newTemperatures)
            shift = shift > 1 ? 0 : shift + 1.1e-7;
        const double T = st.T + shift;
        CalcStateTp(T, st.p, PhaseCode, hasL, hasV, rhoV, rhoL, vV, vL, nRoots, bal, a1, a2, msg, err);
        const bool vapour = hasV != 0;
        CalcFunctionsTp(T, st.p, vapour ? vV : vL, vapour ? PhaseRowVapour : PhaseRowLiquid, h, u, s, g, a, cp, cv,
                        cpIdeal, eH, eU, w, err);
        benchmark::DoNotOptimize(eU);
    }
}
BENCHMARK(BM_FullCaloricStateEngine)
    ->Args({0, 0})->Args({1, 0})->Args({2, 0})->Args({0, 1})->Args({1, 1})->Args({2, 1});

} // namespace
