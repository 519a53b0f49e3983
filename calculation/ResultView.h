// What the batch calculation writes into the result window, kept without any widget: the
// captions, colours, styles, tool tips and visibility of its labels, the texts and colours
// of its two text boxes and the state of two buttons. CalcBatch writes the properties in
// the order the calculation produces them and they stay between calls; the result window
// renders them after each calculation. Nothing here creates a window, so callers that do
// not show one (the iso-value calculator, the curve generator's state search) leave the
// screen alone.
#pragma once

#include <string>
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

struct ViewLabel {
    std::string caption;
    RgbColour colour = Colours::Black;
    bool bold = false;
    int fontSize = 8;
    std::string toolTip;
    bool visible = true;
};

inline ViewLabel LabelWithCaption(std::string caption)
{
    ViewLabel label;
    label.caption = std::move(caption);
    return label;
}

struct ViewTextBox {
    std::string text;
    RgbColour colour = Colours::Black;
    RgbColour background = Colours::White;
};

struct ViewButton {
    bool enabled = true;
    bool visible = true;
    RgbColour background = Colours::ButtonFace;
};

struct ResultView {
    ViewLabel par1 = LabelWithCaption("T =");          // given values or the remark of a missing one
    ViewLabel par2 = LabelWithCaption("P =");
    ViewLabel co1;                  // remark line: the phase state or the type's comment
    ViewTextBox txtco2;             // main result line
    ViewTextBox Liste;              // the report, fixed-pitch font
    ViewLabel lblLphase = LabelWithCaption(" L-phase");
    ViewLabel lblVphase = LabelWithCaption("V-phase");
    ViewLabel lblGleich = LabelWithCaption("identical with");
    ViewButton cmdCEOSDiagnose;     // "Diagnosis of cubic EOS"
    ViewButton cmdInfoSuperCrit;    // "Info Pict."
};

// The result window's model; the window resets it to a default ResultView when it loads.
extern ResultView CalcOutView;
