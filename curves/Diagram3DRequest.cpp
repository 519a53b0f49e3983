/*
 * Holds the program-wide 3D diagram request, which starts as p(v, T).
 */
#include "curves/Diagram3DRequest.h"

int Diagram3DKind = SurfaceKind::PressureVT;
Range3DLimits Range3D;
Diagram3DTitles Titles3D;
