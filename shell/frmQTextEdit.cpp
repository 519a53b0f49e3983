#include "shell/frmQTextEdit.h"

#include "common/WindowPlacement.h"
#include "engine/ProgramData.h"
#include "shell/QtUserInterface.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QtMath>

#include <algorithm>

namespace {

const QString WindowName = QStringLiteral("frmQTextEdit");

// Window sizes and places in twips. The window's Height counts its caption bar, as the
// layout below assumes; the client area is CaptionHeight lower.
constexpr int CaptionHeight = 400;
constexpr int BorderWidth = 120;
constexpr int ListModeHeight = 6000, ListModeWidth = 5500;
constexpr int InfoModeHeight = 7000, InfoModeWidth = 8500;
constexpr int ListModeAroundText = 2400, InfoModeAroundText = 1380;
constexpr int MinTextHeight = 500;
constexpr int CloseButtonFromBottom = 1170, CloseButtonHeight = 375, CloseButtonWidth = 1500;
constexpr int TextLeft = 60, TextWidthMargin = 296;
constexpr int InfoBoxTop = 80, InfoBoxGap = 80;

QPointer<frmQTextEdit> openViewer;

// The viewer shows CR LF lines.
QString viewText(const std::string& text)
{
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The main window, owner of the project information; nullptr without one (the viewer on
// its own).
QWidget* MainWindow()
{
    const auto* ui = dynamic_cast<const QtUserInterface*>(&Ui());
    return ui ? ui->mainWindow() : nullptr;
}

// Where the main window's frame shows its working windows, in screen coordinates; the
// screen without a main window.
QRect FrameOnScreen(const QWidget* mainWindow)
{
    if (const auto* frame = mainWindow ? mainWindow->findChild<QMdiArea*>() : nullptr)
        return QRect(frame->viewport()->mapToGlobal(QPoint(0, 0)), frame->viewport()->size());
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The project information is a modal dialog of the main window: nothing else takes input
// until it is closed, and it stands above the working windows it reports on.
void showProjectInformation(const TextViewContent& content)
{
    QWidget* owner = MainWindow();
    auto* viewer = new frmQTextEdit(owner);
    openViewer = viewer;
    viewer->setContent(content);
    viewer->setWindowModality(Qt::ApplicationModal);
    RegisterWorkingWindow(WindowName, viewer);
    viewer->placeOverFrame();
    if (owner)
        owner->installEventFilter(viewer);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

// The size of box's text as the box lays it out, in its font on its screen, with the
// document's margins (a font's metrics differ from that by a fraction of a pixel a character,
// and in some fonts by whole pixels a line). A copy is measured: a box that lays its text out
// before it is shown keeps the scroll bars its size of that moment needed.
QSizeF LaidOutSize(const QPlainTextEdit* box)
{
    QTextDocument copy;
    auto* layout = new QPlainTextDocumentLayout(&copy);
    layout->setPaintDevice(box->viewport());
    copy.setDocumentLayout(layout);
    copy.setDefaultFont(box->document()->defaultFont());
    copy.setDefaultTextOption(box->document()->defaultTextOption());
    copy.setDocumentMargin(box->document()->documentMargin());
    copy.setPlainText(box->toPlainText());
    qreal height = copy.documentMargin(); // above the first block; the last one holds the bottom margin
    for (QTextBlock block = copy.begin(); block.isValid(); block = block.next())
        height += layout->blockBoundingRect(block).height(); // lays the block out
    // The width is the widest line's with the margins (the height of a plain-text layout
    // counts lines).
    return {layout->documentSize().width(), height};
}

// The size of box (pixels) that shows every line of its text without scrolling.
QSize SizeForAllLines(const QPlainTextEdit* box)
{
    const QSizeF text = LaidOutSize(box);
    // The box shows its last line only with a pixel row to spare below it. It shows its
    // vertical scroll bar before it has measured its lines, and a horizontal one as well where
    // the longest line has no room beside that bar; both then stay. With that room the text
    // shows without scroll bars, and a text the screen cuts scrolls only downwards.
    const int frame = 2 * box->frameWidth();
    const int scrollBar = box->verticalScrollBar()->sizeHint().width();
    return {qCeil(text.width()) + scrollBar + frame, qCeil(text.height()) + 1 + frame};
}

} // namespace

frmQTextEdit::frmQTextEdit(QWidget* parent) : QWidget(parent, Qt::Window), mode_(TextViewMode)
{
    setObjectName(WindowName);
    setAttribute(Qt::WA_DeleteOnClose);
    txtEditInfo = new QPlainTextEdit(this);
    txtEditInfo->setObjectName("txtEditInfo");
    txtEditInfo->setReadOnly(true);
    txtEditInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtEditText = new QPlainTextEdit(this);
    txtEditText->setObjectName("txtEditText");
    txtEditText->setReadOnly(true);
    txtEditText->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtEditText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QPalette palette = txtEditText->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 192));
    txtEditText->setPalette(palette);
    cmdClose = new QPushButton(QStringLiteral("Close <Esc>"), this);
    cmdClose->setObjectName("cmdClose");
    connect(cmdClose, &QPushButton::clicked, this, &frmQTextEdit::cmdClose_Click);

    // Form_Load
    const bool listMode = mode_ == 0;
    const int height = listMode ? ListModeHeight : InfoModeHeight;
    const int width = listMode ? ListModeWidth : InfoModeWidth;
    resize(TwipsToPixels(width - BorderWidth, this), TwipsToPixels(height - CaptionHeight, this));
    txtEditInfo->setPlainText(QString());
}

int frmQTextEdit::aroundText() const
{
    return (mode_ == 0 ? ListModeAroundText : InfoModeAroundText) + lowered_;
}

void frmQTextEdit::setContent(const TextViewContent& content)
{
    setWindowTitle(QString::fromStdString(content.caption));
    txtEditInfo->setVisible(content.infoVisible);
    if (content.infoVisible && !content.info.empty())
        txtEditInfo->setPlainText(viewText(content.info));
    txtEditText->setPlainText(viewText(content.text));
    textTop_ = content.textTop;

    // The caller's size, grown where the texts need more: every line shows without scroll
    // bars unless the frame cuts the window. Where the information needs more room than the
    // caller left above the text, the text and the window's lower part move down.
    const QSize text = SizeForAllLines(txtEditText);
    const QSize info = content.infoVisible ? SizeForAllLines(txtEditInfo) : QSize(0, 0);
    if (content.infoVisible)
        textTop_ = std::max(textTop_, InfoBoxTop + PixelsToTwips(info.height(), this) + 1 + InfoBoxGap);
    lowered_ = textTop_ - content.textTop;
    int windowHeight = content.windowHeight > 0 ? content.windowHeight : PixelsToTwips(height(), this) + CaptionHeight;
    int windowWidth = content.windowWidth > 0 ? content.windowWidth : PixelsToTwips(width(), this) + BorderWidth;
    windowHeight = std::max(windowHeight + lowered_, PixelsToTwips(text.height(), this) + 1 + aroundText());
    windowWidth = std::max(windowWidth, PixelsToTwips(std::max(text.width(), info.width()), this) + 1 + TextWidthMargin);
    resize(TwipsToPixels(windowWidth - BorderWidth, this), TwipsToPixels(windowHeight - CaptionHeight, this));
    Form_Resize();
}

void frmQTextEdit::Form_Resize()
{
    const int windowHeight = PixelsToTwips(height(), this) + CaptionHeight;
    const int windowWidth = PixelsToTwips(width(), this) + BorderWidth;
    const int textHeight = std::max(windowHeight - aroundText(), MinTextHeight);
    const int textWidth = std::max(windowWidth - TextWidthMargin, MinTextHeight);

    txtEditText->setGeometry(TwipsToPixels(TextLeft, this), TwipsToPixels(textTop_, this),
                             TwipsToPixels(textWidth, this), TwipsToPixels(textHeight, this));
    const int infoHeight = std::max(textTop_ - InfoBoxTop - InfoBoxGap, 0);
    txtEditInfo->setGeometry(TwipsToPixels(TextLeft, this), TwipsToPixels(InfoBoxTop, this),
                             TwipsToPixels(textWidth, this), TwipsToPixels(infoHeight, this));
    cmdClose->setGeometry(TwipsToPixels(TextLeft, this), TwipsToPixels(windowHeight - CloseButtonFromBottom, this),
                          TwipsToPixels(CloseButtonWidth, this), TwipsToPixels(CloseButtonHeight, this));
}

void frmQTextEdit::placeOverFrame()
{
    const QRect frame = FrameOnScreen(parentWidget());
    const WindowPosition& pos = WindowPos[TextViewProjectInfoKey];
    const QSize decoration = frameGeometry().size() - size();
    const QRect placed = KeptInside(
        QRect(frame.topLeft() + QPoint(TwipsToPixels(pos.Left, this), TwipsToPixels(pos.Top, this)),
              size() + decoration),
        frame);
    resize(placed.size() - decoration);
    move(placed.topLeft());
}

bool frmQTextEdit::eventFilter(QObject* watched, QEvent* event)
{
    // The main window learns where the window manager put it only after the start-up has
    // shown the project information: the information follows it.
    if (watched == parentWidget() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeOverFrame();
    return QWidget::eventFilter(watched, event);
}

void frmQTextEdit::cmdClose_Click()
{
    close();
}

void frmQTextEdit::closeEvent(QCloseEvent* event)
{
    if (mode_ == 0) // the project information always opens at its own place
        StoreWindowPosition(this, WindowName.toStdString());
    event->accept();
}

void frmQTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cmdClose_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmQTextEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void CloseTextViewer()
{
    if (openViewer)
        openViewer->close();
    openViewer = nullptr;
}

void ShowTextViewer(const TextViewContent& content)
{
    CloseTextViewer();
    TextViewMode = content.mode;
    if (content.mode == 1) {
        showProjectInformation(content);
        return;
    }
    auto* viewer = new frmQTextEdit();
    openViewer = viewer;
    viewer->setContent(content);
    ShowWorkingWindow(WindowName, viewer, WindowPos[WindowName.toStdString()]);
}
