/*
 * Defines the working state that the engine and the shell share, with the values it has before any
 * start-up code runs. Routines pass results to each other through these variables, so a value is
 * as recent as the last call that wrote it and the order of calls matters. ModelSummary is defined
 * beside its writer in ReferencePointProposal.cpp.
 */
#include "engine/ProgramData.h"

// Definitions carry the start values, so that code running without the main window (tests,
// benchmarks) finds the same state as after the start-up.

int EosNo = -1;
int ChosenEosNo = -1;
int VpEqNo = 0;
std::string VpEqCode;
int DhvMethod = 0;
int CpIdForm = 0;
bool VirialMode = false;
bool GlobalConcept = true;
float WatsonExponent = 0;
float CpFormLimit = 100;

std::array<double, EosConstCount> EosConst{};
int AlphaType = 0;
std::array<double, QeParamCount> QeParams{};
double VcCalc = 0;
double RhoCCalc = 0;
double EosA = 0, EosB = 0, EosC = 0, EosD = 0;
std::array<double, 4> EosRoots{};
int PhaseCode = 0;
double VirialBLast = 0;

void ClearEosConstants()
{
    // Clears EosConst alone: QeParams, VcCalc and RhoCCalc keep what the previous equation left
    // there.
    EosConst.fill(0.0);
}

int CalcType = 0;
bool GlobalCalculation = true;
bool PartialRhoLSource = true;
bool UseDataSetInput = false;
std::array<float, 4> RefPoint{};
bool VleAssumed = false;
int ParInputMode = 0;
bool ParInputRhoV = false;
int CurDataRow = 0;
int IsoCalcInput = 0;
int IsoCalcFunction = 2;
float IsoT = 0, IsoP = 0, IsoV = 0;
int PointsPerCurve = 500;

int RefMode = 1;
float RefT = 298.15f;
float RefP = 0;
double RefH = 0;
double RefS = 0;
double AmbientT = 298.15;
double AmbientP = 101.325;

int VolumeUnit = 0;
double VolumeFactor = 1.0;
int EnergyUnit = 0;
double EnergyFactor = 1.0;
float ScaleT = 1, ScaleP = 1;
// Each label begins with a blank, so it can follow a number directly.
std::array<std::string, 3> UnitLabels{" K", " kPa", " m^3/kmol"};

std::string CsvSeparator = ";";
std::string XySeparator = ";";
std::string RecordFileName;
int ProtocolCount = 0;
double PolytropeExponent = 1.0;
int PolytropeMode = 1;
bool OptCurveTpRestricted = true;
bool OptSCurveNoTieLine = false;
bool OptPartialCurve = false;
bool OptKeepDiagram = false;
bool OptUnloadGraph2D = true;
bool DrawSCurves3D = false;
bool PtpSourceOpt = true;
bool AxesSwapped = false;

std::string ProjectFileName, ProjectFileTitle, ProjectPath, ProjectComment, ProjectExpDataFile;
bool IsLastSession = false;
bool DbLoaded = false;
std::string DbFileShown;
std::string ExpDataFile, ExpDataPath, ExpDataComment, ExpDataDate, ExpDataCasNo, ExpDataSubstance;
bool OptSaveIsoValues = false;
int TextViewMode = 0;

bool DecimalComma = false;
bool EnglishNames = true;
int DbVersion = 0;
int SubstCount = 0;
int CurSubstIndex = 0;
bool ExpDataDirty = false;
int ExpDataCount = 0;
bool CriticalDataOk = true;
int HourglassDepth = 0, HourglassSavedPointer = 0;

// Starts with the unused row 0 in place, so that row n is ExpData[n] from the first row on. A
// vector holding n rows therefore has n + 1 elements.
std::vector<ExpDataRec> ExpData(1);

// One element more than there are positions, because position 43 must be a valid index.
std::array<float, StandardBereichSize + 1> StandardBereich{};
