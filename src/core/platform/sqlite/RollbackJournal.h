#pragma once
// Writing over a file SQLite cannot read as a database, as SQLite writes one (for
// Database::writeOverUnreadable alone): its exclusive lock taken by hand through SQLite's own open
// file, and a rollback journal of SQLite's own form holding its every byte, which SQLite's next open
// of the file plays back if the write is cut short. No statement may run on the connection whose
// lock was taken by hand: a failing statement makes its pager let the lock go.

#include <QByteArray>
#include <QString>
#include <sqlite3.h>
#include <vector>

namespace hk {

// SQLite never writes the page that holds this byte: a file that reaches it is not written over.
constexpr qint64 PendingByte = 0x40000000;
// Bytes a write: few writes, and no more than SQLite's own file layer writes at once (a page).
constexpr int WriteChunk = 64 * 1024;

// SQLite's exclusive lock on a file its pager cannot open, taken through its own file as the
// pager takes it (shared, reserved, exclusive), waiting for other holders as a statement would
// (`waitMilliseconds`, the busy timeout), and let go when it goes. The pager of that connection,
// finding it held, writes under it. Throws AppError: FileInUse when it stays held by another.
class ExclusiveFileLock {
public:
    ExclusiveFileLock(sqlite3_file *file, int waitMilliseconds);
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock &) = delete;
    ExclusiveFileLock &operator=(const ExclusiveFileLock &) = delete;

private:
    sqlite3_file *m_file;
};

// A file SQLite's file layer has open for the journal (made new, never one there), closed when it
// goes. Throws AppError when it cannot be made.
class JournalFile {
public:
    JournalFile(sqlite3_vfs *vfs, const char *name);
    ~JournalFile();
    void close();
    sqlite3_file *get() const { return m_file; }
    JournalFile(const JournalFile &) = delete;
    JournalFile &operator=(const JournalFile &) = delete;

private:
    std::vector<char> m_storage;
    sqlite3_file *m_file = nullptr;
};

// A failure of SQLite's file layer (`rc`) in `what`, thrown as the program's AppError.
[[noreturn]] void throwWriteFailure(int rc, const QString &what);
void writeOrThrow(sqlite3_file *file, const QByteArray &bytes, qint64 offset, const QString &what);

// The rollback journal of SQLite's own form that gives `file` back its `size` bytes: a header, then
// each 512-byte page with its number and check. Written, then synced.
void writeJournalOf(sqlite3_file *file, qint64 size, sqlite3_file *journal);

} // namespace hk
