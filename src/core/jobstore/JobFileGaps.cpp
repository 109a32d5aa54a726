/*
 * Restores what a current-layout job database lacks and writes the messages that name the gap.
 * missingJobParts compares the file's tables and columns with the factory layout.
 * restoreJobFileGaps then remakes each missing table, adds each missing column (or rebuilds its
 * table when adding fails), mends the change table, and with PartsAndRooms gives each job without
 * rooms its empty room rows. restoreJobFile checks the file read-only first and only edits it
 * through replaceContents when something is missing. Every step returns a line for the user, and
 * compactionRefusedForGaps turns a gap into an AppError.
 */
#include "jobstore/JobFileGaps.h"

#include "jobstore/JobChanges.h"
#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobNumbers.h"
#include "jobstore/JobRepairLosses.h"
#include "jobstore/RoomRows.h"
#include "jobstore/RoomTableSchema.h"
#include "jobstore/RoomTexts.h"
#include "jobstore/StoredJob.h"
#include "model/Job.h"
#include "platform/files/AppError.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/replacement/ContentsReplacement.h"
#include "platform/replacement/DatabaseMaintenance.h"
#include "platform/program/FactoryLayout.h"
#include "platform/sqlite/SqlNames.h"

#include <QDir>
#include <QMap>

namespace hk::jobstore {

namespace {

// The table that holds the next job number; when it is made again it is given a row, unlike any
// other remade table.
const QString CounterTable = QStringLiteral("JobNumber");

// Capitalises only the first character, so a phrase such as "the table JobNumber (...)" can begin
// a sentence; an empty text comes back unchanged.
QString upperFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// A table by its name and as the user knows it: "the table JobNumber (the next job number)".
QString namedTable(const QString &table)
{
    // A description that already begins "the table " is used as it stands; otherwise the name and
    // description are joined, e.g. "JobNumber" and "the next job number" give "the table JobNumber
    // (the next job number)".
    const QString described = tableDescription(table);
    return described.startsWith(QLatin1String("the table ")) ? described
                                                             : QStringLiteral("the table %1 (%2)").arg(table, described);
}

// Matches names without regard to case; the pointer is into layout.tables and is valid only while
// layout lives; nullptr when the layout has no such table.
const factory::TableLayout *layoutOfTable(const factory::FileLayout &layout, const QString &table)
{
    for (const factory::TableLayout &candidate : layout.tables)
        if (table.compare(QString::fromUtf8(candidate.name), Qt::CaseInsensitive) == 0)
            return &candidate;
    return nullptr;
}

// The next job number a counter made again starts at: above every stored job.
std::int64_t nextAfterStoredJobs(const Database &db)
{
    std::int64_t highest = 0;
    // max() over an empty Projects is Null, so highest stays 0 and numbering restarts at 1; with
    // jobs 7 and 12 the next is 13. The CAST makes "9" rank below "12".
    db.forEachRow(QStringLiteral("SELECT max(CAST(JobNumber AS INTEGER)) FROM Projects"), {},
                  [&](const QList<FieldValue> &row) { highest = row.at(0).isNull() ? 0 : row.at(0).integer(); });
    return highest + 1;
}

// Makes the table again as the layout has it, with every row of the old one that the new one
// takes (one without a key column's value cannot be kept); the rows not kept.
std::int64_t makeTableAgain(Database &db, const QString &stored, const factory::FileLayout &layout,
                            const factory::TableLayout &table)
{
    const QString name = QString::fromUtf8(table.name);
    // The new table is built beside the old one under another name, so the old rows can be copied
    // before the old table is dropped and the new one renamed into its place.
    const QString made = name + QStringLiteral("_restored");
    const QString definition = QString::fromUtf8(table.definition);
    // Only the column list of the layout's definition, from its first '(', is kept, so the same
    // definition makes a table of the temporary name.
    db.execute(QStringLiteral("CREATE TABLE %1 %2")
                   .arg(sqlname::quoted(made), definition.mid(definition.indexOf(QLatin1Char('(')))));
    const QList<FieldDef> present = db.fields(stored);
    QStringList shared;
    // Only columns both the layout and the stored table hold are copied, matched without regard to
    // case; the others take their defaults.
    for (const factory::ColumnLayout &column : layout.columnsOf(table)) {
        const QString wanted = QString::fromUtf8(column.name);
        for (const FieldDef &field : present)
            if (field.name.compare(wanted, Qt::CaseInsensitive) == 0)
                shared << sqlname::quoted(wanted);
    }
    std::int64_t before = 0, kept = 0;
    db.forEachRow(QStringLiteral("SELECT count(*) FROM %1").arg(sqlname::quoted(stored)), {},
                  [&](const QList<FieldValue> &row) { before = row.at(0).integer(); });
    // With no column in common nothing is copied and every old row counts as not kept. OR IGNORE
    // skips rows the new constraints refuse instead of failing; e.g. 40 rows with 37 inserted
    // returns 3.
    if (!shared.isEmpty())
        kept = db.execute(QStringLiteral("INSERT OR IGNORE INTO %1 (%2) SELECT %2 FROM %3 ORDER BY rowid")
                              .arg(sqlname::quoted(made), shared.join(QLatin1Char(',')), sqlname::quoted(stored)));
    db.execute(QStringLiteral("DROP TABLE %1").arg(sqlname::quoted(stored)));
    db.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(sqlname::quoted(made), sqlname::quoted(name)));
    return before - kept;
}

// A missing column added, or, when its table cannot simply take it (a key, a value it must
// hold), the table made again.
QString addColumns(Database &db, const factory::FileLayout &layout, const QString &table, const QStringList &columns)
{
    const factory::TableLayout *wanted = layoutOfTable(layout, table);
    const QString stored = db.findTable(table);
    // When the layout lacks the table or the file no longer holds it, nothing is done and the
    // empty line tells the caller to write none.
    if (!wanted || stored.isEmpty())
        return {};
    const QString described = upperFirst(namedTable(QString::fromUtf8(wanted->name)));
    const QString names = (columns.size() == 1 ? QStringLiteral("the column ") : QStringLiteral("the columns "))
                          + columns.join(QStringLiteral(", "));
    // The savepoint lets a refused ALTER be undone on its own inside the caller's transaction,
    // before the table is rebuilt instead.
    db.execute(QStringLiteral("SAVEPOINT addColumns"));
    try {
        // Columns are added in the layout's order, each with its declared type, whatever order
        // they were asked in.
        for (const factory::ColumnLayout &column : layout.columnsOf(*wanted))
            if (columns.contains(QString::fromUtf8(column.name), Qt::CaseInsensitive))
                db.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                               .arg(sqlname::quoted(stored), sqlname::quoted(QString::fromUtf8(column.name)),
                                    QString::fromUtf8(column.type)));
        db.execute(QStringLiteral("RELEASE addColumns"));
        return QStringLiteral("%1 lacked %2: %3 added, empty.")
            .arg(described, names, columns.size() == 1 ? QStringLiteral("it was") : QStringLiteral("they were"));
    } catch (const AppError &) {
        db.execute(QStringLiteral("ROLLBACK TO addColumns"));
        db.execute(QStringLiteral("RELEASE addColumns"));
    }
    const std::int64_t dropped = makeTableAgain(db, stored, layout, *wanted);
    QString line = QStringLiteral("%1 lacked %2: the table was made again with %3")
                       .arg(described, names, columns.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"));
    // The rows lost are named only when the rebuild lost some.
    if (dropped > 0)
        line += QStringLiteral("; %1 of its rows could not be kept without them (the file as it was keeps them)").arg(dropped);
    return line + QLatin1Char('.');
}

// The jobs whose record has a whole number and no row of the room table, each once.
QList<std::int64_t> jobsWithoutRooms(const Database &db)
{
    QList<std::int64_t> jobs;
    // Null numbers are left out in SQL and openableJobNumber drops those that do not open a job;
    // DISTINCT lists a number held by two records once.
    db.forEachRow(QStringLiteral("SELECT DISTINCT p.JobNumber FROM Projects AS p WHERE p.JobNumber IS NOT NULL AND NOT "
                                 "EXISTS (SELECT 1 FROM %1 AS r WHERE r.%2 = p.JobNumber) ORDER BY p.JobNumber")
                      .arg(sqlname::quoted(QLatin1StringView(RoomsTable)), sqlname::quoted(QLatin1StringView(RoomsJobColumn))),
                  {}, [&](const QList<FieldValue> &row) {
                      if (const std::optional<std::int64_t> number = openableJobNumber(row.at(0)))
                          jobs << *number;
                  });
    return jobs;
}

// The job's 30 rows as a new job of its conditions would be saved: each room empty, with the
// job's design values.
void giveJobItsRooms(Database &db, std::int64_t jobNumber, const JobRecord &record)
{
    // The rooms are made as for a new job: the record's conditions are loaded and copied into
    // every room, then turned into the records stored.
    model::Job job;
    loadJobConditions(record, job.conditions);
    model::copyConditionsIntoRooms(job.conditions, job.rooms);
    RoomList records = roomRecordsOf(job);
    QStringList columns{sqlname::quoted(QLatin1StringView(RoomsJobColumn)), sqlname::quoted(QLatin1StringView(RoomsSlotColumn))};
    for (const RoomColumn &column : roomColumns())
        columns << sqlname::quoted(QLatin1StringView(column.name));
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(sqlname::quoted(QLatin1StringView(RoomsTable)), columns.join(QLatin1Char(',')),
                                    QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    // Slots run from 1 to StoredRoomSlots, indexing the records by slot.
    for (int slot = 1; slot <= StoredRoomSlots; ++slot) {
        RoomRecord &room = records[slot];
        applyStoredSubstitutes(room);
        // The job number and slot are bound first, matching the first two names of the column
        // list, then the room's values in roomColumns' order.
        db.execute(insert, QList<FieldValue>{FieldValue(static_cast<long long>(jobNumber)), FieldValue(slot)}
                               + roomRowValues(room, slot));
    }
    // Another machine that read the job before reads it again before saving over it.
    moveChangeOn(db, jobNumber);
}

} // namespace

MissingParts missingJobParts(const Database &db)
{
    // Another layout gives no missing parts: its conversion or refusal speaks for it.
    if (layoutOf(db) != JobLayout::Current)
        return {};
    return missingParts(db.tablesWithColumns(), expectedLayout(dbfile::jobs()));
}

QByteArray jobTablesStamp(const Database &db)
{
    // Offsets 40 and 60 of SQLite's 100-byte header hold the schema cookie and the user version, 4
    // bytes each; the stamp joins these 8 bytes, so rows written leave it unchanged.
    const QByteArray header = db.fileBytes(0, 100);
    return header.mid(40, 4) + header.mid(60, 4);
}

MissingParts missingJobParts(const QString &path)
{
    return missingJobParts(Database::open(path, OpenMode::ReadOnly));
}

QString missingJobPartsText(const QString &path, const MissingParts &missing)
{
    return QStringLiteral("The job database %1 lacks %2, which this version needs.")
        .arg(QDir::toNativeSeparators(path), missing.description());
}

QString missingJobPartsQuestion(const QString &path, const MissingParts &missing)
{
    return missingJobPartsText(path, missing)
           + QStringLiteral("\rMake what it lacks again now? The file as it is will be kept beside it under a dated "
                            "name; nothing stored in it is changed.\rAnswer No to leave it as it is: jobs it holds "
                            "can be searched, but what needs the missing part fails until it is made again (Setup, "
                            "Program Maintenance: Repair Project Database).");
}

QStringList restoreJobFileGaps(Database &db, JobFileGap gaps)
{
    QStringList lines;
    // Taken once before any change, so tables made in the first loop are not looked at again for
    // columns.
    const MissingParts missing = missingJobParts(db);
    const factory::FileLayout layout = factory::layoutOf(dbfile::jobs());
    for (const QString &table : missing.tables) {
        const factory::TableLayout *wanted = layoutOfTable(layout, table);
        if (!wanted)
            continue;
        // The layout's whole CREATE statement is run as it stands.
        db.execute(QString::fromUtf8(wanted->definition));
        QString line = QStringLiteral("%1 was missing: it was made again").arg(upperFirst(namedTable(table)));
        // Only the counter is seeded, above every stored job, so a new job cannot reuse a stored
        // number.
        if (table.compare(CounterTable, Qt::CaseInsensitive) == 0) {
            const std::int64_t next = nextAfterStoredJobs(db);
            db.execute(QStringLiteral("INSERT INTO %1 (%1) VALUES (?)").arg(sqlname::quoted(CounterTable)),
                       {FieldValue(static_cast<long long>(next))});
            line += QStringLiteral(", the next new job numbered %1").arg(next);
        }
        lines << line + QLatin1Char('.');
    }
    // "Table.Column" names are grouped by table so addColumns sees each table once; e.g. "T.A" and
    // "T.B" give T with A and B. QMap visits tables in name order.
    QMap<QString, QStringList> columnsByTable;
    for (const QString &column : missing.columns)
        columnsByTable[column.section(QLatin1Char('.'), 0, 0)] << column.section(QLatin1Char('.'), 1);
    // The change numbers' column comes back empty, and the mending then gives every job the first
    // number: one line says both, as they leave the table.
    qsizetype changeColumnLine = -1;
    for (auto it = columnsByTable.cbegin(); it != columnsByTable.cend(); ++it) {
        // The place of the Change column's line is kept so that line can be replaced below.
        if (const QString line = addColumns(db, layout, it.key(), it.value()); !line.isEmpty()) {
            if (it.key().compare(QLatin1String(JobChangesTable), Qt::CaseInsensitive) == 0
                && it.value().contains(QStringLiteral("Change"), Qt::CaseInsensitive))
                changeColumnLine = lines.size();
            lines << line;
        }
    }
    // Checked again after the changes; the change table is mended only in a current layout.
    if (layoutOf(db) == JobLayout::Current) {
        const QString mended = mendChangeTable(db);
        // When the Change column came back and the mending then acted, one line replaces both;
        // otherwise the mending's own line is appended.
        if (!mended.isEmpty() && changeColumnLine >= 0) {
            lines[changeColumnLine] = QStringLiteral("%1 lacked the column Change: the table was made again with it, "
                                                     "every job it lists at change number 1.")
                                          .arg(upperFirst(namedTable(QLatin1String(JobChangesTable))));
        } else if (!mended.isEmpty()) {
            lines << mended;
        }
    }
    // Parts stops here, changing no stored rows; without a room table no room rows can be written.
    if (gaps == JobFileGap::Parts || layoutOf(db) != JobLayout::Current || !db.hasTable(QString::fromLatin1(RoomsTable)))
        return lines;
    for (const std::int64_t job : jobsWithoutRooms(db)) {
        const std::optional<StoredVersion> stored = readStoredVersion(db, job);
        // A job whose stored version cannot be read is skipped and gets no line.
        if (!stored)
            continue;
        giveJobItsRooms(db, job, stored->record);
        const QString customer = stored->record.text(QStringLiteral("Customername")).trimmed();
        // The customer's name follows the number in parentheses only when it is not blank.
        lines << QStringLiteral("Job %1%2 had no rooms stored: it was given its 30 rooms, empty, with the job's own "
                                "design conditions, for its rooms to be entered again.")
                     .arg(job)
                     .arg(customer.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(customer));
    }
    return lines;
}

RestoredJobFile restoreJobFile(const QString &path, JobFileGap gaps)
{
    RestoredJobFile result;
    {
        // The read-only connection is scoped so it is closed before replaceContents opens the file
        // to change it.
        const Database db = Database::open(path, OpenMode::ReadOnly);
        if (layoutOf(db) != JobLayout::Current)
            return result;
        // A file lacking nothing returns an empty result: no copy is made and no line written.
        // With Parts, rooms are not checked.
        if (missingJobParts(db).complete() && changeTableFaults(db).isEmpty()
            && (gaps == JobFileGap::Parts || jobsWithoutRooms(db).isEmpty()))
            return result;
    }
    ContentsChange change;
    change.kind = QStringLiteral("mending");
    change.purpose = QStringLiteral("the mending's note");
    // Runs inside replaceContents; the lines reach result through the captured reference.
    change.edit = [&](Database &db) { result.restored = restoreJobFileGaps(db, gaps); };
    result.backup = replaceContents(path, change).value().backup;
    return result;
}

std::optional<AppError> compactionRefusedForGaps(const QString &path)
{
    MissingParts missing;
    try {
        // A file whose layout cannot be read is not refused here; the compaction reports what it
        // meets.
        missing = missingJobParts(path);
    } catch (const AppError &) {
        return std::nullopt; // the compaction names what it meets
    }
    if (missing.complete())
        return std::nullopt;
    const QString text = missingJobPartsText(path, missing)
                         + QStringLiteral("\rIt has not been compacted. Repair it first (Setup, Program Maintenance: "
                                          "Repair Project Database): the missing part is made again, after a dated "
                                          "copy of the file.");
    // ObjectNotFound when a table is missing, FieldNotFound when only columns are; the same text
    // is given for both of the error's texts.
    return AppError(missing.tables.isEmpty() ? err::FieldNotFound : err::ObjectNotFound, text, text);
}

} // namespace hk::jobstore
