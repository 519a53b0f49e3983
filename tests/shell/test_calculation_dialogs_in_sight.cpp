// The dialog the user calculates from, on the sample project (propane, Peng-Robinson) with the
// main window maximized on a 1280 x 800 screen at 96 and at 144 dpi: after "Calculate" it is
// still in sight above the result window (and the tank view), the active window with the
// keyboard for the next input, and where the area leaves room its frame covers nothing of the
// result window and the tank view, else none of the result window's report, buttons, boxes and
// frames; the tank view's legend and pedestal stay in sight in any case, also when the user has
// dragged the tank input over them. (The direct input used to vanish behind the result window,
// and the tank input stayed over the tank view's legend and pedestal.)
#include "MainProgramTestSupport.h"
#include "UserInput.h"
#include "WindowFitChecks.h"

#include "calculation/frmCalcIn.h"
#include "calculation/frmIsoCalc.h"
#include "calculation/frmKessel.h"
#include "calculation/frmParinput.h"
#include "calculation/frmQCalcOut.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// A rectangle of a working window's control (or of the window itself) in the area's
// coordinates, where the subwindows stand.
QRect AreaRect(const QWidget* widget, const QRect& rect)
{
    const QWidget* sub = widget;
    while (sub && !qobject_cast<const QMdiSubWindow*>(sub))
        sub = sub->parentWidget();
    return sub ? rect.translated(widget->mapTo(sub->parentWidget(), QPoint(0, 0))) : QRect();
}

// Whether a frame of size can stand somewhere in area without covering any of avoid (every
// fourth pixel tried).
bool RoomFor(const QSize& size, const QRect& area, const QList<QRect>& avoid)
{
    for (int top = area.top(); top + size.height() <= area.bottom() + 1; top += 4)
        for (int left = area.left(); left + size.width() <= area.right() + 1; left += 4) {
            const QRect place(QPoint(left, top), size);
            if (std::none_of(avoid.begin(), avoid.end(), [&](const QRect& r) { return r.intersects(place); }))
                return true;
        }
    return false;
}

class CalculationDialogInSight : public MainProgram, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        if (WindowFit::ScreenDpiOfThisRun() == 0)
            GTEST_SKIP() << "runs on the screens of CalculationDialogsInSight.*";
        MainProgram::SetUp();
        startMaximized({programFile("Sample.QC6")});
        closeProjectInformation();
    }

    // The state typed into the direct input's visible boxes, one after the other, and
    // calculated with Alt+C.
    void calculateState(frmParinput* input, const QStringList& values) const
    {
        ASSERT_NE(input, nullptr);
        for (int i = 0; i < 4; ++i)
            if (input->par[i]->isVisible())
                TypeInto(input->par[i], values[i]);
        PressKey(Qt::Key_C, QStringLiteral("c"), Qt::AltModifier);
        settle();
    }

    // A tank of 1 m^3 at 300 K with the mass typed, calculated.
    static void calculateTank(frmParinput* input, const char* mass)
    {
        for (const auto& [box, value] : {std::pair{0, "1"}, {1, mass}, {3, "300"}})
            TypeInto(input->par[box], QString::fromLatin1(value));
        ClickInto(input->cmdParameter_OK); // "Calculate"
        settle();
    }

    // The calculation of the case, up to its dialog's "Calculate"; the dialog.
    QWidget* calculate(const std::string& which)
    {
        const QStringList state = {"300", "1000", "", ""};
        if (which == "DirectInput") {
            answers = {QMessageBox::No}; // T-p: no VLE
            choose("mnuCalc(2)");        // T, p => rho
            calculateState(LoadedDirectInput(), state);
            return LoadedDirectInput();
        }
        if (which == "ConceptDialog") {
            choose("mnuCalc(5)"); // T => p(LV), GLOBAL or PARTIAL
            if (frmCalcIn* conceptDialog = LoadedConceptDialog())
                ClickInto(conceptDialog->OK); // "Continue >"
            settle();
            calculateState(LoadedDirectInput(), state);
            return LoadedDirectInput();
        }
        if (which.starts_with("TankInput")) {
            choose("mnuCalc(15)"); // tank, GLOBAL
            frmParinput* input = LoadedDirectInput();
            if (!input)
                return nullptr;
            ClickInto(input->optm_n[0]); // by mass
            calculateTank(input, "250");
            if (which == "TankInputDraggedOverTheTankView" && LoadedTankView()) {
                // The next tank is calculated with the input dragged over the tank view's legend.
                frameOf("frmParinput")->move(LegendAndPedestal(LoadedTankView()).topLeft());
                calculateTank(input, "100");
            }
            return input;
        }
        choose("mnuCalc(11)"); // thermodynamic functions
        calculateState(LoadedDirectInput(), state);
        if (frmQCalcOut* result = LoadedResultWindow())
            ClickInto(result->cmdIsoCalc);
        settle();
        frmIsoCalc* iso = LoadedIsoCalculator();
        if (!iso)
            return nullptr;
        TypeInto(iso->txtTpVorgabe, QStringLiteral("320"));
        ClickInto(iso->cmdCalc);
        settle();
        return iso;
    }

    // The result window's report, buttons, boxes and frames.
    static QList<QRect> ResultControls(const frmQCalcOut* result)
    {
        QList<QRect> controls;
        for (const QWidget* control : result->findChildren<QWidget*>())
            if ((qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QLineEdit*>(control) ||
                 qobject_cast<const QGroupBox*>(control) || qobject_cast<const QPlainTextEdit*>(control)) &&
                control->isVisible())
                controls << AreaRect(control, control->rect());
        return controls;
    }
    // The tank view's legend (boxes from 3 % of its width and half its height) and pedestal
    // (down to 81.5 % of its height and out to 75 % of its width).
    static QRect LegendAndPedestal(const frmKessel* tank)
    {
        const double w = tank->width(), h = tank->height();
        return AreaRect(tank, QRectF(QPointF(0.03 * w, 0.50 * h), QPointF(0.75 * w, 0.815 * h)).toAlignedRect());
    }
};

TEST_P(CalculationDialogInSight, AfterCalculatingTheDialogStaysInSightWithTheKeyboard)
{
    QWidget* dialog = calculate(GetParam());
    ASSERT_NE(dialog, nullptr);
    frmQCalcOut* result = LoadedResultWindow();
    ASSERT_NE(result, nullptr);
    const frmKessel* tank = LoadedTankView();
    ASSERT_EQ(tank != nullptr, std::string(GetParam()).starts_with("TankInput"));

    QMdiSubWindow* frame = qobject_cast<QMdiSubWindow*>(dialog->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(area()->activeSubWindow(), frame);
    EXPECT_TRUE(dialog->isAncestorOf(QApplication::focusWidget()));
    const QList<QMdiSubWindow*> stacking = area()->subWindowList(QMdiArea::StackingOrder);
    for (const QWidget* below : {static_cast<const QWidget*>(result), static_cast<const QWidget*>(tank)}) {
        if (below) {
            EXPECT_GT(stacking.indexOf(frame), stacking.indexOf(qobject_cast<QMdiSubWindow*>(below->parentWidget())))
                << below->objectName().toStdString() << " lies above the dialog";
        }
    }

    // What the dialog's frame must leave free: all where the area has room for that, else less.
    const QList<QRect> wholeResult = {result->parentWidget()->geometry()};
    const QList<QRect> controls = ResultControls(result);
    QList<QRect> wholeTank, tankInSight;
    if (tank) {
        wholeTank << tank->parentWidget()->geometry();
        tankInSight << LegendAndPedestal(tank);
    }
    const QRect placed = frame->geometry();
    for (const QList<QRect>& free :
         {wholeResult + wholeTank, controls + wholeTank, controls + tankInSight, tankInSight}) {
        if (!RoomFor(placed.size(), areaRect(), free))
            continue;
        for (const QRect& covered : free)
            EXPECT_FALSE(covered.intersects(placed))
                << "at " << WindowFit::ScreenDpiOfThisRun() << " dpi the dialog at " << placed.x() << "," << placed.y()
                << " " << placed.width() << "x" << placed.height() << " covers " << covered.x() << "," << covered.y()
                << " " << covered.width() << "x" << covered.height();
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, CalculationDialogInSight,
                         ::testing::Values("DirectInput", "ConceptDialog", "TankInput",
                                           "TankInputDraggedOverTheTankView", "IsoCalculator"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace

TEST(CalculationDialogsInSight, OnA1280x800ScreenAt96And144Dpi)
{
    if (WindowFit::ScreenDpiOfThisRun() != 0)
        GTEST_SKIP() << "this is a run on another screen";
    const QString failed = WindowFit::FailedLaptopRuns(QStringLiteral("EveryDialog/CalculationDialogInSight.*"));
    EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
}
