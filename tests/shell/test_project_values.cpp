// The values of a project file against those the program itself writes, through the ways a
// user loads a project (the load dialog, the command line, the last session): a value the
// program cannot have written refuses the file with one message that names the file, the
// line and the value, and the values in force stay; every project the program writes loads
// back as it was.
#include "MainProgramTestSupport.h"
#include "ModalAnswer.h"
#include "UserInput.h"

#include "shell/ProjectFile.h"
#include "shell/frmQCmnDlg.h"
#include "shell/frmQOptions.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

enum class LoadPath { Dialog, CommandLine, LastSession };

class ProjectValues : public MainProgram {
protected:
    QTemporaryDir projects; // where the user keeps projects, away from the program

    QString projectFile(const char* name) const { return projects.filePath(QString::fromLatin1(name)); }

    // The sample project with line n (1-based) replaced by text.
    static QByteArray sampleWithLine(int n, const char* text)
    {
        QFile sample(QStringLiteral(ORVA_SOURCE_DIR "/data/Sample.QC6"));
        EXPECT_TRUE(sample.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = sample.readAll().split('\n');
        lines[n - 1] = QByteArray(text) + '\r';
        return lines.join('\n');
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // What a project of the program's state holds from line 3 on (the date and the comment
    // are not settings).
    static std::string valuesInForce()
    {
        std::string text, error;
        EXPECT_TRUE(FormatProjectText(CurrentProject("date"), text, error)) << error;
        const std::size_t third = text.find('\n', text.find('\n') + 1) + 1;
        return text.substr(third);
    }
    std::string joinedMessages() const
    {
        std::string all;
        for (const std::string& m : messages)
            all += "[" + m + "] ";
        return all;
    }

    // "Load a project *.QC6" with the path typed into the program's own dialog.
    void loadThroughDialog(const QString& path) const
    {
        AnswerNextModal(
            [path](QWidget* modal) {
                TypeInto(modal->findChild<QLineEdit*>(QStringLiteral("txtOpenFile")), path);
                PressKey(Qt::Key_Return, QStringLiteral("\r"));
            },
            [](QWidget* modal) { return qobject_cast<frmQCmnDlg*>(modal) != nullptr; });
        choose("mnuData_LoadProject");
    }
    // "Save current project as *.QC6" to path, keeping the comment proposed.
    void saveThroughDialog(const QString& path) const
    {
        AnswerNextModal(
            [path](QWidget* modal) {
                auto* dialog = static_cast<QFileDialog*>(modal);
                dialog->selectFile(path);
                AnswerNextModal([](QWidget* comment) {
                    ASSERT_NE(qobject_cast<QInputDialog*>(comment), nullptr);
                    static_cast<QDialog*>(comment)->accept();
                });
                static_cast<QDialog*>(dialog)->accept();
            },
            [](QWidget* modal) { return qobject_cast<QFileDialog*>(modal) != nullptr; });
        choose("mnuData_SaveProject");
    }
    // "Options": specific quantities, "O. K.".
    void chooseSpecificQuantities() const
    {
        AnswerNextModal(
            [](QWidget* modal) {
                auto* options = static_cast<frmQOptions*>(modal);
                ClickInto(options->optMolarSpez[1]);
                ClickInto(options->cmdOK);
            },
            [](QWidget* modal) { return qobject_cast<frmQOptions*>(modal) != nullptr; });
        choose("mnuOptions");
    }
};

struct BadValue {
    const char* name;
    LoadPath path;
    int line;
    const char* text;
    const char* reason; // the message's second line
};

class ValueTheProgramCannotWrite : public ProjectValues, public ::testing::WithParamInterface<BadValue> {};

TEST_P(ValueTheProgramCannotWrite, RefusesTheFileByLineAndValue)
{
    const BadValue& bad = GetParam();
    const QString file =
        bad.path == LoadPath::LastSession ? programFile(LastSessionFileName) : projectFile("bad.QC6");
    write(file, sampleWithLine(bad.line, bad.text));

    std::string inForce;
    if (bad.path == LoadPath::CommandLine) {
        start(); // what a start without a project leaves in force
        inForce = valuesInForce();
        window.reset();
        settle();
        start({file});
        EXPECT_FALSE(DbLoaded);
    } else {
        start({programFile("Sample.QC6")});
        closeProjectInformation();
        inForce = valuesInForce();
        ASSERT_TRUE(messages.empty()) << joinedMessages();
        if (bad.path == LoadPath::Dialog)
            loadThroughDialog(file);
        else
            choose("mnuData_LoadLastSession");
    }
    ASSERT_EQ(messages.size(), 1u) << joinedMessages();
    EXPECT_EQ(messages[0], "The project " + file.toStdString() + " cannot be loaded:\n" + bad.reason);
    EXPECT_EQ(valuesInForce(), inForce);
}

INSTANTIATE_TEST_SUITE_P(
    SampleProject, ValueTheProgramCannotWrite,
    ::testing::Values(
        BadValue{"EnergyFactorInTheLastSession", LoadPath::LastSession, 10, "1E308",
                 "Line 10 holds 1E308: the energy factor of the energy unit 0 (kJ/kmol) must be 1."},
        BadValue{"DataRowCount", LoadPath::Dialog, 5, " -3 ",
                 "Line 5 holds -3: the number of exper. data must be from 0 to 32767."},
        BadValue{"IsothermTemperature", LoadPath::CommandLine, 7, "-300",
                 "Line 7 holds -300: the isotherm temperature must be 0 (iso values not kept) or greater than 0 K."},
        BadValue{"VolumeUnit", LoadPath::LastSession, 11, "3", "Line 11 holds 3: the volume unit must be 0, 1 or 2."},
        BadValue{"PointsPerCurve", LoadPath::Dialog, 14, "20",
                 "Line 14 holds 20: the number of points per curve must be from 50 to 800."},
        BadValue{"UnassignedEquationOfState", LoadPath::Dialog, 17, "9",
                 "Line 17 holds 9: the equation of state must be -1, 0, 2 to 8 or 10 to 16."},
        BadValue{"WatsonExponentNotANumber", LoadPath::CommandLine, 20, "abc",
                 "Line 20 holds abc: the Watson exponent is not a number."},
        BadValue{"ReferenceMode", LoadPath::LastSession, 22, "5",
                 "Line 22 holds 5: the reference mode must be 1, 2 or 10."},
        BadValue{"ReferenceTemperature", LoadPath::Dialog, 25, "0",
                 "Line 25 holds 0: the reference temperature To must be greater than 0 K."},
        BadValue{"FittedQuantity", LoadPath::CommandLine, 30, "6",
                 "Line 30 holds 6: the fitted quantity must be from 1 to 5."}),
    [](const ::testing::TestParamInfo<BadValue>& info) { return std::string(info.param.name); });

// The sample project, the project saved with specific quantities from the options dialog and
// the last session that "Exit" writes load back with every value they were saved with.
TEST_F(ProjectValues, EveryProjectTheProgramWritesLoadsBack)
{
    start({programFile("Sample.QC6")});
    closeProjectInformation();
    const std::string sample = valuesInForce();
    saveThroughDialog(projectFile("as loaded.QC6"));
    chooseSpecificQuantities();
    ASSERT_EQ(EnergyUnit, 3);
    const std::string specific = valuesInForce();
    saveThroughDialog(projectFile("specific.QC6"));
    messages.clear(); // the tip before the first save


    loadThroughDialog(projectFile("as loaded.QC6"));
    EXPECT_EQ(valuesInForce(), sample);
    loadThroughDialog(projectFile("specific.QC6"));
    EXPECT_EQ(valuesInForce(), specific);
    EXPECT_TRUE(messages.empty()) << joinedMessages();

    choose("mnuData_Exit");
    window.reset();
    settle();
    ResetProjectState();
    start();
    choose("mnuData_LoadLastSession");
    EXPECT_EQ(valuesInForce(), specific);
    EXPECT_TRUE(messages.empty()) << joinedMessages();
}

} // namespace
