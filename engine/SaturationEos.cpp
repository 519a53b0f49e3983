#include "engine/SaturationEos.h"

#include "engine/CubicEos.h"
#include "engine/EosFlags.h"
#include "engine/ProgramData.h"
#include "engine/StateTp.h"
#include "engine/Substance.h"
#include "engine/VaporPressure.h"

#include <cmath>

namespace {

constexpr double MinTemperature = 1e-6;         // K; the equation's parameters need T above it

// CalcPsatEos
constexpr int PsatMaxPasses = 300;
constexpr double PsatBalanceTolerance = 1e-5;
constexpr double PsatMinStep = 1e-5;            // kPa; a smaller first step is replaced by 1 % of p
constexpr double PsatFlatBalance = 1e-11;       // no secant through balances closer than this
constexpr double PsatSettled = 1e-10;           // relative secant step below which p has settled

// CalcTsatEos
constexpr double LowPressureRatio = 0.02;       // p / pc below it: stepping search
constexpr int SteppingMaxPasses = 60;
constexpr double SteppingBalanceTolerance = 5e-5;
constexpr double SteppingMinStep = 5e-4;        // K
constexpr int TsatMaxPasses = 200;
constexpr int TsatMaxSingleRootPasses = 200;
constexpr double TsatBalanceTolerance = 5e-5;
constexpr double TsatMinStep = 1e-9;            // K; a smaller step is replaced by 1 % of T
constexpr double TsatFlatBalance = 1e-7;
constexpr double TsatMaxRelativeStep = 0.01;    // secant steps are limited to 1 % of T
constexpr double TsatStagnation = 1e-12;
constexpr double CriticalWindow = 1e-4;         // K around Tc that ends the search
constexpr double MinTemperatureStep = 1e-10;    // K; below it the search restarts low

// CalcTemperaturePRho
constexpr int VirialMaxPasses = 1000;
constexpr double VirialTolerance = 0.001;       // K
constexpr int NewtonMaxSteps = 2000;
constexpr double NewtonTolerance = 1e-5;        // |dT / T|
constexpr double DifferenceStep = 1e-6;         // K, step of the difference quotients
constexpr double HighPressureRatio = 1.5;       // p above pc / 1.5: Newton on psat(T) = p

bool NoCubicSelected()
{
    return EosNo < 0 || VirialMode;
}

// At the critical point both saturated volumes are the equation's critical volume.
void SetCriticalRoots()
{
    if (RhoCCalc > 0)
        EosRoots[1] = CurSubstance.M / RhoCCalc;
    EosRoots[3] = EosRoots[1];
}

// A single root counts as liquid-like below the equation's critical volume.
bool LiquidLike(double root)
{
    return root < VcCalc;
}

// The side of a single root for the change test: -1 liquid-like, else its volume.
double SingleRootSide(double root)
{
    return LiquidLike(root) ? -1 : root;
}

double Failed(int& err)
{
    err = FlagTrue;
    return 0;
}

// Roots of the cubic at (T, p) with EosA..EosD as they stand; false when the smallest root
// is no volume (at or below the covolume, or no root found).
bool SolveRoots(double T, double p, int& nRoots, int& err)
{
    SolveCubicEos(T, p, nRoots, err);
    return EosRoots[1] > EosB;
}

// The saturation pressure lies between the highest pressure known to lie below it and the
// lowest known to lie above it: a one-root state on the vapour side, or three roots with a
// positive balance, lie below; a one-root state on the liquid side, or a negative balance,
// above. At first the bracket is (0, pc). A step that would leave it lands inside it instead,
// so the search never leaves the three-root band once it has found both of its edges.
struct PressureBracket {
    double below = 0, above = 0;

    void record(double p, bool isBelow) { (isBelow ? below : above) = p; }
    bool contains(double p) const { return p > below && p < above; }
    // Half-way, on a logarithmic scale where the bracket spans decades.
    double inside() const
    {
        if (below <= 0)
            return 0.1 * above;
        return above > 4 * below ? std::sqrt(below * above) : 0.5 * (below + above);
    }
};

// Start of the pressure search: the vapour-pressure equation, else pc^(T/Tc).
double StartPressure(double T)
{
    double p = 0;
    if (VpEqNo > 0) {
        bool vpErr = false;
        p = CalcVaporPressure(T, VpEqNo, false, vpErr);
    }
    if (!(p >= 1e-6))
        p = std::exp(std::log(CurSubstance.Pc) * T / CurSubstance.Tc);
    return p;
}

// p / pc < 0.02: steps down from Tc, turning back with a tenth of the step at every change
// of the balance's sign.
double SteppingTsat(double p, double& balance, double& area1, double& area2, int& err)
{
    const double Tc = CurSubstance.Tc;
    double dT = (CurSubstance.Pc - p) / 100;   // taken in kelvins
    double T = Tc;
    double balPrev = p;                        // positive, like the balance above Tsat
    for (int pass = 1; pass <= SteppingMaxPasses; ++pass) {
        T -= dT;
        if (T <= 0) {
            T += dT;
            dT /= 10;
            continue;
        }
        CalcEosParamsT(T);
        int nRoots = 0;
        if (!SolveRoots(T, p, nRoots, err))
            return Failed(err);
        if (nRoots == 1)
            continue;
        const double bal = MaxwellBalance(T, p, area1, area2, err);
        if (err != 0)
            return Failed(err);
        balance = bal;
        const bool sameSide = bal != 0 && (balPrev > 0) == (bal > 0);
        balPrev = bal;
        if (sameSide)
            continue;
        dT = -dT / 10;
        if (std::fabs(bal) < SteppingBalanceTolerance || std::fabs(dT) < SteppingMinStep) {
            err = T < MinTemperature ? FlagTrue : 0;
            return T;
        }
    }
    return Failed(err);
}

// p / pc >= 0.02: secant search on the balance, with the single-root stepping of CalcPsatEos.
double SecantTsat(double p, double& balance, double& area1, double& area2, double Tstart, int& err)
{
    const double Tc = CurSubstance.Tc;
    double T = Tstart != 0 ? Tstart : Tc * std::log(p) / std::log(CurSubstance.Pc);
    if (!(T >= MinTemperature))   // a start below 0 K (pc under 50 kPa) begins half-way to Tc
        T = 0.5 * Tc;
    double dT = 0, TPrev = 0, balPrev = 0, prevSide = 0;
    int singleRootPasses = 0, restarts = 0;
    bool threeRootsSeen = false;
    for (int pass = 1; pass <= TsatMaxPasses; ++pass) {
        CalcEosParamsT(T);
        int nRoots = 0;
        if (!SolveRoots(T, p, nRoots, err))
            return Failed(err);
        if (nRoots == 1) {
            const double side = SingleRootSide(EosRoots[1]);
            if (++singleRootPasses > TsatMaxSingleRootPasses) {
                err = FlagTrue;
                return T;
            }
            if (singleRootPasses == 1) {
                dT /= 10;
                if (std::fabs(dT) < TsatMinStep)
                    dT = 0.01 * T;
            } else if (prevSide * side < 0) {
                dT /= 10;
            }
            prevSide = side;
            // a liquid-like root: too cold; a vapour-like one: too warm
            dT = LiquidLike(EosRoots[1]) ? std::fabs(dT) : -std::fabs(dT);
        } else {
            singleRootPasses = 0;
            const double bal = MaxwellBalance(T, p, area1, area2, err);
            if (err != 0)
                return Failed(err);
            balance = bal;
            if (!threeRootsSeen) {
                threeRootsSeen = true;
                if (std::fabs(dT) < TsatMinStep)
                    dT = 0.01 * T;
                if (bal > 0)
                    dT = -std::fabs(dT);
                else if (bal < 0)
                    dT = std::fabs(dT);
            } else {
                if (std::fabs(bal) < TsatBalanceTolerance)
                    return T;
                if (std::fabs(bal - balPrev) > TsatFlatBalance) {
                    dT = -(T - TPrev) * bal / (bal - balPrev);
                    const double limit = TsatMaxRelativeStep * T;
                    if (std::fabs(dT) > limit)
                        dT = std::copysign(limit, dT);
                } else {
                    dT = 0.01 * T;
                    if (bal > balPrev)
                        dT = -dT;
                }
                if (!(std::fabs(dT / T) >= TsatStagnation))
                    return Failed(err);
            }
            TPrev = T;
            balPrev = bal;
        }
        T += dT;
        if (!std::isfinite(T))
            return Failed(err);
        if (std::fabs(T - Tc) < CriticalWindow)
            return T;
        if (T < MinTemperatureStep) {
            ++restarts;
            T = 0.01 / restarts;
            dT = (TPrev - T) / 10;
        }
    }
    err = FlagTrue;
    return T;
}

// v = R T / p + B(T) solved for T by substitution.
double VirialTemperature(double p, double v)
{
    double T = p * v / R_GAS;
    for (int pass = 0; pass < VirialMaxPasses; ++pass) {
        const double Told = T;
        const double B = CalcVirialB(EosNo, Told);
        T = (v - B) * p / R_GAS;
        if (!std::isfinite(T))
            return 0;
        if (std::fabs(T - Told) < VirialTolerance || T < 0)
            return T > 0 ? T : 0;
    }
    return 0;
}

// Newton's method on g(T) = (p + a / ((v + c)(v + d))) (v - b) / R - T, the cubic solved
// for T at fixed p and v; 0 when it fails.
double CubicTemperature(double p, double v)
{
    const double Tc = CurSubstance.Tc, Tb = CurSubstance.Tb;
    const bool belowCritical = static_cast<float>(CurSubstance.Pc) > static_cast<float>(p);
    double T = belowCritical && Tb > MinTemperature ? Tb : Tc;
    const auto g = [&](double t) {
        CalcEosParamsT(t);
        return (p + EosA / ((v + EosC) * (v + EosD))) * (v - EosB) / R_GAS - t;
    };
    for (int step = 0; step < NewtonMaxSteps; ++step) {
        if (!(T >= MinTemperature))
            return 0;
        const double gT = g(T);
        const double slope = (g(T + DifferenceStep) - gT) / DifferenceStep;
        const double dT = -gT / slope;
        T += dT;
        if (!std::isfinite(T))
            return 0;
        if (std::fabs(dT / T) <= NewtonTolerance)
            return T;
    }
    return 0;
}

// Newton's method on p - psat(T) = 0 near the critical point; 0 when it fails.
double SaturationTemperatureNearCritical(double p, double T)
{
    const double Tc = CurSubstance.Tc;
    double balance = 0, area1 = 0, area2 = 0;
    int err = 0;
    for (int step = 0; step < NewtonMaxSteps; ++step) {
        const double ps = CalcPsatEos(T, balance, area1, area2, err);
        const double psNext = ps == 0 ? 0 : CalcPsatEos(T + DifferenceStep, balance, area1, area2, err);
        if (ps == 0 || psNext == 0) {   // above Tc or failed: step down
            T -= Tc / 10;
            continue;
        }
        const double slope = -(psNext - ps) / DifferenceStep;   // d(p - psat)/dT
        const double dT = -(p - ps) / slope;
        T += dT;
        if (!std::isfinite(T))
            return 0;
        if (std::fabs(dT / T) <= NewtonTolerance)
            return T;
    }
    return 0;
}

} // namespace

double CalcPsatEos(double T, double& balance, double& area1, double& area2, int& err)
{
    err = 0;
    const double Tc = CurSubstance.Tc, pc = CurSubstance.Pc;
    if (T < MinTemperature)
        return Failed(err);
    if (T == Tc) {
        SetCriticalRoots();
        return pc;
    }
    CalcEosParamsT(T);
    if (T > Tc || NoCubicSelected())
        return Failed(err);
    balance = 0;

    PressureBracket bracket{0, pc};
    double p = StartPressure(T);
    if (!bracket.contains(p))
        p = bracket.inside();
    double dp = 0, pPrev = 0, balPrev = 0;
    bool threeRootsSeen = false, settled = false;
    for (int pass = 1; pass <= PsatMaxPasses; ++pass) {
        int nRoots = 0;
        if (!SolveRoots(T, p, nRoots, err))
            return Failed(err);
        double next = 0;
        if (nRoots == 1) {
            // Outside the three-root band: a liquid-like root lies above it, a vapour-like one
            // below; the band lies half-way into the bracket or closer.
            bracket.record(p, !LiquidLike(EosRoots[1]));
            next = bracket.inside();
        } else {
            const double bal = MaxwellBalance(T, p, area1, area2, err);
            if (err != 0)
                return Failed(err);
            balance = bal;
            if (std::fabs(bal) < PsatBalanceTolerance && threeRootsSeen)
                return p;
            bracket.record(p, bal > 0);
            if (!threeRootsSeen) {
                // the first three-root state: a step of the last step's size, at least 1 % of
                // p, towards the stable phase's side
                threeRootsSeen = true;
                if (std::fabs(dp) < PsatMinStep)
                    dp = 0.01 * p;
                dp = bal < 0 ? -std::fabs(dp) : std::fabs(dp);
            } else if (settled) {
                return p;
            } else if (std::fabs(bal - balPrev) > PsatFlatBalance) {
                dp = -(p - pPrev) * bal / (bal - balPrev);
                // Near Tc the balance spans the narrow band so steeply that 1e-5 of it is
                // below the resolution of p: a secant step below 1e-10 of p is the last one.
                settled = !(std::fabs(dp / p) >= PsatSettled);
            } else {
                dp = bal < balPrev ? -0.01 * p : 0.01 * p;
            }
            pPrev = p;
            balPrev = bal;
            next = p + dp;
            if (!bracket.contains(next))
                next = bracket.inside();
        }
        if (!std::isfinite(next))
            return Failed(err);
        dp = next - p;
        p = next;
    }
    err = FlagTrue;
    return p;
}

double CalcTsatEos(double p, double& balance, double& area1, double& area2, double Tstart, int& err)
{
    err = 0;
    const double Tc = CurSubstance.Tc, pc = CurSubstance.Pc;
    if (!(p > 0))
        return Failed(err);
    if (p == pc) {
        SetCriticalRoots();
        return Tc;
    }
    balance = 0;
    if (p > pc || !(Tc >= MinTemperature) || NoCubicSelected())
        return Failed(err);
    if (p / pc < LowPressureRatio)
        return SteppingTsat(p, balance, area1, area2, err);
    return SecantTsat(p, balance, area1, area2, Tstart, err);
}

double CalcTemperaturePRho(double p, double rho, bool sCurves)
{
    const double v = CurSubstance.M / rho;
    if (!std::isfinite(v) || !(rho > 0))
        return 0;
    if (VirialMode)
        return VirialTemperature(p, v);

    double T = CubicTemperature(p, v);
    const double Tc = CurSubstance.Tc;
    if (T == 0 || T >= Tc || sCurves)
        return T;

    // Below Tc: inside the two-phase region the state is saturated at p.
    CalcEosParamsT(T);
    int nRoots = 0, err = 0;
    SolveCubicEos(T, p, nRoots, err);
    if (err != 0)
        return 0;
    if (nRoots == 1)
        return T;
    double balance = 0, area1 = 0, area2 = 0;
    const double ps = CalcPsatEos(T, balance, area1, area2, err);
    if (ps == 0 || err != 0)
        return 0;
    if (v <= EosRoots[1] || v >= EosRoots[3])
        return T;
    if (static_cast<float>(p) < static_cast<float>(CurSubstance.Pc) / static_cast<float>(HighPressureRatio)) {
        T = CalcTsatEos(p, balance, area1, area2, 0, err);
        if (err != 0)
            return 0;
    } else {
        T = SaturationTemperatureNearCritical(p, T);
    }
    return T > 0 ? T : 0;
}
