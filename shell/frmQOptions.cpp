/*
 * Builds the modal options dialog in code, fills it from one loaded OptionsChoice and hands a new
 * one to ApplyOptions when OK is pressed. Signals are connected before the values are loaded, so
 * setting a control may already run its handler; the constructor also calls several handlers
 * itself, because Qt sends no change signal for a value that is already set. Separators and slider
 * position are mirrored in fields by their handlers, while the other settings are read from the
 * controls on OK. Closing passes through done, which keeps the window's place in a file-level
 * variable for the next dialog of the same run.
 */
#include "shell/frmQOptions.h"

#include "common/ScreenFit.h"
#include "engine/ProgramData.h"
#include "engine/UserInterface.h"
#include "shell/QtUserInterface.h"
#include "common/WindowPlacement.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Where the dialog opens (twips); it remembers its last place for the run.
QPoint rememberedPosition(7000, 0);

// Background of the "mixed diagrams" option while it is selected; optKurvenMischen_Click sets and
// removes it.
const QColor MixedDiagramsColour(255, 192, 192);

// top, or lower where it would cover the menus and toolbar of the window the dialog is opened
// from.
int TopBelowMenus(const QWidget* opener, int top)
{
    // Works in screen pixels, where a larger y is lower. With top 0 and a central widget starting
    // at y 85 the result is 85; with top 300 it stays 300. An opener that is null, no main window
    // or without a central widget leaves top unchanged.
    const auto* main = qobject_cast<const QMainWindow*>(opener);
    if (!main || !main->centralWidget())
        return top;
    return std::max(top, main->centralWidget()->mapToGlobal(QPoint(0, 0)).y());
}

// Slider steps in points per curve: the small one for the arrow keys, the large one for page steps
// and also for the tick spacing.
constexpr int PointsSmallStep = 10;
constexpr int PointsLargeStep = 50;

// The box has no parent yet; it gets one when the layout it is put into belongs to a widget. The
// same holds for the controls made by the next three helpers.
QGroupBox* group(const char* title)
{
    return new QGroupBox(QString::fromUtf8(title));
}

QRadioButton* option(const char* caption, const char* toolTip)
{
    auto* button = new QRadioButton(QString::fromUtf8(caption));
    button->setToolTip(QString::fromUtf8(toolTip));
    return button;
}

QCheckBox* checkBox(const char* caption, const char* toolTip = "")
{
    auto* box = new QCheckBox(QString::fromUtf8(caption));
    box->setToolTip(QString::fromUtf8(toolTip));
    return box;
}

// Entries keep the order of SeparatorItems, and the index of an entry is what EntryOfSeparator and
// SeparatorOfEntry translate. The first item added becomes current at once, before the constructor
// connects the list's signal.
QComboBox* separatorList()
{
    auto* list = new QComboBox;
    for (const char* item : SeparatorItems)
        list->addItem(QString::fromUtf8(item));
    return list;
}

// A "Hilfe" button that opens the help file at its context.
QPushButton* helpButton(QWidget* owner, const char* name, int context)
{
    auto* button = new QPushButton(QStringLiteral("Hilfe"), owner);
    button->setObjectName(QString::fromUtf8(name));
    // The context number is captured by value because the click comes long after this call has
    // returned. With owner as the receiver, the connection ends when the dialog is destroyed.
    QObject::connect(button, &QPushButton::clicked, owner, [context] { InfoDeps().showHelp(context); });
    return button;
}

// The layout is returned without a parent: the caller must pass it to setLayout or addLayout,
// which takes ownership and gives the widgets their parent.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets)
{
    auto* layout = new QHBoxLayout;
    for (QWidget* w : widgets)
        layout->addWidget(w);
    return layout;
}

void setBold(QWidget* w, bool bold)
{
    QFont font = w->font();
    font.setBold(bold);
    w->setFont(font);
}

} // namespace

frmQOptions::frmQOptions(QWidget* parent) : QDialog(parent)
{
    // Together with exec in ShowOptionsDialog this makes the dialog delete itself once its modal
    // loop has ended.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("  Options"));
    KeepOnScreen(this);
    auto* layout = new QVBoxLayout(ScrollingContents(this));

    auto* fraSep = group("delimiter character for CSV file");
    cmbSepCSV = separatorList();
    cmbSepCSV->setToolTip(QStringLiteral(" semicolon recommended "));
    fraSep->setLayout(row({cmbSepCSV, helpButton(this, "cmdHelpSepCSV", 2001)}));
    auto* Frame7 = group("delimiter for the *.XY text file");
    cmbSepXY = separatorList();
    Frame7->setLayout(row({cmbSepXY, helpButton(this, "cmdHelpSepXY", 2001)}));
    layout->addLayout(row({fraSep, Frame7}));

    // Radio buttons exclude each other among siblings of one parent. Each pair in this dialog
    // therefore needs its own group box; in a shared one, choosing a calculation mode would clear
    // the choice of diagram behavior.
    auto* Fra12 = group(" Diagram behavior when calling via");
    auto* fra12Layout = new QVBoxLayout(Fra12);
    fra12Layout->addWidget(new QLabel(QStringLiteral("the menu item \"2D Graph\"")));
    optKurvenMischen[0] = option("always delete an existing diagramm before drawing the new one (= default)",
                                 "  applies only to diagrams of different curve type from the menu item \"Diagrams 2D\" ");
    optKurvenMischen[1] = option("add any new curve, if the the units of the diagram axes fit (=> \"mixed diagrams\")", "");
    fra12Layout->addWidget(optKurvenMischen[0]);
    fra12Layout->addLayout(row({optKurvenMischen[1], helpButton(this, "cmdHelpKurvenMischen", 12346)}));
    layout->addWidget(Fra12);

    auto* Frame6 = group("Calculation mode");
    auto* frame6Layout = new QVBoxLayout(Frame6);
    OptCalcMode[0] = option("direct calculation", " single input T, p, ... => calculation ");
    OptCalcMode[1] = option("batch calculation (rows of the data set)",
                            " processing a \"batch list\" with specificated values T, p,...; input under menue point "
                            "\"Data/exper. data..\" ");
    frame6Layout->addWidget(OptCalcMode[0]);
    frame6Layout->addWidget(OptCalcMode[1]);
    frame6Layout->addWidget(new QLabel(QStringLiteral("(concerns only the menue point \"Calculations\")")));
    auto* Frame5 = group("Reference state for thermodynamic ");
    cmdNormierung = new QPushButton(QStringLiteral("Adjust / View "));
    Frame5->setLayout(row({new QLabel(QStringLiteral("functions")), cmdNormierung,
                           helpButton(this, "cmdReferenzHelp", 12000)}));
    layout->addLayout(row({Frame6, Frame5}));

    auto* Frame4 = group("Curve resolution");
    Slider1_punktdichte = new QSlider(Qt::Horizontal);
    Slider1_punktdichte->setObjectName("Slider1_punktdichte");
    Label54 = new QLabel;
    lblSlideMin = new QLabel;
    lblSlideMax = new QLabel;
    auto* frame4Layout = new QVBoxLayout(Frame4);
    frame4Layout->addLayout(row({new QLabel(QStringLiteral("Calculated points per curve ")), Label54}));
    frame4Layout->addLayout(row({lblSlideMin, Slider1_punktdichte, lblSlideMax}));
    layout->addWidget(Frame4);

    auto* Frame3 = group("2D-diagram options");
    auto* frame3Layout = new QVBoxLayout(Frame3);
    chkUnloadGraph2D = checkBox("delete when unit changes are made");
    Label6 = new QLabel(QStringLiteral("(= default setting)"));
    frame3Layout->addLayout(row({chkUnloadGraph2D, Label6}));
    chkPartialKurve = checkBox("draw only partial curve \"gas phase\" for Fu(T) (isobaric) or Fu(p) (isothermal); i. e. "
                               "only curve for T>T(LV) or p<p(LV) ",
                               " for the time beeing only applicable for virial EOS ");
    frame3Layout->addLayout(row({chkPartialKurve, helpButton(this, "cmdHelp3", 8570)}));
    chkSKurveOhneKonnode = checkBox("for cubic EOS: Draw instab./metastab. region when T < T(cr) (without tie line)",
                                    "Note: This optopn works only in the isothermal p-v diagram");
    frame3Layout->addLayout(row({chkSKurveOhneKonnode, helpButton(this, "cmdkeineKonnode", 8565)}));
    chkCurveTpRestricted = checkBox("draw only physically real region (T>T(SL) btw. p>p(SL))",
                                    " active = physically real representation  ");
    frame3Layout->addLayout(row({chkCurveTpRestricted, helpButton(this, "cmdRealBreichHelp", 8555)}));
    layout->addWidget(Frame3);
    chkParSpeichern = checkBox("Save parameter values for isothermal, isobaric and isochoric curves in the project file "
                               "LASTSESSION?",
                               "\"do not save\" => default values always T/cr), p(cr), v(cr)_calc");
    layout->addWidget(chkParSpeichern);

    auto* Frame1 = group("Units for calculated quantities");
    optMolarSpez[0] = option("molar quantities", " e. g. kJ/kmol or m^3/kmol ");
    optMolarSpez[1] = option("specific quantities", " e. g. kJ/kg or m^3/kg ");
    Frame1->setLayout(row({optMolarSpez[0], optMolarSpez[1]}));
    auto* Frame2 = group("reduced quantities for T, p and V");
    chkReduziert = checkBox("reduced quantities z(red) = z/z(cr)");
    Frame2->setLayout(row({chkReduziert}));
    layout->addLayout(row({Frame1, Frame2}));

    cmdOK = new QPushButton(QStringLiteral("O. K."));
    cmdClose = new QPushButton(QStringLiteral("Cancel <Esc>"));
    layout->addLayout(row({cmdOK, cmdClose, new QLabel(QStringLiteral("<F1> Hilfe"))}));

    connect(cmdOK, &QPushButton::clicked, this, &frmQOptions::cmdOK_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmQOptions::cmdClose_Click);
    connect(cmdNormierung, &QPushButton::clicked, this, &frmQOptions::cmdNormierung_Click);
    connect(cmbSepCSV, &QComboBox::currentIndexChanged, this, &frmQOptions::cmbSepCSV_Click);
    connect(cmbSepXY, &QComboBox::currentIndexChanged, this, &frmQOptions::cmbSepXY_Click);
    connect(Slider1_punktdichte, &QSlider::valueChanged, this, &frmQOptions::Slider1_punktdichte_Scroll);
    // Changing the choice toggles both buttons of a pair, so the handler runs twice. It takes no
    // argument and restyles from the current state, which makes the repeat harmless.
    for (QRadioButton* button : optMolarSpez)
        connect(button, &QRadioButton::toggled, this, &frmQOptions::optMolarSpez_Click);
    for (QRadioButton* button : optKurvenMischen)
        connect(button, &QRadioButton::toggled, this, &frmQOptions::optKurvenMischen_Click);
    connect(chkUnloadGraph2D, &QCheckBox::toggled, this, &frmQOptions::chkUnloadGraph2D_Click);

    // Form_Load
    move(TwipsToPixels(rememberedPosition.x(), this),
         TopBelowMenus(parentWidget(), TwipsToPixels(rememberedPosition.y(), this)));
    const OptionsChoice shown = LoadOptionsChoice();
    // False picks button 0 and true button 1, and choiceShown reads the pairs back by testing
    // button 1. Checking one button is enough, as its partner is cleared automatically.
    optMolarSpez[shown.specificUnits ? 1 : 0]->setChecked(true);
    optKurvenMischen[shown.keepDiagram ? 1 : 0]->setChecked(true);
    OptCalcMode[shown.dataSetInput ? 1 : 0]->setChecked(true);
    chkReduziert->setChecked(shown.reducedUnits);
    chkUnloadGraph2D->setChecked(shown.unloadGraph2D);
    chkParSpeichern->setChecked(shown.saveIsoValues);
    chkPartialKurve->setChecked(shown.partialCurve);
    chkSKurveOhneKonnode->setChecked(shown.sCurveNoTieLine);
    chkCurveTpRestricted->setChecked(shown.curveTpRestricted);
    // VirialMode enables exactly one of these two boxes. The disabled one keeps its check mark,
    // and choiceShown still reads it, so its setting survives an OK in the other mode.
    chkSKurveOhneKonnode->setEnabled(!VirialMode);
    chkPartialKurve->setEnabled(VirialMode);
    // Needed for the unchecked case: the box starts unchecked, so loading false sends no toggled
    // signal and the label would stay visible.
    Label6->setVisible(shown.unloadGraph2D);
    optMolarSpez_Click();
    optKurvenMischen_Click();

    // The range must come before the value: a new slider runs from 0 to 99 and would cut a larger
    // stored number down to 99.
    Slider1_punktdichte->setRange(MinPointsPerCurve, MaxPointsPerCurve);
    Slider1_punktdichte->setSingleStep(PointsSmallStep);
    Slider1_punktdichte->setPageStep(PointsLargeStep);
    Slider1_punktdichte->setTickInterval(PointsLargeStep);
    Slider1_punktdichte->setTickPosition(QSlider::TicksBelow);
    Slider1_punktdichte->setValue(shown.pointsPerCurve);
    // Uses the slider's own value, which is already limited to the range, not the loaded one. The
    // call is needed because setValue sends no signal when setRange has already moved the slider
    // to that value; sliderPosition_ and Label54 could then miss it.
    Slider1_punktdichte_Scroll(Slider1_punktdichte->value());
    lblSlideMin->setText(QString::number(MinPointsPerCurve));
    lblSlideMax->setText(QString::number(MaxPointsPerCurve));

    cmbSepCSV->setCurrentIndex(EntryOfSeparator(shown.csvSeparator));
    // If the stored separator is entry 0, the index does not change and no signal comes. Without
    // this call csvSeparator_ would stay empty and OK would pass on that empty text; the XY list
    // below needs the same.
    cmbSepCSV_Click(cmbSepCSV->currentIndex());
    cmbSepXY->setCurrentIndex(EntryOfSeparator(shown.xySeparator));
    cmbSepXY_Click(cmbSepXY->currentIndex());
}

// Collects the state for OK without changing anything. It relies on the handlers having run at
// least once for the two separators and the slider position, which the constructor ensures.
OptionsChoice frmQOptions::choiceShown() const
{
    OptionsChoice c;
    c.csvSeparator = csvSeparator_;
    c.xySeparator = xySeparator_;
    c.keepDiagram = optKurvenMischen[1]->isChecked();
    c.dataSetInput = OptCalcMode[1]->isChecked();
    c.pointsPerCurve = sliderPosition_;
    c.unloadGraph2D = chkUnloadGraph2D->isChecked();
    c.saveIsoValues = chkParSpeichern->isChecked();
    c.partialCurve = chkPartialKurve->isChecked();
    c.sCurveNoTieLine = chkSKurveOhneKonnode->isChecked();
    c.curveTpRestricted = chkCurveTpRestricted->isChecked();
    c.specificUnits = optMolarSpez[1]->isChecked();
    c.reducedUnits = chkReduziert->isChecked();
    return c;
}

void frmQOptions::cmdOK_Click()
{
    // When ApplyOptions returns false the dialog stays open with its entries intact, so the user
    // can change them or cancel.
    if (ApplyOptions(choiceShown()))
        accept();
}

void frmQOptions::cmdClose_Click()
{
    reject();
}

void frmQOptions::cmbSepCSV_Click(int entry)
{
    csvSeparator_ = SeparatorOfEntry(entry);
}

void frmQOptions::cmbSepXY_Click(int entry)
{
    xySeparator_ = SeparatorOfEntry(entry);
}

// Runs for mouse, keyboard and program changes alike, keeping the number shown and the number
// applied the same.
void frmQOptions::Slider1_punktdichte_Scroll(int position)
{
    sliderPosition_ = position;
    Label54->setText(QString::number(position));
}

void frmQOptions::optMolarSpez_Click()
{
    for (QRadioButton* button : optMolarSpez)
        setBold(button, button->isChecked());
}

void frmQOptions::optKurvenMischen_Click()
{
    QRadioButton* mixed = optKurvenMischen[1];
    // Starts from the application's palette, not the button's own, so deselecting the option drops
    // the colour set earlier. The background fill has to be switched on as well, since a radio
    // button does not normally paint its own background.
    QPalette palette = QApplication::palette(mixed);
    if (mixed->isChecked())
        palette.setColor(QPalette::Window, MixedDiagramsColour);
    mixed->setAutoFillBackground(mixed->isChecked());
    mixed->setPalette(palette);
}

void frmQOptions::chkUnloadGraph2D_Click()
{
    Label6->setVisible(chkUnloadGraph2D->isChecked());
}

void frmQOptions::cmdNormierung_Click()
{
    // Closes first, so this modal dialog no longer blocks input to the reference window. Changes
    // made here but not confirmed with OK are dropped.
    reject();
    InfoDeps().showReferenceWindow();
}

void frmQOptions::done(int result)
{
    // Read before the base class hides the dialog. This is the actual place, so a dialog that was
    // moved down below the menus starts from that lower position next time.
    rememberedPosition = QPoint(PixelsToTwips(x(), this), PixelsToTwips(y(), this));
    QDialog::done(result);
}

void ShowOptionsDialog()
{
    // The active window becomes the parent and is also the opener that TopBelowMenus examines;
    // null is possible and merely skips that adjustment.
    auto* dialog = new frmQOptions(QApplication::activeWindow());
    if (auto* qtUi = dynamic_cast<QtUserInterface*>(&Ui()))
        qtUi->registerWindow(QStringLiteral("frmQOptions"), dialog);
    // Blocks until the dialog is closed. The dialog is deleted as exec returns, so the pointer
    // must not be used after this line.
    dialog->exec();
}
