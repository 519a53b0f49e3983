#include "engine/StateProperties.h"

#include "engine/CubicEos.h"
#include "engine/EosFlags.h"
#include "engine/HeatCapacity.h"
#include "engine/IdealGasParts.h"
#include "engine/ProgramData.h"
#include "engine/SaturationEos.h"
#include "engine/StateTp.h"
#include "engine/Substance.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr double NotFormed = std::numeric_limits<double>::quiet_NaN();
constexpr double CovolumeGuard = 1e-17;   // m^3/kmol
constexpr double KiloPascal = 1000;       // Pa per kPa

// Temperature derivatives of ln phi along the isobar.
struct LnPhi {
    double value = NotFormed, dT = NotFormed, dTT = NotFormed;
};

// The cubic's fugacity coefficient and its derivatives at (T, p, v), v' = (dv/dT)_p and
// v'' = (d2v/dT2)_p. Values that cannot be formed come out as NaN.
LnPhi CubicLnPhi(double T, double p, double v, double v1, double v2, double g, double gT, double gTT, double bT,
                 double bTT, double cT, double cTT, double dT, double dTT)
{
    const double R = R_GAS;
    const double b = EosB, c = EosC, d = EosD;
    const double vb = v - b;
    // divisions are the costly operations: the reciprocals of the denominators serve them all
    const double invT = 1 / T, invVb = 1 / vb;
    const double invVb2 = invVb * invVb;
    LnPhi r;
    // ln phi = F + (attraction part); F = ln(R T / (p (v - b))) + b / (v - b)
    const double F = std::log(R * T / (p * vb)) + b * invVb;
    const double Fnum = v * (v1 - bT) - bT * vb;
    const double Ft = invT - Fnum * invVb2;
    const double Ftt = -invT * invT - ((v1 - bT) * (v1 - bT) + (v2 - bTT) * v - bTT * vb) * invVb2
                       + 2 * Fnum * (v1 - bT) * invVb2 * invVb;
    if (c != d) {
        // attraction part K L with K = g / (c - d), L = ln((v + d)/(v + c)) - c/(v + c) + d/(v + d)
        const double cd = c - d, cdT = cT - dT;
        const double invCd = 1 / cd, invVd = 1 / (v + d), invVc = 1 / (v + c);
        const double L = std::log((v + d) * invVc) - c * invVc + d * invVd;
        const double K = g * invCd;
        const double K1 = (gT * cd - g * cdT) * invCd * invCd;
        const double K2 = (gTT * cd - g * (cTT - dTT)) * invCd * invCd - 2 * (gT * cd - g * cdT) * cdT * invCd * invCd * invCd;
        const double R1num = dT * (2 * v + d) + v1 * v, R2num = cT * (2 * v + c) + v1 * v;
        const double R1 = R1num * invVd * invVd;
        const double R2 = -R2num * invVc * invVc;
        const double Ltt = (v2 * v + v1 * v1 + dTT * (2 * v + d) + (2 * v1 + dT) * dT) * invVd * invVd
                           - 2 * R1num * (v1 + dT) * invVd * invVd * invVd
                           - (v2 * v + v1 * v1 + cTT * (2 * v + c) + (2 * v1 + cT) * cT) * invVc * invVc
                           + 2 * R2num * (v1 + cT) * invVc * invVc * invVc;
        r.value = F + K * L;
        r.dT = Ft + K1 * L + K * (R1 + R2);
        r.dTT = Ftt + K2 * L + 2 * K1 * (R1 + R2) + K * Ltt;
    } else {
        // c = d: attraction part -g Y / W^2 with Y = 2 v + c, W = v + c
        const double Y = 2 * v + c, Yt = 2 * v1 + cT;
        const double Wt = v1 + cT;
        const double invW = 1 / (v + c);
        const double invW2 = invW * invW, invW3 = invW2 * invW, invW4 = invW3 * invW;
        r.value = F - g * Y * invW2;
        r.dT = Ft - (gT * Y + g * Yt) * invW2 + 2 * g * Y * Wt * invW3;
        r.dTT = Ftt - (gTT * Y + 2 * gT * Yt + g * (2 * v2 + cTT)) * invW2 + 2 * (gT * Y + g * Yt) * Wt * invW3
                + 2 * (gT * Y * Wt + g * Yt * Wt + g * Y * (v2 + cTT)) * invW3 - 6 * g * Y * Wt * Wt * invW4;
    }
    return r;
}

// p = R T / (v - B): ln phi = B p / (R T) and its derivatives along the isobar.
LnPhi VirialLnPhi(double T, double p, double B, double BT, double BTT)
{
    const double R = R_GAS;
    return {B * p / (R * T), p / (R * T) * (BT - B / T), p / (R * T * T) * (T * BTT - 2 * (BT - B / T))};
}

// x where it is a number; 0, as the row was cleared, where it cannot be formed.
double Formed(double x)
{
    return std::isfinite(x) ? x : 0;
}

// h and s of row ph at (T, p, v): ideal-gas parts plus the residual columns.
struct PhaseEnergies {
    double h = 0, s = 0;
};
PhaseEnergies Energies(int ph, double T, double p, double v, double hIdG, double sIdG)
{
    Deriv1Array d1;   // CalcStateProperties forms row ph, the only one read
    Deriv2Array d2;
    PropsArray props;
    CalcStateProperties(ph, T, p, v, d1, d2, props);
    return {hIdG + R_GAS * props[ph][4], sIdG + R_GAS * props[ph][3]};
}

// ---- The ambient state and the saturation search at T, kept between calls ----
//
// Both depend only on their temperature (and pressure) and the model: the equation and its
// constants, the critical data, the heat capacity and the reference state. They are computed
// as before and kept with a copy of everything they read; a call with the same inputs
// replays the values and the registers that the computation left, so the results are
// bitwise those of computing again. The Dorak / Qe equations, which keep parameters of their
// own at T, and temperatures near 0 K are always computed.

constexpr double MinCachedT = 1e-3;   // K
constexpr int NotWritten = std::numeric_limits<int>::min();

// The bit pattern of an input as a 64-bit word: the same bits always give the same results,
// and a changed sign of zero counts as a change.
std::uint64_t Word(double x) { return std::bit_cast<std::uint64_t>(x); }
std::uint64_t Word(float x) { return std::bit_cast<std::uint32_t>(x); }
std::uint64_t Word(int x) { return static_cast<std::uint32_t>(x); }
std::uint64_t Word(bool x) { return x ? 1 : 0; }

// What the equation of state reads at a given temperature and pressure, visited in place.
struct EosInputs {
    template <typename Visit>
    static constexpr void visit(Visit&& at)
    {
        at(EosNo);
        at(AlphaType);
        at(VirialMode);
        for (const double& constant : EosConst)
            at(constant);
        at(CurSubstance.Tc);
        at(CurSubstance.Pc);
        at(CurSubstance.Omega);
        at(VcCalc);
        at(RhoCCalc);
        at(CurSubstance.M);
    }
};

// Inputs of the ambient state: the equation, the ideal-gas heat capacity and the reference
// state (RefT and RefP as CalcIdealGasParts leaves them).
struct AmbientInputs {
    template <typename Visit>
    static constexpr void visit(Visit&& at)
    {
        at(AmbientT);
        at(AmbientP);
        EosInputs::visit(at);
        at(CpIdForm);
        at(RefMode);
        for (const float& c : CurSubstance.CpIdPoly.C)
            at(c);
        for (const float& c : CurSubstance.CpIdSinh.C)
            at(c);
        at(RefT);
        at(RefP);
        at(CurSubstance.DHf);
        at(CurSubstance.DGf);
        at(CurSubstance.S0);
        at(RefH);
        at(RefS);
    }
};

// The inputs as they stood when taken, as words. holds() compares them with the values as
// they stand, in place and without a branch per input: most calls find them unchanged.
template <typename Inputs>
class InputsKey {
public:
    void take()
    {
        std::size_t i = 0;
        Inputs::visit([&](const auto& x) { words_[i++] = Word(x); });
    }
    bool holds() const
    {
        std::uint64_t differ = 0;
        std::size_t i = 0;
        Inputs::visit([&](const auto& x) { differ |= Word(x) ^ words_[i++]; });
        return differ == 0;
    }

private:
    static constexpr std::size_t Count = [] {
        std::size_t n = 0;
        Inputs::visit([&](const auto&) { ++n; });
        return n;
    }();
    std::array<std::uint64_t, Count> words_{};
};

bool CachableEquation()
{
    return EosNo != 7 && EosNo != 8;
}

// h, s, u and v of the ambient phase, and the registers its solution leaves that the
// caller's later steps do not set again (NaN or NotWritten: left as they were).
struct AmbientState {
    double h = 0, s = 0, u = 0, v = 0;
    int phaseCode = NotWritten;
    std::array<double, 4> roots{};
    double virialB = NotFormed;
};

// Writes the registers that the solution wrote.
void Replay(const AmbientState& amb)
{
    if (amb.phaseCode != NotWritten)
        PhaseCode = amb.phaseCode;
    for (int i = 1; i <= 3; ++i)
        if (!std::isnan(amb.roots[i]))
            EosRoots[i] = amb.roots[i];
    if (!std::isnan(amb.virialB))
        VirialBLast = amb.virialB;
}

// The ambient state computed: the vapour where the equation has one, else the liquid.
// The registers it may leave untouched are marked first, so what it wrote can be told.
std::optional<AmbientState> ComputeAmbientState()
{
    const double TAmb = AmbientT, pAmb = AmbientP;
    double hIdG = 0, sIdG = 0, cpIdG = 0;
    bool idErr = false;
    CalcIdealGasParts(TAmb, pAmb, hIdG, sIdG, cpIdG, idErr);
    if (idErr)
        return std::nullopt;
    const int phaseBefore = PhaseCode;
    const std::array<double, 4> rootsBefore = EosRoots;
    const double virialBefore = VirialBLast;
    PhaseCode = NotWritten;
    EosRoots.fill(NotFormed);
    VirialBLast = NotFormed;

    int hasL = 0, hasV = 0, nRoots = 0, err = 0;
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0, balance = 0, area1 = 0, area2 = 0;
    static std::string msg;   // kept, so that its text needs no new allocation
    CalcStateTp(TAmb, pAmb, PhaseCode, hasL, hasV, rhoV, rhoL, vV, vL, nRoots, balance, area1, area2, msg, err);
    AmbientState amb;
    amb.phaseCode = PhaseCode;
    amb.roots = EosRoots;
    amb.virialB = VirialBLast;
    PhaseCode = phaseBefore;
    EosRoots = rootsBefore;
    VirialBLast = virialBefore;
    Replay(amb);
    if (err != 0)
        return std::nullopt;

    const int row = hasV != 0 ? PhaseRowVapour : PhaseRowLiquid;
    amb.v = hasV != 0 ? vV : vL;
    const PhaseEnergies e = Energies(row, TAmb, pAmb, amb.v, hIdG, sIdG);
    amb.h = e.h;
    amb.s = e.s;
    amb.u = e.h - pAmb * amb.v;
    return amb;
}

struct AmbientCache {
    bool valid = false;
    InputsKey<AmbientInputs> inputs;
    AmbientState state;
};
AmbientCache LastAmbient;

// The ambient state for a state at T, replayed when nothing it reads has changed (replayed
// true: EosA..EosD are left as they were); nullopt when the ideal-gas parts or the state
// there fail (not kept).
std::optional<AmbientState> AmbientStateNow(double T, bool& replayed)
{
    const bool cachable = CachableEquation() && AmbientT >= MinCachedT && T >= MinCachedT;
    replayed = cachable && LastAmbient.valid && LastAmbient.inputs.holds();
    if (replayed) {
        Replay(LastAmbient.state);
        return LastAmbient.state;
    }
    // read before the computation, which may set RefT and RefP
    InputsKey<AmbientInputs> inputs;
    inputs.take();
    const std::optional<AmbientState> amb = ComputeAmbientState();
    LastAmbient.valid = cachable && amb.has_value();
    if (LastAmbient.valid) {
        LastAmbient.inputs = inputs;
        LastAmbient.state = *amb;
    }
    return amb;
}

// The roots that CalcPsatEos leaves at T (NaN: left as they were), for the temperatures of
// the last calls of SaturationRootsAt: curves and their tie lines come back to the same few
// temperatures. Those volumes are the last iterate of a search that stops at a balance of
// 1e-5, so they depend on its start and its path at the level of 1e-6; no other start or
// search gives the same registers, and the search is run as it is, or replayed. Only below
// Tc with a cubic selected does it depend on nothing but T, its start and the equation.
struct SaturationRoots {
    double T = NotFormed, start = NotFormed;
    std::array<double, 4> roots{};
};
constexpr std::size_t SaturationSlots = 64;   // 2^6: the top six bits of the hash
constexpr double NoCorrelationStart = -1;     // no start pressure is negative
struct SaturationCache {
    InputsKey<EosInputs> eos;
    std::array<SaturationRoots, SaturationSlots> slots;
};
SaturationCache LastSaturation;

std::size_t SlotOf(double T)
{
    // Fibonacci hashing: round temperatures differ only in their leading bits
    constexpr std::uint64_t GoldenRatio64 = 0x9E3779B97F4A7C15u;
    const auto bits = std::bit_cast<std::uint64_t>(T);
    return static_cast<std::size_t>((bits * GoldenRatio64) >> 58);
}

} // namespace

namespace {

// CalcStateProperties with the ideal-gas cp at T as CpIdealGasDb gives it (cpErr its flag).
void StatePropertiesWithIdealCp(int ph, double T, double p, double v, Deriv1Array& deriv1, Deriv2Array& deriv2,
                                PropsArray& props, double cpIdG, bool cpErr)
{
    deriv1[ph].fill(0);
    deriv2[ph].fill(0);
    props[ph].fill(0);

    const double R = R_GAS;
    CalcEosParamsT(T);
    const double g = EosA / (R * T);
    double aT, aTT, bT, bTT, cT, cTT, dT, dTT, gT, gTT;
    if (!EosParamDerivativesT(T, aT, aTT, bT, bTT, cT, cTT, dT, dTT, gT, gTT))
        return;

    // PvtDerivatives writes only what it forms, in the order of the arrays' columns, so v' and
    // v'' marked NaN tell what it formed: with v' it formed (dp/dv)_T and (dp/dT)_v as well.
    auto& d1 = deriv1[ph];
    auto& d2 = deriv2[ph];
    d1[4] = d2[4] = NotFormed;
    double BT = NotFormed, BTT = NotFormed;
    PvtDerivatives(ph, T, p, v, deriv1, deriv2, BT, BTT, aT, aTT, bT, bTT, cT, cTT, dT, dTT);
    const double v1 = d1[4], v2 = d2[4];
    if (std::isnan(v1))
        d1[4] = 0;
    if (std::isnan(v2))
        d2[4] = 0;

    LnPhi lnPhi;
    if (VirialMode) {
        lnPhi = VirialLnPhi(T, p, VirialBLast, BT, BTT);
    } else {
        if (std::fabs(v - EosB) < CovolumeGuard)
            return;
        lnPhi = CubicLnPhi(T, p, v, v1, v2, g, gT, gTT, bT, bTT, cT, cTT, dT, dTT);
    }

    auto& row = props[ph];
    const double cpResidual = -T * (2 * lnPhi.dT + T * lnPhi.dTT);   // (cp - cp_idG) / R
    row[0] = Formed(lnPhi.value);
    row[1] = Formed(lnPhi.dT);
    row[2] = Formed(lnPhi.dTT);
    row[3] = Formed(-lnPhi.value - T * lnPhi.dT);     // (s - s_idG) / R
    row[4] = Formed(-T * T * lnPhi.dT);               // (h - h_idG) / R
    row[5] = Formed(T * lnPhi.value);                 // (g - g_idG) / R
    row[6] = Formed(cpResidual);

    if (!cpErr && cpIdG > 0) {
        const double cp = R * cpResidual + cpIdG;
        const double cv = cp - T * d1[2] * v1;
        row[7] = Formed((T * v1 - v) / cp);           // Joule-Thomson coefficient
        row[8] = Formed(cv);
        row[9] = Formed(cp);
        // w = (v / M) sqrt(-(cp / cv) (dp/dv)_T 1000 M): kPa to Pa, molar to specific volume
        const double M = CurSubstance.M;
        const double radicand = -(cp / cv) * d1[1] * KiloPascal * M;
        if (radicand >= 0)
            row[10] = Formed(v / M * std::sqrt(radicand));
    }
}

} // namespace

void CalcStateProperties(int ph, double T, double p, double v, Deriv1Array& deriv1, Deriv2Array& deriv2,
                         PropsArray& props)
{
    bool cpErr = false;
    const double cpIdG = CpIdealGasDb(T, CpIdForm, cpErr);
    StatePropertiesWithIdealCp(ph, T, p, v, deriv1, deriv2, props, cpIdG, cpErr);
}

CaloricFailure FormFunctionsTp(double T, double p, double v, int ph, CaloricFunctions& f)
{
    double hIdG = 0, sIdG = 0;
    bool idErr = false;
    CalcIdealGasParts(T, p, hIdG, sIdG, f.cpIdeal, idErr);
    if (idErr)
        return CaloricFailure::IdealGasParts;

    // CalcStateProperties forms row ph, the only one read; the ideal-gas cp is at hand
    Deriv1Array d1;
    Deriv2Array d2;
    PropsArray props;
    StatePropertiesWithIdealCp(ph, T, p, v, d1, d2, props, f.cpIdeal, false);
    f.h = hIdG + R_GAS * props[ph][4];
    f.u = f.h - p * v;
    f.s = sIdG + R_GAS * props[ph][3];
    f.g = f.h - T * f.s;
    f.a = f.g - p * v;
    f.cp = props[ph][9];
    f.cv = props[ph][8];
    f.w = props[ph][10];

    bool ambientReplayed = false;
    const std::optional<AmbientState> amb = AmbientStateNow(T, ambientReplayed);
    if (!amb)
        return CaloricFailure::AmbientState;
    const double TAmb = AmbientT, pAmb = AmbientP;
    f.eH = (f.h - amb->h) - TAmb * (f.s - amb->s);
    f.eU = (f.u - amb->u) - TAmb * (f.s - amb->s) + pAmb * (v - amb->v);

    // The parameters are left at T: a replayed ambient state left them where
    // CalcStateProperties set them, a computed one at its own temperature.
    if (!ambientReplayed)
        CalcEosParamsT(T);
    return CaloricFailure::None;
}

void CalcFunctionsTp(double T, double p, double v, int ph, double& h, double& u, double& s, double& g,
                     double& a, double& cp, double& cv, double& cpIdeal, double& eH, double& eU, double& w,
                     int& err)
{
    CaloricFunctions f{h, u, s, g, a, cp, cv, cpIdeal, eH, eU, w};
    err = FormFunctionsTp(T, p, v, ph, f) == CaloricFailure::None ? FlagFalse : FlagTrue;
    h = f.h;
    u = f.u;
    s = f.s;
    g = f.g;
    a = f.a;
    cp = f.cp;
    cv = f.cv;
    cpIdeal = f.cpIdeal;
    eH = f.eH;
    eU = f.eU;
    w = f.w;
}

void SaturationRootsAt(double T)
{
    double balance = 0, area1 = 0, area2 = 0;
    int err = 0;
    const double Tc = CurSubstance.Tc;
    if (T != Tc && (T > Tc || VirialMode || EosNo < 0))
        return;
    if (!(CachableEquation() && T >= MinCachedT && T < Tc)) {
        CalcPsatEos(T, balance, area1, area2, err);
        return;
    }
    if (!LastSaturation.eos.holds()) {
        LastSaturation.eos.take();
        LastSaturation.slots.fill(SaturationRoots{});
    }
    SaturationRoots& slot = LastSaturation.slots[SlotOf(T)];
    // without a vapour-pressure equation the start is pc^(T / Tc), fixed by T and the
    // critical data the slot is kept for
    const double start = VpEqNo > 0 ? PsatStartPressure(T) : NoCorrelationStart;
    if (slot.T == T && slot.start == start) {
        for (int i = 1; i <= 3; ++i)
            if (!std::isnan(slot.roots[i]))
                EosRoots[i] = slot.roots[i];
        return;
    }
    const std::array<double, 4> before = EosRoots;
    EosRoots.fill(NotFormed);
    CalcPsatEos(T, balance, area1, area2, err);
    slot = {T, start, EosRoots};
    for (int i = 1; i <= 3; ++i)
        if (std::isnan(EosRoots[i]))
            EosRoots[i] = before[i];
}
