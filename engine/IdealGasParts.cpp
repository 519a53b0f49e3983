#include "engine/IdealGasParts.h"

#include "engine/HeatCapacity.h"
#include "engine/HyperbolicFunctions.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr double StandardT = 298.15;  // K, temperature of the formation data
constexpr double MinSinhCoshT = 0.1;  // K

struct Integrals {
    double h = 0; // integral of cp dT from To to T
    double s = 0; // integral of cp / T dT from To to T
};

// Antiderivatives of the polynomial forms, in the branch that CpIdealGasDb evaluates, in
// Horner form: h(T) = int cp dT and sPoly(T) = int cp / T dT less its logarithmic term,
// whose coefficient is lnCoefficient (C0, or C1 without a constant).
struct PolynomialAntiderivative {
    double h = 0, sPoly = 0;
};
double LogCoefficient(const std::array<float, 5>& C, CpPolynomialBranch branch)
{
    return branch == CpPolynomialBranch::InverseSquareNoConstant ? C[1] : C[0];
}
PolynomialAntiderivative PolynomialAt(const std::array<float, 5>& C, CpPolynomialBranch branch, double T)
{
    const double c0 = C[0], c1 = C[1], c2 = C[2], c3 = C[3], c4 = C[4];
    switch (branch) {
    case CpPolynomialBranch::InverseSquareNoConstant: // C1 + C2 T + C3 T^2 + C4 / T^2
        return {T * (c1 + T * (c2 / 2 + T * (c3 / 3))) - c4 / T,
                T * (c2 + T * (c3 / 2)) - c4 / 2 / (T * T)};
    case CpPolynomialBranch::InverseSquare: // C0 + C1 T + C2 T^2 + C3 T^3 + C4 / T^2
        return {T * (c0 + T * (c1 / 2 + T * (c2 / 3 + T * (c3 / 4)))) - c4 / T,
                T * (c1 + T * (c2 / 2 + T * (c3 / 3))) - c4 / 2 / (T * T)};
    case CpPolynomialBranch::QuarticPower: // C0 + C1 T + C2 T^2 + C3 T^3 + C4 T^4
        break;
    }
    return {T * (c0 + T * (c1 / 2 + T * (c2 / 3 + T * (c3 / 4 + T * (c4 / 5))))),
            T * (c1 + T * (c2 / 2 + T * (c3 / 3 + T * (c4 / 4))))};
}

// The terms at the reference temperature To depend only on To and the heat-capacity
// coefficients; they are kept from the last call and formed again when any of them changes.
struct ReferenceTerms {
    double To = 0;
    int form = -1;
    std::array<float, 5> coefficients{};
    CpPolynomialBranch branch{};
    PolynomialAntiderivative polynomial;
    bool enthalpyOk = false, entropyOk = false;
    double sinhCoshH = 0, sinhCoshS = 0, lnTo = 0;
};
ReferenceTerms CachedReference;

// Hyperbolic functions of one temperature for the sinh/cosh integrals.
struct SinhCoshTerms {
    double x, y;          // C2 / T, C4 / T
    double cothX, tanhY;
    double sinhX, coshY;
};

// coth x and tanh y, the terms of the enthalpy; false when one has no value.
bool EnthalpyTerms(double T, SinhCoshTerms& t)
{
    const auto& C = CurSubstance.CpIdSinh.C;
    t.x = C[2] / T;
    t.y = C[4] / T;
    bool errCoth = false, errTanh = false;
    t.cothX = CothX(t.x, errCoth);
    t.tanhY = TanhX(t.y, errTanh);
    return !errCoth && !errTanh;
}

// sinh x and cosh y, the terms of the entropy; false when one has no value or is not
// positive (no logarithm).
bool EntropyTerms(SinhCoshTerms& t)
{
    bool errSinh = false, errCosh = false;
    t.sinhX = SinhX(t.x, errSinh);
    t.coshY = CoshX(t.y, errCosh);
    return !errSinh && !errCosh && t.sinhX > 0 && t.coshY > 0;
}

// int C1 (x / sinh x)^2 dT = C1 C2 coth x,  int C3 (y / cosh y)^2 dT = -C3 C4 tanh y
double SinhCoshEnthalpy(const SinhCoshTerms& t)
{
    const auto& C = CurSubstance.CpIdSinh.C;
    const double C1 = C[1], C2 = C[2], C3 = C[3], C4 = C[4];
    return C1 * C2 * t.cothX - C3 * C4 * t.tanhY;
}

// int C1 (x / sinh x)^2 / T dT = C1 (x coth x - ln sinh x),
// int C3 (y / cosh y)^2 / T dT = -C3 (y tanh y - ln cosh y)
double SinhCoshEntropy(const SinhCoshTerms& t)
{
    const double C1 = CurSubstance.CpIdSinh.C[1], C3 = CurSubstance.CpIdSinh.C[3];
    return C1 * (t.x * t.cothX - std::log(t.sinhX)) - C3 * (t.y * t.tanhY - std::log(t.coshY));
}

// The reference terms for To and the selected form, formed again only when they changed.
const ReferenceTerms& Reference(double To, int form)
{
    const auto& C = form == CpIdFormPolynomial ? CurSubstance.CpIdPoly.C : CurSubstance.CpIdSinh.C;
    ReferenceTerms& ref = CachedReference;
    if (ref.form == form && ref.To == To && ref.coefficients == C)
        return ref;
    ref.To = To;
    ref.form = form;
    ref.coefficients = C;
    if (form == CpIdFormPolynomial) {
        ref.branch = IdealGasPolynomialBranch();
        ref.polynomial = PolynomialAt(C, ref.branch, To);
    } else {
        SinhCoshTerms terms{};
        ref.enthalpyOk = EnthalpyTerms(To, terms);
        ref.sinhCoshH = ref.enthalpyOk ? SinhCoshEnthalpy(terms) : 0;
        ref.entropyOk = ref.enthalpyOk && EntropyTerms(terms);
        ref.sinhCoshS = ref.entropyOk ? SinhCoshEntropy(terms) : 0;
        ref.lnTo = std::log(To);
    }
    return ref;
}

// Exact integrals of the polynomial forms from To to T.
Integrals PolynomialIntegrals(double T, double To)
{
    const ReferenceTerms& ref = Reference(To, CpIdFormPolynomial);
    const PolynomialAntiderivative at = PolynomialAt(ref.coefficients, ref.branch, T);
    return {at.h - ref.polynomial.h,
            LogCoefficient(ref.coefficients, ref.branch) * std::log(T / To) + (at.sPoly - ref.polynomial.sPoly)};
}

} // namespace

void RefStateValues(double p, double& hRef, double& sRef)
{
    switch (RefMode) {
    case 1:
        hRef = 0;
        sRef = 0;
        break;
    case 2:
        hRef = CurSubstance.DHf;
        sRef = CurSubstance.S0;
        RefP = static_cast<float>(NormalPressure);
        RefT = static_cast<float>(StandardT);
        break;
    case 10:
        hRef = CurSubstance.DHf;
        sRef = (static_cast<double>(CurSubstance.DHf) - CurSubstance.DGf) / StandardT;
        RefP = static_cast<float>(NormalPressure);
        RefT = static_cast<float>(StandardT);
        break;
    default:
        break;
    }
    if (RefP == 0)
        RefP = static_cast<float>(NormalPressure);
    if (p > 0)
        sRef -= R_GAS * std::log(p / RefP);
}

void CalcIdealGasParts(double T, double p, double& h, double& s, double& cp, bool& err)
{
    err = false;
    double hRef = 0, sRef = 0;
    RefStateValues(p, hRef, sRef);
    const double To = RefT;

    bool cpErr = false;
    cp = CpIdealGasDb(T, CpIdForm, cpErr);
    err = cpErr;

    double hIdeal = 0, sIdeal = 0;
    if (CpIdForm == CpIdFormPolynomial) {
        const Integrals i = PolynomialIntegrals(T, To);
        hIdeal = i.h + hRef;
        sIdeal = i.s + sRef;
    } else if (CpIdForm == CpIdFormSinhCosh) {
        SinhCoshTerms at{};
        const ReferenceTerms& ref = Reference(To, CpIdFormSinhCosh);
        if (T <= MinSinhCoshT || !EnthalpyTerms(T, at) || !ref.enthalpyOk) {
            err = true;
            return;
        }
        const double C0 = CurSubstance.CpIdSinh.C[0];
        hIdeal = C0 * (T - To) + SinhCoshEnthalpy(at) - ref.sinhCoshH + hRef;
        // The enthalpy stands before the logarithms of the entropy are tried.
        if (!EntropyTerms(at) || !ref.entropyOk) {
            if (std::isfinite(hIdeal))
                h = hIdeal;
            err = true;
            return;
        }
        sIdeal = C0 * (std::log(T) - ref.lnTo) + SinhCoshEntropy(at) - ref.sinhCoshS + sRef;
    } else {
        // Without a heat-capacity form nothing is integrated: the caller's values get the
        // reference constants only.
        hIdeal = h;
        sIdeal = s;
    }
    if (!std::isfinite(hIdeal) || !std::isfinite(sIdeal)) {
        err = true;
        return;
    }
    h = hIdeal + RefH;
    s = sIdeal + RefS;
}

std::string ReferenceValueRefusal(ReferenceValue which, double value)
{
    struct Rule {
        const char* name;
        const char* unit;
        double largest;           // of the precision the value is kept in
        const char* largestText;
    };
    constexpr double LargestSingle = std::numeric_limits<float>::max();
    constexpr double LargestDouble = std::numeric_limits<double>::max();
    static constexpr Rule Rules[] = {
        {"the reference temperature To", "K", LargestSingle, "3.402823E+38"},
        {"the reference pressure po", "kPa", LargestSingle, "3.402823E+38"},
        {"the temperature of the surroundings T(surr)", "K", LargestDouble, "1.797693E+308"},
        {"the pressure of the surroundings p(surr)", "kPa", LargestDouble, "1.797693E+308"},
    };
    const Rule& rule = Rules[static_cast<int>(which)];
    if (value > 0 && value <= rule.largest)
        return {};
    const std::string bound = value > 0 ? std::string(" must be at most ") + rule.largestText + " "
                                        : std::string(" must be greater than 0 ");
    return rule.name + bound + rule.unit;
}
