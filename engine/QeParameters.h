// The two Dorak / Qe equations of state (EosNo 7 "CEOS Dorak / Qe I" and 8 "CEOS Dorak /
// Qe II"): their parameters come from the parameter program `tenrix` in the program folder,
// which reads the substance's data from qepar.tmp and writes PARAM_QE.DAT (equation 7) or
// PARA_QE2.DAT (equation 8). Positions of QeParams: QePos in EosConstants.h.
// Units: T in K, a in kPa m^6/kmol^2, b, c, d in m^3/kmol.
#pragma once

#include "engine/ProgramData.h"

#include <array>
#include <chrono>
#include <string>

using QeParamRecord = std::array<double, QeParamCount>;

// Longest wait for the parameter program; a program still running then is killed.
constexpr std::chrono::milliseconds QeProgramTimeout{100000};

// a, b, c, d of equations 7 and 8 at T from rec (a only when EosNo is neither 7 nor 8):
// a = ac w^2 with s = (T/Tc)^0.75 and
//   w = 1 + q3 (1 - s) + (q4 + q5 (1 - s)) (1 - s) (0.76528558 - s)   for T <= Tc,
//   w = 1 + q3 (1 - s)                                                  above Tc;
// b = Omega_b R Tc / pc, c, d = (u -/+ sqrt(u^2 + 4 u)) / 2 b, and for equation 8 each of
// b, c, d times 1 - q1 (1 - T/Tc)^2.
void QeParamsAtT(double T, const QeParamRecord& rec, double& a, double& b, double& c, double& d);

// The text of qepar.tmp for the current substance and the selected equation (EosNo):
// Windows-1252, lines ending in CR LF.
std::string QeInputFileText();

// Writes qepar.tmp, deletes the old result file, runs the parameter program and reads its
// result into QeParams. err := 0 on success; 1 when qepar.tmp cannot be written; 3 (after
// the message "No parameter-file generated." or the reader's message) when the program
// is missing, fails, runs past QeProgramTimeout or leaves no valid result.
void RunQeParameterProgram(int& err);

// Reads the result file of the selected equation from the program folder into rec;
// "No parameter-file generated." and err := 3 when there is none.
void ReadQeParameterFile(QeParamRecord& rec, int& err);

// Reads the result file fileName (completed to the program folder when it names no folder;
// the caller's text changes) into rec: items integer, text, then alpha 1..3, zeta_c and,
// for equation 8, the temperature factor. Values must be finite with 0 < zeta_c < 1. On
// any error: the message "Message from Sub Daten_Qe" with the reason, err := 3, rec unchanged.
void Daten_Qe(std::string& fileName, QeParamRecord& rec, int& err);
