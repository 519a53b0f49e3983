// The legend, the curve labels (chart labels 1 to 24, label n on curve n) and the marker
// texts (chart labels 26 to 39): the "Legend", "Curve label" and "Markings T, p, v" tabs of
// the general page and the legend and label controls of the curve and point-set tabs. The
// legend boxes keep each other in step: the legend, "visible" and the 24 "legend visible"
// boxes always agree.
#include "diagram2d_design/frmQGraph2D_Gestaltung.h"

#include "diagram2d/WidgetColor.h"
#include "diagram2d/frmQGraph2D.h"
#include "engine/UserInterface.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

namespace {

// Both ends belong to the marker labels, so loops run from 26 through 39, 14 labels in all. Curve
// labels end at MaxCurves, and label 25 lies in neither range, so no handler here changes it.
constexpr int FirstMarkerLabel = 26, LastMarkerLabel = 39;
constexpr int LegendBarStep = 5, LabelBarStep = 3;
constexpr int BarLimit = 32767; // the bars hold 16-bit positions

// Does nothing while no chart window exists, so handlers may call it without testing Graph2D
// first.
void EnableItem(const char* name, bool enabled)
{
    if (Graph2D)
        Graph2D->enableItem(QString::fromLatin1(name), enabled);
}

// A bar's range; a maximum below the minimum leaves the minimum as the only position.
void SetBarRange(QScrollBar* bar, int min, int max, int step)
{
    // std::clamp needs min not above BarLimit; the callers pass 0 or 1. With min 1, a max of 0
    // gives the range 1 to 1 and a max of 40000 gives 1 to 32767. setRange also pulls the bar's
    // value into the new range, and if that moves it, valueChanged runs the bar's handler nested.
    bar->setRange(min, std::clamp(max, min, BarLimit));
    bar->setSingleStep(step);
}

} // namespace

// All controls must exist before this runs, and it should run once per window, because a second
// connect would run each handler twice. toggled, textChanged and valueChanged also fire when code
// changes a control, so filling the page writes to the chart; clicked does not fire on setChecked
// or setText.
void frmQGraph2D_Gestaltung::connectLegendControls()
{
    connect(chkLegend, &QCheckBox::toggled, this, [this] { chkLegend_Click(); });
    // chkLegend1 is indexed from 0, unlike the text, label and shift arrays below, which are
    // indexed from 1.
    for (int i = 0; i < MaxCurves; ++i)
        connect(chkLegend1[i], &QCheckBox::toggled, this, [this, i] { chkLegend1_Click(i); });
    for (int n = 1; n <= MaxCurves; ++n) {
        connect(txtLegend[n], &QLineEdit::textChanged, this, [this, n] { txtLegend_Change(n); });
        connect(txtLabel[n], &QLineEdit::textChanged, this, [this, n] { txtLabel_Change(n); });
        connect(chkEinzelLabelSichtbar[n], &QCheckBox::toggled, this, [this, n] { chkEinzelLabelSichtbar_Click(n); });
        connect(scrShiftLab[n], &QScrollBar::valueChanged, this, [this, n] { scrShiftLab_Change(n); });
    }
    for (int n = 1; n <= MaxPointSets; ++n)
        connect(txtLegPoints[n], &QLineEdit::textChanged, this, [this, n] { txtLegPoints_Change(n); });
    // The group is exclusive by default and belongs to the window, which deletes it.
    auto* orientation = new QButtonGroup(this);
    orientation->addButton(optLegOrient[0], 0);
    orientation->addButton(optLegOrient[1], 1);
    // A switch from option 0 to option 1 emits twice, once for the button released and once for
    // the one selected. The test on checked lets only index 1 through, so the orientation is set
    // once.
    connect(orientation, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked)
            optLegOrient_Click(index);
    });
    connect(chkLegFrame, &QCheckBox::toggled, this, [this] { chkLegFrame_Click(); });
    connect(chkLegTransparent, &QCheckBox::toggled, this, [this] { chkLegTransparent_Click(); });
    connect(cmdLegBColor, &QPushButton::clicked, this, [this] { cmdLegBColor_Click(); });
    connect(cmdLegFColor, &QPushButton::clicked, this, [this] { cmdLegFColor_Click(); });
    connect(cmdLegFont, &QPushButton::clicked, this, [this] { cmdLegFont_Click(); });
    connect(scrLegH, &QScrollBar::valueChanged, this, [this] { scrLegH_Change(); });
    connect(scrlegV, &QScrollBar::valueChanged, this, [this] { scrlegV_Change(); });
    connect(cmdLegendInfo, &QPushButton::clicked, this, [this] { cmdLegendInfo_Click(); });
    connect(chkLabelNotVisible, &QCheckBox::toggled, this, [this] { chkLabelNotVisible_Click(); });
    connect(chkLabelFrame, &QCheckBox::toggled, this, [this] { chkLabelFrame_Click(); });
    connect(cmdLabelFColor, &QPushButton::clicked, this, [this] { cmdLabelFColor_Click(); });
    connect(cmdLabelBColor, &QPushButton::clicked, this, [this] { cmdLabelBColor_Click(); });
    connect(cmdFontLabel, &QPushButton::clicked, this, [this] { cmdFontLabel_Click(); });
    connect(chkMarkerText, &QCheckBox::toggled, this, [this] { chkMarkerText_Click(); });
    connect(cmdMarkerSchrift, &QPushButton::clicked, this, [this] { cmdMarkerSchrift_Click(); });
}

// ---- The legend ----

void frmQGraph2D_Gestaltung::chkLegend_Click()
{
    const bool shown = chkLegend->isChecked();
    if (Graph2D)
        Graph2D->Chart2D1->chart().legend().setShown(shown);
    EnableItem("mnuDelLegend", shown);
    EnableItem("mnuAddLegend", !shown);
    // Each box that really changes runs chkLegend1_Click, which sets the remaining boxes in turn,
    // so the calls nest up to one level per box. They end because setChecked emits nothing when
    // the state is already right, and every level passes on the same value.
    for (QCheckBox* box : chkLegend1)
        box->setChecked(shown);
}

void frmQGraph2D_Gestaltung::chkLegend1_Click(int index)
{
    const bool shown = chkLegend1[index]->isChecked();
    if (Graph2D)
        Graph2D->Chart2D1->chart().legend().setShown(shown);
    EnableItem("mnuDelLegend", shown);
    EnableItem("mnuAddLegend", !shown);
    // If this box was changed by the user, chkLegend still differs and its handler runs nested,
    // bringing the other boxes along. If chkLegend started the change, this call has no effect,
    // which stops the two handlers from calling each other endlessly.
    chkLegend->setChecked(shown);
    for (QCheckBox* box : chkLegend1)
        box->setChecked(shown);
}

void frmQGraph2D_Gestaltung::txtLegend_Change(int n)
{
    // Group 1 of the chart's series holds the curves and group 2 the point sets; n counts from 1
    // in both. An empty text takes the curve's line out of the legend, as cmdLegendInfo_Click
    // tells the user.
    if (Graph2D)
        Graph2D->Chart2D1->chart().series(1, n).setLegendText(txtLegend[n]->text().toStdString());
}

void frmQGraph2D_Gestaltung::txtLegPoints_Change(int n)
{
    if (Graph2D)
        Graph2D->Chart2D1->chart().series(2, n).setLegendText(txtLegPoints[n]->text().toStdString());
}

void frmQGraph2D_Gestaltung::optLegOrient_Click(int index)
{
    if (Graph2D)
        Graph2D->Chart2D1->chart().legend().setOrientation(index == 0 ? LegendOrientation::Horizontal
                                                                      : LegendOrientation::Vertical);
}

void frmQGraph2D_Gestaltung::chkLegFrame_Click()
{
    if (Graph2D)
        Graph2D->Chart2D1->chart().legend().setBorder(chkLegFrame->isChecked() ? BorderType::Plain : BorderType::None);
}

void frmQGraph2D_Gestaltung::chkLegTransparent_Click()
{
    // Colors2D[7] keeps the last background picked in legendColor, so clearing the box brings that
    // colour back after the chart itself has held ColorTransparent.
    if (Graph2D)
        Graph2D->Chart2D1->chart().legend().setBackColor(chkLegTransparent->isChecked() ? ColorTransparent
                                                                                        : Colors2D[7]);
}

// The legend's background (member 7) or text colour (member 8): chart, run colours, swatch.
void frmQGraph2D_Gestaltung::legendColor(QPushButton* swatch, int member, bool text)
{
    // The background dialog starts from the stored colour, not from the chart, whose background
    // may be ColorTransparent at that moment.
    const std::optional<ChartColor> picked = PickColor(text ? BackColor(swatch) : Colors2D[member], this);
    // The window may close while the dialog is open, so Graph2D is tested again after it. Without
    // a picked colour or a chart, the stored colour and the swatch stay as they were.
    if (!picked || !Graph2D)
        return;
    ChartLegend legend = Graph2D->Chart2D1->chart().legend();
    if (text)
        legend.setTextColor(*picked);
    else
        legend.setBackColor(*picked);
    Colors2D[member] = *picked;
    SetBackColor(swatch, *picked);
}

void frmQGraph2D_Gestaltung::cmdLegBColor_Click()
{
    legendColor(cmdLegBColor, 7, false);
}

void frmQGraph2D_Gestaltung::cmdLegFColor_Click()
{
    legendColor(cmdLegFColor, 8, true);
}

void frmQGraph2D_Gestaltung::cmdLegFont_Click()
{
    if (!Graph2D)
        return;
    // This reference points into the chart's state and is used only to fill the dialog. After the
    // dialog the legend is fetched anew, since the chart may be gone by then.
    const LegendState& legend = Graph2D->Chart2D1->chart().state().legend;
    const std::optional<FontChoice> picked = PickFont({legend.font, legend.textColor}, this);
    if (!picked || !Graph2D)
        return;
    ChartLegend now = Graph2D->Chart2D1->chart().legend();
    ChartFont font = picked->font;
    // Must come before setFont, which would overwrite the strikeout being kept.
    font.strikeout = now.get().font.strikeout; // the legend's strikeout is not the dialog's
    now.setFont(font);
    now.setTextColor(picked->color);
}

void frmQGraph2D_Gestaltung::scrLegH_Change()
{
    if (!Graph2D)
        return;
    // The range is refreshed on each move because the chart area may have changed size, and it
    // comes before value() is read so that the position used lies within it. A width of 600 gives
    // positions 0 to 700.
    SetBarRange(scrLegH, 0, Graph2D->Chart2D1->chart().state().chartArea.width + 100, LegendBarStep);
    Graph2D->Chart2D1->chart().legend().setLeft(scrLegH->value());
}

void frmQGraph2D_Gestaltung::scrlegV_Change()
{
    if (!Graph2D)
        return;
    // The cast drops the fraction: with a chart area 400 high and a legend 60.8 high, the bar runs
    // from 0 to 340. A legend taller than the area gives a negative maximum, which SetBarRange
    // turns into the single position 0.
    const int legendHeight = static_cast<int>(Graph2D->Chart2D1->legendRect().height());
    SetBarRange(scrlegV, 0, Graph2D->Chart2D1->chart().state().chartArea.height - legendHeight, LegendBarStep);
    Graph2D->Chart2D1->chart().legend().setTop(scrlegV->value());
}

void frmQGraph2D_Gestaltung::cmdLegendInfo_Click()
{
    Ui().message("An entry is only made in the legend if a legend text \r\n"
                 "(at least 1 character long)  is entered for the curve or the maesuring point.\r\n"
                 "So if the entered legend text is deleted on the corresponding file sheet, \r\n"
                 "this line automatically disappears from the legend.",
                 "How ro remove a single legend entry", MsgIcon::Information);
}

// ---- Curve labels ----

void frmQGraph2D_Gestaltung::chkEinzelLabelSichtbar_Click(int n)
{
    if (!Graph2D)
        return;
    ChartLabel label = Graph2D->Chart2D1->chart().label(n);
    label.setShown(chkEinzelLabelSichtbar[n]->isChecked());
    // Uses the state read back from the chart after setShown, not the check box.
    EnableItem("mnuDelLabels", label.get().shown);
}

void frmQGraph2D_Gestaltung::txtLabel_Change(int n)
{
    if (Graph2D)
        Graph2D->Chart2D1->chart().label(n).setText(txtLabel[n]->text().toStdString());
}

void frmQGraph2D_Gestaltung::scrShiftLab_Change(int n)
{
    if (!Graph2D)
        return;
    ChartModel& c = Graph2D->Chart2D1->chart();
    c.setBatchUpdate(true);
    // Bar positions are point numbers counted from 1, so the maximum is the curve's point count.
    // An empty curve leaves only position 1, and points beyond 32767 cannot be reached with the
    // bar.
    SetBarRange(scrShiftLab[n], 1, c.series(1, n).pointCount(), LabelBarStep);
    // The argument order differs from series(1, n): here the curve comes first, then the point,
    // and the group last.
    c.label(n).setAttachPoint(n, scrShiftLab[n]->value(), 1);
    c.setBatchUpdate(false);
}

void frmQGraph2D_Gestaltung::chkLabelNotVisible_Click()
{
    const bool hidden = chkLabelNotVisible->isChecked();
    for (int n = 1; n <= MaxCurves; ++n) {
        if (Graph2D)
            Graph2D->Chart2D1->chart().label(n).setShown(!hidden);
        // Clearing a ticked box runs chkEinzelLabelSichtbar_Click, which hides the same label
        // again and disables the same menu item, so the nested call agrees with this loop.
        if (hidden)
            chkEinzelLabelSichtbar[n]->setChecked(false);
        EnableItem("mnuDelLabels", !hidden);
    }
}

void frmQGraph2D_Gestaltung::chkLabelFrame_Click()
{
    if (!Graph2D)
        return;
    // Stops at the last curve label, so the marker texts keep their borders.
    for (int n = 1; n <= MaxCurves; ++n)
        Graph2D->Chart2D1->chart().label(n).setBorder(chkLabelFrame->isChecked() ? BorderType::Plain : BorderType::None);
}

// The text or background colour of all 24 curve labels, started from the swatch's colour.
void frmQGraph2D_Gestaltung::labelsColor(QPushButton* swatch, bool text)
{
    const std::optional<ChartColor> picked = PickColor(BackColor(swatch), this);
    if (!picked || !Graph2D)
        return;
    ChartModel& c = Graph2D->Chart2D1->chart();
    // Opened only after the last early return, so each switch to true is matched by the switch
    // back to false at the end.
    c.setBatchUpdate(true);
    for (int n = 1; n <= MaxCurves; ++n) {
        if (text)
            c.label(n).setTextColor(*picked);
        else
            c.label(n).setBackColor(*picked);
    }
    SetBackColor(swatch, *picked);
    c.setBatchUpdate(false);
}

void frmQGraph2D_Gestaltung::cmdLabelFColor_Click()
{
    labelsColor(cmdLabelFColor, true);
}

void frmQGraph2D_Gestaltung::cmdLabelBColor_Click()
{
    labelsColor(cmdLabelBColor, false);
}

// The font and text colour of labels first to last, started from label first's. Each label
// keeps its own strikeout.
void frmQGraph2D_Gestaltung::labelsFont(int first, int last)
{
    if (!Graph2D)
        return;
    // The state's label array counts from 0 while label(n) counts from 1, so marker label 26 is
    // labels[25]. The reference must not be used after PickFont, because the chart may be closed
    // while the dialog is open.
    const LabelState& start = Graph2D->Chart2D1->chart().state().labels[first - 1];
    const std::optional<FontChoice> picked = PickFont({start.font, start.textColor}, this);
    if (!picked || !Graph2D)
        return;
    ChartModel& c = Graph2D->Chart2D1->chart();
    c.setBatchUpdate(true);
    for (int n = first; n <= last; ++n) {
        ChartFont font = picked->font;
        // Read for each label in turn, before setFont replaces its font, so a struck-out label
        // stays so beside plain ones.
        font.strikeout = c.label(n).get().font.strikeout;
        c.label(n).setFont(font);
        c.label(n).setTextColor(picked->color);
    }
    c.setBatchUpdate(false);
}

void frmQGraph2D_Gestaltung::cmdFontLabel_Click()
{
    labelsFont(1, MaxCurves);
}

// ---- Marker texts ----

void frmQGraph2D_Gestaltung::chkMarkerText_Click()
{
    if (!Graph2D)
        return;
    ChartModel& c = Graph2D->Chart2D1->chart();
    for (int n = FirstMarkerLabel; n <= LastMarkerLabel; ++n) {
        ChartLabel label = c.label(n);
        // Ticking the box puts the text on its point. Clearing it works out the side from the
        // label's rotation, which this handler never changes: horizontal text goes above the
        // point, any other rotation to the right. No earlier anchor is remembered, so one set
        // elsewhere is replaced.
        if (chkMarkerText->isChecked())
            label.setAnchor(LabelAnchor::OnPoint);
        else
            label.setAnchor(label.get().rotation == TextRotation::Horizontal ? LabelAnchor::Above : LabelAnchor::Right);
    }
}

void frmQGraph2D_Gestaltung::cmdMarkerSchrift_Click()
{
    labelsFont(FirstMarkerLabel, LastMarkerLabel);
}
