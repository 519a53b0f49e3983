// Constants of the selected equation of state, derived from the critical temperature,
// critical pressure and acentric factor of the current substance.
//
// EosConst is a 4 x 4 table (row-major, columns a, b, c, d): row 1 the factors a0, b0, c0,
// d0; row 2 the Soave slope m (AlphaType 2) or the temperature exponent of a (AlphaType 1)
// and the temperature exponents of b, c, d; row 3 column b the third constant of the
// manually entered virial coefficient B = b0 - b1 / T^b2. Units: a0 in kPa m^6/kmol^2
// (times K^-m for the power law), b0, c0, d0 in m^3/kmol.
#pragma once

// Positions in EosConst.
namespace EosPos {
constexpr int A0 = 0, B0 = 1, C0 = 2, D0 = 3;          // factors
constexpr int AExp = 4, BExp = 5, CExp = 6, DExp = 7;  // m and the exponents of b, c, d
constexpr int VirialB1 = 5, VirialB2 = 9;              // manual virial B = b0 - b1 / T^b2
} // namespace EosPos

// Positions in QeParams (the two Dorak / Qe equations, 7 and 8).
namespace QePos {
constexpr int Ac = 0;          // a at the critical point, Omega_a R^2 Tc^2 / pc
constexpr int TempFactor = 1;  // temperature factor of b, c, d (equation 8 only)
constexpr int ZetaC = 2;       // critical compressibility factor
constexpr int Alpha1 = 3, Alpha2 = 4, Alpha3 = 5;
constexpr int OmegaA = 6, OmegaB = 7;
constexpr int U = 8;           // c + d = u b, c d = -u b^2
} // namespace QePos

// Computes EosConst, AlphaType, VcCalc, RhoCCalc (and QeParams for equations 7 and 8, by
// running the parameter program) for equation eosNo. err := 0 on success, 1 after a
// numerical fault ("Error - EOS-parameter calculation"), 3 when the parameter program gave
// no usable result. Without critical data (Tc pc < 1e-6) nothing changes, not even err.
// Equations 1 and 10 keep EosConst as it is: 10 holds the manually entered virial constants.
void CalcEosConstants(int eosNo, int& err);

// While one lives, CalcEosConstants reports its failure once: a user action that computes the
// constants several times over (the editor's apply and the model applies it sets off) tells
// the user once. Scopes nest; the outermost one counts.
class EosFailureToldOnce {
public:
    EosFailureToldOnce();
    ~EosFailureToldOnce();
    EosFailureToldOnce(const EosFailureToldOnce&) = delete;
    EosFailureToldOnce& operator=(const EosFailureToldOnce&) = delete;
};

// Omega_a, Omega_b and u of the Dorak / Qe equations for the critical compressibility
// factor zeta: Omega_b is the real root of
// Omega_b^3 + (1 - 3 zeta) Omega_b^2 + 3 zeta^2 Omega_b - zeta^3 = 0 (Cardano),
// u = (1 - 3 zeta + Omega_b) / Omega_b, Omega_a = 3 zeta^2 + u Omega_b + 2 u Omega_b^2.
// False when a root of a negative number or a non-finite value would arise.
bool DorakQeOmegas(double zeta, double& omegaA, double& omegaB, double& u);
