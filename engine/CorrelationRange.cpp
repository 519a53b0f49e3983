/*
 * Turns a temperature and its limits into a signed, rounded deviation, which callers can test
 * against a threshold, write into a text and show as a message.
 */
#include "engine/CorrelationRange.h"

#include "engine/NumberFormat.h"
#include "engine/UserInterface.h"

#include <cmath>

double KelvinsOutsideRange(double T, double lo, double hi)
{
    // Stays 0 for a NaN temperature too, since both comparisons are then false.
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
    return GeneralFormat(n, Precision::Double, LocaleStyle('.'));
}

std::string WholeNumberStr(double n)
{
    return GeneralFormat(n, Precision::Double, StrStyle);
}

bool RangeWarningDue(bool warn, double n, double threshold)
{
    return warn && std::fabs(n) > threshold;
}

void ShowRangeWarning(const std::string& text, const std::string& title)
{
    Ui().message(text, title, MsgIcon::Exclamation, MsgButtons::Ok);
}
