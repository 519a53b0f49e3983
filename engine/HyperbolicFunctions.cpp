#include "engine/HyperbolicFunctions.h"

#include <cmath>

namespace {

// A value computed from e^x and e^-x: err and 0 when it overflowed.
double Checked(double value, bool& err)
{
    err = !std::isfinite(value);
    return err ? 0.0 : value;
}

double ExpPlus(double x) { return std::exp(x) + std::exp(-x); }
double ExpMinus(double x) { return std::exp(x) - std::exp(-x); }

} // namespace

// sinh x = (e^x - e^-x) / 2
double SinhX(double x, bool& err) { return Checked(ExpMinus(x) / 2, err); }

// cosh x = (e^x + e^-x) / 2
double CoshX(double x, bool& err) { return Checked(ExpPlus(x) / 2, err); }

// coth x = (e^x + e^-x) / (e^x - e^-x); no value at x = 0
double CothX(double x, bool& err)
{
    const double plus = ExpPlus(x), minus = ExpMinus(x);
    if (minus == 0 || !std::isfinite(plus)) {
        err = true;
        return 0;
    }
    return Checked(plus / minus, err);
}

// tanh x = (e^x - e^-x) / (e^x + e^-x)
double TanhX(double x, bool& err)
{
    const double plus = ExpPlus(x), minus = ExpMinus(x);
    if (!std::isfinite(plus)) {
        err = true;
        return 0;
    }
    return Checked(minus / plus, err);
}
