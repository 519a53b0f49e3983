// The request for a 3D surface diagram: which surface of the current substance, over which
// axis ranges, with which titles. The main window's 3D menu and the 3D set-up of the curve
// subsystem write it before the 3D window opens; the window reads it, and its range input
// rewrites Range3D. The choice between a flat and an S-shaped two-phase region of the kinds
// 1 and 3 is DrawSCurves3D (engine/ProgramData.h).
#pragma once

#include <string>

// Surface kinds (Diagram3DKind); the caloric kinds 4 to 10 lie over (p, T).
namespace SurfaceKind {
constexpr int PressureVT = 1;     // p(v, T)
constexpr int VolumePT = 2;       // v(p, T)
constexpr int TemperatureVP = 3;  // T(v, p)
constexpr int HeatCapacity = 4;   // cp(p, T)
constexpr int InternalEnergy = 5; // U(p, T)
constexpr int Enthalpy = 6;       // H(p, T)
constexpr int Entropy = 7;        // S(p, T)
constexpr int Gibbs = 8;          // G(p, T)
constexpr int ExergyU = 9;        // exergy of the internal energy (p, T)
constexpr int ExergyH = 10;       // exergy of the enthalpy (p, T)
} // namespace SurfaceKind

// Axis ranges in displayed units (after the unit factors ScaleT, ScaleP, VolumeFactor and
// EnergyFactor).
struct Range3DLimits {
    float XMin = 0, XMax = 0;
    float YMin = 0, YMax = 0;
    float ZMin = 0, ZMax = 0;
};

// The z limits that mean "open": the set-up stores them for the caloric kinds, whose value
// range it does not know. Each bound is compared on its own, as a single-precision number.
constexpr float OpenZMin = -0.01111f;
constexpr float OpenZMax = 0.01111f;

struct Diagram3DTitles {
    std::string XTitle, YTitle, ZTitle;
    std::string SurfaceTitle; // "Pressure p(v, T)", "Enthalpy  H(p, T)", ...
};

extern int Diagram3DKind;         // SurfaceKind 1 to 10
extern Range3DLimits Range3D;
extern Diagram3DTitles Titles3D;
