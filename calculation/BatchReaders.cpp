#include "calculation/BatchReaders.h"

#include "calculation/CalcError.h"
#include "calculation/CalculationData.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

namespace {

const ExpDataRec& CurrentRow()
{
    return ExpData[CheckedIndex(CurDataRow, ExpData.size())];
}

// Common ending of the readers: true when the value is there. A number that is no finite
// value raises its run-time error rather than reaching the state.
bool Present(double value, const char* missingRemark, RgbColour& colour, std::string& remark,
             bool& errorFlag, bool& missing)
{
    missing = value < MissingValueLimit;
    if (missing) {
        colour = Colours::DarkRed;
        remark = missingRemark;
        errorFlag = true;
        return false;
    }
    Checked(value);
    return true;
}

// The temperature, heat-capacity and density types of the solid and the ideal gas are
// meant for states below the triple point.
bool TriplePointRemarkApplies(double T)
{
    const bool typeWithoutLiquid = CalcType == 16 || CalcType == 18 || CalcType == 24;
    return static_cast<float>(T) < CurSubstance.Ttp && !VirialMode && !typeWithoutLiquid;
}

} // namespace

void GetBatchTemperature(double& value, RgbColour& colour, std::string& remark, bool& errorFlag,
                         bool showRemarks, bool& missing)
{
    value = CurrentRow().T;
    remark.clear();
    if (!Present(value, "no T in this data set", colour, remark, errorFlag, missing))
        return;
    if (showRemarks && TriplePointRemarkApplies(value))
        Ui().message("T < T(TP) (Triple Point)", "Remark", MsgIcon::Exclamation, MsgButtons::Ok);
    StateValues[Slot::T] = value;
}

void GetBatchPressure(double& value, RgbColour& colour, std::string& remark, bool& errorFlag,
                      bool /*showRemarks*/, bool& missing)
{
    value = CurrentRow().P;
    if (Present(value, "no p in this data set", colour, remark, errorFlag, missing))
        StateValues[Slot::P] = value;
}

void GetBatchDensity(double& value, RgbColour& colour, std::string& remark, bool& errorFlag,
                     bool /*showRemarks*/, bool& missing)
{
    value = CurrentRow().RhoV;
    if (!Present(value, "no rho in this data set", colour, remark, errorFlag, missing))
        return;
    StateValues[Slot::RhoGlobal] = value;
    StateValues[Slot::VGlobal] = CheckedDiv(CurSubstance.M * VolumeFactor, value);
}

void BatchMessage(bool& flag, const std::string& text, RgbColour& colour, std::string& messages)
{
    flag = true;
    colour = Colours::DarkRed;
    messages += std::string(25, ' ') + "Message from Sub CalcBatch" + text + "\r\n";
}
