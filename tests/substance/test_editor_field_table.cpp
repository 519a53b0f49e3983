// The substance editor's field table, loading and apply, without a window.
#include "RecordingUi.h"
#include "engine/ProgramData.h"
#include "engine/Substance.h"
#include "common/ShellData.h"
#include "substance/ApplyEditedData.h"
#include "substance/AugustThompson.h"
#include "substance/EditorFieldTable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Argon with a low-pressure Antoine block and polynomial heat-capacity constants; what is not set
// here stays at its default and shows as missing. Formula and CasNo are padded to 12 characters,
// the width that applying the texts restores.
SubstanceRecord SampleRecord()
{
    SubstanceRecord s;
    s.Name = "Argon";
    s.Formula = "Ar          ";
    s.CasNo = "7440-37-1   ";
    s.Structure = "Ar";
    s.M = 39.948f;
    s.Tb = 87.302f;
    // 1E-37 marks a real zero. A plain 0 means that no value is given and shows as "<>", so the
    // two must not be exchanged.
    s.DHf = 1E-37f;
    s.Tc = 150.86;
    s.Pc = 4898;
    s.RhoC = 0.5; // a value below 1 shows no leading 0
    // The last two numbers are the temperature limits. The lower one, 83, turns up in box 11, and
    // as a 16-bit limit it holds whole kelvins.
    s.AntoineLo = {5.74141f, 304.227f, 267.32f, 83, 94};
    s.CpIdPoly.C = {20.786f, 0, 0, 0, 0};
    s.CpIdPoly.TLo = 100;
    s.CpIdPoly.THi = 1000;
    return s;
}

// The link between boxes and frames is kept twice, as a frame index in each box and as a
// first-to-last range in each frame. A box moved in one of them but not in the other fails here.
TEST(EditorFieldTable, EveryBoxHasItsFrameAndTheFramesCoverTheBoxes)
{
    for (int i = 0; i < EditorBoxCount; ++i) {
        const EditorFrame& frame = EditorFrames()[EditorFieldOf(i).frame];
        if (frame.page < 0)
            continue; // the four boxes above the pages
        EXPECT_TRUE(i >= frame.first && i <= frame.last) << i;
    }
    EXPECT_STREQ(EditorFieldOf(5).label, "p(cr) /kPa");
    EXPECT_EQ(EditorFieldOf(37).help, 1590);
    EXPECT_EQ(EditorFieldOf(107).kind, FieldKind::Double);
    // The locked boxes form the ranges 46 to 50 and 86 to 107. These checks take the ends of both
    // ranges and the neighbours just outside them.
    EXPECT_TRUE(IsLockedBox(46) && IsLockedBox(50) && IsLockedBox(86) && IsLockedBox(107));
    EXPECT_FALSE(IsLockedBox(45) || IsLockedBox(51) || IsLockedBox(85) || IsLockedBox(108));
}

// Positive numbers carry a leading blank in the place of the sign and drop the 0 before the point,
// so 0.5 becomes " .5". Text boxes lose their padding: the stored "7440-37-1   " shows without its
// three blanks.
TEST(EditorFieldTable, LoadShowsMissingValuesZeroMarkersAndTheGeneralStyle)
{
    const EditorTexts dd = LoadEditorTexts(SampleRecord(), {});
    EXPECT_EQ(dd[0], " 39.948");
    EXPECT_EQ(dd[2], "<>");      // no triple point
    EXPECT_EQ(dd[44], " 0");     // the zero marker
    EXPECT_EQ(dd[6], " .5");
    EXPECT_EQ(dd[4], " 150.86");
    EXPECT_EQ(dd[11], " 83");
    EXPECT_EQ(dd[96], " 150.86"); // the correlated blocks end at Tc
    EXPECT_EQ(dd[95], "<>");
    EXPECT_EQ(dd[48], "<>");     // no Thompson constants given
    EXPECT_EQ(dd[123], " 0");    // outside the convention
    EXPECT_EQ(dd[127], "");
    EXPECT_EQ(dd[84], "Ar");
    EXPECT_EQ(dd[85], "7440-37-1");
}

// A Single keeps 7 significant digits, so 12345678 rounds to 1.234568E+07. The change to exponent
// form at the small end lies between 1E-4, still written out, and 1E-5.
TEST(EditorFieldTable, NumberTextsOfTheKinds)
{
    EXPECT_EQ(EditorNumberText(-0.25, FieldKind::Single), "-.25");
    EXPECT_EQ(EditorNumberText(1E-4, FieldKind::Single), " .0001");
    EXPECT_EQ(EditorNumberText(1E-5, FieldKind::Single), " 1E-05");
    EXPECT_EQ(EditorNumberText(12345678, FieldKind::Single), " 1.234568E+07");
    EXPECT_EQ(EditorNumberText(647.096, FieldKind::Double), " 647.096");
    EXPECT_EQ(EditorNumberText(-32768, FieldKind::Limit), "-32768");
}

// Sign, every significant digit (7 of a Single, 15 of a Double), point, and the exponent of
// the smallest numbers; the 16-bit limits' most negative value.
TEST(EditorFieldTable, LongestTextsOfTheKindsSetTheBoxWidths)
{
    EXPECT_EQ(LongestEditorText(FieldKind::Single), "-8.888888E-38");
    EXPECT_EQ(LongestEditorText(FieldKind::DoubleAsSingle), "-8.888888E-38");
    EXPECT_EQ(LongestEditorText(FieldKind::Double), "-8.88888888888888E-308");
    EXPECT_EQ(LongestEditorText(FieldKind::Limit), "-32768");
    EXPECT_EQ(LongestEditorText(FieldKind::Text), "");
}

TEST(EditorFieldTable, FixedWidthCutsAndPadsByCharacters)
{
    EXPECT_EQ(FixedWidth("C2H6O", 12), "C2H6O       ");
    EXPECT_EQ(FixedWidth("ABCDEFGHIJKLMNO", 12), "ABCDEFGHIJKL");
    // The literal is split because b is a hexadecimal digit and would be read as part of the
    // escape before it. The two bytes of the first letter count as one character, so one blank
    // fills the width of 3 and the result is 4 bytes long.
    EXPECT_EQ(FixedWidth("\xc3\xa4" "b", 3), "\xc3\xa4" "b ");
}

// One box gets the typed text, and the record must then hold the stored value. A null shown leaves
// the rewritten box text unchecked.
struct ApplyCase {
    int box;
    const char* typed;
    double stored;
    const char* shown;
};

class ApplyTexts : public testing::TestWithParam<ApplyCase> {};

// CheckEditedTexts runs first because ApplyEditedTexts expects texts that passed it. The apply
// step works in both directions: it writes the record and also rewrites dd in place, which is why
// both are examined afterwards.
TEST_P(ApplyTexts, StoresAndNormalises)
{
    const ApplyCase c = GetParam();
    SubstanceRecord s = SampleRecord();
    EditorTexts dd = LoadEditorTexts(s, {});
    dd[c.box] = c.typed;
    ASSERT_EQ(CheckEditedTexts(dd).message, "");
    ApplyEditedTexts(dd, s);
    // The slot points at the field as one of three types and leaves the other pointers null. The
    // last branch reads the limit without a test, so a case may only name a numeric box.
    const FieldSlot slot = EditorFieldSlot(s, c.box);
    const double stored = slot.single ? *slot.single : slot.dbl ? *slot.dbl : *slot.limit;
    // Both sides are narrowed to float, since many fields are Singles and cannot hold the double
    // exactly.
    EXPECT_FLOAT_EQ(static_cast<float>(stored), static_cast<float>(c.stored));
    if (c.shown) {
        EXPECT_EQ(dd[c.box], c.shown);
    }
}

// Limits round half to even, so 10.5 gives 10 and 11.5 gives 12. An empty limit becomes "<>", a
// typed 0 becomes the zero marker in the text but 0 in the 16-bit field. In box 44 both 0 and
// blanks store 1E-37. Trailing text is ignored, as in "12 kg", and box 37 keeps only the
// magnitude. Box 123 follows none of the missing-value rules and keeps its text as typed.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ApplyTexts,
    testing::Values(ApplyCase{11, "10.5", 10, nullptr}, ApplyCase{11, "11.5", 12, nullptr},
                    ApplyCase{11, "", 0, "<>"}, ApplyCase{11, "0", 0, "1E-37"},
                    ApplyCase{44, "0", 1E-37, "1E-37"}, ApplyCase{44, "   ", 1E-37, "1E-37"},
                    ApplyCase{0, "2.5E3", 2500, nullptr}, ApplyCase{0, "12 kg", 12, nullptr},
                    ApplyCase{4, "190.564", 190.564, nullptr}, ApplyCase{37, "-350", 350, nullptr},
                    ApplyCase{123, "", 0, ""}, ApplyCase{123, "0", 0, "0"}));

// Box 37 is typed as 0, yet 0.1 is stored because box 35 gives the block a first constant. Box 83
// is a text box, so its "0" stays a name and does not turn into the zero marker.
TEST(ApplyEditedTexts, SinhCoshC2DefaultsWithC0AndTextsKeepTheirWidths)
{
    SubstanceRecord s = SampleRecord();
    EditorTexts dd = LoadEditorTexts(s, {});
    dd[35] = "33";
    dd[37] = "0";
    dd[83] = "0";
    dd[84] = "ABCDEFGHIJKLMNOP";
    ApplyEditedTexts(dd, s);
    EXPECT_FLOAT_EQ(s.CpIdSinh.C[2], 0.1f);
    EXPECT_EQ(s.Name, "0");
    EXPECT_EQ(s.Formula, "ABCDEFGHIJKL");
    // The box showed the number without padding; applying it brings back the 12 characters of the
    // stored field.
    EXPECT_EQ(s.CasNo, "7440-37-1   ");
}

// CheckEditedTexts also edits: a decimal comma becomes a point in dd itself. It reports one box at
// a time, so each bad text is replaced by a good one before the next box is tried.
TEST(CheckEditedTexts, RefusesPastedNonNumbersAndLimitsBeyond16Bits)
{
    EditorTexts dd = LoadEditorTexts(SampleRecord(), {});
    dd[0] = "2,5";
    EXPECT_EQ(CheckEditedTexts(dd).message, "");
    EXPECT_EQ(dd[0], "2.5");
    dd[1] = "abc";
    EXPECT_NE(CheckEditedTexts(dd).message.find("\"abc\""), std::string::npos);
    EXPECT_EQ(CheckEditedTexts(dd).box, 1);
    dd[1] = " 87.3";
    // A 16-bit limit ends at 32767, so 40000 is a valid number that the field cannot hold.
    dd[12] = "40000";
    EXPECT_NE(CheckEditedTexts(dd).message.find("40000"), std::string::npos);
    dd[12] = "-.5";
    EXPECT_EQ(CheckEditedTexts(dd).message, "");
}

// The refused box can differ from the edited one, because some rules compare two boxes. An
// accepted case uses an empty message part, which is found in every message, so there the box
// number -1 decides.
struct PhysicalCase {
    int box;
    const char* typed;
    int refusedBox;     // -1: accepted
    const char* says;   // part of the message
};

class PhysicalValues : public testing::TestWithParam<PhysicalCase> {};

// Argon: M 39.948, Tb 87.302 K, triple point 83.8 K and 68.9061 kPa, T(cr) 150.86 K,
// p(cr) 4898 kPa, omega 0.
TEST_P(PhysicalValues, OnlyPossibleValuesPass)
{
    const PhysicalCase c = GetParam();
    EditorTexts dd = LoadEditorTexts(SampleRecord(), {});
    dd[c.box] = c.typed;
    const EditRefusal refusal = CheckEditedTexts(dd);
    EXPECT_EQ(refusal.box, c.refusedBox);
    EXPECT_NE(refusal.message.find(c.says), std::string::npos) << refusal.message;
}

// The comparisons are strict: a boiling point of 150.86 equal to T(cr) is refused. Lowering T(cr)
// to 85 is reported at box 1, since the boiling point 87.302 is now the value out of range. An
// empty T(cr) counts as missing and passes, while a blank molar mass is read as 0 and refused. Box
// 44 accepts negative numbers.
INSTANTIATE_TEST_SUITE_P(
    Boxes, PhysicalValues,
    testing::Values(
        PhysicalCase{4, "-5", 4, "The box T(cr) /K (Critical data) holds -5, which cannot be physical: the value "
                                 "must be greater than 0."},
        PhysicalCase{5, "0", 5, "p(cr) /kPa (Critical data) holds 0,"},
        PhysicalCase{0, "-39.9", 0, "molar mass /(kg/kmol) holds -39.9,"},
        PhysicalCase{0, "  ", 0, "molar mass /(kg/kmol) holds 0,"},
        PhysicalCase{6, "-1", 6, "rho(cr)"}, PhysicalCase{1, "0", 1, "normal boiling T/K holds 0"},
        PhysicalCase{2, "-83.8", 2, "triple point T/K"}, PhysicalCase{3, "0", 3, "triple-point pressure"},
        PhysicalCase{7, "-1", 7, "the acentric factor must be greater than -1."},
        PhysicalCase{1, "150.86", 1, "must be below T(cr) /K (Critical data) = 150.86."},
        PhysicalCase{2, "151", 2, "triple point T/K holds 151"},
        PhysicalCase{3, "5000", 3, "must be below p(cr) /kPa (Critical data) = 4898."},
        PhysicalCase{4, "85", 1, "normal boiling T/K holds 87.302"},
        PhysicalCase{7, "-0.39", -1, ""}, PhysicalCase{4, "", -1, ""}, PhysicalCase{4, "<>", -1, ""},
        PhysicalCase{2, "", -1, ""}, PhysicalCase{4, "1e308", -1, ""}, PhysicalCase{44, "-500", -1, ""}));

// The refusal has to come before the first write, so the record keeps its old critical temperature
// although only one text is bad.
TEST(ApplyEditedData, RefusedTextChangesNothingAndSaysWhy)
{
    RecordingUi ui;
    CurSubstance = SampleRecord();
    EditorTexts dd = LoadEditorTexts(CurSubstance, {});
    dd[4] = "hot";
    EXPECT_FALSE(ApplyEditedData(dd));
    EXPECT_DOUBLE_EQ(CurSubstance.Tc, 150.86);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
}

TEST(ApplyEditedData, DerivesCodesAndFlagsFromTheAppliedData)
{
    RecordingUi ui;
    CurSubstance = SampleRecord();
    // These globals outlive a test, so each one that the apply step reads or changes gets a known
    // start value.
    EosNo = 0;
    VpEqNo = 0;
    VpEqCode = "000";
    DhvMethod = 4;
    DataChanged = false;
    EditorTexts dd = LoadEditorTexts(CurSubstance, {});
    // Boxes 13, 16 and 17 are the first constant and the limits of the second block, 95 to 150 K,
    // which follows on the first block's 83 to 94 K.
    dd[13] = "6";   // a high-pressure Antoine block besides the low-pressure one
    dd[16] = "95";
    dd[17] = "150";
    dd[44] = "0";
    ASSERT_TRUE(ApplyEditedData(dd));
    // No equation was chosen, so the first one the data offer is taken: the low-pressure Antoine
    // equation, whose code is ALP.
    EXPECT_EQ(VpEqCode, "ALP");
    // Method 4 needs a Watson reference value, which the sample does not have. The selection falls
    // back to method 2, which T(cr) and p(cr) alone allow.
    EXPECT_EQ(DhvMethod, 2);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_TRUE(DataChanged);
    EXPECT_TRUE(CpAvailable[0]);
    EXPECT_FALSE(CpAvailable[1]);
    // ApplyEditedTexts alone would leave "1E-37" here. The full apply brings the texts back to the
    // display style, where the marker reads " 0".
    EXPECT_EQ(dd[44], " 0");
    EXPECT_FALSE(ui.menuItems["mnu2D"]);
    EXPECT_TRUE(ui.menuItems["mnuModel"]);
    // The August line through (Tb, 101.325 kPa) and (Tc, pc)
    EXPECT_NEAR(CurSubstance.August.A + CurSubstance.August.B / 87.302, std::log(101.325), 1e-4);
}

// Reference values from tests/tools/editor_check_values.py (double precision) for water:
// Tb 373.15 K, Tc 647.1 K, pc 22064 kPa.
TEST(Correlations, AugustAndThompsonForWater)
{
    AugustPair august;
    ASSERT_TRUE(CorrelateAugust(373.15f, 647.1f, 22064, august));
    EXPECT_NEAR(august.A, 17.334443, 2e-5);
    EXPECT_NEAR(august.B, -4745.0165, 2e-3);
    ThompsonAntoine antoine;
    ASSERT_TRUE(CorrelateThompsonAntoine(373.15f, 647.1f, 22064, antoine));
    EXPECT_NEAR(antoine.A, 7.0768021, 1e-5);
    EXPECT_NEAR(antoine.B, 1624.0227, 2e-2);
    EXPECT_NEAR(antoine.C, 220.2515, 1e-4);
    // This form uses the decimal logarithm and degrees Celsius, while the August line uses the
    // natural logarithm and kelvins. At the boiling point it gives 7.0768 - 1624.02 / 320.25 =
    // 2.0057, the logarithm of 101.325 kPa.
    EXPECT_NEAR(antoine.A - antoine.B / (373.15 - 273.15 + antoine.C), std::log10(101.325), 1e-5);
}

// The August function treats a missing input as success and clears the pair, which starts at 1 to
// make that visible. Two equal temperatures leave no slope to compute and return false. The
// Thompson function returns false in both situations.
TEST(Correlations, MissingOrDegenerateInputs)
{
    AugustPair august{1, 1};
    EXPECT_TRUE(CorrelateAugust(0, 647.1f, 22064, august));
    EXPECT_EQ(august.A, 0);
    EXPECT_EQ(august.B, 0);
    EXPECT_FALSE(CorrelateAugust(400, 400, 5000, august));
    ThompsonAntoine antoine;
    EXPECT_FALSE(CorrelateThompsonAntoine(373.15f, 647.1f, 0, antoine));
    EXPECT_FALSE(CorrelateThompsonAntoine(400, 400, 5000, antoine));
    ASSERT_TRUE(CorrelateThompsonAntoine(100, 150, 5000, antoine));
    // C follows from the boiling point alone as 291.15 - 0.19 Tb: 19 is subtracted for 100 K, and
    // 70.8985 for water at 373.15 K, which gives the 220.2515 above.
    EXPECT_NEAR(antoine.C, 291.15 - 19, 1e-4);
}

} // namespace
