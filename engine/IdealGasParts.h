// Ideal-gas parts of enthalpy and entropy: the selected ideal-gas heat capacity (CpIdForm)
// integrated exactly from the reference temperature RefT, plus the reference values of the
// reference state RefMode and the pressure term of the entropy.
// T in K, p in kPa, h in kJ/kmol, s and cp in kJ/(kmol K).
#pragma once

#include <string>

// Reference enthalpy and entropy at pressure p for RefMode:
//   1   hRef = 0, sRef = 0
//   2   hRef = DHf, sRef = S0                   (sets RefT = 298.15 K, RefP = 101.325 kPa)
//   10  hRef = DHf, sRef = (DHf - DGf) / 298.15 (sets RefT and RefP likewise)
//   other modes keep the values passed in.
// An unset RefP (0) becomes 101.325 kPa; for p > 0, sRef is lowered by R ln(p / RefP).
void RefStateValues(double p, double& hRef, double& sRef);

// Ideal-gas h, s at (T, p) and cp at T, RefH and RefS added. Without a heat-capacity form
// (CpIdForm 0) cp is 0 and h, s are the values passed in plus RefH, RefS. err = true when
// cp fails, when the sinh/cosh form is asked below 0.1 K or a hyperbolic function has no
// value, and when the integrals give no number; h and s keep the values passed in unless
// they were computed (a failure in the logarithms of the sinh/cosh entropy leaves h
// computed, without RefH).
void CalcIdealGasParts(double T, double p, double& h, double& s, double& cp, bool& err);

// The values of the reference state and the surroundings that h, s and the exergies are
// formed from: To and po stand in the logarithms of the ideal-gas parts, T(surr) and p(surr)
// give the state of the surroundings. Each must be a number above zero that its precision
// holds (To and po are single precision). The program's data keep po = 0 for "not set yet";
// no one enters it.
enum class ReferenceValue { RefT, RefP, AmbientT, AmbientP };
// "" when value may stand for which; else the rule it breaks, as a message says it: "the
// reference temperature To must be greater than 0 K".
std::string ReferenceValueRefusal(ReferenceValue which, double value);
