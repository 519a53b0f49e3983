/*
 * Draws a cross-section of a cylindrical tank with its liquid level, pressure gauge, legend and
 * pressure label. DrawTank turns the program-wide tank results into a plan, sets the label and
 * requests a repaint; the paint event then draws from that stored plan through picture and
 * paintTank. Showing, resizing or activating the window calls DrawTank again, so new results
 * appear at those moments. The geometry is computed in twips as shares of the window size and
 * converted to pixels by TwipsCanvas.
 */
#include "calculation/frmKessel.h"

#include "calculation/CalculationData.h"
#include "calculation/CalculationServices.h"
#include "calculation/TankPicture.h"
#include "calculation/WindowInstance.h"
#include "common/HelpContext.h"
#include "common/WindowPlacement.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <cmath>

namespace {

WindowInstance<frmKessel> Instance(QStringLiteral("frmKessel"));

constexpr int HelpContext = 9000;
constexpr int WidthTwips = 5200, HeightTwips = 3760;
constexpr int HelpButtonMargin = 200;          // twips right of the help button
constexpr int HelpButtonWidth = 1000, HelpButtonHeight = 340;
constexpr int LabelWidth = 2172, LabelHeight = 372; // twips, the pressure label
constexpr double WallTwips = 6;                // the tank wall: circles r, r-2, r-4, r-6
constexpr double SmallestLiquidFill = 0.15;    // % below which only the surface line shows

// Legend and pedestal, in shares of the width and height: the legend boxes stand one below the
// other from the top of the pedestal, which reaches from the tank's centre down to its foot.
constexpr double LegendLeft = 0.03, LegendBoxRight = 0.10, LegendTop = 0.50, LegendStep = 0.10, LegendBoxHeight = 0.05;
// The foot lies just below the tank: at a height of 3760 twips it is at 3064, while the tank of a
// 5200 twips wide window ends at 1880 + 1092 = 2972.
constexpr double PedestalLeft = 0.25, PedestalRight = 0.75, PedestalFoot = 0.815;

const QColor Black(0, 0, 0), DarkGrey(128, 128, 128), LightGrey(192, 192, 192), Yellow(255, 255, 0),
    Blue(0, 0, 128), LightCyan(0, 255, 255), LightRed(255, 0, 0), White(255, 255, 255);

// A label does not fill its background by itself, so the fill must be switched on for the colour
// to show. Starting from the label's own palette keeps its other colours.
void SetLabelColours(QLabel* label, const QColor& background, const QColor& text)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    label->setAutoFillBackground(true);
    label->setPalette(palette);
}

// Drawing in twips of the drawing area on a painter in pixels.
class TwipsCanvas {
public:
    // The scale is taken from a whole inch, 1440 twips, so rounding to whole pixels hardly
    // matters. If an inch has 96 pixels, one twip is 1/15 pixel.
    TwipsCanvas(QPainter& painter, const QWidget* window) : p(painter), scale_(TwipsToPixels(1440, window) / 1440.0)
    {
    }
    QPointF at(double x, double y) const { return {x * scale_, y * scale_}; }
    double length(double twips) const { return twips * scale_; }
    // Mixed units: the centre is already in pixels, as returned by at, but the radius is in twips.
    void circle(QPointF centre, double radius) { p.drawEllipse(centre, length(radius), length(radius)); }
    void print(double x, double y, const QString& text)
    {
        // The pen stays black after printing, so a caller needing another pen must set it
        // afterwards. The oversized text rectangle keeps the text from being wrapped.
        p.setPen(Black);
        p.drawText(QRectF(at(x, y), QSizeF(10000, 10000)), Qt::AlignLeft | Qt::AlignTop, text);
    }

    QPainter& p;

private:
    double scale_;
};

} // namespace

frmKessel::frmKessel(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(Instance.name());
    SetHelpContext(this, HelpContext);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(GlobalCalculation ? QStringLiteral("Tank Calculation (GLOBAL method) ")
                                     : QStringLiteral("Tank Calculation (PARTIAL method)"));
    // Qt holds back the resize event of a hidden window until it is shown. resizeEvent, which uses
    // the button and the label, therefore does not run before they are created below.
    resize(TwipsToPixels(WidthTwips, this), TwipsToPixels(HeightTwips, this));

    labP = new QLabel(QStringLiteral("p ="), this);
    labP->setObjectName(QStringLiteral("labP"));
    labP->setFont(QFont(QStringLiteral("Arial"), 10));
    labP->resize(TwipsToPixels(LabelWidth, this), TwipsToPixels(LabelHeight, this));
    cmdKesselHlp = new QPushButton(QStringLiteral("Hilfe"), this);
    cmdKesselHlp->setObjectName(QStringLiteral("cmdKesselHlp"));
    // Above the pressure label, which stands at 10 % of the height.
    cmdKesselHlp->setGeometry(0, 0, TwipsToPixels(HelpButtonWidth, this), TwipsToPixels(HelpButtonHeight, this));
    connect(cmdKesselHlp, &QPushButton::clicked, this, [] { ShowCalculationHelp(HelpContext); });
}

frmKessel::~frmKessel()
{
    Instance.unload(this);
}

void frmKessel::DrawTank()
{
    // Plan and method are copied from the program-wide data here and nowhere else, so a repaint in
    // between shows one consistent state even if a calculation has since changed them.
    plan_ = PlanTankPicture(TankPressure, TankFillLevel, TankStatus, TankTemperature, CurSubstance.Tc);
    globalCalculation_ = GlobalCalculation;
    if (plan_.pressureAlarm)
        SetLabelColours(labP, LightRed, White);
    else
        SetLabelColours(labP, Black, Yellow);
    labP->setText(QString::fromStdString(plan_.pressureText));
    // Placed by shares of the current size, which is why a resize must come through here as well.
    labP->move(qRound(0.56 * width()), qRound(0.10 * height()));
    update(); // Qt paints only in a paint event
}

// Renders the drawing alone: the pressure label and the help button are child widgets and not part
// of the image.
QImage frmKessel::picture() const
{
    QImage image(size(), QImage::Format_RGB32);
    if (image.isNull())
        return image; // nothing to paint on before the window has a size
    image.fill(LightGrey);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintTank(painter);
    return image;
}

void frmKessel::paintTank(QPainter& painter) const
{
    TwipsCanvas c(painter, this);
    const double W = PixelsToTwips(width(), this), H = PixelsToTwips(height(), this);
    // The radius follows the width only: 5200 twips give 1092.
    const double r = 0.21 * W;
    const QPointF centre = c.at(0.5 * W, 0.5 * H);

    // Pedestal and tank.
    painter.setPen(Black);
    painter.setBrush(DarkGrey);
    const double foot = PedestalFoot * H;
    // The triangle has its tip at the tank's centre and is drawn first, so the circle drawn next
    // hides the upper part.
    painter.drawPolygon(QPolygonF({centre, c.at(PedestalLeft * W, foot), c.at(PedestalRight * W, foot)}));
    painter.setBrush(LightGrey);
    c.circle(centre, r);
    if (!plan_.fillText.empty())
        c.print(120, 400, QString::fromStdString(plan_.fillText));

    // Legend: boxes with their texts at the top right corner.
    auto legend = [&](int row, const QColor& colour, const QString& text) {
        // Row 2, for example, starts at 0.50 + 2 * 0.10 = 0.70 of the height and its box ends at
        // 0.75.
        const double top = LegendTop + row * LegendStep;
        painter.setPen(Black);
        painter.setBrush(colour);
        painter.drawRect(QRectF(c.at(LegendLeft * W, top * H), c.at(LegendBoxRight * W, (top + LegendBoxHeight) * H)));
        c.print(LegendBoxRight * W, top * H, text);
    };
    legend(0, Yellow, QStringLiteral("  V-phase"));
    legend(1, Blue, QStringLiteral("  L-phase"));
    legend(2, LightCyan, QStringLiteral(" supercritical"));

    // Pressure gauge on top of the tank.
    const double xm = std::round(0.5 * W), ym = std::round(0.5 * H - r - 0.01 * H);
    painter.setPen(Black);
    painter.drawLine(c.at(xm, ym), c.at(xm, ym + 0.05 * H));
    painter.setBrush(White);
    c.circle(c.at(xm, ym - 0.05 * H), 0.05 * H);
    c.print(xm - 0.01 * W + 10, ym - 0.07 * H, QStringLiteral("p"));

    if (plan_.supercritical) {
        // With the PARTIAL method a supercritical content gets the colour of the vapour phase;
        // only the GLOBAL method uses the colour of its own.
        painter.setBrush(globalCalculation_ ? LightCyan : Yellow);
        c.circle(centre, r);
    } else {
        TankChord chord;
        // A level of 100 or more has no surface line, so the solver is not called and chord is not
        // read below.
        const bool surface = plan_.workingLevel < 100;
        if (surface && !SolveFillHeight(plan_.workingLevel, r, plan_.upper, 0.5 * W, 0.5 * H, chord))
            return; // no surface found: the tank stays without liquid, outline and caption
        painter.setPen(QPen(Blue, 2));
        painter.setBrush(Yellow);
        c.circle(centre, r);
        if (surface)
            painter.drawLine(c.at(chord.x1, chord.y), c.at(chord.x2, chord.y));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Blue);
        // A full tank is painted over completely. Otherwise the liquid needs a surface to be
        // clipped at, and at or below 0.15 % the surface line alone stands for it.
        if (plan_.full) {
            c.circle(centre, r);
        } else if (surface && plan_.workingLevel > SmallestLiquidFill) {
            // The liquid: the inside of the wall below the surface.
            QPainterPath below;
            below.addRect(QRectF(c.at(0, chord.y), c.at(W, H)));
            // Clipping a whole circle at the surface gives the liquid its round bottom without
            // computing an arc. It must be switched off again, or the outline and the caption
            // would be cut too.
            painter.setClipPath(below);
            c.circle(centre, r - WallTwips);
            painter.setClipping(false);
        }
        // The outline is drawn again without a brush, because the yellow and blue areas have
        // covered the first one.
        painter.setPen(Black);
        painter.setBrush(Qt::NoBrush);
        c.circle(centre, r);
    }
    c.print(120, 100, QStringLiteral("Cylinder shaped tank"));
}

// Gives the area in window pixels, rounded outwards to whole ones: a window of 346 by 250 yields x
// from 10 to 260 and y from 125 to 204.
QRect frmKessel::legendAndPedestal() const
{
    // The legend's texts, short, end far left of the pedestal's right corner.
    return QRectF(QPointF(LegendLeft * width(), LegendTop * height()),
                  QPointF(PedestalRight * width(), PedestalFoot * height()))
        .toAlignedRect();
}

void frmKessel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture());
}

void frmKessel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Keeps the button at the right edge with its margin. Its place at the left from the
    // constructor is only provisional, since a resize event comes before the first display.
    cmdKesselHlp->move(width() - cmdKesselHlp->width() - TwipsToPixels(HelpButtonMargin, this), cmdKesselHlp->y());
    DrawTank();
}

void frmKessel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The event arrives both when the window becomes active and when it loses activation; only the
    // first redraws, picking up results calculated meanwhile in another window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        DrawTank();
}

void frmKessel::closeEvent(QCloseEvent* event)
{
    StoreWindowPosition(this, Instance.key());
    Instance.unload(this);
    event->accept();
}

frmKessel& ShowTankView()
{
    frmKessel& view = Instance.showWorking([] { return new frmKessel(); });
    // Needed for a window that was already open, which would otherwise keep showing the plan of
    // the previous calculation.
    view.DrawTank();
    return view;
}

frmKessel* LoadedTankView()
{
    return Instance.get();
}
