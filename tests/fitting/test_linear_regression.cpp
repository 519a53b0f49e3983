// Linear regression of the general models and single values of fitted functions, on data
// of known polynomials and expressions.
#include "fitting/FitCatalogue.h"
#include "fitting/LinearRegression.h"
#include "fitting/SingleValues.h"

#include "RecordingUi.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>

namespace {

// Points (x, f(x)) in single precision at the given x.
FitSetup Points(const std::vector<double>& xs, const std::function<double(double)>& f)
{
    FitSetup fit;
    fit.Pts.resize(xs.size() + 1);
    for (std::size_t i = 0; i < xs.size(); ++i)
        fit.Pts[i + 1] = {static_cast<float>(xs[i]), static_cast<float>(f(xs[i])), 0, 0};
    fit.NPts = static_cast<int>(xs.size());
    return fit;
}

std::vector<double> OneToTen()
{
    return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

} // namespace

TEST(LinearRegression, PolynomialWithDefaultRemovedTerms)
{
    FitSetup fit = Points(OneToTen(), [](double x) { return 1 + 2 * x + 3 * x * x; });
    fit.Pts[4].Off = -1; // an inactive point far off the curve takes no part
    fit.Pts[4].y = 1000;
    SelectCatalogueModel(fit, 0, 0); // D, E, F removed
    double SQ = -1;
    int status = 7;
    ASSERT_TRUE(LinearRegression(fit, SQ, status));
    const double expected[] = {1, 2, 3, 0, 0, 0};
    for (int k = 1; k <= 6; ++k)
        EXPECT_NEAR(fit.b[k], expected[k - 1], 1e-8) << "b" << k;
    EXPECT_EQ(fit.b[4], 0); // removed terms come out exactly 0
    EXPECT_NEAR(SQ, 0, 1e-12);
    EXPECT_EQ(status, 7);
}

TEST(LinearRegression, CombinedExpression)
{
    FitSetup fit = Points(OneToTen(), [](double x) { return 2 + 3 * x + 0.5 / x + 4 * std::log(x); });
    SelectCatalogueModel(fit, 1, 0);
    fit.TermRemoved[7] = false; // G free, F removed
    double SQ = -1;
    int status = 0;
    ASSERT_TRUE(LinearRegression(fit, SQ, status));
    // The least-squares solution of these single-precision points, solved at 50 digits
    // with mpmath: the rounding of y to single precision moves it by up to 5e-5 from the
    // exact (2, 3, 0, 0, 0.5, 0, 4).
    const double leastSquares[] = {2.0000089796503382, 3.0000211229747438, -1.9654382024821587e-6,
                                   7.9882015354046374e-8, 0.49997178016049308, 0, 3.9999569647933361};
    const double exact[] = {2, 3, 0, 0, 0.5, 0, 4};
    for (int k = 1; k <= 7; ++k) {
        EXPECT_NEAR(fit.b[k], leastSquares[k - 1], 1e-8) << "b" << k;
        EXPECT_NEAR(fit.b[k], exact[k - 1], 1e-4) << "b" << k;
    }
    EXPECT_EQ(fit.b[6], 0);
}

TEST(LinearRegression, CombinedExpressionRefusesXAtZeroWhileLnIsUsed)
{
    RecordingUi ui;
    FitSetup fit = Points({0, 1, 2, 3, 4, 5, 6, 7, 8}, [](double x) { return 1 + x; });
    SelectCatalogueModel(fit, 1, 0);
    fit.TermRemoved[7] = false;
    fit.b[1] = 42;
    double SQ = 17;
    int status = 0;
    EXPECT_FALSE(LinearRegression(fit, SQ, status));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "For this fitting model all actíve x-values have to be greater than zero.");
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(fit.b[1], 42);
    EXPECT_EQ(SQ, 17);

    // With 1/x, 1/x^2 and ln x all removed the same points are accepted.
    fit.TermRemoved[5] = fit.TermRemoved[6] = fit.TermRemoved[7] = true;
    EXPECT_TRUE(LinearRegression(fit, SQ, status));
    EXPECT_NEAR(fit.b[1], 1, 1e-9);
    EXPECT_NEAR(fit.b[2], 1, 1e-9);
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST(LinearRegression, AsManyPointsAsParametersIsSolvedWithSQZero)
{
    FitSetup fit = Points({1, 2, 3}, [](double x) { return x * x; });
    SelectCatalogueModel(fit, 0, 0);
    double SQ = -1;
    int status = 0;
    ASSERT_TRUE(LinearRegression(fit, SQ, status));
    EXPECT_NEAR(fit.b[1], 0, 1e-12);
    EXPECT_NEAR(fit.b[2], 0, 1e-12);
    EXPECT_NEAR(fit.b[3], 1, 1e-12);
    EXPECT_EQ(SQ, 0);
}

TEST(SingleValues, YFromX)
{
    FitSetup fit;
    struct Case {
        const char* what;
        int model;
        double x;
        ParVector b;
        double expected;
        bool err;
    };
    const Case cases[] = {
        {"rounded to single precision", 0, 5, {0, 1.0 / 3}, static_cast<float>(1.0 / 3), false},
        {"polynomial", 0, 2, {0, 1, 1, 1, 1, 1, 1}, 63, false},
        {"combined expression at x = e", 1, std::exp(1.0), {0, 0, 0, 0, 0, 0, 0, 2}, 2, false},
        {"combined expression at x = 0 fails", 1, 0, {0, 1}, 0, true},
        {"reserved model", 12, 3, {0, 1}, 0, false},
        {"Shomate at x <= 0", 17, -1, {0, 30}, 0, false},
        {"beyond single precision", 0, 10, {0, 0, 0, 0, 0, 0, 1e37}, 0, true},
    };
    for (const Case& c : cases) {
        fit.b = c.b;
        bool err = false;
        EXPECT_DOUBLE_EQ(CalcYFromX(fit, c.x, c.model, err), c.expected) << c.what;
        EXPECT_EQ(err, c.err) << c.what;
    }
    // Without a spline there is no value.
    SplineX.assign(1, 0.0);
    bool err = false;
    EXPECT_EQ(CalcYFromX(fit, 1, 19, err), 0);
    EXPECT_TRUE(err);
}

TEST(SingleValues, XFromY)
{
    FitSetup fit = Points({1, 2, 3, 4}, [](double x) { return 2 + 3 * x; });
    fit.b = {0, 2, 3};
    bool err = true;
    EXPECT_NEAR(CalcXFromY(fit, 11, 0, err), 3, 1e-6);
    EXPECT_FALSE(err);

    // y = 2 is reached at x = 0, outside the points: Newton's method ends within rounding
    // of it.
    EXPECT_NEAR(CalcXFromY(fit, 2, 0, err), 0, 1e-15);
    EXPECT_FALSE(err);

    // y = 1 + x^2 never reaches -5.
    fit.b = {0, 1, 0, 1};
    EXPECT_EQ(CalcXFromY(fit, -5, 0, err), 0);
    EXPECT_TRUE(err);

    // All active points on one y: no start line.
    FitSetup flat = Points({1, 2, 3}, [](double) { return 4; });
    flat.b = {0, 4};
    EXPECT_EQ(CalcXFromY(flat, 4, 0, err), 0);
    EXPECT_TRUE(err);
}
