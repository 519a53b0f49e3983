#include "engine/EosConstants.h"

#include "engine/SharedProcedures.h"
#include "engine/ProgramData.h"
#include "engine/QeParameters.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

#include <cmath>
#include <optional>

namespace {

constexpr int ErrNumerical = 1;
const char* const TitleNotPossible = "Execution not possible";

// Redlich-Kwong family, from the critical conditions: Omega_a = 1 / (9 (2^(1/3) - 1)),
// Omega_b = (2^(1/3) - 1) / 3.
double OmegaB_RK() { return (std::cbrt(2.0) - 1) / 3; }
double OmegaA_RK() { return 1 / (9 * (std::cbrt(2.0) - 1)); }

// Peng-Robinson: t = (13 + 2^4.5)^(1/3), Omega_b = -1/32 - 21 / (32 t) + 3 t / 32,
// Omega_a = 10/3 Omega_b^2 + 4/3 Omega_b + 1/3.
double OmegaB_PR()
{
    const double t = std::cbrt(13 + std::pow(2.0, 4.5));
    return -1.0 / 32 - 21 / (32 * t) + 3 * t / 32;
}
double OmegaA_PR()
{
    const double ob = OmegaB_PR();
    return 10.0 / 3 * ob * ob + 4.0 / 3 * ob + 1.0 / 3;
}

// Critical compressibility factor of Peng-Robinson as the program has always used it for
// the critical volume (the equation's own is 0.30740...).
constexpr double ZcPengRobinson = 0.3074;

// Constants of one built-in cubic: a0, m (Soave slope or exponent of a), b0, c0, d0.
struct CubicConstants {
    double a0 = 0, m = 0, b0 = 0, c0 = 0, d0 = 0;
    int alphaType = 1;
    double zc = 0;   // critical compressibility for VcCalc
};

// The constants of equations 0 and 2 to 6 (and their virial forms 11 to 15); nothing for
// the numbers that compute none.
std::optional<CubicConstants> BuiltInConstants(int eosNo)
{
    const double Tc = CurSubstance.Tc, pc = CurSubstance.Pc, omega = CurSubstance.Omega;
    const double RTc_pc = R_GAS * Tc / pc;          // m^3/kmol
    const double R2Tc2_pc = R_GAS * R_GAS * Tc * Tc / pc;
    CubicConstants k;
    switch (eosNo) {
    case 0:                                          // ideal gas
        k.zc = 1;
        return k;
    case 2: case 11:                                 // van der Waals
        k.a0 = 27.0 / 64 * R2Tc2_pc;
        k.b0 = RTc_pc / 8;
        k.zc = 3.0 / 8;
        return k;
    case 3: case 12:                                 // Berthelot: a = a0 / T
        k.a0 = 27.0 / 64 * R2Tc2_pc * Tc;
        k.m = -1;
        k.b0 = RTc_pc / 8;
        k.zc = 3.0 / 8;
        return k;
    case 4: case 13:                                 // Redlich-Kwong: a = a0 / sqrt(T)
        k.a0 = OmegaA_RK() * R2Tc2_pc * std::sqrt(Tc);
        k.m = -0.5;
        k.b0 = OmegaB_RK() * RTc_pc;
        k.d0 = k.b0;
        k.zc = 1.0 / 3;
        return k;
    case 5: case 14:                                 // Soave-Redlich-Kwong
        k.a0 = OmegaA_RK() * R2Tc2_pc;
        k.m = 0.48 + 1.574 * omega - 0.176 * omega * omega;
        k.b0 = OmegaB_RK() * RTc_pc;
        k.d0 = k.b0;
        k.alphaType = 2;
        k.zc = 1.0 / 3;
        return k;
    case 6: case 15:                                 // Peng-Robinson: (v + c)(v + d) = v^2 + 2bv - b^2
        k.a0 = OmegaA_PR() * R2Tc2_pc;
        k.m = 0.37464 + 1.54226 * omega - 0.26992 * omega * omega;
        k.b0 = OmegaB_PR() * RTc_pc;
        k.c0 = (1 - std::sqrt(2.0)) * k.b0;
        k.d0 = (1 + std::sqrt(2.0)) * k.b0;
        k.alphaType = 2;
        k.zc = ZcPengRobinson;
        return k;
    default:
        return std::nullopt;
    }
}

bool AllFinite(const CubicConstants& k)
{
    return std::isfinite(k.a0) && std::isfinite(k.m) && std::isfinite(k.b0) && std::isfinite(k.c0) &&
           std::isfinite(k.d0) && std::isfinite(CritVolumeFromZ(k.zc));
}

// The Dorak / Qe equations from zeta_c = QeParams[ZetaC]; the critical volume is zeta R Tc / pc.
bool DorakQeConstants()
{
    double omegaA = 0, omegaB = 0, u = 0;
    const double zeta = QeParams[QePos::ZetaC];
    if (!DorakQeOmegas(zeta, omegaA, omegaB, u))
        return false;
    const double Tc = CurSubstance.Tc, pc = CurSubstance.Pc;
    const double ac = omegaA * R_GAS * R_GAS * Tc * Tc / pc;
    const double vc = zeta * R_GAS * Tc / pc;
    if (!std::isfinite(ac) || !std::isfinite(vc))
        return false;
    QeParams[QePos::OmegaB] = omegaB;
    QeParams[QePos::U] = u;
    QeParams[QePos::OmegaA] = omegaA;
    QeParams[QePos::Ac] = ac;
    VcCalc = vc;
    return true;
}

int toldOnceScopes = 0;      // open EosFailureToldOnce scopes
bool toldInScope = false;    // a failure was told within them

void TellFailure(const char* text)
{
    if (toldOnceScopes > 0 && toldInScope)
        return;
    toldInScope = toldOnceScopes > 0;
    Ui().message(text, TitleNotPossible, MsgIcon::Critical, MsgButtons::Ok);
}

void ReportNumericalFault(int& err)
{
    err = ErrNumerical;
    TellFailure("Error - EOS-parameter calculation\r\n\r\n");
}

} // namespace

EosFailureToldOnce::EosFailureToldOnce()
{
    if (toldOnceScopes++ == 0)
        toldInScope = false;
}

EosFailureToldOnce::~EosFailureToldOnce()
{
    --toldOnceScopes;
}

bool DorakQeOmegas(double zeta, double& omegaA, double& omegaB, double& u)
{
    const double B = 1 - 3 * zeta;
    const double A = 6 * zeta - 1;
    const double N = 27 * zeta * zeta * B - 2 * B * B * B + 27 * zeta * zeta * zeta;
    const double D = N * N + 4 * A * A * A;
    if (!(D >= 0) || !(N + std::sqrt(D) >= 0))
        return false;   // the root of a negative number
    const double S = std::cbrt(N + std::sqrt(D));
    const double cbrt2 = std::cbrt(2.0);
    omegaB = -B / 3 - cbrt2 * A / (3 * S) + S / (3 * cbrt2);
    u = (1 - 3 * zeta + omegaB) / omegaB;
    omegaA = 3 * zeta * zeta + u * omegaB + 2 * u * omegaB * omegaB;
    return std::isfinite(omegaA) && std::isfinite(omegaB) && std::isfinite(u);
}

void CalcEosConstants(int eosNo, int& err)
{
    if (CurSubstance.Tc * CurSubstance.Pc < 1e-6)
        return;
    err = 0;
    AlphaType = 1;
    VcCalc = 0;
    // Equation 1 computes nothing; equation 10 keeps the manually entered virial constants.
    if (eosNo != 1 && eosNo != 10)
        ClearEosConstants();

    if (eosNo == 7 || eosNo == 8) {
        RunQeParameterProgram(err);
        if (err == ErrNumerical)   // qepar.tmp or the old result file could not be handled
            return ReportNumericalFault(err);
        if (err > 0) {
            TellFailure("Error - EOS-parameter calculation (Dorak-Qe model)");
            return;
        }
        if (!DorakQeConstants())
            return ReportNumericalFault(err);
    } else if (const auto k = BuiltInConstants(eosNo)) {
        if (!AllFinite(*k))
            return ReportNumericalFault(err);
        EosConst[EosPos::A0] = k->a0;
        EosConst[EosPos::AExp] = k->m;
        EosConst[EosPos::B0] = k->b0;
        EosConst[EosPos::C0] = k->c0;
        EosConst[EosPos::D0] = k->d0;
        AlphaType = k->alphaType;
        VcCalc = CritVolumeFromZ(k->zc);
    }

    RhoCCalc = 0;
    if (VirialMode)
        VcCalc = 0;
    if (VcCalc > 1e-6)
        RhoCCalc = CurSubstance.M / VcCalc;
}
