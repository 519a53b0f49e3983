// What the batch calculation writes into the result window, kept without any widget: the
// captions, colours, styles, tool tips and visibility of its labels, the texts and colours
// of its two text boxes and the state of two buttons. CalcBatch writes the properties in
// the order the calculation produces them and they stay between calls; the result window
// renders them after each calculation. Nothing here creates a window, so callers that do
// not show one (the iso-value calculator, the curve generator's state search) leave the
// screen alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

struct RgbColour {
    int red = 0, green = 0, blue = 0; // red < 0: the system colour of button faces
    bool operator==(const RgbColour&) const = default;
};

namespace Colours {
constexpr RgbColour Black{0, 0, 0};
constexpr RgbColour White{255, 255, 255};
constexpr RgbColour DarkRed{128, 0, 0};     // colour 4 of the 16-colour palette
constexpr RgbColour Red{255, 0, 0};
constexpr RgbColour Highlight{170, 10, 10}; // the phase-state remark
constexpr RgbColour LightGreen{192, 255, 192};
constexpr RgbColour ButtonFace{-1, -1, -1};
} // namespace Colours

// A label. A numeric caption is kept as its number and pattern and written (with the
// locale's decimal separator) only when the caption is read, so that quiet callers, which
// never show the window, do not pay for number texts nobody sees.
class ViewLabel {
public:
    ViewLabel() = default;
    explicit ViewLabel(std::string caption) : caption_(std::move(caption)) {}

    const std::string& caption() const;
    void setCaption(std::string text);
    // prefix, value by the pattern of Format (NumberFormat.h), suffix.
    void setNumberCaption(std::string prefix, double value, std::string_view pattern, std::string suffix = "");

    RgbColour colour = Colours::Black;
    bool bold = false;
    int fontSize = 8;
    std::string toolTip;
    bool visible = true;

private:
    struct PendingNumber {
        std::string prefix;
        double value;
        std::string_view pattern;
        std::string suffix;
    };
    mutable std::string caption_;
    mutable std::optional<PendingNumber> pending_;
};

struct ViewTextBox {
    std::string text;
    bool visible = true;
    RgbColour colour = Colours::Black;
    RgbColour background = Colours::White;
};

struct ViewButton {
    bool enabled = true;
    bool visible = true;
    RgbColour background = Colours::ButtonFace;
};

struct ViewFrame {
    bool visible = true;
};

struct ResultView {
    ViewLabel par1{"T ="};            // given values or the remark of a missing one
    ViewLabel par2{"P ="};
    ViewLabel co1;                    // remark line: the phase state or the type's comment
    ViewTextBox txtco2;               // main result line
    ViewTextBox Liste;                // the report, fixed-pitch font
    ViewLabel lblLphase{" L-phase"};
    ViewLabel lblVphase{"V-phase"};
    ViewLabel lblGleich{"identical with"};
    ViewButton cmdCEOSDiagnose;       // "Diagnosis of cubic EOS"
    ViewButton cmdInfoSuperCrit;      // "Info Pict."
    ViewButton cmdIsoCalc;            // the iso-value calculator
    ViewFrame fraBatchVorgabe;        // "Specificated value(s)": par1 and par2
    ViewFrame fraCalcErweitert;       // "Extended calculation"
    ViewFrame fraProtokoll;           // the protocol frame
};

// The result window's model; the window resets it to a default ResultView when it loads.
extern ResultView CalcOutView;
