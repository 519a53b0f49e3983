// The Image menu's picture items: they prepare the output page of the design dialog for the
// clipboard, an image file or the printer; the page's "Execute" does the output.
#include "diagram2d/frmQGraph2D.h"

#include "common/ChartOutputChoices.h"
#include "diagram2d/Graph2DDesignControls.h"
#include "diagram2d/Graph2DOutputState.h"
#include "engine/UserInterface.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// mnuBild_Click prepares these for the later output: OutputTarget takes the menu index once the
// black-chart question is passed. ImageFormat is set there for the printer only; for the clipboard
// and image files the code travels as item data of the format list.
int OutputTarget = 0;
int ImageFormat = 0;
int PrintScalingMode = 0;

namespace {

constexpr ChartColor Black = RgbColor(0, 0, 0);

// Searches by object name, so the dialog must hold a group box of exactly this name: the caller
// uses the pointer without a test.
QGroupBox* Frame(Graph2DDesignControls& d, const char* name)
{
    return d.dialogWindow()->findChild<QGroupBox*>(QString::fromLatin1(name));
}

} // namespace

void frmQGraph2D::mnuBild_Click(int index)
{
    Graph2DDesignControls* d = Graph2DDesign;
    if (!d)
        return;
    QGroupBox* tip = Frame(*d, "frHinweis");
    QGroupBox* scaling = Frame(*d, "frPrintScaling");
    QGroupBox* position = Frame(*d, "frPrintPos");
    QGroupBox* format = Frame(*d, "frGraphFormat");
    auto* tipText = d->dialogWindow()->findChild<QLabel*>(QStringLiteral("Label45"));
    tip->hide();
    // Emptied first, or a second opening would append its entries to the old ones; for the printer
    // the list stays empty.
    d->cmbGraphFormat->clear();
    // The question comes up only for a black plot area, and Cancel leaves before OutputTarget
    // changes.
    if (Chart2D1->chart().state().plotArea.fill == Black
        && Ui().message("You have chosen a black chart. \n\r\n\rDo you really want to print it in that design?",
                        "WARNING", MsgIcon::Exclamation, MsgButtons::OkCancel)
               == MsgAnswer::Cancel)
        return;
    OutputTarget = index;
    // Index 3 shows scaling and position and hides the formats; 1 is the clipboard, any other
    // index an image file.
    const bool printer = index == 3;
    scaling->setVisible(printer);
    position->setVisible(printer);
    format->setVisible(!printer);
    if (printer) {
        d->fraPrintIt->setTitle(QStringLiteral("Print"));
        ImageFormat = ImageCode::Bitmap;
    } else {
        const bool clipboard = index == 1;
        tipText->setText(clipboard ? QStringLiteral("\r\nTest wether the vector or the bitmap copy gives the better "
                                                    "result for your case.")
                                   : QStringLiteral("for further processing of a diagram (additional text, changing "
                                                    "colours, etc.) => use the Open-Source progr. Inkscape\r\n"));
        tip->show();
        d->fraPrintIt->setTitle(clipboard ? QStringLiteral("... to the Clipboard") : QStringLiteral("Write image file"));
        for (const ImageChoice& choice : clipboard ? ClipboardChoices() : ImageFileChoices())
            d->cmbGraphFormat->addItem(QString::fromLatin1(choice.entry), choice.code);
        // addItem makes the first entry of an empty list current, so the preselection has to
        // follow the loop.
        d->cmbGraphFormat->setCurrentIndex(clipboard ? PreselectedClipboardEntry : PreselectedImageFileEntry);
    }
    d->FormGST_Show(5);
    d->setCancelButton(d->cmdPrintGST_Close);
}
