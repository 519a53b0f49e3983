#include "engine/EosDerivatives.h"

#include "engine/EosConstants.h"
#include "engine/EosParamsKey.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"

#include <array>
#include <cmath>

namespace {

// Constants of the Dorak / Qe alpha function (QeParamsAtT): k = 0.76528558 and its
// combinations 1 + k, 1 + 2 k, 4 + 2 k in the derivatives.
constexpr double QeShape1 = 1.76528558;
constexpr double QeShape2 = 2.53057116;
constexpr double QeShape3 = 5.53057116;
constexpr double QeShapeRoot = 0.76528558;
constexpr double CovolumeGuard = 1e-11;   // m^3/kmol

bool AllFinite(std::initializer_list<double> values)
{
    for (double x : values)
        if (!std::isfinite(x))
            return false;
    return true;
}

// Writes value into slot when it is a number; false otherwise (the slot is left alone).
bool Put(double& slot, double value)
{
    if (!std::isfinite(value))
        return false;
    slot = value;
    return true;
}

// First and second temperature derivatives of a factor x = x0 T^n (x as it stands at T).
void PowerLawDerivatives(double x, double n, double T, double& xT, double& xTT)
{
    if (n == 0) {   // the built-in equations: no divisions for the zeros (signed as the quotients)
        xT = n * x;
        xTT = (n - 1) * n * x;
        return;
    }
    xT = n * x / T;
    xTT = (n - 1) * n * x / (T * T);
}

// Dorak / Qe: a = q0 f(Tr)^2 with X = 1 - Tr^0.75 (QeParamsAtT).
void QeAlphaDerivatives(double T, double& aT, double& aTT)
{
    using namespace QePos;
    const double Tc = CurSubstance.Tc;
    const double Tr = T / Tc;
    const double s = std::pow(Tr, 0.75);
    const double X = 1 - s;
    const double q0 = QeParams[Ac], q3 = QeParams[Alpha1], q4 = QeParams[Alpha2], q5 = QeParams[Alpha3];
    double f, G, H;   // f, -df/ds and -dG/ds with s = Tr^0.75
    if (T > Tc) {
        f = 1 + q3 * X;
        G = q3;
        H = 0;
    } else {
        f = 1 + q3 * X + (q4 + q5 * X) * X * (QeShapeRoot - s);
        G = q3 + q4 * (QeShape1 - 2 * s) + q5 * X * (QeShape2 - 3 * s);
        H = 2 * q4 + q5 * (QeShape3 - 6 * s);
    }
    aT = q0 * G * f * -1.5 / std::pow(Tr, 0.25) / Tc;
    aTT = q0 * (0.375 * G * f / std::pow(Tr, 1.25) + 1.125 * (G * G + f * H) / std::sqrt(Tr)) / (Tc * Tc);
}

// Equation 8: b, c, d = bc, cc, dc times 1 - q1 (1 - Tr)^2, with u = c / b + d / b stored
// into QeParams as the constants calculation does.
void QeCovolumeDerivatives(double T, double& bT, double& bTT, double& cT, double& cTT, double& dT,
                           double& dTT)
{
    using namespace QePos;
    const double Tc = CurSubstance.Tc, pc = CurSubstance.Pc;
    const double Tr = T / Tc;
    const double q1 = QeParams[TempFactor], q2 = QeParams[ZetaC], q7 = QeParams[OmegaB];
    const double u = (1 - 3 * q2 + q7) / q7;
    QeParams[U] = u;
    const double root = std::sqrt(u * u + 4 * u);
    const double bc = q7 * R_GAS * Tc / pc;
    const double cc = 0.5 * (u - root) * bc;
    const double dc = 0.5 * (u + root) * bc;
    // d/dT (1 - q1 (1 - Tr)^2) = 2 q1 (1 - Tr) / Tc; second derivative -2 q1 / Tc^2
    const double factorT = 2 * q1 * (1 - Tr) / Tc;
    const double factorTT = -2 * q1 / (Tc * Tc);
    bT = bc * factorT;
    bTT = bc * factorTT;
    cT = cc * factorT;
    cTT = cc * factorTT;
    dT = dc * factorT;
    dTT = dc * factorTT;
}

// dB/dT and d2B/dT2 of the virial equation EosNo with B = VirialBLast.
void VirialDerivatives(double T, double aT, double aTT, double bT, double bTT, double& BT, double& BTT)
{
    const double R = R_GAS;
    if (EosNo == 16) {   // Pitzer / Curl: P = Tr dB/dTr, Q = -Tr^2 d2B/dTr2 of the two terms
        const double Tr = T / CurSubstance.Tc;
        const double pc = CurSubstance.Pc, omega = CurSubstance.Omega;
        const double Tr2 = Tr * Tr, Tr3 = Tr2 * Tr, Tr4 = Tr2 * Tr2, Tr8 = Tr4 * Tr4;
        const double P0 = 0.33 / Tr + 0.277 / Tr2 + 0.0363 / Tr3;
        const double P1 = -0.46 / Tr + 1.0 / Tr2 + 0.291 / Tr3 + 0.0584 / Tr8;
        const double Q0 = 0.66 / Tr + 0.831 / Tr2 + 0.1452 / Tr3;
        const double Q1 = -0.92 / Tr + 3.0 / Tr2 + 1.164 / Tr3 + 0.5256 / Tr8;
        BT = (P0 + omega * P1) * R / (Tr * pc);
        BTT = -(Q0 + omega * Q1) * R / (Tr * pc * T);
    } else if (EosNo == 10) {   // manual input B = B0 - B1 / T^n
        const double B1 = EosConst[EosPos::VirialB1], n = EosConst[EosPos::VirialB2];
        BT = n * B1 / std::pow(T, n + 1);
        BTT = -n * (n + 1) * B1 / std::pow(T, n + 2);
    } else {   // B = b - a / (R T)
        const double a = EosA;
        BT = (a / T - aT) / (R * T) + bT;
        BTT = bTT - (2 * (a / T - aT) + T * aTT) / (R * T * T);
    }
}

// p = R T / (v - B): first and second derivatives, in the order of the arrays.
bool VirialPvt(int ph, double T, double p, double v, double B, double BT, double BTT, Deriv1Array& deriv1,
               Deriv2Array& deriv2)
{
    const double R = R_GAS;
    auto& d1 = deriv1[ph];
    auto& d2 = deriv2[ph];
    const double vB = v - B;
    const double pBR = p * BT + R;   // p B' + R
    return Put(d1[1], -p * p / (R * T)) && Put(d1[2], R * (T * BT + v - B) / (vB * vB))
           && Put(d1[3], 1 / d1[1]) && Put(d1[4], R / p + BT) && Put(d1[5], p / pBR)
           && Put(d1[6], 1 / d1[2]) && Put(d2[1], 2 * R * T / (vB * vB * vB)) && Put(d2[4], BTT)
           && Put(d2[5], -p * p * p * BTT / (pBR * pBR * pBR));
}

// Generalised cubic p = R T / (v - b) - a / ((v + c)(v + d)).
bool CubicPvt(int ph, double T, double v, double aT, double aTT, double bT, double bTT, double cT, double cTT,
              double dT, double dTT, Deriv1Array& deriv1, Deriv2Array& deriv2)
{
    const double R = R_GAS;
    const double a = EosA, b = EosB, c = EosC, d = EosD;
    auto& d1 = deriv1[ph];
    auto& d2 = deriv2[ph];
    const double vb = v - b;
    const double D = (v + c) * (v + d);       // denominator of the attraction term
    const double S = 2 * v + c + d;           // dD/dv
    const double N = (v + d) * cT + (v + c) * dT;   // dD/dT at constant v
    // divisions are the costly operations: the reciprocals of v - b and D serve them all
    const double invVb = 1 / vb, invD = 1 / D;
    const double invVb2 = invVb * invVb, invVb3 = invVb2 * invVb;
    const double invD2 = invD * invD, invD3 = invD2 * invD;

    if (!(Put(d1[1], -R * T * invVb2 + a * S * invD2)
          && Put(d1[2], R * (T * bT + v - b) * invVb2 - aT * invD + a * N * invD2) && Put(d1[3], 1 / d1[1])
          && Put(d1[4], -d1[2] / d1[1]) && Put(d1[5], 1 / d1[4]) && Put(d1[6], 1 / d1[2])))
        return false;

    // Total temperature derivatives along the isobar, v = v(T) with dv/dT = v'.
    const double v1 = d1[4];
    const double Dt = 2 * v * v1 + v1 * (c + d) + N;
    const double St = 2 * v1 + cT + dT;
    const double Nt = (v + d) * cTT + (v + c) * dTT + v1 * (cT + dT) + 2 * cT * dT;
    // d/dT of (dp/dT)_v and of (dp/dv)_T along the isobar
    const double Pt = R * ((T * bTT + v1) * invVb2 - 2 * (T * bT + v - b) * (v1 - bT) * invVb3) - aTT * invD
                      + (a * Nt + aT * (Dt + N)) * invD2 - 2 * a * N * Dt * invD3;
    const double Vt = -R * (vb - 2 * T * (v1 - bT)) * invVb3 + (a * St + aT * S) * invD2 - 2 * a * S * Dt * invD3;

    return Put(d2[1], 2 * (R * T * invVb3 - a * (3 * v * (v + c + d) - c * d + (c + d) * (c + d)) * invD3))
           && Put(d2[4], -(Vt * v1 + Pt) / d1[1]) && Put(d2[5], -(Pt / v1 + Vt) / d1[2] / v1);
}

// First and second temperature derivatives of a, b, c, d and g = a / (R T) at T.
struct ParamDerivatives {
    double aT = 0, aTT = 0, bT = 0, bTT = 0, cT = 0, cTT = 0, dT = 0, dTT = 0, gT = 0, gTT = 0;
};

// The derivatives of the equation as it stands; false when one is not finite.
bool ParamDerivativesNow(double T, ParamDerivatives& x)
{
    const double a = EosA;
    if (EosNo == 7 || EosNo == 8) {
        x = ParamDerivatives{};   // b, c, d of equation 7 do not depend on T
        QeAlphaDerivatives(T, x.aT, x.aTT);
        if (EosNo == 8)
            QeCovolumeDerivatives(T, x.bT, x.bTT, x.cT, x.cTT, x.dT, x.dTT);
    } else {
        PowerLawDerivatives(EosB, EosConst[EosPos::BExp], T, x.bT, x.bTT);
        PowerLawDerivatives(EosC, EosConst[EosPos::CExp], T, x.cT, x.cTT);
        PowerLawDerivatives(EosD, EosConst[EosPos::DExp], T, x.dT, x.dTT);
        if (AlphaType != 2) {
            PowerLawDerivatives(a, EosConst[EosPos::AExp], T, x.aT, x.aTT);
        } else {   // Soave: a = a0 f^2, f = 1 + m (1 - sqrt(Tr))
            const double a0 = EosConst[EosPos::A0], m = EosConst[EosPos::AExp];
            const double Tc = CurSubstance.Tc;
            const double f = 1 + m * (1 - std::sqrt(T / Tc));
            const double f1 = -m / (2 * std::sqrt(T * Tc));
            x.aT = 2 * a0 * f * f1;
            x.aTT = 2 * a0 * (f1 * f1 + f * f1 * (-0.5 / T));
        }
    }
    // g = a / (R T)
    x.gT = (T * x.aT - a) / (R_GAS * T * T);
    x.gTT = (T * T * x.aTT - 2 * (T * x.aT - a)) / (R_GAS * T * T * T);
    return AllFinite({x.aT, x.aTT, x.bT, x.bTT, x.cT, x.cTT, x.dT, x.dTT, x.gT, x.gTT});
}

// The derivatives at the temperature of the last call: the properties of every state on an
// isotherm, and those of a state right after its solution, need the same ones.
struct KeptDerivatives {
    bool formed = false;
    EosParamsKey key;
    ParamDerivatives values;
};
KeptDerivatives DerivativesAtLastT;

} // namespace

bool EosParamDerivativesT(double T, double& aT, double& aTT, double& bT, double& bTT, double& cT,
                          double& cTT, double& dT, double& dTT, double& gT, double& gTT)
{
    const auto handOut = [&](const ParamDerivatives& x) {
        aT = x.aT;
        aTT = x.aTT;
        bT = x.bT;
        bTT = x.bTT;
        cT = x.cT;
        cTT = x.cTT;
        dT = x.dT;
        dTT = x.dTT;
        gT = x.gT;
        gTT = x.gTT;
    };
    if (!EosParamsKey::Keepable()) {
        ParamDerivatives now;
        const bool formed = ParamDerivativesNow(T, now);
        handOut(now);
        return formed;
    }
    KeptDerivatives& kept = DerivativesAtLastT;
    if (!kept.key.Holds(T)) {
        kept.formed = ParamDerivativesNow(T, kept.values);
        kept.key.Take(T);
    }
    handOut(kept.values);
    return kept.formed;
}

bool PvtDerivatives(int ph, double T, double p, double v, Deriv1Array& deriv1, Deriv2Array& deriv2,
                    double& BT, double& BTT, double aT, double aTT, double bT, double bTT, double cT,
                    double cTT, double dT, double dTT)
{
    if (std::fabs(v - EosB) < CovolumeGuard || std::fabs(v - VirialBLast) < CovolumeGuard)
        return false;
    if (!VirialMode)
        return CubicPvt(ph, T, v, aT, aTT, bT, bTT, cT, cTT, dT, dTT, deriv1, deriv2);
    double virialBT = 0, virialBTT = 0;
    VirialDerivatives(T, aT, aTT, bT, bTT, virialBT, virialBTT);
    if (!Put(BT, virialBT) || !Put(BTT, virialBTT))
        return false;
    return VirialPvt(ph, T, p, v, VirialBLast, BT, BTT, deriv1, deriv2);
}

bool MechanicalCoefficients(int ph, double p, double v, const Deriv1Array& deriv1, MechArray& mech)
{
    const auto& d1 = deriv1[ph];
    auto& m = mech[ph];
    return Put(m[1], d1[4] / v) && Put(m[2], -d1[3] / v) && Put(m[3], d1[2] / p);
}
