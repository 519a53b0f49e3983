/*
 * Keeps word wrap on while asking for the unwrapped text's width, with the height that this width
 * needs.
 */
#include "common/WrappingLabel.h"

WrappingLabel::WrappingLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setWordWrap(true);
}

QSize WrappingLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    const int width = fontMetrics().size(0, text()).width() + 2 * margin() + margins.left() + margins.right();
    return {width, heightForWidth(width)};
}
