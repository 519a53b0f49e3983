#include "fitting/MarquardtNash.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MaxJacobians = 250;
constexpr int EvaluationsPerParameter = 200;
constexpr double StartDamping = 1e-4;
constexpr double Phi = 1;                        // additive part of the damping
constexpr double DampingIncrease = 10;
constexpr double MachineEps = 3e-16;             // the method's rounding unit
constexpr double DerivativeStep = 1.7e-7;        // relative step of the forward differences
constexpr double ConvergenceOffset = 10;         // b converged when b + 10 no longer changes
constexpr double HugeDamping = 1e300;            // beyond it no step can move any parameter

// Bound states: free 1, fixed 0, held at the upper bound -1, held at the lower bound -2.
constexpr double Free = 1, Fixed = 0, AtUpper = -1, AtLower = -2;

constexpr int MaxPacked = MaxFitPar * (MaxFitPar + 1) / 2;
using PackedMatrix = std::array<double, MaxPacked + 1>; // elements 1..nPar (nPar + 1) / 2

// Position of element (j, k), k <= j, of the packed lower triangle.
int at(int j, int k)
{
    return j * (j - 1) / 2 + k;
}

struct Bounds {
    ParVector lower{}, upper{}, state{};
};

// Lower triangle L with L Lᵀ = a over the parameters that may move; zero rows and columns
// for the fixed and the held ones. False when a moving diagonal is not positive.
bool Cholesky(PackedMatrix& a, int nPar, const ParVector& state)
{
    for (int i = 1; i <= nPar; ++i) {
        if (i > 1) {
            for (int j = i; j <= nPar; ++j) {
                double sum = 0;
                for (int k = 1; k < i; ++k)
                    sum += a[at(j, k)] * a[at(i, k)];
                a[at(j, i)] -= sum;
            }
        }
        double factor = 0;
        if (state[i] > 0) {
            if (!(a[at(i, i)] > 0))
                return false;
            factor = 1 / std::sqrt(a[at(i, i)]);
        } else {
            a[at(i, i)] = 0;
        }
        for (int j = i; j <= nPar; ++j)
            a[at(j, i)] *= factor;
    }
    return true;
}

// Solves L Lᵀ x = delta in place; fixed and held parameters get 0.
void Substitute(const PackedMatrix& L, int nPar, const ParVector& state, ParVector& delta)
{
    auto divide = [&](int j) { delta[j] = state[j] > 0 ? delta[j] / L[at(j, j)] : 0; };
    divide(1);
    for (int j = 2; j <= nPar; ++j) {
        for (int i = 1; i < j; ++i)
            delta[j] -= L[at(j, i)] * delta[i];
        divide(j);
    }
    divide(nPar);
    for (int j = nPar; j >= 2; --j) {
        for (int i = 1; i < j; ++i)
            delta[i] -= delta[j] * L[at(j, i)];
        divide(j - 1);
    }
}

// Box, fixed flags, and start values moved onto the box (fixed ones keep theirs).
Bounds StartBounds(const ParFlags& Fix, int nPar, ParVector& b, int& nMask)
{
    Bounds box;
    nMask = nPar;
    for (int i = 1; i <= nPar; ++i) {
        box.lower[i] = LowerBound(i);
        box.upper[i] = UpperBound(i);
        box.state[i] = Fix[i] ? Fixed : Free;
        if (box.state[i] == Fixed)
            continue;
        --nMask;
        if (b[i] < box.lower[i]) {
            b[i] = box.lower[i];
            box.state[i] = AtLower;
        }
        if (b[i] > box.upper[i]) {
            b[i] = box.upper[i];
            box.state[i] = AtUpper;
        }
    }
    return box;
}

// JᵀJ (packed) and Jᵀr at b. False when a sum overflows.
bool NormalEquations(const ResidualProblem& problem, int nPar, const ParVector& b,
                     PackedMatrix& a, ParVector& v)
{
    a.fill(0);
    v.fill(0);
    ParVector J{};
    for (int i = 1; i <= problem.pointCount(); ++i) {
        if (!problem.isActive(i))
            continue;
        double res = 0;
        CalcAbleitungen(problem, nPar, i, b, res, J);
        for (int j = 1; j <= nPar; ++j) {
            v[j] += J[j] * res;
            for (int k = 1; k <= j; ++k)
                a[at(j, k)] += J[j] * J[k];
        }
    }
    auto finite = [](double x) { return std::isfinite(x); };
    return std::all_of(a.begin(), a.end(), finite) && std::all_of(v.begin(), v.end(), finite);
}

// The damped step from X: a = c with the diagonal c_ii (1 + λ) + φ λ, solved for -v, zero
// for every parameter that is not free. False when the matrix is singular or the step is
// not downhill.
bool DampedStep(const PackedMatrix& c, const ParVector& v, const Bounds& box, int nPar,
                double lambda, ParVector& delta)
{
    PackedMatrix a = c;
    for (int i = 1; i <= nPar; ++i) {
        a[at(i, i)] = c[at(i, i)] * (1 + lambda) + Phi * lambda;
        delta[i] = -v[i];
    }
    if (!Cholesky(a, nPar, box.state))
        return false;
    Substitute(a, nPar, box.state, delta);
    double slope = 0;
    for (int i = 1; i <= nPar; ++i) {
        if (box.state[i] != Free)
            delta[i] = 0;
        slope += v[i] * delta[i];
    }
    return !(slope > 0) && std::isfinite(slope);
}

// Largest fraction (at most 1) of the step that keeps every parameter inside its box.
double StepLength(const ParVector& X, const ParVector& delta, const Bounds& box, int nPar)
{
    double s = 1;
    for (int i = 1; i <= nPar; ++i) {
        if (delta[i] == 0)
            continue;
        double room = delta[i] > 0 ? box.upper[i] - X[i] : box.lower[i] - X[i];
        s = std::min(s, room / delta[i]);
    }
    return s;
}

// A parameter at (or within rounding of) a bound is held there.
void HoldAtBounds(const ParVector& b, Bounds& box, int nPar)
{
    for (int i = 1; i <= nPar; ++i) {
        if (!(box.state[i] > 0))
            continue;
        if ((std::fabs(box.lower[i]) + MachineEps) * MachineEps >= b[i] - box.lower[i])
            box.state[i] = AtLower;
        if ((std::fabs(box.upper[i]) + MachineEps) * MachineEps >= box.upper[i] - b[i])
            box.state[i] = AtUpper;
    }
}

// Standard deviations from the undamped JᵀJ at the solution: sd(k)² = s² (JᵀJ)⁻¹_kk with
// s² = Fmin / (m - nFree).
void StandardDeviations(PackedMatrix a, const Bounds& box, int nPar, int m, int nFree,
                        double Fmin, ParVector& sd)
{
    auto unknown = [&] { std::fill(sd.begin() + 1, sd.begin() + nPar + 1, SdUnknown); };
    if (m <= nFree || !Cholesky(a, nPar, box.state))
        return unknown();
    double s2 = std::fabs(Fmin / (m - nFree));
    for (int k = 1; k <= nPar; ++k) {
        ParVector x{};
        x[k] = 1;
        Substitute(a, nPar, box.state, x);
        sd[k] = std::sqrt(s2 * x[k]);
        if (!std::isfinite(sd[k]))
            return unknown();
    }
}

// True when a parameter that may move acts on no residual: its column of the Jacobian,
// and with it its diagonal element of JᵀJ, is zero, so the points leave it undetermined.
bool FreeParameterWithoutEffect(const PackedMatrix& c, const Bounds& box, int nPar)
{
    for (int i = 1; i <= nPar; ++i)
        if (box.state[i] > 0 && c[at(i, i)] == 0)
            return true;
    return false;
}

} // namespace

int calcFQS_Marquardt(const ResidualProblem& problem, const ParVector& b, double& SQ, int& ifn)
{
    ++ifn;
    SQ = 0;
    for (int i = 1; i <= problem.pointCount(); ++i) {
        if (!problem.isActive(i))
            continue;
        double r = 0;
        if (!problem.residual(i, b, r))
            return i;
        SQ += r * r;
    }
    return std::isfinite(SQ) ? 0 : problem.pointCount();
}

bool CalcAbleitungen(const ResidualProblem& problem, int nPar, int i, const ParVector& b,
                     double& r, ParVector& J)
{
    ParVector shifted = b;
    bool ok = problem.residual(i, b, r);
    for (int j = 1; j <= nPar; ++j) {
        double h = (std::fabs(b[j]) + DerivativeStep) * DerivativeStep;
        double r2 = 0;
        shifted[j] = b[j] + h;
        if (ok && problem.residual(i, shifted, r2)) {
            J[j] = (r2 - r) / h;
        } else {
            shifted[j] = b[j] - h;
            J[j] = ok && problem.residual(i, shifted, r2) ? (r - r2) / h : 0;
        }
        shifted[j] = b[j];
    }
    return ok;
}

namespace {

// One run of the search: the box, the counters and the work arrays of a single call.
class MarquardtSearch {
public:
    MarquardtSearch(const ResidualProblem& problem, const ParFlags& Fix, int nPar, ParVector& b)
        : problem_(problem), nPar_(nPar), maxfn_(EvaluationsPerParameter * nPar), b_(b)
    {
        int nMask = 0;
        box_ = StartBounds(Fix, nPar, b_, nMask);
        nFree_ = nPar - nMask;
        X_ = b_;
    }

    // Iterates from the start values; false when a limit ended the search (b, SQ and
    // status then say where).
    bool iterate(double& SQ, int& status, int& badPoint)
    {
        badPoint = calcFQS_Marquardt(problem_, b_, SQ, ifn_);
        if (badPoint != 0) {
            status = FitStatusBadStart;
            SQ = 0;
            return false;
        }
        for (;;) {
            // A new Jacobian at the accepted point.
            lambda_ = lambda_ * 4 / 10;
            Fmin_ = SQ;
            X_ = b_;
            if (!NormalEquations(problem_, nPar_, b_, a_, v_) || ++igrad_ > MaxJacobians)
                return stopAtBest(SQ, status);
            c_ = a_;
            releaseHeldParameters();
            switch (trySteps(SQ)) {
            case Trial::Accepted:
                continue;
            case Trial::Converged:
                return true;
            case Trial::Limit:
                status = FitStatusLimit;
                return false;
            case Trial::LimitUncomputable:
                return stopAtBest(SQ, status);
            }
        }
    }

    // Standard deviations at the converged point, then the probes either side of it.
    void analyse(int m, double& SQ, ParVector& sd, int& status)
    {
        StandardDeviations(c_, box_, nPar_, m, nFree_, Fmin_, sd);
        const double e = 10 * std::sqrt(MachineEps);
        SQ = Fmin_;
        for (int i = 1; i <= nPar_; ++i) {
            if (box_.state[i] == Fixed)
                continue;
            double h = (std::fabs(X_[i]) + e) * e;
            // The second probe starts from where the first one may have moved X(i).
            if (!probe(i, X_[i] - h, SQ) || !probe(i, X_[i] + h, SQ)) {
                status = FitStatusLimit; // b holds the best point probed so far, SQ its sum
                return;
            }
        }
        status = FreeParameterWithoutEffect(c_, box_, nPar_) ? FitStatusUndetermined : FitStatusOk;
    }

private:
    enum class Trial { Accepted, Converged, Limit, LimitUncomputable };

    // A held parameter whose descent direction -v leads back into the box is released.
    void releaseHeldParameters()
    {
        for (int i = 1; i <= nPar_; ++i) {
            if (!(box_.state[i] < 0))
                continue;
            if ((box_.state[i] + 1.5) * v_[i] > 0)
                box_.state[i] = Free;
            else
                v_[i] = 0;
        }
    }

    // Trial steps with the current Jacobian, the damping growing tenfold after each failure.
    Trial trySteps(double& SQ)
    {
        ParVector delta{};
        for (;;) {
            bool stepFound = lambda_ <= HugeDamping &&
                             DampedStep(c_, v_, box_, nPar_, lambda_, delta);
            if (!stepFound && lambda_ > HugeDamping) {
                b_ = X_;
                return Trial::Converged;
            }
            if (stepFound) {
                if (takeStep(delta) == nFree_) {
                    b_ = X_;
                    return Trial::Converged;
                }
                int bad = calcFQS_Marquardt(problem_, b_, SQ, ifn_);
                if (ifn_ > maxfn_)
                    return bad == 0 ? Trial::Limit : Trial::LimitUncomputable;
                if (bad == 0 && SQ < Fmin_) {
                    HoldAtBounds(b_, box_, nPar_);
                    return Trial::Accepted;
                }
            }
            lambda_ *= DampingIncrease;
            if (lambda_ <= 0)
                lambda_ = MachineEps;
        }
    }

    // b = X + s delta with the step shortened to the box; returns how many parameters no
    // longer move (their change is lost in 10 + b), held ones included.
    int takeStep(const ParVector& delta)
    {
        double s = StepLength(X_, delta, box_, nPar_);
        int count = 0;
        for (int i = 1; i <= nPar_; ++i) {
            if (box_.state[i] == Fixed)
                continue;
            b_[i] = X_[i] + s * delta[i];
            if (b_[i] + ConvergenceOffset == X_[i] + ConvergenceOffset) {
                b_[i] = X_[i];
                ++count;
            }
        }
        return count;
    }

    // Parameter i at value inside its box: moves there when the sum of squares is below
    // the minimum of the convergence (noted in SQ). False when the evaluation limit is hit.
    bool probe(int i, double value, double& SQ)
    {
        if (value < box_.lower[i] || value > box_.upper[i])
            return true;
        b_[i] = value;
        double probeSQ = 0;
        int bad = calcFQS_Marquardt(problem_, b_, probeSQ, ifn_);
        b_[i] = X_[i];
        if (ifn_ > maxfn_)
            return false;
        if (bad == 0 && probeSQ < Fmin_) {
            X_[i] = value;
            b_[i] = value;
            SQ = probeSQ;
        }
        return true;
    }

    // Ends the search at the last accepted point.
    bool stopAtBest(double& SQ, int& status)
    {
        status = FitStatusLimit;
        b_ = X_;
        SQ = Fmin_;
        return false;
    }

    const ResidualProblem& problem_;
    const int nPar_;
    const int maxfn_;
    ParVector& b_;
    Bounds box_;
    int nFree_ = 0;
    ParVector X_{}, v_{};
    PackedMatrix a_{}, c_{};
    int ifn_ = 0, igrad_ = 0;
    double lambda_ = StartDamping;
    double Fmin_ = 0;
};

} // namespace

void MarquardtNashFitting(const ResidualProblem& problem, const ParFlags& Fix, int nPar, int m,
                          ParVector& b, ParVector& sd, double& SQ, int& status, int& badPoint)
{
    status = FitStatusOk;
    badPoint = 0;
    MarquardtSearch search(problem, Fix, nPar, b);
    if (search.iterate(SQ, status, badPoint))
        search.analyse(m, SQ, sd, status);
    if (status != FitStatusOk)
        std::fill(sd.begin() + 1, sd.begin() + nPar + 1, SdUnknown);
}
