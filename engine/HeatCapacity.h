// Heat capacities of the current substance (CurSubstance) in kJ/(kmol K), T in K.
//
// Polynomial forms (Ci of the block):
//   C0 = 0:             C1 + C2 T + C3 T^2 + C4 / T^2
//   |C4| below a limit: C0 + C1 T + C2 T^2 + C3 T^3 + C4 T^4   (limit 10 for liquid and solid, 1 for ideal gas)
//   otherwise:          C0 + C1 T + C2 T^2 + C3 T^3 + C4 / T^2
// Hyperbolic (sinh/cosh) form: C0 + C1 ((C2/T) / sinh(C2/T))^2 + C3 ((C4/T) / cosh(C4/T))^2.
#pragma once

// Which ideal-gas form CpIdealGasDb evaluates (the model selection CpIdForm).
constexpr int CpIdFormNone = 0;
constexpr int CpIdFormPolynomial = 1;
constexpr int CpIdFormSinhCosh = 2;

// cp of the liquid (CurSubstance.CpL) and of the solid (CurSubstance.CpS). The block is
// hyperbolic when |C2| reaches CpFormLimit, which each call sets: 500 for helium
// (CAS 7440-59-7), 100 otherwise. 0 when the form gives no number.
float CpLiquidDb(double T);
float CpSolidDb(double T);

// cp of the ideal gas in the given form (CurSubstance.CpIdPoly or CurSubstance.CpIdSinh);
// 0 for form 0 (err false). When the form gives no number, the result is C0 of the sinh/cosh
// block below 1.5 K (the form's limit at T -> 0), else 0; err = true when that is 0.
float CpIdealGasDb(double T, int form, bool& err);

// The branch of the polynomial forms above that a block takes (the ideal-gas integrals
// follow the branch of CpIdealGasDb).
enum class CpPolynomialBranch { InverseSquareNoConstant, QuarticPower, InverseSquare };
CpPolynomialBranch IdealGasPolynomialBranch();
