// The model catalogue, the apply table and the short number texts they use.
#include "fitting/ApplyFit.h"
#include "fitting/FitCatalogue.h"
#include "engine/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(FitNumberText, ShortTextsAreTheGeneralFormat)
{
    // Singles carry up to seven significant digits, a blank in place of a plus sign and no zero
    // before the point. -1000000 still fits in seven digits, but 12345678 does not and turns to
    // exponent form. At the small end, 1e-4 stays fixed while 1e-5 gets an exponent.
    const std::pair<float, const char*> singles[] = {
        {20, " 20"}, {-1500, "-1500"}, {273.15f, " 273.15"}, {0.24f, " .24"}, {30000, " 30000"},
        {-1000000, "-1000000"}, {0.5f, " .5"}, {-12.5f, "-12.5"}, {0, " 0"}, {1e-5f, " 1E-05"},
        {-2e-6f, "-2E-06"}, {-0.001f, "-.001"}, {1e-4f, " .0001"}, {-3333.3333f, "-3333.333"},
        {12345678, " 1.234568E+07"}, {1.0f / 3, " .3333333"},
    };
    for (auto [value, text] : singles)
        EXPECT_EQ(Str(value), text) << value;
    // Doubles follow the same layout with up to 15 digits, as one third shows.
    EXPECT_EQ(Str(0.125), " .125");
    EXPECT_EQ(Str(1.0 / 3), " .333333333333333");
    EXPECT_EQ(Str(1234567), " 1234567");
    EXPECT_EQ(Str(1.5e-5), " 1.5E-05");
}

TEST(FitCatalogue, FrostKalkwarfStartValues)
{
    // Tc = 500 K, lg form: D = -3000 * 1.8 / 500 + 2.67 = -8.13.
    EXPECT_EQ(StartTexts(5, true, 500, 0),
              (std::vector<std::string>{" 20", "-3000", " 273.15", "-8.13", " 5"}));
    // With Tc = 10 the formula would give -3000 * 1.8 / 10 + 2.67 = -537.33. So low a Tc is not
    // used, and D starts at -5 instead.
    EXPECT_EQ(StartTexts(5, true, 10, 0)[3], "-5");
    // The ln form has its own start values for A and B; without a Tc, D is again -5.
    EXPECT_EQ(StartTexts(5, false, 0, 0),
              (std::vector<std::string>{" 50", "-5000", " 273.15", "-5", " 5"}));
    EXPECT_TRUE(FitCatalogue(5).FixedByDefault[2]);
}

TEST(FitCatalogue, ThodosAndSpline)
{
    // B = -12 * 500 / 1.8 = -3333.33...; four fitted parameters, rows A to E shown.
    EXPECT_EQ(StartTexts(6, true, 0, 500),
              (std::vector<std::string>{" 20", "-3333.333", " 273.15", " -", " 5"}));
    // The row for D shows only a dash because D is derived from B and Tc, so there are five texts
    // but four parameters.
    EXPECT_EQ(FitCatalogue(6).NPar, 4);
    EXPECT_EQ(FitCatalogue(6).Extra.at(0).Row, 5);

    FitSetup fit;
    // Points count from 1, so 12 points need 13 elements.
    fit.Pts.resize(13);
    fit.NPts = 12;
    fit.Pts[3].Off = fit.Pts[9].Off = -1;
    SelectCatalogueModel(fit, 19, 0);
    // Two of the 12 points are inactive, leaving 10 points and 9 intervals. Four coefficients for
    // each interval make 36.
    EXPECT_EQ(fit.NPar, 36);
}

TEST(FitCatalogue, TablesOfTheModels)
{
    EXPECT_EQ(StartTexts(4, true, 0, 0), (std::vector<std::string>{" 5", " 1500", " 200"}));
    EXPECT_EQ(StartTexts(4, false, 0, 0), (std::vector<std::string>{" 10", " 3000", " 200"}));
    EXPECT_EQ(StartTexts(0, false, 0, 0), std::vector<std::string>(6, " 0"));
    EXPECT_EQ(StartTexts(17, false, 0, 0),
              (std::vector<std::string>{" 30", " .2", "-2E-05", "-1E-08", "-1000000"}));
    EXPECT_EQ(FormulaText(4, true), "lg(p/kPa) = A - B / (C + t/°C)");
    EXPECT_EQ(FormulaText(3, false), "ln(p/kPa) = A - B / (T/K) + D ln(T/K)");
    EXPECT_EQ(FormulaText(6, true), FormulaText(5, true));
    // The formula of model 8 does not depend on the choice between lg and ln.
    EXPECT_EQ(FormulaText(8, true), FormulaText(8, false));
    EXPECT_TRUE(FitCatalogue(12).Reserved);
    EXPECT_STREQ(FitCatalogue(14).RowNames[1], "alpha = ");
    EXPECT_EQ(FitCatalogue(16).Scale[4], 1e-11);
    EXPECT_EQ(FitCatalogue(8).Extra.size(), 2u);
    // Models 3 to 11 are nine and 14 to 18 are five, so moving a model to another method changes
    // this total.
    int leastSquares = 0;
    for (int model = 0; model < FitModelCount; ++model)
        leastSquares += FitCatalogue(model).Method == FitMethod::LeastSquares ? 1 : 0;
    EXPECT_EQ(leastSquares, 14); // 3..11 and 14..18
}

TEST(ApplyFit, VaporPressureConversions)
{
    // The parameter vectors below count from 1, with a leading 0 as filler.
    FitCriticalValues crit;
    // Antoine fitted in the ln form: A = 16 / ln 10, B = 3800 / ln 10.
    AppliedParameters antoine = ApplyFittedParameters(4, ParVector{0, 16.0, 3800, 230}, false, 0, crit, 170, 245);
    EXPECT_EQ(antoine.Target, ApplyTarget::AntoineLo);
    EXPECT_EQ(Str(antoine.Antoine.A), " 6.948712");
    EXPECT_EQ(Str(antoine.Antoine.B), " 1650.319");
    // Changing the logarithm's base divides both A and B by ln 10. C stands beside t in the
    // denominator and stays as fitted.
    EXPECT_EQ(antoine.Antoine.C, 230);
    EXPECT_EQ(antoine.Note, " (after recalculation to lg)");
    EXPECT_EQ(antoine.InfoText, "These parameters are (after recalculation to lg)included in the\r\n"
                                "ANTOINE (Lo-p) parameter set of ORVA.");
    AppliedParameters lg = ApplyFittedParameters(4, ParVector{0, 16.0, 3800, 230}, true, 0, crit, 170, 245);
    EXPECT_EQ(lg.Antoine.A, 16);
    // The note is a single blank, not an empty string, because it is set between two words of the
    // message. This also accounts for the double blank in the Frost-Kalkwarf text below.
    EXPECT_EQ(lg.Note, " ");

    // Thodos in the lg form: D = 1.8 (-2000) / 500 + 2.67 = -4.53.
    crit.TcFKT = 500;
    AppliedParameters thodos = ApplyFittedParameters(6, ParVector{0, 20, -2000, 273.15, 5}, true, 0, crit, 250.5f, 400.5f);
    EXPECT_EQ(thodos.Target, ApplyTarget::FrostKalkwarf);
    EXPECT_EQ(Str(thodos.FrostKalkwarf.D), "-4.53");
    // The fitted vector has no place for D, so its fourth value, 5, goes to E.
    EXPECT_EQ(thodos.FrostKalkwarf.E, 5);
    EXPECT_EQ(thodos.FrostKalkwarf.TLo, 250); // half to even
    EXPECT_EQ(thodos.FrostKalkwarf.THi, 400);
    EXPECT_EQ(thodos.InfoText, "These parameters are inserted  in the\r\nFROST-KALKWARF-MILLER equation.");

    AppliedParameters dippr = ApplyFittedParameters(7, ParVector{0, 20, -1500, -1, 2e-5, 2}, true, 0, crit, 200, 300);
    // 273.15 is not among the fitted values; the conversion supplies it. The fourth value goes to
    // H, and E is cleared.
    EXPECT_FLOAT_EQ(dippr.FrostKalkwarf.C, 273.15f);
    EXPECT_FLOAT_EQ(dippr.FrostKalkwarf.H, 2e-5f);
    EXPECT_EQ(dippr.FrostKalkwarf.E, 0);
}

TEST(ApplyFit, TargetsAndRanges)
{
    FitCriticalValues crit;
    crit.TcWagner = 500;
    crit.pcWagner = 4000;
    crit.TcRackett = 510;
    struct Case {
        int model;
        int phase;
        ApplyTarget target;
    };
    // For the heat capacity models 16 to 18 the phase helps to pick the target: model 18 goes to
    // CpIdSinh for the ideal gas but to CpS for the solid.
    const Case cases[] = {
        {3, 0, ApplyTarget::Refused}, {8, 0, ApplyTarget::Wagner}, {9, 0, ApplyTarget::RhoL},
        {15, 0, ApplyTarget::Dhv}, {16, CpPhaseIdealGas, ApplyTarget::CpIdPoly},
        {17, CpPhaseLiquid, ApplyTarget::CpL}, {18, CpPhaseIdealGas, ApplyTarget::CpIdSinh},
        {18, CpPhaseSolid, ApplyTarget::CpS}, {0, 0, ApplyTarget::None}, {19, 0, ApplyTarget::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplyFittedParameters(c.model, ParVector{0, 1, 2, 3, 4, 5}, true, c.phase, crit, 273.5f, 272.5f).Target,
                  c.target) << "model " << c.model;

    AppliedParameters wagner = ApplyFittedParameters(8, ParVector{0, 1, 2, 3, 4}, true, 0, crit, 273.5f, 272.5f);
    EXPECT_EQ(wagner.Wagner.n3, 3);
    // The fitted values end at 4, so this 6 is supplied by the conversion.
    EXPECT_EQ(wagner.Wagner.n4, 6);
    EXPECT_EQ(wagner.Wagner.pcStar, 4000);
    // Both limits are ties and go to the even neighbour: 273.5 to 274 and 272.5 to 272. The lower
    // limit ends above the upper one, since the conversion does not reorder them.
    EXPECT_EQ(wagner.Wagner.TLo, 274);
    EXPECT_EQ(wagner.Wagner.THi, 272);
    AppliedParameters rackett = ApplyFittedParameters(9, ParVector{0, 1, 2, 3}, true, 0, crit, 200, 300);
    // The first fitted value goes to B, not A, so the values are shifted by one place and A is 0.
    EXPECT_EQ(rackett.RhoL.A, 0);
    EXPECT_EQ(rackett.RhoL.B, 1);
    EXPECT_EQ(rackett.RhoL.TcStar, 510);
    // Limits are capped at the largest signed 16-bit integer.
    EXPECT_EQ(ValidityLimit(1e6f), 32767);

    // Only the target block of the substance changes.
    SubstanceRecord substance;
    // The 99 is a marker: the same model writes to this block for the ideal gas, so it must
    // survive a liquid fit.
    substance.CpIdPoly.C[0] = 99;
    AppliedParameters liquid = ApplyFittedParameters(16, ParVector{0, 1, 2, 3, 4, 5}, true, CpPhaseLiquid, crit, 200, 300);
    StoreAppliedParameters(liquid, substance);
    // C counts from 0 and the fitted vector from 1, so C[4] holds the fifth parameter.
    EXPECT_EQ(substance.CpL.C[4], 5);
    EXPECT_EQ(substance.CpL.THi, 300);
    EXPECT_EQ(substance.CpIdPoly.C[0], 99);
}
