// Joback's group-contribution estimates from the counts of 41 structural groups:
//   formation (ideal gas, 298.15 K): dHf = 1000 S(n dHf) + 68290, dGf = 1000 S(n dGf) + 53880 kJ/kmol
//   cp(ideal gas) = C0 + C1 T + C2 T^2 + C3 T^3 kJ/(kmol K): C0 = S a - 37.93, C1 = S b + 0.21,
//                   C2 = S c - 3.91E-4, C3 = S d + 2.06E-7
//   critical data: Tb = 198 + S dTb, Tf = 122 + S dTf, pc = 100 / (0.113 + 0.0032 nA - S dpc)^2 kPa,
//                  Vc = (17.5 + S dVc) / 1000 m^3/kmol, Tc = Tb / (0.584 + 0.965 S dTc - (S dTc)^2)
// and the Lee-Kesler acentric factor from Tc, Tb and pc. Sums in single precision.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct JobackGroup {
    const char* label;
    int16_t nA;      // atoms the group adds, hydrogen included
    float M;         // kg/kmol
    float dTc, dpc;
    int16_t dVc;     // cm^3/mol
    float dTb, dTf;  // K
    float dHf, dGf;  // kJ/mol
    float a, b, c, d;
};

constexpr int JobackGroupCount = 41;
constexpr int JobackGroupNonringNitrogen = 33; // -N= (nonring): no dVc, dTf, dGf, cp increments
constexpr int JobackGroupImine = 35;           // =NH: no critical-data increments

const std::array<JobackGroup, JobackGroupCount>& JobackGroups();

using JobackCounts = std::array<int, JobackGroupCount>;

// A count box's text as a count: the leading number rounded half to even. False when it
// lies outside 16 bits.
bool JobackCountOf(const std::string& text, int& count);

struct JobackFormationResult {
    float H = 0, G = 0, M = 0; // kJ/kmol, kJ/kmol, kg/kmol
};
struct JobackCpResult {
    float C0 = 0, C1 = 0, C2 = 0, C3 = 0, M = 0;
};
struct JobackCriticalResult {
    float TbEstimate = 0, Tb = 0, Tf = 0, Tc = 0, pc = 0, Vc = 0, rhoc = 0, M = 0;
    int nA = 0;
    bool rhocComputed = false; // Vc > 0
};

// False when no count is positive (nothing is computed then).
bool CalcJobackFormation(const JobackCounts& n, JobackFormationResult& result);
bool CalcJobackCp(const JobackCounts& n, JobackCpResult& result);
// The sums and the estimated boiling point; Tc and the rest follow from CompleteJobackCritical.
bool CalcJobackCriticalSums(const JobackCounts& n, JobackCriticalResult& result);
// With Tb (K) the accepted boiling point: Tf, pc, Vc, rho(cr), Tc. Returns "" or the reason
// the estimate is undefined (a zero pressure or temperature denominator, an atom sum or
// volume sum beyond 16 bits).
std::string CompleteJobackCritical(const JobackCounts& n, float Tb, JobackCriticalResult& result);

// Lee-Kesler: omega from Tc, Tb (K) and pc (kPa). False when Tc, Tb or pc is not positive or
// the denominator is 0.
bool LeeKeslerOmega(double Tc, double Tb, double pcKPa, double& omega);
