// How the windows of the main program fit a small screen (a 1280 x 800 laptop at 96 to 144
// dpi). Sizes and places in twips are the layout at 96 dpi on a large screen: a window that
// does not fit its area (the main window's frame area, or the screen for a window of its own)
// shrinks to it and its controls scroll, every control kept; frames stay inside their area;
// fixed pixel sizes grow with the dpi; and a box that holds a value is wide enough for the
// longest text of its format, showing the start of a text that is longer still.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

class QComboBox;
class QLineEdit;
class QWidget;

// The widget that takes window's controls: it fills the window and scrolls them where the
// window is smaller than they need, so that the window can shrink to any area. Called once,
// while the window is built: before its layout is made (the layout goes on the widget
// returned), or after its controls are placed at fixed places (they move in, at their
// places, and SetContentsSize gives their size).
QWidget* ScrollingContents(QWidget* window);
// The same for a window whose controls stand on one widget, content: it fills the window.
void ScrollWholeWindow(QWidget* window, QWidget* content);
// The size window's controls need without squeezing or scrolling.
QSize ContentsMinimum(const QWidget* window);
// How much window must grow for what its controls need now: all that is missing; for a
// window whose controls scroll only what they gained since the last call, so that a window
// the user made smaller stays so.
QSize ContentsGrowth(QWidget* window);
// Controls at fixed places: the room they take is size, and the window takes that size (a
// window without scrolling contents keeps it fixed).
void SetContentsSize(QWidget* window, const QSize& size);

// frame, the frame rectangle of window, moved, then shrunk, so that it lies inside area (an
// empty area leaves it). A window whose controls scroll keeps room for a scroll bar across
// each direction in which it shrinks.
QRect KeptInside(const QWidget* window, QRect frame, const QRect& area);

// Keeps window, a window of its own (a dialog), inside the available part of its screen
// each time it is shown and each time its contents change its size: moved, then shrunk.
// Calling it again changes nothing.
void KeepOnScreen(QWidget* window);

// The place nearest to wanted (its top left corner) for a rectangle of size inside area that
// covers none of the rectangles in avoid; none where there is no such place.
std::optional<QRect> NearestFreePlace(const QSize& size, const QPoint& wanted, const QRect& area,
                                      const QList<QRect>& avoid);

// pixels at 96 dpi as pixels at the logical dpi of widget's screen.
int ScaledPixels(int pixels, const QWidget* widget);

// The widest text of the general number format of a Single (Str, CStr): sign, seven digits,
// point and a two-digit exponent.
inline const QString WidestSingleText = QStringLiteral("-8.888888E-88");

// The width box needs to show longestText whole (inside its frame and margins).
int ValueBoxWidth(const QLineEdit* box, const QString& longestText);
// box at least as wide as longestText needs.
void FitValueBox(QLineEdit* box, const QString& longestText);
// list at least as wide as the longest of the entries it may hold needs to show it whole.
void FitListBox(QComboBox* list, const QStringList& entries);
// Every text box in container (not those of spin boxes and lists) at least as wide as the
// text it holds, and showing the start of it where the box does not have the keyboard.
void FitBoxesToTheirTexts(QWidget* container);
