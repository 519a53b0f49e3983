// The two vapour-pressure equations correlated from the normal boiling point Tb (K), the
// critical temperature Tc (K) and the critical pressure pc (kPa) alone; both pass through
// (Tb, 101.325 kPa) and (Tc, pc). Computed in single precision.
//   August:            ln(p/kPa)    = A + B / (T/K)
//   Thompson-Antoine:  log10(p/kPa) = A - B / (t/degC + C),  C = 291.15 - 0.19 Tb
#pragma once

#include "substance/EditorFieldTable.h"

struct AugustPair {
    float A = 0, B = 0;
};

// B = Tc Tb ln(pc/101.325) / (Tb - Tc), A = ln pc - B / Tc. Without a positive product
// Tb Tc pc (a value missing) both are 0. False when Tb equals Tc or pc is not positive
// (the line is undefined); the pair is then 0.
bool CorrelateAugust(float Tb, float Tc, float pc, AugustPair& august);

// B = -log10(pc/101.325) / (1/tc - 1/tb) and A = log10 pc + B / tc with tb = Tb + C - 273.15,
// tc = Tc + C - 273.15. False (and zeros) when pc or Tb is not positive, Tb equals Tc or
// tb or tc is 0.
bool CorrelateThompsonAntoine(float Tb, float Tc, float pc, ThompsonAntoine& antoine);
