// The fitting models 0..19 as the fitting window offers them: option caption, page, formula
// text (ln and lg forms of the vapour-pressure models), fitting method, parameter count,
// row names, catalogue start values, scale factors, default-fixed parameters and the extra
// rows that show a critical constant.
#pragma once

#include "fitting/FitData.h"

#include <array>
#include <string>
#include <vector>

constexpr int FitModelCount = 20;

enum class FitMethod { None, LinearRegression, LeastSquares, AkimaSpline };

// Which critical value an extra row shows.
enum class CriticalField { TcFKT, TcWagner, pcWagner, TcRackett, TcDhv };

struct ExtraRow {
    int Row = 0;              // row of the parameter table, 0..6
    const char* Name = "";    // e.g. "Tcr/K = "
    CriticalField Value = CriticalField::TcFKT;
};

// Per-row arrays run over the rows 0..6 of the parameter table (parameter k in row k - 1).
struct FitModelEntry {
    const char* Caption = nullptr;  // option caption; nullptr for the reserved models
    int Page = 0;                   // 0 General, 1 vapour pressure, 2 rho(L), 3 delta(LV)h, 4 cp
    const char* Formula = nullptr;  // formula label (the ln form for models 3..7)
    const char* FormulaLg = nullptr; // lg form of models 3..7
    FitMethod Method = FitMethod::None;
    bool Reserved = false;          // hidden option: the selection changes nothing of its own
    int NPar = 0;                   // model 6: 5 rows laid out, 4 parameters fitted; model 19: see below
    std::array<const char*, MaxFitPar> RowNames{};
    std::array<float, MaxFitPar> Start{};   // ln form / only form
    std::array<float, MaxFitPar> StartLg{}; // lg form of models 4 and 5 (else as Start)
    std::array<double, MaxFitPar> Scale{};
    std::array<bool, MaxFitPar> FixedByDefault{};
    int FixDisabledRow = -1;        // model 6: D is derived, its fix box checked and disabled
    std::vector<ExtraRow> Extra;
};

// The entry of a model 0..19.
const FitModelEntry& FitCatalogue(int model);

// Formula label of a model in the ln (lg = false) or lg form; empty for reserved models.
std::string FormulaText(int model, bool lg);

// NPar of the spline: its 4 (active points - 1) cubic coefficients.
int SplineParameterCount(int nPts, int inactiveCount);

// The catalogue start values StartVal(1..7) of a model with the selection's rules:
// model 5's D = 1.8 B / Tc + 2.67 when the substance's Tc is above 10 K, model 6's
// B = -12 TcFKT / 1.8 (both in double, stored in single precision).
std::array<float, MaxFitPar + 1> StartValues(int model, bool lg, double substanceTc, double TcFKT);

// The selection's settings of a model in fit: FitModel, NPar (the spline's from the active
// points of fit), Scale, the default fixed flags (also as the linear models' removed terms)
// and the catalogue start values in b (values, not yet divided by the scale factors),
// with the lg form of fit.Lg and fit.Crit.TcFKT. Reserved models change nothing.
void SelectCatalogueModel(FitSetup& fit, int model, double substanceTc);

// Texts of the start boxes of rows 0..NPar-1 after a selection (model 6: rows 0..4 with
// " -" for the derived D; models 0 and 1: " 0" in every row).
std::vector<std::string> StartTexts(int model, bool lg, double substanceTc, double TcFKT);
