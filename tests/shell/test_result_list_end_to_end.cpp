// The result window's outputs in the main program on the sample project (propane,
// Peng-Robinson): the thermodynamic functions of a typed state written as a result file on
// exit, and the iso calculator opened from the result window.
#include "SampleProjectTestSupport.h"
#include "UserInput.h"
#include "test_project_fakes.h"

#include "calculation/CalculationData.h"
#include "calculation/frmIsoCalc.h"
#include "calculation/frmParinput.h"
#include "calculation/frmQCalcOut.h"
#include "common/TextFile.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "fitting/frmQXYEdit.h"
#include "shell/QtUserInterface.h"
#include "shell/mdiORVA.h"
#include "substance/SubstanceDatabase.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace {

// Works through the main window's menu and the child windows' own buttons, so the tests cover the
// links between windows as well as the results.
class ResultListEndToEnd : public SampleProjectTest {
protected:
    // "Thermodynamic Functions" by direct input at 300 K and 100 kPa.
    frmQCalcOut& thermodynamicFunctions()
    {
        // The same menu item serves both ways of input: here it opens the direct input window,
        // while with UseDataSetInput set it leads straight to the result window.
        QAction* item = window->menuItem(QStringLiteral("mnuCalc(11)"));
        EXPECT_NE(item, nullptr);
        item->trigger();
        // The calculation type has its own numbering, so menu index 11 gives type 8.
        EXPECT_EQ(CalcType, 8);
        frmParinput* input = LoadedDirectInput();
        EXPECT_NE(input, nullptr);
        TypeInto(input->par[0], "300");
        TypeInto(input->par[1], "100");
        input->cmdParameter_OK->click();
        frmQCalcOut* result = LoadedResultWindow();
        EXPECT_NE(result, nullptr);
        return *result;
    }

};

TEST_F(ResultListEndToEnd, ThermodynamicFunctionsOfADataSetGoToAResultFile)
{
    // A data set of one row at 300 K and 100 kPa, as the data editor leaves it.
    ExpData.assign(2, ExpDataRec{});
    // Rows of the data set count from 1, so one row needs a vector of two.
    ExpData[1].T = 300;
    ExpData[1].P = 100;
    ExpDataCount = 1;
    UseDataSetInput = true;
    window->menuItem(QStringLiteral("mnuCalc(11)"))->trigger();
    frmQCalcOut* result = LoadedResultWindow();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(CurDataRow, 1);
    EXPECT_EQ(ResultRows[1].Phase, " V ");

    // Choosing the output writes nothing yet; the file is asked for and written when OK closes the
    // result window.
    result->optResultPrint[2]->click();
    const std::string path = folder.file("PROPANE.LST");
    // Queued before the click on OK, because the file dialog blocks inside that click.
    AnswerNextModal([path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(QString::fromStdString(path));
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    result->cmdCalc_OK->click();
    // The closed window is deleted by a posted event, which has to be delivered before the lookup
    // can be expected to find nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(LoadedResultWindow(), nullptr);

    std::string text, error;
    ASSERT_TRUE(ReadCp1252File(path, text, error)) << error;
    EXPECT_NE(text.find("  Substance            : " + CurSubstance.Name + "\r\n"), std::string::npos);
    // The first letter is left out so that the check accepts both Propane and propane.
    EXPECT_NE(CurSubstance.Name.find("ropane"), std::string::npos);
    EXPECT_NE(text.find("  Calculation          :  thermodynamic functions Fu(T) (GLOBAL calculation)\r\n"),
              std::string::npos);
    // row 1 at column 1, its T at column 9, its p at column 20
    EXPECT_NE(text.find("\r\n 1 " + std::string(5, ' ') + " 300 " + std::string(6, ' ') + " 100 "), std::string::npos);
    // Only the label is matched, so the test does not depend on the calculated enthalpy.
    EXPECT_NE(text.find(" Enthalpy        h/kJ/kmol     ="), std::string::npos);
}

TEST_F(ResultListEndToEnd, IsoCalculatorOpensFromTheResultWindow)
{
    frmQCalcOut& result = thermodynamicFunctions();
    // click() does nothing on a disabled button, so this stops the test with the real cause
    // instead of a missing window later.
    ASSERT_TRUE(result.cmdIsoCalc->isEnabled());
    result.cmdIsoCalc->click();
    frmIsoCalc* iso = LoadedIsoCalculator();
    ASSERT_NE(iso, nullptr);
    EXPECT_TRUE(ui.isWindowLoaded("frmIsoCalc"));
    EXPECT_EQ(iso->windowTitle(), "\"Iso Calculator\"");
    TypeInto(iso->txtTpVorgabe, "320");
    iso->cmdCalc->click();
    EXPECT_TRUE(iso->txtTpCalc->text().startsWith("p/kPa =")) << iso->txtTpCalc->text().toStdString();
    // The calculated state is left in row 0 of the data. Starting from 300 K and 100 kPa, the step
    // to 320 K must give a pressure above 100.
    EXPECT_GT(ExpData[0].P, 100);
}

TEST_F(ResultListEndToEnd, XYEditorOpensFromTheResultWindowAndTheIsoCalculator)
{
    frmQCalcOut& result = thermodynamicFunctions();
    ASSERT_TRUE(result.cmdShowManuInput->isEnabled());
    result.cmdShowManuInput->click();
    EXPECT_TRUE(ui.isWindowLoaded("frmQXYEdit"));
    frmQXYEdit* editor = LoadedXYEditor();
    ASSERT_NE(editor, nullptr);
    // Hidden, not closed: the same editor stays loaded, and finding it visible at the end proves
    // that the iso calculator's button brought it back.
    editor->hide();

    result.cmdIsoCalc->click();
    ASSERT_NE(LoadedIsoCalculator(), nullptr);
    LoadedIsoCalculator()->cmdShowManuInput->click();
    // The second opening must reuse the existing editor, not create another one.
    EXPECT_EQ(LoadedXYEditor(), editor);
    EXPECT_TRUE(editor->isVisible());
}

} // namespace
