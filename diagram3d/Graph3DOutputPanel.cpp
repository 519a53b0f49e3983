// The 3D window's output: the chart to the clipboard, to an image file or to the printer
// through the output panel, and its design saved to and loaded from a design file (.oc3).
// A cancelled dialog ends quietly; an output that fails says so.
#include "diagram3d/frmGraph3D.h"

#include "common/FileDialogs.h"
#include "common/ShellData.h"
#include "diagram3d/DesignFile3D.h"
#include "diagram3d/FloatingPanel.h"
#include "diagram3d/Graph3DOutput.h"
#include "diagram3d/Graph3DWidgets.h"
#include "engine/UserInterface.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr const char* OutputError = "Execution not possible";
constexpr double PrinterMarginMillimetres = 5; // the 0.5 cm the print fields leave out

// The last image file chosen in this run: the next image dialog starts there.
std::string LastImageFile;

// Shared end of each failed output and each failed design file save or load: the caller supplies
// the reason, the title is the same for all.
void Refuse(const std::string& text)
{
    Ui().message(text, OutputError, MsgIcon::Critical, MsgButtons::Ok);
}

// Builds a row of caption, box and the unit cm. The box is a child of the row widget, so a caller
// can reach the whole row through parentWidget(); optSM_Click uses this to enable or disable
// caption, box and unit together.
QLineEdit* AddField(QVBoxLayout* layout, const char* name, const char* caption)
{
    auto* row = new QWidget(layout->parentWidget());
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* field = new QLineEdit(row);
    field->setObjectName(QString::fromLatin1(name));
    // Wide enough for about eight digits in the box's own font, so the limit follows the font
    // size.
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
    line->addWidget(new QLabel(QString::fromLatin1(caption), row));
    line->addStretch();
    line->addWidget(field);
    line->addWidget(new QLabel(QStringLiteral("cm"), row));
    layout->addWidget(row);
    return field;
}

// Creates a titled group in the panel's body and gives it a vertical layout, which FrameLayout
// later relies on.
QGroupBox* AddFrame(FloatingPanel* panel, const char* name, const char* caption)
{
    auto* frame = new QGroupBox(QString::fromLatin1(caption), panel);
    frame->setObjectName(QString::fromLatin1(name));
    // Constructing the layout with the frame as parent installs it there and gives the frame
    // ownership, so no pointer is kept.
    new QVBoxLayout(frame);
    panel->body()->addWidget(frame);
    return frame;
}

// The cast is unchecked: it holds only for frames made by AddFrame, whose layout is a QVBoxLayout.
QVBoxLayout* FrameLayout(QGroupBox* frame)
{
    return static_cast<QVBoxLayout*>(frame->layout());
}

} // namespace

// Creates the controls for all three output targets once; mnuBild_Click then shows the groups that
// suit the chosen target. The panel must exist before mnuBild_Click or performOutput runs, since
// both use its widgets without testing them.
void frmGraph3D::buildOutputPanel()
{
    fraPrintIt = new FloatingPanel(QStringLiteral("Print"), Chart3D1);
    fraPrintIt->setObjectName(QStringLiteral("fraPrintIt"));

    frGraphFormat = AddFrame(fraPrintIt, "frGraphFormat", "Image Format ");
    cmbGraphFormat = new QComboBox(frGraphFormat);
    cmbGraphFormat->setObjectName(QStringLiteral("cmbGraphFormat"));
    cmbGraphFormat->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FrameLayout(frGraphFormat)->addWidget(cmbGraphFormat);
    // The signal also comes when code changes the list, so clearing, filling and preselecting in
    // mnuBild_Click all pass through this handler.
    connect(cmbGraphFormat, &QComboBox::currentIndexChanged, this, [this] { cmbGraphFormat_Click(); });

    frPrintScaling = AddFrame(fraPrintIt, "frPrintScaling", "Scaling Methods ");
    // The scaling options are numbered 2 to 4, and optSM_Click decides by these numbers, while the
    // array starts at 0: option 3, the given height, is optSM[1].
    int index = 2;
    for (const char* caption : {"A4-Format (Portrait)", "Specification of Height", "Specification of Width"}) {
        auto* option = new QRadioButton(QString::fromLatin1(caption), frPrintScaling);
        option->setObjectName(QStringLiteral("optSM(%1)").arg(index));
        FrameLayout(frPrintScaling)->addWidget(option);
        // A change of option sends toggled twice, once for the button going off and once for the
        // one going on; only the latter counts. The index is captured by value, so each button
        // keeps its own number although the loop goes on counting.
        connect(option, &QRadioButton::toggled, this, [this, index](bool on) {
            if (on)
                optSM_Click(index);
        });
        optSM[index - 2] = option;
        ++index;
    }
    txtWidth_in_cm = AddField(FrameLayout(frPrintScaling), "txtWidth_in_cm", "Width =");
    txtHeight_in_cm = AddField(FrameLayout(frPrintScaling), "txtHeight_in_cm", "Height =");

    frPrintPos = AddFrame(fraPrintIt, "frPrintPos", "Position");
    txtTop_in_cm = AddField(FrameLayout(frPrintPos), "txtTop_in_cm", "Border Top =");
    txtLeft_in_cm = AddField(FrameLayout(frPrintPos), "txtLeft_in_cm", "Border Left =");

    auto* buttons = new QHBoxLayout;
    fraPrintIt->body()->addLayout(buttons);
    cmdPrint = AddButton(buttons, "cmdPrint", QStringLiteral("&Execute"), [this] { cmdPrint_Click(); });
    cmdPrint_Esc = AddButton(buttons, "cmdPrint_Esc", QStringLiteral("Cancel"), [this] { cmdPrint_Esc_Click(); });
}

// Prepares the panel for target 1 (clipboard), 2 (image file) or 3 (printer) and stores the number
// in OutputTarget, where performOutput reads it after the user confirms. The caption, the button
// text and the visible groups are set on each call, because the same panel served another target
// before.
void frmGraph3D::mnuBild_Click(int index)
{
    cmbGraphFormat->clear();
    cmdPrint->setText(QStringLiteral("&Execute"));
    OutputTarget = index;
    const bool printer = index == 3;
    frPrintScaling->setVisible(printer);
    frPrintPos->setVisible(printer);
    frGraphFormat->setVisible(!printer);
    if (printer) {
        fraPrintIt->setCaption(QStringLiteral("Print"));
        cmdPrint->setText(QStringLiteral("... to the Printer"));
        // For the printer the format list stays empty and sends no usable selection, so the format
        // is set directly here.
        ImageFormat = ImageCode::Bitmap;
    } else {
        const bool clipboard = index == 1;
        fraPrintIt->setCaption(clipboard ? QStringLiteral("to the Clipboard") : QStringLiteral("Write image file"));
        for (const ImageChoice& choice : clipboard ? ClipboardChoices() : ImageFileChoices())
            cmbGraphFormat->addItem(QString::fromLatin1(choice.entry), choice.code);
        // The selection reaches ImageFormat through the list's signal and cmbGraphFormat_Click,
        // not through an assignment here.
        cmbGraphFormat->setCurrentIndex(clipboard ? PreselectedClipboardEntry : PreselectedImageFileEntry);
    }
    showPanel(fraPrintIt, cmdPrint_Esc, cmdPrint);
    fraPrintIt->fitContents(); // to what the target shows
}

// Takes over the format code stored with the selected entry. An emptied list reports index -1; the
// test then keeps the previous ImageFormat instead of reading a code of 0 from an entry that does
// not exist.
void frmGraph3D::cmbGraphFormat_Click()
{
    if (cmbGraphFormat->currentIndex() >= 0)
        ImageFormat = cmbGraphFormat->currentData().toInt();
}

// Maps option 2 to A4 portrait, 3 to a given height and 4 to a given width, and enables only the
// field that the choice needs. With A4 both rows are disabled, since performOutput derives the
// width from the page and the left border.
void frmGraph3D::optSM_Click(int index)
{
    PrintScaling = index == 2 ? PrintScalingCode::A4Portrait : index == 3 ? PrintScalingCode::HeightGiven : PrintScalingCode::WidthGiven;
    txtWidth_in_cm->parentWidget()->setEnabled(index == 4);
    txtHeight_in_cm->parentWidget()->setEnabled(index == 3);
}

void frmGraph3D::cmdPrint_Esc_Click()
{
    fraPrintIt->hide();
}

// The panel is hidden before any dialog opens. Its fields keep their contents while hidden, so
// performOutput can still read them.
void frmGraph3D::cmdPrint_Click()
{
    fraPrintIt->hide();
    performOutput();
}

// Sends the chart to the target in OutputTarget. All three ways use the same painting function,
// which holds its own copy of the settings and the chart's pixel size as they are at this moment;
// it returns false for an empty chart size.
void frmGraph3D::performOutput()
{
    const QSize chartSize = Chart3D1->size();
    const ChartPainting paint = SurfacePainting(Chart3D1->settings(), chartSize);
    if (OutputTarget == 1) {
        // Every format code other than Bitmap is copied as a vector picture.
        const auto kind = ImageFormat == ImageCode::Bitmap ? ClipboardPicture::Bitmap : ClipboardPicture::Vector;
        if (!CopyPictureToClipboard(chartSize, kind, paint))
            Refuse("The chart could not be copied to the clipboard.");
        return;
    }
    if (OutputTarget == 2) {
        const ImageFileName file = ChooseImageFile(LastImageFile, ImageFormat);
        if (file.path.empty())
            return;
        // Remembered before the file is written, so the next dialog starts there even when saving
        // fails.
        LastImageFile = file.path;
        // The dialog may return another format than the one preselected. The list is moved to it,
        // which also updates ImageFormat; the save below uses file.code itself and does not depend
        // on the list.
        cmbGraphFormat->setCurrentIndex(cmbGraphFormat->findData(file.code)); // the format written
        std::string error;
        if (!SavePicture(file.path, chartSize, ImageFileDialogOf(file.code).format, paint, error))
            Refuse(error);
        return;
    }

    QPrinter printer(QPrinter::HighResolution);
    // The page size is set only for the A4 choice; the other two scalings start from the printer's
    // own.
    if (PrintScaling == PrintScalingCode::A4Portrait)
        printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(PrinterMarginMillimetres, PrinterMarginMillimetres, PrinterMarginMillimetres,
                                     PrinterMarginMillimetres),
                           QPageLayout::Millimeter);
    // The dialog works on this same printer object, so resolution and page width are read only
    // after it closes: the user may have picked another printer or paper there.
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The order of the texts is top, left, width, height. The result is in printer dots, as it is
    // combined with printer.width() below.
    QRect given = PrintFieldRect({txtTop_in_cm->text().toStdString(), txtLeft_in_cm->text().toStdString(),
                                  txtWidth_in_cm->text().toStdString(), txtHeight_in_cm->text().toStdString()},
                                 printer.resolution());
    int scaling = PrintScaling;
    if (PrintScaling == PrintScalingCode::A4Portrait) { // across the page, as wide as the borders leave
        // The left border is kept free on both sides, but the chart never gets less than half the
        // page width. On a page 4700 dots wide, a left border of 200 gives 4300; a border of 1500
        // would leave 1700, so 2350 is used. From here on the case is handled like a given width.
        given.setWidth(std::max(printer.width() - 2 * given.left(), printer.width() / 2));
        scaling = PrintScalingCode::WidthGiven;
    }
    // An empty rectangle is refused before paint is called, so nothing is drawn on the printer for
    // it.
    const QRect target = PrintRectangle(scaling, given, chartSize);
    if (target.width() <= 0 || target.height() <= 0 || !paint(printer, target))
        Refuse("The chart could not be printed.");
}

// Cancelling skips the save but still reaches the end, so batch mode is switched off on both
// paths. The chosen name is kept even if writing fails and is offered the next time.
void frmGraph3D::mnuSaveOC3_Click()
{
    Chart3D1->setBatchUpdate(true);
    const std::string file = ChooseSaveFile("Save this design of the diagram", Oc3FileName,
                                            QStringLiteral("Diagram file (*.oc3 *.OC3)"), QStringLiteral("oc3"), true);
    if (!file.empty()) {
        Oc3FileName = file;
        std::string error;
        if (!SaveDesignFile(file, Chart3D1->settings(), error))
            Refuse(error);
    }
    Chart3D1->setBatchUpdate(false);
}

// The window's own state (ranges, interval counts, its boxes) stays; an unreadable file
// leaves the chart as it was.
void frmGraph3D::mnuLoadOC3_Click()
{
    // Each way out below must switch batch mode off again, as the early return does for a
    // cancelled dialog.
    Chart3D1->setBatchUpdate(true);
    const std::string file = ChooseOpenFile("Load a saved pattern (*.oc3)", Oc3FileName,
                                            QStringLiteral("Diagram File (*.oc3 *.OC3)"));
    if (file.empty()) {
        Chart3D1->setBatchUpdate(false);
        return;
    }
    std::string error;
    const bool loaded = LoadDesignFile(file, Chart3D1->settings(), error);
    // Unlike saving, loading remembers the name only after success, so a file that could not be
    // read does not become the next suggestion.
    if (loaded)
        Oc3FileName = file;
    // Batch mode ends before the message appears, so the chart is not held in it while the user
    // reads.
    Chart3D1->setBatchUpdate(false);
    if (!loaded) {
        Refuse("The design file could not be read:\r\n" + file + "\r\n" + error + "\r\nThe chart stays as it was.");
        return;
    }
    Form_Resize();
}
