#include "engine/StateTp.h"

#include "engine/CubicEos.h"
#include "engine/EosFlags.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"

#include <cmath>
#include <string_view>

namespace {

constexpr double BalanceTolerance = 0.001;   // |balance| below it: both phases coexist
constexpr double MinRootRatio = 1e-6;        // (r3 - b) / (r2 - b) and (r2 - b) / (r1 - b)
constexpr double CriticalVolumeWindow = 0.001; // m^3/kmol around VcCalc

// (r3 - b) / (r2 - b) and (r2 - b) / (r1 - b): the ratio test of the three roots and the
// arguments of the repulsive logarithms of the equal-area test, computed once for both.
struct RootRatios {
    double upper, lower;
};
RootRatios CovolumeRatios(double r1, double r2, double r3, double b)
{
    return {(r3 - b) / (r2 - b), (r2 - b) / (r1 - b)};
}

// The equal-area areas, kJ/kmol: upper from r2 to r3, lower from r1 to r2. From vlo to vhi
// the pressure integrates to R T ln((vhi - b) / (vlo - b)) plus
// a / (c - d) ln((vhi + c)(vlo + d) / ((vlo + c)(vhi + d))), or a (1 / (vhi + c) - 1 / (vlo + c))
// when c = d; less p (vhi - vlo).
struct EqualAreas {
    double upper, lower;
};
EqualAreas EqualAreasOf(double T, double p, double r1, double r2, double r3, const RootRatios& covolume)
{
    const double a = EosA, c = EosC, d = EosD;
    const double RT = R_GAS * T;
    const double repulsiveUpper = RT * std::log(covolume.upper), repulsiveLower = RT * std::log(covolume.lower);
    double upper = 0, lower = 0;
    if (c == d) {
        upper = repulsiveUpper + a * (1 / (r3 + c) - 1 / (r2 + c));
        lower = repulsiveLower + a * (1 / (r2 + c) - 1 / (r1 + c));
    } else {
        const double K = a / (c - d);
        upper = repulsiveUpper + K * std::log((r3 + c) * (r2 + d) / ((r2 + c) * (r3 + d)));
        lower = repulsiveLower + K * std::log((r2 + c) * (r1 + d) / ((r1 + c) * (r2 + d)));
    }
    return {upper - p * (r3 - r2), lower - p * (r2 - r1)};
}

// (upper + lower) / (upper - lower), with the areas in area1 and area2; err on a fault.
double Balance(const EqualAreas& areas, double& area1, double& area2, int& err)
{
    err = 0;
    const double balance = (areas.upper + areas.lower) / (areas.upper - areas.lower);
    if (!std::isfinite(balance)) {
        err = FlagTrue;
        return 0;
    }
    area1 = areas.upper;
    area2 = areas.lower;
    return balance;
}

// The one-root descriptions, ";supercritical" and "; critical" appended in this order: each
// path writes its whole text once.
std::string_view OneRootText(bool supercritical, bool critical)
{
    if (supercritical)
        return critical ? "one solution of the EOS;supercritical; critical" : "one solution of the EOS;supercritical";
    return critical ? "one solution of the EOS; critical" : "one solution of the EOS";
}

// Phase class from T and p against the critical point; pressures compared in single
// precision first, as the stored critical pressure is. -1 when no rule applies.
int PhaseClass(double T, double p)
{
    const double Tc = CurSubstance.Tc, pc = CurSubstance.Pc;
    const float pSingle = static_cast<float>(p), pcSingle = static_cast<float>(pc);
    if (pSingle == pcSingle && T == Tc)
        return Phase::Subcritical;
    if (pcSingle > pSingle && T < Tc)
        return Phase::Subcritical;
    if (T > Tc && p > pc)
        return Phase::Supercritical;
    if (T <= Tc && p >= pc)
        return Phase::SupercriticalLiquid;
    if (T >= Tc && p <= pc)
        return Phase::SupercriticalVapour;
    return -1;
}

} // namespace

double MaxwellBalance(double T, double p, double& area1, double& area2, int& err)
{
    const double r1 = EosRoots[1], r2 = EosRoots[2], r3 = EosRoots[3];
    const RootRatios covolume = CovolumeRatios(r1, r2, r3, EosB);
    return Balance(EqualAreasOf(T, p, r1, r2, r3, covolume), area1, area2, err);
}

void CalcStateTp(double T, double p, int& phaseCode, int& hasL, int& hasV, double& rhoV, double& rhoL,
                 double& vV, double& vL, int& nRoots, double& balance, double& area1, double& area2,
                 std::string& msg, int& err)
{
    err = 0;
    nRoots = 0;
    const double M = CurSubstance.M;
    const auto fault = [&] {
        err = FlagTrue;
        msg.clear();
    };
    const auto setPhase = [&](int code) {
        PhaseCode = code;
        phaseCode = code;
    };

    // No state exists at or below absolute zero or at a pressure <= 0; the cubic would
    // still offer v = b there.
    if (!(T > 0) || !(p > 0))
        return fault();

    if (VirialMode) {
        // v = R T / p + B(T): the gas phase only
        const double B = CalcVirialB(EosNo, T);
        const double v = R_GAS * T / p + B;
        const double rho = M / v;
        if (!std::isfinite(B) || !std::isfinite(v) || !std::isfinite(rho))
            return fault();
        VirialBLast = B;
        msg = "EOS for the V-phase only!";
        hasL = 0;
        hasV = FlagTrue;
        vV = v;
        rhoV = rho;
        rhoL = 0;
        vL = 0;
        return;
    }

    if (const int code = PhaseClass(T, p); code >= 0)
        setPhase(code);

    CalcEosParamsT(T);
    if (!std::isfinite(EosA) || !std::isfinite(EosB) || !std::isfinite(EosC) || !std::isfinite(EosD))
        return fault();
    SolveCubicEos(T, p, nRoots, err);
    const double b = EosB;
    const double r1 = EosRoots[1];
    const double r2 = EosRoots[2], r3 = EosRoots[3];
    if (r1 <= b)
        return fault();

    if (nRoots > 1) {
        const RootRatios covolume = CovolumeRatios(r1, r2, r3, b);
        if (!std::isfinite(covolume.upper))
            return fault();
        if (!(covolume.upper >= MinRootRatio && covolume.lower >= MinRootRatio)) {
            msg = "No solution found";
            err = FlagTrue;
            return;
        }
        msg = "3 V solutions of the EOS";
        vV = r3;
        vL = r1;
        rhoV = M / r3;
        rhoL = M / r1;
        balance = Balance(EqualAreasOf(T, p, r1, r2, r3, covolume), area1, area2, err);
        if (std::fabs(balance) < BalanceTolerance)
            hasL = hasV = FlagTrue;
        if (balance >= BalanceTolerance) {
            hasV = FlagTrue;
            hasL = 0;
        } else if (T > CurSubstance.Tc) {
            hasV = FlagTrue;
            hasL = 0;
        }
        if (balance <= -BalanceTolerance) {
            hasL = FlagTrue;
            hasV = 0;
        }
        return;
    }

    if (nRoots != 1) {
        msg.clear();
        return;
    }
    const double Tc = CurSubstance.Tc, pc = CurSubstance.Pc;
    const bool criticalPoint = T == Tc && p == pc;
    const bool supercritical = !criticalPoint && !(T <= Tc && p <= pc);
    if (criticalPoint) {
        hasL = hasV = FlagTrue;
        vV = vL = r1;
        rhoV = rhoL = M / r1;
    } else if (!supercritical) {
        if (r1 > VcCalc) {
            hasL = 0;
            hasV = FlagTrue;
            vV = r1;
            if (r1 > 0)
                rhoV = M / r1;
        }
        if (r1 < VcCalc) {
            hasL = FlagTrue;
            hasV = 0;
            vL = r1;
            if (r1 > 0)
                rhoL = M / r1;
        }
    } else {
        hasL = hasV = FlagTrue;
        vV = vL = r1;
        if (r1 > 0)
            rhoV = rhoL = M / r1;
    }
    const bool critical = std::fabs(r1 - VcCalc) < CriticalVolumeWindow;
    if (critical) {
        setPhase(Phase::Critical);
        hasL = hasV = FlagTrue;
    }
    msg.assign(OneRootText(supercritical, critical));
}
