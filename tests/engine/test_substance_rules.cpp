/*
 * Checks the rules that derive values from a substance record: the critical volume, the code of
 * the preferred vapour-pressure equation and which heat capacity equations are available. The
 * first three tests hand the functions records of their own. The last one fills the global
 * CurSubstance and checks that UpdateSubstanceDerivedValues stores the results of the same rules
 * in globals.
 */
#include "engine/ProgramData.h"
#include "engine/SubstanceRules.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

TEST(SubstanceRules, CriticalVolumeFromTheDatabase)
{
    SubstanceRecord s;
    s.M = 44.0098f;
    s.RhoC = 467.6;
    // 44.0098 / 467.6 by python3's decimal module; M is stored in single precision.
    EXPECT_NEAR(CriticalVolumeFromDatabase(s), 0.0941184773310521813515, 1e-8);

    s.RhoC = 0; // no critical density: no volume, not a division error
    EXPECT_EQ(CriticalVolumeFromDatabase(s), 0.0);
    // A tiny density counts as none too; dividing by it would give a volume of about 4.4e8.
    s.RhoC = 1e-7;
    EXPECT_EQ(CriticalVolumeFromDatabase(s), 0.0);
}

TEST(SubstanceRules, VapourPressureCodeByPrecedence)
{
    using Setup = std::function<void(SubstanceRecord&)>;
    const Setup fro = [](SubstanceRecord& s) { s.FrostKalkwarf.TLo = 200; };
    const Setup wag = [](SubstanceRecord& s) { s.Wagner.TLo = 200; };
    const Setup alp = [](SubstanceRecord& s) { s.AntoineLo.TLo = 200; };
    const Setup ahp = [](SubstanceRecord& s) { s.AntoineHi.TLo = 200; };
    // August's block is recognised by its coefficients, not by a range; A = -3 without B, in the
    // last case, is not enough.
    const Setup aug = [](SubstanceRecord& s) { s.August.A = 10.3f; s.August.B = -2100; };
    struct Case {
        std::vector<Setup> blocks;
        std::string code;
    };
    // Each of the cases two to five drops the block that won before, so the next in order has to
    // take over. A Frost-Kalkwarf lower limit of -5 still counts, while Wagner needs a positive
    // one, whatever its other fields hold.
    const std::vector<Case> cases = {
        {{fro, wag, alp, ahp, aug}, "FRO"},
        {{wag, alp, ahp, aug}, "WAG"},
        {{alp, ahp, aug}, "ALP"},
        {{ahp, aug}, "AHP"},
        {{aug}, "AUG"},          // all four database blocks without range
        {{}, "<> "},             // no Tb, Tc, pc: no August pair either
        {{[](SubstanceRecord& s) { s.FrostKalkwarf.TLo = -5; }}, "FRO"}, // a negative limit counts
        {{[](SubstanceRecord& s) { s.Wagner.TLo = -5; }}, "<> "},        // only there
        {{[](SubstanceRecord& s) { s.Wagner.A1 = -7.0f; s.Wagner.THi = 300; }}, "<> "},
        {{[](SubstanceRecord& s) { s.August.A = -3.0f; }}, "<> "},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SubstanceRecord s;
        for (const Setup& set : cases[i].blocks)
            set(s);
        EXPECT_EQ(PreferredVpEqCode(s), cases[i].code) << "case " << i;
    }
}

TEST(SubstanceRules, HeatCapacityAvailability)
{
    using Setup = std::function<void(SubstanceRecord&)>;
    struct Case {
        Setup set;
        // In this order: ideal-gas polynomial, ideal-gas sinh/cosh, liquid, solid.
        std::array<bool, 4> available;
    };
    // The polynomial needs only a lower limit; coefficients alone do not count. For sinh/cosh the
    // lower limit times C[0] must not be 0: 200 times -2.5 is -500, which passes, while C[1] = 9
    // leaves the product at 0. A solid range from -20 to 150 fails because its lower limit has to
    // be positive.
    const std::vector<Case> cases = {
        {[](SubstanceRecord&) {}, {false, false, false, false}},
        {[](SubstanceRecord& s) { s.CpIdPoly.TLo = 1; }, {true, false, false, false}},
        {[](SubstanceRecord& s) { s.CpIdPoly.C = {19.8f, 0.07f, 0, 0, 0}; }, {false, false, false, false}},
        // sinh/cosh: range times constant term
        {[](SubstanceRecord& s) { s.CpIdSinh.C[0] = 2.5f; }, {false, false, false, false}},
        {[](SubstanceRecord& s) { s.CpIdSinh.C[0] = 2.5f; s.CpIdSinh.TLo = 200; }, {false, true, false, false}},
        {[](SubstanceRecord& s) { s.CpIdSinh.C[0] = -2.5f; s.CpIdSinh.TLo = 200; }, {false, true, false, false}},
        {[](SubstanceRecord& s) { s.CpIdSinh.C[1] = 9.0f; s.CpIdSinh.TLo = 200; }, {false, false, false, false}},
        // liquid and solid: C0 or C1, and both limits
        {[](SubstanceRecord& s) { s.CpL.C[2] = 0.5f; s.CpL.TLo = 100; s.CpL.THi = 300; }, {false, false, false, false}},
        {[](SubstanceRecord& s) { s.CpL.C[1] = 0.5f; s.CpL.TLo = 100; s.CpL.THi = 300; }, {false, false, true, false}},
        {[](SubstanceRecord& s) { s.CpL.C[0] = -80; s.CpL.TLo = 100; s.CpL.THi = 300; }, {false, false, true, false}},
        {[](SubstanceRecord& s) { s.CpL.C[0] = 80; s.CpL.TLo = 100; }, {false, false, false, false}},
        {[](SubstanceRecord& s) { s.CpL.C[0] = 80; s.CpL.THi = 300; }, {false, false, false, false}},
        {[](SubstanceRecord& s) { s.CpS.C[0] = 40; s.CpS.TLo = 20; s.CpS.THi = 150; }, {false, false, false, true}},
        {[](SubstanceRecord& s) { s.CpS.C[0] = 40; s.CpS.TLo = -20; s.CpS.THi = 150; }, {false, false, false, false}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SubstanceRecord s;
        cases[i].set(s);
        EXPECT_EQ(HeatCapacityAvailability(s), cases[i].available) << "case " << i;
    }
}

TEST(SubstanceRules, UpdateSetsTheValuesBesideTheRecord)
{
    CurSubstance = SubstanceRecord{};
    CurSubstance.M = 28.0134f;
    CurSubstance.RhoC = 313.3;
    CurSubstance.Wagner.TLo = 63;
    CurSubstance.CpIdPoly.TLo = 50;
    // Start from values the update must replace, among them three flags that have to go back to
    // false.
    VcExp = -1;
    CpAvailable = {true, true, true, true};
    VpEqCode = "";

    UpdateSubstanceDerivedValues();

    EXPECT_NEAR(VcExp, 28.0134 / 313.3, 1e-8);
    EXPECT_EQ(CpAvailable, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(VpEqCode, "WAG");
    // CurSubstance is global; emptying it keeps this record out of later tests.
    CurSubstance = SubstanceRecord{};
}
