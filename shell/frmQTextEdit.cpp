#include "shell/frmQTextEdit.h"

#include "engine/ProgramData.h"
#include "engine/UserInterface.h"
#include "shell/QtUserInterface.h"
#include "common/WindowPlacement.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// Window sizes and places in twips. The window's Height counts its caption bar, as the
// layout below assumes; the client area is CaptionHeight lower.
constexpr int CaptionHeight = 400;
constexpr int BorderWidth = 120;
constexpr int ListModeHeight = 6000, ListModeWidth = 5500;
constexpr int InfoModeHeight = 7000, InfoModeWidth = 8500;
constexpr int InfoModeTop = 100, InfoModeHalfWidth = 4300;
constexpr int ListModeAroundText = 2400, InfoModeAroundText = 1380;
constexpr int MinTextHeight = 500;
constexpr int CloseButtonFromBottom = 1170, CloseButtonHeight = 375, CloseButtonWidth = 1500;
constexpr int TextLeft = 60, TextWidthMargin = 296;
constexpr int InfoBoxTop = 80, InfoBoxGap = 80;

// Where a list opens; the viewer remembers where the user left it for the run.
QPoint listModePosition(5260, 60);

QPointer<frmQTextEdit> openViewer;

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// The viewer shows CR LF lines.
QString viewText(const std::string& text)
{
    return qs(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QSize availableScreen(const QWidget* w)
{
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(1024, 768);
}

} // namespace

frmQTextEdit::frmQTextEdit(QWidget* parent) : QDialog(parent), mode_(TextViewMode)
{
    setAttribute(Qt::WA_DeleteOnClose);
    txtEditInfo = new QPlainTextEdit(this);
    txtEditInfo->setObjectName("txtEditInfo");
    txtEditInfo->setReadOnly(true);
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
    if (listMode) {
        move(TwipsToPixels(listModePosition.x(), this), TwipsToPixels(listModePosition.y(), this));
    } else {
        const int screenWidth = PixelsToTwips(availableScreen(this).width(), this);
        move(TwipsToPixels(screenWidth / 2 - InfoModeHalfWidth, this), TwipsToPixels(InfoModeTop, this));
    }
    txtEditInfo->setPlainText(QString());
}

void frmQTextEdit::setContent(const TextViewContent& content)
{
    setWindowTitle(qs(content.caption));
    txtEditInfo->setVisible(content.infoVisible);
    if (content.infoVisible && !content.info.empty())
        txtEditInfo->setPlainText(viewText(content.info));
    txtEditText->setPlainText(viewText(content.text));
    textTop_ = content.textTop;

    // Sizes are counted in int: a long text makes a tall window, which the screen then cuts;
    // the text box scrolls the rest.
    const int maxClientHeight = availableScreen(this).height() - TwipsToPixels(CaptionHeight, this);
    int clientHeight = height();
    if (content.windowHeight > 0)
        clientHeight = std::min(TwipsToPixels(content.windowHeight - CaptionHeight, this), maxClientHeight);
    const int clientWidth = content.windowWidth > 0 ? TwipsToPixels(content.windowWidth - BorderWidth, this) : width();
    resize(clientWidth, clientHeight);
    Form_Resize();
}

void frmQTextEdit::Form_Resize()
{
    const int windowHeight = PixelsToTwips(height(), this) + CaptionHeight;
    const int windowWidth = PixelsToTwips(width(), this) + BorderWidth;
    const int aroundText = mode_ == 0 ? ListModeAroundText : InfoModeAroundText;
    const int textHeight = std::max(windowHeight - aroundText, MinTextHeight);
    const int textWidth = std::max(windowWidth - TextWidthMargin, MinTextHeight);

    txtEditText->setGeometry(TwipsToPixels(TextLeft, this), TwipsToPixels(textTop_, this),
                             TwipsToPixels(textWidth, this), TwipsToPixels(textHeight, this));
    const int infoHeight = std::max(textTop_ - InfoBoxTop - InfoBoxGap, 0);
    txtEditInfo->setGeometry(TwipsToPixels(TextLeft, this), TwipsToPixels(InfoBoxTop, this),
                             TwipsToPixels(textWidth, this), TwipsToPixels(infoHeight, this));
    cmdClose->setGeometry(TwipsToPixels(TextLeft, this), TwipsToPixels(windowHeight - CloseButtonFromBottom, this),
                          TwipsToPixels(CloseButtonWidth, this), TwipsToPixels(CloseButtonHeight, this));
}

void frmQTextEdit::cmdClose_Click()
{
    close();
}

void frmQTextEdit::done(int result)
{
    if (mode_ == 0)
        listModePosition = QPoint(PixelsToTwips(x(), this), PixelsToTwips(y(), this));
    QDialog::done(result);
}

void frmQTextEdit::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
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
    auto* viewer = new frmQTextEdit(QApplication::activeWindow());
    openViewer = viewer;
    if (auto* qtUi = dynamic_cast<QtUserInterface*>(&Ui()))
        qtUi->registerWindow(QStringLiteral("frmQTextEdit"), viewer);
    viewer->setContent(content);
    if (content.modal)
        viewer->exec();
    else
        viewer->show();
}
