// The diagram type codes (Diagram.DiagramType) in one table: per code the axis code and the
// quantities on the axes, the curve kind a request sets and the one the diagram set-up puts
// in its place, the diagram title, the axis-title lists, the menu item that asks for the
// diagram, the curve case that computes it and the code of its coexistence curve.
//
// Titles are the program's own texts, misspellings included; a '%' in a title stands for
// the prefix "molar " or "specific " of the caloric diagrams (DiagramTitleText).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Quantities on the axes.
enum class Quantity : uint8_t {
    None, T, p, v, rho, pv, u, h, s, g, a, cp, cv, eH, eU,
    T0s,            // ambient temperature times entropy
    DhLV,           // enthalpy of vaporisation
    InvT, LnP, DLnPdInvT,
    DeltaS, DeltaH, DeltaG, DeltaCp, // residual functions
    JouleThomson,
    RhoL, VL, RhoS, CpIdeal, CpL, CpS, // database functions
};

// The title texts of an axis. The energy lists pick one of four texts by EnergyUnit, the
// volume and Amagat titles one of three by VolumeUnit.
enum class AxisTitle : uint8_t {
    None, T, p, Rho, Volume, Amagat,
    InvT10, InvT11, LnP, DLnP, JouleThomson,
    U, H, HAbscissa, A, G, S, Cp, CpDatabase, CV, E, EH, EHExergy, EU, TsurrS, DhLV,
    DeltaS, DeltaH, DeltaG, DeltaCp,
    VolumeDatabase, // the liquid volume of code 301, titled by EnergyUnit
};

// The main-window menu (or other place) that asks for a diagram.
enum class DiagramMenu : uint8_t {
    None, Cut, Projection, HS, ExergyEntropy, ExergyEnthalpy, FunctionsT, FunctionsP, FunctionsV,
    ResidualT, ResidualP, DatabaseFunctions, DatabaseVaporPressure,
    Insert,          // one drawing from an item of the 2D window's Insert menu
    ProcessLineInput // while a process line is drawn
};

// The case of the curve generator that computes a code, in the generator's dispatch order.
enum class CurveCase : uint8_t {
    IsothermPv,                 // 1
    IsothermOverPressure,       // 2, 26
    InversionPvp,               // 190
    IsobarOverVolume,           // 3, 4
    IsochorePT,                 // 5
    InversionPT,                // 105
    CoexistencePv,              // 6
    CoexistenceOverPressure,    // 27, 106
    CoexistenceOverTemperature, // 7, 12
    CoexistenceRhoT,            // 8
    RectilinearDiameter,        // 80
    VaporPressure,              // 9
    LnVaporPressure,            // 10
    VaporPressureSlope,         // 11
    EnthalpyOfVaporization,     // 13
    HeatCapacityIsobar,         // 19
    CaloricIsobar,              // 14 to 18, 20, 25
    CaloricIsochore,            // 180 to 185
    CaloricIsothermOverP,       // 148 to 155
    CaloricIsothermOverV,       // 156 to 160
    JouleThomsonIsobar,         // 34
    ResidualIsobar,             // 30 to 33
    ResidualIsotherm,           // 40 to 43
    CoexistenceFunctions,       // 68 to 75, 88, 90 to 95, 98, 99
    CoexistenceFunctionsOverV,  // 89, 97, 100, 101, 102
    HsIsotherm,                 // 21, 109, 107
    HsIsobar,                   // 22, 23, 24
    HsCoexistence,              // 96, 120, 121
    ProcessStraight,            // 201
    ProcessIsotherm,            // 202
    ProcessIsobar,              // 204
    ProcessIsochore,            // 206
    ProcessIsentropic,          // 210
    ProcessHeterogeneous,       // 211
    DatabaseFunction,           // 300 to 315
};

// Curve kinds (Diagram.CurveKind).
namespace CurveKindCode {
constexpr int HandedOver = 0;
constexpr int Isotherm = 1;
constexpr int Isobar = 2;
constexpr int Isochore = 3;
constexpr int Coexistence = 5;
constexpr int Inversion = 6;
constexpr int DatabaseFunction = 7;
constexpr int Unchanged = -1; // the code keeps the kind of the diagram it is drawn into
} // namespace CurveKindCode

struct DiagramTypeInfo {
    int16_t code;
    std::string_view axisCode;  // y letter, x letter; "" where the open diagram's axes hold
    Quantity y, x;
    int8_t curveKind;           // kind the request sets (CurveKindCode)
    int8_t setupKind;           // kind the diagram set-up puts in its place; 0 none
    std::string_view title;     // '%' marks the molar / specific prefix; "" no title
    AxisTitle yTitle, xTitle;
    DiagramMenu menu;
    int8_t menuItem;            // item index in that menu; -1 none
    CurveCase curveCase;
    int16_t coexistenceCode;    // code the Insert menu's coexistence item draws; 0 the same code
};

// All 108 codes.
std::span<const DiagramTypeInfo> AllDiagramTypes();
// The row of a code; nullptr for a code outside the table.
const DiagramTypeInfo* FindDiagramType(int code);
// The row of the code that item `item` of a menu asks for; nullptr for an item without one.
const DiagramTypeInfo* FindDiagramTypeOfMenuItem(DiagramMenu menu, int item);
// The title with its prefix: "specific " for EnergyUnit 3, else "molar ".
std::string DiagramTitleText(const DiagramTypeInfo& type, int energyUnit);
// The text of an axis title for the energy unit (0..3) and the volume unit (0..2).
std::string_view AxisTitleText(AxisTitle title, int energyUnit, int volumeUnit);
