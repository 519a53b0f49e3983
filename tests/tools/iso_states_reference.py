#!/usr/bin/env python3
"""Iso changes of state of propane by the Peng-Robinson equation, in 40-digit mpmath,
independent of the program: the state of one phase at a given T (or p) whose volume,
enthalpy, entropy or internal energy equals that of a start state.

Substance data as the sample database holds them (data/substances.csv, propane): Tc 369.83 K,
pc 4248 kPa, acentric factor 0.1523, R 8.31451 kJ/(kmol K); ideal-gas heat capacity the
polynomial cp = C0 + C1 T + C2 T^2 + C3 T^3 + C4 T^4 (kJ/(kmol K)) with the coefficients of
the CpIdPoly columns, as the sample project selects it. Reference state: h = s = 0 for the
ideal gas at 298.15 K and 101.325 kPa (only differences matter for these functions).

Peng-Robinson: p = R T / (v - b) - a(T) / (v^2 + 2 b v - b^2),
  a(T) = 0.45724 R^2 Tc^2 / pc (1 + m (1 - sqrt(T / Tc)))^2 with the Omega constants solved
  from the cubic's exact critical conditions, m = 0.37464 + 1.54226 w - 0.26992 w^2,
  b = Omega_b R Tc / pc.
Residual Helmholtz energy at (T, v) against the ideal gas at (T, v):
  A_r = -R T ln((v - b) / v) - a / (2 sqrt2 b) ln((v + (1 + sqrt2) b) / (v + (1 - sqrt2) b)),
  s = s_ig(T, p) + S_r + R ln Z,  S_r = -dA_r/dT,  h = h_ig(T) + A_r + T S_r + p v - R T,
  u = h - p v.
A phase exists at (T, p) when its root of the cubic is the stable one (equal fugacities give
the saturation pressure): the vapour below p_sat(T), the liquid above; above Tc the one root.
The target state is found by bisection on the phase's own branch in double-checked
40-digit arithmetic.

Run: python3 tests/tools/iso_states_reference.py
"""
from functools import lru_cache

from mpmath import mp, mpf, sqrt, log, polyroots, findroot

mp.dps = 40
R = mpf("8.31451")
TC, PC, OMEGA = mpf("369.83"), mpf("4248"), mpf("0.1523")
CP = [mpf("31.98591997"), mpf("0.04266175081"), mpf("0.0004997851961"),
      mpf("-6.562642743e-07"), mpf("2.560037629e-10")]
T0, P0 = mpf("298.15"), mpf("101.325")
S2 = sqrt(2)


def pr_omegas():
    """Omega_a, Omega_b from (Z - Zc)^3 = Z^3 - (1 - B) Z^2 + (A - 3B^2 - 2B) Z - (AB - B^2 - B^3)."""
    def eqs(oa, ob, zc):
        return [-(1 - ob) + 3 * zc, (oa - 3 * ob**2 - 2 * ob) - 3 * zc**2,
                -(oa * ob - ob**2 - ob**3) + zc**3]
    oa, ob, _ = findroot(eqs, (mpf("0.457"), mpf("0.0778"), mpf("0.307")))
    return oa, ob


OA, OB = pr_omegas()
B = OB * R * TC / PC
A0 = OA * R**2 * TC**2 / PC
M_ = mpf("0.37464") + mpf("1.54226") * OMEGA - mpf("0.26992") * OMEGA**2


def a(T):
    return A0 * (1 + M_ * (1 - sqrt(T / TC)))**2


def da(T):
    return -A0 * M_ * (1 + M_ * (1 - sqrt(T / TC))) / sqrt(T * TC)


def pressure(T, v):
    return R * T / (v - B) - a(T) / (v * v + 2 * B * v - B * B)


def roots(T, p):
    """Real volume roots above b, ascending."""
    A_, B_ = a(T) * p / (R * T)**2, B * p / (R * T)
    zs = polyroots([1, -(1 - B_), A_ - 3 * B_**2 - 2 * B_, -(A_ * B_ - B_**2 - B_**3)], maxsteps=200,
                   extraprec=200)
    vs = sorted(mp.re(z) * R * T / p for z in zs if abs(mp.im(z)) < mpf(10)**-25)
    return [v for v in vs if v > B]


def ln_phi(T, p, v):
    Z = p * v / (R * T)
    Bp = B * p / (R * T)
    Ap = a(T) * p / (R * T)**2
    return Z - 1 - log(Z - Bp) - Ap / (2 * S2 * Bp) * log((Z + (1 + S2) * Bp) / (Z + (1 - S2) * Bp))


@lru_cache(maxsize=None)
def p_sat(T):
    """Saturation pressure by bisection on the fugacity difference of the outer roots."""
    lo, hi = mpf("1e-8"), PC
    for _ in range(200):
        mid = sqrt(lo * hi)
        r = roots(T, mid)
        if len(r) < 2:
            # one root: liquid-like above the spinodal range, vapour-like below
            if r[0] < 3 * B:
                hi = mid
            else:
                lo = mid
            continue
        if ln_phi(T, mid, r[0]) < ln_phi(T, mid, r[-1]):
            hi = mid  # the liquid is stable: above p_sat
        else:
            lo = mid
    return sqrt(lo * hi)


def cp_integrals(T):
    """int cp dT and int cp / T dT from T0 to T."""
    def H(t):
        return sum(CP[k] * t**(k + 1) / (k + 1) for k in range(5))

    def S(t):
        return CP[0] * log(t) + sum(CP[k] * t**k / k for k in range(1, 5))
    return H(T) - H(T0), S(T) - S(T0)


def functions(T, p, v):
    hig, sig = cp_integrals(T)
    sig -= R * log(p / P0)
    L = log((v + (1 + S2) * B) / (v + (1 - S2) * B))
    Ar = -R * T * log((v - B) / v) - a(T) / (2 * S2 * B) * L
    Sr = R * log((v - B) / v) + da(T) / (2 * S2 * B) * L
    Z = p * v / (R * T)
    s = sig + Sr + R * log(Z)
    h = hig + Ar + T * Sr + p * v - R * T
    return {"v": v, "h": h, "s": s, "u": h - p * v, "g": h - T * s}


def flow_exergy(T, p, phase):
    """eH = h - h_amb - T_amb (s - s_amb), the surroundings the vapour at 298.15 K, 101.325 kPa."""
    f = start(T, p, phase)
    amb = functions(T0, P0, roots(T0, P0)[-1])
    return f["h"] - amb["h"] - T0 * (f["s"] - amb["s"])


def phase_volume(T, p, phase):
    """The phase's volume at (T, p) when that phase is the stable one there, else None."""
    r = roots(T, p)
    if T > TC:
        return r[-1]
    ps = p_sat(T)
    if phase == "V":
        return r[-1] if p <= ps else None
    return r[0] if p >= ps else None


def value(T, p, phase, kind):
    v = phase_volume(T, p, phase)
    if v is None:
        return None
    return flow_exergy(T, p, phase) if kind == "eH" else functions(T, p, v)[kind]


def solve_p(T, phase, kind, target, lo, hi):
    """p in [lo, hi] (both of the phase) where the function meets the target, by bisection."""
    flo = value(T, lo, phase, kind) - target
    fhi = value(T, hi, phase, kind) - target
    assert flo * fhi < 0, (T, lo, hi, flo, fhi)
    for _ in range(200):
        mid = sqrt(lo * hi)
        f = value(T, mid, phase, kind) - target
        if f * flo > 0:
            lo, flo = mid, f
        else:
            hi = mid
    return sqrt(lo * hi)


def solve_T(p, phase, kind, target, lo, hi):
    flo = value(lo, p, phase, kind) - target
    fhi = value(hi, p, phase, kind) - target
    assert flo * fhi < 0, (p, lo, hi, flo, fhi)
    for _ in range(200):
        mid = (lo + hi) / 2
        f = value(mid, p, phase, kind) - target
        if f * flo > 0:
            lo, flo = mid, f
        else:
            hi = mid
    return (lo + hi) / 2


@lru_cache(maxsize=None)
def T_sat(p):
    lo, hi = mpf(100), TC
    for _ in range(120):
        mid = (lo + hi) / 2
        if p_sat(mid) < p:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def show(text, x):
    print(f"{text}: {mp.nstr(x, 10)}")


def start(T, p, phase):
    return functions(T, p, phase_volume(T, p, phase))


def main():
    print(f"Omega_a {mp.nstr(OA, 12)}  Omega_b {mp.nstr(OB, 12)}  b {mp.nstr(B, 12)} m^3/kmol")
    for T in (150, 200, 240, 250, 260, 300, 310):
        show(f"p_sat({T} K) / kPa", p_sat(mpf(T)))
    for p in (50, 150, 1000, 2000):
        show(f"T_sat({p} kPa) / K", T_sat(mpf(p)))

    v1 = start(mpf(300), mpf(100), "V")
    print("start 300 K, 100 kPa, vapour:", {k: mp.nstr(x, 12) for k, x in v1.items()})
    eps = mpf("1e-6")

    # Isentropes of the vapour from 300 K / 100 kPa.
    show("s: 200 K -> p / kPa", solve_p(mpf(200), "V", "s", v1["s"], mpf("0.01"), p_sat(mpf(200)) * (1 - eps)))
    ps150 = p_sat(mpf(150))
    sv150 = value(mpf(150), ps150 * (1 - eps), "V", "s")
    print("s(150 K, saturated vapour) - s1 =", mp.nstr(sv150 - v1["s"], 8),
          "(positive: every vapour state at 150 K has a larger s)")
    show("s: 2000 kPa -> T / K", solve_T(mpf(2000), "V", "s", v1["s"], T_sat(mpf(2000)) + eps, mpf(600)))
    # Isenthalpes of the vapour from 300 K / 100 kPa.
    show("h: 1000 kPa -> T / K",
         solve_T(mpf(1000), "V", "h", v1["h"], T_sat(mpf(1000)) + eps, mpf(400)))
    show("h: 310 K -> p / kPa", solve_p(mpf(310), "V", "h", v1["h"], mpf(100), p_sat(mpf(310)) * (1 - eps)))
    # Isochores of the vapour.
    show("v: 240 K -> p / kPa", solve_p(mpf(240), "V", "v", v1["v"], mpf(10), p_sat(mpf(240)) * (1 - eps)))
    show("v: 400 K -> p / kPa", solve_p(mpf(400), "V", "v", v1["v"], mpf(10), mpf(1000)))
    vs200 = value(mpf(200), p_sat(mpf(200)) * (1 - eps), "V", "v")
    print("v(200 K, saturated vapour) - v1 =", mp.nstr(vs200 - v1["v"], 8),
          "(positive: every vapour state at 200 K has a larger v)")
    # Near saturation: the saturated vapour has the start's volume at T*; just above T* the
    # isochore's pressure lies just below p_sat, just below T* no vapour has that volume.
    def v_sat(T):
        return roots(T, p_sat(T) * (1 - mpf("1e-12")))[-1]
    lo, hi = mpf(223), mpf(225)
    for _ in range(40):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if v_sat(mid) > v1["v"] else (lo, mid)
    show("T* / K, where v(saturated vapour) = v1", lo)
    show("p_sat(224 K) / kPa", p_sat(mpf(224)))
    show("v: 224 K -> p / kPa", solve_p(mpf(224), "V", "v", v1["v"], mpf(10), p_sat(mpf(224)) * (1 - mpf("1e-12"))))
    print("v(223.5 K, saturated vapour) - v1 =", mp.nstr(v_sat(mpf("223.5")) - v1["v"], 8),
          "(positive: every vapour state at 223.5 K has a larger v)")
    # Internal energy of the vapour.
    show("u: 1000 kPa -> T / K",
         solve_T(mpf(1000), "V", "u", v1["u"], T_sat(mpf(1000)) + eps, mpf(400)))

    # Gibbs function and flow exergy of the vapour. At a fixed p the exergy is least at
    # T = T_amb (d eH / dT = cp (1 - T_amb / T)).
    show("g: 350 K -> p / kPa", solve_p(mpf(350), "V", "g", v1["g"], mpf(10), mpf(1000)))
    eH1 = flow_exergy(mpf(300), mpf(100), "V")
    show("eH of the start / (kJ/kmol)", eH1)
    show("eH: 50 kPa -> T / K", solve_T(mpf(50), "V", "eH", eH1, T0, mpf(600)))
    print("least eH(V) at 150 kPa - eH1 =", mp.nstr(flow_exergy(T0, mpf(150), "V") - eH1, 8),
          "(positive: no vapour at 150 kPa has eH1)")

    # The liquid at 250 K and 1000 kPa.
    l1 = start(mpf(250), mpf(1000), "L")
    print("start 250 K, 1000 kPa, liquid:", {k: mp.nstr(x, 12) for k, x in l1.items()})
    show("v: 260 K -> p / kPa", solve_p(mpf(260), "L", "v", l1["v"], p_sat(mpf(260)) * (1 + eps), mpf(1e6)))
    show("s: 10000 kPa -> T / K", solve_T(mpf(10000), "L", "s", l1["s"], mpf(200), mpf(300)))
    vl240 = value(mpf(240), p_sat(mpf(240)) * (1 + eps), "L", "v")
    print("v(240 K, saturated liquid) - v1(L) =", mp.nstr(vl240 - l1["v"], 8),
          "(negative: every liquid state at 240 K has a smaller v)")


if __name__ == "__main__":
    main()
