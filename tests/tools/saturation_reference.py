#!/usr/bin/env python3
"""Independent check values of the vapour-liquid, enthalpy-of-vaporisation, tank and
database-function tests (test_calculation).

40-digit mpmath, nothing taken from the program:
  * van der Waals argon-like fluid (Tc 150.69 K, pc 4863 kPa, M 39.948 kg/kmol) at
    T = 0.9 Tc: Maxwell saturation (equal fugacities of the outer roots), the enthalpy of
    vaporisation dh = a (1/vL - 1/vV) + p (vV - vL) (the residual energy of van der Waals
    is -a/v), dh / (R Tc) and dh / T;
  * the liquid share of the volume of a 1 m^3 tank holding 413.473 kg at that state:
    VL = (m - V rhoV) / (rhoL - rhoV);
  * the tank split with given densities V 1 m^3, m 100 kg, rhoL 500, rhoV 10 kg/m^3:
    eta = (V/m - 1/rhoL) / (1/rhoV - 1/rhoL), VV = rhoL eta V / ((rhoL - rhoV) eta + rhoV);
  * the database equation delta(LV)h = A (1 - Tr)^beta for A 10000, beta 0.38,
    Tc* 150 K at T 100 K;
  * B pc / (R Tc) at T = Tc of the virial forms b - a / (R T) of van der Waals (a' 27/64,
    b' 1/8), Redlich / Kwong and Soave (alpha 1 at Tc; a' 1 / (9 (2^(1/3) - 1)), b' (2^(1/3)
    - 1) / 3), Peng / Robinson (a' 0.45723553, b' 0.07779607), and Pitzer / Curl at Tr = 1.
Run: python3 saturation_reference.py
"""
from mpmath import mp, mpf, log, polyroots, findroot

mp.dps = 40
R = mpf('8.31451')


def vdw_saturation(Tc, pc, T):
    a = 27 * R**2 * Tc**2 / (64 * pc)
    b = R * Tc / (8 * pc)

    def roots(p):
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
    return a, psat, vl, vv


def main():
    Tc, pc, M = mpf('150.69'), mpf('4863'), mpf('39.948')
    T = mpf('0.9') * Tc
    a, psat, vl, vv = vdw_saturation(Tc, pc, T)
    dh = a * (1 / vl - 1 / vv) + psat * (vv - vl)
    rhoL, rhoV = M / vl, M / vv
    print('vdW T =', mp.nstr(T, 12))
    print('  psat/kPa       =', mp.nstr(psat, 12))
    print('  rhoL, rhoV     =', mp.nstr(rhoL, 12), mp.nstr(rhoV, 12))
    print('  dh/(kJ/kmol)   =', mp.nstr(dh, 12))
    print('  dh/(R Tc)      =', mp.nstr(dh / (R * Tc), 12))
    print('  dh/T           =', mp.nstr(dh / T, 12))
    m, V = mpf('413.473'), 1
    VL = (m - V * rhoV) / (rhoL - rhoV)
    print('  tank level/%   =', mp.nstr(100 * VL / V, 12))

    V, m, rl, rv = mpf(1), mpf(100), mpf(500), mpf(10)
    eta = (V / m - 1 / rl) / (1 / rv - 1 / rl)
    VV = rl * eta * V / ((rl - rv) * eta + rv)
    print('tank split eta   =', mp.nstr(eta, 12))
    print('  VV/m^3         =', mp.nstr(VV, 12))
    print('  level/%        =', mp.nstr(100 * (V - VV) / V, 12))
    print('  mL, mV/kg      =', mp.nstr((V - VV) * rl, 12), mp.nstr(VV * rv, 12))

    print('dhv Fu(100 K)    =', mp.nstr(10000 * (1 - mpf(100) / 150)**mpf('0.38'), 12))

    cbrt2 = mpf(2)**(mpf(1) / 3)
    print('B pc/(R Tc) at Tc: vdW', mp.nstr(mpf(1) / 8 - mpf(27) / 64, 10),
          ' RK/SRK', mp.nstr((cbrt2 - 1) / 3 - 1 / (9 * (cbrt2 - 1)), 10),
          ' PR', mp.nstr(mpf('0.07779607') - mpf('0.45723553'), 10))
    print('  Pitzer/Curl: B0', mp.nstr(mpf('0.1445') - mpf('0.330') - mpf('0.1385') - mpf('0.0121'), 10),
          ' B1', mp.nstr(mpf('0.073') + mpf('0.46') - mpf('0.50') - mpf('0.097') - mpf('0.0073'), 10))


if __name__ == '__main__':
    main()
