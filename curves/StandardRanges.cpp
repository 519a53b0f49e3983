#include "curves/StandardRanges.h"

#include "engine/HeatCapacity.h"
#include "engine/ProgramData.h"
#include "engine/SharedProcedures.h"
#include "engine/Substance.h"
#include "engine/UserInterface.h"

#include <algorithm>
#include <cmath>

bool KeepStandardRanges = false;

static_assert(StandardBereichSize + 1 == 44, "the ranges record has 43 positions");

namespace {

constexpr double LowestPressure = 0.001;        // kPa
constexpr double ReducedLnPMax = 0.5;
constexpr double GasConstantTimes60 = 498.8706;   // -60 R bounds the residual entropy
constexpr double GasConstantTimes6000 = 49887.06; // -6000 R bounds the residual enthalpy

// A range value that is not a number ends the computation (the old runtime's error trap).
struct RangeWriter {
    std::array<float, 44>& ranges;
    bool failed = false;

    // False (after the message) once a value is not a number.
    bool check(double value)
    {
        if (failed)
            return false;
        if (!std::isfinite(value)) {
            failed = true;
            Ui().message("Error occured in Sub InitStandardBereich", "Execution not possible", MsgIcon::Critical);
        }
        return !failed;
    }

    void set(int position, double value)
    {
        if (check(value))
            ranges[position] = static_cast<float>(value);
    }
};

// Exergy axis maximum by the critical temperature (K).
double ExergyMax(double tc)
{
    if (tc < 150)
        return 30000;
    if (tc < 320)
        return 40000;
    if (tc < 550)
        return 50000;
    if (tc < 620)
        return 70000;
    return 120000;
}

} // namespace

void InitStandardBereich(std::array<float, 44>& ranges)
{
    using namespace StdRange;
    const double tc = CurSubstance.Tc;
    const double pc = CurSubstance.Pc;
    if (tc < 0.1 || pc < 0.1)
        return;

    SetReducedUnits(VolumeUnit, VolumeFactor, UnitLabels[0], UnitLabels[1], UnitLabels[2]);
    const double scaleT = ScaleT;
    const double scaleP = ScaleP;
    const double ttp = CurSubstance.Ttp;
    const double ef = EnergyFactor;
    RangeWriter w{ranges};

    // Temperature and pressure ranges that the user may have typed stay unless the units changed.
    if (ranges[TMax] == 0 || KeepStandardRanges)
        w.set(TMax, 1.1 * tc * scaleT);
    if (ranges[TMin] == 0 || KeepStandardRanges) {
        const double tMin = VirialMode ? 0.3 * ttp * scaleT : ttp * scaleT - 5;
        w.set(TMin, tMin <= 0 ? 0.01 : tMin);
    }
    if (ranges[PMax] == 0 || KeepStandardRanges)
        w.set(PMax, 1.4 * pc * scaleP);
    if (ranges[TMin] < 1e-6)
        w.set(TMin, 0.5 * tc * scaleT);

    w.set(PMin, LowestPressure);
    w.set(RhoMin, 0);
    w.set(VMin, 0);

    // Gas-phase-only equations have no critical volume of their own: take the database one.
    const double vc = VirialMode ? VcExp : VcCalc;
    const double rhoC = VirialMode ? CurSubstance.RhoC : RhoCCalc;
    double vMax = static_cast<float>(7 * vc * VolumeFactor);
    if (vMax == 0)
        vMax = 1.5;
    w.set(VMax, vMax);
    w.set(RhoMax, 3.5 * rhoC);
    w.set(PvMax, scaleP * pc * ranges[VMax]);
    w.set(PvMin, 0);

    w.set(LnPMax, VolumeUnit == 2 ? ReducedLnPMax : 1.1 * std::log(scaleP * pc));
    w.set(LnPMin, -5);

    const double invTFromTriple = 1 / ((ttp - 5) * scaleT);
    const double invTFromCritical = 2.3 / (scaleT * tc);
    // Both alternatives are formed before one is chosen, so either can stop the procedure.
    if (!w.check(invTFromTriple) || !w.check(invTFromCritical))
        return;
    w.set(InvTMax, ttp > 1e-6 ? invTFromTriple : invTFromCritical);
    w.set(InvTMin, 1 / ((tc + 10) * scaleT));
    w.set(SlopeMax, -500);
    w.set(SlopeMin, -6000);
    w.set(DhvMin, 0);
    w.set(DhvMax, 50000 * ef);
    w.set(TMaxResidual, std::max<double>(ranges[TMax], 300 * scaleT));
    w.set(JtMin, -0.005);
    w.set(JtMax, 0.04);
    w.set(AMin, -10000);
    w.set(AMax, 10000);

    if (RefMode == 2 || RefMode == 10) { // formation quantities: h mostly negative
        w.set(SMin, -250 * ef);
        w.set(SMax, 200 * ef);
        w.set(HMin, -300000 * ef);
        w.set(HMax, 0);
    } else if (RefMode == 1) {           // zero at the reference state
        w.set(SMin, -250 * ef);
        w.set(SMax, 250 * ef);
        w.set(HMin, -80000 * ef);
        w.set(HMax, 80000 * ef);
    }

    w.set(ExMin, -1000);
    w.set(ExMax, ExergyMax(tc));

    bool cpErr = false;
    const double cpIdealAtTc = CpIdealGasDb(tc, CpIdForm, cpErr);
    w.set(CpMax, 3 * cpIdealAtTc * ef);
    w.set(CpMin, -10);

    w.set(ResSMin, -GasConstantTimes60 * ef);
    w.set(ResSMax, 20 * ef);
    w.set(ResHMin, -GasConstantTimes6000 * ef);
    w.set(ResHMax, 1000 * ef);
}
