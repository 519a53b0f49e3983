/*
 * Checks the record of results as plain text, without a window: building its header and title,
 * converting it for the clipboard and saving it. The header and title functions write to the
 * global ProtocolText, so each test sets that text anew before relying on it.
 */
#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/ResultRecord.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Bench9;

TEST(ResultRecord, HeaderCarriesTheDate)
{
    SchreibProtKopf(QDate(2026, 12, 16));
    EXPECT_EQ(LineStart, "\r\n        ");
    EXPECT_EQ(ProtocolText, "\r\n        Bench9 - Record of Results from  16.12.26\r\n        ");
    EXPECT_EQ(DateText(QDate(2027, 3, 5)), "05.03.27");
}

TEST(ResultRecord, KindTitlesAreAppended)
{
    SchreibProtKopf(QDate(2026, 12, 16));
    std::string header = ProtocolText;
    MixtureKind = 4;
    AddKindTitle();
    EXPECT_EQ(ProtocolText, header + "\r\n        mass fractions and volume => portions to be weighed\r\n");
    // Kind 0 has no title, so nothing is appended, not even a line break.
    MixtureKind = 0;
    std::string before = ProtocolText;
    AddKindTitle();
    EXPECT_EQ(ProtocolText, before);
    EXPECT_EQ(KindTitle(3), "Masses => mole and mass fractions");
    EXPECT_EQ(KindTitle(6), "");
}

TEST(ResultRecord, ClipboardTextKeepsSignsAndBlanksRules)
{
    struct Case {
        const char* text;
        bool comma;
        const char* expected;
    };
    // Bars and semicolons both become tabs. A single minus stays, but each dash of a run becomes a
    // blank, which keeps the width.
    const Case cases[] = {
        {"0.25|0.75", true, "0,25\t0,75"},
        {"0.25|0.75", false, "0.25\t0.75"},
        {"x;1.5E-07", false, "x\t1.5E-07"},
        {"|-3|", false, "\t-3\t"},
        {"--------------\r\n|a", false, "              \r\n\ta"},
        {"a--b", false, "a  b"},
        {"-", false, "-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClipboardText(c.text, c.comma), c.expected) << c.text;
}

TEST(ResultRecord, SavedFileIsWindows1252WithAFinalLineEnd)
{
    QTemporaryDir folder;
    std::string path = folder.filePath("Prot1.TXT").toStdString();
    ProtocolText = "\r\n        100 °C";
    // An empty string means success; otherwise the error text is returned.
    ASSERT_EQ(SaveResultFile(path), "");
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The literal is split because \xB0C would be read as one hex escape.
    EXPECT_EQ(file.readAll(), QByteArray("\r\n        100 \xB0" "C\r\n"));
}

TEST(ResultRecord, FailedSaveGivesTheErrorText)
{
    QTemporaryDir folder;
    EXPECT_NE(SaveResultFile(folder.filePath("missing/Prot1.TXT").toStdString()), "");
}
