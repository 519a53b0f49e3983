// Saturated states of the pure substance: the caloric functions of the saturated liquid and
// vapour by the equation of state, the completion of a saturation point with its enthalpy
// of vaporisation by one of seven methods (with the texts the report prints beside the
// numbers), and the two points of inflection of a subcritical p-v isotherm.
// Units: T in K, p in kPa, v in m^3/kmol, energies in kJ/kmol, entropies and heat
// capacities in kJ/(kmol K). Flags are FlagTrue (-1) or 0, cleared at entry.
#pragma once

#include "engine/StateProperties.h"

#include <array>
#include <cstdint>
#include <string>

// Enthalpy-of-vaporisation methods (the codes of DhvMethod).
namespace DhvMethodCode {
constexpr int DatabaseEquation = 1;
constexpr int Chen = 2;
constexpr int CarruthKobayashi = 3;
constexpr int Watson = 4;
constexpr int ClapeyronDatabaseRhoL = 5;
constexpr int ClapeyronRectilinearRhoL = 6;
constexpr int CubicEos = 7;
} // namespace DhvMethodCode

// Caloric functions of the saturated liquid (L) and vapour (V) at T by the equation of
// state: h, u, s, g (Gibbs), a (Helmholtz), flow exergy eH and non-flow exergy eU (each
// phase against the same phase at the ambient state, or the other phase where that one
// does not exist there), cp and cv. At T = Tc both phases take the equation's critical
// volume. err = FlagTrue from the saturation search (above Tc, virial mode), the volume
// roots or the ideal-gas parts; outputs not reached keep their values. Sets the registers
// back to T at its end.
void CalcFunctionsSat(double T, double& hL, double& hV, double& uL, double& uV, double& sL, double& sV,
                      double& gL, double& gV, double& aL, double& aV, double& eHL, double& eHV, double& eUL,
                      double& eUV, double& cpL, double& cpV, double& cvL, double& cvV, int& err);

// CalcFunctionsSat for a caller that has searched the saturation pressure at T itself: psat
// as CalcPsatEos at T gives it without error (pc at T = Tc). The same outputs, without a
// second search.
void CalcFunctionsSatAtPressure(double T, double psat, double& hL, double& hV, double& uL, double& uV, double& sL,
                                double& sV, double& gL, double& gV, double& aL, double& aV, double& eHL,
                                double& eHV, double& eUL, double& eUV, double& cpL, double& cpV, double& cvL,
                                double& cvV, int& err);

// Why CalcFunctionsSatAtPressure at T and psat (both volumes found) formed nothing: the
// ideal-gas part at T, else the state of the surroundings; None where both can be formed.
// Sets the registers back to T.
CaloricFailure SaturatedFunctionsFailure(double T, double psat);

// Completes the saturation point (T, p): a missing value (<= 1e-6) is filled in by the
// equation of state (method 7), the vapour-pressure equation vpEqNo or the current data-set
// row; then returns delta(LV)h in kJ/kmol by the method, rounded half to even, 0 when
// nothing was computed. methodText names the method, phaseText how the missing value was
// found (or why not). zV and zL are set by methods 5 and 6; devK (whole kelvins outside the
// database equation's range) by method 1, which also shows the range warning when warn is
// true and |devK| > 5; nRoots, area1, area2 by the methods that solve the equation of state.
// Outputs that the path taken does not mention keep the caller's values.
// The texts quote two model names the caller takes from the name tables: eosName, the
// stored 35-character field of EosNo (method 7's methodText), and vpEqName, the name of
// vpEqNo (trimmed here).
// err = FlagTrue above Tc, when no pressure or temperature could be found, when the
// densities or volumes of methods 5 to 7 are missing, when a correlation fails and when
// the result is no number.
int32_t SaturationState(int method, double& T, double& p, int vpEqNo, bool warn, double& zV, double& zL,
                        int& devK, int& nRoots, double& area1, double& area2, std::string& methodText,
                        std::string& phaseText, int& err, const std::string& eosName,
                        const std::string& vpEqName);

// Index 1 and 2 are used (element 0 is unused).
using InflectionArray = std::array<double, 3>;

// The two points of inflection (d2p/dv2 = 0) of the isotherm T, walking up from the
// covolume EosB, which the caller has set for T (CalcEosParamsT): volumes, pressures and
// the d2p/dv2 left at the located points (close to 0). A first point not found within
// 12000 evaluations, or at which the equation fails, gives err = FlagTrue and vInfl[1] = 0;
// a second point not found gives vInfl[2] = 0 with err = 0.
void FindIsothermInflection(double T, int ph, InflectionArray& vInfl, InflectionArray& pInfl,
                            InflectionArray& d2Infl, int& err);
