/*
 * Turns the calculated states into a text record and saves it. MakeCsvFileName looks for a free
 * dated name; WriteRecordFile takes its name from RecordFileName, gathers the head from
 * program-wide values and passes the text built by RecordFileText to the file writer.
 * RecordFileText itself works from its arguments.
 */
#include "shell/RecordFile.h"

#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/SharedProcedures.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"
#include "common/FilePaths.h"
#include "common/TextFile.h"

#include <algorithm>

// The position here is the index q of entries[e][q], so a title must move together with its value.
// Titles are no unique key: "x" stands at positions 6 and 8.
const std::array<std::string, ProtocolQuantityCount> RecordColumnTitles = {
    "T", "p", "rho(global)", "v(global)", "rho(L)", "cp(S)", "x", "cp(idG)", "x", "v(V)", "h(V)",
    "s(V)", "g(V)", "u(V)", "a(V)", "eH(V)", " eU(V)", "cp(V)", "cV(V)", "v(L)", "h(L)", "s(L)",
    "g(L)", "u(L)", "a(L)", "eH(L)", "eU(L)", "cp(L)", "cV(L)", "delta(LV)h", "delta(LV)s",
    "alpha(V)", "chi(V)", "beta(V)", "delta(V)", "alpha(L)", "chi(L)", "beta(L)", "delta(L)",
    "sound speed(L)", "sound speed(V)", "B"};

namespace {

constexpr const char* CrLf = "\r\n";
constexpr int MaxCounter = 99;

std::string volumeUnitText(int volumeUnit)
{
    switch (volumeUnit) {
    case 1: return "[v] = m^3/kg";
    case 2: return "[v(red)] = 1";
    default: return "[v] = m^3/kmol ";
    }
}

std::string twoDigits(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

std::string RecordFileText(const RecordHead& head, const std::vector<std::array<float, ProtocolQuantityCount>>& entries,
                           int count)
{
    // Element 0 is unused, so the last entry number is size - 1: with 11 elements a count of 15
    // becomes 10.
    count = std::clamp(count, 0, static_cast<int>(entries.size()) - 1);
    std::string out = "ORVA-6: p-V-T Calculations of States and Processes - record from "
        + head.date.toString(QStringLiteral("MM-dd-yyyy")).toStdString() + CrLf;
    out += head.substance + CrLf;
    out += head.modelSummary + CrLf;
    out += "units: [T] = K   [p] = kPa   [B] = m^3/kmol    " + volumeUnitText(head.volumeUnit) + CrLf;
    if (head.energyUnit == 0)
        out += std::string("molar SI-units for function z: [z] = kJ/kmol or kJ/(kmol K)") + CrLf;
    else if (head.energyUnit == 3)
        out += std::string("specific SI-units for function z: [z] = kJ/kg or kJ/(kg K)") + CrLf;
    out += CrLf;

    // A column belongs to the record when any entry holds a value in it.
    std::array<bool, ProtocolQuantityCount> inUse{};
    // The columns are settled over the whole record first: with x = 0 in entry 1 and 0.5 in entry
    // 2 the column appears, and entry 1 shows its 0 there.
    for (int q = 0; q < ProtocolQuantityCount; ++q)
        for (int e = 1; e <= count; ++e)
            inUse[q] = inUse[q] || entries[e][q] != 0.0f;

    for (int q = 0; q < ProtocolQuantityCount; ++q)
        if (inUse[q])
            out += RecordColumnTitles[q] + head.separator;
    out += CrLf;
    for (int e = 1; e <= count; ++e) {
        // The same test as for the titles keeps the values under them.
        for (int q = 0; q < ProtocolQuantityCount; ++q)
            if (inUse[q])
                out += CStr(entries[e][q], head.decimalSeparator) + head.separator;
        out += CrLf;
    }
    return out;
}

std::string MakeCsvFileName()
{
    GoAppDirectory();
    const std::string folder = DataFolder();
    const std::string day = Today().toString(QStringLiteral("yyMMdd")).toStdString();
    // The lowest free number wins: with 01 and 03 present the name ends in 02. Nothing is created
    // here, so the name stays free until a file is written.
    for (int n = 1; n <= MaxCounter; ++n) {
        const std::string name = day + twoDigits(n) + ".CSV";
        if (FindFileAnyCase(JoinPath(folder, name)).empty())
            return name;
    }
    Ui().message("The record files " + day + "01.CSV to " + day + "99.CSV of today all exist in " + folder + "."
                     + CrLf + "Move or delete some of them to record further calculations.",
                 "WARNING", MsgIcon::Exclamation);
    return {};
}

bool WriteRecordFile()
{
    // This test must come before the folder is added, as a joined path would no longer be empty.
    if (RecordFileName.empty()) {
        Ui().message("No name for the record file is available; the record is kept.", "Output Error",
                     MsgIcon::Critical);
        return false;
    }
    if (!HasFolderPart(RecordFileName))
        RecordFileName = JoinPath(DataFolder(), RecordFileName);

    RecordHead head;
    head.date = Today();
    head.substance = CurSubstance.Name;
    head.modelSummary = ProjectDeps().modelSummary();
    head.volumeUnit = VolumeUnit;
    head.energyUnit = EnergyUnit;
    head.separator = CsvSeparator;
    head.decimalSeparator = Ui().decimalSeparator();

    std::string error;
    if (!SaveCp1252File(RecordFileName, RecordFileText(head, ProtocolRecords, ProtocolCount), error)) {
        Ui().message(error + CrLf + "The record is kept.",
                     "Output Error", MsgIcon::Critical);
        return false;
    }
    return true;
}
