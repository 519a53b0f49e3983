// The 3D window's "Insert" and "Delete" menus: the critical-point label, the contour
// sections z = const and their projection onto the ceiling, the additional text.
#include "diagram3d/frmGraph3D.h"

#include "curves/Diagram3DRequest.h"
#include "diagram3d/FloatingPanel.h"
#include "diagram3d/SurfaceComputation.h"
#include "engine/UserInterface.h"

#include <QCheckBox>
#include <QTabWidget>

namespace {

constexpr int IsobarsTab = 2;
constexpr int ProjectionTab = 1;
constexpr int FooterText = 2;

} // namespace

// One label, placed anew each time; for cp, infinite at the critical point, it keeps its place.
void frmGraph3D::mnuAddCritPoint_Click()
{
    Chart3D1->setBatchUpdate(true);
    DataLabel3D& label = Chart3D1->settings().label1;
    label.attachedToData = true;
    double x = 0, y = 0, z = 0;
    if (CriticalPoint3D(Diagram3DKind, x, y, z)) {
        label.x = x;
        label.y = y;
        label.z = z;
    } else if (Diagram3DKind == SurfaceKind::HeatCapacity) {
        Ui().message("at the critical point cp => infinite", "Note", MsgIcon::Information, MsgButtons::Ok);
    }
    label.text = QStringLiteral("CrP");
    label.font = QFont(QStringLiteral("ARIAL"), 9, QFont::Bold);
    label.shown = true;
    Chart3D1->setBatchUpdate(false);
}

void frmGraph3D::mnuAddIsobars_Click()
{
    mnuDiagramLook_Click();
    tab3DDesign->setCurrentIndex(IsobarsTab);
    Chart3D1->settings().contour.contoured = true;
    chkContoured->setChecked(true);
}

void frmGraph3D::mnuAddProjection_Click()
{
    mnuDiagramLook_Click();
    tab3DDesign->setCurrentIndex(ProjectionTab);
    chkCeilingCont->setChecked(true);
    chkCeilingZon->setChecked(true);
}

void frmGraph3D::mnuAddFooter_Click()
{
    mnuTextDesign_Click(FooterText);
}

void frmGraph3D::mnuDelCritPoint_Click()
{
    Chart3D1->settings().label1.shown = false;
}

// "Show Isobars" keeps its value.
void frmGraph3D::mnuDelIsobars_Click()
{
    Chart3D1->settings().contour.contoured = false;
}

// Back to the plain shaded surface, whatever the boxes of the design panel show.
void frmGraph3D::mnuDelProjection_Click()
{
    chkCeilingCont->setChecked(false);
    chkCeilingZon->setChecked(false);
    fraTabs3->hide();
    SurfaceChart3DSettings& s = Chart3D1->settings();
    s.contour.zoned = false;
    s.surface.meshShown = true;
    s.surface.shaded = true;
    s.contour.contoured = false;
}
