/*
 * Maps the 1-based result vector of a fit to one coefficient block of a substance, in two separate
 * steps. ApplyFittedParameters only computes: it picks the target by model number, and by phase
 * for heat capacities, converts the values and adds the validity range. StoreAppliedParameters
 * then copies the one block named by Target into the record, so a caller can show the texts in
 * between and still leave the substance unchanged.
 */
#include "fitting/ApplyFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double CelsiusZero = 273.15;
constexpr double ThodosFactor = 1.8;   // D = 1.8 B / Tc + 2.67
constexpr double ThodosOffset = 2.67;
constexpr float WagnerN3 = 3, WagnerN4 = 6;

float S(double value)
{
    return static_cast<float>(value);
}

// The note s is spliced between two words and must bring its own blanks; the default note, a
// single blank, simply separates them.
std::string InfoText(int model, const std::string& s)
{
    const std::string crlf = "\r\n";
    switch (model) {
    case 4: return "These parameters are" + s + "included in the" + crlf + "ANTOINE (Lo-p) parameter set of ORVA.";
    case 5:
    case 7: return "These parameters are inserted" + s + "in the" + crlf + "FROST-KALKWARF-MILLER equation.";
    case 6: return "These parameters are inserted " + s + "in the" + crlf + "FROST-KALKWARF-MILLER equation.";
    default: return "";
    }
}

// Vapour-pressure models 4..7 into their lg-form block; f = ln 10 for a fit in the ln form.
void ApplyVaporPressure(int model, const ParVector& b, double f, double TcFKT, AppliedParameters& r)
{
    if (model == 4) {
        r.Target = ApplyTarget::AntoineLo;
        // Only the terms added up in ln p are divided by ln 10: A = 16.1181 becomes 16.1181 /
        // 2.302585 = 7.0. C is added to the temperature and stays as fitted.
        r.Antoine.A = S(b[1] / f);
        r.Antoine.B = S(b[2] / f);
        r.Antoine.C = S(b[3]);
        return;
    }
    r.Target = ApplyTarget::FrostKalkwarf;
    FrostKalkwarfBlock& fk = r.FrostKalkwarf;
    fk.A = S(b[1] / f);
    fk.B = S(b[2] / f);
    switch (model) {
    case 5:
        fk.C = S(b[3]);
        fk.D = S(b[4]);
        fk.E = S(b[5] / f);
        break;
    case 6:
        fk.C = S(b[3]);
        // This model fits no D of its own; it is derived from B in the lg form, so f enters here
        // too. With B = -5000 and Tc = 500 it is -18 + 2.67 = -15.33. TcFKT must not be zero.
        fk.D = S(ThodosFactor * b[2] / (f * TcFKT) + ThodosOffset);
        fk.E = S(b[4] / f);
        break;
    default: // 7, DIPPR: ln p = A + B/T + D ln T + H T^I
        // B is divided by the absolute temperature in this model, so there is no fitted offset and
        // C is the fixed 273.15.
        fk.C = S(CelsiusZero);
        fk.D = S(b[3]);
        fk.H = S(b[4] / f);
        fk.I = S(b[5]);
        break;
    }
}

void ApplyLiquidDensity(int model, const ParVector& b, double TcRackett, AppliedParameters& r)
{
    r.Target = ApplyTarget::RhoL;
    RhoLBlock& rho = r.RhoL;
    if (model == 9) { // Rackett: A unused, B..D the fit's A..C
        rho.B = S(b[1]);
        rho.C = S(b[2]);
        rho.D = S(b[3]);
    } else {
        rho.A = S(b[1]);
        rho.B = S(b[2]);
        rho.C = S(b[3]);
        rho.D = S(b[4]);
        if (model == 10)
            rho.G = S(b[5]);
    }
    rho.TcStar = model == 11 ? 0 : S(TcRackett);
}

void ApplyDhv(int model, const ParVector& b, double TcDhv, AppliedParameters& r)
{
    r.Target = ApplyTarget::Dhv;
    DhvBlock& dhv = r.Dhv;
    dhv.A = S(b[1]);
    if (model == 14) { // Majer: A exp(-alpha Tr) (1 - Tr)^beta
        dhv.alpha = S(b[2]);
        dhv.beta = S(b[3]);
    } else { // DIPPR: exponent beta + C Tr + D Tr^2 + E Tr^3
        dhv.beta = S(b[2]);
        dhv.C = S(b[3]);
        dhv.D = S(b[4]);
        dhv.E = S(b[5]);
    }
    dhv.TcStar = S(TcDhv);
}

void ApplyHeatCapacity(int model, const ParVector& b, int cpPhase, AppliedParameters& r)
{
    // Only the ideal gas distinguishes the polynomial from model 18. For the other phases the
    // model number plays no part, and a phase that is neither gas nor liquid counts as solid.
    if (cpPhase == CpPhaseIdealGas)
        r.Target = model == 18 ? ApplyTarget::CpIdSinh : ApplyTarget::CpIdPoly;
    else
        r.Target = cpPhase == CpPhaseLiquid ? ApplyTarget::CpL : ApplyTarget::CpS;
    // Shifts from the 1-based fit vector to the 0-based block.
    for (int k = 0; k < 5; ++k)
        r.Cp.C[k] = S(b[k + 1]);
}

// A template, as the blocks are separate types that share just the names TLo and THi.
template <typename Block>
void SetRange(Block& block, int16_t TLo, int16_t THi)
{
    block.TLo = TLo;
    block.THi = THi;
}

} // namespace

int16_t ValidityLimit(float T)
{
    constexpr double lo = std::numeric_limits<int16_t>::min(), hi = std::numeric_limits<int16_t>::max();
    double rounded = std::nearbyint(static_cast<double>(T)); // ties to even
    // NaN has to be caught before the clamp, which would pass it through to an undefined integer
    // conversion. Large values saturate, for example 40000 to 32767.
    return static_cast<int16_t>(std::isnan(rounded) ? 0 : std::clamp(rounded, lo, hi));
}

AppliedParameters ApplyFittedParameters(int model, const ParVector& b, bool lg, int cpPhase,
                                        const FitCriticalValues& crit, float T1, float T2)
{
    AppliedParameters r;
    double f = 1;
    // With lg set, or for other models, f stays 1 and the divisions change nothing.
    if (model >= 4 && model <= 7 && !lg) {
        f = std::log(10.0);
        r.Note = model == 4 ? " (after recalculation to lg)" : " (after conversion to lg)";
    }
    switch (model) {
    // Returns before the range and the text are set, so a refused result carries no usable block.
    case 3: r.Target = ApplyTarget::Refused; return r;
    case 4: case 5: case 6: case 7: ApplyVaporPressure(model, b, f, crit.TcFKT, r); break;
    case 8:
        r.Target = ApplyTarget::Wagner;
        // The order must follow the members of WagnerBlock: the constants 3 and 6 stand directly
        // behind the third and fourth fitted values.
        r.Wagner = {S(b[1]), S(b[2]), S(b[3]), WagnerN3, S(b[4]), WagnerN4, 0, 0,
                    S(crit.TcWagner), S(crit.pcWagner)};
        break;
    case 9: case 10: case 11: ApplyLiquidDensity(model, b, crit.TcRackett, r); break;
    case 14: case 15: ApplyDhv(model, b, crit.TcDhv, r); break;
    case 16: case 17: case 18: ApplyHeatCapacity(model, b, cpPhase, r); break;
    default: return r; // the general models and the spline have no block
    }
    r.InfoText = InfoText(model, r.Note);

    // T1 and T2 are not sorted here, so the caller has to pass the lower temperature first.
    const int16_t TLo = ValidityLimit(T1), THi = ValidityLimit(T2);
    // The range goes into all blocks regardless of Target, which spares a second switch; storing
    // picks just one.
    SetRange(r.Antoine, TLo, THi);
    SetRange(r.FrostKalkwarf, TLo, THi);
    SetRange(r.Wagner, TLo, THi);
    SetRange(r.RhoL, TLo, THi);
    SetRange(r.Dhv, TLo, THi);
    SetRange(r.Cp, TLo, THi);
    return r;
}

void StoreAppliedParameters(const AppliedParameters& applied, SubstanceRecord& substance)
{
    // Replaces the whole block, so members the fit did not set overwrite earlier values of the
    // substance with their defaults.
    switch (applied.Target) {
    case ApplyTarget::AntoineLo: substance.AntoineLo = applied.Antoine; break;
    case ApplyTarget::FrostKalkwarf: substance.FrostKalkwarf = applied.FrostKalkwarf; break;
    case ApplyTarget::Wagner: substance.Wagner = applied.Wagner; break;
    case ApplyTarget::RhoL: substance.RhoL = applied.RhoL; break;
    case ApplyTarget::Dhv: substance.Dhv = applied.Dhv; break;
    case ApplyTarget::CpIdPoly: substance.CpIdPoly = applied.Cp; break;
    case ApplyTarget::CpIdSinh: substance.CpIdSinh = applied.Cp; break;
    case ApplyTarget::CpL: substance.CpL = applied.Cp; break;
    case ApplyTarget::CpS: substance.CpS = applied.Cp; break;
    case ApplyTarget::None:
    case ApplyTarget::Refused: break;
    }
}
