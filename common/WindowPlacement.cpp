#include "common/WindowPlacement.h"

#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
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
    if (WorkingWindowHooks.adopt && window->parentWidget() && !window->isWindow())
        return window->parentWidget();
    return self;
}

// rect moved, then shrunk, so that it lies inside area (an empty area leaves it).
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
    QWidget* frame = WorkingWindowHooks.adopt ? WorkingWindowHooks.adopt(window) : nullptr;
    if (!frame)
        frame = window;
    RegisterWorkingWindow(name, window);
    QRect rect = frame->frameGeometry();
    rect.moveTo(TwipsToPixels(pos.Left, frame), TwipsToPixels(pos.Top, frame));
    if (pos.Width > 0)
        rect.setWidth(TwipsToPixels(pos.Width, frame));
    if (pos.Height > 0)
        rect.setHeight(TwipsToPixels(pos.Height, frame));
    rect = KeptInside(rect, WorkingWindowHooks.frameArea ? WorkingWindowHooks.frameArea() : QRect());
    // The frame rectangle includes the title bar: the client area is what remains of it.
    const QSize decoration = frame->frameGeometry().size() - frame->size();
    frame->move(rect.topLeft());
    frame->resize(rect.size() - decoration);
    frame->show();
    window->show();
    frame->raise();
    frame->activateWindow();
}

WindowPosition WorkingWindowRect(const QWidget* window)
{
    const QRect rect = FrameOf(window)->frameGeometry();
    return {PixelsToTwips(rect.left(), window), PixelsToTwips(rect.top(), window), PixelsToTwips(rect.width(), window),
            PixelsToTwips(rect.height(), window)};
}

void StoreWindowPosition(const QWidget* window, const std::string& key)
{
    WindowPos[key] = WorkingWindowRect(window);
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

void RestorePosition(QWidget* window, const WindowPosPair& pos)
{
    if (pos.left >= 0 && pos.top >= 0)
        window->move(TwipsToPixels(pos.left, window), TwipsToPixels(pos.top, window));
}

void StorePosition(const QWidget* window, WindowPosPair& pos)
{
    pos.left = PixelsToTwips(window->x(), window);
    pos.top = PixelsToTwips(window->y(), window);
}
