/*
 * Runs the window that draws a state function as a surface in a chart the user can turn, shift,
 * enlarge and zoom. ShowGraph3D builds and registers one window, then Form_Load places it, applies
 * the opening settings, takes axes and titles from the global request and has DrawSurface3D fill
 * the chart with computed values. Mode buttons install a mouse action map and set MouseMode, which
 * the two scroll bars send to the chart as their own action, so mouse and bars act alike. The
 * remembered bar positions must follow the bars, because a difference between them counts as a
 * user's drag.
 */
#include "diagram3d/frmGraph3D.h"

#include "common/WindowInstance.h"
#include "common/WindowPlacement.h"
#include "curves/Diagram3DRequest.h"
#include "diagram3d/FloatingPanel.h"
#include "diagram3d/Graph3DLayout.h"
#include "diagram3d/Graph3DServices.h"
#include "diagram3d/Graph3DWidgets.h"
#include "diagram3d/SurfaceChartPainter.h"
#include "diagram3d/SurfaceComputation.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/SharedProcedures.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Serves as object name, as key of the remembered window position and as the name Instance is
// built with. It must stay above Instance, since objects at namespace scope in one source file are
// initialised in the order they are written.
const QString WindowName = QStringLiteral("frmGraph3D");
WindowInstance<frmGraph3D> Instance(WindowName);

constexpr int HelpContext = 10770;       // the 3D diagrams
constexpr double WidthOfScreen = 0.65;   // the window's share of the screen at load
constexpr double HeightOfScreen = 0.77;
constexpr int OpeningRotation = -35;     // degrees
constexpr int OpeningRoll = 0;
constexpr int AreaTopMargin = 25;        // chart pixels above the chart area, for the header
constexpr int FooterLeft = 20;           // chart pixels
constexpr int FooterAboveAreaBottom = 30;
constexpr int ScrollSmallStep = 5;       // chart pixels of one arrow click
constexpr int ScrollLargeStep = 30;      // of one click on the track
constexpr int DropBelowPointer = 250;    // twips a dropped panel lands below the pointer
constexpr int ContourLevelsAtLoad = 25;
const QColor GridGrey(128, 128, 128);

// Modes of the option buttons as ModeBeforeZoom counts them.
constexpr int RotateMode = 1, ShiftMode = 2, EnlargeMode = 3;

// A plain range test, so it holds as long as the caloric kinds have consecutive numbers from
// HeatCapacity to ExergyH. InitGraph3D uses it to decide whether a Z bound may be open.
bool CaloricKind(int kind)
{
    return kind >= SurfaceKind::HeatCapacity && kind <= SurfaceKind::ExergyH;
}

QString Trimmed(const std::string& text)
{
    return QString::fromStdString(text).trimmed();
}

// The menu owns the new action. The object name is what menuItem searches for later, so it must be
// unique within the window.
QAction* AddItem(QMenu* menu, const QString& name, const QString& text)
{
    QAction* item = menu->addAction(text);
    item->setObjectName(name);
    return item;
}

} // namespace

// Builds the widgets but loads no data and sets no size; Form_Load does that after the window is
// registered. The order matters: buildControls creates Chart3D1, which buildPanels takes as parent
// of the floating panels. With WA_DeleteOnClose the window frees itself on closing, so a pointer
// to it must not be kept beyond that.
frmGraph3D::frmGraph3D(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(WindowName);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetNoConstraint); // the layout arithmetic handles any size
    body_ = new QWidget(this);
    layout->addWidget(body_);
    buildControls();
    buildPanels();
    buildMenus();
}

// Covers a window destroyed without a close event. After a normal close this is the second call
// for the same window, so unload has to accept one it has already released.
frmGraph3D::~frmGraph3D()
{
    Instance.unload(this);
}

void frmGraph3D::buildControls()
{
    auto* row = new QWidget(body_);
    row->setObjectName(QStringLiteral("viewButtons"));
    auto* buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(4, 0, 4, 0);
    OptionSpin = new QRadioButton(QStringLiteral("Rotate"), row);
    OptionMove = new QRadioButton(QStringLiteral("Shift"), row);
    OptionScale = new QRadioButton(QStringLiteral("Enlarge"), row);
    cmdZoom3D = new QPushButton(QStringLiteral("Zoom"), row);
    cmdReset = new QPushButton(QStringLiteral("Reset"), row);
    cmdCoord3 = new QPushButton(QStringLiteral("Coordinates"), row);
    cmd3DHelp = new QPushButton(QStringLiteral("Hilfe"), row);
    auto* modes = new QButtonGroup(this);
    for (QRadioButton* option : {OptionSpin, OptionMove, OptionScale}) {
        modes->addButton(option);
        buttons->addWidget(option);
    }
    for (QPushButton* button : {cmdZoom3D, cmdReset, cmdCoord3})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(cmd3DHelp);
    OptionSpin->setObjectName(QStringLiteral("OptionSpin"));
    OptionMove->setObjectName(QStringLiteral("OptionMove"));
    OptionScale->setObjectName(QStringLiteral("OptionScale"));
    cmdZoom3D->setObjectName(QStringLiteral("cmdZoom3D"));
    cmdReset->setObjectName(QStringLiteral("cmdReset"));
    cmdCoord3->setObjectName(QStringLiteral("cmdCoord3"));
    cmd3DHelp->setObjectName(QStringLiteral("cmd3DHelp"));
    // The modes hang on toggled rather than clicked, so that setChecked from code installs a mode
    // too; Chart3D1_MouseUp relies on this. The signal also comes from the button being switched
    // off, which the test on "on" filters out. A button that is already checked sends nothing when
    // it is checked again.
    connect(OptionSpin, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OptionSpin_Click();
    });
    connect(OptionMove, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OptionMove_Click();
    });
    connect(OptionScale, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OptionScale_Click();
    });
    connect(cmdZoom3D, &QPushButton::clicked, this, [this] { cmdZoom3D_Click(); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    connect(cmd3DHelp, &QPushButton::clicked, this, [this] { cmd3DHelp_Click(); });
    connect(cmdCoord3, &QPushButton::clicked, this, [this] { cmdCoord3_Click(); });

    Chart3D1 = new SurfaceChart3D(body_);
    Chart3D1->setObjectName(QStringLiteral("Chart3D1"));
    // Both angles arrive by reference, so Chart3D1_Event20 can limit them in place.
    Chart3D1->viewChanging = [this](double& elevation, double& roll) { Chart3D1_Event20(elevation, roll); };
    connect(Chart3D1, &SurfaceChart3D::mouseDown, this, [this](Qt::MouseButton button, QPoint) {
        Chart3D1_MouseDown(button);
    });
    connect(Chart3D1, &SurfaceChart3D::mouseUp, this, [this] { Chart3D1_MouseUp(); });

    // The bars are children of the chart, so their geometry is in chart pixels and their positions
    // can be passed to callAction as pointer coordinates.
    HScroll = new QScrollBar(Qt::Horizontal, Chart3D1);
    VScroll = new QScrollBar(Qt::Vertical, Chart3D1);
    HScroll->setObjectName(QStringLiteral("HScroll"));
    VScroll->setObjectName(QStringLiteral("VScroll"));
    for (QScrollBar* bar : {HScroll, VScroll}) {
        bar->setTracking(false); // a thumb drag reports its moves apart from the settled position
        bar->setSingleStep(ScrollSmallStep);
        bar->setPageStep(ScrollLargeStep);
        bar->setCursor(Qt::ArrowCursor);
    }
    connect(HScroll, &QScrollBar::sliderMoved, this, [this] { HScroll_Scroll(); });
    connect(HScroll, &QScrollBar::valueChanged, this, [this] { HScroll_Change(); });
    connect(VScroll, &QScrollBar::sliderMoved, this, [this] { VScroll_Scroll(); });
    connect(VScroll, &QScrollBar::valueChanged, this, [this] { VScroll_Change(); });
    // F1 has no effect as long as no help hook is set.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this, [] {
        if (Graph3DHooks.showHelp)
            Graph3DHooks.showHelp(HelpContext);
    });
    help->setContext(Qt::WidgetWithChildrenShortcut); // not the main window's own F1
}

void frmGraph3D::buildPanels()
{
    fraTabs3 = new FloatingPanel(QString(), Chart3D1);
    fraTabs3->setObjectName(QStringLiteral("fraTabs3"));
    tab3DDesign = new QTabWidget(fraTabs3);
    tab3DDesign->setObjectName(QStringLiteral("tab3DDesign"));
    tab3DDesign->setUsesScrollButtons(true); // where the chart is too narrow for every tab
    for (const char* caption : {" Area of Function", "Projection", "T-v Isobars", "Frame", "Grid", "Plot Area",
                                "x-y lines"})
        tab3DDesign->addTab(new QWidget(tab3DDesign), QString::fromLatin1(caption));
    buildDesignPanel();
    fraTabs3->body()->addWidget(tab3DDesign);
    cmdCloseTab = new QPushButton(QStringLiteral("Close"), fraTabs3);
    cmdCloseTab->setObjectName(QStringLiteral("cmdCloseTab"));
    cmdCloseTab->setAutoDefault(false);
    fraTabs3->body()->addWidget(cmdCloseTab, 0, Qt::AlignRight);
    connect(cmdCloseTab, &QPushButton::clicked, this, [this] { cmdCloseTab_Click(); });
    // The panels float over the chart outside a layout, so their size has to be set explicitly,
    // here at first and again in Form_Resize.
    fraTabs3->resize(fraTabs3->sizeHint());

    fraCoord3Input = new FloatingPanel(QStringLiteral("Coordinates of Diagram"), Chart3D1);
    fraCoord3Input->setObjectName(QStringLiteral("fraCoord3Input"));
    buildRangePanel();
    fraCoord3Input->resize(fraCoord3Input->sizeHint());

    buildTextPanel();
    buildOutputPanel();

    // A child widget that was never hidden appears together with its parent, so the panels are
    // hidden explicitly until a command opens them. One grab point serves them all: it is stored
    // in twips at the start of a drag and used at the drop.
    for (FloatingPanel* panel : {fraTabs3, fraCoord3Input, fraSchrift, fraPrintIt}) {
        panel->hide();
        connect(panel, &FloatingPanel::dragStarted, this, [this](QPoint grab) {
            PanelGrabX = static_cast<float>(PixelsToTwips(grab.x(), this));
            PanelGrabY = static_cast<float>(PixelsToTwips(grab.y(), this));
        });
        // A drop outside the chart is not acted on here. Inside it, the position is turned into
        // twips, the unit in which the grab point is stored.
        connect(panel, &FloatingPanel::dropped, this, [this, panel](QPoint at) {
            if (Chart3D1->rect().contains(at))
                Chart3D1_DragDrop(panel, PixelsToTwips(at.x(), this), PixelsToTwips(at.y(), this));
        });
    }
}

void frmGraph3D::buildMenus()
{
    auto* image = new QMenu(QStringLiteral("&Image ..."), this);
    image->setObjectName(QStringLiteral("mnuBild"));
    // The captions are numbered from 1, and the number goes into both the object name, such as
    // mnuBild(1), and the handler's argument. The lambda copies the index when it is connected; a
    // reference would see the later increments and outlive the variable.
    int index = 1;
    for (const char* caption :
         {"... to the Clipboard", "... Save as Image File (.BMP, .PNG, .SVG, .PDF)", "... to the Printer"}) {
        connect(AddItem(image, QStringLiteral("mnuBild(%1)").arg(index), QString::fromLatin1(caption)),
                &QAction::triggered, this, [this, index] { mnuBild_Click(index); });
        ++index;
    }
    connect(AddItem(image, QStringLiteral("mnuSaveOC3"), QStringLiteral("... Save as *.OC3 file ")), &QAction::triggered,
            this, [this] { mnuSaveOC3_Click(); });
    connect(AddItem(image, QStringLiteral("mnuLoadOC3"), QStringLiteral("... Import (*.OC3)")), &QAction::triggered,
            this, [this] { mnuLoadOC3_Click(); });

    QMenu* coordinates = WorkingWindowCommand(QStringLiteral("mnuCoord3"), QStringLiteral("C&oordinates"), this,
                                     [this] { mnuCoord3_Click(); });

    auto* insert = new QMenu(QStringLiteral("&Insert ..."), this);
    insert->setObjectName(QStringLiteral("mnuInsert"));
    // Entry i is wired to insertHandlers[i], so the order of both lists and the loop's bound of 4
    // have to change together.
    const std::pair<const char*, const char*> inserts[] = {{"mnuAddCritPoint", "Critical point (CrP)"},
                                                           {"mnuAddIsobars", "Sections Z = const"},
                                                           {"mnuAddProjection", "Projection of the Z-sections"},
                                                           {"mnuAddFooter", "additional text"}};
    const std::function<void()> insertHandlers[] = {[this] { mnuAddCritPoint_Click(); },
                                                    [this] { mnuAddIsobars_Click(); },
                                                    [this] { mnuAddProjection_Click(); },
                                                    [this] { mnuAddFooter_Click(); }};
    for (int i = 0; i < 4; ++i)
        connect(AddItem(insert, QString::fromLatin1(inserts[i].first), QString::fromLatin1(inserts[i].second)),
                &QAction::triggered, this, insertHandlers[i]);

    auto* remove = new QMenu(QStringLiteral("&Delete"), this);
    remove->setObjectName(QStringLiteral("mnuDelete"));
    connect(AddItem(remove, QStringLiteral("mnuDelCritPoint"), QStringLiteral("critical point")), &QAction::triggered,
            this, [this] { mnuDelCritPoint_Click(); });
    connect(AddItem(remove, QStringLiteral("mnuDelIsobars"), QStringLiteral("Sections Z = const")),
            &QAction::triggered, this, [this] { mnuDelIsobars_Click(); });
    connect(AddItem(remove, QStringLiteral("mnuDelProjection"), QStringLiteral("Projection of the Z-sections")),
            &QAction::triggered, this, [this] { mnuDelProjection_Click(); });

    auto* design = new QMenu(QStringLiteral("&Design ..."), this);
    design->setObjectName(QStringLiteral("mnuDesign"));
    connect(AddItem(design, QStringLiteral("mnuDiagramLook"), QStringLiteral("Appearance of the Diagram")),
            &QAction::triggered, this, [this] { mnuDiagramLook_Click(); });
    connect(AddItem(design, QStringLiteral("mnuIXIY"), QStringLiteral("Width of Meshes")), &QAction::triggered, this,
            [this] { mnuIXIY_Click(); });
    QMenu* text = design->addMenu(QStringLiteral("Text"));
    text->setObjectName(QStringLiteral("mnuText"));
    index = 1;
    for (const char* caption : {"Header", "additional text", "Text of X-Axis", "Text of Y-Axis", "Text of Z-Axis"}) {
        connect(AddItem(text, QStringLiteral("mnuTextDesign(%1)").arg(index), QString::fromLatin1(caption)),
                &QAction::triggered, this, [this, index] { mnuTextDesign_Click(index); });
        ++index;
    }

    QMenu* mainMenu = WorkingWindowCommand(QStringLiteral("mnuHaupt"), QStringLiteral("&Main Menu"), this,
                                  [this] { mnuHaupt_Click(); });
    menus_ = {image, coordinates, insert, remove, design, mainMenu};
    SetWorkingWindowMenus(this, menus_);
}

// Menus are tried first, because a menu is reached through the action that opens it, while a plain
// entry is itself the action. The result is null when neither carries the name.
QAction* frmGraph3D::menuItem(const QString& name) const
{
    if (auto* menu = findChild<QMenu*>(name))
        return menu->menuAction();
    return findChild<QAction*>(name);
}

// The order matters. The window is shown and laid out first because setUpChart derives positions
// and bar values from the chart's area. The interval counts must be set before DrawSurface3D,
// which divides by them.
void frmGraph3D::Form_Load()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize screenSize = screen->geometry().size();
    setWindowTitle(QStringLiteral(" 3D Diagramm, ") + Trimmed(CurSubstance.Name));
    // The remembered position supplies left and top, while the size is taken afresh from the
    // screen. On a screen of 1920 by 1080 pixels this gives about 1248 by 832 pixels, passed on in
    // twips.
    const WindowPosition remembered = WindowPos[WindowName.toStdString()];
    ShowWorkingWindow(WindowName, this,
                      {remembered.Left, remembered.Top,
                       static_cast<int>(WidthOfScreen * PixelsToTwips(screenSize.width(), this)),
                       static_cast<int>(HeightOfScreen * PixelsToTwips(screenSize.height(), this))});
    Form_Resize();
    txtTop_in_cm->setText(QStringLiteral(" 3"));
    txtLeft_in_cm->setText(QStringLiteral(" 4"));
    txtHeight_in_cm->setText(QStringLiteral(" 10"));
    txtWidth_in_cm->setText(QStringLiteral(" 15"));
    fraPrintIt->move(0, 0);
    setUpChart(screenSize.width());
    setRangeLabels();
    OptionSpin->setChecked(true);
    opt2Gitter[1]->setChecked(true);
    optSM[2]->setChecked(true); // the picture keeps a given width
    // These are counts of intervals, not of points: 65 and 50 give 66 rows and 51 columns, thus
    // 3366 computed states. Raising either count lengthens the computation in proportion.
    XIntervals = 65;
    YIntervals = 50;
    SetValueQuietly(UpDown1_IsoT, YIntervals);
    SetValueQuietly(UpDown1_IsoV, XIntervals);
    InitGraph3D();
    DrawSurface3D();
}

// The chart's settings at load, most of them through the design panel's controls, whose
// handlers follow every box that is checked here.
void frmGraph3D::setUpChart(int screenWidth)
{
    Chart3D1->setBatchUpdate(true);
    chkFrame->setChecked(false);
    chkCubeFrame->setChecked(true);
    SurfaceChart3DSettings& s = Chart3D1->settings();
    // The y position is the area's height less 30, counted from the top of the chart: a height of
    // 400 puts the footer at 370. It is taken before the area moves down for the header; moveTop
    // keeps the height, so the move does not change this number.
    s.footer.location = QPoint(FooterLeft, s.chartArea.rect.height() - FooterAboveAreaBottom);
    s.chartArea.rect.moveTop(s.chartArea.rect.top() + AreaTopMargin);
    // Each bar takes the area's value (within its limits) and applies it once.
    const QRect area = s.chartArea.rect;
    // The four bars read from a copy of the rectangle made before the first handler runs, so
    // whatever one handler changes in the chart area does not alter the values given to the next.
    SetValueQuietly(scrHChartArea, area.width());
    scrHChartArea_Change();
    SetValueQuietly(scrHLChartArea, area.left());
    scrHLChartArea_Change();
    SetValueQuietly(scrVChartArea, area.height());
    scrVChartArea_Change();
    SetValueQuietly(scrVOChartArea, area.top());
    scrVOChartArea_Change();
    // Limits the area after the four handlers have applied their values and before the header is
    // centred on its width.
    keepChartAreaInChart();
    s.header.font.setPointSize(HeaderFontSize(screenWidth));
    s.footer.font.setPointSize(HeaderFontSize(screenWidth));
    s.header.text = QString::fromStdString(Titles3D.SurfaceTitle + " for " + CurSubstance.Name);
    // Font and text have to be in place by now, because the header's left edge is worked out from
    // its measured width.
    s.header.location = QPoint(
        CentredHeaderLeft(s.chartArea.rect.width(), SurfaceChartPainter::textSize(s.header).width()), 0);
    s.legend.shown = false;
    for (Axis3D& axis : s.axes) {
        axis.titleFont = QFont(QStringLiteral("ARIAL"), 8);
        axis.numberFont = QFont(QStringLiteral("ARIAL"), 8);
    }
    s.axes[Axis3DIndex::X].titleFont.setBold(false);
    s.axes[Axis3DIndex::X].titleFont.setItalic(false);
    // The opening angles are kept for cmdReset_Click. The elevation is whatever the chart already
    // has, rounded to a whole degree with halves going to the even number: 22.5 gives 22 and 23.5
    // gives 24.
    s.view.rotation = ResetRotation = OpeningRotation;
    s.view.roll = ResetRoll = OpeningRoll;
    ResetElevation = static_cast<int>(RoundHalfEven(s.view.elevation));

    chkSolid->setChecked(true);
    s.surface.xMesh = false;
    chkXMesh->setChecked(true);
    chkIsochorenHalbe->setEnabled(false);
    s.surface.yMesh = false;
    chkYMesh->setChecked(false);
    s.surface.xMeshSpacing = s.surface.yMeshSpacing = 1;
    chkIsothermenHalbe->setChecked(false);
    chkIsochorenHalbe->setChecked(false);

    s.contour.zoned = false;
    s.contour.levelCount = ContourLevelsAtLoad;
    SetValueQuietly(UpDown1_IsoZ, ContourLevelsAtLoad);
    s.surface.foreground = QColor(0, 0, 255);
    s.surface.background = QColor(192, 192, 192);
    SetBackColor(cmdVFarbe, s.surface.foreground);
    SetBackColor(cmdHFarbe, s.surface.background);
    chkShaded->setChecked(true);

    s.label1 = DataLabel3D{};
    SetReducedUnits(VolumeUnit, VolumeFactor, UnitLabels[0], UnitLabels[1], UnitLabels[2]);
    Chart3D1->setBatchUpdate(false);
    // The ranges come from the chart area, so they are fitted after its last change; centring then
    // needs the new ranges.
    fitScrollBars();
    CenterScrollBars(true, true);
}

void frmGraph3D::InitGraph3D()
{
    Chart3D1->setBatchUpdate(true);
    // Checking a box that is already checked emits no toggled signal. The grid flags are therefore
    // also written straight into the axes further down and do not depend on a handler having run.
    for (QCheckBox* box : {ChkXGrid_XY, chkXGrid_XZ, chkYGrid_XY, chkYGrid_YZ, chkZGrid_XZ, chkZGrid_YZ})
        box->setChecked(true);
    SetBackColor(cmdGitterFarbe, GridGrey);
    SurfaceChart3DSettings& s = Chart3D1->settings();
    Axis3D& x = s.axes[Axis3DIndex::X];
    Axis3D& y = s.axes[Axis3DIndex::Y];
    Axis3D& z = s.axes[Axis3DIndex::Z];
    auto setLimits = [](Axis3D& axis, float min, float max) {
        axis.automaticMinimum = axis.automaticMaximum = false;
        axis.minimum = min;
        axis.maximum = max;
    };
    setLimits(x, Range3D.XMin, Range3D.XMax);
    setLimits(y, Range3D.YMin, Range3D.YMax);
    setLimits(z, Range3D.ZMin, Range3D.ZMax);
    // An open bound of a caloric surface follows the values.
    if (CaloricKind(Diagram3DKind)) {
        // CalcCurve3D does not clip a caloric surface against an open bound, so a fixed axis limit
        // there would not fit the values. The comparison is exact: just the value OpenZMin itself
        // counts as open, and a bound close to it stays fixed. The two ends are judged separately.
        z.automaticMinimum = Range3D.ZMin == OpenZMin;
        z.automaticMaximum = Range3D.ZMax == OpenZMax;
    }
    x.gridXY = x.gridXZ = true;
    y.gridXY = y.gridYZ = true;
    z.gridXZ = z.gridYZ = true;
    x.title = QString::fromStdString(Titles3D.XTitle);
    y.title = QString::fromStdString(Titles3D.YTitle);
    z.title = QString::fromStdString(Titles3D.ZTitle);
    x.gridColor = y.gridColor = z.gridColor = GridGrey;
    Chart3D1->setBatchUpdate(false);
}

void frmGraph3D::DrawSurface3D()
{
    Chart3D1->setBatchUpdate(true);
    SurfaceGridData data;
    data.rowOrigin = Range3D.XMin;
    data.columnOrigin = Range3D.YMin;
    // Widening to double before the subtraction keeps the difference from being rounded in single
    // precision. With XMin 0, XMax 650 and 65 intervals the step is 10, and the last row, number
    // 65, lies at 650. Both counts must be at least 1, because they divide here without a check.
    data.rowStep = (static_cast<double>(Range3D.XMax) - Range3D.XMin) / XIntervals;
    data.columnStep = (static_cast<double>(Range3D.YMax) - Range3D.YMin) / YIntervals;
    data.grid = CalcCurve3D(Diagram3DKind, XIntervals, YIntervals, Range3D, DrawSCurves3D);
    // Moves the value array into the chart instead of copying it; data must not be read
    // afterwards. The whole record is replaced, so origins and steps match the new grid and
    // holeValue is back at its default.
    Chart3D1->settings().data = std::move(data);
    Chart3D1->setBatchUpdate(false);
}

// Called directly by Form_Load and through resizeEvent on later changes of size. The layout is
// worked out from the window's outer rectangle in twips, then converted to pixels and cut to the
// room the body really has.
void frmGraph3D::Form_Resize()
{
    const WindowPosition outer = WorkingWindowRect(this);
    const Graph3DLayout layout = LayoutGraph3D(outer.Width, outer.Height);
    const int top = TwipsToPixels(ChartTop, this);
    if (auto* row = body_->findChild<QWidget*>(QStringLiteral("viewButtons")))
        row->setGeometry(0, 0, body_->width(), top);
    // The chart keeps within the window whatever room its frame and menus take.
    const int width = std::min(TwipsToPixels(layout.chartWidth, this), body_->width());
    const int height = std::min(TwipsToPixels(layout.chartHeight, this), std::max(body_->height() - top, 0));
    Chart3D1->setBatchUpdate(true);
    Chart3D1->setGeometry(0, top, width, height);
    SurfaceChart3DSettings& s = Chart3D1->settings();
    // An empty areaWidth leaves area and legend as they are across the width. legendLeft is read
    // without a check of its own, so the layout has to supply it whenever it supplies areaWidth;
    // legendTop depends on areaHeight in the same way.
    if (layout.areaWidth) {
        s.chartArea.rect.setWidth(*layout.areaWidth);
        s.legend.location.setX(*layout.legendLeft);
    }
    if (layout.areaHeight) {
        s.chartArea.rect.setHeight(*layout.areaHeight);
        s.legend.location.setY(*layout.legendTop);
    }
    // The area is limited first, so that setChartAreaBars runs with its final size.
    keepChartAreaInChart();
    setChartAreaBars();
    // The panels stand at the chart's corners, inside it: a small chart scrolls the design
    // panel's tabs.
    for (FloatingPanel* panel : {fraTabs3, fraCoord3Input})
        panel->resize(panel->sizeHint().boundedTo(QSize(width, height)).expandedTo(panel->minimumSizeHint()));
    // A panel keeps at least its minimum size and can thus be larger than a small chart. The lower
    // limit of 0 then keeps its top left corner in view: a panel 360 wide in a chart 300 wide
    // stands at 0, not at -60.
    fraTabs3->move(std::max(width - fraTabs3->width(), 0), std::max(height - fraTabs3->height(), 0));
    fraCoord3Input->move(std::max(width - fraCoord3Input->width(), 0), 0);
    // One thickness serves both bars, and both stop short of the shared corner. With a chart of
    // 800 by 600 and a thickness of 16, the horizontal bar is 784 wide at y = 584 and the vertical
    // one 584 high at x = 784.
    const int bar = HScroll->sizeHint().height();
    HScroll->setGeometry(0, height - bar, std::max(width - bar, 0), bar);
    VScroll->setGeometry(width - bar, 0, bar, std::max(height - bar, 0));
    fitScrollBars();
    // The new ranges call for new middle positions. Passing the present enabled state keeps a bar
    // off that the current mode has switched off, such as the horizontal one while enlarging.
    CenterScrollBars(HScroll->isEnabled(), VScroll->isEnabled());
    Chart3D1->setBatchUpdate(false);
}

// The chart area's share of the chart, moved down for the header, would reach below the
// chart's bottom with a small chart (a laptop's screen, a high dpi), under the rotation bar or
// beyond it, and the axis title there out of sight: the area keeps inside the chart, clear of
// the two bars along its bottom and right edge.
void frmGraph3D::keepChartAreaInChart()
{
    QRect& area = Chart3D1->settings().chartArea.rect;
    const int bar = HScroll->sizeHint().height();
    // Left and top stay; just the size is cut. With a chart 800 wide, a bar of 16 and the area
    // starting at 40, the width is at most 744. A chart too small for any area gives 0 instead of
    // a negative size.
    area.setWidth(std::max(std::min(area.width(), Chart3D1->width() - bar - area.left()), 0));
    area.setHeight(std::max(std::min(area.height(), Chart3D1->height() - bar - area.top()), 0));
}

// The bars span the chart area: a position is a pointer coordinate on the chart.
void frmGraph3D::fitScrollBars()
{
    const QRect area = Chart3D1->settings().chartArea.rect;
    // setRange pulls a value outside the new range to its nearest end and would report that as a
    // change, which scrollBarChange would take for a drag and turn the view. Signals are therefore
    // blocked, and the remembered positions are read back afterwards.
    const QSignalBlocker blockH(HScroll), blockV(VScroll);
    // The last pixel belongs to the area: left 40 and width 700 give 40 to 739. For an empty area
    // the maximum falls below the minimum, and Qt then allows the minimum alone.
    HScroll->setRange(area.left(), area.left() + area.width() - 1);
    VScroll->setRange(area.top(), area.top() + area.height() - 1);
    LastHScrollPos = HScroll->value();
    LastVScrollPos = VScroll->value();
}

void frmGraph3D::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

// The position is stored while the window still has its geometry. Qt carries out WA_DeleteOnClose
// by a deferred delete, so the window is released from Instance here and not left registered until
// the destructor runs.
void frmGraph3D::closeEvent(QCloseEvent* event)
{
    StoreWindowPosition(this, WindowName.toStdString());
    event->accept();
    Instance.unload(this);
}

// Escape presses the open panel's cancel button, Enter its default button.
void frmGraph3D::keyPressEvent(QKeyEvent* event)
{
    // The button pointers are not cleared when a panel is hidden. The visibility test makes up for
    // that: a button in a hidden panel is not visible, so its key passes on to the base class.
    if (event->key() == Qt::Key_Escape && cancelButton_ && cancelButton_->isVisible()) {
        cancelButton_->click();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && defaultButton_ && defaultButton_->isVisible()) {
        defaultButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Keeps one pair of buttons, so with several panels open Escape and Enter serve the one opened
// last. A null button leaves its key without a panel action. Raising is needed because the panels
// can overlap.
void frmGraph3D::showPanel(FloatingPanel* panel, QPushButton* cancel, QPushButton* enter)
{
    panel->show();
    panel->raise();
    cancelButton_ = cancel;
    defaultButton_ = enter;
}

void frmGraph3D::mnuHaupt_Click()
{
    ShowMainMenus();
}

void frmGraph3D::mnuDiagramLook_Click()
{
    showPanel(fraTabs3, cmdCloseTab);
}

void frmGraph3D::cmdCloseTab_Click()
{
    fraTabs3->hide();
}

void frmGraph3D::cmd3DHelp_Click()
{
    Ui().message("If no function area is drawn within the x-y-z space\r\n"
                 "two reasons possible:\r\n"
                 "1st: Not enough memory; restart\r\n"
                 "2nd: Insufficient values for axis-ranges",
                 "Note", MsgIcon::None, MsgButtons::Ok);
}

// ---- View manipulation ----

void frmGraph3D::ClearActionMap()
{
    Chart3D1->clearActionMap();
}

// The old entries are cleared first, since otherwise the previous mode's mouse actions would
// remain beside the new ones. Enlarging works with the vertical bar alone. MouseMode is stored
// because the scroll bars send it as their action.
void frmGraph3D::installDragMap(int action)
{
    ClearActionMap();
    for (const MouseActionEntry& entry : DragActionMap(action))
        Chart3D1->addAction(entry);
    if (action == ChartAction::Enlarge)
        CenterScrollBars(false, true);
    else
        CenterScrollBars(true, true);
    MouseMode = action;
}

void frmGraph3D::SetRotateActionMap()
{
    installDragMap(ChartAction::Rotate);
}

void frmGraph3D::OptionSpin_Click()
{
    SetRotateActionMap();
    ZoomActive = false;
    // When cmdReset_Click calls this with another mode still selected, the angles are left alone
    // here; the check of OptionSpin that follows there runs the method again and limits them.
    // LimitViewAngles changes the view in place.
    if (OptionSpin->isChecked()) {
        View3D& view = Chart3D1->settings().view;
        LimitViewAngles(view.elevation, view.roll);
    }
}

void frmGraph3D::OptionMove_Click()
{
    ZoomActive = false;
    if (OptionMove->isChecked())
        installDragMap(ChartAction::Shift);
}

void frmGraph3D::OptionScale_Click()
{
    ZoomActive = false;
    if (OptionScale->isChecked())
        installDragMap(ChartAction::Enlarge);
}

// Gives an enabled bar equal travel in both directions without moving the view, as the chart is
// told of changes from the remembered position and that moves along. A bar being disabled keeps
// its value and its remembered position.
void frmGraph3D::CenterScrollBars(bool horizontal, bool vertical)
{
    auto centre = [](QScrollBar* bar, bool enable, int& last) {
        if (!enable) {
            bar->setEnabled(false);
            return;
        }
        last = CentredScrollPosition(bar->minimum(), bar->maximum());
        bar->setValue(last); // equal to the remembered position: the bar's change does nothing
        bar->setEnabled(true);
    };
    centre(HScroll, horizontal, LastHScrollPos);
    centre(VScroll, vertical, LastVScrollPos);
}

void frmGraph3D::cmdZoom3D_Click()
{
    ZoomActive = true;
    // If zooming is already armed, MouseMode is ZoomBegin and none of the branches applies, so a
    // second click on the button keeps the mode remembered by the first.
    if (MouseMode == ChartAction::Rotate)
        ModeBeforeZoom = RotateMode;
    else if (MouseMode == ChartAction::Shift)
        ModeBeforeZoom = ShiftMode;
    else if (MouseMode == ChartAction::Enlarge)
        ModeBeforeZoom = EnlargeMode;
    Chart3D1->setCursor(Qt::CrossCursor);
    ClearActionMap();
    for (const MouseActionEntry& entry : ZoomActionMap())
        Chart3D1->addAction(entry);
    // Both bars go off during a zoom, because they would otherwise send MouseMode, now ZoomBegin,
    // as their drag action.
    CenterScrollBars(false, false);
    MouseMode = ChartAction::ZoomBegin;
}

// RotateMode and any number that is not one of the other two modes lead to OptionSpin, so the
// result is never a missing choice.
QRadioButton* frmGraph3D::modeButton(int mode) const
{
    return mode == ShiftMode ? OptionMove : mode == EnlargeMode ? OptionScale : OptionSpin;
}

void frmGraph3D::Chart3D1_MouseUp()
{
    Chart3D1->unsetCursor();
    if (!ZoomActive)
        return;
    // During a zoom the earlier mode's button is still checked, so checking it alone would emit no
    // signal and leave the chart without an action map. Walking through the three modes forces the
    // signals. With ShiftMode remembered the steps are rotate, shift, enlarge, shift; with
    // EnlargeMode the last step changes nothing, as that mode was installed just before.
    ClearActionMap();
    ZoomActive = false;
    // Each selection installs its mode; the remembered one is left in force.
    for (int mode : {RotateMode, ShiftMode, EnlargeMode, ModeBeforeZoom})
        modeButton(mode)->setChecked(true);
}

void frmGraph3D::cmdReset_Click()
{
    Chart3D1->setBatchUpdate(true);
    View3D& view = Chart3D1->settings().view;
    view.rotation = ResetRotation;
    view.roll = ResetRoll;
    view.elevation = ResetElevation;
    Chart3D1->callAction(ChartAction::Reset, 0, 0);
    Chart3D1->setBatchUpdate(false);
    CenterScrollBars(HScroll->isEnabled(), VScroll->isEnabled());
    // The handler is called directly because setChecked does nothing if Rotate is already
    // selected. The call also ends an armed zoom by clearing ZoomActive and replacing the zoom
    // action map.
    OptionSpin_Click();
    OptionSpin->setChecked(true);
    Chart3D1->unsetCursor();
}

// Handles a moving thumb; with tracking off the bar's value has not changed yet, so slider
// positions are read. Begin is sent once, with the remembered position of the moved bar. If
// HScroll goes from 389 to 400 while VScroll stands at 250, the chart gets Begin at (389, 250),
// then the mode's action at (400, 250). The remembered position is left for scrollBarChange to
// update.
void frmGraph3D::scrollBarScroll(QScrollBar* bar)
{
    const bool horizontal = bar == HScroll;
    bool& dragging = horizontal ? HScrollDragging : VScrollDragging;
    const int last = horizontal ? LastHScrollPos : LastVScrollPos;
    Chart3D1->setBatchUpdate(true);
    if (!dragging) {
        Chart3D1->callAction(ChartAction::Begin, horizontal ? last : HScroll->sliderPosition(),
                             horizontal ? VScroll->sliderPosition() : last);
        dragging = true;
    }
    Chart3D1->callAction(MouseMode, HScroll->sliderPosition(), VScroll->sliderPosition());
    Chart3D1->setBatchUpdate(false);
}

// Handles the settled value. After a thumb drag Begin has already been sent, so End alone is
// added; an arrow click from 389 to 394 sends Begin at 389, the action at 394 and End at 394. A
// value equal to the remembered one, as CenterScrollBars sets it, is ignored. The test encloses
// the work instead of returning early, so that the batch update is closed on both paths.
void frmGraph3D::scrollBarChange(QScrollBar* bar)
{
    const bool horizontal = bar == HScroll;
    bool& dragging = horizontal ? HScrollDragging : VScrollDragging;
    int& last = horizontal ? LastHScrollPos : LastVScrollPos;
    Chart3D1->setBatchUpdate(true);
    if (bar->value() != last) {
        if (!dragging) { // an arrow or track click: the whole drag in one step
            dragging = true;
            Chart3D1->callAction(ChartAction::Begin, horizontal ? last : HScroll->value(),
                                 horizontal ? VScroll->value() : last);
            Chart3D1->callAction(MouseMode, HScroll->value(), VScroll->value());
        }
        Chart3D1->callAction(ChartAction::End, HScroll->value(), VScroll->value());
        dragging = false;
        last = bar->value();
    }
    Chart3D1->setBatchUpdate(false);
}

void frmGraph3D::HScroll_Scroll()
{
    scrollBarScroll(HScroll);
}

void frmGraph3D::HScroll_Change()
{
    scrollBarChange(HScroll);
}

void frmGraph3D::VScroll_Scroll()
{
    scrollBarScroll(VScroll);
}

void frmGraph3D::VScroll_Change()
{
    scrollBarChange(VScroll);
}

// Applies the limits to elevation and roll; the rotation is not passed in and so is not limited
// here.
void frmGraph3D::Chart3D1_Event20(double& elevation, double& roll)
{
    LimitViewAngles(elevation, roll);
}

void frmGraph3D::Chart3D1_MouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        mnuDiagramLook_Click();
}

void frmGraph3D::Chart3D1_DragDrop(FloatingPanel* source, int x, int y)
{
    // Subtracting the grab point keeps the panel under the pointer where it was taken, apart from
    // the fixed drop downwards. In twips, a drop at (3000, 2000) with the grab at (200, 100) gives
    // left 2800 and top 2150, which are then rounded and converted to pixels.
    const double left = x - PanelGrabX, top = y - PanelGrabY + DropBelowPointer;
    source->move(TwipsToPixels(static_cast<int>(std::lround(left)), this),
                 TwipsToPixels(static_cast<int>(std::lround(top)), this));
}

// An open window is shown again at its present place, without a new Form_Load, so its surface is
// not computed again here. A new one is registered before it loads. It has no parent and belongs
// to itself through WA_DeleteOnClose, so the returned reference ends with the window's closing.
frmGraph3D& ShowGraph3D()
{
    if (frmGraph3D* open = Instance.get())
        return Instance.showAt(WorkingWindowRect(open));
    auto* window = new frmGraph3D;
    Instance.load(window);
    window->Form_Load();
    return *window;
}

// The result can be null when no window is registered, so a caller has to test it; unlike
// ShowGraph3D this does not create one.
frmGraph3D* LoadedGraph3D()
{
    return Instance.get();
}
