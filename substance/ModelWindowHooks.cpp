#include "substance/ModelWindowHooks.h"

#include "shell/ProjectDependencies.h"
#include "substance/frmQModell.h"

void InitModelWindowHooks()
{
    // A loaded project brings new data: the window is built anew before it applies.
    ProjectDeps().applyModelChoice = [] { ShowModelWindowAndApply(true); };
}
