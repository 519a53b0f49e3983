// The least-squares engine on problems with known answers: NIST StRD Misra1a (certified
// values), and small problems whose minimum is known by hand.
#include "fitting/MarquardtNash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// A problem given by a residual function of (point, parameters).
class FunctionProblem : public ResidualProblem {
public:
    using Residual = std::function<bool(int, const ParVector&, double&)>;
    FunctionProblem(int n, Residual residual) : n_(n), residual_(std::move(residual)) {}
    int pointCount() const override { return n_; }
    bool isActive(int) const override { return true; }
    bool residual(int i, const ParVector& b, double& r) const override { return residual_(i, b, r); }

private:
    int n_;
    Residual residual_;
};

// NIST StRD nonlinear regression, Misra1a: y = b1 (1 - exp(-b2 x)), 14 points.
const std::vector<double> MisraX = {77.6, 114.9, 141.1, 190.8, 239.9, 289.0, 332.8,
                                    378.4, 434.8, 477.3, 536.8, 593.1, 689.1, 760.0};
const std::vector<double> MisraY = {10.07, 14.73, 17.94, 23.93, 29.61, 35.18, 40.02,
                                    44.82, 50.76, 55.05, 61.01, 66.40, 75.47, 81.78};

FunctionProblem Misra1a()
{
    return FunctionProblem(14, [](int i, const ParVector& b, double& r) {
        r = b[1] * (1 - std::exp(-b[2] * MisraX[i - 1])) - MisraY[i - 1];
        return true;
    });
}

} // namespace

TEST(MarquardtNash, MisraFromBothCertifiedStarts)
{
    // Certified values of NIST StRD Misra1a.
    const double b1 = 2.3894212918E+02, b2 = 5.5015643181E-04;
    const double sd1 = 2.7070075241E+00, sd2 = 7.2668688436E-06;
    const double SQcert = 1.2455138894E-01;
    for (ParVector start : {ParVector{0, 500, 1e-4}, ParVector{0, 250, 5e-4}}) {
        FunctionProblem problem = Misra1a();
        ParVector b = start, sd{};
        double SQ = 0;
        int status = 99, bad = 99;
        MarquardtNashFitting(problem, ParFlags{}, 2, 14, b, sd, SQ, status, bad);
        EXPECT_EQ(status, FitStatusOk);
        EXPECT_EQ(bad, 0);
        EXPECT_NEAR(b[1] / b1, 1, 1e-7) << "start " << start[1];
        EXPECT_NEAR(b[2] / b2, 1, 1e-7);
        EXPECT_NEAR(sd[1] / sd1, 1, 1e-5);
        EXPECT_NEAR(sd[2] / sd2, 1, 1e-5);
        EXPECT_NEAR(SQ, SQcert, 1e-8);
    }
}

namespace {

struct EngineRun {
    ParVector b{}, sd{};
    double SQ = 0;
    int status = 99, bad = 99;
};

EngineRun Fit(const ResidualProblem& problem, int nPar, int m, ParVector start, ParFlags fix = {})
{
    EngineRun run;
    run.b = start;
    MarquardtNashFitting(problem, fix, nPar, m, run.b, run.sd, run.SQ, run.status, run.bad);
    return run;
}

} // namespace

TEST(MarquardtNash, EdgeCases)
{
    struct Case {
        const char* name;
        int nPoints;
        std::vector<double> y;   // data of y = b1 + b2 x at x = 1, 2, ...
        bool withB2;             // else y = b1
        bool extraParameter;     // b3 (or b2) does not enter the residual
        ParFlags fix;
        ParVector start;
        ParVector expectB;
        double expectSQ;
        std::vector<double> expectSd; // -9999 marks "cannot be computed"
    };
    const double ns = SdUnknown;
    // Line through (1, 1), (2, 3), (3, 2): b = (1, 0.5), SQ = 1.5, s^2 = 1.5 / (3 - 2),
    // (JᵀJ)⁻¹ = [[14, -6], [-6, 3]] / 6: sd = sqrt(1.5 * 14/6), sqrt(1.5 * 3/6).
    const std::vector<Case> cases = {
        {"least squares line", 3, {1, 3, 2}, true, false, {}, {0, 0, 0}, {0, 1, 0.5}, 1.5,
         {std::sqrt(3.5), std::sqrt(0.75)}},
        {"all fixed: start values, sd 0", 3, {1, 3, 2}, true, false, {false, true, true}, {0, 2, -1},
         {0, 2, -1}, 0 + 9 + 9, {0, 0}},
        {"start above the box: held at 5000, sd 0", 2, {6000, 6000}, false, false, {}, {0, 7000},
         {0, 5000}, 2e6, {0}},
        {"b3 without influence: stays, sd unknown", 3, {1, 3, 2}, true, true, {}, {0, 0, 0, 7},
         {0, 1, 0.5, 7}, 1.5, {ns, ns, ns}},
        {"as many points as free parameters", 2, {1, 3}, true, false, {}, {0, 0, 0}, {0, -1, 2}, 0,
         {ns, ns}},
        // b2 fixed at 2500, outside its box; b1 = mean(y_i - 2500 i) = 2, SQ = 2,
        // sd1 = sqrt(SQ / (3 - 1) / 3).
        {"fixed parameter keeps its start outside the box", 3, {2501, 5003, 7502}, true, false,
         {false, false, true}, {0, 1, 2500}, {0, 2, 2500}, 2, {std::sqrt(1.0 / 3), 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int nPar = (c.withB2 ? 2 : 1) + (c.extraParameter ? 1 : 0);
        FunctionProblem problem(c.nPoints, [&c](int i, const ParVector& b, double& r) {
            r = b[1] + (c.withB2 ? b[2] * i : 0.0) - c.y[i - 1];
            return true;
        });
        EngineRun run = Fit(problem, nPar, c.nPoints, c.start, c.fix);
        EXPECT_EQ(run.status, c.extraParameter ? FitStatusUndetermined : FitStatusOk) << run.bad;
        // Forward differences leave a relative error of about 1e-9 in the Jacobian.
        for (int k = 1; k <= nPar; ++k)
            EXPECT_NEAR(run.b[k], c.expectB[k], 1e-7 * (1 + std::fabs(c.expectB[k]))) << "b" << k;
        EXPECT_NEAR(run.SQ, c.expectSQ, 1e-9 * (1 + c.expectSQ));
        for (int k = 1; k <= static_cast<int>(c.expectSd.size()); ++k) {
            if (c.expectSd[k - 1] == ns)
                EXPECT_EQ(run.sd[k], ns) << "sd" << k;
            else
                EXPECT_NEAR(run.sd[k], c.expectSd[k - 1], 1e-6) << "sd" << k;
        }
    }
}

TEST(MarquardtNash, StartOutsideTheBoxIsEvaluatedOnTheBound)
{
    std::vector<double> seen;
    FunctionProblem problem(1, [&](int, const ParVector& b, double& r) {
        seen.push_back(b[1]);
        r = b[1] - 1;
        return true;
    });
    EngineRun run = Fit(problem, 1, 1, {0, -8000});
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), LowerBound(1));
    EXPECT_NEAR(run.b[1], 1, 1e-12); // released from the bound: the descent leads inside
}

TEST(MarquardtNash, FirstTrialIsDampedWith4em5)
{
    // One parameter, r = b at b = 1: JᵀJ = 1, Jᵀr = 1, so the first trial is
    // 1 - 1 / (1 (1 + λ) + λ) = 2 λ / (1 + 2 λ) with λ = 1e-4 * 0.4.
    std::vector<double> seen;
    FunctionProblem problem(1, [&](int, const ParVector& b, double& r) {
        seen.push_back(b[1]);
        r = b[1];
        return true;
    });
    Fit(problem, 1, 1, {0, 1});
    auto trial = std::find_if(seen.begin(), seen.end(), [](double b) { return b < 0.5; });
    ASSERT_NE(trial, seen.end());
    const double lambda = 4e-5;
    EXPECT_NEAR(*trial, 2 * lambda / (1 + 2 * lambda), 1e-8);
}

// A residual that cannot be computed fails the trial instead of re-adding the previous
// point's square (which made SQ look smaller and the search walk into the invalid region).
TEST(MarquardtNash, UncomputableResidualIsNeverSummed)
{
    // r_i = sqrt(b) - y_i with y = -1, -2: defined only for b >= 0, smallest at b = 0.
    FunctionProblem problem(2, [](int i, const ParVector& b, double& r) {
        if (b[1] < 0)
            return false;
        r = std::sqrt(b[1]) + i;
        return true;
    });
    double SQ = 0;
    int ifn = 0;
    EXPECT_EQ(calcFQS_Marquardt(problem, ParVector{0, -1}, SQ, ifn), 1);
    EXPECT_EQ(ifn, 1);

    EngineRun run = Fit(problem, 1, 2, {0, 4});
    EXPECT_GE(run.b[1], 0);
    const double root = std::sqrt(run.b[1]);
    EXPECT_NEAR(run.SQ, (root + 1) * (root + 1) + (root + 2) * (root + 2), 1e-9);
    EXPECT_GE(run.SQ, 5);
}

TEST(MarquardtNash, UncomputableResidualAtTheStartIsReported)
{
    FunctionProblem problem(4, [](int i, const ParVector& b, double& r) {
        r = b[1] - i;
        return i != 3;
    });
    EngineRun run = Fit(problem, 1, 4, {0, 2});
    EXPECT_EQ(run.status, FitStatusBadStart);
    EXPECT_EQ(run.bad, 3);
    EXPECT_EQ(run.b[1], 2);
    EXPECT_EQ(run.sd[1], SdUnknown);
}
