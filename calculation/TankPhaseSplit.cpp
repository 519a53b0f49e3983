/*
 * Splits the contents of a closed tank into liquid and vapour and appends the result to a report.
 * Under the PARTIAL method a local PartialSplit is filled from the vapour-pressure equation, the
 * equation of state and a liquid-density source; under GLOBAL the caller's fraction, densities and
 * flags are the starting point. Both ways meet in VapourVolume, whose result feeds the report
 * lines and the filling level. Tank size, substance and model choice come from shared program
 * state, and the PARTIAL way also rewrites RefPoint and, in virial mode, VirialBLast.
 */
#include "calculation/TankPhaseSplit.h"

#include "calculation/BatchReport.h"
#include "calculation/CalcError.h"
#include "calculation/CalculationData.h"
#include "engine/CubicEos.h"
#include "engine/DatabaseCorrelations.h"
#include "engine/EosFlags.h"
#include "engine/ModelNames.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/ReferencePointProposal.h"
#include "engine/StateTp.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"
#include "engine/VaporPressure.h"

namespace {

// Column of the vapour values in the tank table.
constexpr std::size_t TankVapourColumn = 55;

void RefuseExecution(const std::string& text)
{
    Ui().message(text, "Execution not possible", MsgIcon::Critical, MsgButtons::Ok);
}

bool ProposeReferencePoint()
{
    std::string text;
    int err = 0;
    ProposeRefPoint(RefPoint[0], RefPoint[1], RefPoint[3], RefPoint[2], text, err,
                    EosNames[CheckedIndex(EosNo, EosNames.size())]);
    if (!err)
        return true;
    std::string message = "no reference data for PARTIAL method calculable";
    // A boiling temperature of 0 counts as missing from the database, so the refusal then also
    // names the substance and points to the other method.
    if (CurSubstance.Tb == 0)
        message += "\r\n\r\nFor " + TrimBlanks(CurSubstance.Name) +
                   "\r\nno normal boiling temperature is available in the database!\r\n\r\n"
                   "Use the GLOBAL calculation concept (=> \"Models\").";
    RefuseExecution(message);
    return false;
}

// The PARTIAL equilibrium of the tank; false when it cannot be formed (nothing written).
struct PartialSplit {
    double x = 0, rhoL = 0, rhoV = 0, p = 0;
    int hasL = 0, hasV = 0;
    bool liquidOnly = false;
};

bool PartialEquilibrium(double T, double rho, double v, PartialSplit& s)
{
    bool vpErr = false;
    const double pLV = CalcVaporPressure(T, VpEqNo, true, vpErr);
    if (vpErr || pLV == 0)
        return false;
    if (!ProposeReferencePoint())
        return false;

    // The vapour is evaluated at p(LV) unless the virial pressure is lower. With R about 8.314, T
    // = 300 and v - B = 2 the virial gives about 1247 kPa: it replaces a p(LV) of 2000 but not one
    // of 1000.
    double statePressure = pLV;
    if (VirialMode) {
        VirialBLast = CalcVirialB(EosNo, T);
        s.p = CheckedDiv(R_GAS * T, v - VirialBLast);
        if (s.p <= pLV)
            statePressure = s.p;
    }
    int phaseCode = 0, nRoots = 0, err = 0;
    double vV = 0, vL = 0, balance = 0, area1 = 0, area2 = 0;
    std::string stateText;
    // Only the vapour density of this solve is used further: the liquid density is replaced next,
    // and each branch below sets both phase flags anew.
    CalcStateTp(T, statePressure, phaseCode, s.hasL, s.hasV, s.rhoV, s.rhoL, vV, vL, nRoots, balance, area1, area2,
                stateText, err);

    if (PartialRhoLSource) {
        // The diameter method takes the vapour density as input, so it has to follow the state
        // solve.
        s.rhoL = MathiasCailletetRhoL(T, CurSubstance.Tc, CurSubstance.RhoC, s.rhoV, RefPoint[0], RefPoint[1],
                                      RefPoint[3], RefPoint[2]);
    } else {
        bool rhoErr = false;
        s.rhoL = CalcRhoLiquidDb(static_cast<float>(T), true, rhoErr);
    }
    // Without a liquid density every tank would count as liquid only.
    if (!(s.rhoL > 1e-6)) {
        // The negated comparison also catches a NaN density, which a plain "<=" would let through.
        RefuseExecution("no liquid density available for the PARTIAL method");
        return false;
    }

    // With rhoL = 500 and rhoV = 10, a mean density of 600 is liquid only, 19.6 is two phases and
    // 8 is vapour only.
    if (rho >= s.rhoL) {
        s.hasV = FlagFalse;
        s.hasL = FlagTrue;
        s.liquidOnly = true;
        s.rhoL = rho;
        s.x = 0;
    } else if (rho > s.rhoV) {
        s.hasL = FlagTrue;
        s.hasV = FlagTrue;
        s.p = pLV;
        // V = 5.1 and m = 100 with rhoL = 500 and rhoV = 10 give (0.051 - 0.002) / (0.1 - 0.002) =
        // 0.5. The branch was chosen by rho, so x is sure to lie between 0 and 1 only when rho
        // equals TankMass / TankVolume.
        s.x = CheckedDiv(CheckedDiv(TankVolume, TankMass) - 1 / s.rhoL, 1 / s.rhoV - 1 / s.rhoL);
    } else {
        s.hasV = FlagTrue;
        s.hasL = FlagFalse;
        s.p = CalcPressureEos(T, v, err);
        s.x = 1;
        // rhoL keeps its saturation value although no liquid is present; VapourVolume tests the
        // flags first and ignores it, but the caller still receives it and the vL derived from it.
        s.rhoV = rho;
    }
    return true;
}

std::string TankRow(const std::string& label, const std::string& liquid, const std::string& vapour)
{
    std::string line = label + liquid;
    // Only short lines are resized, because resize would cut a longer one; an overlong liquid
    // value pushes the vapour value to the right instead.
    if (line.size() < TankVapourColumn)
        line.resize(TankVapourColumn, ' ');
    return line + vapour + "\r\n";
}

void AppendTankLines(std::string& report, double x, double Vv, double rhoL, double rhoV)
{
    const char sep = Ui().decimalSeparator();
    const double V = TankVolume, m = TankMass, M = CurSubstance.M;
    const double VL = V - Vv;
    auto fmt = [sep](double value, const char* pattern) { return Format(Checked(value), pattern, sep); };
    report += std::string(23, ' ') + "Vapor fraction eta(V) = " + Format(CheckedSingle(x), "0.0#######", sep) +
              "\r\n";
    // The ratio goes in unscaled with a percent pattern, whereas the mass fraction below is
    // multiplied by 100 before Str.
    report += std::string(16, ' ') + "volume fraction V-phase phi(V),% = " + fmt(CheckedDiv(Vv, V), "0.0### %") +
              "\r\n";
    report += std::string(5, ' ') + "Mass fraction = Mole fract. V-Phase y(V),% = " +
              Str(CheckedSingle(CheckedDiv(Vv * rhoV, m) * 100)) + " %\r\n\r\n";
    report += TankRow("Volume                   V/m^3  =  ", fmt(VL, "##0.0000##"), fmt(Vv, "##0.0000##"));
    report += TankRow("Mass                      m/kg  =  ", fmt(VL * rhoL, "##0.0000##"),
                      fmt(Vv * rhoV, "##0.0000##"));
    report += TankRow("Amount of substance      n/kmol =  ", fmt(CheckedDiv(VL * rhoL, M), "##0.0000"),
                      fmt(CheckedDiv(Vv * rhoV, M), "##0.0000"));
}

// Volume of the vapour phase in a tank of volume V, m^3. Contents of one phase fill the
// tank with that phase (x becomes 1 or 0), whatever densities the caller left for the
// absent one; two phases divide it by the lever rule on their densities.
double VapourVolume(int hasL, int hasV, double& x, double rhoL, double rhoV, double V)
{
    if (hasV && !hasL) {
        x = 1;
        return V;
    }
    if (hasL && !hasV) {
        x = 0;
        return 0;
    }
    // For x = 0.5, densities 500 and 10 and V = 5.1 this is 1275 / 255 = 5 m^3, which holds 50 kg
    // of vapour beside 50 kg of liquid in 0.1 m^3.
    return rhoV * rhoL > 0 ? CheckedDiv(rhoL * x * V, (rhoL - rhoV) * x + rhoV) : 0;
}

} // namespace

void CalcTwoPhasePartial(double T, double rho, double v, double& x, double& vL, double& vV, int& hasL, int& hasV,
                         double& rhoV, double& rhoL, double& p, float& level, std::string& report,
                         std::string& status)
{
    if (!GlobalCalculation) {
        // Working on a local keeps every output and the report unchanged on the early return.
        PartialSplit s;
        if (!PartialEquilibrium(T, rho, v, s))
            return;
        x = s.x;
        hasL = s.hasL;
        hasV = s.hasV;
        rhoL = s.rhoL;
        rhoV = s.rhoV;
        if (s.liquidOnly) {
            status = "ERROR2";
            // Saturation does not fix the pressure of a tank full of liquid, so p is replaced only
            // by the virial value and otherwise stays the caller's.
            if (VirialMode)
                p = s.p;
        } else {
            p = s.p;
        }
    }
    const double V = TankVolume;
    const double Vv = VapourVolume(hasL, hasV, x, rhoL, rhoV, V);
    const double M = CurSubstance.M;
    if (rhoL > 0)
        vL = CheckedDiv(M, rhoL);
    if (rhoV > 0)
        vV = CheckedDiv(M, rhoV);
    AppendTankLines(report, x, Vv, rhoL, rhoV);
    level = CheckedSingle(CheckedDiv((V - Vv) * 100, V));
}
