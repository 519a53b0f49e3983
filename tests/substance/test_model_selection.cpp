// Which models the data of a substance offer, the defaults and corrections of the model
// selection, the Watson suggestions and the help topics.
#include "engine/ProgramData.h"
#include "substance/ModelSelection.h"

#include <gtest/gtest.h>

namespace {

// All other fields keep their defaults, so a test sees only the effect of these three values and
// of what it adds itself.
SubstanceRecord WithCritical(double tc, double pc, double omega)
{
    SubstanceRecord s;
    s.Tc = tc;
    s.Pc = pc;
    s.Omega = omega;
    return s;
}

// Each name fills 35 characters: 12 letters and 23 blanks for the ideal gas, 20 blanks and 15
// characters for Wagner. Codes index these tables directly, so the unused codes 1 and 9 keep empty
// entries. TrimmedModelName removes the blanks on both sides but cannot bring back letters that
// were cut.
TEST(ModelSelection, NameTablesAreFixedFields)
{
    EXPECT_EQ(EosNames[0], "Idealgas EOS" + std::string(23, ' '));
    EXPECT_TRUE(EosNames[1].empty());
    EXPECT_TRUE(EosNames[9].empty());
    // Cut at 35 characters.
    EXPECT_EQ(VpEqNames[1], "Antoine (T < normal boil. T)(KVT eq");
    EXPECT_EQ(VpEqNames[4], std::string(20, ' ') + "Wagner (KVT equ");
    EXPECT_EQ(DhvMethodNames[6], "using vapor press. equ. + Benson's ");
    EXPECT_EQ(TrimmedModelName(VpEqNames[3]), "Frost/Kalkwarf (KVT equ");
}

// A pressure of 1e-7 counts as missing. Omega counts as given when it is not zero, so the negative
// value of -0.39 opens the full list. The order is that of the list box, not of the codes: 16
// stands between 10 and 11.
TEST(ModelSelection, EquationsOfStateOfferedByTheData)
{
    const struct {
        const char* what;
        SubstanceRecord s;
        std::vector<int> codes;
    } table[] = {
        {"no Tc", WithCritical(0, 4599, 0.01), {0}},
        {"no pc", WithCritical(190, 1e-7, 0.01), {0}},
        {"omega 0", WithCritical(190, 4599, 0), {0, 2, 3, 4, 10, 11, 12, 13}},
        {"all data", WithCritical(190, 4599, 0.01), {0, 2, 3, 4, 5, 6, 7, 8, 10, 16, 11, 12, 13, 14, 15}},
        {"negative omega", WithCritical(5.2, 227.5, -0.39), {0, 2, 3, 4, 5, 6, 7, 8, 10, 16, 11, 12, 13, 14, 15}},
    };
    for (const auto& row : table)
        EXPECT_EQ(OfferedEosCodes(row.s), row.codes) << row.what;
}

// Code 6 needs the acentric factor and code 4 does not. The default does not ask whether the data
// offer the equation, so the caller has to compare it with the offered codes.
TEST(ModelSelection, DefaultEquationOfState)
{
    EXPECT_EQ(DefaultEosNo(WithCritical(190, 4599, 0.01)), 6);
    EXPECT_EQ(DefaultEosNo(WithCritical(190, 4599, 0)), 4);
    EXPECT_EQ(DefaultEosNo(WithCritical(0, 0, 0)), 4); // set even without critical data
}

// Tabulated equations come before the correlated ones, and 3 and 4 come before 1 and 2. Since the
// first entry is the fallback of the preselection, this order also decides the default.
TEST(ModelSelection, VaporPressureEquationsOfferedByTheData)
{
    SubstanceRecord none;
    EXPECT_EQ(OfferedVpEqCodes(none), std::vector<int>{0});

    SubstanceRecord frostOnly;
    frostOnly.FrostKalkwarf.TLo = -3; // the magnitude of the limit counts
    EXPECT_EQ(OfferedVpEqCodes(frostOnly), std::vector<int>{3});

    SubstanceRecord all = WithCritical(190, 4599, 0.01);
    all.Tb = 111.6f;
    all.FrostKalkwarf.TLo = 91;
    all.Wagner.TLo = 91;
    all.AntoineLo.A = 5.8f;
    all.AntoineHi.A = 6.1f;
    EXPECT_EQ(OfferedVpEqCodes(all), (std::vector<int>{3, 4, 1, 2, 5, 6, 7, 8}));

    all.Tb = 0; // no correlations without the normal boiling point
    EXPECT_EQ(OfferedVpEqCodes(all), (std::vector<int>{3, 4, 1, 2}));
}

// The second argument is the virial mode, and it removes method 7, which needs a cubic equation.
TEST(ModelSelection, EnthalpyMethodsOfferedByTheData)
{
    SubstanceRecord s = WithCritical(1, 1, 0); // Tc pc = 1: not enough for Chen
    EXPECT_EQ(OfferedDhvMethods(s, false), (std::vector<int>{6}));
    // The product T(cr) p(cr) has to exceed 1, so the smallest step above it already adds method
    // 2.
    s.Pc = 1.0000001;
    EXPECT_EQ(OfferedDhvMethods(s, false), (std::vector<int>{2, 6}));

    s = WithCritical(190, 4599, 0.01);
    // These three blocks add methods 1, 4 and 5, while the acentric factor adds 3 and 7.
    s.WatsonRef = {8190, 111.67f};
    s.Dhv.TLo = 91;
    s.RhoL.TLo = 91;
    EXPECT_EQ(OfferedDhvMethods(s, false), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(OfferedDhvMethods(s, true), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    s.Omega = 0; // neither Carruth/Kobayashi nor the cubic equation
    EXPECT_EQ(OfferedDhvMethods(s, false), (std::vector<int>{1, 2, 4, 5, 6}));

    EXPECT_EQ(OfferedDhvMethods(SubstanceRecord{}, false), std::vector<int>{0});
}

// Form 0 means that nothing is chosen yet, and then form 2 wins if both sets of constants exist. A
// chosen form stays as long as its constants are there; otherwise the other form replaces it, or 0
// if neither exists.
TEST(ModelSelection, IdealGasHeatCapacityForm)
{
    const struct {
        int form;
        bool poly, sinh;
        int corrected;
    } table[] = {
        {0, true, true, 2}, {0, true, false, 1}, {0, false, false, 0}, {1, true, true, 1},
        {1, false, true, 2}, {1, false, false, 0}, {2, true, false, 1}, {2, false, false, 0},
    };
    for (const auto& row : table)
        EXPECT_EQ(CorrectedCpIdForm(row.form, row.poly, row.sinh), row.corrected)
            << row.form << row.poly << row.sinh;
    EXPECT_EQ(OfferedCpIdForms(false, false), std::vector<int>{0});
    EXPECT_EQ(OfferedCpIdForms(true, true), (std::vector<int>{1, 2}));
}

// The result is a position in the list and not a code: code 1 stands at position 2. Codes that are
// not offered, such as 0 and 8, give position 0.
TEST(ModelSelection, PreselectionFallsBackToTheFirstEntry)
{
    const std::vector<int> codes = {3, 4, 1, 5};
    EXPECT_EQ(PreselectedPosition(codes, 1), 2);
    EXPECT_EQ(PreselectedPosition(codes, 0), 0);
    EXPECT_EQ(PreselectedPosition(codes, 8), 0);
}

// The equation number is the index of its three-letter code, with 000 for no equation.
TEST(ModelSelection, VaporPressureCodes)
{
    const char* codes[] = {"000", "ALP", "AHP", "FRO", "WAG", "AUG", "KFW", "KFR", "THO"};
    for (int n = 0; n <= 8; ++n)
        EXPECT_EQ(VpEqCodeOf(n), codes[n]);
}

// The second suggestion needs the reduced boiling temperature Tb / T(cr), so without T(cr) only
// 0.38 remains. At 0.57 and 0.71 fixed texts are given; between them the value is 0.74 Tbr -
// 0.116, which is 0.328 for 0.6.
TEST(ModelSelection, WatsonSuggestions)
{
    SubstanceRecord s;
    s.Tb = 100;
    EXPECT_EQ(WatsonSuggestions(s), std::vector<std::string>{"0.38"});

    s.Tc = 100 / 0.57; // Tbr is 0.57 as a single
    EXPECT_EQ(WatsonSuggestions(s)[1], "0.30");
    s.Tc = 100 / 0.71;
    EXPECT_EQ(WatsonSuggestions(s)[1], "0.41");
    s.Tc = 100 / 0.6;
    // 0.74 * 0.6f - 0.116 in double precision: 0.6f = 0.60000002384185791015625.
    EXPECT_NEAR(std::stod(WatsonSuggestions(s)[1]), 0.328000017642975, 1e-14);
    // The computed suggestion is written in the number style with a blank for the sign, unlike the
    // fixed texts.
    EXPECT_EQ(WatsonSuggestions(s)[1][0], ' ');
}

// Reading stops at the first character that does not belong to the number, and a text without a
// number gives 0 instead of an error.
TEST(ModelSelection, WatsonExponentText)
{
    EXPECT_FLOAT_EQ(WatsonExponentOfText("0.38"), 0.38f);
    EXPECT_FLOAT_EQ(WatsonExponentOfText("0,4"), 0.4f); // a decimal comma is a point
    EXPECT_FLOAT_EQ(WatsonExponentOfText(" .45x"), 0.45f);
    EXPECT_FLOAT_EQ(WatsonExponentOfText("abc"), 0.0f);
    EXPECT_FLOAT_EQ(WatsonExponentOfText("1E99"), 0.0f); // no single-precision number
    EXPECT_EQ(WatsonExponentText(0.45f), " .45");
}

// 0 means that there is no help topic. It is returned for no selection, for the unused code 9 and
// for vapour-pressure equation 0.
TEST(ModelSelection, HelpContexts)
{
    EXPECT_EQ(EosHelpContext(-1), 0);
    EXPECT_EQ(EosHelpContext(0), 47);
    EXPECT_EQ(EosHelpContext(8), 56);
    EXPECT_EQ(EosHelpContext(9), 0);
    EXPECT_EQ(EosHelpContext(16), 13);
    EXPECT_EQ(VpEqHelpContext(3), 15230);
    EXPECT_EQ(VpEqHelpContext(7), 60);
    EXPECT_EQ(VpEqHelpContext(0), 0);
    EXPECT_EQ(DhvHelpContext(6), 63);
    EXPECT_EQ(DhvHelpContext(4), 15340);
}

} // namespace
