// The substance editor in the main program started on the sample project (propane with
// Peng / Robinson), opened by the toolbar button "DB" and typed into as a user does: values
// that cannot be physical are refused and name their box; one "Apply changes" with valid data
// brings back the data situation, the menus and the model lists; the equation of state the
// user chose comes back when the data allow it again, also after a database without a
// critical temperature.
#include "MainProgramTestSupport.h"

#include "engine/DatabaseIndex.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "shell/DataSituation.h"
#include "substance/EditorFieldTable.h"
#include "substance/SubstanceDatabase.h"
#include "substance/SubstanceFileRecord.h"
#include "substance/frmQBankEdit.h"
#include "substance/frmQModell.h"
#include "substance/frmQStoffWahl.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

namespace {

constexpr int DatabaseEditorButton = 28;
constexpr int BoxTc = 4;
const QColor Green(50, 255, 50);
const QColor Red(255, 0, 0);
const std::string PengRobinson = "CEOS Peng / Robinson";
const std::string Srk = "CEOS Soave / Redlich / Kwong";
const std::string IdealGas = "Idealgas EOS";

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class SubstanceEditorOnTheSampleProject : public MainProgram {
protected:
    void SetUp() override
    {
        MainProgram::SetUp();
        start({programFile("Sample.QC6")});
        closeProjectInformation();
        ASSERT_EQ(EosNo, 6);
        ASSERT_EQ(light(), Green);
    }
    void openEditor()
    {
        pressToolbarButton(DatabaseEditorButton);
        ASSERT_NE(editor(), nullptr);
        ASSERT_EQ(editor()->SSTab1->tabText(editor()->SSTab1->currentIndex()), QStringLiteral("Individual data"));
    }
    static frmQBankEdit* editor() { return LoadedSubstanceEditor(); }
    // Types text over the box (nothing typed empties it), as the user does; the box takes no
    // blanks.
    static void typeInto(int box, const QString& text)
    {
        TypeInto(editor()->DD[box], text);
        if (text.isEmpty())
            PressKey(Qt::Key_Delete);
        ASSERT_EQ(editor()->DD[box]->text(), text.trimmed());
    }
    // "Apply changes" clicked, and the editor's reload let happen.
    // The editor is loaded anew on the page it was applied from.
    void apply() const
    {
        QPushButton* ok = editor()->OK;
        ASSERT_TRUE(ok->isVisible());
        ASSERT_EQ(ok->text(), QStringLiteral("Apply changes"));
        const QString page = editor()->SSTab1->tabText(editor()->SSTab1->currentIndex());
        ClickInto(ok);
        settle();
        ASSERT_NE(editor(), nullptr);
        EXPECT_EQ(editor()->SSTab1->tabText(editor()->SSTab1->currentIndex()), page);
    }
    QColor light() const { return window->findChild<QLineEdit*>("txtAmpel")->palette().color(QPalette::Base); }
    bool calculationsEnabled() const
    {
        return std::all_of(std::begin(CalculationMenus), std::end(CalculationMenus),
                           [this](const char* item) { return window->menuItem(QString::fromLatin1(item))->isEnabled(); });
    }
    bool calculationsDisabled() const
    {
        return std::none_of(std::begin(CalculationMenus), std::end(CalculationMenus),
                            [this](const char* item) { return window->menuItem(QString::fromLatin1(item))->isEnabled(); });
    }
    QComboBox* eosList() const
    {
        auto* models = loaded<frmQModell>("frmQModell");
        return models ? models->EOSKombi : nullptr;
    }
    std::vector<std::string> eosEntries() const
    {
        std::vector<std::string> entries;
        for (int i = 0; i < eosList()->count(); ++i)
            entries.push_back(eosList()->itemText(i).toStdString());
        return entries;
    }
    int messagesWith(const std::string& part) const
    {
        return static_cast<int>(std::count_if(messages.begin(), messages.end(),
                                              [&part](const std::string& m) { return Contains(m, part); }));
    }
    // The database file chosen in the program's own open dialog, and the substance of that
    // name taken in the substance choice with Enter twice.
    void openDatabaseAndChoose(const QString& path, const QString& name)
    {
        AnswerNextModal([path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        choose("mnuData_OpenBank(0)");
        auto* choice = loaded<frmQStoffWahl>("frmQStoffWahl");
        ASSERT_NE(choice, nullptr);
        ASSERT_TRUE(choice->isVisible());
        ClickInto(choice->NameCombo);
        ASSERT_EQ(QApplication::focusWidget(), choice->NameCombo);
        PressKey(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        for (QChar c : name)
            PressKey(c.toUpper().unicode(), QString(c));
        for (int enter = 0; enter < 2; ++enter) {
            PressKey(Qt::Key_Return, QStringLiteral("\r"));
            settle();
        }
        ASSERT_EQ(CurSubstance.Name, name.toStdString());
    }

    static constexpr const char* CalculationMenus[] = {"mnuCalcMain", "mnuOptions", "mnu2D", "mnu3D"};
};

double StoredValue(SubstanceRecord& s, int box)
{
    const FieldSlot slot = EditorFieldSlot(s, box);
    return slot.dbl ? *slot.dbl : slot.single ? *slot.single : *slot.limit;
}

struct UnphysicalCase {
    int box;
    const char* typed;
    const char* boxName; // as the message names the box
};

} // namespace

// Each value is refused with a message that names its box; nothing is stored, the light,
// the menus and the equation of state stay as they were, and the box keeps the typed text.
TEST_F(SubstanceEditorOnTheSampleProject, ValuesThatCannotBePhysicalAreRefusedByTheirBox)
{
    openEditor();
    const UnphysicalCase cases[] = {
        {BoxTc, "-5", "T(cr) /K"},          {5, "0", "p(cr) /kPa"},
        {0, "-44", "molar mass"},           {6, "-1", "rho(cr)"},
        {7, "-1.5", "omega"},               {1, "0", "normal boiling T/K"},
        {1, "400", "normal boiling T/K"},   {2, "370", "triple point T/K"},
        {3, "5000", "triple-point pressure"},
    };
    for (const UnphysicalCase& c : cases) {
        SCOPED_TRACE(c.typed);
        SubstanceRecord before = CurSubstance;
        const QString shown = editor()->DD[c.box]->text();
        typeInto(c.box, QString::fromLatin1(c.typed));
        const std::size_t told = messages.size();
        apply();
        ASSERT_EQ(messages.size(), told + 1);
        EXPECT_TRUE(Contains(messages.back(), c.boxName)) << messages.back();
        EXPECT_TRUE(Contains(messages.back(), c.typed)) << messages.back();
        EXPECT_EQ(editor()->DD[c.box]->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(QApplication::focusWidget(), editor()->DD[c.box]);
        EXPECT_EQ(StoredValue(CurSubstance, c.box), StoredValue(before, c.box));
        EXPECT_EQ(light(), Green);
        EXPECT_TRUE(calculationsEnabled());
        EXPECT_EQ(EosNo, 6);
        typeInto(c.box, shown);
    }
    EXPECT_EQ(eosList()->currentText().toStdString(), PengRobinson);
}

// An emptied T(cr) leaves no critical data: red light, no calculations, only the ideal gas,
// and a message names the equation given up. The value typed back and one "Apply changes"
// bring everything back at once, Peng / Robinson included.
TEST_F(SubstanceEditorOnTheSampleProject, OneApplyWithTheCriticalTemperatureBackRestoresEverything)
{
    openEditor();
    typeInto(BoxTc, QString());
    apply();
    EXPECT_EQ(editor()->DD[BoxTc]->text(), QStringLiteral("<>"));
    EXPECT_EQ(light(), Red);
    EXPECT_TRUE(calculationsDisabled());
    EXPECT_EQ(eosEntries(), std::vector<std::string>{IdealGas});
    EXPECT_EQ(EosNo, 0);
    ASSERT_EQ(messagesWith(PengRobinson), 1);
    EXPECT_EQ(messagesWith(IdealGas + " is used instead"), 1);

    typeInto(BoxTc, QStringLiteral("369.83"));
    apply();
    EXPECT_EQ(editor()->DD[BoxTc]->text(), QStringLiteral(" 369.83"));
    EXPECT_DOUBLE_EQ(CurSubstance.Tc, 369.83);
    EXPECT_EQ(light(), Green);
    EXPECT_TRUE(calculationsEnabled());
    EXPECT_EQ(eosList()->currentText().toStdString(), PengRobinson);
    EXPECT_EQ(EosNo, 6);
    EXPECT_NE(std::find(eosEntries().begin(), eosEntries().end(), Srk), eosEntries().end());
    EXPECT_EQ(messagesWith(PengRobinson), 1); // coming back needs no message

    ClickInto(window->findChild<QPushButton*>(QStringLiteral("cmdDatenDiagnose")));
    settle();
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(Contains(messages.back(), "- critical data available;")) << messages.back();
}

// A critical temperature so high that the constants of the equation of state overflow is
// reported once for one "Apply changes", however many applies it passes through.
TEST_F(SubstanceEditorOnTheSampleProject, AnEquationOfStateThatCannotBeComputedIsReportedOnce)
{
    openEditor();
    typeInto(BoxTc, QStringLiteral("1e308"));
    apply();
    EXPECT_EQ(messagesWith("Error - EOS-parameter calculation"), 1);
    EXPECT_DOUBLE_EQ(CurSubstance.Tc, 1e308);
}

// Peng / Robinson's place taken by SRK in the model window; a database whose propane has no
// usable T(cr) offers only the ideal gas and says so; the sample database opened again gives
// SRK back.
TEST_F(SubstanceEditorOnTheSampleProject, TheChosenEquationComesBackWithTheGoodDatabase)
{
    chooseEntry(eosList(), QString::fromStdString(Srk));
    ASSERT_EQ(EosNo, 5);

    SubstanceFileRecord propane;
    ASSERT_TRUE(ReadOpenDatabaseRecord(CurSubstIndex, propane));
    propane.Number = 1;
    propane.V[7] = -5; // T(cr)
    const QString withoutTc = programFile("NOTC.Q07");
    std::string error;
    ASSERT_TRUE(WriteDatabaseFile(7, withoutTc.toStdString(), "", {propane}, error)) << error;

    openDatabaseAndChoose(withoutTc, QStringLiteral("Propane"));
    EXPECT_EQ(eosEntries(), std::vector<std::string>{IdealGas});
    EXPECT_EQ(EosNo, 0);
    EXPECT_EQ(light(), Red);
    EXPECT_EQ(messagesWith(Srk), 1);

    openDatabaseAndChoose(programFile("SUBSTANC.Q07"), QStringLiteral("Propane"));
    EXPECT_EQ(eosList()->currentText().toStdString(), Srk);
    EXPECT_EQ(EosNo, 5);
    EXPECT_EQ(light(), Green);
    EXPECT_TRUE(calculationsEnabled());
    EXPECT_EQ(messagesWith(Srk), 1);
}
