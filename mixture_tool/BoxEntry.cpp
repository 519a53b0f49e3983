#include "mixture_tool/BoxEntry.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace Bench9 {

namespace {

// Lives as a child of the box, so it goes with it.
class ValueSelection : public QObject {
public:
    ValueSelection(QLineEdit* box, QWidget* focusTaker) : QObject(box), box_(box)
    {
        box->installEventFilter(this);
        if (focusTaker != box)
            focusTaker->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // Once the focus change has settled: the click that gave the focus would put the
            // cursor where it landed instead.
            QTimer::singleShot(0, box_, [box = box_] { box->selectAll(); });
        } else if (event->type() == QEvent::MouseButtonRelease && watched == box_ &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !box_->hasSelectedText()) {
            // A click without a drag: the press has put the cursor where it landed.
            box_->selectAll();
        }
        return false;
    }

private:
    QLineEdit* box_;
};

} // namespace

void SelectValueOnEntry(QLineEdit* box)
{
    new ValueSelection(box, box);
}

void SelectValueOnEntry(QComboBox* combo)
{
    new ValueSelection(combo->lineEdit(), combo);
}

} // namespace Bench9
