// Fitted parameters as the substance's correlation blocks: which block a model writes, its
// coefficients in single precision (vapour-pressure fits in the ln form converted to the
// lg form of the blocks), the critical values the fit used, and the validity range.
#pragma once

#include "engine/Substance.h"
#include "fitting/FitData.h"

#include <cstdint>
#include <string>

enum class ApplyTarget { None, Refused, AntoineLo, FrostKalkwarf, Wagner, RhoL, Dhv, CpIdPoly, CpIdSinh, CpL, CpS };

// Heat-capacity phase option of the fitting window.
enum CpPhase { CpPhaseIdealGas = 0, CpPhaseLiquid = 1, CpPhaseSolid = 2 };

struct AppliedParameters {
    ApplyTarget Target = ApplyTarget::None; // Refused: the August equation (model 3)
    // The block named by Target, complete with TLo and THi; the others stay empty.
    AntoineBlock Antoine;
    FrostKalkwarfBlock FrostKalkwarf;
    WagnerBlock Wagner;
    RhoLBlock RhoL;
    DhvBlock Dhv;
    CpBlock Cp;
    std::string Note = " ";  // conversion note: " (after recalculation to lg)", ... or " "
    std::string InfoText;    // text of the information box before writing (models 4..7)
};

// The apply table for model with the fitted values b (scale factors applied), the lg box
// of the model (models 4..7; unchecked means the ln form), the heat-capacity phase, the
// critical values of the fit and the temperatures T1, T2 of the first and last point.
AppliedParameters ApplyFittedParameters(int model, const ParVector& b, bool lg, int cpPhase,
                                        const FitCriticalValues& crit, float T1, float T2);

// Validity limit in whole kelvins: T rounded half to even, kept within 16 bits.
int16_t ValidityLimit(float T);

// Writes the block of an applied result into the substance; nothing for None and Refused.
void StoreAppliedParameters(const AppliedParameters& applied, SubstanceRecord& substance);
