/*
 * Forwards window requests to the std::function hooks of one shared record, testing each first
 * because calling an empty std::function throws std::bad_function_call.
 */
#include "curves/DiagramWindowServices.h"

// Hooks without a wrapper below, such as enableDraw and showGraph3D, need that test at the caller.
DiagramWindowServices DiagramWindowHooks;

bool Graph2DLoaded()
{
    return DiagramWindowHooks.graph2DLoaded && DiagramWindowHooks.graph2DLoaded();
}

void ShowGraph2DWindow()
{
    if (DiagramWindowHooks.showGraph2D)
        DiagramWindowHooks.showGraph2D();
}

void UnloadGraph2DWindow()
{
    if (DiagramWindowHooks.unloadGraph2D)
        DiagramWindowHooks.unloadGraph2D();
}

void PressGraph2DDraw()
{
    if (DiagramWindowHooks.pressDraw)
        DiagramWindowHooks.pressDraw();
}

void SetGraph2DParameterCaption(const std::string& caption)
{
    if (DiagramWindowHooks.setParameterCaption)
        DiagramWindowHooks.setParameterCaption(caption);
}

void ShowGraph2DParameterButton()
{
    if (DiagramWindowHooks.showParameterButton)
        DiagramWindowHooks.showParameterButton();
}

void PressGraph2DExternKurve()
{
    // No curve is passed, so XYPoints must be filled before this call.
    if (DiagramWindowHooks.pressExternKurve)
        DiagramWindowHooks.pressExternKurve();
}
