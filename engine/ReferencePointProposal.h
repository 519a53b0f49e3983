// The reference point of the PARTIAL concept (liquid from the database correlations, vapour
// from the equation of state) proposed from the substance data, and the one-line summary
// of the critical data that the result window shows.
// Units: T in K, p in kPa, densities in kg/m^3.
#pragma once

#include <string>

// Proposes Tref, pref and the saturated densities rho(L), rho(V) there, preferring the
// normal boiling point (Tb and 101.325 kPa), else the single liquid-density point of the
// database with the vapour pressure of VpEqNo; text explains the choice, one quantity a
// line (lines end in CR LF). rho(L) comes from the database equation, its straight line or
// its single point; rho(V) from the selected equation of state (named by eosName, the
// EosNames entry of EosNo), else from the Pitzer-Curl virial equation (omega known, sets
// VirialBLast), else from the ideal gas. err = FlagTrue when no temperature or pressure was
// found: the densities must then not be used, and text stops after the lines written.
// Values that no rule sets keep the caller's.
void ProposeRefPoint(float& Tref, float& pref, float& rhoVref, float& rhoLref, std::string& text, int& err,
                     const std::string& eosName);

// ModelSummary (ProgramData.h), then " T(cr)/K = 369.83; p(cr)/kPa =4248; v(cr, exp)/m^3/kmol= 0.2;
// v(cr, calc)= 0.2034 " with each quantity left out when it is not known; "." as decimal
// separator. Sets ModelSummary first: for the equilibrium types 4 and 5 (CalcType) in the
// PARTIAL concept vpEqName (the VpEqNames entry of VpEqNo), for the enthalpy-of-vaporisation
// types 6 and 7 dhvMethodName (the DhvMethodNames entry of DhvMethod), each followed by
// ";"; otherwise empty.
std::string CriticalDataText(const std::string& vpEqName, const std::string& dhvMethodName);
