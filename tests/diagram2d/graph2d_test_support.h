// Shared set-up of the 2D window tests: program data reset to a fresh run, water with the
// Peng-Robinson equation selected, a p-V request, and a stand-in curve generator whose
// outcome each test chooses.
#pragma once

#include "ModalAnswer.h"
#include "RecordingUi.h"
#include "common/ShellData.h"
#include "common/WindowPlacement.h"
#include "curves/CurveData.h"
#include "diagram2d/Diagram.h"
#include "diagram2d/Graph2DData.h"
#include "diagram2d/Graph2DDesignControls.h"
#include "diagram2d/Graph2DServices.h"
#include "diagram2d/SlotTabs.h"
#include "diagram2d/XYPoint.h"
#include "diagram2d/frmQGraph2D.h"
#include "diagram2d_design/frmQGraph2D_Gestaltung.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

#include <string>

namespace graph2d_test {

constexpr int PengRobinson = 6;

// The curve generator's outcome for the next calls: n points on a straight line from
// (x0, y0) to (x1, y1), their extra quantities T = 300 + i and p = 1000 + i with the codes
// -1 and -2, a message, a status and the all-outside flag.
struct FakeGenerator {
    int points = 10;
    float x0 = 0.1f, y0 = 100, x1 = 0.9f, y1 = 4000;
    std::string message;
    int status = 0;
    bool allOutside = false;
    int calls = 0;
    std::vector<double> curveParams; // CurveParam seen by each call

    void operator()(DiagramInfo&, CurvePointList& list, double, double, double, std::string& msg, bool& outside,
                    int& code)
    {
        ++calls;
        curveParams.push_back(CurveParam);
        list.assign(points + 1, CurvePoint{});
        list[0] = {static_cast<float>(points), 0, -1, -2};
        for (int i = 1; i <= points; ++i) {
            const float t = points > 1 ? float(i - 1) / float(points - 1) : 0;
            list[i] = {x0 + t * (x1 - x0), y0 + t * (y1 - y0), 300.0f + i, 1000.0f + i};
        }
        msg = message;
        outside = allOutside;
        code = status;
    }
};

// The next file dialog chooses path.
inline void AnswerFileDialog(const std::string& path)
{
    AnswerNextModal([path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(QString::fromStdString(path));
        static_cast<QDialog*>(dialog)->accept();
    });
}

// A list whose element 0 holds the count, with the given x values and y = 1.
inline CurvePointList PointsAt(const std::vector<float>& xs)
{
    CurvePointList list(xs.size() + 1);
    list[0].x = static_cast<float>(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i)
        list[i + 1] = {xs[i], 1, 0, 0};
    return list;
}

// The four range boxes (x min, x max, y min, y max) of a set, filled or read.
inline void SetBoxes(const std::array<QLineEdit*, 5>& boxes, std::array<const char*, 4> texts)
{
    for (int i = 1; i <= 4; ++i)
        boxes[i]->setText(QString::fromLatin1(texts[i - 1]));
}

inline std::array<std::string, 4> BoxTexts(const std::array<QLineEdit*, 5>& boxes)
{
    return {boxes[1]->text().toStdString(), boxes[2]->text().toStdString(), boxes[3]->text().toStdString(),
            boxes[4]->text().toStdString()};
}

inline bool SameRange(const AxisLimits& a, const AxisLimits& b)
{
    return a.XMin == b.XMin && a.YMin == b.YMin && a.XMax == b.XMax && a.YMax == b.YMax;
}

class Graph2DTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetRun();
        ConnectGraph2DDesign();
        Graph2DHooks.calcCurve = [this](DiagramInfo& d, CurvePointList& p, double T, double pr, double v,
                                        std::string& m, bool& o, int& s) { generator(d, p, T, pr, v, m, o, s); };
    }
    void TearDown() override
    {
        if (Graph2D)
            Graph2D->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Graph2DHooks = {};
    }

    // Program data as at the start of a run, water with Peng-Robinson, an isotherm request of
    // the p-V diagram over 0 to 1 m^3/kmol and 0 to 5000 kPa.
    static void ResetRun()
    {
        FirstGraph2D = true;
        FirstIsochore = true;
        Colors2D.fill(0);
        NextCurveColor = 0;
        LegendOffset = {0, 0};
        SetDefaultWindowPositions(1920 * 15);
        WindowPos["frmQGraph2D"] = {300, 300, 9000, 7000};
        CurSubstance = SubstanceRecord{};
        CurSubstance.Name = " Water  ";
        EosNo = PengRobinson;
        VirialMode = false;
        VpEqNo = 0;
        DhvMethod = 0;
        GlobalConcept = true;
        VolumeUnit = 0;
        VolumeFactor = 1;
        ScaleT = ScaleP = 1;
        VcCalc = 0.07;
        IsoT = 300;
        IsoP = 1000;
        IsoV = 0.0625f;
        CurveParam = 0;
        TieLineRequest = SCurveRequest = false;
        ProcessLine = ProcessLineInfo{};
        DiagramKept = false;
        ResidualDiagram = false;
        ExpDataCount = 0;
        StandardBereich.fill(0);
        Diagram = DiagramInfo{};
        Diagram.DiagramType = 1;
        Diagram.CurveKind = 1;
        Diagram.AxisPairCode = "pv";
        Diagram.DiagramTitle = "p-V diagram";
        Diagram.XTitle = "v / (m^3/kmol)";
        Diagram.YTitle = "p / kPa";
        Diagram.AxisRange = Diagram.TypedRange = {0, 0, 1, 5000};
    }

    frmQGraph2D& open()
    {
        frmQGraph2D& w = ShowGraph2D();
        QApplication::processEvents();
        return w;
    }
    static frmQGraph2D_Gestaltung& design()
    {
        return *dynamic_cast<frmQGraph2D_Gestaltung*>(Graph2DDesign);
    }
    static void openMenu(frmQGraph2D& w, const char* name)
    {
        emit w.findChild<QMenu*>(QString::fromLatin1(name))->aboutToShow();
    }
    static void choose(frmQGraph2D& w, const char* item)
    {
        QAction* action = w.menuItem(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
    }
    static int curves(frmQGraph2D& w)
    {
        int drawn = 0;
        for (int n = 1; n <= MaxCurves; ++n)
            drawn += w.Chart2D1->chart().series(1, n).pointCount() > 0;
        return drawn;
    }

    RecordingUi ui;
    FakeGenerator generator;
};

} // namespace graph2d_test
