#include "jobstore/JobDatabaseLayout.h"

#include "jobstore/EmptyJobDatabase.h"
#include "jobstore/JobChanges.h"
#include "jobstore/JobFileGaps.h"
#include "jobstore/JobRepairLosses.h"
#include "jobstore/RoomTableSchema.h"
#include "platform/files/AppError.h"
#include "platform/replacement/AttemptLeftovers.h"
#include "platform/replacement/DamagedDatabase.h"
#include "platform/replacement/DatedCopy.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/replacement/ContentsReplacement.h"
#include "platform/replacement/DatabaseMaintenance.h"
#include "platform/sqlite/SqlNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>
#include <stdio.h>

namespace hk::jobstore {

namespace {

const QString Title = QStringLiteral("Job Database");

int layoutVersion(const Database &db)
{
    int version = 0;
    db.forEachRow(QStringLiteral("PRAGMA user_version"), {},
                  [&](const QList<FieldValue> &row) { version = static_cast<int>(row.at(0).integer()); });
    return version;
}

// A file without the job list holds no job of any layout, whatever else it holds: never converted
// or written but by its replacement (replaceEmptyJobDatabase).
JobLayout layoutFor(int version, bool hasJobList)
{
    if (version > CurrentJobLayout || version < 0)
        return JobLayout::Newer;
    if (!hasJobList)
        return JobLayout::Empty;
    return version == CurrentJobLayout ? JobLayout::Current : JobLayout::Earlier;
}

const QString JobListTable = QStringLiteral("Projects");

bool hasTableIn(const Database &db, const QString &schema, const QString &table)
{
    bool found = false;
    db.forEachRow(QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE").arg(schema),
                  {FieldValue(table)}, [&](const QList<FieldValue> &) { found = true; });
    return found;
}

bool hasJobList(const Database &db, const QString &schema)
{
    return hasTableIn(db, schema, JobListTable);
}

// A file of the earliest layout holding a table named as the one room table of the current layout
// (another program's): converting it would meet that table. Named with what to do, and the file
// left as it was. (A table of change numbers found there is taken as the file's own.)
void refuseTakenRoomsName(const Database &db, const QString &schema, const QString &path)
{
    const QString name = QString::fromLatin1(RoomsTable);
    if (!hasTableIn(db, schema, name))
        return;
    const QString text =
        QStringLiteral("The job database %1 is of an earlier layout and holds a table named %2, which is not one of "
                       "this program's: this version keeps the rooms of every job in a table of that name, so the "
                       "file cannot be brought to its layout.\rIt has not been changed. Rename or remove that table "
                       "with the program that made it (or keep the file elsewhere and start with a new job "
                       "database), then start the program again.")
            .arg(QDir::toNativeSeparators(path), name);
    throw AppError(err::TableExists, text, text);
}

// What the conversion has to say of a file it leaves as it is; nullopt for one to convert.
std::optional<LayoutConversion::Outcome> outcomeUnconverted(JobLayout layout)
{
    switch (layout) {
    case JobLayout::Current:
        return LayoutConversion::Outcome::AlreadyCurrent;
    case JobLayout::Newer:
        return LayoutConversion::Outcome::Newer;
    case JobLayout::Empty:
        return LayoutConversion::Outcome::Empty;
    case JobLayout::Earlier:
        break;
    }
    return std::nullopt;
}

// The job a table of the earlier layout holds the rooms of: the name a job's number gives
// ("25L"); nullopt for any other table, which the conversion leaves as it is.
std::optional<std::int64_t> roomTableJob(const QString &table)
{
    if (table.size() < 2 || table.size() > 19 || table.front() == QLatin1Char('0')
        || table.back().toUpper() != QLatin1Char('L'))
        return std::nullopt;
    const QString digits = table.chopped(1);
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return digits.toLongLong();
}

// A transaction of the new file's connection, begun before the file of the earlier layout is
// read through it: every row read is the file at one moment. The file itself cannot change
// meanwhile: replaceContents holds its write lock from before this read to its last write.
// Rolled back unless committed.
class ConversionTransaction {
public:
    explicit ConversionTransaction(Database &db) : m_db(db)
    {
        m_db.execute(QStringLiteral("BEGIN"));
        m_open = true;
    }
    ~ConversionTransaction()
    {
        if (!m_open)
            return;
        try {
            m_db.execute(QStringLiteral("ROLLBACK"));
        } catch (const AppError &) {
            // nothing of the file of the earlier layout was written
        }
    }
    void commit()
    {
        m_db.execute(QStringLiteral("COMMIT"));
        m_open = false;
    }
    ConversionTransaction(const ConversionTransaction &) = delete;
    ConversionTransaction &operator=(const ConversionTransaction &) = delete;

private:
    Database &m_db;
    bool m_open = false;
};

const QString Earlier = QStringLiteral("earlier");

QString quotedColumn(const char *name)
{
    return sqlname::quoted(QString::fromLatin1(name));
}

// The room columns in the room table's order, as a list of names.
QString roomColumnList()
{
    QStringList columns;
    for (const RoomColumn &column : roomColumns())
        columns << quotedColumn(column.name);
    return columns.join(QLatin1Char(','));
}

QStringList columnsOf(const Database &db, const QString &table)
{
    QStringList names;
    db.forEachRow(QStringLiteral("PRAGMA %1.table_info(%2)").arg(Earlier, sqlname::quoted(table)), {},
                  [&](const QList<FieldValue> &row) { names << row.at(1).text(); });
    return names;
}

// How a job's rows are read from its own table: the room columns (Null for one the table lacks)
// in the order the program read the rooms, by room number, then as stored.
struct EarlierRooms {
    QStringList values; // one expression a room column
    QString order;
};

EarlierRooms earlierRooms(const Database &db, const QString &table)
{
    const QStringList present = columnsOf(db, table);
    const auto has = [&](const char *name) {
        return present.contains(QString::fromLatin1(name), Qt::CaseInsensitive);
    };
    EarlierRooms rooms;
    for (const RoomColumn &column : roomColumns())
        rooms.values << (has(column.name) ? quotedColumn(column.name) : QStringLiteral("NULL"));
    rooms.order = has("RRnum") ? QStringLiteral("\"RRnum\" IS NULL, \"RRnum\", rowid") : QStringLiteral("rowid");
    return rooms;
}

void moveRooms(Database &db, const QString &table, const EarlierRooms &rooms, std::int64_t job)
{
    db.execute(QStringLiteral("INSERT INTO main.%1 (%2,%3,%4) SELECT ?, row_number() OVER (ORDER BY %5), %6 FROM %7.%8")
                   .arg(quotedColumn(RoomsTable), quotedColumn(RoomsJobColumn), quotedColumn(RoomsSlotColumn),
                        roomColumnList(), rooms.order, rooms.values.join(QLatin1Char(',')), Earlier,
                        sqlname::quoted(table)),
               {FieldValue(static_cast<long long>(job))});
}

// The job's rows read back from the room table against its own table, each value as text:
// the number of rows that differ, or are on one side only.
std::int64_t roomsReadDifferently(const Database &db, const QString &table, const EarlierRooms &rooms, std::int64_t job)
{
    QStringList selected, differs;
    for (qsizetype c = 0; c < rooms.values.size(); ++c) {
        selected << QStringLiteral("%1 AS c%2").arg(rooms.values.at(c)).arg(c);
        differs << QStringLiteral("CAST(o.c%1 AS TEXT) IS NOT CAST(n.%2 AS TEXT)")
                       .arg(c)
                       .arg(quotedColumn(roomColumns()[size_t(c)].name));
    }
    const QString earlierTable = Earlier + QLatin1Char('.') + sqlname::quoted(table);
    const QString rooms2 = QStringLiteral("main.") + quotedColumn(RoomsTable);
    std::int64_t count = 0;
    db.forEachRow(QStringLiteral("SELECT (SELECT count(*) FROM %1) - (SELECT count(*) FROM %2 WHERE %3 = ?1) + "
                                 "(SELECT count(*) FROM (SELECT row_number() OVER (ORDER BY %4) AS s, %5 FROM %1) AS o "
                                 "LEFT JOIN %2 AS n ON n.%3 = ?1 AND n.%6 = o.s WHERE n.%6 IS NULL OR %7)")
                      .arg(earlierTable, rooms2, quotedColumn(RoomsJobColumn), rooms.order,
                           selected.join(QLatin1Char(',')), quotedColumn(RoomsSlotColumn),
                           differs.join(QStringLiteral(" OR "))),
                  {FieldValue(static_cast<long long>(job))},
                  [&](const QList<FieldValue> &row) { count = row.at(0).integer(); });
    return count;
}

// The tables of the earlier file that are not a job's rooms, with their rows (rowids kept, so
// they keep their order), then their indexes, views and triggers.
void copyOtherTables(Database &db)
{
    struct Object {
        QString type, name, table, sql;
    };
    QList<Object> objects;
    db.forEachRow(QStringLiteral("SELECT type, name, tbl_name, sql FROM %1.sqlite_master WHERE sql IS NOT NULL "
                                 "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid")
                      .arg(Earlier),
                  {}, [&](const QList<FieldValue> &row) {
                      objects.append({row.at(0).text(), row.at(1).text(), row.at(2).text(), row.at(3).text()});
                  });
    for (const Object &object : objects) {
        if (object.type != QLatin1String("table") || roomTableJob(object.table))
            continue;
        db.execute(object.sql);
        QStringList columns{QStringLiteral("rowid")};
        for (const QString &column : columnsOf(db, object.name))
            columns << sqlname::quoted(column);
        const QString list = columns.join(QLatin1Char(','));
        db.execute(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3.%1")
                       .arg(sqlname::quoted(object.name), list, Earlier));
    }
    for (const Object &object : objects)
        if (object.type != QLatin1String("table") && !roomTableJob(object.table))
            db.execute(object.sql);
}

// Runs one step of the conversion on a job's table; damage (SQLite finds the file corrupt) ends
// the conversion with the job named. True when it did.
bool stoppedByDamage(LayoutConversion &result, std::int64_t job, const std::function<void()> &step)
{
    try {
        step();
        return false;
    } catch (const AppError &error) {
        if (error.number() != err::NotADatabase)
            throw;
        result.outcome = LayoutConversion::Outcome::Damaged;
        result.damagedJob = QString::number(job);
        return true;
    }
}

QString newerLayoutText(const QString &file, int layout)
{
    return QStringLiteral("The job database %1 was written by a later version of Hestwick Kelvoran (layout %2; this "
                          "version knows layout %3 and earlier).\rIt has not been changed. Use the later version, or "
                          "restore a copy saved by this one.")
        .arg(QDir::toNativeSeparators(file))
        .arg(layout)
        .arg(CurrentJobLayout);
}

QString sizeText(qint64 bytes)
{
    return bytes < 1024 ? QStringLiteral("%1 bytes").arg(bytes) : QStringLiteral("%1 KB").arg((bytes + 1023) / 1024);
}

QString emptyText(const QString &file, qint64 size)
{
    return QStringLiteral("The job database %1 holds no job list (%2): it is empty, or no job database at all.")
        .arg(QDir::toNativeSeparators(file), sizeText(size));
}

QString emptyRefusalText(const QString &file, qint64 size)
{
    return emptyText(file, size)
           + QStringLiteral("\rIt has not been changed. Start Hestwick Kelvoran again to have a new empty job database "
                            "made in its place (the file kept beside it under a dated name), or put a sound copy of "
                            "your job database there.");
}

Tell &conversionTell()
{
    static Tell tell;
    return tell;
}

// A file refused for its state, which the words say: a later layout (OtherVersion), no job list
// (ObjectNotFound: the file lacks the table Projects).
AppError refusal(int number, const QString &text)
{
    return AppError(number, text, text);
}

// The refusal of a file this version must not write; none for one it may (a damaged one is left
// to the routine, which names it as damaged).
std::optional<AppError> unwritableLayout(const QString &path)
{
    const Database db = Database::open(path, OpenMode::Shared);
    int version = 0;
    bool jobList = false;
    try {
        version = layoutVersion(db);
        jobList = hasJobList(db, QStringLiteral("main"));
    } catch (const AppError &error) {
        if (error.number() == err::NotADatabase)
            return std::nullopt;
        throw;
    }
    switch (layoutFor(version, jobList)) {
    case JobLayout::Newer:
        return refusal(err::OtherVersion, newerLayoutText(db.path(), version));
    case JobLayout::Empty:
        return refusal(err::ObjectNotFound, emptyRefusalText(db.path(), db.fileSize()));
    case JobLayout::Earlier:
    case JobLayout::Current:
        break;
    }
    return std::nullopt;
}

// The file of the earlier layout attached to the new file's connection as `earlier`, for as long
// as this lives.
class EarlierAttached {
public:
    EarlierAttached(Database &db, const QString &file) : m_db(db)
    {
        m_db.execute(QStringLiteral("ATTACH DATABASE ? AS %1").arg(Earlier), {FieldValue(file)});
    }
    ~EarlierAttached()
    {
        try {
            m_db.execute(QStringLiteral("DETACH DATABASE %1").arg(Earlier));
        } catch (const AppError &) {
        }
    }
    EarlierAttached(const EarlierAttached &) = delete;
    EarlierAttached &operator=(const EarlierAttached &) = delete;

private:
    Database &m_db;
};

// The new file (main) made from the attached file of the earliest layout, inside the caller's
// transaction: its other tables as they are, every job's rooms moved into the room table and read
// back, the change numbers' table and the layout. False when a job's rooms stopped it (damaged, or
// read back differently), which `result` then says.
bool fillCurrentLayout(Database &converted, LayoutConversion &result)
{
    converted.forEachRow(QStringLiteral("PRAGMA %1.page_size").arg(Earlier), {}, [&](const QList<FieldValue> &row) {
        converted.execute(QStringLiteral("PRAGMA main.page_size = %1").arg(row.at(0).integer()));
    });

    QList<std::pair<QString, std::int64_t>> tables;
    converted.forEachRow(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' ORDER BY rowid").arg(Earlier),
                         {}, [&](const QList<FieldValue> &row) {
                             if (const std::optional<std::int64_t> job = roomTableJob(row.at(0).text()))
                                 tables.append({row.at(0).text(), *job});
                         });
    copyOtherTables(converted);
    converted.execute(roomsTableDefinition());
    for (const auto &[table, job] : tables) {
        bool readDifferently = false;
        const bool stopped = stoppedByDamage(result, job, [&] {
            const EarlierRooms rooms = earlierRooms(converted, table);
            moveRooms(converted, table, rooms, job);
            readDifferently = roomsReadDifferently(converted, table, rooms, job) != 0;
        });
        if (stopped)
            return false;
        if (readDifferently) {
            result.outcome = LayoutConversion::Outcome::ReadDifferently;
            result.damagedJob = QString::number(job);
            return false;
        }
    }
    addJobChangesTable(converted);
    converted.execute(QStringLiteral("PRAGMA main.user_version = %1").arg(CurrentJobLayout));
    result.jobs = tables.size();
    return true;
}

// The converted file's jobs that have no room.
QStringList jobsWithoutRooms(const Database &converted)
{
    QStringList jobs;
    converted.forEachRow(QStringLiteral("SELECT JobNumber FROM main.Projects WHERE JobNumber IS NOT NULL AND JobNumber "
                                        "NOT IN (SELECT %1 FROM main.%2) ORDER BY JobNumber")
                             .arg(quotedColumn(RoomsJobColumn), quotedColumn(RoomsTable)),
                         {}, [&](const QList<FieldValue> &row) { jobs << row.at(0).text(); });
    return jobs;
}

} // namespace

JobLayout layoutOf(const Database &db)
{
    return layoutFor(layoutVersion(db), hasJobList(db, QStringLiteral("main")));
}

LayoutConversion convertToCurrentLayout(const QString &path)
{
    LayoutConversion result;
    {
        const Database original = Database::open(path, OpenMode::Shared);
        result.database = original.path();
        // Only a file to convert needs the private folder: one that needs nothing is read without it.
        result.fileLayout = layoutVersion(original);
        if (const auto outcome = outcomeUnconverted(layoutFor(result.fileLayout, hasJobList(original, QStringLiteral("main"))))) {
            result.outcome = *outcome;
            return result;
        }
    }
    // Layout 1 only lacks the change numbers, which are added where the file lies.
    if (std::optional<LayoutConversion> fromLayoutOne = convertFromLayoutOne(path))
        return *fromLayoutOne;
    // The file in the new layout is made in the replacement's private folder, through a connection
    // of its own to which the file of the earlier layout is attached, and replaces its contents
    // whole at the end (replaceContents: the file's write lock from the first read to the last
    // write, the dated copy, the write).
    ContentsChange change;
    change.kind = QStringLiteral("conversion");
    change.purpose = QStringLiteral("the converted job database");
    change.build = [&](const Database &, const PrivateFolder &folder) -> std::optional<Database> {
        Database converted = Database::create(folder.filePath(QStringLiteral("converted.db")));
        {
        // Detached before the file is handed back, so nothing of the earlier file stays attached.
        const EarlierAttached earlier(converted, result.database);
        ConversionTransaction transaction(converted);
        // Read again under the lock: another program may have changed the file meanwhile.
        converted.forEachRow(QStringLiteral("PRAGMA %1.user_version").arg(Earlier), {},
                             [&](const QList<FieldValue> &row) { result.fileLayout = int(row.at(0).integer()); });
        if (const auto outcome = outcomeUnconverted(layoutFor(result.fileLayout, hasJobList(converted, Earlier)))) {
            result.outcome = *outcome;
            return std::nullopt;
        }
        if (result.fileLayout == 0)
            refuseTakenRoomsName(converted, Earlier, result.database);
        if (!fillCurrentLayout(converted, result))
            return std::nullopt;
        transaction.commit();
        result.jobsWithoutRooms = jobsWithoutRooms(converted);
        }
        return converted;
    };
    const std::optional<ReplacedContents> replaced = replaceContents(result.database, change);
    if (!replaced)
        return result;
    result.outcome = LayoutConversion::Outcome::Converted;
    result.backup = replaced->backup;
    return result;
}

Notice conversionNotice(const LayoutConversion &conversion)
{
    const QString file = QDir::toNativeSeparators(conversion.database);
    switch (conversion.outcome) {
    case LayoutConversion::Outcome::AlreadyCurrent:
        return {QString(), Title};
    case LayoutConversion::Outcome::Converted:
        if (conversion.fileLayout == 1)
            return layoutOneConversionNotice(conversion);
        return {QStringLiteral("The job database %1 has been brought to this version's layout, which keeps the rooms "
                               "of every job in one table (jobs converted: %2%3).\rThe file as it was is kept as %4.")
                    .arg(file)
                    .arg(conversion.jobs)
                    .arg(conversion.jobsWithoutRooms.isEmpty()
                             ? QString()
                             : QStringLiteral("; jobs without rooms, kept as they were: %1")
                                   .arg(conversion.jobsWithoutRooms.join(QStringLiteral(", "))))
                    .arg(QDir::toNativeSeparators(conversion.backup)),
                Title, Icon::Information};
    case LayoutConversion::Outcome::Damaged:
        return {QStringLiteral("The rooms of job %1 cannot be read from the job database %2: the file is damaged.\r"
                               "The job database has not been changed and cannot be used by this version until it "
                               "is repaired (Program Maintenance, Repair Project Database).")
                    .arg(conversion.damagedJob, file),
                Title, Icon::Exclamation};
    case LayoutConversion::Outcome::Newer:
        return {newerLayoutText(conversion.database, conversion.fileLayout), Title, Icon::Exclamation};
    case LayoutConversion::Outcome::Empty:
        return {emptyRefusalText(conversion.database, QFileInfo(conversion.database).size()), Title, Icon::Exclamation};
    case LayoutConversion::Outcome::ReadDifferently:
        return {QStringLiteral("The rooms of job %1 do not read back the same in this version's layout: the job "
                               "database %2 has not been changed.\rIt cannot be used by this version; keep it for "
                               "the version that wrote it, or restore a copy saved by this one.")
                    .arg(conversion.damagedJob, file),
                Title, Icon::Exclamation};
    }
    return {QString(), Title};
}

void tellConversionsBy(Tell tell)
{
    conversionTell() = std::move(tell);
}

Database openJobDatabase(const QString &path, OpenMode mode)
{
    // A file found damaged is written by nothing but its repair: a save, a deletion or a new
    // number would spread the damage, and the repair's copy would no longer be the file as found.
    if (mode != OpenMode::ReadOnly)
        refuseWritingIfKnownDamaged(path);
    Database db = Database::open(path, mode);
    const int version = layoutVersion(db);
    switch (layoutFor(version, hasJobList(db, QStringLiteral("main")))) {
    case JobLayout::Current:
        return db;
    case JobLayout::Newer:
        throw refusal(err::OtherVersion, newerLayoutText(db.path(), version));
    case JobLayout::Empty:
        throw refusal(err::ObjectNotFound, emptyRefusalText(db.path(), db.fileSize()));
    case JobLayout::Earlier:
        break;
    }
    db.close();
    const LayoutConversion conversion = convertToCurrentLayout(path);
    const Notice notice = conversionNotice(conversion);
    switch (conversion.outcome) {
    case LayoutConversion::Outcome::Damaged:
        throw refusal(err::NotADatabase, notice.text);
    case LayoutConversion::Outcome::Newer:
        throw refusal(err::OtherVersion, notice.text);
    case LayoutConversion::Outcome::Empty:
        throw refusal(err::ObjectNotFound, notice.text);
    case LayoutConversion::Outcome::ReadDifferently:
        throw refusal(err::DatabaseFailure, notice.text);
    case LayoutConversion::Outcome::Converted:
        if (conversionTell())
            conversionTell()(notice);
        break;
    case LayoutConversion::Outcome::AlreadyCurrent:
        break;
    }
    return Database::open(path, mode);
}

QString emptyJobDatabaseQuestion(const QString &path)
{
    return emptyText(path, QFileInfo(path).size())
           + QStringLiteral("\rMake a new empty job database in its place? The file as it is will be kept beside it "
                            "under a dated name.\rAnswer No to leave it as it is (no job can be searched or saved) "
                            "and put a sound copy of your job database there.");
}

QString replaceEmptyJobDatabase(const QString &path)
{
    Database target = Database::open(path, OpenMode::Shared);
    const QString file = target.path();
    const auto refuseUnlessEmpty = [&] {
        if (layoutOf(target) != JobLayout::Empty) {
            throw refusal(err::DatabaseExists,
                          QStringLiteral("The job database %1 holds a job list: it was not replaced.").arg(QDir::toNativeSeparators(file)));
        }
    };
    refuseUnlessEmpty();
    const QString backup = makeDatedCopy(target, file);
    try {
        // In one transaction: whatever the file held goes (its copy keeps it), the job database's
        // tables come, and the layout with them.
        Transaction writing = target.transaction();
        refuseUnlessEmpty();
        QStringList tables;
        target.forEachRow(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                         "'sqlite\\_%' ESCAPE '\\'"),
                          {}, [&](const QList<FieldValue> &row) { tables << row.at(0).text(); });
        for (const QString &table : tables)
            target.execute(QStringLiteral("DROP TABLE main.%1").arg(sqlname::quoted(table)));
        for (QString statement : QString::fromUtf8(EmptyJobDatabaseStatements).split(QStringLiteral(";\n"))) {
            QStringList lines = statement.split(QLatin1Char('\n'));
            lines.removeIf([](const QString &line) { return line.trimmed().startsWith(QLatin1String("--")); });
            statement = lines.join(QLatin1Char('\n')).trimmed();
            if (statement.endsWith(QLatin1Char(';')))
                statement.chop(1);
            if (!statement.isEmpty())
                target.execute(statement);
        }
        writing.commit();
    } catch (const AppError &) {
        QFile::remove(backup); // the file as it was is still there
        throw;
    }
    return backup;
}

CompactResult compactJobDatabase(const QString &path)
{
    if (const std::optional<AppError> refusal = unwritableLayout(path))
        throw *refusal;
    if (const std::optional<AppError> refusal = compactionRefusedForGaps(path))
        throw *refusal;
    return compactDatabase(path);
}

namespace {

// A recovered file of the earliest layout brought to this one before it replaces the damaged file,
// so that one repair also gives a job whose room table was lost its rooms (restoreJobFileGaps):
// left in the earliest layout, its conversion at the next opening would leave that job without
// rooms until a second repair. The line told; empty when it was not converted (it then stays as
// it was recovered, and converts when next opened).
// The recovered file is the repair's own, in its private folder, and no other program knows it: it
// gets no dated copy, no private folder or note of its own. The new layout is made beside it, under
// a name the folder's removal knows (PrivateFolder::filePath), and then takes its name, so the
// folder holds one copy of the jobs when the repair replaces the file and is left as found after.
QString convertedRecovery(const QString &recovered)
{
    const QString converted = QFileInfo(recovered).dir().filePath(QStringLiteral("converted.db"));
    const auto removeConverted = [&] {
        QFile::remove(converted + QStringLiteral("-journal"));
        QFile::remove(converted);
    };
    try {
        {
            const Database db = Database::open(recovered, OpenMode::ReadOnly);
            if (layoutOf(db) != JobLayout::Earlier || layoutVersion(db) != 0)
                return {};
        }
        LayoutConversion result;
        result.database = recovered;
        bool filled = false;
        {
            Database db = Database::create(converted);
            const EarlierAttached earlier(db, recovered);
            ConversionTransaction transaction(db);
            refuseTakenRoomsName(db, Earlier, recovered);
            filled = fillCurrentLayout(db, result);
            if (filled)
                transaction.commit();
        }
        if (!filled || ::rename(QFile::encodeName(converted).constData(), QFile::encodeName(recovered).constData()) != 0) {
            removeConverted();
            return {};
        }
    } catch (const AppError &) {
        removeConverted();
        return {};
    }
    return QStringLiteral("The file was of an earlier layout (a table of rooms a job): the repaired file has this "
                          "version's layout, the rooms of every job in one table.");
}

} // namespace

RepairReport repairJobDatabase(const QString &path, const QStringList &positionalTables)
{
    if (const std::optional<AppError> refusal = unwritableLayout(path))
        throw *refusal;
    RepairReport report = repairDatabase(path, positionalTables, [](const QString &recoveredFile, RepairReport &repair) {
        const QList<TableRecovery> &tables = repair.tables;
        if (std::any_of(tables.cbegin(), tables.cend(), [](const TableRecovery &table) { return table.lostRows(); }))
            repair.lost = lostJobsAndRooms(repair.database, recoveredFile);
        QStringList restored;
        if (const QString converted = convertedRecovery(recoveredFile); !converted.isEmpty())
            restored << converted;
        // What the recovered file lacks is given back in it, before it replaces the damaged one:
        // the damaged file's dated copy is the one copy.
        Database recovered = Database::open(recoveredFile, OpenMode::Shared);
        Transaction writing = recovered.transaction();
        repair.restored = restored + restoreJobFileGaps(recovered);
        writing.commit();
    });
    if (report.sound()) {
        // A sound file may still lack a part of its layout, or a job its rooms: given back where
        // the file lies, after its dated copy.
        const RestoredJobFile restored = restoreJobFile(report.database);
        report.restored = restored.restored;
        report.backup = restored.backup;
    }
    return report;
}

AppError explainedJobDatabaseFailure(const AppError &error, const QString &path)
{
    if (const auto *failed = dynamic_cast<const ReplacementFailed *>(&error); failed && !failed->leftAsItWas()) {
        const QString explanation = explainedFailure(error, path).explanation();
        const QString left = howTheFileWasLeft(error, path);
        return AppError(error.number(), QString::fromUtf8(error.what()),
                        explanation.isEmpty() ? left : explanation + QLatin1Char('\r') + left);
    }
    if (error.number() != err::NotADatabase || !error.explanation().isEmpty())
        return explainedFailure(error, path);
    return AppError(error.number(), QString::fromUtf8(error.what()),
                    damagedFileText(path)
                        + QStringLiteral("\rIt has not been changed. Repair it (Setup, Program Maintenance: Repair "
                                         "Project Database) or replace it with a sound copy."));
}

} // namespace hk::jobstore
