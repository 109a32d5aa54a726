#include "platform/replacement/ContentsReplacement.h"

#include "platform/replacement/AttemptLeftovers.h"
#include "platform/sqlite/Database.h"
#include "platform/replacement/DatedCopy.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/files/FilePaths.h"
#include "platform/sqlite/Transaction.h"
#include "platform/replacement/KilledAttemptNote.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <exception>

namespace hk {

// The only caller of Database's two ways of writing a file over.
class ContentsWriter {
public:
    static void write(Database &target, const Database &source, const std::function<void()> &whileLocked)
    {
        target.writeContentsOf(source, whileLocked);
    }
    static bool writeOverUnreadable(const QString &path,
                                    const std::function<std::optional<Database>(const Database &)> &source)
    {
        return Database::writeOverUnreadable(path, source);
    }
};

ReplacementFailed::ReplacementFailed(const AppError &cause, QString database, QString backup, bool unchanged)
    : AppError(cause.number(), QString::fromUtf8(cause.what()), cause.explanation()), m_database(std::move(database)),
      m_backup(std::move(backup)), m_unchanged(unchanged)
{
}

QString howTheFileWasLeft(const std::exception &error, const QString &path)
{
    const auto *failed = dynamic_cast<const ReplacementFailed *>(&error);
    if (!failed || failed->leftAsItWas() || failed->backup().isEmpty())
        return QStringLiteral("The database %1 was left as it was.").arg(QDir::toNativeSeparators(path));
    return QStringLiteral("The database %1 may have been changed before the failure: the file as it was is kept as %2.")
        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(failed->backup()));
}

namespace {

// Another program wrote the file between this attempt's read and its write: nothing was written.
class ChangedMeanwhile : public AppError {
public:
    explicit ChangedMeanwhile(const QString &file)
        : AppError(err::FileInUse, QStringLiteral("'%1' was changed by another program meanwhile.").arg(file),
                   failureExplanation(err::FileInUse, file))
    {
    }
};

// The file change counter of the database header, which every committed write moves on, read
// through the connection's own open file. Throws AppError.
std::uint32_t changeCounter(const Database &db)
{
    // An empty file has no header yet: its first write gives it a counter of 1.
    if (db.fileSize() == 0)
        return 0;
    const QByteArray counter = db.fileBytes(24, 4);
    if (counter.size() < 4)
        throw AppError(err::NotADatabase, QStringLiteral("Cannot read the header of '%1'.").arg(db.path()));
    const auto byte = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(counter[i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// Whether SQLite reads the file as a database. Opened for writing, so a journal that a write
// killed part-way left beside it is played back first, by SQLite, as any other program would.
bool readableBySqlite(const QString &file)
{
    try {
        Database::open(file, OpenMode::Shared);
        return true;
    } catch (const AppError &error) {
        if (error.number() != err::NotADatabase)
            throw;
        return false;
    }
}

// The failure being handled, once the attempt's copy is made: a file seen unchanged loses a copy
// this attempt made and the failure goes on as it was; otherwise the copy stays and is named.
[[noreturn]] void fail(const QString &file, const DatedCopy &copy, const std::function<bool()> &unchanged)
{
    const std::exception_ptr cause = std::current_exception();
    bool same = false;
    try {
        same = unchanged();
    } catch (...) {
        // What cannot be read is not seen unchanged.
    }
    if (same) {
        if (copy.made)
            QFile::remove(copy.name);
        std::rethrow_exception(cause);
    }
    try {
        std::rethrow_exception(cause);
    } catch (const AppError &error) {
        throw ReplacementFailed(error, file, copy.name, false);
    } catch (const std::exception &error) {
        throw ReplacementFailed(AppError(err::DatabaseFailure, QString::fromUtf8(error.what())), file, copy.name, false);
    }
}

// A change whose write found the file changed by another program: nothing was written, and a copy
// made of the file as it was read would only be in the way.
void dropCopy(const DatedCopy &copy)
{
    if (copy.made)
        QFile::remove(copy.name);
}

std::optional<ReplacedContents> replaceReadable(const QString &file, const ContentsChange &change)
{
    std::optional<PrivateFolder> folder;
    if (change.build)
        folder.emplace(change.kind, change.purpose);
    ChangeNote note(file, change.kind);
    // The file's write lock from the first read to the last write: others read on meanwhile, and
    // nobody writes between what is read, its copy and what is written. A file in use, read-only
    // or missing is refused here, before anything is copied.
    Database target = Database::open(file, OpenMode::Holding);
    std::optional<Database> fresh;
    std::uint32_t counter = 0;
    DatedCopy copy;
    {
        // Taken by a transaction that writes nothing, and kept once it ends: a copy of the file
        // cannot be made through a connection while its own write transaction is open.
        Transaction locking = target.transaction();
    }
    if (change.build) {
        fresh = change.build(target, *folder);
        if (!fresh)
            return std::nullopt;
    }
    counter = changeCounter(target);
    copy = datedCopyOfUnchanged(target, file);
    note.copyKept(copy.name, copy.made, target);
    try {
        // The counter once more: the lock is SQLite's, and a program that ignores it is caught.
        const auto stillTheFileRead = [&] {
            if (changeCounter(target) != counter)
                throw ChangedMeanwhile(file);
            note.writeBegins();
        };
        if (fresh) {
            ContentsWriter::write(target, *fresh, stillTheFileRead);
        } else {
            Transaction writing = target.transaction();
            stillTheFileRead();
            change.edit(target);
            writing.commit();
        }
        note.writeDone();
    } catch (const ChangedMeanwhile &) {
        dropCopy(copy);
        throw;
    } catch (...) {
        target.close();
        fail(file, copy, [&] { return changeCounter(Database::open(file, OpenMode::Shared)) == counter; });
    }
    return ReplacedContents{file, copy.name};
}

// The file's bytes as a digest, read through the connection's own open file: no statement runs
// on it, so a lock taken by hand stays.
QByteArray bytesDigest(const Database &db)
{
    QCryptographicHash digest(QCryptographicHash::Sha256);
    const qint64 size = db.fileSize();
    constexpr int Chunk = 1 << 20;
    for (qint64 at = 0; at < size; at += Chunk)
        digest.addData(db.fileBytes(at, Chunk));
    digest.addData(QByteArray::number(size));
    return digest.result();
}

// `seen`: the file's bytes (bytesDigest) when it was found unreadable.
std::optional<ReplacedContents> replaceUnreadable(const QString &file, const ContentsChange &change, const QByteArray &seen)
{
    if (!change.build)
        throw AppError(err::NotADatabase, QStringLiteral("'%1' cannot be read as a database.").arg(file),
                       failureExplanation(err::NotADatabase, file));
    const PrivateFolder folder(change.kind, change.purpose);
    ChangeNote note(file, change.kind);
    DatedCopy copy;
    bool writing = false;
    try {
        // Under the file's exclusive lock from its first read to its last write: its copy is made
        // of its bytes as the lock holds them, and the new contents from the copy.
        const bool written = ContentsWriter::writeOverUnreadable(file, [&](const Database &locked) -> std::optional<Database> {
            // Another program wrote the file since it was found unreadable (rebuilt it, say): the
            // change starts again from the file as it is now, which may need nothing.
            if (bytesDigest(locked) != seen)
                throw ChangedMeanwhile(file);
            // By its bytes alone: a statement SQLite fails on the locked file would let the lock go.
            const QString kept = unchangedDatedCopy(locked, file, CopyCompared::BytesOnly);
            copy = kept.isEmpty() ? DatedCopy{makeDatedByteCopy(locked, file), true} : DatedCopy{kept, false};
            note.copyKept(copy.name, copy.made, locked);
            std::optional<Database> fresh = change.build(Database::openPages(copy.name), folder);
            if (fresh) {
                note.writeBegins();
                writing = true;
            }
            return fresh;
        });
        if (!written) {
            dropCopy(copy);
            return std::nullopt;
        }
        note.writeDone();
    } catch (...) {
        if (!writing) {
            dropCopy(copy);
            throw;
        }
        fail(file, copy, [&] {
            return !readableBySqlite(file) && holdsTheBytes(Database::openPages(file), copy.name, BytesCompared::Exactly);
        });
    }
    return ReplacedContents{file, copy.name};
}

} // namespace

std::optional<ReplacedContents> replaceContents(const QString &path, const ContentsChange &change)
{
    QString file = findFileNoCase(path);
    if (file.isEmpty()) {
        Database::open(path, OpenMode::ReadOnly); // names the missing file or folder
        file = path;
    }
    for (int attempt = 1;; ++attempt) {
        try {
            if (readableBySqlite(file))
                return replaceReadable(file, change);
            // The bytes found unreadable, looked at again under the lock. Read before a second look,
            // so a file another program wrote in between is not taken for the one found unreadable.
            const QByteArray seen = bytesDigest(Database::openPages(file));
            if (readableBySqlite(file))
                throw ChangedMeanwhile(file);
            return replaceUnreadable(file, change, seen);
        } catch (const ChangedMeanwhile &) {
            // Its write stays, and the change starts again from the file as it is now.
            if (attempt >= change.attempts)
                throw AppError(err::FileInUse,
                               QStringLiteral("'%1' was changed by another program while it was being written.").arg(file),
                               failureExplanation(err::FileInUse, file));
        }
    }
}

} // namespace hk
