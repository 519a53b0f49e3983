/*
 * Settles the shared CalcType, ParInputMode and VleAssumed before it opens a window, because the
 * choice of window depends on them. A tank of type 9, for instance, gets mode 33 and then the
 * result window with the direct input.
 */
#include "calculation/StartCalculation.h"

#include "calculation/CalculationServices.h"
#include "calculation/frmCalcIn.h"
#include "calculation/frmParinput.h"
#include "calculation/frmQCalcOut.h"
#include "engine/ProgramData.h"
#include "engine/UserInterface.h"

namespace {

constexpr int ModeTank = 33, ModeDirectFirst = 100;
constexpr int BensonMethod = 6; // DhvMethod: vapour-pressure equation and Benson's liquid density

const char* const CrLf = "\r\n";

bool VleQuestion()
{
    const std::string text = std::string("Do you intend to describe a VLE?") + CrLf + CrLf +
                             "Selecting \"Yes\" => the existence of a L-phase is assumed" + CrLf +
                             "and a \"PATIAL calulation\" is carried out";
    return Ui().message(text, "T-p specification", MsgIcon::Exclamation, MsgButtons::YesNo, 2) == MsgAnswer::Yes;
}

bool NeedsConcept(int type)
{
    // Reads VleAssumed, so the question for type 3 must be answered before this is called.
    return type == 4 || type == 5 || (type == 3 && VleAssumed) ||
           ((type == 6 || type == 7) && DhvMethod == BensonMethod);
}

} // namespace

void StartCalculation()
{
    if (CalcType == 0)
        CalcType = 1;
    if (CalcType == 2 && VirialMode) {
        // With the type back at 0, a further start without a new choice runs as type 1.
        CalcType = 0;
        Ui().message("possible only using a cubic EOS", "Execution not possible", MsgIcon::Critical);
        return;
    }
    if (!UseDataSetInput) {
        if (CalcType == 9 || CalcType == 10) {
            ParInputMode = ModeTank;
            if (CalcType == 10) {
                ShowConceptDialog();
                return;
            }
        } else {
            ParInputMode = CalcType + ModeDirectFirst;
        }
    }
    // The short circuit asks only for type 3 with direct input; other types reaching this line
    // clear an earlier answer.
    VleAssumed = !UseDataSetInput && CalcType == 3 && VleQuestion();

    if (NeedsConcept(CalcType)) {
        ShowConceptDialog();
    } else if (CalcType == 12) {
        ShowProcessLineDialog();
    } else {
        // Data-set input stops at the result window, since its values need no dialog.
        ShowResultWindow();
        if (!UseDataSetInput) {
            if (CalcType == 8)
                ParInputMode = 108;
            ShowDirectInput();
        }
    }
}
