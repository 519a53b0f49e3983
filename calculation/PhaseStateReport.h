// The phase headings and the phase-state texts of the result window after every
// calculation type: the headings of the liquid and vapour columns are shown for the phases
// found, and with a cubic equation of state the state (T in K, p in kPa) is classified
// against the critical point of the current substance into PhaseCode (0 subcritical,
// 1 pressure at or above critical, temperature not above, 2 supercritical, 3 temperature
// at or above critical, pressure not above, 4 critical point), whose text goes into co1
// and lblGleich. Every state falls into one class.
#pragma once

#include "calculation/ResultView.h"

void ShowPhaseState(ResultView& view, double T, double p, bool hasL, bool hasV);
