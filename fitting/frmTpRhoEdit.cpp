/*
 * Lets the user type, edit, load, paste, sort and hand on a table of measured rows with six
 * quantities each. The rows live outside the window in the shared array ExpData, elements 1 to
 * ExpDataCount, and the grid draws straight from it through callbacks. Typed text passes from the
 * boxes through y_Change into InputValues in K, kPa and kg/m^3, and OKinput_Click writes these
 * into a row. A handler that changes rows then redraws the grid, and calls RefreshExpGrid for the
 * y options and green columns and EnableExpButtons when the row count may have changed.
 */
#include "fitting/frmTpRhoEdit.h"

#include "common/NumericBoxFilter.h"
#include "common/ScreenFit.h"
#include "common/ShellData.h"
#include "common/WindowPlacement.h"
#include "diagram2d/Diagram.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"
#include "fitting/DataEditorServices.h"
#include "fitting/EditorWidgets.h"
#include "fitting/XYFile.h"
#include "fitting/frmQFitting.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// One key for the object name, the list of working windows and the stored position, so the calls
// that use it must agree.
const QString WindowName = QStringLiteral("frmTpRhoEdit");
constexpr int WindowWidth = 12400, WindowHeight = 9280; // twips
constexpr int DataEditorButton = 22;
constexpr int TColumn = ExpFirstValueColumn;
// In twips: 500 for the line number, 400 for the off mark, then 1500 for each of the six
// quantities. The heading strips in buildGridArea repeat these figures, so a change here has to be
// made there too.
const std::vector<int> ColumnWidths{500, 400, 1500, 1500, 1500, 1500, 1500, 1500};

// A QPointer turns null by itself once the window is deleted, so no dangling pointer is left
// behind.
QPointer<frmTpRhoEdit> Instance;

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

QLabel* Label(QWidget* parent, const QString& name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QString Trimmed(const std::string& text)
{
    return Q(text).trimmed();
}

} // namespace

// Closing deletes the window, but the rows outlive it in ExpData. Form_Load fills and checks
// controls, so buildControls has to run first.
frmTpRhoEdit::frmTpRhoEdit(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(WindowName);
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    Form_Load();
}

frmTpRhoEdit::~frmTpRhoEdit()
{
    UnregisterWorkingWindow(WindowName, this);
}

// ---- Building the window ----

void frmTpRhoEdit::buildControls()
{
    auto* content = new QWidget(this);
    ScrollWholeWindow(this, content); // on a screen too small for the window
    auto* main = new QVBoxLayout(content);
    main->setContentsMargins(6, 6, 6, 6);
    main->addWidget(buildInputArea());
    auto* middle = new QHBoxLayout;
    middle->addWidget(buildGridArea(), 1);
    middle->addWidget(buildButtonColumn());
    main->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    fraXYComment = CommentFrame(this, QStringLiteral("Optional comment for BAQ or XY file resp."), txtComment);
    // Each change of the text goes straight to ExpDataComment. Clearing the box from code, as
    // cmdBatchLoad_Click does for an empty table, therefore empties the shared comment as well.
    connect(txtComment, &QLineEdit::textChanged, this, [this] { ExpDataComment = txtComment->text().toStdString(); });
    Edit_OK = EditorButton(this, "Edit_OK", QStringLiteral("Close <Esc>"));
    connect(Edit_OK, &QPushButton::clicked, this, [this] { Edit_OK_Click(); });
    bottom->addWidget(fraXYComment, 1);
    bottom->addWidget(Edit_OK, 0, Qt::AlignBottom);
    main->addLayout(bottom);
}

QWidget* frmTpRhoEdit::buildInputArea()
{
    auto* area = new QWidget(this);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);

    static const std::array<const char*, ExpQuantityCount> names{"Temperature", "Pressure",          "Density",
                                                                 "Density",     "Enth. of vaporiz.", "Heat capacity"};
    static const std::array<const char*, ExpQuantityCount> symbols{"T", " p", "rho_V", "rho_L", "(LV)h", "cp"};
    static const std::array<const char*, ExpQuantityCount> unitLabels{"K",      "kPa",      "kg/m^3",
                                                                      "kg/m^3", " kJ/kmol ", " kJ/(kmol K) "};
    auto* boxes = new QGridLayout;
    boxes->setVerticalSpacing(2);
    for (int i = 0; i < ExpQuantityCount; ++i) {
        lblT0[i] = Label(area, QStringLiteral("lblT0(%1)").arg(i), QString::fromUtf8(names[i]));
        lblT1[i] = Label(area, QStringLiteral("lblT1(%1)").arg(i), QString::fromUtf8(symbols[i]));
        Bz2[i] = Label(area, QStringLiteral("Bz2(%1)").arg(i), QString::fromUtf8(unitLabels[i]));
        y[i] = new QLineEdit(QStringLiteral("0"), area);
        y[i]->setObjectName(QStringLiteral("y(%1)").arg(i));
        FitValueBox(y[i], WidestSingleText); // a line taken for editing shows its values whole
        const bool last = i == ExpQuantityCount - 1;
        // The callback walks through the boxes from temperature to heat capacity, and from the
        // last one it sends the row.
        new NumericBoxFilter(y[i], [this, i, last] {
            if (last)
                OKinput_Click();
            else
                y[i + 1]->setFocus();
        });
        // Lets a complete row be sent from whichever box has the focus, without walking on to the
        // last one.
        new SendKeyFilter(y[i], [this] { OKinput_Click(); });
        connect(y[i], &QLineEdit::textChanged, this, [this, i] { y_Change(i); });
        boxes->addWidget(lblT0[i], i, 0);
        boxes->addWidget(lblT1[i], i, 2);
        boxes->addWidget(y[i], i, 3);
        boxes->addWidget(Bz2[i], i, 4);
    }
    auto* lblDelta = Label(area, QStringLiteral("lblDelta"), QString(QChar(0x0394))); // shown as delta
    // Row 4 is the enthalpy of vaporization. The delta sits in column 1, just left of the symbol
    // "(LV)h", so that the two read as one symbol.
    boxes->addWidget(lblDelta, 4, 1, Qt::AlignRight);
    row->addLayout(boxes);

    auto* units = new QVBoxLayout;
    auto frame = [&](const char* name, const QString& caption) {
        auto* box = new QGroupBox(caption, area);
        box->setObjectName(QString::fromLatin1(name));
        units->addWidget(box);
        return new QHBoxLayout(box);
    };
    QHBoxLayout* tFrame = frame("fraTUnit", QStringLiteral("Temperature unit"));
    const QStringList tCaptions{QStringLiteral(" K"), QStringLiteral("°C")};
    for (int i = 0; i < 2; ++i) {
        opt_T_unit[i] = EditorOption(area, QStringLiteral("opt_T_unit(%1)").arg(i), tCaptions[i]);
        tFrame->addWidget(opt_T_unit[i]);
        // clicked() is emitted for a press by the user but not for setChecked(). Code that checks
        // an option itself, such as Form_Load, must therefore call the handler too. The same holds
        // for the other option groups of this window.
        connect(opt_T_unit[i], &QRadioButton::clicked, this, [this, i] { opt_T_unit_Click(i); });
    }
    QHBoxLayout* pFrame = frame("frapUnit", QStringLiteral("Pressure unit"));
    const QStringList pCaptions{QStringLiteral("kPa"), QStringLiteral("atm"), QStringLiteral("Torr")};
    for (int i = 0; i < 3; ++i) {
        opt_p_Unit[i] = EditorOption(area, QStringLiteral("opt_p_Unit(%1)").arg(i), pCaptions[i]);
        pFrame->addWidget(opt_p_Unit[i]);
        connect(opt_p_Unit[i], &QRadioButton::clicked, this, [this, i] { opt_p_Unit_Click(i); });
    }
    QHBoxLayout* rhoFrame = frame("fraRhoUnit", QStringLiteral("Input quantity"));
    opt_Rho_Unit[0] = EditorOption(area, QStringLiteral("opt_Rho_Unit(0)"), QStringLiteral("rho"));
    opt_Rho_Unit[0]->setToolTip(QStringLiteral(" direct transfer of the input values to the list  "));
    opt_Rho_Unit[1] = EditorOption(area, QStringLiteral("opt_Rho_Unit(1)"), QStringLiteral("V"));
    Label1 = Label(area, QStringLiteral("Label1"), QStringLiteral("n/kmol ="));
    txtMol = new QLineEdit(QStringLiteral(" 1"), area);
    txtMol->setObjectName(QStringLiteral("txtMol"));
    txtMol->setMaximumWidth(TwipsToPixels(900, this));
    new NumericBoxFilter(txtMol, {});
    connect(txtMol, &QLineEdit::textChanged, this, [this] { txtMol_Change(); });
    for (int i = 0; i < 2; ++i) {
        rhoFrame->addWidget(opt_Rho_Unit[i]);
        connect(opt_Rho_Unit[i], &QRadioButton::clicked, this, [this, i] { opt_Rho_Unit_Click(i); });
    }
    rhoFrame->addWidget(Label1);
    rhoFrame->addWidget(txtMol);
    row->addLayout(units);

    auto* send = new QVBoxLayout;
    auto* modes = new QHBoxLayout;
    const QStringList modeCaptions{QStringLiteral("add line"), QStringLiteral("edit line")};
    // A group of their own: their parent also holds the unit frames, whose options would
    // otherwise count among them and keep either of the two from being unchecked.
    auto* modeGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        optInputMode[i] = EditorOption(area, QStringLiteral("optInputMode(%1)").arg(i), modeCaptions[i]);
        modeGroup->addButton(optInputMode[i], i);
        modes->addWidget(optInputMode[i]);
        connect(optInputMode[i], &QRadioButton::clicked, this, [this, i] { optInputMode_Click(i); });
    }
    send->addLayout(modes);
    auto* line = new QHBoxLayout;
    lblKreis = Label(area, QStringLiteral("lblKreis"), QString());
    lblZeile = Label(area, QStringLiteral("lblZeile"), QString());
    line->addWidget(lblKreis);
    line->addWidget(lblZeile, 1);
    send->addLayout(line);
    OKinput = EditorButton(area, "OKinput", QStringLiteral("Send input data to the list <+>"),
                     "...by clicking on this button or by pressing the key \"+\" ");
    connect(OKinput, &QPushButton::clicked, this, [this] { OKinput_Click(); });
    send->addWidget(OKinput);
    cmdAus = EditorButton(area, "cmdAus", QStringLiteral("Line active/inactive"),
                    "...excluding that line from graph and fitting ");
    connect(cmdAus, &QPushButton::clicked, this, [this] { cmdAus_Click(); });
    send->addWidget(cmdAus);
    cmdGraphFunction = EditorButton(area, "cmdGraphFunction", QStringLiteral("Kontroll-Grafik   y=f(T)"),
                              " draw T-y points from the selected column pair - also into an existing chart "
                              "(without data vaildation) ");
    cmdlogGraf = EditorButton(area, "cmdlogGraf", QStringLiteral("Graph of T-p points   ln{p} = f(1/T)"),
                        " selected column pair T-p: to draw points ln(p) versus (1/T) ");
    cmdFitting = EditorButton(area, "cmdFitting", QString(),
                        " sending selected data pair of columns T-y to the fitting module and opening fitting "
                        "module  ");
    // These stay disabled until EnableExpButtons finds enough rows for them.
    for (QPushButton* handOver : {cmdGraphFunction, cmdlogGraf, cmdFitting}) {
        handOver->setEnabled(false);
        send->addWidget(handOver);
    }
    connect(cmdFitting, &QPushButton::clicked, this, [this] { cmdFitting_Click(); });
    connect(cmdGraphFunction, &QPushButton::clicked, this, [this] { cmdGraphFunction_Click(); });
    connect(cmdlogGraf, &QPushButton::clicked, this, [this] { cmdlogGraf_Click(); });
    send->addStretch(1);
    row->addLayout(send);
    return area;
}

QWidget* frmTpRhoEdit::buildGridArea()
{
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* B70 = Label(area, QStringLiteral("B70"), QStringLiteral(" "));
    column->addWidget(B70);

    // Headings and the y-column options above their grid columns.
    auto* headingRows = new QWidget;
    auto* strips = new QVBoxLayout(headingRows);
    strips->setContentsMargins(0, 0, 0, 0);
    strips->setSpacing(0);
    // Lays one row of cells over the grid; widths are in twips and run parallel to cells, so both
    // lists need the same length.
    auto strip = [&](const std::vector<QWidget*>& cells, const std::vector<int>& widths) {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            cells[i]->setFixedWidth(TwipsToPixels(widths[i], this));
            row->addWidget(cells[i]);
        }
        row->addStretch(1);
        strips->addLayout(row);
    };
    auto* selection = Label(area, QStringLiteral("lblTySelection"), QStringLiteral("T-y selection"));
    auto* fitGroup = new QButtonGroup(this);
    std::vector<QWidget*> optionCells{selection};
    for (int k = 1; k <= 5; ++k) {
        optFitFunction[k] = EditorOption(area, QStringLiteral("optFitFunction(%1)").arg(k), QString());
        fitGroup->addButton(optFitFunction[k]);
        connect(optFitFunction[k], &QRadioButton::clicked, this, [this, k] { optFitFunction_Click(k); });
        optionCells.push_back(optFitFunction[k]);
    }
    // The first cell spans line number, off mark and T, 500 + 400 + 1500 = 2400 twips, which puts
    // option k exactly above the grid column of quantity k.
    strip(optionCells, {500 + 400 + 1500, 1500, 1500, 1500, 1500, 1500});

    static const std::array<const char*, ExpQuantityCount> headings{" T/K", " p/kPa  ", " rhoV/(kg/m^3) ",
                                                                    " rhoL/(kg/m^3) ", "delta(LV)h", "cp"};
    auto* lblOff = Label(area, QStringLiteral("lblOff"), QStringLiteral("  #      off"));
    lblOff->setToolTip(QStringLiteral(" the marked data set is deactivatet, not deleted "));
    std::vector<QWidget*> headingCells{lblOff};
    for (int q = 0; q < ExpQuantityCount; ++q)
        headingCells.push_back(Label(area, QStringLiteral("B7(%1)").arg(q), QString::fromUtf8(headings[q])));
    // 900 covers the line number and the off mark together, 500 + 400; the six quantities follow.
    strip(headingCells, {900, 1500, 1500, 1500, 1500, 1500, 1500});

    Grid = new EditorGridView(area);
    EditorGridSource source;
    source.columns = ExpGridColumns;
    source.rowCount = [] { return ExpDataCount; };
    source.cellText = [](int row, int column) { return ExpCellText(row, column, Ui().decimalSeparator()); };
    // The row passed to these callbacks indexes ExpData directly and so counts from 1. Model
    // indexes and marked blocks count from 0, and the handlers below add 1 to them.
    source.inactive = [](int row) { return ExpData[row].Off; };
    source.setInactive = [this](int row, bool inactive) {
        CurrentLine = row;
        ExpData[row].Off = inactive;
    };
    source.background = [this](int column) { return greenColumns_[column] ? LightGreen : QColor(Qt::white); };
    EditorGridActions actions;
    actions.copy = [this] { cmdClipboard_Click(); };
    actions.paste = [this] { cmdClipEinfuegen_Click(); };
    actions.erase = [this] { cmdEraseSelected_Click(); };
    actions.rowTaken = [this] { Grid_Click(); };
    // Typing in a cell comes in two stages: cellTyped notes that an edit has begun, storeCell
    // receives the finished text and writes the value.
    actions.keyTyped = [this](const QModelIndex& index) { cellTyped(index); };
    actions.enterTyped = [this](const QModelIndex& index, const QString& text) { storeCell(index, text); };
    model_ = SetUpEditorGrid(Grid, source, ColumnWidths, 1, actions);
    column->addWidget(HeadingsOverGrid(headingRows, Grid));
    column->addWidget(Grid, 1);
    return area;
}

QWidget* frmTpRhoEdit::buildButtonColumn()
{
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    // Takes the member pointer by reference, so that creating a button also sets the field through
    // which EnableExpButtons later reaches it.
    auto add = [&](QPushButton*& button, const char* name, const char* caption, const char* tip,
                   void (frmTpRhoEdit::*handler)()) { button = AddEditorButton(column, this, name, caption, tip, handler); };
    add(cmdBatchLoad, "cmdBatchLoad", "Load a file *.BAQ", nullptr, &frmTpRhoEdit::cmdBatchLoad_Click);
    add(cmdBatchAdd, "cmdBatchAdd", "Insert a File *.BAQ", " inserts more T-p-rho data ",
        &frmTpRhoEdit::cmdBatchAdd_Click);
    add(cmdBatchSave, "cmdBatchSave", "Save as *.BAQ", "... as a ORVA-specific text file *.BAQ ",
        &frmTpRhoEdit::cmdBatchSave_Click);
    add(cmdSaveXY, "cmdSaveXY", "Save as *.XY",
        " selected data pair T-y: write text file *.XY; viewer: XY editor", &frmTpRhoEdit::cmdSaveXY_Click);
    add(cmdPrintTpVListe, "cmdPrintTpVListe", "Print table", nullptr, &frmTpRhoEdit::cmdPrintTpVListe_Click);
    column->addSpacing(8);
    add(cmdClipEinfuegen, "cmdClipEinfuegen", "Insert clipboard content", "...at the marked position ",
        &frmTpRhoEdit::cmdClipEinfuegen_Click);
    add(cmdErase, "cmdErase", "Remove marked lines", nullptr, &frmTpRhoEdit::cmdErase_Click);
    column->addSpacing(8);
    add(TSort, "TSort", "T-Sorting", " table is sorted by ascending temperature ", &frmTpRhoEdit::TSort_Click);
    add(pSort, "pSort", "p-Sorting", " table is sorted by ascending pressure ", &frmTpRhoEdit::pSort_Click);
    // Pressed by the main window's grid pop-up menu.
    add(cmdClipboard, "cmdClipboard", "cmdClipboard", nullptr, &frmTpRhoEdit::cmdClipboard_Click);
    add(cmdEraseSelected, "cmdEraseSelected", "cmdEraseSelected", nullptr, &frmTpRhoEdit::cmdEraseSelected_Click);
    // Hidden buttons still answer a click() from code as long as they are enabled, so neither of
    // the two may be disabled.
    cmdClipboard->hide();
    cmdEraseSelected->hide();
    column->addStretch(1);
    return area;
}

// ---- Opening, activation, closing ----

void frmTpRhoEdit::Form_Load()
{
    SetExpDataCount(std::max(ExpDataCount, 0)); // every counted row exists
    for (QLineEdit* box : y)
        box->setText(QStringLiteral("0"));
    CurrentLine = 1;
    ExpDataDirty = false;
    setWindowTitle(QStringLiteral("exper. data ") + Trimmed(CurSubstance.Name) + QStringLiteral(", input/edit (file ") +
                   Trimmed(ProjectExpDataFile) + QStringLiteral(")"));

    AmountN = 1.0;
    lblKreis->setText(QString(QChar(0x2022)));
    // Column 0 is the temperature, the x of each pair, so a remembered y column outside 1 to 5
    // falls back to 1, the pressure.
    if (FitYColumn < 1 || FitYColumn > 5)
        FitYColumn = 1;
    optFitFunction[FitYColumn]->setChecked(true);
    optFitFunction_Click(FitYColumn);

    txtComment->setText(Q(ExpDataComment));
    opt_T_unit[0]->setChecked(true);
    opt_T_unit_Click(0);
    opt_p_Unit[0]->setChecked(true);
    opt_p_Unit_Click(0);
    opt_Rho_Unit[0]->setChecked(true);
    opt_Rho_Unit_Click(0);
    cmdFitting->setText(QStringLiteral(" send data\n   to  fitting"));

    if (ExpDataCount > 0) {
        optInputMode_Click(0);
    } else {
        // An empty table sets BatchInputMode, which leads the second branch below to show an empty
        // grid in add mode.
        BatchInputMode = true;
        optInputMode_Click(1);
        lblZeile->setText(QStringLiteral("line 1"));
    }
    EnableExpButtons();
    // RefreshExpGrid may check another y option and call optFitFunction_Click. The flag makes that
    // call return before it changes FitYColumn. The handler clears the flag when it uses it; the
    // line after the refresh clears it when no such call came.
    SuppressFitColumnClick = true;
    RefreshExpGrid();
    SuppressFitColumnClick = false;

    if (BatchInputMode) {
        SetExpDataCount(0);
        optInputMode_Click(0);
        showEmptyList();
    } else {
        optInputMode_Click(1);
        FillExpGrid();
    }
    // Puts the current row into the boxes; with an empty table it returns at once and the boxes
    // keep their contents.
    Grid_Click();
}

void frmTpRhoEdit::Form_Activate()
{
    // Volume input rests on rho = M n / V and needs a molar mass, so the option is offered only
    // for M above 0. This runs at each activation, so a substance changed in the meantime is taken
    // into account.
    opt_Rho_Unit[1]->setEnabled(CurSubstance.M > 0);
    opt_Rho_Unit[1]->setToolTip(
        QStringLiteral(" applying the input value after conversion rho = M n / V (molar mass M/(kg/kmol)= ") +
        Q(Format(CurSubstance.M, "####.##", '.')) + QStringLiteral(") "));
    RefreshExpGrid();
}

bool frmTpRhoEdit::event(QEvent* event)
{
    // The event is still passed on to QWidget, which needs it for its own activation handling.
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

void frmTpRhoEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Esc takes the same path as the button, including the question about unsaved rows.
        Edit_OK_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmTpRhoEdit::Edit_OK_Click()
{
    // The question has to come before close(), because closeEvent accepts without asking. If the
    // user cancels it or the save fails, the window stays open.
    if (OfferToSaveExpData())
        close();
}

// Every way of closing: the main window's data items follow the rows, the position is kept.
void frmTpRhoEdit::closeEvent(QCloseEvent* event)
{
    enableDataEditItems();
    StoreWindowPosition(this, WindowName.toStdString());
    // With WA_DeleteOnClose the object is deleted later, from the event loop. Clearing the pointer
    // now keeps LoadedExpDataEditor from returning a window that is already closing.
    if (Instance == this)
        Instance.clear();
    event->accept();
}

void frmTpRhoEdit::enableDataEditItems()
{
    Ui().enableMenuItem("mnuData_BatchEdit", ExpDataCount > 0);
    Ui().enableToolbarButton(DataEditorButton, ExpDataCount > 0);
}

// ---- Input boxes and units ----

void frmTpRhoEdit::y_Change(int index)
{
    // Converts the typed number from the unit chosen at this moment, so InputValues does not
    // depend on the units shown. Enthalpy and heat capacity have no unit choice and are taken as
    // typed.
    const double v = Val(y[index]->text().toStdString());
    switch (index) {
    case 0: InputValues[0] = TemperatureInKelvin(v, temperatureUnit_); break;
    case 1: InputValues[1] = PressureInKPa(v, pressureUnit_); break;
    case 2:
    case 3: InputValues[index] = volumeInput_ ? DensityFromVolume(v, CurSubstance.M, AmountN) : v; break;
    default: InputValues[index] = v; break;
    }
}

void frmTpRhoEdit::setBoxText(int quantity, double value, bool single)
{
    // A changed text fires textChanged and so runs y_Change, which reads the number back into
    // InputValues. The unit fields must therefore be set before this call. With single set, the
    // value is cut to float, about seven significant digits, and InputValues takes over that
    // rounded number.
    y[quantity]->setText(Q(single ? Str(static_cast<float>(value)) : Str(value)));
}

void frmTpRhoEdit::opt_T_unit_Click(int index)
{
    // The unit changes before the box does. For 300 K the box turns to 26.85, and y_Change reads
    // that as °C and gets 300 K again; with the old unit still set it would store 26.85 K.
    temperatureUnit_ = index == 1 ? TemperatureUnit::Celsius : TemperatureUnit::Kelvin;
    Bz2[0]->setText(index == 1 ? QStringLiteral("°C") : QStringLiteral("K"));
    setBoxText(0, TemperatureShown(InputValues[0], temperatureUnit_), false);
}

void frmTpRhoEdit::opt_p_Unit_Click(int index)
{
    // Units and labels follow the order of the option buttons: 0 kPa, 1 atm, 2 Torr.
    static const std::array<PressureUnit, 3> units{PressureUnit::KPa, PressureUnit::Atm, PressureUnit::Torr};
    static const QStringList labels{QStringLiteral("kPa"), QStringLiteral("atm"), QStringLiteral("Torr")};
    pressureUnit_ = units[index];
    Bz2[1]->setText(labels[index]);
    // InputValues stays in kPa, and only the shown figure is converted: 101.325 kPa appears as 1
    // under atm. Converted pressures are shown in single precision, kPa in double.
    setBoxText(1, PressureShown(InputValues[1], pressureUnit_), pressureUnit_ != PressureUnit::KPa);
}

void frmTpRhoEdit::opt_Rho_Unit_Click(int index)
{
    volumeInput_ = index == 1;
    for (int q : {2, 3}) {
        // Read before setBoxText, whose text change overwrites InputValues[q]. With M = 18 kg/kmol
        // and n = 1 kmol, a density of 9 kg/m^3 is shown as 18 * 1 / 9 = 2 m^3, and y_Change turns
        // the 2 back into 9.
        const double density = InputValues[q];
        setBoxText(q, volumeInput_ ? VolumeFromDensity(density, CurSubstance.M, AmountN) : density, true);
    }
    const QString unit = volumeInput_ ? QStringLiteral("m^3") : QStringLiteral("kg/m^3");
    const QString name = volumeInput_ ? QStringLiteral("mol. volume") : QStringLiteral("Density");
    Bz2[2]->setText(unit);
    Bz2[3]->setText(unit);
    lblT1[2]->setText(volumeInput_ ? QStringLiteral("v_V") : QStringLiteral("rho_V"));
    lblT1[3]->setText(volumeInput_ ? QStringLiteral("v_L") : QStringLiteral("rho_L"));
    lblT0[2]->setText(name);
    lblT0[3]->setText(name);
    // The amount n enters only the conversion between volume and density, so its box is of use in
    // volume mode alone.
    txtMol->setEnabled(volumeInput_);
    Label1->setEnabled(volumeInput_);
}

void frmTpRhoEdit::txtMol_Change()
{
    // The densities are kept and the volumes shown anew: 9 kg/m^3 at M = 18 changes from 2 to 4
    // m^3 when n goes from 1 to 2. AmountN must be set first, since both directions of the
    // conversion use it.
    AmountN = Val(txtMol->text().toStdString());
    opt_Rho_Unit_Click(volumeInput_ ? 1 : 0);
}

// ---- Rows ----

void frmTpRhoEdit::showQuantity(int quantity, const ExpDataRec& row)
{
    const double value = ExpValue(row, quantity);
    switch (quantity) {
    case 0:
        // A value in kelvin goes to the box unconverted, so no rounding creeps in from a
        // conversion. Pressures in kPa are treated likewise.
        setBoxText(0, temperatureUnit_ == TemperatureUnit::Kelvin ? value : TemperatureShown(value, temperatureUnit_),
                   false);
        break;
    case 1:
        setBoxText(1, pressureUnit_ == PressureUnit::KPa ? value : PressureShown(value, pressureUnit_),
                   pressureUnit_ != PressureUnit::KPa);
        break;
    case 2:
    case 3: setBoxText(quantity, volumeInput_ ? VolumeFromDensity(value, CurSubstance.M, AmountN) : value, true); break;
    default: setBoxText(quantity, value, true); break;
    }
}

void frmTpRhoEdit::showRow(int row)
{
    // Row must lie within 1 to ExpDataCount. Filling the boxes also loads InputValues through
    // y_Change, so sending the line in edit mode writes back the quantities the user left alone as
    // well.
    CurrentLine = row;
    for (int q = 0; q < ExpQuantityCount; ++q)
        showQuantity(q, ExpData[row]);
    showLineLabel();
}

void frmTpRhoEdit::showLineLabel()
{
    const int line = EditLineMode ? CurrentLine : ExpDataCount + 1;
    lblZeile->setText(QStringLiteral("line %1").arg(line));
}

void frmTpRhoEdit::Grid_Click()
{
    if (ExpDataCount <= 0)
        return;
    const int row = Grid->currentIndex().isValid() ? Grid->currentIndex().row() + 1 : 1;
    showRow(std::clamp(row, 1, ExpDataCount));
}

void frmTpRhoEdit::OKinput_Click()
{
    // The sum is taken over the texts and not over InputValues, because a 0 in the temperature box
    // under °C already stands for 273.15 K there. With all boxes at 0 nothing is stored.
    double typedSum = 0;
    for (QLineEdit* box : y)
        typedSum += Val(box->text().toStdString());
    if (typedSum == 0) {
        Ui().beep();
    } else if (!EditLineMode && ExpDataCount >= MaxTableRows) {
        // The limit is checked for new lines only; in edit mode an existing line is overwritten
        // and the table does not grow.
        Ui().message(TooManyRowsMessage(), "Execution not possible", MsgIcon::Critical);
    } else {
        if (!EditLineMode) {
            // The table grows before the write, so that the element exists: with 5 rows,
            // CurrentLine and ExpDataCount both become 6 and ExpData[6] is filled.
            CurrentLine = ExpDataCount + 1;
            SetExpDataCount(CurrentLine);
        }
        CurrentLine = std::clamp(CurrentLine, 1, ExpDataCount);
        ExpDataRec& row = ExpData[CurrentLine];
        for (int q = 0; q < ExpQuantityCount; ++q)
            SetExpValue(row, q, InputValues[q]);
        // The model has to learn of a new row before the cursor can be set on it. CurrentLine - 1
        // converts to the view's count from 0.
        model_->refresh();
        Grid->setCurrentCell(CurrentLine - 1, TColumn);
        showLineLabel();
        y[0]->setFocus();
        ExpDataDirty = true;
        enableDataEditItems();
    }
    EnableExpButtons();
    RefreshExpGrid();
}

void frmTpRhoEdit::cellTyped(const QModelIndex& index)
{
    // The table counts as changed from the first key on, before storeCell has accepted a value.
    ExpDataDirty = true;
    lblZeile->setText(QStringLiteral("line %1").arg(index.row() + 1));
}

void frmTpRhoEdit::storeCell(const QModelIndex& index, const QString& text)
{
    const int row = index.row() + 1, column = index.column();
    // Line number and off mark hold no quantity, and rows beyond the count have no data; neither
    // is written.
    if (row > ExpDataCount || column < ExpFirstValueColumn)
        return;
    const int quantity = column - ExpFirstValueColumn;
    double value = 0;
    // Temperature and pressure are read in double precision, the other four in single, matching
    // the way showQuantity displays them. Text that ReadTypedCell rejects leaves the stored value
    // as it was.
    if (!ReadTypedCell(row, text, quantity <= 1 ? Precision::Double : Precision::Single, value))
        return;
    SetExpValue(ExpData[row], quantity, value);
    // A value typed into an empty column can make its y option available, or take it away when the
    // last value goes, so the options are worked out again.
    RefreshExpGrid();
    CurrentLine = row;
    showQuantity(quantity, ExpData[row]);
}

void frmTpRhoEdit::cmdAus_Click()
{
    if (ExpDataCount <= 0) {
        Ui().beep();
        return;
    }
    CurrentLine = std::clamp(CurrentLine, 1, ExpDataCount);
    // The row stays in the table with its values and only its mark changes, so a repaint is
    // enough.
    ExpData[CurrentLine].Off = !ExpData[CurrentLine].Off;
    model_->repaint();
}

void frmTpRhoEdit::optInputMode_Click(int index)
{
    // An empty table has no line to edit, so a request for edit mode becomes add mode. Callers may
    // therefore ask for 1 without checking the count, but must have set the count before.
    if (ExpDataCount <= 0)
        index = 0;
    optInputMode[index]->setChecked(true);
    EditLineMode = index == 1;
    EmphasiseInputMode(optInputMode, index);
    // Brings the current grid row into the boxes, since in edit mode the next input overwrites
    // that row.
    if (EditLineMode)
        Grid_Click();
    showLineLabel();
    if (isVisible() || EditLineMode)
        y[0]->setFocus();
}

// ---- The y column and the grid's colours ----

int frmTpRhoEdit::chosenColumn() const
{
    // Returns the checked quantity, 1 to 5, whether or not its option is enabled; 0 means none is
    // checked.
    for (int k = 1; k <= 5; ++k)
        if (optFitFunction[k]->isChecked())
            return k;
    return 0;
}

void frmTpRhoEdit::optFitFunction_Click(int k)
{
    // The flag works once: the suppressed call clears it, and the next one goes through.
    if (SuppressFitColumnClick) {
        SuppressFitColumnClick = false;
        return;
    }
    FitYColumn = k;
    // The plot of ln p against 1/T makes sense for the pressure alone, which is quantity 1, and
    // needs two points.
    cmdlogGraf->setEnabled(ExpDataCount >= 2 && k == 1);
    // Starts at 3, the first column after T, so the colour of the temperature column is left as
    // RefreshExpGrid set it.
    for (int column = 3; column < ExpGridColumns; ++column)
        greenColumns_[column] = false;
    const std::array<double, ExpQuantityCount> sums = SumValues();
    if (sums[k] > GivenValueLimit && optFitFunction[k]->isEnabled())
        greenColumns_[k + ExpFirstValueColumn] = true;
    model_->repaint();
}

void frmTpRhoEdit::RefreshExpGrid()
{
    // Works out which y quantities can be chosen. One is offered from three temperatures and one
    // value of its own on: with 3 temperatures, 2 pressures and nothing else, only the pressure
    // option is enabled.
    const std::array<int, ExpQuantityCount> counts = CountGivenValues();
    for (int k = 1; k <= 5; ++k)
        optFitFunction[k]->setEnabled(counts[0] >= 3 && counts[k] >= 1);
    int chosen = 0;
    for (int k = 1; k <= 5 && chosen == 0; ++k)
        if (optFitFunction[k]->isChecked() && optFitFunction[k]->isEnabled())
            chosen = k;
    // If the checked option is not available, the first quantity holding a value takes over, and
    // here one temperature is enough. With 2 temperatures and 2 pressures the loop above disables
    // all five, and this one enables and checks the pressure again.
    if (chosen == 0 && counts[0] >= 1) {
        for (int k = 1; k <= 5 && chosen == 0; ++k) {
            if (counts[k] >= 1) {
                chosen = k;
                optFitFunction[k]->setEnabled(true);
                optFitFunction[k]->setChecked(true);
                optFitFunction_Click(k);
            }
        }
    }
    greenColumns_.fill(false);
    // With nothing chosen, index 0 means the temperature itself, and the line then does the same
    // as the next test.
    if (counts[chosen] > 0)
        greenColumns_[chosen + ExpFirstValueColumn] = true;
    if (counts[0] > 0)
        greenColumns_[TColumn] = true;
    model_->repaint();
}

void frmTpRhoEdit::EnableExpButtons()
{
    // Sorting and the graphs need two rows, the fit needs three. The counts are rows of the table,
    // whether or not they hold values in the chosen column.
    const int n = ExpDataCount;
    for (QPushButton* button : {cmdBatchAdd, cmdBatchSave, cmdErase, cmdAus, cmdPrintTpVListe, cmdSaveXY})
        button->setEnabled(n >= 1);
    TSort->setEnabled(n >= 2);
    pSort->setEnabled(n >= 2);
    cmdFitting->setEnabled(n >= 3);
    cmdGraphFunction->setEnabled(n >= 2);
    cmdlogGraf->setEnabled(n >= 2 && FitYColumn == 1);
}

void frmTpRhoEdit::selectFirstCell()
{
    Grid->setCurrentCell(0, TColumn);
}

void frmTpRhoEdit::showEmptyList()
{
    model_->refresh();
    selectFirstCell();
}

void frmTpRhoEdit::FillExpGrid()
{
    // Returns to the first line whatever line was current before, and Grid_Click loads it into the
    // boxes. The row count must be final when this is called.
    model_->refresh();
    if (ExpDataCount <= 0)
        return;
    selectFirstCell();
    Grid_Click();
}

// ---- Files ----

void frmTpRhoEdit::setCaptionOfData()
{
    setWindowTitle(QStringLiteral("experimental data, ") + Trimmed(CurSubstance.Name) + QStringLiteral(" (File ") +
                   Trimmed(ExpDataPath) + QStringLiteral(")"));
}

void frmTpRhoEdit::cmdBatchLoad_Click()
{
    // With these starting values a hook that is not set acts like a cancelled dialog, and the
    // table stays untouched. The first argument tells the hook to replace the rows (false) or to
    // add to them (true).
    bool ok = false, cancelled = true;
    if (DataEditorHooks.loadOrJoinExperData)
        DataEditorHooks.loadOrJoinExperData(false, ok, cancelled);
    if (cancelled)
        return;
    if (ok && ExpDataCount > 0) {
        setCaptionOfData();
        enableDataEditItems();
        FillExpGrid();
        // Follows FillExpGrid, so that edit mode starts on the first of the new rows.
        optInputMode_Click(1);
        lblZeile->setText(QStringLiteral("line 1"));
        txtComment->setText(Q(ExpDataComment));
        // The rows now match the file just read, so closing has nothing to ask about.
        ExpDataDirty = false;
    }
    if (ExpDataCount <= 0) {
        txtComment->clear();
        BatchInputMode = true;
        optInputMode_Click(0);
        showEmptyList();
    }
    EnableExpButtons();
    RefreshExpGrid();
}

void frmTpRhoEdit::cmdBatchAdd_Click()
{
    bool ok = false, cancelled = true;
    if (DataEditorHooks.loadOrJoinExperData)
        DataEditorHooks.loadOrJoinExperData(true, ok, cancelled);
    // A cancelled or failed insertion leaves the cursor, the boxes and the input mode as they are.
    if (cancelled || !ok || ExpDataCount <= 0)
        return;
    enableDataEditItems();
    FillExpGrid();
    optInputMode_Click(1);
    lblZeile->setText(QStringLiteral("line 1"));
    txtComment->setText(Q(ExpDataComment));
    EnableExpButtons();
    RefreshExpGrid();
}

void frmTpRhoEdit::cmdBatchSave_Click()
{
    // The mark for unsaved rows is cleared only when the hook reports a written file; after a
    // cancelled dialog it stays set.
    if (ExpDataCount > 0 && DataEditorHooks.saveExperDataFile && DataEditorHooks.saveExperDataFile())
        ExpDataDirty = false;
}

void frmTpRhoEdit::cmdSaveXY_Click()
{
    if (ExpDataCount <= 0) {
        Ui().message("no data available ", "Execution not possible", MsgIcon::Critical);
        return;
    }
    // ExpDataXYRefusal returns the reason why the pair cannot be written, and an empty text when
    // it can.
    if (const std::string refusal = ExpDataXYRefusal(chosenColumn()); !refusal.empty()) {
        Ui().message(refusal, "Execution not possible", MsgIcon::Critical);
        return;
    }
    const std::string path = ChooseXYFile(this, QStringLiteral("Save T-y data as ..."), true);
    if (path.empty())
        return;
    std::string error;
    // ExpDataDirty is left alone, because a *.XY file holds only T and one other quantity and does
    // not replace saving the table.
    if (!WriteXYFile(path, ExpDataXYText(txtComment->text().toStdString(), chosenColumn(), XySeparator), error))
        Ui().message(error, "ERROR", MsgIcon::Critical);
}

void frmTpRhoEdit::cmdPrintTpVListe_Click()
{
    if (ExpDataCount > 0)
        PrintPageText(this, ExpDataPageLines(Ui().decimalSeparator()));
}

// ---- Clipboard, zeroing, removing, sorting ----

void frmTpRhoEdit::cmdClipboard_Click()
{
    QApplication::clipboard()->setText(Q(Grid->markedText()));
}

void frmTpRhoEdit::cmdClipEinfuegen_Click()
{
    PastePlan plan;
    // The plan is complete before anything is written, so a refused paste changes no row.
    if (!PlanClipboardPaste(Grid, ExpDataCount, ExpGridColumnKinds(), plan))
        return;
    // The count comes first, because the pasted cells may lie in rows that do not exist yet.
    SetExpDataCount(plan.rowCount);
    for (const PastedValue& cell : plan.values)
        SetExpValue(ExpData[cell.row], cell.column - ExpFirstValueColumn, cell.value);
    ExpDataDirty = true; // pasted rows exist nowhere else: closing asks to save them
    FillExpGrid();
    optInputMode_Click(1);
    lblZeile->setText(QStringLiteral("line 1"));
    EnableExpButtons();
    RefreshExpGrid();
}

void frmTpRhoEdit::cmdEraseSelected_Click()
{
    if (ExpDataCount <= 0)
        return;
    const CellBlock block = Grid->markedBlock();
    // The block is cut to the existing rows and to the value columns. With 6 rows and a block over
    // view rows 2 to 9 and columns 0 to 3, ExpData[3] to ExpData[6] lose temperature and pressure;
    // the rows themselves remain.
    for (int r = std::max(block.firstRow, 0); r <= std::min(block.lastRow, ExpDataCount - 1); ++r) {
        for (int c = std::max(block.firstColumn, ExpFirstValueColumn); c <= block.lastColumn; ++c) {
            SetExpValue(ExpData[r + 1], c - ExpFirstValueColumn, 0);
            ExpDataDirty = true;
        }
    }
    FillExpGrid();
    RefreshExpGrid();
}

void frmTpRhoEdit::cmdErase_Click()
{
    if (ExpDataCount <= 0) {
        Ui().beep();
        EnableExpButtons();
        RefreshExpGrid();
        return;
    }
    int first = 0, last = 0;
    // Declined leaves everything as it is. With nothing marked, no row goes but the view is still
    // rebuilt. Only Confirmed uses first and last, the range to be removed.
    switch (ConfirmLineRemoval(Grid->markedBlock(), ExpDataCount, first, last)) {
    case Removal::Declined: return;
    case Removal::NoneMarked: break;
    case Removal::Confirmed:
        RemoveRows(ExpData, ExpDataCount, first, last);
        y[0]->setFocus();
        ExpDataDirty = true;
        break;
    }
    FillExpGrid();
    if (ExpDataCount <= 0) {
        showEmptyList();
        optInputMode_Click(0);
    }
    showLineLabel();
    EnableExpButtons();
    RefreshExpGrid();
}

void frmTpRhoEdit::sortBy(int quantity)
{
    if (ExpDataCount <= 0) {
        Ui().beep();
        return;
    }
    // Rows in a new order are rows the file does not hold.
    if (StableSortRows(ExpData, ExpDataCount, [quantity](const ExpDataRec& row) { return ExpValue(row, quantity); }))
        ExpDataDirty = true;
    FillExpGrid();
    RefreshExpGrid();
}

void frmTpRhoEdit::TSort_Click()
{
    sortBy(0);
}

void frmTpRhoEdit::cmdFitting_Click()
{
    // Page, model, ln residuals and function-chart caption per chosen column (0 none).
    struct Choice {
        int Page, Model, Residual;
        const char* Caption;
    };
    // Indexed by the checked quantity. A Residual of -1 leaves the residual option of the fitting
    // window as it stands; the pressure, for example, opens page 1 with model 3 and checks option
    // 1.
    static const std::array<Choice, 6> choices{{{-1, -1, 0, "y = f(x)"},
                                                {1, 3, 1, "p = f(T)"},
                                                {0, 0, -1, "y = f(T)"},
                                                {2, 9, -1, "y = f(T)"},
                                                {3, 14, -1, "y = f(T)"},
                                                {4, 16, -1, "y = f(T)"}}};
    Diagram.PointSourceKind = 2;
    // The rows are put in order of temperature before the fitting window opens. This is the
    // ordinary sort, so it also changes the order in the table and can mark it as unsaved.
    sortBy(0);
    int k = 0;
    for (int i = 1; i <= 5 && k == 0; ++i)
        if (optFitFunction[i]->isChecked())
            k = i;
    const Choice& c = choices[k];
    // Set before the fitting window is shown, so that it is already in place while that window
    // opens.
    FitDataSource = 1;
    frmQFitting* fitting = ShowFittingWindowAt(c.Page, c.Model);
    if (c.Residual >= 0)
        fitting->optLogFit[c.Residual]->setChecked(true);
    fitting->cmdGraphFunction->setText(QString::fromUtf8(c.Caption));
    fitting->markPointsSent();
    fitting->activateWindow();
}

void frmTpRhoEdit::pSort_Click()
{
    sortBy(1);
}

// ---- Rows that no file holds ----

namespace {

// The editor's question whether to save the rows; Yes opens the save dialog. False when the
// user cancels the question or the save.
bool AskToSaveExpData()
{
    const MsgAnswer answer =
        Ui().message("The data has not yet been saved after modification.\r\n\r\nSave now as *.BAQ?", "WARNING",
                     MsgIcon::Exclamation, MsgButtons::YesNoCancel);
    if (answer == MsgAnswer::Cancel)
        return false;
    if (answer == MsgAnswer::Yes) {
        // A save that is cancelled, fails or has no hook counts as a cancel, so the caller does
        // not go on to close with the rows unsaved. The answer No goes on to true and leaves
        // ExpDataDirty set.
        if (!DataEditorHooks.saveExperDataFile || !DataEditorHooks.saveExperDataFile())
            return false;
        ExpDataDirty = false;
    }
    return true;
}

} // namespace

// True when the caller may go on. Without changes, or with an empty table, no question appears,
// since the right-hand side is evaluated only for unsaved rows.
bool OfferToSaveExpData()
{
    return !(ExpDataDirty && ExpDataCount > 0) || AskToSaveExpData();
}

// ---- Opening the window ----

frmTpRhoEdit* LoadedExpDataEditor()
{
    return Instance.data();
}

void ShowExpDataEditor()
{
    // Noted before the window is created, because EditorPlacement is told whether the window was
    // already open or is new.
    const bool loaded = Instance;
    if (!loaded)
        Instance = new frmTpRhoEdit();
    ShowWorkingWindow(WindowName, Instance, EditorPlacement(Instance, loaded, WindowName, WindowWidth, WindowHeight));
    // Called directly so that the volume option and the y options are up to date even when showing
    // the window brings no activation event.
    Instance->Form_Activate();
}
