/*
 * Builds and runs the modeless design dialog of a 2D diagram: six group boxes stacked at one
 * place, of which FormGST_Show brings up the one asked for. The constructor builds the pages first
 * and connects their signals afterwards, because the build methods fill the widget pointers the
 * connections use. The window's place and size live in rect_ in twips, shared by SizeToPage,
 * applyRect and moveEvent. Typed axis limits go through confirmRange into the shared Diagram state
 * and on to the diagram window. The lists of the six frames and PageSizes must keep one order,
 * since a page is found by its position in them.
 */
#include "diagram2d_design/frmQGraph2D_Gestaltung.h"

#include "common/ChartOutputChoices.h"
#include "common/NumericBoxFilter.h"
#include "common/ScreenFit.h"
#include "diagram2d/Diagram.h"
#include "diagram2d/Graph2DRules.h"
#include "diagram2d/Graph2DServices.h"
#include "diagram2d/SlotTabs.h"
#include "diagram2d/WidgetColor.h"
#include "diagram2d/frmQGraph2D.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/UserInterface.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Page sizes in twips; the dialog is a page's width + 70 by its height + 340.
struct PageSize {
    int width, height;
};
// Entry 0 belongs to page 1. That page, 5892 by 4452, makes a dialog of 5962 by 4792 twips; at 96
// dots per inch, where 15 twips are one pixel, this is about 397 by 319 pixels.
constexpr PageSize PageSizes[] = {{5892, 4452}, {4575, 5500}, {3732, 3972}, {6135, 2652}, {4335, 3252}, {2652, 3372}};
constexpr int DialogExtraWidth = 70, DialogExtraHeight = 340;
// These set the first place of the dialog: the free height is divided by 2.4 and the free width by
// 4.5, which puts it above the middle and well to the left.
constexpr double FirstTopDivisor = 2.4, FirstLeftDivisor = 4.5;

constexpr ChartColor LightGrey = RgbColor(240, 240, 240);

// Gives the object name of one element of a control array: "opt1Gitter" and 2 become
// "opt1Gitter(2)".
QString Indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index);
}

// Hands the widget back with its own type, so that one expression can create it, name it, store it
// in a member and put it into a layout.
template <class Widget>
Widget* Named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QRadioButton* Radio(const QString& name, const char* caption)
{
    // Created without a parent, as are the other controls made by these helpers; the widget whose
    // layout takes them in becomes their parent and deletes them.
    return Named(new QRadioButton(QString::fromLatin1(caption)), name);
}

QCheckBox* Check(const char* name, const char* caption)
{
    return Named(new QCheckBox(QString::fromLatin1(caption)), QString::fromLatin1(name));
}

QPushButton* Button(const QString& name, const char* caption)
{
    return Named(new QPushButton(QString::fromLatin1(caption)), name);
}

// A colour button: its background shows the colour.
QPushButton* Swatch(const QString& name, const char* caption = "")
{
    QPushButton* button = Button(name, caption);
    // The fixed size keeps a swatch without a caption from shrinking and stops a layout from
    // stretching it.
    button->setFixedSize(ScaledPixels(32, button), ScaledPixels(20, button));
    return button;
}

QLineEdit* Box(const QString& name)
{
    return Named(new QLineEdit, name);
}

QScrollBar* Bar(const QString& name, int min, int max, int step = 3)
{
    auto* bar = Named(new QScrollBar(Qt::Horizontal), name);
    // The range is in the units of the value the bar steers, and the step is what one click on an
    // arrow adds or takes away.
    bar->setRange(min, max);
    bar->setSingleStep(step);
    // A floor for the width, so that a crowded row cannot squeeze the bar down to its arrows.
    bar->setMinimumWidth(ScaledPixels(60, bar));
    return bar;
}

// An up-down spinner: two arrows whose value a label beside it shows. The up arrow, Up and
// Page Up count up; the spinner takes the focus itself, its hidden text box does not.
class UpDownArrows : public QSpinBox {
public:
    // A subclass is needed because lineEdit() is protected in Qt's spin boxes.
    UpDownArrows()
    {
        lineEdit()->hide();
        setFocusProxy(nullptr);
        setFocusPolicy(Qt::StrongFocus);
    }
};

QSpinBox* UpDown(const QString& name, int min, int max)
{
    auto* arrows = Named(new UpDownArrows, name);
    // A new spin box holds 0, and setRange lifts it to the minimum: with 4 to 16 the spinner
    // starts at 4, not at 0.
    arrows->setRange(min, max);
    // Just wide enough for the arrows, since the text box is hidden and the value stands in a
    // label.
    arrows->setFixedSize(20, 30);
    return arrows;
}

QLabel* Caption(const char* text)
{
    return new QLabel(QString::fromLatin1(text));
}

QGroupBox* Frame(const char* title)
{
    return new QGroupBox(QString::fromLatin1(title));
}

// Widgets in a row (a nullptr leaves a stretch).
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    // A row sits inside another layout, which already gives the margin around it.
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets) {
        if (w)
            row->addWidget(w);
        else
            row->addStretch();
    }
    return row;
}

QWidget* Tab(QTabWidget* tabs, const char* caption)
{
    auto* page = new QWidget;
    // The tab widget becomes the parent of the page. Tabs appear in the order of these calls.
    tabs->addTab(page, QString::fromLatin1(caption));
    return page;
}

QGridLayout* Grid(QWidget* parent)
{
    // Given a parent, the grid installs itself as that widget's layout, so the parent must not
    // have one yet.
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setVerticalSpacing(2);
    return grid;
}

} // namespace

// The dialog has no Qt parent that would delete it: whoever creates it must also delete it. It
// stays above other windows, the diagram included, and so does not disappear when the user clicks
// into the diagram.
frmQGraph2D_Gestaltung::frmQGraph2D_Gestaltung() : QDialog(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmQGraph2D_Gestaltung"));
    setWindowTitle(QStringLiteral(" 2D Diagram design"));
    setModal(false);
    // The pages are sized in twips for an 8-point dialog font; compact layouts keep them whole.
    QFont small = font();
    // Set before the pages are built, so that the controls take the small font over and the sizes
    // measured later fit it.
    small.setPointSize(8);
    setFont(small);
    buildGeneralPage();
    buildCurvePage();
    buildPointSetPage();
    buildTextPage();
    buildOutputPage();
    buildCoordinatePage();
    // The frames were built without a parent. As children they move with the dialog and are
    // deleted with it, and findChildren below can reach their layouts.
    for (QGroupBox* frame : {fraTabs, fraKurven, fraPunkte, fraSchrift, fraPrintIt, fraCoordInput})
        frame->setParent(this);
    const int narrow = ScaledPixels(2, this), wide = ScaledPixels(3, this);
    // This reaches nested layouts too and replaces the margins and spacings that the build methods
    // set. A page that needs its own spacing must get it after this loop.
    for (QLayout* layout : findChildren<QLayout*>()) {
        layout->setContentsMargins(wide, narrow, wide, narrow);
        layout->setSpacing(narrow);
    }
    int page = 0;
    // Sized only after the layouts were tightened, because the smallest size of a page depends on
    // their margins. The counter runs from 0 in the order of PageSizes.
    for (QGroupBox* frame : {fraTabs, fraKurven, fraPunkte, fraSchrift, fraPrintIt, fraCoordInput})
        fitPage(frame, page++);
    KeepOnScreen(this);
    // Closing a page hides the whole dialog. The settings stay in the controls for the next time.
    for (QPushButton* close : {cmdTabsGST_Close, cmdKurvenGST_Close, cmdPunkteGST_Close, cmdSchriftGST_Close,
                               cmdPrintGST_Close, cmdCoordGST_Close})
        connect(close, &QPushButton::clicked, this, [this] { FormGST_Hide(true); });
    connect(cmdCoord_OK, &QPushButton::clicked, this, [this] { cmdCoord_OK_Click(); });
    connect(cmdTabCoord_OK, &QPushButton::clicked, this, [this] { cmdTabCoord_OK_Click(); });
    // Both sets of range boxes get the same filter, and confirmRange later reads either of them.
    filterRangeBoxes(coord);
    filterRangeBoxes(Tabcoord);
    connectStyleControls();
    connectScalingControls();
    connectTextControls();
    connectLegendControls();
    connectColourControls();
    connectOutputControls();
    // The signal brings only the new index, so the tab left behind is kept in previousCurveTab_
    // until the next change. Connected after the tabs were added, because the first tab added
    // already changes the current index.
    connect(tabKurven, &QTabWidget::currentChanged, this, [this](int index) {
        TabKurven_Click(previousCurveTab_);
        previousCurveTab_ = index;
    });
    // Comes last: it hides the frames and colours buttons that must exist by now.
    Form_Load();
}

frmQGraph2D_Gestaltung::~frmQGraph2D_Gestaltung()
{
    // Another dialog may have taken the global pointer in the meantime; only the one it points to
    // may clear it, or the other would be lost to the rest of the program.
    if (Graph2DDesign == this)
        Graph2DDesign = nullptr;
}

// Each block below builds one tab and stores its controls in members, mostly within the call that
// adds them to the layout. The connect methods and Form_Load rely on those members, so a control
// dropped here leaves them a pointer that was not set.
void frmQGraph2D_Gestaltung::buildGeneralPage()
{
    fraTabs = Named(new QGroupBox, QStringLiteral("fraTabs"));
    auto* page = new QVBoxLayout(fraTabs);
    page->setContentsMargins(2, 2, 2, 2);
    tabDesign = Named(new QTabWidget, QStringLiteral("tabDesign"));
    tabDesign->setUsesScrollButtons(true);
    page->addWidget(tabDesign);

    { // Grid
        QGridLayout* g = Grid(Tab(tabDesign, "Grid"));
        QGroupBox* lines = Named(Frame(""), QStringLiteral("Frame1"));
        auto* l = new QVBoxLayout(lines);
        // The index gives both the array element and the object name, and the comma operator
        // raises it only after the button was added: "y-Grid only" is opt1Gitter[1], named
        // "opt1Gitter(1)".
        int i = 0;
        for (const char* caption : {"without grid", "y-Grid only", "x-Grid only", "full grid"})
            l->addWidget(opt1Gitter[i] = Radio(Indexed("opt1Gitter", i), caption)), ++i;
        // Radio buttons with the same parent exclude each other. The line style has its own box,
        // so that choosing "dotted" does not clear the choice of the grid lines.
        auto* style = new QGroupBox;
        auto* s = new QVBoxLayout(style);
        i = 0;
        for (const char* caption : {"dotted", "solid"})
            s->addWidget(opt2Gitter[i] = Radio(Indexed("opt2Gitter", i), caption)), ++i;
        g->addWidget(lines, 0, 0, 2, 1);
        g->addWidget(style, 0, 1);
        g->addLayout(Row({cmdGitterFarbe = Swatch(QStringLiteral("cmdGitterFarbe")), Caption("grid color"), nullptr}), 1, 1);
        g->addWidget(Caption("(also see 'Scaling')"), 2, 0, 1, 2);
    }
    { // Frame
        QGridLayout* g = Grid(Tab(tabDesign, "Frame"));
        g->addWidget(chkDiaFrame = Check("chkDiaFrame", "diagram framed"), 0, 0);
        QGroupBox* outside = Named(Frame("outside frame"), QStringLiteral("Frame4"));
        auto* o = new QGridLayout(outside);
        // "without", "3D", "normal" and "etched type" become the elements 0 to 3 of optFrameType,
        // each in the row of its number.
        int i = 0;
        for (const char* caption : {"without", "3D", "normal", "etched type"})
            o->addWidget(optFrameType[i] = Radio(Indexed("optFrameType", i), caption), i, 0), ++i;
        labRBreite = Named(new QLabel, QStringLiteral("labRBreite"));
        UpDownRBreite = UpDown(QStringLiteral("UpDownRBreite"), 1, 10);
        // The label between the caption and the arrows shows the value, since the spinner itself
        // shows none. The nullptr at the end keeps the three together on the left.
        o->addLayout(Row({Caption("Frame Width"), labRBreite, UpDownRBreite, nullptr}), 0, 1, 2, 1);
        g->addWidget(outside, 1, 0);
    }
    { // Design-patterns
        QGridLayout* g = Grid(Tab(tabDesign, "Design-patterns"));
        QGroupBox* own = Named(Frame("individual design"), QStringLiteral("Frame11"));
        auto* o = new QGridLayout(own);
        o->addWidget(cmdColorPlotArea = Swatch(QStringLiteral("cmdColorPlotArea")), 0, 0);
        o->addWidget(Caption("Plot Area"), 0, 1);
        o->addWidget(cmdRandCol_out = Swatch(QStringLiteral("cmdRandCol_out")), 1, 0);
        o->addWidget(Caption("ChartArea Box"), 1, 1);
        o->addWidget(cmdRandCol_in = Swatch(QStringLiteral("cmdRandCol_in")), 2, 0);
        o->addWidget(Caption("PlotArea Box"), 2, 1);
        o->addWidget(Caption("see also tabs \"Legend\" and \"Curve label\""), 3, 0, 1, 2);
        QGroupBox* ready = Named(Frame("ready-made patterns"), QStringLiteral("Frame10"));
        auto* r = new QGridLayout(ready);
        // The table holds the addresses of the member pointers, so the loop can both create each
        // button and store it in its member.
        const std::pair<QPushButton**, std::pair<const char*, const char*>> presets[] = {
            {&cmdPlotAreaColGrey, {"cmdPlotAreaColGrey", "PA light grey  (standard)"}},
            {&cmdRandColGrau, {"cmdRandColGrau", "chart border=Grey "}},
            {&cmdFullWhite, {"cmdFullWhite", "chart area=White"}},
            {&cmdFullBlack, {"cmdFullBlack", "Chart Area=Black"}},
        };
        int i = 0;
        for (const auto& [button, texts] : presets) {
            // The row number is raised in the next call, after the swatch and before the next
            // entry; the note below the table then lands in the first free row.
            r->addWidget(*button = Swatch(QString::fromLatin1(texts.first), "PA"), i, 0);
            r->addWidget(Caption(texts.second), i++, 1);
        }
        r->addWidget(Caption("(PA = Plot Area)"), i, 0, 1, 2);
        g->addWidget(own, 0, 0);
        g->addWidget(ready, 0, 1);
    }
    { // Borders
        QGridLayout* g = Grid(Tab(tabDesign, "Borders"));
        g->addWidget(chkAutoRand = Check("chkAutoRand", "Borders automat."), 0, 0);
        QGroupBox* widths = Named(Frame("Change width"), QStringLiteral("frRandBreite"));
        auto* w = new QGridLayout(widths);
        w->addWidget(Caption("-          +"), 0, 1);
        // Left and right may go from 0 to 200 and the top from 0 to 100, while the bottom border
        // never falls below 30 by this bar. The order in a tuple is name, caption, minimum,
        // maximum.
        const std::pair<QScrollBar**, std::tuple<const char*, const char*, int, int>> bars[] = {
            {&scrHL, {"scrHL", "Left border width", 0, 200}},
            {&scrHR, {"scrHR", "Right border width", 0, 200}},
            {&scrHO, {"scrHO", "Top border width", 0, 100}},
            {&scrHU, {"scrHU", "Bottom Border width", 30, 120}},
        };
        // Row 0 already holds the minus and plus signs above the bars.
        int i = 1;
        for (const auto& [bar, scale] : bars) {
            const auto& [name, caption, min, max] = scale;
            w->addWidget(Caption(caption), i, 0);
            w->addWidget(*bar = Bar(QString::fromLatin1(name), min, max), i++, 1);
        }
        g->addWidget(widths, 1, 0);
    }
    { // Legend
        QGridLayout* g = Grid(Tab(tabDesign, "Legend"));
        g->addWidget(chkLegend = Check("chkLegend", "visible"), 0, 0);
        chkLegend->setToolTip(QStringLiteral(" Legend only visible if legend text exists for at least one curve "));
        g->addWidget(chkLegFrame = Check("chkLegFrame", "with frame"), 1, 0);
        QGroupBox* orientation = Frame("orientation");
        auto* o = new QVBoxLayout(orientation);
        o->addWidget(optLegOrient[0] = Radio(Indexed("optLegOrient", 0), "horizontal"));
        o->addWidget(optLegOrient[1] = Radio(Indexed("optLegOrient", 1), "vertical"));
        g->addWidget(orientation, 2, 0, 2, 1);
        QGroupBox* colours = Frame("color");
        auto* c = new QGridLayout(colours);
        c->addWidget(Caption("background"), 0, 0);
        c->addWidget(cmdLegBColor = Swatch(QStringLiteral("cmdLegBColor")), 0, 1);
        c->addWidget(Caption("text"), 1, 0);
        c->addWidget(cmdLegFColor = Swatch(QStringLiteral("cmdLegFColor")), 1, 1);
        c->addWidget(chkLegTransparent = Check("chkLegTransparent", "transparent"), 2, 0, 1, 2);
        g->addWidget(colours, 0, 1, 3, 1);
        QGroupBox* position = Frame("position");
        auto* p = new QHBoxLayout(position);
        // Both bars cover 0 to 2000, but a click on an arrow moves the horizontal one by 5 and the
        // vertical one by Qt's default of 1.
        p->addWidget(scrLegH = Bar(QStringLiteral("scrLegH"), 0, 2000, 5));
        scrlegV = Named(new QScrollBar(Qt::Vertical), QStringLiteral("scrlegV"));
        scrlegV->setRange(0, 2000);
        scrlegV->setFixedHeight(ScaledPixels(50, scrlegV));
        p->addWidget(scrlegV);
        g->addWidget(position, 0, 2, 2, 1);
        g->addWidget(cmdLegFont = Button(QStringLiteral("cmdLegFont"), "Font"), 2, 2);
        g->addWidget(cmdLegendInfo = Button(QStringLiteral("cmdLegendInfo"), "Delete a legend line"), 3, 1, 1, 2);
        QGroupBox* hint = Frame(" how to change leg. text");
        auto* h = new QHBoxLayout(hint);
        for (const char* text : {"=> design curve", "=> design points"}) {
            QLabel* label = Caption(text);
            // The hints repeat the tooltip of the "visible" box, so the text is changed in one
            // place only.
            label->setToolTip(chkLegend->toolTip());
            h->addWidget(label);
        }
        g->addWidget(hint, 4, 0, 1, 3);
    }
    { // Ax. coordinates
        QGridLayout* g = Grid(Tab(tabDesign, "Ax. coordinates"));
        // Tabcoord is used from element 1 to 4 as x(min), x(max), y(min), y(max), and element 0
        // stays unused. The grid rows count from 0, hence i - 1. confirmRange depends on this
        // order.
        int i = 1;
        for (const char* caption : {"x(min)", "x(max)", "y(min)", "y(max)"}) {
            g->addWidget(Caption(caption), i - 1, 0);
            g->addWidget(Tabcoord[i] = Box(Indexed("Tabcoord", i)), i - 1, 1);
            ++i;
        }
        g->addWidget(cmdTabCoord_OK = Button(QStringLiteral("cmdTabCoord_OK"), "Apply"), 4, 1);
        cmdTabCoord_OK->setToolTip(
            QStringLiteral(" after confirming the new coordinates, click \"Draw curve\" again if necessary "));
    }
    { // Scaling
        QGridLayout* g = Grid(Tab(tabDesign, "Scaling"));
        g->addWidget(optScaling[0] = Radio(Indexed("optScaling", 0), "automat."), 0, 0);
        g->addWidget(optScaling[1] = Radio(Indexed("optScaling", 1), "manual"), 0, 1);
        g->addWidget(Caption("x-axis"), 1, 1);
        g->addWidget(Caption("y-axis"), 1, 2);
        // Each row pairs the box of the x-axis with that of the y-axis. As in the tables above,
        // the loop fills the members through their addresses.
        const std::tuple<const char*, QLineEdit**, const char*, QLineEdit**, const char*> rows[] = {
            {"GridSpacing value", &txtXGridValue, "txtXGridValue", &txtYGridValue, "txtYGridValue"},
            {"TickSpacing value", &txtXTickValue, "txtXTickValue", &txtYTickValue, "txtYTickValue"},
            {"NumbSpacing value", &txtXZiffValue, "txtXZiffValue", &txtYZiffValue, "txtYZiffValue"},
        };
        int r = 2;
        for (const auto& [caption, x, xName, y, yName] : rows) {
            g->addWidget(Caption(caption), r, 0);
            g->addWidget(*x = Box(QString::fromLatin1(xName)), r, 1);
            g->addWidget(*y = Box(QString::fromLatin1(yName)), r++, 2);
        }
    }
    { // Origin of Axes
        QGridLayout* g = Grid(Tab(tabDesign, "Origin of Axes"));
        g->addWidget(optStandardOrigin[0] = Radio(Indexed("optStandardOrigin", 0), "autom. in the minimum of axes"), 0, 0, 1, 2);
        g->addWidget(optStandardOrigin[1] = Radio(Indexed("optStandardOrigin", 1), "manual"), 1, 0, 1, 2);
        QGroupBox* origin = fraOrigin_ = Named(Frame("! Zoom = back to default setting"), QStringLiteral("fraOrigin"));
        auto* o = new QHBoxLayout(origin);
        // Builds the origin choice of one axis: four radio buttons, the last with a box for its
        // value. The buttons and the box go into the array and the pointer passed by reference.
        auto originFrame = [](const char* title, const char* name, std::array<QRadioButton*, 4>& options,
                              std::initializer_list<const char*> captions, QLineEdit*& box, const char* boxName) {
            QGroupBox* frame = Named(Frame(title), QString::fromLatin1(name));
            auto* f = new QGridLayout(frame);
            f->setVerticalSpacing(0);
            int i = 0;
            // The fourth letter of the frame name tells the axis: "fraXOrigin" has X there and
            // gives names such as "optXOrigin(0)"; another letter gives "optYOrigin".
            const char* array = name[3] == 'X' ? "optXOrigin" : "optYOrigin";
            for (const char* caption : captions)
                f->addWidget(options[i] = Radio(Indexed(array, i), caption), i, 0), ++i;
            // Row 3 is the row of the fourth option, so the value stands right beside its "at x =
            // ".
            f->addWidget(box = Box(QString::fromLatin1(boxName)), 3, 1);
            box->setReadOnly(true);
            options[3]->setEnabled(false); // the given-value origins only show their values
            return frame;
        };
        // The titles cross over on purpose of the geometry: the y-axis crosses the x-axis at some
        // x, so the frame titled "y-axis" holds the X options, and the one titled "x-axis" the Y
        // options.
        o->addWidget(originFrame("y-axis", "fraXOrigin", optXOrigin, {"in x-minimum", "at x = 0", "in x-maximum", "at x = "},
                                 txtXOrigin, "txtXOrigin"));
        o->addWidget(originFrame("x-axis", "fraYOrigin", optYOrigin, {"in y-minimum", "at y = 0", "in y-maximum", "at Y = "},
                                 txtYOrigin, "txtYOrigin"));
        g->addWidget(origin, 2, 0, 1, 2);
    }
    { // Numbering of Axes
        QGridLayout* g = Grid(Tab(tabDesign, "Numbering of Axes"));
        g->addWidget(cmdDiaAxColor = Swatch(QStringLiteral("cmdDiaAxColor")), 0, 0);
        QLabel* axisColour = Caption("axis color and labeling, color diagram frame; see also menu Design/Texts");
        axisColour->setWordWrap(true);
        g->addWidget(axisColour, 0, 1);
        g->addWidget(Caption("position of axis numbering"), 1, 0, 1, 2);
        // One builder serves both axes. Elements 0, 1 and 2 mean minimum, at the axis and maximum,
        // in the x array as in the y array.
        auto numbering = [](const char* title, const char* frameName, const char* array,
                            std::array<QRadioButton*, 3>& options) {
            QGroupBox* frame = Named(Frame(title), QString::fromLatin1(frameName));
            auto* f = new QVBoxLayout(frame);
            int i = 0;
            for (const char* caption : {"in the minimum", "at axis", "in the maximum"})
                f->addWidget(options[i] = Radio(Indexed(array, i), caption)), ++i;
            return frame;
        };
        // Each axis has its own group box, which keeps the two sets of radio buttons independent.
        auto* frames = new QHBoxLayout;
        frames->addWidget(numbering("x-axis", "Frame8", "optXZiffern", optXZiffern));
        frames->addWidget(numbering("y-axis", "Frame9", "optYZiffern", optYZiffern));
        g->addLayout(frames, 2, 0, 1, 2);
    }
    { // Curve label
        QGridLayout* g = Grid(Tab(tabDesign, "Curve label"));
        g->addWidget(Caption("background color"), 0, 0);
        g->addWidget(cmdLabelBColor = Swatch(QStringLiteral("cmdLabelBColor")), 0, 1);
        g->addWidget(Caption("Text Color"), 1, 0);
        g->addWidget(cmdLabelFColor = Swatch(QStringLiteral("cmdLabelFColor")), 1, 1);
        g->addWidget(chkLabelFrame = Check("chkLabelFrame", "framed"), 2, 0);
        g->addWidget(chkLabelNotVisible = Check("chkLabelNotVisible", "all invisible"), 3, 0);
        g->addWidget(cmdFontLabel = Button(QStringLiteral("cmdFontLabel"), "Font / Font size"), 4, 0);
        QLabel* note = Caption("(text input under \"Design.../Curves\")");
        note->setStyleSheet(QStringLiteral("color: grey;"));
        g->addWidget(note, 4, 1, 1, 2);
    }
    { // log <=> linear
        QGridLayout* g = Grid(Tab(tabDesign, "log <=> linear"));
        g->addWidget(cmdXLog = Button(QStringLiteral("cmdXLog"), "  x-axis    (on / off)"), 0, 0);
        g->addWidget(cmdYLog = Button(QStringLiteral("cmdYLog"), "  y-axis    (on / off)"), 1, 0);
    }
    { // Markings
        QGridLayout* g = Grid(Tab(tabDesign, "Markings T, p, v"));
        g->addWidget(Caption("Position of the text:"), 0, 0);
        g->addWidget(chkMarkerText = Check("chkMarkerText", "Put label on the line"), 1, 0);
        g->addWidget(cmdMarkerSchrift = Button(QStringLiteral("cmdMarkerSchrift"), "Font"), 2, 0);
    }
    { // Header + Add.text
        QGridLayout* g = Grid(Tab(tabDesign, "Header + Add.text"));
        g->addWidget(cmdHeaderDesign = Button(QStringLiteral("cmdHeaderDesign"), "Design Header"), 0, 0);
        g->addWidget(cmdZusatzzeileDesign = Button(QStringLiteral("cmdZusatzzeileDesign"), "Design additional text"), 1, 0);
    }
    // rowCount() is the number of the first row after those in use, and that empty row takes the
    // spare height, so the controls stay together at the top. The "Grid" tab uses rows 0 to 2 and
    // gets the stretch in row 3.
    for (int i = 0; i < tabDesign->count(); ++i)
        if (auto* grid = qobject_cast<QGridLayout*>(tabDesign->widget(i)->layout()))
            grid->setRowStretch(grid->rowCount(), 1);
    cmdTabsGST_Close = Button(QStringLiteral("cmdTabsGST_Close"), "Close");
    // This button lies below the tabs and not on one of them, so it stays in reach whichever tab
    // is open.
    page->addLayout(Row({nullptr, cmdTabsGST_Close}));
}

void frmQGraph2D_Gestaltung::buildCurvePage()
{
    fraKurven = Named(Frame("Curves"), QStringLiteral("fraKurven"));
    auto* page = new QVBoxLayout(fraKurven);
    page->setContentsMargins(2, 2, 2, 2);
    tabKurven = Named(new SlotTabs, QStringLiteral("tabKurven"));
    tabKurven->setUsesScrollButtons(true);
    page->addWidget(tabKurven);
    // One tab for each possible curve is made at once, whether or not the curve exists. Curves
    // count from 1, and so do the arrays, apart from chkLegend1.
    for (int n = 1; n <= MaxCurves; ++n) {
        auto* tab = new QWidget;
        tabKurven->addSlot(tab, QStringLiteral("C. %1").arg(n));
        QGridLayout* g = Grid(tab);
        g->addWidget(Caption("legend text "), 0, 0);
        g->addWidget(txtLegend[n] = Box(Indexed("txtLegend", n)), 0, 1, 1, 3);
        // This array counts from 0: the box of curve 1 is chkLegend1[0], named "chkLegend1(0)".
        // Code that goes from a curve to its box must take 1 off.
        g->addWidget(chkLegend1[n - 1] = Named(new QCheckBox(QStringLiteral("legend visible")), Indexed("chkLegend1", n - 1)),
                     1, 1, 1, 3);
        g->addWidget(Caption("color"), 2, 0);
        g->addWidget(cmdKurvenFarbe[n] = Swatch(Indexed("cmdKurvenFarbe", n)), 2, 1);
        g->addWidget(Caption("curve style"), 3, 0);
        g->addWidget(cmbKStil[n] = Named(new QComboBox, Indexed("cmbKStil", n)), 3, 1, 1, 3);
        g->addWidget(Caption("line width"), 4, 0);
        // The arrows run from 1 to 5, and the label before them shows the width.
        g->addLayout(Row({Label39[n] = Named(new QLabel, Indexed("Label39", n)),
                          UpDown1_KBreite[n] = UpDown(Indexed("UpDown1_KBreite", n), 1, 5), nullptr}),
                     4, 1);
        g->addWidget(Caption("curve label:"), 5, 0);
        g->addWidget(Caption("text"), 6, 0);
        g->addWidget(txtLabel[n] = Box(Indexed("txtLabel", n)), 6, 1, 1, 2);
        g->addWidget(chkEinzelLabelSichtbar[n] = Named(new QCheckBox(QStringLiteral("visible")),
                                                       Indexed("chkEinzelLabelSichtbar", n)),
                     6, 3);
        g->addWidget(Caption("position"), 7, 0);
        // The bar is built for the longest series allowed, not for the points this curve holds.
        g->addWidget(scrShiftLab[n] = Bar(Indexed("scrShiftLab", n), 1, MaxSeriesPoints), 7, 1, 1, 3);
        // Row 8 is empty and takes the spare height below the label position.
        g->setRowStretch(8, 1);
    }
    cmdSaveCurveAsXY = Button(QStringLiteral("cmdSaveCurveAsXY"), "Save Curve to File *.XY");
    cmdSaveCurveAsXY->setToolTip(QStringLiteral(" view / edit in the X-Y editor (via Icon \"XY\") "));
    cmdDelKurv = Button(QStringLiteral("cmdDelKurv"), "Delete curve");
    cmdClipboard = Button(QStringLiteral("cmdClipboard"), "Put x-y curve data in the clipboard");
    cmdClipboard->setToolTip(QStringLiteral("... for data export to x-y editor, to Ms Excel, Origin,  ..."));
    cmdMsgDelPoint = Button(QStringLiteral("cmdMsgDelPoint"), "Delete single curve points");
    cmdKurvenGST_Close = Button(QStringLiteral("cmdKurvenGST_Close"), "Close");
    // These buttons stand below the tabs and exist once for all curves; saving and copying ask
    // tabKurven for the selected slot to find their curve.
    auto* buttons = new QGridLayout;
    buttons->setVerticalSpacing(2);
    buttons->addWidget(cmdSaveCurveAsXY, 0, 0);
    buttons->addWidget(cmdDelKurv, 0, 1);
    buttons->addWidget(cmdClipboard, 1, 0, 1, 2);
    buttons->addWidget(cmdMsgDelPoint, 2, 0);
    buttons->addWidget(cmdKurvenGST_Close, 2, 1);
    page->addLayout(buttons);
}

void frmQGraph2D_Gestaltung::buildPointSetPage()
{
    fraPunkte = Named(Frame("pointsets"), QStringLiteral("fraPunkte"));
    auto* page = new QVBoxLayout(fraPunkte);
    page->setContentsMargins(2, 2, 2, 2);
    tabPunkte = Named(new SlotTabs, QStringLiteral("tabPunkte"));
    tabPunkte->setUsesScrollButtons(true);
    page->addWidget(tabPunkte);
    // Built like the curve page: a tab for each possible set, with arrays used from element 1.
    for (int n = 1; n <= MaxPointSets; ++n) {
        auto* tab = new QWidget;
        tabPunkte->addSlot(tab, QStringLiteral("P. %1").arg(n));
        QGridLayout* g = Grid(tab);
        g->addWidget(Caption("legend text "), 0, 0);
        g->addWidget(txtLegPoints[n] = Box(Indexed("txtLegPoints", n)), 0, 1, 1, 2);
        g->addWidget(Caption("color"), 1, 0);
        g->addWidget(cmdPunktFarbe[n] = Swatch(Indexed("cmdPunktFarbe", n)), 1, 1);
        g->addWidget(Caption("style"), 2, 0);
        g->addWidget(cmbPunktStil[n] = Named(new QComboBox, Indexed("cmbPunktStil", n)), 2, 1, 1, 2);
        g->addWidget(Caption("size"), 3, 0);
        // The size runs from 4 to 16, so a spinner that was never set stands at 4 and not at 0.
        g->addLayout(Row({Label56[n] = Named(new QLabel, Indexed("Label56", n)),
                          UpDown1_PointSize[n] = UpDown(Indexed("UpDown1_PointSize", n), 4, 16), nullptr}),
                     3, 1);
        // The label holds only the number and the caption beside it the words, so an update has to
        // set nothing but the number.
        g->addLayout(Row({lblNumPoints[n] = Named(new QLabel, Indexed("lblNumPoints", n)),
                          Caption("single points in this pointset"), nullptr}),
                     4, 0, 1, 3);
        g->setRowStretch(5, 1);
    }
    cmdDelSinglePoint = Button(QStringLiteral("cmdDelSinglePoint"), "Delete single point");
    cmdDelPointSet = Button(QStringLiteral("cmdDelPointSet"), "Delete pointset");
    cmdPunkteGST_Close = Button(QStringLiteral("cmdPunkteGST_Close"), "Close");
    page->addLayout(Row({cmdDelSinglePoint, cmdDelPointSet}));
    page->addLayout(Row({nullptr, cmdPunkteGST_Close}));
}

void frmQGraph2D_Gestaltung::buildTextPage()
{
    fraSchrift = Named(Frame("  Header Text"), QStringLiteral("fraSchrift"));
    QGridLayout* g = Grid(fraSchrift);
    g->addWidget(schrift = Box(QStringLiteral("schrift")), 0, 0, 1, 4);
    // The frame is kept in a member as well, which lets other methods reach it as a whole instead
    // of control by control.
    QGroupBox* position = fraTextShift = Named(Frame("position"), QStringLiteral("fraTextShift"));
    auto* p = new QHBoxLayout(position);
    p->addWidget(HScroll1 = Bar(QStringLiteral("HScroll1"), 0, 800));
    VScroll1 = Named(new QScrollBar(Qt::Vertical), QStringLiteral("VScroll1"));
    // Same range and step as HScroll1, so that a click on an arrow shifts the text by the same
    // amount in both directions.
    VScroll1->setRange(0, 800);
    VScroll1->setSingleStep(3);
    VScroll1->setFixedHeight(ScaledPixels(40, VScroll1));
    p->addWidget(VScroll1);
    // Only a floor was set for the width by Bar; this ceiling stops the bar from taking the room
    // of the columns beside it.
    HScroll1->setMaximumWidth(ScaledPixels(70, HScroll1));
    g->addWidget(position, 1, 0, 3, 1);
    g->addWidget(Label60 = Named(Caption("background bolor"), QStringLiteral("Label60")), 1, 1);
    g->addWidget(cmdSchriftHFarbe = Swatch(QStringLiteral("cmdSchriftHFarbe")), 2, 1);
    g->addWidget(chkTextFrame = Check("chkTextFrame", "framed"), 3, 1);
    // Numbers and title of the y-axis are turned separately, hence two boxes with a pair of radio
    // buttons each. Element 0 is horizontal and element 1 vertical in both.
    QGroupBox* numbers = fraYZiff = Named(Frame("y-Numbers"), QStringLiteral("fraYZiff"));
    auto* n = new QVBoxLayout(numbers);
    n->addWidget(optOrientYAxZiff[0] = Radio(Indexed("optOrientYAxZiff", 0), "horizontal"));
    n->addWidget(optOrientYAxZiff[1] = Radio(Indexed("optOrientYAxZiff", 1), "vertical"));
    QGroupBox* title = fraYText = Named(Frame("y-Axis text"), QStringLiteral("fraYText"));
    auto* t = new QVBoxLayout(title);
    t->addWidget(optOrientYAxText[0] = Radio(Indexed("optOrientYAxText", 0), "horiz. top"));
    t->addWidget(optOrientYAxText[1] = Radio(Indexed("optOrientYAxText", 1), "vertical"));
    g->addWidget(numbers, 1, 2, 3, 1);
    g->addWidget(title, 1, 3, 3, 1);
    g->addWidget(cmdFont = Button(QStringLiteral("cmdFont"), "Font / Color"), 4, 0);
    g->addWidget(cmdSchriftGST_Close = Button(QStringLiteral("cmdSchriftGST_Close"), "Close"), 4, 3);
}

void frmQGraph2D_Gestaltung::buildOutputPage()
{
    fraPrintIt = Named(Frame("Print/Save image"), QStringLiteral("fraPrintIt"));
    QGridLayout* g = Grid(fraPrintIt);
    QGroupBox* tip = Named(Frame(" Tip "), QStringLiteral("frHinweis"));
    auto* t = new QVBoxLayout(tip);
    QLabel* tipText = Named(new QLabel, QStringLiteral("Label45"));
    // Lets a long tip grow downwards, where otherwise it would widen the page.
    tipText->setWordWrap(true);
    t->addWidget(tipText);
    g->addWidget(tip, 0, 0, 1, 2);
    QGroupBox* position = Named(Frame("position"), QStringLiteral("frPrintPos"));
    auto* p = new QGridLayout(position);
    p->addWidget(Caption("Border Left ="), 0, 0);
    p->addWidget(txtLeft_in_cm = Box(QStringLiteral("txtLeft_in_cm")), 0, 1);
    p->addWidget(Caption("cm"), 0, 2);
    p->addWidget(Caption("Border Top ="), 1, 0);
    p->addWidget(txtTop_in_cm = Box(QStringLiteral("txtTop_in_cm")), 1, 1);
    p->addWidget(Caption("cm"), 1, 2);
    g->addWidget(position, 1, 0);
    QGroupBox* scaling = Named(Frame("Scaling Methods "), QStringLiteral("frPrintScaling"));
    auto* s = new QGridLayout(scaling);
    // The elements used are 3 and 4, the same numbers optSM_Click takes: 3 for a given height, 4
    // for a given width. Elements added here would need a case there.
    s->addWidget(optSM[3] = Radio(Indexed("optSM", 3), "Specification of Height"), 0, 0, 1, 3);
    s->addWidget(optSM[4] = Radio(Indexed("optSM", 4), "Specification of Width"), 1, 0, 1, 3);
    // optSM_Click finds this label and "Label9" by their object names and uses the result without
    // a test, so a changed name would crash there.
    s->addWidget(Named(Caption("Width ="), QStringLiteral("Label8")), 2, 0);
    s->addWidget(txtWidth_in_cm = Box(QStringLiteral("txtWidth_in_cm")), 2, 1);
    s->addWidget(Caption("cm"), 2, 2);
    s->addWidget(Named(Caption("Height ="), QStringLiteral("Label9")), 3, 0);
    s->addWidget(txtHeight_in_cm = Box(QStringLiteral("txtHeight_in_cm")), 3, 1);
    s->addWidget(Caption("cm"), 3, 2);
    g->addWidget(scaling, 1, 1);
    QGroupBox* format = Named(Frame(""), QStringLiteral("frGraphFormat"));
    auto* f = new QHBoxLayout(format);
    f->addWidget(Caption("Image Format "));
    f->addWidget(cmbGraphFormat = Named(new QComboBox, QStringLiteral("cmbGraphFormat")), 1);
    QStringList entries;
    // The list holds the clipboard formats first and the formats of the image file after them.
    for (const std::vector<ImageChoice>* choices : {&ClipboardChoices(), &ImageFileChoices()})
        for (const ImageChoice& choice : *choices)
            entries << QString::fromLatin1(choice.entry);
    FitListBox(cmbGraphFormat, entries);
    g->addWidget(format, 2, 0, 1, 2);
    // Short boxes are enough for centimetres and leave the width of the page to the captions.
    for (QLineEdit* box : {txtLeft_in_cm, txtTop_in_cm, txtWidth_in_cm, txtHeight_in_cm})
        box->setMaximumWidth(ScaledPixels(32, box));
    g->setColumnStretch(1, 1);
    g->addLayout(Row({cmdPrint = Button(QStringLiteral("cmdPrint"), "Execute"), nullptr,
                      cmdPrintGST_Close = Button(QStringLiteral("cmdPrintGST_Close"), "Close")}),
                 3, 0, 1, 2);
}

void frmQGraph2D_Gestaltung::buildCoordinatePage()
{
    fraCoordInput = Named(Frame(" Coordinates of Diagram "), QStringLiteral("fraCoordInput"));
    QGridLayout* g = Grid(fraCoordInput);
    // The same order and the same unused element 0 as in Tabcoord, so that both sets can go
    // through confirmRange and filterRangeBoxes.
    int i = 1;
    for (const char* caption : {"x(min)", "x(max)", "y(min)", "y(max)"}) {
        g->addWidget(Caption(caption), i - 1, 0);
        g->addWidget(coord[i] = Box(Indexed("coord", i)), i - 1, 1);
        ++i;
    }
    g->addWidget(cmdCoord_OK = Button(QStringLiteral("cmdCoord_OK"), "Execute"), 4, 1);
    cmdCoord_OK->setToolTip(
        QStringLiteral(" after confirming the new coordinates, click \"Draw curve\" again if necessary "));
    g->addWidget(cmdCoordGST_Close = Button(QStringLiteral("cmdCoordGST_Close"), "Close"), 5, 1);
    g->setRowStretch(6, 1);
}

// ---- The frame ----

void frmQGraph2D_Gestaltung::Form_Load()
{
    cmdTabCoord_OK->setDefault(true);
    // Clears the place, which makes the next SizeToPage choose one from the screen size.
    rect_ = {};
    FormGST_Hide(true);
    // All frames share the top left corner, so whichever is shown fills the dialog; two shown
    // together would cover each other.
    for (QGroupBox* frame : {fraTabs, fraKurven, fraPunkte, fraSchrift, fraPrintIt, fraCoordInput})
        frame->move(0, 0);
    // The buttons with a fixed pattern wear its colour from the start. The axis and grid buttons
    // begin with entries of the shared colour table.
    SetBackColor(cmdPlotAreaColGrey, LightGrey);
    cmdPlotAreaColGrey->setText(QStringLiteral("PA"));
    SetBackColor(cmdFullWhite, ColorWhite);
    SetBackColor(cmdFullBlack, ColorBlack);
    SetBackColor(cmdRandColGrau, ColorWhite);
    SetBackColor(cmdDiaAxColor, Colors2D[6]);
    SetBackColor(cmdGitterFarbe, Colors2D[5]);
}

// Pages count from 1 to 6; with another number the dialog comes up without a page. A page already
// shown is sized again, since its texts may have changed.
void frmQGraph2D_Gestaltung::FormGST_Show(int page)
{
    const bool shown = isVisible();
    // Holds back the painting while one page replaces another, so the empty dialog does not flash
    // up in between. A hidden dialog needs no such care.
    if (shown)
        setUpdatesEnabled(false);
    // With the same page there is nothing to take away. If the dialog was hidden meanwhile its
    // frames are hidden too, and the show() below brings this one back.
    if (page != ShownPage)
        FormGST_Hide(false);
    QGroupBox* const frames[] = {fraTabs, fraKurven, fraPunkte, fraSchrift, fraPrintIt, fraCoordInput};
    if (page >= 1 && page <= 6) {
        // Sized before it is shown, so the page never appears in its old size.
        SizeToPage(frames[page - 1]);
        frames[page - 1]->show();
    }
    if (!shown) {
        show();
        raise();
    }
    // A page shown is where the user types next: the focus a page's opener puts into one of
    // its boxes must reach it at once, not after a click into the dialog.
    if (page >= 1 && page <= 6)
        activateWindow();
    // Needed on every way through, or a dialog that was visible would stop painting for good.
    setUpdatesEnabled(true);
    // Hiding the dialog does not reset this number, so it names the page shown last, not a page
    // that must be visible now.
    ShownPage = page;
}

void frmQGraph2D_Gestaltung::FormGST_Hide(bool hideForm)
{
    // The window goes first, so the user does not see the page vanish from it.
    if (hideForm)
        hide();
    for (QGroupBox* frame : {fraTabs, fraKurven, fraPunkte, fraSchrift, fraPrintIt, fraCoordInput})
        frame->hide();
}

void frmQGraph2D_Gestaltung::SizeToPage(QWidget* frame)
{
    // Left and Top both at 0 mean that no place was chosen yet. After the first time, the dialog
    // opens where it last stood, even with a page of another size.
    if (rect_.Left == 0 && rect_.Top == 0) {
        // A screen may be unknown; the primary screen stands in for it, and without that a size of
        // 1024 by 768.
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        const QSize screenSize = s ? s->geometry().size() : QSize(1024, 768);
        // With Height still 0 and a screen 1080 pixels high at 15 twips a pixel, 16200 / 2.4 gives
        // 6750 twips, which is 450 pixels from the top.
        rect_.Top = static_cast<int>((PixelsToTwips(screenSize.height(), this) - rect_.Height) / FirstTopDivisor);
        rect_.Left = static_cast<int>((PixelsToTwips(screenSize.width(), this) - rect_.Width) / FirstLeftDivisor);
    }
    int page = 0;
    // Turns the frame into its index in PageSizes. The frame must be one of the six: for another,
    // the count would end at 6, past the last entry.
    for (QGroupBox* f : {fraTabs, fraKurven, fraPunkte, fraSchrift, fraPrintIt, fraCoordInput}) {
        if (f == frame)
            break;
        ++page;
    }
    // Comes before fitPage, because wider boxes raise the smallest size the page may have.
    FitBoxesToTheirTexts(frame);
    fitPage(frame, page);
    // The nominal size of the page; where fitPage had to make the page larger, applyRect widens
    // the window to match without changing rect_.
    rect_.Width = PageSizes[page].width + DialogExtraWidth;
    rect_.Height = PageSizes[page].height + DialogExtraHeight;
    applyRect(frame);
}

// A page keeps its size unless the screen's fonts or its texts need more room: no caption
// and no text is cut.
void frmQGraph2D_Gestaltung::fitPage(QWidget* frame, int page)
{
    const QSize size(TwipsToPixels(PageSizes[page].width, this), TwipsToPixels(PageSizes[page].height, this));
    // Width and height are compared separately: a page of 305 by 366 pixels whose contents need
    // 320 by 350 becomes 320 by 366.
    frame->setFixedSize(size.expandedTo(frame->minimumSizeHint()));
}

// The window at rect_: its frame at the place, its inside never smaller than the page.
void frmQGraph2D_Gestaltung::applyRect(const QWidget* page)
{
    // move() sends a move event of its own. The flag tells moveEvent that this is no move by the
    // user, so rect_ keeps its twips and is not overwritten by values rounded to pixels.
    placing_ = true;
    // The title bar and borders, which rect_ includes but resize() does not.
    const QSize decoration = frameGeometry().size() - size();
    const QSize outer(TwipsToPixels(rect_.Width, this), TwipsToPixels(rect_.Height, this));
    // With 397 by 319 outside and a decoration of 16 by 39, only 381 by 280 would be left inside;
    // a page of 392 by 296 therefore sets the inside to its own size.
    const QSize inside = (outer - decoration).expandedTo(page->size());
    // move() places the outer frame, so Left and Top need no correction for the decoration.
    move(TwipsToPixels(rect_.Left, this), TwipsToPixels(rect_.Top, this));
    resize(inside);
    placing_ = false;
}

void frmQGraph2D_Gestaltung::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    // Moves made by applyRect or while the dialog is hidden say nothing about where the user wants
    // it.
    if (placing_ || !isVisible())
        return;
    // A dialog the user moved keeps its place.
    rect_.Left = PixelsToTwips(frameGeometry().x(), this);
    // Taken from the outer frame, as applyRect places it, so the dialog does not creep by the
    // height of its title bar each time it is shown.
    rect_.Top = PixelsToTwips(frameGeometry().y(), this);
}

void frmQGraph2D_Gestaltung::setCancelButton(QPushButton* button)
{
    // Only the pointer is kept, and the button stays with its page. A nullptr leaves Esc without
    // effect.
    cancelButton_ = button;
}

// Esc presses the page's cancel button.
void frmQGraph2D_Gestaltung::reject()
{
    // A button on a hidden page is not visible, so Esc never presses one the user cannot see. The
    // base class is not called: without a visible cancel button the dialog stays open.
    if (cancelButton_ && cancelButton_->isVisible())
        cancelButton_->click();
}

// Every close request is the user's (close box, Alt+F4): the dialog only hides and keeps its
// settings. The diagram window unloads it by deleting it.
void frmQGraph2D_Gestaltung::closeEvent(QCloseEvent* event)
{
    Ui().setMousePointer(PointerDefault);
    // Either hook may be unset, so each is tested before its call.
    if (Graph2DHooks.unloadParameterBox)
        Graph2DHooks.unloadParameterBox();
    if (Graph2DHooks.unloadProcessLineDialog)
        Graph2DHooks.unloadProcessLineDialog();
    FormGST_Hide(true);
    // An accepted event would let Qt close the window; ignored, it leaves the object as it is,
    // hidden by the call before.
    event->ignore();
}

void frmQGraph2D_Gestaltung::TabKurven_Click(int /*previousTab*/)
{
    const int n = tabKurven->selectedSlot();
    // Without a diagram there is no status bar to write to, and a slot outside 1 to MaxCurves
    // would read past the curve arrays.
    if (!Graph2D || n < 1 || n > MaxCurves)
        return;
    // The status bar of the diagram window follows the selected tab: the text of the curve and,
    // beside it, its colour.
    Graph2D->statusPanel1->setText(QString::fromStdString(CurveInfoText[n]));
    SetBackColor(Graph2D->txtFarbeStatusbar2, CurveColor[n]);
}

// ---- Coordinate ranges ----

// Typed numbers only; Enter moves on to the next box of the set, from the last to the first.
void frmQGraph2D_Gestaltung::filterRangeBoxes(const std::array<QLineEdit*, 5>& boxes)
{
    for (int i = 1; i <= 4; ++i) {
        // The remainder closes the circle: box 1 leads to 2, 2 to 3, 3 to 4, and 4 gives 4 % 4 + 1
        // = 1.
        QLineEdit* next = boxes[i % 4 + 1];
        new NumericBoxFilter(boxes[i], [next] { next->setFocus(); });
    }
}

// Takes the four typed limits to the diagram or refuses them as a whole. The two callers differ in
// the boxes they pass, in whether the dialog hides after success and in the words of the refusal.
void frmQGraph2D_Gestaltung::confirmRange(const std::array<QLineEdit*, 5>& boxes, bool hideWhenValid,
                                          const char* refusal)
{
    std::array<std::string, 4> texts;
    // The boxes count from 1 and the texts from 0, so x(min) goes from boxes[1] to texts[0].
    for (int i = 1; i <= 4; ++i)
        texts[i - 1] = boxes[i]->text().toStdString();
    if (const std::optional<AxisLimits> range = RangeFromBoxes(texts)) {
        // Both ranges are stored before the diagram is told to apply its limits.
        Diagram.TypedRange = Diagram.AxisRange = *range;
        if (hideWhenValid)
            FormGST_Hide(true);
        ApplyAxisLimits();
        // Reads AxisRange again after the limits were applied, so the standard ranges take the
        // values as they stand then.
        WriteBackStandardRanges(Diagram.DiagramType, Diagram.AxisRange, StandardBereich);
    } else {
        Ui().message(RangeRefusal(texts, refusal), "INPUT ERROR", MsgIcon::Critical);
        // The refused texts give way to the values of the diagram, and Diagram itself was not
        // touched.
        if (Graph2D)
            Graph2D->fillRangeBoxes(boxes);
    }
    // Runs after a valid and after a refused input alike, and ends with index 0, the option
    // captioned "automat.".
    for (int index : {1, 0, 1, 0})
        optScaling_Click(index);
}

void frmQGraph2D_Gestaltung::cmdCoord_OK_Click()
{
    // Here the dialog hides once the range is accepted; a refused one leaves it open for another
    // try.
    confirmRange(coord, true, "lower limit must be smaller than upper limit!");
}

void frmQGraph2D_Gestaltung::cmdTabCoord_OK_Click()
{
    // The tab stays open after success, so that further settings can be changed beside the range.
    confirmRange(Tabcoord, false, "Lower limit has to be smaller than upper limit.");
}

void frmQGraph2D_Gestaltung::ApplyAxisLimits()
{
    // Without a diagram the call does nothing; the range kept in Diagram is not lost.
    if (Graph2D)
        Graph2D->ApplyAxisRanges();
}

void ConnectGraph2DDesign()
{
    // Registers how the dialog is created, so the diagram code can work through
    // Graph2DDesignControls without knowing this class. It has to run before the hook is first
    // used. Each call of the hook makes a new dialog, which the caller owns.
    Graph2DHooks.createDesignDialog = []() -> Graph2DDesignControls* { return new frmQGraph2D_Gestaltung; };
}
