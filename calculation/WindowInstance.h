// The calculation windows' instances (common/WindowInstance.h) and the showing of a window
// the user calculates from.
#pragma once

#include "calculation/CalculationWindowPlaces.h"
#include "common/WindowInstance.h"

// Shows the window the user calculates from (made by create when there is none), after each
// calculation too: it becomes the active window again, above the result window and the tank
// view, and moves clear of them (CalculationWindowPlaces.h).
template <class Window, class Create>
Window& ShowAboveCalculationWindows(WindowInstance<Window>& instance, Create create)
{
    Window& window = instance.showWorking(create);
    MoveClearOfCalculationWindows(&window);
    return window;
}
