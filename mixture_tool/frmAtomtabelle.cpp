/*
 * Shows the element list as fixed-width, read-only text in a window of its own. One guarded
 * pointer, shared by showTable and openTable, remembers the current window and turns null when
 * that window is deleted. The constructor builds the controls, derives the window size from the
 * font and then loads the text; later resizes keep the button at the bottom and fit the text into
 * the room above it.
 */
#include "mixture_tool/frmAtomtabelle.h"

#include "mixture_tool/ElementTable.h"
#include "mixture_tool/ToolPage.h"
#include "mixture_tool/Twips.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

namespace Bench9 {

namespace {

constexpr int TextLeft = 5, TextMargin = 100, ButtonGap = 120;
constexpr int ButtonWidth = 1452, ButtonHeight = 420;
constexpr int LineWidthCharacters = 4 * 40 + 4;  // four entries per line and a little room
constexpr int Lines = 33;

QPointer<frmAtomtabelle>& openWindow()
{
    static QPointer<frmAtomtabelle> window;
    return window;
}

} // namespace

frmAtomtabelle* frmAtomtabelle::showTable(QWidget* owner)
{
    QPointer<frmAtomtabelle>& window = openWindow();
    // WA_DeleteOnClose deletes a closed window only when control returns to the event loop; until
    // then the pointer is still set and the window is merely hidden. Such a leftover is deleted
    // here and replaced, and deleting a null pointer does nothing.
    if (!window || window->isHidden()) {
        delete window.data();
        window = new frmAtomtabelle(owner);
    }
    window->show();
    KeepOnScreen(window); // a line of four entries is wider than a laptop screen at a high dpi
    window->raise();
    return window;
}

frmAtomtabelle* frmAtomtabelle::openTable()
{
    QPointer<frmAtomtabelle>& window = openWindow();
    return window && !window->isHidden() ? window.data() : nullptr;
}

frmAtomtabelle::frmAtomtabelle(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    Text1 = new QPlainTextEdit(this);
    QFont courier("Courier");
    courier.setStyleHint(QFont::TypeWriter);
    courier.setFixedPitch(true);
    courier.setPointSizeF(9);
    Text1->setFont(courier);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setReadOnly(true);
    cmdClose = new QPushButton("Close", this);
    cmdClose->resize(Twips(ButtonWidth), Twips(ButtonHeight));
    connect(cmdClose, &QPushButton::clicked, this, &frmAtomtabelle::cmdClose_Click);

    QFontMetrics metrics(courier);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Text1) + 2 * Text1->frameWidth();
    // The width is that of 4 * 40 + 4 = 164 blanks, plus the margin that Form_Resize takes off
    // again, the scroll bar and the text frame on both sides.
    resize(metrics.horizontalAdvance(QString(LineWidthCharacters, ' ')) + Twips(TextMargin) + scrollBar,
           metrics.lineSpacing() * Lines + Twips(ButtonHeight + 3 * ButtonGap));
    Form_Load();
}

void frmAtomtabelle::Form_Load()
{
    setWindowTitle("Masses of the atoms in kg/kmol (IUPAC 2007)");
    Text1->move(Twips(TextLeft), 0);
    Text1->setPlainText(QString::fromStdString(ElementListText()).replace("\r\n", "\n"));
    Form_Resize();
}

void frmAtomtabelle::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmAtomtabelle::Form_Resize()
{
    cmdClose->move((width() - cmdClose->width()) / 2, height() - cmdClose->height() - Twips(ButtonGap));
    // In a very low or narrow window the differences turn negative; the text then shrinks to 0.
    Text1->resize(std::max(width() - Twips(TextMargin), 0), std::max(cmdClose->y() - Twips(ButtonGap), 0));
}

void frmAtomtabelle::cmdClose_Click()
{
    close();
}

} // namespace Bench9
