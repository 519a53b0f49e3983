// The substance-choice window on the sample database: the list, the live search by serial
// number, the search by name and synonym on Enter, the history and the confirmation that
// loads the substance and opens the model window.
#include "ModelWindowTestSupport.h"

#include "substance/SubstanceChoice.h"
#include "substance/frmQStoffWahl.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QApplication>

namespace {

class SubstanceChoiceWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetModelSelection();
        SelIndex = 0;
        CurSubstIndex = 0;
        ExpDataCount = 0;
        OpenSampleDatabase();
    }
    void TearDown() override
    {
        UnloadModelWindow();
        delete LoadedSubstanceChoice();
    }
    // A key as the keyboard delivers it: to the widget that has the focus in the active
    // window, which must be the name box here.
    static void PressKey(frmQStoffWahl& w, int key, const QString& text = {})
    {
        w.activateWindow();
        QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_EQ(focus, w.NameCombo);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(focus, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(focus, &release);
    }
    static void PressEnter(frmQStoffWahl& w) { PressKey(w, Qt::Key_Return, QStringLiteral("\r")); }
    // Types text character by character, as the user does.
    static void Type(QLineEdit* box, const QString& text)
    {
        for (QChar c : text)
            box->insert(QString(c));
    }

    RecordingUi ui;
    StatusPanels panels;
};

TEST_F(SubstanceChoiceWindowTest, ListsTheDatabase)
{
    frmQStoffWahl& w = ShowSubstanceChoice();
    EXPECT_EQ(w.windowTitle().toStdString(), "Select a substance (in total  " + std::to_string(SubstCount) + ")");
    EXPECT_EQ(w.txtDatenbank->text().toStdString(), "SUBSTANC.Q07");
    ASSERT_EQ(w.StoffListe->count(), SubstCount);
    EXPECT_EQ(w.StoffListe->item(1)->text().toStdString(), "2     Ne           Neon");
    EXPECT_EQ(w.StoffListe->currentRow(), 0); // nothing chosen yet: the first entry
    EXPECT_EQ(SelIndex, 1);
    EXPECT_EQ(w.NameCombo->currentText().toStdString(), "Helium");
    EXPECT_EQ(w.Text1->text().toStdString(), "1");
    EXPECT_EQ(w.tex4->text().toStdString(), "CAS-RN:   7440-59-7   "); // the 12-character field
    EXPECT_EQ(w.Text2->text().toStdString(), "structure:He");
}

TEST_F(SubstanceChoiceWindowTest, SerialNumberSelectsWhileTyping)
{
    frmQStoffWahl& w = ShowSubstanceChoice();
    w.Text1->clear();
    Type(w.Text1, QStringLiteral("12"));
    EXPECT_EQ(w.StoffListe->currentRow(), 11);
    EXPECT_EQ(SelIndex, 12);
    EXPECT_EQ(w.NameCombo->currentText().toStdString(), "Carbon dioxide");
    EXPECT_EQ(CurSubstIndex, 0); // nothing loaded before the confirmation

    Type(w.Text1, QStringLiteral("345")); // a fifth character is not read
    EXPECT_EQ(w.StoffListe->currentRow(), 11);
}

TEST_F(SubstanceChoiceWindowTest, UnreadableSerialNumbers)
{
    frmQStoffWahl& w = ShowSubstanceChoice();
    w.Text1->setText(QStringLiteral("13"));
    ASSERT_EQ(SelIndex, 13);

    w.Text1->setText(QStringLiteral("9E99")); // beyond 16 bits: no such number
    EXPECT_EQ(w.StoffListe->currentRow(), 12);
    EXPECT_EQ(SelIndex, 13);
    EXPECT_EQ(ui.beeps, 0);

    w.Text1->setText(QStringLiteral("0"));
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_TRUE(w.Text1->text().isEmpty());
    EXPECT_EQ(SelIndex, 13);
}

TEST_F(SubstanceChoiceWindowTest, ReadSerialNumberTable)
{
    const struct {
        const char* text;
        SerialNumberInput::Kind kind;
        int number;
    } table[] = {
        {"", SerialNumberInput::Ignored, 0},      {"12345", SerialNumberInput::Ignored, 0},
        {"12", SerialNumberInput::Number, 12},    {"12ab", SerialNumberInput::Number, 12},
        {"9E99", SerialNumberInput::Number, 32768}, {"9E4", SerialNumberInput::Number, 32768},
        {"0", SerialNumberInput::Refused, 0},     {"-5", SerialNumberInput::Refused, 0},
        {"-9E9", SerialNumberInput::Refused, 0},  {"x", SerialNumberInput::Refused, 0},
    };
    for (const auto& row : table) {
        const SerialNumberInput input = ReadSerialNumber(row.text);
        EXPECT_EQ(input.kind, row.kind) << row.text;
        if (row.kind == SerialNumberInput::Number) {
            EXPECT_EQ(input.number, row.number) << row.text;
        }
    }
}

TEST_F(SubstanceChoiceWindowTest, EnterOnASynonymSelectsItsSubstance)
{
    frmQStoffWahl& w = ShowSubstanceChoice();
    w.Text1->setText(QStringLiteral("13"));
    w.NameCombo->setEditText(QStringLiteral("R704")); // helium in the synonym list
    PressEnter(w);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(SelIndex, 1);
    EXPECT_EQ(w.StoffListe->currentRow(), 0);
    EXPECT_EQ(w.Text1->text().toStdString(), "1");
    EXPECT_EQ(CurSubstIndex, 0);
}

TEST_F(SubstanceChoiceWindowTest, EnterOnAPrimaryNameMovesOnlyTheSelection)
{
    frmQStoffWahl& w = ShowSubstanceChoice();
    w.NameCombo->setEditText(QStringLiteral("water"));
    PressEnter(w);
    EXPECT_EQ(SelIndex, 13);
    EXPECT_EQ(w.StoffListe->currentRow(), 0); // the list stays where it was
    EXPECT_EQ(LoadedModelWindow(), nullptr);

    PressEnter(w); // the second Enter loads it
    EXPECT_EQ(CurSubstIndex, 13);
    EXPECT_EQ(CurSubstance.Name, "Water");
    ASSERT_NE(LoadedModelWindow(), nullptr);
    EXPECT_EQ(LoadedModelWindow()->windowTitle().toStdString(), " Calculation Models for Water");
    EXPECT_TRUE(w.isHidden());
}

TEST_F(SubstanceChoiceWindowTest, EscInTheNameBoxGoesToTheListAndKeepsTheWindow)
{
    frmQStoffWahl& w = ShowSubstanceChoice();
    PressKey(w, Qt::Key_Escape);
    EXPECT_TRUE(w.StoffListe->hasFocus());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(SubstanceChoiceWindowTest, HistoryKeepsSevenNames)
{
    frmQStoffWahl& w = ShowSubstanceChoice();
    const char* names[] = {"Neon", "Argon", "Krypton", "Xenon", "Hydrogen", "Nitrogen", "Oxygen", "Fluorine"};
    for (const char* name : names) {
        w.NameCombo->setEditText(QString::fromLatin1(name));
        PressEnter(w);
    }
    ASSERT_EQ(w.NameCombo->count(), frmQStoffWahl::HistoryLimit);
    EXPECT_EQ(w.NameCombo->itemText(0).toStdString(), "Argon");
    EXPECT_EQ(w.NameCombo->itemText(6).toStdString(), "Fluorine");
}

TEST_F(SubstanceChoiceWindowTest, ConfirmLoadsTheSubstanceAndShowsTheModels)
{
    frmQStoffWahl& w = ShowSubstanceChoice();
    w.Text1->setText(QStringLiteral("20"));
    VcCalc = 99; // what the previous substance's equation left
    w.StoffOK->click();

    EXPECT_EQ(CurSubstIndex, 20);
    EXPECT_EQ(CurSubstance.Name, "Methane");
    ASSERT_NE(LoadedModelWindow(), nullptr);
    EXPECT_EQ(LoadedModelWindow()->windowTitle().toStdString(), " Calculation Models for Methane");
    EXPECT_EQ(EosNo, 6);
    EXPECT_EQ(panels.texts[2], "Methane");
    EXPECT_FLOAT_EQ(IsoT, 190.564f);
    // The isochore is the new substance's critical volume of the chosen equation:
    // Peng / Robinson gives vc = 0.307401 R Tc / pc (zc of the equation, hand calculation).
    EXPECT_NEAR(IsoV, 0.307401 * 8.31451 * 190.564 / 4599.0, 1e-4);
    EXPECT_TRUE(ui.menuItems["mnuModel"]);
    EXPECT_TRUE(ui.toolbarButtons[28]);
    EXPECT_TRUE(ui.controls["cmdDatenDiagnose"]);
    EXPECT_TRUE(w.isHidden());

    // Reopened, the list stands at the loaded substance.
    delete &w;
    frmQStoffWahl& again = ShowSubstanceChoice();
    EXPECT_EQ(again.StoffListe->currentRow(), 19);
}

// A project load selects its substance without the choice window and then shows the model
// window anew (as the project loaders do): the choice opens on that substance, not on entry 1.
TEST_F(SubstanceChoiceWindowTest, OpensOnTheSubstanceOfALoadedProject)
{
    SelectSampleSubstance(22);
    ShowModelWindowAndApply(true);
    frmQStoffWahl& w = ShowSubstanceChoice();
    EXPECT_EQ(w.StoffListe->currentRow(), 21);
    EXPECT_EQ(w.NameCombo->currentText().toStdString(), "Propane");
}

TEST_F(SubstanceChoiceWindowTest, LoadedExperimentalDataStayWhenTheUserSaysNo)
{
    ExpDataCount = 3;
    frmQStoffWahl& w = ShowSubstanceChoice();
    w.Text1->setText(QStringLiteral("3"));
    ui.answers.push_back(MsgAnswer::No);
    w.StoffOK->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "exper. data");
    EXPECT_EQ(ExpDataCount, 3);
    EXPECT_EQ(CurSubstance.Name, "Argon");
    ExpDataCount = 0;
}

TEST_F(SubstanceChoiceWindowTest, WithoutDatabaseTheWindowStaysEmpty)
{
    DbVersion = 0;
    frmQStoffWahl& w = ShowSubstanceChoice();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(w.StoffListe->count(), 0);
    DbVersion = 7;
}

} // namespace
