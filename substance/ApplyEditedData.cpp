#include "substance/ApplyEditedData.h"

#include "engine/EosConstants.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/SubstanceRules.h"
#include "engine/UserInterface.h"
#include "engine/VaporPressure.h"
#include "common/ShellData.h"
#include "substance/AugustThompson.h"
#include "substance/SubstanceDatabase.h"

#include <cctype>
#include <cmath>

namespace {

bool IsNumericBox(int i)
{
    const FieldKind kind = EditorFieldOf(i).kind;
    return kind != FieldKind::Text && kind != FieldKind::None;
}

// True when text, blanks skipped, starts like a number: an optional sign, then a digit or a
// point followed by a digit.
bool BeginsWithNumber(const std::string& text)
{
    std::string t;
    for (char c : text)
        if (c != ' ' && c != '\t')
            t += c;
    size_t i = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
    if (i < t.size() && t[i] == '.')
        ++i;
    return i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]));
}

std::string BoxName(int i)
{
    const EditorField& field = EditorFieldOf(i);
    const EditorFrame& frame = EditorFrames()[field.frame];
    std::string where = Trimmed(field.label);
    if (*frame.caption)
        where += " (" + Trimmed(frame.caption) + ")";
    return where;
}

bool IsBlankText(const std::string& text) { return Trimmed(text).empty(); }

// Boxes of the substance's own data, as the field table numbers them.
constexpr int BoxM = 0, BoxTb = 1, BoxTtp = 2, BoxPtp = 3, BoxTc = 4, BoxPc = 5, BoxRhoC = 6, BoxOmega = 7;

// The form of each box's text: a number or no value, a limit within 16 bits.
EditRefusal CheckNumberForms(EditorTexts& dd)
{
    for (int i = 0; i < EditorBoxCount; ++i) {
        if (!IsAppliedBox(i) || !IsNumericBox(i))
            continue;
        std::string& text = dd[i];
        for (char& c : text)
            if (c == ',')
                c = '.';
        if (IsBlankText(text) || Trimmed(text) == "<>")
            continue;
        if (!BeginsWithNumber(text))
            return {i, "\"" + Trimmed(text) + "\" in the box " + BoxName(i) + " is not a number."};
        if (EditorFieldOf(i).kind == FieldKind::Limit) {
            bool overflow = false;
            CInt(EditorBoxValue(text), overflow);
            if (overflow)
                return {i, "The temperature limit " + Trimmed(text) + " in the box " + BoxName(i) +
                               " lies outside -32768 to 32767 K."};
        }
    }
    return {};
}

bool HasValue(const std::string& text) { return !text.empty() && Trimmed(text) != "<>"; }

EditRefusal Unphysical(const EditorTexts& dd, int box, const std::string& rule)
{
    const std::string shown = IsBlankText(dd[box]) ? "0" : Trimmed(dd[box]); // blanks are a typed zero
    return {box, "The box " + BoxName(box) + " holds " + shown + ", which cannot be physical: " + rule};
}

// Quantities that exist only above 0; the acentric factor above -1 (the reduced vapour
// pressure at T/T(cr) = 0.7 lies below 1); the points of the vapour-pressure curve below its
// end, the critical point.
EditRefusal CheckPhysicalValues(const EditorTexts& dd)
{
    for (int box : {BoxM, BoxTb, BoxTtp, BoxPtp, BoxTc, BoxPc, BoxRhoC})
        if (HasValue(dd[box]) && !(EditorBoxValue(dd[box]) > 0))
            return Unphysical(dd, box, "the value must be greater than 0.\r\n(An empty box means \"no value\".)");
    if (HasValue(dd[BoxOmega]) && !(EditorBoxValue(dd[BoxOmega]) > -1))
        return Unphysical(dd, BoxOmega, "the acentric factor must be greater than -1.");
    for (const auto& [box, critical] : {std::pair{BoxTb, BoxTc}, std::pair{BoxTtp, BoxTc}, std::pair{BoxPtp, BoxPc}})
        if (HasValue(dd[box]) && HasValue(dd[critical]) && !(EditorBoxValue(dd[box]) < EditorBoxValue(dd[critical])))
            return Unphysical(dd, box, "the value must be below " + BoxName(critical) + " = " + Trimmed(dd[critical]) + ".");
    return {};
}

} // namespace

EditRefusal CheckEditedTexts(EditorTexts& dd)
{
    EditRefusal refusal = CheckNumberForms(dd);
    return refusal.box >= 0 ? refusal : CheckPhysicalValues(dd);
}

bool ApplyEditedTexts(EditorTexts& dd, SubstanceRecord& s)
{
    for (int i = 0; i <= 122; ++i) {
        if (dd[i].empty())
            dd[i] = "<>";
        else if (EditorBoxValue(dd[i]) == 0 && Trimmed(dd[i]) != "<>" && (i < 83 || i > 85))
            dd[i] = "1E-37";
    }
    for (int i = 0; i < EditorBoxCount; ++i) {
        if (!IsAppliedBox(i))
            continue;
        const FieldSlot slot = EditorFieldSlot(s, i);
        const double value = EditorBoxValue(dd[i]);
        bool overflow = false;
        if (slot.text)
            *slot.text = slot.width > 0 ? FixedWidth(dd[i], slot.width) : dd[i];
        else if (slot.dbl)
            *slot.dbl = value;
        else if (slot.single)
            *slot.single = CSng(value, overflow);
        else if (slot.limit)
            *slot.limit = CInt(value, overflow);
    }
    auto& sinh = s.CpIdSinh.C;
    sinh[2] = std::fabs(sinh[2]);
    if (std::fabs(sinh[0]) > 1e-6f && sinh[2] < 1e-6f)
        sinh[2] = 0.1f;
    return s.Tc < 1e-6 || s.Pc < 1e-6;
}

std::array<bool, 4> HeatCapacityBlocksAvailable(const SubstanceRecord& s)
{
    auto available = [](const CpBlock& b) {
        return std::fabs(static_cast<float>(b.TLo) * b.C[0] * static_cast<float>(b.THi)) > 1e-6f;
    };
    return {available(s.CpIdPoly), available(s.CpIdSinh), available(s.CpL), available(s.CpS)};
}

namespace {

// Step 7: without a selected equation the database's Antoine blocks become the code, and a
// missing normal boiling point follows from the selected equation at normal pressure.
void ChooseVaporPressureCodeWithoutSelection()
{
    if (VpEqCode != "000")
        return;
    if (CurSubstance.AntoineHi.TLo > 1e-6)
        VpEqCode = "AHP";
    if (CurSubstance.AntoineLo.TLo > 1e-6)
        VpEqCode = "ALP";
    if (VpEqCode != "000" && CurSubstance.Tb < 1e-6f)
        CurSubstance.Tb = static_cast<float>(CalcSatTemperature(NormalPressure, VpEqNo, false));
}

// The August pair follows the applied Tb, Tc and pc (0 when one is missing or Tb = Tc).
void UpdateAugustPair()
{
    AugustPair august;
    CorrelateAugust(CurSubstance.Tb, static_cast<float>(CurSubstance.Tc), static_cast<float>(CurSubstance.Pc),
                    august);
    CurSubstance.August = {august.A, august.B};
}

// Critical data present: the model must be applied again before calculations and diagrams.
void DisableCalculationsUntilModelApplied()
{
    Ui().enableMenuItem("mnuData_ParameterEOS", true);
    Ui().enableMenuItem("mnuModel", true);
    Ui().enableToolbarButton(15, true);
    for (const char* item : {"mnuCalcMain", "mnuOptions", "mnuFitting", "mnu2D", "mnu3D"})
        Ui().enableMenuItem(item, false);
    int err = 0;
    CalcEosConstants(EosNo, err);
}

} // namespace

bool ApplyEditedData(EditorTexts& dd)
{
    const EditRefusal refusal = CheckEditedTexts(dd);
    if (refusal.box >= 0) {
        Ui().message(refusal.message, "Execution not possible", MsgIcon::Critical, MsgButtons::Ok, 1);
        return false;
    }
    const bool critDataMissing = ApplyEditedTexts(dd, CurSubstance);
    CpAvailable = HeatCapacityBlocksAvailable(CurSubstance);
    VcExp = CriticalVolumeFromDatabase(CurSubstance);
    ChooseVaporPressureCodeWithoutSelection();
    UpdateAugustPair();
    if (CurSubstance.WatsonRef[1] * CurSubstance.WatsonRef[0] < 1e-6f && DhvMethod == 4) {
        DhvMethod = 2;
        Ui().beep();
    }
    if (!critDataMissing)
        DisableCalculationsUntilModelApplied();
    DataChanged = true;
    for (int i = 0; i <= 122; ++i)
        if (EditorBoxValue(dd[i]) == 1E-37)
            dd[i] = " 0";
    if (DatabaseHooks.evaluateDataSituation)
        DatabaseHooks.evaluateDataSituation();
    return true;
}
