/*
 * Holds the table of fitting models and turns an entry into labels, start values and the settings
 * of a FitSetup. The table is built on the first call of FitCatalogue, and the other functions
 * read their entry through it. StartValues applies the rules of models 5 and 6 on top of the
 * stored numbers; StartTexts formats its result for the window and SelectCatalogueModel puts it
 * into fit.b. Table arrays count rows from 0 while parameter vectors count from 1, so each
 * hand-over shifts the index by one.
 */
#include "fitting/FitCatalogue.h"

#include "engine/NumberFormat.h"

namespace {

constexpr double ThodosFactor = 1.8;            // Thodos: D = 1.8 B / Tc + 2.67
constexpr double ThodosOffset = 2.67;
// Put into the D relation above, this B gives D = -12 + 2.67 = -9.33 for any Tcr.
constexpr double ThodosBPerTc = -12;          // model 6: B = -12 Tcr / 1.8
constexpr double MinTcForThodosD = 10;        // K; below it model 5 keeps D = -5

const char* const FrostKalkwarfLn =
    "ln(p/kPa) = A + B/(C+T/K-273.15) + D ln(T/K) + E (p/kPa)/(T/K)^2";
const char* const FrostKalkwarfLg =
    "lg(p/kPa) = A + B/(C+T/K-273.15) + D lg(T/K) + E (p/kPa)/(T/K)^2";

// An entry with the defaults: rows "A = ".."G = ", scale 1, nothing fixed.
FitModelEntry Entry(const char* caption, int page, const char* formula, FitMethod method, int nPar,
                    std::array<float, MaxFitPar> start)
{
    FitModelEntry e;
    e.Caption = caption;
    e.Page = page;
    e.Formula = formula;
    e.Method = method;
    e.NPar = nPar;
    e.RowNames = {"A = ", "B = ", "C = ", "D = ", "E = ", "F = ", "G = "};
    e.Start = start;
    // Both forms share the start values unless BuildCatalogue overwrites StartLg afterwards, as it
    // does for models 4 and 5.
    e.StartLg = start;
    e.Scale.fill(1);
    return e;
}

FitModelEntry Reserved()
{
    // The null formula makes FormulaText return an empty string, and zero parameters make
    // StartTexts return no rows.
    FitModelEntry e = Entry(nullptr, 0, nullptr, FitMethod::None, 0, {});
    e.Reserved = true;
    return e;
}

// Start holds real parameter values, not values divided by Scale. A list shorter than seven is
// filled up with zeros.
std::array<FitModelEntry, FitModelCount> BuildCatalogue()
{
    using M = FitMethod;
    std::array<FitModelEntry, FitModelCount> c;

    c[0] = Entry("Polynomial", 0, "y = A + B x + C  x^2 + D  x^3 + E x^4 + F x^5",
                 M::LinearRegression, 6, {1, 1, 1, 0, 0, 0});
    // With D, E and F left out, the default polynomial is the parabola A + B x + C x^2.
    c[0].FixedByDefault = {false, false, false, true, true, true};

    c[1] = Entry("Combined expression", 0,
                 "y = A + B x + C  x^2 + D  x^3 + E/x + F/x^2 + G ln(x)", M::LinearRegression, 7,
                 {1, 1, 1, 0, 0, 0, 0});
    c[1].FixedByDefault = {false, false, false, false, false, true, true};

    c[2] = Reserved();

    c[3] = Entry("AUGUST, DUPRÉ-RANKINE", 1, "ln(p/kPa) = A - B / (T/K) + D ln(T/K)",
                 M::LeastSquares, 3, {20, 1500, -1});
    c[3].FormulaLg = "lg(p/kPa) = A - B / (T/K) + D lg(T/K)";
    // This model has no C, so its third parameter is labelled D to match the formula.
    c[3].RowNames[2] = "D = ";
    c[3].Scale[1] = 1000;

    c[4] = Entry("ANTOINE", 1, "ln(p/kPa) = A - B / (C + t/°C)", M::LeastSquares, 3, {10, 3000, 200});
    c[4].FormulaLg = "lg(p/kPa) = A - B / (C + t/°C)";
    // Changing from ln to lg divides A and B by about 2.3, hence roughly half the ln values; C
    // sits beside the temperature and stays the same.
    c[4].StartLg = {5, 1500, 200};
    c[4].Scale[1] = 1000;

    c[5] = Entry("FROST-KALKWARF", 1, FrostKalkwarfLn, M::LeastSquares, 5, {50, -5000, 273.15f, -5, 5});
    c[5].FormulaLg = FrostKalkwarfLg;
    c[5].StartLg = {20, -3000, 273.15f, -5, 5};
    c[5].Scale[1] = 1000;
    // With C held at 273.15 the denominator C + T/K - 273.15 reduces to T/K, so the term is simply
    // B/T.
    c[5].FixedByDefault[2] = true;

    // Four parameters A, B, C, E; D follows from B and Tcr and is shown in row 3.
    c[6] = Entry("FROST-KALKWARF/THODOS", 1, FrostKalkwarfLn, M::LeastSquares, 4, {20, 0, 273.15f, 5, 5});
    // The start value 0 for B is only a placeholder that StartValues replaces. Start values 4 and
    // 5 are both E: the engine takes the fourth and the window shows the fifth, so they must stay
    // equal.
    c[6].FormulaLg = FrostKalkwarfLg;
    c[6].Scale[1] = 1000;
    c[6].FixedByDefault[2] = true;
    c[6].FixedByDefault[3] = true;
    c[6].FixDisabledRow = 3;
    c[6].Extra = {{5, "Tcr/K = ", CriticalField::TcFKT}};

    c[7] = Entry("DIPPR equation", 1, "ln(p/kPa) = A + B / (T/K) + D ln(T/K) + H(T/K)^I",
                 M::LeastSquares, 5, {20, -1500, -1, 1e-5f, 2});
    c[7].FormulaLg = "lg(p/kPa) = A + B / (T/K) + D lg(T/K) + H(T/K)^I";
    c[7].RowNames = {"A = ", "B = ", "D = ", "H = ", "I = ", "F = ", "G = "};
    c[7].Scale[1] = 1000;
    c[7].Scale[3] = 1e-5;
    c[7].FixedByDefault[4] = true;

    c[8] = Entry("WAGNER", 1,
                 "ln(p/pcr) = (A X + B X^1.5 + C X^3 + D X^6) / (T/Tcr)  (with X = 1 - T/Tcr)",
                 M::LeastSquares, 4, {1, 1, 1, 1});
    // The extra rows follow directly after the four parameter rows 0..3; a changed NPar would need
    // these row numbers moved too.
    c[8].Extra = {{4, "Tcr/K = ", CriticalField::TcWagner}, {5, "pcr/kPa = ", CriticalField::pcWagner}};

    c[9] = Entry("RACKETT  (DIPPR)", 2, "rho(L) = A / B^(1 + (1 - T/Tcr)^C)",
                 M::LeastSquares, 3, {75, 0.3f, 0.24f});
    c[9].Extra = {{3, "Tcr/K = ", CriticalField::TcRackett}};

    c[10] = Entry("KESTRA equation", 2,
                  "rho(L) = A + B (T/K) + C (T/K)^2 + D (T/K)^3 + E (1 - T/Tcr)^1/3",
                  M::LeastSquares, 5, {500, -1, 0.002f, -2e-6f, 500});
    c[10].Scale[2] = 0.001;
    c[10].Scale[3] = 1e-6;
    c[10].Extra = {{5, "Tcr/K = ", CriticalField::TcRackett}};

    c[11] = Entry("Polynomial", 2, "rho(L) = A + B T +  C  T^2 +  D T^3 ", M::LeastSquares, 4,
                  {600, 1, -0.001f, -1e-6f});
    c[11].Scale[0] = 10;
    c[11].Scale[2] = 0.001;
    c[11].Scale[3] = 1e-6;

    c[12] = Reserved();
    c[13] = Reserved();

    c[14] = Entry("MAJER equation", 3, "delta(LV)h = A*(1-Tr)^beta  exp(-alpha Tr)", M::LeastSquares, 3,
                  {30000, 0.3f, 0.3f});
    // The parameter order is A, alpha, beta, although beta comes first in the formula text.
    c[14].RowNames[1] = "alpha = ";
    c[14].RowNames[2] = "beta = ";
    c[14].Scale[0] = 1000;
    c[14].Extra = {{3, "Tcr/K = ", CriticalField::TcDhv}};

    c[15] = Entry("DIPPR equation", 3, "delta(LV)h = A*(1-Tr)^(B + C*Tr + D*Tr^2 + E*Tr^3)",
                  M::LeastSquares, 5, {30000, 0.3f, 0.3f, 0, 0});
    c[15].Scale[0] = 1000;
    c[15].FixedByDefault[3] = true;
    // D and E are held at 0, which leaves the exponent B + C Tr.
    c[15].FixedByDefault[4] = true;
    c[15].Extra = {{5, "Tcr/K = ", CriticalField::TcDhv}};

    c[16] = Entry("Polynomial", 4, "cp = A + B T +  C  T^2 +  D T^3 +  E T^4", M::LeastSquares, 5,
                  {20, 0.02f, -1e-5f, -1e-8f, 0});
    c[16].Scale[2] = 1e-5;
    c[16].Scale[3] = 1e-8;
    c[16].Scale[4] = 1e-11;
    c[16].FixedByDefault[4] = true;

    c[17] = Entry("SHOMATE equation", 4, "cp = A + B T +  C T^2 + DT^3 +  E/ (T^2)", M::LeastSquares, 5,
                  {30, 0.2f, -2e-5f, -1e-8f, -1000000});
    c[17].Scale[2] = 1e-5;
    c[17].Scale[3] = 1e-8;
    c[17].Scale[4] = 1000000;

    c[18] = Entry("DIPPR equation", 4, "cp = A + B*((C/T)/sinh(C/T))^2 + D*((E/T)/cosh(E/T))^2",
                  M::LeastSquares, 5, {60, 300, 1500, 200, 500});
    c[18].Scale = {1000, 1000, 1000, 1000, 1000, 1, 1};

    // Parameter count 0 is not final: SelectCatalogueModel works it out from the active points.
    c[19] = Entry("Cubic spline                   (interpolation method)", 0, nullptr, M::AkimaSpline, 0, {});
    return c;
}

} // namespace

const FitModelEntry& FitCatalogue(int model)
{
    // Built once and kept until the program ends, so returned references stay valid. A model
    // outside 0..19, negative ones included, makes at() throw std::out_of_range.
    static const std::array<FitModelEntry, FitModelCount> catalogue = BuildCatalogue();
    return catalogue.at(model);
}

std::string FormulaText(int model, bool lg)
{
    const FitModelEntry& e = FitCatalogue(model);
    // Models without an lg text fall back to their only form. The null check matters because a
    // std::string must not be built from a null pointer.
    const char* text = lg && e.FormulaLg ? e.FormulaLg : e.Formula;
    return text ? text : "";
}

int SplineParameterCount(int nPts, int inactiveCount)
{
    // n active points have n - 1 intervals with four coefficients each: 10 points with 2 inactive
    // give 4 * 7 = 28.
    return 4 * (nPts - inactiveCount - 1);
}

std::array<float, MaxFitPar + 1> StartValues(int model, bool lg, double substanceTc, double TcFKT)
{
    const FitModelEntry& e = FitCatalogue(model);
    std::array<float, MaxFitPar + 1> start{};
    for (int k = 1; k <= MaxFitPar; ++k)
        start[k] = lg ? e.StartLg[k - 1] : e.Start[k - 1];
    // Needs B in start[2] already, so it follows the loop. For Tc = 500 the ln form gives 1.8 *
    // -5000 / 500 + 2.67 = -15.33, the lg form with B = -3000 gives -8.13. At 10 K or below the
    // division is skipped.
    if (model == 5 && substanceTc > MinTcForThodosD) // decadic Thodos relation in either form
        start[4] = static_cast<float>(start[2] * ThodosFactor / substanceTc + ThodosOffset);
    // For TcFKT = 540 this gives B = -3600.
    if (model == 6)
        start[2] = static_cast<float>(TcFKT * ThodosBPerTc / ThodosFactor);
    return start;
}

std::vector<std::string> StartTexts(int model, bool lg, double substanceTc, double TcFKT)
{
    const FitModelEntry& e = FitCatalogue(model);
    std::vector<std::string> texts;
    if (e.Method == FitMethod::LinearRegression)
        return std::vector<std::string>(e.NPar, " 0");
    const auto start = StartValues(model, lg, substanceTc, TcFKT);
    for (int k = 1; k <= e.NPar; ++k)
        texts.push_back(Str(start[k]));
    // The loop wrote four texts for NPar = 4; the fourth is replaced by the dash and E is
    // appended, which makes five rows.
    if (model == 6) { // the derived D, then E in row 4
        texts[3] = " -";
        texts.push_back(Str(start[5]));
    }
    return texts;
}

void SelectCatalogueModel(FitSetup& fit, int model, double substanceTc)
{
    const FitModelEntry& e = FitCatalogue(model);
    if (e.Reserved)
        return;
    fit.FitModel = model;
    // The spline takes only its model number and parameter count; b, Scale and the flags keep what
    // the previous model left there.
    if (e.Method == FitMethod::AkimaSpline) {
        fit.NPar = SplineParameterCount(fit.pointCount(), fit.pointCount() - fit.activeCount());
        return;
    }
    fit.NPar = e.NPar;
    // Reads fit.Lg and fit.Crit, so both must be filled before the selection.
    const auto start = StartValues(model, fit.lgForm(model), substanceTc, fit.Crit.TcFKT);
    fit.b = {};
    fit.sd = {};
    // Runs over all seven elements, not just NPar, so that no flag or scale factor of the previous
    // model survives.
    for (int k = 1; k <= MaxFitPar; ++k) {
        fit.Scale[k] = e.Scale[k - 1];
        fit.Fix[k] = e.FixedByDefault[k - 1];
        fit.TermRemoved[k] = e.FixedByDefault[k - 1];
        fit.b[k] = k <= fit.NPar ? start[k] : 0;
    }
    // The loop copied the fixed flag of row 3, the derived D, into element 4. Without this line E
    // would be held at its start value.
    if (model == 6) // the engine's fourth parameter is E of row 4
        fit.Fix[4] = e.FixedByDefault[4];
}
