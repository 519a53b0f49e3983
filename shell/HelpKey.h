// The main program's F1 key outside the menus: the help topic of the focused box or of its
// window (common/HelpContext.h), or the start page of the help where none is set, answered as
// the help service answers every topic. The menus keep their own F1, the topic of the
// highlighted item (mdiORVA).
#pragma once

#include <QObject>

class HelpKey : public QObject {
public:
    // Watches every key of the application while it exists.
    explicit HelpKey(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
