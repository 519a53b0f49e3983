// What the diagram set-up, the curve-parameter box and the process-line dialog need of the
// 2D and 3D diagram windows, which stand above this folder. The main program fills these
// hooks at start-up; an unset hook does nothing (and a window it asks about counts as not
// loaded).
#pragma once

#include <functional>
#include <string>

struct DiagramWindowServices {
    // ---- The 2D diagram window frmQGraph2D ----
    // Whether the window is loaded.
    std::function<bool()> graph2DLoaded;
    // Shows the window for the request Diagram, loading it when it is not loaded; the load
    // draws the first curve when DiagramKept is set.
    std::function<void()> showGraph2D;
    // Closes the loaded window (its curves are lost).
    std::function<void()> unloadGraph2D;
    // Presses "Draw curve" (also while the button is disabled): one curve of the request.
    std::function<void()> pressDraw;
    // Enables or disables "Draw curve" for the user.
    std::function<void(bool enabled)> enableDraw;
    // Marks the validity temperatures of a database function (K) with two vertical lines.
    std::function<void(float tLow, float tHigh)> markTGrenzen;
    // Gives the colour box of the status bar the system's button-face colour.
    std::function<void()> clearColourBox;
    // Caption of the parameter button (the parameter of the next iso-line) of the loaded window.
    std::function<void(const std::string& caption)> setParameterCaption;
    // Shows the parameter button.
    std::function<void()> showParameterButton;
    // Presses the button that adds the curve handed over in XYPoints as a curve.
    std::function<void()> pressExternKurve;

    // ---- The 3D diagram window frmGraph3D ----
    // Shows the window for the 3D request as it stands (curves/Diagram3DRequest.h), loading
    // it, which computes and draws the surface.
    std::function<void()> showGraph3D;
};
extern DiagramWindowServices DiagramWindowHooks;

// The hooks called when they are set.
bool Graph2DLoaded();
void ShowGraph2DWindow();
void UnloadGraph2DWindow();
void PressGraph2DDraw();
void SetGraph2DParameterCaption(const std::string& caption);
void ShowGraph2DParameterButton();
void PressGraph2DExternKurve();
