// A page of controls that scrolls when its window is smaller than the page (a laptop screen,
// a high dpi), so that the window fits the screen and keeps every control in reach; on a
// large screen the page asks for its whole size and shows unscrolled. A control that gets the
// focus from the keyboard scrolls into view; one the mouse clicks stays where it is, so that
// the click lands on it.
#pragma once

#include <QScrollArea>

class PageScrollArea : public QScrollArea {
public:
    explicit PageScrollArea(QWidget* page, QWidget* parent = nullptr);
    // The page's own size and the room of a vertical scroll bar.
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
