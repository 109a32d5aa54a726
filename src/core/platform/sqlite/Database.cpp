#include "platform/sqlite/Database.h"

#include "platform/files/AppError.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/files/FilePaths.h"
#include "platform/sqlite/KeptPages.h"
#include "platform/sqlite/RollbackJournal.h"
#include "platform/sqlite/SqlNames.h"
#include "platform/sqlite/SqliteStatement.h"
#include "platform/sqlite/JournalNames.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace hk {

namespace {
std::atomic<int> g_busyTimeout{5000};
// The most a kept connection holds of its file's pages between uses: the job database of
// 100,000 jobs holds its job records in 27 MB of pages (29.5 MB in the cache), which every search
// reads whole. A cache smaller than that reads them all again at each key (40-80 ms at 100,000
// jobs instead of 10-22 ms).
constexpr int KeptCacheKiB = 256 * 1024;

void requireFolder(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir())
        throw AppError(err::PathNotFound, QStringLiteral("'%1' isn't a valid path.").arg(folder),
                       failureExplanation(err::PathNotFound, path));
}

// A connection takes its cache's pages as it reads them, never a block of them in advance: a
// block that outlives what it held is memory the idle program keeps for nothing. SQLite takes its
// configuration only before its first use (any call that initialises it, finding its file layer
// among them), so it is set while the program's objects are made, before `main` runs.
const bool g_pageCacheConfigured = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0) == SQLITE_OK;

std::shared_ptr<SqliteConnection> openConnection(const QString &path, int flags)
{
    sqlite3 *db = nullptr;
    // Only the program's one thread uses a connection: SQLite need not lock it at every call.
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    auto connection = std::make_shared<SqliteConnection>(db);
    if (rc != SQLITE_OK)
        throwSqliteError(db, rc, QStringLiteral("Could not open '%1'").arg(path));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, g_busyTimeout.load());
    return connection;
}

// Reading the schema proves the file is a database and that no other holder locks it out.
void checkReadable(const SqliteConnection &connection)
{
    connection.run(QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 1"));
}

// A new read-write connection to a file (read-only when the file cannot be written), checked.
std::shared_ptr<SqliteConnection> openChecked(const QString &path)
{
    auto connection = openConnection(path, SQLITE_OPEN_READWRITE);
    checkReadable(*connection);
    connection->run(QStringLiteral("PRAGMA journal_mode=DELETE"));
    return connection;
}

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity &) const = default;
};

// A file as a look at it finds it: which file, and its size and time of last change.
struct FileState {
    FileIdentity identity;
    off_t size = 0;
    std::int64_t changed = 0; // nanoseconds
    bool operator==(const FileState &) const = default;
};

std::optional<FileState> stateOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileState{{info.st_dev, info.st_ino},
                     info.st_size,
                     std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

// What the users of a kept connection share. The last one gone ends a transaction left open,
// as closing a connection does, and notes the file as it was left.
struct Lease {
    Lease(std::shared_ptr<SqliteConnection> kept, QString file, std::shared_ptr<std::optional<FileState>> left,
          const std::optional<FileState> &now)
        : connection(std::move(kept)), path(std::move(file)), lastLeft(std::move(left))
    {
        // SQLite sees another writer by the file's change counter. A file written by anything
        // else since (a copy put over it, a failing disk) has its pages and fields read again.
        if (!now || *lastLeft != now) {
            sqlite3_db_release_memory(connection->handle());
            connection->forgetColumns();
        }
    }
    ~Lease()
    {
        if (connection->inTransaction()) {
            try {
                connection->run(QStringLiteral("ROLLBACK"));
            } catch (...) {
                // A rollback that fails leaves the rollback journal for the next read to apply.
            }
        }
        *lastLeft = stateOf(path);
    }
    Lease(const Lease &) = delete;
    Lease &operator=(const Lease &) = delete;

    std::shared_ptr<SqliteConnection> connection;
    QString path;
    std::shared_ptr<std::optional<FileState>> lastLeft;
};

struct KeptConnection {
    QString path;
    FileIdentity file;
    sqlite3_vfs *fileLayer = nullptr; // SQLite's file layer the connection was opened through
    std::shared_ptr<SqliteConnection> connection;
    std::shared_ptr<std::optional<FileState>> lastLeft = std::make_shared<std::optional<FileState>>();
    std::weak_ptr<Lease> lease;
};

std::mutex g_keptLock;
std::vector<KeptConnection> g_kept;

bool cannotWrite(const SqliteConnection &connection)
{
    return sqlite3_db_readonly(connection.handle(), "main") == 1;
}

// SQLite opens a file read-only without a word when its read-write open fails (the file or its
// folder read-only, an I/O error, a full disk at that moment): a connection that is to write is
// refused then, before any write of it fails and is taken for something else.
void requireWritable(const SqliteConnection &connection, const QString &path)
{
    if (cannotWrite(connection))
        throw AppError(err::ReadOnly, QStringLiteral("'%1' could be opened only to read.").arg(path),
                       failureExplanation(err::ReadOnly, path));
}

// The database's share of its file's kept connection: made on the file's first open, and again
// for a file put in its place, for another file layer, or for a writer when the kept one could
// only read. While the kept connection is in use, an open gets a connection of its own, so two
// holders in the program lock each other out as two machines do.
std::shared_ptr<SqliteConnection> keptConnection(const QString &path, bool forWriting)
{
    const std::optional<FileState> file = stateOf(path);
    sqlite3_vfs *fileLayer = sqlite3_vfs_find(nullptr);
    std::shared_ptr<Lease> lease;
    bool inUse = false;
    if (file) {
        std::lock_guard lock(g_keptLock);
        for (KeptConnection &kept : g_kept) {
            if (kept.file != file->identity || kept.fileLayer != fileLayer
                || (forWriting && cannotWrite(*kept.connection)))
                continue;
            inUse = !kept.lease.expired();
            if (!inUse) {
                lease = std::make_shared<Lease>(kept.connection, path, kept.lastLeft, file);
                kept.lease = lease;
            }
            break;
        }
    }
    if (lease) {
        sqlite3_busy_timeout(lease->connection->handle(), g_busyTimeout.load());
        checkReadable(*lease->connection);
        return {lease, lease->connection.get()};
    }
    if (inUse)
        return openChecked(path);

    KeptConnection kept;
    kept.path = path;
    kept.fileLayer = fileLayer;
    kept.connection = openChecked(path);
    // The job database is read whole by a search: its pages stay for the next one.
    kept.connection->run(QStringLiteral("PRAGMA cache_size = -%1").arg(KeptCacheKiB));
    const std::optional<FileState> opened = stateOf(path);
    lease = std::make_shared<Lease>(kept.connection, path, kept.lastLeft, opened);
    if (opened) {
        kept.file = opened->identity;
        kept.lease = lease;
        std::lock_guard lock(g_keptLock);
        // The connections of files no longer under their names, and the one replaced, go.
        std::erase_if(g_kept, [&](const KeptConnection &other) {
            const std::optional<FileState> now = stateOf(other.path);
            return other.file == kept.file || !now || now->identity != other.file;
        });
        g_kept.push_back(std::move(kept));
    }
    return {lease, lease->connection.get()};
}

// Backup steps wait for other holders' locks as long as any other statement would.
int stepBackup(sqlite3_backup *backup, int pages)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const int rc = sqlite3_backup_step(backup, pages);
        if ((rc != SQLITE_BUSY && rc != SQLITE_LOCKED) || waited.elapsed() >= g_busyTimeout.load())
            return rc;
        sqlite3_sleep(20);
    }
}

[[noreturn]] void throwBackupError(sqlite3 *target, int stepCode, int finishCode, const QString &context)
{
    const int code = stepCode != SQLITE_OK && stepCode != SQLITE_DONE ? stepCode : finishCode;
    throwSqliteError(target, code == SQLITE_OK ? SQLITE_ERROR : code, context);
}

// The file as stored, whatever the case of its name; a missing file or folder is named, and so is
// anything but a file under the name (a pipe, whose open would wait for good; a device) or under a
// name beside it where SQLite keeps its journal.
QString existingFile(const QString &path)
{
    requireFolder(path);
    const QString actual = findFileNoCase(path);
    if (actual.isEmpty()) {
        refuseAnythingButAFile(path); // a folder under the name is no missing file
        throw AppError(err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(path),
                       failureExplanation(err::FileNotFound, path));
    }
    refuseAnythingButAFile(actual);
    refuseAnythingButAFileBeside(actual);
    return actual;
}

} // namespace

void Database::setBusyTimeout(int milliseconds) { g_busyTimeout = milliseconds; }
bool Database::pageCacheConfigured() { return g_pageCacheConfigured; }
int Database::busyTimeout() { return g_busyTimeout.load(); }

void Database::closeKeptConnections()
{
    std::vector<KeptConnection> released;
    {
        std::lock_guard lock(g_keptLock);
        released.swap(g_kept);
    }
}

void releaseKeptPages()
{
    std::lock_guard lock(g_keptLock);
    for (const KeptConnection &kept : g_kept) {
        if (kept.lease.expired())
            sqlite3_db_release_memory(kept.connection->handle());
    }
}

Database Database::open(const QString &path, OpenMode mode)
{
    const QString actual = existingFile(path);

    Database db;
    db.m_path = actual;
    if (mode == OpenMode::Shared || mode == OpenMode::ReadOnly) {
        db.m_connection = keptConnection(actual, mode == OpenMode::Shared);
        db.m_readOnly = mode == OpenMode::ReadOnly;
        return db;
    }
    db.m_connection = openChecked(actual);
    if (mode == OpenMode::Holding) {
        db.m_connection->run(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
        return db;
    }
    if (mode == OpenMode::Writing)
        requireWritable(*db.m_connection, actual);
    // The lock is taken by a write transaction that is rolled back: committing it would write
    // the header of a file that could not be read (an empty one grows a first page).
    db.m_connection->run(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    db.m_connection->run(QStringLiteral("BEGIN EXCLUSIVE"));
    db.m_connection->run(QStringLiteral("ROLLBACK"));
    return db;
}

Database Database::create(const QString &path)
{
    requireFolder(path);
    if (QFileInfo::exists(path))
        throw AppError(err::DatabaseExists, QStringLiteral("Database '%1' already exists.").arg(path));
    Database db;
    db.m_connection = openConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    requireWritable(*db.m_connection, path);
    db.m_path = path;
    db.m_connection->run(QStringLiteral("PRAGMA journal_mode=DELETE"));
    return db;
}

Database Database::openPages(const QString &path)
{
    const QString actual = existingFile(path);
    Database db;
    db.m_connection = openConnection(actual, SQLITE_OPEN_READONLY);
    db.m_path = actual;
    db.m_readOnly = true;
    return db;
}

void Database::playBackJournal(const QString &path)
{
    const std::shared_ptr<SqliteConnection> connection = openConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW);
    try {
        checkReadable(*connection);
    } catch (const AppError &error) {
        if (error.number() != err::NotADatabase)
            throw;
    }
}

Database::Database() = default;
Database::~Database() = default;
Database::Database(Database &&) noexcept = default;
Database &Database::operator=(Database &&) noexcept = default;

bool Database::isOpen() const { return m_connection != nullptr; }
QString Database::path() const { return m_path; }

void Database::close()
{
    m_connection.reset();
    m_path.clear();
    m_readOnly = false;
}

const SqliteConnection &Database::connection() const
{
    if (!m_connection)
        throw AppError(err::ObjectNotSet, QStringLiteral("The database is not open."));
    return *m_connection;
}

QStringList Database::tableNames() const
{
    SqliteStatement select(connection(), QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                        "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    QStringList names;
    while (select.step())
        names << select.column(0).text();
    return names;
}

QList<Database::TableColumnNames> Database::tablesWithColumns() const
{
    SqliteStatement select(connection(),
                           QStringLiteral("SELECT m.name, p.name FROM sqlite_master AS m, pragma_table_info(m.name, 'main') AS p "
                                          "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                                          "ORDER BY m.rowid, p.cid"));
    QList<TableColumnNames> tables;
    while (select.step()) {
        const QString table = select.column(0).text();
        if (tables.isEmpty() || tables.back().table != table)
            tables.append({table, {}});
        tables.back().columns << select.column(1).text();
    }
    return tables;
}

void Database::refuseWriteIfReadOnly(bool writes) const
{
    if (writes && m_readOnly)
        throw AppError(err::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
}

QString Database::findTable(const QString &name) const
{
    const SqliteConnection &db = connection();
    bool ascii = !name.isEmpty();
    for (const QChar c : name)
        ascii = ascii && c.unicode() < 0x80;
    if (!ascii) {
        // SQLite compares letters outside ASCII exactly; the list compares them by their case.
        for (const QString &table : tableNames()) {
            if (table.compare(name, Qt::CaseInsensitive) == 0)
                return table;
        }
        return {};
    }
    // A schema another connection changed is read again first, as reading the list would.
    checkReadable(db);
    const QByteArray utf8 = name.toUtf8();
    const int rc = sqlite3_table_column_metadata(db.handle(), "main", utf8.constData(), nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr);
    if (rc == SQLITE_ERROR)
        return {}; // no such table (a view is none)
    if (rc != SQLITE_OK)
        throwSqliteError(db.handle(), rc, QStringLiteral("Finding the table '%1'").arg(name));
    SqliteStatement columns(db, QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(sqlname::quoted(name)));
    return columns.tableOfColumn(0);
}

QString Database::existingTable(const QString &name) const
{
    const QString table = findTable(name);
    if (table.isEmpty())
        throw AppError(err::ObjectNotFound, QStringLiteral("Cannot find the input table or query '%1'.").arg(name),
                       failureExplanation(err::ObjectNotFound, m_path, FailureCause::Unspecified, name));
    return table;
}

QList<FieldDef> Database::fields(const QString &table) const
{
    return connection().tableColumns(existingTable(table)).fields;
}

Database::TableFields Database::tableFields(const QString &table) const
{
    SqliteConnection::TableColumns columns = connection().tableColumns(existingTable(table));
    return {std::move(columns.fields), columns.defaults};
}

Recordset Database::openTable(const QString &table, RecordsetKind kind) const
{
    return loadTable(table, QString(), {}, kind == RecordsetKind::Dynaset);
}

Recordset Database::openTable(const QString &table, const QString &condition, const QList<FieldValue> &values) const
{
    return loadTable(table, condition, values, true);
}

Recordset Database::loadTable(const QString &table, const QString &condition, const QList<FieldValue> &values,
                              bool updatable) const
{
    const QString stored = existingTable(table);
    const SqliteConnection::TableColumns columns = connection().tableColumns(stored);
    // Every reader gets the rows in the order they were stored: positional tables depend on it.
    QString sql = QStringLiteral("SELECT rowid, %1 FROM %2")
                      .arg(columns.quotedNames.join(QLatin1String(", ")), sqlname::quoted(stored));
    if (!condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    sql += QStringLiteral(" ORDER BY rowid");
    return Recordset::load(m_connection, stored, columns.fields, sql, values, updatable, m_readOnly,
                           columns.quotedNames);
}

Recordset Database::openQuery(const QString &sql, const QList<FieldValue> &values) const
{
    connection();
    return Recordset::load(m_connection, QString(), {}, sql, values, false, m_readOnly);
}

int Database::execute(const QString &sql, const QList<FieldValue> &values)
{
    SqliteStatement statement(connection(), sql);
    refuseWriteIfReadOnly(statement.writes());
    statement.bindAll(values);
    while (statement.step()) {
    }
    return m_connection->changes();
}

PreparedStatement Database::prepare(const QString &sql)
{
    connection();
    return PreparedStatement(m_connection, sql, m_readOnly);
}

PreparedStatement::PreparedStatement(std::shared_ptr<SqliteConnection> connection, const QString &sql, bool readOnly)
    : m_connection(std::move(connection)), m_statement(std::make_unique<SqliteStatement>(*m_connection, sql))
{
    if (readOnly && m_statement->writes())
        throw AppError(err::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
}

PreparedStatement::~PreparedStatement()
{
    m_statement.reset(); // kept on the connection, which must outlive it
}

PreparedStatement::PreparedStatement(PreparedStatement &&) noexcept = default;
PreparedStatement &PreparedStatement::operator=(PreparedStatement &&other) noexcept
{
    // The statement goes back to its connection before that connection may go.
    m_statement = std::move(other.m_statement);
    m_connection = std::move(other.m_connection);
    return *this;
}

void PreparedStatement::bindNull(int index)
{
    m_statement->bind(index, FieldValue());
}

void PreparedStatement::bindInteger(int index, std::int64_t value)
{
    m_statement->bind(index, FieldValue(static_cast<long long>(value)));
}

void PreparedStatement::bindReal(int index, double value)
{
    m_statement->bind(index, FieldValue(value));
}

void PreparedStatement::bindText(int index, QByteArrayView utf8)
{
    m_statement->bindText(index, utf8);
}

void PreparedStatement::bind(int index, const FieldValue &value)
{
    m_statement->bind(index, value);
}

int PreparedStatement::run()
{
    while (m_statement->step()) {
    }
    m_statement->reset();
    return m_connection->changes();
}

void Database::createTable(const QString &name, const QList<FieldDef> &fields)
{
    if (hasTable(name))
        throw AppError(err::TableExists, QStringLiteral("Table '%1' already exists.").arg(name));
    QStringList columns;
    for (const FieldDef &field : fields)
        columns << sqlname::quoted(field.name) + QLatin1Char(' ') + field.declaredType();
    execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(sqlname::quoted(name), columns.join(QLatin1String(", "))));
}

void Database::dropTable(const QString &name)
{
    const QString stored = findTable(name);
    if (stored.isEmpty())
        throw AppError(err::TableNotFound, QStringLiteral("Could not find the object '%1'.").arg(name));
    execute(QStringLiteral("DROP TABLE %1").arg(sqlname::quoted(stored)));
}

Transaction Database::transaction()
{
    connection();
    return Transaction(m_connection, m_readOnly);
}

int RowReader::columnCount() const { return m_statement.columnCount(); }
FieldValue RowReader::value(int column) const { return m_statement.column(column); }
bool RowReader::isNull(int column) const { return m_statement.isNull(column); }
std::int64_t RowReader::integer(int column) const { return m_statement.integer(column); }
FieldDef RowReader::field(int column) const { return m_statement.declaredField(column); }
std::optional<QByteArrayView> RowReader::textBytes(int column) const { return m_statement.textBytes(column); }

void Database::readRows(const QString &sql, const QList<FieldValue> &values,
                        const std::function<void(const RowReader &)> &row) const
{
    SqliteStatement statement(connection(), sql);
    refuseWriteIfReadOnly(statement.writes());
    statement.bindAll(values);
    const RowReader reader(statement);
    while (statement.step())
        row(reader);
}

void Database::readRowsPassingThrough(const QString &sql, const QList<FieldValue> &values,
                                      const std::function<void(const RowReader &)> &row) const
{
    std::int64_t kept = 0;
    readRows(QStringLiteral("PRAGMA cache_size"), {}, [&kept](const RowReader &size) { kept = size.integer(0); });
    // A smaller cache gives back the pages beyond it at once; SQLite's default is 2 MiB.
    constexpr int PassingCacheKiB = 2048;
    connection().run(QStringLiteral("PRAGMA cache_size = -%1").arg(PassingCacheKiB));
    struct Restore {
        const SqliteConnection &db;
        std::int64_t size;
        ~Restore()
        {
            try {
                db.run(QStringLiteral("PRAGMA cache_size = %1").arg(size));
            } catch (...) {
                // the connection keeps the small cache: slower reads, nothing lost
            }
        }
    } restore{connection(), kept};
    readRows(sql, values, row);
}

void Database::forEachRow(const QString &sql, const QList<FieldValue> &values,
                          const std::function<void(const QList<FieldValue> &)> &row) const
{
    QList<FieldValue> current;
    readRows(sql, values, [&](const RowReader &reader) {
        current.clear();
        for (int column = 0; column < reader.columnCount(); ++column)
            current << reader.value(column);
        row(current);
    });
}

QStringList Database::integrityProblems(const QString &schema, int limit) const
{
    const SqliteConnection &db = connection();
    QStringList problems;
    try {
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
        problems << QStringLiteral("The check stopped: ") + what.section(QStringLiteral(": "), -1);
    }
    return problems;
}

void Database::copyTo(const QString &newFile, const QString &schema) const
{
    const SqliteConnection &source = connection();
    requireFolder(newFile);
    // Open until the copy is whole and no connection has it open any more: closing another
    // descriptor of a file drops every lock this process holds on it.
    struct Placeholder {
        int descriptor = -1;
        ~Placeholder()
        {
            if (descriptor >= 0)
                ::close(descriptor);
        }
    } placeholder{createOwnerOnlyFile(newFile)};
    if (placeholder.descriptor < 0) {
        const int error = errno;
        if (error == EEXIST)
            throw AppError(err::DatabaseExists, QStringLiteral("Database '%1' already exists.").arg(newFile));
        // A disk without room for one more file is full, not forbidden.
        if (error == ENOSPC || error == EDQUOT)
            throw AppError(err::DatabaseFailure, QStringLiteral("Cannot write '%1': the disk is full.").arg(newFile),
                           failureExplanation(err::DatabaseFailure, newFile, FailureCause::DiskFull));
        throw AppError(err::CannotOpen, QStringLiteral("Cannot write '%1'.").arg(newFile));
    }
    const QByteArray schemaName = schema.toUtf8();
    const QString sourceFile = QString::fromUtf8(sqlite3_db_filename(source.handle(), schemaName.constData()));
    try {
        {
            const auto target = openConnection(newFile, SQLITE_OPEN_READWRITE);
            requireWritable(*target, newFile);
            sqlite3_backup *backup = sqlite3_backup_init(target->handle(), "main", source.handle(), schemaName.constData());
            if (!backup)
                throwSqliteError(target->handle(), sqlite3_errcode(target->handle()), QStringLiteral("Copying the database"));
            const int stepped = stepBackup(backup, -1);
            const int finished = sqlite3_backup_finish(backup);
            if (stepped != SQLITE_DONE || finished != SQLITE_OK)
                throwBackupError(target->handle(), stepped, finished, QStringLiteral("Copying the database"));
        }
        // The copy is as private as its file (one of no file stays its owner's alone).
        if (!sourceFile.isEmpty() && !takePermissionsOf(sourceFile, placeholder.descriptor))
            throw AppError(err::CannotOpen, QStringLiteral("'%1' cannot be given the permissions of '%2'.").arg(newFile, sourceFile));
    } catch (...) {
        QFile::remove(newFile + QStringLiteral("-journal"));
        QFile::remove(newFile);
        throw;
    }
}

void Database::writeContentsOf(const Database &source, const std::function<void()> &whileLocked)
{
    const SqliteConnection &target = connection();
    refuseWriteIfReadOnly(true);
    const SqliteConnection &from = source.connection();
    // A source without a page would empty this file.
    SqliteStatement pages(from, QStringLiteral("PRAGMA page_count"));
    if (!pages.step() || pages.column(0).integer() < 1)
        throw AppError(err::NotADatabase, QStringLiteral("There is nothing to copy from '%1'.").arg(source.path()));

    sqlite3_backup *backup = sqlite3_backup_init(target.handle(), "main", from.handle(), "main");
    if (!backup)
        throwSqliteError(target.handle(), sqlite3_errcode(target.handle()), QStringLiteral("Replacing the database"));
    // A step of no pages takes this file's write lock and copies nothing yet.
    int stepped = stepBackup(backup, 0);
    if (stepped == SQLITE_OK && whileLocked) {
        try {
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

bool Database::writeOverUnreadable(const QString &path,
                                   const std::function<std::optional<Database>(const Database &file)> &makeSource)
{
    // A connection of its own that has run nothing: its pager has read no byte of the file yet.
    Database target;
    target.m_path = existingFile(path);
    target.m_connection = openConnection(target.m_path, SQLITE_OPEN_READWRITE);
    sqlite3 *handle = target.m_connection->handle();
    if (sqlite3_db_readonly(handle, "main") == 1)
        throw AppError(err::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
    sqlite3_file *file = openFileOf(handle);
    sqlite3_vfs *vfs = nullptr;
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_VFS_POINTER, &vfs) != SQLITE_OK || !vfs)
        throw AppError(err::CannotOpen, QStringLiteral("The database file is not open."));
    const char *journalName = sqlite3_filename_journal(sqlite3_db_filename(handle, "main"));
    const ExclusiveFileLock lock(file, g_busyTimeout.load());
    // A journal that would play back (its first byte not zero) is left for SQLite's next open to
    // play back, never overwritten; one that would not (empty: a write killed as it made it) is
    // nothing, and goes, as SQLite's next write would take its name.
    int journalThere = 0;
    if (vfs->xAccess(vfs, journalName, SQLITE_ACCESS_EXISTS, &journalThere) != SQLITE_OK || journalThere)
        throw AppError(err::FileInUse, QStringLiteral("'%1' has a rollback journal beside it.").arg(target.m_path),
                       failureExplanation(err::FileInUse, target.m_path));
    vfs->xDelete(vfs, journalName, 0);
    const std::optional<Database> made = makeSource(target);
    if (!made)
        return false;
    const Database &source = *made;
    const qint64 newSize = source.fileSize();
    if (newSize < 512)
        throw AppError(err::NotADatabase, QStringLiteral("There is nothing to copy from '%1'.").arg(source.path()));
    sqlite3_int64 oldSize = 0;
    if (const int rc = file->pMethods->xFileSize(file, &oldSize); rc != SQLITE_OK)
        throwWriteFailure(rc, QStringLiteral("Reading the size of '%1'").arg(target.m_path));
    if (oldSize >= PendingByte || newSize >= PendingByte)
        throw AppError(err::CannotOpen, QStringLiteral("'%1' is too large to be written over in place.").arg(target.m_path));

    JournalFile journal(vfs, journalName);
    try {
        writeJournalOf(file, oldSize, journal.get());
    } catch (const AppError &) {
        // Nothing of the file was written: the journal would only give back what is there.
        journal.close();
        vfs->xDelete(vfs, journalName, 0);
        throw;
    }
    // From here a failure leaves the journal, which the next open of the file plays back.
    const QString what = QStringLiteral("Writing '%1'").arg(target.m_path);
    for (qint64 at = 0; at < newSize; at += WriteChunk)
        writeOrThrow(file, source.fileBytes(at, static_cast<int>(std::min<qint64>(WriteChunk, newSize - at))), at, what);
    if (oldSize > newSize) {
        if (const int rc = file->pMethods->xTruncate(file, newSize); rc != SQLITE_OK)
            throwWriteFailure(rc, what);
    }
    if (const int rc = file->pMethods->xSync(file, SQLITE_SYNC_NORMAL); rc != SQLITE_OK)
        throwWriteFailure(rc, what);
    journal.close();
    // Deleting the journal is the commit, as it is SQLite's.
    if (const int rc = vfs->xDelete(vfs, journalName, 1); rc != SQLITE_OK)
        throwWriteFailure(rc, what);
    return true;
}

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
