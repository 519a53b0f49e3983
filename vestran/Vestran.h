// VESTRAN_1, the polytropic process calculator: one run in a folder reads TO_XCH.DAT,
// writes TO_XCH.MOD (MODE 1 and 2), computes the polytrope of an ideal gas from state 1 and
// its curve points, and writes FROM_XCH.DAT and, always last, WRITEEND.END.
#pragma once

#include "vestran/RunData.h"

#include <filesystem>

// Converts molar input to specific quantities (per kg) with the molar mass RMM.
void convertToSpecific(PolyInput& input);

// Ideal-gas derivatives of the state T, p, v: alpha = beta = 1/T, chi = 1/p,
// dp/dv = -p/v, dp/dT = p/T, dv/dT = v/T, d2p/dv2 = 2 p/v^2, d2T/dv2 = d2v/dT2 = 0;
// plain quotients: a vanishing denominator gives a value that is not finite, which fails
// the run, never the stand-in 1e12 (that would turn -p/v positive).
Derivatives idealGasDerivatives(double T, double p, double v);

// One whole run in folder; returns the return code (RunData.h), 10 included, which no file
// carries.
int VESTRAN(const std::filesystem::path& folder);
