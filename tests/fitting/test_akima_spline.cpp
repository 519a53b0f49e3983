// Akima spline: values and slopes worked out by hand from Akima's slope formula and the
// linear end rule, smoothing weights by hand, and the coefficient listing.
#include "fitting/AkimaSpline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Spline {
    int n = 0;
    std::vector<double> X, Y;
    SplineCoefficients coef;

    double at(double x, int mode = 0) const
    {
        double value = 0;
        EXPECT_TRUE(EvalAkimaSpline(mode, x, n, X, coef, value)) << "x = " << x;
        return value;
    }
};

// Checks and builds a spline from points in the given order (arrays 0..N+5 as the fit
// start dimensions them).
Spline Build(const std::vector<double>& xs, const std::vector<double>& ys, double Sm = 0)
{
    Spline s;
    const std::size_t size = xs.size() + 6;
    s.X.assign(size, 0.0);
    s.Y.assign(size, 0.0);
    s.X[0] = static_cast<double>(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        s.X[i + 1] = xs[i];
        s.Y[i + 1] = ys[i];
    }
    EXPECT_FALSE(CheckSplineData(s.X, s.Y, s.n));
    BuildAkimaSpline(s.n, Sm, s.X, s.Y, s.coef);
    return s;
}

int Lines(const std::string& text)
{
    int lines = 1;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++lines;
    return lines;
}

} // namespace

// y = x^2 at x = 0..4: the chord slopes 1, 3, 5, 7 continue as -3, -1 and 9, 11; every
// Akima slope is (|m4 - m3| m2 + |m2 - m1| m3) / (|m4 - m3| + |m2 - m1|) = (m2 + m3) / 2
// = 2x, so each cubic is the parabola itself; outside, the end tangents 0 at 0 and 8 at 4.
TEST(AkimaSpline, ParabolaInsideStraightOutside)
{
    for (bool descending : {false, true}) {
        SCOPED_TRACE(descending ? "descending input" : "ascending input");
        std::vector<double> xs = {0, 1, 2, 3, 4}, ys = {0, 1, 4, 9, 16};
        if (descending) {
            std::reverse(xs.begin(), xs.end());
            std::reverse(ys.begin(), ys.end());
        }
        Spline s = Build(xs, ys);
        EXPECT_NEAR(s.at(2.5), 6.25, 1e-12);
        EXPECT_NEAR(s.at(2.5, 1), 5, 1e-12);
        EXPECT_NEAR(s.at(0.5), 0.25, 1e-12);
        EXPECT_NEAR(s.at(5), 24, 1e-12);
        EXPECT_NEAR(s.at(5, 1), 8, 1e-12);
        EXPECT_NEAR(s.at(-1), 0, 1e-12);
        EXPECT_NEAR(s.at(-1, 1), 0, 1e-12);
        EXPECT_EQ(s.at(4), 16);
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(s.X[i], i - 1); // back in ascending order, each y with its x
        EXPECT_EQ(s.Y[5], 16);
    }
}

TEST(AkimaSpline, StraightLineStaysStraight)
{
    Spline s = Build({1, 2, 4, 7}, {3, 5, 9, 15}); // y = 1 + 2x, unequal spacing
    for (int i = 1; i < s.n; ++i) {
        EXPECT_NEAR(s.coef.B[i], 2, 1e-12);
        EXPECT_NEAR(s.coef.C[i], 0, 1e-12);
        EXPECT_NEAR(s.coef.D[i], 0, 1e-12);
    }
    for (double x : {-3.0, 1.5, 5.0, 20.0}) {
        EXPECT_NEAR(s.at(x), 1 + 2 * x, 1e-12);
        EXPECT_NEAR(s.at(x, 1), 2, 1e-12);
    }
}

TEST(AkimaSpline, RepeatedXIsReported)
{
    std::vector<double> X = {4, 1, 3, 2, 3}, Y = {0, 1, 2, 3, 4};
    int n = 0;
    EXPECT_TRUE(CheckSplineData(X, Y, n));
    EXPECT_EQ(n, 4);
}

// Far beyond the 397 points a fixed slope table of 401 entries could hold.
TEST(AkimaSpline, SixHundredPoints)
{
    std::vector<double> xs, ys;
    for (int i = 0; i < 600; ++i) {
        xs.push_back(i * 0.01);
        ys.push_back(std::sin(i * 0.01));
    }
    Spline s = Build(xs, ys);
    EXPECT_EQ(s.n, 600);
    EXPECT_DOUBLE_EQ(s.at(xs[599]), ys[599]);
    EXPECT_NEAR(s.at(3.005), std::sin(3.005), 1e-8);
    EXPECT_NEAR(s.at(3.005, 1), std::cos(3.005), 5e-5);
}

// Seven equally spaced points, all 0 but 1 at x = 3, Sm = 1: the weights 1 - (d/3)^1 are
// 2/3 and 1/3 at one and two spacings, 0 at three, so the middle point becomes
// 1 / (1 + 2 (2/3) + 2 (1/3)) = 1/3 and its neighbour (2/3) / 3 = 2/9.
TEST(AkimaSpline, SmoothingByHand)
{
    Spline s = Build({0, 1, 2, 3, 4, 5, 6}, {0, 0, 0, 1, 0, 0, 0}, 1);
    EXPECT_NEAR(s.Y[4], 1.0 / 3, 1e-12);
    EXPECT_NEAR(s.Y[3], 2.0 / 9, 1e-12);
    EXPECT_NEAR(s.at(3), 1.0 / 3, 1e-12);

    Spline line = Build({0, 1, 2, 3, 4}, {1, 3, 5, 7, 9}, 1000);
    for (int i = 1; i <= 5; ++i)
        EXPECT_NEAR(line.Y[i], 1 + 2 * (i - 1), 1e-12);
}

TEST(AkimaSpline, NoValueWithoutSpline)
{
    Spline s = Build({0, 1, 2}, {0, 1, 4});
    double value = 0;
    EXPECT_FALSE(EvalAkimaSpline(0, std::nan(""), s.n, s.X, s.coef, value));
    EXPECT_FALSE(EvalAkimaSpline(0, 1, 0, s.X, s.coef, value));
}

TEST(AkimaSpline, ListingOfThreePoints)
{
    Spline s = Build({0, 1, 2}, {0, 1, 4});
    const std::string table = SplineParameterTable(s.n, s.coef);
    EXPECT_EQ(Lines(table), 6);
    const std::string rule(48, '-');
    EXPECT_EQ(table.substr(0, 50 + 51), rule + "\r\nNo.      Par.A      Par.B      Par.C      Par. D \r\n");
    EXPECT_EQ(table.substr(table.size() - 48), rule);
}

// Coefficients are never cut: 1.5E-05 and 1234567 keep every character; shorter texts
// are padded to seven.
TEST(AkimaSpline, ListingKeepsWholeNumbers)
{
    SplineCoefficients coef{{0, 1.5e-5, 0}, {0, 1234567, 0}, {0, 0.125, 0}, {0, -2, 0}};
    const std::string table = SplineParameterTable(2, coef);
    const std::string row = std::string("1  ") + "     " + " 1.5E-05" + "    " + " 1234567" + "    " +
                            " .125  " + "    " + "-2     " + "\r\n";
    EXPECT_NE(table.find("\r\n" + row), std::string::npos) << table;
}
