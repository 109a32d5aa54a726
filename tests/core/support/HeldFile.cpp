/*
 * Child routines that this test program runs as other processes, with the parent-side handles that
 * talk to them over standard input and output. One child opens a database exclusively and prints
 * "held" once it has it. The other keeps a raw SQLite file open and answers each input line with
 * whether the write locks could be taken. Both children stay until their standard input closes.
 */
#include "support/HeldFile.h"

#include "platform/sqlite/Database.h"
#include "support/ChildProcess.h"

#include <QFile>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace hk::test {

namespace {

int holdFile(const QStringList &arguments)
{
    Database held = Database::open(arguments.value(0), OpenMode::Exclusive);
    // The parent waits for this output, so it must be flushed here and not when the child exits.
    std::printf("held\n");
    std::fflush(stdout);
    char line[16];
    // Loops until the parent closes standard input, ignoring the lines; the database closes when
    // held goes out of scope.
    while (std::fgets(line, sizeof line, stdin)) {
    }
    return 0;
}
const ChildRoutineName HoldFile("hold-file", &holdFile);

// Answers each line of its input with "free" when it could take the shared and then the reserved
// lock of the file through SQLite's own file layer, "held" when either is refused.
int probeWriteLock(const QStringList &arguments)
{
    sqlite3_vfs *vfs = sqlite3_vfs_find(nullptr);
    // The default file layer builds its own file object inside this buffer of szOsFile bytes.
    std::vector<char> storage(static_cast<size_t>(vfs->szOsFile));
    auto *file = reinterpret_cast<sqlite3_file *>(storage.data());
    const QByteArray name = QFile::encodeName(arguments.value(0));
    int flags = 0;
    if (vfs->xOpen(vfs, name.constData(), file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MAIN_DB, &flags) != SQLITE_OK)
        return 1;
    char line[16];
    while (std::fgets(line, sizeof line, stdin)) {
        // Reserved is only tried once shared was granted; the unlock to none then lets go of
        // whichever lock was taken.
        const bool free = file->pMethods->xLock(file, SQLITE_LOCK_SHARED) == SQLITE_OK
                          && file->pMethods->xLock(file, SQLITE_LOCK_RESERVED) == SQLITE_OK;
        file->pMethods->xUnlock(file, SQLITE_LOCK_NONE);
        std::printf(free ? "free\n" : "held\n");
        std::fflush(stdout);
    }
    file->pMethods->xClose(file);
    return 0;
}
const ChildRoutineName ProbeWriteLock("probe-write-lock", &probeWriteLock);

} // namespace

std::unique_ptr<QProcess> holdFileInChild(const QString &file)
{
    auto holder = startChild(QStringLiteral("hold-file"), {file});
    // This waits for any first output, not for the text itself; if nothing arrives within 60
    // seconds, the result is nullptr.
    if (!holder->waitForReadyRead(60000))
        return nullptr;
    return holder;
}

WriteLockProbe::WriteLockProbe(const QString &file) : m_child(startChild(QStringLiteral("probe-write-lock"), {file})) {}

WriteLockProbe::~WriteLockProbe()
{
    // This ends the child's read loop, so the child closes the file and returns.
    m_child->closeWriteChannel();
    m_child->waitForFinished(60000);
}

std::optional<bool> WriteLockProbe::couldBeginAWrite()
{
    m_child->write("?\n");
    m_child->waitForBytesWritten(60000);
    // Waits for a whole answer line, since output can arrive in pieces.
    while (!m_child->canReadLine())
        if (!m_child->waitForReadyRead(60000))
            return std::nullopt;
    const QByteArray answer = m_child->readLine().trimmed();
    if (answer == "free")
        return true;
    if (answer == "held")
        return false;
    return std::nullopt;
}

} // namespace hk::test
