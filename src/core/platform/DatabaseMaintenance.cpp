#include "platform/DatabaseMaintenance.h"

#include "platform/AttemptLeftovers.h"
#include "platform/ContentsReplacement.h"
#include "platform/DamagedDatabase.h"
#include "platform/Database.h"
#include "platform/ErrorExplanation.h"
#include "platform/FilePaths.h"
#include "platform/PageRecovery.h"
#include "platform/SqlNames.h"
#include "platform/Transaction.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <functional>
#include <unistd.h>
#include <utility>

namespace hk {

namespace {

constexpr int MostCopiesADay = 999;

QString existingFile(const QString &path)
{
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        throw AppError(err::PathNotFound, QStringLiteral("'%1' isn't a valid path.").arg(path));
    const QString actual = findFileNoCase(path);
    if (actual.isEmpty())
        throw AppError(err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
    return actual;
}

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
// names this machine and process (AttemptLeftovers.h).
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

namespace {

// ---- Recovering rows -------------------------------------------------------------------------

// Damage reads as SQLITE_CORRUPT; anything else (an I/O error, a lock) is a failure that must stop
// the repair, or rows that are merely hard to read would be taken for lost.
bool isDamage(const AppError &error)
{
    return error.number() == err::NotADatabase;
}

// How the rows of a table are written into the new file. The rowid goes along, so rows keep their
// order and their keys; a column that is the rowid itself takes it in place of the Null stored.
struct CopyColumns {
    QStringList names;
    qsizetype rowidColumn = -1;
};

CopyColumns copyColumns(const Database &fresh, const QString &table)
{
    CopyColumns columns;
    int keys = 0;
    qsizetype integerKey = -1;
    fresh.forEachRow(QStringLiteral("PRAGMA main.table_info(%1)").arg(sqlname::quoted(table)), {},
                     [&](const QList<FieldValue> &row) {
                         if (row.at(5).integer() > 0) {
                             ++keys;
                             if (row.at(2).textOr(QString()).compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                                 integerKey = columns.names.size();
                         }
                         columns.names << sqlname::quoted(row.at(1).text());
                     });
    if (keys == 1)
        columns.rowidColumn = integerKey;
    return columns;
}

} // namespace

QList<SchemaObject> readableSchema(PageReader &pages, bool *whole)
{
    QList<SchemaObject> objects;
    const bool read = pages.forEachRow(1, [&](std::int64_t, const QList<FieldValue> &row) {
        // type, name, tbl_name, rootpage, sql
        if (row.size() != 5 || row.at(4).isNull() || row.at(0).kind() != FieldValue::Kind::Text
            || row.at(1).kind() != FieldValue::Kind::Text)
            return;
        const QString name = row.at(1).text();
        if (name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            return;
        objects.append({row.at(0).text(), name, row.at(4).text(),
                        row.at(3).kind() == FieldValue::Kind::Integer ? row.at(3).integer() : 0});
    });
    if (whole)
        *whole = read;
    return objects;
}

TableRecovery recoverTable(PageReader &pages, Database &fresh, const QString &table, std::int64_t rootPage)
{
    TableRecovery recovery;
    recovery.table = table;
    const QString name = sqlname::quoted(table);
    const CopyColumns columns = copyColumns(fresh, table);
    // A row written before columns were added holds fewer values: the others take their defaults.
    const auto insert = [&](qsizetype count) {
        const QStringList named = columns.names.mid(0, count);
        return columns.rowidColumn >= 0 && columns.rowidColumn < count
                   ? QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(name, named.join(QLatin1String(", ")), QStringList(count, QStringLiteral("?")).join(QLatin1Char(',')))
                   : QStringLiteral("INSERT INTO %1 (rowid, %2) VALUES (?, %3)")
                         .arg(name, named.join(QLatin1String(", ")), QStringList(count, QStringLiteral("?")).join(QLatin1Char(',')));
    };
    recovery.readWhole = pages.forEachRow(rootPage, [&](std::int64_t rowid, const QList<FieldValue> &read) {
        if (read.isEmpty() || read.size() > columns.names.size()) {
            recovery.readWhole = false; // a row of another table, or rubbish
            return;
        }
        QList<FieldValue> values = read;
        if (columns.rowidColumn >= 0 && columns.rowidColumn < values.size())
            values[columns.rowidColumn] = FieldValue(static_cast<long long>(rowid));
        else
            values.prepend(FieldValue(static_cast<long long>(rowid)));
        try {
            fresh.execute(insert(read.size()), values);
            ++recovery.rowsRecovered;
        } catch (const AppError &error) {
            if (error.number() != err::DuplicateKey)
                throw;
            ++recovery.rowsRefused;
        }
    }) && recovery.readWhole;
    return recovery;
}

namespace {

// The tables and indexes of the file, from the pages of its list of them (the tree on page 1).
QList<SchemaObject> schemaOf(PageReader &pages)
{
    bool whole = false;
    QList<SchemaObject> objects = readableSchema(pages, &whole);
    if (!whole)
        throw AppError(err::NotADatabase, QStringLiteral("Its list of tables cannot be read."));
    return objects;
}

// The rows of a table in stored order, with their rowids, as text.
QStringList rowsInOrder(const Database &db, const QString &table)
{
    QStringList rows;
    db.forEachRow(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(sqlname::quoted(table)), {},
                     [&](const QList<FieldValue> &row) {
                         QStringList values;
                         for (const FieldValue &value : row)
                             values << (value.isNull() ? QStringLiteral("\x01null") : value.text());
                         rows << values.join(QChar(0x1f));
                     });
    return rows;
}

bool isPositional(const QString &table, const QStringList &positionalTables)
{
    return std::any_of(positionalTables.begin(), positionalTables.end(),
                       [&](const QString &name) { return name.compare(table, Qt::CaseInsensitive) == 0; });
}

// Why the recovered file must not replace the damaged one; empty when it may.
QStringList checkRecovered(const Database &damaged, const Database &fresh, const QList<TableRecovery> &tables,
                           const QStringList &positionalTables)
{
    QStringList reasons;
    for (const QString &problem : fresh.integrityProblems(QStringLiteral("main")))
        reasons << QStringLiteral("The recovered copy fails its own check: %1").arg(problem);
    for (const TableRecovery &table : tables) {
        if (!isPositional(table.table, positionalTables))
            continue;
        const QString unreadable =
            QStringLiteral("%1 cannot be read whole, and its rows mean what they mean by their place.").arg(table.table);
        if (table.lostRows()) {
            reasons << unreadable;
            continue;
        }
        try {
            if (rowsInOrder(damaged, table.table) != rowsInOrder(fresh, table.table))
                reasons << QStringLiteral("%1 would not keep the same rows in the same order.").arg(table.table);
        } catch (const AppError &error) {
            if (!isDamage(error))
                throw;
            reasons << unreadable;
        }
    }
    return reasons;
}

} // namespace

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

CompactResult compactDatabase(const QString &path)
{
    CompactResult result;
    result.database = existingFile(path);
    Database db = Database::open(result.database, OpenMode::Shared);
    // Compacting copies what it can read: damage would go into the compacted file unseen.
    const QStringList problems = db.integrityProblems(QStringLiteral("main"), 1);
    if (!problems.isEmpty())
        throw AppError(err::NotADatabase, QStringLiteral("'%1' is damaged: %2").arg(result.database, problems.first()));
    result.sizeBefore = QFileInfo(result.database).size();
    DatedCopy backup;
    {
        // The comparison with the copies there and the copy itself read the file under one read
        // lock, as another program may be writing it.
        Database reader = Database::open(result.database, OpenMode::ReadOnly);
        Transaction read = reader.transaction();
        backup = datedCopyOfUnchanged(reader, result.database);
    }
    result.backup = backup.name;
    try {
        db.execute(QStringLiteral("VACUUM"));
    } catch (const AppError &) {
        // The compaction rolled back; the copy of an unchanged file would only be in the way.
        if (backup.made)
            QFile::remove(result.backup);
        throw;
    }
    db.close();
    result.sizeAfter = QFileInfo(result.database).size();
    return result;
}

RepairRefused::RepairRefused(RepairReport report, QStringList reasons)
    : AppError(err::NotADatabase, reasons.join(QLatin1Char(' '))), m_report(std::move(report)), m_reasons(std::move(reasons))
{
}

namespace {

// Every row the damaged file's pages still give, recovered into the new file `recovered` and
// checked; throws RepairRefused when the recovered file must not replace the damaged one.
void recoverInto(const Database &damaged, const QString &recovered, const QStringList &positionalTables,
                 RepairReport &report)
{
    Database fresh = Database::create(recovered);
    // The new file takes the old one's page size before it holds anything.
    damaged.forEachRow(QStringLiteral("PRAGMA page_size"), {}, [&](const QList<FieldValue> &row) {
        fresh.execute(QStringLiteral("PRAGMA page_size = %1").arg(row.at(0).integer()));
    });

    PageReader pages(damaged);
    const QList<SchemaObject> schema = schemaOf(pages);
    Transaction writing = fresh.transaction();
    QStringList reasons;
    for (const SchemaObject &object : schema) {
        if (object.type != QLatin1String("table"))
            continue;
        try {
            fresh.execute(object.sql);
        } catch (const AppError &) {
            reasons << QStringLiteral("The table %1 cannot be made again.").arg(object.name);
            continue;
        }
        report.tables << recoverTable(pages, fresh, object.name, object.rootPage);
    }
    // Indexes after the rows, so they are built from what was recovered.
    for (const SchemaObject &object : schema) {
        if (object.type == QLatin1String("table"))
            continue;
        try {
            fresh.execute(object.sql);
        } catch (const AppError &) {
            reasons << QStringLiteral("The %1 %2 cannot be made again.").arg(object.type, object.name);
        }
    }
    damaged.forEachRow(QStringLiteral("PRAGMA user_version"), {}, [&](const QList<FieldValue> &row) {
        fresh.execute(QStringLiteral("PRAGMA user_version = %1").arg(row.at(0).integer()));
    });
    writing.commit();
    reasons << checkRecovered(damaged, fresh, report.tables, positionalTables);
    if (!reasons.isEmpty())
        throw RepairRefused(report, reasons);
}

} // namespace

RepairReport repairDatabase(const QString &path, const QStringList &positionalTables, const RecoveryAmendment &amend)
{
    RepairReport report;
    // Something SQLite cannot read as a database at all is no file a repair can read rows from:
    // named with what was found of it.
    report.database = existingFile(path);
    try {
        report.database = Database::open(report.database, OpenMode::Shared).path();
    } catch (const AppError &error) {
        if (error.number() != err::NotADatabase)
            throw;
        report.problems = {damageFound(report.database)};
        throw RepairRefused(report, {QStringLiteral("No row of it can be recovered: its list of tables cannot be read.")});
    }
    ContentsChange change;
    change.kind = QStringLiteral("repair");
    change.purpose = QStringLiteral("the recovered copy");
    change.build = [&](const Database &damaged, const PrivateFolder &folder) -> std::optional<Database> {
        report.problems = damaged.integrityProblems();
        if (report.sound())
            return std::nullopt;
        const QString recovered = folder.filePath(QStringLiteral("recovered.db"));
        recoverInto(damaged, recovered, positionalTables, report);
        if (amend)
            amend(recovered, report);
        return Database::open(recovered, OpenMode::ReadOnly);
    };
    const std::optional<ReplacedContents> replaced = replaceContents(report.database, change);
    if (replaced) {
        report.backup = replaced->backup;
        report.replaced = true;
        report.stillFound = Database::open(report.database, OpenMode::Shared).integrityProblems();
    }
    // Found sound, or mended: the damage an earlier read noted is not held against it any more.
    if (report.sound() || (report.replaced && report.stillFound.isEmpty()))
        forgetDamage(report.database);
    return report;
}

} // namespace hk
