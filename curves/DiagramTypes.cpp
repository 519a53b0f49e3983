/*
 * Holds one constant row for each diagram type code and turns the rows into titles in the chosen
 * units. A caller finds a row by its code or by its place in a menu, then passes the row to
 * DiagramTitleText and its two axis-title keys to AxisTitleText, as SetTitles in DiagramSetUp.cpp
 * does. The rows hold no units: the energy and volume units come in as arguments, so one row
 * serves all unit choices. Everything here is built at compile time and never changes, so the
 * functions share no mutable state and can be called in any order. Two static_asserts guard the
 * table when rows are edited.
 */
#include "curves/DiagramTypes.h"

#include <algorithm>
#include <array>

namespace {

using Q = Quantity;
using AT = AxisTitle;
using M = DiagramMenu;
using C = CurveCase;
constexpr int8_t Unch = CurveKindCode::Unchanged;

// clang-format off
constexpr DiagramTypeInfo Table[] = {
    // Sections of the equation-of-state surface
    {1,   "pv", Q::p,   Q::v,   1, 0, "p - v (isothermal section)",   AT::p,      AT::Volume, M::Cut, 1, C::IsothermPv, 6},
    {2,   "qp", Q::pv,  Q::p,   1, 0, "pv - p (isothermal section)",  AT::Amagat, AT::p,      M::Cut, 3, C::IsothermOverPressure, 106},
    {26,  "rp", Q::rho, Q::p,   1, 0, "rho - p (isothermal section)", AT::Rho,    AT::p,      M::Cut, 2, C::IsothermOverPressure, 27},
    {3,   "Tv", Q::T,   Q::v,   2, 0, "T - v (isobaric section)",     AT::T,      AT::Volume, M::Cut, 5, C::IsobarOverVolume, 7},
    {4,   "Tr", Q::T,   Q::rho, 2, 0, "T -rho (isobaric section)",    AT::T,      AT::Rho,    M::Cut, 6, C::IsobarOverVolume, 12},
    {5,   "pT", Q::p,   Q::T,   3, 0, "p - T (isochoric section)",    AT::p,      AT::T,      M::Cut, 8, C::IsochorePT, 9},

    // Projections of the vapour-liquid equilibrium
    {6,   "pv", Q::p,    Q::v,    5, 5, "projection p - v",   AT::p,      AT::Volume, M::Projection, 0, C::CoexistencePv, 0},
    {106, "qp", Q::pv,   Q::p,    5, 5, "projection pv - p",  AT::Amagat, AT::p,      M::Projection, 1, C::CoexistenceOverPressure, 0},
    {27,  "rp", Q::rho,  Q::p,    5, 0, "Projection rho - p", AT::Rho,    AT::p,      M::Projection, 2, C::CoexistenceOverPressure, 0},
    {12,  "Tr", Q::T,    Q::rho,  5, 0, "Projection T - rho", AT::T,      AT::Rho,    M::Projection, 3, C::CoexistenceOverTemperature, 0},
    {8,   "rT", Q::rho,  Q::T,    5, 5, "Projection rho - T", AT::Rho,    AT::T,      M::Projection, 4, C::CoexistenceRhoT, 0},
    {7,   "Tv", Q::T,    Q::v,    5, 5, "projection T - v",   AT::T,      AT::Volume, M::Projection, 5, C::CoexistenceOverTemperature, 0},
    {9,   "pT", Q::p,    Q::T,    5, 5, "Vapor pressure p(LV):  p(LV) vs. T", AT::p, AT::T, M::Projection, 7, C::VaporPressure, 0},
    {10,  "0T", Q::LnP,  Q::InvT, 5, 5, "Vapor pressure p(LV): ln(p(LV)) vs. 1/T", AT::LnP, AT::InvT10, M::Projection, 8, C::LnVaporPressure, 0},
    {11,  "0T", Q::DLnPdInvT, Q::InvT, 5, 5, "Vapor pressure p(LV): slope d(lnp(LV)) / d(1/T) vs. 1/T", AT::DLnP, AT::InvT11, M::Projection, 9, C::VaporPressureSlope, 0},
    {13,  "hT", Q::DhLV, Q::T,    5, 5, "%Enthalpy of vaporization delta(LV)H vs. T (projection)", AT::DhLV, AT::T, M::Projection, 11, C::EnthalpyOfVaporization, 0},
    {90,  "hT", Q::h,    Q::T,    5, 5, "%Enthalpy H(T) in the phase-equilibrium V - L", AT::H, AT::T, M::Projection, 13, C::CoexistenceFunctions, 0},
    {91,  "sT", Q::s,    Q::T,    5, 5, "%Entropy S(T) in the phase-equilibrium V - L", AT::S, AT::T, M::Projection, 14, C::CoexistenceFunctions, 0},
    {93,  "hT", Q::g,    Q::T,    5, 5, "%Gibbs Enthalpy G(T)in phase equilibrium V - L", AT::G, AT::T, M::Projection, 15, C::CoexistenceFunctions, 0},
    {94,  "hT", Q::eH,   Q::T,    5, 5, "%Exergy of the Enthalpy  E(H) vs. T in phase equlibrium V-L", AT::E, AT::T, M::Projection, 16, C::CoexistenceFunctions, 0},
    {92,  "cT", Q::cp,   Q::T,    5, 5, "%Heat capacity Cp(T) in  phase equilibrium V - L", AT::Cp, AT::T, M::Projection, 17, C::CoexistenceFunctions, 0},
    {95,  "hT", Q::eU,   Q::T,    5, 5, "%Exergy of the int Energy E(U) vs. T in phase equilibrium V-L", AT::E, AT::T, M::Insert, -1, C::CoexistenceFunctions, 0},
    {105, "pT", Q::p,    Q::T,    5, 6, "Inversion Curve (Joule-Thomson effect)", AT::p, AT::T, M::Projection, 18, C::InversionPT, 0},

    // Functions of the temperature
    {34,  "0T", Q::JouleThomson, Q::T, 2, 0, "differential Joule-Thomson coefficient from EOS (isobaric section)", AT::JouleThomson, AT::T, M::FunctionsT, 1, C::JouleThomsonIsobar, 0},
    {19,  "cT", Q::cp, Q::T, 2, 0, "%Heat Capacity Cp(real)from EOS (isobaric section)", AT::Cp, AT::T, M::FunctionsT, 3, C::HeatCapacityIsobar, 92},
    {14,  "hT", Q::u,  Q::T, 2, 0, "%Internal Energy U (isobaric section)", AT::U, AT::T, M::FunctionsT, 4, C::CaloricIsobar, 99},
    {15,  "hT", Q::h,  Q::T, 2, 0, "%Enthalpy H (isobaric section)", AT::H, AT::T, M::FunctionsT, 5, C::CaloricIsobar, 90},
    {16,  "sT", Q::s,  Q::T, 2, 0, "%Entropy S (isobaric section)", AT::S, AT::T, M::FunctionsT, 6, C::CaloricIsobar, 91},
    {17,  "hT", Q::g,  Q::T, 2, 0, "%Gibbs Enthalpy G (isobaric section)", AT::G, AT::T, M::FunctionsT, 7, C::CaloricIsobar, 93},
    {25,  "hT", Q::a,  Q::T, 2, 0, "%Helmholtz Energy A  (isobaric section)", AT::A, AT::T, M::FunctionsT, 8, C::CaloricIsobar, 98},
    {20,  "hT", Q::eU, Q::T, 2, 0, "%Exergy of the Int. Energy E(U) (isobaric section)", AT::EU, AT::T, M::FunctionsT, 9, C::CaloricIsobar, 95},
    {18,  "hT", Q::eH, Q::T, 2, 0, "%Exergy of the enthalpy E(H) (isobaic section)", AT::EH, AT::T, M::FunctionsT, 10, C::CaloricIsobar, 94},
    {185, "cT", Q::cv, Q::T, 3, 0, "%Heat Capacity Cv (isochoric section)", AT::CV, AT::T, M::FunctionsT, 12, C::CaloricIsochore, 88},
    {184, "sT", Q::s,  Q::T, 3, 0, "%Entropy S (isochoric section)", AT::S, AT::T, M::FunctionsT, 13, C::CaloricIsochore, 91},
    {183, "hT", Q::u,  Q::T, 3, 0, "%Internal Energy U vs. temperature T (isochoric section)", AT::U, AT::T, M::FunctionsT, 14, C::CaloricIsochore, 99},
    {182, "hT", Q::a,  Q::T, 3, 0, "%Helmholtz Energy A vs. temp. T (isochoric section)", AT::A, AT::T, M::FunctionsT, 15, C::CaloricIsochore, 98},
    {181, "hT", Q::eU, Q::T, 3, 0, "%Exergy of the int. Energy E(U) (isochoric section)", AT::EU, AT::T, M::FunctionsT, 16, C::CaloricIsochore, 95},
    {180, "hT", Q::eH, Q::T, 3, 0, "%Exergy of the Enthalpy E(H) (isochoric sectiont)", AT::EH, AT::T, M::FunctionsT, 17, C::CaloricIsochore, 94},

    // Functions of the pressure and of the volume
    {154, "cp", Q::cp, Q::p, 1, 0, "%Heat Capacity Cp(real)from EOS (isothermal section)", AT::Cp, AT::p, M::FunctionsP, 1, C::CaloricIsothermOverP, 72},
    {149, "hp", Q::u,  Q::p, 1, 0, "%Internal energy U (isothermal section)", AT::U, AT::p, M::FunctionsP, 2, C::CaloricIsothermOverP, 69},
    {150, "hp", Q::h,  Q::p, 1, 0, "%Enthalpy H (isothermal section)", AT::H, AT::p, M::FunctionsP, 3, C::CaloricIsothermOverP, 70},
    {151, "sp", Q::s,  Q::p, 1, 0, "%Entropy S (isothermal section)", AT::S, AT::p, M::FunctionsP, 4, C::CaloricIsothermOverP, 71},
    {152, "hp", Q::g,  Q::p, 1, 0, "%Gibbs Enthalpy G (isothermal section)", AT::G, AT::p, M::FunctionsP, 5, C::CaloricIsothermOverP, 73},
    {148, "hp", Q::a,  Q::p, 1, 0, "%Helmholtz Energy A (isothermal section)", AT::A, AT::p, M::FunctionsP, 6, C::CaloricIsothermOverP, 68},
    {155, "hp", Q::eU, Q::p, 1, 0, "%Exergy of the int. Energy E(U) (isothermal section)", AT::EU, AT::p, M::FunctionsP, 7, C::CaloricIsothermOverP, 75},
    {153, "hp", Q::eH, Q::p, 1, 0, "%Exergy of the Enthalpy E(H) (isothermal sectiont)", AT::EH, AT::p, M::FunctionsP, 8, C::CaloricIsothermOverP, 74},
    {158, "sv", Q::s,  Q::v, 1, 0, "%Entropy S vs. volume (isothermal section)", AT::S, AT::Volume, M::FunctionsV, 1, C::CaloricIsothermOverV, 101},
    {157, "hv", Q::u,  Q::v, 1, 0, "%Internal Energy U vs. volume (isothermal section)", AT::U, AT::Volume, M::FunctionsV, 2, C::CaloricIsothermOverV, 100},
    {156, "hv", Q::a,  Q::v, 1, 0, "%Helmholtz Energy A vs. volume v (isothermal section)", AT::A, AT::Volume, M::FunctionsV, 3, C::CaloricIsothermOverV, 97},
    {160, "hv", Q::eU, Q::v, 1, 0, "%Exergy of the Int. Energy E(U) vs. volumen (isothermer Schnitt)", AT::E, AT::Volume, M::FunctionsV, 4, C::CaloricIsothermOverV, 102},
    {159, "cv", Q::cv, Q::v, 1, 0, "%Heat Capacity Cv vs. volume (isothermal section)", AT::CV, AT::Volume, M::FunctionsV, 5, C::CaloricIsothermOverV, 89},

    // Residual functions
    {31, "hT", Q::DeltaH,  Q::T, 2, 0, "%residual Enthalpy (H - H_id) (isobaric section)", AT::DeltaH, AT::T, M::ResidualT, 1, C::ResidualIsobar, 0},
    {30, "sT", Q::DeltaS,  Q::T, 2, 0, "%residual Entropy (S - S_id) (isobaric section)", AT::DeltaS, AT::T, M::ResidualT, 2, C::ResidualIsobar, 0},
    {32, "hT", Q::DeltaG,  Q::T, 2, 0, "%residual Gibbs Enthalpy (G - G_id) = RT ln(phi) (isobaric section)", AT::DeltaG, AT::T, M::ResidualT, 3, C::ResidualIsobar, 0},
    {33, "cT", Q::DeltaCp, Q::T, 2, 0, "%residual Heat Capacity (Cp - Cp_id) (isobaric section)", AT::DeltaCp, AT::T, M::ResidualT, 4, C::ResidualIsobar, 0},
    {41, "hp", Q::DeltaH,  Q::p, 1, 0, "%residual Enthalpy (H - H_id) (isothermal section)", AT::DeltaH, AT::p, M::ResidualP, 1, C::ResidualIsotherm, 0},
    {40, "sp", Q::DeltaS,  Q::p, 1, 0, "%residual Entropy (S - S_id) (isothermal section)", AT::DeltaS, AT::p, M::ResidualP, 2, C::ResidualIsotherm, 0},
    {42, "hp", Q::DeltaG,  Q::p, 1, 0, "%residual Gibbs Enthalpy (G - G_id) (isothermal section)", AT::DeltaG, AT::p, M::ResidualP, 3, C::ResidualIsotherm, 0},
    {43, "cp", Q::DeltaCp, Q::p, 1, 0, "%residual Heat capacity (Cp - Cp_id) (isothermal section)", AT::DeltaCp, AT::p, M::ResidualP, 4, C::ResidualIsotherm, 0},

    // Energy-entropy and exergy diagrams
    {107, "hs", Q::h,  Q::s,   1, 0, "%Enthalpy H vs. %Entropy S (isothermal section)", AT::H, AT::S, M::HS, 1, C::HsIsotherm, 120},
    {24,  "hs", Q::h,  Q::s,   2, 0, "%Enthalpy H vs. %Entropie S (isobaric section)", AT::H, AT::S, M::HS, 2, C::HsIsobar, 120},
    {109, "hh", Q::eH, Q::T0s, 1, 0, "%Exergy of the Enthalpy E(H) vs. T(u) * %Entropy (isothermal section)", AT::EHExergy, AT::TsurrS, M::ExergyEntropy, 1, C::HsIsotherm, 121},
    {23,  "hh", Q::eH, Q::T0s, 2, 0, "%Exergy of the Enthalpy E(H) vs. T(u) * %Entropy (isobaric section)", AT::EHExergy, AT::TsurrS, M::ExergyEntropy, 2, C::HsIsobar, 121},
    {21,  "hh", Q::eH, Q::h,   1, 0, "%Exergy of the Enthalpy E(H) vs. %Enthalpy (isothermal section)", AT::EHExergy, AT::HAbscissa, M::ExergyEnthalpy, 1, C::HsIsotherm, 96},
    {22,  "hh", Q::eH, Q::h,   2, 0, "%Exergy of the Enthalpy E(H) vs. %Enthalpy (isobaric section)", AT::EHExergy, AT::HAbscissa, M::ExergyEnthalpy, 2, C::HsIsobar, 96},

    // Coexistence curves drawn into the function diagrams (the open diagram's axes)
    {68,  "", Q::a,  Q::p, 5, 0, "", AT::None, AT::None, M::Insert, -1, C::CoexistenceFunctions, 0},
    {69,  "", Q::u,  Q::p, 5, 0, "", AT::None, AT::None, M::Insert, -1, C::CoexistenceFunctions, 0},
    {70,  "", Q::h,  Q::p, 5, 0, "", AT::None, AT::None, M::Insert, -1, C::CoexistenceFunctions, 0},
    {71,  "", Q::s,  Q::p, 5, 0, "", AT::None, AT::None, M::Insert, -1, C::CoexistenceFunctions, 0},
    {72,  "", Q::cp, Q::p, 5, 0, "", AT::None, AT::None, M::Insert, -1, C::CoexistenceFunctions, 0},
    {73,  "", Q::g,  Q::p, 5, 0, "", AT::None, AT::None, M::Insert, -1, C::CoexistenceFunctions, 0},
    {74,  "", Q::eH, Q::p, 5, 0, "", AT::None, AT::None, M::Insert, -1, C::CoexistenceFunctions, 0},
    {75,  "", Q::eU, Q::p, 5, 0, "", AT::None, AT::None, M::Insert, -1, C::CoexistenceFunctions, 0},
    {88,  "", Q::cv, Q::T, 5, 0, "", AT::None, AT::None, M::Insert, -1, C::CoexistenceFunctions, 0},
    {98,  "", Q::a,  Q::T, 5, 0, "", AT::None, AT::None, M::Insert, -1, C::CoexistenceFunctions, 0},
    {99,  "", Q::u,  Q::T, 5, 0, "", AT::None, AT::None, M::Insert, -1, C::CoexistenceFunctions, 0},
    {89,  "", Q::cv, Q::v, 5, 0, "", AT::None, AT::None, M::Insert, -1, C::CoexistenceFunctionsOverV, 0},
    {97,  "", Q::a,  Q::v, 5, 0, "", AT::None, AT::None, M::Insert, -1, C::CoexistenceFunctionsOverV, 0},
    {100, "", Q::u,  Q::v, 5, 0, "", AT::None, AT::None, M::Insert, -1, C::CoexistenceFunctionsOverV, 0},
    {101, "", Q::s,  Q::v, 5, 0, "", AT::None, AT::None, M::Insert, -1, C::CoexistenceFunctionsOverV, 0},
    {102, "", Q::eU, Q::v, 5, 0, "", AT::None, AT::None, M::Insert, -1, C::CoexistenceFunctionsOverV, 0},
    {96,  "hh", Q::eH, Q::h,   5, 0, "", AT::None, AT::None, M::Insert, -1, C::HsCoexistence, 0},
    {120, "hs", Q::h,  Q::s,   5, 0, "", AT::None, AT::None, M::Insert, -1, C::HsCoexistence, 0},
    {121, "hh", Q::eH, Q::T0s, 5, 0, "", AT::None, AT::None, M::Insert, -1, C::HsCoexistence, 0},

    // Curves of one drawing in the open diagram
    {190, "qp", Q::pv,  Q::p, 6, 0, "Inversion curve (Joule-Thomson effect), delta = 0", AT::Amagat, AT::p, M::Insert, -1, C::InversionPvp, 0},
    {80,  "rT", Q::rho, Q::T, Unch, 0, "", AT::None, AT::None, M::Insert, -1, C::RectilinearDiameter, 0},

    // Process lines (the axes of the diagram they are drawn into)
    {201, "", Q::None, Q::None, Unch, 0, "", AT::None, AT::None, M::ProcessLineInput, -1, C::ProcessStraight, 0},
    {202, "", Q::None, Q::None, Unch, 0, "", AT::None, AT::None, M::ProcessLineInput, -1, C::ProcessIsotherm, 0},
    {204, "", Q::None, Q::None, Unch, 0, "", AT::None, AT::None, M::ProcessLineInput, -1, C::ProcessIsobar, 0},
    {206, "", Q::None, Q::None, Unch, 0, "", AT::None, AT::None, M::ProcessLineInput, -1, C::ProcessIsochore, 0},
    {210, "", Q::None, Q::None, Unch, 0, "", AT::None, AT::None, M::ProcessLineInput, -1, C::ProcessIsentropic, 0},
    {211, "", Q::None, Q::None, Unch, 0, "", AT::None, AT::None, M::ProcessLineInput, -1, C::ProcessHeterogeneous, 0},

    // Database functions of the substance
    {300, "rT", Q::RhoL,    Q::T, 7, 0, "Database function L-density rho(L) = Fu(T)", AT::Rho, AT::T, M::DatabaseFunctions, 1, C::DatabaseFunction, 0},
    {301, "vT", Q::VL,      Q::T, 7, 0, "L-Volume from database function rho(L) = F(T)", AT::VolumeDatabase, AT::T, M::DatabaseFunctions, 2, C::DatabaseFunction, 0},
    {310, "rT", Q::RhoS,    Q::T, 7, 0, "Database function S-density rho(S) = Fu(T)", AT::Rho, AT::T, M::DatabaseFunctions, 3, C::DatabaseFunction, 0},
    {305, "hT", Q::DhLV,    Q::T, 7, 0, "%Enthalpy of vaporization delta(LV)H = Fu(T), database function", AT::DhLV, AT::T, M::DatabaseFunctions, 4, C::DatabaseFunction, 0},
    {302, "cT", Q::CpIdeal, Q::T, 7, 0, "%Ideal Gas Heat Capacity Cp = Fu(T), database function", AT::CpDatabase, AT::T, M::DatabaseFunctions, 5, C::DatabaseFunction, 0},
    {311, "cT", Q::CpIdeal, Q::T, 7, 0, "%Ideal Gas Heat Capacity Cp = Fu(T), database function", AT::CpDatabase, AT::T, M::DatabaseFunctions, 6, C::DatabaseFunction, 0},
    {303, "cT", Q::CpL,     Q::T, 7, 0, "%mol. Liquid Heat Capacity Cp = Fu(T), database funct.", AT::CpDatabase, AT::T, M::DatabaseFunctions, 7, C::DatabaseFunction, 0},
    {304, "cT", Q::CpS,     Q::T, 7, 0, "%Solid Heat Capacity Cp = Fu(T), database function", AT::CpDatabase, AT::T, M::DatabaseFunctions, 8, C::DatabaseFunction, 0},
    {306, "pT", Q::p, Q::T, 7, 0, "Vapor pressure equation pLV = Fu(T), database function", AT::p, AT::T, M::DatabaseVaporPressure, 0, C::DatabaseFunction, 0},
    {307, "pT", Q::p, Q::T, 7, 0, "Vapor pressure equation pLV = Fu(T), database function", AT::p, AT::T, M::DatabaseVaporPressure, 1, C::DatabaseFunction, 0},
    {308, "pT", Q::p, Q::T, 7, 0, "Vapor pressure equation pLV = Fu(T), database function", AT::p, AT::T, M::DatabaseVaporPressure, 2, C::DatabaseFunction, 0},
    {309, "pT", Q::p, Q::T, 7, 0, "Vapor pressure equation pLV = Fu(T), database function", AT::p, AT::T, M::DatabaseVaporPressure, 3, C::DatabaseFunction, 0},
    {312, "pT", Q::p, Q::T, 7, 0, "Vapor pressure equation pLV = Fu(T), correlated function", AT::p, AT::T, M::DatabaseVaporPressure, 4, C::DatabaseFunction, 0},
    {313, "pT", Q::p, Q::T, 7, 0, "Vapor pressure equation pLV = Fu(T), correlated function", AT::p, AT::T, M::DatabaseVaporPressure, 5, C::DatabaseFunction, 0},
    {314, "pT", Q::p, Q::T, 7, 0, "Vapor pressure equation pLV = Fu(T), correlated function", AT::p, AT::T, M::DatabaseVaporPressure, 6, C::DatabaseFunction, 0},
    {315, "pT", Q::p, Q::T, 7, 0, "Vapor pressure equation pLV = Fu(T), correlated function", AT::p, AT::T, M::DatabaseVaporPressure, 7, C::DatabaseFunction, 0},
};
// clang-format on

constexpr bool CodesAreUnique()
{
    // Compares each pair of rows once, because j starts behind i: 108 rows give 108 * 107 / 2 =
    // 5778 comparisons. They run only in the compiler, through the static_assert below, so the
    // quadratic loop costs nothing at run time. The first equal pair ends the search.
    for (size_t i = 0; i < std::size(Table); ++i)
        for (size_t j = i + 1; j < std::size(Table); ++j)
            if (Table[i].code == Table[j].code)
                return false;
    return true;
}
// Adding or removing a row means changing this number too, which catches a row lost or pasted
// twice during an edit. The codes in the last column are not checked here: before removing code
// 120, for example, look at rows 107 and 24, which name it.
static_assert(std::size(Table) == 108, "one row per diagram type code");
// FindDiagramType stops at the first match, so a second row with the same code could never be
// reached by its code. This turns such a duplicate into a compile error.
static_assert(CodesAreUnique(), "a code has one row");

// Energy title lists: the texts for EnergyUnit 0 (kJ/kmol), 1 (/R), 2 (/(R T)), 3 (kJ/kg).
struct EnergyTitles {
    // The key AxisTitleText searches for. Each key should have one entry, since the search takes
    // the first match. Keys that differ only slightly in text, such as H and HAbscissa, have
    // entries of their own because their strings are not identical: for unit 1 they are "h / K"
    // and "h / K " with a trailing blank.
    AxisTitle title;
    // Indexed directly by the energy unit, so the order of the four texts is fixed. An entry with
    // fewer than four texts would still compile and leave the remaining ones empty, which would
    // show as a blank axis title in those units.
    std::array<std::string_view, 4> byUnit;
};
// clang-format off
constexpr EnergyTitles EnergyTitleLists[] = {
    {AT::U,          {"u / (kJ/kmol) ", "u / K", "u / (R T)", "u / (kJ/kg) "}},
    {AT::H,          {"h / (kJ/kmol) ", "h / K", "h / (R T)", "h / (kJ/kg) "}},
    {AT::HAbscissa,  {"h / (kJ/kmol) ", "h / K ", "h / (R T) ", "h / (kJ/kg) "}},
    {AT::A,          {"a / (kJ/kmol) ", "a / K", "a / (R T)", "a / (kJ/kg) "}},
    {AT::G,          {"g / (kJ/kmol) ", "g / K", "g / (R T)", "g / (kJ/kg) "}},
    {AT::S,          {"s / (kJ/kmol/K) ", "s / R ", "s / (1/K) ", "s / (kJ/kg/K)) "}},
    {AT::Cp,         {"cp / (kJ/kmol/K) ", "cp / R ", "cp / (1/K) ", "cp / (kJ/kg/K)) "}},
    {AT::CpDatabase, {"cp / (kJ/kmol/K) ", "cp / R ", "cp / (1/K) ", "cp / (kJ/kg/K) "}},
    {AT::CV,         {"cV / (kJ/kmol/K) ", "cV / R ", "cV / (1/K) ", "cV / (kJ/kg/K)) "}},
    {AT::E,          {"e / (kJ/kmol) ", "e / K", "e / (R T)", "e / (kJ/kg) "}},
    {AT::EH,         {"eH / (kJ/kmol) ", "eH / K", "eH / (R T)", "eH / (kJ/kg) "}},
    {AT::EHExergy,   {"eH / (kJ/kmol) ", "e / K", "e / (R T)", "e / (kJ/kg) "}},
    {AT::EU,         {"eU / (kJ/kmol) ", "eU / K", "eU / (R T)", "eU / (kJ/kg) "}},
    {AT::TsurrS,     {"(T(surr) * s) / (kJ/kmol) ", "(T(surr) * s) / K ", "(T(surr) *s) / (R T) ", "T(surr) * s / (kJ/kg) "}},
    {AT::DhLV,       {"delta(LV)h / (kJ/kmol) ", "delta(LV)h / K", "delta(LV)h / (R T)", "delta(LV)h / (kJ/kg) "}},
    {AT::DeltaS,     {"delta s / (kJ/kmol/K) ", "delta s / R ", "delta s / (1/K) ", "delta s / (kJ/kg/K)) "}},
    {AT::DeltaH,     {"delta h / (kJ/kmol) ", "delta h / K", "delta h / (R T)", "delta h / (kJ/kg) "}},
    {AT::DeltaG,     {"delta g / (kJ/kmol) ", "delta g / K", "delta g / (R T)", "delta g / (kJ/kg) "}},
    {AT::DeltaCp,    {"delta cp / (kJ/kmol/K) ", "delta cp / R ", "delta cp / (1/K) ", "delta cp /(kJ/ (kg K)) "}},
};
// clang-format on

constexpr std::array<std::string_view, 3> VolumeTitles = {"v / (m^3/kmol)", "v / (m^3/kg)", "V(red)"};
// Uses the same index as VolumeTitles: 0 per kmol, 1 per kg, 2 reduced. The two arrays must keep
// the same order, because AxisTitleText computes one index for both. In reduced units this text
// stays on the ordinate of codes 2, 106 and 190, since SetReducedTitles replaces only their
// abscissa title.
constexpr std::array<std::string_view, 3> AmagatTitles = {"pv / (kPa*m^3/kmol)", "pv / (kPa*m^3/kg)",
                                                          "p(red) * v(red)"};

} // namespace

// The span refers to the table itself and copies nothing. The table has static storage, so the
// span and pointers to its rows stay valid for the whole run. The rows come in table order, which
// is grouped by subject and not sorted by code.
std::span<const DiagramTypeInfo> AllDiagramTypes()
{
    // The array converts to a span that carries its length, so callers need no separate row count
    // and follow the table when it grows.
    return Table;
}

// Returns null for a code without a row, such as 203, so the result must be tested before use.
// SetTitles does this and then leaves the diagram title and the ordinate title as the request
// brought them.
const DiagramTypeInfo* FindDiagramType(int code)
{
    // A linear search is needed because the codes are not in ascending order: 26 stands between 2
    // and 3, and 106 follows 6. A binary search would miss rows.
    const auto* row = std::find_if(std::begin(Table), std::end(Table),
                                   [code](const DiagramTypeInfo& t) { return t.code == code; });
    // The end position is no row and must not be dereferenced, so it is translated to null here
    // and callers have a single value to test.
    return row == std::end(Table) ? nullptr : row;
}

// The way back from a menu click to a diagram type. It suits real item numbers of 0 and above. The
// rows of Insert and ProcessLineInput all carry -1, so asking for that item would give just the
// first row of the group: code 95 for Insert, 201 for ProcessLineInput.
const DiagramTypeInfo* FindDiagramTypeOfMenuItem(DiagramMenu menu, int item)
{
    // Nothing at compile time checks that a pair of menu and item occurs once. If two rows shared
    // a pair, the one higher up in the table would win, so a new row needs an item number still
    // free in its menu.
    const auto* row = std::find_if(std::begin(Table), std::end(Table), [menu, item](const DiagramTypeInfo& t) {
        // Both parts must match because item numbers start again in each menu: item 1 is code 1 in
        // Cut, but code 106 in Projection.
        return t.menu == menu && t.menuItem == item;
    });
    // Null is an ordinary result here, since the item numbers have gaps. Cut has no rows for items
    // 4 and 7, for instance, so a caller has to expect null for them.
    return row == std::end(Table) ? nullptr : row;
}

// Builds the title by replacing each percent sign with the word for the energy basis. Code 107 in
// unit 0 becomes "molar Enthalpy H vs. molar Entropy S (isothermal section)", and in unit 3 both
// words become "specific". Titles without the sign, such as that of code 1, come out unchanged,
// and an empty title gives an empty string.
std::string DiagramTitleText(const DiagramTypeInfo& type, int energyUnit)
{
    // Only unit 3, kJ/kg, refers to mass; the other values, including those out of range, give
    // "molar". That agrees with AxisTitleText, which falls back to the kJ/kmol texts for an
    // unknown unit. The blank at the end belongs to the prefix, so the table writes the percent
    // sign directly before the noun.
    const std::string_view prefix = energyUnit == 3 ? "specific " : "molar ";
    std::string text;
    // The sign is replaced wherever it occurs, not just at the start, because titles of the h-s
    // and exergy diagrams name two quantities. It follows that a title cannot show a literal
    // percent sign.
    for (char c : type.title) {
        if (c == '%')
            text += prefix;
        else
            text += c;
    }
    return text;
}

// Answers in two stages: the switch settles the titles that do not depend on the energy unit,
// together with the database volume, and the rest are looked up in EnergyTitleLists. The views
// returned point to string literals, so they remain valid after the call. Critical-point scaling
// of temperature and pressure is not covered here; SetReducedTitles overwrites those titles
// afterwards.
std::string_view AxisTitleText(AxisTitle title, int energyUnit, int volumeUnit)
{
    // A value outside 0 to 2 falls back to m^3/kmol. The arrays are indexed without a bounds
    // check, so an unchecked -1 or 3 would read outside them.
    const int volumeIndex = volumeUnit >= 0 && volumeUnit <= 2 ? volumeUnit : 0;
    // The same guard for the four energy texts: a unit of 4 or -1 gives the kJ/kmol text.
    const int energyIndex = energyUnit >= 0 && energyUnit <= 3 ? energyUnit : 0;
    switch (title) {
    // Rows with None also have an empty diagram title, as with the coexistence curves 68 to 75.
    // SetTitles returns early for them, so they keep the request's own ordinate title.
    case AT::None: return "";
    case AT::T: return "T / K";
    case AT::p: return "p / kPa";
    // The density is given in kg/m^3 whatever the two units are, so it stays per mass even when
    // volumes are shown per kmol.
    case AT::Rho: return "rho / (kg/m^3)";
    case AT::Volume: return VolumeTitles[volumeIndex];
    case AT::Amagat: return AmagatTitles[volumeIndex];
    // InvT10 and InvT11 serve codes 10 and 11 and differ only in the trailing blank. In reduced
    // units both are replaced by "1 / T(red)".
    case AT::InvT10: return "1/T / (1/K) ";
    case AT::InvT11: return "1/T / (1/K)";
    case AT::LnP: return "ln(p/kPa) ";
    case AT::DLnP: return "dln(p/kPa) / d(1/T) ";
    case AT::JouleThomson: return "delta / (K/kPa)";
    // Here the energy unit, not the volume unit, decides between mass and molar: with energy unit
    // 0 and volume unit 1 the title is still "v / (m^3/kmol)". Code 301 uses it, and SetTitles
    // overwrites it when the volume unit is the reduced one.
    case AT::VolumeDatabase: return energyUnit == 3 ? "v / (m^3/kg)" : "v / (m^3/kmol)";
    // The remaining keys are the energy-type ones and go on to the list search. Because of this
    // default, the compiler cannot point out a newly added key that has neither a case nor a list
    // entry.
    default: break;
    }
    // For example, S with energy unit 1 finds the entry of S and returns its second text, "s / R
    // ". The search is linear over a short list and runs only when titles are made.
    for (const EnergyTitles& list : EnergyTitleLists)
        if (list.title == title)
            return list.byUnit[energyIndex];
    // Reached only by a key found in neither the switch nor the lists. The axis then gets an empty
    // title instead of an error.
    return "";
}
