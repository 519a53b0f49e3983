/*
 * Turns a curve's number, diagram type, parameter, status and points into what the drawing shows:
 * its tag, a message and the point its label hangs on. The functions share no changing state, so
 * they can be called in any order. HighestPointBelow yields the 1-based point number that
 * CurveLabelPoint takes as m.
 */
#include "diagram2d/CurveDrawing.h"

#include "curves/CurveData.h"
#include "diagram2d/DiagramTypeSet.h"
#include "diagram2d/Graph2DData.h"
#include "engine/NumberFormat.h"


// For curve 3 of a two-branch type, curveParam 0 gives "C.3 (L) ", 1 gives "C.3 (V) ", and a value
// between, such as 0.5, leaves "C.3 ".
std::string CurveTag(int curveNo, int diagramType, double curveParam)
{
    static const DiagramTypeSet branchTypes{{6, 7}, {12, 12}, {27, 27}, {68, 75}, {88, 99}, {101, 101}, {106, 106},
                                            {120, 121}};
    std::string tag = "C." + std::to_string(curveNo) + " ";
    if (branchTypes.contains(diagramType)) {
        if (curveParam < 1e-12)
            tag += "(L) ";
        else if (curveParam == 1.0)
            tag += "(V) ";
    }
    // Types 73 and 93 also lie in branchTypes, so this has to run last: it rebuilds the tag and
    // drops a suffix added above.
    if (diagramType == 73 || diagramType == 93)
        tag = "C." + std::to_string(curveNo) + " (V-L) ";
    return tag;
}

// Compares with exactly 0, unlike the 1e-12 tolerance in CurveTag, so a tiny non-zero curveParam
// is tagged "(L)" but draws no second branch.
bool DrawsSecondBranch(int diagramType, double curveParam)
{
    static const DiagramTypeSet twoBranchTypes{{6, 7}, {12, 12}, {27, 27}, {106, 106}};
    return twoBranchTypes.contains(diagramType) && curveParam == 0.0;
}

// Only the two "Aborted" reactions include curveMessage; the others carry fixed texts.
std::optional<StatusReaction> ReactionToStatus(int status, const std::string& curveMessage, bool virialMode)
{
    switch (status) {
    case CurveStatusCode::NoProcessResult:
        return StatusReaction{MsgIcon::Critical, "Aborted", "\r\n" + curveMessage, true};
    case CurveStatusCode::Fault:
        return StatusReaction{MsgIcon::Critical, "Aborted", "Critical error occured:\r\n" + curveMessage, true};
    case CurveStatusCode::BelowTriplePoint:
        if (virialMode)
            return std::nullopt;
        return StatusReaction{MsgIcon::Exclamation, "WARNING", "Calculated partially at T < T(triple)!\r\n(=> Options)",
                              false};
    case CurveStatusCode::NoCriticalVolume:
        return StatusReaction{MsgIcon::Critical, "Execution not possible", "No critical density available", true};
    case CurveStatusCode::NoTieLine:
        return StatusReaction{MsgIcon::Critical, "Execution not possible",
                              "Tie lines only possible for T < T(cr), p < p(cr)\r\nand for v <> v(cr)", true};
    case CurveStatusCode::CurveStopped:
        return StatusReaction{MsgIcon::Information, "Note",
                              "The calculation of the curve was aborted.\r\n"
                              "possibly the V-L coexistence curve was reached\r\n\r\n"
                              "Check it by inserting the coexistence curve.",
                              false};
    case CurveStatusCode::AllPointsOutside:
        return StatusReaction{MsgIcon::Exclamation, "WARNING",
                              "Curve outside the present coordinates\r\n\r\nEnlarge the coordinates", false};
    default:
        return std::nullopt;
    }
}

const char* const FirstIsochoreNotice = "Recommendation:\r\n"
                                        "Then add the coexistence curve V-L \r\n"
                                        "and the tie line to better interpret \r\n"
                                        "the drawn isochore(s).\r\n"
                                        "\r\n"
                                        "Use different colors for each of the inserts.\r\n"
                                        "\r\n"
                                        "Zoom if necessary.\r\n"
                                        "\r\n"
                                        "See also the section \"Isochores\" \r\n"
                                        "in the ORVA HTML Help.";

const char* const CurveOutsideWarning = "curve outside range of diagram coordinates\r\n"
                                        "\r\n"
                                        "Enlarge the coordinates area.\r\n"
                                        "(Right-click on the diagramm or use the \"Coordinate area\" button)";

std::string CurveLimitWarning()
{
    return "Maximum " + Str(MaxCurves) + " curves possible\n\rDelete existing curves";
}

// With m = 100, curve 1 gets 83.33 - 3 = 80.33, so point 80, and curve 5 gets point 68, which
// spreads the labels of successive curves. A small m can round to 0: m = 1 with curve 24 gives
// 0.11.
int CurveLabelPoint(int m, int curveNo)
{
    return static_cast<int>(RoundHalfEven(m / 1.2 - 0.03 * m * curveNo));
}

// Scans from the end, so the x values need not be sorted; a NaN x fails the comparison and is
// passed over.
int HighestPointBelow(const std::vector<ChartPoint>& points, double xMax)
{
    for (int i = static_cast<int>(points.size()); i >= 1; --i)
        if (points[i - 1].x < xMax)
            return i;
    return 0;
}

int ListedCount(double stated, double limit)
{
    const double rounded = RoundHalfEven(stated);
    // Clamping comes before the cast because a double outside the int range has no defined
    // conversion, and NaN would pass through clamp, hence the isfinite test. With limit 10, 2.5
    // gives 2, 12 gives 10 and -4 gives 0. limit must not be negative.
    return std::isfinite(rounded) ? static_cast<int>(std::clamp(rounded, 0.0, limit)) : 0;
}
