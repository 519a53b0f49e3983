/*
 * Runs the 2D diagram window: it builds the widgets and menus, sets up the chart, and keeps the
 * chart, the design dialog and the menu states in step with the diagram data held in globals. The
 * constructor only makes widgets; Form_Load must follow before the window can be used, and
 * ShowGraph2D does both. Closing or resetting first stores the window position and legend place,
 * then gives up the design dialog, and the next load reads both places back. Resize and activation
 * events are ignored until loaded_ is set. The design dialog and the other windows are optional,
 * so their pointers and hooks are tested before use.
 */
#include "diagram2d/frmQGraph2D.h"

#include "common/DialogsOnTop.h"
#include "common/ShellData.h"
#include "common/WindowPlacement.h"
#include "curves/StandardRanges.h"
#include "diagram2d/Diagram.h"
#include "diagram2d/Graph2DData.h"
#include "diagram2d/Graph2DDesignControls.h"
#include "diagram2d/Graph2DLayout.h"
#include "diagram2d/Graph2DRules.h"
#include "diagram2d/Graph2DServices.h"
#include "diagram2d/SlotTabs.h"
#include "diagram2d/WidgetColor.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <tuple>

// The one open diagram window, or null. Form_Load sets it and Form_Unload clears it; ShowGraph2D
// reads it to decide between raising the window and making a new one.
frmQGraph2D* Graph2D = nullptr;

namespace {

const QString WindowName = QStringLiteral("frmQGraph2D");
// Name of the dynamic property in which addItem records whether an item has a handler; enableItem
// reads it back, so both must use the same name.
const char* const BuiltProperty = "built";

constexpr ChartColor Green = RgbColor(0, 128, 0);   // QBColor(2)
constexpr ChartColor LightGrey = RgbColor(240, 240, 240);
constexpr ChartColor FirstPlotArea = RgbColor(251, 251, 251);
// Screen width from which the larger fonts are used. It is also the answer when no screen is
// found, so that case counts as large.
constexpr int LargeScreenPixels = 800;
constexpr int CurveLabelOffset = 10, MarkerLabelOffset = 3; // chart pixels
constexpr int HeaderTop = 5, FooterLeft = 5, FooterAboveAreaBottom = 30;
constexpr int ColorBoxLeft = 20, ColorBoxBelowBar = 40, ColorBoxWidth = 270, ColorBoxHeight = 200; // twips

// The order matters: the position in this list is the combo box index. applyNewCurveStyle selects
// entry 1 (solid), and StyleOfPattern in mnuKurvenDesign_Click translates line patterns into these
// positions.
const char* const CurveStyles[] = {"single points only", "curve solid", "curve dotted", "curve dashed",
                                   "Curve dash-dotted"};
// Point set m starts with entry m - 1, so sets 1 to 12 begin with "dot" through "open inverted
// triangle". The thirteenth entry, which hides the points, is therefore never a starting style.
const char* const PointStyles[] = {"dot",   "box",    "triangle",          "diamond",       "star",
                                   "cross", "circle", "square",            "inverted triangle",
                                   "open triangle", "open Diamond", "open inverted triangle", "hide the point(s)"};
// The position of a caption is the process-line kind: item i hands i to mnuAddProcessLine_Click,
// which stores it in ProcessLine.Kind. Reordering the captions would make the items ask for the
// wrong line.
const char* const ProcessLineCaptions[] = {
    "Process line: Straight Line (x1,y1)-(x2,y2)", "Process line: Isothermal", "Process line: Isobaric",
    "Process line: Isochoric", "Process line: Isentropic (=adiabat.-reversible)", "Process line: Isenthalpic",
    "Process line: Polytropic"};

QString Trimmed(const std::string& text)
{
    return QString::fromStdString(text).trimmed();
}

ChartFont Arial(float size, bool bold = false, bool italic = false)
{
    ChartFont font;
    font.face = "ARIAL";
    font.size = size;
    font.bold = bold;
    font.italic = italic;
    return font;
}

// A scroll bar's value, when the bar can show it.
void SetBarValue(QScrollBar* bar, int value)
{
    // A value outside the range leaves the bar where it stands. QScrollBar::setValue alone would
    // clamp it to the nearest end, and the bar would then show a place the chart does not have.
    if (bar && value >= bar->minimum() && value <= bar->maximum())
        bar->setValue(value);
}

void SetText(QLineEdit* box, const std::string& text)
{
    if (box)
        box->setText(QString::fromStdString(text));
}

} // namespace

frmQGraph2D::frmQGraph2D(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(WindowName);
    // Closing the window also deletes the object, so pointers to it must not be kept past a close.
    // The reset button's way, resetInPlace, keeps the object because it never closes it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetNoConstraint); // the resize arithmetic handles any size
    // The body must exist before buildControls, which makes the buttons and the chart its
    // children. StatusBar2 is created in there too, so it can be added to the layout only
    // afterwards.
    body_ = new QWidget(this);
    layout->addWidget(body_, 1);
    buildControls();
    layout->addWidget(StatusBar2);
    buildMenus();
}

frmQGraph2D::~frmQGraph2D()
{
    // A window destroyed without a close event, for instance along with its parent, still has to
    // be unloaded here. After a normal close Form_Unload has already cleared Graph2D, and the test
    // below keeps it from running twice.
    UnregisterWorkingWindow(WindowName, this);
    if (Graph2D == this)
        Form_Unload();
}

void frmQGraph2D::buildControls()
{
    // Makes one button of the top row as a child of the body. No position is given here, because
    // placeTopRow sets the geometry on each resize.
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), body_);
        b->setObjectName(QString::fromLatin1(name));
        b->setStyleSheet(QStringLiteral("padding: 0px 1px;"));
        QFont small = b->font();
        small.setPointSize(8); // the row's widths are made for an 8-point font
        b->setFont(small);
        return b;
    };
    cmdDraw = button("cmdDraw", "Draw curve");
    cmdFarbe = button("cmdFarbe", "Color");
    cmdFarbe->setToolTip(QStringLiteral(" Color selection for curve, points or markings "));
    cmdFarbVorwahl = button("cmdFarbVorwahl", "");
    cmdFarbVorwahl->setToolTip(QStringLiteral(" Select color for the next action "));
    cmdZoom = button("cmdZoom", "Zoom");
    cmdZoomReset = button("cmdZoomReset", "Reset");
    cmdZInput = button("cmdZInput", "V =");
    cmdZInput->setToolTip(QStringLiteral("Input of diagram parameters"));
    cmdChangeXY = button("cmdChangeXY", "x <=> y");
    cmdZoom->setToolTip(QStringLiteral(" mark using the mouse "));
    cmdZoomReset->setToolTip(QStringLiteral(" undo zoom "));
    connect(cmdZoom, &QPushButton::clicked, this, [this] { cmdZoom_Click(); });
    connect(cmdZoomReset, &QPushButton::clicked, this, [this] { cmdZoomReset_Click(); });
    connect(cmdChangeXY, &QPushButton::clicked, this, [this] { cmdChangeXY_Click(); });
    cmdEscGraph = button("cmdEscGraph", "");
    // The button is never shown but still works: click() acts on a hidden button as long as it is
    // enabled. The Escape shortcut below goes through it to close the window.
    cmdEscGraph->hide();
    connect(cmdDraw, &QPushButton::clicked, this, [this] { cmdDraw_Click(); });
    connect(cmdFarbe, &QPushButton::clicked, this, [this] { cmdFarbe_Click(); });
    connect(cmdFarbVorwahl, &QPushButton::clicked, this, [this] { cmdFarbVorwahl_Click(); });
    connect(cmdZInput, &QPushButton::clicked, this, [this] { cmdZInput_Click(); });
    connect(cmdEscGraph, &QPushButton::clicked, this, [this] { cmdEscGraph_Click(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { cmdEscGraph->click(); });
    // With this context Escape acts only while the focus is in this window or one of its child
    // widgets, so that pressing it in another window does not close the diagram.
    escape->setContext(Qt::WidgetWithChildrenShortcut);

    // The read-out labels start hidden, and setUpChart hides them again on each load, so a reset
    // leaves no old mouse position on display.
    auto label = [this](const char* name) {
        auto* l = new QLabel(body_);
        l->setObjectName(QString::fromLatin1(name));
        l->hide();
        return l;
    };
    lblMausPosNr = label("lblMausPosNr");
    lblMausPosX = label("lblMausPosX");
    lblMausPosY = label("lblMausPosY");
    lblMausPosZ = label("lblMausPosZ");
    lblMausPosZ1 = label("lblMausPosZ1");
    lblMausPosCol = label("lblMausPosCol");

    Chart2D1 = new Chart2DView(body_);
    Chart2D1->setObjectName(QStringLiteral("Chart2D1"));
    connect(Chart2D1, &Chart2DView::chartMouseMove, this, &frmQGraph2D::Chart2D1_MouseMove);
    connect(Chart2D1, &Chart2DView::chartMouseDown, this, &frmQGraph2D::Chart2D1_MouseDown);
    connect(Chart2D1, &Chart2DView::chartMouseUp, this, &frmQGraph2D::Chart2D1_MouseUp);

    StatusBar2 = new QStatusBar(this);
    StatusBar2->setObjectName(QStringLiteral("StatusBar2"));
    StatusBar2->setSizeGripEnabled(false);
    statusPanel1 = new QLabel(StatusBar2);
    statusPanel1->setObjectName(QStringLiteral("statusPanel1"));
    StatusBar2->addWidget(statusPanel1, 1);
    // The colour box is a child of the status bar but is not added to its layout. Its place is
    // therefore set by hand in Form_Load and Form_Resize, and statusPanel1 gets a left margin that
    // keeps its text clear of the box.
    txtFarbeStatusbar2 = new QLineEdit(StatusBar2);
    txtFarbeStatusbar2->setObjectName(QStringLiteral("txtFarbeStatusbar2"));
    txtFarbeStatusbar2->setReadOnly(true);
    txtFarbeStatusbar2->setFocusPolicy(Qt::NoFocus);
}

// An empty handler gives an item that is disabled and marked as having no command, so that
// enableItem cannot switch it on later. The name becomes the object name by which menuItem finds
// the item.
QAction* frmQGraph2D::addItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> handler)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setProperty(BuiltProperty, static_cast<bool>(handler));
    item->setEnabled(static_cast<bool>(handler));
    if (handler)
        connect(item, &QAction::triggered, this, [handler] { handler(); });
    return item;
}

void frmQGraph2D::buildMenus()
{
    auto* image = new QMenu(QStringLiteral("  &Image ..."), this);
    image->setObjectName(QStringLiteral("mnuBildSenden"));
    connect(image, &QMenu::aboutToShow, this, [this] { mnuBildSenden_Click(); });
    addItem(image, QStringLiteral("mnuBild(1)"), QStringLiteral("... to the Clipboard"), [this] { mnuBild_Click(1); });
    addItem(image, QStringLiteral("mnuBild(2)"), QStringLiteral("... Save as image file (.BMP, .PNG, .SVG, .PDF)"),
            [this] { mnuBild_Click(2); });
    addItem(image, QStringLiteral("mnuBild(3)"), QStringLiteral("... to the Printer"), [this] { mnuBild_Click(3); });
    addItem(image, QStringLiteral("mnuSaveOC2"), QStringLiteral("... Save as *.OC2 file"), [this] { mnuSaveOC2_Click(); });
    addItem(image, QStringLiteral("mnuLoadOC2"), QStringLiteral("... Import (*.OC2)"), [this] { mnuLoadOC2_Click(); });

    QMenu* coordinates = WorkingWindowCommand(QStringLiteral("mnuCoord"), QStringLiteral("Coordinate range"), this,
                                              [this] { mnuCoord_Click(); });

    auto* insert = new QMenu(QStringLiteral("Insert"), this);
    insert->setObjectName(QStringLiteral("mnuInsert"));
    connect(insert, &QMenu::aboutToShow, this, [this] { mnuInsert_Click(); });
    addItem(insert, QStringLiteral("mnuMarkT"), QStringLiteral("T Marker (triple point, normal boil. point, crit. point)"),
            [this] { mnuMarkT_Click(); });
    addItem(insert, QStringLiteral("mnuMarkP"), QStringLiteral("p Marker (triple point, crit. point)"),
            [this] { mnuMarkP_Click(); });
    addItem(insert, QStringLiteral("mnuMarkV"), QStringLiteral("V Markrt (V(cr) calculated)"),
            [this] { mnuMarkV_Click(); });
    addItem(insert, QStringLiteral("mnuMarkB"), QStringLiteral("Marker v = B"),
            [this] { mnuMarkB_Click(); });
    addItem(insert, QStringLiteral("mnuMarkCritPointCalc"), QStringLiteral("Critical point (calculated)"),
            [this] { mnuMarkCritPointCalc_Click(); });
    addItem(insert, QStringLiteral("mnuMarkCritPointEx"), QStringLiteral("Critical point (experimental)"),
            [this] { mnuMarkCritPointEx_Click(); });
    insert->addSeparator();
    // The hook is looked at while the menus are built, so it has to be set before the window is
    // constructed. If it is set later, these items stay disabled for the life of this window.
    const bool processLineDialog = static_cast<bool>(Graph2DHooks.showProcessLineDialog);
    addItem(insert, QStringLiteral("mnuMarkKoex"), QStringLiteral("V-L coexistence curve (projection)"),
            [this] { mnuMarkKoex_Click(); });
    addItem(insert, QStringLiteral("mnuMarkIsohygre"),
            QStringLiteral("Line of constant vapor fraction \"Isohygric\" (= Projection L - V)"),
            processLineDialog ? std::function<void()>([this] { mnuMarkIsohygre_Click(); }) : std::function<void()>());
    addItem(insert, QStringLiteral("mnuMarkInversion"), QStringLiteral("Inversion Curve (Joule-Thomson effect)"),
            [this] { mnuMarkInversion_Click(); });
    addItem(insert, QStringLiteral("mnuMarkKonnode"), QStringLiteral("Tie line Vapor-Liquid"),
            [this] { mnuMarkKonnode_Click(); });
    addItem(insert, QStringLiteral("mnuMarkSKurve"), QStringLiteral("instable/metastable region"),
            [this] { mnuMarkSKurve_Click(); });
    addItem(insert, QStringLiteral("mnuMarkHalbierende"), QStringLiteral("rho-bisection line (CAILLETET/MATHIAS)"),
            [this] { mnuMarkHalbierende_Click(); });
    insert->addSeparator();
    for (int i = 0; i < 7; ++i) {
        std::function<void()> handler;
        if (processLineDialog)
            handler = [this, i] { mnuAddProcessLine_Click(i); };
        mnuAddProcessLine[i] = addItem(insert, QStringLiteral("mnuAddProcessLine(%1)").arg(i),
                                       QString::fromLatin1(ProcessLineCaptions[i]), handler);
    }
    insert->addSeparator();
    addItem(insert, QStringLiteral("mnuAddPunkte"),
            QStringLiteral("Measuring points from the editot for exp. data (with data check)"),
            [this] { mnuAddPunkte_Click(); });
    // As with the process lines, the item gets a handler only if the point editor's hook is
    // already set at this moment.
    addItem(insert, QStringLiteral("mnuManuXY"), QStringLiteral("poin(s)/ curve from the XY editor"),
            Graph2DHooks.showPointEditor ? std::function<void()>([this] { mnuManuXY_Click(); })
                                         : std::function<void()>());
    insert->addSeparator();
    addItem(insert, QStringLiteral("mnuAddLabels"), QStringLiteral("all curve labels"), [this] { mnuAddLabels_Click(); });
    addItem(insert, QStringLiteral("mnuAddLegend"), QStringLiteral("Legend"), [this] { mnuAddLegend_Click(); });
    addItem(insert, QStringLiteral("mnuAddText"), QStringLiteral("additional text"), [this] { mnuAddText_Click(); });

    auto* remove = new QMenu(QStringLiteral("&Delete ..."), this);
    remove->setObjectName(QStringLiteral("mnuDelete"));
    connect(remove, &QMenu::aboutToShow, this, [this] { mnuDelete_Click(); });
    addItem(remove, QStringLiteral("mnuDelTotal"), QStringLiteral("entire drawing area"), [this] { mnuDelTotal_Click(); });
    remove->addSeparator();
    addItem(remove, QStringLiteral("mnuDelMarkTP"), QStringLiteral("all markers (lines + texts)"),
            [this] { mnuDelMarkTP_Click(); });
    addItem(remove, QStringLiteral("mnuDelMarkLabels"), QStringLiteral("all marking texts"),
            [this] { mnuDelMarkLabels_Click(); });
    addItem(remove, QStringLiteral("mnuDelCritPointEx"), QStringLiteral("critical point (experimental)"),
            [this] { mnuDelCritPointEx_Click(); });
    addItem(remove, QStringLiteral("mnuDelCritPointCalc"), QStringLiteral("critical point (calculated)"),
            [this] { mnuDelCritPointCalc_Click(); });
    addItem(remove, QStringLiteral("mnuDelLegend"), QStringLiteral("complete legend"), [this] { mnuDelLegend_Click(); });
    addItem(remove, QStringLiteral("mnuDelLabels"), QStringLiteral("all curve labels"), [this] { mnuDelLabels_Click(); });
    remove->addSeparator();
    QMenu* points = remove->addMenu(QStringLiteral("pointset"));
    points->setObjectName(QStringLiteral("mnuDelPoints"));
    // Item 0 stands for all point sets and items 1 to MaxPointSets for a single one, so the array
    // index is also the argument of the handler. The lambda copies m; a reference would be dead by
    // the time the item is clicked.
    for (int m = 0; m <= MaxPointSets; ++m)
        mnuSubDelPointSet[m] = addItem(points, QStringLiteral("mnuSubDelPointSet(%1)").arg(m),
                                       m == 0 ? QStringLiteral("all") : QStringLiteral("pointset %1").arg(m),
                                       [this, m] { mnuSubDelPointSet_Click(m); });
    remove->addSeparator();
    QMenu* curves = remove->addMenu(QStringLiteral("curve"));
    curves->setObjectName(QStringLiteral("mnuDelKurv"));
    // Same numbering as for the point sets: 0 removes all curves, n removes curve n.
    // setUpCurveSlots relies on the array being filled here.
    for (int n = 0; n <= MaxCurves; ++n)
        mnuSubDelKurv[n] = addItem(curves, QStringLiteral("mnuSubDelKurv(%1)").arg(n),
                                   n == 0 ? QStringLiteral("all") : QStringLiteral("Curve %1").arg(n),
                                   [this, n] { mnuSubDelKurv_Click(n); });

    auto* design = new QMenu(QStringLiteral("&Design ..."), this);
    design->setObjectName(QStringLiteral("mnuDesign"));
    connect(design, &QMenu::aboutToShow, this, [this] { mnuDesign_Click(); });
    addItem(design, QStringLiteral("mnuDesignMore"), QStringLiteral("diagram"), [this] { mnuDesignMore_Click(); });
    QMenu* text = design->addMenu(QStringLiteral("Text"));
    text->setObjectName(QStringLiteral("mnuTxt"));
    // Runs from 1 to 5 along the captions. Each lambda takes its own copy, so "X-axis annotation",
    // for example, calls mnuTextDesign_Click(3) even though index has moved on by then.
    int index = 1;
    for (const char* caption :
         {"header text", "additional text", "X-axis annotation", "Y-axis annotation", "curve label/legend"})
    {
        addItem(text, QStringLiteral("mnuTextDesign(%1)").arg(index), QString::fromLatin1(caption),
                [this, index] { mnuTextDesign_Click(index); });
        ++index;
    }
    addItem(design, QStringLiteral("mnuPunktDesign"), QStringLiteral("pointset"), [this] { mnuPunktDesign_Click(); });
    addItem(design, QStringLiteral("mnuKurvenDesign"), QStringLiteral("curve"), [this] { mnuKurvenDesign_Click(); });

    QMenu* mainMenu = WorkingWindowCommand(QStringLiteral("mnuHaupt"), QStringLiteral("to Main Menu"), this,
                                           [this] { mnuHaupt_Click(); });
    menus_ = {image, coordinates, insert, remove, design, mainMenu};
    SetWorkingWindowMenus(this, menus_);
}

QAction* frmQGraph2D::menuItem(const QString& name) const
{
    // Menus are searched first because a submenu carries its name on the QMenu and not on the
    // action that opens it; "mnuDelPoints" is such a case. An unknown name gives null, which
    // enableItem ignores.
    if (auto* menu = findChild<QMenu*>(name))
        return menu->menuAction();
    return findChild<QAction*>(name);
}

// An item without a command (its window is not connected) stays disabled whatever the rules say.
void frmQGraph2D::enableItem(const QString& name, bool enabled)
{
    QAction* item = menuItem(name);
    if (!item)
        return;
    // The action of a menu never went through addItem and so has no such property. The invalid
    // value then counts as built, and the caller's wish alone decides.
    const QVariant built = item->property(BuiltProperty);
    item->setEnabled(enabled && (!built.isValid() || built.toBool()));
}

int frmQGraph2D::screenWidthPixels() const
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : LargeScreenPixels;
}

// ---- Lifecycle ----

void frmQGraph2D::Form_Load()
{
    // Resets the state of the window and builds the chart afresh. It also serves resetInPlace, so
    // nothing here may assume a newly constructed object: whatever an earlier diagram left behind
    // has to be set back.
    Graph2D = this;
    // The dialog is requested only when none exists. Without the hook Graph2DDesign stays null and
    // the load goes on with the chart alone, which is why the setup methods test the pointer.
    if (!Graph2DDesign && Graph2DHooks.createDesignDialog)
        Graph2DDesign = Graph2DHooks.createDesignDialog();
    const int screenWidth = screenWidthPixels();

    CurveCount = 0;
    TieLineRequest = false;
    PointSetCount = 0;
    AxesSwapped = false;
    zoomArmed_ = false;
    // A reset ends the automatic placing of the legend; it starts again with the next call of
    // KeepLegendClearOfData.
    legendClearOfData_ = false;
    Chart2D1->setZoomBoxArmed(false);
    enableItem(QStringLiteral("mnuDelPoints"), false);
    setWindowTitle(QStringLiteral(" 2D-Diagram, ") + Trimmed(CurSubstance.Name));
    StatusBar2->setFixedHeight(TwipsToPixels(ChartFrame::StatusBarHeight, this));
    txtFarbeStatusbar2->setGeometry(TwipsToPixels(ColorBoxLeft, this), TwipsToPixels(ColorBoxBelowBar, this),
                                    TwipsToPixels(ColorBoxWidth, this), TwipsToPixels(ColorBoxHeight, this));
    // Starts the panel's text to the right of the colour box: 20 + 270 = 290 twips, about 19
    // pixels on a 96 dpi screen.
    statusPanel1->setContentsMargins(TwipsToPixels(ColorBoxLeft + ColorBoxWidth, this), 0, 0, 0);
    // Diagrams made from data remember their window position under a key of their own.
    // Form_QueryUnload chooses the key by the same test; the two must agree, or the stored
    // position would not be found again.
    const std::string key = Diagram.IsDataDiagram ? Graph2DFromDataKey : WindowName.toStdString();
    // Showing the window can raise resize and activation events while loaded_ is still false. They
    // are ignored, and Form_Resize and Form_Activate are called directly at the end of the load
    // instead.
    ShowWorkingWindow(WindowName, this, WindowPos[key]);
    showSwapState();

    // Needs the window at its real size, since the layout is computed from the outer rectangle and
    // the body, so it has to follow ShowWorkingWindow.
    setUpChart(screenWidth);

    cmdChangeXY->setToolTip(QStringLiteral(" changing x- and y-axis "));
    // The parameter button is offered for curve kinds 1 to 3 only. This must be settled before
    // ReadoutLeft is chosen and Form_Resize runs, because both depend on whether the button is
    // hidden.
    cmdZInput->setVisible(Diagram.CurveKind >= 1 && Diagram.CurveKind <= 3);
    cmdZInput->setEnabled(Graph2DHooks.showParameterBox || Graph2DHooks.showProcessLineDialog);
    for (const char* name : {"mnuMarkHalbierende", "mnuMarkB", "mnuDelMarkLabels", "mnuDelLabels", "mnuDelMarkTP",
                             "mnuDelCritPointEx", "mnuDelCritPointCalc", "mnuDelLegend"})
        enableItem(QString::fromLatin1(name), false);
    applyInsertItems();
    setUpDesign();
    // Comes after setUpChart, which replaces a zero NextCurveColor by green; before that the
    // swatch could show a colour that no curve will get.
    SetBackColor(cmdFarbVorwahl, NextCurveColor);
    Chart2D1->chart().chartArea().setForeground(Colors2D[6]);
    // The range goes to the chart first and then as text into both sets of boxes.
    // ApplyCoordinateRangeInput below reads the first set back, so with a dialog the final range
    // is the one the texts express. Without a dialog that call returns at once and the range set
    // here stays.
    ApplyAxisRanges();
    if (Graph2DDesign) {
        fillRangeBoxes(Graph2DDesign->coord);
        fillRangeBoxes(Graph2DDesign->Tabcoord);
    }
    ApplyCoordinateRangeInput();
    if (Graph2DDesign) {
        // A button that is already checked raises no signal when it is checked again, so the
        // handler is called directly to make sure that scaling 0 is applied.
        Graph2DDesign->optScaling[0]->setChecked(true);
        Graph2DDesign->optScaling_Click(0);
    }
    ProcessLine.Active = false;
    ProcessLine.Hetero = false;
    PolytropeEnd[1] = 0;
    // A starting value for the read-out's left edge; Form_Resize replaces it a few lines further
    // on with the one from the layout.
    ReadoutLeft = cmdZInput->isHidden() ? Readout::DrawnLeftWithout : Readout::DrawnLeftWithZInput;
    // setUpChart has put a fresh state into the chart, which drops the colours of an earlier
    // diagram, so they have to be applied again on each load.
    applyRunColours();
    // From here on the window reacts to events. It is set before the two calls below so that the
    // load ends in the same state that later resize and activation events work from.
    loaded_ = true;
    Form_Resize();
    Form_Activate();
    // A kept diagram is drawn at once, without waiting for the draw button. This has to be the
    // last step, because drawing needs the axes, the free slots and the layout.
    if (DiagramKept)
        cmdDraw_Click();
}

// The chart as the load builds it: series, legend entries, labels, axes, header, footer and
// legend in one batch.
void frmQGraph2D::setUpChart(int screenWidth)
{
    const bool largeScreen = screenWidth >= LargeScreenPixels;
    // A screen exactly 800 pixels wide already counts as large and gets size 11; one of 799 pixels
    // gets size 10.
    const float textSize = largeScreen ? 11 : 10;
    ChartModel& c = Chart2D1->chart();
    c.setBatchUpdate(true);
    // Discards everything an earlier diagram left in the chart. Settings made before this line
    // would be lost, so the setup steps below must stay after it.
    c.replaceState(FreshChartState());

    const Graph2DLayout layout = LayoutGraph2D(layoutInput());
    Chart2D1->setGeometry(0, TwipsToPixels(ChartFrame::Top, this), TwipsToPixels(layout.chartWidth, this),
                          TwipsToPixels(layout.chartHeight, this));

    c.header().setTop(HeaderTop);
    c.header().setLeftAutomatic();
    c.header().setText(Diagram.DiagramTitle);
    for (AxisId id : {AxisId::X, AxisId::Y, AxisId::Y2})
        c.axis(id).setLogarithmic(false);
    c.group(1).setSeriesCount(Group1SeriesMax);
    enableItem(QStringLiteral("mnuDelKurv"), false);
    // Zero counts as no colour chosen yet. The replacement has to come before the slots are set
    // up, because curves, symbols and marker texts take NextCurveColor as it is then.
    if (NextCurveColor == 0)
        NextCurveColor = Green;
    enableItem(QStringLiteral("mnuSubDelKurv(0)"), false);
    for (QLabel* l : {lblMausPosZ1, lblMausPosZ, lblMausPosX, lblMausPosY, lblMausPosNr, lblMausPosCol})
        l->hide();
    // The order of these steps matters in one place: setUpLegendAndTexts measures from the chart
    // area, whose size setUpFrameAndAxes sets. With the steps swapped, legend and footer would be
    // placed by the size in the fresh state.
    setUpCurveSlots();
    setUpPointSetSlots();
    setUpFrameAndAxes(layout, textSize);
    setUpLabels(largeScreen);
    setUpLegendAndTexts(textSize);
    c.setBatchUpdate(false);
}

// Curve series 1..24: empty, in the next colour, solid without symbols, their numbers free.
void frmQGraph2D::setUpCurveSlots()
{
    ChartModel& c = Chart2D1->chart();
    Graph2DDesignControls* d = Graph2DDesign;
    for (int n = 1; n <= MaxCurves; ++n) {
        ChartSeries s = c.series(1, n);
        s.setPointCount(0);
        c.series(1, n + 15).setDisplay(SeriesDisplay::Hidden);
        s.setLegendText("");
        mnuSubDelKurv[n]->setVisible(true);
        enableItem(mnuSubDelKurv[n]->objectName(), false);
        CurveFree[n] = true;
        if (d) {
            // addItem appends, so the lists must be empty when this runs. Form_Unload lets go of
            // the old dialog, and the next load asks the hook for another one instead of filling
            // the same lists twice.
            for (const char* style : CurveStyles)
                d->cmbKStil[n]->addItem(QString::fromLatin1(style));
            d->tabKurven->showSlot(n, false);
        }
        // Has to follow the filling of the list: it selects entry 1, and a combo box without
        // entries would ignore that.
        applyNewCurveStyle(n);
    }

}

// Solid, without symbols, width 1, in the next colour: a curve never takes over the style
// of a deleted one in its number (a tie line's width 2 among them).
void frmQGraph2D::applyNewCurveStyle(int n)
{
    ChartSeries s = Chart2D1->chart().series(1, n);
    s.setLineColor(NextCurveColor);
    s.setSymbolColor(NextCurveColor);
    s.setSymbolSize(1);
    s.setSymbolShape(SymbolShape::None);
    s.setLinePattern(LinePattern::Solid);
    s.setLineWidth(1);
    // The dialog's controls are set to the same values as the series, so that opening the design
    // page does not show the style of a curve that used this number before.
    if (Graph2DDesignControls* d = Graph2DDesign) {
        SetBackColor(d->cmdKurvenFarbe[n], NextCurveColor);
        d->cmbKStil[n]->setCurrentIndex(1);
        d->UpDown1_KBreite[n]->setValue(1);
        d->Label39[n]->setText(QStringLiteral("1"));
    }
}

// Point-set series 1..12: empty, symbols of size 6 without lines, their numbers free.
void frmQGraph2D::setUpPointSetSlots()
{
    ChartModel& c = Chart2D1->chart();
    Graph2DDesignControls* d = Graph2DDesign;
    c.group(2).setSeriesCount(Group2SeriesMax);
    for (int m = 1; m <= MaxPointSets; ++m) {
        ChartSeries s = c.series(2, m);
        // Marks the number as available. mnuPunktDesign_Click later clears the mark for each set
        // that turns out to hold points.
        PointSetFree[m] = true;
        mnuSubDelPointSet[m]->setVisible(true);
        enableItem(mnuSubDelPointSet[m]->objectName(), false);
        s.setPointCount(0);
        s.setLegendText("");
        s.setLinePattern(LinePattern::None);
        s.setSymbolSize(6);
        if (d) {
            d->tabPunkte->showSlot(m, false);
            d->Label56[m]->setText(QStringLiteral("6"));
            for (const char* style : PointStyles)
                d->cmbPunktStil[m]->addItem(QString::fromLatin1(style));
            // Gives the sets different entries to begin with: set 1 "dot", set 2 "box", set 3
            // "triangle" and so on.
            d->cmbPunktStil[m]->setCurrentIndex(m - 1);
            SetBackColor(d->cmdPunktFarbe[m], NextCurveColor);
        }
    }

}

// The chart's border, the chart area and plot area, and the axes with their titles and fonts.
void frmQGraph2D::setUpFrameAndAxes(const Graph2DLayout& layout, float textSize)
{
    ChartModel& c = Chart2D1->chart();
    Graph2DDesignControls* d = Graph2DDesign;
    // The width is 1 with or without a dialog. With one, it is read back from the label just
    // written, so that label and chart agree.
    int borderWidth = 1;
    if (d) {
        d->labRBreite->setText(QStringLiteral("1"));
        borderWidth = static_cast<int>(RoundHalfEven(Val(d->labRBreite->text().toStdString())));
    }
    c.setBorderWidth(borderWidth);
    c.axis(AxisId::Y2).setShown(false);
    c.axis(AxisId::X).setShown(true);
    c.axis(AxisId::Y).setShown(true);

    c.chartArea().setBorder(BorderType::None);
    // A layout that gives no width or height leads to 0 here. Form_Resize, which runs later in the
    // load, keeps the existing size in that case instead.
    c.chartArea().setLocation(ChartFrame::AreaLeft, ChartFrame::AreaTop, layout.areaWidth.value_or(0),
                              layout.areaHeight.value_or(0));
    if (d)
        SetBackColor(d->cmdRandCol_in, Colors2D[3]);
    // Margins automatic, as the ticked "Borders automat." leaves them; the top bar shows the
    // margin the design dialog offers for manual margins.
    for (PlotSide side : {PlotSide::Left, PlotSide::Top, PlotSide::Right, PlotSide::Bottom})
        c.plotArea().setMarginAutomatic(side);
    if (d) {
        const PlotAreaState& plot = c.state().plotArea;
        // The bars for the other three sides take the stored margin values. SetBarValue skips a
        // value the bar cannot show, so a bar may also stay at its own starting position.
        SetBarValue(d->scrHO, 30);
        SetBarValue(d->scrHU, plot.bottomMargin.value);
        SetBarValue(d->scrHL, plot.leftMargin.value);
        SetBarValue(d->scrHR, plot.rightMargin.value);
    }
    GridStyle = 4;

    for (AxisId id : {AxisId::X, AxisId::Y}) {
        c.axis(id).setNumberPlacement(NumberPlacement::MinimumSide);
        c.axis(id).setOrigin(OriginPlacement::AtMinimum);
    }
    c.axis(AxisId::Y).setTitleRotation(TextRotation::QuarterTurn);
    c.axis(AxisId::X).setTitle(Diagram.XTitle);
    c.axis(AxisId::Y).setTitle(Diagram.YTitle);
    for (AxisId id : {AxisId::X, AxisId::Y}) {
        c.axis(id).setNumberFont(Arial(textSize));
        c.axis(id).setTitleFont(Arial(textSize));
    }

}

// Curve labels 1..24 (the curve number beside a point of the curve) and marker texts 26..39.
void frmQGraph2D::setUpLabels(bool largeScreen)
{
    ChartModel& c = Chart2D1->chart();
    Graph2DDesignControls* d = Graph2DDesign;
    for (int n = 1; n <= MaxCurves; ++n) {
        ChartLabel l = c.label(n);
        l.setShown(false);
        l.setAttachMode(LabelAttach::SeriesPoint);
        l.setAttachPoint(n, 1, 1);
        l.setOffset(CurveLabelOffset);
        // Places the curve number up and to the right of its point, at the distance set by the
        // offset.
        l.setAnchor(LabelAnchor::Right | LabelAnchor::Above);
        l.setTextColor(ColorBlack);
        l.setBackColor(ColorWhite);
        l.setConnected(true);
        l.setFont(Arial(9));
        l.setBorder(BorderType::None);
        l.setBorderWidth(1);
        if (d) {
            // The dialog's text box gets the curve's own number as its label, the same text a
            // curve shows until the user types another one.
            SetText(d->txtLabel[n], Str(n));
            d->chkEinzelLabelSichtbar[n]->setChecked(true);
        }
    }
    // Starts at 26: label 25 is passed over because that number belongs to the hidden range series
    // that ApplyAxisRanges fills, and that series needs no text.
    for (int n = RangeSeries + 1; n <= ChartLabelCount; ++n) {
        ChartLabel l = c.label(n);
        l.setShown(false);
        l.setOffset(MarkerLabelOffset);
        // Marker texts take the drawing colour as it stands at the load, whereas the curve labels
        // above are fixed to black on white.
        l.setTextColor(NextCurveColor);
        l.setConnected(true);
        l.setFont(Arial(largeScreen ? 10 : 9, true, true));
        l.setBorder(BorderType::None);
    }

}

// The legend at its remembered or automatic place, header, footer and the print boxes.
void frmQGraph2D::setUpLegendAndTexts(float textSize)
{
    ChartModel& c = Chart2D1->chart();
    Graph2DDesignControls* d = Graph2DDesign;
    // Both sizes come from the chart area that setUpFrameAndAxes has just placed; the default
    // places of legend and footer are counted from them.
    const int areaWidth = c.state().chartArea.width, areaHeight = c.state().chartArea.height;
    c.legend().setShown(true);
    c.legend().setBorderWidth(1);
    c.legend().setFont(Arial(8));
    // An offset of 0 means that no place has been remembered. Otherwise it is the place
    // Form_QueryUnload stored when the last diagram was closed or reset. Top and left are decided
    // separately, so one can be remembered and the other automatic.
    c.legend().setTop(LegendOffset[1] != 0 ? LegendOffset[1]
                                           : static_cast<int>(RoundHalfEven(areaHeight / double(ChartFrame::LegendTopDivisor))));
    c.legend().setLeft(LegendOffset[0] != 0 ? LegendOffset[0] : areaWidth - ChartFrame::LegendFromRight);
    if (d) {
        SetBarValue(d->scrLegH, c.state().legend.left.value);
        SetBarValue(d->scrlegV, c.state().legend.top.value);
        SetBackColor(d->cmdLegBColor, Colors2D[7]);
        SetBackColor(d->cmdLegFColor, Colors2D[8]);
    }

    for (ChartTextBox box : {c.header(), c.footer()}) {
        // The present font is copied and only size and weight are changed, so face and slant stay
        // as the fresh chart state has them.
        ChartFont font = box.get().font;
        font.size = textSize;
        font.bold = false;
        box.setFont(font);
        box.setBorderWidth(1);
        box.setTextColor(ColorBlack);
        box.setBackColor(ColorWhite);
    }
    c.footer().setLeft(FooterLeft);
    // Counted upwards from the bottom edge: in an area 400 pixels high the footer starts at 370.
    c.footer().setTop(areaHeight - FooterAboveAreaBottom);
    if (d) {
        SetBackColor(d->cmdSchriftHFarbe, ColorWhite);
        SetText(d->txtTop_in_cm, " 3");
        SetText(d->txtLeft_in_cm, " 3");
        SetText(d->txtHeight_in_cm, " 10");
        SetText(d->txtWidth_in_cm, " 15");
    }
}

// The design dialog's defaults; each setting runs the handler of its control.
void frmQGraph2D::setUpDesign()
{
    // Must run after setUpChart, whose fresh chart state would wipe out whatever the handlers of
    // these controls set in the chart.
    Graph2DDesignControls* d = Graph2DDesign;
    if (!d)
        return;
    d->opt1Gitter[3]->setChecked(true);
    d->optFrameType[0]->setChecked(true);
    d->optSM[4]->setChecked(true);
    d->optLegOrient[1]->setChecked(true);
    d->chkLegFrame->setChecked(true);
    d->optOrientYAxZiff[0]->setChecked(true);
    d->optOrientYAxText[1]->setChecked(true);
    d->chkLegend->setChecked(true);
    d->chkLegend1[0]->setChecked(true);
    d->chkDiaFrame->setChecked(true);
    d->chkTextFrame->setChecked(false);
    d->opt2Gitter[0]->setChecked(true);
    d->chkLegTransparent->setChecked(false);
    d->optStandardOrigin[0]->setChecked(true);
    d->optXZiffern[0]->setChecked(true);
    d->optYZiffern[0]->setChecked(true);
    SetBackColor(d->cmdLabelFColor, ColorBlack);
    SetBackColor(d->cmdLabelBColor, LightGrey);
    d->chkAutoRand->setChecked(true);
    d->chkLabelNotVisible->setChecked(false);
    d->chkLabelFrame->setChecked(false);
    d->tabDesign->setCurrentIndex(5);
}

// The colour scheme of the program run: set on the first load, applied on every later one.
void frmQGraph2D::applyRunColours()
{
    ChartModel& c = Chart2D1->chart();
    Graph2DDesignControls* d = Graph2DDesign;
    // FirstGraph2D outlives the window, so this branch runs for one load only. It fills the shared
    // Colors2D table, and later loads use the other branch to bring back the table's colours,
    // including changes made to it in between.
    if (FirstGraph2D) {
        c.plotArea().setFill(FirstPlotArea);
        Colors2D[1] = FirstPlotArea;
        Colors2D[2] = Colors2D[3] = Colors2D[4] = ColorWhite;
        Colors2D[6] = ColorBlack;
        c.chartArea().setForeground(Colors2D[6]);
        Colors2D[7] = ColorWhite;
        Colors2D[8] = ColorBlack;
        c.legend().setBackColor(Colors2D[7]);
        c.legend().setTextColor(Colors2D[8]);
        if (d) {
            SetBackColor(d->cmdColorPlotArea, LightGrey);
            SetBackColor(d->cmdRandCol_out, ColorWhite);
            SetBackColor(d->cmdRandCol_in, ColorWhite);
            // The legend's swatches show the legend's colours, now that the scheme has them.
            SetBackColor(d->cmdLegBColor, Colors2D[7]);
            SetBackColor(d->cmdLegFColor, Colors2D[8]);
        }
        FirstGraph2D = false;
        return;
    }
    // The dialog is a new one after each unload, so its swatches have to be filled from the table
    // as well as the chart.
    if (d) {
        SetBackColor(d->cmdRandCol_in, Colors2D[3]);
        SetBackColor(d->cmdRandCol_out, Colors2D[2]);
        SetBackColor(d->cmdColorPlotArea, Colors2D[1]);
    }
    c.setBatchUpdate(true);
    c.plotArea().setFill(Colors2D[1]);
    c.setBackground(Colors2D[2]);
    c.footer().setTextColor(Colors2D[5]);
    c.chartArea().setForeground(Colors2D[6]);
    c.footer().setBackColor(Colors2D[2]);
    c.header().setBackColor(Colors2D[2]);
    c.header().setTextColor(Colors2D[5]);
    c.chartArea().setBackground(Colors2D[3]);
    c.axis(AxisId::X).setGridColor(Colors2D[5]);
    c.axis(AxisId::Y).setGridColor(Colors2D[5]);
    c.legend().setTextColor(Colors2D[8]);
    c.legend().setBackColor(Colors2D[7]);
    c.setBatchUpdate(false);
}

void frmQGraph2D::applyInsertItems()
{
    // Which markers and lines make sense is decided from diagram type, virial mode and axis pair
    // together; this method only carries the answer over to the menu.
    const InsertItemStates s = InsertItemsForDiagram(Diagram.DiagramType, VirialMode, Diagram.AxisPairCode);
    const std::pair<const char*, bool> items[] = {
        {"mnuMarkT", s.mnuMarkT},
        {"mnuMarkP", s.mnuMarkP},
        {"mnuMarkV", s.mnuMarkV},
        {"mnuMarkCritPointCalc", s.mnuMarkCritPointCalc},
        {"mnuMarkCritPointEx", s.mnuMarkCritPointEx},
        {"mnuMarkKoex", s.mnuMarkKoex},
        {"mnuMarkIsohygre", s.mnuMarkIsohygre},
        {"mnuMarkInversion", s.mnuMarkInversion},
        {"mnuMarkKonnode", s.mnuMarkKonnode},
        {"mnuMarkSKurve", s.mnuMarkSKurve},
    };
    // Going through enableItem keeps the line of constant vapor fraction disabled when its dialog
    // is not connected, even if the diagram would allow it.
    for (const auto& [name, enabled] : items)
        enableItem(QString::fromLatin1(name), enabled);
}

void frmQGraph2D::Form_QueryUnload()
{
    // Saves what the next load needs, so it must run while window and chart still stand: the
    // position is taken from the window and the legend place from what is drawn. Form_Unload comes
    // after it.
    Ui().setMousePointer(PointerDefault);
    if (Graph2DHooks.unloadParameterBox)
        Graph2DHooks.unloadParameterBox();
    StoreWindowPosition(this, Diagram.IsDataDiagram ? Graph2DFromDataKey : WindowName.toStdString());
    if (Graph2DHooks.unloadProcessLineDialog)
        Graph2DHooks.unloadProcessLineDialog();
    const LegendState& legend = Chart2D1->chart().state().legend;
    const QRectF drawn = Chart2D1->legendRect();
    // An automatic legend has no place of its own in the state, so the place where it was drawn is
    // stored, rounded to whole pixels. The next load then uses it as a fixed place.
    LegendOffset[0] = legend.left.automatic ? static_cast<int>(std::lround(drawn.left())) : legend.left.value;
    LegendOffset[1] = legend.top.automatic ? static_cast<int>(std::lround(drawn.top())) : legend.top.value;
}

void frmQGraph2D::Form_Unload()
{
    // Called on closing, on a reset and from the destructor. The test makes sure that a window
    // does not clear the pointer to a different one that has taken its place.
    if (Graph2D == this)
        Graph2D = nullptr;
    // The global pointer is cleared before the dialog is touched, so that code reached while it is
    // being hidden finds no dialog and does not use one that is about to go.
    Graph2DDesignControls* design = Graph2DDesign;
    Graph2DDesign = nullptr;
    // Stops resize and activation events from working on the window after this point; a reset
    // turns them on again at the end of Form_Load.
    loaded_ = false;
    if (design) {
        // The dialog may be running the handler that got here; it goes once that returns.
        design->dialogWindow()->hide();
        design->dialogWindow()->deleteLater();
    }
}

void frmQGraph2D::resetInPlace()
{
    // Starts over in the same window object, so pointers to it remain valid. The order is fixed:
    // the first call stores position and legend place, the last one reads them again.
    Form_QueryUnload();
    Form_Unload();
    Form_Load();
}

void frmQGraph2D::closeEvent(QCloseEvent* event)
{
    // Without a completed load there is no valid position or legend place to store, and storing
    // one would overwrite the good values of an earlier diagram.
    if (loaded_)
        Form_QueryUnload();
    Form_Unload();
    event->accept();
}

bool frmQGraph2D::event(QEvent* event)
{
    // Catches activation while the diagram is a window of its own. Inside the main window's frame
    // this is not enough, and showEvent connects to the sub-window's signal for that case.
    if (event->type() == QEvent::WindowActivate && loaded_)
        Form_Activate();
    return QWidget::event(event);
}

void frmQGraph2D::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Inside the main window's frame the frame's sub-window is what becomes active.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !sub->property("graph2DActivation").toBool()) {
        // showEvent runs each time the window is shown. The mark on the sub-window keeps the
        // connection single; without it one activation would call Form_Activate once for each time
        // shown.
        sub->setProperty("graph2DActivation", true);
        connect(sub, &QMdiSubWindow::aboutToActivate, this, [this] {
            if (loaded_)
                Form_Activate();
        });
    }
}

void frmQGraph2D::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (loaded_)
        Form_Resize();
}

void frmQGraph2D::Form_Activate()
{
    // Works out the menu states and the parameter caption from the globals again at each
    // activation, because other windows can change the measured data, the units or the fixed
    // values while this one is in the background.
    ActivationInput in;
    in.diagramType = Diagram.DiagramType;
    in.residualDiagram = ResidualDiagram;
    in.expDataCount = ExpDataCount;
    in.virialMode = VirialMode;
    const ActivationStates s = ActivationStatesFor(in);
    enableItem(QStringLiteral("mnuAddPunkte"), s.mnuAddPunkte);
    for (QAction* item : mnuAddProcessLine)
        enableItem(item->objectName(), s.processLines);
    enableItem(QStringLiteral("mnuMarkHalbierende"), s.mnuMarkHalbierende);
    ParameterCaptionInput p;
    p.diagramType = Diagram.DiagramType;
    p.volumeUnit = VolumeUnit;
    p.isoT = IsoT;
    p.isoP = IsoP;
    p.isoV = IsoV;
    p.scaleT = ScaleT;
    p.scaleP = ScaleP;
    p.volumeFactor = VolumeFactor;
    // When the rules give no caption for the diagram type, the button keeps the text it has, at
    // first "V =".
    if (const auto caption = ParameterCaption(p))
        cmdZInput->setText(QString::fromStdString(*caption));
    // The answer is optional: when it is empty, the item stays as it was, which is different from
    // switching it off.
    if (s.mnuMarkB)
        enableItem(QStringLiteral("mnuMarkB"), *s.mnuMarkB);
}

void frmQGraph2D::placeTopRow()
{
    using namespace TopRow;
    const std::pair<QPushButton*, std::pair<int, int>> row[] = {
        {cmdDraw, {DrawLeft, DrawWidth}},          {cmdFarbe, {ColorLeft, ColorWidth}},
        {cmdFarbVorwahl, {SwatchLeft, SwatchWidth}}, {cmdZoom, {ZoomLeft, ZoomWidth}},
        {cmdZoomReset, {ZoomResetLeft, ZoomResetWidth}}, {cmdZInput, {ZInputLeft, ZInputWidth}},
        {cmdChangeXY, {ChangeXYLeft, ChangeXYWidth}},
    };
    // The room the style needs around a caption: one button margin plus the frame on both sides.
    // It is added to the text width when the buttons are measured.
    const int around = style()->pixelMetric(QStyle::PM_ButtonMargin) + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    for (const auto& [button, place] : row) {
        // A caption the screen's font makes wider than the button widens it.
        const int width = std::max(TwipsToPixels(place.second, this),
                                   button->fontMetrics().horizontalAdvance(button->text()) + around);
        // The larger of two widths wins: a button planned at 40 pixels whose caption and surround
        // need 46 becomes 46 wide. The left edge stays as planned; Form_Resize moves the read-out
        // if the row has grown too far.
        button->setGeometry(TwipsToPixels(place.first, this), 0, width, TwipsToPixels(Height, this));
    }
}

// The window as the resize arithmetic sees it.
Graph2DLayoutInput frmQGraph2D::layoutInput() const
{
    // Collects lengths in twips, the unit of the layout arithmetic, from a window that Qt measures
    // in pixels. Both setUpChart and Form_Resize use it, so they compute from the same kind of
    // input.
    Graph2DLayoutInput in;
    const WindowPosition outer = WorkingWindowRect(this);
    in.windowWidth = outer.Width;
    in.windowHeight = outer.Height;
    in.statusBarHeight = PixelsToTwips(StatusBar2->height(), this);
    // isHidden tells whether the button itself was switched off. isVisible would also be false
    // while the window is not yet on the screen, and the layout would then leave out a button that
    // is going to appear.
    in.zInputVisible = !cmdZInput->isHidden();
    in.changeXYVisible = !cmdChangeXY->isHidden();
    // At 96 dpi this gives 1440 / 96 = 15 twips a pixel. The lower bound of 1 prevents a division
    // by zero if no resolution is reported.
    in.twipsPerPixelX = 1440.0 / std::max(logicalDpiX(), 1);
    in.twipsPerPixelY = 1440.0 / std::max(logicalDpiY(), 1);
    in.legendOffset = LegendOffset;
    in.availableWidth = PixelsToTwips(body_->width(), this);
    // The chart begins below the row of buttons, so the height above its top edge is not available
    // to it.
    in.availableHeight = PixelsToTwips(body_->height(), this) - ChartFrame::Top;
    return in;
}

void frmQGraph2D::Form_Resize()
{
    // Puts the buttons at their standard places first. The layout may then move the last two, and
    // only after that can the right end of the row be measured.
    placeTopRow();
    const Graph2DLayout layout = LayoutGraph2D(layoutInput());
    ReadoutLeft = layout.readoutLeft;

    auto px = [this](int twips) { return TwipsToPixels(twips, this); };
    if (layout.zInputLeft)
        cmdZInput->move(px(*layout.zInputLeft), 0);
    if (layout.changeXYLeft)
        cmdChangeXY->move(px(*layout.changeXYLeft), 0);
    // Buttons that the screen's font widened push the read-out to the right: it covers none and
    // stands a gap after the last.
    int buttonsRight = 0;
    // Finds the right end of the row in pixels, gap included. QRect::right() is one less than the
    // true edge, hence the + 1: a button at 100 with width 50 has right() 149 and ends at 150.
    for (const QPushButton* button : {cmdDraw, cmdFarbe, cmdFarbVorwahl, cmdZoom, cmdZoomReset, cmdZInput, cmdChangeXY})
        if (!button->isHidden())
            buttonsRight = std::max(buttonsRight, button->geometry().right() + 1 + px(Readout::Gap));
    // Zero as long as the row fits. If the buttons end at 520 with their gap and the read-out is
    // planned at 500, read-out and colour bar both move 20 pixels to the right.
    const int shift = std::max(buttonsRight - px(layout.readoutLeft), 0);
    lblMausPosNr->move(px(layout.readoutLeft) + shift, 0);
    flowReadout();
    lblMausPosCol->setGeometry(px(layout.colorBarLeft) + shift, px(layout.colorBarTop), px(layout.colorBarWidth),
                               px(Readout::ColorBarHeight));
    lblMausPosCol->clear();
    txtFarbeStatusbar2->move(px(ColorBoxLeft), px(ColorBoxBelowBar));

    ChartModel& c = Chart2D1->chart();
    c.setBatchUpdate(true);
    Chart2D1->setGeometry(0, px(ChartFrame::Top), px(layout.chartWidth), px(layout.chartHeight));
    const ChartAreaState& area = c.state().chartArea;
    // A size the layout leaves open keeps its present value, and the area's left and top edges are
    // passed through unchanged.
    c.chartArea().setLocation(area.left, area.top, layout.areaWidth.value_or(area.width),
                              layout.areaHeight.value_or(area.height));
    // The legend is moved only along the directions for which the layout gives a place. The
    // dialog's bar follows at once, so that it does not show the old place.
    if (layout.legendLeft) {
        c.legend().setLeft(*layout.legendLeft);
        if (Graph2DDesign)
            SetBarValue(Graph2DDesign->scrLegH, c.state().legend.left.value);
    }
    if (layout.legendTop) {
        c.legend().setTop(*layout.legendTop);
        if (Graph2DDesign)
            SetBarValue(Graph2DDesign->scrlegV, c.state().legend.top.value);
    }
    c.setBatchUpdate(false);
    // Comes last, when the chart already has its new size, and so replaces the legend place that
    // the layout may have set above.
    if (legendClearOfData_)
        placeLegendClearOfData();
}

void frmQGraph2D::KeepLegendClearOfData()
{
    // The flag keeps the request alive: each later resize looks for a clear place again, until a
    // new load resets it.
    legendClearOfData_ = true;
    placeLegendClearOfData();
}

void frmQGraph2D::placeLegendClearOfData()
{
    const QPointF place = Chart2D1->legendPlaceClearOfData();
    ChartModel& c = Chart2D1->chart();
    c.setBatchUpdate(true);
    c.legend().setLeft(static_cast<int>(std::lround(place.x())));
    c.legend().setTop(static_cast<int>(std::lround(place.y())));
    c.setBatchUpdate(false);
    if (Graph2DDesign) {
        // Reads the place back from the chart state and not from the computed point, so the bars
        // show what the chart actually holds.
        SetBarValue(Graph2DDesign->scrLegH, c.state().legend.left.value);
        SetBarValue(Graph2DDesign->scrlegV, c.state().legend.top.value);
    }
}

// ---- Axis ranges ----

void frmQGraph2D::ApplyAxisRanges()
{
    ChartModel& c = Chart2D1->chart();
    const AxisLimits& r = Diagram.AxisRange;
    c.setBatchUpdate(true);
    for (auto [id, min, max] : {std::tuple{AxisId::X, r.XMin, r.XMax}, std::tuple{AxisId::Y, r.YMin, r.YMax}}) {
        c.axis(id).setDataMin(min);
        c.axis(id).setDataMax(max);
    }
    for (auto [id, min, max] : {std::tuple{AxisId::X, r.XMin, r.XMax}, std::tuple{AxisId::Y, r.YMin, r.YMax}}) {
        c.axis(id).setMin(min);
        c.axis(id).setMax(max);
    }
    // The second y axis takes the limits the chart now reports for y, not the ones from the table,
    // so the two stay equal even if the chart has adjusted them. It must therefore follow the loop
    // above.
    c.axis(AxisId::Y2).setMin(c.axisMin(AxisId::Y));
    c.axis(AxisId::Y2).setMax(c.axisMax(AxisId::Y));
    c.group(1).setHold(true);
    c.group(1).setSeriesCount(Group1SeriesMax);
    // A hidden series from the lower left to the upper right corner of the range. For x from 0 to
    // 10 and y from 1 to 100 its points are (0, 1) and (10, 100), so the data covers the full
    // range even when no curve is drawn.
    c.series(1, RangeSeries).setPoints({{r.XMin, r.YMin}, {r.XMax, r.YMax}});
    c.series(1, RangeSeries).setDisplay(SeriesDisplay::Hidden);
    c.group(1).setHold(false);
    c.setBatchUpdate(false);
}

void frmQGraph2D::ApplyCoordinateRangeInput()
{
    Graph2DDesignControls* d = Graph2DDesign;
    if (!d)
        return;
    std::array<std::string, 4> texts;
    for (int i = 1; i <= 4; ++i)
        texts[i - 1] = d->coord[i]->text().toStdString();
    // Takes the typed limits over only if all four boxes together give a valid range. The range
    // then goes to the diagram and the chart, and also into the standard ranges, so it serves
    // later diagrams too.
    if (const std::optional<AxisLimits> range = RangeFromBoxes(texts)) {
        Diagram.TypedRange = Diagram.AxisRange = *range;
        d->fraCoordInput->hide();
        ApplyAxisRanges();
        UpdateStandardRanges();
    } else {
        // On a refusal the diagram keeps its old range, and the boxes are filled with it again
        // below, so that they do not go on showing the rejected input.
        Ui().message(RangeRefusal(texts, "Lower limit has to smaller than upper limit."), "INPUT ERROR",
                     MsgIcon::Critical);
        // The pointer is fetched anew because Form_Unload may have cleared it while the message
        // was open; the copy from the start of the method could then point to a dialog that is
        // gone.
        if ((d = Graph2DDesign))
            fillRangeBoxes(d->coord);
    }
    // Runs the scaling handler alternately for manual (1) and the other setting (0), after a
    // refusal as well. The sequence ends with 0, so that is the scaling in force afterwards.
    if ((d = Graph2DDesign))
        for (int index : {1, 0, 1, 0})
            d->optScaling_Click(index);
}

void frmQGraph2D::UpdateStandardRanges()
{
    WriteBackStandardRanges(Diagram.DiagramType, Diagram.AxisRange, StandardBereich);
}

void frmQGraph2D::ApplyAxisScaling(int index)
{
    // The scaling rules belong to the design dialog; without one the axes keep the limits
    // ApplyAxisRanges gave them.
    if (Graph2DDesign)
        Graph2DDesign->ScaleAxes(Chart2D1->chart(), index);
}

void frmQGraph2D::fillRangeBoxes(const std::array<QLineEdit*, 5>& boxes) const
{
    const std::array<std::string, 4> texts = RangeBoxTexts(Diagram.AxisRange);
    // The boxes are numbered from 1 and the texts from 0, so box 1 gets text 0 and box 4 gets text
    // 3. Element 0 of the box array is not used.
    for (int i = 1; i <= 4; ++i)
        SetText(boxes[i], texts[i - 1]);
}

void frmQGraph2D::mnuCoord_Click()
{
    Graph2DDesignControls* d = Graph2DDesign;
    if (!d)
        return;
    d->FormGST_Hide(true);
    for (int i = 1; i <= 4; ++i)
        d->coord[i]->setVisible(true);
    // The boxes are refilled from the diagram each time the page opens, so text left over from an
    // abandoned input is gone.
    fillRangeBoxes(d->coord);
    d->FormGST_Show(6);
    d->setCancelButton(d->cmdCoordGST_Close);
    d->coord[1]->setFocus();
}

// ---- Insert menu and small commands ----

void frmQGraph2D::mnuInsert_Click()
{
    // Opening the menu drops a process line requested earlier; the request becomes active again
    // only if one of the process-line items is chosen.
    ProcessLine.Active = false;
    // Diagram type 5 is settled here, each time the menu opens, and this overrides what
    // applyInsertItems decided at the load.
    if (Diagram.DiagramType == 5)
        enableItem(QStringLiteral("mnuMarkIsohygre"), false);
}

void frmQGraph2D::mnuAddProcessLine_Click(int index)
{
    // The request is complete before the dialog opens, because the dialog gets no arguments and
    // can learn of it only through these shared variables.
    PolytropeAsCalc = false;
    ProcessLine.Active = true;
    ProcessLine.Kind = static_cast<uint8_t>(index);
    if (Graph2DHooks.showProcessLineDialog)
        Graph2DHooks.showProcessLineDialog();
}

// The point editor opened for this diagram: the points it draws are named after it.
void frmQGraph2D::mnuManuXY_Click()
{
    Diagram.PointSourceKind = 1;
    if (Graph2DHooks.showPointEditor)
        Graph2DHooks.showPointEditor();
}

// The line of constant vapour fraction is the process-line dialog's kind 8.
void frmQGraph2D::cmdZInput_Click()
{
    ProcessLine.Active = false;
    if (Diagram.AxisPairCode == "hs" || Diagram.AxisPairCode == "hh") {
        ProcessLine.Kind = ProcessLineKind::ParameterInput;
        if (Graph2DHooks.showProcessLineDialog)
            Graph2DHooks.showProcessLineDialog();
    } else if (Graph2DHooks.showParameterBox) {
        Graph2DHooks.showParameterBox();
    }
}

void frmQGraph2D::cmdFarbVorwahl_Click()
{
    QColor colour = ToQColor(NextCurveColor);
    // A cancelled colour dialog changes nothing. An accepted colour applies to what is drawn next;
    // existing curves keep theirs.
    if (!ChooseColor(this, colour))
        return;
    NextCurveColor = FromQColor(colour);
    SetBackColor(cmdFarbVorwahl, NextCurveColor);
}

void frmQGraph2D::cmdFarbe_Click()
{
    cmdFarbVorwahl_Click();
}

void frmQGraph2D::mnuHaupt_Click()
{
    if (Graph2DHooks.showMainMenu)
        Graph2DHooks.showMainMenu();
}

void frmQGraph2D::cmdEscGraph_Click()
{
    // Goes through closeEvent, so position and legend place are stored just as when the window is
    // closed with the mouse.
    close();
}

// ---- Design and image menus ----

void frmQGraph2D::mnuDesign_Click()
{
    if (Graph2DDesign)
        Graph2DDesign->FormGST_Hide(true);
    // The design pages for curves and point sets open only when there is something to design; the
    // counts are checked each time the menu is opened.
    enableItem(QStringLiteral("mnuKurvenDesign"), CurveCount > 0);
    enableItem(QStringLiteral("mnuPunktDesign"), PointSetCount > 0);
}

void frmQGraph2D::mnuBildSenden_Click()
{
    if (Graph2DDesign)
        Graph2DDesign->FormGST_Hide(true);
}

void frmQGraph2D::mnuDesignMore_Click()
{
    Graph2DDesignControls* d = Graph2DDesign;
    if (!d)
        return;
    d->FormGST_Show(1); // the log buttons as the swap state has set them
    d->setCancelButton(d->cmdTabsGST_Close);
    // Grid, tick and number spacing can be typed only under manual scaling; otherwise the boxes
    // are locked.
    const bool manual = d->optScaling[1]->isChecked();
    for (QLineEdit* box : {d->txtXGridValue, d->txtYGridValue, d->txtXTickValue, d->txtYTickValue, d->txtXZiffValue,
                           d->txtYZiffValue})
        box->setEnabled(manual);
}

void frmQGraph2D::mnuKurvenDesign_Click()
{
    Graph2DDesignControls* d = Graph2DDesign;
    if (!d)
        return;
    ChartModel& c = Chart2D1->chart();
    d->FormGST_Hide(true);
    // Line pattern code 1..7 -> entry of the curve-style list.
    constexpr std::array<int, 8> StyleOfPattern{-1, 0, 1, 3, 2, 0, 0, 4};
    // Becomes the lowest curve number in use, which is the tab shown first. It stays 0 when no
    // curve exists, and then no tab is selected.
    int first = 0;
    // DesignCurveNo itself does the counting, so it names the slot being filled while the controls
    // below are changed; n is a short copy for indexing. After the loop it stands one above
    // MaxCurves.
    for (DesignCurveNo = 1; DesignCurveNo <= MaxCurves; ++DesignCurveNo) {
        const int n = DesignCurveNo;
        if (CurveFree[n]) {
            d->tabKurven->showSlot(n, false);
            continue;
        }
        first = first ? first : n;
        d->tabKurven->showSlot(n, true);
        const SeriesState& s = c.series(1, n).get();
        SetBackColor(d->cmdKurvenFarbe[n], s.lineColor);
        // The test keeps the index inside the table. Pattern 4, for example, gives entry 2, "curve
        // dotted"; any other code outside 1 to 7 leaves the list entry alone.
        if (s.linePattern >= 1 && s.linePattern <= 7)
            d->cmbKStil[n]->setCurrentIndex(StyleOfPattern[s.linePattern]);
    }
    if (first)
        d->tabKurven->selectSlot(first);
    d->FormGST_Show(2);
    // The texts are filled in a second pass, after the page has been shown, and come from the
    // chart, so they include changes made elsewhere since the last visit.
    for (DesignCurveNo = 1; DesignCurveNo <= MaxCurves; ++DesignCurveNo) {
        const int n = DesignCurveNo;
        if (CurveFree[n])
            continue;
        SetText(d->txtLegend[n], c.series(1, n).get().legendText);
        SetText(d->txtLabel[n], c.label(n).get().text);
    }
    d->setCancelButton(d->cmdKurvenGST_Close);
}

void frmQGraph2D::mnuPunktDesign_Click()
{
    Graph2DDesignControls* d = Graph2DDesign;
    if (!d)
        return;
    d->FormGST_Hide(true);
    for (int i = 1; i <= MaxPointSets; ++i) {
        // Whether a set is in use is judged by its points in the chart, and the free mark and
        // delete items are brought in line with that. Each used set is selected in turn, so the
        // highest one stays: with sets 1 and 3 filled, tab 3 is in front and CurrentPointSet is 3.
        if (Chart2D1->chart().series(2, i).pointCount() > 0) {
            PointSetFree[i] = false;
            CurrentPointSet = i;
            d->tabPunkte->showSlot(i, true);
            d->tabPunkte->selectSlot(i);
            enableItem(QStringLiteral("mnuDelPoints"), true);
            enableItem(mnuSubDelPointSet[0]->objectName(), true);
            enableItem(mnuSubDelPointSet[i]->objectName(), true);
        } else {
            enableItem(mnuSubDelPointSet[i]->objectName(), false);
        }
    }
    d->FormGST_Show(3);
    d->setCancelButton(d->cmdPunkteGST_Close);
}

frmQGraph2D& ShowGraph2D()
{
    if (Graph2D) {
        // An open window is brought up at its present place and size. It is not loaded again, so a
        // caller that wants a fresh diagram in it needs resetInPlace.
        ShowWorkingWindow(WindowName, Graph2D, WorkingWindowRect(Graph2D));
        return *Graph2D;
    }
    // The window has no parent and deletes itself on closing, so nobody needs to free it, but the
    // returned reference is good only until then. Form_Load registers it in Graph2D, which makes
    // the next call find it.
    auto* window = new frmQGraph2D;
    window->Form_Load();
    return *window;
}
