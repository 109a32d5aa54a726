#pragma once
// The database layer's own access to SQLite: one connection shared by a database and its
// recordsets, prepared statements with bound values (kept on the connection for the next use of
// the same text), and the translation of SQLite's result codes into the error numbers the
// program shows.

#include "platform/sqlite/FieldDef.h"
#include "platform/sqlite/FieldValue.h"

#include <QHash>

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace hk {

// SQLite result code -> the program's error number (3022 for a duplicate key, 3045 for a file
// held by another user, ...).
int errorNumberForSqlite(int extendedCode);
[[noreturn]] void throwSqliteError(sqlite3 *db, int code, const QString &context);

// Damage SQLite meets in any read is told, with the file's path, to the one listener set: the
// memory of damaged files (DamagedDatabase.h), which sets itself as the program starts, so that
// nothing but the repair writes into the file. None set: nothing is told.
using DamageListener = void (*)(const QString &path);
void listenForDamage(DamageListener listener);

class SqliteConnection {
public:
    explicit SqliteConnection(sqlite3 *db) : m_db(db) {}
    ~SqliteConnection(); // finalizes the kept statements, then closes
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    sqlite3 *handle() const { return m_db; }
    // Runs statements without values (pragmas, BEGIN, COMMIT).
    void run(const QString &sql) const;
    bool inTransaction() const;
    int changes() const;
    std::int64_t lastInsertRowid() const;

    // A statement prepared before for this text, now reset and the caller's; nullptr when none
    // is kept. A statement handed back is kept for the next caller (the least recently used
    // ones are finalized beyond a few dozen), so a save or a read repeated on one job prepares
    // nothing again.
    sqlite3_stmt *takePrepared(const QString &sql) const;
    void keepPrepared(const QString &sql, sqlite3_stmt *statement) const;

    // A table's fields and their quoted names by its stored name, as read when the schema last
    // changed (here or on another connection); looked up again after any change, and read again
    // when the table's definition is one not read before.
    struct TableColumns {
        QList<FieldDef> fields;
        QStringList quotedNames;
        bool defaults = false; // some column has a default value
    };
    TableColumns tableColumns(const QString &storedTable) const;
    void forgetColumns() const;

private:
    struct Prepared {
        QString sql;
        sqlite3_stmt *statement;
    };
    static constexpr size_t KeptStatements = 48;
    static constexpr qsizetype KeptTables = 64;

    sqlite3 *m_db;
    mutable std::vector<Prepared> m_prepared; // most recently used last
    mutable std::int64_t m_columnsSchema = -1; // the schema version m_columns were read at
    mutable QHash<QString, TableColumns> m_columns;
    mutable QHash<QString, TableColumns> m_columnsByDefinition; // by the table's CREATE text
};

class SqliteStatement {
public:
    SqliteStatement(const SqliteConnection &connection, const QString &sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    void bind(int index, const FieldValue &value); // index from 1
    void bindAll(const QList<FieldValue> &values);
    // UTF-8 bytes SQLite reads in place: they must stay until the statement is reset.
    void bindText(int index, QByteArrayView utf8);
    // Ready to run again with new values; the texts bound by value are let go.
    void reset();
    // True while a row is available; false when done. Failures throw AppError.
    bool step();
    int columnCount() const;
    QString columnName(int column) const;
    FieldValue column(int column) const;
    bool isNull(int column) const;
    std::int64_t integer(int column) const; // 0 for Null
    // A text value's UTF-8 bytes as SQLite holds them, valid until the next step; nullopt for
    // any other value.
    std::optional<QByteArrayView> textBytes(int column) const;
    // False for a statement that changes nothing in the database file.
    bool writes() const;
    // The stored name of the table a result column comes from; empty for an expression.
    QString tableOfColumn(int column) const;
    // The table field a result column reads, as declared: its stored name and type; a Memo field
    // without a name for an expression.
    FieldDef declaredField(int column) const;

private:
    const SqliteConnection &m_connection;
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
    QString m_sql;
    std::vector<QByteArray> m_texts; // the bound texts, which SQLite reads in place until reset
};

} // namespace hk
