// The output page of the 2D design dialog (the picture to the clipboard, an image file or the
// printer) and the curve page's export of one curve as a point file or clipboard text.
#include "diagram2d_design/frmQGraph2D_Gestaltung.h"

#include "common/ChartOutputChoices.h"
#include "common/FileDialogs.h"
#include "common/ShellData.h"
#include "diagram2d/ChartModel.h"
#include "diagram2d/ChartPicture.h"
#include "diagram2d/Graph2DOutputState.h"
#include "diagram2d/SlotTabs.h"
#include "diagram2d/XYFileText.h"
#include "diagram2d/frmQGraph2D.h"
#include "engine/NumberFormat.h"
#include "engine/ProgramData.h"
#include "engine/UserInterface.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr double UnprintableMillimetres = 5;
std::string LastImageFile; // start of the next image-file dialog
QString LastPrintFile;     // the output file of the last print, offered by the next one

const char* const NoRoomOnThePage = "The borders, width and height put the diagram off the page:\r\n"
                                    "nothing of it would be printed.\r\n\r\n"
                                    "Please correct \"Border Left\", \"Border Top\", \"Width\" or \"Height\".";

// The points of curve n as a point file holds them, in elements 1.. : a hole is a gap of the
// curve, not a point, and is left out. "" or the refusal of a point no file can hold.
std::string CurveFilePoints(const ChartSeries& curve, int n, std::vector<XYPoint>& points)
{
    // Element 0 is a placeholder that keeps the points 1-based: a curve of 5 points with one hole
    // ends with 5 elements, of which 4 are points.
    points.assign(1, XYPoint{});
    for (int i = 1; i <= curve.pointCount(); ++i) {
        const ChartPoint p{curve.x(i), curve.y(i)};
        if (!IsDrawablePoint(p))
            continue;
        // Each coordinate has its own flag, so the refusal can quote the value concerned; when
        // both lie beyond the range, x is quoted.
        bool xBeyond = false, yBeyond = false;
        const float x = CSng(p.x, xBeyond), y = CSng(p.y, yBeyond);
        // One such point refuses the whole curve; the caller must then not use points, which holds
        // only those before it.
        if (xBeyond || yBeyond)
            return "Curve " + std::to_string(n) + ", point " + std::to_string(i) + ": the value"
                + Str(xBeyond ? p.x : p.y) + " lies beyond the range of a *.XY file.\r\nNothing was written.";
        points.push_back({x, y, 0, 0});
    }
    return {};
}

} // namespace

void frmQGraph2D_Gestaltung::connectOutputControls()
{
    connect(cmbGraphFormat, &QComboBox::currentIndexChanged, this, [this] { cmbGraphFormat_Click(); });
    // A switch between the two buttons toggles both, one off and one on; only the one turned on is
    // acted upon.
    for (int index : {3, 4})
        connect(optSM[index], &QRadioButton::toggled, this, [this, index](bool on) {
            if (on)
                optSM_Click(index);
        });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdSaveCurveAsXY, &QPushButton::clicked, this, [this] { cmdSaveCurveAsXY_Click(); });
    connect(cmdClipboard, &QPushButton::clicked, this, [this] { cmdClipboard_Click(); });
}

void frmQGraph2D_Gestaltung::cmbGraphFormat_Click()
{
    // A list without a selection has index -1; the last format then stays.
    if (cmbGraphFormat->currentIndex() >= 0)
        ImageFormat = cmbGraphFormat->currentData().toInt();
}

void frmQGraph2D_Gestaltung::optSM_Click(int index)
{
    if (index != 3 && index != 4)
        return;
    // Only the box of the given side can be typed into: index 4 enables the width and disables the
    // height, index 3 the reverse.
    const bool widthGiven = index == 4;
    PrintScalingMode = widthGiven ? PrintScalingCode::WidthGiven : PrintScalingCode::HeightGiven;
    txtWidth_in_cm->setEnabled(widthGiven);
    findChild<QLabel*>(QStringLiteral("Label8"))->setEnabled(widthGiven);
    txtHeight_in_cm->setEnabled(!widthGiven);
    findChild<QLabel*>(QStringLiteral("Label9"))->setEnabled(!widthGiven);
}

// The image-file code is read, never rewritten: a second "Execute" uses what the list shows.
void frmQGraph2D_Gestaltung::cmdPrint_Click()
{
    // Runs ahead of every return, so the design dialog is gone whatever the outcome of the output.
    FormGST_Hide(true);
    if (!Graph2D)
        return;
    Chart2DView& view = *Graph2D->Chart2D1;
    // OutputTarget picks the way: 3 prints, 2 writes an image file, 1 fills the clipboard; another
    // value does nothing more.
    if (OutputTarget == 3) {
        QPrinter printer(QPrinter::HighResolution);
        // The boxes count from the paper's edge less the 0.5 cm a printer cannot reach.
        printer.setPageMargins(QMarginsF(UnprintableMillimetres, UnprintableMillimetres, UnprintableMillimetres,
                                         UnprintableMillimetres),
                               QPageLayout::Millimeter);
        // An empty name means that the print goes to a printer and not to a file.
        printer.setOutputFileName(LastPrintFile);
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // Kept before the page is checked, so that a refused print still offers the same file the
        // next time.
        LastPrintFile = printer.outputFileName();
        // The texts go in as top, left, width, height. The resolution is read after the dialog,
        // where the user may have picked another printer.
        const QRect given = PrintFieldRect({txtTop_in_cm->text().toStdString(), txtLeft_in_cm->text().toStdString(),
                                            txtWidth_in_cm->text().toStdString(), txtHeight_in_cm->text().toStdString()},
                                           printer.resolution());
        if (!ChartLandsOnPage(view, printer, PrintScalingMode, given)) {
            Ui().message(NoRoomOnThePage, "Print", MsgIcon::Exclamation);
            return;
        }
        PrintChart(view, printer, PrintScalingMode, given);
    } else if (OutputTarget == 2) {
        const ImageFileName file = ChooseImageFile(LastImageFile, ImageFormat);
        if (file.path.empty())
            return;
        // Remembered even when the save then fails, so the next dialog starts from it.
        LastImageFile = file.path;
        // A changed index fires cmbGraphFormat_Click, which sets ImageFormat from the new entry; a
        // code not in the list gives index -1 and leaves ImageFormat as it is.
        cmbGraphFormat->setCurrentIndex(cmbGraphFormat->findData(file.code)); // the format written
        std::string error;
        if (!SaveChartPicture(view, file.path, ImageFileDialogOf(file.code).format, error))
            Ui().message(error, "ERROR", MsgIcon::Critical);
    } else if (OutputTarget == 1) {
        CopyChartToClipboard(view, ImageFormat == ImageCode::Bitmap ? ClipboardPicture::Bitmap : ClipboardPicture::Vector);
    }
}

void frmQGraph2D_Gestaltung::cmdSaveCurveAsXY_Click()
{
    if (!Graph2D)
        return;
    const int n = tabKurven->selectedSlot();
    std::vector<XYPoint> points;
    // The curve is checked before a file name is asked for, so a refused curve leaves the
    // remembered path alone.
    if (const std::string refusal = CurveFilePoints(Graph2D->Chart2D1->chart().series(1, n), n, points);
        !refusal.empty()) {
        Ui().message(refusal, "Execution not possible", MsgIcon::Critical);
        return;
    }
    const std::string path = ChooseSaveFile("Save the curve data as *.XY or as *.XLS",
                                            XyFileName.empty() ? XyPath : XyFileName,
                                            QStringLiteral("XY text file (*.XY *.xy)"), QStringLiteral("XY"), false);
    if (path.empty())
        return;
    // Both names take the path before the overwrite question, so a "No" still makes it the start
    // of the next dialog.
    XyFileName = XyPath = path;
    if (QFileInfo::exists(QString::fromStdString(path))
        && Ui().message("Such a file already exists.\r\nOverwright?", "WARNING", MsgIcon::Question, MsgButtons::YesNo)
               == MsgAnswer::No)
        return;
    const int count = static_cast<int>(points.size()) - 1;
    std::string error;
    if (!WriteXYFile(path, XYFileText("curve points, file " + path, points, count, XySeparator), error))
        Ui().message(error, "ERROR", MsgIcon::Critical);
}

void frmQGraph2D_Gestaltung::cmdClipboard_Click()
{
    if (!Graph2D)
        return;
    const ChartSeries curve = Graph2D->Chart2D1->chart().series(1, tabKurven->selectedSlot());
    const char separator = Ui().decimalSeparator();
    std::string text;
    // One row per point with a tab between x and y, so a spreadsheet splits it into two columns.
    // No hole is skipped: row i is point i. With a decimal comma, 1.5 and 2.25 read 1,5 and 2,25.
    for (int i = 1; i <= curve.pointCount(); ++i)
        text += CStr(static_cast<float>(curve.x(i)), separator) + "\t" + CStr(static_cast<float>(curve.y(i)), separator)
                + "\r\n";
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(QString::fromStdString(text));
}
