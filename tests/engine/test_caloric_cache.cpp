// The caloric functions keep the ambient state, the ideal-gas reference terms and the
// parameter derivatives at the last T between calls, and the saturated volumes at T are kept
// for the temperatures of the last calls. Whatever changes between two calls (reference
// state, heat-capacity form and coefficients, ambient state, substance, equation and its
// constants, the registers, the vapour-pressure start), every output and every working
// register must be those of the procedures run one after another without anything kept, and
// the ideal-gas parts those of their closed-form integrals written out here term by term.
#include "engine/CubicEos.h"
#include "engine/EosDerivatives.h"
#include "engine/EosFlags.h"
#include "engine/IdealGasParts.h"
#include "engine/SaturationEos.h"
#include "engine/StateProperties.h"
#include "engine/StateTp.h"
#include "test_caloric_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace caloric_test;

namespace {

struct Caloric {
    double h = 0, u = 0, s = 0, g = 0, a = 0, cp = 0, cv = 0, cpIdeal = 0, eH = 0, eU = 0, w = 0;
    int err = 0;
    // working registers after the call
    std::array<double, 4> roots{};
    double eosA = 0, eosB = 0, eosC = 0, eosD = 0, virialB = 0;
    int phaseCode = 0;

    void keepRegisters()
    {
        roots = EosRoots;
        eosA = EosA;
        eosB = EosB;
        eosC = EosC;
        eosD = EosD;
        virialB = VirialBLast;
        phaseCode = PhaseCode;
    }
};

// The functions, then the saturated volumes at T, as the caloric isochore asks for them.
Caloric FromEngine(double T, double p, double v, int ph)
{
    Caloric c;
    CalcFunctionsTp(T, p, v, ph, c.h, c.u, c.s, c.g, c.a, c.cp, c.cv, c.cpIdeal, c.eH, c.eU, c.w, c.err);
    SaturationRootsAt(T);
    c.keepRegisters();
    return c;
}

// h and s of one phase from its ideal-gas parts and residual columns.
void PhaseEnergies(int ph, double T, double p, double v, double& h, double& s, double& cpIdeal, Caloric& c)
{
    bool idErr = false;
    double hIdG = 0, sIdG = 0;
    CalcIdealGasParts(T, p, hIdG, sIdG, cpIdeal, idErr);
    ASSERT_FALSE(idErr);
    Deriv1Array d1{};
    Deriv2Array d2{};
    PropsArray props{};
    CalcStateProperties(ph, T, p, v, d1, d2, props);
    h = hIdG + R_GAS * props[ph][4];
    s = sIdG + R_GAS * props[ph][3];
    c.cp = props[ph][9];
    c.cv = props[ph][8];
    c.w = props[ph][10];
}

// The parameter derivatives are kept for the last temperature only: a call at another
// temperature in between makes the next call at T form them again.
void FormAgainAt(double T)
{
    double aT, aTT, bT, bTT, cT, cTT, dT, dTT, gT, gTT;
    CalcEosParamsT(T + 7);
    EosParamDerivativesT(T + 7, aT, aTT, bT, bTT, cT, cTT, dT, dTT, gT, gTT);
}

// The same steps, each procedure run in turn: the state, the ambient state solved there and
// then, and the saturation search at T that leaves the saturated volumes.
Caloric Fresh(double T, double p, double v, int ph)
{
    Caloric c;
    FormAgainAt(T);
    PhaseEnergies(ph, T, p, v, c.h, c.s, c.cpIdeal, c);
    const double cp = c.cp, cv = c.cv, w = c.w;
    c.u = c.h - p * v;
    c.g = c.h - T * c.s;
    c.a = c.g - p * v;

    const double TAmb = AmbientT, pAmb = AmbientP;
    double cpAmb = 0, hAmb = 0, sAmb = 0;
    bool idErr = false;
    double hIdG = 0, sIdG = 0;
    CalcIdealGasParts(TAmb, pAmb, hIdG, sIdG, cpAmb, idErr);
    int hasL = 0, hasV = 0, nRoots = 0, err = 0;
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0, balance = 0, area1 = 0, area2 = 0;
    std::string msg;
    CalcStateTp(TAmb, pAmb, PhaseCode, hasL, hasV, rhoV, rhoL, vV, vL, nRoots, balance, area1, area2, msg, err);
    EXPECT_EQ(err, 0);
    const double vAmb = hasV != 0 ? vV : vL;
    PhaseEnergies(hasV != 0 ? PhaseRowVapour : PhaseRowLiquid, TAmb, pAmb, vAmb, hAmb, sAmb, cpAmb, c);
    c.cp = cp;
    c.cv = cv;
    c.w = w;
    c.eH = (c.h - hAmb) - TAmb * (c.s - sAmb);
    c.eU = (c.u - (hAmb - pAmb * vAmb)) - TAmb * (c.s - sAmb) + pAmb * (v - vAmb);

    CalcEosParamsT(T);
    CalcPsatEos(T, balance, area1, area2, err);
    c.keepRegisters();
    return c;
}

void ExpectIdentical(const Caloric& got, const Caloric& want, const std::string& where)
{
    SCOPED_TRACE(where);
    const double gotValues[] = {got.h, got.u, got.s, got.g, got.a, got.cp, got.cv, got.cpIdeal, got.eH, got.eU, got.w,
                                got.roots[1], got.roots[2], got.roots[3], got.eosA, got.eosB, got.eosC, got.eosD,
                                got.virialB};
    const double wantValues[] = {want.h, want.u, want.s, want.g, want.a, want.cp, want.cv, want.cpIdeal, want.eH,
                                 want.eU, want.w, want.roots[1], want.roots[2], want.roots[3], want.eosA, want.eosB,
                                 want.eosC, want.eosD, want.virialB};
    for (std::size_t i = 0; i < std::size(gotValues); ++i)
        EXPECT_EQ(gotValues[i], wantValues[i]) << "value " << i;
    EXPECT_EQ(got.err, want.err);
    EXPECT_EQ(got.phaseCode, want.phaseCode);
}

// The reference values of RefMode at pressure p, written out.
void ReferenceValues(double p, double& hRef, double& sRef, double& To)
{
    hRef = RefMode == 1 ? 0 : CurSubstance.DHf;
    sRef = RefMode == 1    ? 0
           : RefMode == 2 ? CurSubstance.S0
                          : (double(CurSubstance.DHf) - CurSubstance.DGf) / 298.15;
    To = RefMode == 1 ? double(RefT) : double(298.15f);
    const double pRef = RefMode == 1 && RefP != 0 ? double(RefP) : double(101.325f);
    sRef -= R * std::log(p / pRef);
}

// Ideal-gas h and s by their integrals term by term: the quartic polynomial
// sum Cn T^n, or C0 + C1 (x / sinh x)^2 + C3 (y / cosh y)^2 with x = C2 / T, y = C4 / T.
void IdealGasByHand(double T, double p, double& h, double& s, double& scale)
{
    double hRef = 0, sRef = 0, To = 0;
    ReferenceValues(p, hRef, sRef, To);
    h = hRef + RefH;
    s = sRef + RefS;
    scale = std::fabs(h) + std::fabs(s);
    // the stored single-precision coefficients, computed with in double precision
    const auto inDouble = [](const std::array<float, 5>& c) { return std::array<double, 5>{c[0], c[1], c[2], c[3], c[4]}; };
    if (CpIdForm == CpIdFormPolynomial) {
        const auto C = inDouble(CurSubstance.CpIdPoly.C);
        h += C[0] * (T - To);
        s += C[0] * std::log(T / To);
        for (int n = 1; n <= 4; ++n) {
            const double hTerm = C[n] / (n + 1) * (std::pow(T, n + 1) - std::pow(To, n + 1));
            const double sTerm = C[n] / n * (std::pow(T, n) - std::pow(To, n));
            h += hTerm;
            s += sTerm;
            scale += std::fabs(C[n]) / (n + 1) * (std::pow(T, n + 1) + std::pow(To, n + 1)) + std::fabs(sTerm);
        }
    } else {
        const auto C = inDouble(CurSubstance.CpIdSinh.C);
        const auto enthalpy = [&](double t) {
            return C[1] * C[2] / std::tanh(C[2] / t) - C[3] * C[4] * std::tanh(C[4] / t);
        };
        const auto entropy = [&](double t) {
            const double x = C[2] / t, y = C[4] / t;
            return C[1] * (x / std::tanh(x) - std::log(std::sinh(x))) - C[3] * (y * std::tanh(y) - std::log(std::cosh(y)));
        };
        h += C[0] * (T - To) + enthalpy(T) - enthalpy(To);
        s += C[0] * std::log(T / To) + entropy(T) - entropy(To);
        scale += std::fabs(C[0] * T) + std::fabs(enthalpy(T)) + std::fabs(enthalpy(To)) + std::fabs(entropy(T))
                 + std::fabs(entropy(To));
    }
    scale += std::fabs(h) + std::fabs(s);
}

struct Change {
    const char* what;
    std::function<void()> apply;
};

// Changes applied one after another; each is followed by calls at several states.
const Change Changes[] = {
    {"Peng-Robinson, constant cp", [] { SelectPropane(6); }},
    {"reference temperature", [] { RefT = 273.15f; }},
    {"reference pressure", [] { RefP = 200; }},
    {"reference offsets", [] { RefH = 1500; RefS = -12; }},
    {"reference mode 2", [] { CurSubstance.DHf = -104680; CurSubstance.S0 = 270.31f; RefMode = 2; }},
    {"reference mode 10", [] { CurSubstance.DGf = -24390; RefMode = 10; }},
    {"cp polynomial", [] { RefMode = 1; RefT = 298.15f; CurSubstance.CpIdPoly.C = {31.986f, 0.0426622f, 4.99785e-4f, -6.56268e-7f, 2.56006e-10f}; }},
    {"one cp coefficient", [] { CurSubstance.CpIdPoly.C[3] = -6.5e-7f; }},
    {"cp sinh/cosh form", [] { CurSubstance.CpIdSinh.C = {59.2f, 176.3f, 844.3f, 111.5f, 2482.7f}; CpIdForm = CpIdFormSinhCosh; }},
    {"sinh/cosh coefficient", [] { CurSubstance.CpIdSinh.C[2] = 850; }},
    {"back to the polynomial", [] { CpIdForm = CpIdFormPolynomial; }},
    {"ambient temperature", [] { AmbientT = 288.15; }},
    {"ambient pressure", [] { AmbientP = 1000; }},
    {"ambient liquid", [] { AmbientP = 5000; }},
    {"critical temperature", [] { CurSubstance.Tc = 372; int err = 0; CalcEosConstants(6, err); }},
    {"molar mass", [] { CurSubstance.M = 46; }},
    {"vapour-pressure start", [] { CurSubstance.August = {9.5f, -2100}; VpEqNo = 5; }},
    {"Soave", [] { eos_test::SelectEos(5); int err = 0; CalcEosConstants(5, err); }},
    {"Redlich-Kwong constants changed", [] { EosConst[EosPos::A0] *= 1.01; }},
    {"Soave slope m", [] { EosConst[EosPos::AExp] *= 0.98; }},
    {"co-volume", [] { EosConst[EosPos::B0] *= 1.02; }},
    {"power law of a and b", [] { AlphaType = 1; EosConst[EosPos::AExp] = -0.5; EosConst[EosPos::BExp] = 0.01; }},
    {"sign of a zero exponent", [] { EosConst[EosPos::BExp] = 0; EosConst[EosPos::CExp] = -0.0; }},
    {"critical temperature alone", [] { AlphaType = 2; EosConst[EosPos::AExp] = 0.5; CurSubstance.Tc = 365; }},
    {"c and d", [] { EosConst[EosPos::C0] = 0.02; EosConst[EosPos::D0] = -0.004; }},
    {"equation number alone", [] { EosNo = 4; }},
    {"substance", [] { SelectPropane(6); CurSubstance.Tc = 380; CurSubstance.Pc = 4000; CurSubstance.Omega = 0.2f; int err = 0; CalcEosConstants(6, err); }},
    {"Pitzer-Curl virial", [] { eos_test::SelectEos(16); int err = 0; CalcEosConstants(16, err); }},
    {"Dorak / Qe", [] { SelectPropane(7); }},
    {"Peng-Robinson again", [] { eos_test::SelectEos(6); int err = 0; CalcEosConstants(6, err); }},
};

struct StateAt {
    double T, p;
    bool liquid;
};
// The last but one lies at propane's critical point, where the saturation search only sets the
// critical volumes.
const StateAt States[] = {{350, 1000, false}, {300, 5000, true}, {400, 6000, false}, {250, 50, false},
                          {Tc, pc, false},   {350, 1000, false}};

double VolumeAt(const StateAt& st)
{
    int hasL = 0, hasV = 0, nRoots = 0, err = 0;
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0, bal = 0, a1 = 0, a2 = 0;
    std::string msg;
    CalcStateTp(st.T, st.p, PhaseCode, hasL, hasV, rhoV, rhoL, vV, vL, nRoots, bal, a1, a2, msg, err);
    return st.liquid && hasL != 0 ? vL : vV;
}

} // namespace

TEST(CaloricCache, EveryChangeBetweenCallsGivesTheFreshResult)
{
    for (const Change& change : Changes) {
        change.apply();
        for (const StateAt& st : States) {
            const std::string where = std::string(change.what) + " at " + std::to_string(st.T) + " K, "
                                      + std::to_string(st.p) + " kPa";
            // twice: the second call finds what the first one kept; each after the state's
            // solution, as callers make it (it leaves B(T) for the virial forms)
            for (int call = 0; call < 2; ++call) {
                const double v = VolumeAt(st);
                const int ph = st.liquid && v < VcCalc ? PhaseRowLiquid : PhaseRowVapour;
                const Caloric got = FromEngine(st.T, st.p, v, ph);
                VolumeAt(st);
                const Caloric want = Fresh(st.T, st.p, v, ph);
                ExpectIdentical(got, want, where);
            }
        }
    }
}

TEST(CaloricCache, IdealGasPartsFollowEveryReferenceAndCpChange)
{
    for (const Change& change : Changes) {
        change.apply();
        for (const double T : {150.0, 298.15, 420.0, 900.0}) {
            SCOPED_TRACE(std::string(change.what) + " at " + std::to_string(T) + " K");
            double h = 0, s = 0, cp = 0, hHand = 0, sHand = 0, scale = 0;
            bool err = false;
            CalcIdealGasParts(T, 500, h, s, cp, err);
            ASSERT_FALSE(err);
            IdealGasByHand(T, 500, hHand, sHand, scale);
            EXPECT_NEAR(h, hHand, 1e-12 * scale);
            EXPECT_NEAR(s, sHand, 1e-12 * scale);
        }
    }
}

// The derivatives of the parameters at T are kept for the next state at the same T. Each
// change of the equation, its constants or the substance comes between a state at T and the
// next one at the same T; every derivative and property must be those formed again.
TEST(CaloricCache, PropertiesAtTheSameTemperatureFollowEveryChange)
{
    struct Properties {
        std::array<double, 10> params{};
        bool formed = false;
        Deriv1Array d1{};
        Deriv2Array d2{};
        PropsArray props{};
    };
    const auto at = [](const StateAt& st, bool formAgain) {
        const double v = VolumeAt(st);
        const int ph = st.liquid && v < VcCalc ? PhaseRowLiquid : PhaseRowVapour;
        if (formAgain) {
            FormAgainAt(st.T);
            VolumeAt(st);
        }
        Properties r;
        auto& x = r.params;
        CalcStateProperties(ph, st.T, st.p, v, r.d1, r.d2, r.props);
        r.formed = EosParamDerivativesT(st.T, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9]);
        return r;
    };
    const auto bits = [](const auto& x) {
        std::vector<unsigned char> b(sizeof(x));
        std::memcpy(b.data(), &x, sizeof(x));
        return b;
    };
    SelectPropane(6);
    for (const Change& change : Changes) {
        for (const StateAt& st : States) {
            at(st, false);   // kept for st.T
            change.apply();
            const std::string where = std::string(change.what) + " at " + std::to_string(st.T) + " K";
            SCOPED_TRACE(where);
            const Properties got = at(st, false), want = at(st, true);
            EXPECT_EQ(got.formed, want.formed);
            EXPECT_EQ(bits(got.params), bits(want.params));
            EXPECT_EQ(bits(got.d1), bits(want.d1));
            EXPECT_EQ(bits(got.d2), bits(want.d2));
            EXPECT_EQ(bits(got.props), bits(want.props));
        }
    }
}

// Other procedures leave parameters of their own in EosA..EosD (a virial coefficient, the
// pressure at another state), and the windows write the constants and the critical data
// without forming the parameters again: the derivatives at T are formed from what the
// registers, the constants and the critical data hold when they are asked for.
TEST(CaloricCache, ParameterDerivativesFollowTheRegistersAndConstants)
{
    using Derivatives = std::array<double, 10>;
    const auto derivatives = [](double T) {
        Derivatives x{};
        EosParamDerivativesT(T, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9]);
        return x;
    };
    const Change between[] = {
        {"a and b scaled", [] { EosA *= 1.1; EosB *= 1.1; }},
        {"a and b of the other sign", [] { EosA = -EosA; EosB = -EosB; }},
        {"Soave slope m", [] { EosConst[EosPos::AExp] *= 1.05; }},
        {"factor a0", [] { EosConst[EosPos::A0] *= 1.05; }},
        {"exponent of c", [] { EosConst[EosPos::CExp] = 0.02; }},
        {"critical temperature", [] { CurSubstance.Tc += 2; }},
        {"alpha form", [] { AlphaType = 1; }},
    };
    for (const Change& change : between) {
        SelectPropane(6);
        EosConst[EosPos::BExp] = 0.05;   // b' depends on b
        const double T = 300;
        CalcEosParamsT(T);
        derivatives(T);   // kept for T
        change.apply();
        const std::array<double, 4> registers{EosA, EosB, EosC, EosD};
        const Derivatives got = derivatives(T);
        FormAgainAt(T);
        EosA = registers[0];
        EosB = registers[1];
        EosC = registers[2];
        EosD = registers[3];
        const Derivatives want = derivatives(T);
        EXPECT_EQ(std::memcmp(got.data(), want.data(), sizeof(got)), 0) << change.what;
    }
}
