/*
 * Evaluates heat capacity from five-coefficient blocks, either as a polynomial or as a sinh/cosh
 * expression. For liquid and solid the size of the coefficients picks the form; for the ideal gas
 * the caller does. Both paths compute in double and narrow to float only after a range check. The
 * condensed path rewrites the shared CpFormLimit on each call, while the polynomial branch choice
 * is also exported so that the ideal-gas integrals follow the same expression.
 */
#include "engine/HeatCapacity.h"

#include "engine/HyperbolicFunctions.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"

#include <cfloat>
#include <cmath>
#include <string>

namespace {

const char* const HeliumCasNo = "7440-59-7";
constexpr float HeliumCpFormLimit = 500;
constexpr float UsualCpFormLimit = 100;
constexpr float CondensedQuarticLimit = 10; // |C4| below: the T^4 form of cp(L), cp(S)
constexpr float IdealGasQuarticLimit = 1;   // |C4| below: the T^4 form of the ideal gas
constexpr double LowTemperatureLimit = 1.5; // K; below, cp of the ideal gas tends to C0

// Tested before narrowing, because converting a double beyond the float range is undefined; NaN
// fails too.
bool FitsSingle(double value) { return std::isfinite(value) && std::fabs(value) <= FLT_MAX; }

std::string Trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    // A blank string must return here, since substr at npos would throw.
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

void SetCpFormLimit()
{
    CpFormLimit = Trimmed(CurSubstance.CasNo) == HeliumCasNo ? HeliumCpFormLimit : UsualCpFormLimit;
}

CpPolynomialBranch PolynomialBranch(const CpBlock& block, float quarticLimit)
{
    // Must come first: C = {0, 30, 0.01, 0, 0} at 300 K gives 30 + 3 = 33 here, but would also
    // pass the quartic test and give 9900.
    if (std::fabs(block.C[0]) < 1e-8f)
        return CpPolynomialBranch::InverseSquareNoConstant;
    if (std::fabs(block.C[4]) < quarticLimit)
        return CpPolynomialBranch::QuarticPower;
    return CpPolynomialBranch::InverseSquare;
}

double Polynomial(const CpBlock& b, float quarticLimit, double T)
{
    const auto& C = b.C;
    switch (PolynomialBranch(b, quarticLimit)) {
    case CpPolynomialBranch::InverseSquareNoConstant:
        return C[1] + C[2] * T + C[3] * T * T + C[4] / (T * T);
    case CpPolynomialBranch::QuarticPower:
        return C[0] + T * (C[1] + T * (C[2] + T * (C[3] + T * C[4])));
    case CpPolynomialBranch::InverseSquare:
        break;
    }
    return C[0] + T * (C[1] + T * (C[2] + T * C[3])) + C[4] / (T * T);
}

// C0 + C1 (x1 / sinh x1)^2 + C3 (x2 / cosh x2)^2 with x1 = C2 / T, x2 = C4 / T; err when a
// hyperbolic function has no value.
double SinhCosh(const CpBlock& b, double T, bool& err)
{
    const auto& C = b.C;
    const double x1 = C[2] / T, x2 = C[4] / T;
    bool sinhErr = false, coshErr = false;
    const double sinhX1 = SinhX(x1, sinhErr);
    const double coshX2 = CoshX(x2, coshErr);
    // sinh x1 is 0 when C2 is 0, which would make r1 0/0. Overflow sets the flags instead: C2 =
    // 1500 at 2 K gives x1 = 750, past the limit near 709.
    err = sinhErr || coshErr || sinhX1 == 0;
    if (err)
        return 0;
    const double r1 = x1 / sinhX1, r2 = x2 / coshX2;
    return C[0] + C[1] * r1 * r1 + C[3] * r2 * r2;
}

// Liquid and solid: polynomial while |C2| stays below CpFormLimit, else sinh/cosh.
float CondensedCp(const CpBlock& b, double T)
{
    // Must precede the comparison, as the limit depends on the current substance.
    SetCpFormLimit();
    bool err = false;
    const double cp = std::fabs(b.C[2]) < CpFormLimit ? Polynomial(b, CondensedQuarticLimit, T)
                                                      : SinhCosh(b, T, err);
    return !err && FitsSingle(cp) ? static_cast<float>(cp) : 0.0f;
}

} // namespace

CpPolynomialBranch IdealGasPolynomialBranch()
{
    return PolynomialBranch(CurSubstance.CpIdPoly, IdealGasQuarticLimit);
}

float CpLiquidDb(double T) { return CondensedCp(CurSubstance.CpL, T); }

float CpSolidDb(double T) { return CondensedCp(CurSubstance.CpS, T); }

float CpIdealGasDb(double T, int form, bool& err)
{
    err = false;
    double cp = 0;
    bool failed = false;
    if (form == CpIdFormPolynomial)
        cp = Polynomial(CurSubstance.CpIdPoly, IdealGasQuarticLimit, T);
    else if (form == CpIdFormSinhCosh)
        cp = SinhCosh(CurSubstance.CpIdSinh, T, failed);
    // Form 0 leaves cp at 0 and returns here with err false.
    if (!failed && FitsSingle(cp))
        return static_cast<float>(cp);

    // Reached for either form, yet C0 is taken from the sinh/cosh block.
    const float fallback = T < LowTemperatureLimit ? CurSubstance.CpIdSinh.C[0] : 0.0f;
    err = fallback == 0;
    return fallback;
}
