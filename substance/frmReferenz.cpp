/*
 * Lets the user set the reference state of enthalpy and entropy and the surrounding conditions,
 * which are kept in program-wide variables. Form_Load works out the display unit, fills the boxes
 * from those variables and applies the stored kind of reference state through opt_HNull_Click,
 * which also decides whether the first four boxes can be edited. OK_Click first has To, po and the
 * surroundings checked by referenceBoxesAllowed, then converts the boxes back, stores them and
 * closes. Texts in the boxes are lost on any other way out.
 */
#include "substance/frmReferenz.h"

#include "common/HelpContext.h"
#include "common/ScreenFit.h"
#include "engine/IdealGasParts.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/SaturationEos.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"
#include "substance/ModelWindowServices.h"
#include "common/NumericBoxFilter.h"
#include "common/WindowInstance.h"
#include "common/WindowPlacement.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace {

const QString WindowName = QStringLiteral("frmReferenz");
// Needs WindowName to be initialised first, hence the order of these two definitions.
WindowInstance<frmReferenz> Instance(WindowName);

constexpr int HelpContext = 12000;
constexpr float FormationReferenceT = 298.15f; // K, the formation quantities' state
constexpr int EnergyUnitSpecific = 3;          // kJ/kg

// Option index and the RefMode it stands for.
constexpr int RefModeOfOption[3] = {1, 10, 2};

// RefT and RefP are floats; widened to double, 298.15 would read 298.14999389..., so the value
// goes to Str as a float again.
QString SingleText(double value)
{
    return QString::fromStdString(Str(static_cast<float>(value)));
}

QString DoubleText(double value)
{
    return QString::fromStdString(Str(value));
}

double BoxValue(const QLineEdit* box)
{
    return Val(box->text().toStdString());
}

// The boxes of To, po, T(surr) and p(surr), named as their captions name them.
struct ReferenceBox {
    // Position in frmReferenz::T. The boxes of h and s, T[0] and T[1], have no entry in the table
    // below and so are not checked.
    int index;
    ReferenceValue value;
    const char* name;
};
constexpr ReferenceBox ReferenceBoxes[] = {
    {2, ReferenceValue::RefT, "To/K"},
    {3, ReferenceValue::RefP, "po/kPa"},
    {4, ReferenceValue::AmbientT, "T(surr)/K"},
    {5, ReferenceValue::AmbientP, "p(surr)/kPa"},
};

// Reads the stored variables, not the boxes. It therefore serves for the first display as well as
// for putting back a refused entry.
QString ValueInForceText(ReferenceValue value)
{
    switch (value) {
    case ReferenceValue::RefT: return SingleText(RefT);
    case ReferenceValue::RefP: return SingleText(RefP);
    case ReferenceValue::AmbientT: return DoubleText(AmbientT);
    case ReferenceValue::AmbientP: return DoubleText(AmbientP);
    }
    return {};
}

// Proposal of po when none is set: the saturation pressure of the selected equation of
// state at To, else the normal pressure.
float ProposedReferencePressure(float refT)
{
    // CalcPsatEos needs these as arguments; apart from err they are not used here.
    double balance = 0, area1 = 0, area2 = 0;
    int err = 0;
    const double p = CalcPsatEos(static_cast<double>(refT), balance, area1, area2, err);
    // A result that is zero, negative or not a number counts as a failure, like a set err, and
    // leads to the normal pressure.
    return err == 0 && p > 0 ? static_cast<float>(p) : static_cast<float>(NormalPressure);
}

} // namespace

frmReferenz::frmReferenz(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(WindowName);
    SetHelpContext(this, HelpContext);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral(" Calculation of Thermodyn. Functions Z - Preparation"));

    auto* grid = new QGridLayout(ScrollingContents(this));
    grid->addWidget(new QLabel(QStringLiteral("Select the reference state for enthalpy h and entropy s:"), this), 0, 0, 1, 4);

    // Makes the three buttons exclusive, so that one stays checked once Form_Load has set it.
    auto* options = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        opt_HNull[i] = new QRadioButton(this);
        opt_HNull[i]->setObjectName(QStringLiteral("opt_HNull%1").arg(i));
        options->addButton(opt_HNull[i], i);
        // clicked comes from the user alone; setChecked does not emit it, which is why Form_Load
        // calls opt_HNull_Click itself.
        connect(opt_HNull[i], &QRadioButton::clicked, this, [this, i](bool checked) {
            if (checked)
                opt_HNull_Click(i);
        });
    }
    opt_HNull[1]->setText(QStringLiteral("Z(ref) = quantity of formation for ideal gas state at (To=298.15 K and "
                                         "normal pressure) from elements in the stable state"));
    opt_HNull[2]->setText(QStringLiteral("Conventional reference state (cf. Hilfe)"));
    // The index order is h, s, To, po, T(surr), p(surr). ReferenceBoxes, OK_Click and
    // moveFocusFrom rely on it.
    for (int i = 0; i < 6; ++i) {
        T[i] = new QLineEdit(this);
        T[i]->setObjectName(QStringLiteral("T%1").arg(i));
        new NumericBoxFilter(T[i], [this, i] { moveFocusFrom(i); });
    }
    Label1 = new QLabel(this);
    bz7 = new QLabel(QStringLiteral("(for CEOS: default value po = pLV(To)) "), this);
    bz7->setToolTip(QStringLiteral(" saturation pressure at To "));

    grid->addWidget(opt_HNull[0], 1, 0);
    grid->addWidget(T[0], 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("(ideal gas state)"), this), 1, 2);
    grid->addWidget(Label1, 2, 0);
    grid->addWidget(T[1], 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("(ideal gas state)"), this), 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("at reference temperature To/K ="), this), 3, 0);
    grid->addWidget(T[2], 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("and ref. pressure po/kPa ="), this), 4, 0);
    grid->addWidget(T[3], 4, 1);
    grid->addWidget(bz7, 4, 2);
    grid->addWidget(opt_HNull[1], 5, 0, 1, 4);
    grid->addWidget(opt_HNull[2], 6, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Surrounding conditions (for exergy only):"), this), 7, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("T(surr)/K ="), this), 8, 0);
    grid->addWidget(T[4], 8, 1);
    grid->addWidget(new QLabel(QStringLiteral("p(surr)/kPa ="), this), 9, 0);
    grid->addWidget(T[5], 9, 1);

    cmdRefHelp = new QPushButton(QStringLiteral("Hilfe"), this);
    ESC = new QPushButton(QStringLiteral("Cancel <Esc>"), this);
    OK = new QPushButton(QStringLiteral("OK"), this);
    grid->addWidget(cmdRefHelp, 10, 0);
    grid->addWidget(ESC, 10, 1);
    grid->addWidget(OK, 10, 2);
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(ESC, &QPushButton::clicked, this, [this] { ESC_Click(); });
    connect(cmdRefHelp, &QPushButton::clicked, this, [] { ShowHelpContext(HelpContext); });
    new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { ESC_Click(); });

    RegisterWorkingWindow(WindowName, this);
    Form_Load();
}

frmReferenz::~frmReferenz()
{
    Instance.unload(this);
}

// The order matters: the unit factor and a proposed po must be set before the boxes are filled,
// and the kind of reference state is applied last because it can overwrite both.
void frmReferenz::Form_Load()
{

    // Only kJ/kmol and kJ/kg are offered; the bases divided by R or R T show as kJ/kmol.
    const bool specific = EnergyUnit == EnergyUnitSpecific && CurSubstance.M > 0;
    // With M = 18 kg/kmol a stored 36000 kJ/kmol is shown as 2000 kJ/kg, and OK_Click divides by
    // the same factor to get back. Without a positive M the display stays in kJ/kmol, which avoids
    // a division by zero.
    unitFactor_ = specific ? 1.0 / CurSubstance.M : 1.0;
    opt_HNull[0]->setText(specific ? QStringLiteral("h /(kJ/kg)") : QStringLiteral("h /(kJ/kmol)"));
    Label1->setText(specific ? QStringLiteral("s /(kJ/(kg K))") : QStringLiteral("s /(kJ/kmol/K)"));

    // A saturation pressure at To exists only below the critical temperature, so the hint is
    // hidden otherwise.
    bz7->setVisible(!VirialMode && static_cast<float>(CurSubstance.Tc) > RefT);
    // Zero stands for a reference pressure that has not been set.
    if (RefP == 0)
        RefP = ProposedReferencePressure(RefT); // kept also when the window is cancelled
    showReferenceValues();
    T[4]->setText(ValueInForceText(ReferenceValue::AmbientT));
    T[5]->setText(ValueInForceText(ReferenceValue::AmbientP));

    // Zero means that the substance has no such value. The formation option needs DHf and DGf, the
    // conventional one S0 and DHf.
    opt_HNull[1]->setEnabled(CurSubstance.DHf != 0 && CurSubstance.DGf != 0);
    opt_HNull[2]->setEnabled(CurSubstance.S0 != 0 && CurSubstance.DHf != 0);
    // Stays 0, the user-defined state, when RefMode matches none of the three options; RefMode 10,
    // for instance, gives index 1.
    int stored = 0;
    for (int i = 0; i < 3; ++i)
        if (RefModeOfOption[i] == RefMode)
            stored = i;
    // A stored kind is shown selected even when its data are missing.
    opt_HNull[stored]->setChecked(true);
    // For a stored formation state this resets the reference variables as soon as the window
    // opens.
    opt_HNull_Click(stored);
}

// Rewrites the first four boxes from the stored values, so entries in them that were not confirmed
// disappear. The surroundings are left alone.
void frmReferenz::showReferenceValues()
{
    T[0]->setText(SingleText(RefH * unitFactor_));
    T[1]->setText(SingleText(RefS * unitFactor_));
    T[2]->setText(ValueInForceText(ReferenceValue::RefT));
    T[3]->setText(ValueInForceText(ReferenceValue::RefP));
}

// Called for a click and once on loading. Kinds 0 and 2 leave the stored state as it is.
void frmReferenz::opt_HNull_Click(int index)
{
    if (index == 1) { // formation quantities: a fixed reference state, set at once
        RefH = 0;
        RefS = 0;
        RefT = FormationReferenceT;
        RefP = static_cast<float>(NormalPressure);
    }
    showReferenceValues();
    // To, po, h and s can be typed for the user-defined kind alone; T[4] and T[5] stay open for
    // all three.
    for (int i = 0; i < 4; ++i)
        T[i]->setEnabled(index == 0);
}

// A refused value is named with its box and its rule; the box shows the value in force
// again, selected for the correction, and nothing is stored.
bool frmReferenz::referenceBoxesAllowed()
{
    // Stops at the first refusal, so the user gets one message at a time, in the order of the
    // table.
    for (const ReferenceBox& box : ReferenceBoxes) {
        QLineEdit* edit = T[box.index];
        const std::string refusal = ReferenceValueRefusal(box.value, BoxValue(edit));
        if (refusal.empty())
            continue;
        Ui().message(std::string(box.name) + " = " + edit->text().trimmed().toStdString() + " is not possible:\r\n"
                         + refusal + ".",
                     "INPUT ERROR", MsgIcon::Critical);
        // The old value is still in force, because OK_Click stores nothing before this check has
        // passed.
        edit->setText(ValueInForceText(box.value));
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    return true;
}

// Either everything is stored or nothing: the check comes before the first assignment.
void frmReferenz::OK_Click()
{
    if (!referenceBoxesAllowed())
        return;
    // Undoes the factor of showReferenceValues. unitFactor_ is 1 or 1/M with M above zero, so the
    // division is defined.
    RefH = BoxValue(T[0]) / unitFactor_;
    RefS = BoxValue(T[1]) / unitFactor_;
    RefT = static_cast<float>(BoxValue(T[2]));
    RefP = static_cast<float>(BoxValue(T[3]));
    AmbientT = BoxValue(T[4]);
    AmbientP = BoxValue(T[5]);
    for (int i = 0; i < 3; ++i)
        if (opt_HNull[i]->isChecked())
            RefMode = RefModeOfOption[i];
    close();
}

void frmReferenz::ESC_Click()
{
    close();
}

// Moves in index order and wraps round: from 5 it goes to (5 + 1) % 6 = 0. If that box is
// disabled, as h is outside the user-defined kind, the focus stays where it is.
void frmReferenz::moveFocusFrom(int index)
{
    QLineEdit* next = T[(index + 1) % 6];
    if (next->isEnabled())
        next->setFocus();
}

void frmReferenz::closeEvent(QCloseEvent* event)
{
    StoreWindowPosition(this, WindowName.toStdString());
    event->accept();
    // Done here because the deletion that follows a close is deferred; the destructor then repeats
    // it.
    Instance.unload(this);
}

frmReferenz& ShowReferenceState()
{
    return Instance.showWorkingAtStoredPlace([] { return new frmReferenz(); });
}

frmReferenz* LoadedReferenceState()
{
    return Instance.get();
}
