// The 2D diagram end to end on the sample project: a p-v isotherm of propane drawn, saved as
// a diagram file, loaded into a fresh window and written as a PNG picture; points typed into
// the point editor that the Insert menu opens.
#include "MainProgramTestSupport.h"
#include "ModalAnswer.h"
#include "UserInput.h"
#include "common/ShellData.h"
#include "curves/frmTpVSInputBox.h"
#include "diagram2d/Diagram.h"
#include "diagram2d/Graph2DData.h"
#include "diagram2d/Graph2DDesignControls.h"
#include "diagram2d/frmQGraph2D.h"
#include "fitting/XYPointList.h"
#include "fitting/frmQXYEdit.h"

#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

class Graph2DOnTheSampleProject : public MainProgram {
protected:
    void TearDown() override
    {
        UnloadTpVSInputBox();
        if (frmQXYEdit* editor = LoadedXYEditor())
            editor->close();
        XYCount = 0;
        MainProgram::TearDown();
    }
    // "2D Graph" > p-v isothermal section at 300 K: the window opens with the isotherm.
    frmQGraph2D* drawIsotherm()
    {
        emit window->findChild<QMenu*>(QStringLiteral("mnu2D"))->aboutToShow();
        window->menuItem(QStringLiteral("mnuGraf_sub_cut(1)"))->trigger();
        settle();
        frmTpVSInputBox* box = LoadedTpVSInputBox();
        if (!box)
            return nullptr;
        TypeInto(box->rText, QStringLiteral("300"));
        PressKey(Qt::Key_Return, QStringLiteral("\r"));
        settle();
        return Graph2D;
    }
    // The file dialog; the note before the first load of a session is closed by the fixture.
    static void answerFile(const QString& path)
    {
        AnswerNextModal(
            [path](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
                dialog->setOption(QFileDialog::DontConfirmOverwrite);
                dialog->selectFile(path);
                static_cast<QDialog*>(dialog)->accept();
            },
            [](QWidget* modal) { return qobject_cast<QFileDialog*>(modal) != nullptr; });
    }
};

TEST_F(Graph2DOnTheSampleProject, IsothermSavedReloadedAndWrittenAsPng)
{
    start({programFile("Sample.QC6")});
    closeProjectInformation();
    frmQGraph2D* w = drawIsotherm();
    ASSERT_NE(w, nullptr);
    if (CurveCount == 0)
        w->cmdDraw->click();
    ASSERT_EQ(CurveCount, 1);
    const ChartState drawn = w->Chart2D1->chart().state();
    answerFile(programFile("isotherm.oc2"));
    w->menuItem(QStringLiteral("mnuSaveOC2"))->trigger();
    ASSERT_TRUE(QFile::exists(programFile("isotherm.oc2")));
    w->close();
    settle();
    ASSERT_EQ(Graph2D, nullptr);

    w = drawIsotherm();
    ASSERT_NE(w, nullptr);
    w->mnuSubDelKurv_Click(0);
    answerFile(programFile("isotherm.oc2"));
    w->menuItem(QStringLiteral("mnuLoadOC2"))->trigger();
    settle();
    EXPECT_EQ(CurveCount, 1);
    EXPECT_EQ(w->Chart2D1->chart().state().groups[0].series[0].points, drawn.groups[0].series[0].points);

    w->menuItem(QStringLiteral("mnuBild(2)"))->trigger();
    Graph2DDesign->cmbGraphFormat->setCurrentIndex(1); // PNG
    answerFile(programFile("isotherm.PNG"));
    Graph2DDesign->cmdPrint->click();
    const QImage picture(programFile("isotherm.PNG"));
    EXPECT_EQ(picture.size(), w->Chart2D1->size());
}

TEST_F(Graph2DOnTheSampleProject, PointsFromTheInsertMenusPointEditorJoinTheDiagram)
{
    start({programFile("Sample.QC6")});
    closeProjectInformation();
    frmQGraph2D* w = drawIsotherm();
    ASSERT_NE(w, nullptr);
    emit w->findChild<QMenu*>(QStringLiteral("mnuInsert"))->aboutToShow();
    QAction* item = w->menuItem(QStringLiteral("mnuManuXY"));
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    settle();
    frmQXYEdit* editor = LoadedXYEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());

    for (const auto& [x, y] : {std::pair{"0.5", "1200"}, std::pair{"2", "900"}}) {
        TypeInto(editor->y[0], QString::fromLatin1(x));
        PressKey(Qt::Key_Return, QStringLiteral("\r"));
        TypeInto(editor->y[1], QString::fromLatin1(y));
        PressKey(Qt::Key_Return, QStringLiteral("\r"));
    }
    ASSERT_EQ(XYCount, 2);
    ClickInto(editor->optIsPoints[1]);
    editor->cmdDrawXY->click();
    settle();

    // Drawn into the diagram that asked for them, beside its isotherm.
    ASSERT_EQ(Graph2D, w);
    EXPECT_EQ(CurveCount, 1);
    const SeriesState set = w->Chart2D1->chart().series(2, 1).get();
    EXPECT_EQ(set.points, (std::vector<ChartPoint>{{0.5, 1200}, {2, 900}}));
    EXPECT_EQ(set.legendText, "P.1   from X-Y editor ");
}

} // namespace
