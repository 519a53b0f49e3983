// The 3D window's text panel: header, additional text (the footer) and the three axis
// titles, with their fonts, colours, frame and place.
#include "diagram3d/frmGraph3D.h"

#include "diagram3d/FloatingPanel.h"
#include "diagram3d/Graph3DWidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The panel's item numbers: 1 and 2 are these texts, 3 to 5 the axis titles X, Y and Z.
// TextDesignItem holds the current one.
constexpr int HeaderText = 1, FooterText = 2;
constexpr int MaxTextPosition = 800, TextPositionStep = 3; // chart pixels

// Indexed by item number minus 1, so the order must match the numbering: item 4 takes the fourth
// caption, the Y axis.
const char* const TextCaptions[] = {"Design of the Header", "Design of the additional text", "Design of X-axis text",
                                    "Design of Y-axis text", "Design of Z-axis text"};

// The chart separates lines by a carriage return; the box shows them as lines.
QString ShownLines(const QString& chartText)
{
    QString shown = chartText;
    // The pair must be replaced first. "A\r\nB" becomes "A\nB"; with single carriage returns
    // replaced first it would become "A\n\nB" and show an empty line.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// The way back from the box to the chart: each line break becomes a single carriage return.
QString ChartLines(const QString& shown)
{
    QString text = shown;
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return text;
}

} // namespace

// Builds one panel that serves all five texts. The controls write straight into the chart's
// settings through their handlers, which find their target by TextDesignItem, so
// mnuTextDesign_Click must set that before the panel is used.
void frmGraph3D::buildTextPanel()
{
    fraSchrift = new FloatingPanel(QString::fromLatin1(TextCaptions[0]), Chart3D1);
    fraSchrift->setObjectName(QStringLiteral("fraSchrift"));
    QVBoxLayout* body = fraSchrift->body();
    schrift = new QPlainTextEdit(fraSchrift);
    schrift->setObjectName(QStringLiteral("schrift"));
    // Tab moves on to the next control instead of entering a tab character into the chart text.
    schrift->setTabChangesFocus(true);
    schrift->setFixedHeight(schrift->fontMetrics().lineSpacing() * 4);
    // Sends the box's key presses through eventFilter first, which decides what Enter does.
    schrift->installEventFilter(this);
    body->addWidget(schrift);
    connect(schrift, &QPlainTextEdit::textChanged, this, [this] { schrift_Change(); });

    auto* style = new QHBoxLayout;
    body->addLayout(style);
    cmdFont = AddButton(style, "cmdFont", QStringLiteral("Font"), [this] { cmdFont_Click(); });
    cmdSchriftVFarbe = AddButton(style, "cmdSchriftVFarbe", QStringLiteral("Text Color"),
                                 [this] { cmdSchriftVFarbe_Click(); });
    cmdSchriftHFarbe = AddButton(style, "cmdSchriftHFarbe", QStringLiteral("Background Color"),
                                 [this] { cmdSchriftHFarbe_Click(); });
    chkTextFrame = AddCheck(body, "chkTextFrame", QStringLiteral("Framed"), [this] { chkTextFrame_Click(); });

    fraTextShift = new QGroupBox(QStringLiteral("Position"), fraSchrift);
    fraTextShift->setObjectName(QStringLiteral("fraTextShift"));
    auto* position = new QVBoxLayout(fraTextShift);
    HScroll1 = AddStepBox(position, "HScroll1", QStringLiteral("Left"), 0, MaxTextPosition, TextPositionStep,
                          [this] { HScroll1_Change(); });
    VScroll1 = AddStepBox(position, "VScroll1", QStringLiteral("Top"), 0, MaxTextPosition, TextPositionStep,
                          [this] { VScroll1_Change(); });
    body->addWidget(fraTextShift);
    auto* close = new QHBoxLayout;
    body->addLayout(close);
    close->addStretch();
    cmdSchriftFertig = AddButton(close, "cmdSchriftFertig", QStringLiteral("Close"), [this] { cmdSchriftFertig_Click(); });
    fraSchrift->fitContents();
}

// The header or the footer the panel edits; nullptr for an axis title.
ChartText3D* frmGraph3D::editedText()
{
    if (TextDesignItem == HeaderText)
        return &Chart3D1->settings().header;
    if (TextDesignItem == FooterText)
        return &Chart3D1->settings().footer;
    return nullptr;
}

// The axis whose title the panel edits, or nullptr for header and footer. Items 3 to 5 map to axes
// 0 to 2: item 4 gives axes[1], the Y axis.
Axis3D* frmGraph3D::editedAxis()
{
    if (TextDesignItem < 3 || TextDesignItem > 5)
        return nullptr;
    return &Chart3D1->settings().axes[TextDesignItem - 3];
}

// Filling the panel shows the text as it stands and changes nothing of it, also where its
// place or frame lies beyond what the controls offer.
void frmGraph3D::mnuTextDesign_Click(int index)
{
    // Set before anything is filled in, because editedText, editedAxis and the change handlers
    // called below depend on it. The index must lie between 1 and 5: it also selects the caption,
    // and the axis branch uses editedAxis() without a test.
    TextDesignItem = index;
    cmdSchriftVFarbe->setEnabled(true);
    cmdSchriftHFarbe->setEnabled(true);
    showPanel(fraSchrift, cmdSchriftFertig);
    // An earlier call for an axis title may have left these disabled.
    for (QWidget* control : std::initializer_list<QWidget*>{VScroll1, HScroll1, fraTextShift, chkTextFrame})
        control->setEnabled(true);
    fraSchrift->setCaption(QString::fromLatin1(TextCaptions[index - 1]));
    QString text;
    if (const ChartText3D* chartText = editedText()) {
        // The position boxes accept only 0 to 800. Without the blocked signals, a text standing at
        // 900 would be cut to 800 in the box and the handler would write 800 back to the chart.
        // The blockers last until the end of this branch.
        const QSignalBlocker blockTop(VScroll1), blockLeft(HScroll1), blockFrame(chkTextFrame);
        VScroll1->setValue(chartText->location.y());
        HScroll1->setValue(chartText->location.x());
        // Any border style other than None shows as framed; since the signal is blocked, showing
        // it does not replace that style.
        chkTextFrame->setChecked(chartText->borderStyle != BorderStyle::None);
        text = chartText->text;
    } else {
        text = editedAxis()->title;
        // Axis titles have no background, frame or position of their own here; only text, font and
        // text colour remain available.
        for (QWidget* control :
             std::initializer_list<QWidget*>{cmdSchriftHFarbe, VScroll1, HScroll1, fraTextShift, chkTextFrame})
            control->setEnabled(false);
    }
    // This signal is not blocked: it runs schrift_Change, which sets the tooltip to suit the item.
    schrift->setPlainText(ShownLines(text));
    schrift->moveCursor(QTextCursor::End);
    schrift->setFocus(Qt::OtherFocusReason);
    fraSchrift->fitContents();
}

// Runs on each edit and also when mnuTextDesign_Click fills the box. The text goes to the header,
// the footer or the axis title at once, and is assigned only if it differs from what is there.
void frmGraph3D::schrift_Change()
{
    schrift->setToolTip(QStringLiteral("Add a new Line by <Ctrl><Enter>"));
    const QString text = ChartLines(schrift->toPlainText());
    if (ChartText3D* chartText = editedText()) {
        if (chartText->text != text)
            chartText->text = text;
    } else if (Axis3D* axis = editedAxis()) {
        // The hint on new lines is offered for header and footer only, so it is taken away again
        // for an axis title.
        schrift->setToolTip(QString());
        if (axis->title != text)
            axis->title = text;
    }
}

// Ctrl+Enter starts a new line; Enter alone does nothing in the box.
bool frmGraph3D::eventFilter(QObject* watched, QEvent* event)
{
    // Both the main Enter key and the one on the number pad are caught. Returning true keeps the
    // key from the text box, so the line break inserted for Ctrl+Enter is the only one; other keys
    // go on to the box as usual.
    if (watched == schrift && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ControlModifier)
                schrift->insertPlainText(QStringLiteral("\n"));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The axis texts share one font: titles and numbers of all three axes.
void frmGraph3D::cmdFont_Click()
{
    Chart3D1->setBatchUpdate(true);
    ChartText3D* chartText = editedText();
    // For an axis title the dialog starts from the X axis title's font, whichever axis is being
    // edited, as the choice goes to all three.
    QFont chosen = chartText ? chartText->font : Chart3D1->settings().axes[Axis3DIndex::X].titleFont;
    if (ChooseFont(this, chosen)) {
        // Copies only family, size, italic and bold; other properties of the target font stay as
        // they are.
        auto apply = [&chosen](QFont& font) {
            font.setFamily(chosen.family());
            font.setPointSizeF(chosen.pointSizeF());
            font.setItalic(chosen.italic());
            font.setBold(chosen.bold());
        };
        if (chartText) {
            apply(chartText->font);
        } else {
            for (Axis3D& axis : Chart3D1->settings().axes) {
                apply(axis.titleFont);
                apply(axis.numberFont);
            }
        }
    }
    Chart3D1->setBatchUpdate(false);
}

// The dialog starts from black, not from the present colour. For an axis title the colour goes to
// the chart area's foreground, so it is not limited to the one axis being edited.
void frmGraph3D::cmdSchriftVFarbe_Click()
{
    QColor colour(0, 0, 0);
    if (!ChooseColor(this, colour))
        return;
    if (ChartText3D* chartText = editedText())
        chartText->textColor = colour;
    else
        Chart3D1->settings().chartArea.foreground = colour;
}

void frmGraph3D::cmdSchriftHFarbe_Click()
{
    ChartText3D* chartText = editedText();
    if (!chartText)
        return;
    // An invalid colour means no background has been set; the dialog then starts from white. The
    // white is only a starting value and is not stored unless a colour is chosen.
    QColor colour = chartText->backgroundColor.isValid() ? chartText->backgroundColor : QColor(Qt::white);
    if (ChooseColor(this, colour))
        chartText->backgroundColor = colour;
}

// Knows only framed and not framed, so using the box replaces any other border style the text had.
void frmGraph3D::chkTextFrame_Click()
{
    if (ChartText3D* chartText = editedText())
        chartText->borderStyle = chkTextFrame->isChecked() ? BorderStyle::Framed : BorderStyle::None;
}

// Moves the text sideways only; its vertical place is left to VScroll1_Change. Does nothing for an
// axis title.
void frmGraph3D::HScroll1_Change()
{
    if (ChartText3D* chartText = editedText())
        chartText->location.setX(HScroll1->value());
}

void frmGraph3D::VScroll1_Change()
{
    if (ChartText3D* chartText = editedText())
        chartText->location.setY(VScroll1->value());
}

// Nothing is left to apply: each edit is already in the chart's settings, and closing does not
// take it back.
void frmGraph3D::cmdSchriftFertig_Click()
{
    fraSchrift->hide();
}
