/*
 * Gets the saturation pressure or temperature from the engine's equation-of-state solvers and
 * discards their balance and area results.
 */
#include "curves/CurveCases.h"

#include "engine/SaturationEos.h"

double SaturationPressure(double T, int& err)
{
    double balance = 0, area1 = 0, area2 = 0;
    return CalcPsatEos(T, balance, area1, area2, err);
}

double SaturationTemperature(double p, double Tstart, int& err)
{
    double balance = 0, area1 = 0, area2 = 0;
    return CalcTsatEos(p, balance, area1, area2, Tstart, err);
}
