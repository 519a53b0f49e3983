/*
 * Moves the options between the program-wide settings and an OptionsChoice, and derives the unit
 * factors and the calculation menu from them. LoadOptionsChoice builds the choice from the
 * globals; ApplyOptions writes it back and notifies the rest of the program through InfoDeps and
 * Ui. The order inside ApplyOptions matters: units and their factors come first, because the axis
 * ranges depend on whether a factor changed. The separator questions come last, when everything
 * else is already in force.
 */
#include "shell/OptionsSettings.h"

#include "engine/ProgramData.h"
#include "engine/SharedProcedures.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

#include <algorithm>

namespace {

// Threshold that tells a given critical value from a missing one stored as zero.
constexpr double Present = 1e-6;
constexpr const char* CrLf = "\r\n";
constexpr const char* Semicolon = ";";
constexpr const char* Comma = ",";
constexpr const char* Tab = "\t";

constexpr int EnergyMolar = 0, EnergyPerR = 1, EnergyPerRT = 2, EnergySpecific = 3;
constexpr int VolumeMolar = 0, VolumeSpecific = 1, VolumeReduced = 2;

// Captions of the calculation menu's items 0 to 3 for data-set rows and for direct input
// (items 0 and 1 as the menu starts).
constexpr const char* DataSetCaptions[] = {"columns T, rho(V) => p, state L/V     + thermod. Fu.",
                                           "columns T, rho(L) => p, state L/V     + thermod. Fu.",
                                           "columns T, p         => rho, state L/V  + thermod. Fu.",
                                           "columns p, rho(V) => T, state L/V     + thermod. Fu."};
constexpr const char* DirectCaptions[] = {"T, rho    => p, State L/V     + Functions", "T, rho(L) => p, State L/V     + Functions",
                                          "T, p         => rho, state L/V  + thermod. Fu.",
                                          "p, rho      => T, state L/V     + thermod. Fu."};
constexpr int FirstTankItem = 15, SecondTankItem = 16, RhoLItem = 1;

// A comma separates badly where it is also the decimal point; the user may take ";" instead.
std::string questionedSeparator(const std::string& separator, const std::string& consequence, const char* title)
{
    // Only a comma on a decimal-comma system raises the question; answering No keeps the comma.
    if (separator != Comma || !DecimalComma)
        return separator;
    const std::string question = std::string("With computer setting \"Germany\" (decimal point = comma)") + CrLf
                               + " the comma as separator is not useful; " + CrLf + consequence + CrLf
                               + "Select semicolon?";
    const MsgAnswer answer = Ui().message(question, title, MsgIcon::Exclamation, MsgButtons::YesNo);
    return answer == MsgAnswer::Yes ? Semicolon : separator;
}

} // namespace

std::string SeparatorOfEntry(int entry)
{
    switch (entry) {
    case 1: return Comma;
    case 2: return Tab;
    default: return Semicolon;
    }
}

// Unknown separators map to entry 0, so passing a setting through this function and
// SeparatorOfEntry turns, for example, "|" into ";".
int EntryOfSeparator(const std::string& separator)
{
    if (separator == Comma)
        return 1;
    if (separator == Tab)
        return 2;
    return 0;
}

OptionsChoice LoadOptionsChoice()
{
    // One product tests all three values: a single zero makes it 0, which is not above the
    // threshold.
    const bool criticalVolume = CurSubstance.Tc * CurSubstance.Pc * VcCalc > Present;
    if (!criticalVolume)
        VolumeUnit = VolumeMolar;

    OptionsChoice c;
    c.specificUnits = EnergyUnit == EnergySpecific;
    c.keepDiagram = OptKeepDiagram;
    c.dataSetInput = UseDataSetInput;
    c.reducedUnits = VolumeUnit == VolumeReduced;
    c.unloadGraph2D = OptUnloadGraph2D;
    c.saveIsoValues = OptSaveIsoValues;
    c.partialCurve = OptPartialCurve;
    c.sCurveNoTieLine = OptSCurveNoTieLine;
    c.curveTpRestricted = OptCurveTpRestricted;
    // A stored count outside the limits is shown at the nearer one: 20 becomes 50, 1000 becomes
    // 800.
    c.pointsPerCurve = std::clamp(PointsPerCurve, MinPointsPerCurve, MaxPointsPerCurve);
    c.csvSeparator = SeparatorOfEntry(EntryOfSeparator(CsvSeparator));
    c.xySeparator = SeparatorOfEntry(EntryOfSeparator(XySeparator));
    return c;
}

// The divisors must not be zero. ApplyOptions ensures this by giving IsoT a value and by falling
// back to molar energy when M is not positive.
double EnergyFactorOf(int energyUnit)
{
    switch (energyUnit) {
    case EnergyPerR: return 1 / R_GAS;
    case EnergyPerRT: return 1 / (R_GAS * IsoT);
    case EnergySpecific: return 1.0 / CurSubstance.M;
    default: return 1;
    }
}

bool ApplyOptions(const OptionsChoice& c)
{
    // Kept before anything is assigned, to find out below whether the new units change a factor.
    const double oldEnergyFactor = EnergyFactor;
    const double oldVolumeFactor = VolumeFactor;

    EnergyUnit = c.specificUnits ? EnergySpecific : EnergyMolar;
    VolumeUnit = c.specificUnits ? VolumeSpecific : VolumeMolar;
    OptKeepDiagram = c.keepDiagram;
    // Written as a negated comparison so that a NaN is refused as well as a zero.
    if (!(CurSubstance.Tc >= Present)) {
        Ui().message("For this substance the critical temperature is missing.", "Execution not possible",
                     MsgIcon::Critical);
        return false;
    }
    if (IsoT == 0)
        IsoT = static_cast<float>(CurSubstance.Tc);
    // Without a molar mass there are no specific quantities: the energies stay molar, and
    // SetReducedUnits refuses the specific volume with its message.
    if (EnergyUnit == EnergySpecific && !(CurSubstance.M > 0))
        EnergyUnit = EnergyMolar;
    EnergyFactor = EnergyFactorOf(EnergyUnit);
    // Reduced units override the specific volume but not the energy: with both options set,
    // energies are per kg while the volume basis is reduced.
    if (c.reducedUnits)
        VolumeUnit = VolumeReduced;
    SetReducedUnits(VolumeUnit, VolumeFactor, UnitLabels[0], UnitLabels[1], UnitLabels[2]);

    OptUnloadGraph2D = c.unloadGraph2D;
    OptCurveTpRestricted = c.curveTpRestricted;
    OptSCurveNoTieLine = c.sCurveNoTieLine;
    OptPartialCurve = c.partialCurve;
    OptSaveIsoValues = c.saveIsoValues;

    // A diagram drawn in the old units would mislead: it goes, and every range is new.
    const bool factorChanged = EnergyFactor != oldEnergyFactor || VolumeFactor != oldVolumeFactor;
    // OptUnloadGraph2D already holds the new choice here, so ticking it takes effect with the same
    // OK.
    if (factorChanged && OptUnloadGraph2D)
        Ui().unloadWindow("frmQGraph2D");
    InfoDeps().initStandardRanges(factorChanged);

    PointsPerCurve = std::clamp(c.pointsPerCurve, MinPointsPerCurve, MaxPointsPerCurve);
    UseDataSetInput = c.dataSetInput;
    InfoDeps().setCalcMenuItems(CalcMenuItems(UseDataSetInput));

    // The two separators are questioned independently, so choosing a comma for both can bring up
    // two messages.
    CsvSeparator = questionedSeparator(c.csvSeparator, "", "Warning for CSV file");
    XySeparator = questionedSeparator(c.xySeparator,
                                      std::string("clipboard content and XY file are no longer EXCEL compatible.")
                                          + CrLf + CrLf + "absolute recommendation: Semicolon" + CrLf,
                                      "Warning for XY file");
    return true;
}

std::vector<CalcMenuItemState> CalcMenuItems(bool dataSetInput)
{
    // The reference can bind to either list only because both have the same type and length; a
    // caption added to one alone would not compile.
    const auto& captions = dataSetInput ? DataSetCaptions : DirectCaptions;
    std::vector<CalcMenuItemState> items;
    // Items 0 to 3 go in first, so that their position in the vector equals their menu index and
    // items[RhoLItem] finds the right one. The tank items, numbered 15 and 16, follow at positions
    // 4 and 5.
    for (int index = 0; index < 4; ++index)
        items.push_back({index, captions[index], std::nullopt, std::nullopt});
    if (dataSetInput) {
        // The rho(L) item exists only for data-set rows.
        items[RhoLItem].visible = true;
        for (int index = 1; index <= 3; ++index)
            items[static_cast<std::size_t>(index)].enabled = true;
    } else {
        items[RhoLItem].enabled = false;
    }
    // The tank calculations take no data-set rows.
    items.push_back({FirstTankItem, std::nullopt, !dataSetInput, std::nullopt});
    items.push_back({SecondTankItem, std::nullopt, !dataSetInput, std::nullopt});
    return items;
}
