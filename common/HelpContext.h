// The help topic (context number) that F1 opens while the focus is in a box or window: the
// box's own topic, else that of the nearest window around it. The main program's F1 key
// (shell/HelpKey.h) reads it; without any topic F1 opens the start page of the help.
#pragma once

class QWidget;

void SetHelpContext(QWidget* widget, int context);
// The topic of widget or of the nearest widget around it in its window that has one; 0 for
// none.
int HelpContextOf(const QWidget* widget);
