// Shared set-up of the saturation, derivative and caloric tests: propane with a selected
// equation of state, a constant ideal-gas heat capacity, parameters for the two Dorak / Qe
// equations (which otherwise come from the parameter program), and the independent
// reference values of tests/fixtures/caloric/caloric_reference.py (40-digit decimal
// arithmetic; its output is tests/fixtures/caloric/caloric_reference.txt).
#pragma once

#include "engine/EosConstants.h"
#include "engine/HeatCapacity.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "test_eos_support.h"

#include <gtest/gtest.h>

namespace caloric_test {

using eos_test::M;
using eos_test::R;
constexpr double Tc = 369.83, pc = 4248.0;
constexpr float ConstantCp = 75;   // kJ/(kmol K), ideal-gas cp of the caloric tests

// cp_idG = ConstantCp at every temperature (the quartic polynomial with C0 only).
inline void SetConstantIdealGasCp()
{
    CurSubstance.CpIdPoly.C = {ConstantCp, 0, 0, 0, 0};
    CpIdForm = CpIdFormPolynomial;
    RefMode = 1;
    RefT = 298.15f;
    RefP = 0;
    RefH = 0;
    RefS = 0;
    AmbientT = 298.15;
    AmbientP = 101.325;
}

// Dorak / Qe parameters of a plausible propane fit (zeta_c 0.29); u follows from zeta_c and
// Omega_b as the constants calculation derives it.
inline void SetDorakQe(int eosNo)
{
    using namespace QePos;
    eos_test::SelectEos(eosNo);
    const double zeta = 0.29, omegaB = 0.08, omegaA = 0.45;
    QeParams[ZetaC] = zeta;
    QeParams[OmegaB] = omegaB;
    QeParams[OmegaA] = omegaA;
    QeParams[U] = (1 - 3 * zeta + omegaB) / omegaB;
    QeParams[Ac] = omegaA * R * R * Tc * Tc / pc;
    QeParams[Alpha1] = 0.62;
    QeParams[Alpha2] = 0.11;
    QeParams[Alpha3] = -0.07;
    QeParams[TempFactor] = eosNo == 8 ? 0.3 : 0;
    VcCalc = zeta * R * Tc / pc;
    RhoCCalc = CurSubstance.M / VcCalc;
}

// Propane with equation eosNo, its constants computed as the model window does.
inline void SelectPropane(int eosNo)
{
    eos_test::SetPropane();
    SetConstantIdealGasCp();
    VpEqNo = 0;
    if (eosNo == 7 || eosNo == 8) {
        SetDorakQe(eosNo);
        return;
    }
    eos_test::SelectEos(eosNo);
    int err = 0;
    CalcEosConstants(eosNo, err);
    ASSERT_EQ(err, 0);
}

// Reduced saturation of the cubic equations (omega 0.1523 for Soave and Peng-Robinson):
// p / pc, Z of both phases and delta(LV)h / (R Tc), from equal fugacities and the
// textbook residual enthalpies of each equation.
struct CaloricSaturationRef {
    int eosNo;
    double Tr, pr, zL, zV, dhvRTc;
};
inline constexpr CaloricSaturationRef CaloricSaturationTable[] = {
    {2, 0.6, 0.0868692825901874, 0.0234877671969094, 0.908247198648522, 3.0641063795692},
    {2, 0.7, 0.200458467081936, 0.0501711501591808, 0.838826228796656, 2.81603133274115},
    {2, 0.8, 0.383361623688539, 0.0929788478126551, 0.749793754280168, 2.43012069527744},
    {2, 0.9, 0.646998351872251, 0.162666682030311, 0.633207144254393, 1.80895606206022},
    {2, 0.95, 0.81187924336448, 0.219246530527917, 0.553489441896831, 1.3105822348526},
    {2, 0.99, 0.960479060894029, 0.302301347517384, 0.452208571228749, 0.597236402384597},
    {4, 0.6, 0.0204768802713636, 0.00376116562523004, 0.970818939939197, 6.09347670496826},
    {4, 0.7, 0.0874419831899049, 0.0150956514638109, 0.913330696209438, 5.30617396367951},
    {4, 0.8, 0.245938114635527, 0.042212774874738, 0.815722356767213, 4.40064986426925},
    {4, 0.9, 0.537888336997732, 0.100237714810279, 0.668553457509675, 3.17842550861598},
    {4, 0.95, 0.745600009153938, 0.155660374930463, 0.563390305146604, 2.27423810808381},
    {4, 0.99, 0.945200307402056, 0.246605623122039, 0.430725124686568, 1.02713625865062},
    {5, 0.6, 0.0154236139493946, 0.00279523289450665, 0.977062486599802, 6.32270643199105},
    {5, 0.7, 0.0703988457469917, 0.0119085447355586, 0.927662205409917, 5.74403132508431},
    {5, 0.8, 0.213556437935497, 0.0356904666405955, 0.836474663156482, 4.94067092380073},
    {5, 0.9, 0.502435130526842, 0.0908947766129512, 0.688995043248045, 3.68715109184209},
    {5, 0.95, 0.721041633180391, 0.146526382242266, 0.579132889666103, 2.67910156569248},
    {5, 0.99, 0.938976058599442, 0.241112387929914, 0.437713772386634, 1.22450515297511},
    {6, 0.6, 0.0157564881065396, 0.00252889345719571, 0.975741597346966, 6.19797485389915},
    {6, 0.7, 0.0702520975810725, 0.0104925830922756, 0.924349665048127, 5.66512733893626},
    {6, 0.8, 0.211242818023349, 0.0311134271094045, 0.829055327930878, 4.90589349854933},
    {6, 0.9, 0.497573305874407, 0.0795395947875443, 0.673901675806165, 3.69056619545133},
    {6, 0.95, 0.716780729614002, 0.129589381092687, 0.558556732029823, 2.69411034773791},
    {6, 0.99, 0.937699450299403, 0.217814516152411, 0.412310829834984, 1.23647914452459},
};

// Peng-Robinson propane with cp_idG = 75 kJ/(kmol K): one vapour and one liquid state.
struct StateRef {
    double T, p;
    bool liquid;
    double v, lnPhi, hResR, sResR, cp, cv, w, jouleThomson;
};
inline constexpr StateRef PengRobinsonStates[] = {
    {350, 1000, false, 2.5849615968936, -0.108052975012015, -114.64337101257, -0.219499513595327,
     80.0515569725109, 67.2035735113402, 248.023940148056, 0.0130855309188006},
    {300, 5000, true, 0.083608220836601, -1.64666840349248, -1937.7601487325, -4.81253209228251,
     118.996909735648, 78.6765761553878, 604.020766546025, 4.66500292018922e-05},
};

} // namespace caloric_test
