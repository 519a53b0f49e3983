#!/usr/bin/env python3
"""Writes the expected result lists of tests/calculation/test_result_list.cpp.

Every line is spelt out by hand from the column rules of the result list (an item placed at
column n starts there; numbers carry a blank in front when not negative and one behind), so
that the fixtures do not come from the program's own writer. Run from the repository root:
    python3 tests/tools/make_result_list_fixtures.py
"""
import os

OUT = os.path.join("tests", "fixtures", "result_list")
S = " "


def write(name, lines):
    data = "".join(line + "\r\n" for line in lines).encode("cp1252")
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def header(title, count, batch_file):
    lines = [
        S * 58 + "03-05-2026",
        S * 19 + "ORVA Results of Calculation",
        "",
        "  Substance            : Propane",
        "  Calculation          : " + title,
        "  model                : vdW",
        "  Number of Data Sets  :  " + str(count) + " ",
    ]
    if batch_file:
        lines.append("  Name of Batchfile    : " + batch_file)
    lines += [
        "=" * 70,
        "#" + S * 7 + "T(exp)" + S * 5 + "p(exp)" + S * 6 + "rhoV(exp)" + S * 5 + "rhoL(exp)" + S * 4 + "delta(LV)h(exp)",
        "  phase" + S + "T(calc)" + S * 4 + "p(calc)" + S * 5 + "rhoV(calc)" + S * 4 + "rhoL(calc)" + S * 3
        + "delta(LV)h(calc)",
        S * 8 + "delta T" + S * 4 + "delta p" + S * 5 + "delta rhoV" + S * 4 + "delta rhoL" + S * 3 + "delta(LV)h",
        "-" * 70,
        S * 10 + "K" + S * 9 + "kPa" + S * 11 + "kg/m^3" + S * 8 + "kg/m^3" + S * 6 + "kJ/kmol",
        "=" * 70,
    ]
    return lines


def deviations_list():
    lines = header(" T, rho(V)  => p", 3, "C:\\DATA\\PROPANE.BAQ")
    lines += [
        # row 1: T 100 -> 112 (12 %), p 1000 -> 1005 (0.5 %)
        " 1 " + S * 5 + " 100 " + S * 6 + " 1000 " + S * 6 + " 0 " + S * 11 + " 0 " + S * 11 + " 0 ",
        S * 3 + " V " + S * 2 + " 112 " + S * 6 + " 1005 ",
        S * 8 + " 12 " + S * 7 + " 5 ",
        S * 8 + "(12. %)" + S * 4 + "(.5 %)",
        "-" * 70,
        # row 2 not calculated; row 3: rhoV 10 -> 60 (500 %), rhoL 100 -> 700 (600 %), dhv 2.5 -> 2
        " 3 " + S * 5 + " 300 " + S * 6 + " 3000 " + S * 6 + " 10 " + S * 10 + " 100 " + S * 9 + " 0 ",
        S * 3 + "V+L" + S * 25 + " 60 " + S * 10 + " 700 " + S * 9 + " 2 ",
        S * 31 + " 50 " + S * 10 + " 600 ",
        S * 31 + "(dev.> 500%!)" + S + "(dev.> 500%!)",
        "=" * 70,
        "arithmet. mean of ABS(%-deviations):",
        S * 8 + " 12 %" + S * 6 + " .5 %" + S * 7 + "(dev.> 500%!)" + S + "(dev.> 500%!)" + S + S * 13,
        "\n\n",
    ]
    write("deviations.LST", lines)


def functions_list():
    lines = header(" thermodynamic functions Fu(T) (GLOBAL calculation)", 1, "")
    lines += [
        " 1 " + S * 5 + " 300 " + S * 6 + " 100 " + S * 7 + " 0 " + S * 11 + " 0 " + S * 11 + " 0 ",
        S * 3 + " V ",
        S * 8 + " Enthalpy        h/kJ/kmol     =" + " 12345.5 ",
        S * 8 + " Entropy         s/kJ/(kmol*K) =" + " 170.25 ",
        S * 8 + " Gibbs Enthalpy  g/kJ/kmol     =" + "-38730 ",
        S * 8 + " Exergy of H     e/kJ/kmol     =" + " 1.5 ",
        S * 8 + " Exergy of U     e/kJ/kmol     =" + "-.25 ",
    ]
    write("functions.LST", lines)


def second_section_list():
    lines = header(" T, p => rho", 1, "")
    lines += [
        " 1 " + S * 5 + " 300 " + S * 6 + " 100 " + S * 7 + " 0 " + S * 11 + " 0 " + S * 11 + " 0 ",
        S * 3 + " V " + S * 25 + " 2 ",
        "=" * 70,
        "arithmet. mean of ABS(%-deviations):",
        # 13 blanks at column 9 reach column 21, past the column of p: each of the first three
        # columns starts a line of its own
        S * 8 + S * 13,
        S * 19 + S * 13,
        S * 31 + S * 13 + S + S * 13 + S + S * 13,
        "\n\n",
        "\n\n\n",
        "T -, p -, v - derivatives and thermodynamic functions",
        "\u00c4" * 53,
        "",
        "-" * 70,
        S * 25 + "L-phase" + S * 19 + "V-phase",
        "-" * 70,
        "for data set 1 ",
        "T/K = 300 " + S * 7 + "p/kPa = 100 " + S * 6 + "v/m^3/kmol = 24.5 ",
    ]
    groups = [
        [(" (dp/dV) at T ", 100), (" (dp/dT) at v ", 101), (" (dV/dp) at T ", 102), (" (dV/dT) at p ", 103),
         (" (dT/dV) at p ", 104), (" (dT/dp) at v ", 105), ("       d2p/dV2", 107), ("       d2V/dT2", 110),
         ("       d2T/dV2", 111)],
        [(" (dT/dp) at H ", 119), (" cp/kJ/kmol/K ", 121), (" cv/kJ/kmol/K ", 120), ("     ln (phi*)", 112),
         ("    dln phi/dT", 113), ("  d2ln phi/dT2", 114), ("   (s-s_idG)/R", 115), ("   (h-h_idG)/R", 116),
         ("   (g-g_idG)/R", 117), (" (cp-cp_idG)/R", 118)],
        [(" alpha/(1/K)  ", 123), ("   chi/(1/kPa)", 124), ("  beta/(1/K)  ", 125)],
    ]
    for g, group in enumerate(groups):
        for label, value in group:
            assert len(label) == 14
            lines.append(S * 4 + label + ": " + S * 27 + " " + str(value) + " ")
        lines.append("=" * 70 if g == 2 else "-" * 70)
    write("second_section.LST", lines)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    deviations_list()
    functions_list()
    second_section_list()
