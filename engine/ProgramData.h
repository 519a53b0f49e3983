// The main program's working state: the groups that the engine and the shell own, read and
// written directly by every subsystem (one thread, no locks).
//
// Units are molar throughout: K, kPa, m^3/kmol, kg/m^3, kJ/kmol, kJ/(kmol K). Integer
// fields that files store are 16-bit there; flags are bool here and -1/0 in files.
// Every field starts at 0, false or "" unless noted; "start-up" values are set by the main
// window's start-up, "reset" values by ResetSession.
#pragma once

#include "engine/ModelNames.h"

#include <array>
#include <string>
#include <vector>

// Gas constant of the whole program, kJ/(kmol K).
constexpr double R_GAS = 8.31451;

// ---- Model selection (owned by the model window; saved in projects) ----
extern int EosNo;             // equation of state 0..16, -1 none (start-up)
extern int ChosenEosNo;       // the equation chosen while the substance does not allow it and
                              // the ideal gas (EosNo 0) stands in for it; -1: EosNo is the one chosen
extern int VpEqNo;            // vapour-pressure equation 0..8
extern std::string VpEqCode;  // three-letter code of the database vapour-pressure equation
extern int DhvMethod;         // enthalpy-of-vaporisation method 0..7 (reset 0)
extern int CpIdForm;          // ideal-gas heat-capacity form 0..2
extern bool VirialMode;       // equation 0 or 10..16: gas phase only
extern bool GlobalConcept;    // GLOBAL concept true, PARTIAL false (reset true)
extern float WatsonExponent;  // exponent of the Watson correlation
extern float CpFormLimit;     // coefficient limit telling polynomial from sinh/cosh cp (start-up 100)

// ---- State of the equation of state (owned by the engine) ----
constexpr int EosConstCount = 16;
constexpr int QeParamCount = 9;
extern std::array<double, EosConstCount> EosConst; // constants of the selected equation
extern int AlphaType;                              // 1: a(T) = a0 T^m; 2: Soave form
extern std::array<double, QeParamCount> QeParams;  // parameters of the Dorak / Qe equations
extern double VcCalc;                              // critical molar volume of the equation, m^3/kmol
extern double RhoCCalc;                            // M / VcCalc, kg/m^3
extern double EosA, EosB, EosC, EosD;              // generalised cubic at the last temperature
extern std::array<double, 4> EosRoots;             // volume roots 1..3 (index 0 unused), ascending
extern int PhaseCode;                              // phase class 0..4 of the last state
extern double VirialBLast;                         // second virial coefficient of the last state

// All constants of the selected equation of state := 0.
void ClearEosConstants();

// ---- Calculation set-up ----
extern int CalcType;                 // calculation type 1..24
extern bool GlobalCalculation;       // reset true
extern bool PartialRhoLSource;       // Benson / Mathias-Cailletet (true) or database rho(L) (start-up true)
extern bool UseDataSetInput;         // inputs from the rows of ExpData (start-up and reset false)
extern std::array<float, 4> RefPoint; // PARTIAL reference point: T, p, rho(L), rho(V)
extern bool VleAssumed;
extern int ParInputMode;             // 4 reference point, 33 tank, 100 + CalcType direct
extern bool ParInputRhoV;
extern int CurDataRow;
extern int IsoCalcInput;             // 0 T given, 1 p given (start-up 0)
extern int IsoCalcFunction;          // fixed function 0..7 (start-up 2)
extern float IsoT, IsoP, IsoV;       // next isotherm, isobar, isochore
extern int PointsPerCurve;           // start-up 500
extern std::string ModelSummary;     // model note of the result window (CriticalDataText)

// ---- Reference and ambient state ----
extern int RefMode;        // 1, 2 or 10 (start-up 1)
extern float RefT;         // K (reset 298.15)
extern float RefP;         // kPa; 0 unset, the reference-state calculation then takes 101.325
extern double RefH;        // kJ/kmol
extern double RefS;        // kJ/(kmol K)
extern double AmbientT;    // K (reset 298.15)
extern double AmbientP;    // kPa (reset 101.325)
constexpr double NormalPressure = 101.325;

// ---- Unit settings ----
extern int VolumeUnit;                  // 0 molar, 1 specific, 2 reduced
extern double VolumeFactor;             // start-up 1
extern int EnergyUnit;                  // 0 kJ/kmol, 1 /R, 2 /(R T), 3 kJ/kg
extern double EnergyFactor;             // start-up 1
extern float ScaleT, ScaleP;            // axis factors, 1 or 1/Tc, 1/pc
extern std::array<std::string, 3> UnitLabels; // labels of T, p and v

// ---- Record, file and diagram settings ----
extern std::string CsvSeparator;   // one character, start-up ";"
extern std::string XySeparator;    // one character, start-up ";"
extern std::string RecordFileName;
extern int ProtocolCount;
extern double PolytropeExponent;   // start-up 1.0
extern int PolytropeMode;          // start-up 1
extern bool OptCurveTpRestricted;  // start-up true
extern bool OptSCurveNoTieLine;
extern bool OptPartialCurve;       // curves of a virial equation only in the gas phase
extern bool OptKeepDiagram;        // a new diagram request adds its curve to a fitting open diagram
extern bool OptUnloadGraph2D;      // a changed unit factor closes the 2D diagram (start-up true)
extern bool DrawSCurves3D;
extern bool PtpSourceOpt;          // start-up true
extern bool AxesSwapped;

// ---- File, project and display state ----
extern std::string ProjectFileName, ProjectFileTitle, ProjectPath, ProjectComment, ProjectExpDataFile;
extern bool IsLastSession;
extern bool DbLoaded;
extern std::string DbFileShown;
extern std::string ExpDataFile, ExpDataPath, ExpDataComment, ExpDataDate, ExpDataCasNo, ExpDataSubstance;
extern bool OptSaveIsoValues;
extern int TextViewMode;           // 0 a list, 1 the project information

// ---- State flags and indexes ----
extern bool DecimalComma;
extern bool EnglishNames;          // start-up true
extern int DbVersion;              // 6 or 7
extern int SubstCount;
extern int CurSubstIndex;          // 0 none (reset 0)
extern bool ExpDataDirty;          // reset false
extern int ExpDataCount;
extern bool CriticalDataOk;        // start-up true
extern int HourglassDepth, HourglassSavedPointer;

// ---- Experimental-data and data-set rows (edited by the fitting subsystem's editors) ----
struct ExpDataRec {
    bool Off = false;   // row inactive
    double T = 0;       // K
    double P = 0;       // kPa
    float RhoL = 0;     // kg/m^3
    float RhoV = 0;     // kg/m^3
    float Dhv = 0;      // kJ/kmol
    float Cp = 0;       // kJ/(kmol K)
};
// Rows 1..ExpDataCount; element 0 is unused so that row numbers are indexes.
extern std::vector<ExpDataRec> ExpData;

// ---- Default axis ranges (meaning of the positions belongs to the curve subsystem) ----
// 43 single fields addressed by position 1..43 (element 0 unused). Position 13 is the
// upper, 14 the lower pressure bound (kPa); 17 the upper, 18 the lower temperature bound (K).
constexpr int StandardBereichSize = 43;
extern std::array<float, StandardBereichSize + 1> StandardBereich;
