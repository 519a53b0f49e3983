/*
 * Defines the shared curve data with its starting values, and MissingIsoValue, which checks just
 * the iso value that the given curve kind depends on.
 */
#include "curves/CurveData.h"

#include "curves/DiagramTypes.h"
#include "engine/ProgramData.h"

bool TieLineRequest = false;
bool SCurveRequest = false;
bool CoexistenceRequest = false;
double CurveParam = 0;
bool DiagramKept = false;
bool ResidualDiagram = false;

float PartialCurvePsat = 0;
float PartialCurveTsat = 0;
float TieX1 = 0, TieY1 = 0, TieX2 = 0, TieY2 = 0;
double IsochoreEntryT = 0;
double IsochoreEntryP = 0;
std::array<std::array<double, 11>, 2> CurveStateRows{};
int CurveStatus = 0;
std::string CurveMessage;


ProcessLineInfo ProcessLine;
std::array<float, PolytropeEndCount + 1> PolytropeEnd{};
float LastLineEndT = 0;
float LastLineEndP = 0;
double PolytropeKappa = 0;
bool PolytropeAsCalc = false;
std::string PolytropeResultText;

const char* MissingIsoValue(int curveKind)
{
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (curveKind == CurveKindCode::Isotherm && !(IsoT > 0))
        return IsoTemperatureNotPositive;
    if (curveKind == CurveKindCode::Isobar && !(IsoP > 0))
        return IsoPressureNotPositive;
    return nullptr;
}
