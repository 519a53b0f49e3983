// Axis ranges of a new 2D diagram by its type code (curves/DiagramTypes.h): each axis takes
// the default range of its quantity from StandardBereich (curves/StandardRanges.h); the
// database-function diagrams (codes 300 to 315) span the correlation's validity range on x
// and its values at the two ends on y, both widened by 5 %.
//
// Ranges are in axis units: the defaults already are; the validity temperatures (K) are
// multiplied by ScaleT, pressures by ScaleP, volumes by VolumeFactor, caloric values by
// EnergyFactor. Densities are never scaled.
#pragma once

#include "diagram2d/Diagram.h"

#include <array>
#include <functional>

// The database correlations of the current substance that the ranges of the codes 300 to
// 315 read, T in K, each with its range warning off; a correlation without a value gives 0.
struct DatabaseCorrelationValues {
    std::function<double(double T)> rhoLiquid;                // kg/m^3
    std::function<double(double T)> rhoSolid;                 // kg/m^3
    std::function<double(double T, int form)> cpIdealGas;     // kJ/(kmol K); form 1 polynomial, 2 sinh/cosh
    std::function<double(double T)> cpLiquid;                 // kJ/(kmol K)
    std::function<double(double T)> cpSolid;                  // kJ/(kmol K)
    std::function<double(double T)> enthalpyOfVaporization;   // kJ/kmol
    std::function<double(double T, int eqNo)> vaporPressure;  // kPa; equations 1 to 8 of VaporPressure.h
};
// The engine's correlations (engine/DatabaseCorrelations.h, HeatCapacity.h, VaporPressure.h).
const DatabaseCorrelationValues& EngineCorrelationValues();

// Sets diagram.AxisRange for diagram.DiagramType from the default ranges and copies it into
// diagram.TypedRange. A code without a rule keeps the standard temperature range on x and
// its y range. When a range comes out as no finite number (a density correlation giving 0
// for the liquid volume, an overflow) nothing is changed and the result is false.
bool SetDiagramRanges(const std::array<float, 44>& standardRanges, DiagramInfo& diagram,
                      const DatabaseCorrelationValues& correlations = EngineCorrelationValues());
