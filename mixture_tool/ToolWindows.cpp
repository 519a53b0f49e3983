/*
 * Hands MDIBench9 two factories that make a new window on each call; only the mixture window is
 * given the frame.
 */
#include "mixture_tool/ToolWindows.h"

#include "mixture_tool/MDIBench9.h"
#include "mixture_tool/frmCalcMolmasse.h"
#include "mixture_tool/frmGemische.h"

namespace Bench9 {

void RegisterToolWindows()
{
    MDIBench9::setMolarMassWindowFactory([](MDIBench9&) -> QWidget* { return new frmCalcMolmasse; });
    MDIBench9::setMixtureWindowFactory([](MDIBench9& frame) -> QWidget* { return new frmGemische(&frame); });
}

} // namespace Bench9
