// The 2D window drawing with the curve generator the program uses: propane by Peng-Robinson
// (a constant ideal-gas heat capacity of 73.6 kJ/(kmol K)), 500 points per curve.
#pragma once

#include "graph2d_test_support.h"

#include "../engine/test_eos_support.h"
#include "curves/CurveGenerator.h"
#include "engine/EosConstants.h"

#include <string>
#include <vector>

namespace graph2d_test {

class PropaneGraph2DTest : public Graph2DTest {
protected:
    void SetUp() override
    {
        // Must come first: it resets CurSubstance and installs the fake generator, which would
        // overwrite the settings below.
        Graph2DTest::SetUp();
        Graph2DHooks.calcCurve = CalcCurve;
        eos_test::SetPropane();
        CurSubstance.Ttp = 85.47;
        CurSubstance.Ptp = 1.7e-4;
        CurSubstance.Tb = 231.04;
        eos_test::SelectEos(PengRobinson);
        int err = 0;
        CalcEosConstants(PengRobinson, err);
        CpIdForm = 1;
        CurSubstance.CpIdPoly.C = {73.6f, 0, 0, 0, 0};
        PointsPerCurve = 500;
        EnergyUnit = 0;
        EnergyFactor = 1;
    }
    void TearDown() override
    {
        Graph2DTest::TearDown();
        // ResetRun leaves these globals alone, so later tests would inherit them.
        EnergyUnit = 0;
        EnergyFactor = 1;
        CpIdForm = 0;
        eos_test::SelectEos(PengRobinson);
    }

    frmQGraph2D& openDiagram(int type, int kind, const std::string& axes, AxisLimits range)
    {
        Diagram.DiagramType = type;
        Diagram.CurveKind = kind;
        Diagram.AxisPairCode = axes;
        // Minima come before maxima: {0, 0, 1, 5000} means x 0 to 1, y 0 to 5000.
        Diagram.AxisRange = Diagram.TypedRange = range;
        return open();
    }
    static std::vector<ChartPoint> points(frmQGraph2D& w, int curve)
    {
        // Returned by value, so the list outlives a later redraw.
        return w.Chart2D1->chart().series(1, curve).get().points;
    }
};

} // namespace graph2d_test
