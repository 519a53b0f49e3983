// Every caption of the tool's windows fits its control with the fonts of this system, at the
// screen's dpi and again at 120 dpi (the test program runs itself a second time for that), and
// no label's text lies under another control.
#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/Frmunits.h"
#include "mixture_tool/MDIBench9.h"
#include "mixture_tool/frmBenchOptions.h"
#include "mixture_tool/frmDruckblatt.h"

#include "FrameTest.h"
#include "WindowFitChecks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

using namespace Bench9;

namespace {

using WindowFit::ButtonWidthNeeded;
using WindowFit::WidestLine;

// "what: text (needs n, has m)" for every visible button or label of window whose caption is
// cut, and for every label whose text lies under another visible control.
QStringList clippedCaptions(QWidget* window, const QString& what)
{
    QStringList clipped;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            if (button->text().isEmpty())
                continue;
            const int needed = ButtonWidthNeeded(button);
            if (needed > button->width())
                clipped << QString("%1: \"%2\" needs %3, has %4").arg(what, button->text()).arg(needed).arg(button->width());
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            if (label->text().isEmpty() || label->wordWrap())
                continue;
            const int needed = WidestLine(label->fontMetrics(), label->text());
            if (needed > label->contentsRect().width())
                clipped << QString("%1: \"%2\" needs %3, has %4")
                               .arg(what, label->text())
                               .arg(needed)
                               .arg(label->contentsRect().width());
            const QRect text = WindowFit::CaptionRect(label);
            for (QWidget* sibling : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (sibling != label && !qobject_cast<QLabel*>(sibling) && sibling->isVisibleTo(window)
                    && sibling->geometry().intersects(text))
                    clipped << QString("%1: \"%2\" lies under a %3").arg(what, label->text(), sibling->metaObject()->className());
        }
    }
    return clipped;
}

// A tool window inside the main window that grew for its captions still ends inside the main
// window's area.
QStringList outsideTheMainWindow(QWidget* window, const QString& what)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!frame || frame->geometry().right() < frame->parentWidget()->width())
        return {};
    return {what + ": reaches past the right edge of the main window"};
}

using Captions = FrameTest;

} // namespace

TEST_F(Captions, FitTheirControlsInEveryWindow)
{
    if (const int dpi = WindowFit::ScreenDpiOfThisRun(); dpi != 0) {
        ASSERT_EQ(QApplication::primaryScreen()->logicalDotsPerInch(), dpi);
    }
    QStringList clipped = clippedCaptions(frame.get(), "main window");

    frame->mnuUnit_Click();
    Frmunits* units = frame->unitWindow();
    ASSERT_NE(units, nullptr);
    for (int q = 0; q < units->cmbEinheiten->count(); ++q) {
        units->cmbEinheiten->setCurrentIndex(q);
        clipped << clippedCaptions(units, "units, " + units->cmbEinheiten->currentText().trimmed());
    }
    clipped << outsideTheMainWindow(units, "units");
    frame->unitWindow()->parentWidget()->close();

    frame->mnuMolCalc_Click();
    ASSERT_NE(frame->molarMassWindow(), nullptr);
    clipped << clippedCaptions(frame->molarMassWindow(), "molar masses");
    clipped << outsideTheMainWindow(frame->molarMassWindow(), "molar masses");

    for (int kind : {1, 2, 3, 5, 6}) {
        ComponentCount = 6;
        frame->mnuKonz_Click(kind);
        ASSERT_NE(frame->mixtureWindow(), nullptr);
        clipped << clippedCaptions(frame->mixtureWindow(), QString("mixture menu item %1").arg(kind));
        clipped << outsideTheMainWindow(frame->mixtureWindow(), QString("mixture menu item %1").arg(kind));
        frame->mixtureWindow()->parentWidget()->close();
    }

    clipped << clippedCaptions(frame->showRecordWindow(), "record");
    frame->mnuOptions_Click();
    ASSERT_NE(frame->optionsWindow(), nullptr);
    clipped << clippedCaptions(frame->optionsWindow(), "options");

    EXPECT_TRUE(clipped.isEmpty()) << "at " << QApplication::primaryScreen()->logicalDotsPerInch() << " dpi:\n"
                                   << clipped.join('\n').toStdString();
}

TEST(CaptionsAt120Dpi, FitTheirControlsInEveryWindow)
{
    if (WindowFit::ScreenDpiOfThisRun() != 0)
        GTEST_SKIP() << "this is the run at another dpi";
    // An offscreen screen of 120 logical dpi, without scaling: fonts and twips both grow.
    const WindowFit::ScreenRun run = WindowFit::RunOnScreen(QStringLiteral("Captions.*"), 1920, 1200, 120);
    EXPECT_TRUE(run.ok) << run.output.toStdString();
}
