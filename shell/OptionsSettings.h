// The settings of the options dialog: what it shows when it opens and what its OK applies,
// in this order: units and diagram behaviour; the energy factor (1 kJ/kmol, 1/M kJ/kg);
// the volume basis with its axis factors and labels; the drawing options; the default axis
// ranges (all of them recomputed when a unit factor changed, which also closes the 2D
// diagram when OptUnloadGraph2D is set); points per curve; the calculation mode with its
// calculation menu; the two separators, where a comma on a decimal-comma system is
// questioned.
#pragma once

#include "shell/InfoServices.h"

#include <string>
#include <vector>

// The separator characters the dialog offers, by list entry.
constexpr const char* SeparatorItems[] = {"semicolon", "comma", "tab character"};
// The separator of entry 0 (";"), 1 (",") or 2 (TAB); ";" for any other entry.
std::string SeparatorOfEntry(int entry);
// The entry of a separator; 0 for a character the list does not offer.
int EntryOfSeparator(const std::string& separator);

constexpr int MinPointsPerCurve = 50;
constexpr int MaxPointsPerCurve = 800;

struct OptionsChoice {
    std::string csvSeparator = ";";
    std::string xySeparator = ";";
    bool keepDiagram = false;        // add new curves to a diagram whose axis units fit
    bool dataSetInput = false;       // batch calculation over the data-set rows
    int pointsPerCurve = 500;
    bool unloadGraph2D = true;
    bool saveIsoValues = false;
    bool partialCurve = false;
    bool sCurveNoTieLine = false;
    bool curveTpRestricted = true;
    bool specificUnits = false;      // kJ/kg and m^3/kg instead of molar quantities
    bool reducedUnits = false;       // T, p and v reduced by their critical values
};

// The dialog's view of the program-wide settings as it opens. Without critical data
// (Tc pc VcCalc not above 1e-6) reduced units are off and VolumeUnit becomes 0 at once.
OptionsChoice LoadOptionsChoice();

// OK. false when the substance lacks its critical temperature: the message is shown, the
// units and the diagram behaviour are applied already, and the dialog stays open.
bool ApplyOptions(const OptionsChoice& choice);

// The energy factor of an energy basis: 1 (kJ/kmol), 1/R, 1/(R IsoT), 1/M (kJ/kg).
double EnergyFactorOf(int energyUnit);

// The calculation menu for the calculation mode: data-set rows or direct input.
std::vector<CalcMenuItemState> CalcMenuItems(bool dataSetInput);
