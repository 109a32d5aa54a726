#pragma once
// The database layer's own access to SQLite: one connection shared by a database and its
// recordsets, prepared statements with bound values, and the translation of SQLite's result
// codes into the error numbers the program shows.

#include "platform/FieldValue.h"

#include <QList>
#include <QString>
#include <cstdint>

struct sqlite3;
struct sqlite3_stmt;

namespace hk {

// SQLite result code -> the program's error number (3022 for a duplicate key, 3045 for a file
// held by another user, ...).
int errorNumberForSqlite(int extendedCode);
[[noreturn]] void throwSqliteError(sqlite3 *db, int code, const QString &context);

class SqliteConnection {
public:
    explicit SqliteConnection(sqlite3 *db) : m_db(db) {}
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    sqlite3 *handle() const { return m_db; }
    // Runs statements without values (pragmas, BEGIN, COMMIT).
    void run(const QString &sql);
    bool inTransaction() const;
    int changes() const;
    std::int64_t lastInsertRowid() const;

private:
    sqlite3 *m_db;
};

class SqliteStatement {
public:
    SqliteStatement(const SqliteConnection &connection, const QString &sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    void bind(int index, const FieldValue &value); // index from 1
    void bindAll(const QList<FieldValue> &values);
    // True while a row is available; false when done. Failures throw AppError.
    bool step();
    int columnCount() const;
    QString columnName(int column) const;
    FieldValue column(int column) const;

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
    QString m_sql;
};

} // namespace hk
