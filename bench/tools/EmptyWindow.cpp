// The yardstick of the start-up benchmark: an empty Qt Widgets window, started the same way.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty Qt Widgets window"));
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
