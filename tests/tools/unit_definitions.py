#!/usr/bin/env python3
"""Exact factors of the unit converter's units, from the units' definitions (mpmath, 40 digits).

A factor is the number of units u in one reference unit of the quantity (unit 1; the Debye for
the dipole moment; for the gas constants the factor is R expressed in unit u). Each unit's size
is written here from its definition, independently of the program's table; the script prints
the rows of the table test (tests/mixture_tool/test_unit_tables.cpp), each with its definition
and source as a comment. Run from the repository root:

    python3 tests/tools/unit_definitions.py

Sources:
  SI    SI Brochure, 9th edition (2019): SI prefixes, minute, hour, day, litre, tonne, hectare,
        astronomical unit (Table 8), c = 299 792 458 m/s, the exact R = N_A k.
  SP811 NIST Special Publication 811 (2008), Appendix B: definitions of the non-SI units.
  1959  International yard and pound agreement (1959): 1 yd = 0.9144 m, 1 lb = 0.453 592 37 kg,
        so 1 ft = 0.3048 m, 1 in = 0.0254 m, 1 grain = 64.798 91 mg.
  IT    International Table calorie 4.1868 J and BTU_IT = 1055.055 852 62 J (BTU_IT/lb =
        2.326 kJ/kg, 5th International Conference on the Properties of Steam, 1956).
  th    Thermochemical calorie 4.184 J and BTU_th = 4184 J/(kg K) * 1 lb * 5/9 K.
  CODATA CODATA 2018: atomic mass constant 1.660 539 066 60e-27 kg, elementary charge
        1.602 176 634e-19 C (exact), R = 8.314 462 618 J/(mol K) (exact).
  UK    UK Weights and Measures Act 1985: 1 imperial gallon = 4.546 09 L.
  HB44  NIST Handbook 44, Appendix C (US customary units on the 1959 foot).
  IAU   IAU 2012 B2 (astronomical unit), IAU 2015 B2 (parsec = 648000/pi au), Julian year.
  CIPM  CIPM 1946: mean international electrical units in absolute units.
  DIN   DIN 1343 normal state 273.15 K, 101.325 kPa; DIN 1301 (PS = 75 kp m/s).
"""
import mpmath as mp

mp.mp.dps = 40
F = mp.mpf

# Base definitions (SI units).
c = F(299792458)
inch, ft, yd = F("0.0254"), F("0.3048"), F("0.9144")
mile = 5280 * ft
lb = F("0.45359237")
grain = lb / 7000
oz = lb / 16
gn = F("9.80665")
lbf = lb * gn
cal_IT, cal_th = F("4.1868"), F("4.184")
Btu_IT = F("1055.05585262")
Btu_th = 4184 * lb * 5 / 9
degF = F(5) / 9
CHU = Btu_IT * F("1.8")
atm = F(101325)
torr = atm / 760
gal_US = 231 * inch**3
gal_UK = F("4.54609e-3")
eV = F("1.602176634e-19")
u_amu = F("1.66053906660e-27")
R = F("8.314462618")
au = F(149597870700)
PS = 75 * gn
Vm_normal = R * F("273.15") / atm  # molar volume of the ideal gas in the normal state
statC = 1 / (10 * c)               # franklin, C
debye = F("1e-21") / c             # C m
hour = F(3600)

# (q, u, name, size in the SI unit of the quantity, definition and source)
# Quantity 30 is measured in C m, quantity 34 in J/(mol K).
DEFINED = [
    (1, 1, "m", 1, "SI"), (1, 2, "km", F(1000), "SI"), (1, 3, "cm", F("0.01"), "SI"),
    (1, 4, "mm", F("0.001"), "SI"), (1, 5, "my-m (Micrometer)", F("1e-6"), "SI"),
    (1, 6, "my (Micron)", F("1e-6"), "micron = 1e-6 m, SP811"),
    (1, 7, "nm (Nanometer)", F("1e-9"), "SI"), (1, 8, "f = fm (Femtometer)  ", F("1e-15"), "SI"),
    (1, 9, "A (Angstrom)", F("1e-10"), "SP811"),
    (1, 11, "in (inch, Zoll)", inch, "1959"), (1, 12, "ft (foot)", ft, "1959"),
    (1, 13, "yd (yard)", yd, "1959"), (1, 14, "mil (US)", inch / 1000, "0.001 in, SP811"),
    (1, 15, "hand (US)", 4 * inch, "4 in, HB44"), (1, 16, "link (US)", F("0.66") * ft, "66/100 ft, HB44"),
    (1, 17, "rd (rod)", F("16.5") * ft, "16.5 ft, HB44"),
    (1, 18, "sm, intern. nautical mile", F(1852), "1852 m, SP811"),
    (1, 19, "nautical mile (UK)", 6080 * ft, "Admiralty mile, 6080 ft"),
    (1, 21, "ly (light year)", c * F("365.25") * 86400, "c * Julian year, IAU, SI"),
    (1, 22, "pc (Parsec)", au * 648000 / mp.pi, "648000/pi au, IAU 2015"),
    (1, 23, "AE (astronom. unit)", au, "SI Table 8, IAU 2012"),

    (2, 1, "kg", 1, "SI"), (2, 2, "t = Mg, metric ton", F(1000), "SI"), (2, 3, "g", F("0.001"), "SI"),
    (2, 4, "mg", F("1e-6"), "SI"), (2, 5, "my-g (Microgramm)", F("1e-9"), "SI"),
    (2, 6, "lb (pound)", lb, "1959"), (2, 7, "klb (kilopound)", 1000 * lb, "1000 lb, 1959"),
    (2, 8, "oz (ounce)", oz, "lb/16, 1959"),
    (2, 9, "oz tr ('troy ounce') (UK)", 480 * grain, "480 grains, 1959"),
    (2, 10, "gr (grain)", grain, "lb/7000, 1959"),
    (2, 11, "pwt (pennyweight, UK)", 24 * grain, "24 grains, 1959"),
    (2, 12, "(short) ton (US)", 2000 * lb, "2000 lb, 1959"),
    (2, 13, "long ton (UK, US)", 2240 * lb, "2240 lb, 1959"),
    (2, 14, "dr (dram)", oz / 16, "oz/16 (avoirdupois), 1959"),
    (2, 15, "stone   (UK)", 14 * lb, "14 lb, 1959"),
    (2, 16, "short quarter (US)", 25 * lb, "25 lb, 1959"),
    (2, 17, "(long) quarter (UK, US)", 28 * lb, "28 lb, 1959"),
    (2, 18, "cental ('Zentner' UK)", 100 * lb, "100 lb, 1959"),
    (2, 20, "short cwt (US)", 100 * lb, "100 lb, 1959"),
    (2, 21, "(long) cwt (UK, US)", 112 * lb, "112 lb, 1959"),
    (2, 22, "ct, k (Karat, metric)", F("2e-4"), "200 mg, SP811"),
    (2, 24, "u (atomic mass unit)", u_amu, "CODATA 2018"),

    (3, 1, "s", 1, "SI"), (3, 2, "ms", F("1e-3"), "SI"), (3, 3, "my-s (microsecond)", F("1e-6"), "SI"),
    (3, 4, "ns", F("1e-9"), "SI"), (3, 5, "min", F(60), "SI Table 8"), (3, 6, "h", hour, "SI Table 8"),
    (3, 7, "d", F(86400), "SI Table 8"), (3, 8, "Sv (Svedberg)", F("1e-13"), "1e-13 s, SP811"),

    (4, 1, "A (Ampere)", 1, "SI"), (4, 2, "kA", F(1000), "SI"), (4, 3, "mA", F("1e-3"), "SI"),
    (4, 4, "my-A (Microampere)", F("1e-6"), "SI"),
    (4, 5, "A(intern.)", F("0.99985"), "mean international ampere, CIPM 1946"),
    (4, 6, "Bi (Biot)", F(10), "abampere, SP811"), (4, 7, "emE (electromagn. unit)", F(10), "abampere, SP811"),

    (6, 1, "mol (g-mol)", 1, "SI"), (6, 2, "kmol", F(1000), "SI"), (6, 3, "mmol", F("1e-3"), "SI"),
    (6, 4, "lbmol, lb-mole", 1000 * lb, "453.59237 mol, 1959"),

    (7, 1, "cd (Candela)", 1, "SI"), (7, 2, "NK (Neue Kerze)", 1, "the candela's name of 1948, SI"),
    (7, 3, "lm/sr (Lumen/Steradiant)", 1, "SI"),

    (8, 1, "m^2", 1, "SI"), (8, 2, "mm^2", F("1e-6"), "SI"), (8, 3, "cm^2", F("1e-4"), "SI"),
    (8, 4, "km^2", F("1e6"), "SI"), (8, 5, "a (Ar)", F(100), "SP811"), (8, 6, "ha (Hektar)", F("1e4"), "SI Table 8"),
    (8, 8, "sq in (square inch, in^2)", inch**2, "1959"),
    (8, 9, "sq ft (square foot, ft^2)", ft**2, "1959"),
    (8, 10, "sq yd (square yard, yd^2)", yd**2, "1959"),
    (8, 11, "circular mil", mp.pi / 4 * (inch / 1000)**2, "pi/4 mil^2, SP811"),
    (8, 12, "circular inch", mp.pi / 4 * inch**2, "pi/4 in^2"),
    (8, 13, "square mil", (inch / 1000)**2, "1959"),
    (8, 15, "rood (UK)", 10890 * ft**2, "1/4 acre, HB44"),
    (8, 16, "square chain (US)", (66 * ft)**2, "(66 ft)^2, HB44"),
    (8, 17, "acre", 43560 * ft**2, "43560 ft^2, HB44"),
    (8, 18, "square mile", mile**2, "(5280 ft)^2, 1959"),
    (8, 19, "b (barn)", F("1e-28"), "SP811"),

    (9, 1, "m^3", 1, "SI"), (9, 2, "mm^3", F("1e-9"), "SI"), (9, 3, "cm^3", F("1e-6"), "SI"),
    (9, 4, "(dm)^3", F("1e-3"), "SI"), (9, 5, "L, l (Liter)", F("1e-3"), "SI Table 8"),
    (9, 6, "mL", F("1e-6"), "SI"), (9, 7, "hL", F("0.1"), "SI"),
    (9, 8, "cu in, in^3", inch**3, "1959"), (9, 9, "cu ft, ft^3", ft**3, "1959"),
    (9, 10, "cu yd, yd^3", yd**3, "1959"),
    (9, 12, "bbl (blue barrel US) Erdöl", 42 * gal_US, "42 US gal, SP811"),
    (9, 13, "bl (barrel UK)", 36 * gal_UK, "36 imperial gal, UK"),
    (9, 14, "bl (barrel US)", F("31.5") * gal_US, "31.5 US gal, HB44"),
    (9, 15, "gal (gallon UK)", gal_UK, "UK"), (9, 16, "gal (gallon US)", gal_US, "231 in^3, SP811"),
    (9, 17, "pt (pint UK)", gal_UK / 8, "gal/8, UK"), (9, 18, "pt (pint US)", gal_US / 8, "gal/8, SP811"),
    (9, 19, "gill (US)", gal_US / 32, "pint/4, SP811"),
    (9, 20, "quarter (UK)", 64 * gal_UK, "8 bushels of 8 gal, UK"),
    (9, 21, "chaldron (UK)", 288 * gal_UK, "36 bushels of 8 gal, UK"),
    (9, 22, "RT, reg ton, Reg.tonne", 100 * ft**3, "100 ft^3, SP811"),
    (9, 23, "cd (cord US)", 128 * ft**3, "128 ft^3, SP811"),
    (9, 24, "bd ft, board foot, fbm", 144 * inch**3, "144 in^3, SP811"),

    (10, 1, "N = kg m/s^2 (Newton)", 1, "SI"), (10, 2, "kN", F(1000), "SI"), (10, 3, "MN", F("1e6"), "SI"),
    (10, 4, "sn (sthène) = t m/s^2", F(1000), "t m/s^2"), (10, 5, "dyn, dyne", F("1e-5"), "g cm/s^2, SP811"),
    (10, 6, "Großdyn", 1, "kg m/s^2"), (10, 7, "mp (Millipond)", gn / 1e6, "g_n = 9.80665 m/s^2, SP811"),
    (10, 8, "p (Pond)", gn / 1000, "g * g_n, SP811"), (10, 9, "kp (Kilopond)", gn, "kg * g_n, SP811"),
    (10, 10, "Mp (Megapond)", 1000 * gn, "t * g_n, SP811"),
    (10, 11, "kgf (kilogram-force)", gn, "kg * g_n, SP811"),
    (10, 12, "lbf (pound-force, libra)", lbf, "lb * g_n, SP811"),
    (10, 13, "pdl (poundal)", lb * ft, "lb ft/s^2, SP811"),
    (10, 14, "ozf (ounce-force)", lbf / 16, "oz * g_n, SP811"),
    (10, 15, "grf (grain-force)", grain * gn, "grain * g_n, 1959"),
    (10, 16, "ltnf (longton force", 2240 * lbf, "2240 lbf, SP811"),
    (10, 17, "shtf (shortton-force)", 2000 * lbf, "2000 lbf, SP811"),

    (11, 1, "J = N m = W s = V A s", 1, "SI"), (11, 2, "kJ", F(1000), "SI"), (11, 3, "MJ", F("1e6"), "SI"),
    (11, 4, "GJ", F("1e9"), "SI"), (11, 5, "mJ", F("1e-3"), "SI"),
    (11, 6, "cal  = cal (intern.)", cal_IT, "IT"), (11, 7, "kcal = kcal (intern.) = Cal", 1000 * cal_IT, "IT"),
    (11, 8, "cal (thermochemical)", cal_th, "th"), (11, 10, "kp m", gn, "kp * m, SP811"),
    (11, 11, "W h", hour, "SI"), (11, 12, "kW h", 1000 * hour, "SI"),
    (11, 13, "erg = dyn cm = g cm/s^2", F("1e-7"), "SP811"), (11, 14, "l atm", atm / 1000, "L * 101325 Pa, SP811"),
    (11, 15, "eV", eV, "CODATA 2018, SI Table 8"), (11, 16, "BTU = BTU (intern.)", Btu_IT, "IT, SP811"),
    (11, 17, "BTU (tc, thermochemical)", Btu_th, "th, SP811"),
    (11, 19, "PS h = ch h", PS * hour, "75 kp m/s * h, DIN"),
    (11, 20, "lbf ft", lbf * ft, "SP811"), (11, 21, "CHU = CTU", CHU, "1.8 BTU_IT: lb * IT cal/(g K) * K"),
    (11, 22, "quad (quadrillion BTU, US)", F("1e15") * Btu_IT, "1e15 BTU_IT, SP811"),
    (11, 23, "ton TNT (Trinitrotoluene)", F("4.184e9"), "SP811"),
    (11, 24, "kg SKE (Steinkohleneinheit)", 7000 * 1000 * cal_IT, "7000 kcal_IT = 29.3076 MJ, DIN"),

    (12, 1, "W = N m/s = J/s = V A", 1, "SI"), (12, 2, "kW", F(1000), "SI"), (12, 3, "MW", F("1e6"), "SI"),
    (12, 4, "GW", F("1e9"), "SI"), (12, 5, "erg/s", F("1e-7"), "SP811"),
    (12, 6, "PS (Pferdestärke) = ch", PS, "75 kp m/s, DIN, SP811"),
    (12, 7, "hp (metric)", PS, "75 kp m/s, SP811"), (12, 8, "hp (UK)", 550 * lbf * ft, "550 ft lbf/s, SP811"),
    (12, 9, "HP electrical", F(746), "SP811"), (12, 10, "kp m/s", gn, "SP811"),
    (12, 11, "cal/s", cal_IT, "IT"), (12, 12, "kcal/s", 1000 * cal_IT, "IT"),
    (12, 13, "kcal/h", 1000 * cal_IT / hour, "IT"), (12, 14, "BTU/s", Btu_IT, "IT"),
    (12, 15, "BTU(thermoch.)/s", Btu_th, "th"), (12, 16, "BTU/min", Btu_IT / 60, "IT"),
    (12, 17, "BTU/h", Btu_IT / hour, "IT"), (12, 18, "BTU(thermoch.)/h", Btu_th / hour, "th"),
    (12, 19, "ft lbf/s", lbf * ft, "SP811"), (12, 20, "ft lbf/min", lbf * ft / 60, "SP811"),
    (12, 21, "ft lbf/h", lbf * ft / hour, "SP811"), (12, 22, "in lbf/s", lbf * inch, "1959"),
    (12, 23, "yd lbf/s", lbf * yd, "1959"),
    (12, 24, "RT (ton refrigeration)", 12000 * Btu_IT / hour, "12000 BTU_IT/h, SP811"),

    (13, 1, "Pa = N/m^2 = kg/m/s^2", 1, "SI"), (13, 2, "kPa", F(1000), "SI"), (13, 3, "MPa", F("1e6"), "SI"),
    (13, 4, "GPa", F("1e9"), "SI"), (13, 5, "hPa", F(100), "SI"), (13, 6, "mPa", F("1e-3"), "SI"),
    (13, 7, "bar", F("1e5"), "SP811"), (13, 8, "mbar", F(100), "SP811"),
    (13, 9, "my-bar = ba = dyn/cm^2", F("0.1"), "SP811"), (13, 10, "atm", atm, "101325 Pa, SP811"),
    (13, 11, "kp/m^2", gn, "SP811"), (13, 12, "at = kp/cm^2", gn * 10000, "SP811"),
    (13, 13, "kp/mm^2", gn * F("1e6"), "SP811"), (13, 14, "Torr = mmHg", torr, "atm/760, SP811"),
    (13, 15, "mWS (m Wassersäule)", 1000 * gn, "conventional water 1000 kg/m^3, SP811"),
    (13, 16, "mmWS (mm Wassersäule)", gn, "conventional water, SP811"),
    (13, 17, "in-Hg", F("13595.1") * gn * inch, "conventional mercury 13595.1 kg/m^3, SP811"),
    (13, 18, "in-H2O", 1000 * gn * inch, "conventional water, SP811"),
    (13, 19, "pz (Pièze)", F(1000), "sn/m^2, SP811"), (13, 20, "pdl/ft^2", lb * ft / ft**2, "SP811"),
    (13, 21, "psi = lbf/in^2", lbf / inch**2, "SP811"), (13, 22, "psf = lbf/ft^2", lbf / ft**2, "SP811"),
    (13, 23, "lbf/yd^2", lbf / yd**2, "1959"), (13, 24, "ozf/in^2", lbf / 16 / inch**2, "1959"),

    (14, 1, "m/s", 1, "SI"), (14, 2, "m/min", 1 / F(60), "SI"), (14, 3, "m/h", 1 / hour, "SI"),
    (14, 4, "km/s", F(1000), "SI"), (14, 5, "km/min", 1000 / F(60), "SI"), (14, 6, "km/h", 1000 / hour, "SI"),
    (14, 7, "cm/s", F("0.01"), "SI"), (14, 8, "cm/min", F("0.01") / 60, "SI"), (14, 9, "cm/h", F("0.01") / hour, "SI"),
    (14, 10, "in/s, ips", inch, "1959"), (14, 11, "in/min", inch / 60, "1959"), (14, 12, "in/h", inch / hour, "1959"),
    (14, 13, "ft/s", ft, "1959"), (14, 14, "ft/min", ft / 60, "1959"), (14, 15, "ft/h", ft / hour, "1959"),
    (14, 16, "yd/s", yd, "1959"), (14, 17, "yd/min", yd / 60, "1959"), (14, 18, "yd/h", yd / hour, "1959"),
    (14, 19, "miles/h, mph", mile / hour, "5280 ft/h, 1959"),
    (14, 20, "kn = sm/h, kn (US)", 1852 / hour, "1852 m/h, SP811"),
    (14, 21, "kn (knot UK)", 6080 * ft / hour, "Admiralty knot, 6080 ft/h"),

    (15, 1, "kg/m^3", 1, "SI"), (15, 2, "t/m^3", F(1000), "SI"), (15, 3, "g/cm^3", F(1000), "SI"),
    (15, 4, "g/dm^3", 1, "SI"), (15, 5, "g/L", 1, "SI"), (15, 6, "kg/L", F(1000), "SI"),
    (15, 7, "lb/in^3", lb / inch**3, "1959"), (15, 8, "lb/ft^3", lb / ft**3, "1959"),
    (15, 9, "lb/yd^3", lb / yd**3, "1959"), (15, 10, "long ton/yd^3", 2240 * lb / yd**3, "1959"),
    (15, 11, "short ton/yd^3", 2000 * lb / yd**3, "1959"), (15, 12, "oz/gal (UK)", oz / gal_UK, "1959, UK"),
    (15, 13, "oz/gal (US)", oz / gal_US, "1959, SP811"), (15, 14, "lb/gal(US)", lb / gal_US, "1959, SP811"),

    (16, 1, "J/(mol K)", 1, "SI"), (16, 2, "kJ/(kmol K)", 1, "SI"), (16, 3, "kJ/(mol K)", F(1000), "SI"),
    (16, 4, "cal/(mol K)", cal_IT, "IT"), (16, 5, "BTU/(lbmol degF)", Btu_IT / (1000 * lb * degF), "IT, 1959"),
    (16, 6, "CHU/(lbmol degF)", CHU / (1000 * lb * degF), "IT, 1959"),
    (16, 7, "kJ/((m^3)NB * K)", 1000 * Vm_normal, "normal state, DIN; R, CODATA 2018"),
    (16, 8, "kcal/((m^3)NB * K)", 1000 * cal_IT * Vm_normal, "IT; normal state, DIN; R, CODATA 2018"),

    (17, 1, "J/(kg K)", 1, "SI"), (17, 2, "kJ/(kg K)", F(1000), "SI"), (17, 3, "cal/(g K)", 1000 * cal_IT, "IT"),
    (17, 4, "kcal/(kg K)", 1000 * cal_IT, "IT"), (17, 5, "kW h/(kg K)", 1000 * hour, "SI"),
    (17, 6, "BTU/(lb degF)", Btu_IT / (lb * degF), "IT, 1959"),
    (17, 7, "CHU/(lb degF)", CHU / (lb * degF), "IT, 1959"),

    (18, 1, "J/kg", 1, "SI"), (18, 2, "kJ/kg", F(1000), "SI"), (18, 3, "kcal/kg = cal/g", 1000 * cal_IT, "IT"),
    (18, 4, "kW h/kg", 1000 * hour, "SI"), (18, 5, "BTU/lb", Btu_IT / lb, "2.326 kJ/kg, IT"),
    (18, 6, "CHU/lb = CTU/lb", CHU / lb, "IT, 1959"),

    (19, 1, "J/m^2 = N/m = kg/s^2", 1, "SI"), (19, 2, "kN/m = kJ/m^2", F(1000), "SI"),
    (19, 3, "mN/m = mJ/m^2", F("1e-3"), "SI"), (19, 4, "dyn/cm = erg/cm^2", F("1e-3"), "SP811"),
    (19, 5, "lbf/ft", lbf / ft, "SP811"),

    (20, 1, "Pa s= N s/m^2= kg/(m s)", 1, "SI"), (20, 2, "kPa s", F(1000), "SI"),
    (20, 3, "mPa s = cP (Centipoise)", F("1e-3"), "SP811"), (20, 4, "P(oise) = g/(cm s)", F("0.1"), "SP811"),
    (20, 5, "dyn s/(cm^2)", F("0.1"), "SP811"), (20, 6, "kg/(m min)", 1 / F(60), "SI"),
    (20, 7, "kg/(m h)", 1 / hour, "SI"), (20, 8, "kg/(ft h)", 1 / (ft * hour), "1959"),
    (20, 9, "g/(cm s)", F("0.1"), "SI"), (20, 10, "kp s/m^2", gn, "SP811"),
    (20, 11, "kp min/m^2", 60 * gn, "SP811"), (20, 12, "kp h/m^2", hour * gn, "SP811"),
    (20, 13, "lbf s/ft^2", lbf / ft**2, "SP811"), (20, 14, "lb/(ft s)", lb / ft, "SP811"),
    (20, 15, "lb/(ft min)", lb / ft / 60, "1959"), (20, 16, "lb/(ft h)", lb / ft / hour, "SP811"),

    (21, 1, "m^2/s", 1, "SI"), (21, 2, "m^2/min", 1 / F(60), "SI"), (21, 3, "m^2/h", 1 / hour, "SI"),
    (21, 4, "St(okes)=cm^2/s=P cm^3/g", F("1e-4"), "SP811"), (21, 5, "cSt (Centistokes)", F("1e-6"), "SP811"),
    (21, 6, "mm^2/s", F("1e-6"), "SI"), (21, 7, "mm^2/min", F("1e-6") / 60, "SI"),
    (21, 8, "cm^2/h", F("1e-4") / hour, "SI"), (21, 9, "in^2/s", inch**2, "1959"),
    (21, 10, "in^2/min", inch**2 / 60, "1959"), (21, 11, "in^2/h", inch**2 / hour, "1959"),
    (21, 12, "ft^2/s", ft**2, "1959"), (21, 13, "ft^2/min", ft**2 / 60, "1959"),
    (21, 14, "ft^2/h", ft**2 / hour, "1959"),

    (22, 1, "W/(m K)", 1, "SI"), (22, 2, "J/(s m K)", 1, "SI"), (22, 3, "kW/(m K)", F(1000), "SI"),
    (22, 4, "W/(cm K)", F(100), "SI"), (22, 5, "kcal/(m h K)", 1000 * cal_IT / hour, "IT"),
    (22, 6, "cal/(cm s K)", 100 * cal_IT, "IT"), (22, 7, "cal(tc)/(cm s K)", 100 * cal_th, "th"),
    (22, 8, "erg/(cm s K)", F("1e-5"), "SP811"),
    (22, 9, "BTU/(ft h degF)", Btu_IT / (ft * hour * degF), "IT, SP811"),
    (22, 10, "BTU(tc)/(ft h degF)", Btu_th / (ft * hour * degF), "th, SP811"),
    (22, 11, "BTU/(in h degF)", Btu_IT / (inch * hour * degF), "IT, 1959"),
    (22, 12, "BTU(tc)/(in h degF)", Btu_th / (inch * hour * degF), "th, 1959"),
    (22, 13, "BTU in/(s ft^2 degF)", Btu_IT * inch / (ft**2 * degF), "IT, SP811"),
    (22, 14, "BTU(tc) in/(s ft^2 degF)", Btu_th * inch / (ft**2 * degF), "th, SP811"),
    (22, 15, "BTU in/(h ft^2 degF)", Btu_IT * inch / (ft**2 * hour * degF), "IT, SP811"),
    (22, 16, "BTU(tc) in/(h ft^2 degF)", Btu_th * inch / (ft**2 * hour * degF), "th, SP811"),

    (23, 1, "W/(m^2 K)", 1, "SI"), (23, 2, "kW/(m^2 K)", F(1000), "SI"), (23, 3, "W/(cm^2 K)", F("1e4"), "SI"),
    (23, 4, "kcal/(m^2 h K)", 1000 * cal_IT / hour, "IT"), (23, 5, "cal/(cm^2 s K)", 10000 * cal_IT, "IT"),
    (23, 6, "BTU/(ft^2 h degF)", Btu_IT / (ft**2 * hour * degF), "IT, SP811"),

    (24, 1, "Pa m^3/s", 1, "SI"), (24, 2, "mbar L/s", F("0.1"), "SP811"),
    (24, 3, "Torr L/s", torr / 1000, "SP811"), (24, 4, "lusec = mTorr L/s", torr / F("1e6"), "SP811"),
    (24, 5, "atm cm^3/s", atm / F("1e6"), "SP811"),
    (24, 6, "sccm (scc/m)", atm * F("1e-6") / 60, "cm^3/min at 101325 Pa, normal state, DIN"),
    (24, 7, "slm (sl/m)", atm * F("1e-3") / 60, "L/min at 101325 Pa, normal state, DIN"),
    (24, 8, "mol/s@°C", R * F("273.15"), "R T at 0 degC; R, CODATA 2018"),
    (24, 9, "ft^3(STP)/h", atm * ft**3 / hour, "ft^3/h at 101325 Pa, normal state, DIN; 1959"),

    (25, 1, "(Pa)^0.5", 1, "SI"), (25, 2, "(J/m^3)^0.5", 1, "SI"), (25, 3, "(kPa)^0.5", mp.sqrt(1000), "SI"),
    (25, 4, "(MPa)^0.5", F(1000), "SI"), (25, 5, "(cal/cm^3)^0.5", mp.sqrt(cal_IT * F("1e6")), "IT"),

    (26, 1, "V (Volt)", 1, "SI"), (26, 2, "J/C", 1, "SI"), (26, 3, "W/A", 1, "SI"), (26, 4, "kV", F(1000), "SI"),
    (26, 5, "mV", F("1e-3"), "SI"), (26, 6, "kg m^2/(A s^3)", 1, "SI"),
    (26, 7, "V(intern.)", F("1.00034"), "mean international volt, CIPM 1946"),
    (26, 8, "emE (elektromagn. unit)", F("1e-8"), "abvolt, SP811"),

    (27, 1, "C (Coulomb) = A s", 1, "SI"), (27, 2, "kC", F(1000), "SI"), (27, 3, "mA s", F("1e-3"), "SI"),
    (27, 4, "mA h", F("3.6"), "SI"), (27, 5, "A h", hour, "SI"),
    (27, 6, "Fr (Franklin)", statC, "statcoulomb = 0.1 C / c, SP811"),
    (27, 7, "emE (elektromagn. unit)", F(10), "abcoulomb, SP811"),

    (28, 1, "F (Farad)", 1, "SI"), (28, 2, "C/V = A s/V", 1, "SI"), (28, 3, "mF", F("1e-3"), "SI"),
    (28, 4, "my-F (Microfarad)", F("1e-6"), "SI"), (28, 5, "nF", F("1e-9"), "SI"), (28, 6, "pF", F("1e-12"), "SI"),
    (28, 7, "F(intern.)", F("0.99951"), "mean international farad, CIPM 1946"),
    (28, 8, "emE (elektromagn. unit)", F("1e9"), "abfarad, SP811"),
    (28, 9, "cm (elektrostat. unit)", F("1e5") / c**2, "statfarad = 1e5 F / c^2, SP811"),

    (29, 1, "Ohm = V/A", 1, "SI"), (29, 2, "MOhm (Mega-Ohm)", F("1e6"), "SI"), (29, 3, "kOhm (kilo-Ohm)", F(1000), "SI"),
    (29, 4, "mOhm (milli-Ohm)", F("1e-3"), "SI"), (29, 5, "Ohm(intern.)", F("1.00049"), "mean international ohm, CIPM 1946"),
    (29, 6, "emE (elektromagn. unit)", F("1e-9"), "abohm, SP811"),

    (30, 1, "C m", 1, "SI"), (30, 2, "kC m", F(1000), "SI"), (30, 3, "D (Debye)", debye, "1e-18 Fr cm, SP811"),
    (30, 4, "Fr(anklin) cm", statC / 100, "SP811"),

    (31, 1, "lm (Lumen)", 1, "SI"), (31, 2, "cd sr", 1, "SI"),

    (32, 1, "lx (Lux)", 1, "SI"), (32, 2, "cd sr/m^2", 1, "SI"), (32, 3, "lm/m^2", 1, "SI"),
    (32, 4, "lm/cm^2 = ph (phot)", F("1e4"), "SP811"), (32, 5, "lm/ft^2 = fc (footcandela)", 1 / ft**2, "SP811"),
    (32, 6, "nx (Nox)", F("1e-3"), "1e-3 lx"),

    (33, 1, "cd/m^2", 1, "SI"), (33, 2, "cd/cm^2 = sb (Stilb)", F("1e4"), "SP811"), (33, 3, "nt (Nit)", 1, "SI"),
    (33, 4, "asb (Apostilb)", 1 / mp.pi, "1/pi cd/m^2"), (33, 6, "la = sb/Pi (Lambert, US)", F("1e4") / mp.pi, "SP811"),
    (33, 7, "ft la (Footlambert, UK)", 1 / (mp.pi * ft**2), "SP811"),
    (33, 8, "cd/ft^2", 1 / ft**2, "1959"), (33, 9, "cd/in^2", 1 / inch**2, "SP811"),
    (33, 10, "sk (Skot)", F("1e-3") / mp.pi, "1e-3 asb"),

    (34, 1, "Pa m^3/(mol K)", 1, "R, CODATA 2018"), (34, 2, "J/(mol K)", 1, "R, CODATA 2018"),
    (34, 3, "bar m^3/(mol K)", F("1e5"), "R, CODATA 2018"), (34, 4, "cal/(mol K)", cal_IT, "R, CODATA 2018; IT"),
    (34, 5, "atm m^3/(mol K)", atm, "R, CODATA 2018"), (34, 6, "(kp/cm^2) m^3/(mol K)", gn * 10000, "R, CODATA 2018"),
    (34, 7, "(kp/m^2) m^3/(mol K)", gn, "R, CODATA 2018"), (34, 8, "L atm/(mol K)", atm / 1000, "R, CODATA 2018"),
    (34, 9, "(dyn/cm^2) L/(mol K)", F("1e-4"), "R, CODATA 2018"),
    (34, 10, "Torr L/(mol K)", torr / 1000, "R, CODATA 2018"),
]


def reference_size(q):
    if q == 30:
        return debye
    if q == 34:
        return R
    return F(1)


def cpp_string(text):
    return '"' + text.replace('"', '\\"') + '"'


def main():
    for q, u, name, size, source in DEFINED:
        factor = reference_size(q) / size
        print(f"    {{{q}, {u}, {cpp_string(name)}, {mp.nstr(factor, 17, min_fixed=-4, max_fixed=8)}}},  // {source}")


if __name__ == "__main__":
    main()
