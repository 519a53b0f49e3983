// The loaded substance: identity, constants and one coefficient block per database
// correlation, with the derived critical volume, heat-capacity availability flags and the
// preferred vapour-pressure code kept beside it.
//
// Units: K, kPa, kg/m^3, kg/kmol, kJ/kmol, kJ/(kmol K). A stored 0 means "no value".
// Validity limits TLo..THi are whole kelvins (16-bit); a block counts as present when its
// TLo is above 1e-6 unless its own rule says otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// log10(p/kPa) = A - B / (t/degC + C)
struct AntoineBlock {
    float A = 0, B = 0, C = 0;
    int16_t TLo = 0, THi = 0;
};

// Extended Frost-Kalkwarf. C is stored 273.15 higher and F 2 lower than the equation uses.
struct FrostKalkwarfBlock {
    float A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0, H = 0, I = 0;
    int16_t TLo = 0, THi = 0;
};

// Wagner: ln(p/pc*) from tau = 1 - T/Tc* with A1 tau, A2 tau^1.5, A3 tau^n3, A4 tau^n4, A5 tau^n5.
struct WagnerBlock {
    float A1 = 0, A2 = 0, A3 = 0, n3 = 0, A4 = 0, n4 = 0, A5 = 0, n5 = 0, TcStar = 0, pcStar = 0;
    int16_t TLo = 0, THi = 0;
};

// August: ln(p/kPa) = A + B / (T/K); derived by the reader from Tb, Tc and pc.
struct AugustBlock {
    float A = 0, B = 0;
};

// Liquid density rho(L)(T): combined, Rackett or straight-line form.
struct RhoLBlock {
    float A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0, TcStar = 0;
    int16_t TLo = 0, THi = 0;
};

// Solid density rho(S)(T); the record holds eight values of which the first four are used.
struct RhoSBlock {
    std::array<float, 8> V{}; // A, B, C, D, then four unused values kept for the file writer
    int16_t TLo = 0, THi = 0;
};

// Enthalpy of vaporisation: A (1 - Tr)^(beta + C Tr + D Tr^2 + E Tr^3) exp(-alpha Tr), Tr = T/Tc*.
struct DhvBlock {
    float A = 0, alpha = 0, beta = 0, C = 0, D = 0, E = 0, TcStar = 0;
    int16_t TLo = 0, THi = 0;
};

// Heat capacity C0..C4: polynomial or sinh/cosh form.
struct CpBlock {
    std::array<float, 5> C{};
    int16_t TLo = 0, THi = 0;
};

struct SubstanceRecord {
    // Identity
    std::string Name;       // primary name
    std::string Formula;    // up to 12 characters
    std::string Structure;  // up to 107 characters; filled from version-7 databases only
    std::string CasNo;      // up to 12 characters, e.g. "7440-59-7"

    // Constants
    float M = 0;            // kg/kmol
    float Tb = 0;           // K
    float Ttp = 0;          // K
    float Ptp = 0;          // kPa
    float Spare94 = 0;      // record value 94 (or Ttp); only the private-file writer uses it
    float DHf = 0;          // kJ/kmol, ideal gas at 298.15 K
    float DGf = 0;          // kJ/kmol, ideal gas at 298.15 K
    float S0 = 0;           // kJ/(kmol K)
    double Tc = 0;          // K
    double Pc = 0;          // kPa
    double RhoC = 0;        // kg/m^3
    double Omega = 0;       // acentric factor
    std::array<float, 2> WatsonRef{}; // delta(LV)h in kJ/kmol and its temperature in K

    // Database correlation blocks
    AntoineBlock AntoineLo;
    AntoineBlock AntoineHi;
    FrostKalkwarfBlock FrostKalkwarf;
    WagnerBlock Wagner;
    AugustBlock August;
    RhoLBlock RhoL;
    RhoSBlock RhoS;
    DhvBlock Dhv;
    CpBlock CpIdPoly;
    CpBlock CpIdSinh;
    CpBlock CpL;
    CpBlock CpS;

    // Correlated vapour-pressure blocks, written by EstimateVaporPressureCoefficients
    FrostKalkwarfBlock FrostKalkwarfVdW; // through the van der Waals equation (THi unused)
    FrostKalkwarfBlock FrostKalkwarfRK;  // through the Redlich-Kwong equation (THi unused)
    AntoineBlock AntoineThompson;        // Thompson's method (no range)
};

extern SubstanceRecord CurSubstance;

// Derived values kept beside the record.
extern double VcExp;                   // M / RhoC, 0 when RhoC is not above 1e-6
extern std::array<bool, 4> CpAvailable; // 0 ideal-gas polynomial, 1 ideal-gas sinh/cosh, 2 liquid, 3 solid
