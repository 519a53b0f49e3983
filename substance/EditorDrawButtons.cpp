/*
 * Turns a press of a draw button into a filled request record and at most one menu callback. A
 * rule per button gives the diagram type, menu item and axes; vapour pressure and ideal-gas heat
 * capacity choose again by the selected equation or form. PressEditorDraw compares the axes with
 * the open diagram first and writes the type and calls the hook only when nothing is refused.
 * Every hook is tested before it is called, so an unfilled one is skipped.
 */
#include "substance/EditorDrawButtons.h"

#include "diagram2d/Diagram.h"
#include "engine/ProgramData.h"
#include "engine/UserInterface.h"

EditorDrawServices EditorDrawHooks;

namespace {

constexpr int VaporPressureCurveKind = 7;

struct ButtonRule {
    int diagramType, menuItem;
    const char* axes;
};

ButtonRule RuleOf(EditorDraw button)
{
    switch (button) {
    case EditorDraw::LiquidDensity: return {300, 1, "rT"};
    case EditorDraw::SolidDensity: return {310, 3, "rT"};
    case EditorDraw::EnthalpyOfVaporization: return {305, 4, ""};
    case EditorDraw::IdealGasCp: return {302, 5, "cT"};
    case EditorDraw::LiquidCp: return {303, 7, "cT"};
    case EditorDraw::SolidCp: return {304, 8, "cT"};
    // Type and item depend on the equation number, so only the axes of the shared return below
    // count for this button.
    case EditorDraw::VaporPressure: break;
    }
    return {0, 0, "pT"};
}

// The vapour-pressure submenu item and diagram type of equations 1 to 8.
struct VaporPressureRule {
    int menuItem, diagramType;
};
constexpr VaporPressureRule VaporPressureRules[] = {{2, 308}, {3, 309}, {0, 306}, {1, 307},
                                                    {4, 312}, {5, 313}, {6, 314}, {7, 315}};

bool TakesTheFocus(EditorDraw button)
{
    return button == EditorDraw::LiquidDensity || button == EditorDraw::SolidDensity ||
           button == EditorDraw::IdealGasCp || button == EditorDraw::VaporPressure;
}

} // namespace

std::string EditorDrawAxes(EditorDraw button)
{
    return RuleOf(button).axes;
}

std::optional<EditorDrawRequest> EditorDrawRequestOf(EditorDraw button, int vpEqNo, int cpIdForm)
{
    const ButtonRule rule = RuleOf(button);
    if (button == EditorDraw::VaporPressure) {
        // The range test protects the table index; equation 3, for instance, reads entry 2, which
        // is submenu item 0 and diagram type 306.
        if (vpEqNo < 1 || vpEqNo > 8)
            return std::nullopt;
        const VaporPressureRule& vp = VaporPressureRules[vpEqNo - 1];
        return EditorDrawRequest{vp.diagramType, vp.menuItem, true, rule.axes};
    }
    if (button == EditorDraw::IdealGasCp) {
        if (cpIdForm == 1)
            return EditorDrawRequest{302, 5, false, rule.axes};
        if (cpIdForm == 2)
            return EditorDrawRequest{311, 6, false, rule.axes};
        return std::nullopt;
    }
    return EditorDrawRequest{rule.diagramType, rule.menuItem, false, rule.axes};
}

std::optional<std::string> EditorDrawRefusal(const std::string& requiredAxes, bool diagramOpen,
                                             const std::string& openAxes, int handOverSource)
{
    if (requiredAxes.empty() || !diagramOpen || openAxes == requiredAxes || handOverSource == 1 ||
        handOverSource == 2)
        return std::nullopt;
    const std::string deleteIt = "\r\n\r\nDelete the existing 2D-diagram.";
    if (requiredAxes == "rT")
        return "Insertion of this curve is only possible in a rho-T diagram, \r\nnot in a p-T diagram." + deleteIt;
    if (requiredAxes == "cT")
        return "Insertion of this curve is only possible in a c-T diagram, \r\nnot in a p-T diagram." + deleteIt;
    return "Inserting this curve only possible in a p-T diagram." + deleteIt;
}

void PressEditorDraw(EditorDraw button)
{
    const bool vaporPressure = button == EditorDraw::VaporPressure;
    // Leaves before Diagram is touched, so a press without an equation changes nothing.
    if (vaporPressure && VpEqNo == 0)
        return;
    // This button has no required axes, so the refusal below cannot stop it; unloading the window
    // here is what keeps its curve out of an open diagram.
    if (button == EditorDraw::EnthalpyOfVaporization && EditorDrawHooks.graph2DLoaded &&
        EditorDrawHooks.graph2DLoaded() && EditorDrawHooks.unloadGraph2D)
        EditorDrawHooks.unloadGraph2D();
    Diagram.IsDataDiagram = true;
    const bool open = EditorDrawHooks.graph2DLoaded && EditorDrawHooks.graph2DLoaded();
    if (const auto refusal = EditorDrawRefusal(EditorDrawAxes(button), open, Diagram.AxisPairCode,
                                               Diagram.HandOverSource)) {
        Ui().message(*refusal, "Execution not possible", MsgIcon::Critical);
        return;
    }
    // Diagram is filled before the operation is called, because the callback is handed nothing but
    // the menu item.
    if (const auto request = EditorDrawRequestOf(button, VpEqNo, CpIdForm)) {
        Diagram.DiagramType = request->diagramType;
        if (vaporPressure)
            Diagram.CurveKind = VaporPressureCurveKind;
        const auto& operation =
            request->vaporPressureSubmenu ? EditorDrawHooks.databaseVaporPressure : EditorDrawHooks.databaseFunction;
        if (operation)
            operation(request->menuItem);
    }
    // The window is asked for again, since the operation may have opened it after open was read.
    if (TakesTheFocus(button) && EditorDrawHooks.graph2DLoaded && EditorDrawHooks.graph2DLoaded() &&
        EditorDrawHooks.focusGraph2D)
        EditorDrawHooks.focusGraph2D();
}
