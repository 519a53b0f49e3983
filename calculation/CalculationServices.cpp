/*
 * Holds the hook table and forwards help and process-line requests, dropping them while their hook
 * is unset.
 */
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
