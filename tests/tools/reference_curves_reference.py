#!/usr/bin/env python3
"""Reference values of the 2D window's reference curves for propane by Peng-Robinson, in
40-digit mpmath, independent of the program. The equation, its Omega constants and the
saturation by equal fugacities are those of propane_reference.py (its definitions are
taken from there; its printing is not run).

Printed:
  * saturation at 250 K and 300 K: p(LV), v', v'', and the mean density (rho' + rho'') / 2
    of the rectilinear diameter;
  * the 300 K isotherm of the equation inside the two-phase region (the S-shaped loop);
  * the co-volume b.
Run: python3 tests/tools/reference_curves_reference.py > tests/tools/reference_curves_reference.txt
"""
import os

_here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(_here, "propane_reference.py")) as source:
    exec(source.read().split('print("== temperature')[0])

print(f"b = {f(PR.b)} m^3/kmol")
for T, guess in ((250, 218), (300, 998)):
    T = mpf(T)
    ps, vl, vv = PR.saturation(T, guess)
    print(f"T = {T} K: p(LV) = {f(ps)} kPa, v' = {f(vl)}, v'' = {f(vv)}, "
          f"rho' = {f(M / vl)}, rho'' = {f(M / vv)}, mean rho = {f((M / vl + M / vv) / 2)}")
for v in ("0.1", "0.15", "0.3", "1.0"):
    print(f"T = 300 K, v = {v}: p = {f(PR.p(mpf(300), mpf(v)))} kPa")
