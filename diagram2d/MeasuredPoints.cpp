/*
 * Turns measured rows into chart points for one diagram type. MeasuredPointsOf walks the rows that
 * are switched on and builds a short-lived RowConverter for each, which appends straight to the
 * shared result list. The diagram type picks the case in convert, the case picks the axes, and
 * addIf is the one place where a point enters the list. Section diagrams first test that the row
 * lies in a narrow band around the chosen isotherm or isobar.
 */
#include "diagram2d/MeasuredPoints.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float Eps = 1e-6f;

// Rounds to float before comparing, so values held in double meet the same limit as float
// products; NaN, zero and negative values fail.
bool Above(double value)
{
    return static_cast<float>(value) > Eps;
}

// The points of one active row, appended to out; true when the row counts as taken.
class RowConverter {
public:
    RowConverter(const MeasuredPointInput& in, const ExpDataRec& row, std::vector<MeasuredPoint>& out)
        : in_(in), out_(out), T_(static_cast<float>(row.T)), p_(static_cast<float>(row.P)), rhoL_(row.RhoL),
          rhoV_(row.RhoV), dhv_(row.Dhv), cp_(row.Cp)
    {
    }

    bool convert()
    {
        // A density not above 1e-6 gives volume 0 in place of a division by zero. With M = 18 and
        // rhoL = 900 the liquid volume is 0.02.
        const double vL = Above(rhoL_) ? in_.molarMass / rhoL_ : 0;
        const double vV = Above(rhoV_) ? in_.molarMass / rhoV_ : 0;
        const double VF = in_.volumeFactor;
        const float sT = in_.scaleT * T_, sP = in_.scaleP * p_;
        switch (in_.diagramType) {
        case 1:
            // In the section cases the band alone decides the return value: a row inside it counts
            // as found even when neither density gives a point.
            if (!inIsothermBand())
                return false;
            addIf(Above(rhoL_), vL * VF, sP);
            addIf(Above(rhoV_), vV * VF, sP);
            return true;
        case 2:
            if (!inIsothermBand())
                return false;
            addIf(Above(rhoV_), sP, sP * vV * VF);
            addIf(Above(rhoL_), sP, sP * vL * VF);
            return true;
        case 26:
            if (!inIsothermBand())
                return false;
            addIf(Above(rhoV_ * p_), sP, rhoV_);
            addIf(Above(p_ * rhoL_), sP, rhoL_);
            return true;
        case 3:
            if (!inIsobarBand())
                return false;
            addIf(Above(rhoV_), vV * VF, sT);
            addIf(Above(rhoL_), vL * VF, sT);
            return true;
        case 4:
            if (!inIsobarBand())
                return false;
            addIf(Above(rhoV_), rhoV_, sT);
            addIf(Above(rhoL_), rhoL_, sT);
            return true;
        case 5: case 9: case 306: case 307: case 308: case 309: case 312: case 313: case 314: case 315:
            return addIf(Above(T_ * p_), sT, sP);
        case 6:
            if (!Above(p_))
                return false;
            // The single | evaluates both calls; || would drop one phase's point whenever the
            // other's was added.
            return addIf(Above(rhoV_), vV * VF, sP) | addIf(Above(rhoL_), vL * VF, sP);
        case 7:
            if (!Above(T_))
                return false;
            return addIf(Above(rhoV_), vV * VF, sT) | addIf(Above(rhoL_), vL * VF, sT);
        case 8: case 300:
            return addIf(Above(rhoV_ * T_), sT, rhoV_) | addIf(Above(T_ * rhoL_), sT, rhoL_);
        case 27:
            return addIf(Above(rhoV_ * p_), sP, rhoV_) | addIf(Above(p_ * rhoL_), sP, rhoL_);
        case 106:
            return addIf(Above(rhoV_ * p_), sP, sP * vV * VF) | addIf(Above(p_ * rhoL_), sP, sP * vL * VF);
        case 10:
            // 1/T and ln p need T and p above 0 after scaling too: no infinity reaches the chart.
            if (!Above(T_ * p_) || !(sT > 0) || !(sP > 0))
                return false;
            return addIf(true, 1.0 / sT, std::log(static_cast<double>(sP)));
        case 13: case 305:
            return addIf(Above(T_ * dhv_), sT, dhv_ * energyFactor());
        case 302: case 303: case 304: case 311:
            return addIf(Above(T_ * cp_), sT, cp_ * energyFactor());
        default:
            return false;
        }
    }

private:
    bool inIsothermBand() const
    {
        const float t = in_.isoT;
        // The limits are exclusive: for isoT = 300 a row at 299 passes and one at 302 does not.
        return 0.995f * t < T_ && T_ < 1.005f * t && Above(p_);
    }
    bool inIsobarBand() const
    {
        const float p = in_.isoP;
        return p - 0.005f * p < p_ && p_ < p + 0.005f * p && Above(T_);
    }
    double energyFactor() const
    {
        // An unset function counts as factor 1; a set one gets the row's unscaled T.
        return in_.energyFactor ? in_.energyFactor(T_) : 1.0;
    }
    bool addIf(bool condition, double x, double y)
    {
        // Narrowing comes before the finite test, so a double that overflows float is turned away
        // as well.
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        if (!condition || !std::isfinite(fx) || !std::isfinite(fy))
            return false;
        out_.push_back({fx, fy});
        return true;
    }

    const MeasuredPointInput& in_;
    std::vector<MeasuredPoint>& out_;
    float T_, p_, rhoL_, rhoV_, dhv_, cp_;
};

} // namespace

MeasuredPointResult MeasuredPointsOf(const MeasuredPointInput& in, const std::vector<ExpDataRec>& rows, int count)
{
    MeasuredPointResult result;
    // Element 0 is not read. The size is cast before 1 is subtracted, so an empty list gives -1
    // and the loop does not run; with 4 elements and count 9 the last row is 3.
    const int last = std::min(count, static_cast<int>(rows.size()) - 1);
    for (int r = 1; r <= last; ++r) {
        if (rows[r].Off)
            continue;
        if (RowConverter(in, rows[r], result.points).convert())
            result.found = true;
    }
    return result;
}
