// The main of the windows' test programs: the program's own application object.
#include "app/GuardedApplication.h"
#include "support/TestMain.h"

int main(int argc, char **argv)
{
    return hk::test::runTests<hk::app::GuardedApplication>(argc, argv);
}
