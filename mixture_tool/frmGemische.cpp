/*
 * Runs the window that converts the composition of a mixture of 2 to 6 components, in one of five
 * kinds given by MixtureKind. Change handlers of the formula, molar mass, density, volume and
 * count boxes put their values into shared variables, and texts written by the program take the
 * same way through writeBox. Form_Load and each accepted new count lay out the window again
 * through ArrangeMixtureGrid. For a calculation CalculateMixture receives the window itself, after
 * which an open record window is refreshed. Component numbers start at 1.
 */
#include "mixture_tool/frmGemische.h"

#include "mixture_tool/BoxEntry.h"
#include "mixture_tool/CaptionFit.h"
#include "mixture_tool/MDIBench9.h"
#include "mixture_tool/MolarMass.h"
#include "mixture_tool/NumberText.h"
#include "mixture_tool/ToolPage.h"
#include "mixture_tool/Twips.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace Bench9 {

namespace {

// Design geometry in twips.
constexpr int ClientWidth = 8088;
constexpr int CaptionAllowance = 400;  // title bar and borders within the designed height
constexpr int WindowLeft = 400;
constexpr int FrameTop = 1300, FrameTitleTop = 520;
constexpr int RowTop = 960, RowPitch = 290, BoxHeight = 288, LabelHeight = 252;
constexpr int ColumnLeft = 480, ColumnPitch = 1200;

const QColor LightYellow(0xFF, 0xFF, 0xC0);
const QColor LightGreen(0xC0, 0xFF, 0xC0);
const QString WidestShortNumber = QStringLiteral("-8.888888E-88");
const QColor TitleBlue(0x00, 0x00, 0xC0);

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

void setTop(QWidget* widget, int top)
{
    widget->move(widget->x(), Twips(top));
}

// Sets just the field and text colours of the palette. Text is black unless given, so a call with
// only a background also takes back the white text of an error.
void setColours(QWidget* widget, const QColor& background, const QColor& text = Qt::black)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::Text, text);
    widget->setPalette(colours);
}

void setBold(QWidget* widget, bool bold)
{
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

// The box's change handling runs only when the text really changes, also for text written
// by the program: an empty box written empty again keeps its stored value.
void writeBox(QLineEdit* box, const QString& text)
{
    if (box->text() != text)
        box->setText(text);
}

void writeBox(QLineEdit* box, const std::string& text)
{
    writeBox(box, QString::fromStdString(text));
}

void writeBox(QLineEdit* box, const char* text)
{
    writeBox(box, QString(text));
}

// Gives the position of a box in its array, or 0 when it is not there. Index 0 holds no component,
// so callers can use the result directly as a condition.
template <std::size_t N>
int indexIn(const std::array<QLineEdit*, N>& boxes, const QObject* object)
{
    for (std::size_t i = 1; i < N; ++i)
        if (boxes[i] == object)
            return int(i);
    return 0;
}

// The up-down control of the count box: arrows only, its value written into the count box.
class UpDownButtons : public QSpinBox {
public:
    explicit UpDownButtons(QWidget* parent) : QSpinBox(parent) { lineEdit()->hide(); }
};

// Two wordings of one caption; optProzent_Click shows the one that fits PercentMode.
struct PercentCaptions {
    const char* percent;
    const char* fractions;
};

} // namespace

// The order matters: the boxes get their first texts before connectBoxes, so those texts run no
// handler and leave the stored session values alone. Form_Load comes after it, and the event
// filter last, when the children it is installed on exist.
frmGemische::frmGemische(MDIBench9* frame, QWidget* parent) : QWidget(parent), frame_(frame)
{
    setWindowTitle("Concentration Conversions");
    page_ = AddToolPage(this);
    createControls();
    connectBoxes();
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (box != txtKompzahl)
            SelectValueOnEntry(box);
    Form_Load();
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

// Builds the controls once, at design positions in twips. A top of 0 is provisional for those
// whose place depends on the number of components; ArrangeMixtureGrid and placeBelowFrame set it
// later. The component rows and columns must exist before fitColumnsToNumbers and fitCaptions
// measure and move them.
void frmGemische::createControls()
{
    ueberschrift = new QLabel(page_);
    ueberschrift->setGeometry(twipsRect(0, 120, 8052, 324));
    ueberschrift->setAlignment(Qt::AlignCenter);
    setBold(ueberschrift, true);
    QPalette titleColours = ueberschrift->palette();
    titleColours.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    ueberschrift->setPalette(titleColours);
    Line1 = new QFrame(page_);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setGeometry(twipsRect(0, 480, ClientWidth, 15));

    for (int s = 1; s <= 6; ++s)
        lblLineNo[s] = new QLabel(page_);
    lblLineNo[1]->setText("1.)");
    lblLineNo[1]->setGeometry(twipsRect(120, 720, 360, LabelHeight));
    Label1 = new QLabel("number of components of the mixture /2...6)?", page_);
    Label1->setGeometry(twipsRect(480, 720, 3492, LabelHeight));
    txtKompzahl = new QLineEdit("2", page_);
    txtKompzahl->setGeometry(twipsRect(4080, 720, 456, BoxHeight));
    UpDown1 = new UpDownButtons(page_);
    UpDown1->setGeometry(twipsRect(4560, 600, 300, 492));

    lblLineNo[2]->setText("2.)");
    lblLineNo[2]->setGeometry(twipsRect(120, 1080, 360, LabelHeight));
    Label7 = new QLabel("calc. using ", page_);
    Label7->setGeometry(twipsRect(480, 1080, 1092, LabelHeight));
    // The line ends 28 twips inside the frame below it: its text stands at the top.
    for (QLabel* label : {lblLineNo[2], Label7})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    optProzent[0] = new QRadioButton("percent (0...100)", page_);
    optProzent[0]->setGeometry(twipsRect(1560, 1080, 2040, LabelHeight));
    optProzent[1] = new QRadioButton("mass/mole fraction (0...1)", page_);
    optProzent[1]->setGeometry(twipsRect(3600, 1080, 3492, LabelHeight));
    auto* percentGroup = new QButtonGroup(this);
    percentGroup->addButton(optProzent[0], 0);
    percentGroup->addButton(optProzent[1], 1);
    // The ids 0 and 1 equal the array index. idClicked reports clicks by the user but not
    // setChecked, which is why Form_Load calls optProzent_Click itself.
    connect(percentGroup, &QButtonGroup::idClicked, this, [this](int index) { optProzent_Click(index); });

    Frame1 = new QGroupBox(page_);
    Frame1->setGeometry(twipsRect(240, FrameTop, 7572, 312 * 2 + 1500));
    // Label 3 was created on the page with the others. Changing the parent moves it to the frame's
    // origin, so its geometry is set afterwards, in frame coordinates.
    lblLineNo[3]->setParent(Frame1);
    lblLineNo[3]->setText("3.)");
    lblLineNo[3]->setGeometry(twipsRect(120, 240, 360, LabelHeight));
    Label2 = new QLabel(Frame1);
    Label2->setGeometry(twipsRect(480, 240, 6492, LabelHeight));
    Label2->setToolTip(" empirical fomulas => for the automatic calculation of the molar masses ");
    auto columnTitle = [this](const char* text, int left, int top, int width) {
        auto* label = new QLabel(text, Frame1);
        label->setGeometry(twipsRect(left, top, width, LabelHeight));
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, TitleBlue);
        label->setPalette(colours);
        return label;
    };
    Label13 = columnTitle("Empirical Formula", 840, FrameTitleTop, 2652);
    Label10 = columnTitle("Molar Mass", 3600, FrameTitleTop, 1692);
    Label9 = columnTitle("Density", 5760, FrameTitleTop, 1212);
    Label12 = columnTitle("of the Component", 960, 720, 2532);
    Label3 = columnTitle(" M/ (kg/kmol)    ", 3600, 720, 1692);
    Label11 = columnTitle(" rho /(kg/ m^3)  ", 5640, 720, 1332);
    for (int i = 1; i <= FrameRows; ++i)
        createComponentRow(i);
    cmdCalcMM = new QPushButton("calculate molar mass from formula", Frame1);
    cmdCalcMM->setGeometry(twipsRect(1200, 0, 3972, 372));
    cmdCalcMM->setStyleSheet("background-color: #C0FFC0;");
    connect(cmdCalcMM, &QPushButton::clicked, this, &frmGemische::cmdCalcMM_Click);

    lblLineNo[4]->setGeometry(twipsRect(120, 0, 360, LabelHeight));
    lblVolumen = new QLabel("wanted volume of the mixture V/cm^3 =", page_);
    lblVolumen->setGeometry(twipsRect(480, 0, 3012, LabelHeight));
    txtVolumen = new QLineEdit(page_);
    txtVolumen->setGeometry(twipsRect(3360, 0, 612, BoxHeight));
    Label4 = new QLabel("(V = 100 => Volume-%)", page_);
    Label4->setGeometry(twipsRect(4080, 0, 3012, LabelHeight));
    QPalette grey = Label4->palette();
    grey.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    Label4->setPalette(grey);

    lblLineNo[5]->setGeometry(twipsRect(120, 0, 360, LabelHeight));
    lblLineNo[6]->setGeometry(twipsRect(120, 0, 360, LabelHeight));
    lblText4 = new QLabel(page_);
    lblText4->setGeometry(twipsRect(480, 0, 6372, LabelHeight));
    lblText5 = new QLabel(page_);
    lblText5->setGeometry(twipsRect(480, 0, 6012, LabelHeight));
    lblText6 = new QLabel(page_);
    lblText6->setGeometry(twipsRect(480, 0, 3972, LabelHeight));
    for (int i = 1; i <= MaxComponents; ++i)
        createComponentColumn(i);

    auto button = [this](const char* caption, int left) {
        auto* b = new QPushButton(caption, page_);
        b->setGeometry(twipsRect(left, 0, 1452, 422));
        return b;
    };
    cmdClose = button("Close <Esc>", 840);
    connect(cmdClose, &QPushButton::clicked, this, &frmGemische::cmdClose_Click);
    cmdDruckblatt = button("Show result record", 3000);
    cmdDruckblatt->setStyleSheet("background-color: #C0FFC0;");
    cmdDruckblatt->setToolTip(" ... edit, print, save as text file, copy to clipboard (Excel compatible) ");
    connect(cmdDruckblatt, &QPushButton::clicked, this, &frmGemische::cmdDruckblatt_Click);
    cmdCalc = button("Calculate", 5160);
    cmdCalc->setStyleSheet("background-color: #C0FFC0;");
    cmdCalc->setToolTip("... and write protocol ");
    connect(cmdCalc, &QPushButton::clicked, this, &frmGemische::cmdCalc_Click);
    fitColumnsToNumbers();
    fitCaptions();
}

// The given values and the results are short numbers of up to 13 characters ("-1.234568E-05"
// for a trace component): the columns grow apart until a box shows that whole.
void frmGemische::fitColumnsToNumbers()
{
    const int boxWidth = std::max(txtResult[1]->width(), ValueBoxWidth(txtResult[1], WidestShortNumber));
    // The pitch grows by as much as the box, which keeps the designed gap of 1200 - 1188 = 12
    // twips. If the box needs 10 pixels more, column 2 moves 10 pixels to the right and column 6
    // moves 50.
    const int pitch = Twips(ColumnPitch) + boxWidth - txtResult[1]->width();
    for (int i = 1; i <= MaxComponents; ++i) {
        const int left = Twips(ColumnLeft) + pitch * (i - 1);
        Label8[i]->move(left, Label8[i]->y());
        for (QLineEdit* box : {txtVorgabe[i], txtResult[i], txtResult2[i]})
            box->setGeometry(left, box->y(), boxWidth, box->height());
    }
}

// A caption that this system's fonts make wider than designed widens its control and pushes
// the controls right of it further right; the window grows if they pass its edge.
void frmGemische::fitCaptions()
{
    WidenToCaption(Label1, {txtKompzahl, UpDown1});
    WidenToCaption(Label7, {optProzent[0], optProzent[1]});
    // The chosen option is shown in bold: room for that.
    for (QRadioButton* option : optProzent)
        setBold(option, true);
    WidenToCaption(optProzent[0], {optProzent[1]});
    WidenToCaption(optProzent[1]);
    for (QRadioButton* option : optProzent)
        setBold(option, false);
    for (QLabel* title : {Label13, Label10, Label9, Label12, Label3, Label11})
        WidenToCaption(title);
    // The volume box was drawn over the end of its label: the label now ends where its text
    // does, and the box and the note behind it begin after that.
    const int volumeText = CaptionWidth(lblVolumen, lblVolumen->text());
    // With the label at x = 32, a text 220 pixels wide and the box at 224, the overlap is 32 + 220
    // - 224 = 28. Box and note move right by 28, and the label then gets the width 252 - 32 = 220.
    const int volumeOverlap = lblVolumen->x() + volumeText - txtVolumen->x();
    if (volumeOverlap > 0)
        for (QWidget* w : {static_cast<QWidget*>(txtVolumen), static_cast<QWidget*>(Label4)})
            w->move(w->x() + volumeOverlap, w->y());
    lblVolumen->resize(txtVolumen->x() - lblVolumen->x(), lblVolumen->height());
    WidenToCaption(Label4);
    WidenToCaption(cmdClose, {cmdDruckblatt, cmdCalc});
    WidenToCaption(cmdDruckblatt, {cmdCalc});
    WidenToCaption(cmdCalc);

    int right = 0;
    // Direct children only, because controls inside the frame have coordinates relative to it.
    // QRect::right() is the last pixel inside, hence the + 1.
    for (QWidget* w : page_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        right = std::max(right, w->geometry().right() + 1);
    // Kept in pixels for resizeWindow, which adds it to the page width at each new layout.
    extraWidth_ = std::max(0, right - Twips(ClientWidth));
    for (QWidget* across : {static_cast<QWidget*>(ueberschrift), static_cast<QWidget*>(Line1)})
        across->resize(across->width() + extraWidth_, across->height());
}

// The frame's caption and the two lines of column titles stand one above the other and end
// at the first component row; a line of this system's font is taller than the 200 twips
// designed between them, so they move up as far as their text needs.
void frmGemische::placeColumnTitles()
{
    const int line = Label13->fontMetrics().height();
    const int secondTop = std::min(Twips(720), txtFormel[1]->y() - line);
    const int firstTop = std::min(Twips(FrameTitleTop), secondTop - line);
    const int captionTop = std::min(Twips(240), firstTop - line);
    auto place = [line](QLabel* label, int top) { label->setGeometry(label->x(), top, label->width(), line); };
    for (QLabel* caption : {lblLineNo[3], Label2})
        place(caption, captionTop);
    for (QLabel* title : {Label13, Label10, Label9})
        place(title, firstTop);
    for (QLabel* title : {Label12, Label3, Label11})
        place(title, secondTop);
}

void frmGemische::createComponentRow(int i)
{
    // Row 1 starts at 960 twips within the frame and row 2 at 1250; the pitch of 290 leaves 2
    // twips between boxes 288 high.
    int top = RowTop + RowPitch * (i - 1);
    lblNr[i] = new QLabel("subst. " + QString::number(i), Frame1);
    lblNr[i]->setGeometry(twipsRect(60, top, 720, BoxHeight));
    txtFormel[i] = new QLineEdit(Frame1);
    txtFormel[i]->setGeometry(twipsRect(840, top, 2652, BoxHeight));
    txtMolmasse[i] = new QLineEdit(Frame1);
    txtMolmasse[i]->setGeometry(twipsRect(3720, top, 1692, BoxHeight));
    txtDichte[i] = new QLineEdit(Frame1);
    txtDichte[i]->setGeometry(twipsRect(5640, top, 1332, BoxHeight));
    // A provisional choice: ArrangeMixtureGrid shows and hides the rows by the real count before
    // Form_Load ends.
    bool shownAtStart = i <= 5;
    for (QWidget* w : {static_cast<QWidget*>(lblNr[i]), static_cast<QWidget*>(txtFormel[i]),
                       static_cast<QWidget*>(txtMolmasse[i]), static_cast<QWidget*>(txtDichte[i])})
        w->setVisible(shownAtStart);
}

void frmGemische::createComponentColumn(int i)
{
    // Column 1 starts at 480 twips and column 6 at 6480. The tops are still 0 here;
    // placeBelowFrame sets them.
    int left = ColumnLeft + ColumnPitch * (i - 1);
    Label8[i] = new QLabel("subst. " + QString::number(i), page_);
    Label8[i]->setGeometry(twipsRect(left, 0, 852, LabelHeight));
    Label8[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBold(Label8[i], true);
    auto box = [this, left](bool result) {
        auto* b = new QLineEdit(" 0", page_);
        b->setGeometry(twipsRect(left, 0, 1188, BoxHeight));
        if (result) {
            b->setReadOnly(true);
            setColours(b, LightYellow);
        }
        return b;
    };
    txtVorgabe[i] = box(false);
    txtResult[i] = box(true);
    txtResult2[i] = box(true);
    bool shownAtStart = i <= 5;
    for (QWidget* w : {static_cast<QWidget*>(Label8[i]), static_cast<QWidget*>(txtVorgabe[i]),
                       static_cast<QWidget*>(txtResult[i]), static_cast<QWidget*>(txtResult2[i])})
        w->setVisible(shownAtStart);
}

// From here on any change of text in these boxes, typed or written by the program, runs its
// handler. The handlers get the component number through the captured i.
void frmGemische::connectBoxes()
{
    for (int i = 1; i <= FrameRows; ++i) {
        connect(txtFormel[i], &QLineEdit::textChanged, this, [this, i] { txtFormel_Change(i); });
        connect(txtMolmasse[i], &QLineEdit::textChanged, this, [this, i] { txtMolmasse_Change(i); });
        connect(txtDichte[i], &QLineEdit::textChanged, this, [this, i] { txtDichte_Change(i); });
    }
    for (int i = 1; i <= MaxComponents; ++i)
        connect(txtVorgabe[i], &QLineEdit::textChanged, this, [this, i] { txtVorgabe_Change(i); });
    connect(txtVolumen, &QLineEdit::textChanged, this, &frmGemische::txtVolumen_Change);
    connect(txtKompzahl, &QLineEdit::textChanged, this, &frmGemische::txtKompzahl_Change);
    // While typing goes on an unusable count is left in the box; when the box is left or Enter is
    // pressed, restoreCount replaces it.
    connect(txtKompzahl, &QLineEdit::editingFinished, this, &frmGemische::restoreCount);
    // The arrows only write into the count box, and the change handler of that box does the work,
    // so both ways of entering a count share one path.
    connect(UpDown1, &QSpinBox::valueChanged, this,
            [this](int value) { writeBox(txtKompzahl, QString::number(value)); });
}

void frmGemische::Form_Load()
{
    // A count that the arrays cannot hold (0, 7, ...) falls back to the smallest mixture.
    if (ComponentCount < MinComponents || ComponentCount > MaxComponents)
        ComponentCount = MinComponents;
    {
        // Without the blockers a stored count other than 2 would run txtKompzahl_Change from here
        // and lay out the grid before the captions and the percent option are set.
        const QSignalBlocker quietUpDown(UpDown1);
        const QSignalBlocker quietCount(txtKompzahl);
        UpDown1->setRange(MinComponents, MaxComponents);
        UpDown1->setValue(ComponentCount);
        txtKompzahl->setText(QString::number(ComponentCount));
    }
    setTop(Frame1, FrameTop);
    placeColumnTitles();
    InputChanged = true;
    // The flag goes to CalculateMixture with the next calculation. It is also set whenever a
    // formula, a molar mass, the volume or the count changes.
    TableHeaderDue = true;
    setKindTexts();
    int index = PercentMode ? 0 : 1;
    optProzent[index]->setChecked(true);
    // Sets the captions that depend on percent or fraction, and resets the results and, except for
    // kind 3, the given values.
    optProzent_Click(index);
    ArrangeMixtureGrid();
}

// Sets the texts that depend on the kind alone; those that also depend on PercentMode come from
// optProzent_Click. Both are needed for a complete set of captions.
void frmGemische::setKindTexts()
{
    int k = MixtureKind;
    bool recipe = k == 4 || k == 5;
    Label2->setText(recipe ? "Input of the empir. formulas and the densities for all components."
                           : "Input of the empir. formulas for all components.");
    static const char* const titles[] = {"",
                                         "mole fractions => mass fractions",
                                         "mass fraction => mole fraction",
                                         "weighed portions => mole/mass fractions",
                                         "mass fractions and volume => portions to be weighed",
                                         "mole fractions and volume => portions to be weighed"};
    // Also guards the index into titles, which has entries for 1 to 5. With another kind the
    // heading and the step numbers stay unset.
    if (k < 1 || k > 5)
        return;
    ueberschrift->setText(titles[k]);
    // Kinds 4 and 5 have the wanted volume as an extra step 4, so the given values become step 5
    // and the results step 6. Otherwise the volume line is hidden and these two are steps 4 and 5.
    if (recipe) {
        lblLineNo[4]->setText("4.)");
        lblLineNo[5]->setText("5.)");
        lblLineNo[6]->setText("6.)");
    } else {
        lblLineNo[5]->setText("4.)");
        lblLineNo[6]->setText("5.)");
    }
    if (k == 3) {
        lblText4->setText("specification of weighed portions m(i) /g");
    } else if (k == 4) {
        lblText5->setText("calculated masses m(i) /g");
        lblText6->setText("calculated volumes V(i) /cm^3");
    } else if (k == 5) {
        lblText5->setText("calc. masses m(i) / g");
        lblText6->setText("calc. volumes V(i) / cm^3");
    }
}

void frmGemische::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (placed_)
        return;
    // Set before the window is placed, so that later showings leave it where the user put it.
    placed_ = true;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->adjustSize();
        frame->move(Twips(WindowLeft), 0);
    } else {
        move(Twips(WindowLeft), 0);
    }
}

// Fits the window to the current count and kind. Unused rows are hidden first, then the used ones
// are shown and filled, and then everything below the frame is placed. The last given box gets its
// special state after arrangeRow, which makes every used box white and editable.
void frmGemische::ArrangeMixtureGrid()
{
    // The clamp keeps the loops and txtVorgabe[n] within the arrays whatever the shared count
    // holds.
    int n = std::clamp(ComponentCount, 1, MaxComponents);
    int k = MixtureKind;
    // For 2 components the frame is 312 * 2 + 1500 = 2124 twips high, for 6 it is 3372.
    int16_t frameHeight = int16_t(312 * n + 1500);
    Frame1->resize(Frame1->width(), Twips(frameHeight));
    for (int i = n + 1; i <= MaxComponents; ++i) {
        for (QWidget* w : {static_cast<QWidget*>(txtFormel[i]), static_cast<QWidget*>(lblNr[i]),
                           static_cast<QWidget*>(txtMolmasse[i]), static_cast<QWidget*>(Label8[i]),
                           static_cast<QWidget*>(txtVorgabe[i]), static_cast<QWidget*>(txtResult[i]),
                           static_cast<QWidget*>(txtResult2[i]), static_cast<QWidget*>(txtDichte[i])})
            w->hide();
    }
    // Hidden before the used rows are shown, so that a row that belongs to them would come back in
    // the loop below.
    for (QWidget* w : {static_cast<QWidget*>(lblNr[FrameRows]), static_cast<QWidget*>(txtFormel[FrameRows]),
                       static_cast<QWidget*>(txtMolmasse[FrameRows]), static_cast<QWidget*>(txtDichte[FrameRows])})
        w->hide();
    for (int i = 1; i <= n; ++i)
        arrangeRow(i, k);
    bool densities = k >= 4;
    Label9->setEnabled(densities);
    Label11->setEnabled(densities);
    lblText6->setVisible(k >= 3);
    placeBelowFrame(n);
    resizeWindow(n, k);

    // The fractions of a mixture add up to a whole, so the last one is not typed but left to the
    // calculation. Weighed portions, kind 3, are independent of each other, and there the last box
    // stays open for typing.
    if (k != 3) {
        setColours(txtVorgabe[n], LightYellow);
        txtVorgabe[n]->setReadOnly(true);
        setBold(Label8[n], false);
    }
    for (QWidget* w : {static_cast<QWidget*>(lblLineNo[4]), static_cast<QWidget*>(lblVolumen),
                       static_cast<QWidget*>(txtVolumen), static_cast<QWidget*>(Label4)})
        w->setVisible(densities);
    if (!densities)
        return;
    // If this changes the text, txtVolumen_Change reads it back, and MixtureVolume becomes the
    // number as shown.
    writeBox(txtVolumen, ShortNumber(float(MixtureVolume)));
    // For 2 components this is 1300 + 2124 + 60 = 3484 twips, just below the frame.
    int volumeTop = FrameTop + frameHeight + 60;
    for (QWidget* w : {static_cast<QWidget*>(lblVolumen), static_cast<QWidget*>(txtVolumen),
                       static_cast<QWidget*>(Label4), static_cast<QWidget*>(lblLineNo[4])})
        setTop(w, volumeTop);
}

void frmGemische::arrangeRow(int i, int k)
{
    // At the first pass both boxes are still empty, so writeBox does nothing and the stored molar
    // mass survives to be shown below. On a later pass an empty formula clears the molar mass too,
    // and the change handler stores what ReadNumber makes of the empty text.
    if (txtFormel[i]->text().isEmpty())
        writeBox(txtMolmasse[i], QString());
    txtFormel[i]->show();
    writeBox(txtFormel[i], ComponentFormula[i]);
    lblNr[i]->show();
    txtMolmasse[i]->show();
    writeBox(txtMolmasse[i], ShortNumber(ComponentMolarMass[i]));
    Label8[i]->show();
    setBold(Label8[i], true);
    txtVorgabe[i]->show();
    setColours(txtVorgabe[i], Qt::white);
    txtVorgabe[i]->setReadOnly(false);
    txtResult[i]->show();
    txtResult2[i]->setVisible(k >= 3);
    txtDichte[i]->show();
    // The density is stored in g/cm^3 and shown in kg/m^3: 0.789 appears as 789. A value of 0 or
    // less is not written, and the box keeps its text.
    if (ComponentDensity[i] > 0)
        writeBox(txtDichte[i], ShortNumber(float(ComponentDensity[i] * 1000.0f)));
    bool densities = k >= 4;
    txtDichte[i]->setEnabled(densities);
    // A density that the kind does not use is shown in the button colour, to look as disabled as
    // it is.
    setColours(txtDichte[i], densities ? QColor(Qt::white) : palette().color(QPalette::Button));
}

void frmGemische::placeBelowFrame(int n)
{
    int below = FrameTop + 312 * n + 1500;  // B: the bottom of the frame
    // The button is a child of the frame, so its top counts from the frame's upper edge and not
    // from the page as with the tops below. For 2 components it is 1604 in a frame 2124 high.
    setTop(cmdCalcMM, 312 * n + 1500 - 520);
    setTop(lblLineNo[5], below + 380);
    setTop(lblText4, below + 380);
    // For 2 components the frame ends at 3424 twips; the headings then stand at 4064, the given
    // values at 4264 and the two rows of results at 4914 and 5524.
    int headTop = below + 380 + 260;
    for (int i = 1; i <= n; ++i) {
        setTop(Label8[i], headTop);
        setTop(txtVorgabe[i], headTop + 200);
        setTop(txtResult[i], headTop + 850);
        setTop(txtResult2[i], headTop + 1460);
        // The heading ends above its box also where the font is taller than 200 twips.
        const int headingBottom = Label8[i]->y() + Label8[i]->fontMetrics().height();
        if (headingBottom > txtVorgabe[i]->y())
            Label8[i]->move(Label8[i]->x(), Label8[i]->y() - (headingBottom - txtVorgabe[i]->y()));
    }
    setTop(lblLineNo[6], below + 120 + 1090);
    setTop(lblText5, below + 120 + 1090);
    setTop(lblText6, below + 120 + 1090 + 630);
}

// Derives the window height from the count and the kind: 600 twips more for the second row of
// results from kind 3 on, and 200 more for the volume line from kind 4 on. With 6 components and
// kind 4 that is 1920 + 5900 + 600 + 200 = 8620, with the buttons at 7520.
void frmGemische::resizeWindow(int n, int k)
{
    int16_t height = int16_t(320 * n + 5900);
    if (k >= 3)
        height = int16_t(height + 600);
    if (k >= 4)
        height = int16_t(height + 200);
    designHeight_ = height;
    for (QPushButton* b : {cmdClose, cmdDruckblatt, cmdCalc})
        setTop(b, height - 1100);
    // The designed height includes the title bar, which is no part of the page and is taken off.
    // extraWidth_ is already in pixels and must not go through Twips.
    SetPageSize(this, QSize(Twips(ClientWidth) + extraWidth_, Twips(height - CaptionAllowance)));
}

// Switches between percent and fractions. Numbers entered in the other scale would be wrong by a
// factor of 100, so given values and results go back to 0 instead of being converted.
void frmGemische::optProzent_Click(int index)
{
    PercentMode = index == 0;
    setBold(optProzent[0], PercentMode);
    setBold(optProzent[1], !PercentMode);
    int n = std::clamp(ComponentCount, 1, MaxComponents);
    int k = MixtureKind;
    // Weighed portions are in grams and do not depend on the scale, so kind 3 keeps them.
    if (k != 3)
        for (int i = 1; i <= n; ++i)
            writeBox(txtVorgabe[i], " 0");
    clearResults(n);
    auto caption = [this](QLabel* label, PercentCaptions texts) {
        label->setText(PercentMode ? texts.percent : texts.fractions);
    };
    const PercentCaptions moleGiven{"specification of mole fractions (percent)", "specification of mole fractions"};
    const PercentCaptions massGiven{"specification of mass fractions (percent)", "specification of mass fractions"};
    switch (k) {
    case 1:
        caption(lblText4, moleGiven);
        caption(lblText5, {"calculated mass fractions (percent)", "calculated mass fractions"});
        break;
    case 2:
        caption(lblText4, massGiven);
        caption(lblText5, {"calc. mole fractions (percent)", "calc. mole fractions"});
        break;
    case 3:
        caption(lblText5, {"calc. mass fractions (percent)", "calc. mass fractions"});
        caption(lblText6, {"mole fractions, calc. (percent)", "calc. mole fractions"});
        break;
    // Kinds 4 and 5 give their results as masses and volumes, whose captions setKindTexts has set;
    // only the caption of the given fractions changes here.
    case 4: caption(lblText4, massGiven); break;
    case 5: caption(lblText4, moleGiven); break;
    default: break;
    }
}

void frmGemische::txtFormel_Change(int i)
{
    ComponentFormula[i] = txtFormel[i]->text().toStdString();
    TableHeaderDue = true;
    InputChanged = true;
}

// Also runs for texts that the program writes, among them the error text of cmdCalcMM_Click, so
// ReadNumber has to cope with more than numbers.
void frmGemische::txtMolmasse_Change(int i)
{
    ComponentMolarMass[i] = float(ReadNumber(txtMolmasse[i]->text().toStdString()));
    TableHeaderDue = true;
    InputChanged = true;
}

void frmGemische::txtDichte_Change(int i)
{
    // Typed in kg/m^3 and stored in g/cm^3: 998 becomes 0.998. arrangeRow multiplies by 1000
    // again.
    ComponentDensity[i] = float(ReadNumber(txtDichte[i]->text().toStdString()) / 1000);
}

void frmGemische::txtVorgabe_Change(int i)
{
    int n = ComponentCount;
    // The last value depends on the others, so a change of one of them makes it outdated. With 3
    // components an edit in box 1 or 2 resets box 3. The write calls this handler again with i =
    // n, where the condition fails and the chain ends.
    if (i < n && MixtureKind != 3)
        writeBox(txtVorgabe[n], " 0");
}

void frmGemische::txtVolumen_Change()
{
    MixtureVolume = ReadNumber(txtVolumen->text().toStdString());
    TableHeaderDue = true;
}

void frmGemische::txtKompzahl_Change()
{
    // Only counts that the rows, columns and component arrays hold are taken; anything else
    // waits for the typing to go on and is replaced by the last valid count when it ends.
    double typed = ReadNumber(txtKompzahl->text().toStdString());
    // Written as a negation so that NaN is turned away too. The limit also keeps the conversion to
    // int below within range.
    if (!(std::fabs(typed) <= INT16_MAX))
        return;
    int count = int(std::nearbyint(typed));  // halves go to the even neighbour
    if (count < MinComponents || count > MaxComponents)
        return;
    // Compared before ComponentCount is overwritten. A rewritten text with the same count, such as
    // "3.0" for "3", lays out the grid again but keeps the values.
    const bool otherCount = count != ComponentCount;
    ComponentCount = count;
    TableHeaderDue = true;
    InputChanged = true;
    {
        // Without the blocker the up-down control would write its value back into the box while
        // the user is typing: "3.4" would turn into "3" at once.
        const QSignalBlocker quiet(UpDown1);
        UpDown1->setValue(count);
    }
    ArrangeMixtureGrid();
    if (otherCount)
        clearValuesOfTheOldCount();
}

// What the calculation wrote for another count of components does not belong to the new
// row of inputs: the results of every column, also of those hidden now, and the remainder.
void frmGemische::clearValuesOfTheOldCount()
{
    clearResults(MaxComponents);
    // The box that is last now may hold a number typed when it was an ordinary input; from now on
    // it holds the remainder.
    if (MixtureKind != 3)
        writeBox(txtVorgabe[ComponentCount], " 0");
}

void frmGemische::clearResults(int last)
{
    for (int i = 1; i <= last; ++i) {
        writeBox(txtResult[i], " 0");
        writeBox(txtResult2[i], " 0");
    }
}

// Replaces an unusable entry such as "7" or an empty box by the count in force, and "3.4" by "3".
// The change handler runs again but finds the same count, so the results stay.
void frmGemische::restoreCount()
{
    writeBox(txtKompzahl, QString::number(ComponentCount));
}

void frmGemische::cmdCalcMM_Click()
{
    int n = std::clamp(ComponentCount, 1, MaxComponents);
    for (int i = 1; i <= n; ++i) {
        // A component without a formula keeps the molar mass typed by hand.
        if (txtFormel[i]->text().isEmpty())
            continue;
        int16_t errorFlag = 0;
        float molarMass = CalcMolarMass(ComponentFormula[i], errorFlag);
        if (errorFlag) {
            // The red field stays until a later calculation gives a valid mass or, for weighing,
            // nothing else resets it: arrangeRow leaves the colours of this box alone.
            setColours(txtMolmasse[i], Qt::red, Qt::white);
            writeBox(txtMolmasse[i], " input not valid");
        } else {
            setColours(txtMolmasse[i], Qt::white, Qt::black);
            writeBox(txtMolmasse[i], ShortNumber(molarMass));
        }
        // The component keeps the molar mass as shown, also when the box already showed it.
        ComponentMolarMass[i] = float(ReadNumber(txtMolmasse[i]->text().toStdString()));
    }
}

void frmGemische::cmdCalc_Click()
{
    // A false result ends the click here, with the record window left as it is.
    if (!CalculateMixture(*this, TableHeaderDue))
        return;
    // The record window is refreshed only if one is open; a calculation does not open it. frame_
    // may be null, and then there is no record window to look for.
    if (frame_)
        if (frmDruckblatt* record = frame_->recordWindow())
            record->showRecord();
}

void frmGemische::cmdDruckblatt_Click()
{
    if (frame_)
        frame_->showRecordWindow();
}

void frmGemische::cmdClose_Click()
{
    // Inside an MDI area the surrounding subwindow must close; closing this widget alone is right
    // only when it stands by itself.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

// This function and the next ones, down to volumeName, give access to the boxes and captions as
// plain strings. Component numbers run from 1 to MaxComponents and are not checked.
std::string frmGemische::givenText(int i) const
{
    return txtVorgabe[i]->text().toStdString();
}

// Except with kind 3, writing a changed value for a component before the last resets the last one
// through txtVorgabe_Change, so the last has to be written after the others.
void frmGemische::setGivenText(int i, const std::string& text)
{
    writeBox(txtVorgabe[i], text);
}

void frmGemische::setResultText(int i, const std::string& text)
{
    writeBox(txtResult[i], text);
}

void frmGemische::setResult2Text(int i, const std::string& text)
{
    writeBox(txtResult2[i], text);
}

// The text is a density in kg/m^3, as in the box; txtDichte_Change then stores it divided by 1000.
void frmGemische::setDensityText(int i, const std::string& text)
{
    writeBox(txtDichte[i], text);
}

std::string frmGemische::givenName(int i) const
{
    return Label8[i]->text().toStdString();
}

std::string frmGemische::givenRowName() const
{
    // The caption depends on kind and PercentMode, so the name returned states the scale in use.
    return lblText4->text().toStdString();
}

std::string frmGemische::volumeName() const
{
    return lblVolumen->text().toStdString();
}

// Moves the focus on after Enter and tells whether the key was used up. Formula, molar mass and
// density boxes go round in a circle: with 3 components 1, 2, 3 and back to 1. The given values
// end in a calculation instead.
bool frmGemische::enterPressed(QLineEdit* box)
{
    int n = std::clamp(ComponentCount, 1, MaxComponents);
    auto next = [n](int i) { return i >= n ? 1 : i + 1; };
    if (int i = indexIn(txtFormel, box)) {
        txtFormel[next(i)]->setFocus();
        return true;
    }
    if (int i = indexIn(txtMolmasse, box)) {
        txtMolmasse[next(i)]->setFocus();
        return true;
    }
    if (int i = indexIn(txtDichte, box)) {
        txtDichte[next(i)]->setFocus();
        return true;
    }
    if (int i = indexIn(txtVorgabe, box)) {
        // Except with kind 3 the last box is read-only, so typing ends one box earlier. With 3
        // components of kind 1, Enter in box 1 leads to box 2, and Enter in box 2 calculates.
        int lastTyped = MixtureKind == 3 ? n : n - 1;
        if (i < lastTyped)
            txtVorgabe[i + 1]->setFocus();
        else
            cmdCalc_Click();
        return true;
    }
    return false;
}

// Decides about one typed character; true means that the box does not get it. Formula boxes accept
// any character and treat Enter alone specially, while boxes for molar mass, density, given values
// and volume go through the number filter. Other boxes, the count box among them, get their keys
// unfiltered.
bool frmGemische::keyPressed(QLineEdit* box, int16_t keyAscii)
{
    constexpr int16_t Enter = 13;
    bool numeric = indexIn(txtMolmasse, box) || indexIn(txtDichte, box) || indexIn(txtVorgabe, box) ||
                   box == txtVolumen;
    if (indexIn(txtFormel, box))
        return keyAscii == Enter && enterPressed(box);
    if (!numeric || PassesNumberFilter(keyAscii))
        return false;
    // A copy, because the filter may exchange the character; the comparison with keyAscii below
    // finds out whether it did.
    int16_t key = keyAscii;
    if (!FilterNumericKey(key))
        return true;
    if (key == Enter)
        return enterPressed(box);
    if (key != keyAscii) {
        // The exchanged character is inserted here and the original key dropped; passing the event
        // on would enter the original one.
        box->insert(QString(QChar(key)));
        return true;
    }
    return false;
}

bool frmGemische::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Tested before the kind of control, so Esc closes the window from buttons as well as from
        // boxes.
        if (key->key() == Qt::Key_Escape) {
            cmdClose_Click();
            return true;
        }
        if (box && !key->text().isEmpty()) {
            char16_t code = key->text().at(0).unicode();
            // A code from 0x8000 up does not fit into int16_t and is passed as 0, so it cannot
            // turn into a negative key code.
            return keyPressed(box, code < 0x8000 ? int16_t(code) : 0);
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Bench9
