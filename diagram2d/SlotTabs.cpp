/*
 * Keeps the page and caption of each slot in a list and moves tabs in or out of the strip to
 * match. A slot counts as shown when its page is found in the strip, so there is no separate flag
 * to maintain.
 */
#include "diagram2d/SlotTabs.h"

#include "engine/NumberFormat.h"

#include <QSignalBlocker>

void SlotTabs::addSlot(QWidget* page, const QString& caption)
{
    pages_.emplace_back(page, caption);
    addTab(page, caption);
}

void SlotTabs::showSlot(int slot, bool shown)
{
    if (slot < 1 || slot > static_cast<int>(pages_.size()) || slotShown(slot) == shown)
        return;
    const QSignalBlocker quiet(this);
    const auto& [page, caption] = pages_[slot - 1];
    if (!shown) {
        // Removing a tab does not delete its page; pages_ keeps the pointer for putting it back.
        removeTab(indexOf(page));
        return;
    }
    // With slots 1 and 3 shown, slot 4 goes in at index 2.
    int place = 0; // after the shown tabs of the slots before
    for (int s = 1; s < slot; ++s)
        place += slotShown(s) ? 1 : 0;
    insertTab(place, page, caption);
}

bool SlotTabs::slotShown(int slot) const
{
    return slot >= 1 && slot <= static_cast<int>(pages_.size()) && indexOf(pages_[slot - 1].first) >= 0;
}

void SlotTabs::selectSlot(int slot)
{
    if (slotShown(slot))
        setCurrentWidget(pages_[slot - 1].first);
}

int SlotTabs::selectedSlot() const
{
    const QString caption = tabText(currentIndex()).trimmed().right(2);
    return static_cast<int>(Val(caption.toStdString()));
}
