// The fitting subsystem's shared data: the fit points, where they came from, the selected
// model and the spline, plus FitSetup, the block of window values that the fitting numerics
// read (model, parameters, scale factors, fixed flags, logarithm forms, critical values).
//
// Parameter vectors are indexed 1..7 like the window's rows A..G; element 0 is unused.
#pragma once

#include "diagram2d/XYPoint.h"

#include <array>
#include <vector>

constexpr int MaxFitPar = 7;
using ParVector = std::array<double, MaxFitPar + 1>; // elements 1..7
using ParFlags = std::array<bool, MaxFitPar + 1>;    // elements 1..7

// ---- Program-wide fitting data ----
extern std::vector<XYPoint> FitPts; // points 1..n; source 2 keeps n in the x field of element 0
extern int FitInactiveCount;        // points of FitPts whose off flag is -1
extern int FitDataSource;           // 0 nothing sent yet, 1 experimental data, 2 x-y editor
extern int FitModel;                // selected model 0..19
extern int CalcDirection;           // single values: 0 y from x, 1 x from y

// The spline of the last fit start. Arrays run 0..N+5 (N points handed over) so that the
// n active points and the four extension points of the build always fit.
struct SplineCoefficients {
    // Segment i: y = A(i) + B(i) dx + C(i) dx^2 + D(i) dx^3, dx = x - SplineX(i).
    std::vector<double> A, B, C, D;
};
extern std::vector<double> SplineX; // element 0: point count n; 1..n ascending x
extern std::vector<double> SplineY; // 1..n: the (smoothed) y values
extern SplineCoefficients SplineCoef;
extern double SplineSm;             // smoothing factor 0..1000, 0 = none
extern int SplineEvalMode;          // 0 curve value, 1 first derivative

// Critical values that the window hands to the models that need them (K, kPa).
struct FitCriticalValues {
    double TcFKT = 0;                   // Frost-Kalkwarf-Thodos
    double TcWagner = 0, pcWagner = 0;  // Wagner
    double TcRackett = 0;               // Rackett and Kestra liquid density
    double TcDhv = 0;                   // Majer and DIPPR enthalpy of vaporisation
};

// What the fitting numerics read from the fitting window.
struct FitSetup {
    std::vector<XYPoint> Pts;     // the fit points, 1..NPts (a copy of FitPts)
    int NPts = 0;                 // points in Pts, active and inactive
    int FitModel = 0;             // model 0..19
    int NPar = 0;                 // parameters of the model
    ParVector b{};                // engine: scaled values; after the fit and for single values: values
    ParVector Scale{1, 1, 1, 1, 1, 1, 1, 1}; // value = b(k) * Scale(k)
    ParVector sd{};               // standard deviations after a least-squares fit
    ParFlags Fix{};               // held at the start value during the fit
    ParFlags TermRemoved{};       // linear models: term k left out (its fix box checked)
    bool LnDiff = false;          // residuals as ln(y_calc) - ln(y)
    std::array<bool, 8> Lg{};     // models 3..7: equation in decadic logarithms
    FitCriticalValues Crit;

    // The point count of Pts that may be read (NPts, but never beyond the list).
    int pointCount() const;
    int activeCount() const;
    // The lg box of a vapour-pressure model 3..7; false for every other model.
    bool lgForm(int model) const { return model >= 3 && model <= 7 && Lg[model]; }
};
