// Every test program runs under the offscreen platform with the program's own application object.
// Started with a child routine's name (support/ChildProcess.h), it runs that routine instead of
// the tests.
#include "app/GuardedApplication.h"
#include "support/ChildProcess.h"

#include <QFileInfo>
#include <QStorageInfo>
#include <gtest/gtest.h>

namespace {

// The tests' data folders go to memory where the machine keeps a roomy folder there, unless the
// caller chose a temporary folder. The tests stop processes, never the machine, so a database's
// sync to disk proves nothing there, and the syncs took most of the suite's time.
void temporaryFilesInMemory()
{
    const QString memory = QStringLiteral("/dev/shm");
    constexpr qint64 Room = 512LL * 1024 * 1024;
    const QFileInfo folder(memory);
    if (qEnvironmentVariableIsSet("TMPDIR") || !folder.isDir() || !folder.isWritable() ||
        QStorageInfo(memory).bytesAvailable() < Room)
        return;
    qputenv("TMPDIR", memory.toLocal8Bit());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    temporaryFilesInMemory();
    hk::app::GuardedApplication application(argc, argv);
    if (const std::optional<int> exitCode = hk::test::runChildRoutine(QApplication::arguments()))
        return *exitCode;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
