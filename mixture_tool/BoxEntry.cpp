#include "mixture_tool/BoxEntry.h"

#include <QLineEdit>
#include <QTimer>

namespace Bench9 {

void SelectWholeTextOnEntry(QLineEdit* box)
{
    QTimer::singleShot(0, box, [box] { box->selectAll(); });
}

} // namespace Bench9
