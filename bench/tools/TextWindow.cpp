// The second yardstick of the start-up benchmark: a window that draws text, a label and a
// button, started the same way. Beside the empty window it shows what any window with text pays
// before its first paint: the font configuration read and the font database filled.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Qt Widgets window with text"));
    window.resize(640, 480);
    auto *label = new QLabel(QStringLiteral("Heating and Air Conditioning"), &window);
    label->move(20, 20);
    auto *button = new QPushButton(QStringLiteral("Load Calculation"), &window);
    button->move(20, 60);
    window.show();
    return QApplication::exec();
}
