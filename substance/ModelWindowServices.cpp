/*
 * Holds the shared hook table and skips unset hooks, because calling an empty std::function
 * throws.
 */
#include "substance/ModelWindowServices.h"

ModelWindowServices ModelServices;

void SetStatusPanel(int panel, const std::string& text)
{
    if (ModelServices.setStatusPanel)
        ModelServices.setStatusPanel(panel, text);
}

void ShowHelpContext(int context)
{
    if (ModelServices.showHelp)
        ModelServices.showHelp(context);
}
