/*
 * Resets the headings and messages of the result window, then sorts the state T, p into one class
 * relative to the critical point and writes the matching texts. ShowPhaseState has to clear the
 * labels first, because Classify sets only those its class needs. The class is left in the
 * program-wide PhaseCode, which ShowPhaseState reads back to decide whether lblGleich is visible.
 * With VirialMode set the classification is skipped and PhaseCode keeps its former value.
 */
#include "calculation/PhaseStateReport.h"

#include "engine/ProgramData.h"
#include "engine/StateTp.h"
#include "engine/Substance.h"

namespace {

bool EqualAsSingle(double a, double b)
{
    // Narrowing to float absorbs differences beyond about seven digits: 300.000001 and 300.0
    // become the same float, 300.001 does not.
    return static_cast<float>(a) == static_cast<float>(b);
}

// At or above (below) the critical value, counting values that are equal in single
// precision as equal, so that the classes leave no gap next to the critical values.
bool AtOrAbove(double x, double critical)
{
    return x >= critical || EqualAsSingle(x, critical);
}
bool AtOrBelow(double x, double critical)
{
    return x <= critical || EqualAsSingle(x, critical);
}

void SetStyle(ViewLabel& label, RgbColour colour, bool bold, int fontSize)
{
    label.colour = colour;
    label.bold = bold;
    label.fontSize = fontSize;
}

const char* const NoTwoPhaseState = " no 2-phase state! ";

void Classify(ResultView& view, double T, double p)
{
    const double Tc = CurSubstance.Tc;
    const double pc = CurSubstance.Pc;
    ViewLabel& co1 = view.co1;

    // Has to be tested first: a state that equals the critical point in single precision would
    // otherwise be taken by one of the later branches.
    if (EqualAsSingle(T, Tc) && EqualAsSingle(p, pc)) {
        PhaseCode = Phase::Critical;
        co1.setCaption("critical point (T = T(cr), p = p(cr))   > > > > > > > > >");
        view.lblGleich.setCaption("identic");
    } else if (static_cast<float>(T) < static_cast<float>(Tc) && static_cast<float>(p) < static_cast<float>(pc)) {
        PhaseCode = Phase::Subcritical;
        SetStyle(co1, Colours::Black, false, 8); // the calculation type's own remark stays
    } else if (T > Tc && p > pc) {
        PhaseCode = Phase::Supercritical;
        co1.setCaption("supercritical phase (L) = (V) (T > T(cr), p > p(cr))   > > > > >");
        view.lblGleich.setCaption("identic");
        co1.toolTip = NoTwoPhaseState;
    } else if (AtOrAbove(p, pc) && AtOrBelow(T, Tc)) {
        // Also takes p equal to pc in single precision: with Tc = 300 and pc = 4000, T = 290 and p
        // = 4000 end here.
        PhaseCode = Phase::SupercriticalLiquid;
        if (T == 0) {
            co1.colour = Colours::Red;
            co1.setCaption("supercritical phase (p > p(cr)), NO VLE   > > > > > > > >");
        } else {
            // The vapour column is headed as liquid too, so both columns name the one phase
            // present.
            view.lblVphase.setCaption("L-Phase");
            view.lblGleich.setCaption("(identical)");
            co1.setCaption("supercritical L-phase (T < T(cr), p > p(cr))   > > > > > > >");
            co1.toolTip = NoTwoPhaseState;
        }
    } else {
        // The remaining states: temperature at or above critical, pressure not above.
        PhaseCode = Phase::SupercriticalVapour;
        if (p == 0) {
            co1.colour = Colours::Red;
            co1.setCaption("supercritical phase (T > T(cr)), NO VLE   > > > > > > > > >");
        } else {
            view.lblLphase.setCaption("V-phase");
            view.lblGleich.setCaption("(identical)");
            co1.setCaption("supercritical V-phase (T > T(cr), p < p(cr))   > > > > > > > >");
            co1.toolTip = NoTwoPhaseState;
        }
    }
}

} // namespace

void ShowPhaseState(ResultView& view, double T, double p, bool hasL, bool hasV)
{
    view.lblLphase.setCaption("L-phase");
    view.lblVphase.setCaption("V-phase");
    view.lblVphase.visible = hasV;
    view.lblLphase.visible = hasL;
    view.co1.toolTip.clear();
    view.lblGleich.setCaption("");
    if (VirialMode)
        return;
    // Default look for the classified states; the subcritical branch replaces it.
    SetStyle(view.co1, Colours::Highlight, true, 10);
    Classify(view, T, p);
    view.lblGleich.visible = PhaseCode > 0;
}
