// The program folder of the tool: where the last-session file lives and the dialogs start.
#pragma once

#include <QString>

namespace Bench9 {

// The folder of the executable when it can be written, otherwise the per-user data folder
// (created when missing). No trailing separator.
QString ChooseProgramFolder();

} // namespace Bench9
