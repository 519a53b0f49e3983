// Every database correlation of real substances against its published equation.
//
// tests/fixtures/vapor/substances.csv holds rows of the sample data (coefficients already in
// our units and forms); source-coefficients.csv the same correlations as published, in the
// sources' own units and forms (the README of the sample data names the sources). Each
// block is evaluated by the engine and by its published equation, written out here, at a
// quarter and three quarters of its validity range.
#include "engine/DatabaseCorrelations.h"
#include "engine/HeatCapacity.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "engine/VaporPressure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double RelativeTolerance = 5e-5; // coefficients are stored in single precision
constexpr double RGas = 8.31451;           // kJ/(kmol K), as the data were converted with

std::vector<std::string> SplitCsvLine(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ','))
        cells.push_back(cell);
    return cells;
}

// Rows of a CSV file as column name -> text.
std::vector<std::map<std::string, std::string>> ReadCsv(const std::string& name)
{
    std::ifstream in(std::string(ORVA_FIXTURES_DIR) + "/vapor/" + name);
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = SplitCsvLine(line);
    std::vector<std::map<std::string, std::string>> rows;
    while (std::getline(in, line)) {
        const std::vector<std::string> cells = SplitCsvLine(line);
        std::map<std::string, std::string> row;
        for (size_t i = 0; i < header.size() && i < cells.size(); ++i)
            row[header[i]] = cells[i];
        rows.push_back(row);
    }
    return rows;
}

double Number(const std::map<std::string, std::string>& row, const std::string& column)
{
    const auto it = row.find(column);
    return it == row.end() || it->second.empty() ? 0.0 : std::stod(it->second);
}

// CurSubstance filled from one row of substances.csv, as the database reader fills it.
void LoadSubstance(const std::map<std::string, std::string>& row)
{
    CurSubstance = SubstanceRecord{};
    SubstanceRecord& s = CurSubstance;
    auto f = [&](const std::string& column) { return static_cast<float>(Number(row, column)); };
    auto i = [&](const std::string& column) { return static_cast<int16_t>(Number(row, column)); };
    s.CasNo = row.at("CasNo");
    s.M = f("M");
    s.Tb = f("Tb");
    s.Tc = Number(row, "Tc");
    s.Pc = Number(row, "Pc");
    s.RhoC = Number(row, "RhoC");
    s.AntoineLo = {f("AntoineLo_A"), f("AntoineLo_B"), f("AntoineLo_C"), i("AntoineLo_TLo"), i("AntoineLo_THi")};
    s.AntoineHi = {f("AntoineHi_A"), f("AntoineHi_B"), f("AntoineHi_C"), i("AntoineHi_TLo"), i("AntoineHi_THi")};
    const std::string fk = "FrostKalkwarf_";
    s.FrostKalkwarf = {f(fk + "A"), f(fk + "B"), f(fk + "C"), f(fk + "D"), f(fk + "E"), f(fk + "F"),
                       f(fk + "G"), f(fk + "H"), f(fk + "I"), i(fk + "TLo"), i(fk + "THi")};
    const std::string w = "Wagner_";
    s.Wagner = {f(w + "A1"), f(w + "A2"), f(w + "A3"), f(w + "n3"), f(w + "A4"), f(w + "n4"),
                f(w + "A5"), f(w + "n5"), f(w + "TcStar"), f(w + "pcStar"), i(w + "TLo"), i(w + "THi")};
    s.RhoL = {f("RhoL_A"), f("RhoL_B"), f("RhoL_C"), f("RhoL_D"), f("RhoL_E"), f("RhoL_F"),
              f("RhoL_G"), f("RhoL_TcStar"), i("RhoL_TLo"), i("RhoL_THi")};
    s.RhoS.V = {f("RhoS_A"), f("RhoS_B"), f("RhoS_C"), f("RhoS_D"), 0, 0, 0, 0};
    s.RhoS.TLo = i("RhoS_TLo");
    s.RhoS.THi = i("RhoS_THi");
    s.Dhv = {f("Dhv_A"), f("Dhv_alpha"), f("Dhv_beta"), f("Dhv_C"), f("Dhv_D"), f("Dhv_E"),
             f("Dhv_TcStar"), i("Dhv_TLo"), i("Dhv_THi")};
    for (const char* block : {"CpIdPoly", "CpIdSinh", "CpL", "CpS"}) {
        CpBlock cp;
        for (int k = 0; k < 5; ++k)
            cp.C[k] = f(std::string(block) + "_C" + std::to_string(k));
        cp.TLo = i(std::string(block) + "_TLo");
        cp.THi = i(std::string(block) + "_THi");
        const std::string name = block;
        (name == "CpIdPoly" ? s.CpIdPoly : name == "CpIdSinh" ? s.CpIdSinh : name == "CpL" ? s.CpL : s.CpS) = cp;
    }
}

// ---- The published equations, in the sources' units, converted to ours at the end ----

using Params = std::vector<double>; // P1..P7 at indexes 1..7

// Value of the published equation `form` at T, in our units; M in kg/kmol.
double Published(const std::string& form, const Params& P, double T, double M)
{
    if (form == "Antoine_log10_Pa_K") // log10(P/Pa) = P1 - P2 / (T + P3)
        return std::pow(10.0, P[1] - P[2] / (T + P[3])) / 1000;
    if (form == "Antoine_ln_Pa_K") // ln(P/Pa) = P1 - P2 / (T + P3)
        return std::exp(P[1] - P[2] / (T + P[3])) / 1000;
    if (form == "DIPPR101_Pa") // ln(P/Pa) = P1 + P2/T + P3 ln T + P4 T^P5
        return std::exp(P[1] + P[2] / T + P[3] * std::log(T) + P[4] * std::pow(T, P[5])) / 1000;
    if (form == "Wagner25_Pa") { // ln(P/P6) = (P5/T)(P1 tau + P2 tau^1.5 + P3 tau^2.5 + P4 tau^5)
        const double tau = 1 - T / P[5];
        return P[6] * std::exp(P[5] / T * (P[1] * tau + P[2] * std::pow(tau, 1.5) + P[3] * std::pow(tau, 2.5)
                                           + P[4] * std::pow(tau, 5))) / 1000;
    }
    if (form == "DIPPR105_mol/m3") // rho = P1 / P2^(1 + (1 - T/P3)^P4), mol/m3
        return M * P[1] / 1000 / std::pow(P[2], 1 + std::pow(1 - T / P[3], P[4]));
    if (form == "DIPPR105_kmol/m3")
        return M * P[1] / std::pow(P[2], 1 + std::pow(1 - T / P[3], P[4]));
    if (form == "DIPPR100_kmol/m3") // rho = P1 + P2 T + P3 T^2 + P4 T^3, kmol/m3
        return M * (P[1] + P[2] * T + P[3] * T * T + P[4] * T * T * T);
    if (form == "ChemSep2_kmol/m3") // rho = P1 + P2 T, kmol/m3
        return M * (P[1] + P[2] * T);
    if (form == "DIPPR106_J/mol" || form == "DIPPR106_J/kmol") { // P2 (1 - Tr)^(P3 + P4 Tr + P5 Tr^2 [+ P6 Tr^3])
        const double Tr = T / P[1];
        const double perKmol = form == "DIPPR106_J/kmol" ? 1000.0 : 1.0;
        return P[2] * std::pow(1 - Tr, P[3] + P[4] * Tr + P[5] * Tr * Tr + P[6] * Tr * Tr * Tr) / perKmol;
    }
    if (form == "PolingCp_R") // Cp/R = P1 + P2 T + P3 T^2 + P4 T^3 + P5 T^4
        return RGas * (P[1] + P[2] * T + P[3] * T * T + P[4] * T * T * T + P[5] * T * T * T * T);
    if (form == "Shomate_J/mol/K") { // Cp = P1 + P2 t + P3 t^2 + P4 t^3 + P5 / t^2, t = T/1000
        const double t = T / 1000;
        return P[1] + P[2] * t + P[3] * t * t + P[4] * t * t * t + P[5] / (t * t);
    }
    if (form == "DIPPR107_J/kmol/K") { // P1 + P2 ((P3/T)/sinh(P3/T))^2 + P4 ((P5/T)/cosh(P5/T))^2
        const double x = P[3] / T, y = P[5] / T;
        return (P[1] + P[2] * std::pow(x / std::sinh(x), 2) + P[4] * std::pow(y / std::cosh(y), 2)) / 1000;
    }
    if (form == "DIPPR100_J/kmol/K") // P1 + P2 T + P3 T^2 + P4 T^3 + P5 T^4
        return (P[1] + P[2] * T + P[3] * T * T + P[4] * T * T * T + P[5] * T * T * T * T) / 1000;
    ADD_FAILURE() << "unknown published form " << form;
    return 0;
}

// The engine's value of block `field` at T.
double Engine(const std::string& field, double T)
{
    bool err = false;
    double value = 0;
    if (field == "AntoineLo")
        value = CalcVaporPressure(T, 1, false, err);
    else if (field == "AntoineHi")
        value = CalcVaporPressure(T, 2, false, err);
    else if (field == "FrostKalkwarf")
        value = CalcVaporPressure(T, 3, false, err);
    else if (field == "Wagner")
        value = CalcVaporPressure(T, 4, false, err);
    else if (field == "RhoL")
        value = CalcRhoLiquidDb(static_cast<float>(T), false, err);
    else if (field == "RhoS")
        value = CalcRhoSolidDb(static_cast<float>(T), false, err);
    else if (field == "Dhv")
        value = EnthalpyOfVaporizationDb(T, err);
    else if (field == "CpIdPoly")
        value = CpIdealGasDb(T, CpIdFormPolynomial, err);
    else if (field == "CpIdSinh")
        value = CpIdealGasDb(T, CpIdFormSinhCosh, err);
    else if (field == "CpL")
        value = CpLiquidDb(T);
    else if (field == "CpS")
        value = CpSolidDb(T);
    EXPECT_FALSE(err) << field << " at " << T << " K";
    return value;
}

class PublishedCorrelations : public ::testing::Test {
protected:
    void TearDown() override { CurSubstance = SubstanceRecord{}; }
};

TEST_F(PublishedCorrelations, EveryBlockMatchesItsPublishedEquation)
{
    const auto substances = ReadCsv("substances.csv");
    const auto sources = ReadCsv("source-coefficients.csv");
    ASSERT_EQ(substances.size(), 9u);
    const std::set<std::string> blocks = {"AntoineLo", "AntoineHi", "FrostKalkwarf", "Wagner", "RhoL", "RhoS",
                                          "Dhv", "CpIdPoly", "CpIdSinh", "CpL", "CpS"};
    std::set<std::string> formsSeen;
    int comparisons = 0;
    for (const auto& substance : substances) {
        LoadSubstance(substance);
        for (const auto& source : sources) {
            const std::string field = source.at("Field");
            if (source.at("CasNo") != substance.at("CasNo") || blocks.count(field) == 0)
                continue;
            Params P(8, 0.0);
            for (int k = 1; k <= 7; ++k)
                P[k] = Number(source, "P" + std::to_string(k));
            const double TLo = Number(substance, field + "_TLo");
            const double THi = Number(substance, field + "_THi");
            ASSERT_GT(THi, TLo) << substance.at("NameEnglish") << " " << field;
            for (double T : {TLo + (THi - TLo) / 4, TLo + 3 * (THi - TLo) / 4}) {
                const double expected = Published(source.at("Form"), P, T, CurSubstance.M);
                EXPECT_NEAR(Engine(field, T), expected, RelativeTolerance * std::fabs(expected))
                    << substance.at("NameEnglish") << " " << field << " at " << T << " K";
                ++comparisons;
            }
            formsSeen.insert(source.at("Form"));
        }
    }
    // All fourteen published forms of the sample data, including water's polynomial density,
    // sulfur dioxide's Shomate fit and helium's liquid cp (polynomial by the helium limit).
    EXPECT_EQ(formsSeen.size(), 14u);
    EXPECT_GE(comparisons, 150);
}

TEST_F(PublishedCorrelations, HeliumLiquidHeatCapacityNeedsTheHeliumLimit)
{
    const auto substances = ReadCsv("substances.csv");
    LoadSubstance(substances.front());
    ASSERT_EQ(CurSubstance.CasNo, "7440-59-7");
    ASSERT_FLOAT_EQ(CurSubstance.CpL.C[2], 211.8f);
    // DIPPR 100 as published (Perry 2-153): 387220 - 465570 T + 211800 T^2 - 42494 T^3 + 3212.9 T^4 J/(kmol K)
    const double T = 3.5;
    const double published = (387220 - 465570 * T + 211800 * T * T - 42494 * T * T * T + 3212.9 * T * T * T * T) / 1000;
    EXPECT_NEAR(CpLiquidDb(T), published, 1e-4 * published);
    EXPECT_EQ(CpFormLimit, 500.0f);
}

} // namespace
