// The output page of the 2D design dialog reached through the window's Image menu: the print
// placement, the black-chart warning, image files in every format, the printer, and the
// export of one curve as a point file and as clipboard text.
#include "diagram2d/graph2d_mouse_support.h"

#include "FullFileSystem.h"
#include "PrintDialogAnswer.h"
#include "UserInput.h"
#include "common/ChartOutputChoices.h"
#include "diagram2d/Graph2DOutputState.h"
#include "fitting/XYFile.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace graph2d_test;

namespace {

// A file that can't be opened gives the same empty array as an empty one, so a missing output
// fails the startsWith and contains checks of the tests instead of stopping them with an error of
// its own.
QByteArray Bytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the next save dialog with path; suffix, when given, is checked first.
void SaveAs(const std::string& path, const QString& suffix = {})
{
    // The answer is set up before the click that opens the dialog, because a modal dialog holds up
    // the test until it closes. The lambda therefore runs after SaveAs has returned and must hold
    // copies of path and suffix, not references.
    AnswerNextModal([path, suffix](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // Inside a lambda an ASSERT returns from the lambda alone; the test itself runs on and
        // meets its own checks.
        ASSERT_NE(dialog, nullptr);
        if (!suffix.isEmpty()) {
            EXPECT_EQ(dialog->defaultSuffix(), suffix);
        }
        // With Qt's own overwrite question switched off, a question about an existing file can
        // come only from the program, where the tests read it in ui.messages.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->selectFile(QString::fromStdString(path));
        // QFileDialog declares accept() protected, while in QDialog it is public. The call through
        // the base is still virtual, so the file dialog's own handling of the chosen name runs.
        static_cast<QDialog*>(dialog)->accept();
    });
}

// Types name into the next save dialog, in the folder dir, as the user does: a click into the
// name box the dialog offers the keyboard, the name typed over its text, then Enter.
void TypeFileName(const QString& dir, const QString& name)
{
    AnswerNextModal([dir, name](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(dir);
        auto* box = qobject_cast<QLineEdit*>(dialog->focusWidget());
        ASSERT_NE(box, nullptr);
        ClickInto(box);
        // Ctrl+A selects the text on offer, so the first character typed replaces it instead of
        // being added to it.
        PressKey(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        for (const QChar c : name)
            PressKey(c.unicode(), QString(c));
        PressKey(Qt::Key_Return, QStringLiteral("\r"));
    });
}

// Fixture for the tests that write files. GoogleTest builds a new object for each test, so each
// one gets its own temporary folder, which is removed with its contents when the object goes.
class DesignOutputTest : public Graph2DTest {
protected:
    void SetUp() override
    {
        Graph2DTest::SetUp();
        // These settings are globals that outlive a test. They are put back here so that a format,
        // separator or file name left by one test can't change what the next one expects.
        OutputTarget = 0;
        ImageFormat = 0;
        XyFileName.clear();
        XyPath = folder.path().toStdString();
        XySeparator = ";";
    }
    std::string file(const char* name) const { return folder.path().toStdString() + "/" + name; }
    QTemporaryDir folder;
};

} // namespace

TEST(PrintPlacement, FromTheFourBoxesAndTwipsPerPrinterPixel)
{
    // A length in cm counts 567 twips, divided by the twips per pixel; left and top first lose
    // half a centimetre. With 2 twips per pixel, 3 cm gives (3 - 0.5) * 567 / 2 = 708.75, so 709,
    // and the width of 15 cm gives 8505 / 2 = 4252.5.
    const PrintPlacement two = PlacePrint({" 3", " 3", " 15", " 10"}, 2, 2);
    EXPECT_EQ(two.left, 709);
    EXPECT_EQ(two.top, 709);
    EXPECT_EQ(two.width, 4252); // 4252.5, half to even
    EXPECT_EQ(two.height, 2835);
    const PrintPlacement one = PlacePrint({" 3", " 3", " 15", " 10"}, 1, 1);
    // 2.5 * 567 = 1417.5 lies halfway too, but here the even neighbour is the upper one, 1418.
    EXPECT_EQ(one.left, 1418);
    EXPECT_EQ(one.top, 1418);
    EXPECT_EQ(one.width, 8505);
    EXPECT_EQ(one.height, 5670);
    // The first box is the top border and the second the left one, which the equal values above
    // don't show. 0.25 cm is less than the half centimetre taken off, so the result is negative
    // and is not raised to 0.
    EXPECT_EQ(PlacePrint({" 3", " 0.25", " 15", " 10"}, 1, 1).left, -142); // -141.75
}

TEST_F(DesignOutputTest, BlackChartWarnsAndCancelOpensNothing)
{
    frmQGraph2D& w = open();
    // Going through target 1 first gives the cancelled command something to leave unchanged:
    // OutputTarget must still be 1 afterwards, not 2.
    choose(w, "mnuBild(1)");
    ASSERT_EQ(OutputTarget, 1);
    EXPECT_EQ(ImageFormat, ImageCode::Vector);
    EXPECT_EQ(design().cmbGraphFormat->currentText(), "Vector Image");
    // The dialog is still open from the first command. It has to be hidden here, or the check that
    // Cancel opens nothing could not tell a dialog left open from one opened again.
    design().FormGST_Hide(true);
    w.Chart2D1->chart().plotArea().setFill(RgbColor(0, 0, 0));
    ui.answers = {MsgAnswer::Cancel};
    choose(w, "mnuBild(2)");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "You have chosen a black chart. \n\r\n\rDo you really want to print it in that design?");
    EXPECT_EQ(ui.messages[0].title, "WARNING");
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(OutputTarget, 1);
    EXPECT_FALSE(design().isVisible());
    choose(w, "mnuBild(2)"); // OK goes on
    EXPECT_EQ(OutputTarget, 2);
    EXPECT_EQ(design().shownPage(), 5);
    EXPECT_EQ(design().cmbGraphFormat->currentText(), "Scalable Vector Graphics (.SVG)");
    EXPECT_EQ(w.menuItem("mnuBild(2)")->text(), "... Save as image file (.BMP, .PNG, .SVG, .PDF)");
}

TEST_F(DesignOutputTest, EveryImageFormatStartsWithItsSignature)
{
    frmQGraph2D& w = open();
    HandOverCurve(w, {{0.1f, 100}, {0.9f, 4900}});
    // Each entry index of the format list goes with a file name of the matching extension, so the
    // typed name never overrides the chosen entry in this test.
    const std::pair<int, const char*> formats[] = {{0, "a.BMP"}, {1, "a.PNG"}, {2, "a.SVG"}, {3, "a.PDF"}};
    for (const auto& [entry, name] : formats) {
        choose(w, "mnuBild(2)");
        design().cmbGraphFormat->setCurrentIndex(entry);
        SaveAs(file(name));
        design().cmdPrint->click();
        const QByteArray bytes = Bytes(file(name));
        ASSERT_FALSE(bytes.isEmpty()) << name;
        if (entry == 0) {
            EXPECT_TRUE(bytes.startsWith("BM"));
        }
        if (entry == 1) {
            EXPECT_TRUE(bytes.startsWith("\x89PNG"));
            // The image is decoded, not just recognised by its first bytes, and must have the size
            // of the chart on screen.
            EXPECT_EQ(QImage::fromData(bytes).size(), w.Chart2D1->size());
        }
        if (entry == 2) {
            // The file begins with an XML declaration, so the svg element is searched for instead
            // of being expected at the start; the renderer then proves that the whole text parses.
            EXPECT_TRUE(bytes.contains("<svg"));
            EXPECT_TRUE(QSvgRenderer(bytes).isValid());
        }
        if (entry == 3) {
            EXPECT_TRUE(bytes.startsWith("%PDF"));
        }
    }
    EXPECT_TRUE(ui.messages.empty());
}

// The content of an image file always matches its extension: a typed extension of a listed
// format writes that format, whatever entry was chosen, and the list then shows it; any other
// name gets the chosen format's extension. The entries show whole.
TEST_F(DesignOutputTest, TheTypedExtensionDecidesTheImageFormat)
{
    frmQGraph2D& w = open();
    HandOverCurve(w, {{0.1f, 100}, {0.9f, 4900}});
    // Each case names the entry chosen, the name typed, the file expected, its first bytes and the
    // entry shown afterwards. For example, pv.pdf typed under the SVG entry gives a PDF and moves
    // the list to PDF, whereas d.txt has no listed extension and becomes d.txt.SVG. The mixed case
    // of a.Png is recognised and kept.
    const struct {
        const char* chosen;
        const char* typed;
        const char* written;
        const char* signature;
        const char* shown;
    } cases[] = {
        {"Scalable Vector Graphics (.SVG)", "pv.pdf", "pv.pdf", "%PDF", "Portable Document Format (.PDF)"},
        {"Bitmap (.BMP)", "a.Png", "a.Png", "\x89PNG\r\n\x1a\n", "PNG (.PNG)"},
        {"Portable Document Format (.PDF)", "b.svg", "b.svg", "<?xml", "Scalable Vector Graphics (.SVG)"},
        {"PNG (.PNG)", "c.BMP", "c.BMP", "BM", "Bitmap (.BMP)"},
        {"Scalable Vector Graphics (.SVG)", "d.txt", "d.txt.SVG", "<?xml", "Scalable Vector Graphics (.SVG)"},
    };
    for (const auto& [chosen, typed, written, signature, shown] : cases) {
        choose(w, "mnuBild(2)");
        QComboBox* list = design().cmbGraphFormat;
        list->setCurrentIndex(list->findText(QString::fromLatin1(chosen)));
        // findText gives -1 for an entry that isn't in the list, and setCurrentIndex(-1) clears
        // the choice. Stopping here keeps a misspelt case from testing the wrong format.
        ASSERT_EQ(list->currentText(), chosen);
        TypeFileName(folder.path(), QString::fromLatin1(typed));
        ClickInto(design().cmdPrint);
        EXPECT_TRUE(Bytes(file(written)).startsWith(signature)) << typed;
        EXPECT_EQ(list->currentText(), shown) << typed;
    }
    // The name without the added extension must not be left behind as a second file.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(file("d.txt"))));
    EXPECT_TRUE(ui.messages.empty());

    // The dialog asked about the name typed; the name with the extension added is asked about
    // before it replaces a file.
    QFile kept(QString::fromStdString(file("d.txt.SVG")));
    // Truncating drops the SVG that the last case wrote under this name, so the file holds nothing
    // but "kept" and a replacement would show.
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
    kept.write("kept");
    kept.close();
    choose(w, "mnuBild(2)");
    ui.answers = {MsgAnswer::No};
    // d.txt itself doesn't exist, so the file dialog has nothing to ask about; the conflict arises
    // only once .SVG is added.
    SaveAs(file("d.txt"));
    ClickInto(design().cmdPrint);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, file("d.txt.SVG") + " already exists.\r\nDo you want to replace it?");
    EXPECT_EQ(Bytes(file("d.txt.SVG")), "kept");

    choose(w, "mnuBild(2)");
    QComboBox* list = design().cmbGraphFormat;
    QStyleOptionComboBox option;
    option.initFrom(list);
    // The edit field is the part of the combo box left for text once the frame and arrow are taken
    // off, so its width, not that of the whole box, must hold the longest entry.
    const int room = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
    for (const ImageChoice& entry : ImageFileChoices())
        EXPECT_GE(room, list->fontMetrics().horizontalAdvance(QString::fromLatin1(entry.entry))) << entry.entry;
}

// The PDF entry's code stays what the list shows: a second "Execute" offers .PDF again.
TEST_F(DesignOutputTest, SecondExecuteUsesTheSetUpTheListShows)
{
    frmQGraph2D& w = open();
    choose(w, "mnuBild(2)");
    design().cmbGraphFormat->setCurrentIndex(3);
    ASSERT_EQ(ImageFormat, ImageCode::Pdf);
    SaveAs(file("one.PDF"), "PDF");
    design().cmdPrint->click();
    EXPECT_EQ(ImageFormat, ImageCode::Pdf);
    // No menu command comes between the two clicks, so the format has to survive the first export
    // by itself. The suffix check inside SaveAs shows that the second dialog still offers PDF.
    SaveAs(file("two.PDF"), "PDF");
    design().cmdPrint->click();
    EXPECT_TRUE(Bytes(file("two.PDF")).startsWith("%PDF"));
}

TEST_F(DesignOutputTest, PrintingToPdfGivesANonEmptyPage)
{
    frmQGraph2D& w = open();
    HandOverCurve(w, {{0.1f, 100}, {0.9f, 4900}});
    choose(w, "mnuBild(3)");
    EXPECT_EQ(PrintScalingMode, 2);
    // isVisibleTo tells whether the group was hidden itself, whatever the state of the dialog
    // around it.
    EXPECT_FALSE(design().findChild<QGroupBox*>("frGraphFormat")->isVisibleTo(&design()));
    const QString pdf = QString::fromStdString(file("print.pdf"));
    AnswerNextPrintDialogWithPdf(pdf);
    design().cmdPrint->click();
    // A page printed with nothing on it serves as the measure: a PDF signature alone would also
    // pass for an empty sheet, so the diagram must add more than 1000 bytes to it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file("blank.pdf")));
    QPainter blank(&printer);
    // Ending the painter finishes the PDF, which has to be complete before its size is read.
    blank.end();
    EXPECT_GT(Bytes(file("print.pdf")).size(), Bytes(file("blank.pdf")).size() + 1000);
}

// A left border of -40 cm puts the whole diagram off the page: refused with a message instead
// of a blank sheet. The next print dialog offers the output file chosen last, and taking it
// as it stands prints there.
TEST_F(DesignOutputTest, PrintRefusesBordersOffThePageAndOffersTheLastFileAgain)
{
    frmQGraph2D& w = open();
    HandOverCurve(w, {{0.1f, 100}, {0.9f, 4900}});
    choose(w, "mnuBild(3)");
    // By the arithmetic of PlacePrint the left edge lands at (-40 - 0.5) * 567 = -22963.5 twips
    // before the division by the printer's pixel size.
    design().txtLeft_in_cm->setText(QStringLiteral("-40"));
    const QString pdf = QString::fromStdString(file("print.pdf"));
    // The print dialog is still answered before the refusal, and that is how the program comes to
    // know the file it offers again below.
    AnswerNextPrintDialogWithPdf(pdf);
    design().cmdPrint->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Print");
    EXPECT_NE(ui.messages[0].text.find("off the page"), std::string::npos);
    // As the refused print left no file, the PDF found at the end can only come from the second
    // one.
    EXPECT_FALSE(QFile::exists(pdf));

    choose(w, "mnuBild(3)");
    design().txtLeft_in_cm->setText(QStringLiteral(" 3"));
    AnswerNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->accept(); // as offered
    });
    design().cmdPrint->click();
    EXPECT_TRUE(Bytes(file("print.pdf")).startsWith("%PDF"));
    // Still the one message from the refused print; the second adds none.
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(DesignOutputTest, ClipboardGetsBitmapOrVector)
{
    frmQGraph2D& w = open();
    choose(w, "mnuBild(1)");
    design().cmdPrint->click();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasImage());
    // The vector choice, which this menu command starts with, puts both forms on the clipboard, so
    // a program that can't read SVG still finds an image.
    EXPECT_TRUE(data->hasFormat("image/svg+xml"));
    choose(w, "mnuBild(1)");
    design().cmbGraphFormat->setCurrentIndex(0);
    design().cmdPrint->click();
    // The clipboard is asked again because the pointer fetched earlier belongs to content that has
    // since been replaced.
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasFormat("image/svg+xml"));
}

TEST_F(DesignOutputTest, CurveExportAsPointFileAndClipboardText)
{
    frmQGraph2D& w = open();
    // This first curve is there to be left out: its point 0.5 must not turn up in the export of
    // the curve selected below.
    HandOverCurve(w, {{0.5f, 0.5f}});
    const int curve = HandOverCurve(w, {{2.5f, 1.5f}, {-0.004f, 0}});
    choose(w, "mnuKurvenDesign");
    design().tabKurven->selectSlot(curve);
    SaveAs(file("c.XY"));
    design().cmdSaveCurveAsXY->click();
    const std::string path = file("c.XY");
    // Numbers are written with seven digits after the point, a mantissa below 1 and no leading
    // zero: 2.5 becomes .2500000E+01 and -0.004 becomes -.4000000E-02. Zero keeps the same form.
    EXPECT_EQ(Bytes(path).toStdString(), "curve points, file " + path + "\r\n.2500000E+01;.1500000E+01\r\n"
                                             "-.4000000E-02;.0000000E+00\r\n");
    EXPECT_EQ(XyFileName, path);

    // "Overwright?" answered No leaves the file.
    XySeparator = "\t";
    ui.answers = {MsgAnswer::No};
    SaveAs(path);
    design().cmdSaveCurveAsXY->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Such a file already exists.\r\nOverwright?");
    EXPECT_EQ(ui.messages[0].title, "WARNING");
    // The separator is a tab by now, so a semicolon in the file proves that the old content is
    // still there.
    EXPECT_TRUE(Bytes(path).contains(";"));

    ui.separator = ',';
    design().cmdClipboard->click();
    // Clipboard text uses plain numbers and the decimal sign set in ui.separator, unlike the
    // exponent form of the file.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "2,5\t1,5\r\n-0,004\t0\r\n");
}

TEST_F(DesignOutputTest, CurveExportLeavesHolesOutAndRefusesAValueNoPointFileHolds)
{
    frmQGraph2D& w = open();
    const int curve = HandOverCurve(w, {{1, 10}, {2, 20}, {3, 30}});
    SaveAs(file("d.oc2"));
    choose(w, "mnuSaveOC2");
    const std::string diagram = Bytes(file("d.oc2")).toStdString();
    // The text edited below must exist: replacing at npos would throw. The line ends around it
    // keep the search from matching inside a longer number.
    ASSERT_NE(diagram.find("\r\n2 20\r\n"), std::string::npos);
    // A diagram file brings a hole (1E+308) or a value beyond the single-precision range.
    auto loadWithPointTwoAt = [&](const std::string& y) {
        // Each call starts from the diagram as saved, so the second value doesn't meet the first
        // one's change. The 8 is the length of the replaced text: two line ends of 2 characters
        // and the 4 of "2 20".
        std::string changed = diagram;
        changed.replace(changed.find("\r\n2 20\r\n"), 8, "\r\n2 " + y + "\r\n");
        QFile out(QString::fromStdString(file("changed.oc2")));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(changed.data(), static_cast<qint64>(changed.size()));
        out.close();
        // SaveAs only selects a file and accepts, so it answers the load dialog as well.
        SaveAs(file("changed.oc2"));
        choose(w, "mnuLoadOC2");
        // Messages from loading are dropped, so the counts below concern the export alone.
        ui.messages.clear();
        choose(w, "mnuKurvenDesign");
        design().tabKurven->selectSlot(curve);
    };

    loadWithPointTwoAt("1E+308");
    // The hole stays in the chart's series as a point; it is the export that leaves it out.
    ASSERT_EQ(w.Chart2D1->chart().series(1, curve).pointCount(), 3);
    SaveAs(file("c.XY"));
    design().cmdSaveCurveAsXY->click();
    EXPECT_TRUE(ui.messages.empty());
    const std::string path = file("c.XY");
    EXPECT_EQ(Bytes(path).toStdString(),
              "curve points, file " + path + "\r\n.1000000E+01;.1000000E+02\r\n.3000000E+01;.3000000E+02\r\n");
    // Reading the file back shows that the shortened list is still a valid point file.
    XYFileContent content;
    std::string error;
    ASSERT_TRUE(ReadXYFile(path, content, error)) << error;
    EXPECT_EQ(content.count(), 2);

    loadWithPointTwoAt("1E+39");
    // 1E+39 exceeds the single-precision limit of about 3.4E+38 but is not the hole mark 1E+308,
    // so the whole export is refused instead of the point being skipped.
    design().cmdSaveCurveAsXY->click(); // refused before its file dialog opens
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Curve " + std::to_string(curve)
                                       + ", point 2: the value 1E+39 lies beyond the range of a *.XY file.\r\n"
                                         "Nothing was written.");
    EXPECT_EQ(ui.messages[0].title, "Execution not possible");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
}

TEST_F(DesignOutputTest, FailedExportKeepsTheOldFile)
{
    FullFileSystem disk;
    if (!disk.available())
        GTEST_SKIP() << disk.reason();
    // The old file has to be written before the disk is filled, as there would be no room for it
    // afterwards.
    disk.write("kept.XY", "old points");
    disk.fill();
    frmQGraph2D& w = open();
    // At 27 bytes a line, 3000 points make about 81000 bytes, so the export can't slip into a
    // small remainder of free space.
    std::vector<HandedPoint> many(3000, HandedPoint{0.5f, 100});
    HandOverCurve(w, many);
    choose(w, "mnuKurvenDesign");
    SaveAs(disk.file("kept.XY"));
    ui.answers = {MsgAnswer::Yes};
    design().cmdSaveCurveAsXY->click();
    // The first message is the overwrite question, answered Yes; the second reports the failed
    // write.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].title, "ERROR");
    EXPECT_EQ(ui.messages[1].icon, MsgIcon::Critical);
    EXPECT_EQ(disk.read("kept.XY"), "old points");
}
