/*
 * Builds the panels' controls and adds each to the layout it is given, under the object name
 * passed in. New controls take the layout's parent widget as their parent, and each handler is
 * connected with its control as context, so the connection ends with the control. A colour button
 * carries its colour in a dynamic property, which SetBackColor writes and BackColor reads.
 */
#include "diagram3d/Graph3DWidgets.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr const char* BackColorProperty = "backColor";

} // namespace

QCheckBox* AddCheck(QBoxLayout* layout, const char* name, const QString& caption, std::function<void()> onChange)
{
    auto* box = new QCheckBox(caption, layout->parentWidget());
    box->setObjectName(QString::fromLatin1(name));
    QObject::connect(box, &QCheckBox::toggled, box, [onChange] { onChange(); });
    layout->addWidget(box);
    return box;
}

QPushButton* AddButton(QBoxLayout* layout, const char* name, const QString& caption, std::function<void()> onClick)
{
    auto* button = new QPushButton(caption, layout->parentWidget());
    button->setObjectName(QString::fromLatin1(name));
    // In a dialog, Enter pressed in another control could otherwise click this button.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [onClick] { onClick(); });
    layout->addWidget(button);
    return button;
}

QSpinBox* AddStepBox(QBoxLayout* layout, const char* name, const QString& caption, int minimum, int maximum,
                     int step, std::function<void()> onChange)
{
    auto* row = new QHBoxLayout;
    auto* box = new QSpinBox(layout->parentWidget());
    box->setObjectName(QString::fromLatin1(name));
    // Set before the connection below: a minimum above 0 moves the new box's value, which must not
    // run onChange.
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setKeyboardTracking(false); // a typed number counts once it is complete
    auto* label = new QLabel(caption, layout->parentWidget());
    label->setBuddy(box);
    row->addWidget(label);
    row->addStretch();
    row->addWidget(box);
    layout->addLayout(row);
    QObject::connect(box, &QSpinBox::valueChanged, box, [onChange] { onChange(); });
    return box;
}

void SetValueQuietly(QSpinBox* box, int value)
{
    const QSignalBlocker block(box);
    box->setValue(value);
}

void SetBackColor(QPushButton* button, const QColor& colour)
{
    // The property keeps the whole colour; name() in the style sheet gives only #rrggbb, without
    // alpha.
    button->setProperty(BackColorProperty, colour);
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid gray; min-width: 3em; min-height: 1.2em; padding: 0.1em 0.4em; }").arg(colour.name()));
}

QColor BackColor(const QPushButton* button)
{
    // An invalid colour when SetBackColor has not been called for the button.
    return button->property(BackColorProperty).value<QColor>();
}
