// The curve and point-set pages: line style, colour and width of each curve, symbol, colour
// and size of each point set, and deleting the curve or point set of the selected tab. Every
// control acts on the chart of Graph2D at once.
#include "diagram2d_design/frmQGraph2D_Gestaltung.h"

#include "diagram2d/SlotTabs.h"
#include "diagram2d/WidgetColor.h"
#include "diagram2d_design/DesignDialogs.h"
#include "diagram2d/frmQGraph2D.h"
#include "engine/NumberFormat.h"
#include "engine/UserInterface.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>

#include <cmath>
#include <optional>

namespace {

// Entry of the curve-style list -> line pattern; "single points only" has no line.
constexpr std::array<int, 5> PatternOfStyle{LinePattern::None, LinePattern::Solid, LinePattern::Dotted,
                                            LinePattern::Dashed, LinePattern::DashDot};
// Entry of the symbol list -> symbol shape; the last entry hides the points.
constexpr std::array<int, 13> ShapeOfEntry{
    SymbolShape::Dot,    SymbolShape::Box,          SymbolShape::Triangle,         SymbolShape::Diamond,
    SymbolShape::Star,   SymbolShape::Cross,        SymbolShape::Circle,           SymbolShape::Square,
    SymbolShape::InvertedTriangle, SymbolShape::OpenTriangle, SymbolShape::OpenDiamond,
    SymbolShape::OpenInvertedTriangle, SymbolShape::None};

constexpr int FirstPointSize = 6;

// The whole number a spinner's label shows ("" reads 0, halves go to the even neighbour).
int LabelNumber(const QLabel* label)
{
    bool overflow = false;
    const int32_t value = CLng(Val(label->text().toStdString()), overflow);
    return overflow ? 0 : value;
}

} // namespace

void frmQGraph2D_Gestaltung::connectStyleControls()
{
    for (int n = 1; n <= MaxCurves; ++n) {
        connect(cmbKStil[n], &QComboBox::currentIndexChanged, this, [this, n] { cmbKStil_Click(n); });
        connect(cmdKurvenFarbe[n], &QPushButton::clicked, this, [this, n] { cmdKurvenFarbe_Click(n); });
        connect(UpDown1_KBreite[n], &QSpinBox::valueChanged, this, [this, n](int value) {
            Label39[n]->setText(QString::number(value));
            UpDown1_KBreite_Change(n);
        });
    }
    for (int n = 1; n <= MaxPointSets; ++n) {
        // The spinner starts where the window's load puts the symbol size.
        UpDown1_PointSize[n]->setValue(FirstPointSize);
        connect(cmbPunktStil[n], &QComboBox::currentIndexChanged, this, [this, n] { cmbPunktStil_Click(n); });
        connect(cmdPunktFarbe[n], &QPushButton::clicked, this, [this, n] { cmdPunktFarbe_Click(n); });
        connect(UpDown1_PointSize[n], &QSpinBox::valueChanged, this, [this, n](int value) {
            Label56[n]->setText(QString::number(value));
            UpDown1_PointSize_Change(n);
        });
    }
    connect(cmdDelKurv, &QPushButton::clicked, this, [this] { cmdDelKurv_Click(); });
    connect(cmdDelPointSet, &QPushButton::clicked, this, [this] { cmdDelPointSet_Click(); });
    connect(cmdMsgDelPoint, &QPushButton::clicked, this, [this] { cmdMsgDelPoint_Click(); });
    connect(cmdDelSinglePoint, &QPushButton::clicked, this, [this] { cmdDelSinglePoint_Click(); });
}

void frmQGraph2D_Gestaltung::cmbKStil_Click(int n)
{
    const int entry = cmbKStil[n]->currentIndex();
    if (!Graph2D || entry < 0 || entry >= static_cast<int>(PatternOfStyle.size()))
        return;
    ChartSeries series = Graph2D->Chart2D1->chart().series(1, n);
    const int pattern = PatternOfStyle[entry];
    series.setLinePattern(pattern);
    series.setSymbolShape(pattern == LinePattern::None ? SymbolShape::Dot : SymbolShape::None);
}

void frmQGraph2D_Gestaltung::cmbPunktStil_Click(int n)
{
    const int entry = cmbPunktStil[n]->currentIndex();
    if (!Graph2D || entry < 0 || entry >= static_cast<int>(ShapeOfEntry.size()))
        return;
    Graph2D->Chart2D1->chart().series(2, n).setSymbolShape(ShapeOfEntry[entry]);
}

void frmQGraph2D_Gestaltung::cmdKurvenFarbe_Click(int n)
{
    if (!Graph2D)
        return;
    const std::optional<ChartColor> picked = PickColor(Graph2D->Chart2D1->chart().series(1, n).get().lineColor, this);
    if (!picked || !Graph2D) // the window may have closed while the dialog was open
        return;
    const ChartColor c = *picked;
    ChartSeries series = Graph2D->Chart2D1->chart().series(1, n);
    SetBackColor(cmdKurvenFarbe[n], c);
    series.setLineColor(c);
    series.setSymbolColor(c);
    // A free slot's colour is the colour of whatever is drawn next.
    if (CurveFree[n])
        NextCurveColor = c;
    CurveColor[n] = c;
    SetBackColor(Graph2D->txtFarbeStatusbar2, c);
    for (int slot = 1; slot <= MaxCurves; ++slot)
        if (CurveFree[slot])
            SetBackColor(cmdKurvenFarbe[slot], c);
}

void frmQGraph2D_Gestaltung::cmdPunktFarbe_Click(int n)
{
    if (!Graph2D)
        return;
    const std::optional<ChartColor> picked = PickColor(Graph2D->Chart2D1->chart().series(2, n).get().symbolColor, this);
    if (!picked || !Graph2D)
        return;
    SetBackColor(cmdPunktFarbe[n], *picked);
    Graph2D->Chart2D1->chart().series(2, n).setSymbolColor(*picked);
    PointSetColor[n] = *picked;
}

void frmQGraph2D_Gestaltung::UpDown1_KBreite_Change(int n)
{
    if (Graph2D)
        Graph2D->Chart2D1->chart().series(1, n).setLineWidth(LabelNumber(Label39[n]));
}

void frmQGraph2D_Gestaltung::UpDown1_PointSize_Change(int n)
{
    if (Graph2D)
        Graph2D->Chart2D1->chart().series(2, n).setSymbolSize(LabelNumber(Label56[n]));
}

void frmQGraph2D_Gestaltung::cmdDelKurv_Click()
{
    if (Graph2D)
        Graph2D->mnuSubDelKurv_Click(tabKurven->selectedSlot());
}

void frmQGraph2D_Gestaltung::cmdDelPointSet_Click()
{
    if (Graph2D)
        Graph2D->mnuSubDelPointSet_Click(tabPunkte->selectedSlot());
}

void frmQGraph2D_Gestaltung::cmdMsgDelPoint_Click()
{
    Ui().message("1st) Switch the the curve style from\r\n"
                 "     \"solid curve\" to \"single points\".\r\n"
                 "\r\n"
                 "2nd) Then click with the LEFT mouse button \r\n"
                 "     on the curve point to be deleted",
                 "To delete a single point", MsgIcon::Information);
}

void frmQGraph2D_Gestaltung::cmdDelSinglePoint_Click()
{
    Ui().message("Click with the left mouse button on\r\nthe measuring point to be deleted.",
                 "To delete a single measuring point", MsgIcon::Information);
}
