// Joback estimates against values from tests/tools/editor_check_values.py (double precision
// from the published increments).
#include "substance/Joback.h"

#include <gtest/gtest.h>

namespace {

// The braces set all other groups to zero, so only these three contribute to the sums.
JobackCounts Isopropanol()
{
    JobackCounts n{};
    n[0] = 2;  // -CH3
    n[2] = 1;  // >CH-
    n[19] = 1; // -OH (alcohol)
    return n;
}

TEST(Joback, IsopropanolFormationAndHeatCapacity)
{
    JobackFormationResult formation;
    ASSERT_TRUE(CalcJobackFormation(Isopropanol(), formation));
    EXPECT_NEAR(formation.H, -262760, 0.5);
    EXPECT_NEAR(formation.G, -164880, 0.5);
    EXPECT_NEAR(formation.M, 60.09631, 1e-4);
    JobackCpResult cp;
    ASSERT_TRUE(CalcJobackCp(Isopropanol(), cp));
    EXPECT_NEAR(cp.C0, 3.77, 1e-5);
    EXPECT_NEAR(cp.C1, 0.32874, 1e-7);
    EXPECT_NEAR(cp.C2, -1.73E-4, 1e-10);
    EXPECT_NEAR(cp.C3, 3.38E-8, 1e-13);
}

// The calculation has two steps. The first fills the group sums and the estimated boiling point;
// the second needs those sums and takes the boiling point the user accepted, here 359.8 in place
// of 359.78.
TEST(Joback, IsopropanolCriticalDataWithTheAcceptedBoilingPoint)
{
    JobackCriticalResult crit;
    ASSERT_TRUE(CalcJobackCriticalSums(Isopropanol(), crit));
    EXPECT_NEAR(crit.TbEstimate, 359.78, 1e-3);
    ASSERT_EQ(CompleteJobackCritical(Isopropanol(), 359.8f, crit), "");
    EXPECT_EQ(crit.nA, 12);
    EXPECT_NEAR(crit.Tf, 168.89, 1e-3);
    EXPECT_NEAR(crit.pc, 5058.589, 0.02);
    EXPECT_NEAR(crit.Vc, 0.2165, 1e-6);
    // The density is the molar mass over the critical volume: 60.09631 / 0.2165 = 277.581.
    EXPECT_NEAR(crit.rhoc, 277.5811, 2e-3);
    EXPECT_NEAR(crit.Tc, 525.6731, 5e-3); // shown as 525.7
    double omega = 0;
    // The inputs are the rounded numbers as displayed, so p(cr) goes in as 5059 and not as
    // 5058.589.
    ASSERT_TRUE(LeeKeslerOmega(525.7, 359.8, 5059, omega));
    EXPECT_NEAR(omega, 0.570879, 2e-5); // shown as 0.571
}

// Zero counts and negative counts both mean that no molecule is given. The functions then return
// false, and the second step reports its failure as a text instead.
TEST(Joback, NothingWithoutAPositiveCountAndGuardedDenominators)
{
    JobackCounts negative{};
    negative[0] = -2;
    JobackFormationResult formation;
    EXPECT_FALSE(CalcJobackFormation(negative, formation));
    JobackCriticalResult crit;
    EXPECT_FALSE(CalcJobackCriticalSums(JobackCounts{}, crit));

    JobackCounts huge{};
    huge[0] = 20000; // 20000 x 65 cm^3/mol leaves 16 bits
    EXPECT_NE(CompleteJobackCritical(huge, 300, crit), "");

    double omega = 0;
    EXPECT_FALSE(LeeKeslerOmega(0, 300, 5000, omega));
    EXPECT_FALSE(LeeKeslerOmega(500, 300, -5000, omega));
}

// Counts are whole numbers within 16 bits. A tie goes to the even neighbour, so 2.5 gives 2 and
// 3.5 gives 4, and 40000 is refused.
TEST(Joback, CountsRoundHalfToEvenAndStayIn16Bits)
{
    int count = 0;
    ASSERT_TRUE(JobackCountOf("2.5", count));
    EXPECT_EQ(count, 2);
    ASSERT_TRUE(JobackCountOf("3.5", count));
    EXPECT_EQ(count, 4);
    ASSERT_TRUE(JobackCountOf(" 0", count));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(JobackCountOf("40000", count));
}

} // namespace
