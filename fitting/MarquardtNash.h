// Bounded least squares by Nash's compact Marquardt method: normal equations JᵀJ in packed
// lower-triangular storage, Cholesky solution with the damped diagonal c_ii (1 + λ) + φ λ,
// box bounds on every parameter, fixed parameters, and a closing analysis that gives the
// standard deviations of the parameters. Up to seven parameters; forward-difference Jacobian.
//
// The engine minimises the residuals of any ResidualProblem; the fitting window hands it
// the residuals of its correlation models (FitModels.h).
#pragma once

#include "fitting/FitData.h"

// The residuals of a least-squares problem: one per point 1..pointCount().
class ResidualProblem {
public:
    virtual ~ResidualProblem() = default;
    virtual int pointCount() const = 0;
    // Inactive points take no part in the sum of squares or the Jacobian.
    virtual bool isActive(int i) const = 0;
    // The residual of point i at the parameters b(1..nPar); false (r = 0) when it cannot be
    // computed there.
    virtual bool residual(int i, const ParVector& b, double& r) const = 0;
};

// Status of MarquardtNashFitting.
constexpr int FitStatusOk = 0;
constexpr int FitStatusLimit = -1;    // evaluation, Jacobian or overflow limit ended the search
constexpr int FitStatusBadStart = -2; // a residual cannot be computed at the start values
constexpr int FitStatusUndetermined = -3; // ended where a free parameter acts on no residual

// Value of every standard deviation that cannot be computed.
constexpr double SdUnknown = -9999;

// Box of every parameter (applies to the scaled values the engine works on).
constexpr double LowerBound(int k) { return k == 1 ? -5000 : k == 4 ? -10000 : -2000; }
constexpr double UpperBound(int k) { return -LowerBound(k); }

// Fits b(1..nPar) (start values in, result out) to the active points of the problem.
// Fix(k) holds parameter k at its start value. m is the number of active points, used for
// the degrees of freedom of the standard deviations. On return SQ is the sum of squares at
// b and sd the standard deviations (0 for fixed parameters and those held at a bound,
// SdUnknown for all when they cannot be computed). status is FitStatusOk, FitStatusLimit
// (b and SQ then belong to the best computable point reached), FitStatusUndetermined (the
// search ended where changing a free parameter changes no residual, so that the points do
// not determine it; sd all SdUnknown) or FitStatusBadStart, with badPoint naming the first
// point whose residual cannot be computed at the start values.
void MarquardtNashFitting(const ResidualProblem& problem, const ParFlags& Fix, int nPar, int m,
                          ParVector& b, ParVector& sd, double& SQ, int& status, int& badPoint);

// Sum of squared residuals of the active points at b; adds 1 to ifn. Returns 0, or the
// number of the first point whose residual cannot be computed (SQ is then meaningless).
int calcFQS_Marquardt(const ResidualProblem& problem, const ParVector& b, double& SQ, int& ifn);

// Residual r of point i at b and its derivatives J(1..nPar) by forward differences with
// the step (|b(j)| + 1.7e-7) 1.7e-7; a backward difference where the forward point cannot be
// computed, 0 where neither can. Returns false when r itself cannot be computed.
bool CalcAbleitungen(const ResidualProblem& problem, int nPar, int i, const ParVector& b,
                     double& r, ParVector& J);
