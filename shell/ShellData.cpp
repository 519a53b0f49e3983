/*
 * Holds the program-wide settings with their start values and the table of remembered window
 * positions, which is empty until SetDefaultWindowPositions fills it. The two conversions
 * translate between the twips of that table and screen pixels.
 */
#include "shell/ShellData.h"

#include <cmath>

bool FirstGraph2D = true;
bool Oc2LoadPending = true;
bool FirstIsochore = true;
bool FirstProjectSave = true;

bool OptUnloadGraph2D = true;
bool OptKeepDiagram = false;

int FitYColumn = 1;
std::array<int, 2> LegendOffset{};
std::string Oc2FileName;
std::string Oc3FileName;
std::string XyPath;

bool DataChanged = false;
bool PolytropeAsCalc = false;
bool BatchInputMode = false;
int JobackMode = 0;

std::map<std::string, WindowPosition> WindowPos;

namespace {

constexpr double TwipsPerInch = 1440.0;

} // namespace

// Replaces the whole table, so positions stored before are lost. Two entries follow the screen
// width: at 28800 twips they start at 28800 / 2 - 4300 = 10100 and 28800 - 5500 = 23300. Entries
// with two numbers leave width and height 0.
void SetDefaultWindowPositions(int screenWidth)
{
    // Positions are ints, not 16-bit: a wide screen is more than 32767 twips across.
    WindowPos = {
        {"frmQTextEdit", {5260, 60}},
        {TextViewProjectInfoKey, {screenWidth / 2 - 4300, 100}},
        {"frmQXYEdit", {7000, 300}},
        {"frmQModell", {40, 0}},
        {"frmQGraph2D", {7000, 480, 15000, 9400}},
        {Graph2DFromDataKey, {16000, 800, 6960, 5300}},
        {"frmGraph3D", {7300, 600}},
        {"frmTpVSInputBox", {7000, 100}},
        {"frmQFitting", {0, 2300}},
        {"frmInputProzessLinien", {7000, 100}},
        {"frmQCalcOut", {12800, 2360}},
        {"frmParinput", {9580, 4000}},
        {"frmQOptions", {7000, 0}},
        {"frmKessel", {screenWidth - 5500, 10}},
        {"frmIsoCalc", {8664, 5200}},
        {"frmQStoffWahl", {0, 400}},
        {"frmTpRhoEdit", {5000, 400}},
        {"frmJOBACK", {16024, 500}},
        {"frmBParInput", {7500, 3000}},
        {"frmCalcIn", {0, 250}},
        {"frmCEOSDiagnose", {6000, 2500}},
        {"frmReferenz", {0, 0}},
        {"frmQCmnDlg", {20, 216}},
        {"frmQBankEdit", {7488, 400}},
    };
}

// Rounds to the nearest pixel: 100 twips at 96 dpi are 6.67, so 7, which PixelsToTwips turns back
// into 105.
int TwipsToPixels(int twips, double dotsPerInch)
{
    return static_cast<int>(std::lround(twips * dotsPerInch / TwipsPerInch));
}

int PixelsToTwips(int pixels, double dotsPerInch)
{
    return static_cast<int>(std::lround(pixels * TwipsPerInch / dotsPerInch));
}
