/*
 * Defines the one shared hook object, whose functions start out empty.
 */
#include "diagram3d/Graph3DServices.h"

Graph3DServices Graph3DHooks;
