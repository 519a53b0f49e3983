// Colours of the chart's areas, axes and grid, the plot-area frame, the chart's outer border
// and its width, the plot-area margins, and the four ready-made colour patterns. Chosen
// colours are kept for the program run in Colors2D, from which every later diagram starts.
#include "diagram2d_design/frmQGraph2D_Gestaltung.h"

#include "diagram2d/WidgetColor.h"
#include "diagram2d/frmQGraph2D.h"
#include "engine/NumberFormat.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>

#include <optional>

// What a colour pattern writes into the chart, Colors2D and the colour buttons. The legend
// always becomes black on white.
struct ColourPattern {
    ChartColor background;    // the whole chart, and header and footer background
    ChartColor text;          // header and footer text
    ChartColor chartArea;     // chart-area background
    ChartColor axes;          // chart-area foreground, and the axis member
    ChartColor plotArea;
    bool showFrame;           // shows the plot-area frame
    std::optional<int> gridPattern;      // unset: GridStyle
    std::optional<ChartColor> gridColor; // unset: the grid stays as it is
    std::array<ChartColor, 3> areaMembers; // Colors2D 1 to 3 and the plot, outer and chart-area buttons
    bool gridButton;          // the grid button shows the grid colour
    bool legendAfterBatch;    // the legend is recoloured after the batch
};

namespace {

// Members of Colors2D.
constexpr int PlotAreaMember = 1, OuterAreaMember = 2, ChartAreaMember = 3, GridMember = 5, AxisMember = 6,
              LegendBackMember = 7, LegendTextMember = 8;

constexpr ChartColor Grey = RgbColor(245, 245, 245);
constexpr ChartColor LightGrey = RgbColor(251, 251, 251);
constexpr int MarginStep = 3;

// Border type of the options "without", "3D", "normal", "etched type".
constexpr std::array<int, 4> BorderOfOption{BorderType::None, BorderType::ThreeD, BorderType::Plain,
                                            BorderType::Etched};

const ColourPattern BlackPattern{ColorBlack, ColorWhite, ColorBlack, ColorWhite, ColorBlack, false,
                                 LinePattern::Dotted, ColorWhite, {ColorBlack, ColorBlack, ColorBlack}, false, false};
const ColourPattern GreyFramesPattern{Grey,         ColorBlack,   Grey, ColorBlack, ColorWhite, false, std::nullopt,
                                      std::nullopt, {ColorWhite, Grey, Grey}, false, true};
// The grid lines take the pattern last chosen on the "Grid" tab.
const ColourPattern WhitePattern{ColorWhite, ColorBlack, ColorWhite, ColorBlack, ColorWhite, true, std::nullopt,
                                 ColorBlack, {ColorWhite, ColorWhite, ColorWhite}, true, false};

} // namespace

void frmQGraph2D_Gestaltung::connectColourControls()
{
    frRandBreite_ = findChild<QGroupBox*>(QStringLiteral("frRandBreite"));
    const std::pair<QPushButton*, void (frmQGraph2D_Gestaltung::*)()> buttons[] = {
        {cmdColorPlotArea, &frmQGraph2D_Gestaltung::cmdColorPlotArea_Click},
        {cmdRandCol_out, &frmQGraph2D_Gestaltung::cmdRandCol_out_Click},
        {cmdRandCol_in, &frmQGraph2D_Gestaltung::cmdRandCol_in_Click},
        {cmdDiaAxColor, &frmQGraph2D_Gestaltung::cmdDiaAxColor_Click},
        {cmdGitterFarbe, &frmQGraph2D_Gestaltung::cmdGitterFarbe_Click},
        {cmdFullBlack, &frmQGraph2D_Gestaltung::cmdFullBlack_Click},
        {cmdRandColGrau, &frmQGraph2D_Gestaltung::cmdRandColGrau_Click},
        {cmdFullWhite, &frmQGraph2D_Gestaltung::cmdFullWhite_Click},
        {cmdPlotAreaColGrey, &frmQGraph2D_Gestaltung::cmdPlotAreaColGrey_Click},
    };
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, [this, handler = handler] { (this->*handler)(); });
    connect(chkDiaFrame, &QCheckBox::toggled, this, [this] { chkDiaFrame_Click(); });
    auto* frameType = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i)
        frameType->addButton(optFrameType[i], i);
    connect(frameType, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked)
            optFrameType_Click(index);
    });
    connect(UpDownRBreite, &QSpinBox::valueChanged, this, [this](int value) {
        labRBreite->setText(QString::number(value));
        UpDownRBreite_Change();
    });
    connect(chkAutoRand, &QCheckBox::toggled, this, [this] { chkAutoRand_Click(); });
    connect(scrHL, &QScrollBar::valueChanged, this, [this] { scrHL_Change(); });
    connect(scrHO, &QScrollBar::valueChanged, this, [this] { scrHO_Change(); });
    connect(scrHR, &QScrollBar::valueChanged, this, [this] { scrHR_Change(); });
    connect(scrHU, &QScrollBar::valueChanged, this, [this] { scrHU_Change(); });
}

// ---- Colour buttons ----

// The colour of the plot area (member 1), the whole chart (2) or the chart area (3), started
// from the button's colour; member and button take the colour as the chart keeps it.
void frmQGraph2D_Gestaltung::areaColor(QPushButton* button, int member)
{
    const std::optional<ChartColor> picked = PickColor(BackColor(button), this);
    if (!picked || !Graph2D)
        return;
    ChartModel& c = Graph2D->Chart2D1->chart();
    if (member == PlotAreaMember)
        c.plotArea().setFill(*picked);
    else if (member == OuterAreaMember)
        c.setBackground(*picked);
    else
        c.chartArea().setBackground(*picked);
    const ChartState& s = c.state();
    Colors2D[member] = member == PlotAreaMember    ? s.plotArea.fill
                       : member == OuterAreaMember ? s.background
                                                   : s.chartArea.background;
    SetBackColor(button, Colors2D[member]);
}

void frmQGraph2D_Gestaltung::cmdColorPlotArea_Click()
{
    areaColor(cmdColorPlotArea, PlotAreaMember);
}

void frmQGraph2D_Gestaltung::cmdRandCol_out_Click()
{
    areaColor(cmdRandCol_out, OuterAreaMember);
}

void frmQGraph2D_Gestaltung::cmdRandCol_in_Click()
{
    areaColor(cmdRandCol_in, ChartAreaMember);
}

void frmQGraph2D_Gestaltung::cmdDiaAxColor_Click()
{
    if (!Graph2D)
        return;
    const std::optional<ChartColor> picked = PickColor(Graph2D->Chart2D1->chart().state().chartArea.foreground, this);
    if (!picked || !Graph2D)
        return;
    Graph2D->Chart2D1->chart().chartArea().setForeground(*picked);
    Colors2D[AxisMember] = *picked;
    SetBackColor(cmdDiaAxColor, *picked);
}

void frmQGraph2D_Gestaltung::cmdGitterFarbe_Click()
{
    if (!Graph2D)
        return;
    const std::optional<ChartColor> picked = PickColor(Graph2D->Chart2D1->chart().axis(AxisId::X).get().gridColor, this);
    if (!picked || !Graph2D)
        return;
    ChartModel& c = Graph2D->Chart2D1->chart();
    c.axis(AxisId::X).setGridColor(*picked);
    c.axis(AxisId::Y).setGridColor(*picked);
    Colors2D[GridMember] = c.axis(AxisId::X).get().gridColor;
    SetBackColor(cmdGitterFarbe, Colors2D[GridMember]);
}

// ---- Frames and margins ----

void frmQGraph2D_Gestaltung::chkDiaFrame_Click()
{
    if (Graph2D)
        Graph2D->Chart2D1->chart().plotArea().setFrameShown(chkDiaFrame->isChecked());
}

void frmQGraph2D_Gestaltung::optFrameType_Click(int index)
{
    if (!Graph2D || index < 0 || index >= static_cast<int>(BorderOfOption.size()))
        return;
    ChartModel& c = Graph2D->Chart2D1->chart();
    c.setBorder(BorderOfOption[index]);
    const bool framed = c.state().border != BorderType::None;
    UpDownRBreite->setEnabled(framed);
    labRBreite->setEnabled(framed);
}

void frmQGraph2D_Gestaltung::UpDownRBreite_Change()
{
    bool overflow = false;
    const int32_t width = CLng(Val(labRBreite->text().toStdString()), overflow);
    if (Graph2D && !overflow)
        Graph2D->Chart2D1->chart().setBorderWidth(width);
}

void frmQGraph2D_Gestaltung::chkAutoRand_Click()
{
    const bool automatic = chkAutoRand->isChecked();
    // The frame holds the four bars and their labels.
    frRandBreite_->setEnabled(!automatic);
    if (!automatic || !Graph2D)
        return;
    for (PlotSide side : {PlotSide::Left, PlotSide::Top, PlotSide::Right, PlotSide::Bottom})
        Graph2D->Chart2D1->chart().plotArea().setMarginAutomatic(side);
}

void frmQGraph2D_Gestaltung::margin(QScrollBar* bar, int min, int max, int side)
{
    bar->setRange(min, max);
    bar->setSingleStep(MarginStep);
    if (Graph2D)
        Graph2D->Chart2D1->chart().plotArea().setMargin(static_cast<PlotSide>(side), bar->value());
}

void frmQGraph2D_Gestaltung::scrHL_Change()
{
    margin(scrHL, 0, 200, static_cast<int>(PlotSide::Left));
}

void frmQGraph2D_Gestaltung::scrHO_Change()
{
    margin(scrHO, 0, 100, static_cast<int>(PlotSide::Top));
}

void frmQGraph2D_Gestaltung::scrHR_Change()
{
    margin(scrHR, 0, 200, static_cast<int>(PlotSide::Right));
}

void frmQGraph2D_Gestaltung::scrHU_Change()
{
    margin(scrHU, 30, 120, static_cast<int>(PlotSide::Bottom));
}

// ---- Colour patterns ----

void frmQGraph2D_Gestaltung::applyColourPattern(const ColourPattern& p)
{
    if (!Graph2D)
        return;
    ChartModel& c = Graph2D->Chart2D1->chart();
    // The legend is always black on white; the grey frames recolour it after their batch.
    auto legendBlackOnWhite = [this, &c] {
        c.legend().setTextColor(ColorBlack);
        c.legend().setBackColor(ColorWhite);
        Colors2D[LegendBackMember] = ColorWhite;
        Colors2D[LegendTextMember] = ColorBlack;
        SetBackColor(cmdLegBColor, Colors2D[LegendBackMember]);
        SetBackColor(cmdLegFColor, Colors2D[LegendTextMember]);
    };
    c.setBatchUpdate(true);
    c.setBackground(p.background);
    for (ChartTextBox box : {c.header(), c.footer()}) {
        box.setTextColor(p.text);
        box.setBackColor(p.background);
    }
    c.chartArea().setBackground(p.chartArea);
    c.chartArea().setForeground(p.axes);
    c.plotArea().setFill(p.plotArea);
    if (p.showFrame)
        c.plotArea().setFrameShown(true);
    if (p.gridColor) {
        for (AxisId id : {AxisId::X, AxisId::Y}) {
            c.axis(id).setGridPattern(p.gridPattern.value_or(GridStyle));
            c.axis(id).setGridColor(*p.gridColor);
        }
        Colors2D[GridMember] = *p.gridColor;
    }
    Colors2D[AxisMember] = p.axes;
    const std::array<QPushButton*, 3> areaButtons{cmdColorPlotArea, cmdRandCol_out, cmdRandCol_in};
    for (int i = 0; i < 3; ++i) {
        Colors2D[PlotAreaMember + i] = p.areaMembers[i];
        SetBackColor(areaButtons[i], p.areaMembers[i]);
    }
    if (p.gridButton)
        SetBackColor(cmdGitterFarbe, c.axis(AxisId::X).get().gridColor);
    if (!p.legendAfterBatch)
        legendBlackOnWhite();
    c.setBatchUpdate(false);
    if (p.legendAfterBatch)
        legendBlackOnWhite();
}

void frmQGraph2D_Gestaltung::cmdFullBlack_Click()
{
    applyColourPattern(BlackPattern);
}

void frmQGraph2D_Gestaltung::cmdRandColGrau_Click()
{
    applyColourPattern(GreyFramesPattern);
}

void frmQGraph2D_Gestaltung::cmdFullWhite_Click()
{
    applyColourPattern(WhitePattern);
}

// The white pattern with the light-grey plot area.
void frmQGraph2D_Gestaltung::cmdPlotAreaColGrey_Click()
{
    applyColourPattern(WhitePattern);
    if (!Graph2D)
        return;
    Graph2D->Chart2D1->chart().plotArea().setFill(LightGrey);
    Colors2D[PlotAreaMember] = LightGrey;
    SetBackColor(cmdColorPlotArea, LightGrey);
}
