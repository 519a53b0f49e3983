// A label that shows its text on one line where there is room and wraps it at blanks where
// there is not (a narrow window, a high dpi). QLabel's own word wrap asks for a narrow block
// even where the line would fit.
#pragma once

#include <QLabel>

class WrappingLabel : public QLabel {
public:
    explicit WrappingLabel(const QString& text = QString(), QWidget* parent = nullptr);
    // The text on one line (its longest line), inside the label's margins.
    QSize sizeHint() const override;
};
