/*
 * Translates clicks in the diagram menus into the shared request Diagram. The 2D item handlers let
 * WriteRequest look up the item in the diagram type table and then call SetUp; some test the model
 * or the substance's data in between and stop with a message. A refusal comes after the request
 * was written, so the refused codes stay in Diagram. mnu2D_Click has to run before an item
 * handler, because it saves the old axis code that the handler overwrites. The 3D handler sets
 * Diagram3DKind and uses a set-up of its own.
 */
#include "shell/DiagramMenuHandlers.h"

#include "curves/CurveData.h"
#include "curves/Diagram3DRequest.h"
#include "curves/Diagram3DSetUp.h"
#include "curves/DiagramSetUp.h"
#include "curves/DiagramTypes.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"
#include "shell/MainMenuHandlers.h"

#include <array>
#include <exception>
#include <string>

namespace MainMenu {

// Held in variables, so the handlers call whatever function is assigned at the time of the click.
// An empty one would throw std::bad_function_call.
std::function<void(DiagramInfo& request)> DiagramSetUp2D = [](DiagramInfo& request) { Graf2D_Zentrale(request); };
std::function<void()> DiagramSetUp3D = [] { Graf3D_Zentrale(); };

namespace {

const char* const CrLf = "\r\n";
const char* const NotPossible = "Execution not possible";
constexpr double Tiny = 1e-6;

constexpr int DatabaseFunctionsSubmenu = 19;
constexpr int VaporPressureSubmenu = 0;
constexpr int InversionCurveItem = 18;
constexpr int HeatCapacityOverT = 19; // diagram type that needs ideal-gas cp parameters
constexpr int SlopeOfVaporPressure = 11;

void Refuse(const std::string& text)
{
    Ui().message(text, NotPossible, MsgIcon::Critical);
}

std::string ItemName(const std::string& array, int index)
{
    // Builds the name of one element of a menu array: "mnuGraf_sub_database" and 3 give
    // "mnuGraf_sub_database(3)".
    return array + "(" + std::to_string(index) + ")";
}

// Writes the request of item index of menu; the curve kind only where setKind. False for an
// index that asks for no diagram (separators).
bool WriteRequest(DiagramMenu menu, int index, bool setKind = true)
{
    // Nothing is written when the index is not in the table, so the earlier request stays whole.
    const DiagramTypeInfo* type = FindDiagramTypeOfMenuItem(menu, index);
    if (!type)
        return false;
    Diagram.DiagramType = type->code;
    if (setKind)
        Diagram.CurveKind = type->curveKind;
    Diagram.AxisPairCode = std::string(type->axisCode);
    // The flag belongs to this request: a residual diagram asked for earlier must not keep
    // the process lines of every later diagram disabled.
    ResidualDiagram = menu == DiagramMenu::ResidualT || menu == DiagramMenu::ResidualP;
    return true;
}

void SetUp()
{
    DiagramSetUp2D(Diagram);
}

void RequestAndSetUp(DiagramMenu menu, int index)
{
    if (WriteRequest(menu, index))
        SetUp();
}

// The phase-equilibrium diagrams that need the two phases of a cubic equation of state.
bool NeedsCubicEquation(int code)
{
    // These are diagram type codes from the table, not menu indices.
    for (int cubic : {6, 7, 8, 9, 12, 27, 106})
        if (code == cubic)
            return true;
    return false;
}

// The refusal of database-function items 5 to 8 when the substance has no such correlation.
const char* MissingCorrelationText(int index)
{
    switch (index) {
    case 5: return "no polynomial function cpIdG)= Fu(T) available for this substance.";
    case 6: return "no sinh/cosh function cpIdG)= Fu(T) available for this substance.";
    case 7: return "for this substance no function cp(L)=Fu(T)available ";
    case 8: return "for this substance no function cp(S)=Fu(T) available ";
    // The null pointer tells the caller that the item depends on none of these correlations.
    default: return nullptr;
    }
}

void EnableDatabaseFunctionItems(const SubstanceRecord& s)
{
    // Coefficients may have either sign, so the magnitude decides: -0.5 is present, 0 and 5e-7 are
    // not.
    auto present = [](float value) { return value > Tiny || value < -Tiny; };
    const bool liquidDensity = present(s.RhoL.A) || present(s.RhoL.B);
    // The position in the array is the menu index, so the order must follow the menu. Items 1 and
    // 2 share the liquid-density test; the loop leaves out item 0, the vapour-pressure submenu.
    const std::array<bool, 9> enabled = {
        true,
        liquidDensity,
        liquidDensity,
        present(s.RhoS.V[0]) || present(s.RhoS.V[1]),
        s.Dhv.TLo > Tiny,
        CpAvailable[0],
        CpAvailable[1],
        s.CpL.TLo > Tiny,
        s.CpS.TLo > Tiny,
    };
    for (int i = 1; i <= 8; ++i)
        Ui().enableMenuItem(ItemName("mnuGraf_sub_database", i), enabled[i]);
}

} // namespace

void mnu2D_Click()
{
    // The enthalpy-entropy items set this kind; clearing it here keeps their parameter input out
    // of the next request.
    ProcessLine.Kind = 0;
    Diagram.IsDataDiagram = false;
    Diagram3DKind = 0;
    // The set-up compares a new request's axes with those of the diagram asked for before.
    Diagram.PrevAxisPairCode = Diagram.AxisPairCode;
}

void mnuGraf_Click(int Index)
{
    if (Index != DatabaseFunctionsSubmenu)
        return;
    Diagram.AxisPairCode = "pT";
    EnableDatabaseFunctionItems(CurSubstance);
}

void mnuGraf_sub_cut_Click(int Index)
{
    RequestAndSetUp(DiagramMenu::Cut, Index);
}

void mnuGraf_sub_FuT_Click(int Index)
{
    if (!WriteRequest(DiagramMenu::FunctionsT, Index))
        return;
    // Tested after WriteRequest because only the table tells which diagram type the index stands
    // for.
    if (Diagram.DiagramType == HeatCapacityOverT && CpIdForm == 0) {
        Refuse("No cp(idGas) parameters available");
        return;
    }
    SetUp();
}

void mnuGraf_sub_Fup_Click(int Index)
{
    RequestAndSetUp(DiagramMenu::FunctionsP, Index);
}

void mnuGraf_sub_FuV_Click(int Index)
{
    RequestAndSetUp(DiagramMenu::FunctionsV, Index);
}

void mnuGraf_sub_res_FuT_Click(int Index)
{
    RequestAndSetUp(DiagramMenu::ResidualT, Index);
}

void mnuGraf_sub_res_Fup_Click(int Index)
{
    RequestAndSetUp(DiagramMenu::ResidualP, Index);
}

void mnuGraf_sub_HS_Click(int Index)
{
    if (!WriteRequest(DiagramMenu::HS, Index))
        return;
    // Has to be set before SetUp, which starts the diagram, and only once the index has proved
    // valid.
    ProcessLine.Kind = ProcessLineKind::ParameterInput;
    SetUp();
}

void mnuGraf_sub_ES_Click(int Index)
{
    RequestAndSetUp(DiagramMenu::ExergyEntropy, Index);
}

void mnuGraf_sub_EH_Click(int Index)
{
    RequestAndSetUp(DiagramMenu::ExergyEnthalpy, Index);
}

void mnuGraf_sub_proj_Click(int Index)
{
    constexpr int LastCoexistenceItem = 5;
    CurveParam = 0;
    // Items 0 to 5 take their curve kind from the table; for the later ones the kind of the
    // earlier request stays.
    const bool coexistence = Index >= 0 && Index <= LastCoexistenceItem;
    if (!WriteRequest(DiagramMenu::Projection, Index, coexistence))
        return;
    if (coexistence)
        CoexistenceRequest = true;
    const int code = Diagram.DiagramType;
    if (NeedsCubicEquation(code) && VirialMode) {
        Refuse("Phase equlilibria calculations are only possible using a cubic EOS");
        return;
    }
    // The slope diagram is refused under the GLOBAL concept, where the vapour pressure comes from
    // the equation of state and not from a vapour-pressure equation.
    if (code == SlopeOfVaporPressure && GlobalConcept) {
        Refuse(std::string("only possible for vapor press. equations according to \"Models\"/PARTIAL concept,") + CrLf +
               "not for the vapor press. calculation using CEOS (GLOBAL concept)" + CrLf + CrLf +
               "change to PARTIAL concept under \"Models\"");
        return;
    }
    SetUp();
}

void mnuGraf_sub_database_Click(int Index)
{
    // Set before the branch because the items of the vapour-pressure submenu call WriteRequest
    // without setting a kind and rely on this one. For the other items WriteRequest replaces it
    // with the table's kind.
    Diagram.CurveKind = CurveKindCode::DatabaseFunction;
    if (Index == VaporPressureSubmenu) {
        Diagram.AxisPairCode = "pT";
        const std::array<bool, 4> enabled = SaturationPressureItems(CurSubstance);
        for (int i = 0; i <= 3; ++i)
            Ui().enableMenuItem(ItemName("mnuGraf_sub_sub_database", i), enabled[i]);
        return;
    }
    if (!WriteRequest(DiagramMenu::DatabaseFunctions, Index))
        return;
    constexpr int FirstHeatCapacityItem = 5;
    // Items 5 to 8 map to CpAvailable[0] to [3], so item 7 tests element 2. For other items the
    // text is null and the right-hand side is not evaluated, which keeps the index from becoming
    // negative.
    if (const char* refusal = MissingCorrelationText(Index); refusal && !CpAvailable[Index - FirstHeatCapacityItem]) {
        Refuse(refusal);
        return;
    }
    SetUp();
}

void mnuGraf_sub_sub_database_Click(int Index)
{
    // The curve kind stays from opening the submenu (or from the editor's draw button).
    if (WriteRequest(DiagramMenu::DatabaseVaporPressure, Index, false))
        SetUp();
}

void mnuInversionsKurve_Click()
{
    mnuGraf_sub_proj_Click(InversionCurveItem);
}

void mnu3DSub_Click(int Index)
{
    constexpr int LastStateSurfaceItem = 2; // items 0 to 2: p, v, T; item 3 is a separator
    try {
        Ui().unloadWindow("frmGraph3D");
        // Cleared for each request, so a "No" to the question below holds for one diagram only.
        DrawSCurves3D = false;
        // The kinds run on without a gap although the menu has a separator: items 0, 1 and 2 give
        // 1, 2 and 3, and item 4 stays 4.
        Diagram3DKind = Index <= LastStateSurfaceItem ? Index + 1 : Index;
        const bool sCurvesPossible =
            Diagram3DKind == SurfaceKind::PressureVT || Diagram3DKind == SurfaceKind::TemperatureVP;
        // The question appears only for a cubic equation and the two surfaces with S-shaped
        // curves. The order of the terms matters, since the message box opens as soon as the third
        // is evaluated.
        if (!VirialMode && sCurvesPossible &&
            Ui().message(std::string("Draw physically real behaviour?") + CrLf + CrLf +
                             "(No = Draw S-shaped curves in the undercritical region)",
                         "for cubic EOS only", MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::No)
            DrawSCurves3D = true;
        DiagramSetUp3D();
    } catch (const std::exception& e) {
        // Ends the exception here, because Qt does not support exceptions that pass through its
        // event loop.
        Ui().message(std::string("Call from mnu3DSub_Click") + CrLf + e.what(), NotPossible, MsgIcon::Critical);
    }
}

} // namespace MainMenu
