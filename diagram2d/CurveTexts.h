// The descriptive texts of a curve the 2D window draws: the long description CurveLegendText
// (status bar, CurveInfoText) and the short legend entry SeriesLabelText, built in two stages
// from the diagram request, the model selection and the curve parameters, and the curve
// label where the kind of curve calls for its own.
//
// Stage 1 (CurveTextsByType) depends on the diagram type and, for the state-input lines
// (isotherms and isobars while the process-line kind is 7) and isohygric lines, on the
// process-line kind; stage 2 (CurveTextsOfSection) gives process
// lines, iso sections, the inversion curve, tie lines and unstable/metastable curves their
// texts and may replace those of stage 1. An assignment that needs a model name whose index
// lies outside its table (no name in the input) is left out as a whole: the text keeps its
// value.
//
// Numbers: T text "####0.0# K ", p text "#####0.0# kPa", v text "###0.0####" (decimal point
// "."); Str form (leading blank when not negative); the locale's general form for the August
// parameters.
#pragma once

#include <optional>
#include <string>

struct CurveTextInput {
    int curveNo = 1;
    std::string curveTag;        // "C.n " with its branch suffix (CurveTag)
    int diagramType = 0;
    int processDiagramType = 0;
    int curveKind = 0;           // 1 isotherm, 2 isobar, 3 isochore, 6 inversion curve
    bool messageFlag = false;    // the generator's message stands in CurveLegendText
    std::optional<std::string> eosName; // trimmed names; unset when the index is outside the table
    std::optional<std::string> vpName;
    std::optional<std::string> dhvName;
    int vpEqNo = 0;
    bool globalConcept = true;
    float augustA = 0, augustB = 0;
    float limitTLow = 0, limitTHigh = 0;
    int volumeUnit = 0;
    double volumeFactor = 1;
    bool processLineActive = false;
    int processLineKind = 0;
    bool tieLineRequest = false;
    bool sCurveRequest = false;
    float isoT = 0, isoP = 0, isoV = 0;
    double curveParam = 0;
    double vcCalc = 0;
    std::string substanceName;   // trimmed
    char decimalSeparator = '.'; // of the user's locale
};

struct CurveTextState {
    std::string legendText;               // CurveLegendText
    std::string seriesLabel;              // SeriesLabelText
    std::optional<std::string> curveLabel; // set when the curve label gets a text of its own
    bool tieLineWidth = false;            // the series gets line width 2
    bool processLineKindCleared = false;  // an isohygric line: ProcessLine.Kind goes back to 0
};

// ", " EOS name " " (empty without a name).
std::string ModelSuffix(const CurveTextInput& in);

void CurveTextsByType(const CurveTextInput& in, CurveTextState& texts);
void CurveTextsOfSection(const CurveTextInput& in, CurveTextState& texts);
