// The correlation models that the least-squares engine fits (models 3..11 and 14..18) and
// the auxiliary functions behind them. T in K; y in the units of the data (p in kPa,
// rho(L) in kg/m^3, delta(LV)h in kJ/kmol, cp in kJ/(kmol K)).
//
// Every function checks its logarithms, powers, divisions and overflows: where a value
// cannot be formed it gives 0 and reports the failure, never a NaN or infinity.
#pragma once

#include "fitting/FitData.h"
#include "fitting/MarquardtNash.h"

// Vapour pressure of the extended Frost-Kalkwarf equation, kPa, by Newton iteration on
//   lg p = A + B/(T + C - 273.15) + D lg T + E p/T^2   (lg form; ln form alike with ln)
// with A..E = b(1..5) and B already scaled. The Thodos variant derives
// D = 1.8 B/Tc + 2.67 (lg form) or 1.8 B/(ln 10 Tc) + 2.67 (ln form) and takes E = b(4).
// err: true on failure (result 0).
double p0_FRO(double T, const ParVector& b, double Tc, bool thodos, bool lg, bool& err);

// Wagner vapour pressure, kPa: ln(p/pc) = (Tc/T)(b1 X + b2 X^1.5 + b3 X^3 + b4 X^6),
// X = 1 - T/Tc. err: true at or above Tc, for |exponent sum| > 50 or p below 1e-35 (result 0).
double p0_WAG(double T, const ParVector& b, double Tc, double pc, bool& err);

// x / sinh x and x / cosh x, formed without overflow (1 and 0 at x = 0, tending to 0).
double XOverSinh(double x);
double XOverCosh(double x);

// DIPPR heat capacity cp = A + B (u/sinh u)^2 + D (w/cosh w)^2, u = C/T, w = E/T with
// A..E = b(1..5) (values, already scaled); A alone when |B C D E| < 1e-35.
// err: set true at T = 0 (result 0), left as it was otherwise.
double cpSinh(double T, const ParVector& b, bool& err);

// y of a least-squares model at T with the parameter values p (scale factors applied).
// Lg forms and critical values come from fit. False (yc = 0) when it cannot be formed.
bool ModelFunction(const FitSetup& fit, int model, double T, const ParVector& p, double& yc);

// Residual of point i at the engine's scaled parameters b: y_calc - y, or
// ln(y_calc) - ln(y) when fit.LnDiff. False (r = 0) when it cannot be computed.
bool CalcResiduals(const FitSetup& fit, int i, const ParVector& b, double& r);

// The residuals of fit.FitModel over the points of fit.
class FitResiduals : public ResidualProblem {
public:
    explicit FitResiduals(const FitSetup& fit) : fit_(fit) {}
    int pointCount() const override { return fit_.pointCount(); }
    bool isActive(int i) const override { return IsActive(fit_.Pts[i]); }
    bool residual(int i, const ParVector& b, double& r) const override
    {
        return CalcResiduals(fit_, i, b, r);
    }

private:
    const FitSetup& fit_;
};

// Least-squares fit of fit.FitModel from the start values in fit.b (values): divides them
// by the scale factors, runs the engine with fit.Fix and the active point count, and
// leaves the fitted values and their standard deviations in fit.b and fit.sd.
void FitByLeastSquares(FitSetup& fit, double& SQ, int& status, int& badPoint);
