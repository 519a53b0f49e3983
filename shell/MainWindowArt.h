// The main window's pictures, drawn by the program itself: the background of the working
// area and the toolbar images.
#pragma once

#include <QIcon>
#include <QPixmap>

// Background of the working area: 1920 x 1080 pixels, a pressure-volume diagram with the
// two-phase dome and isotherms on a light gradient.
QPixmap MainBackgroundPicture();

// Image of toolbar button index (Toolbar1 numbering); an empty icon for other indexes.
QIcon ToolbarIcon(int index);
