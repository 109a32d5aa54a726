#include "platform/replacement/DatedCopy.h"

#include "platform/files/AppError.h"
#include "platform/files/AttemptNames.h"
#include "platform/sqlite/Database.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/files/FilePaths.h"
#include "platform/sqlite/SqlNames.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace hk {

namespace {

constexpr int MostCopiesADay = 999;

// The bytes of a file that SQLite does not hold open reach the disk; false when they cannot.
bool syncToDisk(const QString &path, int flags = O_RDONLY)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

const QString IncompleteMark = QStringLiteral(".incomplete-");

// A name in the file's folder for a copy still being written, which no dated copy ever has; it
// names this machine and process (AttemptNames.h).
QString incompleteCopyName(const QString &file, const QDate &day)
{
    return datedCopyName(file, day) + IncompleteMark + attemptMark()
           + QStringLiteral("-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

QStringList namesBeside(const QString &file)
{
    return QFileInfo(file).dir().entryList(QDir::Files | QDir::Hidden);
}

// The names among `names` (the file's folder's) of the file's dated copies of any day, whole ones
// and ones still being written, without regard to case.
QStringList copiesBeside(const QString &file, bool incomplete, const QStringList &names)
{
    const QFileInfo info(file);
    const QString start = info.completeBaseName() + QStringLiteral("-backup-");
    // Made only for a name that may be one: a folder without copies costs a listing, nothing more.
    std::optional<QRegularExpression> form;
    QStringList found;
    for (const QString &name : names) {
        if (!name.startsWith(start, Qt::CaseInsensitive) || name.contains(IncompleteMark) != incomplete)
            continue;
        if (!form) {
            const QString suffix =
                info.suffix().isEmpty() ? QString() : QLatin1Char('.') + QRegularExpression::escape(info.suffix());
            const QString dated = QRegularExpression::escape(start) + QStringLiteral("\\d{4}-\\d{2}-\\d{2}(-\\d+)?") + suffix;
            form.emplace(incomplete ? QStringLiteral("^%1%2(.+-\\d+)-[0-9a-f]{8}(-journal)?$")
                                          .arg(dated, QRegularExpression::escape(IncompleteMark))
                                    : QStringLiteral("^%1$").arg(dated),
                         QRegularExpression::CaseInsensitiveOption);
        }
        const QRegularExpressionMatch match = form->match(name);
        if (match.hasMatch() && (!incomplete || isDeadAttemptOfThisMachine(match.captured(2))))
            found << info.dir().filePath(name);
    }
    return found;
}


// The header bytes a copy made with SQLite's backup API holds differently from its file: the
// change counter, the schema cookie and the version numbers that go with them.
bool sameBytesButCounters(QByteArray file, QByteArray copy, qint64 offset)
{
    for (const auto &[from, to] : {std::pair<qint64, qint64>{24, 28}, std::pair<qint64, qint64>{40, 44},
                                   std::pair<qint64, qint64>{92, 100}})
        for (qint64 at = std::max(from, offset); at < std::min<qint64>(to, offset + file.size()); ++at)
            file[at - offset] = copy[at - offset] = 0;
    return file == copy;
}

// What a file holds, as a digest: its list of tables and indexes, its version numbers and every
// row of every table in stored order. Free pages are not part of it: a write rolled back leaves
// one with other bytes, and the file holds what it held. Throws AppError when it cannot be read.
QByteArray contentsDigest(const Database &db)
{
    QCryptographicHash digest(QCryptographicHash::Sha256);
    const auto add = [&](const QList<FieldValue> &row) {
        for (const FieldValue &value : row) {
            digest.addData(QByteArrayView(QByteArray::number(static_cast<int>(value.kind()))));
            digest.addData(QByteArrayView(value.textOr(QString()).toUtf8()));
            digest.addData(QByteArrayView("\x1f", 1));
        }
        digest.addData(QByteArrayView("\x1e", 1));
    };
    QStringList tables;
    db.forEachRow(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name"), {},
                  [&](const QList<FieldValue> &row) {
                      add(row);
                      if (row.at(0).textOr(QString()) == QLatin1String("table"))
                          tables << row.at(1).text();
                  });
    for (const QString &pragma : {QStringLiteral("user_version"), QStringLiteral("application_id")})
        db.forEachRow(QStringLiteral("PRAGMA ") + pragma, {}, add);
    for (const QString &table : tables)
        db.forEachRow(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(sqlname::quoted(table)), {}, add);
    return digest.result();
}

bool holdsTheSameRows(const Database &db, const QString &copy)
{
    try {
        const QByteArray held = contentsDigest(db);
        // A connection of its own, closed at once: the copy is read by its bytes again later.
        return held == contentsDigest(Database::openPages(copy));
    } catch (const AppError &) {
        return false; // what cannot be read whole is compared by its bytes alone
    }
}

bool sameBytes(const Database &db, QFile &read, qint64 size)
{
    constexpr int Chunk = 1 << 20;
    for (qint64 offset = 0; offset < size; offset += Chunk) {
        const QByteArray bytes = db.fileBytes(offset, Chunk);
        if (bytes.isEmpty() || !sameBytesButCounters(bytes, read.read(bytes.size()), offset))
            return false;
    }
    return true;
}

} // namespace

bool holdsTheFile(const Database &db, const QString &copy)
{
    const qint64 size = db.fileSize();
    if (size == 0) // an empty file's copy is a database of no table, a page long
        return holdsTheSameRows(db, copy);
    return holdsTheBytes(db, copy) || (QFileInfo(copy).size() == size && holdsTheSameRows(db, copy));
}

bool holdsTheBytes(const Database &db, const QString &copy, BytesCompared compared)
{
    const qint64 size = db.fileSize();
    QFile read(copy); // a dated copy no connection of this program has open
    const qint64 copySize = read.size();
    const qint64 padded = (copySize + 511) / 512 * 512;
    if (size != copySize && (compared == BytesCompared::Exactly || size != padded))
        return false;
    if (!read.open(QIODevice::ReadOnly) || !sameBytes(db, read, copySize))
        return false;
    const QByteArray tail = db.fileBytes(copySize, static_cast<int>(size - copySize));
    return tail.size() == size - copySize && tail.count('\0') == tail.size();
}

bool isDatedCopyName(const QString &database, const QString &name)
{
    return copiesBeside(database, false, {name}).size() == 1;
}

void removeDeadPartCopies(const QString &file)
{
    removeDeadPartCopies(QStringList{file});
}

void removeDeadPartCopies(const QStringList &files)
{
    QHash<QString, QStringList> listed; // a folder's names
    for (const QString &file : files) {
        const QString folder = QDir::cleanPath(QFileInfo(file).absolutePath());
        if (!listed.contains(folder))
            listed.insert(folder, namesBeside(file));
        const QStringList &names = listed[folder];
        // A copy a killed attempt of this machine was still writing is of no use to anyone. One
        // of another user is not the program's to remove, and a link goes itself, never what it
        // points to.
        for (const QString &copy : copiesBeside(file, true, names)) {
            struct stat info {};
            if (::lstat(QFile::encodeName(copy).constData(), &info) == 0 && info.st_uid == ::geteuid())
                ::unlink(QFile::encodeName(copy).constData());
        }
    }
}

bool isProgramCopy(const QString &copy, const QString &file)
{
    struct stat info {}, data {};
    if (::lstat(QFile::encodeName(copy).constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1
        || info.st_uid != ::geteuid())
        return false;
    return ::stat(QFile::encodeName(file).constData(), &data) != 0 || data.st_dev != info.st_dev
           || data.st_ino != info.st_ino;
}

QString unchangedDatedCopy(const Database &db, const QString &file, CopyCompared compared)
{
    for (const QString &copy : copiesBeside(file, false, namesBeside(file)))
        if (isProgramCopy(copy, file)
            && (compared == CopyCompared::BytesOnly ? holdsTheBytes(db, copy) : holdsTheFile(db, copy)))
            return copy;
    return {};
}

DatedCopy datedCopyOfUnchanged(const Database &db, const QString &file, const QString &schema)
{
    if (const QString kept = unchangedDatedCopy(db, file); !kept.isEmpty())
        return {kept, false};
    return {makeDatedCopy(db, file, schema), true};
}

namespace {

// Gives a copy written under a name of its own, once on the disk, the first free dated name.
QString nameDatedCopy(const QString &file, const QString &incomplete, const QDate &today)
{
    const QString folder = QFileInfo(file).absolutePath();
    if (!syncToDisk(incomplete)) {
        QFile::remove(incomplete);
        throw AppError(err::CannotOpen, QStringLiteral("The copy '%1' could not be written to the disk.").arg(incomplete));
    }
    for (int number = 1; number <= MostCopiesADay; ++number) {
        const QString name = datedCopyName(file, today, number);
        if (!findFileNoCase(name).isEmpty())
            continue;
        if (QFile::rename(incomplete, name)) {
            syncToDisk(folder, O_RDONLY | O_DIRECTORY); // the name too, as far as the folder allows
            return name;
        }
        if (QFileInfo::exists(name)) // taken by another machine meanwhile
            continue;
        QFile::remove(incomplete);
        throw AppError(err::CannotOpen, QStringLiteral("The copy of '%1' cannot be named '%2'.").arg(file, name));
    }
    QFile::remove(incomplete);
    throw AppError(err::CannotOpen, QStringLiteral("No name is left for a copy of '%1' today.").arg(file));
}

// Writes a copy under a name of its own beside the file (`write` makes the file of the name it is
// given, DatabaseExists when there is one), then gives it the first free dated name.
QString placeDatedCopy(const QString &file, const std::function<void(const QString &)> &write)
{
    removeDeadPartCopies(file);
    const QDate today = QDate::currentDate();
    QString incomplete;
    for (int attempt = 0; incomplete.isEmpty(); ++attempt) {
        const QString name = incompleteCopyName(file, today);
        try {
            write(name);
            incomplete = name;
        } catch (const AppError &error) {
            if (error.number() != err::DatabaseExists || attempt > 10)
                throw;
        }
    }
    return nameDatedCopy(file, incomplete, today);
}

} // namespace

QString makeDatedCopy(const Database &db, const QString &file, const QString &schema)
{
    return placeDatedCopy(file, [&](const QString &name) { db.copyTo(name, schema); });
}

QString makeDatedByteCopy(const Database &db, const QString &file)
{
    return placeDatedCopy(file, [&](const QString &name) {
        // Written through a descriptor of its own: opening and closing the data file itself
        // would drop the locks this process holds on it.
        const int copy = createOwnerOnlyFile(name);
        int failure = copy < 0 ? errno : 0;
        if (failure == EEXIST)
            throw AppError(err::DatabaseExists, QStringLiteral("'%1' already exists.").arg(name));
        qint64 size = 0;
        try {
            size = db.fileSize();
            constexpr int Chunk = 1 << 20;
            for (qint64 at = 0; failure == 0 && at < size; at += Chunk) {
                const QByteArray bytes = db.fileBytes(at, static_cast<int>(std::min<qint64>(Chunk, size - at)));
                for (qsizetype done = 0; failure == 0 && done < bytes.size();) {
                    const ssize_t wrote = ::write(copy, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
                    if (wrote > 0)
                        done += wrote;
                    else
                        failure = wrote < 0 ? errno : ENOSPC;
                }
            }
        } catch (...) {
            if (copy >= 0) {
                ::close(copy);
                ::unlink(QFile::encodeName(name).constData());
            }
            throw;
        }
        if (failure == 0 && !takePermissionsOf(file, copy))
            failure = errno != 0 ? errno : EPERM;
        if (copy >= 0 && ::close(copy) != 0 && failure == 0)
            failure = errno;
        if (failure == 0)
            return;
        if (copy >= 0)
            ::unlink(QFile::encodeName(name).constData());
        // A disk without room for the copy is full, whatever else the failure could be.
        const qint64 room = QStorageInfo(QFileInfo(name).absolutePath()).bytesAvailable();
        if (failure == ENOSPC || failure == EDQUOT || (room >= 0 && room < size))
            throw AppError(err::DatabaseFailure, QStringLiteral("The copy '%1' could not be written: the disk is full.").arg(name),
                           failureExplanation(err::DatabaseFailure, file, FailureCause::DiskFull));
        throw AppError(err::CannotOpen, QStringLiteral("The copy '%1' could not be written.").arg(name),
                       failureExplanation(err::CannotOpen, file));
    });
}

QString incompleteFileBeside(const QString &file)
{
    return incompleteCopyName(file, QDate::currentDate());
}

bool syncFileToDisk(const QString &path)
{
    return syncToDisk(path, QFileInfo(path).isDir() ? O_RDONLY | O_DIRECTORY : O_RDONLY);
}

QString datedCopyName(const QString &database, const QDate &date, int number)
{
    const QFileInfo info(database);
    QString name = info.completeBaseName() + QStringLiteral("-backup-") + date.toString(QStringLiteral("yyyy-MM-dd"));
    if (number > 1)
        name += QStringLiteral("-%1").arg(number);
    if (!info.suffix().isEmpty())
        name += QLatin1Char('.') + info.suffix();
    return info.dir().filePath(name);
}

} // namespace hk
