#include "substance/ModelApply.h"

#include "curves/StandardRanges.h"
#include "engine/EosConstants.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"
#include "engine/VaporPressure.h"
#include "substance/ModelSelection.h"
#include "substance/ModelWindowServices.h"

namespace {

constexpr int ToolbarSaveProject = 8;
constexpr int ToolbarTank = 15;

bool ValidEos()
{
    return EosNo >= 0 && EosNo < static_cast<int>(EosNames.size());
}

bool ValidVpEq()
{
    return VpEqNo >= 0 && VpEqNo < static_cast<int>(VpEqNames.size());
}

std::string TrimmedRight(const std::string& s)
{
    const auto last = s.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

// Equations that use the acentric factor, and the Carruth / Kobayashi enthalpy method.
bool NeedsAcentricFactor()
{
    return DhvMethod == 3 || EosNeedsAcentricFactor(EosNo);
}

void WarnMissingAcentricFactor()
{
    if (CurSubstance.Omega == 0 && NeedsAcentricFactor())
        Ui().message("no acentric factor available.\r\nCalculated using omega = 0\r\n(Input => database editor)",
                     "WARNING", MsgIcon::Exclamation, MsgButtons::Ok);
}

void EnableModelCommands()
{
    const bool critical = CurSubstance.Tc * CurSubstance.Pc > 1e-6;
    Ui().enableMenuItem("mnuData_ParameterEOS", true);
    Ui().enableMenuItem("mnuFitting", true);
    for (const char* item : {"mnuCalcMain", "mnuOptions", "mnu2D", "mnu3D"})
        Ui().enableMenuItem(item, critical);
}

// Commands that need both phases of a cubic equation of state.
void EnableTwoPhaseCommands(bool enabled)
{
    Ui().enableMenuItem("mnu3DSub(1)", enabled);
    Ui().enableMenuItem("mnuCalc(15)", enabled);
}

} // namespace

std::string EosPanelText()
{
    if (!ValidEos())
        return {};
    if (!VirialMode && GlobalConcept)
        return TrimmedRight(EosNames[EosNo]) + " (GLOBAL concept)";
    return EosNames[EosNo];
}

std::string VpEqPanelText()
{
    if (!ValidVpEq())
        return {};
    if (!VirialMode && !GlobalConcept)
        return TrimmedModelName(VpEqNames[VpEqNo]) + " (PARTIAL concept)";
    return "Vapor press. equ.: " + TrimmedModelName(VpEqNames[VpEqNo]);
}

bool ApplyModelChoice()
{
    WarnMissingAcentricFactor();

    Ui().enableToolbarButton(ToolbarSaveProject, true);
    Ui().enableToolbarButton(ToolbarTank, true);
    Ui().enableMenuItem("mnuModel", true);

    // The correlated equations follow the critical point and normal boiling point; an
    // equation that cannot pass through both is not applied.
    if (VpEqNo > 5
        && !EstimateVaporPressureCoefficients(VpEqNo, static_cast<float>(CurSubstance.Tc),
                                              static_cast<float>(CurSubstance.Pc), CurSubstance.Tb)) {
        ShowCorrelationRefused();
        return false;
    }

    if (EosNo != 10) {
        ClearEosConstants();
        int err = 0;
        CalcEosConstants(EosNo, err);
        if (err > 0)
            return false;
    }

    EnableModelCommands();

    SetStatusPanel(2, CurSubstance.Name);
    if (ValidEos())
        SetStatusPanel(3, EosPanelText());
    if (ValidVpEq())
        SetStatusPanel(4, VpEqPanelText());

    // The options dialog is modal: no model is applied while it is open, and its gas-phase
    // curve box follows the model each time it opens.
    EnableTwoPhaseCommands(!VirialMode);
    Ui().enableMenuItem("mnuCalc(18)", true);

    InitStandardBereich(StandardBereich);
    return true;
}
