/*
 * Fits the alpha parameters, the critical compressibility zeta and, for equation II, a temperature
 * factor of a cubic equation of state to vapour-pressure and liquid-density data. RunTenrix reads
 * the input file, FitQeParameters samples the data and runs a damped least-squares search, and the
 * result goes to a text file. Each trial parameter set becomes an engine record, from which the
 * saturation state is solved at the sample temperatures. The engine functions work on global
 * variables, so SelectSubstance must run before a saturation is solved, and two fits cannot run at
 * the same time.
 */
#include "tenrix/QeFit.h"

#include "engine/CubicEos.h"
#include "engine/EosConstants.h"
#include "engine/ProgramData.h"
#include "engine/QeParameters.h"
#include "engine/Substance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <vector>

namespace {

constexpr int SamplePoints = 25;
// Bounds of the fit as fractions of Tc: with Tc = 500 K the samples lie between 150 K and 490 K at
// most.
constexpr double LowestTr = 0.3, HighestTr = 0.98;
constexpr int MaxSaturationSteps = 100;
constexpr int MaxFitIterations = 200;
// Residuals are differences of logarithms, so 5 equals an error by a factor of about 148. That
// makes a step that loses a saturation point expensive.
constexpr double FailedPointResidual = 5;    // residual of a temperature without saturation
constexpr double FallbackZeta = 0.29;

bool IsEquationII(const QeInput& in) { return in.equationId == 11; }

// Parameter vector: alpha1..3, zeta_c and, for equation II, the temperature factor.
using Params = std::vector<double>;

// Only equation II has a fifth parameter; otherwise the temperature factor is 0.
QeFitResult ToResult(const Params& x)
{
    return {x[0], x[1], x[2], x[3], x.size() > 4 ? x[4] : 0};
}

// The engine's record of a Dorak / Qe equation for the parameters; false for a zeta
// without a real Omega_b.
bool MakeRecord(const QeInput& in, const QeFitResult& fit, QeParamRecord& rec)
{
    double omegaA = 0, omegaB = 0, u = 0;
    // Trial steps can leave the interval from 0 to 1. Written as a negation, the test also turns
    // away a zeta that is not a number.
    if (!(fit.zeta > 0 && fit.zeta < 1) || !DorakQeOmegas(fit.zeta, omegaA, omegaB, u))
        return false;
    rec.fill(0);
    rec[QePos::Ac] = omegaA * R_GAS * R_GAS * in.Tc * in.Tc / in.pc;
    rec[QePos::TempFactor] = fit.tempFactor;
    rec[QePos::ZetaC] = fit.zeta;
    rec[QePos::Alpha1] = fit.alpha1;
    rec[QePos::Alpha2] = fit.alpha2;
    rec[QePos::Alpha3] = fit.alpha3;
    rec[QePos::OmegaA] = omegaA;
    rec[QePos::OmegaB] = omegaB;
    rec[QePos::U] = u;
    return true;
}

// The engine's equations read the substance and the equation number from its globals.
void SelectSubstance(const QeInput& in)
{
    CurSubstance.Tc = in.Tc;
    CurSubstance.Pc = in.pc;
    CurSubstance.M = static_cast<float>(in.M);
    EosNo = IsEquationII(in) ? 8 : 7;
}

// ln(phi) of a root of the generalised cubic (EosA..EosD):
// Z - 1 - ln(p (v - b) / (R T)) - a / (R T) * integral of dv / ((v + c)(v + d)) from v to infinity.
double LnFugacityCoefficient(double T, double p, double v)
{
    const double RT = R_GAS * T;
    const double a = EosA, b = EosB, c = EosC, d = EosD;
    // The integral by partial fractions. For c equal to d that form would divide zero by zero, so
    // its limit 1 / (v + c) is used.
    const double attraction = c == d ? 1 / (v + c) : std::log((v + d) / (v + c)) / (d - c);
    return p * v / RT - 1 - std::log(p * (v - b) / RT) - a / RT * attraction;
}

// A volume root of the cubic (EosA..EosD) at T and p refined to full precision: the root
// search stops at a relative step of 5e-7, too coarse for difference quotients.
double PolishedRoot(double T, double p, double v)
{
    const double RT = R_GAS * T, a = EosA, b = EosB, c = EosC, d = EosD;
    // Newton's method on p(v). The error is roughly squared per step, so three steps from 5e-7
    // reach the limit of double precision.
    for (int step = 0; step < 3; ++step) {
        const double attraction = (v + c) * (v + d);
        const double pressure = RT / (v - b) - a / attraction;
        const double slope = -RT / ((v - b) * (v - b)) + a * (2 * v + c + d) / (attraction * attraction);
        // A zero slope occurs where two roots merge; the step would divide by zero, and the volume
        // reached so far is kept.
        if (!(slope != 0))
            break;
        v -= (pressure - p) / slope;
    }
    return v;
}

struct Saturation {
    double p, vL;
};

// Equal fugacities of the liquid and the vapour root at T, from the pressure guess.
std::optional<Saturation> SaturationOfRecord(const QeParamRecord& rec, double T, double pGuess)
{
    // Sets EosA to EosD for this temperature. SolveCubicEos, PolishedRoot and
    // LnFugacityCoefficient depend on them, so this has to come first.
    QeParamsAtT(T, rec, EosA, EosB, EosC, EosD);
    // Critical volume of the equation. It tells a liquid-like from a vapour-like volume when the
    // cubic has a single usable root.
    const double vc = rec[QePos::ZetaC] * R_GAS * CurSubstance.Tc / CurSubstance.Pc;
    // Working in ln p keeps the pressure positive. The bounds start open and close in as pressures
    // prove too low or too high.
    double lnP = std::log(pGuess), lnLo = -HUGE_VAL, lnHi = HUGE_VAL;
    // Takes the proposed step if it lies strictly between the bounds, else their middle. While one
    // bound is still open it moves 0.3 past the known one, a factor of about 1.35 in pressure.
    const auto nextInside = [&](double candidate) {
        if (candidate > lnLo && candidate < lnHi)
            return candidate;
        if (std::isfinite(lnLo) && std::isfinite(lnHi))
            return 0.5 * (lnLo + lnHi);
        return std::isfinite(lnLo) ? lnLo + 0.3 : lnHi - 0.3;
    };
    for (int step = 0; step < MaxSaturationSteps; ++step) {
        const double p = std::exp(lnP);
        int nRoots = 0, err = 0;
        SolveCubicEos(T, p, nRoots, err);
        if (err != 0)
            return std::nullopt;
        // Root 1 is taken as the liquid and root 3 as the vapour. A liquid volume not above b has
        // no meaning, since ln(v - b) would be undefined.
        const bool liquidRoot = nRoots == 3 && EosRoots[1] > EosB;
        if (!liquidRoot) {
            // Only one phase: vapour-like (pressure too low for a liquid) or liquid-like.
            const bool vapourLike = nRoots == 3 || EosRoots[1] > vc;
            (vapourLike ? lnLo : lnHi) = lnP;
            lnP = nextInside(lnP + (vapourLike ? 0.3 : -0.3));
            continue;
        }
        const double vL = PolishedRoot(T, p, EosRoots[1]), vV = PolishedRoot(T, p, EosRoots[3]);
        const double g = LnFugacityCoefficient(T, p, vL) - LnFugacityCoefficient(T, p, vV);
        // Catches the logarithm of a negative number, for example when a polished volume has
        // fallen below b.
        if (!std::isfinite(g))
            return std::nullopt;
        const double zGap = p * (vV - vL) / (R_GAS * T);   // Z_V - Z_L
        const double dLnP = g / zGap;   // Newton in ln p: d g / d ln p = Z_L - Z_V
        // So tight because LeastSquares forms difference quotients from these pressures with
        // relative parameter steps of 1e-6; a looser stop would show up as noise in the
        // derivatives.
        if (std::fabs(dLnP) < 1e-12)
            return Saturation{p, vL};
        (g > 0 ? lnLo : lnHi) = lnP;
        // A positive g means that the liquid has the higher fugacity, so p was too low and has
        // just become the lower bound. The Newton step then raises it.
        lnP = nextInside(lnP + dLnP);
    }
    // Too many steps count as a temperature without saturation.
    return std::nullopt;
}

// The T and Ln vectors of a pair run in parallel. The density pair stays empty for the other
// equation, so its loop in Residuals then adds nothing.
struct FitData {
    std::vector<double> vpT, vpLnP;      // vapour-pressure points
    std::vector<double> rhoT, rhoLn;     // liquid-density points (equation II)
    double zetaRef = FallbackZeta;
    double zetaWeight = 0.1;
};

// Evenly spaced with both ends included: from 150 to 490 the step is 340 / 24, about 14.2, and the
// last point is exactly 490. An empty or reversed range gives no points.
std::vector<double> SampleTemperatures(double lo, double hi)
{
    std::vector<double> T;
    if (!(hi > lo))
        return T;
    for (int i = 0; i < SamplePoints; ++i)
        T.push_back(lo + (hi - lo) * i / (SamplePoints - 1));
    return T;
}

std::optional<FitData> CollectData(const QeInput& in)
{
    if (!(in.M > 0 && in.Tc > 0 && in.pc > 0) || !in.hasVaporPressure)
        return std::nullopt;
    FitData data;
    // The overlap of the data's own validity range with the bounds relative to Tc.
    const double lo = std::max(VaporPressureTLo(in), LowestTr * in.Tc);
    const double hi = std::min(VaporPressureTHi(in), HighestTr * in.Tc);
    for (double T : SampleTemperatures(lo, hi))
        if (const auto p = InputVaporPressure(in, T)) {
            data.vpT.push_back(T);
            data.vpLnP.push_back(std::log(*p));
        }
    // Temperatures without a value are skipped above, so the count can fall below 25. Fewer than
    // five points are not enough to fit at least four parameters.
    if (data.vpT.size() < 5)
        return std::nullopt;
    if (IsEquationII(in)) {
        if (!HasLiquidDensity(in))
            return std::nullopt;
        // Elements 7 and 8 serve as the temperature limits of the density data.
        const double rlo = std::max(in.rhoL[7], LowestTr * in.Tc);
        const double rhi = std::min(in.rhoL[8], HighestTr * in.Tc);
        for (double T : SampleTemperatures(rlo, rhi))
            if (const auto rho = InputLiquidDensity(in, T)) {
                data.rhoT.push_back(T);
                data.rhoLn.push_back(std::log(*rho));
            }
        if (data.rhoT.size() < 5)
            return std::nullopt;
        // The pull towards zetaRef drops to a tenth, so that the density points have more say in
        // zeta.
        data.zetaWeight = 0.01;
    }
    // The critical compressibility from the critical density, limited to 0.2 to 0.4; a ratio of
    // 0.45 becomes 0.4. Without a critical density the fallback stays.
    if (in.rhoC > 0)
        data.zetaRef = std::clamp(in.pc * in.M / (in.rhoC * R_GAS * in.Tc), 0.2, 0.4);
    return data;
}

// The length is the number of points plus one for every x, because failed points get a fixed value
// instead of being left out. LeastSquares subtracts two such vectors entry by entry.
std::vector<double> Residuals(const QeInput& in, const FitData& data, const Params& x)
{
    std::vector<double> r;
    QeParamRecord rec{};
    const bool valid = MakeRecord(in, ToResult(x), rec);
    for (std::size_t i = 0; i < data.vpT.size(); ++i) {
        const auto sat = valid ? SaturationOfRecord(rec, data.vpT[i], std::exp(data.vpLnP[i])) : std::nullopt;
        // A logarithm of a ratio: a pressure 1 % too high gives about 0.00995, whatever its size.
        r.push_back(sat ? std::log(sat->p) - data.vpLnP[i] : FailedPointResidual);
    }
    for (std::size_t i = 0; i < data.rhoT.size(); ++i) {
        const double T = data.rhoT[i];
        const auto pGuess = InputVaporPressure(in, T);
        // The search needs a positive first pressure; half the critical pressure stands in where
        // the data give none.
        const auto sat = valid ? SaturationOfRecord(rec, T, pGuess ? *pGuess : 0.5 * in.pc) : std::nullopt;
        r.push_back(sat ? std::log(in.M / sat->vL) - data.rhoLn[i] : FailedPointResidual);
    }
    // One extra residual ties zeta to its reference: 0.33 against 0.30 at weight 0.1 gives 0.01.
    r.push_back(data.zetaWeight * (x[3] - data.zetaRef) / data.zetaRef);
    return r;
}

double SumOfSquares(const std::vector<double>& r)
{
    double s = 0;
    for (double v : r)
        s += v * v;
    return s;
}

// Solves the n x n system A x = g by Gaussian elimination with partial pivoting.
std::optional<std::vector<double>> SolveLinear(std::vector<std::vector<double>> A, std::vector<double> g)
{
    const std::size_t n = g.size();
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t pivot = k;
        for (std::size_t i = k + 1; i < n; ++i)
            if (std::fabs(A[i][k]) > std::fabs(A[pivot][k]))
                pivot = i;
        // A column of zeros, or one with a pivot that is not a number, has no solution. The caller
        // then tries again with stronger damping.
        if (!(std::fabs(A[pivot][k]) > 0))
            return std::nullopt;
        std::swap(A[k], A[pivot]);
        std::swap(g[k], g[pivot]);
        for (std::size_t i = k + 1; i < n; ++i) {
            const double f = A[i][k] / A[k][k];
            for (std::size_t j = k; j < n; ++j)
                A[i][j] -= f * A[k][j];
            g[i] -= f * g[k];
        }
    }
    std::vector<double> x(n);
    // Back substitution from the last row to row 0. The decrement sits in the condition because an
    // unsigned k could not fall below zero.
    for (std::size_t k = n; k-- > 0;) {
        double s = g[k];
        for (std::size_t j = k + 1; j < n; ++j)
            s -= A[k][j] * x[j];
        x[k] = s / A[k][k];
    }
    return x;
}

// Levenberg-Marquardt on the residuals from start x.
Params LeastSquares(const QeInput& in, const FitData& data, Params x)
{
    const std::size_t n = x.size();
    std::vector<double> r = Residuals(in, data, x);
    double cost = SumOfSquares(r);
    double lambda = 1e-3;
    for (int iter = 0; iter < MaxFitIterations; ++iter) {
        // forward-difference Jacobian, column by column
        std::vector<std::vector<double>> J(n);
        for (std::size_t j = 0; j < n; ++j) {
            Params xh = x;
            // The step follows the size of the parameter, with a floor for those that start at 0:
            // these get 1e-8 instead of a zero step that would be divided by.
            const double h = 1e-6 * std::max(std::fabs(x[j]), 0.01);
            xh[j] += h;
            const std::vector<double> rh = Residuals(in, data, xh);
            J[j].resize(r.size());
            for (std::size_t i = 0; i < r.size(); ++i)
                J[j][i] = (rh[i] - r[i]) / h;
        }
        std::vector<std::vector<double>> JtJ(n, std::vector<double>(n));
        std::vector<double> Jtr(n);
        for (std::size_t j = 0; j < n; ++j) {
            for (std::size_t k = 0; k < n; ++k)
                for (std::size_t i = 0; i < r.size(); ++i)
                    JtJ[j][k] += J[j][i] * J[k][i];
            // The sign is already turned here: Jtr holds the negative gradient direction, so the
            // solved dx can be added to x as it is.
            for (std::size_t i = 0; i < r.size(); ++i)
                Jtr[j] -= J[j][i] * r[i];
        }
        bool accepted = false;
        // Up to twelve tries on the same Jacobian. Each rejected one multiplies lambda by 4, which
        // shortens the step and turns it towards steepest descent.
        for (int attempt = 0; attempt < 12 && !accepted; ++attempt) {
            auto damped = JtJ;
            // Scaling the diagonal instead of adding a constant keeps the damping independent of
            // the units of the parameters.
            for (std::size_t j = 0; j < n; ++j)
                damped[j][j] *= 1 + lambda;
            const auto dx = SolveLinear(damped, Jtr);
            if (dx) {
                Params trial = x;
                for (std::size_t j = 0; j < n; ++j)
                    trial[j] += (*dx)[j];
                const std::vector<double> rt = Residuals(in, data, trial);
                const double trialCost = SumOfSquares(rt);
                // A cost that is not a number fails this comparison, so such a step is rejected.
                // x, r and cost change together and always belong to the same point.
                if (trialCost < cost) {
                    const double gain = cost - trialCost;
                    x = trial;
                    r = rt;
                    cost = trialCost;
                    lambda = std::max(lambda / 3, 1e-12);
                    accepted = true;
                    // An improvement below 1e-12 of the cost ends the fit.
                    if (gain < 1e-12 * cost)
                        return x;
                    break;
                }
            }
            lambda *= 4;
        }
        // No shorter step helped either, so the current x is the best that can be reached.
        if (!accepted)
            break;
    }
    return x;
}

} // namespace

std::optional<QeFitResult> FitQeParameters(const QeInput& in)
{
    const auto data = CollectData(in);
    if (!data)
        return std::nullopt;
    SelectSubstance(in);
    const double w = in.omega;
    // The Peng-Robinson polynomial in the acentric factor supplies the first guess: w = 0 gives
    // 0.37464, and two thirds of it, 0.24976, starts alpha1.
    const double soaveSlope = 0.37464 + 1.54226 * w - 0.26992 * w * w;
    Params start = {2.0 / 3 * soaveSlope, 0, 0, data->zetaRef};
    if (IsEquationII(in))
        start.push_back(0);
    const QeFitResult fit = ToResult(LeastSquares(in, *data, start));
    // The record is built only as a test that the final zeta is usable; the caller gets the bare
    // parameters.
    QeParamRecord rec{};
    const bool finite = std::isfinite(fit.alpha1) && std::isfinite(fit.alpha2) && std::isfinite(fit.alpha3) &&
                        std::isfinite(fit.tempFactor);
    if (!finite || !MakeRecord(in, fit, rec))
        return std::nullopt;
    return fit;
}

// Selects the substance itself, so it does not depend on an earlier fit. Empty when zeta is
// unusable or no equilibrium is found at T.
std::optional<double> QeSaturationPressure(const QeInput& in, const QeFitResult& fit, double T)
{
    SelectSubstance(in);
    QeParamRecord rec{};
    if (!MakeRecord(in, fit, rec))
        return std::nullopt;
    const auto guess = InputVaporPressure(in, T);
    const auto sat = SaturationOfRecord(rec, T, guess ? *guess : 0.5 * in.pc);
    return sat ? std::optional<double>(sat->p) : std::nullopt;
}

std::string QeResultFileName(const QeInput& in)
{
    return IsEquationII(in) ? "PARA_QE2.DAT" : "PARAM_QE.DAT";
}

std::string QeResultFileText(const QeInput& in, const QeFitResult& fit)
{
    const auto number = [](double v) {
        char buf[40];
        // Sixteen significant digits with a three-digit exponent at most need about 23 characters,
        // well within the buffer. 0.25 becomes 2.500000000000000E-01.
        std::snprintf(buf, sizeof buf, "%.15E", v);
        return std::string(buf);
    };
    // The reader's text item ends at the next double quote: one inside becomes an apostrophe.
    std::string cas = in.casNo;
    std::replace(cas.begin(), cas.end(), '"', '\'');
    std::string text = std::to_string(in.equationId) + "\r\n\"" + cas + "\"\r\n";
    text += number(fit.alpha1) + ", " + number(fit.alpha2) + ", " + number(fit.alpha3) + ", " + number(fit.zeta);
    if (IsEquationII(in))
        text += ", " + number(fit.tempFactor);
    return text + "\r\n";
}

// Returns 0 when the result file is in place, 1 when the input cannot be read and 2 when the fit
// or the writing fails.
int RunTenrix(const std::filesystem::path& folder)
{
    std::ifstream file(folder / "qepar.tmp", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The stream tests false when the file could not be opened; the text is then not parsed.
    const auto in = file ? ParseQeInput(text) : std::nullopt;
    if (!in) {
        std::cerr << "tenrix: qepar.tmp is missing or unreadable\n";
        return 1;
    }
    const auto fit = FitQeParameters(*in);
    if (!fit) {
        std::cerr << "tenrix: the substance's data give no parameters\n";
        return 2;
    }
    // Written beside and renamed, so that nobody reads half a result.
    const std::filesystem::path target = folder / QeResultFileName(*in);
    const std::filesystem::path partial = folder / (QeResultFileName(*in) + ".part");
    {
        // The enclosing block closes the file before the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << QeResultFileText(*in, *fit);
        if (!out.flush())
            return 2;
    }
    std::error_code ec;
    // With the error code as argument a failure comes back as a value instead of an exception. An
    // older result of the same name is replaced.
    std::filesystem::rename(partial, target, ec);
    return ec ? 2 : 0;
}
