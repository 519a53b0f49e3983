/*
 * Sets the program's shared session variables to their start values, switches menu items and
 * toolbar buttons through Ui(), and does the closing work on files. Nearly everything acts on
 * globals shared with the engine, so only the functions that yield a text or a count return
 * something. SetStartUpCommandStates puts the commands into their first state, and
 * EnableProjectCommands later turns on those a project needs. It leaves the tank button, the
 * experimental-data editor button and mnuData_BatchEdit as they are.
 */
#include "shell/MainStartUp.h"

#include "engine/ProgramData.h"
#include "engine/SharedProcedures.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"
#include "shell/HelpService.h"
#include "shell/MainWindowDependencies.h"
#include "common/ShellData.h"

#include <climits>
#include <filesystem>

namespace {

// Toolbar1 buttons: 8 save project, 11 reference state, 15 tank calculation, 20 new
// experimental data, 22 experimental-data editor, 26 x-y editor, 28 database editor, 30
// the data-diagnosis place.
constexpr int SaveProjectButton = 8, ReferenceStateButton = 11, TankButton = 15, NewExpDataButton = 20,
              ExpDataEditorButton = 22, XYEditorButton = 26, DatabaseEditorButton = 28, DataDiagnosisButton = 30;

// Cuts after the last separator of either kind. A path without one comes back whole, and one that
// ends in a separator gives an empty name.
std::string FileNameOfPath(const std::string& path)
{
    const auto separator = path.find_last_of("\\/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

} // namespace

void SetStartUpFlags()
{
    EnglishNames = true;
    DecimalComma = Ui().decimalSeparator() == ',';
    FirstGraph2D = true;
    UseDataSetInput = false;
    Oc2LoadPending = true;
    FirstIsochore = true;
    FirstProjectSave = true;
    OptUnloadGraph2D = true;
    OptKeepDiagram = false;
}

void SetIsoLineDefaults()
{
    // Exactly 0 counts as not set, here and below, so a value chosen earlier survives another
    // call.
    if (IsoT == 0)
        IsoT = static_cast<float>(CurSubstance.Tc);
    if (IsoP == 0)
        IsoP = static_cast<float>(CurSubstance.Pc);
    if (VcCalc == 0) {
        int err = 0;
        CalcEosConstants(EosNo, err);
    }
    // Tested after the calculation above: IsoV stays 0 unless a positive critical volume is
    // present by then.
    if (IsoV == 0 && VcCalc > 0)
        IsoV = static_cast<float>(VcCalc);
}

void SetStartUpDefaults()
{
    const std::string programFolder = Ui().programFolder();

    EosNo = -1;
    VpEqCode.clear();
    PartialRhoLSource = true;
    AxesSwapped = false;
    ProcessLine.Active = false;
    ProcessLine.Phase = 1;
    ParInputRhoV = false;
    LegendOffset = {0, 0};
    // Must follow the EosNo assignment, because with VcCalc at 0 this call passes EosNo, by now
    // -1, to CalcEosConstants.
    SetIsoLineDefaults();
    EnergyFactor = 1.0;
    VolumeFactor = 1.0;
    RefMode = 1;
    ExpDataPath = programFolder;
    Oc2FileName = programFolder;
    Oc3FileName = programFolder;
    XyPath = programFolder;
    ProjectPath = programFolder;
    PolytropeMode = 1;
    PolytropeExponent = 1.0;
    ProjectFileName.clear();
    IsLastSession = false;
    ProtocolCount = 0;
    OptCurveTpRestricted = true;
    OptSCurveNoTieLine = false;
    DrawSCurves3D = false;
    PointsPerCurve = 500;
    RecordFileName = MakeCsvFileName();
    CsvSeparator = ";";
    XySeparator = ";";
    IsoCalcInput = 1;
    IsoCalcFunction = 2;
    PtpSourceOpt = true;

    CpFormLimit = 100.0f;
    ExpData.assign(2, ExpDataRec{}); // rows 0..1, all empty
}

void SetStartUpCommandStates()
{
    Ui().enableMenuItem("mnuData_SaveProject", false);
    Ui().enableMenuItem("mnuData_EditDatenbank", false);
    for (int button : {SaveProjectButton, DatabaseEditorButton, TankButton})
        Ui().enableToolbarButton(button, false);
    Ui().enableMenuItem("mnuData_BatchInput", false);
    Ui().enableToolbarButton(NewExpDataButton, false);
    Ui().enableToolbarButton(ExpDataEditorButton, false);
    Ui().enableToolbarButton(XYEditorButton, true);
    Ui().enableToolbarButton(DataDiagnosisButton, true);
    Ui().enableMenuItem("mnuData_BatchEdit", false);
}

void EnableProjectCommands()
{
    for (const char* item : {"mnuProjectStatus", "mnuStoffwahl", "mnuData_BatchInput", "mnuData_SaveProject",
                             "mnuData_EditDatenbank"})
        Ui().enableMenuItem(item, true);
    for (int button : {NewExpDataButton, XYEditorButton, SaveProjectButton, DatabaseEditorButton, ReferenceStateButton})
        Ui().enableToolbarButton(button, true);
    Ui().enableControl("cmdDatenDiagnose", true);
}

std::string DatabaseStatusText()
{
    // With any other DbVersion the name shown before is kept; cutting it to its file name again
    // changes nothing.
    if (DbVersion == 6)
        DbFileShown = DbFileQ06;
    else if (DbVersion == 7)
        DbFileShown = DbFileQ07;
    DbFileShown = FileNameOfPath(DbFileShown);
    if (DbFileShown.empty())
        DbFileShown = "(none)";
    return " Database loaded: " + DbFileShown;
}

int iZeilen(const std::string& text)
{
    constexpr int IntegerLimit = SHRT_MAX;
    int count = 0;
    std::size_t from = 0;
    // Each pass counts the line beginning at from. "a", CR LF, "b" gives 2; "a", CR LF gives 1,
    // because from then equals the text size and the loop ends. A lone LF does not separate lines.
    while (count < IntegerLimit) {
        ++count;
        const std::size_t lineBreak = text.find("\r\n", from);
        if (lineBreak == std::string::npos)
            break;
        from = lineBreak + 2;
        if (from >= text.size())
            break;
    }
    return count;
}

void ShutDownSession()
{
    namespace fs = std::filesystem;
    // Comes before the size test below, which must judge the record file as it stands after this
    // write.
    if (RecordPending)
        WriteRecordFile();

    const std::string recordFile = FindFileAnyCase(RecordFileName);
    std::error_code ec;
    // The error_code overloads report failures without throwing, so a file that cannot be examined
    // is left alone and the shut-down goes on.
    if (!recordFile.empty() && fs::is_regular_file(recordFile, ec) && fs::file_size(recordFile, ec) == 0 && !ec)
        fs::remove(recordFile, ec);

    // The file name must belong to the current DbVersion; a name left over from the other version
    // does not count as open. Without an open database the last-session file is not rewritten.
    const bool databaseOpen = (DbVersion == 6 && !DbFileQ06.empty()) || (DbVersion == 7 && !DbFileQ07.empty());
    if (databaseOpen)
        SaveProjectFile(LastSessionFileName);

    CloseAllHelpWindows();
}
