// Mixture conversions and recipes: mole fractions <-> mass fractions, weighed masses ->
// fractions, and composition plus wanted volume -> masses to weigh and volumes of the pure
// components (volumes taken as additive). Molar masses in kg/kmol, masses in g, volumes in
// cm^3, densities stored in g/cm^3. The conversions work on shares in percent; the
// calculation divides by 100 only where it shows or stores fractions.
//
// They read ComponentCount, ComponentMolarMass, ComponentDensity and MixtureVolume and write
// the result arrays below (elements 1..N; element 0 is unused). The arrays keep their values
// until a calculation of a kind that writes them.
#pragma once

#include "mixture_tool/Bench9Data.h"

#include <array>
#include <string>

namespace Bench9 {

using ComponentShares = std::array<double, MaxComponents + 1>;
using ComponentResults = std::array<float, MaxComponents + 1>;

extern ComponentShares GivenMoleFraction;  // kind 1: the given mole fractions as shown
extern ComponentShares GivenMassValue;     // kind 2: given mass fractions; kind 3: masses in g
extern ComponentResults MassFraction;      // kinds 1, 3 (as shown); 4, 5 in percent
extern ComponentResults MoleFraction;      // kinds 2, 3 (as shown); 4, 5 in percent
extern ComponentResults RecipeMass;        // kinds 4, 5: g to weigh
extern ComponentResults RecipeVolume;      // kinds 4, 5: cm^3 of the pure component

// True when every component 1..N has a molar mass of at least 1e-6 kg/kmol.
bool FuIsMolmassenKomplett();

// Each conversion returns false and writes nothing when a sum it divides by is below 1e-6
// (for the recipes: smaller than 1e-6 in magnitude, which only negative shares can cause).
// w_i = 100 M_i x_i / sum(M_j x_j)  -> MassFraction
bool MoleToMassFractions(const ComponentShares& x);
// x_i = 100 (w_i / M_i) / sum(w_j / M_j)  -> MoleFraction
bool MassToMoleFractions(const ComponentShares& w);
// w_i = 100 m_i / sum(m_j), x_i = 100 n_i / sum(n_j) with n_i = m_i / M_i
bool FractionsFromMasses(const ComponentShares& m);
// V_i = V (w_i / rho_i) / sum(w_j / rho_j), m_i = rho_i V_i; also the mole fractions
bool RecipeFromMassFractions(const ComponentShares& w);
// the same after w_i = 100 M_i x_i / sum(M_j x_j)
bool RecipeFromMoleFractions(const ComponentShares& x);

// The boxes of the mixture window that a calculation reads and writes. Writing a box runs
// the box's change handling, as typing does.
class MixtureBoxes {
public:
    virtual ~MixtureBoxes() = default;
    virtual std::string givenText(int i) const = 0;
    virtual void setGivenText(int i, const std::string& text) = 0;
    virtual void setResultText(int i, const std::string& text) = 0;
    virtual void setResult2Text(int i, const std::string& text) = 0;
    virtual void setDensityText(int i, const std::string& text) = 0;
    // What the window calls the box of the given value of component i ("subst. 2"), the row of
    // the given values and the box of the wanted volume: a refusal names the box it refuses.
    virtual std::string givenName(int i) const = 0;
    virtual std::string givenRowName() const = 0;
    virtual std::string volumeName() const = 0;
};

// Kinds 4 and 5: when a density is missing (not above 0), warns once and gives every such
// component 1000 kg/m^3, in its density box and in ComponentDensity.
void CheckDensities(MixtureBoxes& boxes);

// The "Calculate" button: reads the given values, completes the last share as the remainder
// to 100 % (kinds 1, 2, 4, 5), checks the sum and the molar masses, converts by MixtureKind,
// shows the results and appends the molar-mass lines (when InputChanged) and the table to the
// record. A negative given value and a wanted volume not above 0 are refused as well. Errors
// go to a message box and end the calculation. A refused calculation, and a conversion that
// computes nothing, show " 0" in every result box and record nothing. Returns true when the
// record was extended.
bool CalculateMixture(MixtureBoxes& boxes, bool& tableHeaderDue);

} // namespace Bench9
