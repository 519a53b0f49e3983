/*
 * Carries out the choice of a substance: formats the list entries, reads a typed serial number and
 * loads the confirmed substance. AcceptSubstance is the central step; it works on the program-wide
 * state (CurSubstance, the experimental data, the curve settings) and lets SelectSubstance fill
 * CurSubstance before anything is derived from it. SetDefaultIsochore stands apart because VcCalc
 * must first be computed for the new substance.
 */
#include "substance/SubstanceChoice.h"

#include "engine/DatabaseIndex.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/SessionReset.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"
#include "engine/VaporPressure.h"
#include "common/ShellData.h"
#include "substance/ModelWindowServices.h"
#include "substance/SubstanceDatabase.h"

#include <cmath>
#include <limits>

int SelIndex = 0;

namespace {

std::string Padded(std::string text, std::size_t width)
{
    // Only lengthens: a text longer than width stays whole and shifts what follows.
    text.resize(std::max(width, text.size()), ' ');
    return text;
}

std::string Trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

constexpr int ToolbarExpDataEditor = 22;

void AskToDeleteExpData()
{
    if (ExpDataCount <= 0)
        return;
    const MsgAnswer answer = Ui().message("New substance was chosen.\r\nDelete loaded exper. data now?",
                                          "exper. data", MsgIcon::Question, MsgButtons::YesNo);
    if (answer != MsgAnswer::Yes)
        return;
    ExpDataFile.clear();
    ExpDataComment.clear();
    ExpDataCount = 0;
    Ui().enableToolbarButton(ToolbarExpDataEditor, false);
}

void EnableSubstanceCommands()
{
    // Model choice needs both critical constants; the other commands are enabled regardless of
    // them.
    Ui().enableMenuItem("mnuModel", CurSubstance.Tc > 1e-6 && CurSubstance.Pc > 1e-6);
    Ui().enableMenuItem("mnuData_SaveProject", true);
    Ui().enableMenuItem("mnuData_EditDatenbank", true);
    for (int button : {8, 20, 26, 11, 32})
        Ui().enableToolbarButton(button, true);
    SetStatusPanel(2, CurSubstance.Name);
    Ui().enableControl("cmdDatenDiagnose", true);
}

} // namespace

std::string SubstanceListEntry(int position)
{
    // A negative position becomes a huge unsigned index, so the bounds tests below catch it too
    // and leave formula and name blank.
    const std::size_t i = static_cast<std::size_t>(position);
    const std::string formula = i < SubstFormulas.size() ? SubstFormulas[i] : std::string();
    const std::string name = i < SubstNames.size() ? SubstNames[i] : std::string();
    return Padded(std::to_string(position), 6) + Padded(formula, 12) + " " + name;
}

std::string PrimaryName(const std::string& displayName)
{
    // Without a ";" find returns npos and substr keeps the whole text.
    return Trimmed(displayName.substr(0, displayName.find(';')));
}

std::string SubstanceChoiceCaption()
{
    return "Select a substance (in total  " + std::to_string(SubstCount) + ")";
}

SerialNumberInput ReadSerialNumber(const std::string& text)
{
    SerialNumberInput input;
    if (text.empty() || text.size() > 4)
        return input;
    const double value = Val(text);
    constexpr double largest = std::numeric_limits<int16_t>::max();
    // Four characters reach this only with an exponent, since plain digits end at 9999. The bound
    // is 32767.5, from where rounding could leave the 16-bit range.
    if (value >= largest + 0.5) {
        // Beyond any 16-bit serial number: read, but it matches nothing.
        input.kind = SerialNumberInput::Number;
        input.number = static_cast<int>(largest) + 1;
        return input;
    }
    bool overflow = false;
    // Tested before rounding, so that 0.9 is refused instead of becoming 1.
    const int number = value < 1 ? 0 : CInt(value, overflow);
    input.kind = number < 1 ? SerialNumberInput::Refused : SerialNumberInput::Number;
    input.number = number;
    return input;
}

bool AcceptSubstance(int selIndex)
{
    // Must come first: after a cancel here, nothing has been reset yet.
    if (!ExpDataMayGo())
        return false;
    ResetSession();
    AskToDeleteExpData();

    CurSubstIndex = selIndex;
    bool failed = false;
    SelectSubstance(CurSubstIndex, failed);

    // A reference to the global record, so the lines below see the values SelectSubstance has just
    // loaded.
    const SubstanceRecord& s = CurSubstance;
    // Only equation numbers above 5 have constants to estimate, and the estimate needs Tc, Pc and
    // Tb.
    if (s.Tc * s.Pc > 0.1 && VpEqNo > 5 && s.Tb > 1e-6)
        EstimateVaporPressureCoefficients(VpEqNo, static_cast<float>(s.Tc), static_cast<float>(s.Pc), s.Tb);

    EnableSubstanceCommands();

    IsoT = static_cast<float>(s.Tc);
    IsoP = static_cast<float>(s.Pc);
    DataChanged = true;
    ProjectComment.clear();
    return true;
}

void SetDefaultIsochore()
{
    IsoV = static_cast<float>(VcCalc);
}
