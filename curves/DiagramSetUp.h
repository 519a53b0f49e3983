// The one entry through which a new 2D diagram is asked for: the diagram menus, the substance
// editor's draw buttons and the concept dialog fill the request Diagram (type code, curve
// kind, axis code) and call Graf2D_Zentrale, which decides whether an open diagram may take
// the new curve, completes the request (model text, units, ranges, titles) and opens or
// refreshes the 2D window: it shows the curve-parameter box for iso-lines, the process-line
// dialog for the h-s and exergy diagrams, or lets the window draw the first curve at once.
#pragma once

#include "diagram2d/Diagram.h"

// Completes the request (no windows): the model text ModelSummary, the ranges after changed
// data, the unit factors, the default isochore IsoV, the axis ranges (DiagramRanges.h), the
// diagram and axis titles in the current units, the curve kind the code draws with and the
// validity temperatures of a database function. False with the request untouched when there
// is no substance; false after changing only what precedes the ranges when a range is no
// finite number.
bool CompleteDiagramRequest(DiagramInfo& diagram);

// Sets up and draws the 2D diagram the request describes (callers pass Diagram). With
// OptKeepDiagram an open diagram of other axes is discarded only when the user agrees, and
// the request then ends; without it an open diagram is replaced. A request whose ranges
// cannot be computed gets an "ERROR" box and leaves an open diagram as it was.
void Graf2D_Zentrale(DiagramInfo& diagram);
