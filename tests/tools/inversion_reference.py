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
