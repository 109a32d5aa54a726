// The main of the core's test programs: a GUI application, for the printer's fonts and the
// hourglass cursor, and no widget code.
#include "support/TestMain.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    return hk::test::runTests<QGuiApplication>(argc, argv);
}
