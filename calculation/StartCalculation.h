// The entry from the main window's calculation menu into the state calculation: the menu
// has stored the chosen type in CalcType (and, for the tank items, GlobalCalculation).
#pragma once

// Checks CalcType against the selected equation of state (type 2 needs a cubic one),
// records how the input state will be given (ParInputMode: 33 a tank, 100 + CalcType one
// state; unchanged with data-set input), asks for type 3 with direct input whether the
// values describe a vapour-liquid equilibrium (VleAssumed), and opens the window that goes
// on: the concept dialog, the process-line dialog (type 12), or the result window, whose
// loading runs the first calculation, with the direct-input dialog beside it. CalcType 0
// runs as type 1. Computes nothing itself.
void StartCalculation();
