/*
 * Proposes the reference point for calculations that take the liquid from correlations and the
 * vapour from an equation of state, and builds the summary line of the critical data.
 * ProposeRefPoint fixes temperature, pressure and liquid density first, because VapourDensity
 * needs the first two, and appends to the explaining text as each value is found. Each quantity
 * has a chain of sources tried in order of preference. CriticalDataText works independently of it
 * and also refreshes the shared ModelSummary.
 */
#include "engine/ReferencePointProposal.h"

#include "engine/CorrelationRange.h"
#include "engine/CubicEos.h"
#include "engine/DatabaseCorrelations.h"
#include "engine/EosFlags.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/StateTp.h"
#include "engine/Substance.h"
#include "engine/VaporPressure.h"

#include <cmath>

// Declared with the program-wide data; this module is its only writer.
std::string ModelSummary;

namespace {

constexpr double NoValue = 1e-6;
constexpr float NormalPressureSingle = 101.325f;
constexpr int PitzerCurlEos = 16;
const char* const CrLf = "\r\n";

// A single-precision number in the general form with a leading blank when not negative.
std::string N(float x)
{
    return Str(x);
}

std::string TrimRight(const std::string& s)
{
    const auto last = s.find_last_not_of(' ');
    return last == std::string::npos ? "" : s.substr(0, last + 1);
}

std::string Trim(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? "" : TrimRight(s.substr(first));
}

// rho(L) at the normal boiling point from the database equation or its straight line;
// false when neither applies (rhoLref then holds what a failed database equation gave).
bool LiquidDensityAtTb(float Tb, float& rhoLref, std::string& text)
{
    // TLo above NoValue marks a full database equation. Otherwise A is the density at temperature
    // C and B the slope, so the same fields have two meanings.
    const RhoLBlock& c = CurSubstance.RhoL;
    if (c.TLo > NoValue) {
        bool err = false;
        rhoLref = CalcRhoLiquidDb(Tb, false, err);
        if (!err) {
            text += " rho(L)(ref)/kg/m^3 =" + N(rhoLref) + " (from database equ. rho(T))";
            return true;
        }
    }
    // B is tested by its magnitude because the slope is normally negative. With A = 500, B = -1, C
    // = 300 and Tb = 280 the result is 500 + 20 = 520 kg/m^3.
    if (c.A > NoValue && std::fabs(c.B) > NoValue && c.C > NoValue) {
        rhoLref = c.A + c.B * (Tb - c.C);
        text += " rho(L)(ref)/kg/m^3 =" + N(rhoLref) + " (calculated from drho/dT)";
        return true;
    }
    return false;
}

// The vapour density at the reference point and the text naming its source.
void VapourDensity(float Tref, float pref, float& rhoVref, std::string& text, const std::string& eosName)
{
    const double M = CurSubstance.M;
    if (EosNo >= 0) {
        int hasL = 0, hasV = 0, nRoots = 0, err = 0;
        double rhoV = 0, rhoL = 0, vV = 0, vL = 0, balance = 0, area1 = 0, area2 = 0;
        std::string msg;
        CalcStateTp(Tref, pref, PhaseCode, hasL, hasV, rhoV, rhoL, vV, vL, nRoots, balance, area1, area2, msg,
                    err);
        // A density below NoValue means that the equation gave no vapour there; the next source is
        // then tried.
        if (err == 0 && rhoV >= NoValue && std::isfinite(rhoV)) {
            rhoVref = static_cast<float>(rhoV);
            text += N(rhoVref) + "  (from  " + TrimRight(eosName) + ")";
            return;
        }
    }
    // An omega of 0 counts as unknown, so the virial route is skipped.
    if (CurSubstance.Omega != 0) {
        const double B = CalcVirialB(PitzerCurlEos, Tref);
        VirialBLast = B;
        // The molar volume is R T / p + B. At 300 K and 100 kPa, R T / p is 24.944 m^3/kmol; with
        // B = -0.5 and M = 44 the density is 1.800 kg/m^3, against 1.764 for the ideal gas.
        rhoVref = static_cast<float>(M / (R_GAS * Tref / pref + B));
        text += N(rhoVref) + " (using Virial-EOS, PITZER/CURL)";
        return;
    }
    rhoVref = static_cast<float>(M * pref / (R_GAS * Tref));
    text += N(rhoVref) + " (using idealgas EOS)";
}

} // namespace

void ProposeRefPoint(float& Tref, float& pref, float& rhoVref, float& rhoLref, std::string& text, int& err,
                     const std::string& eosName)
{
    const float Tb = CurSubstance.Tb;
    const RhoLBlock& c = CurSubstance.RhoL;
    text = " T(ref)/K           =" + N(Tb) + " (normal boiling T)" + CrLf
           + " p(LV)(ref)/kPa     = 101.325 (normal pressure)" + CrLf;
    bool liquidFound = false;
    if (Tb > NoValue) {
        Tref = Tb;
        pref = NormalPressureSingle;
        liquidFound = LiquidDensityAtTb(Tb, rhoLref, text);
    }
    // Also reached when Tb is known but gave no liquid density. The single point then replaces
    // temperature, pressure and text together, so that they describe one state.
    if (!liquidFound && c.A > NoValue && c.C > NoValue) {
        // the single point of the liquid density and the vapour pressure there
        Tref = c.C;
        rhoLref = c.A;
        text = "T(ref)/K         =" + N(Tref) + " (database: single point for density)" + " rho(L)(ref)/kg/m^3 ="
               + N(rhoLref) + " (database: single point at T(ref))" + CrLf;
        bool vpErr = false;
        bool overflow = false;
        pref = CSng(CalcVaporPressure(Tref, VpEqNo, false, vpErr), overflow);
        text += CrLf + std::string(" pLV(ref)/kPa     =") + N(pref) + "  (at T(ref) with  " + VpEqCode
                + "-equation)";
    }
    // When no rule set them, Tref and pref still hold the caller's values, so they must come in as
    // 0 for a missing point to be noticed.
    if (Tref == 0 || pref == 0) {
        err = FlagTrue;
        return;
    }
    err = 0;
    text += CrLf + std::string(" rho(V)(ref)/kg/m^3 =");
    VapourDensity(Tref, pref, rhoVref, text, eosName);
}

std::string CriticalDataText(const std::string& vpEqName, const std::string& dhvMethodName)
{
    // Cleared first, so that no note of an earlier calculation type survives.
    ModelSummary.clear();
    if ((CalcType == 4 || CalcType == 5) && !GlobalConcept)
        ModelSummary = Trim(vpEqName) + ";";
    if (CalcType == 6 || CalcType == 7)
        ModelSummary = TrimRight(dhvMethodName) + ";";

    // The critical data go into the copy s; ModelSummary itself keeps just the method note.
    std::string s = ModelSummary;
    const double Tc = CurSubstance.Tc, pc = CurSubstance.Pc;
    if (Tc > NoValue)
        s += " T(cr)/K = " + Format(Tc, "###.##", '.');
    // Rounds down, so 4248.9 is shown as 4248.
    if (pc >= NoValue)
        s += "; p(cr)/kPa =" + WholeNumberText(std::floor(pc));
    if (VcExp > NoValue)
        s += "; v(cr, exp)/m^3/kmol= " + Format(VcExp, "##0.0###", '.');
    if (VcCalc > NoValue)
        s += "; v(cr, calc)= " + Format(VcCalc, "##0.0###", '.');
    return s + " ";
}
