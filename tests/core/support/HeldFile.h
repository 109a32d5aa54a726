#pragma once
// Another program holding a database file for its own use, as one writing it does: this test
// program started again as a child that opens the file exclusively and keeps it until its
// standard input closes (closeWriteChannel, then waitForFinished). And another program that
// tries a file's write lock whenever it is asked.

#include <QProcess>
#include <QString>
#include <memory>
#include <optional>

namespace hk::test {

// The child, once it holds the file; nullptr when it never said so.
std::unique_ptr<QProcess> holdFileInChild(const QString &file);

// A child process that, each time it is asked, tries SQLite's locks of a write on the file as
// another program's write would begin (shared, then reserved), without waiting, and lets them go
// at once. Asked from any moment of this process (a FaultyFileSystem watcher, say).
class WriteLockProbe {
public:
    explicit WriteLockProbe(const QString &file);
    ~WriteLockProbe();
    WriteLockProbe(const WriteLockProbe &) = delete;
    WriteLockProbe &operator=(const WriteLockProbe &) = delete;
    // Whether another program could begin a write on the file now; nullopt when the child did
    // not answer.
    std::optional<bool> couldBeginAWrite();

private:
    std::unique_ptr<QProcess> m_child;
};

} // namespace hk::test
