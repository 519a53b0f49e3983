// What the 3D window needs of the main window. The main program fills these hooks at
// start-up; an unset hook does nothing.
#pragma once

#include <functional>

struct Graph3DServices {
    // Opens the program's help at a context number.
    std::function<void(int context)> showHelp;
};
extern Graph3DServices Graph3DHooks;
