/*
 * Carries out the commands of the main menu and toolbar by changing shared program data and
 * calling the windows of the subsystems. Choices travel through globals such as CalcType,
 * JobackMode and ExpDataCount, so these are set before a window opens or a calculation starts.
 * Except for the reference state, the toolbar buttons run the menu handlers, which keeps both
 * routes alike. The mapping functions turn item indices into calculation types, and their index
 * values must agree with the menu tables in shell/MainMenuModel.cpp.
 */
#include "shell/MainMenuHandlers.h"

#include "engine/ProgramData.h"
#include "engine/SessionReset.h"
#include "engine/SharedProcedures.h"
#include "engine/UserInterface.h"
#include "shell/CommandLineProject.h"
#include "shell/HelpService.h"
#include "shell/MainStartUp.h"
#include "shell/MainWindowDependencies.h"
#include "common/ShellData.h"

#include <QProcess>
#include <QString>

#include <cmath>
#include <exception>
#include <filesystem>

namespace MainMenu {

namespace {

constexpr double Tiny = 1e-6; // stored values below this count as absent

// Toolbar1 buttons that the handlers dispatch to or switch.
constexpr int NewProjectButton = 2, LastSessionButton = 4, LoadProjectButton = 6, SaveProjectButton = 8,
              ReferenceStateButton = 11, TankButton = 15, NewExpDataButton = 20, ExpDataEditorButton = 22,
              XYEditorButton = 26, DatabaseEditorButton = 28, ProjectInfoButton = 32;

// Calculation types of the two tank items, whose result the tank view shows.
constexpr int TankGlobal = 9, TankPartial = 10;
constexpr int PolytropeProcessLine = 6;

// Help topics of the help items and the first-steps button.
constexpr int HelpIndexTopic = 10380, TipsTopic = 11124, FirstStepsTopic = 11223;

const char* const CrLf = "\r\n";

// The windows that hold work on the loaded project, in the order a new project closes them.
constexpr const char* ProjectWindows[] = {
    "frmQBankEdit", "frmQXYEdit", "frmQModell", "frmQFitting", "frmQGraph2D", "frmGraph3D",
    "frmTpRhoEdit", "frmKessel",  "frmCalcIn",  "frmQCalcOut", "frmParinput",
};

void UnloadProjectWindows()
{
    for (const char* window : ProjectWindows)
        Ui().unloadWindow(window);
}

// The question before experimental-data rows are dropped; true for Yes.
bool ConfirmDeletingRows()
{
    const std::string text = std::string("Input of new data is expected;") + CrLf + "the existing data are deleted." +
                             CrLf + CrLf + "Do you want this?";
    return Ui().message(text, "WARNING", MsgIcon::Exclamation, MsgButtons::YesNo) == MsgAnswer::Yes;
}

// The magnitude is tested, so a negative coefficient such as -0.5 counts as present and 0 does
// not.
bool Present(float value)
{
    return std::fabs(value) > Tiny;
}

// The limits are whole numbers, so against 1e-6 this means that both are at least 1; a range from
// 0 to 300 counts as absent.
bool RangePresent(int16_t lo, int16_t hi)
{
    return lo > Tiny && hi > Tiny;
}

void Start(int calcType)
{
    CalcType = calcType;
    StartCalculation();
}

} // namespace

// ---- Data and project items ----

void mnuData_OpenBank_Click(int Index)
{
    // Integer division maps menu index 0 to version 7 (*.Q07) and index 2 to version 6 (*.Q06);
    // index 1 is the separator between them.
    DbVersion = 7 - Index / 2;
    bool failed = true;
    OpenDatabaseDialog(DbVersion, failed);
    if (failed)
        return;
    ResetSession();
    IsLastSession = false;
    // A new database calls for a new choice of substance. The model, option, diagram, fitting and
    // calculation commands therefore go off, while the substance choice and the input of data come
    // on, and the choice opens at once.
    for (const char* item : {"mnuModel", "mnuCalcMain", "mnuOptions", "mnuFitting", "mnu2D", "mnu3D"})
        Ui().enableMenuItem(item, false);
    Ui().enableToolbarButton(TankButton, false);
    Ui().enableMenuItem("mnuStoffwahl", true);
    Ui().enableMenuItem("mnuData_BatchInput", true);
    Ui().enableToolbarButton(NewExpDataButton, true);
    Ui().enableToolbarButton(XYEditorButton, true);
    mnuStoffwahl_Click();
}

void mnuData_LoadProject_Click()
{
    FitYColumn = 1;
    bool ok = false;
    LoadProjectDialog(ok);
    if (!ok)
        return;
    // The windows are closed only after a successful load, so cancelling the dialog leaves the
    // work on the earlier project open.
    UnloadProjectWindows();
    DataChanged = true;
    EnableProjectCommands();
    ShowModelWindowAndApply(true);
    mnuProjectStatus_Click();
}

void mnuData_LoadLastSession_Click()
{
    // A standard exception from the steps below ends in a message. Steps already taken are not
    // undone: when LoadExpDataOfProject throws, for instance, the project windows are already
    // closed.
    try {
        if (!OfferToSaveExpData())
            return;
        FitYColumn = 1;
        bool ok = false;
        LoadProjectFile(LastSessionFileName, ProjectExpDataFile, DbVersion, ok);
        if (!ok)
            return;
        UnloadProjectWindows();
        // Unlike mnuData_LoadProject_Click, this handler itself calls for the experimental data of
        // the project, and it sets the iso-line defaults before the model is applied.
        LoadExpDataOfProject(ProjectExpDataFile, ResolveProjectPath(LastSessionFileName));
        DataChanged = true;
        EnableProjectCommands();
        SetIsoLineDefaults();
        ShowModelWindowAndApply(true);
        mnuProjectStatus_Click();
    } catch (const std::exception& e) {
        Ui().message(std::string("Message from Sub mnuData_LoadLastSession_Click") + CrLf + e.what(),
                     "Execution not possible", MsgIcon::Critical);
    }
}

void mnuData_SaveProject_Click()
{
    if (FirstProjectSave) {
        Ui().message(std::string("Tip:") + CrLf + "Before saving the project check the settings " + CrLf +
                         "under \"Models\" and \"Options\".",
                     "one-time general note", MsgIcon::Information);
        FirstProjectSave = false;
    }
    SaveProjectAs();
}

void mnuData_BatchInput_Click()
{
    if (CurSubstIndex == 0) {
        Ui().message(std::string("first choose a substance or load a project;") + CrLf +
                         "after that you can view or load exper. data",
                     "friendly remark", MsgIcon::Exclamation);
        return;
    }
    // The question comes only when rows exist. Yes sets the count to zero and switches off the
    // commands that view those rows; No keeps them, and the editor opens in both cases.
    if (ExpDataCount > 0 && ConfirmDeletingRows()) {
        BatchInputMode = true;
        ExpDataCount = 0;
        Ui().enableToolbarButton(ExpDataEditorButton, false);
        Ui().enableMenuItem("mnuData_BatchEdit", false);
    }
    Ui().unloadWindow("frmTpRhoEdit");
    ShowExpDataEditor();
}

void mnuData_BatchEdit_Click()
{
    if (ExpDataCount <= 0)
        return;
    BatchInputMode = false;
    ShowExpDataEditor();
}

void mnuData_EditXY_Click()
{
    ShowXYEditor();
}

void mnuData_EditDatenbank_Click()
{
    ShowSubstanceEditor();
}

void mnuData_Fitting_Click()
{
    // The fitting tool starts without rows; rows that were never saved are dropped only
    // when the user agrees, and are otherwise taken into the fitting window.
    const bool unsavedRows = ExpDataCount > 0 && ExpDataDirty;
    // With 12 saved rows no question is asked and the count becomes 0. With 12 unsaved rows the
    // user decides: Yes gives 0, No leaves 12.
    if (!unsavedRows || ConfirmDeletingRows())
        ExpDataCount = 0;
    mnuFitting_Click();
}

void mnuFitting_Click()
{
    ShowFittingWindow();
}

void mnuData_Joback_CritData_Click()
{
    // JobackMode selects the task of the one shared window: 0 quantities of formation, 1 ideal-gas
    // heat capacities, 2 critical data. It is set before the window opens, and a window still open
    // is unloaded first so that it does not go on with the earlier mode.
    JobackMode = 2;
    Ui().unloadWindow("frmJOBACK");
    ShowJobackWindow();
}

void mnuData_JOBACK_bildung_Click()
{
    JobackMode = 0;
    Ui().unloadWindow("frmJOBACK");
    ShowJobackWindow();
}

void mnuData_JOBACK_cpIdG_Click()
{
    JobackMode = 1;
    Ui().unloadWindow("frmJOBACK");
    ShowJobackWindow();
}

void mnuShowApp_path_Click()
{
    Ui().message(Ui().programFolder(), "present working directory of ORVA", MsgIcon::Information);
}

void mnuData_ParameterEOS_Click()
{
    ShowEosParameterReport();
}

void mnuProjectStatus_Click()
{
    ShowProjectInformation();
}

void mnuStoffwahl_Click()
{
    ShowSubstanceChoice();
}

void mnuModel_Click()
{
    ShowModelWindowAndApply(false);
}

void mnuOptions_Click()
{
    ShowOptionsDialog();
}

// ---- Calculation items ----

void mnuCalcMain_Click()
{
    // The note does not end the handler; the windows below are closed either way.
    if (ExpDataCount == 0 && UseDataSetInput) {
        const std::string text = std::string("This type of calculation is possible only if exper.") + CrLf +
                                 "T-p-rho data (\"Batch data\")are provided." + CrLf + CrLf +
                                 "Enter experimental data" + CrLf +
                                 "(per file or new entry)=> Icon 7or menu item \"Data/Editor for exp. data\"";
        Ui().message(text, "Execution not possible", MsgIcon::Critical);
    }
    for (const char* window : {"frmQCalcOut", "frmParinput", "frmKessel"})
        Ui().unloadWindow(window);
}

// Leaving out the separators, the types mostly run on: items 0 to 2 give 1 to 3, items 5 and 6
// give 4 and 5, items 8 and 9 give 6 and 7, item 11 gives 8, and the tank items 15 and 16 give 9
// and 10. Items 3, 13 and 18 break the run with 13, 12 and 11. A new menu item needs its own case
// here, as an unlisted index gives 0.
int CalcTypeOfMenuIndex(int Index)
{
    switch (Index) {
    case 0: case 1: case 2: return Index + 1;
    case 3: return 13;
    case 5: case 6: return Index - 1;
    case 8: case 9: return Index - 2;
    case 11: return 8;
    case 13: return 12;
    case 15: return TankGlobal;
    case 16: return TankPartial;
    case 18: return 11;
    default: return 0;
    }
}

// Items 3 to 6 form a run, from 3 + 12 = 15 up to 6 + 12 = 18, while items 1 and 2 stand outside
// it with 14 and 24. Item 0 is the saturation-pressure submenu and gives 0.
int CalcTypeOfDatabaseFunction(int Index)
{
    if (Index == 1)
        return 14;
    if (Index == 2)
        return 24;
    if (Index >= 3 && Index <= 6)
        return Index + 12;
    return 0;
}

int CalcTypeOfSaturationPressure(int Index)
{
    return Index >= 0 && Index <= 3 ? Index + 19 : 0;
}

std::string VirialCoefficientCaption(bool virialMode)
{
    return virialMode ? "T => Virial coefficient B" : "T => Virial coefficient B, Parameters of the CEOS";
}

// Each element stands at the index of the menu item it enables, so the order must follow the menu.
// The two densities are judged by two of their coefficients, the others by a lower temperature
// limit above zero; for the ideal-gas heat capacity one of its two equations is enough.
std::array<bool, 7> DatabaseFunctionItems(const SubstanceRecord& s)
{
    return {
        false,
        Present(s.RhoL.A) || Present(s.RhoL.B),
        Present(s.RhoS.V[0]) || Present(s.RhoS.V[1]),
        s.Dhv.TLo > Tiny,
        s.CpIdPoly.TLo > Tiny || s.CpIdSinh.TLo > Tiny,
        s.CpL.TLo > Tiny,
        s.CpS.TLo > Tiny,
    };
}

std::array<bool, 4> SaturationPressureItems(const SubstanceRecord& s)
{
    return {
        RangePresent(s.FrostKalkwarf.TLo, s.FrostKalkwarf.THi),
        RangePresent(s.Wagner.TLo, s.Wagner.THi),
        RangePresent(s.AntoineLo.TLo, s.AntoineLo.THi),
        RangePresent(s.AntoineHi.TLo, s.AntoineHi.THi),
    };
}

void mnuCalc_Click(int Index)
{
    constexpr int DatabaseFunctionsSubmenu = 20;
    // Opening the submenu calculates nothing: CalcType stays 0 until a sub-item sets it, and the
    // items are enabled afresh for the current substance.
    CalcType = 0;
    if (Index == DatabaseFunctionsSubmenu) {
        const std::array<bool, 7> enabled = DatabaseFunctionItems(CurSubstance);
        for (int i = 1; i <= 6; ++i)
            Ui().enableMenuItem("mnuCalc_sub_database(" + std::to_string(i) + ")", enabled[i]);
        return;
    }
    CalcType = CalcTypeOfMenuIndex(Index);
    if (Index == 13) {
        // The polytropic item works through the process-line settings, so their kind and the flag
        // are set before the calculation starts.
        ProcessLine.Kind = PolytropeProcessLine;
        PolytropeAsCalc = true;
    } else if (CalcType == TankGlobal) {
        GlobalCalculation = true;
    } else if (CalcType == TankPartial) {
        GlobalCalculation = false;
    }
    StartCalculation();
    // The ordinary output window is not needed for the tank types, so it is closed once the
    // calculation has been started.
    if (CalcType == TankGlobal || CalcType == TankPartial)
        Ui().unloadWindow("frmQCalcOut");
}

void mnuCalc_sub_database_Click(int Index)
{
    if (Index == 0) {
        const std::array<bool, 4> enabled = SaturationPressureItems(CurSubstance);
        for (int i = 0; i <= 3; ++i)
            Ui().enableMenuItem("mnuCalc_sub_sub_database(" + std::to_string(i) + ")", enabled[i]);
        return;
    }
    // A type of 0 means that the index has no calculation: CalcType keeps its value and nothing
    // starts.
    if (const int calcType = CalcTypeOfDatabaseFunction(Index))
        Start(calcType);
}

void mnuCalc_sub_sub_database_Click(int Index)
{
    if (const int calcType = CalcTypeOfSaturationPressure(Index))
        Start(calcType);
}

// ---- Other items ----

std::string Bench9ProgramPath(const std::string& folder)
{
    for (const char* name : {"Bench9_E", "Bench9_E.EXE"}) {
        const std::string found = FindFileAnyCase((std::filesystem::path(folder) / name).string());
        // With an error_code, a file that cannot be examined counts as not found instead of
        // raising an exception.
        std::error_code ec;
        if (!found.empty() && std::filesystem::is_regular_file(found, ec))
            return found;
    }
    return {};
}

void mnuBench9_Click()
{
    // The tool runs on its own: started without arguments, in its folder, not waited for.
    const std::string folder = Ui().programFolder();
    const std::string program = Bench9ProgramPath(folder);
    // The && keeps startDetached from being called with an empty path. A missing file and a failed
    // start both leave started false and lead to the message below.
    const bool started = !program.empty() &&
                         QProcess::startDetached(QString::fromStdString(program), {}, QString::fromStdString(folder));
    if (!started)
        Ui().message("File Bench9_E.EXE not found in the ORVA directory", "Execution not possible", MsgIcon::Critical);
}

// ---- Help ----

void mnuHilfe_About_Click()
{
    ShowHelpStart();
}

void mnuHilfe_Index_Click()
{
    ShowHelpTopic(HelpIndexTopic);
}

void mnuHilfe_Tip_Click()
{
    ShowHelpTopic(TipsTopic);
}

void cmdErstnutzer_Click()
{
    ShowHelpTopic(FirstStepsTopic);
}

void mnuHilfeHinweis_Click()
{
    // The note names the first search folder, or "help" under the program folder while no folders
    // are set.
    const std::string folder = HelpFolders().empty() ? Ui().programFolder() + "/help" : HelpFolders().front();
    const std::string text =
        std::string("The extensive HTML help (in German) is an important part of this program.") + CrLf + CrLf +
        "In case the help does not work, please check that the help pages exist in the folder" + CrLf + folder +
        CrLf + "beside the program, and that this system can show HTML pages.";
    Ui().message(text, "Note on german HTML help", MsgIcon::Exclamation);
}

void mnuHilfe_ProjektInfo_Click()
{
    mnuProjectStatus_Click();
}

void mnuInfo_Click()
{
    const std::string version = std::to_string(VersionMajor) + "." + std::to_string(VersionMinor) + "." +
                                std::to_string(VersionRevision);
    const std::string text = std::string("ORVA - Thermodynamic Calculations of States and Processes for Pure Substances") +
                             CrLf + CrLf + "Provided as it is, without any warranty." + CrLf +
                             "Questions and remarks: please contact the maker of this program." + CrLf + CrLf +
                             "Version " + version;
    Ui().message(text, "ORVA 2023", MsgIcon::Information);
}

// ---- Toolbar and toolbar row ----

void Toolbar1_ButtonClick(int index)
{
    switch (index) {
    case NewProjectButton: mnuData_OpenBank_Click(0); break;
    case LastSessionButton: mnuData_LoadLastSession_Click(); break;
    case LoadProjectButton: mnuData_LoadProject_Click(); break;
    case SaveProjectButton: mnuData_SaveProject_Click(); break;
    case ReferenceStateButton: ShowReferenceState(); break;
    // GlobalConcept chooses item 15 or 16. Going through mnuCalc_Click also sets GlobalCalculation
    // and closes the output window, just as the menu does.
    case TankButton: mnuCalc_Click(GlobalConcept ? 15 : 16); break;
    case NewExpDataButton: mnuData_BatchInput_Click(); break;
    case ExpDataEditorButton: mnuData_BatchEdit_Click(); break;
    case XYEditorButton: mnuData_EditXY_Click(); break;
    case DatabaseEditorButton: mnuData_EditDatenbank_Click(); break;
    case ProjectInfoButton: mnuProjectStatus_Click(); break;
    default: break;
    }
}

void cmdDatenDiagnose_Click()
{
    ShowDataSituation();
}

} // namespace MainMenu
