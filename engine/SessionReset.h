// Return of the working state to "no substance chosen": runs at start-up, after a database
// was opened and after a new substance was accepted.
#pragma once

// Closes the working windows, resets the data-set, reference, ambient and range settings,
// clears the equation-of-state constants and disables the menu items, toolbar buttons and
// controls that need a database. Leaves the model selection, the unit settings, the
// separators, the current substance, the experimental data and the database index alone.
void ResetSession();
