#include "curves/DiagramSetUp.h"

#include "calculation/CalculationServices.h"
#include "common/ShellData.h"
#include "curves/CurveData.h"
#include "curves/DiagramRanges.h"
#include "curves/DiagramTypes.h"
#include "curves/DiagramWindowServices.h"
#include "curves/StandardRanges.h"
#include "curves/frmTpVSInputBox.h"
#include "engine/ModelNames.h"
#include "engine/ProgramData.h"
#include "engine/SharedProcedures.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

#include <exception>
#include <string_view>

namespace {

const char* const CrLf = "\r\n";
constexpr double NoSubstance = 1e-6; // K: a critical temperature below this means no substance
constexpr int ReducedUnits = 2;      // VolumeUnit

std::string TrimmedRight(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string TrimmedLeft(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

template <class Table>
std::string NameOf(const Table& names, int index)
{
    return index >= 0 && index < static_cast<int>(names.size()) ? names[index] : std::string();
}

bool Between(int code, int low, int high)
{
    return code >= low && code <= high;
}

// The model the diagram shows: the vapour-pressure equation for the slope diagram, and for
// ln p over 1/T in the PARTIAL concept; else the equation of state.
void SetModelText(int code)
{
    if (code == 11 || (code == 10 && !GlobalConcept))
        ModelSummary = TrimmedLeft(NameOf(VpEqNames, VpEqNo));
    else
        ModelSummary = TrimmedRight(NameOf(EosNames, EosNo));
}

// New substance or model data: the temperature and pressure ranges start from the critical
// point again (the database functions have ranges of their own).
void ApplyChangedData(const DiagramInfo& diagram)
{
    if (diagram.DiagramType < 300 && DataChanged) {
        StandardBereich[StdRange::TMax] = static_cast<float>(1.1 * CurSubstance.Tc * ScaleT);
        StandardBereich[StdRange::PMax] = static_cast<float>(1.5 * CurSubstance.Pc * ScaleP);
        if (diagram.CurveKind == 2)
            IsoP = static_cast<float>(CurSubstance.Pc);
    }
    DataChanged = false;
}

// The isochore of a first request: the critical volume of the equation of state, else of the
// database, else 2 m^3/kmol.
void DefaultIsochore()
{
    constexpr double Unset = 1e-6;
    if (IsoV >= Unset)
        return;
    IsoV = static_cast<float>(VcCalc > Unset ? VcCalc : VcExp);
    if (IsoV < Unset)
        IsoV = 2.0f;
}

struct ValidityLimits {
    float low = 0, high = 0;
};

ValidityLimits Limits(int16_t low, int16_t high)
{
    return {static_cast<float>(low), static_cast<float>(high)};
}

// A density correlation without a lower limit but with a first coefficient is valid around
// its third coefficient.
ValidityLimits DensityLimits(int16_t low, int16_t high, float first, float third)
{
    if (low == 0 && first > 1e-6f)
        return {third - 10, third + 10};
    return Limits(low, high);
}

// The validity temperatures (K) of the correlation a database-function code draws.
ValidityLimits DatabaseFunctionLimits(int code)
{
    const SubstanceRecord& s = CurSubstance;
    switch (code) {
    case 300:
    case 301: return DensityLimits(s.RhoL.TLo, s.RhoL.THi, s.RhoL.A, s.RhoL.C);
    case 310: return DensityLimits(s.RhoS.TLo, s.RhoS.THi, s.RhoS.V[0], s.RhoS.V[2]);
    case 302: return Limits(s.CpIdPoly.TLo, s.CpIdPoly.THi);
    case 311: return Limits(s.CpIdSinh.TLo, s.CpIdSinh.THi);
    case 303: return Limits(s.CpL.TLo, s.CpL.THi);
    case 304: return Limits(s.CpS.TLo, s.CpS.THi);
    case 305: return Limits(s.Dhv.TLo, s.Dhv.THi);
    case 306:
    case 313:
    case 314: return Limits(s.FrostKalkwarf.TLo, s.FrostKalkwarf.THi);
    case 307: return Limits(s.Wagner.TLo, s.Wagner.THi);
    case 308:
    case 315: return Limits(s.AntoineLo.TLo, s.AntoineLo.THi);
    case 309: return Limits(s.AntoineHi.TLo, s.AntoineHi.THi);
    default: return {s.Tb, static_cast<float>(s.Tc)}; // 312
    }
}

// Titles of the code in the current units, the curve kind the code draws with and the
// validity range of a database function.
void SetTitles(DiagramInfo& diagram)
{
    const int code = diagram.DiagramType;
    diagram.XTitle = "T / K";
    const DiagramTypeInfo* type = FindDiagramType(code);
    if (!type || type->title.empty())
        return;
    diagram.DiagramTitle = DiagramTitleText(*type, EnergyUnit);
    if (type->yTitle != AxisTitle::None)
        diagram.YTitle = AxisTitleText(type->yTitle, EnergyUnit, VolumeUnit);
    if (type->xTitle != AxisTitle::None)
        diagram.XTitle = AxisTitleText(type->xTitle, EnergyUnit, VolumeUnit);
    if (type->setupKind != 0)
        diagram.CurveKind = type->setupKind;
    if (Between(code, 300, 315)) {
        const ValidityLimits limits = DatabaseFunctionLimits(code);
        diagram.LimitTLow = limits.low;
        diagram.LimitTHigh = limits.high;
    }
    // The liquid volume in reduced units is titled here; the energy unit stays as it is.
    if (code == 301 && VolumeUnit == ReducedUnits)
        diagram.YTitle = "v / v(cr), calc.";
}

// Reduced units: temperatures and pressures are shown divided by their critical values.
void SetReducedTitles(DiagramInfo& diagram)
{
    const int code = diagram.DiagramType;
    const std::string reducedT = "T / T(cr)", reducedP = "p / p(cr)";
    if (Between(code, 306, 309) || Between(code, 312, 315))
        diagram.YTitle = reducedP;
    if (code == 5 || code == 9 || code == 105)
        diagram.YTitle = reducedP;
    if (code == 2 || code == 26 || code == 27 || Between(code, 40, 43) || code == 106 || code == 190 ||
        Between(code, 148, 155)) {
        diagram.XTitle = reducedP;
    } else if (code == 5 || code == 8 || code == 9 || code == 105 || Between(code, 13, 20) || Between(code, 30, 34) ||
               Between(code, 181, 185) || Between(code, 300, 315)) {
        diagram.XTitle = reducedT;
    } else if (code == 1 || code == 6) {
        diagram.YTitle = reducedP;
    } else if (code == 3 || code == 4 || code == 7 || code == 12) {
        diagram.YTitle = reducedT;
    } else if (code == 10) {
        diagram.XTitle = "1 / T(red)";
        diagram.YTitle = "ln (p/p(cr))";
    } else if (code == 11) {
        diagram.XTitle = "1 / T(red)";
    }
}

void ShowSetUpError(const std::string& description)
{
    Ui().message(std::string("Call from Graf2D_Zentrale") + CrLf + description, "ERROR", MsgIcon::Critical);
}

// Step 2: whether the request goes on beside an open diagram. With OptKeepDiagram an open
// diagram of other axes is discarded only when the user agrees, and the request ends either
// way; discardOpen tells whether an open diagram is to be replaced.
bool MayGoOnBesideOpenDiagram(DiagramInfo& diagram, bool& discardOpen)
{
    const bool open = Graph2DLoaded();
    discardOpen = open && !OptKeepDiagram;
    if (!open || !OptKeepDiagram || diagram.AxisPairCode == diagram.PrevAxisPairCode)
        return true;
    const std::string question = std::string("The units of the diagram axes do not fit together.") + CrLf + CrLf +
                                 "Delete the existing diagram?";
    if (Ui().message(question, "WARNING", MsgIcon::Exclamation, MsgButtons::YesNo) == MsgAnswer::Yes)
        UnloadGraph2DWindow();
    else
        diagram.AxisPairCode = diagram.PrevAxisPairCode;
    return false;
}

bool DrawsWithoutParameter(int curveKind)
{
    return curveKind == 5 || curveKind == 6 || curveKind == 7;
}

bool IsEnthalpyEntropyFamily(const DiagramInfo& diagram)
{
    return diagram.AxisPairCode == "hs" || diagram.AxisPairCode == "hh";
}

// The h-s and exergy diagrams ask the parameter of their lines in the process-line dialog.
void ShowProcessLineInput()
{
    ProcessLine.Kind = ProcessLineKind::ParameterInput;
    ShowProcessLineDialog();
}

void MarkValidityRange(const DiagramInfo& diagram)
{
    if (DiagramWindowHooks.markTGrenzen)
        DiagramWindowHooks.markTGrenzen(diagram.LimitTLow, diagram.LimitTHigh);
}

void EnableDraw(bool enabled)
{
    if (DiagramWindowHooks.enableDraw)
        DiagramWindowHooks.enableDraw(enabled);
}

// Steps 10 to 12: the window, and who draws the first curve.
void OpenDiagramWindow(const DiagramInfo& diagram)
{
    DiagramKept = false;
    const int kind = diagram.CurveKind;
    const bool atOnce = DrawsWithoutParameter(kind);
    const bool databaseFunction = kind == 7;

    if (!Graph2DLoaded()) {
        // The window's load draws the first curve of a kind without a parameter.
        DiagramKept = atOnce;
        ShowGraph2DWindow();
        if (databaseFunction) {
            MarkValidityRange(diagram);
            EnableDraw(false);
        }
        if (!DiagramKept && DiagramWindowHooks.clearColourBox)
            DiagramWindowHooks.clearColourBox();
        if (!atOnce) {
            if (IsEnthalpyEntropyFamily(diagram))
                ShowProcessLineInput();
            else
                ShowTpVSInputBox();
        }
        return;
    }

    if (databaseFunction)
        MarkValidityRange(diagram);
    EnableDraw(!databaseFunction);
    if (!atOnce) {
        if (IsEnthalpyEntropyFamily(diagram))
            ShowProcessLineInput();
        else
            ShowTpVSInputBox();
    }
    // With the parameter box open, its "Draw curve and close" draws later.
    if (!LoadedTpVSInputBox())
        PressGraph2DDraw();
}

} // namespace

bool CompleteDiagramRequest(DiagramInfo& diagram)
{
    if (CurSubstance.Tc < NoSubstance)
        return false;
    SetModelText(diagram.DiagramType);
    ApplyChangedData(diagram);
    SetReducedUnits(VolumeUnit, VolumeFactor, UnitLabels[0], UnitLabels[1], UnitLabels[2]);
    DefaultIsochore();
    if (!SetDiagramRanges(StandardBereich, diagram))
        return false;
    SetTitles(diagram);
    if (VolumeUnit == ReducedUnits)
        SetReducedTitles(diagram);
    return true;
}

void Graf2D_Zentrale(DiagramInfo& diagram)
{
    if (CurSubstance.Tc < NoSubstance)
        return;
    bool discardOpen = false;
    if (!MayGoOnBesideOpenDiagram(diagram, discardOpen))
        return;

    // The request is completed on a copy, so that a failure leaves an open diagram's request
    // as it was.
    DiagramInfo completed = diagram;
    if (!CompleteDiagramRequest(completed)) {
        ShowSetUpError("The axis ranges of this diagram are no finite numbers: a database function of the substance "
                       "gives no usable value at the ends of its validity range.");
        return;
    }
    diagram = completed;
    if (discardOpen)
        UnloadGraph2DWindow();
    try {
        OpenDiagramWindow(diagram);
    } catch (const std::exception& e) {
        ShowSetUpError(e.what());
    }
}
