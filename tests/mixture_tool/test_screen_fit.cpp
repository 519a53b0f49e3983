// Every window and dialog of the tool on a laptop's 1280 x 800 screen, at 96 and at 144 dpi:
// the frame lies inside the screen (a tool window inside the main window's area), no control
// lies outside its window, and no caption, title or value is cut, with the value boxes
// showing what a conversion or calculation writes into them. The test program runs itself
// again on such a screen for each dpi.
#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/Frmunits.h"
#include "mixture_tool/MDIBench9.h"
#include "mixture_tool/QtBenchUi.h"
#include "mixture_tool/UnitTables.h"
#include "mixture_tool/frmAtomtabelle.h"
#include "mixture_tool/frmCalcMolmasse.h"
#include "mixture_tool/frmGemische.h"

#include "FrameTest.h"
#include "KeyPresses.h"
#include "ModalAnswer.h"
#include "WindowFitChecks.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Bench9;

namespace {

// What the screen test looks for in one window: its frame, controls, texts, title and tool tips.
QStringList toolScreenFaults(QWidget* window, const QString& what)
{
    return WindowFit::Faults(window, what) + WindowFit::TipsWiderThanScreen(window, what);
}

// Every fault of the dialog that open shows through the tool's own message layer, owned by
// the frame as in the program (the first dialog, or the first one wanted).
QStringList dialogFaults(QWidget* frame, const QString& what, const std::function<void()>& open,
                         const std::function<bool(QWidget*)>& wanted = {})
{
    QtBenchUi qtUi;
    qtUi.setParent(frame);
    BenchUi* recording = SetBenchUi(&qtUi);
    QStringList faults;
    AnswerNextModal([&](QWidget* dialog) { faults << toolScreenFaults(dialog, what); }, wanted);
    open();
    SetBenchUi(recording);
    return faults;
}

using ScreenFit = FrameTest;

} // namespace

TEST_F(ScreenFit, EveryWindowAndDialogFitsWithItsTextsWhole)
{
    const int dpi = WindowFit::ScreenDpiOfThisRun();
    if (dpi == 0)
        GTEST_SKIP() << "runs on a 1280 x 800 screen, started by ScreenFitRuns";
    ASSERT_EQ(QApplication::primaryScreen()->size(), QSize(WindowFit::LaptopWidth, WindowFit::LaptopHeight));
    QApplication::processEvents(); // the frame laid out on the screen, as a user first sees it
    QStringList faults = toolScreenFaults(frame.get(), "main window");

    frame->mnuUnit_Click();
    Frmunits* units = frame->unitWindow();
    ASSERT_NE(units, nullptr);
    for (int q = 0; q < units->cmbEinheiten->count(); ++q) {
        units->cmbEinheiten->setCurrentIndex(q);
        if (!units->txtQuantInput->isHidden()) { // the gas constants have no input
            units->txtQuantInput->setText("-1234.567");
            pressEnter(units->txtQuantInput);
        }
        faults << toolScreenFaults(units, "units, " + units->cmbEinheiten->currentText().trimmed());
    }
    // The last unit chosen with the arrow keys: the input box moved to its row is in view.
    units->cmbEinheiten->setCurrentIndex(0);
    units->txtQuantInput->setFocus();
    for (int u = 1; u < MaxUnits; ++u)
        pressKey(units->txtQuantInput, Qt::Key_Down);
    if (units->txtQuantInput->visibleRegion() != QRegion(units->txtQuantInput->rect()))
        faults << "units: the input box of the last unit is not wholly in view";
    units->parentWidget()->close();

    frame->mnuMolCalc_Click();
    auto* molar = qobject_cast<frmCalcMolmasse*>(frame->molarMassWindow());
    ASSERT_NE(molar, nullptr);
    molar->cmbInputFormel->setEditText("C2H5OH");
    molar->cmdCalcMolmasse->click();
    faults << toolScreenFaults(molar, "molar masses");
    molar->cmdAtomtabelle->click();
    ASSERT_NE(frmAtomtabelle::openTable(), nullptr);
    faults << toolScreenFaults(frmAtomtabelle::openTable(), "table of atoms");
    frmAtomtabelle::openTable()->close();
    molar->parentWidget()->close();

    for (int item : {1, 2, 3, 5, 6}) {
        ComponentCount = MaxComponents;
        frame->mnuKonz_Click(item);
        auto* mixture = qobject_cast<frmGemische*>(frame->mixtureWindow());
        ASSERT_NE(mixture, nullptr);
        const char* formulas[] = {"", "H2O", "C2H5OH", "CH3OH", "C3H8O3", "C6H5CH3", "CH3COOCH2CH3"};
        for (int i = 1; i <= MaxComponents; ++i) {
            mixture->txtFormel[i]->setText(formulas[i]);
            if (!mixture->txtDichte[i]->isHidden())
                mixture->txtDichte[i]->setText("789.3");
            mixture->txtVorgabe[i]->setText(QString::number(10 + i * 1.234567));
        }
        mixture->txtVorgabe[MaxComponents - 1]->setText("1.234567E-5"); // a trace component
        mixture->cmdCalcMM->click();
        mixture->cmdCalc->click();
        faults << toolScreenFaults(mixture, QString("mixture menu item %1").arg(item));
        mixture->parentWidget()->close();
    }

    faults << toolScreenFaults(frame->showRecordWindow(), "record");
    frame->mnuOptions_Click();
    ASSERT_NE(frame->optionsWindow(), nullptr);
    faults << toolScreenFaults(frame->optionsWindow(), "options");

    faults << dialogFaults(frame.get(), "version", [&] { frame->mnuVersion_Click(); });
    faults << dialogFaults(frame.get(), "session error", [] {
        Messages().message("could not be written", "error while saving the configuration of the actual session",
                           MsgIcon::Critical);
    });
    faults << dialogFaults(frame.get(), "session file", [&] { frame->SelectForLoadProject(); });
    faults << dialogFaults(frame.get(), "printer", [&] { frame->recordWindow()->cmdPrint->click(); });
    // The save dialog's own question before it replaces a session file.
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("old.BN2"));
    ASSERT_TRUE(QFile(existing).open(QIODevice::WriteOnly));
    faults << dialogFaults(
        frame.get(), "question before replacing a session file",
        [&] {
            AnswerNextModal(
                [&](QWidget* dialog) {
                    static_cast<QFileDialog*>(dialog)->selectFile(existing);
                    static_cast<QDialog*>(dialog)->accept();
                },
                [](QWidget* modal) { return qobject_cast<QFileDialog*>(modal) != nullptr; });
            frame->SaveProjectAsDialog();
        },
        [](QWidget* modal) { return qobject_cast<QMessageBox*>(modal) != nullptr; });

    EXPECT_TRUE(faults.isEmpty()) << "at " << dpi << " dpi:\n" << faults.join('\n').toStdString();
}

// A mixture window that the last session reopens while the frame is built, before the frame
// is shown: it lies inside the frame's area as one opened from the menu does.
TEST_F(ScreenFit, AMixtureWindowRestoredAtTheStartLiesInsideTheFrame)
{
    const int dpi = WindowFit::ScreenDpiOfThisRun();
    if (dpi == 0)
        GTEST_SKIP() << "runs on a 1280 x 800 screen, started by ScreenFitRuns";
    ComponentCount = MaxComponents;
    frame->mnuKonz_Click(1);
    frame->cmdExit->click(); // saves the last session with its mixture window
    frame.reset();

    frame = std::make_unique<MDIBench9>(folder.path());
    frame->show();
    QApplication::processEvents();
    ASSERT_NE(frame->mixtureWindow(), nullptr);
    const QStringList faults = toolScreenFaults(frame->mixtureWindow(), "mixture window restored at the start");
    EXPECT_TRUE(faults.isEmpty()) << "at " << dpi << " dpi:\n" << faults.join('\n').toStdString();
}

TEST(ScreenFitRuns, OnALaptopScreenAt96And144Dpi)
{
    if (WindowFit::ScreenDpiOfThisRun() != 0)
        GTEST_SKIP() << "this is a run on the laptop screen";
    const QString failed = WindowFit::FailedLaptopRuns(QStringLiteral("ScreenFit.*"));
    EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
}
