// Rows typed into the experimental-data editor exist nowhere else. Every way that drops them
// or closes their editor (Exit, a project or the last session loaded, a database opened, a
// substance chosen) asks first with the editor's own question: Yes saves them through its
// file dialog, No goes on without them, Cancel keeps the program and the rows as they were.
// The last session names the rows' count only together with the file that holds them.
#include "ModalAnswer.h"
#include "TypingBoxes.h"
#include "WorkingWindowsTestSupport.h"

#include "common/TextFile.h"
#include "shell/ProjectFile.h"
#include "substance/frmQStoffWahl.h"

#include <QFileDialog>
#include <QMessageBox>

#include <fstream>
#include <iterator>

namespace {

const std::string SaveQuestion = "The data has not yet been saved after modification.\n\nSave now as *.BAQ?";

// Five T, p points of propane's vapour pressure (K, kPa).
constexpr std::pair<const char*, const char*> FiveRows[] = {
    {"200", "20.2"}, {"220", "60.1"}, {"240", "147.3"}, {"260", "312.2"}, {"280", "587.1"}};

class UnsavedExpData : public WorkingWindowUser {
protected:
    // Data > "Editor for exper. Data ... NEW", five rows typed and sent with "+"; the editor
    // stays open.
    frmTpRhoEdit* typeFiveRows()
    {
        startOnTheSample();
        choose("mnuData_BatchInput");
        frmTpRhoEdit* editor = LoadedExpDataEditor();
        EXPECT_NE(editor, nullptr);
        for (const auto& [T, p] : FiveRows) {
            TypeInto(editor->y[0], QString::fromLatin1(T));
            TypeInto(editor->y[1], QString::fromLatin1(p) + QLatin1Char('+'));
        }
        EXPECT_EQ(ExpDataCount, 5);
        return editor;
    }
    // The next file dialog saves into name in the program folder.
    void saveAs(const char* name) const
    {
        AnswerNextModal(
            [path = programFile(name)](QWidget* modal) {
                auto* dialog = static_cast<QFileDialog*>(modal);
                dialog->selectFile(path);
                static_cast<QDialog*>(dialog)->accept();
            },
            [](QWidget* modal) { return qobject_cast<QFileDialog*>(modal) != nullptr; });
    }
    std::string fileText(const char* name) const
    {
        std::ifstream file(programFile(name).toStdString(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    // The rows typed, as the data set holds them.
    static void expectFiveRows()
    {
        ASSERT_EQ(ExpDataCount, 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(ExpData[i + 1].T, std::stod(FiveRows[i].first)) << i;
            EXPECT_EQ(ExpData[i + 1].P, std::stod(FiveRows[i].second)) << i;
        }
    }
    int questionsAsked() const { return static_cast<int>(std::count(messages.begin(), messages.end(), SaveQuestion)); }
    // Data > Exit with the typed rows in the open editor, answer given to the question it
    // asks once.
    void exitAnswering(QMessageBox::StandardButton answer)
    {
        typeFiveRows();
        answers = {answer};
        choose("mnuData_Exit");
        EXPECT_EQ(questionsAsked(), 1);
    }
    // Lines 4 and 5 of the last session: the data file and its number of rows.
    std::pair<std::string, std::string> lastSessionDataLines() const
    {
        const std::vector<std::string> lines = SplitLines(fileText(LastSessionFileName));
        return lines.size() < 5 ? std::pair{std::string("<missing>"), std::string()} : std::pair{lines[3], lines[4]};
    }
};

TEST_F(UnsavedExpData, ExitAsksAndCancelKeepsTheProgramOpen)
{
    exitAnswering(QMessageBox::Cancel);
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(LoadedExpDataEditor(), nullptr);
    expectFiveRows();
    EXPECT_FALSE(folder.exists(LastSessionFileName));
}

TEST_F(UnsavedExpData, ExitWithoutSavingRecordsNoRowsWithoutTheirFile)
{
    exitAnswering(QMessageBox::No);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(lastSessionDataLines(), std::pair(std::string(), std::string(" 0 ")));
}

TEST_F(UnsavedExpData, ExitSavingTheRowsLetsTheLastSessionBringThemBack)
{
    saveAs("typed.BAQ");
    exitAnswering(QMessageBox::Yes);
    EXPECT_FALSE(window->isVisible());
    const std::vector<std::string> baq = SplitLines(fileText("typed.BAQ"));
    ASSERT_GE(baq.size(), 4u + 5 * 6);
    EXPECT_EQ(baq[3], "5");
    EXPECT_EQ(baq[4], "200");
    EXPECT_EQ(baq[5], "20.2");
    EXPECT_EQ(lastSessionDataLines(), std::pair(programFile("typed.BAQ").toStdString(), std::string(" 5 ")));

    // The next start: "Load last session" brings the rows back.
    window.reset();
    settle();
    ExpDataCount = 0;
    start();
    choose("mnuData_LoadLastSession");
    expectFiveRows();
    EXPECT_EQ(questionsAsked(), 1);
}

// Rows saved, one more typed, then Exit without saving it: the last session names the file
// with the rows the file holds.
TEST_F(UnsavedExpData, ExitWithoutSavingNewRowsRecordsTheRowsOfTheFile)
{
    frmTpRhoEdit* editor = typeFiveRows();
    saveAs("typed.BAQ");
    press(editor->cmdBatchSave);
    ASSERT_FALSE(ExpDataDirty);
    TypeInto(editor->y[0], QStringLiteral("300"));
    TypeInto(editor->y[1], QStringLiteral("997.6+"));
    ASSERT_EQ(ExpDataCount, 6);
    answers = {QMessageBox::No};
    choose("mnuData_Exit");
    EXPECT_EQ(questionsAsked(), 1);
    EXPECT_EQ(lastSessionDataLines(), std::pair(programFile("typed.BAQ").toStdString(), std::string(" 5 ")));
}

// The other ways that drop the rows or close their editor, each started as the user starts it
// up to the question.
class WaysThatDropTheRows : public UnsavedExpData, public ::testing::WithParamInterface<const char*> {
protected:
    void openTheDatabaseAgain() const
    {
        AnswerNextModal([path = programFile("SUBSTANC.Q07")](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        choose("mnuData_OpenBank(0)");
    }
    void chooseEthane() const
    {
        choose("mnuStoffwahl");
        frmQStoffWahl* choice = LoadedSubstanceChoice();
        ASSERT_NE(choice, nullptr);
        TypeOver(choice->NameCombo, QStringLiteral("Ethane"));
        press(choice->StoffOK);
    }
    void startTheWay()
    {
        const std::string way = GetParam();
        if (way == "ProjectLoad") {
            ChooseInOwnDialog("Sample.QC6");
            choose("mnuData_LoadProject");
        } else if (way == "LastSession") {
            ASSERT_TRUE(SaveProjectFile(LastSessionFileName));
            choose("mnuData_LoadLastSession");
        } else if (way == "DatabaseOpened") {
            openTheDatabaseAgain();
        } else {
            chooseEthane();
        }
    }
};

TEST_P(WaysThatDropTheRows, CancelKeepsTheRowsAndTheirEditor)
{
    frmTpRhoEdit* editor = typeFiveRows();
    const std::string substance = CurSubstance.Name;
    answers = {QMessageBox::Cancel};
    startTheWay();
    settle();
    EXPECT_EQ(questionsAsked(), 1);
    EXPECT_EQ(LoadedExpDataEditor(), editor);
    expectFiveRows();
    EXPECT_TRUE(ExpDataDirty);
    EXPECT_EQ(CurSubstance.Name, substance);
}

TEST_P(WaysThatDropTheRows, NoGoesOnWithoutSaving)
{
    typeFiveRows();
    answers = {QMessageBox::No};
    startTheWay();
    settle();
    EXPECT_EQ(questionsAsked(), 1);
    EXPECT_EQ(LoadedExpDataEditor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, WaysThatDropTheRows,
                         ::testing::Values("ProjectLoad", "LastSession", "DatabaseOpened", "SubstanceChosen"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
