/*
 * Copies a file's bytes, in 512-byte pages, into a rollback journal laid out as SQLite lays out
 * its own, and wraps the two raw file-layer resources this needs: a journal file opened through
 * the VFS, and an exclusive lock taken step by step on the target file. readOrThrow and
 * writeOrThrow turn each file-layer failure into an AppError through throwWriteFailure. When
 * writeJournalOf returns, the journal has been written in full and synced.
 */
#include "platform/sqlite/RollbackJournal.h"

#include "platform/files/AppError.h"
#include "platform/sqlite/SqliteStatement.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstring>

namespace hk {

namespace {

// Used as the journal's page size, its sector size and the unit that the target file is cut into.
constexpr int JournalPageSize = 512;

// Most significant byte first, so 0x01020304 is stored as 01 02 03 04.
void putBigEndian(char *at, std::uint32_t value)
{
    at[0] = static_cast<char>(value >> 24);
    at[1] = static_cast<char>(value >> 16);
    at[2] = static_cast<char>(value >> 8);
    at[3] = static_cast<char>(value);
}

// SQLite's check of a journal page: its nonce and every 200th byte from the end.
std::uint32_t journalChecksum(std::uint32_t nonce, const char *page)
{
    // With a 512-byte page the loop visits i = 312 and then i = 112 and stops before 0, so two
    // bytes are added to the nonce.
    std::uint32_t sum = nonce;
    for (int i = JournalPageSize - 200; i > 0; i -= 200)
        sum += static_cast<unsigned char>(page[i]);
    return sum;
}

QByteArray readOrThrow(sqlite3_file *file, qint64 offset, int length, const QString &what)
{
    QByteArray bytes(length, '\0');
    const int rc = file->pMethods->xRead(file, bytes.data(), length, offset);
    // A read past the end fills with zeros and says so: the last page's padding.
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
        throwWriteFailure(rc, what);
    return bytes;
}

} // namespace

// No connection is passed, so the message comes from sqlite3_errstr, no file is named and no user
// explanation is attached.
void throwWriteFailure(int rc, const QString &what)
{
    throwSqliteError(nullptr, rc, what);
}

void writeOrThrow(sqlite3_file *file, const QByteArray &bytes, qint64 offset, const QString &what)
{
    const int rc = file->pMethods->xWrite(file, bytes.constData(), static_cast<int>(bytes.size()), offset);
    if (rc != SQLITE_OK)
        throwWriteFailure(rc, what);
}

void writeJournalOf(sqlite3_file *file, qint64 size, sqlite3_file *journal)
{
    // The page count rounds up: a 1000-byte file gives 2 pages, and an empty file gives 0 pages,
    // so only the header is written.
    const std::uint32_t pages = static_cast<std::uint32_t>((size + JournalPageSize - 1) / JournalPageSize);
    std::uint32_t nonce = 0;
    // The header and every record's checksum use this same random nonce, so the two must agree.
    sqlite3_randomness(sizeof nonce, &nonce);
    QByteArray header(JournalPageSize, '\0');
    static const unsigned char magic[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    std::memcpy(header.data(), magic, sizeof magic);
    putBigEndian(header.data() + 8, pages);   // records that follow
    putBigEndian(header.data() + 12, nonce);
    putBigEndian(header.data() + 16, pages);  // the file's length, in pages
    putBigEndian(header.data() + 20, JournalPageSize); // sector
    putBigEndian(header.data() + 24, JournalPageSize); // page
    const QString what = QStringLiteral("Writing the rollback journal");
    writeOrThrow(journal, header, 0, what);
    // Each record is 520 bytes: a 4-byte page number, the page itself, and a 4-byte checksum.
    constexpr int Record = 4 + JournalPageSize + 4;
    // 65536 / 512 = 128 pages are read and written per batch.
    constexpr std::uint32_t PagesAWrite = WriteChunk / JournalPageSize;
    // Records start right after the header, which fills the first 512 bytes.
    qint64 at = JournalPageSize;
    for (std::uint32_t first = 1; first <= pages; first += PagesAWrite) {
        // For 300 pages the batches start at pages 1, 129 and 257 and hold 128, 128 and 44 pages.
        const std::uint32_t count = std::min(PagesAWrite, pages - first + 1);
        const QByteArray old = readOrThrow(file, qint64(first - 1) * JournalPageSize,
                                           static_cast<int>(count * JournalPageSize), QStringLiteral("Reading the file"));
        QByteArray records(static_cast<qsizetype>(count) * Record, '\0');
        for (std::uint32_t i = 0; i < count; ++i) {
            char *record = records.data() + qsizetype(i) * Record;
            const char *page = old.constData() + qsizetype(i) * JournalPageSize;
            putBigEndian(record, first + i);
            std::memcpy(record + 4, page, JournalPageSize);
            putBigEndian(record + 4 + JournalPageSize, journalChecksum(nonce, page));
        }
        writeOrThrow(journal, records, at, what);
        at += records.size();
    }
    // The sync runs once, after all records are written.
    if (const int rc = journal->pMethods->xSync(journal, SQLITE_SYNC_NORMAL); rc != SQLITE_OK)
        throwWriteFailure(rc, what);
}

// The VFS needs szOsFile bytes for its per-file object, and the sqlite3_file sits at the start of
// that buffer.
JournalFile::JournalFile(sqlite3_vfs *vfs, const char *name) : m_storage(static_cast<size_t>(vfs->szOsFile))
{
    m_file = reinterpret_cast<sqlite3_file *>(m_storage.data());
    int flags = 0;
    // CREATE together with EXCLUSIVE makes the open fail if a journal already exists, rather than
    // reusing it.
    const int rc = vfs->xOpen(vfs, name, m_file,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE | SQLITE_OPEN_MAIN_JOURNAL,
                              &flags);
    // An OK result with no methods is still treated as a failed open and reported as CANTOPEN.
    if (rc != SQLITE_OK || !m_file->pMethods) {
        // pMethods is cleared so that close() never calls into a file that did not open.
        m_file->pMethods = nullptr;
        throwWriteFailure(rc == SQLITE_OK ? SQLITE_CANTOPEN : rc, QStringLiteral("Making the rollback journal"));
    }
}

JournalFile::~JournalFile() { close(); }

// close() can be called more than once: pMethods is cleared after the first close, so later calls
// do nothing.
void JournalFile::close()
{
    if (m_file->pMethods)
        m_file->pMethods->xClose(m_file);
    m_file->pMethods = nullptr;
}

ExclusiveFileLock::ExclusiveFileLock(sqlite3_file *file, int waitMilliseconds) : m_file(file)
{
    QElapsedTimer waited;
    waited.start();
    // The levels are climbed in order, because each one can only be taken while the one before it
    // is held.
    for (const int lock : {SQLITE_LOCK_SHARED, SQLITE_LOCK_RESERVED, SQLITE_LOCK_EXCLUSIVE}) {
        int rc = SQLITE_BUSY;
        // One timer covers all three levels, so waitMilliseconds limits the whole climb, not each
        // step, and the check repeats every 20 ms.
        while ((rc = m_file->pMethods->xLock(m_file, lock)) == SQLITE_BUSY && waited.elapsed() < waitMilliseconds)
            sqlite3_sleep(20);
        if (rc != SQLITE_OK) {
            // Whatever level was reached is dropped before the throw, because a thrown constructor
            // never runs the destructor.
            m_file->pMethods->xUnlock(m_file, SQLITE_LOCK_NONE);
            throw AppError(rc == SQLITE_BUSY ? err::FileInUse : err::CannotOpen,
                           QStringLiteral("The file could not be locked (SQLite error %1).").arg(rc));
        }
    }
}

// Going straight to NONE releases all three levels at once.
ExclusiveFileLock::~ExclusiveFileLock() { m_file->pMethods->xUnlock(m_file, SQLITE_LOCK_NONE); }

} // namespace hk
