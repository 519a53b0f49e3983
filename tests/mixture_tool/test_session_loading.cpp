// Loading a session through the toolbar and its dialog, as a user does, from files that are
// not what the program wrote: a damaged file gets a readable message, and a file that ends
// early is refused with a message while every window keeps what it shows.
#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/MDIBench9.h"
#include "mixture_tool/SessionFile.h"
#include "mixture_tool/frmCalcMolmasse.h"
#include "mixture_tool/frmGemische.h"

#include "FrameTest.h"
#include "ProgramDialogs.h"
#include "SessionLines.h"
#include "UserInput.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QToolBar>

#include <algorithm>
#include <random>

using namespace Bench9;

namespace {

const char* const LoadErrorTitle = "error while loading a session";
constexpr int LoadSessionPosition = 5, SaveSessionPosition = 6;

class SessionLoading : public FrameTest {
protected:
    std::string file(const char* name) const { return folder.filePath(name).toStdString(); }

    QByteArray bytesOf(const std::string& path) const
    {
        QFile f(QString::fromStdString(path));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path;
        return f.readAll();
    }

    void writeBytes(const std::string& path, const QByteArray& bytes) const
    {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path;
        f.write(bytes);
    }

    // Clicks the toolbar button at a position; its dialog is answered with path.
    void clickToolbarButton(int position, const std::string& path)
    {
        ui.files.push_back(path);
        auto* toolbar = frame->findChild<QToolBar*>("Toolbar1");
        ASSERT_NE(toolbar, nullptr);
        auto* button = qobject_cast<QAbstractButton*>(toolbar->widgetForAction(frame->toolbarButton(position)));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        button->click();
        QCoreApplication::processEvents();
    }

    void enter() { PressKey(Qt::Key_Return, QStringLiteral("\r")); }

    frmGemische* mixture() const { return qobject_cast<frmGemische*>(frame->mixtureWindow()); }

    // A mixture of water and ethanol with 40 % water, the formula NaCl in the molar-mass
    // calculator, typed as a user does.
    void enterASession()
    {
        frame->menuItem("mnuKonz(1)")->trigger(); // mole fractions => mass fractions
        frmGemische* w = mixture();
        ASSERT_NE(w, nullptr);
        TypeInto(w->txtFormel[1], "H2O");
        TypeInto(w->txtFormel[2], "C2H5OH");
        w->cmdCalcMM->click();
        TypeInto(w->txtVorgabe[1], "40");
        enter();
        frame->menuItem("mnuMolCalc")->trigger();
        auto* calculator = qobject_cast<frmCalcMolmasse*>(frame->molarMassWindow());
        ASSERT_NE(calculator, nullptr);
        ClickInto(calculator->cmbInputFormel->lineEdit()); // the combo box takes the keys
        for (QChar c : QStringLiteral("NaCl"))
            PressKey(c.toUpper().unicode(), QString(c));
        enter();
    }

    // Other values than the saved ones, so that a load that takes any of them shows.
    void changeTheSession()
    {
        frmGemische* w = mixture();
        ASSERT_NE(w, nullptr);
        TypeInto(w->txtFormel[1], "D2O");
        TypeInto(w->txtVorgabe[1], "25");
        enter();
        frame->menuItem("mnuUnit")->trigger();
        ASSERT_NE(frame->unitWindow(), nullptr);
        frame->unitWindow()->cmbEinheiten->setCurrentIndex(4); // temperature
        TypeInto(frame->unitWindow()->txtQuantInput, "100");
        enter();
    }

    // What the windows show and what the next save would write.
    std::vector<std::string> shownState() const
    {
        std::vector<std::string> state{SessionText(QDate(2027, 1, 1))};
        for (QWidget* window : {static_cast<QWidget*>(frame->unitWindow()), frame->molarMassWindow(),
                                frame->mixtureWindow()}) {
            state.push_back(window ? "open" : "closed");
            if (!window)
                continue;
            for (const QLineEdit* box : window->findChildren<QLineEdit*>())
                state.push_back(box->isVisible() ? box->text().toStdString() : "(hidden)");
            for (const QComboBox* list : window->findChildren<QComboBox*>())
                state.push_back(list->currentText().toStdString());
        }
        return state;
    }
};

// 300 bytes of a fixed pseudo-random pattern: control bytes, line ends and high bytes mixed.
QByteArray damagedSessionBytes()
{
    std::mt19937 pattern(20261217);
    QByteArray bytes;
    for (int k = 0; k < 300; ++k)
        bytes += char(pattern() & 0xFF);
    return bytes;
}

bool printableLines(const QString& text)
{
    for (QChar c : text)
        if (!c.isPrint() && c != '\r' && c != '\n')
            return false;
    return true;
}

} // namespace

TEST_F(SessionLoading, ADamagedFileGivesAReadableMessageOfBoundedLength)
{
    const QByteArray damaged = damagedSessionBytes();
    const auto controlByte = [](char c) { return c >= 1 && c < 0x20 && c != '\r' && c != '\n'; };
    ASSERT_TRUE(std::any_of(damaged.begin(), damaged.end(), controlByte));
    const std::string path = file("damaged.BN2");
    writeBytes(path, damaged);
    frame->menuItem("mnuUnit")->trigger();
    const std::vector<std::string> before = shownState();

    clickToolbarButton(LoadSessionPosition, path);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, LoadErrorTitle);
    const QString text = QString::fromStdString(ui.messages[0].text);
    EXPECT_TRUE(printableLines(text)) << ui.messages[0].text;
    EXPECT_LE(text.size(), qsizetype(path.size()) + 500) << ui.messages[0].text;
    for (const QString& line : text.split("\r\n").mid(1))
        EXPECT_LE(line.size(), 60) << line.toStdString();
    EXPECT_EQ(shownState(), before);
}

// A session that the program saved, cut at 40 bytes and at other points: each cut file is
// refused with a message and changes nothing; the whole file loads.
TEST_F(SessionLoading, ASessionThatEndsEarlyIsRefusedAndEveryValueStays)
{
    enterASession();
    const std::string saved = file("mix.BN2");
    clickToolbarButton(SaveSessionPosition, saved);
    const QByteArray whole = bytesOf(saved);
    ASSERT_TRUE(whole.endsWith("NaCl\r\n"));
    changeTheSession();
    const std::vector<std::string> before = shownState();
    const frmGemische* shownMixture = mixture();

    const qsizetype size = whole.size();
    for (qsizetype cut : {qsizetype(40), qsizetype(0), qsizetype(1), qsizetype(5), qsizetype(41), size / 2,
                          size - 7, size - 3, size - 2}) {
        SCOPED_TRACE("cut to " + std::to_string(cut) + " of " + std::to_string(size) + " bytes");
        const std::string path = file("cut.BN2");
        writeBytes(path, whole.left(cut));
        ui.messages.clear();
        clickToolbarButton(LoadSessionPosition, path);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, LoadErrorTitle);
        EXPECT_NE(ui.messages[0].text.find("ends early"), std::string::npos) << ui.messages[0].text;
        EXPECT_EQ(shownState(), before);
        EXPECT_EQ(mixture(), shownMixture);
    }

    ui.messages.clear();
    clickToolbarButton(LoadSessionPosition, saved);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ComponentFormula[1], "H2O");
    EXPECT_EQ(MixtureKind, 1);
    EXPECT_EQ(CurrentQuantity, 1);
}

// The last session cut short at the exit of an earlier run: the start refuses it with one
// message and shows the unit converter with the start values.
TEST_F(SessionLoading, ALastSessionThatEndsEarlyIsRefusedAtTheStart)
{
    enterASession();
    frame->cmdExit->click();
    frame.reset();
    const QByteArray whole = bytesOf(LastSessionPath);
    ASSERT_GT(whole.size(), 40);
    writeBytes(LastSessionPath, whole.left(40));

    ui.messages.clear();
    frame = std::make_unique<MDIBench9>(folder.path());
    frame->show();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, LoadErrorTitle);
    EXPECT_NE(frame->unitWindow(), nullptr);
    EXPECT_EQ(frame->mixtureWindow(), nullptr);
    EXPECT_EQ(ToolMode, ToolNone);
    EXPECT_EQ(ComponentFormula[1], "");
}

namespace {

using SessionLoadingFromTheToolbar = ProgramDialogsTest;

} // namespace

// A session file whose component count (line 4) is no mixture's, loaded with "load a saved
// session" and its name typed into the file dialog: the message names line 4 and no other,
// the count stays, and the values after the component blocks are read from their own lines.
TEST_F(SessionLoadingFromTheToolbar, AComponentCountOutOfRangeIsTheLineNamed)
{
    ComponentCount = 2;
    ComponentFormula = {"", "H2O", "C2H5OH", "", "", "", ""};
    CurrentQuantity = 9;
    MolarMassFormula = "NaCl";
    for (const char* count : {"-5", "0", "7", "2.5", "x"}) {
        SCOPED_TRACE(std::string("count ") + count);
        const QString path = folder.filePath("count.BN2");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(SessionWithLines({{4, std::string(" ") + count + " "}}));
        file.close();
        ComponentCount = 3;
        ComponentFormula[1] = "D2O";
        CurrentQuantity = 1;
        MolarMassFormula.clear();

        const std::vector<ShownDialog> shown = withDialogs([this] { frame->toolbarButton(5)->trigger(); },
                                                           {{QStringLiteral("count.BN2"), EnterKey}, EnterPressed});
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].title, "error while loading a session");
        EXPECT_EQ(shown[1].text, "These lines of the session file " + path.toStdString() +
                                     " hold no valid value; their values stay as they were:\r\nline 4: " + count);
        EXPECT_EQ(ComponentCount, 3);
        EXPECT_EQ(ComponentFormula[1], "H2O");
        EXPECT_EQ(ComponentFormula[2], "C2H5OH");
        EXPECT_EQ(CurrentQuantity, 9);
        EXPECT_EQ(MolarMassFormula, "NaCl");
    }
}
