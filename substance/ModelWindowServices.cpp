#include "substance/ModelWindowServices.h"

ModelWindowServices ModelServices;

WindowPosPair StoffWahlPos;
WindowPosPair ModellPos;
WindowPosPair ReferenzPos;
WindowPosPair BParInputPos;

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
