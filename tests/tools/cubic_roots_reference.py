#!/usr/bin/env python3
"""Volume roots, fugacity coefficients and saturation pressures of the five classic cubic
equations of state, computed in 100-digit arithmetic.

Independent of the engine: each equation is written out from its textbook form in SI units
(R = 8.31451 kJ/(kmol K)); the Peng-Robinson Omega constants are solved from the critical
conditions, not taken from their closed form; the roots come from mpmath.polyroots on the
cubic p (v - b)(v + c)(v + d) - R T (v + c)(v + d) + a (v - b) = 0; ln phi from its integral
form; the saturation pressure from equal fugacities of the outer roots (not from the
equal-area integrals the engine uses), searched between the spinodal pressures, which are
the pressures at the real roots of dp/dv = 0 above the co-volume.

Output lines (T in K, p in kPa):
  roots EOS SUBSTANCE T p N Z_1..Z_N lnphi_1..lnphi_N STABLE
      the N real roots above the co-volume (1 or 3), ascending; STABLE is L or V (the phase of
      the smaller ln phi of the outer roots) with three roots, - with one
  psat EOS SUBSTANCE Tr T psat/pc
Run: python3 tests/tools/cubic_roots_reference.py > tests/tools/cubic_roots_reference.txt
"""
from mpmath import mp, mpf, sqrt, log, polyroots, findroot

mp.dps = 100
R = mpf('8.31451')

# name: (Tc K, pc kPa, omega)
SUBSTANCES = {
    'propane': ('369.89', '4251.2', '0.1521'),
    'methane': ('190.564', '4599.2', '0.01142'),
    'water': ('647.096', '22064', '0.3449'),
    'co2': ('304.1282', '7377.3', '0.22394'),
}


def pr_omegas():
    # (Z - Zc)^3 equals the Peng-Robinson cubic in Z at Tr = pr = 1
    def eqs(oa, ob, zc):
        c2 = -(1 - ob)
        c1 = oa - 3 * ob**2 - 2 * ob
        c0 = -(oa * ob - ob**2 - ob**3)
        return [c2 + 3 * zc, c1 - 3 * zc**2, c0 + zc**3]
    oa, ob, _ = findroot(eqs, (mpf('0.457'), mpf('0.0778'), mpf('0.307')))
    return oa, ob


PR_OA, PR_OB = pr_omegas()
RK_OB = (mpf(2) ** (mpf(1) / 3) - 1) / 3
RK_OA = 1 / (9 * (mpf(2) ** (mpf(1) / 3) - 1))


def eos_parameters(eos, sub, T):
    """a, b, c, d of equation eos (2 vdW, 3 Berthelot, 4 RK, 5 SRK, 6 PR) at T."""
    Tc, pc, om = (mpf(x) for x in SUBSTANCES[sub])
    tr = T / Tc
    if eos in (2, 3):
        a = mpf(27) / 64 * R**2 * Tc**2 / pc
        if eos == 3:
            a /= tr
        b = R * Tc / (8 * pc)
        return a, b, mpf(0), mpf(0)
    if eos in (4, 5):
        b = RK_OB * R * Tc / pc
        if eos == 4:
            alpha = 1 / sqrt(tr)
        else:
            m = mpf('0.48') + mpf('1.574') * om - mpf('0.176') * om**2
            alpha = (1 + m * (1 - sqrt(tr)))**2
        return RK_OA * R**2 * Tc**2 / pc * alpha, b, mpf(0), b
    m = mpf('0.37464') + mpf('1.54226') * om - mpf('0.26992') * om**2
    alpha = (1 + m * (1 - sqrt(tr)))**2
    b = PR_OB * R * Tc / pc
    return PR_OA * R**2 * Tc**2 / pc * alpha, b, (1 - sqrt(2)) * b, (1 + sqrt(2)) * b


def real_roots_above(coeffs, lower):
    roots = polyroots(coeffs, maxsteps=400, extraprec=400)
    return sorted(r.real for r in roots if abs(r.imag) < mpf(10)**-60 and r.real > lower)


def volume_roots(T, p, a, b, c, d):
    RT = R * T
    coeffs = [p, p * (c + d - b) - RT, p * (c * d - b * (c + d)) - RT * (c + d) + a,
              -p * b * c * d - RT * c * d - a * b]
    return real_roots_above(coeffs, b)


def ln_phi(T, p, v, a, b, c, d):
    RT = R * T
    z = p * v / RT
    # ln phi = Z - 1 - ln Z + (1 / RT) integral from v to infinity of (p - RT / v') dv'
    attraction = a / (RT * (v + c)) if c == d else a / (RT * (d - c)) * log((v + d) / (v + c))
    return z - 1 - log(p * (v - b) / RT) - attraction


def pressure(T, v, a, b, c, d):
    return R * T / (v - b) - a / ((v + c) * (v + d))


def spinodal_band(T, a, b, c, d):
    """Pressures of the local minimum (0 if negative) and maximum of p(v) above b."""
    RT = R * T
    s, q = c + d, c * d
    # R T ((v + c)(v + d))^2 - a (2 v + c + d)(v - b)^2 = 0
    quad = [1, s, q]
    square = [quad[0] * quad[0], 2 * quad[0] * quad[1], quad[1]**2 + 2 * quad[0] * quad[2],
              2 * quad[1] * quad[2], quad[2]**2]
    lin_sq = [2, s - 4 * b, 2 * b * b - 2 * s * b, s * b * b]   # (2 v + s)(v - b)^2
    coeffs = [RT * square[0], RT * square[1] - a * lin_sq[0], RT * square[2] - a * lin_sq[1],
              RT * square[3] - a * lin_sq[2], RT * square[4] - a * lin_sq[3]]
    vs = real_roots_above(coeffs, b)
    if len(vs) != 2:
        raise ValueError('no spinodal pair')
    return max(pressure(T, vs[0], a, b, c, d), mpf(0)), pressure(T, vs[1], a, b, c, d)


def saturation_pressure(eos, sub, T):
    a, b, c, d = eos_parameters(eos, sub, T)

    def g(p):
        vs = volume_roots(T, p, a, b, c, d)
        return ln_phi(T, p, vs[0], a, b, c, d) - ln_phi(T, p, vs[-1], a, b, c, d)

    lo, hi = spinodal_band(T, a, b, c, d)
    width = hi - lo
    lo = lo + width * mpf(10)**-40 if lo > 0 else hi * mpf(10)**-80
    hi = hi - width * mpf(10)**-40
    # bisection in ln p down to 60 digits, then the secant polish
    for _ in range(400):
        mid = sqrt(lo * hi)
        if g(mid) > 0:
            lo = mid
        else:
            hi = mid
        if hi / lo - 1 < mpf(10)**-60:
            break
    return findroot(g, (lo, hi), solver='anderson')


def fmt(x, digits=20):
    return mp.nstr(x, digits, min_fixed=-4, max_fixed=6)


ROOT_STATES = [   # (Tr, pr)
    ('0.3', '1e-7'), ('0.4', '6e-8'), ('0.45', '1e-10'), ('0.5', '1e-9'), ('0.6', '1e-5'),
    ('0.7', '0.001'), ('0.7', '0.05'), ('0.8', '3'), ('0.9', '0.5'), ('0.99', '0.9'),
    ('1.2', '2'), ('1.5', '0.01'),
]
# Further states at absolute T (K) and p (kPa): (eos, substance, T, p).
ABSOLUTE_STATES = [
    (6, 'water', '298.15', '101.325'),   # liquid water at ambient conditions
]
PSAT_TR = ['0.3', '0.35', '0.4063', '0.5', '0.7', '0.9', '0.99', '0.998', '0.9999', '0.99999']
NAMES = {2: 'vdW', 3: 'Berthelot', 4: 'RK', 5: 'SRK', 6: 'PR'}


def print_roots(eos, sub, T, p):
    a, b, c, d = eos_parameters(eos, sub, T)
    vs = volume_roots(T, p, a, b, c, d)
    zs = [p * v / (R * T) for v in vs]
    phis = [ln_phi(T, p, v, a, b, c, d) for v in vs]
    stable = '-' if len(vs) == 1 else ('L' if phis[0] < phis[-1] else 'V')
    print('roots', eos, sub, fmt(T), fmt(p), len(vs), ' '.join(fmt(z, 17) for z in zs),
          ' '.join(fmt(f, 17) for f in phis), stable)


def main():
    print('# roots EOS SUBSTANCE T p N Z_1..Z_N lnphi_1..lnphi_N STABLE')
    for eos in NAMES:
        for sub in SUBSTANCES:
            Tc, pc, _ = (mpf(x) for x in SUBSTANCES[sub])
            for tr, pr in ROOT_STATES:
                print_roots(eos, sub, mpf(fmt(mpf(tr) * Tc)), mpf(fmt(mpf(pr) * pc)))
    for eos, sub, T, p in ABSOLUTE_STATES:
        print_roots(eos, sub, mpf(T), mpf(p))
    # Saturation pressures of at least 1e-10 pc.
    print('# psat EOS SUBSTANCE Tr T psat/pc')
    for eos in NAMES:
        for sub in SUBSTANCES:
            Tc, pc, _ = (mpf(x) for x in SUBSTANCES[sub])
            for tr in PSAT_TR:
                T = mpf(fmt(mpf(tr) * Tc))
                ps = saturation_pressure(eos, sub, T)
                if ps / pc >= mpf('1e-10'):
                    print('psat', eos, sub, tr, fmt(T), fmt(ps / pc, 17))


if __name__ == '__main__':
    main()
