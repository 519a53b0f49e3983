// The 2D diagram window's rules that depend only on the request and the program state, as
// plain functions: which Insert items a diagram type offers, the menu states and the
// parameter caption of an activation, and the default ranges a confirmed axis range sets.
// Diagram types are the codes of curves/DiagramTypes.h.
#pragma once

#include "diagram2d/Diagram.h"

#include <array>
#include <optional>
#include <string>

// The Insert items that the window's load enables by diagram type, virial equation and axis
// code (a "T" anywhere in the code, a "p", a "v" as second letter; case-sensitive).
struct InsertItemStates {
    bool mnuMarkT = false;
    bool mnuMarkP = false;
    bool mnuMarkV = false;
    bool mnuMarkCritPointCalc = false;
    bool mnuMarkCritPointEx = false;
    bool mnuMarkKoex = false;
    bool mnuMarkIsohygre = false;
    bool mnuMarkInversion = false;
    bool mnuMarkKonnode = false;
    bool mnuMarkSKurve = false;
};
InsertItemStates InsertItemsForDiagram(int diagramType, bool virialMode, const std::string& axisPairCode);

// What an activation of the window sets.
struct ActivationInput {
    int diagramType = 0;
    bool residualDiagram = false;
    int expDataCount = 0;
    bool virialMode = false;
};
struct ActivationStates {
    bool processLines = false;     // the seven process-line items
    bool mnuAddPunkte = false;     // measured points
    bool mnuMarkHalbierende = false;
    std::optional<bool> mnuMarkB;  // unset: left as it is
};
ActivationStates ActivationStatesFor(const ActivationInput& in);

// Caption of the parameter button cmdZInput for the diagram type; unset for the types whose
// caption stays as it is.
struct ParameterCaptionInput {
    int diagramType = 0;
    int volumeUnit = 0; // 2 reduced
    float isoT = 0, isoP = 0, isoV = 0;
    float scaleT = 1, scaleP = 1;
    double volumeFactor = 1;
};
std::optional<std::string> ParameterCaption(const ParameterCaptionInput& in);

// A confirmed axis range handed back to the default ranges (StandardBereich, positions of
// curves/StandardRanges.h) by diagram type: temperature on x (5, 8, 9, 13 to 20, 30 to 34,
// 90 to 95, 181 to 185) or y (3, 4, 7, 12), pressure on x (2, 26, 40 to 43, 106, 148 to 155)
// or y (1, 6); type 5 also takes its y maximum as the pressure maximum. Other types write
// nothing.
void WriteBackStandardRanges(int diagramType, const AxisLimits& range, std::array<float, 44>& ranges);

// The four range boxes (x min, x max, y min, y max) read as numbers (the number at the start
// of each text, "." decimal point, 0 without one) held in single precision; unset unless
// x min < x max, y min < y max and every value is a finite Single.
std::optional<AxisLimits> RangeFromBoxes(const std::array<std::string, 4>& texts);
// Why the boxes give no range: the first box whose number lies beyond single precision, named
// by its label ("y(max)"), or else orderRefusal (a lower limit not below its upper one).
std::string RangeRefusal(const std::array<std::string, 4>& texts, const std::string& orderRefusal);
// The texts a range puts into the boxes: x min, x max, y min, y max in the Str form.
std::array<std::string, 4> RangeBoxTexts(const AxisLimits& range);
