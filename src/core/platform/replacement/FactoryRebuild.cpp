#include "platform/replacement/FactoryRebuild.h"

#include "platform/files/AppError.h"
#include "platform/replacement/AttemptLeftovers.h"
#include "platform/replacement/ContentsReplacement.h"
#include "platform/replacement/DamagedDatabase.h"
#include "platform/sqlite/Database.h"
#include "platform/replacement/DatabaseMaintenance.h"
#include "platform/replacement/DatedCopy.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/program/FactoryLayout.h"
#include "platform/files/FilePaths.h"
#include "platform/sqlite/PageRecovery.h"
#include "platform/sqlite/SqlNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <optional>

namespace hk {

namespace {

QStringList columnNames(const Database &db, const QString &table)
{
    QStringList names;
    for (const FieldDef &field : db.fields(table))
        names << field.name;
    return names;
}

bool isAscii(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// The table of that name without regard to case, as Database::findTable finds one: SQLite folds
// the case of ASCII letters only, so a name in ASCII is never another name with other letters.
const Database::TableColumnNames *sameTable(const QList<Database::TableColumnNames> &tables, const QString &name)
{
    const bool ascii = isAscii(name);
    for (const Database::TableColumnNames &table : tables) {
        if ((!ascii || isAscii(table.table)) && table.table.compare(name, Qt::CaseInsensitive) == 0)
            return &table;
    }
    return nullptr;
}

QString listed(const QStringList &items)
{
    if (items.size() < 2)
        return items.value(0);
    return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

// A few tables by name, many by their count: a design-data file holds a table for each state.
QString tablesText(const QStringList &tables)
{
    return tables.size() <= 4 ? listed(tables) : QStringLiteral("%1 tables").arg(tables.size());
}

QString shownFolder(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

// Rows the factory table refuses (a key twice, a value of another type or too long). Any other
// failure of a write into the new copy (an I/O error, a full disk, a copy that could be opened
// only to read) is the rebuild's own, and fails it: never a table left as shipped in silence.
bool refusesRows(const AppError &error)
{
    const int number = error.number();
    return number == err::DuplicateKey || number == err::TypeMismatch || number == err::ValueTooLong;
}

// A failure of the disk or the file system while the old file is read (an I/O error, a file that
// cannot be opened or locked), as against damage or a table it cannot give: it fails the rebuild.
bool failureOfTheFiles(const AppError &error)
{
    const int number = error.number();
    return number == err::DatabaseFailure || number == err::CannotOpen || number == err::FileInUse
           || number == err::ReadOnly;
}

// Every row of the columns named, or nothing when the table cannot be read whole: rows half read
// would put a positional table's meanings in the wrong places.
std::optional<QList<QList<FieldValue>>> readWhole(const Database &db, const QString &table, const QStringList &columns)
{
    QStringList quoted;
    for (const QString &column : columns)
        quoted << sqlname::quoted(column);
    QList<QList<FieldValue>> rows;
    try {
        db.forEachRow(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(quoted.join(QLatin1String(", ")), sqlname::quoted(table)),
                      {}, [&](const QList<FieldValue> &row) { rows << row; });
    } catch (const AppError &error) {
        if (failureOfTheFiles(error))
            throw;
        return std::nullopt;
    }
    return rows;
}

QString insertStatement(const QString &table, const QStringList &columns)
{
    QStringList quoted, marks;
    for (const QString &column : columns) {
        quoted << sqlname::quoted(column);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(sqlname::quoted(table), quoted.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
}

// The old file's columns the factory table has too, under the factory's names.
QStringList sharedColumns(const QStringList &factoryColumns, const QStringList &oldColumns)
{
    QStringList shared;
    for (const QString &column : factoryColumns)
        if (oldColumns.contains(column, Qt::CaseInsensitive))
            shared << column;
    return shared;
}

enum class Carried { Whole, ByPosition, No };

struct CarriedTable {
    Carried how = Carried::No;
    QStringList leftColumns; // the old table's columns the factory table has no place for
};

// One table of the new file takes the old file's rows: all of them when the old table has every
// column (the user's own cities and defaults as they were), else the columns it has, row by row
// in stored order over the factory rows (a default table means its values by their place).
CarriedTable carryTable(const Database &old, Database &rebuilt, const QString &table)
{
    const QString oldTable = old.findTable(table);
    if (oldTable.isEmpty())
        return {};
    const QStringList factoryColumns = columnNames(rebuilt, table);
    QStringList oldColumns;
    try {
        oldColumns = columnNames(old, oldTable);
    } catch (const AppError &error) {
        if (failureOfTheFiles(error))
            throw;
        return {};
    }
    const QStringList shared = sharedColumns(factoryColumns, oldColumns);
    if (shared.isEmpty())
        return {};
    const std::optional<QList<QList<FieldValue>>> rows = readWhole(old, oldTable, shared);
    if (!rows)
        return {};
    CarriedTable carried;
    for (const QString &column : oldColumns)
        if (!factoryColumns.contains(column, Qt::CaseInsensitive))
            carried.leftColumns << table + QLatin1Char('.') + column;
    rebuilt.execute(QStringLiteral("SAVEPOINT carry"));
    try {
        if (shared.size() == factoryColumns.size()) {
            rebuilt.execute(QStringLiteral("DELETE FROM %1").arg(sqlname::quoted(table)));
            const QString insert = insertStatement(table, shared);
            for (const QList<FieldValue> &row : *rows)
                rebuilt.execute(insert, row);
        } else {
            QList<FieldValue> rowids;
            rebuilt.forEachRow(QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(sqlname::quoted(table)), {},
                               [&](const QList<FieldValue> &row) { rowids << row.front(); });
            QStringList assignments;
            for (const QString &column : shared)
                assignments << sqlname::quoted(column) + QStringLiteral(" = ?");
            const QString update = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                       .arg(sqlname::quoted(table), assignments.join(QLatin1String(", ")));
            const QString insert = insertStatement(table, shared);
            for (qsizetype row = 0; row < rows->size(); ++row) {
                if (row < rowids.size())
                    rebuilt.execute(update, rows->at(row) + QList<FieldValue>{rowids.at(row)});
                else
                    rebuilt.execute(insert, rows->at(row));
            }
        }
        rebuilt.execute(QStringLiteral("RELEASE carry"));
    } catch (const AppError &error) {
        if (!refusesRows(error))
            throw; // the rebuild's transaction is rolled back whole
        // Rows the factory table refuses leave it as shipped.
        rebuilt.execute(QStringLiteral("ROLLBACK TO carry"));
        rebuilt.execute(QStringLiteral("RELEASE carry"));
        return {};
    }
    carried.how = shared.size() == factoryColumns.size() ? Carried::Whole : Carried::ByPosition;
    return carried;
}

// The old file's tables the factory layout has no place for (the user's own): named as not
// carried over, kept in the dated copy.
QStringList tablesOfTheirOwn(const QStringList &oldTables, const Database &rebuilt)
{
    QStringList own;
    for (const QString &table : oldTables)
        if (rebuilt.findTable(table).isEmpty())
            own << table;
    return own;
}

// What of a file SQLite cannot read (its list of tables broken, a file cut short) its pages still
// give: each table of the factory layout that they give whole, defined as the factory defines it,
// takes the old rows in place of the factory's (PageRecovery.h). The rest stay the factory's.
void carryFromPages(const Database &oldBytes, Database &rebuilt, RebuildReport &report)
{
    QList<SchemaObject> tables;
    std::optional<PageReader> pages;
    try {
        pages.emplace(oldBytes);
        tables = readableSchema(*pages);
    } catch (const AppError &) {
        // Not even a page size: nothing to carry.
    }
    Transaction transaction = rebuilt.transaction();
    for (const QString &table : rebuilt.tableNames()) {
        const auto old = std::find_if(tables.cbegin(), tables.cend(), [&](const SchemaObject &object) {
            return object.type == QLatin1String("table") && object.name.compare(table, Qt::CaseInsensitive) == 0;
        });
        QString definition;
        rebuilt.forEachRow(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), {FieldValue(table)},
                           [&](const QList<FieldValue> &row) { definition = row.at(0).textOr(QString()); });
        bool carried = false;
        if (old != tables.cend() && old->sql == definition && old->rootPage > 0) {
            rebuilt.execute(QStringLiteral("SAVEPOINT carry"));
            try {
                rebuilt.execute(QStringLiteral("DELETE FROM %1").arg(sqlname::quoted(table)));
                carried = !recoverTable(*pages, rebuilt, table, old->rootPage).lostRows();
            } catch (const AppError &error) {
                if (!refusesRows(error))
                    throw; // the transaction is rolled back whole: the rebuild fails
            }
            if (!carried)
                rebuilt.execute(QStringLiteral("ROLLBACK TO carry"));
            rebuilt.execute(QStringLiteral("RELEASE carry"));
        }
        (carried ? report.carried : report.fromFactory) << table;
    }
    QStringList oldTables;
    for (const SchemaObject &object : tables)
        if (object.type == QLatin1String("table"))
            oldTables << object.name;
    report.notCarried.tables = tablesOfTheirOwn(oldTables, rebuilt);
    transaction.commit();
}

// A file whose permissions let nobody write it is left as it is, whoever runs the program (the
// administrator too, whom SQLite would let write it): the user may have said to keep it so,
// "nothing is saved in it until it may be written".
void refuseReadOnly(const QString &file)
{
    if (QFile::permissions(file) & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther))
        return;
    throw AppError(err::ReadOnly, QStringLiteral("'%1' is read-only.").arg(file), failureExplanation(err::ReadOnly, file));
}

// "The factory copy /opt/hestwick/factory/LOADDATA.MDB is damaged...": a factory copy the program
// cannot rebuild from (`what` of it), and what to do.
QString factoryCopyText(const QString &factoryCopy, const QString &what)
{
    return QStringLiteral("The factory copy %1, installed with the program, %2: no file can be rebuilt from it.\r"
                          "Reinstall the program to have a sound factory copy again, then try again.")
        .arg(QDir::toNativeSeparators(factoryCopy), what);
}

QString factoryCopyText(const QString &factoryCopy, const ProgramDataState &state)
{
    return factoryCopyText(factoryCopy, state.damaged         ? QStringLiteral("is damaged")
                                        : state.missing.empty ? QStringLiteral("holds no table at all")
                                                              : QStringLiteral("lacks %1").arg(state.missing.description()));
}

// The factory copy, unless it is no file (a pipe, a device), is itself damaged or lacks a part of
// the layout the build wrote.
Database openFactoryCopy(const QString &factoryCopy)
{
    if (const QString problem = factoryCopyProblem(factoryCopy); !problem.isEmpty())
        throw AppError(fileKindOf(factoryCopy) == FileKind::Regular ? err::NotADatabase : err::CannotOpen, problem, problem);
    return Database::open(factoryCopy, OpenMode::ReadOnly);
}

// The rebuilt file checked before it replaces anything: whole, and holding every table and column
// the program expects of a file of its name.
void checkRebuilt(const Database &rebuilt, const QString &path, const QString &factoryCopy)
{
    const QStringList problems = rebuilt.integrityProblems();
    const MissingParts missing = missingParts(rebuilt);
    if (problems.isEmpty() && missing.complete())
        return;
    const QString text = factoryCopyText(factoryCopy, ProgramDataState{!problems.isEmpty(), missing});
    throw AppError(err::NotADatabase, QStringLiteral("The rebuilt copy of '%1' fails its check.").arg(path), text);
}

// Tries enough for a few programs saving now and then; one that writes the file all the time
// wins, and the rebuild is refused as a file in use.
constexpr int MostRebuildAttempts = 3;

// The rebuilt file, made in the replacement's private folder from the factory copy with the rows
// `old` still gives: read through SQLite where it reads the file, else from its pages.
Database rebuiltFrom(const Database &old, bool readable, const Database &factory, const PrivateFolder &folder,
                     const QString &file, RebuildReport &report)
{
    report = RebuildReport{};
    report.database = file;
    const QString newFile = folder.filePath(QFileInfo(file).fileName());
    factory.copyTo(newFile);
    Database rebuilt = Database::open(newFile, OpenMode::Writing);
    if (!readable) {
        carryFromPages(old, rebuilt, report);
    } else {
        Transaction writing = rebuilt.transaction();
        report.notCarried.tables = tablesOfTheirOwn(old.tableNames(), rebuilt);
        for (const QString &table : rebuilt.tableNames()) {
            const CarriedTable carried = carryTable(old, rebuilt, table);
            report.notCarried.columns << carried.leftColumns;
            switch (carried.how) {
            case Carried::Whole:
                report.carried << table;
                break;
            case Carried::ByPosition:
                report.partlyCarried << table;
                break;
            case Carried::No:
                report.fromFactory << table;
                break;
            }
        }
        writing.commit();
    }
    checkRebuilt(rebuilt, file, factory.path());
    return rebuilt;
}

} // namespace

QString MissingParts::description() const
{
    if (empty)
        return QStringLiteral("every table");
    QStringList parts;
    if (!tables.isEmpty())
        parts << (tables.size() == 1 ? QStringLiteral("the table ") : QStringLiteral("the tables "))
                     + (tables.size() > 4 ? QStringList(tables.mid(0, 3)).join(QStringLiteral(", "))
                                                + QStringLiteral(" and %1 more").arg(tables.size() - 3)
                                          : listed(tables));
    QStringList columnParts;
    for (const QString &column : columns)
        columnParts << QStringLiteral("the column %1 of %2").arg(column.section(QLatin1Char('.'), 1), column.section(QLatin1Char('.'), 0, 0));
    if (columnParts.size() > 3)
        columnParts = QStringList(columnParts.mid(0, 3)) << QStringLiteral("%1 more columns").arg(columns.size() - 3);
    parts << columnParts;
    return listed(parts);
}

QList<Database::TableColumnNames> expectedLayout(const QString &fileName)
{
    const factory::FileLayout layout = factory::layoutOf(fileName);
    QList<Database::TableColumnNames> tables;
    for (const factory::TableLayout &table : layout.tables) {
        Database::TableColumnNames &names = tables.emplace_back();
        names.table = QString::fromUtf8(table.name);
        for (const factory::ColumnLayout &column : layout.columnsOf(table))
            names.columns << QString::fromUtf8(column.name);
    }
    return tables;
}

MissingParts missingParts(const QList<Database::TableColumnNames> &have,
                          const QList<Database::TableColumnNames> &wanted)
{
    MissingParts missing;
    missing.empty = have.isEmpty();
    if (missing.empty)
        return missing;
    for (const Database::TableColumnNames &table : wanted) {
        const Database::TableColumnNames *found = sameTable(have, table.table);
        if (!found) {
            missing.tables << table.table;
            continue;
        }
        // A column is found without regard to case, as a table is: a table of a hundred columns
        // is looked through once.
        QSet<QString> columns;
        columns.reserve(found->columns.size());
        for (const QString &column : found->columns)
            columns.insert(column.toCaseFolded());
        for (const QString &column : table.columns)
            if (!columns.contains(column.toCaseFolded()))
                missing.columns << table.table + QLatin1Char('.') + column;
    }
    return missing;
}

MissingParts missingParts(const QString &path, const QString &factoryCopy)
{
    const Database factory = Database::open(factoryCopy, OpenMode::ReadOnly);
    const Database db = Database::open(path, OpenMode::ReadOnly);
    // Both layouts read whole, once each.
    return missingParts(db.tablesWithColumns(), factory.tablesWithColumns());
}

MissingParts missingParts(const Database &db)
{
    return missingParts(db.tablesWithColumns(), expectedLayout(QFileInfo(db.path()).fileName()));
}

namespace {

ProgramDataState stateOf(const Database &db)
{
    ProgramDataState state;
    state.damaged = isDamaged(db);
    if (!state.damaged)
        state.missing = missingParts(db);
    return state;
}

} // namespace

ProgramDataState checkProgramData(const QString &path)
{
    ProgramDataState state;
    try {
        state = stateOf(Database::open(path, OpenMode::ReadOnly));
    } catch (const AppError &error) {
        if (error.number() != err::NotADatabase)
            throw;
        state.damaged = true;
    }
    return state;
}

QString factoryCopyProblem(const QString &factoryCopy)
{
    // Named as a factory copy, without a look inside: a pipe would hold the program for good.
    if (const FileKind kind = fileKindOf(factoryCopy); kind != FileKind::Regular && kind != FileKind::Missing)
        return factoryCopyText(factoryCopy, notAFileWhat(factoryCopy, kind));
    const ProgramDataState state = checkProgramData(factoryCopy);
    return state.sound() ? QString() : factoryCopyText(factoryCopy, state);
}

RebuildReport rebuildFromFactory(const QString &path, const QString &factoryCopy)
{
    QString file = findFileNoCase(path);
    try {
        // Opened to find the file and whether SQLite can read it (a journal a killed write left is
        // played back first).
        file = Database::open(path, OpenMode::Shared).path();
    } catch (const AppError &error) {
        if (error.number() != err::NotADatabase)
            throw;
    }
    if (file.isEmpty())
        throw AppError(err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(path),
                       failureExplanation(err::FileNotFound, path));
    refuseReadOnly(file);
    const Database factory = openFactoryCopy(factoryCopy);
    RebuildReport report;
    ContentsChange change;
    change.kind = QStringLiteral("rebuild");
    change.purpose = QStringLiteral("the rebuilt database");
    change.attempts = MostRebuildAttempts;
    change.build = [&](const Database &old, const PrivateFolder &folder) -> std::optional<Database> {
        // A file SQLite cannot read comes as its dated copy's bytes, which no statement reads.
        const bool readsAsDatabase = old.path() == file;
        // Looked at again under the lock: another program may have rebuilt it since it was found.
        if (readsAsDatabase && stateOf(old).sound())
            return std::nullopt;
        return rebuiltFrom(old, readsAsDatabase, factory, folder, file, report);
    };
    const std::optional<ReplacedContents> replaced = replaceContents(file, change);
    if (!replaced) {
        report = RebuildReport{};
        report.database = file;
        report.soundAlready = true;
        return report;
    }
    report.backup = replaced->backup;
    return report;
}

namespace {

// The factory rows a recovered table lacks, by their rowid: the rows the repair read stay as the
// user left them, those it could not read come back as shipped. The number of rows given back.
int fillFromFactory(Database &recovered, const Database &factory, const QString &table)
{
    const QString factoryTable = factory.findTable(table);
    if (factoryTable.isEmpty())
        return 0;
    const QStringList columns = sharedColumns(columnNames(factory, factoryTable), columnNames(recovered, table));
    if (columns.isEmpty())
        return 0;
    QStringList quoted, marks{QStringLiteral("?")};
    for (const QString &column : columns) {
        quoted << sqlname::quoted(column);
        marks << QStringLiteral("?");
    }
    const QString insert = QStringLiteral("INSERT OR IGNORE INTO %1 (rowid, %2) VALUES (%3)")
                               .arg(sqlname::quoted(table), quoted.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
    const auto countRows = [&] {
        int rows = 0;
        recovered.forEachRow(QStringLiteral("SELECT COUNT(*) FROM %1").arg(sqlname::quoted(table)), {},
                             [&](const QList<FieldValue> &row) { rows = static_cast<int>(row.front().integer()); });
        return rows;
    };
    const int before = countRows();
    factory.forEachRow(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid").arg(quoted.join(QLatin1String(", ")), sqlname::quoted(factoryTable)),
                       {}, [&](const QList<FieldValue> &row) { recovered.execute(insert, row); });
    return countRows() - before;
}

} // namespace

RepairReport repairProgramData(const QString &path, const QStringList &positionalTables, const QString &factoryCopy)
{
    if (factoryCopy.isEmpty())
        return repairDatabase(path, positionalTables);
    return repairDatabase(path, positionalTables, [&](const QString &recoveredFile, RepairReport &report) {
        const Database factory = openFactoryCopy(factoryCopy);
        Database recovered = Database::open(recoveredFile, OpenMode::Writing);
        Transaction writing = recovered.transaction();
        for (const TableRecovery &table : report.tables) {
            if (!table.lostRows())
                continue;
            if (const int rows = fillFromFactory(recovered, factory, table.table); rows > 0)
                report.restored << QStringLiteral("%1: %2 rows it could not read, from the factory copy").arg(table.table).arg(rows);
        }
        writing.commit();
    });
}

QString missingPartsText(const QString &path, const MissingParts &missing)
{
    const QFileInfo file(path);
    if (missing.empty)
        return QStringLiteral("The database %1 in %2 is empty: it holds none of the tables the program needs.")
            .arg(file.fileName(), shownFolder(path));
    return QStringLiteral("The database %1 in %2 lacks %3, which the program needs.")
        .arg(file.fileName(), shownFolder(path), missing.description());
}

QString programDataStateText(const QString &path, const ProgramDataState &state)
{
    return state.damaged ? damagedFileText(path) : missingPartsText(path, state.missing);
}

QString rebuildQuestion(const QString &path, const ProgramDataState &state, const QString &factoryCopy)
{
    return QStringList{programDataStateText(path, state),
                       QString(),
                       QStringLiteral("Rebuild it from the factory copy (%1)?").arg(QDir::toNativeSeparators(factoryCopy)),
                       QStringLiteral("Your own rows are carried over wherever they can still be read; the file as it "
                                      "is now is kept beside it under a dated name (%1).")
                           .arg(QFileInfo(datedCopyName(path, QDate::currentDate())).fileName()),
                       state.damaged ? QStringLiteral("No leaves it as it is: nothing is written into it until it is "
                                                      "repaired (Setup, Program Maintenance: Repair Program Data "
                                                      "Database) or replaced by a sound copy.")
                                     : QStringLiteral("No leaves it as it is.")}
        .join(QLatin1Char('\r'));
}

QString rebuildQuestion(const QString &path, const MissingParts &missing, const QString &factoryCopy)
{
    return rebuildQuestion(path, ProgramDataState{false, missing}, factoryCopy);
}

QString rebuiltNotice(const RebuildReport &report)
{
    if (report.soundAlready)
        return QStringLiteral("%1 was not rebuilt: it is sound now, as another program (or another run of this one) "
                              "has put it right since it was found otherwise.\rIt was left as it is, and no copy of it "
                              "was made.")
            .arg(QDir::toNativeSeparators(report.database));
    QStringList lines{QStringLiteral("%1 was rebuilt from the factory copy.").arg(QDir::toNativeSeparators(report.database))};
    if (!report.carried.isEmpty())
        lines << QStringLiteral("Your rows were carried over: %1.").arg(tablesText(report.carried));
    if (!report.partlyCarried.isEmpty())
        lines << QStringLiteral("Your values were carried over where the columns were still there: %1.").arg(tablesText(report.partlyCarried));
    if (!report.fromFactory.isEmpty())
        lines << QStringLiteral("Taken from the factory copy as shipped: %1.").arg(tablesText(report.fromFactory));
    const QString backup = QDir::toNativeSeparators(report.backup);
    if (report.notCarried.complete()) {
        lines << QStringLiteral("The file as it was is kept as %1.").arg(backup);
    } else {
        lines << QStringLiteral("Not carried over, as the factory copy has no place for them: %1.")
                     .arg(report.notCarried.description())
              << QStringLiteral("They are in the file as it was, kept as %1.").arg(backup);
    }
    return lines.join(QLatin1Char('\r'));
}

} // namespace hk
