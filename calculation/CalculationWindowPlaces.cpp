#include "calculation/CalculationWindowPlaces.h"

#include "calculation/frmKessel.h"
#include "calculation/frmQCalcOut.h"
#include "common/ScreenFit.h"
#include "common/WindowPlacement.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

namespace {

// A loaded window other than dialog that the user sees.
template <class Window>
const Window* Beside(const QWidget* dialog, const Window* window)
{
    return window && window != dialog && window->isVisible() ? window : nullptr;
}

void MoveClear(QWidget* dialog)
{
    QList<QRect> result, resultControls, tank, tankInSight;
    if (const frmQCalcOut* window = Beside(dialog, LoadedResultWindow())) {
        result << RectInWorkingArea(window, window);
        // The report is read after every calculation.
        resultControls = ResultWindowControls(window) << RectInWorkingArea(window, window->Liste);
    }
    if (const frmKessel* view = Beside(dialog, LoadedTankView())) {
        tank << RectInWorkingArea(view, view);
        tankInSight << RectInWorkingArea(view, view, view->legendAndPedestal());
    }
    const QRect frame = RectInWorkingArea(dialog, dialog);
    const QRect area = WorkingArea(dialog);
    for (const QList<QRect>& avoid :
         {result + tank, resultControls + tank, resultControls + tankInSight, tankInSight}) {
        if (const std::optional<QRect> place = NearestFreePlace(frame.size(), frame.topLeft(), area, avoid)) {
            MoveWorkingWindow(dialog, place->topLeft());
            return;
        }
    }
}

} // namespace

QList<QRect> ResultWindowControls(const QWidget* result)
{
    QList<QRect> controls;
    for (const QWidget* control : result->findChildren<QWidget*>()) {
        const bool kept = qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QLineEdit*>(control) ||
                          qobject_cast<const QGroupBox*>(control);
        if (kept && control->isVisibleTo(result))
            controls << RectInWorkingArea(result, control);
    }
    return controls;
}

void MoveClearOfCalculationWindows(QWidget* dialog)
{
    // Among the windows as they are once the user's action is through: the start of a tank
    // calculation closes the result window it opened before the tank input.
    QTimer::singleShot(0, dialog, [dialog] {
        if (dialog->isVisible())
            MoveClear(dialog);
    });
}
