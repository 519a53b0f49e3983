/*
 * Calculates properties on the vapour-liquid boundary: state functions and exergies of both
 * phases, the enthalpy of vaporisation by several methods, and the inflection points of an
 * isotherm. CalcFunctionsSat finds the saturation pressure and passes it to
 * CalcFunctionsSatAtPressure; SaturationState fills in a missing T or p and then picks one of the
 * Dhv functions. The cubic's parameters are shared variables that follow the last temperature
 * calculated, so code that visits the ambient state sets them back to T afterwards. Failures
 * travel through err, and outputs not yet reached keep the caller's values.
 */
#include "engine/SaturatedStates.h"

#include "engine/CorrelationRange.h"
#include "engine/CubicEos.h"
#include "engine/DatabaseCorrelations.h"
#include "engine/EosDerivatives.h"
#include "engine/EosFlags.h"
#include "engine/IdealGasParts.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/SaturationEos.h"
#include "engine/StateProperties.h"
#include "engine/StateTp.h"
#include "engine/Substance.h"
#include "engine/VaporPressure.h"

#include <cmath>

namespace {

constexpr double NoValue = 1e-6;               // a T, p or density at or below it is missing
constexpr double DhvWarnKelvins = 5;
// Turns the natural logarithm into the decimal one that the Chen correlation uses.
constexpr double Ln10 = 2.30258509299405;

// Inflection search
constexpr double InflectionStep = 0.0002;      // m^3/kmol, first step of each walk
constexpr double InflectionMinStep = 1e-12;    // m^3/kmol, the walk ends below it
constexpr double SecondPointOffset = 1e-6;     // m^3/kmol past the first point
// Counted for each inflection point over all its walks. At the first step width this covers about
// 12000 * 0.0002 = 2.4 m^3/kmol.
constexpr int InflectionMaxEvaluations = 12000;

// Properties of one phase of the saturated or ambient state.
struct PhaseState {
    double v = 0, h = 0, s = 0, u = 0, cp = 0, cv = 0;
};

// h, s, u (at pressure p), cp and cv of row ph at (T, p, v) from the ideal-gas parts.
PhaseState PhaseAt(int ph, double T, double p, double v, double hIdG, double sIdG, double cpIdG)
{
    Deriv1Array d1{};
    Deriv2Array d2{};
    PropsArray props{};
    CalcStateProperties(ph, T, p, v, d1, d2, props);
    PhaseState x;
    x.v = v;
    // Columns 4, 3 and 6 are residual parts divided by R, hence the factor R_GAS; column 8 is used
    // as the complete cv.
    x.h = hIdG + R_GAS * props[ph][4];
    x.s = sIdG + R_GAS * props[ph][3];
    // kPa times m^3/kmol is kJ/kmol, so no conversion is needed: 100 kPa and 25 m^3/kmol take 2500
    // kJ/kmol off h.
    x.u = x.h - p * v;
    x.cp = cpIdG + R_GAS * props[ph][6];
    x.cv = props[ph][8];
    return x;
}

// The liquid and vapour volumes of the equation at (T, p); err as CalcStateTp sets it.
struct PhaseVolumes {
    int hasL = 0, hasV = 0, nRoots = 0;
    double vL = 0, vV = 0, rhoL = 0, rhoV = 0, area1 = 0, area2 = 0;
};
PhaseVolumes VolumesAt(double T, double p, int& err)
{
    PhaseVolumes r;
    double balance = 0;
    std::string msg;
    CalcStateTp(T, p, PhaseCode, r.hasL, r.hasV, r.rhoV, r.rhoL, r.vV, r.vL, r.nRoots, balance, r.area1,
                r.area2, msg, err);
    return r;
}

// The current data-set row, when there is one.
const ExpDataRec* CurrentDataRow()
{
    // Row 0 is the unused element, and the size is tested as well because the count and the vector
    // are separate variables. The pointer holds until ExpData is resized.
    if (CurDataRow < 1 || CurDataRow > ExpDataCount || CurDataRow >= static_cast<int>(ExpData.size()))
        return nullptr;
    return &ExpData[CurDataRow];
}

std::string TrimBlanks(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Returning 0 lets a caller set the flag and leave in one statement; callers that return a double
// get 0.0.
int32_t Failed(int& err)
{
    err = FlagTrue;
    return 0;
}

// Whole kelvins by which T lies outside lo..hi (half to even), counted positive on both
// sides; the upper limit wins when the limits are crossed.
int KelvinsOutside(double T, double lo, double hi)
{
    // T = 250.5 with a lower limit of 273 gives 22.5 and, rounded half to even, 22. Inside the
    // limits the result is 0.
    double n = 0;
    if (T < lo)
        n = lo - T;
    if (T > hi)
        n = T - hi;
    return static_cast<int>(RoundHalfEven(n));
}

// delta(LV)h of the database equation, with the range check and warning.
double DhvDatabase(double T, bool warn, int& devK, int& err)
{
    bool dbErr = false;
    const double dhv = EnthalpyOfVaporizationDb(T, dbErr);
    if (dbErr)
        return Failed(err);
    const DhvBlock& block = CurSubstance.Dhv;
    // Being out of range is reported through devK and perhaps a warning, not as an error; the
    // value is still returned.
    devK = KelvinsOutside(T, block.TLo, block.THi);
    if (RangeWarningDue(warn, devK, DhvWarnKelvins))
        ShowRangeWarning("Temperature " + WholeNumberText(devK) + " K outside parameter validity" + LineBreak
                             + "(cf. Data/Parameters delta(LV)h = Fu(T))",
                         "Warning concerning equation delta(LV)h = Fu(T)");
    return dhv;
}

// Chen: T (33.08 Tr - 32.74 - 29.77 log10 pr) / (1.07 - Tr); 0 for pr <= 0.
double DhvChen(double T, double p)
{
    // The denominator stays positive because SaturationState admits no T above Tc. With Tc = 300,
    // T = 210 and pr = 0.1 the bracket is 23.156 - 32.74 + 29.77 = 20.186; divided by 0.37 and
    // times 210 this is about 11457 kJ/kmol.
    const double Tr = T / CurSubstance.Tc, pr = p / CurSubstance.Pc;
    if (!(pr > 0))
        return 0;
    return T * (33.08 * Tr - 32.74 - 29.77 * std::log(pr) / Ln10) / (1.07 - Tr);
}

// Carruth / Kobayashi: R Tc (7.08 (1 - Tr)^0.354 + 10.95 omega (1 - Tr)^0.456).
double DhvCarruthKobayashi(double T)
{
    const double Tc = CurSubstance.Tc;
    // x must not be negative, since pow with a fractional exponent would give NaN; SaturationState
    // keeps T at or below Tc. At Tc the result is 0.
    const double x = 1 - T / Tc;
    return R_GAS * Tc * (7.08 * std::pow(x, 0.354) + 10.95 * CurSubstance.Omega * std::pow(x, 0.456));
}

// Watson: dh_ref ((Tc - T) / (Tc - T_ref))^n.
double DhvWatson(double T)
{
    const double Tc = CurSubstance.Tc;
    const double dhRef = CurSubstance.WatsonRef[0], TRef = CurSubstance.WatsonRef[1];
    // T = T_ref returns dh_ref itself. With Tc = 400, T_ref = 300, T = 350 and n = 0.38 the factor
    // is 0.5^0.38 = 0.768.
    return dhRef * std::pow((Tc - T) / (Tc - TRef), static_cast<double>(WatsonExponent));
}

// Clapeyron with the vapour-pressure slope: -R (d ln p / d(1/T)) (zV - zL), the vapour
// from the equation of state, the liquid from the database equation (method 5) or the
// rectilinear diameter through the reference point (method 6).
double DhvClapeyron(int method, double T, double p, int vpEqNo, bool warn, double& zV, double& zL, int& nRoots,
                    double& area1, double& area2, int& err)
{
    int stateErr = 0;
    const PhaseVolumes vol = VolumesAt(T, p, stateErr);
    nRoots = vol.nRoots;
    area1 = vol.area1;
    area2 = vol.area2;
    // A failed state counts as density 0, which the product test below turns into an error.
    const double rhoV = stateErr == 0 ? vol.rhoV : 0;
    bool correlationErr = false;
    double rhoL = 0;
    // For the rectilinear diameter the reference densities are passed vapour first: RefPoint[3]
    // before RefPoint[2].
    if (method == DhvMethodCode::ClapeyronDatabaseRhoL)
        rhoL = CalcRhoLiquidDb(static_cast<float>(T), warn, correlationErr);
    else
        rhoL = MathiasCailletetRhoL(T, CurSubstance.Tc, CurSubstance.RhoC, rhoV, RefPoint[0], RefPoint[1],
                                    RefPoint[3], RefPoint[2]);
    if (!(rhoL * rhoV > NoValue))
        return Failed(err);
    const double M = CurSubstance.M;
    zV = M * p / (R_GAS * T * rhoV);
    zL = M * p / (R_GAS * T * rhoL);
    bool slopeErr = false;
    const double slope = CalcVpSlope(T, vpEqNo, slopeErr);
    // A failed slope or liquid correlation marks the result but does not suppress it: zV, zL and
    // the value are still delivered.
    if (correlationErr || slopeErr)
        err = FlagTrue;
    // The slope is negative, so the leading minus makes the result positive. A slope of -2500 K
    // and zV - zL = 0.9 give about 18708 kJ/kmol.
    return -R_GAS * slope * (zV - zL);
}

// R times the difference of the residual enthalpies of the equation's vapour and liquid.
double DhvCubicEos(double T, double p, int& nRoots, double& area1, double& area2, int& err)
{
    int stateErr = 0;
    const PhaseVolumes vol = VolumesAt(T, p, stateErr);
    nRoots = vol.nRoots;
    area1 = vol.area1;
    area2 = vol.area2;
    if (stateErr != 0 || !(vol.vL * vol.vV > NoValue))
        return Failed(err);
    Deriv1Array d1{};
    Deriv2Array d2{};
    PropsArray props{};
    // Both volumes are evaluated at the same T and p, so the ideal-gas enthalpy cancels and
    // residual parts suffice. Both calls use the vapour row, so hResV must be taken out before the
    // second call overwrites it.
    CalcStateProperties(PhaseRowVapour, T, p, vol.vV, d1, d2, props);
    const double hResV = props[PhaseRowVapour][4];
    CalcStateProperties(PhaseRowVapour, T, p, vol.vL, d1, d2, props);
    const double hResL = props[PhaseRowVapour][4];
    return R_GAS * (hResV - hResL);
}

// d2p/dv2 at (T, v) with the pressure into p; err = FlagTrue when the equation fails there.
double SecondVolumeDerivative(double T, int ph, double v, double& p, int& err)
{
    p = CalcPressureEos(T, v, err);
    double aT, aTT, bT, bTT, cT, cTT, dT, dTT, gT, gTT, BT = 0, BTT = 0;
    Deriv1Array d1{};
    Deriv2Array d2{};
    // The second function runs only if the first succeeded, because it takes the temperature
    // derivatives as input. After a failure the returned value has no meaning and err must be
    // looked at first.
    const bool formed = EosParamDerivativesT(T, aT, aTT, bT, bTT, cT, cTT, dT, dTT, gT, gTT)
                        && PvtDerivatives(ph, T, p, v, d1, d2, BT, BTT, aT, aTT, bT, bTT, cT, cTT, dT, dTT);
    if (!formed)
        err = FlagTrue;
    return d2[ph][1];
}

// Zero has no sign here, so a walk also ends when it lands exactly on the inflection.
bool SameSign(double x, double y)
{
    return x != 0 && y != 0 && (x > 0) == (y > 0);
}

} // namespace

void CalcFunctionsSat(double T, double& hL, double& hV, double& uL, double& uV, double& sL, double& sV,
                      double& gL, double& gV, double& aL, double& aV, double& eHL, double& eHV, double& eUL,
                      double& eUV, double& cpL, double& cpV, double& cvL, double& cvV, int& err)
{
    err = 0;
    CalcEosParamsT(T);
    double balance = 0, area1 = 0, area2 = 0;
    // At exactly Tc the saturation pressure is the critical pressure, and no iteration is needed.
    const double psat = T == CurSubstance.Tc ? CurSubstance.Pc : CalcPsatEos(T, balance, area1, area2, err);
    if (err != 0)
        return;
    CalcFunctionsSatAtPressure(T, psat, hL, hV, uL, uV, sL, sV, gL, gV, aL, aV, eHL, eHV, eUL, eUV, cpL, cpV, cvL, cvV,
                               err);
}

void CalcFunctionsSatAtPressure(double T, double psat, double& hL, double& hV, double& uL, double& uV, double& sL,
                                double& sV, double& gL, double& gV, double& aL, double& aV, double& eHL,
                                double& eHV, double& eUL, double& eUV, double& cpL, double& cpV, double& cvL,
                                double& cvV, int& err)
{
    err = 0;
    CalcEosParamsT(T);
    const bool critical = T == CurSubstance.Tc;
    double vL = 0, vV = 0;
    // At the critical point liquid and vapour are one state, so both get the equation's own
    // critical volume instead of a root search, where the roots merge. Without a calculated
    // critical density the normal route is taken.
    if (critical && RhoCCalc > 0) {
        vL = vV = CurSubstance.M / RhoCCalc;
    } else {
        const PhaseVolumes sat = VolumesAt(T, psat, err);
        if (err != 0)
            return;
        vL = sat.vL;
        vV = sat.vV;
        if (!(vL > 0 && vV > 0)) {   // only one root at the saturation pressure
            err = FlagTrue;
            return;
        }
    }

    double hIdG = 0, sIdG = 0, cpIdG = 0;
    bool idErr = false;
    // Both phases share T and psat, so one set of ideal-gas parts serves both.
    CalcIdealGasParts(T, psat, hIdG, sIdG, cpIdG, idErr);
    if (idErr) {
        err = FlagTrue;
        return;
    }
    const PhaseState L = PhaseAt(PhaseRowLiquid, T, psat, vL, hIdG, sIdG, cpIdG);
    const PhaseState V = PhaseAt(PhaseRowVapour, T, psat, vV, hIdG, sIdG, cpIdG);
    hL = L.h;
    hV = V.h;
    sL = L.s;
    sV = V.s;
    uL = L.u;
    uV = V.u;
    gL = hL - T * sL;
    gV = hV - T * sV;
    // a = g - p v, which equals u - T s.
    aL = gL - psat * vL;
    aV = gV - psat * vV;
    cpL = L.cp;
    cpV = V.cp;
    cvL = L.cv;
    cvV = V.cv;

    // Each phase is referred to the same phase at the ambient state.
    const double TAmb = AmbientT, pAmb = AmbientP;
    // The functions above are already delivered at this point; a failure from here on leaves only
    // the exergies unset.
    const PhaseVolumes amb = VolumesAt(TAmb, pAmb, err);
    if (err != 0)
        return;
    double hIdGAmb = 0, sIdGAmb = 0, cpIdGAmb = 0;
    CalcIdealGasParts(TAmb, pAmb, hIdGAmb, sIdGAmb, cpIdGAmb, idErr);
    if (idErr) {
        err = FlagTrue;
        return;
    }
    PhaseState refL, refV;
    if (amb.hasL != 0)
        refL = PhaseAt(PhaseRowLiquid, TAmb, pAmb, amb.vL, hIdGAmb, sIdGAmb, cpIdGAmb);
    if (amb.hasV != 0)
        refV = PhaseAt(PhaseRowVapour, TAmb, pAmb, amb.vV, hIdGAmb, sIdGAmb, cpIdGAmb);
    // Where just one phase exists at the ambient state, it also serves as the reference of the
    // other. For a substance that is gaseous there, refL becomes refV.
    if (amb.hasL == 0)
        refL = refV;
    if (amb.hasV == 0)
        refV = refL;

    // Flow exergy first, then that of the closed system with the extra term pAmb (v - vRef). An
    // enthalpy difference of 5000 kJ/kmol and an entropy difference of 10 kJ/(kmol K) at 298.15 K
    // give 5000 - 2981.5 = 2018.5 kJ/kmol.
    eHL = (hL - refL.h) - TAmb * (sL - refL.s);
    eHV = (hV - refV.h) - TAmb * (sV - refV.s);
    eUL = (uL - refL.u) - TAmb * (sL - refL.s) + pAmb * (vL - refL.v);
    eUV = (uV - refV.u) - TAmb * (sV - refV.s) + pAmb * (vV - refV.v);

    // The ambient state was calculated with parameters at TAmb; later readers of EosA to EosD
    // expect those at T.
    CalcEosParamsT(T);
}

// Repeats the ideal-gas and ambient steps of CalcFunctionsSatAtPressure in the same order to tell
// which one failed. None therefore means that these steps work, not that the phase volumes at T
// exist.
CaloricFailure SaturatedFunctionsFailure(double T, double psat)
{
    double h = 0, s = 0, cp = 0;
    bool idErr = false;
    CalcIdealGasParts(T, psat, h, s, cp, idErr);
    if (idErr)
        return CaloricFailure::IdealGasParts;
    int err = 0;
    VolumesAt(AmbientT, AmbientP, err);
    if (err == 0)
        CalcIdealGasParts(AmbientT, AmbientP, h, s, cp, idErr);
    // Done before the result is returned, so the parameters are back at T whether or not the
    // ambient state failed.
    CalcEosParamsT(T);
    return err != 0 || idErr ? CaloricFailure::AmbientState : CaloricFailure::None;
}

// T and p are input and output: a value at or below NoValue is replaced by the saturation value of
// the other. devK is written by the database equation only, zV and zL by the Clapeyron methods
// only; otherwise they keep the caller's values.
int32_t SaturationState(int method, double& T, double& p, int vpEqNo, bool warn, double& zV, double& zL,
                        int& devK, int& nRoots, double& area1, double& area2, std::string& methodText,
                        std::string& phaseText, int& err, const std::string& eosName,
                        const std::string& vpEqName)
{
    using namespace DhvMethodCode;
    const double Tc = CurSubstance.Tc;
    // A missing T passes this test and is tested again once it has been found.
    if (T > Tc)
        return Failed(err);
    err = 0;
    const ExpDataRec* row = CurrentDataRow();

    // The database equation, Carruth/Kobayashi and Watson do not use p, so for them a missing p
    // simply stays missing.
    if (p <= NoValue) {
        if (method == CubicEos) {
            double balance = 0;
            p = CalcPsatEos(T, balance, area1, area2, err);
            if (err != 0) {
                phaseText = "p(LV) by EOS: Error True";
                return Failed(err);
            }
            phaseText = "p = p(LV) using cubic EOS";
        } else if (method == Chen || method == ClapeyronDatabaseRhoL || method == ClapeyronRectilinearRhoL) {
            bool vpErr = false;
            p = CalcVaporPressure(T, vpEqNo, warn, vpErr);
            phaseText = "p = p(LV) using vapor pressure equation:";
            if (p <= NoValue) {
                // The measured pressure of the current data row is the last resort when the
                // equation gives nothing; phaseText records which source was used.
                p = row != nullptr ? row->P : 0;
                if (p <= NoValue) {
                    phaseText = "No p available";
                    return Failed(err);
                }
                phaseText = "p(LV) = p from act. data point";
            }
        }
    }

    if (T <= NoValue) {
        if (method == CubicEos) {
            double balance = 0;
            T = CalcTsatEos(p, balance, area1, area2, 0, err);
            if (err != 0) {
                phaseText = "T(LV) using EOS: Error True";
                return Failed(err);
            }
            phaseText = "T = T(LV) from cubic  EOS";
        } else {
            T = CalcSatTemperature(p, vpEqNo, warn);
            phaseText = "T = T(LV) from vapor pressure equation:" + TrimBlanks(vpEqName);
            if (T <= NoValue) {
                T = row != nullptr ? row->T : 0;
                if (T < NoValue) {
                    phaseText = "no T available";
                    return Failed(err);
                }
                phaseText = "(T(LV) from present data point)";
            }
        }
        // A pressure above the critical one can lead to a T beyond Tc, where the methods below do
        // not apply.
        if (T > Tc) {
            phaseText = "T > T(cr)!";
            return Failed(err);
        }
    }

    double dhv = 0;
    switch (method) {
    case DatabaseEquation:
        methodText = "delta(LV)h = Fu(T) (using database equation)";
        dhv = DhvDatabase(T, warn, devK, err);
        break;
    case Chen:
        methodText = "Chen correlation";
        dhv = DhvChen(T, p);
        break;
    case CarruthKobayashi:
        methodText = "Carruth/Kobayashi correlation";
        dhv = DhvCarruthKobayashi(T);
        break;
    case Watson:
        methodText = "WATSON correlation, n =" + Str(WatsonExponent);
        dhv = DhvWatson(T);
        break;
    case ClapeyronDatabaseRhoL:
    case ClapeyronRectilinearRhoL:
        methodText = "present vapor pressure equation ";
        dhv = DhvClapeyron(method, T, p, vpEqNo, warn, zV, zL, nRoots, area1, area2, err);
        break;
    case CubicEos:
        methodText = eosName;
        dhv = DhvCubicEos(T, p, nRoots, area1, area2, err);
        break;
    // An unknown method gives 0 without setting err.
    default:
        return 0;
    }

    bool overflow = false;
    // The result is a whole number of kJ/kmol in 32 bits, so 18707.65 becomes 18708; a value too
    // large for that is an error.
    const int32_t result = CLng(dhv, overflow);
    if (overflow)
        return Failed(err);
    return result;
}

// Searches upwards from the co-volume for up to two zeros of d2p/dv2 and stores them at indexes 1
// and 2. EosB is read at once, so the parameters must already belong to T. A missing second point
// shows as vInfl[2] = 0 with err = 0.
void FindIsothermInflection(double T, int ph, InflectionArray& vInfl, InflectionArray& pInfl,
                            InflectionArray& d2Infl, int& err)
{
    err = 0;
    int k = 1;
    vInfl[1] = EosB;
    double step = InflectionStep;
    // Any positive number would do: the isotherm is curved upwards just above the co-volume, so
    // the first walk looks for the change to negative.
    double previousD2 = 0.1;
    int count = 0;
    for (;;) {
        // Walk until d2p/dv2 changes sign, then back with a tenth of the step, and so on.
        double d2 = 0;
        bool sameSign = true;
        while (sameSign && count <= InflectionMaxEvaluations) {
            // Steps before evaluating, so the pole of the pressure at v = EosB is never touched.
            vInfl[k] += step;
            d2 = SecondVolumeDerivative(T, ph, vInfl[k], pInfl[k], err);
            if (err != 0)
                break;
            sameSign = SameSign(previousD2, d2);
            previousD2 = d2;
            ++count;
        }
        // The widths run 0.0002, -0.00002, 0.000002 and so on, each walk crossing the zero from
        // the other side. previousD2 keeps the sign reached last, so the walk back waits for the
        // opposite change. The ninth walk uses 2e-12, after which the step falls below the limit
        // and the point is accepted.
        step = -0.1 * step;
        if (count > InflectionMaxEvaluations)
            err = FlagTrue;
        if (std::fabs(step) >= InflectionMinStep && err == 0)
            continue;
        if (err != 0) {
            vInfl[k] = 0;
            if (k == 2)
                err = 0;   // a missing second point is no failure
            return;
        }
        d2Infl[k] = d2;
        if (++k == 3)
            return;

        // The second point: from just past the first one upwards.
        step = InflectionStep;
        // The first point may lie a hair on either side of its zero; the offset gets clear of it
        // so that the same zero is not found again.
        vInfl[2] = vInfl[1] + SecondPointOffset;
        previousD2 = SecondVolumeDerivative(T, ph, vInfl[2], pInfl[2], err);
        // Takes back one step in advance, so that the first step of the walk lands on the point
        // just evaluated.
        vInfl[2] -= InflectionStep;
        count = 0;
        // An error at the starting point is dropped here because the walk evaluates that point
        // again and then handles it as a missing second point.
        err = 0;
    }
}
