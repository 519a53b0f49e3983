// What the main window uses of other subsystems: the database dialog, the equation-of-state
// constants, projects, experimental-data and record files, the calculation start and the
// working windows it opens.
#pragma once

#include "calculation/StartCalculation.h"
#include "curves/CurveData.h"
#include "engine/DatabaseIndex.h"
#include "engine/EosConstants.h"
#include "fitting/frmQXYEdit.h"
#include "fitting/frmTpRhoEdit.h"
#include "shell/DataSituation.h"
#include "shell/ExpDataFile.h"
#include "shell/ProjectDependencies.h"
#include "shell/ProjectDialogs.h"
#include "shell/ProjectFile.h"
#include "shell/ProjectInformation.h"
#include "shell/RecordFile.h"
#include "shell/frmQOptions.h"
#include "substance/OpenDatabaseDialog.h"
#include "substance/frmJOBACK.h"
#include "substance/frmQBankEdit.h"
#include "substance/frmQModell.h"
#include "substance/frmQStoffWahl.h"
#include "substance/frmReferenz.h"

#include <functional>
#include <string>


// ---- Working windows of other subsystems ----
void ShowFittingWindow();         // frmQFitting on its first tab with fitting model 0
