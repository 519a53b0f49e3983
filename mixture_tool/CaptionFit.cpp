/*
 * Measures how many pixels a control needs for a text and widens it where its own caption would be
 * cut. WidenToCaption reads the caption, asks CaptionWidth for the need and passes any growth on
 * to the neighbours it is given. The measuring functions change nothing, so a layout can try many
 * texts on one control before it places anything.
 */
#include "mixture_tool/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <memory>

namespace Bench9 {

namespace {

// Room beside the text, so that a caption never touches its frame.
constexpr int Breathing = 2;
// A line edit leaves this many pixels free on either side of its text.
constexpr int LineEditTextSpace = 2;

int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// A doubled ampersand is parked as character 1 while the single ones go, then comes back as one:
// "A && &B" is measured as "A & B".
QString withoutMnemonics(QString text)
{
    return text.replace("&&", QChar(1)).remove('&').replace(QChar(1), '&');
}

} // namespace

int CaptionWidth(const QWidget* control, const QString& text)
{
    const QFontMetrics metrics = control->fontMetrics();
    if (auto* button = qobject_cast<const QPushButton*>(control)) {
        const QStyle* style = button->style();
        return widestLine(metrics, withoutMnemonics(text)) + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
               + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) + Breathing;
    }
    if (qobject_cast<const QRadioButton*>(control) || qobject_cast<const QCheckBox*>(control)) {
        // Indicator, gap and text as such a button measures them for this caption.
        std::unique_ptr<QAbstractButton> probe;
        if (qobject_cast<const QRadioButton*>(control))
            probe = std::make_unique<QRadioButton>(text);
        else
            probe = std::make_unique<QCheckBox>(text);
        probe->setFont(control->font());
        return probe->sizeHint().width() + Breathing;
    }
    // The control's width less its contents rectangle is what frame and contents margins take,
    // whatever the label's present size.
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->width() - label->contentsRect().width() + widestLine(metrics, text) + Breathing;
    // Other controls report the width they have, so WidenToCaption leaves them alone.
    return control->width();
}

int ValueBoxWidth(const QLineEdit* box, const QString& text)
{
    const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    const QMargins margins = box->textMargins();
    return box->fontMetrics().horizontalAdvance(text) + 2 * (frame + LineEditTextSpace) + margins.left() + margins.right();
}

int WidenToCaption(QWidget* control, const QList<QWidget*>& toTheRight)
{
    QString caption;
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        caption = button->text();
    else if (auto* label = qobject_cast<QLabel*>(control))
        caption = label->text();
    // Never negative, so a control does not shrink: a need of 110 pixels at a width of 96 gives
    // 14, a need of 80 gives 0.
    const int extra = caption.isEmpty() ? 0 : std::max(0, CaptionWidth(control, caption) - control->width());
    if (extra == 0)
        return 0;
    control->resize(control->width() + extra, control->height());
    for (QWidget* neighbour : toTheRight)
        neighbour->move(neighbour->x() + extra, neighbour->y());
    return extra;
}

} // namespace Bench9
