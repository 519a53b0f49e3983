// The colour and font dialogs of the design pages. Both start from the values of the item
// being designed and hand back nothing when the user closes them without a choice, so the
// caller changes nothing. The font dialog gives a font its text colour too: a colour button
// beside the font list opens the colour dialog.
#pragma once

#include "diagram2d/ChartState.h"

#include <QDialog>

#include <optional>

class QFontDialog;
class QPushButton;
class QWidget;

// The colour dialog started from the preset.
std::optional<ChartColor> PickColor(ChartColor preset, QWidget* parent);

struct FontChoice {
    ChartFont font;
    ChartColor color = ColorBlack;
};

// The font dialog: face, size, bold, italic, underline and strikeout, the text colour, and a
// Help button. The legend and the curve labels take all but the strikeout from it: their
// callers put back the strikeout each had.
class FontColorDialog : public QDialog {
    Q_OBJECT
public:
    FontColorDialog(const FontChoice& start, QWidget* parent);

    FontChoice choice() const;
    QFontDialog* fonts() const { return fonts_; }
    QPushButton* colorButton() const { return colorButton_; }
    void setColor(ChartColor color);

private:
    void chooseColor();

    QFontDialog* fonts_ = nullptr;
    QPushButton* colorButton_ = nullptr;
    ChartColor color_ = ColorBlack;
};

std::optional<FontChoice> PickFont(const FontChoice& start, QWidget* parent);
