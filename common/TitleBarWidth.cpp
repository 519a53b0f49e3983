#include "common/TitleBarWidth.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QVariant>

namespace {

// openbox centres the title over the whole bar: it keeps the room of its three buttons on the
// right (a line's height each, with margins) free on both sides, some eight lines of its title
// font. Nine lines of the application's font, which is not smaller, leave room to spare.
constexpr int ButtonRoomInLines = 9;

const char* const WidenedToTitle = "widenedToTitle";

// A message box fixes its size when it shows, from what its layout needs: a row as wide as
// the title makes it wide enough. Other boxes keep a width they are given.
void WidenToTitle(QWidget* box)
{
    if (box->property(WidenedToTitle).toBool())
        return;
    box->setProperty(WidenedToTitle, true);
    const int width = TitleBarWidth(box);
    auto* grid = qobject_cast<QGridLayout*>(box->layout());
    if (grid && qobject_cast<QMessageBox*>(box)) {
        const QMargins margins = grid->contentsMargins();
        grid->addItem(new QSpacerItem(width - margins.left() - margins.right(), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    } else if (box->width() < width) {
        box->resize(width, box->height());
    }
}

// Sees every box of the program as it shows, before the box sizes itself.
class BoxShowFilter : public QObject {
protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && (qobject_cast<QMessageBox*>(object) || qobject_cast<QInputDialog*>(object)))
            WidenToTitle(static_cast<QWidget*>(object));
        return false;
    }
};

} // namespace

int TitleBarWidth(const QWidget* window)
{
    const QString title = window->windowTitle(); // its blanks take room as well
    if (title.trimmed().isEmpty())
        return 0;
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true); // as window managers draw titles
    const QFontMetrics metrics(font, window);
    return metrics.horizontalAdvance(title) + ButtonRoomInLines * metrics.height();
}

BoxTitleFit::BoxTitleFit() : filter_(std::make_unique<BoxShowFilter>())
{
    if (qApp)
        qApp->installEventFilter(filter_.get());
}

BoxTitleFit::~BoxTitleFit() = default; // a deleted filter leaves the application's list
