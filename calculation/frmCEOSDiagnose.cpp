/*
 * Turns the stored diagnosis of the last cubic calculation into a window of texts, marks and at
 * most one of six sketches. The constructor works in a fixed order: it creates the controls, puts
 * them into a scrolling area and then fills them from CeosDiagnosis. The coloured marks are not
 * widgets: they are noted in indicators_ during the filling and drawn later, whenever the area
 * holding the controls is painted. One shared Instance tracks the open window, and closing takes
 * it out there before Qt deletes it.
 */
#include "calculation/frmCEOSDiagnose.h"

#include "calculation/CalculationData.h"
#include "calculation/CalculationPictures.h"
#include "calculation/DialogGeometry.h"
#include "calculation/WindowInstance.h"
#include "common/ScreenFit.h"
#include "engine/ModelNames.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>

namespace {

WindowInstance<frmCEOSDiagnose> Instance(QStringLiteral("frmCEOSDiagnose"));

constexpr int WidthTwips = 9800;
// The three-root window needs the extra height for the frame with the two areas, which ends at
// 4900 + 1700 = 6600 twips, beyond the 5600 of the smaller one.
constexpr int HeightThreeRoots = 8000, HeightOneRoot = 5600;
constexpr int IndicatorX = 220, IndicatorRadius = 70;
// Centres of the marks, indexed by root number, so entry 0 is a filler. The root labels are placed
// from the same values: 920 - 240 / 2 gives the top 800 for root 1.
constexpr std::array<int, 4> IndicatorY{0, 920, 1160, 1400};
constexpr int RootLeft = 450, RootHeight = 240, StabilityLeft = 2900;
constexpr int PictureLeft = 5000, PictureTop = 600, PictureWidth = 4500, PictureHeight = 3600;
constexpr int FrameTop = 4900, FrameHeight = 1700;

const QColor Yellow(255, 255, 64), Blue(128, 155, 255), Cyan(128, 255, 255);

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

QString Single(double value)
{
    bool overflow = false;
    return Text(Str(CSng(value, overflow)));
}

} // namespace

frmCEOSDiagnose::frmCEOSDiagnose(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(Instance.name());
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral(" Cubic Equation of State"));
    buildControls();
    controls_ = ScrollingContents(this);
    controls_->installEventFilter(this); // the root marks scroll with the controls
    Form_Load();
}

frmCEOSDiagnose::~frmCEOSDiagnose()
{
    // Repeats the call of closeEvent for a window that is destroyed without having been closed.
    Instance.unload(this);
}

void frmCEOSDiagnose::buildControls()
{
    auto label = [](const QString& text, QWidget* parent, int left, int top, int width, const char* name = nullptr) {
        auto* l = new QLabel(text, parent);
        if (name)
            l->setObjectName(QString::fromLatin1(name));
        SetTwipsGeometry(l, left, top, width, RootHeight);
        return l;
    };
    lblEOSType = label({}, this, RootLeft, 120, 4400, "lblEOSType");
    label(QStringLiteral("no. of volume solutions:"), this, RootLeft, 450, 2400);
    lblixk = label({}, this, StabilityLeft, 450, 600, "lblixk");
    for (int i = 1; i <= 3; ++i) {
        const int top = IndicatorY[static_cast<std::size_t>(i)] - RootHeight / 2;
        lblLoesungen[i] = label({}, this, RootLeft, top, 2400);
        lblLoesungen[i]->setObjectName(QStringLiteral("lblLoesungen%1").arg(i));
        lblStab[i] = label({}, this, StabilityLeft, top, 2000);
        lblStab[i]->setObjectName(QStringLiteral("lblStab%1").arg(i));
    }

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    SetTwipsGeometry(Frame1, 20, FrameTop, WidthTwips - 100, FrameHeight);
    label(QStringLiteral("value of the upper area:"), Frame1, 200, 250, 2600);
    label(QStringLiteral("A(o) ="), Frame1, 2900, 250, 800);
    lblA_o = label({}, Frame1, 3700, 250, 2000, "lblA_o");
    label(QStringLiteral("value of the lower area:"), Frame1, 200, 600, 2600);
    label(QStringLiteral("A(u) ="), Frame1, 2900, 600, 800);
    lblA_u = label({}, Frame1, 3700, 600, 2000, "lblA_u");
    label(QStringLiteral("In the case of phase equilibrium holds"), Frame1, 200, 1050, 4200);
    label(QStringLiteral("|A(o)| = |A(u)|"), Frame1, 4500, 1050, 2000);

    label(QStringLiteral("situation in principle:"), this, PictureLeft, PictureTop - 350, 3000);
    // All six sketches lie on the same spot and start hidden; Form_Load shows at most one.
    for (int i = 0; i < 6; ++i) {
        pctEOS[i] = new QLabel(this);
        pctEOS[i]->setObjectName(QStringLiteral("pctEOS%1").arg(i));
        pctEOS[i]->setPixmap(CalculationPicture(QStringLiteral("ceos%1").arg(i)));
        SetTwipsGeometry(pctEOS[i], PictureLeft, PictureTop, PictureWidth, PictureHeight);
        pctEOS[i]->setScaledContents(true);
        pctEOS[i]->hide();
    }
    cmdClose = new QPushButton(QStringLiteral("Close <Esc>"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    SetTwipsGeometry(cmdClose, PictureLeft + PictureWidth - 1600, PictureTop + PictureHeight + 200, 1600, 400);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // A plain QWidget does not close on Escape as a QDialog does, so the key needs its own
    // shortcut.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void frmCEOSDiagnose::Form_Load()
{
    const CeosDiagnosisRecord& d = CeosDiagnosis;
    if (EosNo >= 0 && EosNo < static_cast<int>(EosNames.size()))
        lblEOSType->setText(Text(EosNames[static_cast<std::size_t>(EosNo)]));
    lblixk->setText(QString::number(d.nRoots));
    for (int i = 1; i <= 3; ++i) {
        lblStab[i]->setVisible(false);
        QFont font = lblStab[i]->font();
        font.setBold(false);
        lblStab[i]->setFont(font);
    }
    int height = HeightOneRoot;
    if (d.nRoots == 3) {
        for (int i = 1; i <= 3; ++i) {
            lblLoesungen[i]->setText(QStringLiteral("v(%1) =").arg(i) + Single(d.v[static_cast<std::size_t>(i)]));
            lblLoesungen[i]->setVisible(true);
            lblStab[i]->setVisible(true);
        }
        // The middle root is unstable in each three-root case, so its text is fixed here; roots 1
        // and 3 get theirs below, according to the phases present.
        lblStab[2]->setText(QStringLiteral("(unstable)"));
        height = HeightThreeRoots;
    } else {
        lblLoesungen[1]->setText(QStringLiteral("v(1) =") + Single(d.v[1]));
        // A state without a volume root (no cubic solve) has nothing to show.
        lblLoesungen[1]->setVisible(d.nRoots > 0);
        for (int i = 2; i <= 3; ++i)
            lblLoesungen[i]->setVisible(false);
    }
    const bool areas = d.nRoots >= 3;
    Frame1->setVisible(areas);
    if (areas) {
        lblA_o->setText(Single(d.area1));
        lblA_u->setText(Single(d.area2));
    }
    SetContentsSize(this, QSize(TwipsToPixels(WidthTwips, this), TwipsToPixels(height, this)));

    // The order of the tests counts: from Tc upwards the phase flags no longer matter. Below Tc,
    // one root with hasL gives sketch 1, three roots with both flags give sketch 3. A combination
    // that matches no branch, such as three roots with neither flag, leaves -1 and no marks.
    int picture = -1;
    if (d.nRoots <= 0) {
        picture = -1;
    } else if (d.T >= CurSubstance.Tc) {
        mark(1, Yellow);
        picture = 0;
    } else if (d.nRoots == 1 && d.hasL) {
        // Blue marks a liquid that is the sole root; where three roots exist the stable liquid is
        // cyan. Yellow stands for vapour or for a state at or above Tc.
        mark(1, Blue);
        picture = 1;
    } else if (d.nRoots == 3 && d.hasL && !d.hasV) {
        stability(1, "(stable, L-phase)", true);
        stability(3, "(metastable)", false);
        mark(1, Cyan);
        mark(2, std::nullopt);
        mark(3, std::nullopt);
        picture = 2;
    } else if (d.nRoots == 3 && d.hasL && d.hasV) {
        stability(1, "(stable, L-phase)", true);
        stability(3, "(stable, V-phase)", true);
        mark(1, Cyan);
        mark(2, std::nullopt);
        mark(3, Yellow);
        picture = 3;
    } else if (d.nRoots == 3 && d.hasV) {
        stability(1, "(metastable)", false);
        stability(3, "(stable, V-phase)", true);
        mark(1, std::nullopt);
        mark(2, std::nullopt);
        mark(3, Yellow);
        picture = 4;
    } else if (d.nRoots == 1 && d.hasV) {
        mark(1, Yellow);
        picture = 5;
    }
    shownPicture_ = picture;
    if (picture >= 0)
        pctEOS[picture]->show();
}

// Only notes the mark; nothing is drawn here. std::nullopt as fill gives an empty circle, while a
// line that is not noted stays without a mark.
void frmCEOSDiagnose::mark(int line, std::optional<QColor> fill)
{
    indicators_[static_cast<std::size_t>(line)] = {true, fill};
}

void frmCEOSDiagnose::stability(int line, const char* text, bool bold)
{
    lblStab[line]->setText(QString::fromLatin1(text));
    QFont font = lblStab[line]->font();
    font.setBold(bold);
    lblStab[line]->setFont(font);
}

// Draws on controls_ from outside, so the area needs no widget class of its own. The event is
// passed on afterwards and the area still gets its normal painting.
bool frmCEOSDiagnose::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == controls_ && event->type() == QEvent::Paint)
        paintMarks();
    return QWidget::eventFilter(watched, event);
}

void frmCEOSDiagnose::paintMarks()
{
    // Qt allows painting on a widget only during its own paint event, so this method must be
    // called from the filter alone.
    QPainter painter(controls_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    const double radius = TwipsToPixels(IndicatorRadius, this);
    for (int line = 1; line <= 3; ++line) {
        const Indicator& indicator = indicators_[static_cast<std::size_t>(line)];
        if (!indicator.shown)
            continue;
        painter.setBrush(indicator.fill ? QBrush(*indicator.fill) : QBrush(Qt::NoBrush));
        const QPointF centre(TwipsToPixels(IndicatorX, this), TwipsToPixels(IndicatorY[static_cast<std::size_t>(line)], this));
        painter.drawEllipse(centre, radius, radius);
    }
}

void frmCEOSDiagnose::closeEvent(QCloseEvent* event)
{
    // The position is stored while the window still exists; unloading then keeps
    // LoadedCeosDiagnosis from handing out a window that WA_DeleteOnClose is about to delete.
    StoreWindowPosition(this, Instance.key());
    Instance.unload(this);
    event->accept();
}

frmCEOSDiagnose& ShowCeosDiagnosis()
{
    // The lambda runs only when no window is loaded. One already open is shown with the figures it
    // read when it was built.
    return Instance.showWorking([] { return new frmCEOSDiagnose(); });
}

frmCEOSDiagnose* LoadedCeosDiagnosis()
{
    return Instance.get();
}
