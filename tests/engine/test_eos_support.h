// Shared set-up of the equation-of-state tests: a substance, a clean engine state, and the
// reduced reference values of tests/tools/eos_reference.py (40-digit mpmath, independent of
// the engine: Omega constants from the critical conditions, roots from polyroots, saturation
// from equal fugacities; output in tests/tools/eos_reference.txt).
#pragma once

#include "engine/ProgramData.h"
#include "engine/Substance.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace eos_test {

constexpr double R = 8.31451;              // kJ/(kmol K), the gas constant of the reference values
constexpr double M = double(44.0956f);      // propane's molar mass as the substance holds it

// Propane's critical data (tests/../shared data: Perry 2-141).
inline void SetPropane()
{
    CurSubstance = SubstanceRecord{};
    CurSubstance.Name = "Propane";
    CurSubstance.CasNo = "74-98-6";
    CurSubstance.M = 44.0956f;
    CurSubstance.Tc = 369.83;
    CurSubstance.Pc = 4248.0;
    CurSubstance.RhoC = 220.478;
    CurSubstance.Omega = 0.1523;
}

// The engine's equation state as after a session reset, with equation eosNo selected.
inline void SelectEos(int eosNo)
{
    EosNo = eosNo;
    VirialMode = eosNo == 0 || (eosNo >= 10 && eosNo <= 16);
    ClearEosConstants();
    QeParams.fill(0);
    AlphaType = 0;
    VcCalc = RhoCCalc = 0;
    EosA = EosB = EosC = EosD = 0;
    EosRoots.fill(0);
    PhaseCode = 0;
}

// A fresh folder under the system's temporary folder, removed with the object.
struct TempFolder {
    std::filesystem::path path;
    explicit TempFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / ("orva_eos_" + name + "_" + std::to_string(getpid())))
    {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
};

// ---- reference values (eos_reference.txt) ----
constexpr double RK_OmegaA = 0.427480233540341;
constexpr double RK_OmegaB = 0.0866403499649577;
constexpr double PR_OmegaA = 0.457235528921382;
constexpr double PR_OmegaB = 0.0777960739038885;
constexpr double PR_Zc = 0.307401308698704;
constexpr double ReferenceOmega = 0.1523;   // acentric factor of the SRK and PR rows

struct SaturationRef {
    int eosNo;
    double Tr, pr, zLiquid, zVapour;
};
inline constexpr SaturationRef SaturationTable[] = {
    {2, 0.7, 0.200458467081936, 0.0501711501591808, 0.838826228796656},
    {2, 0.8, 0.383361623688539, 0.0929788478126551, 0.749793754280168},
    {2, 0.9, 0.646998351872251, 0.162666682030311, 0.633207144254393},
    {4, 0.7, 0.0874419831899049, 0.0150956514638109, 0.913330696209438},
    {4, 0.8, 0.245938114635527, 0.042212774874738, 0.815722356767213},
    {4, 0.9, 0.537888336997732, 0.100237714810279, 0.668553457509675},
    {5, 0.7, 0.0703988457469916, 0.0119085447355586, 0.927662205409917},
    {5, 0.8, 0.213556437935497, 0.0356904666405955, 0.836474663156482},
    {5, 0.9, 0.502435130526842, 0.0908947766129512, 0.688995043248045},
    {6, 0.7, 0.0702520975810725, 0.0104925830922756, 0.924349665048127},
    {6, 0.8, 0.211242818023349, 0.0311134271094045, 0.829055327930878},
    {6, 0.9, 0.497573305874407, 0.0795395947875443, 0.673901675806165},
};

struct RootsRef {
    int eosNo;
    double Tr, pr, z1, z2, z3;
};
inline constexpr RootsRef RootsTable[] = {
    {2, 0.8, 0.3, 0.073387262324737, 0.154167129459011, 0.819320608216252},
    {4, 0.8, 0.3, 0.0513370357938465, 0.185879633908528, 0.762783330297625},
    {5, 0.8, 0.3, 0.049937978533465, 0.201460470353604, 0.748601551112931},
    {6, 0.8, 0.3, 0.0440257064851606, 0.191473507471373, 0.735327258329508},
};

} // namespace eos_test
