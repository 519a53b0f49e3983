// The tank types 9 (GLOBAL) and 10 (PARTIAL): the tank input and the tank split that the
// temperature-and-density branch (StateFromTemperatureDensity.cpp) calls for them.
#include "calculation/BatchCall.h"
#include "calculation/CalcError.h"
#include "calculation/TankPhaseSplit.h"
#include "engine/EosFlags.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

bool IsTankType(int calcType)
{
    return calcType == 9 || calcType == 10;
}

bool ReadTankInput(BatchCall& c, double& rho)
{
    // An infinite or undefined value stops with its run-time error, as the row readers do;
    // a value that is not positive counts as no input, like an empty tank.
    const float T = static_cast<float>(Checked(TankTemperature));
    const float m = static_cast<float>(Checked(TankMass));
    const float V = static_cast<float>(Checked(TankVolume));
    if (!(T > 0 && m > 0 && V > 0) || T * m * V < 1e-6f)
        return false;
    c.T = T;
    c.state[Slot::T] = c.T;
    const double Tc = CurSubstance.Tc;
    if (c.calcType == 10 && c.T >= Tc) {
        Ui().message("\"PARTIAL Calculation\" - to use only for phase equilibria, i.e. T < T(cr)\r\n(T(cr)/K =" +
                         Str(Tc) + ")",
                     "Execution not possible", MsgIcon::Critical, MsgButtons::Ok);
        c.status = "EXIT";
        return false;
    }
    if (c.showRemarks && T < CurSubstance.Ttp && !VirialMode)
        Ui().message("T < T(TP) (Triple Point)", "WARNING", MsgIcon::Exclamation, MsgButtons::Ok);
    rho = CheckedDiv(m, V);
    return true;
}

void SplitTank(BatchCall& c, double rho, double v, double& eta)
{
    CalcTwoPhasePartial(c.T, rho, v, eta, c.vL, c.vV, c.hasL, c.hasV, c.rhoV, c.rhoL, c.p, c.percent, c.report,
                        c.status);
}
