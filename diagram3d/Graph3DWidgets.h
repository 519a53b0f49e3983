// Small helpers of the 3D window's panels: check boxes whose handler runs whenever their
// value changes (by the user or by code, as the window's handlers expect), buttons that show
// a colour, step boxes, and the colour and font dialogs (common/DialogsOnTop.h).
#pragma once

#include "common/DialogsOnTop.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>

class QBoxLayout;
class QCheckBox;
class QPushButton;
class QSpinBox;
class QWidget;

QCheckBox* AddCheck(QBoxLayout* layout, const char* name, const QString& caption, std::function<void()> onChange);
QPushButton* AddButton(QBoxLayout* layout, const char* name, const QString& caption, std::function<void()> onClick);
// A step box from minimum to maximum by step; onChange runs on every new value.
QSpinBox* AddStepBox(QBoxLayout* layout, const char* name, const QString& caption, int minimum, int maximum,
                     int step, std::function<void()> onChange);

// Sets a step box without running its handler.
void SetValueQuietly(QSpinBox* box, int value);

// The button's back colour, shown on it.
void SetBackColor(QPushButton* button, const QColor& colour);
QColor BackColor(const QPushButton* button);

