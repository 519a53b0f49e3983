#!/usr/bin/env python3
"""Reference values of the caloric function-curve tests, in 40-digit arithmetic.

For the van der Waals fluid (reduced: pr = 8 Tr / (3 vr - 1) - 3 / vr^2, vc = 3/8 R Tc / pc,
a = 27/64 R^2 Tc^2 / pc) the jump of the enthalpy across the two-phase region at Tr is
    delta h = p (v'' - v') + a (1/v' - 1/v''),
so delta h / (R Tc) = 3/8 pr (vr'' - vr') + 9/8 (1/vr' - 1/vr''), and delta s = delta h / T.
The saturation states come from Maxwell's rule as in curves_reference.py. Along the
isotherm the residual parts h - h(ideal gas) = p v - R T - a / v and
s - s(ideal gas, T, p) = R ln(p (v - b) / (R T)) of the stable state, in reduced form
h / (R Tc) = 3/8 pr vr - Tr - 9 / (8 vr) and s / R = ln(3/8 pr (vr - 1/3) / Tr), give the
differences between points of one isotherm (the ideal-gas enthalpy cancels, its entropy
changes by -R ln(p2 / p1)).

Run: python3 tests/tools/caloric_curves_reference.py
"""
from mpmath import mp, mpf, log, findroot, polyroots

mp.dps = 40


def pr(tr, vr):
    return 8 * tr / (3 * vr - 1) - 3 / vr**2


def area(tr, v1, v2):
    return mpf(8) / 3 * tr * log((3 * v2 - 1) / (3 * v1 - 1)) + 3 / v2 - 3 / v1


def saturation(tr, guess):
    def eqs(v1, v2):
        return [pr(tr, v1) - pr(tr, v2), area(tr, v1, v2) - pr(tr, v1) * (v2 - v1)]
    v1, v2 = findroot(eqs, guess)
    return pr(tr, v1), v1, v2


tr = mpf("0.9")
p, v1, v2 = saturation(tr, (0.6, 2.3))
dh = mpf(3) / 8 * p * (v2 - v1) + mpf(9) / 8 * (1 / v1 - 1 / v2)
print(f"Tr = 0.9: pr = {mp.nstr(p, 15)}, vr' = {mp.nstr(v1, 15)}, vr'' = {mp.nstr(v2, 15)}")
print(f"delta h / (R Tc) = {mp.nstr(dh, 15)}")
print(f"delta s / R      = {mp.nstr(dh / tr, 15)}")

# the stable root along the isotherm Tr = 0.9: vapour below the saturation pressure, liquid above
for p_r in (mpf("0.6"), mpf("0.64"), mpf("0.66"), mpf("0.7")):
    roots = sorted(r.real for r in polyroots([3 * p_r, -(p_r + 8 * tr), 9, -3], maxsteps=200, extraprec=200)
                   if abs(r.imag) < mpf(10)**-25)
    vr = roots[-1] if p_r < p else roots[0]
    h_res = mpf(3) / 8 * p_r * vr - tr - mpf(9) / (8 * vr)
    s_res = log(mpf(3) / 8 * p_r * (vr - mpf(1) / 3) / tr)
    print(f"Tr = 0.9, pr = {p_r}: vr = {mp.nstr(vr, 15)}, h_res/(R Tc) = {mp.nstr(h_res, 15)},"
          f" s_res/R = {mp.nstr(s_res, 15)}")
