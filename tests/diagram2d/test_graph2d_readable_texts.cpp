// The texts of the 2D window stay readable, on a 1280 x 800 screen at 96 and at 144 dpi:
// - the curve labels of isotherms that crowd together at the right end of a logarithmic
//   pressure axis (h over log p from 0.001 kPa, propane drawn by the program's curve
//   generator) each stand beside their own curve, inside the plot, off the other curves, the
//   other labels and the legend;
// - the labels of the mouse read-out keep a gap between them and from the buttons, each as
//   wide as its text, also right after a diagram file was imported.
#include "WindowFitChecks.h"
#include "graph2d_mouse_support.h"
#include "graph2d_propane_support.h"

#include <QLabel>
#include <QLineF>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>

using namespace graph2d_test;

namespace {

double PointToBox(const QPointF& p, const QRectF& box)
{
    const double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
    const double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
    return std::hypot(dx, dy);
}

double PointToPiece(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

bool PieceCrossesBox(const QPointF& a, const QPointF& b, const QRectF& box)
{
    const QLineF piece(a, b);
    const QLineF edges[] = {{box.topLeft(), box.topRight()}, {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()}, {box.bottomLeft(), box.topLeft()}};
    return std::any_of(std::begin(edges), std::end(edges),
                       [&](const QLineF& edge) { return piece.intersects(edge) == QLineF::BoundedIntersection; });
}

// Pixels between a box and a line piece; 0 where they meet.
double PieceToBox(const QPointF& a, const QPointF& b, const QRectF& box)
{
    if (box.contains(a) || box.contains(b) || PieceCrossesBox(a, b, box))
        return 0;
    double nearest = std::min(PointToBox(a, box), PointToBox(b, box));
    for (const QPointF& corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        nearest = std::min(nearest, PointToPiece(corner, a, b));
    return nearest;
}

// The curve as the user sees it: its points at their pixels on the shown axes.
std::vector<QPointF> CurveOnScreen(frmQGraph2D& w, int curve)
{
    std::vector<QPointF> pixels;
    for (const ChartPoint& p : w.Chart2D1->chart().series(1, curve).get().points)
        if (p.x > 0)
            pixels.push_back(PixelOf(w, p.x, p.y));
    return pixels;
}

double CurveToBox(const std::vector<QPointF>& curve, const QRectF& box)
{
    double nearest = 1e9;
    for (std::size_t i = 1; i < curve.size(); ++i)
        nearest = std::min(nearest, PieceToBox(curve[i - 1], curve[i], box));
    return nearest;
}

// What a user sees wrong in the read-out row: a label narrower than its text, or a label
// closer than 3 pixels to its neighbour or to the buttons before it.
std::string ReadoutFaults(frmQGraph2D& w)
{
    int buttonsRight = 0;
    for (const QPushButton* b : {w.cmdDraw, w.cmdFarbe, w.cmdFarbVorwahl, w.cmdZoom, w.cmdZoomReset, w.cmdZInput,
                                 w.cmdChangeXY})
        if (b->isVisible())
            buttonsRight = std::max(buttonsRight, b->geometry().right());
    std::vector<const QLabel*> shown;
    for (const QLabel* l : {w.lblMausPosNr, w.lblMausPosX, w.lblMausPosY, w.lblMausPosZ, w.lblMausPosZ1})
        if (l->isVisible())
            shown.push_back(l);
    std::sort(shown.begin(), shown.end(), [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
    std::string faults;
    int right = buttonsRight;
    std::string before = "the buttons";
    for (const QLabel* l : shown) {
        const std::string text = "\"" + l->text().toStdString() + "\"";
        if (l->width() < l->sizeHint().width())
            faults += text + " is cut; ";
        if (l->x() - right - 1 < 3)
            faults += text + " touches " + before + "; ";
        right = l->geometry().right();
        before = text;
    }
    return faults;
}

class ReadableChartTexts : public PropaneGraph2DTest {
protected:
    // h over p, isotherms at 250, 300, 340 and 380 K, each drawn by "Draw curve", in the window
    // the program opens on this screen.
    frmQGraph2D& drawIsotherms()
    {
        const QScreen* screen = QApplication::primaryScreen();
        SetDefaultWindowPositions(PixelsToTwips(screen->geometry().width(), screen->logicalDotsPerInchX()));
        frmQGraph2D& w = openDiagram(150, 1, "hp", {0.001f, -80000, 6372, 80000});
        for (float T : {250.0f, 300.0f, 340.0f, 380.0f}) {
            IsoT = T;
            w.cmdDraw->click();
        }
        QApplication::processEvents();
        return w;
    }
};

} // namespace

TEST_F(ReadableChartTexts, CurveLabelsStandBesideTheirOwnCurvesOnALogPressureAxis)
{
    frmQGraph2D& w = drawIsotherms();
    ASSERT_EQ(curves(w), 4);
    choose(w, "mnuDesignMore");
    design().cmdXLog->click();
    QApplication::processEvents();
    ASSERT_TRUE(w.Chart2D1->chart().state().axes[0].logarithmic);

    const QRectF plot = w.Chart2D1->plotAreaRect();
    std::array<std::vector<QPointF>, 5> onScreen;
    for (int n = 1; n <= 4; ++n)
        onScreen[n] = CurveOnScreen(w, n);
    for (int n = 1; n <= 4; ++n) {
        const QRectF box = w.Chart2D1->labelRect(n);
        ASSERT_FALSE(box.isEmpty()) << "label " << n;
        EXPECT_TRUE(plot.contains(box)) << "label " << n;
        EXPECT_FALSE(box.intersects(w.Chart2D1->legendRect())) << "label " << n;
        // Beside a point of its curve: the label's offset of 10 pixels, diagonally.
        EXPECT_LE(CurveToBox(onScreen[n], box), 15) << "label " << n << " away from its curve";
        for (int m = 1; m <= 4; ++m) {
            if (m == n)
                continue;
            EXPECT_GT(CurveToBox(onScreen[m], box), 0) << "label " << n << " on curve " << m;
            EXPECT_FALSE(box.intersects(w.Chart2D1->labelRect(m))) << "label " << n << " on label " << m;
        }
    }
}

TEST_F(ReadableChartTexts, ReadoutLabelsKeepAGapAlsoAfterAnImport)
{
    QTemporaryDir folder;
    Oc2FileName = folder.path().toStdString();
    Oc2LoadPending = false;
    const std::string file = folder.filePath(QStringLiteral("isotherms.oc2")).toStdString();
    frmQGraph2D& w = drawIsotherms();
    ASSERT_EQ(curves(w), 4);
    AnswerFileDialog(file);
    choose(w, "mnuSaveOC2");

    const std::vector<ChartPoint> isotherm = w.Chart2D1->chart().series(1, 1).get().points;
    const ChartPoint& middle = isotherm[isotherm.size() / 2];
    const QPoint onCurve = Nearest(PixelOf(w, middle.x, middle.y));
    MoveTo(w, onCurve);
    ASSERT_TRUE(w.lblMausPosX->isVisible());
    ASSERT_TRUE(w.lblMausPosX->text().startsWith(QStringLiteral(" X= ")));
    EXPECT_EQ(ReadoutFaults(w), "") << "over a curve point";

    AnswerFileDialog(file);
    choose(w, "mnuLoadOC2");
    QApplication::processEvents();
    ASSERT_EQ(curves(w), 4);
    EXPECT_EQ(ReadoutFaults(w), "") << "right after the import";
    MoveTo(w, onCurve);
    ASSERT_TRUE(w.lblMausPosX->isVisible());
    EXPECT_EQ(ReadoutFaults(w), "") << "over a point of the imported curve";
}

TEST(ReadableChartTextsOnALaptop, At96And144Dpi)
{
    if (WindowFit::ScreenDpiOfThisRun() != 0)
        GTEST_SKIP() << "this is a run on the laptop's screen";
    EXPECT_EQ(WindowFit::FailedLaptopRuns(QStringLiteral("ReadableChartTexts.*")).toStdString(), "");
}
