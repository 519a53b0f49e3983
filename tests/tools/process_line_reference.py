#!/usr/bin/env python3
"""Reference values of the process-line tests (40 digits, mpmath).

The van der Waals fluid of tests/curves/curve_test_support.h: Tc = 300 K, pc = 5000 kPa,
vc = 3/8 R Tc / pc with R = 8.31451 kJ/(kmol K). Reduced cubic at (Tr, pr):
    3 pr v^3 - (pr + 8 Tr) v^2 + 9 v - 3 = 0.
The two-phase volumes at 0.9 Tc are those of curves_reference.py (Maxwell's rule).
Kappa of a constant ideal-gas cp: cp / (cp - R). The ideal-gas polytrope:
    T2 = T1 (p2 / p1)^((n - 1) / n).

Run: python3 tests/tools/process_line_reference.py > tests/tools/process_line_reference.txt
"""
from mpmath import mp, mpf, polyroots

mp.dps = 40
R = mpf("8.31451")
Tc, pc = mpf(300), mpf(5000)
vc = mpf(3) / 8 * R * Tc / pc


def real_roots(Tr, pr):
    roots = polyroots([3 * pr, -(pr + 8 * Tr), 9, -3], maxsteps=200, extraprec=200)
    return sorted(mp.re(r) for r in roots if abs(mp.im(r)) < mpf(10) ** -30)


print("vc                          ", mp.nstr(vc, 15))
print("v at 1.2 Tc, 1.2 pc         ", mp.nstr(real_roots(mpf("1.2"), mpf("1.2"))[0] * vc, 15))
print("v' at 0.9 Tc                ", mp.nstr(mpf("0.603401903178003") * vc, 15))
print("v'' at 0.9 Tc               ", mp.nstr(mpf("2.34884237620223") * vc, 15))
print("p(LV) at 0.9 Tc, kPa        ", mp.nstr(mpf("0.646998351872251") * pc, 15))
print("kappa of cp 29.1            ", mp.nstr(mpf("29.1") / (mpf("29.1") - R), 15))
n = mpf("1.1")
print("T2 of n 1.1, 300 K, 100->500", mp.nstr(300 * (mpf(500) / 100) ** ((n - 1) / n), 15))
