// The 3D window's range input "Coordinates of Diagram": the axis limits of the request,
// checked and then computed anew.
#include "diagram3d/frmGraph3D.h"

#include "common/NumericBoxFilter.h"
#include "curves/Diagram3DRequest.h"
#include "diagram3d/FloatingPanel.h"
#include "diagram3d/Graph3DWidgets.h"
#include "diagram3d/RangeInput3D.h"
#include "engine/UserInterface.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Fills fraCoord3Input, which must already exist, with six rows: a minimum and a maximum for each
// of three quantities. Row order is shared by setRangeLabels, showRange and cmdCoord3_OK_Click, so
// a change here affects all of them.
void frmGraph3D::buildRangePanel()
{
    auto* rows = new QGridLayout;
    fraCoord3Input->body()->addLayout(rows);
    for (int i = 0; i < 6; ++i) {
        auto* label = new QLabel(fraCoord3Input);
        // Object names count from other starts than the arrays: row 0 holds label L4 and box
        // coord3(1).
        label->setObjectName(QStringLiteral("L%1").arg(i + 4));
        auto* box = new QLineEdit(fraCoord3Input);
        box->setObjectName(QStringLiteral("coord3(%1)").arg(i + 1));
        label->setBuddy(box);
        rows->addWidget(label, i, 0);
        rows->addWidget(box, i, 1);
        coordLabels[i] = label;
        coord3[i] = box;
        // Enter goes on to the next box, after the last to the first.
        new NumericBoxFilter(box, [this, i] { coord3[(i + 1) % 6]->setFocus(Qt::TabFocusReason); });
    }
    auto* buttons = new QHBoxLayout;
    fraCoord3Input->body()->addLayout(buttons);
    cmdCoord3_OK = AddButton(buttons, "cmdCoord3_OK", QStringLiteral("Draw new"), [this] { cmdCoord3_OK_Click(); });
    cmdCoord3_Esc = AddButton(buttons, "cmdCoord3_Esc", QStringLiteral("Cancel"), [this] { cmdCoord3_Esc_Click(); });
}

// Row labels by surface kind.
void frmGraph3D::setRangeLabels()
{
    const char* y = Diagram3DKind == SurfaceKind::TemperatureVP ? "p" : "T";
    const char* x = Diagram3DKind == SurfaceKind::PressureVT || Diagram3DKind == SurfaceKind::TemperatureVP ? "v" : "p";
    const char* z = Diagram3DKind == SurfaceKind::PressureVT      ? "p"
                    : Diagram3DKind == SurfaceKind::VolumePT      ? "v"
                    : Diagram3DKind == SurfaceKind::TemperatureVP ? "T"
                                                                  : "z";
    // The rows run y, x, z, each with its minimum first. For PressureVT this gives T(min), T(max),
    // v(min), v(max), p(min), p(max).
    int row = 0;
    for (const char* quantity : {y, x, z})
        for (const char* bound : {"(min)", "(max)"})
            coordLabels[row++]->setText(QString::fromLatin1(quantity) + QString::fromLatin1(bound));
}

// Overwrites all six boxes from Range3D; anything typed but not accepted is lost.
void frmGraph3D::showRange()
{
    const RangeBoxTexts texts = RangeBoxesOf(Range3D);
    for (std::size_t i = 0; i < texts.size(); ++i)
        coord3[i]->setText(QString::fromStdString(texts[i]));
}

void frmGraph3D::cmdCoord3_Click()
{
    // The z range the chart really uses, also where the request left it open.
    const AxisRange z = Chart3D1->axisRange(Axis3DIndex::Z);
    // These limits become part of Range3D itself, so confirming the panel without editing requests
    // them as explicit z limits.
    Range3D.ZMin = static_cast<float>(z.min);
    Range3D.ZMax = static_cast<float>(z.max);
    showRange();
    showPanel(fraCoord3Input, cmdCoord3_Esc, cmdCoord3_OK);
    coord3[0]->setFocus(Qt::OtherFocusReason);
}

// Reads all six boxes into a separate range and checks it as a whole; Range3D is replaced only
// when no message comes back, so a refused input never reaches the computation.
void frmGraph3D::cmdCoord3_OK_Click()
{
    RangeBoxTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = coord3[i]->text().toStdString();
    const Range3DLimits typed = RangeOfBoxes(texts);
    const std::string message = RangeInputMessage(typed);
    if (!message.empty()) {
        Ui().message(message, "INPUT ERROR", MsgIcon::Critical, MsgButtons::Ok);
        // After a refusal the boxes return to the last accepted range, and the panel stays open
        // for another try.
        showRange();
        return;
    }
    Range3D = typed;
    fraCoord3Input->hide();
    InitGraph3D();
    DrawSurface3D();
}

// The boxes may keep rejected text while hidden; cmdCoord3_Click refills them from Range3D before
// the next showing.
void frmGraph3D::cmdCoord3_Esc_Click()
{
    fraCoord3Input->hide();
}

void frmGraph3D::mnuCoord3_Click()
{
    cmdCoord3_Click();
}
