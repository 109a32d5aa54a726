/*
 * Replaces SQLite's default file layer with a wrapper that forwards every call to the layer it
 * replaced, while counting the opens, reads, writes, truncates, syncs and deletes that match a
 * kind and folder filter. At a chosen count, the wrapper either fails that operation with an I/O
 * error (failAt), or ends the process on the spot (killAt), optionally after dropping the writes
 * that were never synced (cutPowerAt). It can also open chosen database files read-only, and
 * report each operation to a watcher. The settings live in globals, because SQLite calls back
 * through plain function pointers. A FaultyFileSystem object installs the wrapper as the default
 * on construction and puts the old default back on destruction. failEachStep fails each step in
 * turn in this process. killEachStep kills each step in turn in a child that runs runKilledAtStep.
 */
#include "support/FaultyFileSystem.h"

#include "platform/files/AppError.h"
#include "support/ChildProcess.h"
#include "support/PowerCut.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

namespace hk::test {

namespace {

// This is the layer that was the default at install. Every call is forwarded to it, and it becomes
// the default again when the object ends.
sqlite3_vfs *g_real = nullptr;
sqlite3_vfs g_faulty;
sqlite3_io_methods g_methods;
// Only operations that pass the filters in failNow move this count. failAt and killAt restart it
// from 0.
std::atomic<int> g_count{0};
// 0 means no operation fails.
std::atomic<int> g_failAt{0};
// 0 means the process is never killed.
std::atomic<int> g_killAt{0};
// When set, every counted operation from the failing one onwards fails, not only that one. For
// example, failAt(7, true) fails operations 7, 8, 9 and so on.
std::atomic<bool> g_lasting{false};
// This is set once a failure has actually been returned. failEachStep uses it to tell a run that
// met a failure from one that ran out of steps before reaching it.
std::atomic<bool> g_failed{false};
std::atomic<bool> g_powerCut{false}; // the kill is a power cut: the writes not yet synced are lost
QString g_writtenThrough;             // but this file's
std::atomic<int> g_kind{-1}; // the kind of operation counted; -1: every kind
QString g_countedFolder;     // empty: every file
// When false, files whose names contain "-backup-" are not counted, even inside the counted
// folder.
bool g_datedCopiesCounted = true;
// Canonical paths of the database files that are opened read-only whatever the caller asks for.
QStringList g_protected;
FaultyFileSystem::FileFilter g_readOnlyFilter;
// The number of matching read-write opens that is turned read-only. It counts from 1 and is
// matched through g_readWriteOpens.
int g_readOnlyAt = 0;
std::atomic<int> g_readWriteOpens{0};
FaultyFileSystem::Watcher g_watcher;

// SQLite allocates szOsFile bytes for each open file. The wrapper's header comes first in that
// block, and the real layer's file follows it, which is why real() points just past this struct.
struct FaultyFile {
    sqlite3_file base;
    const char *name; // SQLite keeps it until the file is closed
    sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

// This cast is valid because `base` is the first member, so the file SQLite passes in starts the
// wrapper.
FaultyFile *faulty(sqlite3_file *file) { return reinterpret_cast<FaultyFile *>(file); }
sqlite3_file *real(sqlite3_file *file) { return faulty(file)->real(); }

// The watcher hears of every operation, before any filter is applied or failure decided.
void tell(FileOperation operation, const char *name)
{
    if (g_watcher)
        g_watcher(operation, name ? QString::fromUtf8(name) : QString());
}

// Files SQLite opens with no name are never counted. An empty folder setting counts every named
// file.
bool inCountedFolder(const char *name)
{
    return name && (g_countedFolder.isEmpty() || QFileInfo(QString::fromUtf8(name)).absolutePath() == g_countedFolder);
}

// What a power cut would lose of the file is followed from its first operation on.
void follow(void (*step)(const QString &), const char *name)
{
    if (g_powerCut && inCountedFolder(name))
        step(QString::fromUtf8(name));
}

// The kind filter is checked first, then the folder filter, and only then is the count moved on.
// Filtered operations therefore leave the count where it is.
bool failNow(FileOperation operation, const char *name)
{
    if (g_kind.load() >= 0 && g_kind.load() != static_cast<int>(operation))
        return false;
    if (!g_countedFolder.isEmpty()) {
        const QFileInfo file(name ? QString::fromUtf8(name) : QString());
        if (!name || file.absolutePath() != g_countedFolder
            || (!g_datedCopiesCounted && file.fileName().contains(QLatin1String("-backup-"))))
            return false;
    }
    const int n = ++g_count;
    // The kill is checked before the failure, so when both fall on the same count, the process
    // ends rather than failing.
    if (n == g_killAt.load()) {
        // A journal's deletion is the commit of the write it kept: killed just after it, the write
        // is whole and nothing has said so yet.
        if (operation == FileOperation::Delete && name)
            ::unlink(name);
        if (g_powerCut)
            powercut::cut(g_writtenThrough);
        // _Exit runs no destructors, atexit handlers or stdio flushes, so nothing is closed or
        // written out, just as after a kill.
        std::_Exit(KilledExitCode); // as a kill: nothing of the operation after this goes on
    }
    const int at = g_failAt.load();
    if (at > 0 && (n == at || (g_lasting && n > at))) {
        g_failed = true;
        return true;
    }
    return false;
}

// Closes, sizes, locks and controls are forwarded untouched. They are neither counted nor watched.
int fileClose(sqlite3_file *file) { return real(file)->pMethods->xClose(real(file)); }
int fileRead(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset)
{
    tell(FileOperation::Read, faulty(file)->name);
    // A failed read returns before the real layer is called, so the buffer is left as it was.
    return failNow(FileOperation::Read, faulty(file)->name) ? SQLITE_IOERR_READ : real(file)->pMethods->xRead(real(file), buffer, amount, offset);
}
int fileWrite(sqlite3_file *file, const void *buffer, int amount, sqlite3_int64 offset)
{
    tell(FileOperation::Write, faulty(file)->name);
    // The write is recorded for the power cut before it is decided whether it fails.
    follow(&powercut::written, faulty(file)->name);
    return failNow(FileOperation::Write, faulty(file)->name) ? SQLITE_IOERR_WRITE : real(file)->pMethods->xWrite(real(file), buffer, amount, offset);
}
int fileTruncate(sqlite3_file *file, sqlite3_int64 size)
{
    tell(FileOperation::Truncate, faulty(file)->name);
    follow(&powercut::written, faulty(file)->name);
    return failNow(FileOperation::Truncate, faulty(file)->name) ? SQLITE_IOERR_TRUNCATE : real(file)->pMethods->xTruncate(real(file), size);
}
int fileSync(sqlite3_file *file, int flags)
{
    tell(FileOperation::Sync, faulty(file)->name);
    if (failNow(FileOperation::Sync, faulty(file)->name))
        return SQLITE_IOERR_FSYNC;
    // A sync is recorded only after the real sync succeeds. Writes behind a failed sync can
    // therefore still be lost in a power cut.
    const int rc = real(file)->pMethods->xSync(real(file), flags);
    if (rc == SQLITE_OK)
        follow(&powercut::synced, faulty(file)->name);
    return rc;
}
int fileSize(sqlite3_file *file, sqlite3_int64 *size) { return real(file)->pMethods->xFileSize(real(file), size); }
int fileLock(sqlite3_file *file, int lock) { return real(file)->pMethods->xLock(real(file), lock); }
int fileUnlock(sqlite3_file *file, int lock) { return real(file)->pMethods->xUnlock(real(file), lock); }
int fileReserved(sqlite3_file *file, int *out) { return real(file)->pMethods->xCheckReservedLock(real(file), out); }
int fileControl(sqlite3_file *file, int op, void *arg) { return real(file)->pMethods->xFileControl(real(file), op, arg); }
int fileSectorSize(sqlite3_file *file) { return real(file)->pMethods->xSectorSize(real(file)); }
int fileCharacteristics(sqlite3_file *file) { return real(file)->pMethods->xDeviceCharacteristics(real(file)); }

// A missing file has no canonical path and is never protected. Comparing canonical paths lets
// different spellings of the same file match.
bool isProtected(const char *name)
{
    if (!name)
        return false;
    const QString canonical = QFileInfo(QString::fromUtf8(name)).canonicalFilePath();
    return !canonical.isEmpty() && g_protected.contains(canonical);
}

// The read-write open of a database file the test chose, opened read-only in its place.
bool opensReadOnly(const char *name)
{
    // Only opens that the filter accepts are counted, and only the n-th one is turned read-only.
    // vfsOpen checks protection first, so an open of a protected file never reaches this count.
    if (!name || !g_readOnlyFilter || !g_readOnlyFilter(QString::fromUtf8(name)))
        return false;
    return ++g_readWriteOpens == g_readOnlyAt;
}

int vfsOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    FaultyFile *wrapper = faulty(file);
    // SQLite does not call xClose on a file whose open left pMethods null. Clearing it first
    // covers the failed and refused opens below.
    wrapper->base.pMethods = nullptr;
    wrapper->name = name;
    tell(FileOperation::Open, name);
    // A failed open returns before the real open, so no file is created.
    if (failNow(FileOperation::Open, name))
        return SQLITE_CANTOPEN;
    follow(&powercut::opened, name);
    // Only main database files opened read-write are changed. CREATE is dropped as well, because
    // SQLite accepts CREATE only together with READWRITE.
    if ((flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE) && (isProtected(name) || opensReadOnly(name)))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const int rc = g_real->xOpen(g_real, name, wrapper->real(), flags, outFlags);
    // The wrapper's methods are set only when the real layer set its own, so SQLite closes the
    // wrapper exactly when there is a real file to close.
    if (wrapper->real()->pMethods)
        wrapper->base.pMethods = &g_methods;
    return rc;
}

int vfsDelete(sqlite3_vfs *, const char *name, int syncDir)
{
    tell(FileOperation::Delete, name);
    // A failed delete leaves the file in place.
    if (failNow(FileOperation::Delete, name))
        return SQLITE_IOERR_DELETE;
    const int rc = g_real->xDelete(g_real, name, syncDir);
    follow(&powercut::deleted, name);
    return rc;
}
int vfsAccess(sqlite3_vfs *, const char *name, int flags, int *out) { return g_real->xAccess(g_real, name, flags, out); }
int vfsFullPathname(sqlite3_vfs *, const char *name, int size, char *out)
{
    return g_real->xFullPathname(g_real, name, size, out);
}
void *vfsDlOpen(sqlite3_vfs *, const char *name) { return g_real->xDlOpen(g_real, name); }
void vfsDlError(sqlite3_vfs *, int size, char *out) { g_real->xDlError(g_real, size, out); }
void (*vfsDlSym(sqlite3_vfs *, void *handle, const char *symbol))(void) { return g_real->xDlSym(g_real, handle, symbol); }
void vfsDlClose(sqlite3_vfs *, void *handle) { g_real->xDlClose(g_real, handle); }
int vfsRandomness(sqlite3_vfs *, int size, char *out) { return g_real->xRandomness(g_real, size, out); }
int vfsSleep(sqlite3_vfs *, int microseconds) { return g_real->xSleep(g_real, microseconds); }
int vfsCurrentTime(sqlite3_vfs *, double *out) { return g_real->xCurrentTime(g_real, out); }
int vfsLastError(sqlite3_vfs *, int size, char *out) { return g_real->xGetLastError(g_real, size, out); }
int vfsCurrentTime64(sqlite3_vfs *, sqlite3_int64 *out) { return g_real->xCurrentTimeInt64(g_real, out); }

// Builds the wrapper layer and registers it as the default, so connections opened afterwards use
// it. Version 2 is the layer version that includes xCurrentTimeInt64.
void install()
{
    g_real = sqlite3_vfs_find(nullptr);
    ASSERT_NE(g_real, nullptr);
    std::memset(&g_faulty, 0, sizeof g_faulty);
    g_faulty.iVersion = 2;
    // SQLite allocates the wrapper's header and the real layer's file together in one block.
    g_faulty.szOsFile = static_cast<int>(sizeof(FaultyFile)) + g_real->szOsFile;
    g_faulty.mxPathname = g_real->mxPathname;
    g_faulty.zName = "hk-faulty";
    g_faulty.xOpen = vfsOpen;
    g_faulty.xDelete = vfsDelete;
    g_faulty.xAccess = vfsAccess;
    g_faulty.xFullPathname = vfsFullPathname;
    g_faulty.xDlOpen = vfsDlOpen;
    g_faulty.xDlError = vfsDlError;
    g_faulty.xDlSym = vfsDlSym;
    g_faulty.xDlClose = vfsDlClose;
    g_faulty.xRandomness = vfsRandomness;
    g_faulty.xSleep = vfsSleep;
    g_faulty.xCurrentTime = vfsCurrentTime;
    g_faulty.xGetLastError = vfsLastError;
    g_faulty.xCurrentTimeInt64 = vfsCurrentTime64;

    std::memset(&g_methods, 0, sizeof g_methods);
    g_methods.iVersion = 1; // no shared memory: the program keeps the rollback journal
    g_methods.xClose = fileClose;
    g_methods.xRead = fileRead;
    g_methods.xWrite = fileWrite;
    g_methods.xTruncate = fileTruncate;
    g_methods.xSync = fileSync;
    g_methods.xFileSize = fileSize;
    g_methods.xLock = fileLock;
    g_methods.xUnlock = fileUnlock;
    g_methods.xCheckReservedLock = fileReserved;
    g_methods.xFileControl = fileControl;
    g_methods.xSectorSize = fileSectorSize;
    g_methods.xDeviceCharacteristics = fileCharacteristics;
    sqlite3_vfs_register(&g_faulty, 1);
}

} // namespace

// The counters and filters are reset before installing, so settings made for one object do not
// carry into the next.
FaultyFileSystem::FaultyFileSystem()
{
    g_failAt = 0;
    g_killAt = 0;
    g_count = 0;
    g_kind = -1;
    g_countedFolder.clear();
    g_datedCopiesCounted = true;
    g_failed = false;
    g_powerCut = false;
    g_protected.clear();
    g_readOnlyFilter = nullptr;
    g_readOnlyAt = 0;
    g_readWriteOpens = 0;
    install();
}

FaultyFileSystem::~FaultyFileSystem()
{
    g_watcher = nullptr;
    g_countedFolder.clear();
    g_readOnlyFilter = nullptr;
    // The real layer is registered as the default again, so connections opened after this no
    // longer go through the wrapper.
    sqlite3_vfs_unregister(&g_faulty);
    sqlite3_vfs_register(g_real, 1);
    g_protected.clear();
}

// The count restarts, so `operation` is counted from this call. Every kind is counted until the
// overload below narrows it.
void FaultyFileSystem::failAt(int operation, bool lasting)
{
    g_kind = -1;
    g_count = 0;
    g_failed = false;
    g_lasting = lasting;
    g_failAt = operation;
}

void FaultyFileSystem::failAt(FileOperation kind, int operation, bool lasting)
{
    // failAt resets the kind to every kind, so the kind has to be set after it.
    failAt(operation, lasting);
    g_kind = static_cast<int>(kind);
}

void FaultyFileSystem::countOnlyIn(const QString &folder, bool datedCopies)
{
    // The folder is stored canonical. An empty folder goes back to counting every file.
    g_countedFolder = folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
    g_datedCopiesCounted = datedCopies;
}

// Only further failures stop. The count keeps moving, and g_failed keeps its value.
void FaultyFileSystem::heal() { g_failAt = 0; }

void FaultyFileSystem::killAt(int operation)
{
    g_kind = -1;
    g_count = 0;
    g_killAt = operation;
}

void FaultyFileSystem::killAt(FileOperation kind, int operation)
{
    killAt(operation);
    g_kind = static_cast<int>(kind);
}

void FaultyFileSystem::cutPowerAt(FileOperation kind, int operation, const QString &writtenThrough)
{
    killAt(kind, operation);
    // Power-cut tracking starts before g_powerCut is set, so tracking is already running when
    // follow first records an operation.
    powercut::start();
    // Unsynced writes to this file are kept when the power goes.
    g_writtenThrough = writtenThrough.isEmpty() ? QString() : QFileInfo(writtenThrough).canonicalFilePath();
    g_powerCut = true;
}

// Drops the unsynced writes now. This is for an operation that ran through without reaching the
// kill step.
void FaultyFileSystem::cutPower()
{
    if (g_powerCut)
        powercut::cut(g_writtenThrough);
}
int FaultyFileSystem::count() const { return g_count.load(); }
bool FaultyFileSystem::hasFailed() const { return g_failed.load(); }

void FaultyFileSystem::writeProtect(const QString &path)
{
    // The file must exist at this call. Otherwise an empty path is added, and isProtected never
    // matches an empty path.
    g_protected << QFileInfo(path).canonicalFilePath();
}

void FaultyFileSystem::openReadOnlyAt(int n, FileFilter which)
{
    // The counter restarts, so the n-th read-write open is counted from this call.
    g_readWriteOpens = 0;
    g_readOnlyAt = n;
    g_readOnlyFilter = std::move(which);
}

int FaultyFileSystem::readWriteOpens() const { return g_readWriteOpens.load(); }

void FaultyFileSystem::watch(Watcher watcher)
{
    g_watcher = std::move(watcher);
}

// Fails counted operation n for n = 1, 2, and so on, resetting before each run and checking after
// it. The loop stops at the first n where the operation succeeded and no failure was returned,
// which is just beyond the operation's last step. For example, an operation of 12 steps stops with
// steps = 13.
void failEachStep(FaultyFileSystem &files, const std::function<void()> &reset, const std::function<void()> &operation,
                  const std::function<void(bool succeeded, int step)> &check, bool lasting)
{
    constexpr int MostSteps = 5000;
    int steps = 0;
    for (int n = 1; n < MostSteps && steps == 0; ++n) {
        reset();
        files.failAt(n, lasting);
        bool succeeded = true;
        try {
            operation();
        } catch (const AppError &) {
            succeeded = false;
        } catch (const std::exception &) {
            succeeded = false; // an operation's own refusal that carries the failure on
        }
        // This is read before heal, so it records whether this run met a failure.
        const bool failed = files.hasFailed();
        files.heal();
        check(succeeded, n);
        if (succeeded && !failed)
            steps = n;
    }
    EXPECT_GT(steps, 5) << "the operation never ran through, or took hardly a step";
}

// Runs the routine in a child process once for each kill step n, checking after each run. It
// returns the number of steps the operation took: when the child first finishes at n, it returns n
// - 1.
int killEachStep(const QString &routine, const QStringList &arguments, const KilledSteps &steps,
                 const std::function<void()> &reset, const std::function<void(bool finished, int step)> &check)
{
    constexpr int MostSteps = 5000;
    constexpr int ChildTimeoutMs = 120000;
    // These six fields sit at positions 1 to 6 of the child's arguments, after the step number.
    // runKilledAtStep reads them in this order, and the routine's own arguments follow from
    // position 7.
    const QStringList counted{steps.kind ? QString::number(static_cast<int>(*steps.kind)) : QString(), steps.folder,
                              steps.datedCopies ? QStringLiteral("1") : QString(), steps.temporary,
                              steps.powerCut ? QStringLiteral("1") : QString(), steps.writtenThrough};
    for (int n = 1; n < MostSteps; ++n) {
        SCOPED_TRACE(testing::Message() << "killed at step " << n);
        reset();
        bool killed = true;
        {
            // Gone, with its own temporary folder, before the check.
            const std::unique_ptr<QProcess> child = startChild(routine, QStringList{QString::number(n)} + counted + arguments);
            EXPECT_TRUE(child->waitForFinished(ChildTimeoutMs));
            EXPECT_EQ(child->exitStatus(), QProcess::NormalExit) << "the child crashed";
            // Any exit code other than KilledExitCode means the routine reached its own end.
            killed = child->exitCode() == KilledExitCode;
            if (!killed) {
                EXPECT_EQ(child->exitCode(), 0) << "the operation failed on its own: "
                                                << child->readAllStandardOutput().toStdString();
            }
        }
        check(!killed, n);
        if (!killed)
            return n - 1;
        // After a fatal failure, the loop stops rather than killing the next step.
        if (testing::Test::HasFatalFailure())
            return n;
    }
    ADD_FAILURE() << "the operation never ran through";
    return MostSteps;
}

// This runs in the child: it sets up the kill from the arguments killEachStep passes and then runs
// the operation. It returns 3 when the step number or the fields are missing.
int runKilledAtStep(const QStringList &arguments, const std::function<void(const QStringList &)> &operation)
{
    bool read = false;
    const int step = arguments.value(0).toInt(&read);
    if (!read || arguments.size() < 7)
        return 3;
    // TMPDIR is set before anything opens, so the temporary files land in the folder the parent
    // named.
    if (!arguments.at(4).isEmpty())
        qputenv("TMPDIR", QFile::encodeName(arguments.at(4)));
    FaultyFileSystem files;
    files.countOnlyIn(arguments.at(2), !arguments.at(3).isEmpty());
    const bool powerCut = !arguments.at(5).isEmpty();
    // A power cut is set only together with a kind. Without a kind, the child is killed at the
    // step of any kind.
    if (powerCut && !arguments.at(1).isEmpty())
        files.cutPowerAt(static_cast<FileOperation>(arguments.at(1).toInt()), step, arguments.at(6));
    else if (arguments.at(1).isEmpty())
        files.killAt(step);
    else
        files.killAt(static_cast<FileOperation>(arguments.at(1).toInt()), step);
    int exitCode = 0;
    try {
        operation(arguments.mid(7));
    } catch (const std::exception &error) {
        // The message goes to standard output, where killEachStep shows it when the exit code is
        // not 0.
        std::printf("%s\n", error.what());
        exitCode = 2;
    }
    if (powerCut) {
        // The power goes once the operation has said what it did: what it did not sync is lost.
        files.cutPower();
        // _Exit does not flush stdio, so without this flush the printed message would be lost.
        std::fflush(stdout);
        std::_Exit(exitCode);
    }
    return exitCode;
}

} // namespace hk::test
