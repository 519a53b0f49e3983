// Default axis ranges against values worked out by hand from the critical data of methane
// (Tc 190.564 K, pc 4599.2 kPa, Ttp 90.694 K) and a chosen critical volume of 0.1 m^3/kmol.
#include "curves/StandardRanges.h"

#include "RecordingUi.h"
#include "engine/ProgramData.h"
#include "engine/SessionReset.h"
#include "engine/Substance.h"

#include <gtest/gtest.h>

using namespace StdRange;

namespace {

// InitStandardBereich reads program-wide variables and writes into the shared StandardBereich, so
// the fixture puts the methane data, units and modes back before each test. A test then changes
// just the inputs it is about and calls the function again. The recording UI shows whether a fault
// was reported.
class StandardRangesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurSubstance = SubstanceRecord{};
        CurSubstance.Tc = 190.564;
        CurSubstance.Pc = 4599.2;
        CurSubstance.Ttp = 90.694f;
        CurSubstance.RhoC = 162.66;
        CurSubstance.M = 16.043f;
        // The database volume is 0.09863 and the calculated one 0.1, kept apart on purpose-built
        // values so that a range shows which of the two it was derived from.
        VcExp = 16.043 / 162.66;
        VcCalc = 0.1;
        RhoCCalc = 160.43;
        VirialMode = false;
        RefMode = 1;
        VolumeUnit = 0;
        EnergyFactor = 1;
        CpIdForm = 0;
        KeepStandardRanges = false;
        // The reset supplies the values that InitStandardBereich leaves alone, such as 700 for
        // InvCurveTMax.
        ResetSession();
    }
    RecordingUi ui;
};

TEST_F(StandardRangesTest, MolarUnitsCubicEquation)
{
    InitStandardBereich(StandardBereich);
    struct Expect {
        int position;
        double value;
    };
    // ResSMin is -60 R with R = 8.31451, and ResHMin is a hundred times that.
    const Expect table[] = {
        {TMax, 209.6204},        // 1.1 Tc
        {TMin, 85.694},          // Ttp - 5
        {PMax, 6438.88},         // 1.4 pc
        {PMin, 0.001},
        {VMax, 0.7},             // 7 VcCalc
        {RhoMax, 561.505},       // 3.5 RhoCCalc
        {PvMax, 3219.44},        // pc VMax
        {LnPMax, 9.277001},      // 1.1 ln pc
        {LnPMin, -5},
        {InvTMax, 0.01166943},   // 1 / (Ttp - 5)
        {InvTMin, 0.00498594},   // 1 / (Tc + 10)
        {SlopeMax, -500},
        {SlopeMin, -6000},
        {DhvMax, 50000},
        {TMaxResidual, 300},     // 1.1 Tc is below 300 K
        {JtMax, 0.04},
        {JtMin, -0.005},
        {HMin, -80000},
        {HMax, 80000},
        {SMin, -250},
        {SMax, 250},
        {AMin, -10000},
        {AMax, 10000},
        {ExMin, -1000},
        {ExMax, 40000},          // 150 K <= Tc < 320 K
        {CpMax, 0},              // no ideal-gas form chosen
        {CpMin, -10},
        {ResSMin, -498.8706},
        {ResSMax, 20},
        {ResHMin, -49887.06},
        {ResHMax, 1000},
        {InvCurveTMax, 700},     // left as the reset set it
        {InvCurvePMax, 70000},
    };
    // The tolerance is relative for values above 1 and an absolute 1e-6 below, so TMax may be off
    // by 2.1e-4 and the 1/T limits by 1e-6.
    for (const Expect& e : table)
        EXPECT_NEAR(StandardBereich[e.position], e.value, 1e-6 * std::max(1.0, std::abs(e.value)))
            << "position " << e.position;
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StandardRangesTest, WithoutCriticalDataNothingChanges)
{
    // A critical temperature this close to zero counts as missing.
    CurSubstance.Tc = 0.05;
    // The whole array is copied, so a write to any position would fail the comparison.
    const auto before = StandardBereich;
    InitStandardBereich(StandardBereich);
    EXPECT_EQ(StandardBereich, before);
}

TEST_F(StandardRangesTest, GasPhaseEquationTakesDatabaseCriticalVolume)
{
    // The volume limit is now 7 VcExp = 0.6904 instead of 0.7, and TMin is 0.3 Ttp = 27.2 K
    // instead of Ttp - 5.
    VirialMode = true;
    InitStandardBereich(StandardBereich);
    EXPECT_NEAR(StandardBereich[VMax], 7 * 16.043 / 162.66, 1e-5);
    EXPECT_NEAR(StandardBereich[RhoMax], 3.5 * 162.66, 1e-3);
    EXPECT_NEAR(StandardBereich[TMin], 0.3 * 90.694, 1e-4);
}

TEST_F(StandardRangesTest, NoTriplePoint)
{
    CurSubstance.Ttp = 0;
    InitStandardBereich(StandardBereich);
    // Ttp - 5 is not positive: 0.01 K, and the 1/T range starts from the critical point.
    EXPECT_FLOAT_EQ(StandardBereich[TMin], 0.01f);
    // The reciprocal of the 0.01 K limit would be 100; 2.3 / Tc gives 0.01207.
    EXPECT_NEAR(StandardBereich[InvTMax], 2.3 / 190.564, 1e-8);
}

TEST_F(StandardRangesTest, ReducedUnits)
{
    VolumeUnit = 2;
    InitStandardBereich(StandardBereich);
    // The molar rule 1.1 ln pc would give 0 at a reduced critical pressure of 1; the limit here is
    // a fixed 0.5.
    EXPECT_FLOAT_EQ(StandardBereich[LnPMax], 0.5f);
    EXPECT_NEAR(StandardBereich[TMax], 1.1, 1e-6);
    EXPECT_NEAR(StandardBereich[PMax], 1.4, 1e-6);
    EXPECT_NEAR(StandardBereich[VMax], 7, 1e-6);
}

TEST_F(StandardRangesTest, TypedRangesStayUntilTheUnitsChange)
{
    StandardBereich[TMax] = 150;
    StandardBereich[PMax] = 2000;
    InitStandardBereich(StandardBereich);
    EXPECT_FLOAT_EQ(StandardBereich[TMax], 150);
    EXPECT_FLOAT_EQ(StandardBereich[PMax], 2000);

    // Setting this flag makes the next call replace the typed 150 and 2000 by the defaults 1.1 Tc
    // and 1.4 pc.
    KeepStandardRanges = true;
    InitStandardBereich(StandardBereich);
    EXPECT_NEAR(StandardBereich[TMax], 209.6204, 1e-4);
    EXPECT_NEAR(StandardBereich[PMax], 6438.88, 1e-3);
    KeepStandardRanges = false;
}

TEST_F(StandardRangesTest, ReferenceKindSetsTheCaloricRanges)
{
    const struct {
        int refMode;
        float hMin, hMax, sMax;
    } table[] = {{2, -300000, 0, 200}, {10, -300000, 0, 200}, {1, -80000, 80000, 250}};
    for (const auto& row : table) {
        RefMode = row.refMode;
        // The factor scales the caloric limits: -300000 becomes -150000 and 200 becomes 100.
        // Successive rows also show that these limits are worked out afresh on each call, unlike
        // typed temperature and pressure ranges.
        EnergyFactor = 0.5;
        InitStandardBereich(StandardBereich);
        EXPECT_FLOAT_EQ(StandardBereich[HMin], row.hMin * 0.5f) << row.refMode;
        EXPECT_FLOAT_EQ(StandardBereich[HMax], row.hMax * 0.5f) << row.refMode;
        EXPECT_FLOAT_EQ(StandardBereich[SMax], row.sMax * 0.5f) << row.refMode;
    }
    RefMode = 1;
    EnergyFactor = 1;
}

TEST_F(StandardRangesTest, ExergyMaximumByCriticalTemperature)
{
    // The pairs 149.99 / 150 and 319.9 / 320 fix both limits as belonging to the upper class. The
    // last step is only known to lie between 600 and 620 K.
    const struct {
        double tc;
        float exMax;
    } table[] = {{149.99, 30000}, {150, 40000}, {319.9, 40000}, {320, 50000}, {600, 70000}, {620, 120000}};
    for (const auto& row : table) {
        CurSubstance.Tc = row.tc;
        InitStandardBereich(StandardBereich);
        EXPECT_FLOAT_EQ(StandardBereich[ExMax], row.exMax) << row.tc;
    }
}

TEST_F(StandardRangesTest, TriplePointAtFiveKelvinStopsWithMessage)
{
    CurSubstance.Ttp = 5; // 1 / (Ttp - 5) is no number
    InitStandardBereich(StandardBereich);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Error occured in Sub InitStandardBereich");
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    // The ranges are filled in order and not rolled back, so a fault leaves new values before it
    // and old ones after it.
    EXPECT_FLOAT_EQ(StandardBereich[LnPMax], 9.277001f); // computed before the fault
    EXPECT_EQ(StandardBereich[InvTMax], 0);              // not reached
}

} // namespace
