// The equation of state at one temperature: the generalised cubic
//
//     p = R T / (v - b) - a / ((v + c) (v + d))
//
// and, in virial mode (equations 0 and 10 to 16), p = R T / (v - B(T)).
// Units: T in K, p in kPa, v in m^3/kmol, a in kPa m^6/kmol^2, b, c, d, B in m^3/kmol.
//
// The procedures work on the shared registers EosA..EosD and EosRoots (ProgramData.h):
// every call overwrites them and the caller reads them right after. None shows a message.
// A floating-point fault that the old runtime raised here is reported as err = FlagTrue
// (SolveCubicEos, CalcPressureEos) or leaves a non-finite value in the registers
// (CalcEosParamsT, CalcVirialB), which the calling procedure tests and reports.
#pragma once

// EosA..EosD for temperature T from EosConst / AlphaType, or from QeParams for the two
// Dorak / Qe equations (EosNo 7 and 8). Below 1e-6 K nothing changes.
void CalcEosParamsT(double T);

// Real volume roots of the cubic at T and p with EosA..EosD as they stand (call
// CalcEosParamsT for the same T first). nRoots is 0, 1 or 3; EosRoots[1..3] ascending.
// err = FlagTrue when the Newton search does not converge (then nRoots = 0, EosRoots[1] = 0).
void SolveCubicEos(double T, double p, int& nRoots, int& err);

// Pressure of the selected equation at T and v, kPa; 0 with err = FlagTrue when v <= b
// (or v <= B in virial mode).
double CalcPressureEos(double T, double v, int& err);

// Second virial coefficient B(T) of equation eosNo, m^3/kmol; 0 for the cubic-only numbers.
double CalcVirialB(int eosNo, double T);
