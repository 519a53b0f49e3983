// The 3D window opened offscreen for propane as the 3D menu requests it; every test closes
// it again and clears the hooks it set.
#pragma once

#include "common/WindowPlacement.h"
#include "diagram3d/Graph3DServices.h"
#include "diagram3d/frmGraph3D.h"
#include "graph3d_test_support.h"

#include <QApplication>

namespace graph3d_test {

class Graph3DWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetPropane();
        RequestPropanePressure();
        WindowPos["frmGraph3D"] = {300, 300};
    }
    void TearDown() override
    {
        if (frmGraph3D* w = LoadedGraph3D())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Graph3DHooks = {};
    }
    frmGraph3D& open()
    {
        frmGraph3D& w = ShowGraph3D();
        QApplication::processEvents();
        return w;
    }
    static QPoint chartCentre(const frmGraph3D& w) { return w.Chart3D1->rect().center(); }

    RecordingUi ui;
};

} // namespace graph3d_test
