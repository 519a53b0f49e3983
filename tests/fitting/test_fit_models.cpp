// The correlation models and their auxiliary functions against values computed at 50
// digits with mpmath from the model formulas, and fits of data made from published
// constants.
#include "fitting/ApplyFit.h"
#include "fitting/FitCatalogue.h"
#include "fitting/FitModels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double Ln10 = std::log(10.0);

FitSetup SetupWithPoints(const std::vector<std::pair<double, double>>& points)
{
    FitSetup fit;
    fit.Pts.resize(points.size() + 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        fit.Pts[i + 1].x = static_cast<float>(points[i].first);
        fit.Pts[i + 1].y = static_cast<float>(points[i].second);
    }
    fit.NPts = static_cast<int>(points.size());
    return fit;
}

} // namespace

TEST(FitModels, ModelFunctionsAtThreeHundredKelvin)
{
    FitSetup fit;
    fit.Lg[3] = fit.Lg[5] = fit.Lg[7] = true; // 4 and 6 in the ln form
    fit.Crit.TcFKT = 500;
    fit.Crit.TcWagner = 500;
    fit.Crit.pcWagner = 4000;
    fit.Crit.TcRackett = 500;
    fit.Crit.TcDhv = 500;
    struct Case {
        int model;
        double T;
        ParVector p;
        double expected; // mpmath, 50 digits
    };
    const Case cases[] = {
        {3, 300, {0, 7, 1500, -1}, 0.33333333333333333},
        {4, 300, {0, 15, 2000, 240}, 1817.3827715882593},
        {5, 300, {0, 20, -3000, 273.15, -5, 1000}, 0.0041156596778951789},
        {6, 300, {0, 50, -5000, 273.15, 2}, 53.273222088767884},
        {7, 300, {0, 20, -1500, -1, 1e-5, 2}, 26477607824142.717},
        {8, 400, {0, -7, 1.5, -2, -3}, 805.54151315456999},
        {9, 300, {0, 75, 0.27, 0.28}, 764.98973985708394},
        {10, 300, {0, 500, -1, 0.002, -2e-6, 500}, 694.40314986403866},
        {11, 300, {0, 6000, 1, -0.001, -1e-6}, 6183.0},
        {14, 300, {0, 30000, 0.3, 0.4}, 17368.897190424963},
        {15, 300, {0, 30000, 0.3, 0.2, 0.1, 0.05}, 19559.730140690826},
        {16, 300, {0, 20, 0.02, -1e-5, -1e-8, 3e-11}, 25.073},
        {17, 300, {0, 30, 0.2, -2e-5, -1e-8, -1e6}, 76.818888888888889},
        {18, 300, {0, 30, 100, 1500, 50, 700}, 40.503583636412306},
    };
    for (const Case& c : cases) {
        double yc = -1;
        ASSERT_TRUE(ModelFunction(fit, c.model, c.T, c.p, yc)) << "model " << c.model;
        EXPECT_NEAR(yc / c.expected, 1, 1e-12) << "model " << c.model;
    }
}

TEST(FitModels, ValuesThatCannotBeFormedGiveZeroAndFailure)
{
    FitSetup fit;
    fit.Crit.TcWagner = 500;
    fit.Crit.pcWagner = 4000;
    fit.Crit.TcRackett = 500;
    fit.Crit.TcDhv = 500;
    struct Case {
        const char* what;
        int model;
        double T;
        ParVector p;
    };
    const Case cases[] = {
        {"August at T = 0", 3, 0, {0, 7, 1500, -1}},
        {"Antoine on its pole", 4, 273.15 - 240, {0, 15, 2000, 240}},
        {"Wagner above Tc", 8, 510, {0, -7, 1.5, -2, -3}},
        {"Rackett above Tc", 9, 510, {0, 75, 0.27, 0.28}},
        {"Kestra above Tc", 10, 510, {0, 500, -1, 0.002, -2e-6, 500}},
        {"Majer above Tc", 14, 510, {0, 30000, 0.3, 0.4}},
        {"DIPPR dhv above Tc", 15, 510, {0, 30000, 0.3, 0.2, 0.1, 0.05}},
        {"August overflowing", 3, 1, {0, 800, 0, 0}},
        {"a model without function", 12, 300, {0, 1}},
    };
    for (const Case& c : cases) {
        double yc = -1;
        EXPECT_FALSE(ModelFunction(fit, c.model, c.T, c.p, yc)) << c.what;
        EXPECT_EQ(yc, 0) << c.what;
    }
    // Shomate below 1 K is defined as 0, not a failure.
    double yc = -1;
    EXPECT_TRUE(ModelFunction(fit, 17, 0, ParVector{0, 30, 0.2, 0, 0, -1e6}, yc));
    EXPECT_EQ(yc, 0);
}

TEST(FitModels, AuxiliaryFunctions)
{
    bool err = false;
    // Wagner at Tc: X = 0 is below 1e-6; just below Tc the pressure tends to pc.
    EXPECT_EQ(p0_WAG(500, ParVector{0, -7, 1.5, -2, -3}, 500, 4000, err), 0);
    EXPECT_TRUE(err);
    EXPECT_NEAR(p0_WAG(499.99, ParVector{0, -7, 1.5, -2, -3}, 500, 4000, err), 4000, 4000 * 2e-4);
    EXPECT_FALSE(err);

    // Frost-Kalkwarf with E = 0 is its start value, lg p = 20 - 3000/300 - 5 lg 300 (mpmath).
    EXPECT_NEAR(p0_FRO(300, ParVector{0, 20, -3000, 273.15, -5, 0}, 0, false, true, err) /
                    0.0041152263374485597, 1, 1e-12);
    EXPECT_FALSE(err);
    // Thodos ln form: D from B and Tc.
    ParVector thodos{0, 50, -5000, 273.15, 0};
    ParVector explicitD{0, 50, -5000, 273.15, 1.8 * -5000 / (Ln10 * 500) + 2.67, 0};
    EXPECT_DOUBLE_EQ(p0_FRO(300, thodos, 500, true, false, err),
                     p0_FRO(300, explicitD, 0, false, false, err));
    EXPECT_EQ(p0_FRO(0, thodos, 500, true, false, err), 0);
    EXPECT_TRUE(err);

    // DIPPR cp: any zero among B, C, D, E leaves A; T = 0 fails.
    err = false;
    EXPECT_EQ(cpSinh(300, ParVector{0, 30, 100, 0, 50, 700}, err), 30);
    EXPECT_FALSE(err);
    EXPECT_EQ(cpSinh(0, ParVector{0, 30, 100, 1500, 50, 700}, err), 0);
    EXPECT_TRUE(err);
    EXPECT_DOUBLE_EQ(XOverSinh(0), 1);
    EXPECT_DOUBLE_EQ(XOverCosh(0), 0);
}

// Where C/T or E/T pass 709.78 the heat capacity tends to A; it must not fail there.
TEST(FitModels, DipprHeatCapacityAtLargeArguments)
{
    bool err = false;
    EXPECT_NEAR(cpSinh(1, ParVector{0, 30, 100, 800, 50, 900}, err), 30.0, 1e-12);
    EXPECT_FALSE(err);
    EXPECT_NEAR(XOverSinh(-30), 30 / std::sinh(30.0), 1e-25);
    EXPECT_NEAR(XOverCosh(-30), -30 / std::cosh(30.0), 1e-25);
}

TEST(FitModels, ResidualsInBothForms)
{
    FitSetup fit = SetupWithPoints({{300, 500}, {300, 0}});
    fit.FitModel = 11;
    fit.Scale = {1, 10, 1, 0.001, 1e-6, 1, 1, 1};
    ParVector b{0, 600, 1, -1, -1}; // values 6000, 1, -0.001, -1e-6: y = 6183 at 300 K
    double r = 0;
    ASSERT_TRUE(CalcResiduals(fit, 1, b, r));
    EXPECT_NEAR(r, 6183 - 500, 1e-9);
    fit.LnDiff = true;
    ASSERT_TRUE(CalcResiduals(fit, 1, b, r));
    EXPECT_NEAR(r, std::log(6183.0 / 500), 1e-12);
    // A measured value of 0 has no logarithm: the residual cannot be computed.
    EXPECT_FALSE(CalcResiduals(fit, 2, b, r));
    EXPECT_EQ(r, 0);
}

namespace {

// 16 points of propane's published Antoine equation (lg p/kPa = A - B/(t/degC + C),
// substances.csv: A 5.92828, B 803.997, C 247.04) from 170 to 245 K, in single precision.
FitSetup PropaneAntoinePoints()
{
    std::vector<std::pair<double, double>> points;
    for (int T = 170; T <= 245; T += 5)
        points.push_back({T, std::pow(10.0, 5.92828 - 803.997 / (T - 273.15 + 247.04))});
    return SetupWithPoints(points);
}

} // namespace

TEST(FitModels, AntoineRecoversPropaneConstants)
{
    const double A = 5.92828, B = 803.997, C = 247.04;
    for (bool lg : {true, false}) {
        for (bool lnDiff : {false, true}) {
            SCOPED_TRACE(std::string(lg ? "lg" : "ln") + (lnDiff ? ", ln(y) residuals" : ", y residuals"));
            FitSetup fit = PropaneAntoinePoints();
            fit.Lg[4] = lg;
            fit.LnDiff = lnDiff;
            SelectCatalogueModel(fit, 4, 369.83);
            EXPECT_EQ(fit.b[1], lg ? 5 : 10);
            double SQ = -1;
            int status = 99, bad = 99;
            FitByLeastSquares(fit, SQ, status, bad);
            ASSERT_EQ(status, FitStatusOk);
            const double f = lg ? 1 : Ln10;
            EXPECT_NEAR(fit.b[1] / (A * f), 1, 1e-5);
            EXPECT_NEAR(fit.b[2] / (B * f), 1, 1e-5);
            EXPECT_NEAR(fit.b[3] / C, 1, 1e-5);
            EXPECT_GT(fit.sd[2], 0);

            AppliedParameters applied = ApplyFittedParameters(4, fit.b, lg, 0, fit.Crit, 170, 245);
            EXPECT_NEAR(applied.Antoine.A / A, 1, 1e-5);
            EXPECT_NEAR(applied.Antoine.B / B, 1, 1e-5);
            EXPECT_NEAR(applied.Antoine.C / C, 1, 1e-5);
        }
    }
}

// The heat-capacity polynomial's fifth term E T^4 takes part in the fit.
TEST(FitModels, HeatCapacityPolynomialFitsItsQuarticTerm)
{
    const double E = 3e-11;
    std::vector<std::pair<double, double>> points;
    for (int T = 200; T <= 600; T += 20)
        points.push_back({T, 20 + 0.02 * T - 1e-5 * T * T - 1e-8 * T * T * T + E * std::pow(T, 4)});
    FitSetup fit = SetupWithPoints(points);
    SelectCatalogueModel(fit, 16, 0);
    fit.Fix[5] = false; // release E
    double SQ = -1;
    int status = 99, bad = 99;
    FitByLeastSquares(fit, SQ, status, bad);
    ASSERT_EQ(status, FitStatusOk);
    EXPECT_NEAR(fit.b[5] / E, 1, 1e-3);
    EXPECT_NEAR(fit.b[1] / 20, 1, 1e-3);
    EXPECT_GT(fit.sd[5], 0); // computable: E influences the residuals
}

// A residual that cannot be computed at the start values is reported with its point.
TEST(FitModels, PointBeyondTcIsReportedAtTheStart)
{
    FitSetup fit = SetupWithPoints({{300, 700}, {350, 650}, {520, 300}, {400, 600}});
    fit.Crit.TcRackett = 500;
    SelectCatalogueModel(fit, 9, 500);
    double SQ = -1;
    int status = 99, bad = 99;
    FitByLeastSquares(fit, SQ, status, bad);
    EXPECT_EQ(status, FitStatusBadStart);
    EXPECT_EQ(bad, 3);
    EXPECT_EQ(fit.sd[1], SdUnknown);
}

// Frost-Kalkwarf-Thodos (lg form, Tc 369.83 K): vapour pressures of A 19.4, B -1500,
// C 273.15, E 3 solved at 50 digits with mpmath; the fit of ln(p) from the catalogue
// starts (C held at 273.15) returns A, B and E.
TEST(FitModels, ThodosFitRecoversItsParameters)
{
    FitSetup fit = SetupWithPoints({{200, 17.621922882900016}, {220, 54.735288468333154},
                                    {240, 136.51521322999244}, {260, 288.86050326183495},
                                    {280, 538.94397545512906}, {300, 911.36694063622465},
                                    {320, 1424.8413725794372}, {340, 2089.619145001437}});
    fit.Lg[6] = true;
    fit.LnDiff = true;
    fit.Crit.TcFKT = 369.83;
    SelectCatalogueModel(fit, 6, 369.83);
    EXPECT_EQ(fit.NPar, 4);
    double SQ = -1;
    int status = 99, bad = 99;
    FitByLeastSquares(fit, SQ, status, bad);
    ASSERT_EQ(status, FitStatusOk);
    EXPECT_NEAR(fit.b[1] / 19.4, 1, 1e-4);
    EXPECT_NEAR(fit.b[2] / -1500, 1, 1e-4);
    EXPECT_EQ(fit.b[3], 273.15f);
    EXPECT_NEAR(fit.b[4] / 3, 1, 1e-3);
    EXPECT_EQ(fit.sd[3], 0);
}
