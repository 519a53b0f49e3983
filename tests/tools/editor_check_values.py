#!/usr/bin/env python3
"""Independent check values of the substance editor's correlations and of the Joback
estimates, computed in double precision from the published formulas."""
import math

# August and Thompson-Antoine for water: Tb 373.15 K, Tc 647.1 K, pc 22064 kPa.
Tb, Tc, pc = 373.15, 647.1, 22064.0
B = Tc * Tb * math.log(pc / 101.325) / (Tb - Tc)
A = math.log(pc) - B / Tc
print("August A B", A, B)
C = 291.15 - 0.19 * Tb
tb, tc = Tb + C - 273.15, Tc + C - 273.15
B2 = -math.log10(pc / 101.325) / (1 / tc - 1 / tb)
print("Thompson A B C", math.log10(pc) + B2 / tc, B2, C)

# Joback for isopropanol: 2 x -CH3, 1 x >CH-, 1 x -OH (alcohol); increments of Joback's table.
groups = {  # n, nA, M, dTc, dpc, dVc, dTb, dTf, dHf, dGf, a, b, c, d
    "CH3": (2, 4, 15.03494, 0.0141, -0.0012, 65, 23.58, -5.1, -76.45, -43.96, 19.5, -0.00808, 1.53e-4, -9.67e-8),
    "CH": (1, 2, 13.01905, 0.0164, 0.002, 41, 21.74, 12.64, 29.89, 58.36, -23, 0.204, -2.65e-4, 1.2e-7),
    "OH": (1, 2, 17.00738, 0.0741, 0.0112, 28, 92.88, 44.45, -208.04, -189.2, 25.7, -0.0691, 1.77e-4, -9.88e-8),
}
def total(k):
    return sum(g[0] * g[k] for g in groups.values())
M = total(2)
print("M", M)
print("Hf Gf", 1000 * total(8) + 68290, 1000 * total(9) + 53880)
print("cp", total(10) - 37.93, total(11) + 0.21, total(12) - 3.91e-4, total(13) + 2.06e-7)
nA = total(1)
Tb_est = 198 + total(6)
Tf = 122 + total(7)
x = 0.113 + 0.0032 * nA - total(4)
pc = 100 / x ** 2
Vc = (17.5 + total(5)) / 1000
Stc = total(3)
y = 0.584 + 0.965 * Stc - Stc ** 2
Tc = round(Tb_est, 1) / y
print("nA Tb Tf pc Vc rhoc Tc", nA, Tb_est, Tf, pc, Vc, M / Vc, Tc)
# Lee-Kesler acentric factor from the displayed values T(cr), T(LV), p(cr)
def lee_kesler(Tc, Tb, p_kpa):
    p_atm = p_kpa / 100 * 0.98692327
    th = Tb / Tc
    num = -math.log(p_atm) - 5.92714 + 6.09648 / th + 1.28862 * math.log(th) - 0.169347 * th ** 6
    den = 15.2518 - 15.6875 / th - 13.4721 * math.log(th) + 0.43577 * th ** 6
    return num / den
print("omega", lee_kesler(round(Tc, 1), round(Tb_est, 1), round(pc)))
