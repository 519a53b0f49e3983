// Calculation types 14 to 24: one temperature correlation of the substance database,
// Fu(T), at the row's temperature, with its validity range. Type 23 has no correlation and
// shows an empty value.
#include "calculation/BatchCall.h"
#include "calculation/BatchReaders.h"
#include "calculation/BatchReport.h"
#include "calculation/CalcError.h"
#include "engine/DatabaseCorrelations.h"
#include "engine/EosFlags.h"
#include "engine/HeatCapacity.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"
#include "engine/VaporPressure.h"

#include <array>
#include <cmath>

namespace {

// Farther outside its range than this (K), a correlation's value is shown with a warning.
constexpr float RangeWarningDistance = 10;

// What one correlation hands to the warning and the display. Type 23 leaves it as built: empty
// label and unit, value 0.
struct FunctionValue {
    std::string label, unit;
    float value = 0;
    float lo = 0, hi = 0; // validity limits, K
    bool failed = false;  // engine error flag
};

// The units begin with a blank because ShowFunction puts them directly behind the number.
const char* EnergyUnitText(int energyUnit)
{
    static constexpr std::array<const char*, 4> units{" kJ/kmol", " K", " ", " kJ/kg"};
    return units[CheckedIndex(energyUnit, units.size())];
}

const char* HeatCapacityUnitText(int energyUnit)
{
    static constexpr std::array<const char*, 4> units{" kJ/(kmol K)", " ", " 1/K", " kJ/(kg K)"};
    return units[CheckedIndex(energyUnit, units.size())];
}

// Serves the blocks that store their limits as TLo and THi; the density blocks go through
// DensityRange, which may derive them.
template <typename Block>
void RangeOf(const Block& block, FunctionValue& f)
{
    f.lo = block.TLo;
    f.hi = block.THi;
}

// A density block in the straight-line form (no stored range, A present) is valid 10 K
// around its reference temperature C.
void DensityRange(int16_t TLo, int16_t THi, float A, float C, FunctionValue& f)
{
    // With TLo = 0, A = 800 and C = 293 the limits become 283 and 303. A stored TLo, or an A of at
    // most 1e-6, leads to the stored limits instead.
    if (TLo != 0 || A <= 1e-6f) {
        f.lo = TLo;
        f.hi = THi;
    } else {
        f.lo = C - 10;
        f.hi = C + 10;
    }
}

// The two molar-volume lines of the density types; v in m^3/kmol.
double AppendVolumeLines(BatchCall& c, float rho)
{
    const char sep = Ui().decimalSeparator();
    const double M = CurSubstance.M;
    // kg/kmol over kg/m^3: M = 18 and rho = 1000 give 0.018 m^3/kmol, and the second line divides
    // by M again to 0.001 m^3/kg.
    const double v = CheckedDiv(M, rho);
    c.report += "\r\n" + std::string(12, ' ') + "v  /m^3/kmol = " + Format(v, "##0.000###", sep) + "\r\n";
    c.report += std::string(12, ' ') + "v  /m^3/kg   = " + Format(CheckedDiv(v, M), "##0.000###", sep) + "\r\n";
    return v;
}

void LiquidDensity(BatchCall& c, FunctionValue& f)
{
    const RhoLBlock& b = CurSubstance.RhoL;
    DensityRange(b.TLo, b.THi, b.A, b.C, f);
    f.label = " rho(L) = ";
    f.unit = " kg/m^3";
    f.value = CalcRhoLiquidDb(static_cast<float>(c.T), false, f.failed);
    const double v = AppendVolumeLines(c, f.value);
    // AppendVolumeLines returns the molar volume in m^3/kmol; the slot needs display units, so
    // VolumeFactor is applied here and not to the report lines.
    c.state[Slot::LiquidFirst] = Checked(VolumeFactor * v);
    c.state[Slot::RhoL] = f.value;
}

void SolidDensity(BatchCall& c, FunctionValue& f)
{
    const RhoSBlock& b = CurSubstance.RhoS;
    // V[0] and V[2] take the parts that A and C play for the liquid in the straight-line test.
    DensityRange(b.TLo, b.THi, b.V[0], b.V[2], f);
    f.label = " rho(S) = ";
    f.unit = " kg/m^3";
    f.value = CalcRhoSolidDb(static_cast<float>(c.T), false, f.failed);
    // The returned volume is dropped, as Slot names no place for the volume of a solid.
    AppendVolumeLines(c, f.value);
}

// delta(LV)h = A exp(-alpha Tr) (1 - Tr)^(beta + C Tr + D Tr^2 + E Tr^3), Tr = T / Tc*, kJ/kmol.
void EnthalpyOfVaporizationFu(BatchCall& c, FunctionValue& f)
{
    const DhvBlock& b = CurSubstance.Dhv;
    RangeOf(b, f);
    f.label = " delta(LV)h = ";
    f.unit = EnergyUnitText(EnergyUnit);
    const double Tr = CheckedDiv(c.T, b.TcStar);
    const double exponent = b.beta + b.C * Tr + b.D * Tr * Tr + b.E * Tr * Tr * Tr;
    // The base 1 - Tr reaches 0 at T = TcStar and is negative above it, where a power with a
    // fractional exponent has no real value.
    const double dhv = b.A * std::exp(-b.alpha * Tr) * CheckedPow(1 - Tr, exponent);
    f.value = CheckedSingle(CheckedSingle(dhv) * EnergyFactor);
    c.state[Slot::DhvLV] = f.value;
    // The slot read here is already in display units, so the entropy follows them: 40000 at 400 K
    // gives 100. T = 0 would divide by zero.
    if (c.T > 0)
        c.state[Slot::DsvLV] = CheckedDiv(c.state[Slot::DhvLV], c.T);
}

// Types 16 to 18 differ in block, engine function and state slot and share the conversion at the
// end. Only the ideal-gas function receives the failure flag, so types 17 and 18 leave it false.
void HeatCapacity(BatchCall& c, FunctionValue& f)
{
    f.unit = HeatCapacityUnitText(EnergyUnit);
    float cp = 0;
    int slot = 0;
    switch (c.calcType) {
    case 16:
        f.label = " cp_IdGas = ";
        // CpIdForm also selects the equation in CpIdealGasDb below, so the limits shown belong to
        // the form that is evaluated.
        if (CpIdForm == CpIdFormPolynomial)
            RangeOf(CurSubstance.CpIdPoly, f);
        else if (CpIdForm == CpIdFormSinhCosh)
            RangeOf(CurSubstance.CpIdSinh, f);
        cp = CpIdealGasDb(c.T, CpIdForm, f.failed);
        slot = Slot::CpIdealGas;
        break;
    case 17:
        f.label = " cp(L) = ";
        RangeOf(CurSubstance.CpL, f);
        cp = CpLiquidDb(c.T);
        slot = Slot::LiquidFirst + 8; // cp of the liquid
        break;
    // Type 18, the only other type that Evaluate sends here.
    default:
        f.label = " cp(S) = ";
        RangeOf(CurSubstance.CpS, f);
        cp = CpSolidDb(c.T);
        slot = Slot::CpSolid;
        break;
    }
    f.value = CheckedSingle(cp * EnergyFactor);
    c.state[slot] = f.value;
}

void VaporPressureFu(BatchCall& c, FunctionValue& f)
{
    // The engine numbers the equations in another order than the calculation types: 19, 20, 21 and
    // 22 become 3, 4, 1 and 2.
    int eqNo = 0;
    switch (c.calcType) {
    case 19:
        eqNo = 3;
        f.label = " p(LV), extnd. Frost-Kalkwarf = ";
        RangeOf(CurSubstance.FrostKalkwarf, f);
        break;
    case 20:
        eqNo = 4;
        f.label = " p(LV), Wagner = ";
        RangeOf(CurSubstance.Wagner, f);
        break;
    case 21:
        eqNo = 1;
        f.label = " p(LV), Antoine (Lo-p) = ";
        RangeOf(CurSubstance.AntoineLo, f);
        break;
    default:
        eqNo = 2;
        f.label = " p(LV), Antoine (Hi-p) = ";
        RangeOf(CurSubstance.AntoineHi, f);
        break;
    }
    // In the reduced unit system the value is p / pc and says so.
    f.unit = ScaleP == 1.0f ? " kPa" : UnitLabels[1];
    const double p = CalcVaporPressure(c.T, eqNo, true, f.failed);
    // ScaleP turns the engine's pressure into the displayed one, and the state slot takes the same
    // scaled value.
    f.value = CheckedSingle(CheckedSingle(p) * ScaleP);
    c.state[Slot::P] = f.value;
}

// Sends the row to its correlation by calculation type. The branches also write their own slots of
// c.state, and the density branches add their volume lines to the report, so these lines stand
// above the validity limits that ShowFunction appends.
FunctionValue Evaluate(BatchCall& c)
{
    FunctionValue f;
    switch (c.calcType) {
    case 14:
        LiquidDensity(c, f);
        break;
    case 15:
        EnthalpyOfVaporizationFu(c, f);
        break;
    case 16:
    case 17:
    case 18:
        HeatCapacity(c, f);
        break;
    case 19:
    case 20:
    case 21:
    case 22:
        VaporPressureFu(c, f);
        break;
    case 24:
        SolidDensity(c, f);
        break;
    default: // 23: no correlation
        break;
    }
    return f;
}

void WarnOutsideRange(double T, const FunctionValue& f)
{
    // With limits 280 and 370, T = 271 passes silently and T = 269 warns; a distance of exactly 10
    // K does not warn.
    if (!(f.lo - T > RangeWarningDistance || T - f.hi > RangeWarningDistance))
        return;
    const GeneralStyle style = LocaleStyle(Ui().decimalSeparator());
    Ui().message("T more than 10 K outside the T limits of the equation\r\n(T/K = " +
                     GeneralFormat(f.lo, Precision::Single, style) + "..." +
                     GeneralFormat(f.hi, Precision::Single, style) + ")",
                 "WARNING", MsgIcon::Exclamation, MsgButtons::Ok);
}

void ShowFunction(BatchCall& c, const FunctionValue& f)
{
    c.view.par1.setNumberCaption("T = ", c.T, "###0.000 K");
    c.view.co1.setCaption(" Calculation using the database function " + f.label + " Fu(T)");
    c.view.txtco2.text = f.label + Str(f.value) + f.unit;
    // The temperature slot is set only here, thus only after an evaluation without failure; the
    // branches fill just the slots of their own results.
    c.state[Slot::T] = c.T;
    c.report += "\r\nThe function is valid within the following temperature limits:\r\n";
    // The report gives the limits as 16-bit whole numbers, so 283.15 appears without its decimals;
    // the warning box shows the unconverted value.
    c.report += " T(Lo)/K = " + std::to_string(CheckedInt16(f.lo)) + "\r\n";
    c.report += " T(Hi)/K = " + std::to_string(CheckedInt16(f.hi));
}

} // namespace

// Reads T, evaluates the correlation, warns about the range and then shows either the failure or
// the value. A missing temperature ends with Return, while a failed and a successful evaluation
// both end with Tail.
BranchEnd DatabaseFunction(BatchCall& c)
{
    if (!c.readGiven(GetBatchTemperature, c.T))
        return BranchEnd::Return;
    // Cleared before the evaluation; the branches report through f.failed, which is translated
    // into the engine's flag values afterwards.
    c.err = FlagFalse;
    const FunctionValue f = Evaluate(c);
    c.err = f.failed ? FlagTrue : FlagFalse;
    // Stands before the failure test, so a temperature far outside the limits is announced even
    // when the correlation gave no value.
    WarnOutsideRange(c.T, f);
    if (f.failed)
        Ui().message("error occured during the calculation", "Execution not possible", MsgIcon::Exclamation,
                     MsgButtons::Ok);
    else
        ShowFunction(c, f);
    return BranchEnd::Tail;
}
