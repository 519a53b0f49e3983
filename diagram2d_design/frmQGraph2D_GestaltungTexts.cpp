// The text page: the header, the additional text (the chart's footer) and the two axis
// titles, each with its font and text colour, and for header and additional text their
// position, frame and background. TextDesignTarget says which text the page edits; for any
// other target the handlers write nothing. A line break is a CR inside the one-line box.
#include "diagram2d_design/frmQGraph2D_Gestaltung.h"

#include "diagram2d/WidgetColor.h"
#include "diagram2d/frmQGraph2D.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr QChar TypedLineBreak(0x7F); // what Ctrl+Enter types, turned into a CR at once
constexpr QChar LineBreak(0x0D);
constexpr int PositionMax = 800, PositionStep = 3;

// Ctrl+Enter in the text box types the line-break mark; Enter alone types nothing.
class LineBreakKey : public QObject {
public:
    explicit LineBreakKey(QLineEdit* box) : QObject(box), box_(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || !(key->modifiers() & Qt::ControlModifier))
            return false;
        box_->insert(QString(TypedLineBreak));
        return true;
    }

private:
    QLineEdit* box_;
};

// The header (target 1) or the footer (target 2) of the chart; nothing for other targets.
std::optional<ChartTextBox> TargetBox()
{
    if (!Graph2D)
        return std::nullopt;
    ChartModel& c = Graph2D->Chart2D1->chart();
    if (TextDesignTarget == 1)
        return c.header();
    if (TextDesignTarget == 2)
        return c.footer();
    return std::nullopt;
}

// The axis whose title is the target (3 "X", 4 "Y").
std::optional<ChartAxis> TargetAxis()
{
    if (!Graph2D || (TextDesignTarget != 3 && TextDesignTarget != 4))
        return std::nullopt;
    return Graph2D->Chart2D1->chart().axis(TextDesignTarget == 3 ? AxisId::X : AxisId::Y);
}

} // namespace

void frmQGraph2D_Gestaltung::connectTextControls()
{
    new LineBreakKey(schrift);
    connect(schrift, &QLineEdit::textChanged, this, [this] { schrift_Change(); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    connect(chkTextFrame, &QCheckBox::toggled, this, [this] { chkTextFrame_Click(); });
    connect(cmdSchriftHFarbe, &QPushButton::clicked, this, [this] { cmdSchriftHFarbe_Click(); });
    connect(cmdFont, &QPushButton::clicked, this, [this] { cmdFont_Click(); });
    connect(cmdHeaderDesign, &QPushButton::clicked, this, [this] { cmdHeaderDesign_Click(); });
    connect(cmdZusatzzeileDesign, &QPushButton::clicked, this, [this] { cmdZusatzzeileDesign_Click(); });
}

void frmQGraph2D_Gestaltung::cmdHeaderDesign_Click()
{
    if (Graph2D)
        Graph2D->mnuTextDesign_Click(1);
}

void frmQGraph2D_Gestaltung::cmdZusatzzeileDesign_Click()
{
    if (Graph2D)
        Graph2D->mnuTextDesign_Click(2);
}

void frmQGraph2D_Gestaltung::schrift_Change()
{
    const QString text = schrift->text();
    if (text.contains(TypedLineBreak)) {
        QString broken = text;
        broken.replace(TypedLineBreak, LineBreak);
        schrift->setText(broken); // runs this handler once more, which writes the text
        schrift->end(false);
        return;
    }
    schrift->setToolTip(QStringLiteral("add a new line: <Ctrl><Enter>"));
    const std::string value = text.toStdString();
    if (std::optional<ChartTextBox> box = TargetBox()) {
        box->setText(value);
        if (TextDesignTarget == 2)
            Graph2D->enableItem(QStringLiteral("mnuAddText"), box->get().text.empty());
    } else if (std::optional<ChartAxis> axis = TargetAxis()) {
        schrift->setToolTip(QString());
        axis->setTitle(value);
    }
}

void frmQGraph2D_Gestaltung::HScroll1_Change()
{
    HScroll1->setRange(0, PositionMax);
    HScroll1->setSingleStep(PositionStep);
    if (std::optional<ChartTextBox> box = TargetBox())
        box->setLeft(HScroll1->value());
}

void frmQGraph2D_Gestaltung::VScroll1_Change()
{
    VScroll1->setRange(0, PositionMax);
    VScroll1->setSingleStep(PositionStep);
    if (std::optional<ChartTextBox> box = TargetBox())
        box->setTop(VScroll1->value());
}

void frmQGraph2D_Gestaltung::chkTextFrame_Click()
{
    if (std::optional<ChartTextBox> box = TargetBox())
        box->setBorder(chkTextFrame->isChecked() ? BorderType::Plain : BorderType::None);
}

void frmQGraph2D_Gestaltung::cmdSchriftHFarbe_Click()
{
    const std::optional<ChartTextBox> box = TargetBox();
    const ChartColor start = box ? box->get().backColor : BackColor(cmdSchriftHFarbe);
    const std::optional<ChartColor> picked = PickColor(start, this);
    if (!picked)
        return;
    // The window may have closed while the dialog was open: ask for the text again.
    if (std::optional<ChartTextBox> now = TargetBox())
        now->setBackColor(*picked);
    SetBackColor(cmdSchriftHFarbe, *picked);
}

void frmQGraph2D_Gestaltung::cmdFont_Click()
{
    if (!Graph2D)
        return;
    const ChartModel& chart = Graph2D->Chart2D1->chart();
    Graph2D->Chart2D1->chart().setBatchUpdate(true);
    if (std::optional<ChartTextBox> box = TargetBox()) {
        lastFont_ = {box->get().font, box->get().textColor};
    } else if (std::optional<ChartAxis> axis = TargetAxis()) {
        const AxisState& a = axis->get();
        lastFont_ = {a.titleFont, a.lineColorAutomatic ? chart.state().chartArea.foreground : a.lineColor};
    }
    const std::optional<FontChoice> picked = PickFont(lastFont_, this);
    if (picked) {
        lastFont_ = *picked;
        if (std::optional<ChartTextBox> box = TargetBox()) {
            box->setFont(picked->font);
            box->setTextColor(picked->color);
        } else if (std::optional<ChartAxis> axis = TargetAxis()) {
            axis->setTitleFont(picked->font);
            ChartFont numbers = axis->get().numberFont;
            numbers.face = picked->font.face;
            axis->setNumberFont(numbers);
            axis->setLineColor(picked->color);
        }
    }
    if (Graph2D) // the window may have closed while the dialog was open
        Graph2D->Chart2D1->chart().setBatchUpdate(false);
}
