// Calculation types 11 (the second virial coefficient B of the six virial forms at T) and
// 12 (the report of the polytropic process that the process-line dialog calculated).
#include "calculation/BatchCall.h"
#include "calculation/BatchReaders.h"
#include "calculation/CalcError.h"
#include "curves/CurveData.h"
#include "engine/CubicEos.h"
#include "engine/EosConstants.h"
#include "engine/ModelNames.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"

namespace {

constexpr int FirstVirialForm = 11; // van der Waals .. Peng / Robinson, then Pitzer / Curl
constexpr int LastVirialForm = 16;

// The selected model's constants, put aside while the comparison computes those of the
// virial forms and restored however the comparison ends (also by a run-time error).
class SelectedModelGuard {
public:
    SelectedModelGuard() : eosConst_(EosConst), alphaType_(AlphaType), vcCalc_(VcCalc), rhoCCalc_(RhoCCalc) {}
    ~SelectedModelGuard()
    {
        EosConst = eosConst_;
        AlphaType = alphaType_;
        VcCalc = vcCalc_;
        RhoCCalc = rhoCCalc_;
    }
    SelectedModelGuard(const SelectedModelGuard&) = delete;
    SelectedModelGuard& operator=(const SelectedModelGuard&) = delete;

private:
    decltype(EosConst) eosConst_;
    int alphaType_;
    double vcCalc_, rhoCCalc_;
};

void AppendVirialForms(BatchCall& c)
{
    const SelectedModelGuard guard;
    for (int form = FirstVirialForm; form <= LastVirialForm; ++form) {
        int err = 0;
        CalcEosConstants(form, err);
        const double B = CalcVirialB(form, c.T);
        c.report += EosNames[static_cast<std::size_t>(form)] + " {B} = " + Str(CheckedSingle(B)) + "\r\n";
    }
}

// The virial form belonging to the selected equation: the cubic equations 2 to 6 have
// theirs in 11 to 15; the others are their own form (B 0 for those without one).
int VirialFormOfSelected()
{
    return EosNo >= 2 && EosNo <= 6 ? EosNo + 9 : EosNo;
}

} // namespace

BranchEnd VirialComparison(BatchCall& c)
{
    if (!c.readGiven(GetBatchTemperature, c.T))
        return BranchEnd::Return;
    c.view.par1.setNumberCaption("T = ", c.T, "###0.000 K");
    const std::string heading = "Comparison of Virial Coefficients, [B] = m^3/kmol";
    c.report += heading + "\r\n" + std::string(heading.size(), '=') + "\r\n\r\n";
    AppendVirialForms(c);
    // The forms left the registers EosA..EosD of the last one; the closing parameter block
    // shows the selected equation's.
    if (!VirialMode)
        CalcEosParamsT(c.T);
    // B of the selected equation's virial form sets the registers of the selected equation
    // at T again (the ideal gas has no form and keeps its empty registers).
    c.state[Slot::VirialB] = EosNo == 0 ? 0 : Checked(CalcVirialB(VirialFormOfSelected(), c.T));
    return BranchEnd::Tail;
}

BranchEnd PolytropeReport(BatchCall& c)
{
    // The dialog's initial state is the state of row 0, whatever row the window shows.
    ExpDataRec& given = ExpData[CheckedIndex(0, ExpData.size())];
    given.T = ProcessLine.T1;
    given.P = ProcessLine.P1;
    CurDataRow = 0;
    c.row = 0;

    ResultView& v = c.view;
    v.fraBatchVorgabe.visible = false;
    v.co1.visible = false;
    v.txtco2.visible = false;
    v.fraCalcErweitert.visible = false;
    v.cmdIsoCalc.visible = false;
    v.fraProtokoll.visible = false;

    if (!c.readGiven(GetBatchTemperature, c.T) || !c.readGiven(GetBatchPressure, c.p))
        return BranchEnd::ClosingBlock;
    v.par1.setNumberCaption("T = ", c.T, "###0.000 K");
    v.par2.setNumberCaption("p = ", c.p, "####0.000 kPa");
    v.lblGleich.setCaption("");
    c.report = PolytropeResultText;
    return BranchEnd::Tail;
}
