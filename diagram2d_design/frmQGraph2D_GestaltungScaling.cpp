// Axis scaling of the general page: spacing of grid lines, ticks and numbers (chosen by the
// chart or typed), log axes, grid lines and their pattern, where the axes cross and where
// their numbers stand, and the orientation of the y-axis title and numbers. Every control
// acts on the chart of Graph2D at once; a control set by code runs its handler too.
#include "diagram2d_design/frmQGraph2D_Gestaltung.h"

#include "diagram2d/Diagram.h"
#include "diagram2d/frmQGraph2D.h"
#include "engine/NumberFormat.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <cmath>

int GridLines = 0;

namespace {

// Option index 0, 1, 2 -> placement code: 2 at the minimum, 1 at the axis or at 0, 3 at the maximum.
constexpr std::array<int, 3> PlacementOfOption{2, 1, 3};

// The option buttons of an array as one group whose ids are their indexes; handler(index)
// runs when an option becomes selected, by the user or by code.
template <std::size_t N, class Handler>
void OptionGroup(QObject* owner, const std::array<QRadioButton*, N>& options, Handler handler)
{
    auto* group = new QButtonGroup(owner);
    for (std::size_t i = 0; i < N; ++i)
        if (options[i])
            group->addButton(options[i], static_cast<int>(i));
    QObject::connect(group, &QButtonGroup::idToggled, owner, [handler](int id, bool checked) {
        if (checked)
            handler(id);
    });
}

// A spacing as a box shows it: "." as decimal point, a leading blank when not negative.
QString SpacingText(double value)
{
    return QString::fromStdString(Str(value));
}

} // namespace

void frmQGraph2D_Gestaltung::connectScalingControls()
{
    OptionGroup(this, optScaling, [this](int index) { optScaling_Click(index); });
    OptionGroup(this, opt1Gitter, [this](int index) { opt1Gitter_Click(index); });
    OptionGroup(this, opt2Gitter, [this](int index) { opt2Gitter_Click(index); });
    OptionGroup(this, optStandardOrigin, [this](int index) { optStandardOrigin_Click(index); });
    auto placement = [this](AxisId id, bool origin) {
        return [this, id, origin](int index) {
            if (!Graph2D || index < 0 || index > 2)
                return;
            ChartAxis axis = Graph2D->Chart2D1->chart().axis(id);
            if (origin)
                axis.setOrigin(PlacementOfOption[index]);
            else
                axis.setNumberPlacement(PlacementOfOption[index]);
        };
    };
    OptionGroup(this, optXOrigin, placement(AxisId::X, true));
    OptionGroup(this, optYOrigin, placement(AxisId::Y, true));
    OptionGroup(this, optXZiffern, placement(AxisId::X, false));
    OptionGroup(this, optYZiffern, placement(AxisId::Y, false));
    // Rotation codes: 1 horizontal, 2 vertical.
    OptionGroup(this, optOrientYAxText, [](int index) {
        if (Graph2D)
            Graph2D->Chart2D1->chart().axis(AxisId::Y).setTitleRotation(index + 1);
    });
    OptionGroup(this, optOrientYAxZiff, [](int index) {
        if (Graph2D)
            Graph2D->Chart2D1->chart().axis(AxisId::Y).setNumberRotation(index + 1);
    });
    for (QLineEdit* box : {txtXGridValue, txtYGridValue, txtXTickValue, txtYTickValue, txtXZiffValue, txtYZiffValue})
        connect(box, &QLineEdit::textChanged, this, [this, box] { txtSpacing_Change(box); });
    connect(cmdXLog, &QPushButton::clicked, this, [this] { cmdXLog_Click(); });
    connect(cmdYLog, &QPushButton::clicked, this, [this] { cmdYLog_Click(); });
}

void frmQGraph2D_Gestaltung::optScaling_Click(int index)
{
    if (Graph2D)
        ScaleAxes(Graph2D->Chart2D1->chart(), index);
}

namespace {

constexpr std::array<AxisSpacing, 3> SpacingKinds{AxisSpacing::Grid, AxisSpacing::Tick, AxisSpacing::Number};
constexpr std::array<AxisId, 2> ScaledAxes{AxisId::X, AxisId::Y};

} // namespace

// The six spacing boxes in the order x grid, y grid, x tick, y tick, x number, y number.
std::array<QLineEdit*, 6> frmQGraph2D_Gestaltung::spacingBoxes() const
{
    return {txtXGridValue, txtYGridValue, txtXTickValue, txtYTickValue, txtXZiffValue, txtYZiffValue};
}

// The option of the scaling in use, the boxes editable for "manual" only.
void frmQGraph2D_Gestaltung::selectScaling(bool manual)
{
    const QSignalBlocker quiet(optScaling[0]->group());
    optScaling[manual ? 1 : 0]->setChecked(true);
    for (QLineEdit* box : spacingBoxes())
        box->setEnabled(manual);
}

// The option and the spacings the chart uses. Filling the boxes writes nothing back:
// automatic spacings stay automatic, so the page, the chart and a saved diagram file agree.
void frmQGraph2D_Gestaltung::showScaling(const ChartModel& c, bool manual)
{
    selectScaling(manual);
    const std::array<QLineEdit*, 6> boxes = spacingBoxes();
    int i = 0;
    for (AxisSpacing kind : SpacingKinds)
        for (AxisId id : ScaledAxes) {
            const QSignalBlocker quiet(boxes[i]);
            boxes[i++]->setText(SpacingText(c.axisSpacing(id, kind)));
        }
}

void frmQGraph2D_Gestaltung::ScaleAxes(ChartModel& c, int index)
{
    c.setBatchUpdate(true);
    if (index == 1) {
        selectScaling(true);
        for (AxisSpacing kind : {AxisSpacing::Grid, AxisSpacing::Tick})
            for (AxisId id : ScaledAxes)
                c.axis(id).setSpacingAutomatic(kind, false);
        txtSpacing_Change(txtXGridValue);
        txtSpacing_Change(txtYGridValue);
    } else if (index == 0) {
        for (AxisSpacing kind : SpacingKinds)
            for (AxisId id : ScaledAxes)
                c.axis(id).setSpacingAutomatic(kind, true);
        showScaling(c, false);
    }
    c.setBatchUpdate(false);
}

void frmQGraph2D_Gestaltung::ShowScalingOf(ChartModel& c)
{
    bool automatic = true;
    for (AxisSpacing kind : SpacingKinds)
        for (AxisId id : ScaledAxes)
            automatic = automatic && c.axis(id).isSpacingAutomatic(kind);
    showScaling(c, !automatic);
}

void frmQGraph2D_Gestaltung::txtSpacing_Change(QLineEdit* box)
{
    const QString text = box->text();
    if (text.contains(QLatin1Char(','))) {
        QString corrected = text;
        corrected.replace(QLatin1Char(','), QLatin1Char('.'));
        box->setText(corrected); // runs this handler once more, nested
    }
    if (!Graph2D)
        return;
    const bool x = box == txtXGridValue || box == txtXTickValue || box == txtXZiffValue;
    const AxisSpacing kind = (box == txtXGridValue || box == txtYGridValue)   ? AxisSpacing::Grid
                             : (box == txtXTickValue || box == txtYTickValue) ? AxisSpacing::Tick
                                                                              : AxisSpacing::Number;
    const double value = Val(box->text().toStdString());
    // A number beyond the range of a Double is no spacing: the chart keeps what it has.
    if (std::isfinite(value))
        Graph2D->Chart2D1->chart().axis(x ? AxisId::X : AxisId::Y).setSpacing(kind, value);
    if (kind == AxisSpacing::Tick)
        txtSpacing_Change(x ? txtXZiffValue : txtYZiffValue);
}

void frmQGraph2D_Gestaltung::cmdXLog_Click()
{
    if (!Graph2D)
        return;
    ChartAxis axis = Graph2D->Chart2D1->chart().axis(AxisId::X);
    axis.setLogarithmic(!axis.get().logarithmic);
    optScaling_Click(0);
}

void frmQGraph2D_Gestaltung::cmdYLog_Click()
{
    if (!Graph2D)
        return;
    for (AxisId id : {AxisId::Y, AxisId::Y2}) {
        ChartAxis axis = Graph2D->Chart2D1->chart().axis(id);
        axis.setLogarithmic(!axis.get().logarithmic);
    }
    optScaling_Click(0);
}

void frmQGraph2D_Gestaltung::opt1Gitter_Click(int index)
{
    GridLines = index;
    if (!Graph2D || index < 0 || index > 3)
        return;
    ChartModel& c = Graph2D->Chart2D1->chart();
    const bool xLines = index >= 2, yLines = index == 1 || index == 3;
    c.axis(AxisId::X).setGridPattern(xLines ? GridStyle : LinePattern::None);
    c.axis(AxisId::Y).setGridPattern(yLines ? GridStyle : LinePattern::None);
}

void frmQGraph2D_Gestaltung::opt2Gitter_Click(int index)
{
    GridStyle = index == 0 ? LinePattern::Dotted : LinePattern::Solid;
    opt1Gitter_Click(GridLines);
}

void frmQGraph2D_Gestaltung::optStandardOrigin_Click(int index)
{
    if (index == 0) {
        fraOrigin_->hide();
        if (Graph2D)
            for (AxisId id : {AxisId::X, AxisId::Y})
                Graph2D->Chart2D1->chart().axis(id).setOrigin(PlacementOfOption[0]);
        txtXOrigin->setText(QString::fromStdString(Str(Diagram.AxisRange.XMin)));
        txtYOrigin->setText(QString::fromStdString(Str(Diagram.AxisRange.YMin)));
        return;
    }
    fraOrigin_->show();
    optXOrigin[0]->setChecked(true);
    optYOrigin[0]->setChecked(true);
    // An option already selected runs no handler of its own: apply its placement all the same.
    if (Graph2D)
        for (AxisId id : {AxisId::X, AxisId::Y})
            Graph2D->Chart2D1->chart().axis(id).setOrigin(PlacementOfOption[0]);
}
