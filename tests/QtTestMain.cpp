// Test main of the suites that create widgets: one QApplication for the whole run, on the
// offscreen platform unless the caller chose another.
#include "CaseWatchdog.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return CaseWatchdog::RunAllTests();
}
