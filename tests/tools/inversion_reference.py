#!/usr/bin/env python3
"""Joule-Thomson inversion curve of the van der Waals fluid in reduced variables.

mu = 0  <=>  T (dp/dT)_v + v (dp/dv)_T = 0. With pr = 8 Tr / (3 vr - 1) - 3 / vr^2 this
gives, solved symbolically by sympy, the closed form printed below; the script checks it
against a direct numerical root of the condition (mpmath, 40 digits) at a few Tr and prints
the reference values the curve tests use.
"""
import mpmath as mp
import sympy as sp

mp.mp.dps = 40
Tr, vr = sp.symbols("Tr vr", positive=True)
pr = 8 * Tr / (3 * vr - 1) - 3 / vr**2
condition = sp.simplify(Tr * sp.diff(pr, Tr) + vr * sp.diff(pr, vr))
closed = lambda t: 24 * mp.sqrt(3 * t) - 12 * t - 27
print("condition:", sp.factor(sp.together(condition)))

cond_f = sp.lambdify((Tr, vr), condition, "mpmath")
pr_f = sp.lambdify((Tr, vr), pr, "mpmath")
for t in [1, 3, 5, 2, 0.9]:
    t = mp.mpf(t)
    # the numerator is quadratic in vr: (27 - 4 Tr) vr^2 - 18 vr + 3 = 0; the root with the
    # larger volume gives the positive-pressure branch
    v = max(mp.polyroots([27 - 4 * t, -18, 3]), key=lambda r: mp.re(r))
    v = mp.findroot(lambda w: cond_f(t, w), mp.re(v))
    print(f"Tr = {mp.nstr(t, 4)}: vr = {mp.nstr(v, 15)}, pr numeric = {mp.nstr(pr_f(t, v), 15)},"
          f" closed form = {mp.nstr(closed(t), 15)}")
# Zero-pressure ends: with s = sqrt(3 Tr), 4 s^2 - 24 s + 27 = 0, Tr = s^2 / 3.
print("zero-pressure ends Tr:", [mp.nstr(r**2 / 3, 10) for r in mp.polyroots([4, -24, 27])])

# The pv - p form. With u = 1 / vr the inversion states satisfy Tr = 3/4 (3 - u)^2 and
# pr = 9 u (2 - u), so at a given pr: u = 1 -+ sqrt(1 - pr/9) (upper branch: the smaller u,
# the larger volume), pr vr = 18 - 9 u = 9 +- 9 sqrt(1 - pr/9) in units of pc vc, and
# Tr = 3/4 (2 +- sqrt(1 - pr/9))^2. Checked against the numerical root of the condition:
for p in [mp.mpf("0.5"), mp.mpf(3), mp.mpf(8)]:
    for sign in (1, -1):
        t = mp.mpf(3) / 4 * (2 + sign * mp.sqrt(1 - p / 9))**2
        w = mp.findroot(lambda x, y: [cond_f(x, y), pr_f(x, y) - p],
                        (t * (1 + mp.mpf("1e-3")), 1 / (1 - sign * mp.sqrt(1 - p / 9))))
        print(f"pr = {mp.nstr(p, 3)}, branch {'upper' if sign > 0 else 'lower'}: Tr = {mp.nstr(t, 15)}"
              f" (numeric {mp.nstr(w[0], 15)}), pr vr = {mp.nstr(9 + sign * 9 * mp.sqrt(1 - p / 9), 15)}"
              f" (numeric {mp.nstr(p * w[1], 15)})")


# Where the p - T curve meets the vapour-pressure curve: the inversion state is the saturated
# liquid there (Maxwell's equal areas between vr' and vr'').
def area(tr, v1, v2):
    return mp.mpf(8) / 3 * tr * mp.log((3 * v2 - 1) / (3 * v1 - 1)) + 3 / v2 - 3 / v1


def meet(tr, v1, v2):
    p1 = pr_f(tr, v1)
    return [p1 - pr_f(tr, v2), area(tr, v1, v2) - p1 * (v2 - v1), tr - mp.mpf(3) / 4 * (3 - 1 / v1)**2]


tr_m, v1_m, v2_m = mp.findroot(meet, (mp.mpf("0.78"), mp.mpf("0.51"), mp.mpf(5)))
print(f"meets p(LV) at Tr = {mp.nstr(tr_m, 15)}, pr = {mp.nstr(pr_f(tr_m, v1_m), 15)}"
      f" (closed form {mp.nstr(closed(tr_m), 15)})")
