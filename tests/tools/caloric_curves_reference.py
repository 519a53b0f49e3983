#!/usr/bin/env python3
"""Reference values of the caloric function-curve tests, in 40-digit arithmetic.

For the van der Waals fluid (reduced: pr = 8 Tr / (3 vr - 1) - 3 / vr^2, vc = 3/8 R Tc / pc,
a = 27/64 R^2 Tc^2 / pc) the jump of the enthalpy across the two-phase region at Tr is
    delta h = p (v'' - v') + a (1/v' - 1/v''),
so delta h / (R Tc) = 3/8 pr (vr'' - vr') + 9/8 (1/vr' - 1/vr''), and delta s = delta h / T.
The saturation states come from Maxwell's rule as in curves_reference.py.

Run: python3 tests/tools/caloric_curves_reference.py
"""
from mpmath import mp, mpf, log, findroot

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
