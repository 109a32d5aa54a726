#pragma once
// A database file of the program ("LINIFILE.MDB", "LOADDATA.MDB", "LPROJECTS.MDB"), kept in
// SQLite. Opening never creates a file: a missing file or folder is an error with the number the
// messages show. Connections use the rollback journal and a busy timeout, since the data folder
// may be a network share used by several machines.
//
// The layer keeps one connection per database file for the rest of the run, and every open of
// that file (shared or read-only) uses it: SQLite reads a file's whole schema when a connection
// first uses it, and the job database holds a table a job. The kept connection holds no lock and
// no page between uses, so every use reads the file as it stands, another machine's changes
// included; a file put in place of another (a new file under the name) gets a connection of its
// own. When the last database, recordset and transaction using the connection are gone, a
// transaction still open on it is rolled back, as closing a connection does. An open while the
// kept connection is in use, and an exclusive open, get a connection of their own, closed with
// their database: two holders in the program lock each other out as two machines do.
// Connections are used on the program's one thread, the user interface's.
//
//     Database db = Database::open(path, OpenMode::Shared);
//     Recordset rs = db.openTable("DEFTEMPERATURE");
//     for (rs.moveFirst(); !rs.eof(); rs.moveNext()) ... rs.field("N").text() ...

#include "platform/sqlite/FieldDef.h"
#include "platform/sqlite/FieldValue.h"
#include "platform/sqlite/Recordset.h"
#include "platform/sqlite/Transaction.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace hk {

class SqliteConnection;
class SqliteStatement;

// A row of a query as Database::readRows hands it over: each value is read when asked for.
class RowReader {
public:
    explicit RowReader(const SqliteStatement &statement) : m_statement(statement) {}
    int columnCount() const;
    FieldValue value(int column) const;
    bool isNull(int column) const;
    std::int64_t integer(int column) const; // the value as a whole number; 0 for Null
    // The table field the column reads, as the table declares it (name and type).
    FieldDef field(int column) const;
    // A text value's UTF-8 bytes, read in place: valid until the next row; nullopt for any other
    // value. What a long list reads without a copy of each value.
    std::optional<QByteArrayView> textBytes(int column) const;

private:
    const SqliteStatement &m_statement;
};

enum class OpenMode {
    Shared,    // read and write, others may too
    Exclusive, // read and write, nobody else until closed
    ReadOnly,
    // As Exclusive, for a file the caller goes on to write (a new copy it fills): refused with
    // ReadOnly (3027) when SQLite could open it only to read, never a connection whose every
    // write fails.
    Writing,
    // Read and write, through a connection of its own that keeps each lock it takes until it is
    // closed: a transaction's write lock, ended without a write, still keeps every other writer
    // out while others read, so what was read is what is written over.
    Holding,
};

enum class RecordsetKind {
    Dynaset,  // updatable
    Snapshot, // a read-only copy
};

// A statement run many times, each run's values bound by their type: prepared once and kept on the
// connection for the next use of its text. Made by Database::prepare; used while that database is
// open. A statement that writes through a read-only open throws ReadOnly (3027) when run.
class PreparedStatement {
public:
    ~PreparedStatement();
    PreparedStatement(PreparedStatement &&) noexcept;
    PreparedStatement &operator=(PreparedStatement &&) noexcept;

    // Indexes from 1. A text is bound as UTF-8 bytes read in place: they must stay until the run.
    void bindNull(int index);
    void bindInteger(int index, std::int64_t value);
    void bindReal(int index, double value);
    void bindText(int index, QByteArrayView utf8);
    void bind(int index, const FieldValue &value); // a text copied
    // Runs the statement to its end and makes it ready for the next values; the rows it changed.
    int run();

private:
    friend class Database;
    PreparedStatement(std::shared_ptr<SqliteConnection> connection, const QString &sql, bool readOnly);

    std::shared_ptr<SqliteConnection> m_connection;
    std::unique_ptr<SqliteStatement> m_statement;
};

class Database {
public:
    // Throws AppError: PathNotFound (3044) when the folder cannot be reached, FileNotFound (3024),
    // FileInUse (3045) when another holder has it locked, NotADatabase (3343). The file name is
    // found without regard to case.
    static Database open(const QString &path, OpenMode mode = OpenMode::Shared);
    // A new, empty database file. Throws DatabaseExists (3204) when the file is there already,
    // ReadOnly (3027) when it could be opened only to read.
    static Database create(const QString &path);
    // A read-only connection of its own to a file whose list of tables SQLite cannot read, for
    // reading its bytes (fileBytes, PageRecovery.h) and nothing else: no statement is run on it.
    // Throws FileNotFound, PathNotFound.
    static Database openPages(const QString &path);
    // Lets SQLite play back the journal a write cut short left beside the file, as the next open of
    // it by any program does, and runs nothing else on it: no setting of the file is changed. For
    // the program's own files; a link under the name is not followed. A file SQLite cannot read is
    // no failure. Throws AppError (FileInUse while another holder writes it).
    static void playBackJournal(const QString &path);

    // How long an open or a write waits for another machine's lock before failing with 3045.
    static void setBusyTimeout(int milliseconds);
    static int busyTimeout();
    // Whether SQLite took the program's page-cache setting (no block of pages a connection takes
    // in advance): set before SQLite's first use, or never.
    static bool pageCacheConfigured();

    // Lets go of the kept connections: the next open of each file makes a new one, which reads
    // the schema again. For a new data folder, and for whoever changed a file behind SQLite's
    // back. Databases still open keep their connection until they close.
    static void closeKeptConnections();

    Database();
    ~Database();
    Database(Database &&) noexcept;
    Database &operator=(Database &&) noexcept;

    bool isOpen() const;
    QString path() const;
    void close();

    // Tables in the order they were created.
    QStringList tableNames() const;
    // The stored name of a table, found without regard to case; empty text when there is none.
    // Found by SQLite's own lookup, not by reading the list of tables.
    QString findTable(const QString &name) const;
    bool hasTable(const QString &name) const { return !findTable(name).isEmpty(); }
    // Every table and its column names, tables in the order they were created: the whole layout
    // in one read, where a table at a time reads the schema again for each.
    struct TableColumnNames {
        QString table;
        QStringList columns;
    };
    QList<TableColumnNames> tablesWithColumns() const;
    // A table's fields in their order. Throws ObjectNotFound (3078) for a missing table.
    QList<FieldDef> fields(const QString &table) const;
    // The same, and whether a record inserted without some of them holds anything but Null there:
    // some field has a default value.
    struct TableFields {
        QList<FieldDef> fields;
        bool defaults = false;
    };
    TableFields tableFields(const QString &table) const;

    // A table's rows in stored order. Throws ObjectNotFound (3078) for a missing table.
    Recordset openTable(const QString &table, RecordsetKind kind = RecordsetKind::Dynaset) const;
    // The rows of a table that meet a condition with bound values ("JobNumber = ?"), in stored
    // order, updatable.
    Recordset openTable(const QString &table, const QString &condition, const QList<FieldValue> &values) const;
    // A read-only query; every value is bound.
    Recordset openQuery(const QString &sql, const QList<FieldValue> &values = {}) const;
    // A statement with bound values; returns the number of rows changed.
    int execute(const QString &sql, const QList<FieldValue> &values = {});
    // A statement to run with values bound by their type (PreparedStatement).
    PreparedStatement prepare(const QString &sql);

    // Throws TableExists (3010) when a table of that name (in any case) exists.
    void createTable(const QString &name, const QList<FieldDef> &fields);
    // Throws TableNotFound (3011) when there is no such table.
    void dropTable(const QString &name);

    // Rolls back unless committed; a nested one is a savepoint. On a read-only open it holds
    // the read lock from its start and writes nothing.
    Transaction transaction();

    // Hands each row of a query to `row` as it is read. A failure part-way throws after the rows
    // before it were handed over, so a reader can keep what a damaged table still gives.
    void forEachRow(const QString &sql, const QList<FieldValue> &values,
                    const std::function<void(const QList<FieldValue> &)> &row) const;
    // The same, each row's values read only as `row` asks for them: for queries of many rows.
    void readRows(const QString &sql, const QList<FieldValue> &values,
                  const std::function<void(const RowReader &)> &row) const;
    // The same for a read of a whole table that nothing reads again soon: the file's pages pass
    // through a cache of SQLite's own default size (2 MiB), and the pages the connection kept
    // beyond it before are given back; the connection keeps its cache size for the reads after.
    void readRowsPassingThrough(const QString &sql, const QList<FieldValue> &values,
                                const std::function<void(const RowReader &)> &row) const;
    // What SQLite's integrity check of a schema ("main", or an attached one) finds, at most
    // `limit` lines; empty when the file is sound. Damage that stops the check is one line; a
    // failure to read (an I/O error, a lock) throws.
    QStringList integrityProblems(const QString &schema = QStringLiteral("main"), int limit = 20) const;

    // Copies a schema of this connection page by page into a new file (DatabaseExists when it is
    // there): a consistent snapshot taken under a read lock with SQLite's backup API. The copy is
    // its owner's alone while it is written, then takes the permission bits of the schema's file.
    // A copy that fails is removed again; one cut short by a crash rolls back to an empty file.
    void copyTo(const QString &newFile, const QString &schema = QStringLiteral("main")) const;
    // The file's bytes as they lie on disk, read through this connection's own open file: no other
    // descriptor of a database file is ever opened while SQLite has it open, since closing one
    // would drop every lock this process holds on the file. Fewer bytes come back at the end of
    // the file. Throws AppError when the file cannot be read.
    QByteArray fileBytes(qint64 offset, int length) const;
    qint64 fileSize() const;

private:
    // The two ways the file's contents are written over, for ContentsReplacement.h alone, which
    // makes the dated copy, checks and names the outcome. `whileLocked` runs once this file's
    // exclusive lock is held and before anything is written; its throw leaves the file as it was.
    // A file SQLite reads: the source's pages in one SQLite transaction under its rollback journal.
    void writeContentsOf(const Database &source, const std::function<void()> &whileLocked);
    // A file SQLite cannot read as a database (its header destroyed, cut short): its exclusive lock
    // taken as SQLite takes it; a rollback journal of SQLite's own form holding its every byte is
    // written and synced, then the source's pages over the old ones, the file cut to their length
    // and synced, and the journal deleted. A failure or a kill before that deletion leaves the
    // journal, which SQLite's next open of the file plays back: the old bytes come back (a length
    // not a whole number of 512-byte sectors with zeros to the next one). Same file, owner and
    // permissions, never emptied.
    // `source` runs once the lock is held and before anything is written, with this file open
    // (its bytes to read, fileBytes; no statement reads it), and gives the contents to write, or
    // nothing, which leaves the file as it was: its throw too. False when nothing was written.
    static bool writeOverUnreadable(const QString &path,
                                    const std::function<std::optional<Database>(const Database &file)> &source);
    friend class ContentsWriter;

    const SqliteConnection &connection() const;
    // A statement of this database; one that would write through a read-only open throws
    // ReadOnly (3027).
    void refuseWriteIfReadOnly(bool writes) const;
    QString existingTable(const QString &name) const;
    Recordset loadTable(const QString &table, const QString &condition, const QList<FieldValue> &values,
                        bool updatable) const;

    std::shared_ptr<SqliteConnection> m_connection;
    QString m_path;
    bool m_readOnly = false;
};

} // namespace hk
