// How windows fit a small screen: the nearest free place for a window beside another, controls
// that scroll in a window smaller than they need (laid out, or at fixed places), frames kept
// inside their area with room for a scroll bar, dialogs kept on the screen and as wide as
// their titles, and value boxes as wide as their longest text.
#include "common/ScreenFit.h"

#include "WindowFitChecks.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct FreePlaceCase {
    const char* what;
    QPoint wanted;
    QList<QRect> avoid;
    std::optional<QRect> expected;
};

// A 300 x 200 window in a 1000 x 600 area.
TEST(NearestFreePlace, IsTheNearestPlaceInsideTheAreaThatCoversNothing)
{
    const QRect area(0, 0, 1000, 600);
    const QSize size(300, 200);
    const FreePlaceCase cases[] = {
        {"free where wanted", {100, 50}, {QRect(500, 0, 100, 600)}, QRect(100, 50, 300, 200)},
        {"left of the area: moved in", {-100, 0}, {}, QRect(0, 0, 300, 200)},
        {"beyond the bottom: moved up", {500, 500}, {}, QRect(500, 400, 300, 200)},
        // Left of a bar at x 200..299 there are only 200 pixels: the window goes right of it.
        {"too little room left of a bar", {-100, 0}, {QRect(200, 0, 100, 600)}, QRect(300, 0, 300, 200)},
        // A box in the way below: the window stays above it, as near as that is.
        {"above a box", {0, 350}, {QRect(0, 450, 1000, 150)}, QRect(0, 250, 300, 200)},
        {"no room at all", {0, 0}, {QRect(0, 0, 800, 600), QRect(700, 0, 300, 600)}, std::nullopt},
    };
    for (const FreePlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NearestFreePlace(size, c.wanted, area, c.avoid), c.expected);
    }
}

// A window whose grid holds a 400 x 300 block of controls.
std::unique_ptr<QWidget> WindowOfControls(QWidget*& block)
{
    auto window = std::make_unique<QWidget>();
    auto* grid = new QGridLayout(ScrollingContents(window.get()));
    block = new QPushButton(QStringLiteral("a block"));
    block->setMinimumSize(400, 300);
    grid->addWidget(block, 0, 0);
    return window;
}

TEST(ScrollingContents, ControlsScrollInAWindowSmallerThanTheyNeed)
{
    QWidget* block = nullptr;
    std::unique_ptr<QWidget> window = WindowOfControls(block);
    EXPECT_GE(ContentsMinimum(window.get()).width(), 400);
    EXPECT_GE(ContentsMinimum(window.get()).height(), 300);
    EXPECT_LT(window->minimumSizeHint().height(), 300); // the window itself shrinks further
    window->resize(200, 150);
    window->show();
    QApplication::processEvents();
    auto* scrolling = window->findChild<QScrollArea*>();
    ASSERT_NE(scrolling, nullptr);
    EXPECT_GT(scrolling->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(scrolling->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(block->size(), QSize(400, 300)); // not squeezed
    scrolling->ensureWidgetVisible(block, 0, 0);
    QApplication::processEvents();
    EXPECT_GT(scrolling->verticalScrollBar()->value(), 0);

    // Large enough, it needs no scroll bars.
    window->resize(window->sizeHint());
    QApplication::processEvents();
    EXPECT_EQ(scrolling->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(scrolling->horizontalScrollBar()->maximum(), 0);
}

TEST(ScrollingContents, ControlsAtFixedPlacesMoveInAtTheirPlaces)
{
    QWidget window;
    auto* shown = new QPushButton(QStringLiteral("shown"), &window);
    shown->setGeometry(10, 20, 100, 30);
    auto* hidden = new QPushButton(QStringLiteral("hidden"), &window);
    hidden->setGeometry(10, 400, 100, 30);
    hidden->hide();
    QWidget* contents = ScrollingContents(&window);
    SetContentsSize(&window, QSize(300, 450));
    EXPECT_EQ(shown->parentWidget(), contents);
    EXPECT_EQ(shown->geometry(), QRect(10, 20, 100, 30));
    EXPECT_FALSE(shown->isHidden());
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_EQ(ContentsMinimum(&window), QSize(300, 450));
    EXPECT_EQ(window.size(), QSize(300, 450));
}

TEST(KeptInside, AFrameMovesThenShrinksAndAScrollingWindowKeepsRoomForTheBar)
{
    const QRect area(0, 0, 1000, 600);
    QWidget plain;
    EXPECT_EQ(KeptInside(&plain, QRect(900, 100, 300, 200), area), QRect(700, 100, 300, 200));
    EXPECT_EQ(KeptInside(&plain, QRect(100, 100, 300, 900), area), QRect(100, 0, 300, 600));
    EXPECT_EQ(KeptInside(&plain, QRect(-50, -50, 300, 200), QRect()), QRect(-50, -50, 300, 200));

    QWidget* block = nullptr;
    std::unique_ptr<QWidget> scrolling = WindowOfControls(block);
    const int bar = scrolling->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Too high for the area: a vertical bar takes its width beside the controls.
    EXPECT_EQ(KeptInside(scrolling.get(), QRect(100, 100, 300, 900), area), QRect(100, 0, 300 + bar, 600));
}

TEST(KeepOnScreen, ADialogStaysOnItsScreenAndIsAsWideAsItsTitle)
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Insert a polytropic line (for additional inform. => \"Calculation\")"));
    auto* layout = new QGridLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("T =")), 0, 0);
    KeepOnScreen(&dialog);
    KeepOnScreen(&dialog); // once is enough
    const QRect screen = dialog.screen()->availableGeometry();
    dialog.move(screen.right() - 50, screen.bottom() - 50);
    dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(screen.contains(dialog.frameGeometry())) << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y();
    EXPECT_TRUE(WindowFit::CutTitle(&dialog, QStringLiteral("dialog")).isEmpty())
        << WindowFit::CutTitle(&dialog, QStringLiteral("dialog")).join('\n').toStdString();
}

TEST(ValueBoxWidth, ABoxOfThatWidthShowsTheTextWhole)
{
    QLineEdit box;
    const QString longest = QStringLiteral("-8.88888888888888E-308");
    FitValueBox(&box, longest);
    box.resize(box.minimumWidth(), box.sizeHint().height());
    box.setText(longest);
    EXPECT_GE(WindowFit::LineEditTextRoom(&box), box.fontMetrics().horizontalAdvance(longest));
}

TEST(FitBoxesToTheirTexts, EveryBoxShowsItsTextFromTheStart)
{
    QWidget page;
    auto* layout = new QGridLayout(&page);
    auto* legend = new QLineEdit;
    layout->addWidget(legend, 0, 0);
    legend->setText(QStringLiteral("C.1  p-V intersection, T = 300.0 K , CEOS Peng / Robinson "));
    FitBoxesToTheirTexts(&page);
    EXPECT_EQ(legend->cursorPosition(), 0);
    page.resize(page.minimumSizeHint());
    page.show();
    QApplication::processEvents();
    EXPECT_GE(WindowFit::LineEditTextRoom(legend), legend->fontMetrics().horizontalAdvance(legend->text()));
}

} // namespace
