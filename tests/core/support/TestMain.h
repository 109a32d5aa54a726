#pragma once
// The main of every test program, on the application object of its part of the program: the
// offscreen platform, the data folders in memory where the machine has room there, and the tests
// run, each begun by `eachTest` when given; or, started with a child routine's name
// (support/ChildProcess.h), that routine instead.

#include "support/ChildProcess.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <QStorageInfo>
#include <gtest/gtest.h>

namespace hk::test {

// The tests' data folders go to memory where the machine keeps a roomy folder there, unless the
// caller chose a temporary folder (ctest names the suite's own, tests/suite_temporary_folder.py).
// The tests stop processes, never the machine, so a database's sync to disk proves nothing there,
// and the syncs took most of the suite's time. A chosen folder is named as it really lies (the
// suite's is a link into memory), so the paths the tests compare are the files' own.
inline void temporaryFilesInMemory()
{
    if (qEnvironmentVariableIsSet("TMPDIR")) {
        const QString chosen = QFileInfo(qEnvironmentVariable("TMPDIR")).canonicalFilePath();
        if (!chosen.isEmpty())
            qputenv("TMPDIR", QFile::encodeName(chosen));
        return;
    }
    const QString memory = QStringLiteral("/dev/shm");
    constexpr qint64 Room = 512LL * 1024 * 1024;
    const QFileInfo folder(memory);
    if (!folder.isDir() || !folder.isWritable() || QStorageInfo(memory).bytesAvailable() < Room)
        return;
    qputenv("TMPDIR", memory.toLocal8Bit());
}

template <class Application>
int runTests(int argc, char **argv, ::testing::TestEventListener *eachTest = nullptr)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    temporaryFilesInMemory();
    Application application(argc, argv);
    if (const std::optional<int> exitCode = runChildRoutine(Application::arguments())) {
        // A child ends as soon as its routine has: taking the application down would first read
        // the whole font configuration (Qt's font database lets it go that way), a tenth of the
        // child's processor time, for nothing.
        std::fflush(nullptr);
        std::_Exit(*exitCode);
    }
    ::testing::InitGoogleTest(&argc, argv);
    if (eachTest)
        ::testing::UnitTest::GetInstance()->listeners().Append(eachTest);
    return RUN_ALL_TESTS();
}

} // namespace hk::test
