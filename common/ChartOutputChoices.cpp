/*
 * Turns the output choices for a chart into values for saving and printing: a format code becomes
 * a save dialog and a file name, and four centimetre texts become pixels on the page.
 * ImageFileNameOf compares the chosen name with the suffix ImageFileDialogOf gives for each entry
 * of ImageFileChoices, so a new format needs both a list entry and a case there. PrintFieldRect
 * derives the scale from the resolution and leaves the arithmetic to PlacePrint.
 */
#include "common/ChartOutputChoices.h"

#include "engine/NumberFormat.h"

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr double TwipsPerInch = 1440;
constexpr double TwipsPerCentimetre = 567;
constexpr double UnprintableBorder = 0.5; // cm taken off left and top

// 0 for a value beyond the whole numbers a page can take.
int PrinterPixels(double centimetres, double twipsPerPixel)
{
    // At 2.4 twips per pixel (600 dots per inch), 2 cm are 1134 twips or 472.5 pixels, which round
    // to the even 472.
    const double twips = centimetres * TwipsPerCentimetre;
    bool overflow = false;
    const float pixels = CSng(twips / twipsPerPixel, overflow);
    const int whole = overflow ? 0 : CLng(pixels, overflow);
    return overflow ? 0 : whole;
}

} // namespace

const std::vector<ImageChoice>& ClipboardChoices()
{
    static const std::vector<ImageChoice> choices{{"Bitmap Image", ImageCode::Bitmap},
                                                  {"Vector Image", ImageCode::Vector}};
    return choices;
}

const std::vector<ImageChoice>& ImageFileChoices()
{
    static const std::vector<ImageChoice> choices{{"Bitmap (.BMP)", ImageCode::Bitmap},
                                                  {"PNG (.PNG)", ImageCode::Png},
                                                  {"Scalable Vector Graphics (.SVG)", ImageCode::Vector},
                                                  {"Portable Document Format (.PDF)", ImageCode::Pdf}};
    return choices;
}

ImageFileDialog ImageFileDialogOf(int code)
{
    switch (code) {
    case ImageCode::Bitmap:
        return {QStringLiteral("BMP"), QStringLiteral("Bitmap file (*.BMP *.bmp)"), PictureFormat::Bmp};
    case ImageCode::Png:
        return {QStringLiteral("PNG"), QStringLiteral("PNG file (*.PNG *.png)"), PictureFormat::Png};
    case ImageCode::Pdf:
        return {QStringLiteral("PDF"), QStringLiteral("Portable Document Format (*.PDF *.pdf)"), PictureFormat::Pdf};
    // Takes ImageCode::Vector and also a code without a case of its own.
    default:
        return {QStringLiteral("SVG"), QStringLiteral("Scalable Vector Graphics (*.SVG *.svg)"), PictureFormat::Svg};
    }
}

ImageFileName ImageFileNameOf(const std::string& chosen, int chosenCode)
{
    // Only the part after the last dot counts: with the PNG code, plot.v2 becomes plot.v2.PNG,
    // while plot.pdf keeps its name and switches the code to Pdf.
    const QString suffix = QFileInfo(QString::fromStdString(chosen)).suffix();
    for (const ImageChoice& choice : ImageFileChoices())
        if (suffix.compare(ImageFileDialogOf(choice.code).suffix, Qt::CaseInsensitive) == 0)
            return {chosen, choice.code};
    return {chosen + "." + ImageFileDialogOf(chosenCode).suffix.toStdString(), chosenCode};
}

PrintPlacement PlacePrint(const PrintFieldTexts& fields, double twipsPerPixelX, double twipsPerPixelY)
{
    PrintPlacement place;
    // The border comes off before the conversion, so a field below 0.5 gives a negative position.
    place.top = PrinterPixels(Val(fields.top) - UnprintableBorder, twipsPerPixelY);
    place.left = PrinterPixels(Val(fields.left) - UnprintableBorder, twipsPerPixelX);
    place.width = PrinterPixels(Val(fields.width), twipsPerPixelX);
    place.height = PrinterPixels(Val(fields.height), twipsPerPixelY);
    return place;
}

QRect PrintFieldRect(const PrintFieldTexts& fields, int printerResolution)
{
    // A resolution of 0 or less counts as 1, which keeps the division valid.
    const double twipsPerPixel = TwipsPerInch / std::max(printerResolution, 1);
    const PrintPlacement place = PlacePrint(fields, twipsPerPixel, twipsPerPixel);
    return {place.left, place.top, place.width, place.height};
}
