/*
 * Calculates the molar mass of a typed formula and shows it beside the formula box. Key presses
 * reach the window through an event filter on its child controls: Esc closes, Enter calculates,
 * and other typed characters mark the shown result as outdated. The formula is kept in the shared
 * MolarMassFormula, which fills the box again when the window is next created. The controls must
 * exist before Form_Load writes into them and before the filter is installed.
 */
#include "mixture_tool/frmCalcMolmasse.h"

#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/BoxEntry.h"
#include "mixture_tool/MolarMass.h"
#include "mixture_tool/NumberText.h"
#include "mixture_tool/ToolPage.h"
#include "mixture_tool/Twips.h"
#include "mixture_tool/frmAtomtabelle.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

namespace Bench9 {

namespace {

constexpr int ClientWidth = 6240, ClientHeight = 3720;
constexpr int WindowLeft = 400, WindowTop = 300;
constexpr int HistoryLength = 8;

const QColor LightYellow(0xFF, 0xFF, 0xC0);

const char* const HelpText =
    "All symbols of the periodic table are accepted.\n"
    "Pay attention to small letters and capitals (e. g. Br NOT BR))\n"
    "\n"
    "Example\n"
    "For ethanol type C2H6O or C2H5OH or CH3-CH2-OH";

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

} // namespace

frmCalcMolmasse::frmCalcMolmasse(QWidget* parent) : QWidget(parent)
{
    setWindowTitle("Calculator for Molar Masses");
    page_ = AddToolPage(this);
    SetPageSize(this, QSize(Twips(ClientWidth), Twips(ClientHeight)));
    createControls();
    Form_Load();
    // The keyboard of the calculator is the formula box, also when the window itself is given
    // the focus. The combo box has the focus and receives the keys (its line edit only gets
    // them passed on, past any filter); Esc closes from every control.
    setFocusProxy(cmbInputFormel);
    // findChildren returns the children that exist at this moment, so this loop has to follow
    // createControls; a control added later would not react to Esc.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void frmCalcMolmasse::createControls()
{
    Label1 = new QLabel("Formula input", page_);
    Label1->setGeometry(twipsRect(240, 240, 2400, 252));
    cmbInputFormel = new QComboBox(page_);
    cmbInputFormel->setEditable(true);
    // The calculation fills the list itself, with the normalised formula.
    cmbInputFormel->setInsertPolicy(QComboBox::NoInsert);
    cmbInputFormel->setGeometry(twipsRect(240, 500, 3600, 330));
    SelectValueOnEntry(cmbInputFormel);

    lblM = new QLabel("M /(kg/kmol) =", page_);
    lblM->setGeometry(twipsRect(240, 1000, 1800, 252));
    txtMolmasse = new QLineEdit(page_);
    txtMolmasse->setReadOnly(true);
    txtMolmasse->setGeometry(twipsRect(2040, 960, 1800, 288));

    Frame1 = new QGroupBox(page_);
    Frame1->setGeometry(twipsRect(240, 1440, 5760, 1500));
    Label2 = new QLabel(Frame1);
    Label2->setGeometry(twipsRect(120, 120, 5520, 1320));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdCalcMolmasse = new QPushButton("Calculate molar mass", page_);
    cmdCalcMolmasse->setGeometry(twipsRect(240, 3120, 2160, 420));
    connect(cmdCalcMolmasse, &QPushButton::clicked, this, &frmCalcMolmasse::cmdCalcMolmasse_Click);
    cmdAtomtabelle = new QPushButton("Show table of atoms", page_);
    cmdAtomtabelle->setGeometry(twipsRect(2520, 3120, 2040, 420));
    connect(cmdAtomtabelle, &QPushButton::clicked, this, &frmCalcMolmasse::cmdAtomtabelle_Click);
    cmdClose = new QPushButton("Close <Esc>", page_);
    cmdClose->setGeometry(twipsRect(4680, 3120, 1320, 420));
    connect(cmdClose, &QPushButton::clicked, this, &frmCalcMolmasse::cmdClose_Click);
}

void frmCalcMolmasse::Form_Load()
{
    txtMolmasse->setText("< >");
    cmbInputFormel->setEditText(QString::fromStdString(MolarMassFormula));
    Label2->setText(HelpText);
}

void frmCalcMolmasse::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The start position is set at the first showing only; a window that is hidden and shown again
    // stays where the user moved it.
    if (placed_)
        return;
    placed_ = true;
    // Inside an MDI area the subwindow around this widget is the one to move; without it the
    // widget itself is the window.
    QWidget* window = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    window->move(Twips(WindowLeft), Twips(WindowTop));
}

void frmCalcMolmasse::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    cmbInputFormel->setFocus();
}

// Text and colours are set together, so a valid result after an error also takes back the white on
// red.
void frmCalcMolmasse::setResult(const QString& text, const QColor& textColour, const QColor& background)
{
    QPalette colours = txtMolmasse->palette();
    colours.setColor(QPalette::Text, textColour);
    colours.setColor(QPalette::Base, background);
    txtMolmasse->setPalette(colours);
    txtMolmasse->setText(text);
}

void frmCalcMolmasse::cmdCalcMolmasse_Click()
{
    QString typed = cmbInputFormel->currentText();
    // The formula is stored before it is checked, so an invalid entry comes back at the next
    // opening too.
    MolarMassFormula = typed.toStdString();
    int16_t errorFlag = 0;
    float molarMass = CalcMolarMass(MolarMassFormula, errorFlag);
    if (errorFlag) {
        setResult(" input not valid", Qt::white, Qt::red);
    } else {
        setResult(QString::fromStdString(ShortNumber(molarMass)), Qt::black, LightYellow);
        cmbInputFormel->addItem(QString::fromStdString(MolarMassFormula));
        // Entries are added at the end, so index 0 is the oldest: the ninth valid formula pushes
        // out the first.
        if (cmbInputFormel->count() > HistoryLength)
            cmbInputFormel->removeItem(0);
        // Filling the list may select an entry; the box keeps what the user typed.
        cmbInputFormel->setEditText(typed);
    }
    cmbInputFormel->setFocus();
}

void frmCalcMolmasse::cmdAtomtabelle_Click()
{
    frmAtomtabelle::showTable(window());
}

void frmCalcMolmasse::cmdClose_Click()
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

// Works on character codes, in which Ctrl+C arrives as 3, Ctrl+V as 22 and Enter as 13. The two
// clipboard keys pass on without touching the result.
bool frmCalcMolmasse::cmbInputFormel_KeyPress(int16_t keyAscii)
{
    constexpr int16_t CtrlC = 3, CtrlV = 22, Enter = 13;
    if (keyAscii == CtrlC || keyAscii == CtrlV)
        return false;
    if (keyAscii == Enter) {
        // The focus goes to the button for a moment; cmdCalcMolmasse_Click gives it back to the
        // formula box, which is thereby entered anew.
        cmdCalcMolmasse->setFocus();
        cmdCalcMolmasse_Click();
        return true;
    }
    // The formula is about to change, so the old molar mass must not stay beside it.
    txtMolmasse->setText("<>");
    return false;
}

bool frmCalcMolmasse::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            cmdClose_Click();
            return true;
        }
        // Keys without text, such as the arrows or Shift, change no formula and go on to Qt with
        // the result left standing.
        if (watched == cmbInputFormel && !key->text().isEmpty()) {
            char16_t code = key->text().at(0).unicode();
            // Codes from 0x8000 up do not fit into int16_t; they are passed as 0, which counts as
            // an ordinary character.
            return cmbInputFormel_KeyPress(code < 0x8000 ? int16_t(code) : 0);
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Bench9
