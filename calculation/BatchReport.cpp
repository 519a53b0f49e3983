/*
 * Builds text fragments and unit factors for the batch report; the callers append the fragments to
 * their own report string. Numbers pass through the checked conversions before formatting, so a
 * NaN or infinity ends the calculation with CalcError and is never printed. SetEnergyFactor and
 * AppendDensityVolumeRows also change program-wide unit settings, which later output then uses.
 */
#include "calculation/BatchReport.h"

#include "calculation/CalcError.h"
#include "engine/NumberFormat.h"
#include "engine/NumberFormatReport.h"
#include "engine/ProgramData.h"
#include "engine/SharedProcedures.h"
#include "engine/Substance.h"

namespace {

std::string SingleText(double value)
{
    return GeneralFormat(CheckedSingle(value), Precision::Single);
}

// A column's text: only a present phase's value is formatted.
std::string ColumnText(double value, bool present)
{
    // The value of an absent phase is not even converted, so a leftover number in it cannot raise
    // an overflow here.
    return present ? SingleText(value) : std::string();
}

std::string DoubleText(double value)
{
    return GeneralFormat(Checked(value), Precision::Double);
}

} // namespace

void SetEnergyFactor()
{
    switch (EnergyUnit) {
    case 0:
        EnergyFactor = 1;
        break;
    case 1:
        EnergyFactor = 1 / R_GAS;
        break;
    case 2:
        // Raises "Division by zero" while IsoT is still 0, which ends the whole batch call because
        // the prologue sets this factor.
        EnergyFactor = CheckedDiv(1, R_GAS * IsoT);
        break;
    case 3:
        EnergyFactor = CheckedDiv(1, CurSubstance.M);
        break;
    default:
        break;
    }
}

void AppendDensityVolumeRows(std::string& report, StateArray& state, bool hasL, bool hasV, double rhoL,
                             double rhoV, double vL, double vV)
{
    report += TwoColumnRow("Density", "rho/ (kg/m^3)  = ", ColumnText(rhoL, hasL), hasL, ColumnText(rhoV, hasV),
                           hasV);

    // Has to come before the two products and the row heading, which use the VolumeFactor and unit
    // label it sets.
    SetReducedUnits(VolumeUnit, VolumeFactor, UnitLabels[0], UnitLabels[1], UnitLabels[2]);
    // Both volumes are checked whether or not their phase exists, since both go into state slots
    // below; a non-finite volume of an absent phase therefore still raises CalcError.
    const double shownVL = Checked(VolumeFactor * vL);
    const double shownVV = Checked(VolumeFactor * vV);
    report += TwoColumnRow("Volume", "v/ (" + UnitLabels[2] + ") = ", ColumnText(shownVL, hasL), hasL,
                           ColumnText(shownVV, hasV), hasV);

    state[Slot::VapourFirst] = shownVV;
    state[Slot::LiquidFirst] = shownVL;
}

std::string EosParameterBlock(const std::string& eosName)
{
    const std::string heading = "Paramet. of the generalized cub. EOS (" + eosName + "):";
    return "\r\n" + heading + "\r\n" + Underline(heading) + "\r\n  A =" + DoubleText(EosA) + "\r\n  B =" +
           DoubleText(EosB) + "\r\n  C =" + DoubleText(EosC) + "\r\n  D =" + DoubleText(EosD);
}

std::string VirialLine(const std::string& eosName, double B)
{
    return "\r\nVirial coeffizient:" + eosName + "):  B =" + SingleText(B) + " m^3/kmol";
}

std::string ReportRule(int length)
{
    return std::string(static_cast<std::size_t>(length), ReportRuleMark) + "\r\n";
}

std::string TrimBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    // Text that is empty or all blanks has no first character to cut from, and substr would throw
    // on npos. Otherwise, for "  PR " first is 2 and the last non-blank is 3, giving a length of
    // 2.
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string SelectedEosName()
{
    return TrimBlanks(EosNames[CheckedIndex(EosNo, EosNames.size())]);
}
