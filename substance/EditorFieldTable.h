// The substance editor's record map: its 131 text boxes DD(0)..DD(130), the frame, page,
// label, value kind and help context of each, the field of a substance record behind it,
// and the texts the boxes show when the editor loads.
//
// Display style: Str (" .5", "-.25", " 1E-37"), 7 significant digits for Singles, 15 for
// Doubles, all digits for the 16-bit validity limits. In the boxes 0..122 a missing value
// (0) shows "<>" and the zero marker 1E-37 (a typed zero) shows " 0".
#pragma once

#include "engine/Substance.h"

#include <array>
#include <cstdint>
#include <string>

constexpr int EditorBoxCount = 131;
using EditorTexts = std::array<std::string, EditorBoxCount>;

// The number stored for a value the user typed as 0: it computes as zero but is not "no value".
constexpr float ZeroMarker = 1E-37f;

enum class FieldKind { Single, Double, DoubleAsSingle, Limit, Text, None };

struct EditorField {
    int frame = 0;           // index into EditorFrames()
    const char* label = "";
    FieldKind kind = FieldKind::None;
    int help = 0;            // help context of the F1 key
};

struct EditorFrame {
    const char* name;        // control name, e.g. "frapLV(5)"
    int page;                // 0..5, -1 above the pages
    const char* caption;
    int first, last;         // box indexes (the solid-density frame holds the hidden box 127)
};

// Page captions in tab order.
const std::array<const char*, 6>& EditorPages();
const std::array<EditorFrame, 21>& EditorFrames();
const EditorField& EditorFieldOf(int index);

// Boxes in the missing-value convention (numeric, 0..122) and locked (computed) boxes.
bool InMissingValueConvention(int index);
bool IsLockedBox(int index);
// Numeric boxes the key filter guards (0..82) and those the apply step reads back.
bool IsFilteredBox(int index);
bool IsAppliedBox(int index);

// Where a box's value lives in a record; exactly one pointer is set (none for 46..50, 127).
struct FieldSlot {
    float* single = nullptr;
    double* dbl = nullptr;
    int16_t* limit = nullptr;
    std::string* text = nullptr;
    int width = 0;           // fixed width of a text field, 0 for none
};
FieldSlot EditorFieldSlot(SubstanceRecord& s, int index);

// A box value as text in the display style of its kind.
std::string EditorNumberText(double value, FieldKind kind);
// The longest text a numeric box of kind shows (sign, every digit, point and exponent), by
// which the box is as wide as its values need; empty for the text boxes.
std::string LongestEditorText(FieldKind kind);
// A box text read as the apply step reads it: the leading number, "." as decimal point,
// blanks skipped; "<>", "" and text without a leading number give 0.
double EditorBoxValue(const std::string& text);

// "<>" for a value of 0, " 0" for the zero marker, over the boxes 0..122.
void ApplyMissingValueConvention(EditorTexts& dd);

// Antoine constants correlated by Thompson, shown in the boxes 48..50 (window-held).
struct ThompsonAntoine {
    float A = 0, B = 0, C = 0;
};

// The texts of all boxes for substance s: every numeric box by the table, the August pair
// as stored, the Thompson triple, the two correlated Frost-Kalkwarf blocks with Tc as their
// upper limit, the missing-value convention, then the trimmed texts of name, formula, CAS
// number and structure. Box 127 stays empty.
EditorTexts LoadEditorTexts(const SubstanceRecord& s, const ThompsonAntoine& thompson);

// Cut or pad text with blanks to width characters (a fixed-width record field).
std::string FixedWidth(const std::string& text, int width);
std::string Trimmed(const std::string& text);

// Type label of the liquid (first box 108) or solid (115) heat-capacity frame from its
// boxes C0, C2, C4, TLo, THi: "" without both limits, "function type DIPPR" when |C2|
// reaches cpFormLimit, else "polynomial type 1" (|C4| < 10) or "polynomial type 2" when C0
// is not 0.
std::string HeatCapacityTypeLabel(const EditorTexts& dd, int firstBox, float cpFormLimit);
