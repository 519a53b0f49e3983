// Every working window and dialog of the main program, opened as a user opens them on the
// sample project (propane, Peng-Robinson) with the main window maximized on a 1280 x 800
// screen, at 96 and at 144 dpi: its frame lies inside the main window's area (a dialog inside
// the screen), no control lies outside it, and no caption, title or value is cut.
#include "MainProgramTestSupport.h"
#include "UserInput.h"
#include "WindowFitChecks.h"

#include "calculation/frmCalcIn.h"
#include "calculation/frmIsoCalc.h"
#include "calculation/frmParinput.h"
#include "calculation/frmPictureSuperCrit.h"
#include "calculation/frmQCalcOut.h"
#include "common/ShellData.h"
#include "curves/frmInputProzessLinien.h"
#include "curves/frmTpVSInputBox.h"
#include "diagram2d/ChartModel.h"
#include "diagram2d/Graph2DData.h"
#include "diagram2d/Graph2DDesignControls.h"
#include "diagram2d/frmQGraph2D.h"
#include "diagram3d/SurfaceChartPainter.h"
#include "diagram3d/frmGraph3D.h"
#include "engine/ProgramData.h"
#include "fitting/frmTpRhoEdit.h"
#include "shell/MainMenuHandlers.h"
#include "substance/frmJOBACK.h"
#include "substance/frmQBankEdit.h"
#include "substance/frmQModell.h"
#include "substance/frmQStoffWahl.h"

#include <QAction>
#include <QScrollArea>
#include <QCheckBox>
#include <QGroupBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QComboBox>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

using WindowFit::Faults;

QRect OnScreen(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// The picture of the supercritical states beside the result window: where the area leaves it
// room (96 dpi), it covers none of the result window's buttons and boxes; its Close button
// never covers the sketch.
QStringList PictureFaults(const frmPictureSuperCrit* picture, const frmQCalcOut* result)
{
    QStringList faults;
    if (OnScreen(picture->cmdClose).intersects(OnScreen(picture->picture)))
        faults << QStringLiteral("supercritical states: Close covers the sketch");
    if (WindowFit::ScreenDpiOfThisRun() != 96)
        return faults;
    const QRect frame = OnScreen(picture->parentWidget());
    for (const QWidget* control : result->findChildren<QWidget*>()) {
        const bool kept = qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QLineEdit*>(control) ||
                          qobject_cast<const QGroupBox*>(control);
        if (kept && control->isVisible() && OnScreen(control).intersects(frame))
            faults << QStringLiteral("supercritical states: covers %1 \"%2\" of the result window")
                          .arg(control->metaObject()->className(), control->objectName());
    }
    return faults;
}

// The 3D chart shows its chart area whole, clear of the rotation bars along the chart's bottom
// and right edge, with every axis number and title inside it: the chart draws nothing beyond
// its area.
QStringList ChartAreaFaults(const frmGraph3D* graph)
{
    const SurfaceChart3DSettings& settings = std::as_const(*graph->Chart3D1).settings();
    const QRect area = settings.chartArea.rect;
    const QRect free(0, 0, graph->VScroll->x(), graph->HScroll->y());
    QStringList faults;
    if (!free.contains(area))
        faults << QStringLiteral("3D chart: its area reaches to %1, %2, beyond the %3 x %4 left free by the bars")
                      .arg(area.right() + 1)
                      .arg(area.bottom() + 1)
                      .arg(free.width())
                      .arg(free.height());
    const SurfaceChartPainter painter(settings);
    std::vector<SurfaceChartPainter::AxisTextBox> texts = painter.axisTitleBoxes();
    for (const SurfaceChartPainter::AxisTextBox& number : painter.axisNumberBoxes())
        texts.push_back(number);
    for (const SurfaceChartPainter::AxisTextBox& text : texts)
        if (!QRectF(area).contains(text.box))
            faults << QStringLiteral("3D chart: a text of axis %1 stands outside the chart area").arg(text.axis);
    return faults;
}

class WindowFitTable : public MainProgram {
protected:
    void SetUp() override
    {
        if (WindowFit::ScreenDpiOfThisRun() == 0)
            GTEST_SKIP() << "runs on the screens of WindowFit.*";
        MainProgram::SetUp();
        boxSeen = [this](QMessageBox* box) {
            boxFaults << Faults(box, QStringLiteral("message box \"%1\"").arg(box->windowTitle()));
        };
        startMaximized({programFile("Sample.QC6")});
    }

    // The faults of the loaded window name, or that it did not open.
    QStringList faultsOf(const char* name, const QString& what) const
    {
        return faultsOf(ui.window(QString::fromLatin1(name)), what);
    }
    static QStringList faultsOf(QWidget* shown, const QString& what)
    {
        if (!shown || !shown->isVisible())
            return {what + QStringLiteral(": did not open")};
        return Faults(shown, what);
    }
    void expectNoFaults(const QStringList& faults) const
    {
        EXPECT_TRUE(faults.isEmpty()) << "at " << WindowFit::ScreenDpiOfThisRun() << " dpi:\n"
                                      << faults.join('\n').toStdString();
    }

    // The group-contribution window of the menu item, with propane's groups (two -CH3, one
    // -CH2-) calculated: its result boxes hold real values. The critical data ask for the
    // normal boiling temperature in an input box, whose proposal is taken.
    void estimatePropane(const char* item)
    {
        choose(item);
        auto* joback = loaded<frmJOBACK>("frmJOBACK");
        ASSERT_NE(joback, nullptr);
        TypeInto(joback->txtInkr[0], QStringLiteral("2"));
        TypeInto(joback->txtInkr[1], QStringLiteral("1"));
        for (QPushButton* calculate : {joback->cmdCalcBildung, joback->cmdCalccp, joback->cmdCalcCrit}) {
            if (!calculate->isVisible() || !calculate->isEnabled())
                continue;
            if (calculate == joback->cmdCalcCrit)
                AnswerNextModal(
                    [this](QWidget* input) {
                        boxFaults << Faults(input, QStringLiteral("input box \"%1\"").arg(input->windowTitle()));
                        static_cast<QDialog*>(input)->accept();
                    },
                    [](QWidget* modal) { return qobject_cast<QInputDialog*>(modal) != nullptr; });
            calculate->click();
        }
        settle();
    }
    // The equation of state chosen in the model window's list, as the user does.
    void chooseEquation(const QString& name) const
    {
        choose("mnuModel");
        chooseEntry(loaded<frmQModell>("frmQModell")->EOSKombi, name);
    }
    // An item of a menu of the 2D window, opened as the user's click does.
    void chooseIn2D(const char* menu, const QString& item) const
    {
        ASSERT_NE(Graph2D, nullptr);
        emit Graph2D->findChild<QMenu*>(QString::fromLatin1(menu))->aboutToShow();
        QAction* action = Graph2D->menuItem(item);
        ASSERT_NE(action, nullptr) << item.toStdString();
        ASSERT_TRUE(action->isEnabled()) << item.toStdString();
        action->trigger();
        settle();
    }
    void chooseIn3D(const char* menu, const char* item) const
    {
        auto* graph3D = loaded<frmGraph3D>("frmGraph3D");
        ASSERT_NE(graph3D, nullptr);
        emit graph3D->findChild<QMenu*>(QString::fromLatin1(menu))->aboutToShow();
        QAction* action = graph3D->menuItem(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
        settle();
    }
    // Types the realistic values into the visible boxes of the direct-input dialog (T/K,
    // p/kPa, the density in kg/m^3 or the volume, the liquid density) and calculates.
    void calculateTypedState(const QStringList& values)
    {
        frmParinput* input = LoadedDirectInput();
        ASSERT_NE(input, nullptr);
        for (int i = 0; i < 4; ++i)
            if (input->par[i]->isVisible() && !input->par[i]->isReadOnly())
                TypeInto(input->par[i], values[i]);
        input->cmdParameter_OK->click();
        settle();
    }

    QStringList boxFaults; // of the message and input boxes shown

    struct Case {
        const char* name; // the window's class
        QString what;
        std::function<void()> open;
    };
    QStringList faultsOfCases(const std::vector<Case>& cases) const
    {
        QStringList faults;
        for (const Case& c : cases) {
            c.open();
            faults << faultsOf(c.name, c.what);
        }
        return faults;
    }
};

TEST_F(WindowFitTable, SubstanceAndShellWindows)
{
    QStringList faults = faultsOf("frmQModell", QStringLiteral("model window"));
    faults << faultsOfCases({
        {"frmQStoffWahl", QStringLiteral("substance selection"), [this] { choose("mnuStoffwahl"); }},
        {"frmReferenz", QStringLiteral("reference state"), [this] { pressToolbarButton(11); }},
        {"frmJOBACK", QStringLiteral("Joback, formation"), [this] { estimatePropane("mnuData_JOBACK_bildung"); }},
        {"frmJOBACK", QStringLiteral("Joback, heat capacities"), [this] { estimatePropane("mnuData_JOBACK_cpIdG"); }},
        {"frmJOBACK", QStringLiteral("Joback, critical data"), [this] { estimatePropane("mnuData_Joback_CritData"); }},
        {"frmQTextEdit", QStringLiteral("project information"), [this] { choose("mnuProjectStatus"); }},
        {"frmQTextEdit", QStringLiteral("synonyms"),
         [this] {
             choose("mnuStoffwahl");
             loaded<frmQStoffWahl>("frmQStoffWahl")->cmdSynonyme->click();
             settle();
         }},
        {"frmBParInput", QStringLiteral("B-parameter input"),
         [this] { chooseEquation(QStringLiteral("VIRIAL-EOS manual input")); }},
    });
    choose("mnuData_EditDatenbank");
    auto* editor = loaded<frmQBankEdit>("frmQBankEdit");
    ASSERT_NE(editor, nullptr);
    for (int page = 0; page < editor->SSTab1->count(); ++page) {
        editor->SSTab1->setCurrentIndex(page);
        settle();
        faults << faultsOf("frmQBankEdit", QStringLiteral("editor page ") + editor->SSTab1->tabText(page));
    }
    expectNoFaults(faults + boxFaults);
}

// On a real 1280 x 800 screen the main window has less room than here: the window manager's
// title bar and a panel take about 40 pixels. The model window, taller than what is left at
// 144 dpi, shrinks to the area, and its bottom row scrolls into sight.
TEST_F(WindowFitTable, ModelWindowInTheAreaOfAScreenWithTitleBarAndPanel)
{
    window->showNormal();
    window->setGeometry(window->screen()->availableGeometry().adjusted(0, 20, 0, -20));
    settle();
    frameOf("frmQModell")->close();
    settle();
    choose("mnuModel");
    auto* models = loaded<frmQModell>("frmQModell");
    ASSERT_NE(models, nullptr);
    QStringList faults = Faults(models, QStringLiteral("model window"));
    for (QPushButton* bottom : {models->cmdEditDatenBank, models->cmdEsc}) {
        if (auto* scrolling = models->findChild<QScrollArea*>())
            scrolling->ensureWidgetVisible(bottom, 0, 0);
        settle();
        if (bottom->visibleRegion().boundingRect().size() != bottom->size())
            faults << QStringLiteral("model window: \"%1\" cannot be brought into sight").arg(bottom->text());
    }
    expectNoFaults(faults + boxFaults);
}

// Each calculation of the calculation menu: its concept dialog where it has one, the
// direct-input dialog, the result window with a calculated state of propane and with its
// extended output, and the windows the result window opens.
TEST_F(WindowFitTable, CalculationWindows)
{
    struct Calculation {
        int item; // of the calculation menu
        int type;
    };
    const QStringList state = {"300", "100", "1.8", "490"}; // propane vapour at 300 K, 100 kPa
    const QStringList tank = {"1", "10", "", "300"};      // 10 kg in 1 m^3 at 300 K
    QStringList faults, opened;
    for (const Calculation& c : {Calculation{0, 1}, {2, 3}, {3, 13}, {5, 4}, {6, 5}, {8, 6}, {9, 7}, {11, 8}, {18, 11},
                                 {16, 10}}) {
        const QString what = QStringLiteral("calculation type %1, ").arg(c.type);
        answers = {QMessageBox::No}; // T-p: no VLE
        choose(QStringLiteral("mnuCalc(%1)").arg(c.item).toLatin1().constData());
        if (frmCalcIn* conceptDialog = LoadedConceptDialog()) {
            faults << faultsOf("frmCalcIn", what + QStringLiteral("concept dialog"));
            conceptDialog->OK->click();
            settle();
        }
        faults << faultsOf("frmParinput", what + QStringLiteral("direct input"));
        calculateTypedState(c.type == 10 ? tank : state);
        if (c.type == 10) {
            faults << faultsOf("frmKessel", what + QStringLiteral("tank view"));
            faults << faultsOf("frmQCalcOut", what + QStringLiteral("tank result"));
            continue;
        }
        frmQCalcOut* result = LoadedResultWindow();
        ASSERT_NE(result, nullptr) << what.toStdString();
        faults << faultsOf("frmQCalcOut", what + QStringLiteral("result window"));
        for (QCheckBox* extended : {result->chkUHS, result->ResPlus[1], result->ResPlus[2]})
            if (extended->isVisible() && extended->isEnabled())
                extended->click();
        settle();
        faults << faultsOf("frmQCalcOut", what + QStringLiteral("result window with extended output"));
        // The windows the result window opens, each once.
        const struct {
            QPushButton* button;
            const char* name;
            const char* what;
        } satellites[] = {{result->cmdIsoCalc, "frmIsoCalc", "iso calculator"},
                          {result->cmdCEOSDiagnose, "frmCEOSDiagnose", "diagnosis of the cubic equation"},
                          {result->cmdInfoSuperCrit, "frmPictureSuperCrit", "supercritical states"}};
        for (const auto& satellite : satellites) {
            if (opened.contains(satellite.name) || !satellite.button->isVisible() || !satellite.button->isEnabled())
                continue;
            satellite.button->click();
            settle();
            if (frmIsoCalc* iso = LoadedIsoCalculator(); iso && satellite.button == result->cmdIsoCalc) {
                TypeInto(iso->txtTpVorgabe, QStringLiteral("320"));
                iso->cmdCalc->click();
                settle();
            }
            faults << faultsOf(satellite.name, what + QString::fromLatin1(satellite.what));
            opened << satellite.name;
            if (frmPictureSuperCrit* picture = LoadedPictureSuperCrit(); picture && satellite.button == result->cmdInfoSuperCrit)
                faults << PictureFaults(picture, result);
        }
        result->cmdCalc_OK->click(); // "Close"
        settle();
    }
    expectNoFaults(faults + boxFaults);
}

// The 2D window with an isotherm and its curve-parameter box, the process-line dialog of each
// kind, the design dialog with each page, and the 3D window with each of its panels.
TEST_F(WindowFitTable, DiagramWindows)
{
    QStringList faults;
    // Two measured rows on the isotherm: their point set is for the design dialog's page 3.
    ExpData.assign(3, ExpDataRec{});
    ExpData[1].T = ExpData[2].T = 300;
    ExpData[1].P = 100;
    ExpData[1].RhoV = 1.8f;
    ExpData[2].P = 500;
    ExpData[2].RhoV = 9.6f;
    ExpDataCount = 2;
    choose("mnuGraf_sub_cut(1)"); // isothermal p - v
    faults << faultsOf(LoadedTpVSInputBox(), QStringLiteral("curve parameter"));
    ASSERT_NE(LoadedTpVSInputBox(), nullptr);
    TypeInto(LoadedTpVSInputBox()->rText, QStringLiteral("300"));
    PressKey(Qt::Key_Return, QStringLiteral("\r"));
    settle();
    ASSERT_NE(Graph2D, nullptr);
    // The mouse over the chart, then on a point of the isotherm: the read-out shows beside the
    // buttons, with the curve's number.
    QWidget* surface = Graph2D->Chart2D1;
    for (QWidget* child : Graph2D->Chart2D1->findChildren<QWidget*>())
        if (child->inherits("QCustomPlot"))
            surface = child;
    const ChartModel& chart = Graph2D->Chart2D1->chart();
    const SeriesState* isotherm = chart.findSeries(1, 1);
    ASSERT_NE(isotherm, nullptr);
    const double x0 = chart.axisMin(AxisId::X), x1 = chart.axisMax(AxisId::X);
    const double y0 = chart.axisMin(AxisId::Y), y1 = chart.axisMax(AxisId::Y);
    const auto shown = std::find_if(isotherm->points.begin(), isotherm->points.end(), [&](const ChartPoint& p) {
        return p.x > x0 && p.x < x1 && p.y > y0 && p.y < y1;
    });
    ASSERT_NE(shown, isotherm->points.end());
    const QRect plot = Graph2D->Chart2D1->plotAreaRect();
    const QPoint onTheCurve(qRound(plot.left() + (shown->x - x0) / (x1 - x0) * plot.width()),
                            qRound(plot.bottom() - (shown->y - y0) / (y1 - y0) * plot.height()));
    for (const QPoint at : {surface->rect().center(), onTheCurve}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(surface->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(surface, &move);
        settle();
        faults << faultsOf("frmQGraph2D", QStringLiteral("2D window, read-out \"%1\"").arg(Graph2D->lblMausPosNr->text()));
    }

    for (int kind = 0; kind < 7; ++kind) {
        chooseIn2D("mnuInsert", QStringLiteral("mnuAddProcessLine(%1)").arg(kind));
        faults << faultsOf(LoadedInputProzessLinien(), QStringLiteral("process line %1").arg(kind));
        UnloadInputProzessLinien();
        settle();
    }
    chooseIn2D("mnuInsert", QStringLiteral("mnuMarkIsohygre"));
    faults << faultsOf(LoadedInputProzessLinien(), QStringLiteral("line of constant vapour fraction"));
    UnloadInputProzessLinien();

    chooseIn2D("mnuInsert", QStringLiteral("mnuAddPunkte"));

    // "Coordinate range" first: the dialog shown for the first time on its narrowest page.
    const std::pair<const char*, const char*> pages[] = {{"mnuCoord", "mnuCoord"},
                                                         {"mnuDesign", "mnuDesignMore"},
                                                         {"mnuDesign", "mnuKurvenDesign"},
                                                         {"mnuDesign", "mnuPunktDesign"},
                                                         {"mnuDesign", "mnuTextDesign(1)"},
                                                         {"mnuBildSenden", "mnuBild(1)"},
                                                         {"mnuBildSenden", "mnuBild(2)"},
                                                         {"mnuBildSenden", "mnuBild(3)"}};
    for (const auto& [menu, item] : pages) {
        chooseIn2D(menu, QString::fromLatin1(item));
        QWidget* design = Graph2DDesign ? Graph2DDesign->dialogWindow() : nullptr;
        ASSERT_NE(design, nullptr);
        faults << faultsOf(design, QStringLiteral("design dialog page %1 (%2)").arg(Graph2DDesign->shownPage()).arg(item));
        Graph2DDesign->FormGST_Hide(true);
    }
    // An inverted coordinate range: the message box "INPUT ERROR".
    chooseIn2D("mnuCoord", QStringLiteral("mnuCoord"));
    Graph2DDesign->coord[1]->setText(QStringLiteral("100"));
    Graph2DDesign->coord[2]->setText(QStringLiteral("1"));
    Graph2DDesign->cmdCoord_OK->click();
    settle();
    EXPECT_FALSE(boxFaults.isEmpty() && messages.empty()) << "no message box";
    Graph2DDesign->FormGST_Hide(true);

    choose("mnu3DSub(0)"); // p(v, T)
    auto* graph3D = loaded<frmGraph3D>("frmGraph3D");
    ASSERT_NE(graph3D, nullptr);
    faults << faultsOf("frmGraph3D", QStringLiteral("3D window")) << ChartAreaFaults(graph3D);
    for (int tab = 0; tab < graph3D->tab3DDesign->count(); ++tab) {
        chooseIn3D("mnuDesign", "mnuDiagramLook");
        graph3D->tab3DDesign->setCurrentIndex(tab);
        settle();
        faults << faultsOf("frmGraph3D", QStringLiteral("3D design panel ") + graph3D->tab3DDesign->tabText(tab));
    }
    graph3D->cmdCloseTab->click();
    for (const char* item : {"mnuCoord3", "mnuTextDesign(1)", "mnuBild(1)", "mnuBild(2)", "mnuBild(3)"}) {
        chooseIn3D(item == std::string("mnuCoord3") ? "mnuCoord3" : item[3] == 'T' ? "mnuDesign" : "mnuBild", item);
        faults << faultsOf("frmGraph3D", QStringLiteral("3D window, ") + QString::fromLatin1(item));
    }
    expectNoFaults(faults + boxFaults);
}

// A working window filling the main window's area (maximized) keeps its title bar and buttons
// to itself: every main menu stays in sight in the menu bar.
TEST_F(WindowFitTable, MenuBarWithAWorkingWindowFillingTheArea)
{
    QMdiSubWindow* models = frameOf("frmQModell");
    ASSERT_NE(models, nullptr);
    models->showMaximized();
    settle();
    ASSERT_TRUE(models->isMaximized());
    expectNoFaults(WindowFit::MenusOutOfSight(window->menuBar()) + faultsOf("frmQModell", QStringLiteral("model window filling the area")));
}

// The main window's menu bar, the options dialog, the own file dialog and the message boxes.
TEST_F(WindowFitTable, MainWindowDialogsAndMessages)
{
    QStringList faults = WindowFit::MenusOutOfSight(window->menuBar());
    for (const auto& [item, what] : {std::pair{"mnuOptions", "options"}, {"mnuData_LoadProject", "file dialog"}}) {
        bool seen = false;
        AnswerNextModal([&, what = QString::fromLatin1(what)](QWidget* dialog) {
            faults << Faults(dialog, what);
            seen = true;
        });
        choose(item);
        EXPECT_TRUE(seen) << item;
    }
    // "Execution not possible": the liquid density with a virial equation.
    chooseEquation(QStringLiteral("VIRIAL-EOS Berthelot"));
    MainMenu::mnuCalc_Click(1);
    settle();
    ASSERT_FALSE(messages.empty());
    expectNoFaults(faults + boxFaults);
}

// The boxes of a user's slips and of saving the project, each raised as the user raises it:
// their frames leave the window manager room for the whole title.
TEST_F(WindowFitTable, MessageQuestionAndInputBoxes)
{
    QStringList titles;
    boxSeen = [this, &titles](QMessageBox* box) {
        titles << box->windowTitle();
        boxFaults << Faults(box, QStringLiteral("message box \"%1\"").arg(box->windowTitle()));
    };
    closeProjectInformation();
    // "Execution not possible": a temperature beyond any the calculation takes.
    answers = {QMessageBox::No}; // T-p: no VLE
    choose("mnuCalc(0)");
    if (frmCalcIn* conceptDialog = LoadedConceptDialog()) {
        conceptDialog->OK->click();
        settle();
    }
    calculateTypedState({"1e308", "100", "1.8", "490"});

    // "ERROR: Selection of a substance": a name that no list knows, typed and entered.
    choose("mnuStoffwahl");
    for (const QChar c : QStringLiteral("xyzzy"))
        PressKey(c.toUpper().unicode(), QString(c));
    PressKey(Qt::Key_Return, QStringLiteral("\r"));
    settle();

    // "Message from Sub LadeBatchFile": a data file whose pressure is no number, loaded in the
    // experimental-data editor.
    QFile data(programFile("bad.BAQ"));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.write("16.12.26\r\nseries\r\n74-98-6     ;PROPANE\r\n1\r\n231.1\r\nabc\r\n2.4\r\n580.9\r\n19040\r\n");
    data.close();
    pressToolbarButton(20);
    ASSERT_NE(LoadedExpDataEditor(), nullptr);
    ChooseInOwnDialog("bad.BAQ");
    LoadedExpDataEditor()->cmdBatchLoad->click();
    settle();

    // The project saved over its own file: the save dialog's question (Qt's own box) and the
    // comment's input box.
    answers = {QMessageBox::Yes};
    if (FirstProjectSave)
        answers.push_front(QMessageBox::Ok); // the tip before the first save
    AnswerNextModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); },
                    [](QWidget* modal) { return qobject_cast<QFileDialog*>(modal) != nullptr; });
    bool commentAsked = false;
    AnswerNextModal(
        [this, &commentAsked](QWidget* input) {
            commentAsked = true;
            boxFaults << Faults(input, QStringLiteral("input box \"%1\"").arg(input->windowTitle()));
            static_cast<QDialog*>(input)->accept();
        },
        [](QWidget* modal) { return qobject_cast<QInputDialog*>(modal) != nullptr; });
    choose("mnuData_SaveProject");
    settle();

    for (const char* title : {"Execution not possible", "ERROR: Selection of a substance",
                              "Message from Sub LadeBatchFile", "Save Present Project as ..."})
        EXPECT_TRUE(titles.contains(QString::fromLatin1(title))) << title << " did not show";
    EXPECT_TRUE(commentAsked);
    expectNoFaults(boxFaults);
}

} // namespace

// The table above on a 1280 x 800 screen at 96 and at 144 dpi.
TEST(WindowFit, EveryWindowFitsA1280x800ScreenAt96Dpi)
{
    if (WindowFit::ScreenDpiOfThisRun() != 0)
        GTEST_SKIP() << "this is a run on another screen";
    const WindowFit::ScreenRun run = WindowFit::RunOnScreen(QStringLiteral("WindowFitTable.*"), 1280, 800, 96);
    EXPECT_TRUE(run.ok) << run.output.toStdString();
}

TEST(WindowFit, EveryWindowFitsA1280x800ScreenAt144Dpi)
{
    if (WindowFit::ScreenDpiOfThisRun() != 0)
        GTEST_SKIP() << "this is a run on another screen";
    const WindowFit::ScreenRun run = WindowFit::RunOnScreen(QStringLiteral("WindowFitTable.*"), 1280, 800, 144);
    EXPECT_TRUE(run.ok) << run.output.toStdString();
}
