// Test main of the suites without widgets.
#include "CaseWatchdog.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return CaseWatchdog::RunAllTests();
}
