// What the output pages of the 2D and 3D diagrams offer: the picture formats of their lists
// (ImageFormat codes), the save dialog of each, and the placement of a print from the four
// centimetre fields. No widgets.
#pragma once

#include "common/ChartPictures.h"

#include <QString>

#include <string>
#include <vector>

// Picture-format codes of the output panel (ImageFormat).
namespace ImageCode {
constexpr int Bitmap = 1;
constexpr int Png = 2;
constexpr int Vector = 3; // SVG in a file, SVG beside the image on the clipboard
constexpr int Pdf = 13;
} // namespace ImageCode

struct ImageChoice {
    const char* entry; // the list entry
    int code;
};
// The clipboard's entries ("Vector Image" preselected) and the image file's ("Scalable Vector
// Graphics (.SVG)" preselected).
const std::vector<ImageChoice>& ClipboardChoices();
const std::vector<ImageChoice>& ImageFileChoices();
inline constexpr int PreselectedClipboardEntry = 1;
inline constexpr int PreselectedImageFileEntry = 2;

// The save dialog of an image-file code: default extension ("BMP"), filter matching both
// letter cases, and the file format.
struct ImageFileDialog {
    QString suffix;
    QString filter;
    PictureFormat format;
};
ImageFileDialog ImageFileDialogOf(int code);

// The file a name chosen in the save dialog becomes, and its format code: a name that ends in
// the extension of an image-file entry (any letter case) is written in that entry's format,
// whatever code was chosen; any other name gets the chosen code's extension, so that a
// file's content always matches its extension.
struct ImageFileName {
    std::string path;
    int code = 0;
};
ImageFileName ImageFileNameOf(const std::string& chosen, int chosenCode);

// The print's place on the page in printer pixels from the texts of the four fields (their
// leading numbers in centimetres; a text without one counts 0): left and top less 0.5 cm,
// at twipsPerPixel (1440 / the printer's resolution) in each direction. Each value is the
// product in double precision, the quotient in single precision, rounded half to even.
struct PrintFieldTexts {
    std::string top, left, width, height;
};
struct PrintPlacement {
    int top = 0, left = 0, width = 0, height = 0;
};
PrintPlacement PlacePrint(const PrintFieldTexts& fields, double twipsPerPixelX, double twipsPerPixelY);
// The same as a rectangle, on a printer of this resolution (dots per inch).
QRect PrintFieldRect(const PrintFieldTexts& fields, int printerResolution);

// Print-scaling codes (PrintScaling).
namespace PrintScalingCode {
constexpr int WidthGiven = 2;
constexpr int HeightGiven = 3;
constexpr int A4Portrait = 5;
} // namespace PrintScalingCode
