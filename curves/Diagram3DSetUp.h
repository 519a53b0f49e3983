// The set-up of a 3D surface diagram: for the surface kind Diagram3DKind it chooses the
// surface title, the three axis titles in the current units and the default ranges, hands
// them to the 3D window in Titles3D and Range3D (curves/Diagram3DRequest.h) and shows the
// window, which computes and draws the surface when it loads.
#pragma once

#include "curves/Diagram3DRequest.h"

// Default ranges of the three quantities of a surface in axis units: temperatures times
// ScaleT, pressures times ScaleP, volumes times VolumeFactor; Z is the range of the caloric
// quantity of the kinds 4 to 10. A kind sets only the fields it uses.
struct Range3DDefaultValues {
    float PMin = 0, PMax = 0;
    float TMin = 0, TMax = 0;
    float VMin = 0, VMax = 0;
    float ZMin = 0, ZMax = 0;
};
extern Range3DDefaultValues Range3DDefaults;

// Titles and default ranges of surface kind (1 to 10) for the current substance and units,
// with the S-shaped two-phase region (sCurves) for kind 1. A value that comes out as no
// finite number leaves its field as it was; a kind outside 1 to 10 leaves both records.
void Graf3D_Defaults(int kind, bool sCurves, Diagram3DTitles& titles, Range3DDefaultValues& defaults);
// Range3D from Range3DDefaults by Diagram3DKind: x, y, z = v, T, p (kind 1); p, T, v (2);
// v, p, T (3); p, T and the caloric range (4 to 10). Another kind leaves Range3D.
void Graf3D_SetRanges();
// Titles, ranges and the 3D window for Diagram3DKind and DrawSCurves3D; nothing without a
// substance.
void Graf3D_Zentrale();
