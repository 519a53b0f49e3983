/*
 * Defines the one shared dialog pointer, null until a dialog is assigned.
 */
#include "diagram2d/Graph2DDesignControls.h"

Graph2DDesignControls* Graph2DDesign = nullptr;
