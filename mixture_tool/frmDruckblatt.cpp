/*
 * Shows the record of results in an editor and offers printing, saving, copying and deleting.
 * ProtocolText is the one shared copy of the record, with CR LF line ends, while the editor works
 * with LF; toDisplay and fromDisplay convert between them. Every change in the editor runs
 * Text1_Change, which writes the whole text back, and showRecord carries changes made elsewhere
 * into the editor. The editor is first filled through the resize handling, which ends with
 * showRecord.
 */
#include "mixture_tool/frmDruckblatt.h"

#include "mixture_tool/Bench9Data.h"
#include "mixture_tool/BenchUi.h"
#include "mixture_tool/CaptionFit.h"
#include "mixture_tool/RecordPrinter.h"
#include "mixture_tool/ResultRecord.h"
#include "mixture_tool/Twips.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>

namespace Bench9 {

namespace {

// Design geometry in twips.
constexpr int DesignWidth = 9984, DesignHeight = 5412;
constexpr int TextRightMargin = 100, TextBottomMargin = 1270, ButtonBottomOffset = 1100;
constexpr int ButtonsLeft = 360, ButtonWidth = 1815, ButtonHeight = 615, ButtonGap = 105;

const QColor LightGreen(0xC0, 0xFF, 0xC0);

QString toDisplay(const std::string& text)
{
    return QString::fromStdString(text).replace("\r\n", "\n");
}

std::string fromDisplay(QString text)
{
    // QTextCursor marks line ends of a selection with the paragraph separator.
    text.replace(QChar(QChar::ParagraphSeparator), "\n");
    // The text must hold bare LF here; an existing CR LF would become CR CR LF. That is why
    // toDisplay removes the CR first.
    return text.replace("\n", "\r\n").toStdString();
}

// Adds the suffix only where the name has none: "list" becomes "list.TXT", while "list.csv" stays
// as it is.
std::string withDefaultSuffix(const std::string& path, const char* suffix)
{
    return QFileInfo(QString::fromStdString(path)).suffix().isEmpty() ? path + "." + suffix : path;
}

} // namespace

frmDruckblatt::frmDruckblatt(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle("Table of Results (editable)");
    setAttribute(Qt::WA_DeleteOnClose);

    Text1 = new QPlainTextEdit(this);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(9.6);
    Text1->setFont(font);
    connect(Text1, &QPlainTextEdit::textChanged, this, &frmDruckblatt::Text1_Change);

    auto button = [this](const char* caption, void (frmDruckblatt::*handler)()) {
        auto* b = new QPushButton(caption, this);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    cmdClose = button("Close <Esc>", &frmDruckblatt::cmdClose_Click);
    cmdPrint = button("Print List", &frmDruckblatt::cmdPrint_Click);
    cmdFile = button("Write file (*.TXT)", &frmDruckblatt::cmdFile_Click);
    cmdCtrlC = button("=> Clipboard (Excel formatted)", &frmDruckblatt::cmdCtrlC_Click);
    cmdCtrlC->setToolTip("for Excel export: the marked part or the whole table resp. will be copied to the clipboard ");
    cmdDeleteList = button("Delete List", &frmDruckblatt::cmdDeleteList_Click);
    for (QPushButton* green : {cmdPrint, cmdCtrlC})
        green->setStyleSheet(QString("background-color: %1;").arg(LightGreen.name()));

    Form_Load();
}

void frmDruckblatt::Form_Load()
{
    // A button wider than designed for its caption pushes the ones right of it further right;
    // the window is at least as wide as the row of buttons with a margin on either side.
    int left = Twips(ButtonsLeft);
    // The top of 0 is provisional, since Form_Resize moves the row to the bottom. WidenToCaption
    // has to come before the step to the next button, which uses the final width.
    for (QPushButton* b : buttons()) {
        b->setGeometry(left, 0, Twips(ButtonWidth), Twips(ButtonHeight));
        WidenToCaption(b);
        left += b->width() + Twips(ButtonGap);
    }
    // The outer width of 10080 twips is the designed inner width plus the window frame,
    // which the window system adds here.
    const int rowWidth = left - Twips(ButtonGap) + Twips(ButtonsLeft);
    resize(std::max(Twips(DesignWidth), rowWidth), Twips(DesignHeight));
}

std::array<QPushButton*, 5> frmDruckblatt::buttons() const
{
    return {cmdClose, cmdPrint, cmdFile, cmdCtrlC, cmdDeleteList};
}

void frmDruckblatt::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmDruckblatt::Form_Resize()
{
    // As a window of its own it is kept at the upper edge of the screen; the test for y avoids a
    // needless move.
    if (isWindow() && y() != 0)
        move(x(), 0);
    int textWidth = width() - Twips(TextRightMargin);
    int textHeight = height() - Twips(TextBottomMargin);
    // In a window too small for the margins the text keeps its last geometry instead of getting a
    // negative size.
    if (textWidth > 0 && textHeight > 0)
        Text1->setGeometry(0, 0, textWidth, textHeight);
    int buttonTop = height() - Twips(ButtonBottomOffset);
    if (buttonTop >= 0)
        for (QPushButton* b : buttons())
            b->move(b->x(), buttonTop);
    showRecord();
}

void frmDruckblatt::showRecord()
{
    QString text = toDisplay(ProtocolText);
    // Setting the text anew would lose the cursor, the selection and the undo history, so an
    // unchanged record is left alone. When it is set, Text1_Change runs and writes the same text
    // back.
    if (Text1->toPlainText() != text)
        Text1->setPlainText(text);
}

void frmDruckblatt::Text1_Change()
{
    ProtocolText = fromDisplay(Text1->toPlainText());
}

void frmDruckblatt::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cmdClose_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmDruckblatt::cmdClose_Click()
{
    close();
}

void frmDruckblatt::cmdDeleteList_Click()
{
    // Clearing the editor fires textChanged, so Text1_Change empties ProtocolText as well.
    Text1->clear();
}

void frmDruckblatt::cmdPrint_Click()
{
    constexpr int LandscapeComponents = 5;
    // With kinds 1 to 3 the hint appears from 6 components on. It is advice only: the printer
    // dialog follows in either case.
    if (MixtureKind < 4 && ComponentCount > LandscapeComponents)
        Messages().message("please select format \"landscape\" in the following window for printer settings ",
                           "Advice", MsgIcon::Exclamation);
    QPrinter printer;
    printer.setCollateCopies(true);
    if (!Messages().printDialog(printer, "Printing a KVT List"))
        return;
    // Printer errors end the printing silently, as cancelling does.
    PrintRecord(printer, ProtocolText);
}

void frmDruckblatt::cmdFile_Click()
{
    SaveResultText();
}

void frmDruckblatt::SaveResultText()
{
    FileRequest request;
    request.save = true;
    request.title = "Save record as ...";
    request.folder = ProgramFolder;
    request.fileName = ResultFileName;
    request.filter = "Text (*.TXT *.txt)";
    request.defaultSuffix = "TXT";
    std::optional<std::string> chosen = Messages().fileDialog(request);
    if (!chosen)
        return;
    std::string path = withDefaultSuffix(*chosen, "TXT");
    // Just the name, without its folder, is kept as the proposal for the next save. This happens
    // before writing, so the name stays even when saving fails.
    ResultFileName = QFileInfo(QString::fromStdString(path)).fileName().toStdString();
    // An empty string means success; anything else is the message for the user.
    std::string error = SaveResultFile(path);
    if (!error.empty())
        Messages().message(error, "error while saving the record of results", MsgIcon::Critical);
}

void frmDruckblatt::cmdCtrlC_Click()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    Text1->setFocus();
    // Without a selection this is empty, and the whole text is taken. A selection has paragraph
    // separators as line ends, which fromDisplay turns into CR LF.
    QString marked = Text1->textCursor().selectedText();
    std::string taken = marked.isEmpty() ? fromDisplay(Text1->toPlainText()) : fromDisplay(marked);
    std::string beginning = marked.isEmpty() ? "The whole text is saved now on the clipboard"
                                             : "The marked text is saved now on the clipboard";
    clipboard->setText(QString::fromStdString(ClipboardText(taken, DecimalComma)));
    Messages().message(beginning + "\nand can be copied to Excel", "copy to clipboard", MsgIcon::Information);
}

} // namespace Bench9
