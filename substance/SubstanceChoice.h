// What the substance-choice window does besides showing itself: the text of its list
// entries and caption, the reading of a typed serial number, and the loading of a
// confirmed substance (the working-state reset, the experimental-data question, the
// substance record, the correlated vapour-pressure constants and the main window's
// commands).
#pragma once

#include <string>

// Position (1-based) in the database of the entry selected in the choice window but not
// yet loaded; 0 before any selection. It outlives the window, so that the list reopens at
// the loaded substance.
extern int SelIndex;

// " ser. #" column (position, left-aligned in 6), the 12-character formula, a blank and
// the display name with its synonyms.
std::string SubstanceListEntry(int position);

// The display name up to its first ";", without surrounding blanks.
std::string PrimaryName(const std::string& displayName);

// The window caption: "Select a substance (in total  " + count + ")".
std::string SubstanceChoiceCaption();

// How a text typed into the serial-number box reads.
struct SerialNumberInput {
    enum Kind { Ignored, Refused, Number } kind = Ignored;
    int number = 0;
};
// Texts of 1 to 4 characters are read (their leading number, rounded to a whole number);
// other lengths are ignored. A number below 1 is refused. A number beyond the 16-bit range
// (such as "9E99") is read as 32768, which no serial number equals, so it finds nothing.
SerialNumberInput ReadSerialNumber(const std::string& text);

// Loads substance selIndex after the choice was confirmed: offers to save experimental
// data that no file holds (false, and nothing changes, when the user cancels), resets the
// working state, asks whether loaded experimental data are to be deleted, selects the
// substance, recomputes the correlated vapour-pressure constants of a correlated equation,
// enables the main window's substance commands and shows the substance in status panel 2,
// and sets the isotherm and isobar to the critical temperature and pressure.
bool AcceptSubstance(int selIndex);

// The isochore of the next curve: the critical volume of the equation of state. It exists
// for the new substance only once the model choice has been applied to it, so the choice
// window sets it after that apply.
void SetDefaultIsochore();
