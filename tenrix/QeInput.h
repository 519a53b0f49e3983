// The parameter program's input: the substance data that the main program writes to
// qepar.tmp, and the two correlations it carries (vapour pressure, saturated liquid density).
// Units: T in K, p in kPa, rho in kg/m^3, M in kg/kmol.
#pragma once

#include <array>
#include <optional>
#include <string>

struct QeInput {
    int equationId = 0;          // 10: Dorak / Qe I, 11: Dorak / Qe II
    std::string casNo;
    int logFlag = 0;             // 1: the Antoine-type line is in ln p (August), or Wagner
    int family = 0;              // 0, 1 Antoine type; 2 Frost-Kalkwarf; 3 Wagner
    double M = 0, rhoLTcStar = 0, Tc = 0, pc = 0, rhoC = 0, omega = 0;
    std::array<double, 9> rhoL{};   // A..G, TLo, THi
    bool hasVaporPressure = false;  // line 6 present
    std::array<double, 12> vp{};    // ten coefficient places, then the range
};

// Reads the text of qepar.tmp; nothing when it is not in the expected layout.
std::optional<QeInput> ParseQeInput(const std::string& text);

// Vapour pressure of line 6 at T, kPa; nothing where it cannot be evaluated.
std::optional<double> InputVaporPressure(const QeInput& in, double T);
// Range of line 6, K.
double VaporPressureTLo(const QeInput& in);
double VaporPressureTHi(const QeInput& in);

// Saturated liquid density of line 5 at T, kg/m^3 (Rackett form when A = 0, else
// A + B T + C T^2 + D T^3 + E / (F + T) + G (1 - T/Tc*)^(1/3)); nothing where undefined.
std::optional<double> InputLiquidDensity(const QeInput& in, double T);
bool HasLiquidDensity(const QeInput& in);
