/*
 * Ties each editor box number to its label, kind and frame, and to the member of a substance
 * record that holds its value. The box number is the common key: Fields is indexed by it, and
 * EditorFieldSlot maps it to a pointer into the record through a chain of ranges. LoadEditorTexts
 * walks all boxes, formats what each slot points to, adds the Thompson constants, applies the
 * missing-value convention and fills the text boxes last. The tables are constant, so the only
 * data changed are the texts and records that callers pass in.
 */
#include "substance/EditorFieldTable.h"

#include "engine/Cp1252.h"
#include "engine/NumberFormat.h"

#include <cmath>

namespace {

using K = FieldKind;

// These values are row numbers of Frames below, so a row moved there must be renumbered here as
// well.
constexpr int Window = 0, Rahmen4 = 1, Rahmen1 = 2, Frame2 = 3, frapLV1 = 4, frapLV2 = 5, frapLV3 = 6,
              frapLV4 = 7, frapLV5 = 8, frapLV6 = 9, frapLV7 = 10, frapLV8 = 11, Rahmen6_0 = 12,
              Rahmen6_1 = 13, Rahmen5 = 14, Frame3 = 15, Rahmen7 = 16, Frame8 = 17, Rahmen6_2 = 18,
              Rahmen6_3 = 19, Frame2S = 20;

// A row's position is its box number, and no row carries its own index. A row inserted in the
// middle would shift all later boxes away from the ranges in Frames, EditorFieldSlot and the box
// predicates. The K::None row keeps position 127 occupied so that the solid-density limits stay at
// 128 and 129.
const std::array<EditorField, EditorBoxCount> Fields = {{
    {Rahmen4, "molar mass /(kg/kmol)", K::Single, 1310},
    {Rahmen4, "normal boiling T/K", K::Single, 1320},
    {Rahmen4, "triple point T/K ", K::Single, 1330},
    {Rahmen4, "triple-point pressure /kPa ", K::Single, 1330},
    {Rahmen1, "T(cr) /K", K::Double, 1090},
    {Rahmen1, "p(cr) /kPa", K::Double, 1100},
    {Rahmen1, "rho(cr) /(kg/m^3)", K::DoubleAsSingle, 1110},
    {Rahmen1, "omega", K::DoubleAsSingle, 1120},
    {frapLV1, "A", K::Single, 1170},
    {frapLV1, "B", K::Single, 1180},
    {frapLV1, "C", K::Single, 1190},
    {frapLV1, "TLo /K", K::Limit, 1190},
    {frapLV1, "THi /K", K::Limit, 1190},
    {frapLV2, "A", K::Single, 1240},
    {frapLV2, "B", K::Single, 1250},
    {frapLV2, "C", K::Single, 1260},
    {frapLV2, "TLo /K", K::Limit, 1260},
    {frapLV2, "THi /K", K::Limit, 1260},
    {Rahmen5, "A", K::Single, 1450},
    {Rahmen5, "B", K::Single, 1430},
    {Rahmen5, "C", K::Single, 1440},
    {Rahmen5, "D", K::Single, 1460},
    {Rahmen5, "E", K::Single, 1470},
    {Rahmen5, "F", K::Single, 1480},
    {Rahmen5, "G", K::Single, 1490},
    {Rahmen5, "T(cr) /K", K::Single, 1500},
    {Rahmen5, "TLo /K", K::Limit, 1500},
    {Rahmen5, "THi /K", K::Limit, 1500},
    {Rahmen6_0, "C0", K::Single, 1570},
    {Rahmen6_0, "C1", K::Single, 1580},
    {Rahmen6_0, "C2", K::Single, 1590},
    {Rahmen6_0, "C3", K::Single, 1600},
    {Rahmen6_0, "C4", K::Single, 1610},
    {Rahmen6_0, "TLo /K", K::Limit, 1610},
    {Rahmen6_0, "THi /K", K::Limit, 1610},
    {Rahmen6_1, "C0", K::Single, 1570},
    {Rahmen6_1, "C1", K::Single, 1580},
    {Rahmen6_1, "Abs(C2)", K::Single, 1590},
    {Rahmen6_1, "C3", K::Single, 1600},
    {Rahmen6_1, "C4", K::Single, 1610},
    {Rahmen6_1, "TLo /K", K::Limit, 1610},
    {Rahmen6_1, "THi /K", K::Limit, 1610},
    {Rahmen7, "d(LV)h /kJ/kmol", K::Single, 1650},
    {Rahmen7, "T_ref /K", K::Single, 1660},
    {Frame2, "delta(F)h/ ( kJ /kmol) ", K::Single, 1170},
    {Frame2, "delta(F)g/ ( kJ /kmol) ", K::Single, 1180},
    {frapLV5, "A", K::Single, 1650},
    {frapLV5, "B", K::Single, 1660},
    {frapLV8, "A", K::Single, 19030},
    {frapLV8, "B ", K::Single, 19040},
    {frapLV8, "C", K::Single, 19040},
    {frapLV3, "A ", K::Single, 20120},
    {frapLV3, "B ", K::Single, 20130},
    {frapLV3, "C ", K::Single, 20140},
    {frapLV3, "D ", K::Single, 20150},
    {frapLV3, "E", K::Single, 20160},
    {frapLV3, "F ", K::Single, 20170},
    {frapLV3, "G ", K::Single, 20180},
    {frapLV3, "H", K::Single, 20190},
    {frapLV3, "I ", K::Single, 20200},
    {frapLV3, "T(Lo) /K", K::Limit, 20210},
    {frapLV3, "T(Hi) /K", K::Limit, 20220},
    {frapLV4, "A1(1)", K::Single, 19870},
    {frapLV4, "A2(3/2)", K::Single, 19880},
    {frapLV4, "A3(n3)", K::Single, 19890},
    {frapLV4, "Exp n3", K::Single, 19900},
    {frapLV4, "A4(n4)", K::Single, 19910},
    {frapLV4, "Exp n4 ", K::Single, 19920},
    {frapLV4, "A5(n5)", K::Single, 19930},
    {frapLV4, "Exp n5 ", K::Single, 19940},
    {frapLV4, "Tcrit/K ", K::Single, 19950},
    {frapLV4, "pcrit/kPa ", K::Single, 19960},
    {frapLV4, "T(Lo)/K", K::Limit, 19970},
    {frapLV4, "T(Hi)/K", K::Limit, 19980},
    {Frame8, "A ", K::Single, 20220},
    {Frame8, "alpha", K::Single, 20130},
    {Frame8, "beta", K::Single, 20140},
    {Frame8, "C", K::Single, 20150},
    {Frame8, "D", K::Single, 20160},
    {Frame8, "E", K::Single, 20220},
    {Frame8, "T(cr)", K::Single, 20170},
    {Frame8, "T(Lo) /K", K::Limit, 20210},
    {Frame8, "T(Hi) /K", K::Limit, 20220},
    {Window, "Name of subst.", K::Text, 1310},
    {Window, "Formula", K::Text, 1310},
    {Window, "CAS-RN", K::Text, 1310},
    {frapLV6, "A ", K::Single, 20120},
    {frapLV6, "B ", K::Single, 20130},
    {frapLV6, "C ", K::Single, 20140},
    {frapLV6, "D ", K::Single, 20150},
    {frapLV6, "E", K::Single, 20160},
    {frapLV6, "F ", K::Single, 20170},
    {frapLV6, "G ", K::Single, 20180},
    {frapLV6, "H", K::Single, 20190},
    {frapLV6, "I ", K::Single, 20200},
    {frapLV6, "T(Lo) /K", K::Limit, 20210},
    {frapLV6, "T(Hi) /K", K::Double, 20220},
    {frapLV7, "A ", K::Single, 20120},
    {frapLV7, "B ", K::Single, 20130},
    {frapLV7, "C ", K::Single, 20140},
    {frapLV7, "D ", K::Single, 20150},
    {frapLV7, "E", K::Single, 20160},
    {frapLV7, "F ", K::Single, 20170},
    {frapLV7, "G ", K::Single, 20180},
    {frapLV7, "H", K::Single, 20190},
    {frapLV7, "I ", K::Single, 20200},
    {frapLV7, "T(Lo) /K", K::Limit, 20210},
    {frapLV7, "T(Hi) /K", K::Double, 20220},
    {Rahmen6_2, "C0", K::Single, 1570},
    {Rahmen6_2, "C1", K::Single, 1580},
    {Rahmen6_2, "C2", K::Single, 1590},
    {Rahmen6_2, "C3", K::Single, 1600},
    {Rahmen6_2, "C4", K::Single, 1610},
    {Rahmen6_2, "TLo /K", K::Limit, 1610},
    {Rahmen6_2, "THi /K", K::Limit, 1610},
    {Rahmen6_3, "C0", K::Single, 1570},
    {Rahmen6_3, "C1", K::Single, 1580},
    {Rahmen6_3, "C2", K::Single, 1590},
    {Rahmen6_3, "C3", K::Single, 1600},
    {Rahmen6_3, "C4", K::Single, 1610},
    {Rahmen6_3, "TLo /K", K::Limit, 1610},
    {Rahmen6_3, "THi /K", K::Limit, 1610},
    {Frame2S, "s / ( kJ/kmol/K) ", K::Single, 1180},
    {Frame3, "A", K::Single, 1450},
    {Frame3, "B", K::Single, 1430},
    {Frame3, "C", K::Single, 1440},
    {Frame3, "D", K::Single, 1460},
    {Frame3, "unsichtbar", K::None, 1470},
    {Frame3, "TLo /K", K::Limit, 1500},
    {Frame3, "THi /K", K::Limit, 1500},
    {Window, "Structure", K::Text, 1310},
}};

// Frame2 holds 44, 45 and 122; the entry Frame2S is the same frame for the box 122.
const std::array<EditorFrame, 21> Frames = {{
    {"", -1, "", 83, 130}, // name, formula, CAS number and structure above the pages
    {"Rahmen4", 0, "", 0, 3},
    {"Rahmen1", 0, "Critical data", 4, 7},
    {"Frame2", 0, "Caloric data", 44, 45},
    {"frapLV(1)", 1, "ANTOINE (lo-press.)", 8, 12},
    {"frapLV(2)", 1, "ANTOINE (hi-press.)", 13, 17},
    {"frapLV(3)", 1, " FROST/KALKWARF ", 51, 61},
    {"frapLV(4)", 1, " WAGNER ", 62, 73},
    {"frapLV(5)", 1, "AUGUST, correlated from T(crit) and normal boiling point", 46, 47},
    {"frapLV(6)", 1, " FROST/KALKWARF ", 86, 96},
    {"frapLV(7)", 1, " FROST/KALKWARF ", 97, 107},
    {"frapLV(8)", 1, "ANTOINE const., correlated according to Thompson", 48, 50},
    {"Rahmen6(0)", 2, " polynomial function ", 28, 34},
    {"Rahmen6(1)", 2, "DIPPR-sinh/cosh function", 35, 41},
    {"Rahmen5", 3, " rhoL(T) ", 18, 27},
    {"Frame3", 3, " rhoS(T) ", 123, 129},
    {"Rahmen7", 4, "WATSON reference point", 42, 43},
    {"Frame8", 4, "delta(LV)h (T)", 74, 82},
    {"Rahmen6(2)", 5, "function cp_L(T)", 108, 114},
    {"Rahmen6(3)", 5, "function cp_S(T)", 115, 121},
    {"Frame2", 0, "Caloric data", 122, 122},
}};

// Indexed by EditorFrame::page; the frame with page -1 has no entry here and must not be looked
// up.
const std::array<const char*, 6> Pages = {"Individual data",
                                          "Vapor pressure",
                                          "Heat capacity, ideal gas",
                                          "Densities rho(T) L and S ",
                                          "Enthalpy of vaporization Fu(T)",
                                          "Heat capacities cp(T) L and S"};

FieldSlot Single(float& v) { return FieldSlot{&v, nullptr, nullptr, nullptr, 0}; }
FieldSlot Dbl(double& v) { return FieldSlot{nullptr, &v, nullptr, nullptr, 0}; }
FieldSlot Limit(int16_t& v) { return FieldSlot{nullptr, nullptr, &v, nullptr, 0}; }
FieldSlot Text(std::string& v, int width) { return FieldSlot{nullptr, nullptr, nullptr, &v, width}; }

// Slot of position k (0-based) within a frame's coefficient list followed by TLo, THi.
template <size_t N>
FieldSlot BlockSlot(const std::array<float*, N>& coefficients, int16_t& tLo, int16_t& tHi, int k)
{
    // With N = 3, k = 0 to 2 are coefficients, 3 is TLo and 4 is THi, so Antoine box 11 (k = 3)
    // gives the lower limit. A larger k would also give THi and a negative one would read before
    // the array, so the caller's ranges must be exact. The coefficient list is temporary, but the
    // slot keeps the address of the record member, not of the list entry.
    if (k < static_cast<int>(N))
        return Single(*coefficients[k]);
    return Limit(k == static_cast<int>(N) ? tLo : tHi);
}

FieldSlot AntoineSlot(AntoineBlock& b, int k) { return BlockSlot<3>({&b.A, &b.B, &b.C}, b.TLo, b.THi, k); }

FieldSlot FrostKalkwarfSlot(FrostKalkwarfBlock& b, int k)
{
    return BlockSlot<9>({&b.A, &b.B, &b.C, &b.D, &b.E, &b.F, &b.G, &b.H, &b.I}, b.TLo, b.THi, k);
}

FieldSlot CpSlot(CpBlock& b, int k)
{
    return BlockSlot<5>({&b.C[0], &b.C[1], &b.C[2], &b.C[3], &b.C[4]}, b.TLo, b.THi, k);
}

} // namespace

const std::array<const char*, 6>& EditorPages() { return Pages; }
// The range of the first row, 83 to 130, also spans boxes of other frames; EditorField::frame
// tells which frame a box belongs to.
const std::array<EditorFrame, 21>& EditorFrames() { return Frames; }
// An index outside the table throws std::out_of_range here, whereas EditorFieldSlot does not check
// its index.
const EditorField& EditorFieldOf(int index) { return Fields.at(index); }

bool InMissingValueConvention(int index)
{
    // Boxes 83 to 85 are left out because they hold text: a name such as Ethane reads as the
    // number 0 and would be replaced by "<>".
    return index >= 0 && index <= 122 && (index < 83 || index > 85);
}

// Covers the August and Thompson constants and the two correlated Frost-Kalkwarf blocks. Boxes 96
// and 107 in the latter point to Tc, the same member as box 4, so reading them back would write
// the critical temperature again from a computed box.
bool IsLockedBox(int index) { return (index >= 46 && index <= 50) || (index >= 86 && index <= 107); }

bool IsFilteredBox(int index) { return index >= 0 && index <= 82; }

bool IsAppliedBox(int index) { return index >= 0 && index < EditorBoxCount && !IsLockedBox(index) && index != 127; }

// The tests run in ascending order and each relies on the earlier ones having returned, so a new
// range must go in at its place. The index must be 0 to 130: a negative one would read before the
// first array, and one above 130 would end at Structure. The slot points into s and is valid only
// while that record lives.
FieldSlot EditorFieldSlot(SubstanceRecord& s, int index)
{
    auto& w = s.Wagner;
    auto& r = s.RhoL;
    auto& d = s.Dhv;
    if (index <= 3)
        return Single(*std::array<float*, 4>{&s.M, &s.Tb, &s.Ttp, &s.Ptp}[index]);
    if (index <= 7)
        return Dbl(*std::array<double*, 4>{&s.Tc, &s.Pc, &s.RhoC, &s.Omega}[index - 4]);
    if (index <= 12)
        return AntoineSlot(s.AntoineLo, index - 8);
    if (index <= 17)
        return AntoineSlot(s.AntoineHi, index - 13);
    if (index <= 27)
        return BlockSlot<8>({&r.A, &r.B, &r.C, &r.D, &r.E, &r.F, &r.G, &r.TcStar}, r.TLo, r.THi, index - 18);
    if (index <= 34)
        return CpSlot(s.CpIdPoly, index - 28);
    if (index <= 41)
        return CpSlot(s.CpIdSinh, index - 35);
    if (index <= 43)
        return Single(s.WatsonRef[index == 42 ? 0 : 1]);
    if (index <= 45)
        return Single(index == 44 ? s.DHf : s.DGf);
    if (index <= 47)
        return Single(index == 46 ? s.August.A : s.August.B);
    // The Thompson constants have no member in the record, so boxes 48 to 50 get an empty slot;
    // LoadEditorTexts fills them from its own argument.
    if (index <= 50)
        return {};
    if (index <= 61)
        return FrostKalkwarfSlot(s.FrostKalkwarf, index - 51);
    if (index <= 73)
        return BlockSlot<10>({&w.A1, &w.A2, &w.A3, &w.n3, &w.A4, &w.n4, &w.A5, &w.n5, &w.TcStar, &w.pcStar},
                             w.TLo, w.THi, index - 62);
    if (index <= 82)
        return BlockSlot<7>({&d.A, &d.alpha, &d.beta, &d.C, &d.D, &d.E, &d.TcStar}, d.TLo, d.THi, index - 74);
    if (index == 83)
        return Text(s.Name, 0);
    if (index == 84)
        return Text(s.Formula, 12);
    if (index == 85)
        return Text(s.CasNo, 12);
    // Must come before the two ranges below. Box 96 would otherwise fall into the second block
    // with k = 96 - 97 = -1, and box 107 into the liquid heat capacity with k = 107 - 108 = -1.
    if (index == 96 || index == 107)
        return Dbl(s.Tc);
    // Boxes 86 to 95 give k = 0 to 9, the nine coefficients and TLo; the block's own THi is not
    // reached from a box, as Tc stands in its place.
    if (index <= 95)
        return FrostKalkwarfSlot(s.FrostKalkwarfVdW, index - 86);
    if (index <= 106)
        return FrostKalkwarfSlot(s.FrostKalkwarfRK, index - 97);
    if (index <= 114)
        return CpSlot(s.CpL, index - 108);
    if (index <= 121)
        return CpSlot(s.CpS, index - 115);
    if (index == 122)
        return Single(s.S0);
    // BlockSlot does not fit this frame, because box 127, which has no value, lies between the
    // four coefficients and the limits.
    if (index <= 126)
        return Single(s.RhoS.V[index - 123]);
    if (index == 127)
        return {};
    if (index <= 129)
        return Limit(index == 128 ? s.RhoS.TLo : s.RhoS.THi);
    return Text(s.Structure, 107);
}

std::string EditorNumberText(double value, FieldKind kind)
{
    // A Single reaches this function widened to double, and the cast back restores it exactly.
    // DoubleAsSingle also takes the default branch, so rho(cr) and omega are stored as double but
    // shown with the digits of a float. The cast for a limit would drop a fraction.
    switch (kind) {
    case FieldKind::Double:
        return Str(value);
    case FieldKind::Limit:
        return Str(static_cast<long long>(value));
    default:
        return Str(static_cast<float>(value));
    }
}

std::string LongestEditorText(FieldKind kind)
{
    // Both floating-point samples lie just above the smallest normal number of their type, so they
    // keep full precision along with a long negative exponent. Passing them through
    // EditorNumberText keeps the measured text in step with the display style.
    switch (kind) {
    case FieldKind::Double:
        return EditorNumberText(-8.88888888888888e-308, kind);
    case FieldKind::Limit:
        return EditorNumberText(-32768, kind);
    case FieldKind::Text:
    case FieldKind::None:
        return {};
    default:
        return EditorNumberText(-8.888888e-38, kind);
    }
}

double EditorBoxValue(const std::string& text) { return Val(text); }

void ApplyMissingValueConvention(EditorTexts& dd)
{
    for (int i = 0; i <= 122; ++i) {
        if (!InMissingValueConvention(i))
            continue;
        // Comparing the value read from the text, not the stored float, is what makes the marker
        // test work: 1E-37f widened to double differs from the double 1E-37, but its text " 1E-37"
        // reads back as exactly that. Run this once on freshly formatted numbers, because " 0"
        // reads as 0 and a second pass would turn it into "<>".
        const double value = EditorBoxValue(dd[i]);
        if (value == 0)
            dd[i] = "<>";
        else if (value == 1E-37)
            dd[i] = " 0";
    }
}

std::string Trimmed(const std::string& text)
{
    // Only blanks are removed, not tabs or line breaks. A text of blanks alone gives an empty
    // string, and past that check the search from the end is certain to find a character.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string FixedWidth(const std::string& text, int width)
{
    // The cast makes a negative width a huge length, so width must not be below 0.
    return Utf8PadRight(text, static_cast<size_t>(width));
}

EditorTexts LoadEditorTexts(const SubstanceRecord& substance, const ThompsonAntoine& thompson)
{
    // EditorFieldSlot needs a record it can point into for writing, so the constant argument is
    // copied; the copy is only read.
    SubstanceRecord s = substance;
    EditorTexts dd;
    for (int i = 0; i < EditorBoxCount; ++i) {
        const FieldSlot slot = EditorFieldSlot(s, i);
        const FieldKind kind = EditorFieldOf(i).kind;
        if (slot.single)
            dd[i] = EditorNumberText(*slot.single, kind);
        else if (slot.dbl)
            dd[i] = EditorNumberText(*slot.dbl, kind);
        else if (slot.limit)
            dd[i] = EditorNumberText(*slot.limit, kind);
    }
    // These are set before the convention runs, so that a failed Thompson fit, which leaves zeros,
    // shows "<>" in all three boxes.
    dd[48] = EditorNumberText(thompson.A, FieldKind::Single);
    dd[49] = EditorNumberText(thompson.B, FieldKind::Single);
    dd[50] = EditorNumberText(thompson.C, FieldKind::Single);
    ApplyMissingValueConvention(dd);
    // The loop above skips these boxes because their slots carry only a text pointer; these four
    // indexes are the ones for which that pointer is set, so it can be dereferenced without a
    // test.
    for (int i : {83, 84, 85, 130})
        dd[i] = Trimmed(*EditorFieldSlot(s, i).text);
    return dd;
}

std::string HeatCapacityTypeLabel(const EditorTexts& dd, int firstBox, float cpFormLimit)
{
    // Positions count from the frame's first box in the order C0 to C4, TLo, THi, which both
    // heat-capacity frames share. An unfilled box showing "<>" reads as 0, so a missing limit ends
    // in the empty label.
    auto value = [&](int position) { return static_cast<float>(EditorBoxValue(dd[firstBox + position])); };
    const float C0 = value(0), C2 = value(2), C4 = value(4), TLo = value(5), THi = value(6);
    if (!(TLo > 1e-6f && THi > 1e-6f))
        return {};
    // Tested before C0, so a large C2 gives the DIPPR label even when C0 is missing. With limits
    // 200 and 400, C0 = 30 and C2 below cpFormLimit in magnitude, C4 = 0 gives type 1, while C4 =
    // 10 or -10 already gives type 2.
    if (std::fabs(C2) >= cpFormLimit)
        return "function type DIPPR";
    if (C0 == 0)
        return {};
    return std::fabs(C4) < 10 ? "polynomial type 1" : "polynomial type 2";
}
