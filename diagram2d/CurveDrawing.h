// The rules of drawing one computed curve that need no window: the curve tag of the legend
// texts, the branches of the coexistence projections, the reaction to the generator's
// status, the messages of the drawing and where a new curve's label sits.
#pragma once

#include "diagram2d/ChartState.h"
#include "engine/UserInterface.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// "C.n " with the branch suffix "(L) " (curveParam below 1e-12) or "(V) " (exactly 1) for the
// two-branch diagram types; the Gibbs-enthalpy projections 73 and 93 read "C.n (V-L) ".
std::string CurveTag(int curveNo, int diagramType, double curveParam);

// True when a drawing of the liquid branch (curveParam exactly 0) of a p-V, T-V, T-rho,
// rho-p or pV-p projection goes on with the vapour branch.
bool DrawsSecondBranch(int diagramType, double curveParam);

// The message a generator status shows, and whether the drawing ends there.
struct StatusReaction {
    MsgIcon icon = MsgIcon::None;
    std::string title;
    std::string text; // lines separated by CR LF
    bool endsRun = false;
};
// Unset for the statuses that go on silently (and for status 2 with a virial equation).
std::optional<StatusReaction> ReactionToStatus(int status, const std::string& curveMessage, bool virialMode);

// The one-time notice before the first isochore of a program run ("One-time notice").
extern const char* const FirstIsochoreNotice;
// The warning of a curve that lies wholly outside the axis ranges ("WARNING").
extern const char* const CurveOutsideWarning;
// The warning at the 24-curve limit ("WARNING").
std::string CurveLimitWarning();

// The point a new curve n's label is attached to: m / 1.2 - 0.03 m n, rounded (halves to
// even), m being the highest point number whose x lies below the x-axis maximum (0: none).
int CurveLabelPoint(int highestPointBelowXMax, int curveNo);
// points holds points 1..n as elements 0..n-1.
int HighestPointBelow(const std::vector<ChartPoint>& points, double xMax);

// The count that element 0 of a point list states in its x, rounded (halves to even) and
// clamped to 0..limit; 0 when it is not finite.
int ListedCount(double stated, double limit);
// Points 1..count of a list whose element 0 holds the count (at most what the list and a
// series hold).
template <class Point>
std::vector<ChartPoint> ListedPoints(const std::vector<Point>& list)
{
    if (list.empty())
        return {};
    const int count = ListedCount(list[0].x, std::min<double>(static_cast<double>(list.size()) - 1, MaxSeriesPoints));
    std::vector<ChartPoint> points;
    points.reserve(count);
    for (int i = 1; i <= count; ++i)
        points.push_back({list[i].x, list[i].y});
    return points;
}
