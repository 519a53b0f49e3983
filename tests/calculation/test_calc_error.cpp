/*
 * Runs the checked arithmetic helpers from both sides: a table of calls that must throw CalcError
 * with an exact description, then valid arguments that must return the right value. Each faulting
 * call is wrapped in a lambda, so nothing runs until the loop calls it inside its try block, and
 * the row's name marks the failure.
 */
#include "calculation/CalcError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

struct FaultCase {
    const char* name;
    std::function<void()> operation;
    const char* description;
};

TEST(CalcError, CheckedOperationsRaiseTheRuntimeDescriptions)
{
    const double inf = std::numeric_limits<double>::infinity();
    // 1e300 / 1e-300 would be 1e600, above the double limit of about 1.8e308, while 1e39 exceeds
    // only the single limit of about 3.4e38. 32767.5 rounds half to even to 32768, one above the
    // 16-bit maximum.
    const FaultCase cases[] = {
        {"division by zero", [] { CheckedDiv(1, 0); }, "Division by zero"},
        {"zero by zero", [] { CheckedDiv(0, 0); }, "Division by zero"},
        {"quotient beyond range", [] { CheckedDiv(1e300, 1e-300); }, "Overflow"},
        {"log of zero", [] { CheckedLog(0); }, "Invalid procedure call or argument"},
        {"log of negative", [] { CheckedLog(-2); }, "Invalid procedure call or argument"},
        {"root of negative", [] { CheckedSqrt(-1e-9); }, "Invalid procedure call or argument"},
        {"negative base, fractional power", [] { CheckedPow(-8, 1.0 / 3); }, "Invalid procedure call or argument"},
        {"zero to negative power", [] { CheckedPow(0, -1); }, "Invalid procedure call or argument"},
        {"power beyond range", [] { CheckedPow(10, 400); }, "Overflow"},
        {"single beyond range", [] { CheckedSingle(1e39); }, "Overflow"},
        {"16-bit beyond range", [] { CheckedInt16(32767.5); }, "Overflow"},
        {"16-bit below range", [] { CheckedInt16(-32769); }, "Overflow"},
        {"infinity", [inf] { Checked(inf); }, "Overflow"},
        {"NaN", [inf] { Checked(inf - inf); }, "Invalid procedure call or argument"},
        {"index below", [] { CheckedIndex(-1, 3); }, "Subscript out of range"},
        {"index past end", [] { CheckedIndex(3, 3); }, "Subscript out of range"},
    };
    for (const FaultCase& c : cases) {
        try {
            c.operation();
            // Reached only when the operation returned normally; without it a missing throw would
            // pass unnoticed.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const CalcError& e) {
            EXPECT_STREQ(e.what(), c.description) << c.name;
        }
    }
}

TEST(CalcError, CheckedOperationsPassValidArguments)
{
    EXPECT_DOUBLE_EQ(CheckedDiv(1, 4), 0.25);
    EXPECT_DOUBLE_EQ(CheckedLog(std::exp(2.0)), 2);
    EXPECT_DOUBLE_EQ(CheckedPow(-2, 3), -8);
    EXPECT_DOUBLE_EQ(CheckedSqrt(0), 0);
    // The double 0.1 and the single 0.1f are different numbers, so this holds only if the value
    // was really rounded to single.
    EXPECT_EQ(CheckedSingle(0.1), 0.1f);
    EXPECT_EQ(CheckedInt16(2.5), 2); // half to even
    EXPECT_EQ(CheckedInt16(-32768), -32768);
    EXPECT_EQ(CheckedIndex(2, 3), 2u);
}

} // namespace
