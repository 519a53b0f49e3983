#include "calculation/CalculationServices.h"

CalculationServices CalculationHooks;

void ShowCalculationHelp(int context)
{
    if (CalculationHooks.showHelp)
        CalculationHooks.showHelp(context);
}

void ShowProcessLineDialog()
{
    if (CalculationHooks.showProcessLineDialog)
        CalculationHooks.showProcessLineDialog();
}

bool WriteRecordFileHook()
{
    return CalculationHooks.writeRecordFile && CalculationHooks.writeRecordFile();
}

std::string NewRecordFileName()
{
    return CalculationHooks.makeCsvFileName ? CalculationHooks.makeCsvFileName() : std::string();
}

void SolveStateForTargetHook(int mode, int function, double target, int phase, double& result, int& errorFlag)
{
    result = 0;
    errorFlag = -1;
    if (CalculationHooks.solveStateForTarget)
        CalculationHooks.solveStateForTarget(mode, function, target, phase, result, errorFlag);
}

void ShowPointEditor()
{
    if (CalculationHooks.showXYEditor)
        CalculationHooks.showXYEditor();
}
