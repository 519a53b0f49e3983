// The five classic cubic equations against the 100-digit reference of
// tests/tools/cubic_roots_reference.py (output tests/tools/cubic_roots_reference.txt): the
// volume roots and their fugacity coefficients down to 1e-10 pc, the stable phase there, and
// the saturation pressure from Tr 0.3 up to 0.99999. Then a sweep over every cubic equation
// and every substance of the sample database: the saturation search succeeds at every
// temperature up to Tc, and the equal-area balance at its pressure meets the search's rule.
#include "engine/CubicEos.h"
#include "engine/EosConstants.h"
#include "engine/EosFlags.h"
#include "engine/SaturationEos.h"
#include "engine/StateTp.h"
#include "test_caloric_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using eos_test::R;

struct CriticalData {
    double Tc, pc, omega;
};
// The substances of the reference script.
const std::map<std::string, CriticalData> ReferenceSubstances = {
    {"propane", {369.89, 4251.2, 0.1521}},
    {"methane", {190.564, 4599.2, 0.01142}},
    {"water", {647.096, 22064, 0.3449}},
    {"co2", {304.1282, 7377.3, 0.22394}},
};

void SelectCubic(int eosNo, const CriticalData& c, float M = 44)
{
    eos_test::SelectEos(eosNo);
    CurSubstance = SubstanceRecord{};
    CurSubstance.M = M;
    CurSubstance.Tc = c.Tc;
    CurSubstance.Pc = c.pc;
    CurSubstance.Omega = c.omega;
    VpEqNo = 0;
    int err = 0;
    CalcEosConstants(eosNo, err);
    ASSERT_EQ(err, 0);
}

struct RootsRow {
    int eosNo = 0;
    std::string substance;
    double T = 0, p = 0;
    std::vector<double> z, lnPhi;
    char stable = '-';
};
struct PsatRow {
    int eosNo = 0;
    std::string substance;
    double Tr = 0, T = 0, pr = 0;
};

std::vector<std::string> ReferenceLines(const std::string& kind)
{
    std::ifstream in(std::string(ORVA_SOURCE_DIR) + "/tests/tools/cubic_roots_reference.txt");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(kind + " ", 0) == 0)
            lines.push_back(line.substr(kind.size() + 1));
    return lines;
}

std::vector<RootsRow> RootsTable()
{
    std::vector<RootsRow> rows;
    for (const std::string& line : ReferenceLines("roots")) {
        std::istringstream in(line);
        RootsRow r;
        size_t n = 0;
        in >> r.eosNo >> r.substance >> r.T >> r.p >> n;
        r.z.resize(n);
        r.lnPhi.resize(n);
        for (double& z : r.z)
            in >> z;
        for (double& f : r.lnPhi)
            in >> f;
        in >> r.stable;
        rows.push_back(r);
    }
    return rows;
}

std::vector<PsatRow> PsatTable()
{
    std::vector<PsatRow> rows;
    for (const std::string& line : ReferenceLines("psat")) {
        std::istringstream in(line);
        PsatRow r;
        in >> r.eosNo >> r.substance >> r.Tr >> r.T >> r.pr;
        rows.push_back(r);
    }
    return rows;
}

// ln phi of volume v at (T, p) with EosA..EosD of T:
// Z - 1 - ln(p (v - b) / R T) - integral of the attraction from v to infinity / R T.
double LnPhi(double T, double p, double v)
{
    const double RT = R * T, a = EosA, b = EosB, c = EosC, d = EosD;
    const double attraction = c == d ? a / (RT * (v + c)) : a / (RT * (d - c)) * std::log((v + d) / (v + c));
    return p * v / RT - 1 - std::log(p * (v - b) / RT) - attraction;
}

struct State {
    int hasL = 0, hasV = 0, nRoots = 0, err = 0;
    double rhoV = 0, rhoL = 0, vV = 0, vL = 0, balance = 0, area1 = 0, area2 = 0;
    std::string msg;
};
State SolveState(double T, double p)
{
    State s;
    CalcStateTp(T, p, PhaseCode, s.hasL, s.hasV, s.rhoV, s.rhoL, s.vV, s.vL, s.nRoots, s.balance, s.area1,
                s.area2, s.msg, s.err);
    return s;
}

// Equal-area balance at (T, p), solved afresh; err set when there are not three roots.
double BalanceAt(double T, double p, int& err)
{
    CalcEosParamsT(T);
    int nRoots = 0;
    SolveCubicEos(T, p, nRoots, err);
    if (nRoots != 3) {
        err = FlagTrue;
        return 0;
    }
    double area1 = 0, area2 = 0;
    return MaxwellBalance(T, p, area1, area2, err);
}

} // namespace

TEST(CubicRootsReference, TheTableIsComplete)
{
    // every equation and substance at 12 reduced states, and liquid water at 298.15 K, 101.325 kPa
    EXPECT_EQ(RootsTable().size(), 5u * 4 * 12 + 1);
    EXPECT_GT(PsatTable().size(), 5u * 4 * 7);
}

// Every root is a root of the full cubic to rounding, the liquid root at 1e-10 pc included,
// so its ln phi holds too; and no root is lost where the vapour root is 1e10 times larger.
TEST(CubicRootsReference, RootsAndFugacityCoefficientsMatchTheTable)
{
    for (const RootsRow& row : RootsTable()) {
        SCOPED_TRACE(::testing::Message() << "eos " << row.eosNo << " " << row.substance << " T " << row.T
                                          << " p " << row.p);
        SelectCubic(row.eosNo, ReferenceSubstances.at(row.substance));
        CalcEosParamsT(row.T);
        int nRoots = 0, err = 0;
        SolveCubicEos(row.T, row.p, nRoots, err);
        ASSERT_EQ(err, 0);
        ASSERT_EQ(static_cast<size_t>(nRoots), row.z.size());
        const double toZ = row.p / (R * row.T);
        for (size_t i = 0; i < row.z.size(); ++i) {
            const double v = EosRoots[i + 1];
            EXPECT_NEAR(v * toZ / row.z[i], 1, 2e-14) << "root " << i + 1;
            EXPECT_NEAR(LnPhi(row.T, row.p, v), row.lnPhi[i], 1e-12 * std::max(1.0, std::fabs(row.lnPhi[i])))
                << "root " << i + 1;
        }
    }
}

TEST(CubicRootsReference, StatePhaseIsThePhaseOfTheSmallerFugacity)
{
    for (const RootsRow& row : RootsTable()) {
        SCOPED_TRACE(::testing::Message() << "eos " << row.eosNo << " " << row.substance << " T " << row.T
                                          << " p " << row.p);
        SelectCubic(row.eosNo, ReferenceSubstances.at(row.substance));
        const State s = SolveState(row.T, row.p);
        ASSERT_EQ(s.err, 0);
        ASSERT_EQ(static_cast<size_t>(s.nRoots), row.z.size());
        if (row.stable == '-')
            continue;
        const double toZ = row.p / (R * row.T);
        EXPECT_NEAR(s.vL * toZ / row.z.front(), 1, 2e-14);
        EXPECT_NEAR(s.vV * toZ / row.z.back(), 1, 2e-14);
        // the balance is positive where the vapour is stable; within 0.001 of zero both
        // phases count as present
        EXPECT_EQ(s.balance > 0, row.stable == 'V') << "balance " << s.balance;
        const bool coexist = std::fabs(s.balance) < 0.001;
        EXPECT_EQ(s.hasL, row.stable == 'L' || coexist ? FlagTrue : 0);
        EXPECT_EQ(s.hasV, row.stable == 'V' || coexist ? FlagTrue : 0);
    }
}

// Within the balance tolerance everywhere (1e-5 of the balance is up to 2e-4 of p at low
// temperature); near Tc, where the three-root band is narrow, to 1e-8.
TEST(CubicRootsReference, SaturationPressuresMatchTheTable)
{
    for (const PsatRow& row : PsatTable()) {
        SCOPED_TRACE(::testing::Message() << "eos " << row.eosNo << " " << row.substance << " Tr " << row.Tr);
        const CriticalData& c = ReferenceSubstances.at(row.substance);
        SelectCubic(row.eosNo, c);
        double balance = 0, area1 = 0, area2 = 0;
        int err = 0;
        const double p = CalcPsatEos(row.T, balance, area1, area2, err);
        ASSERT_EQ(err, 0);
        EXPECT_NEAR(p / c.pc / row.pr, 1, row.Tr >= 0.998 ? 1e-8 : 3e-4);
        // the saturated volumes of the returned pressure are left in EosRoots
        const double r1 = EosRoots[1], r3 = EosRoots[3];
        int err2 = 0;
        BalanceAt(row.T, p, err2);
        EXPECT_EQ(err2, 0);
        EXPECT_EQ(EosRoots[1], r1);
        EXPECT_EQ(EosRoots[3], r3);
    }
}

TEST(CubicRootsReference, SaturationPressureAtTheCriticalTemperatureIsPc)
{
    for (int eosNo = 2; eosNo <= 6; ++eosNo) {
        SelectCubic(eosNo, ReferenceSubstances.at("water"));
        double balance = 0, area1 = 0, area2 = 0;
        int err = 0;
        EXPECT_EQ(CalcPsatEos(647.096, balance, area1, area2, err), 22064);
        EXPECT_EQ(err, 0);
    }
}

namespace {

struct SampleSubstance {
    std::string name;
    CriticalData critical;
    float M;
};

// Cells of a CSV line; a quoted cell may hold commas.
std::vector<std::string> CsvCells(const std::string& line)
{
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (char ch : line) {
        if (ch == '"')
            quoted = !quoted;
        else if (ch == ',' && !quoted)
            cells.emplace_back();
        else
            cells.back() += ch;
    }
    return cells;
}

std::vector<SampleSubstance> SampleDatabase()
{
    std::ifstream in(std::string(ORVA_SOURCE_DIR) + "/data/substances.csv");
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = CsvCells(line);
    const auto column = [&](const std::string& name) {
        return static_cast<size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    const size_t name = column("NameEnglish"), tc = column("Tc"), pc = column("Pc"), omega = column("Omega"),
                 m = column("M");
    std::vector<SampleSubstance> substances;
    while (std::getline(in, line)) {
        const std::vector<std::string> cells = CsvCells(line);
        substances.push_back({cells.at(name), {std::stod(cells.at(tc)), std::stod(cells.at(pc)),
                                                std::stod(cells.at(omega))},
                              std::stof(cells.at(m))});
    }
    return substances;
}

// Tr 0.3 to 0.98 in steps of 0.01, then 400 temperatures from Tr 0.99 to 0.99999, evenly
// spaced in ln(1 - Tr). Where the saturation pressure lies far below 1e-10 pc (Berthelot at
// Tr 0.3 gives 5e-15 pc) the search finds it all the same.
std::vector<double> SweepTemperatures()
{
    std::vector<double> Tr;
    for (int k = 30; k <= 98; ++k)
        Tr.push_back(k / 100.0);
    for (int k = 0; k < 400; ++k)
        Tr.push_back(1 - 1e-2 * std::pow(1e-3, k / 399.0));
    return Tr;
}

// The search's rule: |balance| < 1e-5 at the returned pressure, or the pressure has settled
// to 1e-10 inside the band, so that the balance changes sign within 1e-10 of it.
void ExpectSaturated(double T, double p)
{
    int err = 0;
    const double balance = BalanceAt(T, p, err);
    ASSERT_EQ(err, 0);
    if (std::fabs(balance) < 1e-5)
        return;
    int errBelow = 0, errAbove = 0;
    const double below = BalanceAt(T, p * (1 - 1e-10), errBelow);
    const double above = BalanceAt(T, p * (1 + 1e-10), errAbove);
    EXPECT_TRUE(errBelow != 0 || below > 0) << "balance " << balance;
    EXPECT_TRUE(errAbove != 0 || above < 0) << "balance " << balance;
}

// Stops at the first temperature that fails.
void SweepSaturation(int eosNo, const SampleSubstance& s, const std::vector<double>& temperatures)
{
    const double Tc = s.critical.Tc, pc = s.critical.pc;
    for (double Tr : temperatures) {
        SCOPED_TRACE(::testing::Message() << "eos " << eosNo << " " << s.name << " Tr " << Tr);
        const double T = Tr * Tc;
        double balance = 0, area1 = 0, area2 = 0;
        int err = 0;
        const double p = CalcPsatEos(T, balance, area1, area2, err);
        ASSERT_EQ(err, 0);
        ASSERT_GT(p, 0);
        ASSERT_LT(p, pc);
        ExpectSaturated(T, p);
        if (::testing::Test::HasFailure())
            return;
    }
}

} // namespace

TEST(CubicRootsReference, SaturationSucceedsUpToTheCriticalPointForEverySampleSubstance)
{
    const std::vector<double> temperatures = SweepTemperatures();
    for (const SampleSubstance& s : SampleDatabase()) {
        for (int eosNo = 2; eosNo <= 6; ++eosNo) {
            SelectCubic(eosNo, s.critical, s.M);
            SweepSaturation(eosNo, s, temperatures);
        }
    }
}

TEST(CubicRootsReference, SaturationSucceedsUpToTheCriticalPointForTheDorakQeEquations)
{
    const std::vector<double> temperatures = SweepTemperatures();
    for (int eosNo : {7, 8}) {
        caloric_test::SelectPropane(eosNo);
        // Omega_a, Omega_b and u consistent with zeta_c, as the constants calculation sets
        // them after the parameter program, so that the critical point is (Tc, pc)
        using namespace QePos;
        ASSERT_TRUE(DorakQeOmegas(QeParams[ZetaC], QeParams[OmegaA], QeParams[OmegaB], QeParams[U]));
        QeParams[Ac] = QeParams[OmegaA] * R * R * CurSubstance.Tc * CurSubstance.Tc / CurSubstance.Pc;
        SweepSaturation(eosNo, {"propane", {CurSubstance.Tc, CurSubstance.Pc, CurSubstance.Omega}, CurSubstance.M},
                        temperatures);
    }
}
