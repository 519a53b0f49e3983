/*
 * Copies the literal text lists of this unit, cut or padded to their field widths, into the global
 * string tables. FillModelNameTables hands each list to Fill, which sends every entry through
 * FixedField. The tables hold empty strings until that call, so it must come before the first
 * reader. Position is the only link between a text and its number: reordering a list renames the
 * models.
 */
#include "shell/ModelNames.h"

#include "engine/Cp1252.h"

std::array<std::string, 17> EosNames;
std::array<std::string, 9> VpEqNames;
std::array<std::string, 8> DhvMethodNames;
std::array<std::string, 3> CpIdFormNames;
std::array<std::string, 24> DerivLabels;

namespace {

// Equations 1 and 9 are not assigned; their fields stay blank.
constexpr std::array<const char*, 17> EosTexts = {
    "Idealgas EOS                 ",
    "",
    "CEOS van der Waals",
    "CEOS Berthelot",
    "CEOS Redlich / Kwong",
    "CEOS Soave / Redlich / Kwong",
    "CEOS Peng / Robinson",
    "CEOS Dorak / Qe I   ",
    "CEOS Dorak / Qe II  ",
    "",
    "VIRIAL-EOS manual input",
    "VIRIAL-EOS Van der Waals",
    "VIRIAL-EOS Berthelot",
    "VIRIAL-EOS Redlich / Kwong",
    "VIRIAL-EOS Soave / Redlich / Kwong",
    "VIRIAL-EOS Peng / Robinson  ",
    "VIRIAL-EOS Pitzer / Curl     ",
};

constexpr std::array<const char*, 9> VpEqTexts = {
    "none",
    "Antoine (T < normal boil. T)(KVT equ.)",
    "Antoine (T > normal boil. T)(KVT equ.)",
    "            Frost/Kalkwarf (KVT equ.)",
    "                    Wagner (KVT equ.)",
    "August (correlated)",
    "Fro/Kalk (v.d.Waals correlated)",
    "Fro/Kalk (Redl./Kwong correlated)",
    "Antoine  (Thompson correlated)",
};

// The sixth method's text runs past the field: at 35 characters "using vapor press. equ. +
// Benson's method " ends just after "Benson's ".
constexpr std::array<const char*, 8> DhvMethodTexts = {
    "none",
    "Equation Fu(T)  (KVT equ.)",
    "Chen-correlation",
    "Carruth/Kobayashi correlation",
    "Watson correlation",
    "using vapor press. equ.+ rhoL(T)",
    "using vapor press. equ. + Benson's method ",
    "using CEOS ('GLOBAL calculation')",
};

constexpr std::array<const char*, 3> CpIdFormTexts = {
    "(no equation available)  ",
    "Polynomial approach (KVT equ.)",
    "sinh/cosh approach (KVT equ.)",
};

// Labels 10 and 11 are blank; the report writes its own texts there.
constexpr std::array<const char*, 24> DerivLabelTexts = {
    " (dp/dV) at T", " (dp/dT) at v", " (dV/dp) at T",  " (dV/dT) at p",  " (dT/dV) at p",
    " (dT/dp) at v", " alpha/(1/K)  ", "   chi/(1/kPa)", "  beta/(1/K)  ", "       d2p/dV\u00b2",
    "",              "",              "       d2V/dT\u00b2", "       d2T/dV\u00b2", "     ln (phi*)",
    "    dln phi/dT", "  d2ln phi/dT\u00b2", "   (s-s_idG)/R", "   (h-h_idG)/R", "   (g-g_idG)/R",
    " (cp-cp_idG)/R", " (dT/dp) at H", " cv/kJ/kmol/K ", " cp/kJ/kmol/K ",
};

// N is shared by both arrays, so lists of different length do not compile. Blank entries are
// written as "" because a null pointer cannot become a std::string.
template <std::size_t N>
void Fill(std::array<std::string, N>& table, const std::array<const char*, N>& texts, int width)
{
    for (std::size_t i = 0; i < N; ++i)
        table[i] = FixedField(texts[i], width);
}

} // namespace

std::string FixedField(const std::string& text, int width)
{
    return Utf8PadRight(text, static_cast<std::size_t>(width));
}

void FillModelNameTables()
{
    Fill(EosNames, EosTexts, ModelNameWidth);
    Fill(VpEqNames, VpEqTexts, ModelNameWidth);
    Fill(DhvMethodNames, DhvMethodTexts, ModelNameWidth);
    Fill(CpIdFormNames, CpIdFormTexts, ModelNameWidth);
    Fill(DerivLabels, DerivLabelTexts, DerivLabelWidth);
}
