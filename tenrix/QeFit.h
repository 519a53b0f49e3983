// The parameter program for the Dorak / Qe equations of state.
//
// Method. Both equations are the generalised cubic p = R T / (v - b) - a / ((v + c)(v + d))
// with the critical point of the substance built in: for a critical compressibility factor
// zeta_c, Omega_b solves Omega_b^3 + (1 - 3 zeta) Omega_b^2 + 3 zeta^2 Omega_b - zeta^3 = 0,
// u = (1 - 3 zeta + Omega_b) / Omega_b, Omega_a = 3 zeta^2 + u Omega_b + 2 u Omega_b^2, and
// a = Omega_a R^2 Tc^2 / pc w(T)^2 with the three-parameter alpha function
// w = 1 + q3 (1 - s) + (q4 + q5 (1 - s)) (1 - s) (0.76528558 - s), s = (T/Tc)^0.75.
// Equation II (id 11) multiplies b, c and d by 1 - q1 (1 - T/Tc)^2.
//
// The parameters are found by damped least squares (Levenberg-Marquardt, forward-difference
// Jacobian, at most 200 iterations) on the residuals
//   ln(p_sat,EOS(T_i) / p_vp(T_i))        at 25 temperatures of the vapour-pressure
//                                          equation's range, within 0.3 Tc .. 0.98 Tc;
//   ln(rho_L,EOS(T_i) / rho_L,corr(T_i))  (equation II only) at 25 temperatures of the
//                                          liquid-density correlation's range, same bounds;
//   w (zeta_c - zeta_ref) / zeta_ref      a weak tie (w = 0.1 for I, 0.01 for II) to the
//                                          substance's own Zc = pc M / (rho_c R Tc) (0.29
//                                          without rho_c), since the vapour pressure alone
//                                          hardly fixes zeta_c.
// p_sat,EOS is the pressure of equal fugacities of the liquid and the vapour root (Newton in
// ln p with the slope Z_V - Z_L, kept inside a bracket); rho_L,EOS = M / v_L there. Start:
// q3 = 2/3 of Peng-Robinson's Soave slope for omega, q4 = q5 = q1 = 0, zeta_c = zeta_ref.
//
// A substance without M, Tc, pc, a usable vapour-pressure line (or, for equation II, a
// liquid-density correlation) gets no result file; nor does a fit that ends non-finite or
// with zeta_c outside 0 .. 1.
#pragma once

#include "tenrix/QeInput.h"

#include <filesystem>
#include <optional>
#include <string>

struct QeFitResult {
    double alpha1 = 0, alpha2 = 0, alpha3 = 0;
    double zeta = 0;
    double tempFactor = 0;   // equation II only
};

// The fitted parameters, or nothing when the data do not suffice or the fit fails.
std::optional<QeFitResult> FitQeParameters(const QeInput& in);

// Saturation pressure of the fitted equation at T (K), kPa; nothing where none exists.
std::optional<double> QeSaturationPressure(const QeInput& in, const QeFitResult& fit, double T);

// Name and text of the result file: PARAM_QE.DAT for id 10, PARA_QE2.DAT for id 11.
std::string QeResultFileName(const QeInput& in);
std::string QeResultFileText(const QeInput& in, const QeFitResult& fit);

// The whole program in folder: reads qepar.tmp, writes the result file. Exit status 0 on
// success, 1 when qepar.tmp is missing or unreadable, 2 when no parameters result.
int RunTenrix(const std::filesystem::path& folder);
