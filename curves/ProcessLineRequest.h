// What the process-line dialog decides without a window: the checks of a requested line, the
// diagram type of a line of constant vapour fraction, and the read-out of the initial state
// (T1, p1) with the phase it suggests.
//
// Temperatures in K, pressures in kPa, volumes in m^3/kmol, energies in kJ/kmol; the read-out
// shows them times VolumeFactor and EnergyFactor with the unit texts of the current units.
#pragma once

#include <string>

// The diagram type that draws a line of constant vapour fraction into a diagram of type
// diagramType; 0 when that diagram has none.
int IsohygricLineCode(int diagramType);

// Checks the line in ProcessLine (kinds 1 to 7, inputs and range already stored) and, for a
// heterogeneous line over a pressure range, turns its range into temperatures (T1 to the
// saturation temperature of the final pressure). Returns the message of the last check that
// failed, "" when the line may be drawn.
std::string CheckProcessLineRequest();

// The read-out of the initial-state button for a line of `kind` through (T, p).
struct InitialStateReadout {
    bool computed = false;    // false: T or p not above 0, nothing changes
    bool error = false;       // the state or its functions failed: red "ERROR"
    bool hasText = false;     // false: the read-out keeps its text
    std::string text;         // lines separated by "\n"
    bool enableBothPhases = false;
    int selectPhase = -1;     // 0 liquid, 1 vapour, -1 none
    int disablePhase = -1;    // 0 liquid, 1 vapour, -1 none
};
InitialStateReadout ReadInitialState(int kind, bool hetero, double T, double p);
