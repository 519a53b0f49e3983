#include "engine/CorrelationRange.h"

#include "engine/UserInterface.h"

#include <cmath>
#include <cstdio>

namespace {

// The current rounding mode is round-to-nearest-even, as the old runtime rounds.
double RoundHalfEven(double x) { return std::nearbyint(x); }

} // namespace

double KelvinsOutsideRange(double T, double lo, double hi)
{
    double n = 0;
    if (T < lo)
        n = T - lo;
    if (T > hi)
        n = T - hi;
    return RoundHalfEven(n);
}

double KelvinsBelowLimit(double T, double lo)
{
    return T < lo ? RoundHalfEven(T - lo) : 0.0;
}

std::string WholeNumberText(double n)
{
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", n == 0 ? 0.0 : n);
    return buf;
}

std::string WholeNumberStr(double n)
{
    return (n < 0 ? "" : " ") + WholeNumberText(n);
}

bool RangeWarningDue(bool warn, double n, double threshold)
{
    return warn && std::fabs(n) > threshold;
}

void ShowRangeWarning(const std::string& text, const std::string& title)
{
    Ui().message(text, title, MsgIcon::Exclamation, MsgButtons::Ok);
}
