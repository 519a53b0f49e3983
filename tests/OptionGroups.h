// The option buttons of a window in their groups, as its user sees them: the members of one
// button group; else the options in one frame (the nearest group box inside the window);
// else the options with one parent. Exactly one option of each group shows checked, and it
// is the one in force.
#pragma once

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

using OptionGroup = std::vector<QRadioButton*>;

inline const QObject* OptionGroupOwner(const QRadioButton* option, const QWidget* window)
{
    if (option->group())
        return option->group();
    for (QWidget* w = option->parentWidget(); w && w != window; w = w->parentWidget())
        if (qobject_cast<QGroupBox*>(w))
            return w;
    return option->parentWidget();
}

// The groups of window's options, each in the order of its options' creation. A group that
// has no option on the screen is left out (a page of controls the window does not show).
inline std::vector<OptionGroup> OptionGroupsOf(QWidget* window)
{
    std::map<const QObject*, OptionGroup> byOwner;
    std::vector<const QObject*> order;
    for (QRadioButton* option : window->findChildren<QRadioButton*>()) {
        const QObject* owner = OptionGroupOwner(option, window);
        if (!byOwner.contains(owner))
            order.push_back(owner);
        byOwner[owner].push_back(option);
    }
    std::vector<OptionGroup> groups;
    for (const QObject* owner : order) {
        const OptionGroup& group = byOwner[owner];
        if (std::any_of(group.begin(), group.end(), [window](QRadioButton* o) { return o->isVisibleTo(window); }))
            groups.push_back(group);
    }
    return groups;
}

// How an option is named in a failure: its object name, else its caption.
inline std::string OptionName(const QRadioButton* option)
{
    const QString name = option->objectName().isEmpty() ? option->text() : option->objectName();
    return "\"" + name.toStdString() + "\"";
}

inline std::string GroupNames(const OptionGroup& group)
{
    std::string names;
    for (const QRadioButton* option : group)
        names += (names.empty() ? "" : ", ") + OptionName(option) + (option->isChecked() ? " (checked)" : "");
    return names;
}

// The groups of window in which not exactly one option is checked, one line each; "" when
// there are none.
inline std::string GroupsNotCheckedOnce(QWidget* window)
{
    std::string wrong;
    for (const OptionGroup& group : OptionGroupsOf(window)) {
        const auto checked = std::count_if(group.begin(), group.end(), [](QRadioButton* o) { return o->isChecked(); });
        if (checked != 1)
            wrong += GroupNames(group) + "\n";
    }
    return wrong;
}

// The group of window that holds option (empty when none does).
inline OptionGroup GroupOf(QWidget* window, const QRadioButton* option)
{
    for (const OptionGroup& group : OptionGroupsOf(window))
        if (std::find(group.begin(), group.end(), option) != group.end())
            return group;
    return {};
}

// A click of the left mouse button on the option's round mark, as a user chooses it.
inline void ClickOption(QRadioButton* option)
{
    option->window()->activateWindow();
    QCoreApplication::processEvents();
    QStyleOptionButton style;
    style.initFrom(option);
    const QPointF at = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option).center();
    const QPointF global = option->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    const QPointer<QRadioButton> clicked(option);
    QApplication::sendEvent(option, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    if (clicked)
        QApplication::sendEvent(option, &release);
}

// The options a program holds in force for the groups it knows: each is to show checked.
using OptionsInForce = std::function<std::vector<QRadioButton*>()>;

inline void LetEventsRun()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// After an action (named by after): every group of window shows exactly one checked option,
// and each option in force is checked.
inline void ExpectOptionsShown(QWidget* window, const OptionsInForce& inForce, const std::string& after)
{
    EXPECT_EQ(GroupsNotCheckedOnce(window), "") << "after " << after;
    if (!inForce)
        return;
    for (QRadioButton* option : inForce()) {
        EXPECT_TRUE(option->isChecked()) << OptionName(option) << " is in force after " << after;
    }
}

// Each page of window's tab widgets shown in turn, as the user clicks its tab; visit runs
// on the window as it opened and on every page.
inline void ForEachPage(QWidget* window, const std::function<void(const std::string& page)>& visit)
{
    visit("");
    for (const QPointer<QTabWidget> tabs : window->findChildren<QTabWidget*>()) {
        for (int i = 0; tabs && i < tabs->count(); ++i) {
            if (!tabs->isVisible() || !tabs->isTabEnabled(i))
                continue;
            tabs->setCurrentIndex(i);
            LetEventsRun();
            visit(" page \"" + tabs->tabText(i).toStdString() + "\"");
        }
    }
}

// A user clicks every option that window (as window() finds it) shows, page by page. After
// each click every group shows exactly one checked option: the clicked one, unless the
// program holds another option of its group in force (which then shows checked). Returns
// the number of clicks.
inline int ClickEveryOption(const std::function<QWidget*()>& window, const OptionsInForce& inForce,
                            const std::string& what)
{
    QWidget* shown = window();
    if (!shown) {
        ADD_FAILURE() << what << " is not open";
        return 0;
    }
    int clicks = 0;
    ForEachPage(shown, [&](const std::string& page) {
        QWidget* w = window();
        if (!w)
            return;
        const QList<QRadioButton*> options = w->findChildren<QRadioButton*>();
        for (const QPointer<QRadioButton> option : options) {
            if (!option || !option->isVisible() || !option->isEnabled())
                continue;
            const std::string clicked = what + page + " " + OptionName(option);
            ClickOption(option);
            ++clicks;
            LetEventsRun();
            if (!(w = window()) || !option)
                return;
            const OptionGroup group = GroupOf(w, option);
            const std::vector<QRadioButton*> held = inForce ? inForce() : std::vector<QRadioButton*>{};
            const bool heldElsewhere = std::any_of(held.begin(), held.end(), [&](QRadioButton* o) {
                return o != option && std::find(group.begin(), group.end(), o) != group.end();
            });
            if (!heldElsewhere) {
                EXPECT_TRUE(option->isChecked()) << "clicked " << clicked;
            }
            ExpectOptionsShown(w, inForce, "a click on " + clicked);
        }
    });
    return clicks;
}
