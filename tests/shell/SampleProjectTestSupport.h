// The main program on the sample project (propane, Peng-Robinson) as ORVA_LE opens it: the
// main window shown, then its start-up loads Sample.QC6 from a fresh program folder that
// holds the sample database, and the project information it shows is closed. TearDown closes every window and resets what loading the
// project and calculating leave behind, so the next test starts as a fresh program does.
#pragma once

#include "ShellTestSupport.h"
#include "test_project_fakes.h"

#include "calculation/CalculationData.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "shell/QtUserInterface.h"
#include "shell/mdiORVA.h"
#include "substance/SubstanceDatabase.h"

#include <QAbstractButton>
#include <QFile>

#include <memory>

class SampleProjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = SetUserInterface(&ui);
        ui.setProgramFolder(folder.dir.path());
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVA_BINARY_DIR "/SUBSTANC.Q07"),
                                QString::fromStdString(folder.file("SUBSTANC.Q07"))));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVA_SOURCE_DIR "/data/Sample.QC6"),
                                QString::fromStdString(folder.file("Sample.QC6"))));
        UseDataSetInput = false;
        ExpDataCount = 0;
        window = std::make_unique<mdiORVA>(ui);
        window->show();
        window->MDIForm_Load({QStringLiteral("ORVA_LE"), QString::fromStdString(folder.file("Sample.QC6"))});
        ASSERT_EQ(CurSubstance.CasNo, "74-98-6");
        ASSERT_EQ(EosNo, 6);
        // The project information is modal: the user closes it before anything else.
        QWidget* info = ui.window(QStringLiteral("frmQTextEdit"));
        ASSERT_NE(info, nullptr);
        auto* close = info->findChild<QAbstractButton*>(QStringLiteral("cmdClose"));
        ASSERT_NE(close, nullptr);
        close->click();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != window.get())
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.reset();
        SetUserInterface(previous);
        CloseDatabaseFile();
        ResetProjectState();
        DbFileShown.clear();
        ClearEosConstants();
        VcCalc = RhoCCalc = 0;
        VirialMode = false;
        CalcType = 0;
        ParInputMode = 0;
        UseDataSetInput = false;
    }

    QtUserInterface ui;
    UserInterface* previous = nullptr;
    TempFolder folder;
    std::unique_ptr<mdiORVA> window;
};
