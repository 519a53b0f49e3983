#!/usr/bin/env python3
"""Independent check values of the batch state calculation tests (test_calculation).

40-digit mpmath, nothing taken from the program:
  * van der Waals argon-like fluid (Tc 150.69 K, pc 4863 kPa, M 39.948 kg/kmol) at
    T = 0.9 Tc: the saturation pressure from equal fugacities of the two outer volume
    roots (the Maxwell equal-area rule), the saturated densities, and the vapour mass
    fraction of the overall density 413.473 kg/m^3 by the lever rule;
  * ideal gas with constant cp 29.1 kJ/(kmol K), M 28.0134 kg/kmol: cv, the speed of
    sound at 300 K, h(400 K) - h(300 K), s(300 K, 200 kPa) - s(300 K, 100 kPa);
  * the energy factor 1 / (R IsoT) for IsoT = 150 K.
Run: python3 batch_reference.py
"""
from mpmath import mp, mpf, sqrt, log, polyroots, findroot

mp.dps = 40
R = mpf('8.31451')


def vdw_saturation(Tc, pc, T):
    a = 27 * R**2 * Tc**2 / (64 * pc)
    b = R * Tc / (8 * pc)

    def roots(p):
        # p v^3 - (p b + R T) v^2 + a v - a b = 0
        vs = sorted(r.real for r in polyroots([p, -(p * b + R * T), a, -a * b], maxsteps=200, extraprec=200)
                    if abs(r.imag) < mpf('1e-25'))
        return vs[0], vs[-1]

    def ln_phi(v, p):
        z = p * v / (R * T)
        return z - 1 - log(z - p * b / (R * T)) - a / (R * T * v)

    def equal_fugacity(p):
        vl, vv = roots(p)
        return ln_phi(vl, p) - ln_phi(vv, p)

    psat = findroot(equal_fugacity, mpf('3100'))
    vl, vv = roots(psat)
    return psat, vl, vv


def main():
    Tc, pc, M = mpf('150.69'), mpf('4863'), mpf('39.948')
    T = mpf('0.9') * Tc
    psat, vl, vv = vdw_saturation(Tc, pc, T)
    v = M / mpf('413.473')
    eta = (v - vl) / (vv - vl)
    print('vdW T =', mp.nstr(T, 12))
    print('  psat/kPa      =', mp.nstr(psat, 12))
    print('  rhoL/(kg/m^3) =', mp.nstr(M / vl, 12))
    print('  rhoV/(kg/m^3) =', mp.nstr(M / vv, 12))
    print('  eta           =', mp.nstr(eta, 12))
    print('  vc = 3b       =', mp.nstr(3 * R * Tc / (8 * pc), 12))

    cp, Mig = mpf('29.1'), mpf('28.0134')
    cv = cp - R
    w = sqrt(cp / cv * R * 300 / Mig * 1000)
    print('ideal gas cv    =', mp.nstr(cv, 12))
    print('  w(300 K)/(m/s)=', mp.nstr(w, 12))
    print('  h(400)-h(300) =', mp.nstr(cp * 100, 12))
    print('  s(200)-s(100) =', mp.nstr(-R * log(2), 12))
    print('  p(300 K, Ar, rho 1.6) =', mp.nstr(R * 300 / (mpf('39.948') / mpf('1.6')), 12))
    print('energy factor 1/(R 150) =', mp.nstr(1 / (R * 150), 12))


if __name__ == '__main__':
    main()
