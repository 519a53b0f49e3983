// Bench9_E: the mixture and unit tool.
#include "mixture_tool/MDIBench9.h"
#include "mixture_tool/ProgramFolder.h"
#include "mixture_tool/QtBenchUi.h"
#include "mixture_tool/ToolWindows.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Bench9_E");
    Bench9::QtBenchUi ui;
    Bench9::SetBenchUi(&ui);
    Bench9::RegisterToolWindows();
    auto* frame = new Bench9::MDIBench9(Bench9::ChooseProgramFolder());
    // Closing the window deletes it, so it lives on the heap and the pointer must not be used
    // after exec returns.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    ui.setParent(frame);
    frame->show();
    int result = app.exec();
    // The registered pointer refers to a local of main, so it is cleared before ui is destroyed.
    Bench9::SetBenchUi(nullptr);
    return result;
}
