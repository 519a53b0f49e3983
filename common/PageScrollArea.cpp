#include "common/PageScrollArea.h"

#include <QStyle>
#include <QVBoxLayout>

PageScrollArea::PageScrollArea(QWidget* page, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(page);
}

QSize PageScrollArea::sizeHint() const
{
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return widget()->sizeHint() + QSize(bar, 0);
}

void ScrollWholeWindow(QWidget* window, QWidget* content)
{
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageScrollArea(content));
}

QSize UnscrolledSize(const QWidget* window)
{
    const auto* area = window->findChild<const PageScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    return area ? area->widget()->minimumSizeHint() : window->minimumSizeHint();
}
