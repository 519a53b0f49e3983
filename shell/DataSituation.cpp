/*
 * Judges which property data CurSubstance holds and turns the result into a status, a colour and a
 * text. CheckModelData makes the tests and ranks them, and EvaluateDataSituation stores the
 * outcome in the shared DataSituation and passes its status to SetColorScheme. ShowDataSituation
 * repeats that check before it builds the text from the same record, so light and message agree.
 * DataSituationText depends on its argument alone.
 */
#include "shell/DataSituation.h"

#include "engine/ProgramData.h"
#include "engine/SharedProcedures.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

#include <cmath>

DataSituationRec DataSituation;

namespace {

constexpr double Present = 1e-6;
constexpr const char* CrLf = "\r\n";

// Any vapour-pressure equation of the database (a block with a lower limit), or the August
// pair that the reader derives from Tb, Tc and pc. The limits are 16-bit; their sum is not.
bool HasVaporPressureData(const SubstanceRecord& s)
{
    // A sum of 0 counts as no equation, so one block is enough: 0 + 0 + 250 + 0 gives 250 and
    // passes.
    const int lowerLimitSum = s.AntoineHi.TLo + s.AntoineLo.TLo + s.FrostKalkwarf.TLo + s.Wagner.TLo;
    // The product is near 0 as soon as one of the pair is missing, so both are needed: A = 12 with
    // B = 0 fails. Its sign does not matter, hence the absolute value below.
    const float augustProduct = s.August.A * s.August.B;
    return lowerLimitSum != 0 || std::fabs(augustProduct) >= Present;
}

void appendLines(std::string& text, std::initializer_list<const char*> lines)
{
    // An empty string in the list still gets its CR LF and so makes a blank line.
    for (const char* line : lines)
        text.append(line).append(CrLf);
}

} // namespace

void CheckModelData(int& status, bool& critical, bool& omega, bool& vapour, bool& boiling, bool& dhv)
{
    const SubstanceRecord& s = CurSubstance;
    critical = s.Tc >= Present && s.Pc >= Present;
    // Tested against 0 and not against Present because acentric factors can be negative: -0.2
    // counts as available. The cast makes a value too small for single precision count as 0.
    omega = static_cast<float>(s.Omega) != 0;
    vapour = HasVaporPressureData(s);
    boiling = s.Tb >= Present;
    dhv = s.Dhv.TLo >= Present;

    // The first test that fails sets the status. SituationSevereLimits is therefore reached only
    // when critical data, omega and boiling point are all there and just the vapour-pressure data
    // are missing.
    status = SituationComplete;
    if (!critical)
        status = SituationNoCalculation;
    else if (!(omega && boiling))
        status = SituationSomeLimits;
    else if (!vapour)
        status = SituationSevereLimits;
    // Equal to critical, since only the first branch sets SituationNoCalculation.
    CriticalDataOk = status != SituationNoCalculation;
}

void EvaluateDataSituation()
{
    DataSituationRec& d = DataSituation;
    // The record's fields are passed by reference, so the check fills DataSituation directly.
    CheckModelData(d.status, d.critical, d.omega, d.vapour, d.boiling, d.dhv);
    SetColorScheme(d.status);
}

std::string DataSituationText(const DataSituationRec& d)
{
    std::string text;
    if (d.critical)
        appendLines(text, {"- critical data available;"});
    else
        appendLines(text, {"- no critical data available", "  no calculations possible",
                           "  If possible, use the incremental methods offered.",
                           "  (=> Data / data from molecule structure groups) "});
    appendLines(text, {""});

    if (d.omega)
        appendLines(text, {"- acentric factor omega available"});
    else
        appendLines(text, {"- no acentric factor omega available; omega = 0 is set.",
                           " Thus. some CEOS have limited applicability.", "  to a limites extent.",
                           "  If possible, use the incremental methods offered.",
                           "  (=> Data / data from molecule structure groups) "});
    appendLines(text, {""});

    appendLines(text, {d.vapour ? "- vapor pressure equations p(T) available"
                                : "- vapor pressure equations p(T) not available",
                       ""});

    if (d.boiling)
        appendLines(text, {"- normal boiling temperature available"});
    else
        appendLines(text, {"- normal boiling temperature not available",
                           "  so correlated vapor press. equ. are not calculable",
                           " If possible, use the increment methods offered.",
                           " (Estimation of substance data from molecular structure groups)"});
    appendLines(text, {""});

    if (d.dhv)
        appendLines(text, {"- enthalpy of vaporization equ. delta(LV)H = f(T)", "  available", ""});
    else
        appendLines(text, {"- no enthalpy of vaporization equ. delta(LV)H = f(T)", "  available",
                           "  no delta(LV)h diagrams and calculations possible", ""});
    appendLines(text, {"", ""});

    const char* editorHint = "Missing data could possibly be added in the database editor.";
    const char* clickHint = "(Click on icon \"db\"";
    // The closing verdict follows the status, not the flags above. A record that was never checked
    // has status 0, takes the default branch and gets no verdict. The last sentence is added
    // without a CR LF, unlike the lines before it.
    switch (d.status) {
    case SituationNoCalculation:
        appendLines(text, {"NO CALCULATIONS ARE POSSIBLE WITH THIS DATA SITUATIONH", "", editorHint});
        text += clickHint;
        break;
    case SituationSevereLimits:
        appendLines(text, {"WITH THIS DATA SITUATION, THERE ARE SEVERE LIMITATIONS", "", editorHint});
        text += clickHint;
        break;
    case SituationSomeLimits:
        appendLines(text, {"", "WITH THIS DATA SITUATION, THERE ARE SOME LIMITATIONS", "", editorHint});
        text += clickHint;
        break;
    case SituationComplete:
        text += "WITH THIS DATA SITUATION, THERE ARE NO LIMITATIONS";
        break;
    default:
        break;
    }
    return text;
}

void ShowDataSituation()
{
    // Checked again here so that the message describes the substance as it is now and not the
    // result of an earlier check.
    EvaluateDataSituation();
    Ui().message(DataSituationText(DataSituation), "Substance data situation (\"traffic lights\")",
                 MsgIcon::Information);
}
