// Bench9_E: the mixture and unit tool.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bench9_E");
    window.resize(800, 600);
    window.show();
    return app.exec();
}
