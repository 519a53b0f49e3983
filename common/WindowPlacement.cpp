#include "common/WindowPlacement.h"

#include "common/ScreenFit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

std::map<std::string, WindowPosition> WindowPos;
WorkingWindowServices WorkingWindowHooks;

namespace {

constexpr double TwipsPerInch = 1440;

double Dpi(const QWidget* widget)
{
    const int dpi = widget->logicalDpiY();
    return dpi > 0 ? dpi : 96;
}

// The widget that stands for window on screen: its place in the frame, or itself.
QWidget* FrameOf(const QWidget* window)
{
    QWidget* self = const_cast<QWidget*>(window);
    return window->isWindow() || !window->parentWidget() ? self : window->parentWidget();
}

// Where a frame must lie: the main window's frame area, or the screen of a window on its own.
QRect AreaFor(const QWidget* frame)
{
    if (!frame->isWindow())
        return WorkingWindowHooks.frameArea ? WorkingWindowHooks.frameArea() : QRect();
    const QScreen* screen = frame->screen() ? frame->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The size a window asks for: what it was given, or what its contents would like, and at
// least what its controls need.
QSize OwnSize(const QWidget* window)
{
    const QSize asked = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
    return asked.expandedTo(ContentsMinimum(window));
}

// Title bar and borders: what the frame adds around the window. A subwindow holds the window
// inside its margins, which it may not fill yet: a window of fixed size without a layout has
// no size hint, and the area gave its new subwindow a size of its own.
QSize Decoration(const QWidget* frame, const QWidget* window)
{
    if (frame == window)
        return frame->frameGeometry().size() - window->size();
    return frame->size() - frame->contentsRect().size();
}

// Moves and resizes a frame (a window's own frame: its corner and outer size) to rect.
void SetFrameRect(QWidget* frame, const QRect& rect)
{
    frame->move(rect.topLeft());
    frame->resize(rect.size() - (frame->frameGeometry().size() - frame->size()));
}

// A window in the frame stands in a subwindow, which lays it out once shown; a window on its
// own is shown after it has been placed.
void ShowInFrame(QWidget* frame, QWidget* window)
{
    if (frame == window)
        return;
    window->show();
    frame->show();
}

// Another working window fills the frame area: one opened now fills it as well, as a child of
// an MDI frame does, instead of standing over it with the other showing behind.
bool AnotherFillsTheArea(const QWidget* frame)
{
    const auto* sub = qobject_cast<const QMdiSubWindow*>(frame);
    if (!sub || !sub->mdiArea())
        return false;
    const QList<QMdiSubWindow*> others = sub->mdiArea()->subWindowList();
    return std::any_of(others.begin(), others.end(), [sub](const QMdiSubWindow* other) {
        return other != sub && other->isVisible() && other->isMaximized();
    });
}

void Activate(QWidget* frame)
{
    frame->raise();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    else
        frame->activateWindow();
}

} // namespace

void SetDefaultWindowPositions(int screenWidth)
{
    // Positions are ints, not 16-bit: a wide screen is more than 32767 twips across.
    WindowPos = {
        {"frmQTextEdit", {5260, 60}},
        {TextViewProjectInfoKey, {screenWidth / 2 - 4300, 100}},
        {"frmQXYEdit", {7000, 300}},
        {"frmQModell", {40, 0}},
        {"frmQGraph2D", {7000, 480, 15000, 9400}},
        {Graph2DFromDataKey, {16000, 800, 6960, 5300}},
        {"frmGraph3D", {7300, 600}},
        {"frmTpVSInputBox", {7000, 100}},
        {"frmQFitting", {0, 2300}},
        {"frmInputProzessLinien", {7000, 100}},
        {"frmQCalcOut", {12800, 2360}},
        {"frmParinput", {9580, 4000}},
        {"frmQOptions", {7000, 0}},
        {"frmKessel", {screenWidth - 5500, 10}},
        {"frmIsoCalc", {8664, 5200}},
        {"frmQStoffWahl", {0, 400}},
        {"frmTpRhoEdit", {5000, 400}},
        {"frmJOBACK", {16024, 500}},
        {"frmBParInput", {7500, 3000}},
        {"frmCalcIn", {0, 250}},
        {"frmCEOSDiagnose", {6000, 2500}},
        {"frmReferenz", {0, 0}},
        {"frmQCmnDlg", {20, 216}},
        {"frmQBankEdit", {7488, 400}},
    };
}

QRect KeptInside(QRect rect, const QRect& area)
{
    if (area.isEmpty())
        return rect;
    rect.setWidth(std::min(rect.width(), area.width()));
    rect.setHeight(std::min(rect.height(), area.height()));
    rect.moveLeft(std::clamp(rect.left(), area.left(), area.right() + 1 - rect.width()));
    rect.moveTop(std::clamp(rect.top(), area.top(), area.bottom() + 1 - rect.height()));
    return rect;
}

int TwipsToPixels(int twips, double dotsPerInch)
{
    return static_cast<int>(std::lround(twips * dotsPerInch / TwipsPerInch));
}

int PixelsToTwips(int pixels, double dotsPerInch)
{
    return static_cast<int>(std::lround(pixels * TwipsPerInch / dotsPerInch));
}

int TwipsToPixels(int twips, const QWidget* widget)
{
    return TwipsToPixels(twips, Dpi(widget));
}

int PixelsToTwips(int pixels, const QWidget* widget)
{
    return PixelsToTwips(pixels, Dpi(widget));
}

void ShowWorkingWindow(const QString& name, QWidget* window, const WindowPosition& pos)
{
    const QSize ownSize = OwnSize(window); // before the frame lays the window out
    QWidget* adopted = WorkingWindowHooks.adopt ? WorkingWindowHooks.adopt(window) : nullptr;
    QWidget* frame = adopted ? adopted : window;
    RegisterWorkingWindow(name, window);
    if (!frame->isHidden() && !window->isHidden()) { // already open: it stays where the user has it
        Activate(frame);
        return;
    }
    const bool fillsTheArea = AnotherFillsTheArea(frame); // before showing moves that state
    ShowInFrame(frame, window);
    if (frame->isMaximized())
        frame->showNormal(); // the area filled it on showing it: first its own place and size

    const QSize decoration = Decoration(frame, window);
    QSize size = ownSize + decoration;
    if (pos.Width > 0)
        size.setWidth(TwipsToPixels(pos.Width, frame));
    if (pos.Height > 0)
        size.setHeight(TwipsToPixels(pos.Height, frame));
    const QRect rect = KeptInside(window, QRect(QPoint(TwipsToPixels(pos.Left, frame), TwipsToPixels(pos.Top, frame)), size),
                                  AreaFor(frame));
    SetFrameRect(frame, rect); // the frame's corner, for a window on its own as well
    frame->show();
    window->show();
    if (fillsTheArea)
        frame->showMaximized(); // its place and size above come back when it is restored
    Activate(frame);
}

void FitWorkingWindow(QWidget* window)
{
    QWidget* frame = FrameOf(window);
    const QRect now = frame->frameGeometry();
    const QRect fitted = KeptInside(window, QRect(now.topLeft(), now.size() + ContentsGrowth(window)), AreaFor(frame));
    if (fitted != now)
        SetFrameRect(frame, fitted);
}

QRect WorkingArea(const QWidget* window)
{
    return AreaFor(FrameOf(window));
}

QRect RectInWorkingArea(const QWidget* window, const QWidget* widget)
{
    if (widget == window)
        return FrameOf(window)->frameGeometry();
    return RectInWorkingArea(window, widget, widget->rect());
}

QRect RectInWorkingArea(const QWidget* window, const QWidget* widget, const QRect& rect)
{
    const QWidget* frame = FrameOf(window);
    if (frame->isWindow())
        return rect.translated(widget->mapToGlobal(QPoint(0, 0)));
    return rect.translated(widget->mapTo(frame, QPoint(0, 0)) + frame->pos());
}

void MoveWorkingWindow(QWidget* window, const QPoint& topLeft)
{
    FrameOf(window)->move(topLeft);
}

WindowPosition WorkingWindowRect(const QWidget* window)
{
    const QRect rect = FrameOf(window)->frameGeometry();
    return {PixelsToTwips(rect.left(), window), PixelsToTwips(rect.top(), window), PixelsToTwips(rect.width(), window),
            PixelsToTwips(rect.height(), window)};
}

void StoreWindowPosition(const QWidget* window, const std::string& key)
{
    const WindowPosition rect = WorkingWindowRect(window);
    WindowPosition& stored = WindowPos[key];
    const bool keepsSize = stored.Width > 0 || stored.Height > 0;
    stored.Left = rect.Left;
    stored.Top = rect.Top;
    if (keepsSize) {
        stored.Width = rect.Width;
        stored.Height = rect.Height;
    }
}

void SetWorkingWindowMenus(QWidget* window, const QList<QMenu*>& menus)
{
    if (WorkingWindowHooks.setMenus) {
        WorkingWindowHooks.setMenus(window, menus);
        return;
    }
    auto* bar = window->findChild<QMenuBar*>(QStringLiteral("workingWindowMenuBar"), Qt::FindDirectChildrenOnly);
    if (!bar) {
        bar = new QMenuBar(window);
        bar->setObjectName(QStringLiteral("workingWindowMenuBar"));
        if (window->layout())
            window->layout()->setMenuBar(bar);
    }
    bar->clear();
    for (QMenu* menu : menus)
        bar->addMenu(menu);
}

void ShowMainMenus()
{
    if (WorkingWindowHooks.showMainMenus)
        WorkingWindowHooks.showMainMenus();
}

QMenu* WorkingWindowCommand(const QString& name, const QString& title, QWidget* parent, std::function<void()> command)
{
    auto* menu = new QMenu(title, parent);
    menu->setObjectName(name);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, command] {
        QTimer::singleShot(0, menu, &QMenu::close);
        command();
    });
    return menu;
}

void RegisterWorkingWindow(const QString& name, QWidget* window)
{
    if (WorkingWindowHooks.registerWindow)
        WorkingWindowHooks.registerWindow(name, window);
}

void UnregisterWorkingWindow(const QString& name, QWidget* window)
{
    if (WorkingWindowHooks.unregisterWindow)
        WorkingWindowHooks.unregisterWindow(name, window);
}
