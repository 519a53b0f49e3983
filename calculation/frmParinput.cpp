#include "calculation/frmParinput.h"

#include "calculation/CalcBatch.h"
#include "calculation/CalculationData.h"
#include "calculation/CalculationServices.h"
#include "calculation/DialogGeometry.h"
#include "calculation/TypedValues.h"
#include "calculation/frmKessel.h"
#include "calculation/frmQCalcOut.h"
#include "common/NumericBoxFilter.h"
#include "calculation/WindowInstance.h"
#include "common/WindowPlacement.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <array>

// Label and tool tips of the density field, by volume unit (molar, specific, reduced): the
// dialog's loading and the choice of "Rho" or "V" word them slightly differently.
struct DensityFieldTexts {
    const char* volumeLabels[3];
    const char* volumeTips[3];
    const char* densityTip;
};

namespace {

WindowInstance<frmParinput> Instance(QStringLiteral("frmParinput"));

constexpr int ModeReferencePoint = 4;
constexpr int ModeTank = 33;
constexpr int ModeDirectFirst = 100; // 100 + CalcType: the state of one calculation

// Places of the controls, twips.
constexpr int DialogWidth = 4400, DialogHeight = 3850;
constexpr int CompactRise = 1000;        // rows moved up for the types with few fields
constexpr int FieldLeft = 1900, FieldTop = 1200, FieldStep = 360, FieldWidth = 1200, FieldHeight = 300;
constexpr int LabelLeft = 400, LabelWidth = 1500;
constexpr int LockedShift = 200;         // the locked (derived) tank field stands right of its place
constexpr int AmountFrameLeft = 3350, AmountFrameWidth = 450, AmountFrameAbove = 110;
constexpr int ButtonsAboveBottom = 1150, ButtonHeight = 400;

// The fields of the tank: volume, mass, amount of substance, temperature.
constexpr int TankV = 0, TankM = 1, TankN = 2, TankT = 3;
constexpr int DensityField = 2;

const QColor LightGreen(192, 255, 192), LightYellow(255, 255, 192), White(255, 255, 255);

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string SingleText(double value)
{
    return Str(static_cast<float>(value));
}

// Types whose input needs at most two rows: their rows move up and the dialog is lower.
bool CompactRows(int type)
{
    return !(type < 2 || type == 3 || type == 13);
}

// The fields that the direct calculation of a type shows: T, p, density (or volume), rho(L).
std::array<bool, 4> DirectFields(int type)
{
    switch (type) {
    case 1: return {true, false, true, false};
    case 2: return {true, false, false, true};
    case 3: case 8: return {true, true, false, false};
    case 5: case 7: return {false, true, false, false};
    case 13: return {false, true, true, false};
    default:
        if (type == 4 || type == 6 || type == 11 || (type >= 14 && type <= 24))
            return {true, false, false, false};
        return {true, true, true, true};
    }
}

// The 48 x 48 picture of a tank: a circle, vapour above and liquid below, on a pedestal.
QPixmap TankIcon()
{
    QPixmap icon(48, 48);
    icon.fill(::Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0, 0, 0));
    p.setBrush(QColor(128, 128, 128));
    p.drawPolygon(QPolygon({QPoint(24, 24), QPoint(10, 46), QPoint(38, 46)}));
    p.setBrush(QColor(255, 255, 0));
    p.drawChord(QRect(6, 4, 36, 36), 0, 180 * 16);
    p.setBrush(QColor(0, 255, 255));
    p.drawChord(QRect(6, 4, 36, 36), 180 * 16, 180 * 16);
    return icon;
}

constexpr DensityFieldTexts LoadingTexts{
    {" V/m^3/kmol = ", "  V/m^3/kg  = ", "  V/(m^3/m^3)= "},
    {" Input molar volume, cf. \"Options\"", " Input specific volume, cf. \"Options\" ",
     " Input reduced volume, cf. \"Options\" "},
    " Input density kg/m^3 ",
};
constexpr DensityFieldTexts ChoosingTexts{
    {" V/m^3/kmol = ", "  V/m^3/kg  = ", " V/(m^3/m^3) = "},
    {"Input of the molar volume, cf. \"Options\"", " Input specific volume, cf. \"Options\"  ",
     " Input reduced volume, cf. \"Options\" "},
    "",
};

void SetLocked(QLineEdit* box, bool locked)
{
    box->setReadOnly(locked);
    SetBackground(box, locked ? LightYellow : White);
}

// The next input is typed here at once: the dialog shows above the result window and the tank
// view, where it hides nothing of them.
frmParinput& ShowAboveCalculation()
{
    return ShowAboveCalculationWindows(Instance, [] { return new frmParinput(); });
}

} // namespace

frmParinput::frmParinput(QWidget* parent) : QDialog(parent)
{
    setObjectName(Instance.name());
    setAttribute(::Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral(" Input for Virial Coefficient"));
    mode_ = ParInputMode;

    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(8);
    const char* designLabels[4] = {"b0        = ", "b1        =", "b2        =", "rho(V)ref ="};
    for (int i = 0; i < 4; ++i) {
        Bz[i] = new QLabel(QString::fromLatin1(designLabels[i]), this);
        Bz[i]->setObjectName(QStringLiteral("Bz%1").arg(i));
        Bz[i]->setFont(fixed);
        SetTwipsGeometry(Bz[i], LabelLeft, FieldTop + i * FieldStep, LabelWidth, FieldHeight);
        par[i] = new QLineEdit(this);
        par[i]->setObjectName(QStringLiteral("par%1").arg(i));
        SetTwipsGeometry(par[i], FieldLeft, FieldTop + i * FieldStep, FieldWidth, FieldHeight);
        new NumericBoxFilter(par[i], [this, i] { moveFocusFrom(i); });
        connect(par[i], &QLineEdit::textChanged, this, [this, i] { par_Change(i); });
    }

    fraRhoVInput = new QGroupBox(QStringLiteral("Input quantity"), this);
    fraRhoVInput->setObjectName(QStringLiteral("fraRhoVInput"));
    SetTwipsGeometry(fraRhoVInput, LabelLeft, 420, 2700, 650);
    auto* rhoV = new QButtonGroup(this);
    const char* rhoVCaptions[2] = {"Rho", "V"};
    for (int i = 0; i < 2; ++i) {
        optRhoV[i] = new QRadioButton(QString::fromLatin1(rhoVCaptions[i]), fraRhoVInput);
        optRhoV[i]->setObjectName(QStringLiteral("optRhoV%1").arg(i));
        SetTwipsGeometry(optRhoV[i], 250 + 1200 * i, 250, 1000, 330);
        rhoV->addButton(optRhoV[i], i);
        connect(optRhoV[i], &QRadioButton::clicked, this, [this, i] { optRhoV_Click(i); });
    }

    fram_n = new QFrame(this);
    fram_n->setObjectName(QStringLiteral("fram_n"));
    fram_n->setFrameShape(QFrame::Box);
    auto* amount = new QButtonGroup(this);
    const char* amountTips[2] = {" Input selection Mass ", " Input selection Amount of substance "};
    for (int i = 0; i < 2; ++i) {
        optm_n[i] = new QRadioButton(fram_n);
        optm_n[i]->setObjectName(QStringLiteral("optm_n%1").arg(i));
        optm_n[i]->setToolTip(QString::fromLatin1(amountTips[i]));
        SetTwipsGeometry(optm_n[i], 100, AmountFrameAbove + i * FieldStep, 300, FieldHeight);
        amount->addButton(optm_n[i], i);
        connect(optm_n[i], &QRadioButton::clicked, this, [this, i] { optm_n_Click(i); });
    }

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(TankIcon());
    SetTwipsGeometry(Picture1, 120, 600, 732, 732);

    cmdClose = new QPushButton(QStringLiteral("End calculation <Esc>"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setToolTip(QStringLiteral(" ... closes the input and result window "));
    cmdParameter_OK = new QPushButton(this);
    cmdParameter_OK->setObjectName(QStringLiteral("cmdParameter_OK"));
    SetBackground(cmdParameter_OK, LightGreen);
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdParameter_OK, &QPushButton::clicked, this, [this] { cmdParameter_OK_Click(); });

    Form_Load();
}

frmParinput::~frmParinput()
{
    Instance.unload(this);
}

void frmParinput::Form_Load()
{
    int height = DialogHeight;
    cmdParameter_OK->setText(QStringLiteral("O.K."));
    fraRhoVInput->hide();
    Picture1->hide();
    fram_n->setVisible(mode_ == ModeTank);

    if (mode_ == ModeReferencePoint)
        loadReferencePoint();
    else if (mode_ == ModeTank)
        loadTank();
    else if (mode_ > ModeDirectFirst)
        loadDirectCalculation();

    int amountFrameTop = FieldTop + FieldStep - AmountFrameAbove;
    if (CompactRows(CalcType)) {
        for (int i = 0; i < 4; ++i) {
            MoveByTwips(par[i], 0, -CompactRise);
            MoveByTwips(Bz[i], 0, -CompactRise);
        }
        amountFrameTop -= CompactRise;
        height -= CompactRise;
    } else if (mode_ > ModeDirectFirst) {
        setUpDensityField();
    }
    SetTwipsGeometry(fram_n, AmountFrameLeft, amountFrameTop, AmountFrameWidth, 2 * FieldStep + 220);

    SetDialogSizeTwips(this, DialogWidth, height);
    const int buttonsTop = height - ButtonsAboveBottom;
    SetTwipsGeometry(cmdClose, 120, buttonsTop, 2100, ButtonHeight);
    SetTwipsGeometry(cmdParameter_OK, 2300, buttonsTop, 1450, ButtonHeight);
}

void frmParinput::loadReferencePoint()
{
    setWindowTitle(QStringLiteral("Input: Reference Point"));
    const char* labels[4] = {"        T/K = ", "  p(LV)/kPa = ", "rho(L)/kg/m^3= ", "rho_V/kg/m^3= "};
    for (int i = 0; i < 4; ++i) {
        Bz[i]->setText(QString::fromLatin1(labels[i]));
        setText(i, Str(RefPoint[static_cast<std::size_t>(i)]));
    }
}

void frmParinput::loadTank()
{
    setWindowTitle(GlobalCalculation ? QStringLiteral("Tank calculation (\"GLOBAL\")")
                                     : QStringLiteral("Tank calculation (\"PARTIAL\")"));
    Picture1->show();
    cmdParameter_OK->setText(QStringLiteral("Calculate"));
    const char* labels[4] = {"      V/m^3   ", "      m/kg    ", "      n/kmol  ", "      T/K     "};
    for (int i = 0; i < 4; ++i)
        Bz[i]->setText(QString::fromLatin1(labels[i]));
    const int byAmount = TankInputByAmount ? 1 : 0;
    optm_n[byAmount]->setChecked(true);
    optm_n_Click(byAmount);
    // Each filling recomputes the derived field, so the amount follows the stored mass,
    // and with input by amount both start at 0.
    par[TankV]->setText(Text(Str(TankVolume)));
    par[TankM]->setText(Text(Str(TankMass)));
    par[TankN]->setText(Text(Str(0)));
    par[TankT]->setText(Text(Str(TankTemperature)));
}

void frmParinput::loadDirectCalculation()
{
    setWindowTitle(QStringLiteral("Input \"Direct calculation\" "));
    cmdParameter_OK->setText(QStringLiteral("&Calculate"));
    Bz[0]->setText(QStringLiteral("        T/K = "));
    Bz[1]->setText(QStringLiteral("      p/kPa = "));
    if (CalcType == 2)
        Bz[3]->setText(QStringLiteral("rho(L)/kg/m^3= "));
    const std::array<bool, 4> shown = DirectFields(CalcType);
    for (int i = 0; i < 4; ++i) {
        par[i]->setVisible(shown[static_cast<std::size_t>(i)]);
        Bz[i]->setVisible(shown[static_cast<std::size_t>(i)]);
    }
    fraRhoVInput->setVisible(CalcType == 1 || CalcType == 13);
    if (ExpData.empty())
        ExpData.resize(1);
    setText(0, SingleText(ExpData[0].T));
    setText(1, SingleText(ExpData[0].P));
    setText(3, Str(ExpData[0].RhoL));
}

void frmParinput::setDensityLabel(const char* label, const char* toolTip)
{
    Bz[DensityField]->setText(QString::fromLatin1(label));
    Bz[DensityField]->setToolTip(QString::fromLatin1(toolTip));
    par[DensityField]->setToolTip(QString::fromLatin1(toolTip));
}

void frmParinput::setUpDensityField()
{
    optRhoV[ParInputRhoV ? 1 : 0]->setChecked(true);
    optRhoV[0]->setToolTip(QStringLiteral(" Input density kg/m^3 "));
    optRhoV[1]->setToolTip(QString());
    showDensityField(LoadingTexts);
}

void frmParinput::optRhoV_Click(int index)
{
    ParInputRhoV = index == 1;
    showDensityField(ChoosingTexts);
}

// Field (2) with the density of row 0, or with the volume in the unit of VolumeUnit.
void frmParinput::showDensityField(const DensityFieldTexts& texts)
{
    const float rhoV = ExpData.empty() ? 0.0f : ExpData[0].RhoV;
    if (!ParInputRhoV) {
        setDensityLabel(" rho/kg/m^3 = ", texts.densityTip);
        setText(DensityField, Str(rhoV));
        return;
    }
    const int unit = VolumeUnit == 1 || VolumeUnit == 2 ? VolumeUnit : 0;
    setDensityLabel(texts.volumeLabels[unit], texts.volumeTips[unit]);
    if (unit == 0)
        optRhoV[1]->setToolTip(QString::fromLatin1(texts.volumeTips[0]));
    if (rhoV > 0)
        setText(DensityField, SingleText(CurSubstance.M / rhoV * VolumeFactor));
}

void frmParinput::optm_n_Click(int index)
{
    TankInputByAmount = index == 1;
    QLineEdit* derived = par[TankInputByAmount ? TankM : TankN];
    QLineEdit* typed = par[TankInputByAmount ? TankN : TankM];
    SetLocked(derived, true);
    SetLocked(typed, false);
    derived->move(par[TankV]->x() + TwipsToPixels(LockedShift, this), derived->y());
    typed->move(par[TankV]->x(), typed->y());
}

void frmParinput::setText(int index, const std::string& text)
{
    const QString value = Text(text);
    if (par[index]->text() != value)
        par[index]->setText(value);
}

void frmParinput::par_Change(int index)
{
    if (changing_)
        return;
    changing_ = true;
    if (mode_ == ModeTank) {
        const double M = CurSubstance.M;
        if (TankInputByAmount)
            setText(TankM, SingleText(Val(par[TankN]->text().toStdString()) * M));
        else if (M != 0)
            setText(TankN, SingleText(Val(par[TankM]->text().toStdString()) / M));
        else
            setText(TankN, ""); // no molar mass: no amount
    } else if (mode_ > ModeDirectFirst && index == DensityField && !ExpData.empty()) {
        // Only the direct calculation's density belongs to row 0; the reference point's
        // rho(L) in the same field must not overwrite it.
        const double value = Val(par[DensityField]->text().toStdString());
        if (!ParInputRhoV)
            ExpData[0].RhoV = static_cast<float>(value);
        else if (value > 0)
            ExpData[0].RhoV = static_cast<float>(CurSubstance.M / (value / VolumeFactor));
    }
    changing_ = false;
}

// Enter goes on to the next input; a locked box (the tank's derived mass or amount) takes
// no typing, so a value typed there would be lost: it is passed by.
void frmParinput::moveFocusFrom(int index)
{
    for (int step = 1; step <= 4; ++step) {
        QLineEdit* next = par[(index + step) % 4];
        if (next->isVisible() && !next->isReadOnly()) {
            next->setFocus();
            return;
        }
    }
}

// Every box the user sees holds a value the calculation can take; the first that does not
// is refused by its name and gets the keyboard, its text selected for the correction.
bool frmParinput::shownFieldsAccepted()
{
    for (int i = 0; i < 4; ++i) {
        if (par[i]->isHidden())
            continue;
        const std::string refusal = TypedValueRefusal(Bz[i]->text().toStdString(), par[i]->text().toStdString());
        if (refusal.empty())
            continue;
        par[i]->setFocus();
        par[i]->selectAll();
        ShowTypedValueRefusal(refusal);
        return false;
    }
    return true;
}

void frmParinput::cmdParameter_OK_Click()
{
    if (mode_ != ModeReferencePoint && mode_ != ModeTank && mode_ <= ModeDirectFirst)
        return;
    if (!shownFieldsAccepted())
        return;
    // The hidden boxes store what they hold as well.
    double values[4] = {};
    for (int i = 0; i < 4; ++i)
        values[i] = Val(par[i]->text().toStdString());

    if (mode_ == ModeReferencePoint) {
        for (int i = 0; i < 4; ++i)
            RefPoint[static_cast<std::size_t>(i)] = static_cast<float>(values[i]);
        close();
    } else if (mode_ == ModeTank) {
        calculateTank(values);
    } else {
        calculateState(values);
    }
}

void frmParinput::calculateTank(const double values[4])
{
    TankVolume = static_cast<float>(values[TankV]);
    TankMass = static_cast<float>(values[TankM]);
    TankTemperature = static_cast<float>(values[TankT]);
    EnsureResultRows();
    const BatchOutcome tank = RunCalcBatch(0, "");
    if (tank.status == "EXIT")
        return;
    TankPressure = static_cast<float>(tank.result);
    TankFillLevel = tank.percent;
    TankStatus = tank.status;
    // A result window open from the tank before shows this tank's report, not that one's.
    ShowResultWindow().ShowCalcOutView();
    ShowTankView();
    ShowAboveCalculation();
}

void frmParinput::calculateState(const double values[4])
{
    if (ExpData.empty())
        ExpData.resize(1);
    ExpDataRec& row = ExpData[0];
    row.T = values[0];
    row.P = values[1];
    row.RhoV = static_cast<float>(ParInputRhoV && values[DensityField] != 0
                                      ? CurSubstance.M / (values[DensityField] / VolumeFactor)
                                      : values[DensityField]);
    row.RhoL = static_cast<float>(values[3]);
    EnsureResultRows();
    RunCalcBatch(0, "");
    ShowResultWindow().ShowCalcOutView();
    ShowAboveCalculation();
}

void frmParinput::cmdClose_Click()
{
    close();
    if (frmQCalcOut* window = LoadedResultWindow())
        window->close();
    if (frmKessel* tank = LoadedTankView())
        tank->close();
    Ui().unloadWindow("frmIsoCalc");
}

void frmParinput::reject()
{
    cmdClose_Click();
}

void frmParinput::closeEvent(QCloseEvent* event)
{
    StoreWindowPosition(this, Instance.key());
    Instance.unload(this);
    event->accept();
}

// The dialog comes up as the active window: without a box of its own to type into (the
// first box is hidden for a given p) the keys would go nowhere.
frmParinput& ShowDirectInput()
{
    UnloadDirectInput();
    frmParinput& dialog = ShowAboveCalculation();
    for (QLineEdit* field : dialog.par) {
        if (!field->isHidden()) {
            field->setFocus();
            break;
        }
    }
    return dialog;
}

frmParinput* LoadedDirectInput()
{
    return Instance.get();
}

void UnloadDirectInput()
{
    if (frmParinput* dialog = Instance.get())
        dialog->close();
}
