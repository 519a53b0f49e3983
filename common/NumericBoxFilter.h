// Key handling of a numeric text box: Ctrl+C and Ctrl+V pass, every other typed character
// goes through NumericKeyFilter (a comma becomes a point, refused keys are dropped), Enter
// calls onEnter instead of reaching the box, and the box selects its whole text when it
// gets the focus.
#pragma once

#include <QObject>

#include <functional>

class QLineEdit;

class NumericBoxFilter : public QObject {
public:
    NumericBoxFilter(QLineEdit* box, std::function<void()> onEnter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box_;
    std::function<void()> onEnter_;
};
