/*
 * Wraps a SQLite database file: open and create check the folder and the file, then open a
 * connection with extended result codes and the shared busy timeout. Tables are looked up by name
 * without regard to case and read in rowid order into recordsets. copyTo and overwriteWith copy
 * whole databases through SQLite's online backup, and fileSize and fileBytes read the open file
 * through SQLite's own file handle. Each member that needs the connection goes through
 * connection(), which throws ObjectNotSet on a closed Database.
 */
#include "platform/Database.h"

#include "platform/AppError.h"
#include "platform/FilePaths.h"
#include "platform/SqlNames.h"
#include "platform/SqliteStatement.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <sqlite3.h>

namespace hk {

namespace {
// Milliseconds, read when each connection is opened and on each backup retry; a change reaches
// connections opened later, not ones already open.
std::atomic<int> g_busyTimeout{5000};

// Throws PathNotFound when the folder that would hold the file is not a directory, so a missing
// folder and a missing file give different errors.
void requireFolder(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir())
        throw AppError(err::PathNotFound, QStringLiteral("'%1' isn't a valid path.").arg(folder));
}

std::shared_ptr<SqliteConnection> openConnection(const QString &path, int flags)
{
    sqlite3 *db = nullptr;
    // sqlite3_open_v2 can hand back a handle even when it fails; it is wrapped before rc is
    // checked, and throwSqliteError gets it for the message.
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    auto connection = std::make_shared<SqliteConnection>(db);
    if (rc != SQLITE_OK)
        throwSqliteError(db, rc, QStringLiteral("Could not open '%1'").arg(path));
    // Errors then carry SQLite's extended codes, not only the primary ones.
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, g_busyTimeout.load());
    return connection;
}

// Backup steps wait for other holders' locks as long as any other statement would.
int stepBackup(sqlite3_backup *backup, int pages)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // With the default 5000 ms and 20 ms sleeps, a busy or locked step is retried about 250
        // times before its code is returned.
        const int rc = sqlite3_backup_step(backup, pages);
        // Any other code, whether OK, DONE or an error, returns at once.
        if ((rc != SQLITE_BUSY && rc != SQLITE_LOCKED) || waited.elapsed() >= g_busyTimeout.load())
            return rc;
        sqlite3_sleep(20);
    }
}

[[noreturn]] void throwBackupError(sqlite3 *target, int stepCode, int finishCode, const QString &context)
{
    // An error from the step wins; otherwise the finish code is used. If both are OK (a step that
    // did not reach DONE), SQLITE_ERROR is thrown so the call still fails. For example, stepped
    // SQLITE_DONE with finished SQLITE_BUSY throws the busy code.
    const int code = stepCode != SQLITE_OK && stepCode != SQLITE_DONE ? stepCode : finishCode;
    throwSqliteError(target, code == SQLITE_OK ? SQLITE_ERROR : code, context);
}
} // namespace

void Database::setBusyTimeout(int milliseconds) { g_busyTimeout = milliseconds; }
int Database::busyTimeout() { return g_busyTimeout.load(); }

Database Database::open(const QString &path, OpenMode mode, const QString &connect)
{
    Q_UNUSED(connect) // a password built into the program protects nothing; see the header
    requireFolder(path);
    // The found path, not the one asked for, is opened and kept as m_path; an empty result means
    // no file.
    const QString actual = findFileNoCase(path);
    if (actual.isEmpty())
        throw AppError(err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));

    // Exclusive opens read-write like ReadWrite; it differs only in the lock step below.
    const int flags = mode == OpenMode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    Database db;
    db.m_connection = openConnection(actual, flags);
    db.m_path = actual;
    // Reading the schema proves the file is a database and that no other holder locks it out.
    try {
        // Any failure here, such as a file that is not a database or one locked by another holder,
        // ends the open with its error.
        db.m_connection->run(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const AppError &error) {
        // A writer that died mid-save left its rollback journal; a read-only connection cannot
        // apply it, so one read-write open puts the file right first.
        if (mode != OpenMode::ReadOnly || error.number() != err::ReadOnly)
            throw;
        // The read-write connection is a temporary, dropped at the end of this statement, before
        // the read-only connection is opened again and checked.
        openConnection(actual, SQLITE_OPEN_READWRITE)->run(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        db.m_connection = openConnection(actual, flags);
        db.m_connection->run(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    }
    // Writable connections keep the rollback journal as a separate file that is deleted at commit.
    if (mode != OpenMode::ReadOnly)
        db.m_connection->run(QStringLiteral("PRAGMA journal_mode=DELETE"));
    if (mode == OpenMode::Exclusive) {
        // The lock is taken by a write transaction that is rolled back: committing it would write
        // the header of a file that could not be read (an empty one grows a first page).
        db.m_connection->run(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
        // With exclusive locking mode the lock taken here is kept after ROLLBACK, so other
        // connections stay out while this one is open.
        db.m_connection->run(QStringLiteral("BEGIN EXCLUSIVE"));
        db.m_connection->run(QStringLiteral("ROLLBACK"));
    }
    return db;
}

Database Database::create(const QString &path)
{
    requireFolder(path);
    // Refuses an existing file, so create never opens someone's database in place of a new one.
    if (QFileInfo::exists(path))
        throw AppError(err::DatabaseExists, QStringLiteral("Database '%1' already exists.").arg(path));
    Database db;
    // Only here does SQLITE_OPEN_CREATE let SQLite make the file.
    db.m_connection = openConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    db.m_path = path;
    db.m_connection->run(QStringLiteral("PRAGMA journal_mode=DELETE"));
    return db;
}

Database::Database() = default;
Database::~Database() = default;
Database::Database(Database &&) noexcept = default;
Database &Database::operator=(Database &&) noexcept = default;

bool Database::isOpen() const { return m_connection != nullptr; }
QString Database::path() const { return m_path; }

void Database::close()
{
    // A closed Database makes connection() throw until it is opened again.
    m_connection.reset();
    m_path.clear();
}

const SqliteConnection &Database::connection() const
{
    if (!m_connection)
        throw AppError(err::ObjectNotSet, QStringLiteral("The database is not open."));
    return *m_connection;
}

QStringList Database::tableNames() const
{
    // The backslash escape makes the underscore literal; without it, a user table named, say,
    // sqliteA would be left out too. Rows follow sqlite_master's rowid order.
    SqliteStatement select(connection(), QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                        "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    QStringList names;
    while (select.step())
        names << select.column(0).text();
    return names;
}

QString Database::findTable(const QString &name) const
{
    for (const QString &table : tableNames()) {
        // The first name equal to the one asked for, ignoring case, wins; no match gives an empty
        // string.
        if (table.compare(name, Qt::CaseInsensitive) == 0)
            return table;
    }
    return {};
}

QString Database::existingTable(const QString &name) const
{
    const QString table = findTable(name);
    // Callers that need the table get ObjectNotFound here instead of an SQL error later.
    if (table.isEmpty())
        throw AppError(err::ObjectNotFound, QStringLiteral("Cannot find the input table or query '%1'.").arg(name));
    return table;
}

QList<FieldDef> Database::fields(const QString &table) const
{
    const QString stored = existingTable(table);
    SqliteStatement info(connection(), QStringLiteral("PRAGMA table_info(%1)").arg(sqlname::quoted(stored)));
    QList<FieldDef> result;
    // Column 1 of table_info is the field name and column 2 its declared type, empty when a column
    // has none.
    while (info.step())
        result << FieldDef::fromDeclared(info.column(1).text(), info.column(2).textOr(QString()));
    return result;
}

Recordset Database::openTable(const QString &table, RecordsetKind kind) const
{
    // Only a Dynaset is updatable; a Snapshot is read-only.
    return loadTable(table, QString(), {}, kind == RecordsetKind::Dynaset);
}

Recordset Database::openTable(const QString &table, const QString &condition, const QList<FieldValue> &values) const
{
    // A filtered table is always updatable; the condition is appended as written after WHERE and
    // its placeholders are bound from values.
    return loadTable(table, condition, values, true);
}

Recordset Database::loadTable(const QString &table, const QString &condition, const QList<FieldValue> &values,
                              bool updatable) const
{
    const QString stored = existingTable(table);
    const QList<FieldDef> tableFields = fields(stored);
    QStringList names;
    for (const FieldDef &field : tableFields)
        names << sqlname::quoted(field.name);
    // Every reader gets the rows in the order they were stored: positional tables depend on it.
    QString sql = QStringLiteral("SELECT rowid, %1 FROM %2").arg(names.join(QLatin1String(", ")), sqlname::quoted(stored));
    if (!condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    sql += QStringLiteral(" ORDER BY rowid");
    return Recordset::load(m_connection, stored, tableFields, sql, values, updatable);
}

Recordset Database::openQuery(const QString &sql, const QList<FieldValue> &values) const
{
    // Called only for its throw on a closed Database.
    connection();
    return Recordset::load(m_connection, QString(), {}, sql, values, false);
}

int Database::execute(const QString &sql, const QList<FieldValue> &values)
{
    SqliteStatement statement(connection(), sql);
    statement.bindAll(values);
    // Steps to the end, discarding any rows the statement yields.
    while (statement.step()) {
    }
    return m_connection->changes();
}

void Database::createTable(const QString &name, const QList<FieldDef> &fields)
{
    // Throws TableExists instead of letting CREATE TABLE fail.
    if (hasTable(name))
        throw AppError(err::TableExists, QStringLiteral("Table '%1' already exists.").arg(name));
    QStringList columns;
    for (const FieldDef &field : fields)
        columns << sqlname::quoted(field.name) + QLatin1Char(' ') + field.declaredType();
    execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(sqlname::quoted(name), columns.join(QLatin1String(", "))));
}

void Database::dropTable(const QString &name)
{
    // Found ignoring case, so the stored spelling is the one dropped.
    const QString stored = findTable(name);
    if (stored.isEmpty())
        throw AppError(err::TableNotFound, QStringLiteral("Could not find the object '%1'.").arg(name));
    execute(QStringLiteral("DROP TABLE %1").arg(sqlname::quoted(stored)));
}

Transaction Database::transaction()
{
    // Throws on a closed Database before a transaction is made.
    connection();
    return Transaction(m_connection);
}

void Database::forEachRow(const QString &sql, const QList<FieldValue> &values,
                          const std::function<void(const QList<FieldValue> &)> &row) const
{
    SqliteStatement statement(connection(), sql);
    statement.bindAll(values);
    QList<FieldValue> current;
    while (statement.step()) {
        // One list is reused: the callback sees a row only for the length of its call.
        current.clear();
        for (int column = 0; column < statement.columnCount(); ++column)
            current << statement.column(column);
        row(current);
    }
}

QStringList Database::integrityProblems(const QString &schema, int limit) const
{
    const SqliteConnection &db = connection();
    QStringList problems;
    try {
        // limit caps the number of lines the check reports; a sound file reports the single line
        // ok, which gives an empty list.
        SqliteStatement check(db, QStringLiteral("PRAGMA %1.integrity_check(%2)").arg(sqlname::quoted(schema)).arg(limit));
        while (check.step()) {
            const QString line = check.column(0).textOr(QString());
            if (line != QLatin1String("ok"))
                problems << line;
        }
    } catch (const AppError &error) {
        if (error.number() != err::NotADatabase)
            throw; // a failure to read is no finding about the file
        const QString what = QString::fromUtf8(error.what());
        // From a message such as A: B: file is not a database, only the part after the last colon
        // and space is kept.
        problems << QStringLiteral("The check stopped: ") + what.section(QStringLiteral(": "), -1);
    }
    return problems;
}

void Database::copyTo(const QString &newFile, const QString &schema) const
{
    const SqliteConnection &source = connection();
    requireFolder(newFile);
    QFile placeholder(newFile);
    // NewOnly fails when the file exists, so the existence check and the creation happen in one
    // step; the empty file lets the target open without SQLITE_OPEN_CREATE.
    if (!placeholder.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (QFileInfo::exists(newFile))
            throw AppError(err::DatabaseExists, QStringLiteral("Database '%1' already exists.").arg(newFile));
        throw AppError(err::CannotOpen, QStringLiteral("Cannot write '%1'.").arg(newFile));
    }
    placeholder.close();
    try {
        const auto target = openConnection(newFile, SQLITE_OPEN_READWRITE);
        sqlite3_backup *backup = sqlite3_backup_init(target->handle(), "main", source.handle(), schema.toUtf8().constData());
        if (!backup)
            throwSqliteError(target->handle(), sqlite3_errcode(target->handle()), QStringLiteral("Copying the database"));
        // A page count of -1 copies every page in one step.
        const int stepped = stepBackup(backup, -1);
        const int finished = sqlite3_backup_finish(backup);
        if (stepped != SQLITE_DONE || finished != SQLITE_OK)
            throwBackupError(target->handle(), stepped, finished, QStringLiteral("Copying the database"));
    } catch (...) {
        // Any failure after the placeholder was made removes it and its journal, so no half-copied
        // file is left behind.
        QFile::remove(newFile + QStringLiteral("-journal"));
        QFile::remove(newFile);
        throw;
    }
}

void Database::overwriteWith(const Database &source, const std::function<void()> &whileLocked)
{
    const SqliteConnection &target = connection();
    const SqliteConnection &from = source.connection();
    // A source without a page would empty this file.
    SqliteStatement pages(from, QStringLiteral("PRAGMA page_count"));
    // A page_count of 0, or no row, throws NotADatabase before anything is touched.
    if (!pages.step() || pages.column(0).integer() < 1)
        throw AppError(err::NotADatabase, QStringLiteral("There is nothing to copy from '%1'.").arg(source.path()));

    sqlite3_backup *backup = sqlite3_backup_init(target.handle(), "main", from.handle(), "main");
    if (!backup)
        throwSqliteError(target.handle(), sqlite3_errcode(target.handle()), QStringLiteral("Replacing the database"));
    // A step of no pages takes this file's write lock and copies nothing yet.
    int stepped = stepBackup(backup, 0);
    if (stepped == SQLITE_OK && whileLocked) {
        try {
            // whileLocked runs while this file's write lock is held and before any page is copied.
            whileLocked();
        } catch (...) {
            sqlite3_backup_finish(backup); // rolls back: nothing was written
            throw;
        }
    }
    if (stepped == SQLITE_OK)
        stepped = stepBackup(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK)
        throwBackupError(target.handle(), stepped, finished, QStringLiteral("Replacing the database"));
}

namespace {
sqlite3_file *openFileOf(sqlite3 *db)
{
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        throw AppError(err::CannotOpen, QStringLiteral("The database file is not open."));
    return file;
}
} // namespace

// Asks SQLite's open file for its size, so it works only on the file as this connection has it
// open.
qint64 Database::fileSize() const
{
    sqlite3_file *file = openFileOf(connection().handle());
    sqlite3_int64 size = 0;
    const int rc = file->pMethods->xFileSize(file, &size);
    if (rc != SQLITE_OK)
        throwSqliteError(nullptr, rc, QStringLiteral("Reading the size of '%1'").arg(m_path));
    return size;
}

QByteArray Database::fileBytes(qint64 offset, int length) const
{
    sqlite3_file *file = openFileOf(connection().handle());
    // For a 1000-byte file, offset 900 and length 200 give 100 bytes; an offset at or past the end
    // gives an empty array and nothing is read.
    const qint64 available = std::max<qint64>(0, std::min<qint64>(length, fileSize() - offset));
    QByteArray bytes(static_cast<qsizetype>(available), '\0');
    if (available > 0) {
        const int rc = file->pMethods->xRead(file, bytes.data(), static_cast<int>(available), offset);
        if (rc != SQLITE_OK)
            throwSqliteError(nullptr, rc, QStringLiteral("Reading '%1'").arg(m_path));
    }
    return bytes;
}

} // namespace hk
