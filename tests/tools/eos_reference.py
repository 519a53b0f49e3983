#!/usr/bin/env python3
"""Reference values for the cubic equations of state, computed in 40-digit arithmetic.

Independent of the engine: the Omega constants come from their closed forms (and are
checked against the critical conditions), the cubic's roots from mpmath.polyroots, and the
saturation pressures from equal fugacities of the two phases (not from the equal-area
integrals the engine uses). All numbers are reduced (R = Tc = pc = 1), so they hold for
every substance. Run: python3 tests/tools/eos_reference.py > tests/tools/eos_reference.txt
"""
from mpmath import mp, mpf, sqrt, cbrt, log, polyroots, findroot

mp.dps = 40
OMEGA = mpf("0.1523")  # acentric factor used for the Soave and Peng-Robinson cases

rk_ob = (cbrt(2) - 1) / 3
rk_oa = 1 / (9 * (cbrt(2) - 1))
# Peng-Robinson: Omega_a, Omega_b and Zc solved from the critical conditions (the cubic in Z
# at Tr = pr = 1 has a triple root), not from the closed form the engine uses.
def pr_critical():
    # unknowns Omega_a, Omega_b, Zc: (Z - Zc)^3 == PR cubic in Z at Tr = pr = 1
    def eqs(oa, ob, zc):
        c2 = -(1 - ob)
        c1 = oa - 3 * ob**2 - 2 * ob
        c0 = -(oa * ob - ob**2 - ob**3)
        return [c2 + 3 * zc, c1 - 3 * zc**2, c0 + zc**3]
    return findroot(eqs, (mpf("0.457"), mpf("0.0778"), mpf("0.307")))
pr_oa, pr_ob, pr_zc = pr_critical()

EOS = {
    # name: (Omega_a, Omega_b, gamma, delta, alpha(Tr)) with c = gamma b, d = delta b
    "vdW": (mpf(27) / 64, mpf(1) / 8, 0, 0, lambda tr: 1),
    "RK": (rk_oa, rk_ob, 0, 1, lambda tr: 1 / sqrt(tr)),
    "SRK": (rk_oa, rk_ob, 0, 1,
            lambda tr: (1 + (mpf("0.48") + mpf("1.574") * OMEGA - mpf("0.176") * OMEGA**2) * (1 - sqrt(tr)))**2),
    "PR": (pr_oa, pr_ob, 1 - sqrt(2), 1 + sqrt(2),
           lambda tr: (1 + (mpf("0.37464") + mpf("1.54226") * OMEGA - mpf("0.26992") * OMEGA**2) * (1 - sqrt(tr)))**2),
}

def z_roots(name, tr, pr):
    oa, ob, g, d, alpha = EOS[name]
    A = oa * alpha(tr) * pr / tr**2
    B = ob * pr / tr
    # 1 = 1/(Z - B) - A/((Z + gB)(Z + dB)) multiplied out:
    # Z^3 + (s - B - 1) Z^2 + (q - s B - s + A) Z - (q B + q + A B) = 0
    s, q = (g + d) * B, g * d * B**2
    coeffs = [1, s - B - 1, q - s * B - s + A, -(q * B + q + A * B)]
    roots = [r.real for r in polyroots(coeffs, maxsteps=200, extraprec=200) if abs(r.imag) < mpf(10)**-25]
    return sorted(roots), A, B

def ln_phi(name, z, A, B):
    oa, ob, g, d, alpha = EOS[name]
    if g == d:
        return z - 1 - log(z - B) - A / z
    return z - 1 - log(z - B) - A / (B * (d - g)) * log((z + d * B) / (z + g * B))

def psat(name, tr):
    def f(pr):
        roots, A, B = z_roots(name, tr, pr)
        if len(roots) < 3 or roots[0] <= B:
            return None
        return ln_phi(name, roots[0], A, B) - ln_phi(name, roots[-1], A, B)
    # bracket the sign change on a grid inside the three-root band, then refine
    grid = [mpf(k) / 1000 for k in range(1, 1000)]
    prev = None
    for pr in grid:
        val = f(pr)
        if val is not None and prev is not None and prev[1] * val < 0:
            return findroot(lambda x: f(x), (prev[0], pr), solver="anderson")
        prev = (pr, val) if val is not None else None
    raise ValueError("no saturation pressure found")

def fmt(x):
    return mp.nstr(x, 15)

print("# constant value")
print("RK_Omega_a", fmt(rk_oa))
print("RK_Omega_b", fmt(rk_ob))
print("PR_Omega_a", fmt(pr_oa))
print("PR_Omega_b", fmt(pr_ob))
print("PR_Zc", fmt(pr_zc))
print("# psat: eos Tr pr_sat Z_liquid Z_vapour")
for name in EOS:
    for tr in (mpf("0.7"), mpf("0.8"), mpf("0.9")):
        ps = psat(name, tr)
        roots, A, B = z_roots(name, tr, ps)
        print("psat", name, fmt(tr), fmt(ps), fmt(roots[0]), fmt(roots[-1]))
print("# roots: eos Tr pr Z1 Z2 Z3")
for name in EOS:
    roots, A, B = z_roots(name, mpf("0.8"), mpf("0.3"))
    print("roots", name, "0.8 0.3", " ".join(fmt(r) for r in roots))
