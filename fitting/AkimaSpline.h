// Akima's spline through the active points of model 19: a piecewise cubic whose slope at
// each point is the weighted mean of the neighbouring chord slopes (weights |m4 - m3| and
// |m2 - m1|), with the chord slopes continued linearly beyond both ends. Optionally the y
// values are first smoothed by a weighted moving mean with the factor Sm (0 = none).
//
// Arrays are 1-based; X and Y need room for n + 4 values (work space of the build), and
// are enlarged when they have less. Beyond the data the curve continues straight with
// the end slopes.
#pragma once

#include "fitting/FitData.h"

#include <string>
#include <vector>

// n := X(0) rounded (ties to even), points sorted by x; true when two x values are
// repeated (the spline cannot be built), false otherwise (also for fewer than two points).
bool CheckSplineData(std::vector<double>& X, std::vector<double>& Y, int& n);

// Sorts X(1..n) ascending, moving Y along; equal x values keep their order.
void SortXYByX(std::vector<double>& X, std::vector<double>& Y, int n);

// Moves the n points to extended indices 3..n+2, adds two points at each end and fills the
// chord slopes m(1..n+3), m(k) from extended point k to k + 1.
void AkimaExtendEnds(int n, std::vector<double>& X, std::vector<double>& Y, std::vector<double>& m);

// Builds the coefficients of segments 1..n-1 (row n: A and B of the last point) from
// n >= 3 ascending, distinct points. With Sm != 0, Y(1..n) receive the smoothed values.
void BuildAkimaSpline(int n, double Sm, std::vector<double>& X, std::vector<double>& Y,
                      SplineCoefficients& coef);

// Curve value (mode 0) or first derivative (mode 1) at x; false when no segment holds x
// (x values not ascending, or no spline).
bool EvalAkimaSpline(int mode, double x, int n, const std::vector<double>& X,
                     const SplineCoefficients& coef, double& value);

// ((D dx + C) dx + B) dx + A and (3 D dx + 2 C) dx + B of segment i.
double EvalCubicSegment(int i, double dx, const SplineCoefficients& coef);
double EvalCubicSegmentSlope(int i, double dx, const SplineCoefficients& coef);

// The coefficient table of segments 1..n-1 for the text viewer (lines joined by CR LF),
// and the information text above it.
std::string SplineParameterTable(int n, const SplineCoefficients& coef);
extern const char* const SplineParameterInfo;
