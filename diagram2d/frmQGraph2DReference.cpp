// The 2D window's reference curves of the Insert menu: the coexistence, inversion and
// S-shaped curves, the tie line and the rho bisection, each drawn by one press of "Draw
// curve" with the request changed for that press only; and the isohygric line, which the
// process-line dialog draws.
#include "diagram2d/frmQGraph2D.h"

#include "curves/CurveData.h"
#include "diagram2d/Diagram.h"
#include "diagram2d/Graph2DServices.h"
#include "diagram2d/ReferenceCurves.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

namespace {

const char* const NotPossible = "Execution not possible";
constexpr int RhoBisectionType = 80;
constexpr int RhoOverT = 8;
constexpr int CoexistenceKind = 5;
constexpr int InversionKind = 6;
constexpr int IsohygricLine = 8;

void Refuse(const std::string& text)
{
    Ui().message(text, NotPossible, MsgIcon::Critical);
}

// True (after the refusal) when the equation of state is not cubic.
bool RefusedForVirial(const char* text)
{
    if (VirialMode)
        Refuse(text);
    return VirialMode;
}

// The request's type and kind and the two request flags as they were, put back however the
// drawing ends.
class RequestRestorer {
public:
    RequestRestorer() : type_(Diagram.DiagramType), kind_(Diagram.CurveKind) {}
    ~RequestRestorer()
    {
        Diagram.DiagramType = type_;
        Diagram.CurveKind = kind_;
        SCurveRequest = TieLineRequest = false;
    }
    RequestRestorer(const RequestRestorer&) = delete;
    RequestRestorer& operator=(const RequestRestorer&) = delete;

private:
    int type_, kind_;
};

} // namespace

void frmQGraph2D::mnuMarkKoex_Click()
{
    if (RefusedForVirial("V-L coex. curve only possible for cubic EOS"))
        return;
    RequestRestorer restore;
    Diagram.CurveKind = CoexistenceKind;
    CurveParam = 0;
    Diagram.DiagramType = CoexistenceTypeOf(Diagram.DiagramType);
    cmdDraw_Click();
    if (CoexistenceNeedsVapourBranch(Diagram.DiagramType, CurveParam)) {
        CurveParam = 1;
        cmdDraw_Click();
    }
}

void frmQGraph2D::mnuMarkIsohygre_Click()
{
    if (RefusedForVirial("Isohygrics - possible only using cubic EOS"))
        return;
    ProcessLine.Kind = IsohygricLine;
    if (Graph2DHooks.showProcessLineDialog)
        Graph2DHooks.showProcessLineDialog();
}

void frmQGraph2D::mnuMarkInversion_Click()
{
    if (RefusedForVirial("Inversion curve only possible with cubic EOS"))
        return;
    RequestRestorer restore;
    Diagram.DiagramType = InversionTypeOf(Diagram.DiagramType);
    Diagram.CurveKind = InversionKind;
    cmdDraw_Click();
}

void frmQGraph2D::mnuMarkSKurve_Click()
{
    if (const auto refusal = SCurveRefusal(Diagram.DiagramType, IsoT, IsoP, CurSubstance.Tc, CurSubstance.Pc)) {
        Refuse(*refusal);
        return;
    }
    if (Diagram.CurveKind != 1 && Diagram.CurveKind != 2)
        return;
    RequestRestorer restore;
    SCurveRequest = true;
    cmdDraw_Click();
}

void frmQGraph2D::mnuMarkKonnode_Click()
{
    if (RefusedForVirial("Tie line V-L only possible using a cubic EOS"))
        return;
    if (const auto refusal =
            TieLineRefusal(Diagram.CurveKind, IsoT, IsoP, IsoV, CurSubstance.Tc, CurSubstance.Pc, VcCalc)) {
        Refuse(*refusal);
        return;
    }
    RequestRestorer restore;
    TieLineRequest = true;
    cmdDraw_Click();
}

void frmQGraph2D::mnuMarkHalbierende_Click()
{
    {
        RequestRestorer restore;
        Diagram.DiagramType = RhoBisectionType;
        cmdDraw_Click();
    }
    Diagram.DiagramType = RhoOverT; // the only type that offers the item
}
