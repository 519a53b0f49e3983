// The window's side of the design dialog's text page and legend: the Design menu's "Text"
// items open the page for one of the chart's texts, and Insert > "Legend" shows the legend
// again when there is a legend text to show.
#include "diagram2d/frmQGraph2D.h"

#include "diagram2d/Graph2DData.h"
#include "diagram2d/Graph2DDesignControls.h"
#include "diagram2d/WidgetColor.h"
#include "engine/UserInterface.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// A position as the bar can show it: one outside its range stands at the nearer end.
void SetBarClamped(QScrollBar* bar, double value)
{
    const double clamped = std::clamp(value, double(bar->minimum()), double(bar->maximum()));
    bar->setValue(static_cast<int>(std::lround(clamped)));
}

QString WithoutTrailingBlanks(const std::string& text)
{
    QString s = QString::fromStdString(text);
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// Where a header or footer stands: its own position, or where the chart placed it.
double Position(const AutoPixels& own, double drawn)
{
    return own.automatic && drawn > 0 ? drawn : own.value;
}

} // namespace

void frmQGraph2D::mnuTextDesign_Click(int index)
{
    TextDesignTarget = index;
    Graph2DDesignControls* d = Graph2DDesign;
    if (!d)
        return;
    d->Label60->setEnabled(true);
    d->cmdSchriftHFarbe->setEnabled(true);
    d->FormGST_Show(4);
    d->setCancelButton(d->cmdSchriftGST_Close);
    auto enable = [](std::initializer_list<QWidget*> widgets, bool on) {
        for (QWidget* w : widgets)
            w->setEnabled(on);
    };
    enable({d->VScroll1, d->HScroll1, d->fraTextShift, d->chkTextFrame}, true);
    const std::initializer_list<QWidget*> yAxisOptions{d->fraYText, d->fraYZiff, d->optOrientYAxZiff[0],
                                                       d->optOrientYAxZiff[1], d->optOrientYAxText[0],
                                                       d->optOrientYAxText[1]};
    enable(yAxisOptions, false);
    d->schrift->setFocus();
    ChartModel& c = Chart2D1->chart();
    switch (index) {
    case 1:
    case 2: {
        const bool header = index == 1;
        const TextBoxState& box = header ? c.state().header : c.state().footer;
        const QRectF drawn = header ? Chart2D1->headerRect() : Chart2D1->footerRect();
        SetBarClamped(d->VScroll1, Position(box.top, drawn.top()));
        SetBarClamped(d->HScroll1, Position(box.left, drawn.left()));
        d->fraSchrift->setTitle(header ? QStringLiteral("Design Header") : QStringLiteral("Design Additional text"));
        d->schrift->setText(WithoutTrailingBlanks(box.text));
        SetBackColor(d->cmdSchriftHFarbe, box.backColor);
        d->chkTextFrame->setChecked(box.border != BorderType::None);
        break;
    }
    case 3:
        d->fraSchrift->setTitle(QStringLiteral("Design X-Axis Annotation"));
        d->schrift->setText(WithoutTrailingBlanks(c.state().axes[int(AxisId::X)].title));
        enable({d->Label60, d->cmdSchriftHFarbe, d->VScroll1, d->HScroll1, d->fraTextShift, d->chkTextFrame}, false);
        break;
    case 4:
        d->fraSchrift->setTitle(QStringLiteral("Design Y-Axis Annotation"));
        d->schrift->setText(QString::fromStdString(c.state().axes[int(AxisId::Y)].title));
        enable({d->Label60, d->cmdSchriftHFarbe, d->VScroll1, d->HScroll1, d->fraTextShift, d->chkTextFrame}, false);
        enable(yAxisOptions, true);
        break;
    case 5:
        mnuKurvenDesign_Click();
        return;
    default:
        break;
    }
    d->schrift->end(false); // the caret after the text
}

void frmQGraph2D::mnuAddText_Click()
{
    mnuTextDesign_Click(2);
}

void frmQGraph2D::mnuAddLegend_Click()
{
    if (LegendTextPresent()) {
        Ui().message("No legend text given\r\n\r\n=> design curve\r\n=> design points", "Execution not possible",
                     MsgIcon::Critical);
        return;
    }
    Chart2D1->chart().legend().setShown(true);
    enableItem(QStringLiteral("mnuDelLegend"), true);
    if (Graph2DDesignControls* d = Graph2DDesign) {
        d->chkLegend->setChecked(true);
        for (QCheckBox* box : d->chkLegend1)
            box->setChecked(true);
    }
}
