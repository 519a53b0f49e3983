#include "common/ValueBoxWidth.h"

#include <QLineEdit>
#include <QStyle>

#include <algorithm>

namespace {

// QLineEdit leaves this many pixels free on either side of its text.
constexpr int LineEditTextSpace = 2;

} // namespace

void FitBoxToText(QLineEdit* box, const QString& text)
{
    const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    const QMargins margins = box->textMargins();
    const int width = box->fontMetrics().horizontalAdvance(text) + 2 * (frame + LineEditTextSpace) + margins.left() +
                      margins.right();
    box->setMinimumWidth(std::max(box->minimumWidth(), width));
}
