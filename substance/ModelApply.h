// Making the model choice effective for the whole program (the model window's hidden apply
// button): the acentric-factor warning, the correlated vapour-pressure constants, the
// constants of the equation of state, the menu items and toolbar buttons that need a model,
// the status panels 2 to 4 and the default axis ranges.
#pragma once

#include <string>

// Applies EosNo, VpEqNo, VirialMode and GlobalConcept as they stand. False when the
// constants of the equation of state or of a correlated vapour-pressure equation could not
// be computed (the user has been told);
// the menus, the status bar and the ranges then keep their state. Equation 10 keeps the
// constants typed into the virial dialog.
bool ApplyModelChoice();

// The texts that the apply writes into status panels 3 and 4 for the current choice; empty
// when the panel is not written.
std::string EosPanelText();
std::string VpEqPanelText();
