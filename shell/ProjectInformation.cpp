/*
 * Builds two plain-text reports from the program's global state and hands them to the text viewer
 * or a message box. The project report is assembled top to bottom by helpers that append to one
 * string, so the line breaks one helper leaves at its end decide how the next must begin.
 * DbFileShown is refreshed before the helpers run, because the test for an open database and the
 * printed path both read it. The equation report picks one of several texts by EosNo; for
 * equations 7 and 8 it also recalculates the shared EosA to EosD, so showing it is not free of
 * side effects.
 */
#include "shell/ProjectInformation.h"

#include "engine/DatabaseIndex.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/QeParameters.h"
#include "engine/SharedProcedures.h"
#include "engine/Substance.h"
#include "engine/SubstanceLookup.h"
#include "engine/UserInterface.h"
#include "shell/ExpDataFile.h"
#include "common/FilePaths.h"
#include "shell/InfoServices.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include <cmath>

namespace {

// A plain character pointer, so two of these, or one and a literal, cannot be joined with +; that
// is why one operand is wrapped in std::string in many expressions below.
constexpr const char* CrLf = "\r\n";
constexpr const char* Indent = "    ";
constexpr int ProjectPathWidth = 60;
constexpr int SubstanceNameWidth = 107;   // width of a name list in the database index
// A critical volume at or below this counts as not calculated; the check also keeps VcCalc from
// being a zero divisor in criticalVolumeLines.
constexpr double Present = 1e-6;
// Bounds the window height too: 32767 * 202 + 2440 = 6621374 twips, which fits a 32-bit int.
constexpr int MaxLineCount = 32767;

// Twips of the viewer for the project information.
constexpr int TwipsPerInfoLine = 202;
constexpr int WindowAroundInfo = 2440;

// The temperature at which the Dorak / Qe constants are reported, K (a Single).
constexpr float QeReportTemperature = 298.15f;

// Strips blanks only, not tabs or line breaks; a text of nothing but blanks gives the empty
// string. For "  ab " begin is 2 and the last non-blank is 3, so 2 characters are kept.
std::string trimBlanks(const std::string& s)
{
    const auto begin = s.find_first_not_of(' ');
    if (begin == std::string::npos)
        return {};
    return s.substr(begin, s.find_last_not_of(' ') - begin + 1);
}

std::string trimLeft(const std::string& s)
{
    const auto begin = s.find_first_not_of(' ');
    return begin == std::string::npos ? std::string() : s.substr(begin);
}

// s filled with blanks to width characters (UTF-8 continuation bytes are no characters).
std::string padRight(std::string s, int width)
{
    // Counting bytes would pad names with umlauts too little: "Größe" has 7 bytes but 5
    // characters. A text already at or over the width is returned uncut.
    int characters = 0;
    for (unsigned char c : s)
        characters += (c & 0xC0) != 0x80;
    if (characters < width)
        s.append(static_cast<std::size_t>(width - characters), ' ');
    return s;
}

std::string whole(int n)
{
    return Format(static_cast<double>(n), "0", '.');
}

std::string localeSingle(float value)
{
    return CStr(value, Ui().decimalSeparator());
}

std::string asSingle(double value)
{
    return GeneralFormat(value, Precision::Single);
}

std::string eosName(int eosNo)
{
    return InfoDeps().eosName(eosNo);
}

// Relies on DbFileShown, which ProjectInformationText sets just before for versions 6 and 7; with
// another version the earlier value decides.
bool databaseOpen()
{
    return !DbFileShown.empty() && DbFileShown != "(none)";
}

// "date of the file" of the project: its last change as the locale writes date and time.
bool projectFileDate(std::string& date)
{
    const QFileInfo info(QString::fromStdString(WithForwardSlashes(ProjectFileName)));
    if (!info.isFile())
        return false;
    date = QLocale().toString(info.lastModified(), QLocale::ShortFormat).toStdString();
    return true;
}

// The last session is tested first, so its file is never looked up here. A named project whose
// file has gone is the one case that returns false, and text then already holds the heading.
bool appendProjectPart(std::string& text, std::string& error)
{
    if (IsLastSession) {
        text += "    last session";
    } else if (!ProjectFileName.empty()) {
        std::string date;
        if (!projectFileDate(date)) {
            error = "File not found: " + ProjectFileName;
            return false;
        }
        text += Indent + UCaseUmlauts(ShortenPath(ProjectFileName, ProjectPathWidth));
        text += CrLf + std::string("    date of the file  ") + date;
        text += CrLf + std::string("    Project comment: ") + (ProjectComment.empty() ? "<>" : ProjectComment);
    } else if (!InfoDeps().diagramMenuEnabled()) {
        text += "    (not yet completely defined)";
    } else {
        text += "    new (still unnamed)";
    }
    return true;
}

// Both branches end with a line break, so the caller's next one produces a blank line.
void appendSubstancePart(std::string& text)
{
    if (CurSubstIndex != 0)
        text += Indent + trimBlanks(CurSubstance.Name) + "  " + trimBlanks(CurSubstance.Formula) + " "
              + trimBlanks(CurSubstance.CasNo) + CrLf;
    else
        text += std::string("    no substance") + CrLf;
}

void appendDataFilePart(std::string& text)
{
    // The header reader gets a local copy of the path, so ExpDataFile itself cannot be changed
    // through that argument.
    std::string path = ExpDataFile, comment;
    ExpDataHeader header;
    const bool previewRead = ReadExperDataHeader(path, header, comment);

    text += "    File " + UCaseUmlauts(ExpDataFile);
    if (header.date.size() > 2)
        text += " from " + header.date;
    text += CrLf + std::string("   with ") + whole(ExpDataCount) + " experimental points ";
    std::string cas = ExpDataCasNo;
    // The lookup likewise works on a copy of the CAS number. An index of 0 or one beyond the name
    // list drops the substance line instead of reading outside the list.
    const int index = FindSubstanceByCAS(cas);
    if (index > 0 && index < static_cast<int>(SubstNames.size()))
        text += CrLf + std::string("    substance: ") + padRight(SubstNames[static_cast<std::size_t>(index)], SubstanceNameWidth);
    text += CrLf + std::string("    file comment:") + CrLf + Indent + (comment.empty() ? "<>" : comment);
    // The CAS number here comes from the file's header, whereas the substance line above uses the
    // one held in memory. Without a successful read there is nothing to compare, so no warning is
    // given.
    if (previewRead && trimBlanks(header.casNo) != trimBlanks(CurSubstance.CasNo))
        text += std::string(CrLf) + CrLf + "WARNING:" + CrLf
              + "the substance of the data file is not identical with the presently loaded component";
}

void appendExpDataPart(std::string& text)
{
    if (ExpDataCount == 0)
        text += "    none";
    else if (!ExpDataFile.empty())
        appendDataFilePart(text);
    else
        text += Indent + whole(ExpDataCount) + (ExpDataCount == 1 ? " exper. point" : " exper. points")
              + " available," + CrLf + "not yet saved.";
}

void appendIsoDefaults(std::string& text)
{
    text += std::string(CrLf) + CrLf + "Default parameters for isothermal, isobaric, isochoric diagrams" + CrLf;
    text += "    T/K = " + localeSingle(IsoT) + ", p/kPa = " + localeSingle(IsoP) + ", v/(m^3/kmol) = "
          + localeSingle(IsoV) + CrLf;
    // The note appears when the isochore default matches the calculated critical volume within an
    // absolute 1e-5: 0.056 and 0.056004 match, 0.056 and 0.05602 do not. IsoV > 0 suppresses it
    // when both values are 0.
    if (IsoV > 0 && std::fabs(IsoV - VcCalc) < 1e-5)
        text += "  (The " + trimBlanks(eosName(EosNo)) + " " + "was applied to calculate the parameter v(crit))";
}

// The critical volume of the selected equation, per kmol and per kg, and its density.
std::string criticalVolumeLines()
{
    // Dividing by the molar mass turns the volume per kmol into one per kg. With M = 18 and VcCalc
    // = 0.056 this gives about 0.00311 m^3/kg and a density of about 321.4 kg/m^3. Callers must
    // have checked VcCalc against Present.
    const double m = CurSubstance.M;
    return "    v(cr, molar)/m^3/kmol = " + asSingle(VcCalc) + CrLf + "      v(cr, spezif.))/m^3/kg = "
         + asSingle(VcCalc / m) + CrLf + CrLf + "(corresp. rho(cr)/kg/m^3 = " + asSingle(m / VcCalc) + ")";
}

std::string dorakQeText()
{
    // Has to run before the values are listed below, since the list copies EosA to EosD when it is
    // built.
    QeParamsAtT(QeReportTemperature, QeParams, EosA, EosB, EosC, EosD);
    std::string text = "parameters " + trimLeft(eosName(EosNo)) + CrLf + "for " + trimBlanks(CurSubstance.Name)
                     + "." + CrLf;
    text += "for T/K = " + Str(QeReportTemperature)
          + (EosNo == 7 ? " (the parameters b, c  and d are T-independent)" : " (all parameters are T-dependent)")
          + CrLf + CrLf;
    const std::pair<const char*, double> values[] = {{"a = ", EosA}, {"b = ", EosB}, {"c = ", EosC}, {"d = ", EosD}};
    for (const auto& [label, value] : values)
        text += label + Str(value) + CrLf + CrLf;
    if (VcCalc > Present)
        text += "Critical volume calculated using T(cr) and p(cr):" + std::string(CrLf) + criticalVolumeLines();
    return text;
}

std::string generalisedCubicText()
{
    std::string text = "parameters " + trimLeft(eosName(EosNo)) + CrLf + "for " + CurSubstance.Name + CrLf + CrLf;
    // The constants are not stored in printed order: a1 sits at index 4, behind b, c and d at 1 to
    // 3. These are read as they stand, with no evaluation at a temperature.
    text += "a0 = " + asSingle(EosConst[0]) + CrLf;
    text += "a1 = " + asSingle(EosConst[4]) + CrLf + CrLf;
    text += "b = b0 = " + asSingle(EosConst[1]) + CrLf;
    text += "c = " + asSingle(EosConst[2]) + CrLf;
    text += "d = " + asSingle(EosConst[3]) + CrLf + CrLf;
    // Equations 7, 8 and 16 are handled elsewhere, so of those that get here 1 to 6 can show a
    // critical volume and 9 to 15 cannot.
    if (EosNo < 9 && VcCalc > Present)
        text += "crit. volume calculated fromT(cr) and p(cr):" + std::string(CrLf) + criticalVolumeLines();
    return text;
}

} // namespace

int TextLineCount(const std::string& text)
{
    // For "a\r\nb" the first pass counts 1 and moves start to 3, the second finds no break and
    // returns 2. For "a\r\n" start reaches the end of the text after the first pass, so the result
    // stays 1.
    int count = 0;
    std::size_t start = 0;
    for (;;) {
        ++count;
        const auto lineEnd = text.find("\r\n", start);
        if (lineEnd == std::string::npos || count == MaxLineCount)
            return count;
        start = lineEnd + 2;
        if (start >= text.size())
            return count;
    }
}

bool ProjectInformationText(std::string& text, std::string& error)
{
    if (DbVersion == 6)
        DbFileShown = DbFileQ06;
    else if (DbVersion == 7)
        DbFileShown = DbFileQ07;

    text = std::string("project") + CrLf;
    if (!appendProjectPart(text, error))
        return false;
    text += std::string(CrLf) + CrLf + "substance database" + CrLf;
    // Without a database the report ends here successfully; the substance, data and iso-line
    // sections are left out.
    if (!databaseOpen()) {
        text += "    (none)";
        return true;
    }
    text += Indent + UCaseUmlauts(DbFileShown) + "  with " + whole(SubstCount) + " substance(s)" + CrLf + CrLf
          + "substance" + CrLf;
    appendSubstancePart(text);
    text += CrLf + std::string("exper. data T-p-rho-HLV-cp") + CrLf;
    appendExpDataPart(text);
    appendIsoDefaults(text);
    text += std::string(CrLf) + CrLf + "(For more parameters cf. \"Models\" and \"Options\".)";
    return true;
}

TextViewContent ProjectInformationView(const std::string& text)
{
    TextViewContent view;
    view.mode = 1;
    view.caption = " Info Project";
    view.text = text;
    view.textTop = 80;
    // The height follows the number of lines, for example 10 * 202 + 2440 = 4460 twips. Lines the
    // viewer might wrap are not counted.
    view.windowHeight = TextLineCount(text) * TwipsPerInfoLine + WindowAroundInfo;
    return view;
}

void ShowProjectInformation()
{
    std::string text, error;
    // On failure the partly built text is discarded and the reason alone is shown.
    if (!ProjectInformationText(text, error)) {
        Ui().message("Message from Sub mnuProjectStatus" + std::string(CrLf) + error, "Execution not possible",
                     MsgIcon::Critical);
        return;
    }
    ShowTextViewer(ProjectInformationView(text));
}

std::string EosParameterText()
{
    // Catches 0 as well as the -1 that stands for no equation, before any equation constant is
    // read.
    if (EosNo < 1)
        return "Selected: Ideal gas equation";
    if (EosNo == 16)
        return std::string("Parameters of PITZER/CURL equation ") + CrLf + CrLf + "cf. Hilfe in the window \"Models\"";
    // These two need their parameters evaluated at a temperature first; the remaining numbers fall
    // through to the stored constants.
    if (EosNo == 7 || EosNo == 8)
        return dorakQeText();
    return generalisedCubicText();
}

void ShowEosParameterReport()
{
    Ui().message(EosParameterText(), " Parameters of the EOS ", MsgIcon::Information);
}
