// Measured rows in diagram coordinates: which experimental-data rows a diagram type shows,
// and where. T and p are taken in single precision; a test "a > 1E-6" compares the value
// (or the product) rounded to single precision. Volumes are M / rho times the volume
// factor; densities stay in kg/m^3. Plain functions; no Qt.
#pragma once

#include "engine/ProgramData.h"

#include <functional>
#include <vector>

struct MeasuredPoint {
    float x = 0;
    float y = 0;
};

struct MeasuredPointInput {
    int diagramType = 0;
    float isoT = 0;            // K, the isotherm of sections 1, 2, 26
    float isoP = 0;            // kPa, the isobar of sections 3, 4
    float scaleT = 1;          // axis factors of T and p (1, or 1/Tc and 1/pc)
    float scaleP = 1;
    double volumeFactor = 1;
    double molarMass = 0;      // kg/kmol
    // Factor of the energy unit at a row's T, for the enthalpy and heat-capacity diagrams.
    std::function<double(double T)> energyFactor;
};

struct MeasuredPointResult {
    std::vector<MeasuredPoint> points; // in the table's order
    bool found = false;                // a row was taken (sections: a row inside the band)
};

// Rows 1..count of rows (fewer where the list is shorter); rows switched off give nothing.
MeasuredPointResult MeasuredPointsOf(const MeasuredPointInput& in, const std::vector<ExpDataRec>& rows, int count);
