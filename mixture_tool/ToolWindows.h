// Plugs the molar-mass calculator and the mixture window into the main window's menus.
#pragma once

namespace Bench9 {

// Registers both window factories with MDIBench9; call before the frame is created.
void RegisterToolWindows();

} // namespace Bench9
