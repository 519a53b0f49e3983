#include "diagram2d/Graph2DDesignControls.h"

#include <QSignalBlocker>
#include <QTabWidget>

Graph2DDesignControls* Graph2DDesign = nullptr;

void ShowSlotTab(QTabWidget* tabs, int index, bool shown)
{
    const QSignalBlocker quiet(tabs);
    tabs->setTabVisible(index, shown);
}
