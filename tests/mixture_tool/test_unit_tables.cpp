#include "mixture_tool/UnitConversion.h"
#include "mixture_tool/UnitTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

using namespace Bench9;

namespace {

class UnitTables : public ::testing::Test {
protected:
    void SetUp() override { LiesGroessenTabelle(); }
};

// Index of the unit named name in quantity q, 0 when absent.
int unitIndex(int q, const std::string& name)
{
    for (int u = 1; u <= UnitCount(q); ++u)
        if (UnitNames[q][u] == name)
            return u;
    return 0;
}

struct UnitRow {
    int q, u;
    const char* name;
    double factor;  // units u in one reference unit
};

// Every unit with a definition: its factor from that definition, computed with 40 digits by
// tests/tools/unit_definitions.py, which also writes out each unit's size. The comment names
// the source of the definition:
//   SI     SI Brochure, 9th edition (2019): prefixes, minute, hour, day, litre, tonne,
//          hectare, astronomical unit (Table 8); c = 299 792 458 m/s
//   SP811  NIST Special Publication 811 (2008), Appendix B
//   1959   the international yard and pound agreement: 1 yd = 0.9144 m, 1 lb = 0.45359237 kg
//          (1 ft = 0.3048 m, 1 in = 0.0254 m, 1 grain = 64.79891 mg, 1 mile = 5280 ft)
//   IT     International Table calorie 4.1868 J, BTU_IT = 1055.05585262 J (2.326 kJ/kg per lb)
//   th     thermochemical calorie 4.184 J, BTU_th = 4184 J/(kg K) * 1 lb * 5/9 K
//   CODATA CODATA 2018: u = 1.66053906660e-27 kg, e = 1.602176634e-19 C, R = 8.314462618
//          J/(mol K)
//   UK     UK Weights and Measures Act 1985: imperial gallon 4.54609 L
//   HB44   NIST Handbook 44, Appendix C, on the 1959 foot
//   IAU    IAU 2012 B2 (au = 149 597 870 700 m), IAU 2015 B2 (pc = 648000/pi au), Julian year
//   CIPM   CIPM 1946: the mean international electrical units in absolute units
//   DIN    DIN 1343 normal state (273.15 K, 101.325 kPa); DIN 1301 (PS = 75 kp m/s)
// g_n = 9.80665 m/s^2 (SP811). Quantity 30 is referred to the Debye (1e-21/c C m), quantity 34
// holds R in each unit.
const UnitRow DefinedUnits[] = {
    {1, 1, "m", 1.0},  // SI
    {1, 2, "km", 0.001},  // SI
    {1, 3, "cm", 100.0},  // SI
    {1, 4, "mm", 1000.0},  // SI
    {1, 5, "my-m (Micrometer)", 1000000.0},  // SI
    {1, 6, "my (Micron)", 1000000.0},  // micron = 1e-6 m, SP811
    {1, 7, "nm (Nanometer)", 1.0e+9},  // SI
    {1, 8, "f = fm (Femtometer)  ", 1.0e+15},  // SI
    {1, 9, "A (Angstrom)", 1.0e+10},  // SP811
    {1, 11, "in (inch, Zoll)", 39.37007874015748},  // 1959
    {1, 12, "ft (foot)", 3.2808398950131234},  // 1959
    {1, 13, "yd (yard)", 1.0936132983377078},  // 1959
    {1, 14, "mil (US)", 39370.07874015748},  // 0.001 in, SP811
    {1, 15, "hand (US)", 9.8425196850393701},  // 4 in, HB44
    {1, 16, "link (US)", 4.9709695378986718},  // 66/100 ft, HB44
    {1, 17, "rd (rod)", 0.19883878151594687},  // 16.5 ft, HB44
    {1, 18, "sm, intern. nautical mile", 5.3995680345572354e-4},  // 1852 m, SP811
    {1, 19, "nautical mile (UK)", 5.3961182483768476e-4},  // Admiralty mile, 6080 ft
    {1, 21, "ly (light year)", 1.0570008340246155e-16},  // c * Julian year, IAU, SI
    {1, 22, "pc (Parsec)", 3.240779289444365e-17},  // 648000/pi au, IAU 2015
    {1, 23, "AE (astronom. unit)", 6.6845871222684455e-12},  // SI Table 8, IAU 2012
    {2, 1, "kg", 1.0},  // SI
    {2, 2, "t = Mg, metric ton", 0.001},  // SI
    {2, 3, "g", 1000.0},  // SI
    {2, 4, "mg", 1000000.0},  // SI
    {2, 5, "my-g (Microgramm)", 1.0e+9},  // SI
    {2, 6, "lb (pound)", 2.2046226218487758},  // 1959
    {2, 7, "klb (kilopound)", 0.0022046226218487758},  // 1000 lb, 1959
    {2, 8, "oz (ounce)", 35.273961949580413},  // lb/16, 1959
    {2, 9, "oz tr ('troy ounce') (UK)", 32.150746568627981},  // 480 grains, 1959
    {2, 10, "gr (grain)", 15432.358352941431},  // lb/7000, 1959
    {2, 11, "pwt (pennyweight, UK)", 643.01493137255961},  // 24 grains, 1959
    {2, 12, "(short) ton (US)", 0.0011023113109243879},  // 2000 lb, 1959
    {2, 13, "long ton (UK, US)", 9.8420652761106063e-4},  // 2240 lb, 1959
    {2, 14, "dr (dram)", 564.38339119328661},  // oz/16 (avoirdupois), 1959
    {2, 15, "stone   (UK)", 0.1574730444177697},  // 14 lb, 1959
    {2, 16, "short quarter (US)", 0.088184904873951032},  // 25 lb, 1959
    {2, 17, "(long) quarter (UK, US)", 0.07873652220888485},  // 28 lb, 1959
    {2, 18, "cental ('Zentner' UK)", 0.022046226218487758},  // 100 lb, 1959
    {2, 20, "short cwt (US)", 0.022046226218487758},  // 100 lb, 1959
    {2, 21, "(long) cwt (UK, US)", 0.019684130552221213},  // 112 lb, 1959
    {2, 22, "ct, k (Karat, metric)", 5000.0},  // 200 mg, SP811
    {2, 24, "u (atomic mass unit)", 6.0221407620811226e+26},  // CODATA 2018
    {3, 1, "s", 1.0},  // SI
    {3, 2, "ms", 1000.0},  // SI
    {3, 3, "my-s (microsecond)", 1000000.0},  // SI
    {3, 4, "ns", 1.0e+9},  // SI
    {3, 5, "min", 0.016666666666666667},  // SI Table 8
    {3, 6, "h", 2.7777777777777778e-4},  // SI Table 8
    {3, 7, "d", 1.1574074074074074e-5},  // SI Table 8
    {3, 8, "Sv (Svedberg)", 1.0e+13},  // 1e-13 s, SP811
    {4, 1, "A (Ampere)", 1.0},  // SI
    {4, 2, "kA", 0.001},  // SI
    {4, 3, "mA", 1000.0},  // SI
    {4, 4, "my-A (Microampere)", 1000000.0},  // SI
    {4, 5, "A(intern.)", 1.0001500225033755},  // mean international ampere, CIPM 1946
    {4, 6, "Bi (Biot)", 0.1},  // abampere, SP811
    {4, 7, "emE (electromagn. unit)", 0.1},  // abampere, SP811
    {6, 1, "mol (g-mol)", 1.0},  // SI
    {6, 2, "kmol", 0.001},  // SI
    {6, 3, "mmol", 1000.0},  // SI
    {6, 4, "lbmol, lb-mole", 0.0022046226218487758},  // 453.59237 mol, 1959
    {7, 1, "cd (Candela)", 1.0},  // SI
    {7, 2, "NK (Neue Kerze)", 1.0},  // the candela's name of 1948, SI
    {7, 3, "lm/sr (Lumen/Steradiant)", 1.0},  // SI
    {8, 1, "m^2", 1.0},  // SI
    {8, 2, "mm^2", 1000000.0},  // SI
    {8, 3, "cm^2", 10000.0},  // SI
    {8, 4, "km^2", 1.0e-6},  // SI
    {8, 5, "a (Ar)", 0.01},  // SP811
    {8, 6, "ha (Hektar)", 1.0e-4},  // SI Table 8
    {8, 8, "sq in (square inch, in^2)", 1550.0031000062},  // 1959
    {8, 9, "sq ft (square foot, ft^2)", 10.763910416709722},  // 1959
    {8, 10, "sq yd (square yard, yd^2)", 1.1959900463010803},  // 1959
    {8, 11, "circular mil", 1.9735252413899849e+9},  // pi/4 mil^2, SP811
    {8, 12, "circular inch", 1973.5252413899849},  // pi/4 in^2
    {8, 13, "square mil", 1.5500031000062e+9},  // 1959
    {8, 15, "rood (UK)", 9.8842152586866137e-4},  // 1/4 acre, HB44
    {8, 16, "square chain (US)", 0.0024710538146716534},  // (66 ft)^2, HB44
    {8, 17, "acre", 2.4710538146716534e-4},  // 43560 ft^2, HB44
    {8, 18, "square mile", 3.8610215854244585e-7},  // (5280 ft)^2, 1959
    {8, 19, "b (barn)", 1.0e+28},  // SP811
    {9, 1, "m^3", 1.0},  // SI
    {9, 2, "mm^3", 1.0e+9},  // SI
    {9, 3, "cm^3", 1000000.0},  // SI
    {9, 4, "(dm)^3", 1000.0},  // SI
    {9, 5, "L, l (Liter)", 1000.0},  // SI Table 8
    {9, 6, "mL", 1000000.0},  // SI
    {9, 7, "hL", 10.0},  // SI
    {9, 8, "cu in, in^3", 61023.744094732284},  // 1959
    {9, 9, "cu ft, ft^3", 35.31466672148859},  // 1959
    {9, 10, "cu yd, yd^3", 1.3079506193143922},  // 1959
    {9, 12, "bbl (blue barrel US) Erdöl", 6.2898107704321051},  // 42 US gal, SP811
    {9, 13, "bl (barrel UK)", 6.110256897196883},  // 36 imperial gal, UK
    {9, 14, "bl (barrel US)", 8.3864143605761402},  // 31.5 US gal, HB44
    {9, 15, "gal (gallon UK)", 219.96924829908779},  // UK
    {9, 16, "gal (gallon US)", 264.17205235814842},  // 231 in^3, SP811
    {9, 17, "pt (pint UK)", 1759.7539863927023},  // gal/8, UK
    {9, 18, "pt (pint US)", 2113.3764188651873},  // gal/8, SP811
    {9, 19, "gill (US)", 8453.5056754607493},  // pint/4, SP811
    {9, 20, "quarter (UK)", 3.4370195046732467},  // 8 bushels of 8 gal, UK
    {9, 21, "chaldron (UK)", 0.76378211214961037},  // 36 bushels of 8 gal, UK
    {9, 22, "RT, reg ton, Reg.tonne", 0.3531466672148859},  // 100 ft^3, SP811
    {9, 23, "cd (cord US)", 0.27589583376162961},  // 128 ft^3, SP811
    {9, 24, "bd ft, board foot, fbm", 423.77600065786308},  // 144 in^3, SP811
    {10, 1, "N = kg m/s^2 (Newton)", 1.0},  // SI
    {10, 2, "kN", 0.001},  // SI
    {10, 3, "MN", 1.0e-6},  // SI
    {10, 4, "sn (sthène) = t m/s^2", 0.001},  // t m/s^2
    {10, 5, "dyn, dyne", 100000.0},  // g cm/s^2, SP811
    {10, 6, "Großdyn", 1.0},  // kg m/s^2
    {10, 7, "mp (Millipond)", 101971.62129779282},  // g_n = 9.80665 m/s^2, SP811
    {10, 8, "p (Pond)", 101.97162129779282},  // g * g_n, SP811
    {10, 9, "kp (Kilopond)", 0.10197162129779282},  // kg * g_n, SP811
    {10, 10, "Mp (Megapond)", 1.0197162129779282e-4},  // t * g_n, SP811
    {10, 11, "kgf (kilogram-force)", 0.10197162129779282},  // kg * g_n, SP811
    {10, 12, "lbf (pound-force, libra)", 0.22480894309971048},  // lb * g_n, SP811
    {10, 13, "pdl (poundal)", 7.2330138512098944},  // lb ft/s^2, SP811
    {10, 14, "ozf (ounce-force)", 3.5969430895953677},  // oz * g_n, SP811
    {10, 15, "grf (grain-force)", 1573.6626016979734},  // grain * g_n, 1959
    {10, 16, "ltnf (longton force", 1.0036113531237075e-4},  // 2240 lbf, SP811
    {10, 17, "shtf (shortton-force)", 1.1240447154985524e-4},  // 2000 lbf, SP811
    {11, 1, "J = N m = W s = V A s", 1.0},  // SI
    {11, 2, "kJ", 0.001},  // SI
    {11, 3, "MJ", 1.0e-6},  // SI
    {11, 4, "GJ", 1.0e-9},  // SI
    {11, 5, "mJ", 1000.0},  // SI
    {11, 6, "cal  = cal (intern.)", 0.23884589662749594},  // IT
    {11, 7, "kcal = kcal (intern.) = Cal", 2.3884589662749594e-4},  // IT
    {11, 8, "cal (thermochemical)", 0.2390057361376673},  // th
    {11, 10, "kp m", 0.10197162129779282},  // kp * m, SP811
    {11, 11, "W h", 2.7777777777777778e-4},  // SI
    {11, 12, "kW h", 2.7777777777777778e-7},  // SI
    {11, 13, "erg = dyn cm = g cm/s^2", 10000000.0},  // SP811
    {11, 14, "l atm", 0.0098692326671601283},  // L * 101325 Pa, SP811
    {11, 15, "eV", 6.2415090744607626e+18},  // CODATA 2018, SI Table 8
    {11, 16, "BTU = BTU (intern.)", 9.478171203133172e-4},  // IT, SP811
    {11, 17, "BTU (tc, thermochemical)", 9.4845141475329743e-4},  // th, SP811
    {11, 19, "PS h = ch h", 3.7767267147330676e-7},  // 75 kp m/s * h, DIN
    {11, 20, "lbf ft", 0.73756214927726536},  // SP811
    {11, 21, "CHU = CTU", 5.2656506684073178e-4},  // 1.8 BTU_IT: lb * IT cal/(g K) * K
    {11, 22, "quad (quadrillion BTU, US)", 9.478171203133172e-19},  // 1e15 BTU_IT, SP811
    {11, 23, "ton TNT (Trinitrotoluene)", 2.390057361376673e-10},  // SP811
    {11, 24, "kg SKE (Steinkohleneinheit)", 3.4120842375356563e-8},  // 7000 kcal_IT = 29.3076 MJ, DIN
    {12, 1, "W = N m/s = J/s = V A", 1.0},  // SI
    {12, 2, "kW", 0.001},  // SI
    {12, 3, "MW", 1.0e-6},  // SI
    {12, 4, "GW", 1.0e-9},  // SI
    {12, 5, "erg/s", 10000000.0},  // SP811
    {12, 6, "PS (Pferdestärke) = ch", 0.0013596216173039043},  // 75 kp m/s, DIN, SP811
    {12, 7, "hp (metric)", 0.0013596216173039043},  // 75 kp m/s, SP811
    {12, 8, "hp (UK)", 0.0013410220895950279},  // 550 ft lbf/s, SP811
    {12, 9, "HP electrical", 0.0013404825737265416},  // SP811
    {12, 10, "kp m/s", 0.10197162129779282},  // SP811
    {12, 11, "cal/s", 0.23884589662749594},  // IT
    {12, 12, "kcal/s", 2.3884589662749594e-4},  // IT
    {12, 13, "kcal/h", 0.85984522785898538},  // IT
    {12, 14, "BTU/s", 9.478171203133172e-4},  // IT
    {12, 15, "BTU(thermoch.)/s", 9.4845141475329743e-4},  // th
    {12, 16, "BTU/min", 0.056869027218799032},  // IT
    {12, 17, "BTU/h", 3.4121416331279419},  // IT
    {12, 18, "BTU(thermoch.)/h", 3.4144250931118708},  // th
    {12, 19, "ft lbf/s", 0.73756214927726536},  // SP811
    {12, 20, "ft lbf/min", 44.253728956635922},  // SP811
    {12, 21, "ft lbf/h", 2655.2237373981553},  // SP811
    {12, 22, "in lbf/s", 8.8507457913271844},  // 1959
    {12, 23, "yd lbf/s", 0.24585404975908845},  // 1959
    {12, 24, "RT (ton refrigeration)", 2.8434513609399516e-4},  // 12000 BTU_IT/h, SP811
    {13, 1, "Pa = N/m^2 = kg/m/s^2", 1.0},  // SI
    {13, 2, "kPa", 0.001},  // SI
    {13, 3, "MPa", 1.0e-6},  // SI
    {13, 4, "GPa", 1.0e-9},  // SI
    {13, 5, "hPa", 0.01},  // SI
    {13, 6, "mPa", 1000.0},  // SI
    {13, 7, "bar", 1.0e-5},  // SP811
    {13, 8, "mbar", 0.01},  // SP811
    {13, 9, "my-bar = ba = dyn/cm^2", 10.0},  // SP811
    {13, 10, "atm", 9.8692326671601283e-6},  // 101325 Pa, SP811
    {13, 11, "kp/m^2", 0.10197162129779282},  // SP811
    {13, 12, "at = kp/cm^2", 1.0197162129779282e-5},  // SP811
    {13, 13, "kp/mm^2", 1.0197162129779282e-7},  // SP811
    {13, 14, "Torr = mmHg", 0.0075006168270416975},  // atm/760, SP811
    {13, 15, "mWS (m Wassersäule)", 1.0197162129779282e-4},  // conventional water 1000 kg/m^3, SP811
    {13, 16, "mmWS (mm Wassersäule)", 0.10197162129779282},  // conventional water, SP811
    {13, 17, "in-Hg", 2.9529983301010092e-4},  // conventional mercury 13595.1 kg/m^3, SP811
    {13, 18, "in-H2O", 0.004014630759755623},  // conventional water, SP811
    {13, 19, "pz (Pièze)", 0.001},  // sn/m^2, SP811
    {13, 20, "pdl/ft^2", 0.67196897513950687},  // SP811
    {13, 21, "psi = lbf/in^2", 1.4503773773020922e-4},  // SP811
    {13, 22, "psf = lbf/ft^2", 0.020885434233150127},  // SP811
    {13, 23, "lbf/yd^2", 0.18796890809835114},  // 1959
    {13, 24, "ozf/in^2", 0.0023206038036833474},  // 1959
    {14, 1, "m/s", 1.0},  // SI
    {14, 2, "m/min", 60.0},  // SI
    {14, 3, "m/h", 3600.0},  // SI
    {14, 4, "km/s", 0.001},  // SI
    {14, 5, "km/min", 0.06},  // SI
    {14, 6, "km/h", 3.6},  // SI
    {14, 7, "cm/s", 100.0},  // SI
    {14, 8, "cm/min", 6000.0},  // SI
    {14, 9, "cm/h", 360000.0},  // SI
    {14, 10, "in/s, ips", 39.37007874015748},  // 1959
    {14, 11, "in/min", 2362.2047244094488},  // 1959
    {14, 12, "in/h", 141732.28346456693},  // 1959
    {14, 13, "ft/s", 3.2808398950131234},  // 1959
    {14, 14, "ft/min", 196.8503937007874},  // 1959
    {14, 15, "ft/h", 11811.023622047244},  // 1959
    {14, 16, "yd/s", 1.0936132983377078},  // 1959
    {14, 17, "yd/min", 65.616797900262467},  // 1959
    {14, 18, "yd/h", 3937.007874015748},  // 1959
    {14, 19, "miles/h, mph", 2.2369362920544023},  // 5280 ft/h, 1959
    {14, 20, "kn = sm/h, kn (US)", 1.9438444924406048},  // 1852 m/h, SP811
    {14, 21, "kn (knot UK)", 1.9426025694156651},  // Admiralty knot, 6080 ft/h
    {15, 1, "kg/m^3", 1.0},  // SI
    {15, 2, "t/m^3", 0.001},  // SI
    {15, 3, "g/cm^3", 0.001},  // SI
    {15, 4, "g/dm^3", 1.0},  // SI
    {15, 5, "g/L", 1.0},  // SI
    {15, 6, "kg/L", 0.001},  // SI
    {15, 7, "lb/in^3", 3.6127292000083687e-5},  // 1959
    {15, 8, "lb/ft^3", 0.062427960576144612},  // 1959
    {15, 9, "lb/yd^3", 1.6855549355559045},  // 1959
    {15, 10, "long ton/yd^3", 7.5247988194460023e-4},  // 1959
    {15, 11, "short ton/yd^3", 8.4277746777795226e-4},  // 1959
    {15, 12, "oz/gal (UK)", 0.16035860567936802},  // 1959, UK
    {15, 13, "oz/gal (US)", 0.13352647123230931},  // 1959, SP811
    {15, 14, "lb/gal(US)", 0.0083454044520193318},  // 1959, SP811
    {16, 1, "J/(mol K)", 1.0},  // SI
    {16, 2, "kJ/(kmol K)", 1.0},  // SI
    {16, 3, "kJ/(mol K)", 0.001},  // SI
    {16, 4, "cal/(mol K)", 0.23884589662749594},  // IT
    {16, 5, "BTU/(lbmol degF)", 0.23884589662749594},  // IT, 1959
    {16, 6, "CHU/(lbmol degF)", 0.1326921647930533},  // IT, 1959
    {16, 7, "kJ/((m^3)NB * K)", 0.044615033406292593},  // normal state, DIN; R, CODATA 2018
    {16, 8, "kcal/((m^3)NB * K)", 0.010656117656991639},  // IT; normal state, DIN; R, CODATA 2018
    {17, 1, "J/(kg K)", 1.0},  // SI
    {17, 2, "kJ/(kg K)", 0.001},  // SI
    {17, 3, "cal/(g K)", 2.3884589662749594e-4},  // IT
    {17, 4, "kcal/(kg K)", 2.3884589662749594e-4},  // IT
    {17, 5, "kW h/(kg K)", 2.7777777777777778e-7},  // SI
    {17, 6, "BTU/(lb degF)", 2.3884589662749594e-4},  // IT, 1959
    {17, 7, "CHU/(lb degF)", 1.326921647930533e-4},  // IT, 1959
    {18, 1, "J/kg", 1.0},  // SI
    {18, 2, "kJ/kg", 0.001},  // SI
    {18, 3, "kcal/kg = cal/g", 2.3884589662749594e-4},  // IT
    {18, 4, "kW h/kg", 2.7777777777777778e-7},  // SI
    {18, 5, "BTU/lb", 4.2992261392949269e-4},  // 2.326 kJ/kg, IT
    {18, 6, "CHU/lb = CTU/lb", 2.3884589662749594e-4},  // IT, 1959
    {19, 1, "J/m^2 = N/m = kg/s^2", 1.0},  // SI
    {19, 2, "kN/m = kJ/m^2", 0.001},  // SI
    {19, 3, "mN/m = mJ/m^2", 1000.0},  // SI
    {19, 4, "dyn/cm = erg/cm^2", 1000.0},  // SP811
    {19, 5, "lbf/ft", 0.068521765856791755},  // SP811
    {20, 1, "Pa s= N s/m^2= kg/(m s)", 1.0},  // SI
    {20, 2, "kPa s", 0.001},  // SI
    {20, 3, "mPa s = cP (Centipoise)", 1000.0},  // SP811
    {20, 4, "P(oise) = g/(cm s)", 10.0},  // SP811
    {20, 5, "dyn s/(cm^2)", 10.0},  // SP811
    {20, 6, "kg/(m min)", 60.0},  // SI
    {20, 7, "kg/(m h)", 3600.0},  // SI
    {20, 8, "kg/(ft h)", 1097.28},  // 1959
    {20, 9, "g/(cm s)", 10.0},  // SI
    {20, 10, "kp s/m^2", 0.10197162129779282},  // SP811
    {20, 11, "kp min/m^2", 0.0016995270216298804},  // SP811
    {20, 12, "kp h/m^2", 2.8325450360498007e-5},  // SP811
    {20, 13, "lbf s/ft^2", 0.020885434233150127},  // SP811
    {20, 14, "lb/(ft s)", 0.67196897513950687},  // SP811
    {20, 15, "lb/(ft min)", 40.318138508370412},  // 1959
    {20, 16, "lb/(ft h)", 2419.0883105022247},  // SP811
    {21, 1, "m^2/s", 1.0},  // SI
    {21, 2, "m^2/min", 60.0},  // SI
    {21, 3, "m^2/h", 3600.0},  // SI
    {21, 4, "St(okes)=cm^2/s=P cm^3/g", 10000.0},  // SP811
    {21, 5, "cSt (Centistokes)", 1000000.0},  // SP811
    {21, 6, "mm^2/s", 1000000.0},  // SI
    {21, 7, "mm^2/min", 60000000.0},  // SI
    {21, 8, "cm^2/h", 36000000.0},  // SI
    {21, 9, "in^2/s", 1550.0031000062},  // 1959
    {21, 10, "in^2/min", 93000.186000372001},  // 1959
    {21, 11, "in^2/h", 5580011.16002232},  // 1959
    {21, 12, "ft^2/s", 10.763910416709722},  // 1959
    {21, 13, "ft^2/min", 645.83462500258334},  // 1959
    {21, 14, "ft^2/h", 38750.077500155},  // 1959
    {22, 1, "W/(m K)", 1.0},  // SI
    {22, 2, "J/(s m K)", 1.0},  // SI
    {22, 3, "kW/(m K)", 0.001},  // SI
    {22, 4, "W/(cm K)", 0.01},  // SI
    {22, 5, "kcal/(m h K)", 0.85984522785898538},  // IT
    {22, 6, "cal/(cm s K)", 0.0023884589662749594},  // IT
    {22, 7, "cal(tc)/(cm s K)", 0.002390057361376673},  // th
    {22, 8, "erg/(cm s K)", 100000.0},  // SP811
    {22, 9, "BTU/(ft h degF)", 0.57778931654299817},  // IT, SP811
    {22, 10, "BTU(tc)/(ft h degF)", 0.57817598243361011},  // th, SP811
    {22, 11, "BTU/(in h degF)", 0.048149109711916514},  // IT, 1959
    {22, 12, "BTU(tc)/(in h degF)", 0.04818133186946751},  // th, 1959
    {22, 13, "BTU in/(s ft^2 degF)", 0.0019259643884766606},  // IT, SP811
    {22, 14, "BTU(tc) in/(s ft^2 degF)", 0.0019272532747787004},  // th, SP811
    {22, 15, "BTU in/(h ft^2 degF)", 6.933471798515978},  // IT, SP811
    {22, 16, "BTU(tc) in/(h ft^2 degF)", 6.9381117892033214},  // th, SP811
    {23, 1, "W/(m^2 K)", 1.0},  // SI
    {23, 2, "kW/(m^2 K)", 0.001},  // SI
    {23, 3, "W/(cm^2 K)", 1.0e-4},  // SI
    {23, 4, "kcal/(m^2 h K)", 0.85984522785898538},  // IT
    {23, 5, "cal/(cm^2 s K)", 2.3884589662749594e-5},  // IT
    {23, 6, "BTU/(ft^2 h degF)", 0.17611018368230584},  // IT, SP811
    {24, 1, "Pa m^3/s", 1.0},  // SI
    {24, 2, "mbar L/s", 10.0},  // SP811
    {24, 3, "Torr L/s", 7.5006168270416975},  // SP811
    {24, 4, "lusec = mTorr L/s", 7500.6168270416975},  // SP811
    {24, 5, "atm cm^3/s", 9.8692326671601283},  // SP811
    {24, 6, "sccm (scc/m)", 592.1539600296077},  // cm^3/min at 101325 Pa, normal state, DIN
    {24, 7, "slm (sl/m)", 0.5921539600296077},  // L/min at 101325 Pa, normal state, DIN
    {24, 8, "mol/s@°C", 4.4031614513982327e-4},  // R T at 0 degC; R, CODATA 2018
    {24, 9, "ft^3(STP)/h", 1.2547031847753163},  // ft^3/h at 101325 Pa, normal state, DIN; 1959
    {25, 1, "(Pa)^0.5", 1.0},  // SI
    {25, 2, "(J/m^3)^0.5", 1.0},  // SI
    {25, 3, "(kPa)^0.5", 0.031622776601683793},  // SI
    {25, 4, "(MPa)^0.5", 0.001},  // SI
    {25, 5, "(cal/cm^3)^0.5", 4.8871862725651857e-4},  // IT
    {26, 1, "V (Volt)", 1.0},  // SI
    {26, 2, "J/C", 1.0},  // SI
    {26, 3, "W/A", 1.0},  // SI
    {26, 4, "kV", 0.001},  // SI
    {26, 5, "mV", 1000.0},  // SI
    {26, 6, "kg m^2/(A s^3)", 1.0},  // SI
    {26, 7, "V(intern.)", 0.99966011556070936},  // mean international volt, CIPM 1946
    {26, 8, "emE (elektromagn. unit)", 1.0e+8},  // abvolt, SP811
    {27, 1, "C (Coulomb) = A s", 1.0},  // SI
    {27, 2, "kC", 0.001},  // SI
    {27, 3, "mA s", 1000.0},  // SI
    {27, 4, "mA h", 0.27777777777777778},  // SI
    {27, 5, "A h", 2.7777777777777778e-4},  // SI
    {27, 6, "Fr (Franklin)", 2.99792458e+9},  // statcoulomb = 0.1 C / c, SP811
    {27, 7, "emE (elektromagn. unit)", 0.1},  // abcoulomb, SP811
    {28, 1, "F (Farad)", 1.0},  // SI
    {28, 2, "C/V = A s/V", 1.0},  // SI
    {28, 3, "mF", 1000.0},  // SI
    {28, 4, "my-F (Microfarad)", 1000000.0},  // SI
    {28, 5, "nF", 1.0e+9},  // SI
    {28, 6, "pF", 1.0e+12},  // SI
    {28, 7, "F(intern.)", 1.0004902402177067},  // mean international farad, CIPM 1946
    {28, 8, "emE (elektromagn. unit)", 1.0e-9},  // abfarad, SP811
    {28, 9, "cm (elektrostat. unit)", 8.9875517873681764e+11},  // statfarad = 1e5 F / c^2, SP811
    {29, 1, "Ohm = V/A", 1.0},  // SI
    {29, 2, "MOhm (Mega-Ohm)", 1.0e-6},  // SI
    {29, 3, "kOhm (kilo-Ohm)", 0.001},  // SI
    {29, 4, "mOhm (milli-Ohm)", 1000.0},  // SI
    {29, 5, "Ohm(intern.)", 0.99951023998240862},  // mean international ohm, CIPM 1946
    {29, 6, "emE (elektromagn. unit)", 1.0e+9},  // abohm, SP811
    {30, 1, "C m", 3.3356409519815205e-30},  // SI
    {30, 2, "kC m", 3.3356409519815205e-33},  // SI
    {30, 3, "D (Debye)", 1.0},  // 1e-18 Fr cm, SP811
    {30, 4, "Fr(anklin) cm", 1.0e-18},  // SP811
    {31, 1, "lm (Lumen)", 1.0},  // SI
    {31, 2, "cd sr", 1.0},  // SI
    {32, 1, "lx (Lux)", 1.0},  // SI
    {32, 2, "cd sr/m^2", 1.0},  // SI
    {32, 3, "lm/m^2", 1.0},  // SI
    {32, 4, "lm/cm^2 = ph (phot)", 1.0e-4},  // SP811
    {32, 5, "lm/ft^2 = fc (footcandela)", 0.09290304},  // SP811
    {32, 6, "nx (Nox)", 1000.0},  // 1e-3 lx
    {33, 1, "cd/m^2", 1.0},  // SI
    {33, 2, "cd/cm^2 = sb (Stilb)", 1.0e-4},  // SP811
    {33, 3, "nt (Nit)", 1.0},  // SI
    {33, 4, "asb (Apostilb)", 3.1415926535897932},  // 1/pi cd/m^2
    {33, 6, "la = sb/Pi (Lambert, US)", 3.1415926535897932e-4},  // SP811
    {33, 7, "ft la (Footlambert, UK)", 0.2918635079601587},  // SP811
    {33, 8, "cd/ft^2", 0.09290304},  // 1959
    {33, 9, "cd/in^2", 6.4516e-4},  // SP811
    {33, 10, "sk (Skot)", 3141.5926535897932},  // 1e-3 asb
    {34, 1, "Pa m^3/(mol K)", 8.314462618},  // R, CODATA 2018
    {34, 2, "J/(mol K)", 8.314462618},  // R, CODATA 2018
    {34, 3, "bar m^3/(mol K)", 8.314462618e-5},  // R, CODATA 2018
    {34, 4, "cal/(mol K)", 1.9858752789720073},  // R, CODATA 2018; IT
    {34, 5, "atm m^3/(mol K)", 8.2057366079447323e-5},  // R, CODATA 2018
    {34, 6, "(kp/cm^2) m^3/(mol K)", 8.4783923337735108e-5},  // R, CODATA 2018
    {34, 7, "(kp/m^2) m^3/(mol K)", 0.84783923337735108},  // R, CODATA 2018
    {34, 8, "L atm/(mol K)", 0.082057366079447323},  // R, CODATA 2018
    {34, 9, "(dyn/cm^2) L/(mol K)", 83144.62618},  // R, CODATA 2018
    {34, 10, "Torr L/(mol K)", 62.363598220379965},  // R, CODATA 2018
};

// Historic and regional units without one definition: they keep the table's value.
const UnitRow UnitsWithoutDefinition[] = {
    {1, 10, "XE (X-Einheit)", 1e13},                        // X unit, measured, about 1.002e-13 m
    {1, 20, "geografic mile", 1.0 / 7420.4},                // regional, 1/15 degree of the equator
    {1, 24, "p (point)  (typography)", 1000.0 / 0.376},     // Didot point, several historic sizes
    {2, 19, "quintal (Fr)", 1.0 / 48.95},                   // French quintal of 100 livres
    {2, 23, "Lot", 60.18296},                               // German Lot, sizes by region
    {7, 4, "HK (Hefnerkerze)", 1.107419712},                // flame standards, measured
    {7, 5, "IK (Internationale Kerze)", 0.98135427},
    {7, 6, "CP (Kerzenst., Candlepower)", 1.019368},
    {7, 7, "bd (dez. Kerze, bougie dec.)", 0.991572},
    {7, 8, "photon", 981354.3},
    {8, 7, "Morgen", 1.0 / 2500.0},                         // regional, 2500 to 6500 m^2
    {8, 14, "square line", 1e6 / 6.452},                    // the line is 1/10, 1/12 or 1/40 in
    {9, 11, "bbl (blue barrel UK) Erdöl", 6.2848353},       // no British oil barrel by law
    {11, 9, "cal (mean)", 0.238662345},                     // mean calories, measured
    {11, 18, "BTU (mean)", 0.00094708629},
    {31, 3, "Lumen(intern.)", 1.0 / 1.019},                 // the international candle, measured
    {31, 4, "Hefner-Lumen", 1.0 / 0.903},
    {32, 7, "Lux(int.) = Lumen(int.)/m^2", 1.0 / 1.019},
    {32, 8, "Hlx (Hefner-Lux)", 1.0 / 0.903},
    {33, 5, "HK/cm^2", 1.0 / 9030.0},
};

} // namespace

TEST_F(UnitTables, EveryDefinedUnitHoldsItsDefinition)
{
    for (const UnitRow& row : DefinedUnits) {
        EXPECT_EQ(UnitNames[row.q][row.u], row.name) << row.q << "/" << row.u;
        EXPECT_NEAR(UnitFactors[row.q][row.u] / row.factor, 1.0, 1e-9) << row.name;
    }
}

TEST_F(UnitTables, UnitsWithoutDefinitionKeepTheirTableValues)
{
    for (const UnitRow& row : UnitsWithoutDefinition) {
        EXPECT_EQ(UnitNames[row.q][row.u], row.name) << row.q << "/" << row.u;
        EXPECT_DOUBLE_EQ(UnitFactors[row.q][row.u], row.factor) << row.name;
    }
}

TEST_F(UnitTables, EveryUnitIsListedOnceButTheTemperatures)
{
    std::set<std::pair<int, int>> listed;
    auto list = [&listed](const auto& rows) {
        for (const UnitRow& row : rows)
            EXPECT_TRUE(listed.insert({row.q, row.u}).second) << row.name;
    };
    list(DefinedUnits);
    list(UnitsWithoutDefinition);
    for (int q = 1; q <= QuantityCount; ++q)
        for (int u = 1; u <= UnitCount(q); ++u)
            EXPECT_EQ(listed.count({q, u}), q == TemperatureQuantity ? 0u : 1u) << UnitNames[q][u];
    EXPECT_EQ(listed.size() + UnitCount(TemperatureQuantity), 406u);
}

TEST_F(UnitTables, QuantityAndUnitCounts)
{
    int units = 0;
    for (int q = 1; q <= QuantityCount; ++q) {
        EXPECT_FALSE(UnitNames[q][0].empty()) << q;
        EXPECT_EQ(UnitFactors[q][0], 0.0);
        units += UnitCount(q);
    }
    EXPECT_EQ(units, 406);
    EXPECT_EQ(UnitNames[1][0], " Length            (SI basic unit)");
    EXPECT_EQ(UnitNames[34][0], " Comparison of Gas Constants");
    EXPECT_TRUE(UnitNames[0][0].empty());
    for (int q : {1, 2, 9, 11, 12, 13}) {
        EXPECT_EQ(UnitCount(q), 24) << q;
        EXPECT_TRUE(UnitNames[q][25].empty());
    }
    EXPECT_EQ(UnitCount(5), 6);
    EXPECT_EQ(UnitCount(34), 10);
    EXPECT_EQ(UnitCount(0), 0);
    EXPECT_EQ(UnitCount(35), 0);
}

TEST_F(UnitTables, NamesKeepTheirExactSpelling)
{
    EXPECT_EQ(UnitNames[1][8], "f = fm (Femtometer)  ");
    EXPECT_EQ(UnitNames[1][20], "geografic mile");
    EXPECT_EQ(UnitNames[7][0], " Luminous Intensity(SI basic unit) ");
    EXPECT_EQ(UnitNames[9][11], "bbl (blue barrel UK) Erdöl");
    EXPECT_EQ(UnitNames[10][16], "ltnf (longton force");
    EXPECT_EQ(UnitNames[5][3], "°C");
    EXPECT_EQ(UnitNames[9][19], "gill (US)");
    // The surface-tension label names millijoules.
    EXPECT_EQ(UnitNames[19][3], "mN/m = mJ/m^2");
}

TEST_F(UnitTables, FactorsAgreeWithPublishedUnitSizes)
{
    auto inUnit = [](int q, const std::string& from, double x, const std::string& to) {
        return ConvertByFactors(q, unitIndex(q, from), x)[unitIndex(q, to)];
    };
    // Dipole moment: 1 D = 1e-21/c C m = 3.33564095198152e-30 C m (python).
    EXPECT_NEAR(inUnit(30, "D (Debye)", 1, "C m") / 3.33564095198152e-30, 1.0, 1e-13);
    EXPECT_NEAR(inUnit(30, "D (Debye)", 1, "kC m") / 3.33564095198152e-33, 1.0, 1e-13);
    EXPECT_DOUBLE_EQ(inUnit(30, "D (Debye)", 1, "Fr(anklin) cm"), 1e-18);
    // Energy: 1 t TNT = 4.184e9 J exactly, 1 eV = 1.602176634e-19 J exactly.
    EXPECT_NEAR(inUnit(11, "ton TNT (Trinitrotoluene)", 1, "J = N m = W s = V A s"), 4.184e9, 1e-3);
    EXPECT_NEAR(inUnit(11, "eV", 1, "J = N m = W s = V A s"), 1.602176634e-19, 1e-32);
    // Surface tension: 1 lbf/ft = 0.45359237 * 9.80665 / 0.3048 N/m = 14.5939029372 (python).
    EXPECT_NEAR(inUnit(19, "lbf/ft", 1, "J/m^2 = N/m = kg/s^2"), 14.5939029372, 1e-8);
    // Heat conductivity: 1 W/(m K) = 1e7 erg/s per 100 cm = 1e5 erg/(cm s K).
    EXPECT_DOUBLE_EQ(inUnit(22, "W/(m K)", 1, "erg/(cm s K)"), 1e5);
    // A US gill is 4 US fluid ounces, 118.29411825 cm^3: 1 m^3 = 8453.5056... gills (python).
    EXPECT_NEAR(inUnit(9, "m^3", 1, "gill (US)"), 8453.50567546, 1e-6);
    // A kilogram is 1/0.45359237 lb and a thousandth of that in kilopounds.
    EXPECT_NEAR(inUnit(2, "kg", 1, "lb (pound)"), 2.20462262184878, 1e-13);
    EXPECT_NEAR(inUnit(2, "kg", 1, "klb (kilopound)") * 1000, 2.20462262184878, 1e-13);
    // The temperature factors are all 1: its formulas convert.
    for (int u = 1; u <= 6; ++u)
        EXPECT_EQ(UnitFactors[5][u], 1.0);
}

TEST_F(UnitTables, GasConstantFactorsFollowR)
{
    // R = 8.3144626 J/(mol K) in each unit, computed with mpmath (30 digits).
    const double expected[] = {0, 8.3144626, 8.3144626, 8.3144626e-5, 1.9858753, 8.2057366e-5,
                               8.4783923e-5, 0.84783923, 0.082057366, 83144.626, 62.363598};
    for (int u = 1; u <= 10; ++u)
        EXPECT_NEAR(UnitFactors[34][u] / expected[u], 1.0, 1e-7) << u;
}

TEST_F(UnitTables, FillingAgainGivesTheSameTables)
{
    auto names = UnitNames;
    auto factors = UnitFactors;
    LiesGroessenTabelle();
    EXPECT_EQ(names, UnitNames);
    EXPECT_EQ(factors, UnitFactors);
}
