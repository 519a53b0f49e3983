/*
 * Holds the tool's shared state and puts it back to its start values on request. The initialisers
 * and SetStartValues repeat the same defaults, so a changed default must be changed in both. The
 * folder and session paths stay empty until SetStartValues has run.
 */
#include "mixture_tool/Bench9Data.h"

namespace Bench9 {

int RestoreOption = 0;
int ToolMode = ToolNone;
int CurrentQuantity = 1;
std::array<int, QuantityCount + 1> CurrentUnit{};
std::string ProgramFolder;
std::string LastSessionPath;
std::string SessionFileName;
std::string SessionFolder;
std::string MolarMassFormula;
int ComponentCount = MinComponents;
int MixtureKind = 0;
double MixtureVolume = 100;
bool PercentMode = true;
std::array<std::string, MaxComponents + 1> ComponentFormula;
std::array<float, MaxComponents + 1> ComponentMolarMass{};
std::array<float, MaxComponents + 1> ComponentDensity{};
bool InputChanged = true;
std::string ResultFileName = "Prot1.TXT";
std::string ProtocolText;
std::string LineStart = "\r\n        ";
bool DecimalComma = false;
bool OptionsOnlyLoad = false;

// DecimalComma is not reset here and keeps its earlier value.
void SetStartValues(const std::string& programFolder)
{
    RestoreOption = 0;
    ToolMode = ToolNone;
    CurrentQuantity = 1;
    CurrentUnit.fill(0);
    ProgramFolder = programFolder;
    // With "C:/Tool" this gives "C:/Tool/BENCHLASTSESSION.BN2"; an empty folder would point to the
    // root.
    LastSessionPath = programFolder + "/BENCHLASTSESSION.BN2";
    SessionFileName.clear();
    SessionFolder = programFolder + "/";
    MolarMassFormula.clear();
    ComponentCount = MinComponents;
    MixtureKind = 0;
    MixtureVolume = 100;
    PercentMode = true;
    // Slot 0 is cleared too, though components count from 1.
    ComponentFormula.fill("");
    ComponentMolarMass.fill(0);
    ComponentDensity.fill(0);
    InputChanged = true;
    ResultFileName = "Prot1.TXT";
    ProtocolText.clear();
    LineStart = "\r\n        ";
    OptionsOnlyLoad = false;
}

} // namespace Bench9
