// The tab strip of the design dialog's curve page (a tab per curve slot, "C. 1" to "C. 24")
// and of its point-set page (a tab per point-set slot, "P. 1" to "P. 12"): it shows the tabs
// of the occupied slots only, in slot order, and showing or hiding a tab does not run the
// strip's click handler (currentChanged); only picking a tab does.
//
// The tab of a hidden slot is taken out of the strip and put back at its place when it shows
// again. Hiding it in the strip would leave Qt's tab bar measuring the strip to the end of its
// last tab, hidden or not: with the last slots free, both scroll arrows stay grey and the tabs
// beyond the first ones cannot be reached with the mouse.
#pragma once

#include <QString>
#include <QTabWidget>

#include <utility>
#include <vector>

class SlotTabs : public QTabWidget {
public:
    using QTabWidget::QTabWidget;

    // The page of the next slot (1, 2, ...) under its caption; shown.
    void addSlot(QWidget* page, const QString& caption);
    void showSlot(int slot, bool shown);
    bool slotShown(int slot) const;
    // Picks the tab of a shown slot (a hidden one stays hidden and unpicked).
    void selectSlot(int slot);
    // The slot of the picked tab: the number in the last two characters of its caption
    // ("C. 7" gives 7, "C. 12" gives 12); 0 while no tab shows.
    int selectedSlot() const;

private:
    std::vector<std::pair<QWidget*, QString>> pages_; // slot n is element n - 1
};
