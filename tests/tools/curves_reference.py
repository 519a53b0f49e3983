#!/usr/bin/env python3
"""Reference values of the curve tests, in 40-digit arithmetic, independent of the engine.

The van der Waals fluid in reduced form, pr = 8 Tr / (3 vr - 1) - 3 / vr^2 (vr = v / vc,
vc = 3/8 R Tc / pc), has at each Tr < 1 one saturation state: the pressure and the two
volumes at which the isotherm has equal pressure and equal areas above and below the tie
line (Maxwell's rule, integrated in closed form). The curve tests use a substance with
Tc = 300 K, pc = 5000 kPa, M = 30 kg/kmol, so the values hold in K, kPa and m^3/kmol after
multiplying by Tc, pc and vc.

Run: python3 tests/tools/curves_reference.py > tests/tools/curves_reference.txt
"""
from mpmath import mp, mpf, log, findroot

mp.dps = 40
R = mpf("8.31451")
TC, PC, M = mpf(300), mpf(5000), mpf(30)
VC = mpf(3) / 8 * R * TC / PC


def pr(tr, vr):
    return 8 * tr / (3 * vr - 1) - 3 / vr**2


def area(tr, v1, v2):
    """Integral of pr dvr from v1 to v2."""
    return mpf(8) / 3 * tr * log((3 * v2 - 1) / (3 * v1 - 1)) + 3 / v2 - 3 / v1


def saturation(tr):
    # equal pressure at both volumes and equal areas: integral = p (v2 - v1)
    def eqs(v1, v2):
        return [pr(tr, v1) - pr(tr, v2), area(tr, v1, v2) - pr(tr, v1) * (v2 - v1)]
    guesses = {mpf("0.9"): (0.6, 2.3), mpf("0.8"): (0.52, 4.2), mpf("0.7"): (0.47, 7.8)}
    v1, v2 = findroot(eqs, guesses[tr])
    return pr(tr, v1), v1, v2


print(f"vc = {mp.nstr(VC, 15)} m^3/kmol")
print(f"EnergyFactor, unit 2, 300 K = {mp.nstr(1 / (R * 300), 15)}")
for tr in (mpf("0.9"), mpf("0.8"), mpf("0.7")):
    p, v1, v2 = saturation(tr)
    print(f"Tr = {tr}: p/pc = {mp.nstr(p, 15)}  v'/vc = {mp.nstr(v1, 15)}  v''/vc = {mp.nstr(v2, 15)}")
