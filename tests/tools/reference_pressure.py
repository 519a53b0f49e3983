#!/usr/bin/env python3
"""Independent check value of the reference-pressure proposal (test_substance): the
saturation pressure of propane at T = 298.15 K (as a single-precision number) by the
Peng / Robinson equation of state with the sample database's Tc 369.83 K, pc 4248 kPa and
acentric factor 0.1523 (single precision).

Omega_b = -1/32 - 21/(32 t) + 3 t/32 with t = (13 + 2^4.5)^(1/3), Omega_a = 10/3 Omega_b^2 +
4/3 Omega_b + 1/3 (the exact critical constants), kappa = 0.37464 + 1.54226 w - 0.26992 w^2,
a = Omega_a R^2 Tc^2 / pc (1 + kappa (1 - sqrt(T/Tc)))^2, b = Omega_b R Tc / pc, and the
saturation pressure from equal fugacities of the smallest and largest roots of
Z^3 - (1 - B) Z^2 + (A - 3 B^2 - 2 B) Z - (A B - B^2 - B^3) = 0; R = 8.31451.
40-digit mpmath, nothing taken from the program. Prints about 951.827 kPa.
Run: python3 reference_pressure.py
"""
import struct

from mpmath import mp, mpf, sqrt, log, polyroots, findroot, cbrt

mp.dps = 40
R = mpf('8.31451')


def single(x):
    return mpf(struct.unpack('f', struct.pack('f', x))[0])


def main():
    Tc, pc, w = mpf('369.83'), mpf('4248'), single(0.1523)
    T = single(298.15)
    t = cbrt(13 + mpf(2) ** mpf('4.5'))
    omega_b = -mpf(1) / 32 - 21 / (32 * t) + 3 * t / 32
    omega_a = mpf(10) / 3 * omega_b ** 2 + mpf(4) / 3 * omega_b + mpf(1) / 3
    kappa = mpf('0.37464') + mpf('1.54226') * w - mpf('0.26992') * w ** 2
    a = omega_a * R ** 2 * Tc ** 2 / pc * (1 + kappa * (1 - sqrt(T / Tc))) ** 2
    b = omega_b * R * Tc / pc

    def ln_phi(Z, A, B):
        return Z - 1 - log(Z - B) - A / (2 * sqrt(2) * B) * log((Z + (1 + sqrt(2)) * B) / (Z + (1 - sqrt(2)) * B))

    def equal_fugacity(p):
        A, B = a * p / (R * T) ** 2, b * p / (R * T)
        zs = sorted(r.real for r in polyroots([1, -(1 - B), A - 3 * B ** 2 - 2 * B, -(A * B - B ** 2 - B ** 3)],
                                              maxsteps=200, extraprec=200) if abs(r.imag) < mpf('1e-20'))
        return ln_phi(zs[0], A, B) - ln_phi(zs[-1], A, B)

    print('propane PR psat(298.15 K)/kPa =', mp.nstr(findroot(equal_fugacity, mpf('950')), 12))


if __name__ == '__main__':
    main()
