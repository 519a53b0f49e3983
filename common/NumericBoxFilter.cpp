/*
 * Sits in front of a line edit and decides each key press by its return value: true swallows the
 * press, false lets the box handle it.
 */
#include "common/NumericBoxFilter.h"

#include "engine/SharedProcedures.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

// The box is the filter's parent and deletes it, so callers need not keep or free the filter.
NumericBoxFilter::NumericBoxFilter(QLineEdit* box, std::function<void()> onEnter)
    : QObject(box), box_(box), onEnter_(std::move(onEnter))
{
    box->installEventFilter(this);
}

bool NumericBoxFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box_)
        return false;
    if (event->type() == QEvent::FocusIn) {
        // After the focus change has settled, or the click would undo the selection.
        QTimer::singleShot(0, box_, [box = box_] { box->selectAll(); });
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;

    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Enter is swallowed even when no callback was given.
        if (onEnter_)
            onEnter_();
        return true;
    }
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste))
        return false;
    const QString text = key->text();
    if (text.size() != 1 || text[0].unicode() >= 128)
        return text.size() == 1; // navigation keys pass; other characters are refused
    int code = text[0].unicode();
    if (code < 32 && code != 8)
        return false; // control keys (Tab, Esc, ...) keep their meaning
    if (!NumericKeyFilter(code))
        return true;
    if (code == 127 || code == 8)
        return false;
    // NumericKeyFilter may have changed code: a comma (44) comes back as a point (46), which is
    // inserted here, and the original press is swallowed so that the comma does not follow.
    if (code != text[0].unicode()) {
        box_->insert(QString(QChar(code)));
        return true;
    }
    return false;
}
