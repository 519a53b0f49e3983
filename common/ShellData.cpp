/*
 * Defines the shared values once and gives them their static defaults, which hold until other code
 * overwrites them.
 */
#include "common/ShellData.h"

bool FirstGraph2D = true;
bool Oc2LoadPending = true;
bool FirstIsochore = true;
bool FirstProjectSave = true;


int FitYColumn = 1;
std::array<int, 2> LegendOffset{};
std::string Oc2FileName;
std::string Oc3FileName;
std::string XyPath;
std::string XyFileName;

bool DataChanged = false;
bool BatchInputMode = false;
int JobackMode = 0;
