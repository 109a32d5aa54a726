#pragma once
// A file layer under SQLite that fails when a test asks, to show that a failure at any point of
// an operation leaves a database whole. While one lives, every connection opened uses it.
//
//     FaultyFileSystem files;
//     for (int n = 1;; ++n) {
//         restoreTheFile();
//         files.failAt(n);              // the n-th file operation from now fails
//         const bool done = tryTheOperation();
//         files.heal();
//         checkTheFile();
//         if (done && !files.hasFailed()) break;   // ran past its last operation
//     }

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace hk::test {

enum class FileOperation { Open, Read, Write, Truncate, Sync, Delete };

// The exit code of a process FaultyFileSystem::killAt ended.
inline constexpr int KilledExitCode = 137;

class FaultyFileSystem {
public:
    FaultyFileSystem();
    ~FaultyFileSystem();
    FaultyFileSystem(const FaultyFileSystem &) = delete;
    FaultyFileSystem &operator=(const FaultyFileSystem &) = delete;

    // Counting starts again; the n-th operation from now (1 is the next) fails: an open, read,
    // write, truncate, sync or delete. `lasting` fails every one after it too, as a disk gone away.
    void failAt(int operation, bool lasting = false);
    // The same, counting only operations of one kind (the n-th write, sync or truncate from now).
    void failAt(FileOperation kind, int operation, bool lasting = false);
    // Only operations on files in this folder (a data folder: the file replaced, its journal and its
    // dated copy) are counted, failed and killed at; an empty text counts every file again.
    // Without `datedCopies` the writing of a dated copy (a name with "-backup-") is not counted.
    void countOnlyIn(const QString &folder, bool datedCopies = true);
    // No more failures; counting goes on.
    void heal();
    // Counting starts again; at the n-th operation from now (of the kind, when one is named) the
    // process ends at once, as a kill would end it (exit code KilledExitCode): before the
    // operation is done, or just after a deletion.
    void killAt(int operation);
    void killAt(FileOperation kind, int operation);
    // The same as a power cut (PowerCut.h): the files of the counted folder are followed from now,
    // and at the n-th operation of the kind every write to them not yet synced is lost before the
    // process ends (but for `writtenThrough`'s, when a file is named); that operation is not done.
    void cutPowerAt(FileOperation kind, int operation, const QString &writtenThrough = {});
    // After cutPowerAt: the power goes now, as it would once the operation is done.
    void cutPower();
    // Operations since the last failAt or killAt (of its kind, when it named one).
    int count() const;
    // Whether a failure was handed out since the last failAt.
    bool hasFailed() const;

    // Opens of this file are read-only, as of a write-protected file (even for root, to whom a
    // file's permissions mean nothing).
    void writeProtect(const QString &path);

    // The `n`-th read-write open from now of a database file `which` accepts opens it read-only,
    // without a word, as SQLite's own file layer does when the read-write open fails (an I/O
    // error or a full disk at that moment). Once; how many such opens there were since is
    // counted (readWriteOpens).
    using FileFilter = std::function<bool(const QString &file)>;
    void openReadOnlyAt(int n, FileFilter which);
    int readWriteOpens() const;

    // Runs before each file operation from now on, with the file's path, so a test can act at a
    // chosen moment of an operation (another process tries the file, say). An empty function
    // stops it.
    using Watcher = std::function<void(FileOperation, const QString &file)>;
    void watch(Watcher watcher);
};

// Runs `operation` once with each of its file operations failing in turn (the first, then the
// second, ...; with `lasting`, that one and all after it), until it runs through. Before each run
// `reset` puts the files back; after it `check` gets whether the operation reported success and
// the step that failed. Expects the operation to take more than a few steps.
void failEachStep(FaultyFileSystem &files, const std::function<void()> &reset, const std::function<void()> &operation,
                  const std::function<void(bool succeeded, int step)> &check, bool lasting);

// What a child killed at each step in turn counts as its steps.
struct KilledSteps {
    std::optional<FileOperation> kind; // operations of this kind; of every kind when none
    QString folder;                     // on the files of this folder (countOnlyIn); every file when empty
    bool datedCopies = true;            // the writing of a dated copy counted too
    QString temporary;                  // the temporary folder the child works in, in place of its own
    bool powerCut = false;              // the power is cut in place of each kill, and once the child is
                                        // done (FaultyFileSystem::cutPowerAt): it "runs through" only then
    QString writtenThrough = {};        // with powerCut: the file whose writes reach the disk all the same
};

// Runs the child routine (support/ChildProcess.h) once killed at each of its counted file
// operations in turn (the first, then the second, ...), until it runs through. Before each run
// `reset` puts the files back; after it `check` gets whether the child ran through and the step it
// was killed at. The routine calls runKilledAtStep. Returns the steps the routine took; stops at a
// fatal failure.
int killEachStep(const QString &routine, const QStringList &arguments, const KilledSteps &steps,
                 const std::function<void()> &reset, const std::function<void(bool finished, int step)> &check);
// In the child: runs `operation` with the arguments the routine was given, its process ended (or its
// power cut) at the step killEachStep passes before them. Returns the child's exit code: 0 when it ran through, 2
// when it failed (what failed written to its output).
int runKilledAtStep(const QStringList &arguments, const std::function<void(const QStringList &)> &operation);

} // namespace hk::test
