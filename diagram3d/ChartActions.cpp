/*
 * Builds the four-entry mouse maps for a drag or a zoom rectangle: the press begins it, moving
 * continues it, the release ends it and Escape cancels it.
 */
#include "diagram3d/ChartActions.h"

namespace {

std::vector<MouseActionEntry> ActionMap(int press, int move, int release, int escape)
{
    // Move and Escape require the held button, so neither acts outside a drag.
    return {{MouseMessage::LeftButtonDown, 0, 0, press},
            {MouseMessage::MouseMove, LeftButtonHeld, 0, move},
            {MouseMessage::LeftButtonUp, 0, 0, release},
            {MouseMessage::KeyDown, LeftButtonHeld, EscapeKey, escape}};
}

} // namespace

std::vector<MouseActionEntry> DragActionMap(int dragAction)
{
    using namespace ChartAction;
    return ActionMap(Begin, dragAction, End, Cancel);
}

std::vector<MouseActionEntry> ZoomActionMap()
{
    using namespace ChartAction;
    return ActionMap(ZoomBegin, ZoomFollow, ZoomFinish, ZoomCancel);
}
