// The result window's exit with output (result file, printed list) and its protocol frame:
// a failed or cancelled output keeps the window open, the record file and the clipboard.
#include "CalculationWindowSupport.h"
#include "shell/ShellTestSupport.h"

#include "calculation/ProtocolRecords.h"
#include "calculation/frmQCalcOut.h"
#include "common/TextFile.h"
#include "shell/SubsystemConnections.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// A folder that takes no files, whoever runs the test: a read-only file system mounted on a
// fresh folder. Mounting needs root; without it the test skips itself.
class ReadOnlyFolder {
public:
    // The folder exists before this body runs, because dir_ is built first. geteuid() stands first
    // in the chain, so without root mount() is not even called and mounted_ stays false.
    ReadOnlyFolder()
    {
        mounted_ = geteuid() == 0 && mount("tmpfs", path().c_str(), "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV,
                                           "size=16k") == 0;
    }
    // Unmounts before dir_ goes: members are destroyed after this body, so QTemporaryDir then
    // removes a plain folder again. MNT_DETACH lets the unmount succeed even while something still
    // holds a file in it.
    ~ReadOnlyFolder()
    {
        if (mounted_)
            umount2(path().c_str(), MNT_DETACH);
    }
    // A copy would unmount the same folder a second time.
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool available() const { return mounted_; }
    std::string path() const { return dir_.path().toStdString(); }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

using calc_window_test::CalculationWindowTest;

// Puts the global recording state at a known start for each test and gives it a folder of its own,
// which ui.folder names as the place for files.
class ResultOutputTest : public CalculationWindowTest {
protected:
    void SetUp() override
    {
        CalculationWindowTest::SetUp();
        ConnectCalculationServices();
        ui.folder = folder.path();
        // Slot 0 stays unused and records count from 1, so an empty list has size 1 while
        // ProtocolCount is 0.
        ProtocolRecords.assign(1, {});
        ProtocolCount = 0;
        RecordPending = false;
        CsvSeparator = ";";
        DecimalComma = false;
        // Day and record file name belong together: two digits each for year, month and day, then
        // the running number 01. The name after it ends in 02.
        FixToday(QDate(2026, 3, 5));
        RecordFileName = "26030501.CSV";
    }
    // These globals and the printer outlive the fixture, so what a test left there is taken back
    // for the next one.
    void TearDown() override
    {
        CalculationWindowTest::TearDown();
        FixToday(QDate());
        RecordPending = false;
        ProtocolRecords.assign(1, {});
        ProtocolCount = 0;
        // The PDF tests point the shared printer at a file in this test's folder. An empty name
        // makes QPrinter stop printing to a file.
        ResultListPrinter().setOutputFileName(QString());
    }

    // The result window of calculation type 1 on two data-set rows, File or Printer chosen.
    frmQCalcOut& openWithOutput(int option)
    {
        // Rows and type must be set before the window is shown, since it calculates its first row
        // while loading. Option 1 is the printer, 2 the file.
        SetDataRows({false, false});
        CalcType = 1;
        frmQCalcOut& window = ShowResultWindow();
        window.optResultPrint[option]->click();
        return window;
    }

    // Call it before the click that opens the dialog: that click does not return until the modal
    // dialog is answered. The path is captured by value because the handler runs after this
    // function has ended.
    static void SaveAs(const std::string& path)
    {
        AnswerNextModal([path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Save ORVA result-list as ...");
            dialog->selectFile(QString::fromStdString(path));
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // QFileDialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
    }

    TempFolder folder;
};

TEST_F(ResultOutputTest, ExitWithFileWritesTheListAndClosesTheWindows)
{
    frmQCalcOut& window = openWithOutput(2);
    // Opening has calculated row 1, this step calculates row 2. The list is then searched for
    // both.
    window.cmdVor->click();
    const std::string path = folder.file("RUN.LST");
    SaveAs(path);
    window.cmdCalc_OK->click();
    ASSERT_TRUE(folder.exists("RUN.LST"));
    std::string text, error;
    ASSERT_TRUE(ReadCp1252File(path, text, error));
    EXPECT_NE(text.find("  Substance            : Argon\r\n"), std::string::npos);
    // The line end in front ties the row number to the start of a line, so a 1 inside some other
    // value does not match.
    EXPECT_NE(text.find("\r\n 1 "), std::string::npos);
    EXPECT_NE(text.find("\r\n 2 "), std::string::npos);
    EXPECT_EQ(LoadedResultWindow(), nullptr);
}

TEST_F(ResultOutputTest, OutputErrorKeepsTheWindowOpenWithFileSelected)
{
    ReadOnlyFolder readOnly;
    if (!readOnly.available())
        GTEST_SKIP() << "a read-only folder needs root to mount";
    frmQCalcOut& window = openWithOutput(2);
    // The dialog accepts this path; it is the writing afterwards that fails.
    SaveAs(readOnly.path() + "/RUN.LST");
    window.cmdCalc_OK->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Output Error");
    // Comparing the address also shows that the window was not closed and opened anew. The ASSERT
    // guards the next line, which would otherwise read a window that may be gone.
    ASSERT_EQ(LoadedResultWindow(), &window);
    EXPECT_TRUE(window.optResultPrint[2]->isChecked());
}

TEST_F(ResultOutputTest, CancelledSaveDialogKeepsTheWindowOpen)
{
    frmQCalcOut& window = openWithOutput(2);
    // Any QDialog can be rejected the same way, so the handler needs no check of the dialog's
    // kind.
    AnswerNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    window.cmdCalc_OK->click();
    EXPECT_EQ(LoadedResultWindow(), &window);
    EXPECT_TRUE(window.optResultPrint[2]->isChecked());
}

TEST_F(ResultOutputTest, PrintingToPdfMakesAFile)
{
    const QString pdf = QString::fromStdString(folder.file("list.pdf"));
    // PDF output needs no installed printer. Format and name are set on the shared printer before
    // the exit button starts the printing.
    ResultListPrinter().setOutputFormat(QPrinter::PdfFormat);
    ResultListPrinter().setOutputFileName(pdf);
    frmQCalcOut& window = openWithOutput(1);
    AnswerNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->accept();
    });
    window.cmdCalc_OK->click();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_EQ(LoadedResultWindow(), nullptr);
}

TEST_F(ResultOutputTest, CancelledPrintDialogPrintsNothing)
{
    // Same printer settings as in the printing test, so a missing file can be put down to the
    // cancelled dialog.
    const QString pdf = QString::fromStdString(folder.file("list.pdf"));
    ResultListPrinter().setOutputFormat(QPrinter::PdfFormat);
    ResultListPrinter().setOutputFileName(pdf);
    frmQCalcOut& window = openWithOutput(1);
    AnswerNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    window.cmdCalc_OK->click();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(LoadedResultWindow(), &window);
    EXPECT_TRUE(window.optResultPrint[1]->isChecked());
}

TEST_F(ResultOutputTest, TwoRecordsGoToTheFileAndTheClipboard)
{
    // No data set here: the window works on row 0, with 120 and 1000 as the first two columns of
    // each record.
    batch_test::SetInputRow(120, 1000);
    CalcType = 3;
    frmQCalcOut& window = ShowResultWindow();
    EXPECT_FALSE(window.cmdOpenNew->isEnabled());
    // The same state is recorded twice, which is why the last two lines of the file must be equal.
    window.cmdProtokoll->click();
    EXPECT_TRUE(window.cmdOpenNew->isEnabled());
    window.cmdProtokoll->click();
    EXPECT_EQ(ProtocolCount, 2);
    // This file has no line end. If the records were appended to it, "old" would stand before the
    // title and the check of lines[0] would fail.
    folder.write("26030501.CSV", "old");
    window.cmdOpenNew->click();

    std::string text, error;
    ASSERT_TRUE(ReadCp1252File(folder.file("26030501.CSV"), text, error));
    const std::vector<std::string> lines = SplitLines(text);
    ASSERT_EQ(lines.size(), 9u); // title, substance, model, 2 unit lines, empty, titles, 2 records
    EXPECT_EQ(lines[0].rfind("ORVA-6: p-V-T Calculations", 0), 0u);
    EXPECT_EQ(lines[7], lines[8]);
    EXPECT_EQ(lines[7].rfind("120;1000;", 0), 0u);

    // The clipboard must hold the file's text with tabs for the semicolons, line ends included.
    QString expected = QString::fromStdString(text);
    expected.replace(QLatin1Char(';'), QLatin1Char('\t'));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
    // After a successful write nothing is pending, counting starts again at 0, the next name is
    // taken and shown, and the button waits for a new record.
    EXPECT_FALSE(RecordPending);
    EXPECT_EQ(ProtocolCount, 0);
    EXPECT_EQ(RecordFileName, "26030502.CSV");
    EXPECT_EQ(window.lblProtText2->text(), "26030502.CSV");
    EXPECT_FALSE(window.cmdOpenNew->isEnabled());
}

TEST_F(ResultOutputTest, FailingRecordWriteKeepsBothRecordsPending)
{
    batch_test::SetInputRow(120, 1000);
    CalcType = 3;
    frmQCalcOut& window = ShowResultWindow();
    window.cmdProtokoll->click();
    window.cmdProtokoll->click();
    // /proc takes no new files, not even from root, so this failure needs no mounted folder.
    RecordFileName = "/proc/26030501.CSV";
    window.cmdOpenNew->click();
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().title, "Output Error");
    EXPECT_TRUE(RecordPending);
    EXPECT_EQ(ProtocolCount, 2);
    EXPECT_EQ(RecordFileName, "/proc/26030501.CSV");
    EXPECT_TRUE(window.cmdOpenNew->isEnabled());
    // The second record sits at index 2, its temperature in column 0. As records, count and name
    // are kept, the write can be tried again.
    EXPECT_FLOAT_EQ(ProtocolRecords[2][0], 120.0f);
}

TEST_F(ResultOutputTest, MissingRecordFileSkipsTheClipboardAndTakesANewName)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    batch_test::SetInputRow(120, 1000);
    CalcType = 3;
    frmQCalcOut& window = ShowResultWindow();
    // A state the buttons do not lead to: nothing is pending, yet the button is enabled by hand,
    // and no file of the current name exists.
    RecordPending = false;
    window.cmdOpenNew->setEnabled(true);
    window.cmdOpenNew->click();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    // The folder holds no record file, so the name again ends in 01.
    EXPECT_EQ(RecordFileName, "26030501.CSV");
}

TEST_F(ResultOutputTest, CommaSeparatorWithDecimalCommaWarnsAndStillRecords)
{
    // With both settings 1.5 is written as 1,5 and reads back as two columns, hence the warning.
    // Recording goes on all the same.
    CsvSeparator = ",";
    DecimalComma = true;
    batch_test::SetInputRow(120, 1000);
    CalcType = 3;
    frmQCalcOut& window = ShowResultWindow();
    window.cmdProtokoll->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Warning delimiter");
    EXPECT_EQ(ProtocolCount, 1);
}

TEST_F(ResultOutputTest, ClosingTheWindowWritesPendingRecords)
{
    batch_test::SetInputRow(120, 1000);
    CalcType = 3;
    frmQCalcOut& window = ShowResultWindow();
    window.cmdProtokoll->click();
    // Neither the exit button nor cmdOpenNew is used: closing alone has to write the one pending
    // record.
    window.close();
    EXPECT_TRUE(folder.exists("26030501.CSV"));
    EXPECT_FALSE(RecordPending);
}

} // namespace
