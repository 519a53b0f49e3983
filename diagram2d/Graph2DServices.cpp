/*
 * Defines the program's one hook table, with every hook initially empty.
 */
#include "diagram2d/Graph2DServices.h"

Graph2DServices Graph2DHooks;
