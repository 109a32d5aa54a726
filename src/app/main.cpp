#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hestwick Kelvoran"));
    QApplication::setOrganizationName(QStringLiteral("Hestwick"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Hestwick Kelvoran"));
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
