/*
 * Drives the results window through its text box and buttons, then checks what reaches the shared
 * record text, the clipboard, a saved file or a PDF. ProtocolText is the global behind the window:
 * it fills the text box on opening and follows each edit tested here. A recording user interface
 * stands in for dialogs, so a test queues its answers before the click and reads the messages
 * afterwards. The last test checks the page split alone, without a window.
 */
#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/RecordPrinter.h"
#include "mixture_tool/frmDruckblatt.h"

#include "KeyPresses.h"
#include "RecordingBenchUi.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <memory>

using namespace Bench9;

namespace {

class RecordWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Makes the temporary folder the program folder, which the save dialog then offers. The
        // record must be set before the window is created, since the window is expected to show it
        // at once.
        SetStartValues(folder.path().toStdString());
        ProtocolText = "\r\n        Bench9 - Record of Results from  16.12.26\r\n"
                       "        |  1.5E-07  |-3|\r\n"
                       "        --------------";
        window = new frmDruckblatt;
        window->show();
    }
    // The QPointer turns null if the window has already been deleted, and deleting null does
    // nothing.
    void TearDown() override { delete window.data(); }

    QTemporaryDir folder;
    RecordingBenchUi ui;
    QPointer<frmDruckblatt> window;
};

} // namespace

TEST_F(RecordWindow, ShowsAndEditsTheRecord)
{
    EXPECT_EQ(window->windowTitle(), "Table of Results (editable)");
    EXPECT_TRUE(window->Text1->toPlainText().startsWith("\n        Bench9 - Record of Results from  16.12.26\n"));
    window->Text1->setPlainText("first\nsecond");
    // The text box separates lines with \n, the record with \r\n, so an edit is converted on its
    // way back.
    EXPECT_EQ(ProtocolText, "first\r\nsecond");
    window->cmdDeleteList->click();
    EXPECT_EQ(ProtocolText, "");
}

TEST_F(RecordWindow, ClipboardCopyKeepsMinusSignsAndBlanksRules)
{
    window->cmdCtrlC->click();
    QString copied = QGuiApplication::clipboard()->text();
    // Column bars become tabs, while the minus signs of E-07 and -3 stay. The closing rule of 14
    // dashes turns into 14 blanks.
    EXPECT_TRUE(copied.contains("\t  1.5E-07  \t-3\t")) << copied.toStdString();
    EXPECT_TRUE(copied.endsWith("        " + QString(14, ' ')));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "copy to clipboard");
    EXPECT_EQ(ui.messages[0].text, "The whole text is saved now on the clipboard\nand can be copied to Excel");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
}

TEST_F(RecordWindow, ClipboardCopyOfTheMarkedPartWithDecimalComma)
{
    DecimalComma = true;
    QTextCursor cursor = window->Text1->textCursor();
    int start = window->Text1->toPlainText().indexOf("1.5E-07");
    cursor.setPosition(start);
    // Moving with KeepAnchor marks the seven characters of 1.5E-07; with a marked part, only that
    // is copied.
    cursor.setPosition(start + 7, QTextCursor::KeepAnchor);
    window->Text1->setTextCursor(cursor);
    window->cmdCtrlC->click();
    // DecimalComma is global, so it is put back before an assertion can end the test early.
    DecimalComma = false;
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1,5E-07");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.starts_with("The marked text is saved now on the clipboard"));
}

TEST_F(RecordWindow, SaveWritesTheRecordAndRemembersTheName)
{
    std::string path = folder.filePath("sub").toStdString();
    QDir(folder.path()).mkdir("sub");
    ui.files.push_back(path + "/Result");
    window->cmdFile->click();
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests[0].title, "Save record as ...");
    EXPECT_EQ(ui.fileRequests[0].fileName, "Prot1.TXT");
    EXPECT_EQ(ui.fileRequests[0].folder, folder.path().toStdString());
    // The extension is added to the typed name, and only the bare name is remembered, without the
    // folder sub.
    EXPECT_EQ(ResultFileName, "Result.TXT");
    QFile file(QString::fromStdString(path + "/Result.TXT"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray::fromStdString(ProtocolText + "\r\n"));
    EXPECT_TRUE(ui.messages.empty());

    // The next save offers the same name in the program folder again.
    window->cmdFile->click();
    EXPECT_EQ(ui.fileRequests[1].fileName, "Result.TXT");
    EXPECT_EQ(ui.fileRequests[1].folder, folder.path().toStdString());
    EXPECT_EQ(ResultFileName, "Result.TXT");
}

TEST_F(RecordWindow, FailedSaveShowsTheError)
{
    // The folder "missing" is never created, so the file cannot be opened.
    ui.files.push_back(folder.filePath("missing/Prot2.TXT").toStdString());
    window->cmdFile->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(ui.messages[0].text.empty());
}

TEST_F(RecordWindow, PrintingAdvisesLandscapeForWideTables)
{
    // Kind 2 with six components brings the landscape advice. Kind 4 further down adds none, so
    // the message count stays at 1.
    MixtureKind = 2;
    ComponentCount = 6;
    window->cmdPrint->click();  // dialog cancelled
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Advice");
    EXPECT_EQ(ui.messages[0].text, "please select format \"landscape\" in the following window for printer settings ");
    EXPECT_EQ(ui.printTitles, std::vector<std::string>{"Printing a KVT List"});

    MixtureKind = 4;
    ui.pdfFile = folder.filePath("record.pdf").toStdString();
    ui.copies = 2;
    window->cmdPrint->click();
    EXPECT_EQ(ui.messages.size(), 1u);
    QFile pdf(QString::fromStdString(ui.pdfFile));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The \n in the pattern keeps the page tree's /Type /Pages entry out of the count.
    EXPECT_EQ(pdf.readAll().count("/Type /Page\n"), 2);  // one page per copy
}

TEST_F(RecordWindow, EscapeCloses)
{
    pressKey(window->Text1, Qt::Key_Escape);
    EXPECT_TRUE(window->isHidden());
    // The record is global and outlives the closing of its window.
    EXPECT_FALSE(ProtocolText.empty());
}

TEST(RecordPages, SevenEmptyLinesOpenEachCopy)
{
    // Seven empty lines and three of text make ten; at four lines a page they split into 4, 4 and
    // 2.
    auto pages = RecordPages("a\r\nb\r\nc", 4);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0], (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(pages[1], (std::vector<std::string>{"", "", "", "a"}));
    EXPECT_EQ(pages[2], (std::vector<std::string>{"b", "c"}));
}
