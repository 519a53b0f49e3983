/*
 * Wraps arithmetic, conversions and indexing so that a bad operand or result throws CalcError with
 * a fixed description. Functions with a restricted domain test their arguments first, then pass
 * the result through Checked, which tells NaN from infinity.
 */
#include "calculation/CalcError.h"

#include "engine/NumberFormat.h"

#include <cmath>

double Checked(double value)
{
    if (std::isnan(value))
        throw CalcError(ErrInvalidCall);
    if (std::isinf(value))
        throw CalcError(ErrOverflow);
    return value;
}

double CheckedDiv(double numerator, double denominator)
{
    if (denominator == 0)
        throw CalcError(ErrDivisionByZero);
    const double quotient = numerator / denominator;
    if (std::isinf(quotient))
        throw CalcError(ErrOverflow);
    return Checked(quotient);
}

double CheckedLog(double x)
{
    // Written as a negation so that NaN, for which every comparison is false, is rejected as well.
    if (!(x > 0))
        throw CalcError(ErrInvalidCall);
    return Checked(std::log(x));
}

double CheckedPow(double base, double exponent)
{
    // A negative base needs a whole exponent: (-2)^3 gives -8, while (-8)^0.5 is refused.
    const bool fractional = exponent != std::floor(exponent);
    if ((base < 0 && fractional) || (base == 0 && exponent < 0))
        throw CalcError(ErrInvalidCall);
    return Checked(std::pow(base, exponent));
}

double CheckedSqrt(double x)
{
    if (x < 0)
        throw CalcError(ErrInvalidCall);
    return Checked(std::sqrt(x));
}

float CheckedSingle(double value)
{
    bool overflow = false;
    // Checked runs first, so a NaN gets its own error instead of reaching the conversion.
    const float single = CSng(Checked(value), overflow);
    if (overflow)
        throw CalcError(ErrOverflow);
    return single;
}

int16_t CheckedInt16(double value)
{
    bool overflow = false;
    const int16_t whole = CInt(Checked(value), overflow);
    if (overflow)
        throw CalcError(ErrOverflow);
    return whole;
}

std::size_t CheckedIndex(long long index, std::size_t size)
{
    if (index < 0 || static_cast<unsigned long long>(index) >= size)
        throw CalcError(ErrSubscript);
    return static_cast<std::size_t>(index);
}
