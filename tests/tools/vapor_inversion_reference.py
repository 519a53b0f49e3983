#!/usr/bin/env python3
"""Saturation temperatures of every vapour-pressure equation of the 45 sample substances
(data/substances.csv), for the inversion test of test_substance.

30-digit mpmath, nothing taken from the program. Each substance is taken as the sample
database holds it: every value a Single, Tc, pc and M kept to four decimals, validity limits
whole kelvins (halves to even). The equations and the correlated constants are written out
here from their published forms:
  1, 2, 8  Antoine          log10 p = A - B / (T - 273.15 + C)
  3, 6, 7  Frost-Kalkwarf   log10 p = A + B / (T + Cs) + D log10 T + E p / T^Fs + G T + H T^I
           (implicit in p; the vapour pressure is its lower root; the database block holds
           Cs + 273.15 and Fs - 2, the correlated blocks Cs and Fs)
  4        Wagner           ln(p / pc*) = (Tc* / T)(A1 tau + A2 tau^1.5 + A3 tau^n3 + A4 tau^n4
                            + A5 tau^n5), tau = 1 - T / Tc*
  5        August           ln p = A + B / T through (Tb, 101.325 kPa) and (Tc, pc)
  6, 7     Frost-Kalkwarf through (Tb, 101.325 kPa) and (Tc, pc) with D = 1.8 B / Tc + 2.67 and
           E = a / (R^2 ln 10) of van der Waals (27/64, Fs = 2) or Redlich-Kwong (0.42748, 2.5)
  8        Thompson: C = 18 - 0.19 Tb (degC), A and B through the same two points
log10 x is ln x / 2.30258509299405, as the program defines it.

Lines of the output:
  T <substance> <equation> <T> <p(T)> <T expected>   50 temperatures from the equation's
      lower validity limit (its own limit, else the triple point, else Tb / 2; Tb for
      equation 5) to 0.999 Tc; the expected result is 0 where p(T) lies above pc
  P <substance> <equation> <p / pc> <p> <T expected>  for the iterated equations 3, 4, 6, 7:
      the root of p(T) = p between that lower limit and Tc (Tc* for Wagner), 0 when the
      equation stays below p there
Temperatures where the equation has no value (Wagner at Tc*, a Frost-Kalkwarf equation past
its turning point, p below 1e-35 kPa) are left out.
Run: python3 vapor_inversion_reference.py > vapor_inversion_reference.txt
"""
import csv
import os
import struct
import sys

from mpmath import mp, mpf, log, exp, floor, findroot

mp.dps = 30
LN10 = mpf('2.30258509299405')
P_NORMAL = mpf('101.325')
HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, '..', '..', 'data', 'substances.csv')
PRESENT = 1e-6


def single(x):
    """The value a Single holds."""
    return struct.unpack('f', struct.pack('f', float(x)))[0]


def four_decimals(x):
    return float(floor(mpf(single(x)) * 10**4 + mpf('0.5')) / 10**4)


def limit(x):
    return round(single(x))  # half to even


def log10(x):
    return log(x) / LN10


class Substance:
    def __init__(self, row):
        v = lambda k: single(row[k] or 0)
        self.name = row['NameEnglish']
        self.Tb, self.Ttp = v('Tb'), v('Ttp')
        self.Tc, self.pc = four_decimals(row['Tc']), four_decimals(row['Pc'])
        self.antoine = {1: [v('AntoineLo_' + k) for k in 'ABC'] + [limit(row['AntoineLo_TLo'] or 0)],
                        2: [v('AntoineHi_' + k) for k in 'ABC'] + [limit(row['AntoineHi_TLo'] or 0)]}
        fk = [v('FrostKalkwarf_' + k) for k in 'ABCDEFGHI']
        self.fk3 = fk[:2] + [mpf(fk[2]) - mpf('273.15')] + fk[3:5] + [mpf(fk[5]) + 2] + fk[6:]
        self.fk3_TLo = limit(row['FrostKalkwarf_TLo'] or 0)
        self.wagner = [v('Wagner_' + k) for k in ('A1', 'A2', 'A3', 'n3', 'A4', 'n4', 'A5', 'n5', 'TcStar', 'pcStar')]
        self.wagner_TLo = limit(row['Wagner_TLo'] or 0)
        self.august = None
        self.correlated = self.Tb > PRESENT and self.Tc * self.pc > PRESENT
        if self.correlated:
            Tb, Tc, pc = mpf(self.Tb), mpf(self.Tc), mpf(self.pc)
            B = Tb * Tc * log(pc / P_NORMAL) / (Tb - Tc)
            self.august = (single(log(pc) - B / Tc), single(B))
            self.fk6 = correlated_frost_kalkwarf(single(self.Tc), single(self.pc), self.Tb, 2, mpf('0.183218'))
            self.fk7 = correlated_frost_kalkwarf(single(self.Tc), single(self.pc), self.Tb, mpf('2.5'), mpf('0.185652'))
            self.thompson = thompson(single(self.Tc), single(self.pc), self.Tb)

    def equations(self):
        eqs = []
        if self.fk3_TLo != 0:
            eqs.append(3)
        if self.wagner_TLo > PRESENT:
            eqs.append(4)
        if self.antoine[1][0] > PRESENT:
            eqs.append(1)
        if self.antoine[2][0] > PRESENT:
            eqs.append(2)
        if self.correlated:
            eqs += [5, 6, 7, 8]
        return sorted(eqs)

    def lower_limit(self, eq):
        own = {1: self.antoine[1][3], 2: self.antoine[2][3], 3: self.fk3_TLo, 4: self.wagner_TLo}.get(eq, 0)
        if eq == 5:
            return mpf(self.Tb)
        if own > 0:
            return mpf(own)
        if self.Ttp > PRESENT:
            return mpf(self.Ttp)
        return mpf(self.Tb) / 2

    def pressure(self, eq, T):
        """p(T) in kPa, or None where the equation has no value."""
        T = mpf(T)
        if eq in (1, 2, 8):
            A, B, C = self.antoine[eq][:3] if eq != 8 else self.thompson
            return mpf(10) ** (A - B / (T - mpf('273.15') + C))
        if eq == 5:
            A, B = self.august
            return exp(A + B / T)
        if eq == 4:
            A1, A2, A3, n3, A4, n4, A5, n5, TcS, pcS = [mpf(x) for x in self.wagner]
            tau = 1 - T / TcS
            if tau < mpf('1e-6'):
                return None
            S = A1 * tau + A2 * tau**1.5 + A3 * tau**n3 + A4 * tau**n4 + A5 * tau**n5
            return pcS * exp(S * TcS / T)
        return frost_kalkwarf_pressure(self.fk3 if eq == 3 else self.fk6 if eq == 6 else self.fk7, T)

    def upper_limit(self, eq):
        if eq == 4:
            return min(mpf(self.Tc), mpf(self.wagner[8]) * (1 - mpf('2e-6')))
        return mpf(self.Tc)


def correlated_frost_kalkwarf(Tc, pc, Tb, Fs, attraction):
    """A, B, Cs, D, E, Fs, G, H, I of equations 6 and 7, each stored as a Single."""
    Tc, pc, Tb = mpf(Tc), mpf(pc), mpf(Tb)
    Trb, prb = Tb / Tc, P_NORMAL / pc
    E = attraction * Tc**Fs / pc
    X = prb / Trb**Fs - 1
    Y = log10(prb) - mpf('2.67') * log10(Trb) - attraction * X
    Z = 1 / Trb - 1 + mpf('1.8') * log10(Trb)
    B = Tc * Y / Z
    D = mpf('1.8') * B / Tc + mpf('2.67')
    A = log10(pc) - B / Tc - D * log10(Tc) - E * pc / Tc**Fs
    return [single(A), single(B), 0, single(D), single(E), single(Fs), 0, 0, 0]


def thompson(Tc, pc, Tb):
    """A, B, C of equation 8, each stored as a Single before the next one uses it."""
    C = single(18 - mpf('0.19') * mpf(Tb) + mpf('273.15'))
    tc = mpf(C) + mpf(Tc) - mpf('273.15')
    tb = mpf(C) + mpf(Tb) - mpf('273.15')
    B = single(-log10(mpf(pc) / P_NORMAL) / (1 / tc - 1 / tb))
    A = single(log10(mpf(pc)) + mpf(B) / tc)
    return A, B, C


def frost_kalkwarf_pressure(k, T):
    """The lower root p of the implicit equation, or None when it has no root."""
    A, B, Cs, D, E, Fs, G, H, I = [mpf(x) for x in k]
    explicit = A + B / (T + Cs) + D * log10(T) + G * T + H * T**I
    if E == 0:
        return mpf(10) ** explicit
    # In x = log10 p: g(x) = explicit + E 10^x / T^Fs - x.
    g = lambda x: explicit + E * mpf(10) ** x / T**Fs - x
    if E > 0:
        x_turn = log10(T**Fs / (E * LN10))  # minimum of g
        if g(x_turn) > 0:
            return None
        lo, hi = explicit, x_turn  # g(lo) > 0 >= g(hi)
    else:
        hi, lo = explicit, explicit - 1  # g falls everywhere; g(hi) < 0
        while g(lo) < 0:
            lo -= 2 * (hi - lo)
    return mpf(10) ** bisect(g, lo, hi, falling=True)


def bisect(f, lo, hi, falling=False):
    """The root of f between lo and hi (f rising unless falling), to 1e-25 relative."""
    for _ in range(200):
        mid = (lo + hi) / 2
        if (f(mid) > 0) != falling:
            hi = mid
        else:
            lo = mid
        if abs(hi - lo) <= mpf('1e-25') * max(1, abs(mid)):
            break
    return (lo + hi) / 2


def saturation_temperature(s, eq, p):
    """Root of p(T) = p between the lower limit and Tc (Tc* for Wagner); 0 when there is none."""
    lo, hi = s.lower_limit(eq), s.upper_limit(eq)
    while True:
        at_lo = s.pressure(eq, lo)
        if at_lo is not None and at_lo < p:
            break
        lo /= 2
    at_hi = s.pressure(eq, hi)
    if at_hi is not None and at_hi < p:
        return None if (p - at_hi) / p <= mpf('2e-4') else mpf(0)  # too close to call
    def rising(T):
        value = s.pressure(eq, T)
        return 1 if value is None else log(value / p)
    return bisect(rising, lo, hi)


def main():
    with open(TABLE, newline='', encoding='utf-8') as f:
        rows = list(csv.DictReader(f))
    out = sys.stdout
    out.write('# generated by vapor_inversion_reference.py from data/substances.csv\n')
    for index, row in enumerate(rows, start=1):
        s = Substance(row)
        for eq in s.equations():
            lo, top = s.lower_limit(eq), mpf('0.999') * mpf(s.Tc)
            for i in range(50):
                T = lo + (top - lo) * i / 49
                p = s.pressure(eq, T)
                if p is None or p < mpf('1e-35'):
                    continue
                expected = T if p <= s.pc else 0
                out.write('T %d %d %s %s %s\n' % (index, eq, mp.nstr(T, 12), mp.nstr(p, 12), mp.nstr(expected, 12)))
            if eq not in (3, 4, 6, 7):
                continue
            for share in ('0.5', '0.9', '0.95', '0.99'):
                p = mpf(share) * mpf(s.pc)
                T = saturation_temperature(s, eq, p)
                if T is None:
                    continue
                out.write('P %d %d %s %s %s\n' % (index, eq, share, mp.nstr(p, 12), mp.nstr(T, 12)))


if __name__ == '__main__':
    main()
