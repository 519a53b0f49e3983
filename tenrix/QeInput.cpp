/*
 * Turns the text of qepar.tmp into a QeInput and evaluates the two correlations it carries.
 * Parsing splits the text into lines and accepts a numeric line only with its exact number of
 * fields, so the evaluators can index the coefficient arrays without checking them again. The
 * evaluators keep no state between calls: they choose a formula by the family number or by a zero
 * coefficient. They return a finite positive value or nothing, so a caller can take its logarithm.
 */
#include "tenrix/QeInput.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

namespace {

constexpr double Ln10 = 2.30258509299405;
constexpr double CelsiusOffset = 273.15;
constexpr int MaxImplicitSteps = 100;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        // getline removes only the line feed. A carriage return left behind would end up in casNo
        // and make an empty sixth line look filled.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Comma-separated numbers ("." decimal point, blanks around the commas).
std::optional<std::vector<double>> Numbers(const std::string& line)
{
    std::vector<double> values;
    std::istringstream in(line);
    in.imbue(std::locale::classic());
    std::string field;
    while (std::getline(in, field, ',')) {
        std::istringstream f(field);
        f.imbue(std::locale::classic());
        double v = 0;
        // The whole field must be one finite number: "1.5x" and the empty field in "1,,2" reject
        // the line, while blanks after the number are skipped.
        if (!(f >> v) || !(f >> std::ws).eof() || !std::isfinite(v))
            return std::nullopt;
        values.push_back(v);
    }
    return values;
}

// A whole-number field as an int (a fraction is cut off); nothing beyond the int range.
std::optional<int> WholeNumber(double v)
{
    // Tested before the cast, because converting a double outside the int range is undefined; the
    // negated comparison refuses NaN too.
    if (!(std::fabs(v) < static_cast<double>(std::numeric_limits<int>::max())))
        return std::nullopt;
    return static_cast<int>(v);
}

template <std::size_t N>
bool Fill(std::array<double, N>& target, const std::optional<std::vector<double>>& values)
{
    if (!values || values->size() != N)
        return false;
    std::copy(values->begin(), values->end(), target.begin());
    return true;
}

// Extended Frost-Kalkwarf, implicit in p: log10 p = A + B / (T + Cs) + D log10 T
// + E p / T^Fs + G T + H T^I; Newton in p from the explicit value.
std::optional<double> FrostKalkwarf(const std::array<double, 12>& k, double T, double Fs)
{
    // k[2] belongs to a temperature in degrees Celsius, so the offset moves into Cs. k[5] is left
    // out because the caller passes the exponent as Fs.
    const double A = k[0], B = k[1], Cs = k[2] - CelsiusOffset, D = k[3], E = k[4], G = k[6], H = k[7], I = k[8];
    const double explicitPart = A + B / (T + Cs) + D * std::log10(T) + G * T + H * std::pow(T, I);
    double p = std::pow(10.0, explicitPart);
    if (E == 0)
        return p;
    const double e = E / std::pow(T, Fs);
    for (int step = 0; step < MaxImplicitSteps; ++step) {
        // The logarithm below needs a positive p. A Newton step that overshoots to zero or less,
        // or a slope of zero that makes p infinite, ends here with no value.
        if (!(p > 1e-120) || !std::isfinite(p))
            return std::nullopt;
        const double f = explicitPart + e * p - std::log10(p);
        const double slope = e - 1 / (p * Ln10);
        const double dp = -f / slope;
        p += dp;
        if (std::fabs(dp) < 1e-10 * std::fabs(p))
            return p > 0 ? std::optional<double>(p) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<QeInput> ParseQeInput(const std::string& text)
{
    const std::vector<std::string> lines = Lines(text);
    if (lines.size() < 5)
        return std::nullopt;
    QeInput in;
    const auto id = Numbers(lines[0]);
    const auto flags = Numbers(lines[2]);
    std::array<double, 6> constants{};
    if (!id || id->size() != 1 || !flags || flags->size() != 3 || !Fill(constants, Numbers(lines[3])) ||
        !Fill(in.rhoL, Numbers(lines[4])))
        return std::nullopt;
    const auto equationId = WholeNumber(id->front());
    const auto logFlag = WholeNumber((*flags)[0]);
    const auto family = WholeNumber((*flags)[2]);
    if (!equationId || !logFlag || !family)
        return std::nullopt;
    in.equationId = *equationId;
    const std::string& cas = lines[1];
    // Quotes are removed only as a pair; the size test keeps a lone quote from counting as both
    // ends.
    in.casNo = cas.size() >= 2 && cas.front() == '"' && cas.back() == '"' ? cas.substr(1, cas.size() - 2) : cas;
    in.logFlag = *logFlag;
    in.family = *family;
    in.M = constants[0];
    in.rhoLTcStar = constants[1];
    in.Tc = constants[2];
    in.pc = constants[3];
    in.rhoC = constants[4];
    in.omega = constants[5];
    // A missing or empty sixth line is accepted and leaves hasVaporPressure false, but a malformed
    // one rejects the whole input.
    if (lines.size() > 5 && !lines[5].empty()) {
        if (!Fill(in.vp, Numbers(lines[5])))
            return std::nullopt;
        in.hasVaporPressure = true;
    }
    return in;
}

double VaporPressureTLo(const QeInput& in) { return in.vp[10]; }
double VaporPressureTHi(const QeInput& in) { return in.vp[11]; }

std::optional<double> InputVaporPressure(const QeInput& in, double T)
{
    if (!in.hasVaporPressure || !(T > 0))
        return std::nullopt;
    const auto& k = in.vp;
    double p = 0;
    switch (in.family) {
    case 0:
    case 1: {
        // A - B / (T - 273.15 + C), in log10 p, or in ln p when flagged (August's form)
        const double exponent = k[0] - k[1] / (T - CelsiusOffset + k[2]);
        p = in.logFlag == 1 ? std::exp(exponent) : std::pow(10.0, exponent);
        break;
    }
    case 2: {
        // The database line carries the exponent as Fs - 2, the correlated lines (which
        // pass through the critical point) as Fs itself: take the reading that meets pc at Tc.
        if (k[4] == 0)
            return FrostKalkwarf(k, T, 0);
        const auto atTcStored = FrostKalkwarf(k, in.Tc, k[5] + 2);
        const auto atTcPlain = FrostKalkwarf(k, in.Tc, k[5]);
        const auto misfit = [&](const std::optional<double>& pc) {
            return pc ? std::fabs(std::log(*pc / in.pc)) : HUGE_VAL;
        };
        // If k[5] is 0, the exponents 2 and 0 are tried. Pressures at Tc of 2 pc and 1.01 pc give
        // misfits of 0.69 and 0.01, so 0 is taken. On a tie, also when neither converges, k[5] + 2
        // stays.
        const double Fs = misfit(atTcPlain) < misfit(atTcStored) ? k[5] : k[5] + 2;
        const auto value = FrostKalkwarf(k, T, Fs);
        if (!value)
            return std::nullopt;
        p = *value;
        break;
    }
    case 3: {
        // Wagner: ln(p / pc*) = (Tc* / T)(A1 tau + A2 tau^1.5 + A3 tau^n3 + A4 tau^n4 + A5 tau^n5)
        const double TcStar = k[8], pcStar = k[9];
        const double tau = 1 - T / TcStar;
        // Above TcStar tau is negative and its power 1.5 is NaN. With TcStar = 500, temperatures
        // from about 499.9995 up give nothing.
        if (tau < 1e-6)
            return std::nullopt;
        const double S = k[0] * tau + k[1] * std::pow(tau, 1.5) + k[2] * std::pow(tau, k[3]) +
                         k[4] * std::pow(tau, k[5]) + k[6] * std::pow(tau, k[7]);
        p = pcStar * std::exp(S * TcStar / T);
        break;
    }
    default:
        return std::nullopt;
    }
    if (!std::isfinite(p) || !(p > 0))
        return std::nullopt;
    return p;
}

bool HasLiquidDensity(const QeInput& in)
{
    // A line of zeros counts as no correlation; A = 0 with a non-zero B is the Rackett form.
    return in.rhoL[8] > in.rhoL[7] && in.rhoL[8] > 0 && (in.rhoL[0] != 0 || in.rhoL[1] != 0);
}

std::optional<double> InputLiquidDensity(const QeInput& in, double T)
{
    const auto& r = in.rhoL;
    const double A = r[0], B = r[1], C = r[2], D = r[3], E = r[4], F = r[5], G = r[6];
    const double tau = 1 - T / in.rhoLTcStar;
    double rho = 0;
    if (A == 0) {
        if (!(tau >= 0) || !(C > 0))
            return std::nullopt;
        rho = B / std::pow(C, 1 + std::pow(tau, D));
    } else {
        // Skipping a zero E avoids 0 / 0 at T = -F. cbrt accepts a negative tau, where pow with
        // 1/3 would give NaN.
        rho = A + B * T + C * T * T + D * T * T * T + (E != 0 ? E / (F + T) : 0) +
              (G != 0 ? G * std::cbrt(tau) : 0);
    }
    if (!std::isfinite(rho) || !(rho > 0))
        return std::nullopt;
    return rho;
}
