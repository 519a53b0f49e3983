// ORVA_LE: the main program.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("ORVA_LE");
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
