#!/usr/bin/env python3
"""Reference values of propane by the Peng-Robinson and Soave-Redlich-Kwong equations, in
40-digit mpmath, independent of the program.

Propane: Tc 369.83 K, pc 4248 kPa, M 44.0956 kg/kmol, acentric factor 0.1523, R 8.31451.
Both equations in the form p = R T / (v - b) - a(T) / ((v + c)(v + d)) with
  Peng-Robinson: c = (1 - sqrt 2) b, d = (1 + sqrt 2) b,
  Soave:         c = 0, d = b,
a(T) = Omega_a R^2 Tc^2 / pc (1 + m (1 - sqrt(T / Tc)))^2 and b = Omega_b R Tc / pc. The
Omega constants are solved here from the critical conditions (a triple root of the cubic
in Z at the critical point), not taken from a closed form. Saturation comes from equal
fugacities of the two outer roots. The Joule-Thomson inversion condition
mu = 0 <=> T (dp/dT)_v + v (dp/dv)_T = 0 is solved together with p(T, v).

Printed:
  * temperature from pressure and density (one phase, and the saturation temperature for
    a density inside the two-phase region), and the density limit M / b of each equation;
  * Peng-Robinson: inversion pressures over T, the point where the inversion curve meets
    the vapour-pressure curve, inversion temperatures of both branches over p with p v;
  * Peng-Robinson: enthalpy and entropy of vaporisation (residual parts only, which is all
    the differences at one temperature need), and residual h, s along the 300 K isotherm.
Run: python3 tests/tools/propane_reference.py > tests/tools/propane_reference.txt
"""
from mpmath import mp, mpf, sqrt, log, polyroots, findroot

mp.dps = 40
R = mpf("8.31451")
TC, PC, M, OMEGA = mpf("369.83"), mpf("4248"), mpf("44.0956"), mpf("0.1523")


def critical_omegas(gamma, delta):
    """Omega_a, Omega_b, Zc with (Z - Zc)^3 equal to the cubic in Z at Tr = pr = 1."""
    def eqs(oa, ob, zc):
        s, q = (gamma + delta) * ob, gamma * delta * ob**2
        c2, c1, c0 = s - ob - 1, q - s * ob - s + oa, -(q * ob + q + oa * ob)
        return [c2 + 3 * zc, c1 - 3 * zc**2, c0 + zc**3]
    return findroot(eqs, (mpf("0.45"), mpf("0.08"), mpf("0.31")))


class Cubic:
    def __init__(self, gamma, delta, m):
        oa, ob, _ = critical_omegas(gamma, delta)
        self.b = ob * R * TC / PC
        self.c, self.d = gamma * self.b, delta * self.b
        self.a0, self.m = oa * R**2 * TC**2 / PC, m

    def a(self, T):
        return self.a0 * (1 + self.m * (1 - sqrt(T / TC)))**2

    def da(self, T):
        return -self.a0 * self.m * (1 + self.m * (1 - sqrt(T / TC))) / sqrt(T * TC)

    def p(self, T, v):
        return R * T / (v - self.b) - self.a(T) / ((v + self.c) * (v + self.d))

    def dp_dT(self, T, v):
        return R / (v - self.b) - self.da(T) / ((v + self.c) * (v + self.d))

    def dp_dv(self, T, v):
        c, d = self.c, self.d
        return -R * T / (v - self.b)**2 + self.a(T) * (2 * v + c + d) / ((v + c) * (v + d))**2

    def roots(self, T, p):
        # (v - b)(v + c)(v + d) p - R T (v + c)(v + d) + a (v - b) = 0, multiplied out
        b, c, d, a = self.b, self.c, self.d, self.a(T)
        s, q = c + d, c * d
        coeffs = [p, p * (s - b) - R * T, p * (q - b * s) - R * T * s + a, -p * b * q - R * T * q - a * b]
        vs = [r.real for r in polyroots(coeffs, maxsteps=400, extraprec=400) if abs(r.imag) < mpf(10)**-25]
        return sorted(v for v in vs if v > self.b)

    def ln_phi(self, T, p, v):
        c, d = self.c, self.d
        z = p * v / (R * T)
        return z - 1 - log(p * (v - self.b) / (R * T)) + self.a(T) / (R * T * (d - c)) * log((v + c) / (v + d))

    def saturation(self, T, guess):
        def f(p):
            vs = self.roots(T, p)
            return self.ln_phi(T, p, vs[0]) - self.ln_phi(T, p, vs[-1])
        ps = findroot(f, guess)
        vs = self.roots(T, ps)
        return ps, vs[0], vs[-1]

    def saturation_temperature(self, p, guess):
        return findroot(lambda T: self.saturation(T, p)[0] - p, guess)

    # Residual enthalpy and entropy at (T, v) against the ideal gas at the same T and p.
    def h_res(self, T, v):
        c, d = self.c, self.d
        u_res = (self.a(T) - T * self.da(T)) / (d - c) * log((v + c) / (v + d))
        return u_res + self.p(T, v) * v - R * T

    def s_res(self, T, v):
        c, d = self.c, self.d
        return R * log(self.p(T, v) * (v - self.b) / (R * T)) - self.da(T) / (d - c) * log((v + c) / (v + d))

    def inversion(self, T, v):
        return T * self.dp_dT(T, v) + v * self.dp_dv(T, v)


def f(x, n=12):
    return mp.nstr(x, n)


PR = Cubic(1 - sqrt(2), 1 + sqrt(2), mpf("0.37464") + mpf("1.54226") * OMEGA - mpf("0.26992") * OMEGA**2)
SRK = Cubic(0, 1, mpf("0.48") + mpf("1.574") * OMEGA - mpf("0.176") * OMEGA**2)

print("== temperature from pressure and density ==")
for name, eos in (("PR", PR), ("SRK", SRK)):
    print(f"{name}: b = {f(eos.b)} m^3/kmol, density limit M/b = {f(M / eos.b)} kg/m^3")
    for p, rho, guess in ((1000, 20, 330), (2000, 450, 310), (5000, 450, 330), (10000, 100, 500),
                         ("101.325", "1.5", 390)):
        p, rho = mpf(p), mpf(rho)
        T = findroot(lambda t: eos.p(t, M / rho) - p, guess)
        print(f"  {name} p = {p} kPa, rho = {rho}: T = {f(T)} K")
    # a density between the saturated ones at 1000 kPa: the saturation temperature
    Ts = eos.saturation_temperature(mpf(1000), 300)
    ps, vl, vv = eos.saturation(Ts, 1000)
    print(f"  {name} p = 1000 kPa: Tsat = {f(Ts)} K, rho' = {f(M / vl)}, rho'' = {f(M / vv)}")

print("== Peng-Robinson Joule-Thomson inversion, p - T ==")
def inversion_at(T):
    """The inversion volume and pressure at T: the sign change of the condition on a
    logarithmic volume grid above b, refined; None when the condition has no root."""
    T = mpf(T)
    grid = [PR.b * (1 + mpf(10)**(mpf(k) / 25 - 4)) for k in range(0, 200)]
    values = [PR.inversion(T, v) for v in grid]
    for k in range(1, len(grid)):
        if values[k - 1] * values[k] < 0:
            v = findroot(lambda w: PR.inversion(T, w), (grid[k - 1], grid[k]), solver="anderson")
            return v, PR.p(T, v)
    return None
for T in (1400, 1000, 700, 500, 350, 300, 290):
    v, p = inversion_at(T)
    print(f"  T = {T} K: p_inv = {f(p)} kPa, v = {f(v)}")
# The curve ends on the vapour-pressure curve, where the inversion state is the saturated
# liquid: p_inv(T) = p(LV)(T).
Tm = findroot(lambda T: inversion_at(T)[1] - PR.saturation(T, 700)[0], (mpf(280), mpf(290)), solver="anderson")
vm, pm = inversion_at(Tm)
ps, vl, vv = PR.saturation(Tm, pm)
print(f"  meets p(LV) at T = {f(Tm)} K, p = {f(pm)} kPa (p(LV) {f(ps)}), v = {f(vm)}, v' = {f(vl)}")
for T in ("283.67", 285):
    print(f"  p(LV) at {T} K = {f(PR.saturation(mpf(T), 700)[0])} kPa, p_inv = {f(inversion_at(mpf(T))[1])} kPa")
Tmax = findroot(lambda T: (inversion_at(T + mpf("1e-8"))[1] - inversion_at(T - mpf("1e-8"))[1]), (mpf(600), mpf(800)), solver="anderson")
print(f"  highest inversion pressure {f(inversion_at(Tmax)[1])} kPa at {f(Tmax)} K")
T0 = findroot(lambda T: PR.inversion(T, mpf(10)**8), 1600)
print(f"  zero-pressure inversion temperature {f(T0)} K")

print("== Peng-Robinson Joule-Thomson inversion, pv - p ==")
# At a pressure the inversion temperature of each branch and p v of the stable root there.
def branch_temperature(p, lo, hi):
    return findroot(lambda T: inversion_at(T)[1] - p, (mpf(lo), mpf(hi)), solver="anderson")
for p in (1000, 10000, 30000):
    p = mpf(p)
    for name, lo, hi in (("upper", Tmax, T0 - 1), ("lower", Tm, Tmax)):
        T = branch_temperature(p, lo, hi)
        vs = PR.roots(T, p)
        v = inversion_at(T)[0]
        print(f"  {name} p = {p} kPa: T_inv = {f(T)} K, p v = {f(p * v)} kJ/kmol, roots {[f(r, 6) for r in vs]}")

print("== Peng-Robinson caloric differences ==")
for T, guess in ((mpf(300), 1000), (mpf(250), 200)):
    ps, vl, vv = PR.saturation(T, guess)
    dh = PR.h_res(T, vv) - PR.h_res(T, vl)
    print(f"  T = {T} K: psat = {f(ps)} kPa, dh(LV) = {f(dh)} kJ/kmol, ds(LV) = {f(dh / T)} kJ/(kmol K)")
p = mpf(1000)
Ts = PR.saturation_temperature(p, 300)
ps, vl, vv = PR.saturation(Ts, p)
dh = PR.h_res(Ts, vv) - PR.h_res(Ts, vl)
print(f"  p = 1000 kPa: Tsat = {f(Ts)} K, dh(LV) = {f(dh)} kJ/kmol, ds(LV) = {f(dh / Ts)} kJ/(kmol K)")
T = mpf(300)
for p in (100, 500, 900):
    v = PR.roots(T, mpf(p))[-1]
    print(f"  T = 300 K, p = {p} kPa vapour: h_res = {f(PR.h_res(T, v))}, s_res = {f(PR.s_res(T, v))}")
for p in (1000, 3000, 6000):
    v = PR.roots(T, mpf(p))[0]
    print(f"  T = 300 K, p = {p} kPa liquid: h_res = {f(PR.h_res(T, v))}, s_res = {f(PR.s_res(T, v))}")
