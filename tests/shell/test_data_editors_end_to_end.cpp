// The two data editors in the main program started on the sample project: the toolbar and
// the Data menu open them as working windows, a typed data set goes through the *.BAQ save
// and load of the main window, the grid pop-up menu reaches the point editor, and the
// session reset closes the experimental-data editor.
#include "ShellTestSupport.h"

#include "engine/DatabaseIndex.h"
#include "engine/ProgramData.h"
#include "engine/SessionReset.h"
#include "engine/SharedProcedures.h"
#include "engine/Substance.h"
#include "fitting/EditorWidgets.h"
#include "fitting/frmQXYEdit.h"
#include "fitting/frmTpRhoEdit.h"
#include "shell/QtUserInterface.h"
#include "shell/frmQCmnDlg.h"
#include "shell/mdiORVA.h"
#include "substance/SubstanceDatabase.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QMessageBox>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void KeysInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

// Answers the next message box with button.
void AnswerNextBox(QMessageBox::StandardButton button, QString* text = nullptr)
{
    AnswerNextModal([button, text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        if (text)
            *text = box->text();
        box->button(button)->click();
    });
}

class DataEditorsOnTheSampleProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = SetUserInterface(&ui);
        startFolder = QDir::currentPath();
        ui.setProgramFolder(folder.dir.path());
        QFile::copy(QString(ORVA_SOURCE_DIR) + "/data/Sample.QC6", QString::fromStdString(folder.file("Sample.QC6")));
        // The sample database as the build makes it; without it the project would not load.
        ASSERT_TRUE(QFile::copy(QString(ORVA_BINARY_DIR) + "/SUBSTANC.Q07",
                                QString::fromStdString(folder.file("SUBSTANC.Q07"))));
        window = std::make_unique<mdiORVA>(ui);
        window->MDIForm_Load({QStringLiteral("ORVA_LE"), QString::fromStdString(folder.file("Sample.QC6"))});
        window->show();
        Settle();
    }
    void TearDown() override
    {
        ExpDataDirty = false;
        if (frmQXYEdit* xy = LoadedXYEditor())
            xy->close();
        for (const char* name : {"frmTpRhoEdit", "frmQModell", "frmQTextEdit"})
            Ui().unloadWindow(name);
        window.reset();
        Settle();
        ExpDataCount = 0;
        // The sample project leaves its database open: later tests start without one.
        CloseDatabaseFile();
        DbVersion = 0;
        DbFileQ06.clear();
        DbFileQ07.clear();
        DbFileShown.clear();
        DbLoaded = false;
        CurSubstIndex = 0;
        ProjectFileName.clear();
        QDir::setCurrent(startFolder);
        SetUserInterface(previous);
    }
    QAction* toolbarButton(int index) const
    {
        return window->findChild<QAction*>(QStringLiteral("Toolbar1.Button%1").arg(index));
    }

    QtUserInterface ui;
    UserInterface* previous = nullptr;
    QString startFolder;
    TempFolder folder;
    std::unique_ptr<mdiORVA> window;
};

} // namespace

TEST_F(DataEditorsOnTheSampleProject, TypedRowsGoThroughABaqFileAndBack)
{
    ASSERT_EQ(CurSubstance.CasNo, "74-98-6");
    QAction* newData = toolbarButton(20);
    ASSERT_TRUE(newData->isEnabled());
    newData->trigger();
    Settle();
    ASSERT_TRUE(Ui().isWindowLoaded("frmTpRhoEdit"));
    frmTpRhoEdit* editor = LoadedExpDataEditor();
    ASSERT_NE(editor, nullptr);

    KeysInto(editor->y[0], "231.1");
    KeysInto(editor->y[1], "101.3+");
    KeysInto(editor->y[0], "250");
    KeysInto(editor->y[1], "218.4");
    KeysInto(editor->y[3], "555.5+");
    ASSERT_EQ(ExpDataCount, 2);
    EXPECT_TRUE(window->menuItem("mnuData_BatchEdit")->isEnabled());
    EXPECT_TRUE(toolbarButton(22)->isEnabled());

    const std::string baq = folder.file("propane.BAQ");
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(QString::fromStdString(baq));
        static_cast<QDialog*>(dialog)->accept();
    });
    editor->cmdBatchSave->click();
    ASSERT_TRUE(folder.exists("propane.BAQ"));
    EXPECT_FALSE(ExpDataDirty);
    const std::vector<ExpDataRec> typed(ExpData.begin() + 1, ExpData.begin() + 3);

    // Change the rows, then load the file back through the main window's own file dialog.
    editor->TSort->click();
    ExpData[1].T = 1;
    ChooseInOwnDialog("propane.BAQ");
    editor->cmdBatchLoad->click();
    ASSERT_EQ(ExpDataCount, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ExpData[i + 1].T, typed[i].T) << i;
        EXPECT_EQ(ExpData[i + 1].P, typed[i].P) << i;
        EXPECT_EQ(ExpData[i + 1].RhoL, typed[i].RhoL) << i;
    }
    EXPECT_EQ(editor->Grid->model()->index(1, 5).data().toString(), "555.5");
    EXPECT_TRUE(editor->windowTitle().startsWith("experimental data, "));
}

// A damaged data file (its count line binary) loaded through the editor and the own file
// dialog: the message shows that line readable, its control bytes as "?" and cut short.
TEST_F(DataEditorsOnTheSampleProject, ADamagedDataFileIsShownReadable)
{
    std::string binary;
    for (int i = 0; i < 12; ++i)
        binary += std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x0b\x0c\x0e\x0f\x1b\x7f", 14);
    folder.write("damaged.BAQ", "16.12.26\r\nseries\r\n74-98-6     ;PROPANE\r\n" + binary + "END\r\n1\r\n");
    toolbarButton(20)->trigger();
    Settle();
    frmTpRhoEdit* editor = LoadedExpDataEditor();
    ASSERT_NE(editor, nullptr);
    // The preview's message, then the loader's: title and text of each.
    std::vector<std::pair<QString, QString>> boxes;
    const auto recordNextBox = [&boxes] {
        AnswerNextModal([&boxes](QWidget* box) {
            boxes.emplace_back(box->windowTitle(), static_cast<QMessageBox*>(box)->text());
        });
    };
    ChooseInOwnDialog("damaged.BAQ", recordNextBox);
    editor->cmdBatchLoad->click();
    const QString readable = QString(40, QLatin1Char('?')) + "...";
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].first, "ERROR");
    EXPECT_EQ(boxes[0].second, "The number of data on line 4 is not valid: " + readable);
    EXPECT_EQ(boxes[1].first, "Message from Sub LadeBatchFile");
    EXPECT_EQ(boxes[1].second, "The number of data on line 4 is not valid (1 to 32767): " + readable + ":\n" +
                                   QString::fromStdString(folder.file("damaged.BAQ")) + " (exper. data)");
    EXPECT_EQ(ExpDataCount, 0);
}

TEST_F(DataEditorsOnTheSampleProject, ARefusedOverwriteKeepsTheDataUnsaved)
{
    folder.write("old.BAQ", "old");
    toolbarButton(20)->trigger();
    Settle();
    frmTpRhoEdit* editor = LoadedExpDataEditor();
    ASSERT_NE(editor, nullptr);
    KeysInto(editor->y[0], "231.1+");
    ASSERT_TRUE(ExpDataDirty);
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(QString::fromStdString(folder.file("old.BAQ")));
        static_cast<QDialog*>(dialog)->accept();
        AnswerNextBox(QMessageBox::No); // "such a file is already existing"
    });
    editor->cmdBatchSave->click();
    EXPECT_TRUE(ExpDataDirty);
    std::ifstream old(folder.file("old.BAQ"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "old");
}

TEST_F(DataEditorsOnTheSampleProject, ThePopUpMenuRemovesMarkedLinesOfThePointEditor)
{
    QAction* xyButton = toolbarButton(26);
    ASSERT_TRUE(xyButton->isEnabled());
    xyButton->trigger();
    Settle();
    ASSERT_TRUE(Ui().isWindowLoaded("frmQXYEdit"));
    frmQXYEdit* editor = LoadedXYEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(window->menuItem("mnuCopy2")->isEnabled());

    // The right mouse button in the grid opens the main window's pop-up menu 2.
    QWidget* cells = editor->Grid->viewport();
    QMouseEvent rightClick(QEvent::MouseButtonPress, QPointF(5, 5), cells->mapToGlobal(QPointF(5, 5)),
                           Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(cells, &rightClick);
    QMenu* popup = window->gridPopupMenu(2);
    EXPECT_TRUE(popup->isVisible());
    popup->hide();

    QApplication::clipboard()->setText(QStringLiteral("1\t2\r\n3\t4\r\n5\t6\r\n"));
    window->menuItem("mnuPaste2")->trigger();
    ASSERT_EQ(XYCount, 3);
    EXPECT_TRUE(window->menuItem("mnuCopy2")->isEnabled());
    EXPECT_TRUE(window->menuItem("mnuErase2")->isEnabled());

    editor->Grid->setCurrentCell(1, 2);
    QString question;
    AnswerNextBox(QMessageBox::Yes, &question);
    window->menuItem("mnuSubDelLine2")->trigger();
    EXPECT_EQ(question, "line 2 really remove?");
    ASSERT_EQ(XYCount, 2);
    EXPECT_EQ(editor->XYList[2].x, 5.0f);

    // "Close <Esc>" asks, then hides the editor; the Data menu shows the same list again.
    QString asked;
    AnswerNextBox(QMessageBox::No, &asked);
    editor->cmdEsc->click();
    EXPECT_EQ(asked, "Data not yet saved.\n\nSave now?");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(Ui().isWindowLoaded("frmQXYEdit"));
    window->menuItem("mnuData_EditXY")->trigger();
    EXPECT_EQ(LoadedXYEditor(), editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(XYCount, 2);
}

TEST_F(DataEditorsOnTheSampleProject, TheSessionResetClosesTheDataEditor)
{
    toolbarButton(20)->trigger();
    Settle();
    ASSERT_TRUE(Ui().isWindowLoaded("frmTpRhoEdit"));
    ResetSession();
    Settle();
    EXPECT_FALSE(Ui().isWindowLoaded("frmTpRhoEdit"));
    EXPECT_EQ(LoadedExpDataEditor(), nullptr);
}
