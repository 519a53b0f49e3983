// Saturation by the equation of state and the caloric properties of a state, for propane
// with Peng-Robinson; beside them a plain textbook saturation solver for Peng-Robinson
// (Newton's method on ln phi(L) = ln phi(V) with the cubic in Z solved by Cardano) as the
// baseline of the same run; density and enthalpy beside a textbook Peng-Robinson state that
// forms every property CalcStateProperties forms, and the full caloric state beside a
// textbook state of density and enthalpy alone.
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
    RefP = static_cast<float>(NormalPressure);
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

// Peng-Robinson at (T, p) as a textbook has it: a with Soave's alpha, its temperature
// derivative, b, the reduced A and B, and the compressibility factor of the stable phase
// (of three roots the one with the smaller ln phi).
struct TextbookPhase {
    double a, aT, b, A, B, Z;
};
TextbookPhase TextbookPhaseAt(double T, double p)
{
    constexpr double R = R_GAS;
    const double m = 0.37464 + 1.54226 * omega - 0.26992 * omega * omega;
    const double ac = OmegaAPengRobinson * R * R * Tc * Tc / pc, b = OmegaBPengRobinson * R * Tc / pc;
    const double alphaRoot = 1 + m * (1 - std::sqrt(T / Tc));
    const double a = ac * alphaRoot * alphaRoot;
    const double aT = -ac * m * alphaRoot / std::sqrt(T * Tc);   // da/dT
    const double RT = R * T;
    const double A = a * p / (RT * RT), B = b * p / RT;
    double z[3];
    const int n = CubicRoots(-(1 - B), A - 3 * B * B - 2 * B, -(A * B - B * B - B * B * B), z);
    double Z = z[n - 1];
    if (n == 3 && z[0] > B && LnPhi(z[0], A, B) < LnPhi(z[2], A, B))
        Z = z[0];
    return {a, aT, b, A, B, Z};
}

// ln((Z + (1 + sqrt 2) B) / (Z + (1 - sqrt 2) B)), the attraction term of the departures.
double AttractionLog(const TextbookPhase& ph)
{
    constexpr double sqrt2 = std::numbers::sqrt2;
    return std::log((ph.Z + (1 + sqrt2) * ph.B) / (ph.Z + (1 - sqrt2) * ph.B));
}

// The ideal-gas enthalpy from RefT: the antiderivative of the cp polynomial in Horner form.
double IdealGasEnthalpy(double T)
{
    const auto& C = CurSubstance.CpIdPoly.C;
    const auto H = [&](double t) {
        return t * (C[0] + t * (C[1] / 2.0 + t * (C[2] / 3.0 + t * (C[3] / 4.0 + t * (C[4] / 5.0)))));
    };
    return H(T) - H(RefT);
}

DensityEnthalpy TextbookDensityEnthalpy(double T, double p)
{
    constexpr double sqrt2 = std::numbers::sqrt2;
    const TextbookPhase ph = TextbookPhaseAt(T, p);
    const double RT = R_GAS * T;
    const double hDeparture = RT * (ph.Z - 1) + (T * ph.aT - ph.a) / (2 * sqrt2 * ph.b) * AttractionLog(ph);
    return {p * CurSubstance.M / (ph.Z * RT), IdealGasEnthalpy(T) + hDeparture};
}

// The three engine calls a caller makes for the properties of the stable phase at (T, p):
// the state, the ideal-gas parts and CalcStateProperties. use(rho, hIdG, sIdG, d1, d2, props)
// takes the results, the rows of the phase.
template <typename Use>
auto WithEngineState(double T, double p, Use use)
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
    return use(vapour ? rhoV : rhoL, hIdG, sIdG, d1[ph], d2[ph], props[ph]);
}

DensityEnthalpy EngineDensityEnthalpy(double T, double p)
{
    return WithEngineState(T, p, [](double rho, double hIdG, double, const auto&, const auto&, const auto& row) {
        return DensityEnthalpy{rho, hIdG + R_GAS * row[4]};
    });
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

using StatesCheck = bool (*)(benchmark::State&, const std::array<TpState, StatesPerClass>&);

// compute(T, p) over the states of the class of the case's argument, once sameResults (if
// any) has passed.
template <typename Compute>
void TimeStatesOfClass(benchmark::State& state, StatesCheck sameResults, Compute compute)
{
    LoadPropanePengRobinson();
    const auto states = StatesOfClass(static_cast<int>(state.range(0)));
    if (sameResults != nullptr && !sameResults(state, states))
        return;
    std::size_t i = 0;
    for (auto _ : state) {
        const TpState& s = states[i++ % StatesPerClass];
        benchmark::DoNotOptimize(compute(s.T, s.p));
    }
}

void BM_DensityEnthalpyEngine(benchmark::State& state)
{
    TimeStatesOfClass(state, SameResults, [](double T, double p) { return EngineDensityEnthalpy(T, p); });
}
BENCHMARK(BM_DensityEnthalpyEngine)->Arg(0)->Arg(1)->Arg(2);

void BM_DensityEnthalpyTextbook(benchmark::State& state)
{
    TimeStatesOfClass(state, nullptr, [](double T, double p) { return TextbookDensityEnthalpy(T, p); });
}
BENCHMARK(BM_DensityEnthalpyTextbook)->Arg(0)->Arg(1)->Arg(2);

// ---- every property CalcStateProperties forms, from a textbook Peng-Robinson ----
//
// Density and enthalpy by the engine take three calls that form more than the two numbers:
// the state solve, the ideal-gas parts (h, s, cp) and CalcStateProperties (both derivative
// rows, ln phi and its two temperature derivatives, the departures, cp, cv, the speed of
// sound and the Joule-Thomson coefficient). This baseline forms the same set from the
// textbook formulas of the cubic in closed form, and is checked against the engine to 1e-9
// at every state before its timing starts.

struct PropertySet {
    double rho = 0, h = 0, s = 0, cp = 0, cv = 0, w = 0, jouleThomson = 0;
    double lnPhi = 0, lnPhiT = 0, lnPhiTT = 0;   // and its derivatives along the isobar
    std::array<double, 7> d1{};                   // as a row of Deriv1Array
    std::array<double, 6> d2{};                   // as a row of Deriv2Array
};

// The ideal-gas entropy from (RefT, RefP) to (T, p), from the same cp polynomial.
double IdealGasEntropy(double T, double p)
{
    const auto& C = CurSubstance.CpIdPoly.C;
    const auto S = [&](double t) { return t * (C[1] + t * (C[2] / 2.0 + t * (C[3] / 3.0 + t * (C[4] / 4.0)))); };
    const double To = RefT;
    return C[0] * std::log(T / To) + (S(T) - S(To)) - R_GAS * std::log(p / RefP);
}

PropertySet TextbookProperties(double T, double p)
{
    constexpr double R = R_GAS, sqrt2 = std::numbers::sqrt2;
    const TextbookPhase ph = TextbookPhaseAt(T, p);
    const double a = ph.a, aT = ph.aT, b = ph.b, Z = ph.Z;
    // d2a/dT2 of Soave's alpha
    const double m = 0.37464 + 1.54226 * omega - 0.26992 * omega * omega;
    const double ac = OmegaAPengRobinson * R * R * Tc * Tc / pc;
    const double alphaRoot = 1 + m * (1 - std::sqrt(T / Tc));
    const double aTT = ac * m / (2 * T) * (m / Tc + alphaRoot / std::sqrt(T * Tc));

    // p = R T / (v - b) - a / D, D = v^2 + 2 b v - b^2: its derivatives in v and T
    const double RT = R * T, v = Z * RT / p;
    const double vb = v - b, D = v * v + 2 * b * v - b * b, Dv = 2 * v + 2 * b;
    const double pV = -RT / (vb * vb) + a * Dv / (D * D);
    const double pT = R / vb - aT / D;
    const double pVV = 2 * RT / (vb * vb * vb) + a * (2 * D - 2 * Dv * Dv) / (D * D * D);
    const double pVT = -R / (vb * vb) + aT * Dv / (D * D);
    const double pTT = -aTT / D;
    // along the isobar: v(T) and T(v)
    const double vT = -pT / pV, Tv = -pV / pT;
    const double vTT = -(pTT + 2 * pVT * vT + pVV * vT * vT) / pV;
    const double Tvv = -(pVV + 2 * pVT * Tv + pTT * Tv * Tv) / pT;

    // departures from the ideal gas at (T, p)
    const double L = AttractionLog(ph);
    PropertySet r;
    r.lnPhi = LnPhi(Z, ph.A, ph.B);
    const double hRes = RT * (Z - 1) + (T * aT - a) / (2 * sqrt2 * b) * L;
    const double cvRes = T * aTT / (2 * sqrt2 * b) * L;
    const auto& C = CurSubstance.CpIdPoly.C;
    // the program keeps the ideal-gas cp of the database in single precision
    const double cpIdeal = static_cast<float>(C[0] + T * (C[1] + T * (C[2] + T * (C[3] + T * C[4]))));
    r.cv = cpIdeal - R + cvRes;
    r.cp = r.cv - T * pT * pT / pV;
    r.lnPhiT = -hRes / (R * T * T);
    r.lnPhiTT = -(r.cp - cpIdeal) / (R * T * T) + 2 * hRes / (R * T * T * T);
    r.rho = CurSubstance.M / v;
    r.h = IdealGasEnthalpy(T) + hRes;
    r.s = IdealGasEntropy(T, p) + hRes / T - R * r.lnPhi;
    const double M = CurSubstance.M;
    r.w = v / M * std::sqrt(-(r.cp / r.cv) * pV * 1000 * M);
    r.jouleThomson = (T * vT - v) / r.cp;
    r.d1 = {0, pV, pT, 1 / pV, vT, Tv, 1 / pT};
    r.d2 = {0, pVV, 0, 0, vTT, Tvv};
    return r;
}

// The same set from the engine: the calls of EngineDensityEnthalpy.
PropertySet EngineProperties(double T, double p)
{
    return WithEngineState(T, p, [](double rho, double hIdG, double sIdG, const auto& d1, const auto& d2,
                                    const auto& row) {
        PropertySet r;
        r.rho = rho;
        r.h = hIdG + R_GAS * row[4];
        r.s = sIdG + R_GAS * row[3];
        r.cp = row[9];
        r.cv = row[8];
        r.w = row[10];
        r.jouleThomson = row[7];
        r.lnPhi = row[0];
        r.lnPhiT = row[1];
        r.lnPhiTT = row[2];
        r.d1 = d1;
        r.d2 = d2;
        return r;
    });
}

// x and y agree to 1e-9 of the larger of |y| and the scale of the quantity.
bool Agree(double x, double y, double scale)
{
    return std::fabs(x - y) <= 1e-9 * std::max(std::fabs(y), scale);
}

// Stops the case unless engine and baseline agree to 1e-9 in every property at every state.
// The scales keep quantities that pass through 0 (ln phi, the Joule-Thomson coefficient)
// from asking for more than 1e-9 of their order of magnitude.
bool SameProperties(benchmark::State& state, const std::array<TpState, StatesPerClass>& states)
{
    for (const TpState& st : states) {
        const PropertySet e = EngineProperties(st.T, st.p), t = TextbookProperties(st.T, st.p);
        const double RT = R_GAS * st.T, v = CurSubstance.M / t.rho;
        bool same = Agree(e.rho, t.rho, 0) && Agree(e.h, t.h, RT) && Agree(e.s, t.s, R_GAS) && Agree(e.cp, t.cp, R_GAS) &&
                    Agree(e.cv, t.cv, R_GAS) && Agree(e.w, t.w, 0) && Agree(e.jouleThomson, t.jouleThomson, v / R_GAS) &&
                    Agree(e.lnPhi, t.lnPhi, 1) && Agree(e.lnPhiT, t.lnPhiT, 1 / st.T) &&
                    Agree(e.lnPhiTT, t.lnPhiTT, 1 / (st.T * st.T));
        for (int i = 1; i <= 6; ++i)
            same = same && Agree(e.d1[i], t.d1[i], 0);
        for (int i : {1, 4, 5})
            same = same && Agree(e.d2[i], t.d2[i], 0);
        if (!same) {
            state.SkipWithError("engine and full-properties baseline differ");
            return false;
        }
    }
    return true;
}

void BM_FullPropertiesTextbook(benchmark::State& state)
{
    TimeStatesOfClass(state, SameProperties, [](double T, double p) { return TextbookProperties(T, p); });
}
BENCHMARK(BM_FullPropertiesTextbook)->Arg(0)->Arg(1)->Arg(2);

// The full caloric state: CalcStateTp and CalcFunctionsTp, over the states of one class.
// Argument 2: the class; argument 1: 1 when every call has a temperature of its own (nothing
// kept for the last T is met again), 0 when the states recur as on curves, surfaces and
// tables.
//
// Two runs, CPU-time medians of 10 repetitions in random order, Release, one pinned core of a
// machine shared with other builds (load 8 to 14: single figures move by 5 to 10 % between
// runs, ratios of the same run far less). Engine ns / baseline ns of the same class, first
// run; the second run's ratio after it. Density and enthalpy against the full-properties
// baseline, the full caloric state against the density-and-enthalpy baseline:
//
//     class          density + enthalpy        full caloric, recurring T   full caloric, new T
//     vapour         205 / 176 = 1.16, 1.12    215 / 113 = 1.91, 1.88      221 / 113 = 1.96, 1.93
//     liquid         179 / 135 = 1.33, 1.28    193 /  65 = 2.95, 2.99      197 /  65 = 3.01, 2.96
//     supercritical  190 / 133 = 1.43, 1.42    204 /  67 = 3.07, 3.10      207 /  67 = 3.11, 3.23
//
// CalcFunctionsTp searches no saturation state (the caller that needs the saturated volumes
// asks SaturationRootsAt), so a new temperature costs about what a recurring one does; with
// the search (the code before, run beside these) a new temperature read 8.6 and 8.4 (vapour)
// and 11.0 and 11.0 (liquid) times the density-and-enthalpy baseline. What is left above that baseline is
// what it does not form: both derivative rows, ln phi and its temperature derivatives, cp,
// cv, w, the Joule-Thomson coefficient, the ideal-gas entropy and the exergies, and the check
// of everything the kept ambient state was computed from.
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
