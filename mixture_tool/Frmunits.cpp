/*
 * Builds the converter window and runs it from the shared CurrentQuantity and CurrentUnit. The
 * constructor creates the controls, measures all unit names and places the rows. Each resize
 * refills the quantity list and goes through cmbEinheiten_Click and ShowQuantity to
 * optQuant_Click, which moves the input box into the row of the input unit and sets the results to
 * zero. The button or Enter then converts the typed value and writes the other rows. Keys reach
 * the window through an event filter on its children, before the focused control sees them.
 */
#include "mixture_tool/Frmunits.h"

#include "mixture_tool/BoxEntry.h"
#include "mixture_tool/CaptionFit.h"
#include "mixture_tool/NumberText.h"
#include "mixture_tool/ToolPage.h"
#include "mixture_tool/Twips.h"
#include "mixture_tool/UnitConversion.h"
#include "mixture_tool/UnitTables.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>

#include <algorithm>

namespace Bench9 {

namespace {

// Design geometry in twips.
constexpr int ClientWidth = 8052, ClientHeight = 7548;
constexpr int OptionLeft = 1560, OptionWidth = 2412, FirstOptionWidth = 2532, OptionHeight = 280;
constexpr int ResultLeft = 3960, ResultWidth = 1452, ResultHeight = 288;
constexpr int UnitLabelLeft = 5520, UnitLabelWidth = 2172, FirstUnitLabelWidth = 2412, UnitLabelHeight = 276;
constexpr int InputLeft = 240, InputWidth = 1272, InputHeight = 288;
constexpr int InputLabelOffset = 300, InputLabelWidth = 972, InputLabelHeight = 252;

// The widest results: the short number form and the exponent form of ResultText.
const QStringList WidestResults{"-8.888888E+88", "-888888 E-888"};

const QColor LightYellow(0xFF, 0xFF, 0xC0);
const QColor LightRed(0xFF, 0x80, 0x80);

// Top of row u: row 1 at 940, the others every 240 twips from 1200.
int rowTop(int u)
{
    return u == 1 ? 940 : 1200 + 240 * (u - 2);
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

QString displayText(const std::string& text)
{
    return QString::fromStdString(text).replace("\r\n", "\n");
}

QFont fixedFont(double points)
{
    QFont font("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(points);
    return font;
}

} // namespace

Frmunits::Frmunits(QWidget* parent) : QWidget(parent)
{
    setWindowTitle("Unit Conversion");
    page_ = AddToolPage(this);
    createControls();
    Form_Load();
    // Runs last, when all controls exist. A key press goes to the control with the focus, so each
    // child needs the filter for the arrow keys to work from anywhere in the window.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void Frmunits::createControls()
{
    cmbEinheiten = new QComboBox(page_);
    cmbEinheiten->setGeometry(twipsRect(720, 120, 6588, 324));
    QFont listFont("Arial");
    listFont.setPointSizeF(10.2);
    listFont.setBold(true);
    cmbEinheiten->setFont(listFont);
    cmbEinheiten->setStyleSheet("QComboBox { color: #0000FF; background-color: #FFFFC0; }");
    connect(cmbEinheiten, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            cmbEinheiten_Click();
    });

    Label2 = new QLabel(page_);
    Label2->setGeometry(twipsRect(0, 600, ClientWidth, 276));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setAutoFillBackground(true);
    QPalette hintColours = Label2->palette();
    hintColours.setColor(QPalette::Window, QColor(0xFF, 0xC0, 0x80));
    hintColours.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xC0));
    Label2->setPalette(hintColours);

    auto* optionGroup = new QButtonGroup(this);
    // Button ids and array indices both start at 1, so an id is the unit number itself; slot 0 of
    // the three arrays stays null.
    for (int u = 1; u <= MaxUnits; ++u) {
        optQuant[u] = new QRadioButton(page_);
        optionGroup->addButton(optQuant[u], u);
        txtWert[u] = new QLineEdit(page_);
        txtWert[u]->setReadOnly(true);
        // Tab passes over the results, but a click still allows a result to be selected and
        // copied.
        txtWert[u]->setFocusPolicy(Qt::ClickFocus);
        QPalette resultColours = txtWert[u]->palette();
        resultColours.setColor(QPalette::Base, LightYellow);
        txtWert[u]->setPalette(resultColours);
        lblQuant[u] = new QLabel(page_);
    }
    // Needs the controls of all rows, since it measures with their fonts and styles, and must
    // precede placeRow, which uses the shift and widths found here.
    fitColumnsToUnitNames();
    for (int u = 1; u <= MaxUnits; ++u)
        placeRow(u);
    // idClicked reports clicks but not setChecked, so optQuant_Click can check a button without
    // calling itself again.
    connect(optionGroup, &QButtonGroup::idClicked, this, [this](int u) { optQuant_Click(u); });

    txtQuantInput = new QLineEdit(page_);
    SelectValueOnEntry(txtQuantInput);
    Label1 = new QLabel("your value", page_);

    fraTdiff = new QGroupBox("Temperature differences", page_);
    fraTdiff->resize(Twips(4332), Twips(2292));
    TextTdiff = new QPlainTextEdit(fraTdiff);
    TextTdiff->setGeometry(twipsRect(120, 360, 4092, 1812));
    TextTdiff->setFrameShape(QFrame::NoFrame);
    TextTdiff->setReadOnly(true);
    QPalette noteColours = TextTdiff->palette();
    noteColours.setColor(QPalette::Base, noteColours.color(QPalette::Button));
    TextTdiff->setPalette(noteColours);

    Frame1 = new QGroupBox(page_);
    Frame1->resize(Twips(7572), Twips(3252));
    lblR = new QLabel(Frame1);
    lblR->setGeometry(twipsRect(240, 240, 6372, 2772));
    lblR->setFont(fixedFont(9.6));
    lblR->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdUmrechnen = new QPushButton("Convert <Enter>", page_);
    cmdUmrechnen->setGeometry(twipsRect(4440, 6840, 1692, 512));
    cmdUmrechnen->setStyleSheet("background-color: #C0FFC0;");
    connect(cmdUmrechnen, &QPushButton::clicked, this, &Frmunits::cmdUmrechnen_Click);
    cmdClose = new QPushButton("Close", page_);
    cmdClose->setGeometry(twipsRect(1440, 6840, 1692, 512));
    connect(cmdClose, &QPushButton::clicked, this, &Frmunits::cmdClose_Click);
}

// Each unit name stands twice in its row: as the caption of the radio button, which ends at
// the result box, and as the label right of the box. The boxes and labels move right and the
// labels grow until the longest name of any quantity fits, into the window's right margin
// first; the window grows where that is not enough.
void Frmunits::fitColumnsToUnitNames()
{
    int optionNeeded = 0;
    // All quantities are measured, not just the one on display, so the columns stay in place when
    // the user picks another quantity.
    for (int q = 1; q <= QuantityCount; ++q)
        for (int u = 1; u <= UnitCount(q); ++u) {
            const QString name = QString::fromStdString(UnitNames[q][u]);
            optionNeeded = std::max(optionNeeded, CaptionWidth(optQuant[u], name));
            labelNeeded_ = std::max(labelNeeded_, CaptionWidth(lblQuant[u], name));
        }
    // If the design leaves 160 pixels between the left edges of option and result box and the
    // longest name needs 175, the boxes move right by 15.
    resultShift_ = std::max(0, optionNeeded - (Twips(ResultLeft) - Twips(OptionLeft)));
    for (const QString& widest : WidestResults)
        resultWidth_ = std::max({resultWidth_, Twips(ResultWidth), ValueBoxWidth(txtWert[1], widest)});
    const int labelsRight = Twips(UnitLabelLeft) + labelShift() + std::max(labelNeeded_, Twips(FirstUnitLabelWidth));
    const int width = std::max(Twips(ClientWidth), labelsRight);
    SetPageSize(this, QSize(width, Twips(ClientHeight)));
    // The hint bar was created with the design width and has to follow a page that grew.
    Label2->resize(width, Label2->height());
}

// The unit labels stand right of the result boxes, which moved right and grew.
int Frmunits::labelShift() const
{
    // Boxes moved by 15 pixels and grown from 97 to 110 push the labels right by 15 + 110 - 97 =
    // 28.
    return resultShift_ + resultWidth_ - Twips(ResultWidth);
}

void Frmunits::placeRow(int u)
{
    int top = rowTop(u);
    QRect option = twipsRect(OptionLeft, top, u == 1 ? FirstOptionWidth : OptionWidth, OptionHeight);
    // Only the right edge moves, so the caption gains exactly the room that the result box gives
    // up.
    optQuant[u]->setGeometry(option.adjusted(0, 0, resultShift_, 0));
    txtWert[u]->setGeometry(Twips(ResultLeft) + resultShift_, Twips(top), resultWidth_, Twips(ResultHeight));
    int labelTop = u == 1 ? 960 : top;
    QRect label = twipsRect(UnitLabelLeft, labelTop, u == 1 ? FirstUnitLabelWidth : UnitLabelWidth, UnitLabelHeight);
    label.translate(labelShift(), 0);
    label.setWidth(std::max(label.width(), labelNeeded_));
    lblQuant[u]->setGeometry(label);
}

void Frmunits::Form_Load()
{
    // Everything that depends on the quantity starts hidden; ShowQuantity shows what the current
    // one needs.
    Frame1->hide();
    Frame1->move(Twips(240), Twips(960));
    fraTdiff->hide();
    fraTdiff->move(Twips(2040), Twips(2800));
    txtQuantInput->hide();
    Label1->hide();
    Label2->setText(UnitHintText);
    TextTdiff->setPlainText(displayText(TemperatureDifferenceText()));
}

void Frmunits::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

// A resize costs the user the typed value and the results, as the input goes back to 0. The
// quantity and its input unit survive, because they are kept outside the window.
void Frmunits::Form_Resize()
{
    {
        // Clearing and filling the list changes its index, and cmbEinheiten_Click would store
        // those passing values in CurrentQuantity before it is used below. The signal is therefore
        // held back, and the handler is called once by hand when the list is complete.
        const QSignalBlocker quiet(cmbEinheiten);
        filling_ = true;
        cmbEinheiten->clear();
        for (int q = 1; q <= QuantityCount; ++q)
            cmbEinheiten->addItem(QString::fromStdString(UnitNames[q][0]));
        // A damaged session may have left a quantity outside the list.
        if (CurrentQuantity < 1 || CurrentQuantity > QuantityCount)
            CurrentQuantity = 1;
        // The list counts from 0, quantities from 1: quantity 5 is entry 4.
        cmbEinheiten->setCurrentIndex(CurrentQuantity - 1);
        filling_ = false;
    }
    cmbEinheiten_Click();
    ShowQuantity(CurrentQuantity);
}

void Frmunits::cmbEinheiten_Click()
{
    CurrentQuantity = cmbEinheiten->currentIndex() + 1;
    for (int u = 1; u <= MaxUnits; ++u)
        optQuant[u]->setToolTip(QString::fromStdString(UnitNote(CurrentQuantity, u)));
    ShowQuantity(CurrentQuantity);
    txtQuantInput->setText("0");
}

void Frmunits::showRows(int q)
{
    for (int u = 1; u <= UnitCount(q); ++u) {
        QString name = QString::fromStdString(UnitNames[q][u]);
        optQuant[u]->show();
        optQuant[u]->setText(name);
        txtWert[u]->show();
        // Results belong to the input unit they were computed from, so they are dropped whenever
        // the rows are shown again, also after a mere change of unit.
        txtWert[u]->setText(" 0");
        lblQuant[u]->show();
        lblQuant[u]->setText(name);
    }
}

void Frmunits::ShowQuantity(int q)
{
    // The shared value is corrected along with q, because optQuant_Click below works on
    // CurrentQuantity. For the same reason a caller has to pass the current quantity.
    if (q < 1 || q > QuantityCount)
        q = CurrentQuantity = 1;
    // All rows go first: after a quantity with 10 units, one with 4 would otherwise keep rows 5 to
    // 10 of the old one.
    for (int u = 1; u <= MaxUnits; ++u) {
        optQuant[u]->hide();
        txtWert[u]->hide();
        lblQuant[u]->hide();
    }
    bool gasConstants = q == GasConstantQuantity;
    Frame1->setVisible(gasConstants);
    fraTdiff->setVisible(q == TemperatureQuantity);
    cmdUmrechnen->setEnabled(!gasConstants);
    txtQuantInput->setVisible(!gasConstants);
    Label1->setVisible(!gasConstants);
    Label2->setVisible(!gasConstants);
    if (gasConstants) {
        lblR->setText(displayText(GasConstantTable()));
        // The input box is hidden and the convert button disabled here, so the focus goes to the
        // button that still works.
        cmdClose->setFocus();
        return;
    }
    showRows(q);
    // A stored unit that this quantity does not have becomes its first one; optQuant_Click would
    // otherwise refuse it and leave the input box in its old row.
    if (CurrentUnit[q] < 1 || CurrentUnit[q] > UnitCount(q))
        CurrentUnit[q] = 1;
    optQuant_Click(CurrentUnit[q]);
}

void Frmunits::optQuant_Click(int index)
{
    int q = CurrentQuantity;
    if (index < 1 || index > UnitCount(q))
        return;
    // Kept per quantity, so that coming back to a quantity finds the unit last used there.
    CurrentUnit[q] = index;
    int top = rowTop(index);
    txtQuantInput->setGeometry(twipsRect(InputLeft, top, InputWidth, InputHeight));
    Label1->setGeometry(twipsRect(InputLeft, top + InputLabelOffset, InputLabelWidth, InputLabelHeight));
    // A click has checked the button already, but the arrow keys and ShowQuantity come here
    // without one.
    optQuant[index]->setChecked(true);
    showRows(q);
    // Must follow showRows, which shows every row of the quantity. The input unit needs no result,
    // as its value stands in the input box.
    txtWert[index]->hide();
    lblQuant[index]->hide();
    // isHidden asks for the box's own state, so this also holds while the window is not yet on
    // screen.
    if (!txtQuantInput->isHidden() && q != GasConstantQuantity)
        focusInput();
}

void Frmunits::focusInput()
{
    txtQuantInput->setFocus();
    txtQuantInput->selectAll();
    ShowInPage(txtQuantInput); // it moved to the row of the input unit
}

void Frmunits::resetInputColours()
{
    // A default palette removes the red mark and lets the box take its inherited colours again.
    txtQuantInput->setPalette(QPalette());
}

void Frmunits::cmdUmrechnen_Click()
{
    int q = CurrentQuantity;
    // The gas-constant table has nothing to convert, and Enter must not get past this point
    // either.
    if (q < 1 || q >= GasConstantQuantity)
        return;
    int c = CurrentUnit[q];
    double x = ReadNumber(txtQuantInput->text().toStdString());
    BelowAbsoluteZero = false;
    resetInputColours();
    if (q != TemperatureQuantity) {
        std::vector<double> results = ConvertByFactors(q, c, x);
        // Slot 0 is skipped, as units count from 1. The row of the input unit is written too, but
        // its box is hidden.
        for (int u = 1; u < int(results.size()); ++u)
            txtWert[u]->setText(QString::fromStdString(ResultText(results[u])));
    } else {
        TemperatureResults results = ConvertTemperature(c, x);
        for (int u = 1; u <= UnitCount(q); ++u)
            if (u != c)
                txtWert[u]->setText(QString::fromStdString(TemperatureText(results.values[u])));
        BelowAbsoluteZero = results.belowAbsoluteZero;
    }
    focusInput();
    // Comes after the reset above, so the mark always belongs to the latest conversion. The next
    // typed character clears it.
    if (BelowAbsoluteZero) {
        QPalette marked = txtQuantInput->palette();
        marked.setColor(QPalette::Base, LightRed);
        txtQuantInput->setPalette(marked);
    }
}

void Frmunits::cmdClose_Click()
{
    // Inside the MDI area the parent frame has to close, not just its content; a window shown on
    // its own closes itself.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

bool Frmunits::Form_KeyDown(int keyCode)
{
    int q = CurrentQuantity;
    bool up = keyCode == Qt::Key_Up, down = keyCode == Qt::Key_Down;
    if (!(up || down) || q < 1 || q >= GasConstantQuantity)
        return false;
    int n = UnitCount(q);
    // Stops at both ends instead of wrapping: up at unit 1 stays at 1, down at unit 4 of 4 stays
    // at 4. The key counts as used even then, so the focused control does not act on it.
    CurrentUnit[q] = up ? std::max(CurrentUnit[q] - 1, 1) : std::min(CurrentUnit[q] + 1, n);
    optQuant_Click(CurrentUnit[q]);
    focusInput();
    return true;
}

bool Frmunits::txtQuantInput_KeyPress(int16_t keyAscii)
{
    constexpr int16_t Enter = 13;
    resetInputColours();
    // Here false means that the line edit handles the key itself.
    if (PassesNumberFilter(keyAscii))
        return false;
    int16_t key = keyAscii;
    // The filter works on a copy and may change it; the comparison with keyAscii below depends on
    // that.
    if (!FilterNumericKey(key))
        return true;
    if (key == Enter) {
        cmdUmrechnen_Click();
        return true;
    }
    if (key != keyAscii) {
        // A changed character is inserted by hand and the original key dropped, or both would
        // appear. Like ordinary typing, insert replaces the selected text.
        txtQuantInput->insert(QString(QChar(key)));
        return true;
    }
    return false;
}

bool Frmunits::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Comes first and for every child, so in the quantity list, too, the arrows change the
        // input unit instead of the quantity.
        if (Form_KeyDown(key->key()))
            return true;
        // Keys without text, such as Home or Shift, skip the number filter and reach the box
        // unchanged.
        if (watched == txtQuantInput && !key->text().isEmpty()) {
            char16_t code = key->text().at(0).unicode();
            // Codes from 0x8000 up do not fit the signed 16-bit parameter and become 0, while "7"
            // arrives as 55.
            int16_t keyAscii = code < 0x8000 ? int16_t(code) : 0;
            return txtQuantInput_KeyPress(keyAscii);
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Bench9
