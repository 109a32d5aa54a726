/*
 * Wraps SQLite connections and statements for the rest of the program. A connection keeps a
 * bounded set of prepared statements, keyed by SQL text: a SqliteStatement takes a matching one
 * when it is constructed, and its destructor returns it reset. The connection also caches table
 * columns, both by table name, checked against the schema version, and by table definition. Bound
 * texts are passed as SQLITE_STATIC, so the statement holds their UTF-8 bytes until it is reset or
 * destroyed. Every failure goes through throwSqliteError, which maps SQLite codes to AppError
 * numbers and can tell a damage listener about a damaged file.
 */
#include "platform/sqlite/SqliteStatement.h"

#include "platform/files/AppError.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/sqlite/SqlNames.h"
#include "platform/sqlite/Utf8Texts.h"

#include <QStringEncoder>
#include <iterator>
#include <sqlite3.h>

namespace hk {

int errorNumberForSqlite(int extendedCode)
{
    // Two extended codes are checked first. Any other constraint failure, such as NOT NULL, falls
    // to its primary code and becomes DatabaseFailure.
    switch (extendedCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return err::DuplicateKey;
    default:
        break;
    }
    // The primary code is the low byte, so an extended code such as SQLITE_BUSY_SNAPSHOT still
    // maps to FileInUse.
    switch (extendedCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return err::FileInUse;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return err::CannotOpen;
    case SQLITE_READONLY:
        return err::ReadOnly;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return err::NotADatabase;
    case SQLITE_MISMATCH:
        return err::TypeMismatch;
    case SQLITE_TOOBIG:
        return err::ValueTooLong;
    default:
        return err::DatabaseFailure;
    }
}

namespace {

// A statement that names a table or column the file lacks is not a failure of the file: SQLite
// says so only in words ("no such table: main.Rooms", "no such column: Change", "table Rooms has
// no column named S"), under the code of any error.
struct MissingPart {
    int number = 0; // ObjectNotFound, FieldNotFound; 0 for any other failure
    QString item;   // "Rooms", "Rooms.S", or the column alone where SQLite names no table
};

QString unqualified(QString name)
{
    name = name.trimmed();
    // The prefix is matched in any case: "Main.Rooms" gives "Rooms".
    if (name.startsWith(QLatin1String("main."), Qt::CaseInsensitive))
        name = name.mid(5);
    return name;
}

MissingPart missingPartOf(int code, const QString &detail)
{
    // Only the generic SQLITE_ERROR code is read as a missing name; any other code returns number
    // 0.
    if ((code & 0xff) != SQLITE_ERROR)
        return {};
    static const QLatin1StringView noTable("no such table: ");
    static const QLatin1StringView noColumn("no such column: ");
    static const QLatin1StringView hasNoColumn(" has no column named ");
    if (detail.startsWith(noTable))
        return {err::ObjectNotFound, unqualified(detail.mid(noTable.size()))};
    if (detail.startsWith(noColumn))
        return {err::FieldNotFound, unqualified(detail.mid(noColumn.size()))};
    if (detail.startsWith(QLatin1String("table ")) && detail.contains(hasNoColumn)) {
        const qsizetype at = detail.indexOf(hasNoColumn);
        // For "table Rooms has no column named S", `at` is 11, so mid(6, 5) gives "Rooms" and the
        // item becomes "Rooms.S".
        return {err::FieldNotFound, unqualified(detail.mid(6, at - 6)) + QLatin1Char('.') + detail.mid(at + hasNoColumn.size())};
    }
    return {};
}

} // namespace

namespace {
// There is one listener for the whole process: each call to listenForDamage replaces it, and null
// turns it off.
DamageListener g_damageListener = nullptr;
} // namespace

void listenForDamage(DamageListener listener)
{
    g_damageListener = listener;
}

void throwSqliteError(sqlite3 *db, int code, const QString &context)
{
    // With a connection, its own extended code and message are used; without one, the passed code
    // is used for both.
    const int extended = db ? sqlite3_extended_errcode(db) : code;
    const QString detail = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
    const MissingPart missing = missingPartOf(extended ? extended : code, detail);
    // A missing table or column takes precedence over the mapping from the code.
    const int number = missing.number ? missing.number : errorNumberForSqlite(extended ? extended : code);
    // The file is named where SQLite knows it; a damaged file is explained by whoever knows what
    // it is to the user, and a busy one is asked about before it is ever shown.
    const char *file = db ? sqlite3_db_filename(db, "main") : nullptr;
    const FailureCause cause = ((extended ? extended : code) & 0xff) == SQLITE_FULL ? FailureCause::DiskFull : FailureCause::Unspecified;
    // Damage met in use is known from now on: nothing but the repair writes into the file.
    if (number == err::NotADatabase && file && *file && g_damageListener)
        g_damageListener(QString::fromUtf8(file));
    // No explanation is attached when no file name is known, or when the file is damaged and the
    // listener was told instead.
    const QString explanation = number == err::NotADatabase || !file
                                    ? QString()
                                    : failureExplanation(number, QString::fromUtf8(file), cause, missing.item);
    throw AppError(number, context + QStringLiteral(": ") + detail, explanation);
}

SqliteConnection::~SqliteConnection()
{
    // Kept statements are finalized before the connection is closed.
    for (const Prepared &kept : m_prepared)
        sqlite3_finalize(kept.statement);
    sqlite3_close_v2(m_db);
}

sqlite3_stmt *SqliteConnection::takePrepared(const QString &sql) const
{
    // The search runs from the most recently kept statement.
    for (auto it = m_prepared.rbegin(); it != m_prepared.rend(); ++it) {
        if (it->sql == sql) {
            sqlite3_stmt *statement = it->statement;
            // The statement is removed from the cache, so two statement objects are never handed
            // the same handle at once; std::next(it).base() is the forward iterator to that same
            // element.
            m_prepared.erase(std::next(it).base());
            return statement;
        }
    }
    return nullptr;
}

void SqliteConnection::keepPrepared(const QString &sql, sqlite3_stmt *statement) const
{
    // Bindings are cleared because they point into the ending statement's own text buffers.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // A second statement of the same text (one was in use when the other was made) is not kept.
    for (const Prepared &kept : m_prepared) {
        if (kept.sql == sql) {
            sqlite3_finalize(statement);
            return;
        }
    }
    // When the cache is full, the statement kept longest ago is finalized to make room.
    if (m_prepared.size() >= KeptStatements) {
        sqlite3_finalize(m_prepared.front().statement);
        m_prepared.erase(m_prepared.begin());
    }
    m_prepared.push_back({sql, statement});
}

void SqliteConnection::run(const QString &sql) const
{
    SqliteStatement statement(*this, sql);
    // Any rows are thrown away; an error still throws from step().
    while (statement.step()) {
    }
}

bool SqliteConnection::inTransaction() const
{
    // Autocommit is off only while an explicit transaction is open.
    return sqlite3_get_autocommit(m_db) == 0;
}

int SqliteConnection::changes() const
{
    return sqlite3_changes(m_db);
}

std::int64_t SqliteConnection::lastInsertRowid() const
{
    return sqlite3_last_insert_rowid(m_db);
}

SqliteConnection::TableColumns SqliteConnection::tableColumns(const QString &storedTable) const
{
    std::int64_t schema = 0;
    {
        SqliteStatement version(*this, QStringLiteral("PRAGMA schema_version"));
        if (version.step())
            schema = version.column(0).integer();
    }
    // The name cache is emptied when the schema version changes, or when it reaches KeptTables
    // entries.
    if (schema != m_columnsSchema || m_columns.size() >= KeptTables) {
        m_columns.clear();
        m_columnsSchema = schema;
    }
    // The definition cache survives schema changes and is only cleared when it grows full.
    if (m_columnsByDefinition.size() >= KeptTables)
        m_columnsByDefinition.clear();
    if (const auto found = m_columns.constFind(storedTable); found != m_columns.cend())
        return *found;
    // A table is what its definition says: one defined as before has the same fields, however the
    // file came to change (another machine's save, a copy put over it).
    QString definition;
    {
        SqliteStatement select(*this, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"));
        select.bind(1, FieldValue(storedTable));
        if (select.step())
            definition = select.column(0).textOr(QString());
    }
    if (const auto same = m_columnsByDefinition.constFind(definition);
        !definition.isEmpty() && same != m_columnsByDefinition.cend()) {
        m_columns.insert(storedTable, *same);
        return *same;
    }
    SqliteStatement info(*this, QStringLiteral("PRAGMA table_info(%1)").arg(sqlname::quoted(storedTable)));
    TableColumns columns;
    while (info.step()) {
        columns.fields << FieldDef::fromDeclared(info.column(1).text(), info.column(2).textOr(QString()));
        columns.quotedNames << sqlname::quoted(columns.fields.back().name);
        // This becomes true if any one column has a default.
        columns.defaults = columns.defaults || !info.isNull(4);
    }
    // A table that does not exist gives no rows and is cached by name with no fields until the
    // schema changes.
    m_columns.insert(storedTable, columns);
    if (!definition.isEmpty())
        m_columnsByDefinition.insert(definition, columns);
    return columns;
}

void SqliteConnection::forgetColumns() const
{
    m_columns.clear();
    // -1 makes the next tableColumns call clear the name cache and record the current version; the
    // definition cache is kept.
    m_columnsSchema = -1;
}

SqliteStatement::SqliteStatement(const SqliteConnection &connection, const QString &sql)
    : m_connection(connection), m_db(connection.handle()), m_sql(sql)
{
    m_stmt = connection.takePrepared(sql);
    if (m_stmt)
        return;
    const QByteArray utf8 = sql.toUtf8();
    // The byte length is passed, so SQLite does not scan for a terminator.
    const int rc = sqlite3_prepare_v2(m_db, utf8.constData(), static_cast<int>(utf8.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        // m_stmt is cleared on failure so that nothing is finalized or returned twice.
        m_stmt = nullptr;
        throwSqliteError(m_db, rc, QStringLiteral("Preparing a statement"));
    }
}

SqliteStatement::~SqliteStatement()
{
    // The statement goes back to the connection's cache instead of being finalized.
    if (m_stmt)
        m_connection.keepPrepared(m_sql, m_stmt);
}

void SqliteStatement::bind(int index, const FieldValue &value)
{
    int rc = SQLITE_OK;
    switch (value.kind()) {
    case FieldValue::Kind::Null:
        rc = sqlite3_bind_null(m_stmt, index);
        break;
    case FieldValue::Kind::Integer:
        rc = sqlite3_bind_int64(m_stmt, index, value.integer());
        break;
    case FieldValue::Kind::Real:
        rc = sqlite3_bind_double(m_stmt, index, value.number());
        break;
    case FieldValue::Kind::Text: {
        // The UTF-8 copy is kept in m_texts, because SQLITE_STATIC makes SQLite read these bytes
        // in place until the statement is reset.
        m_texts.push_back(value.text().toUtf8());
        const QByteArray &utf8 = m_texts.back();
        rc = sqlite3_bind_text(m_stmt, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_STATIC);
        break;
    }
    }
    if (rc != SQLITE_OK)
        throwSqliteError(m_db, rc, QStringLiteral("Binding a value"));
}

void SqliteStatement::bindAll(const QList<FieldValue> &values)
{
    // The texts are encoded one after another into one buffer, which SQLite reads in place: a
    // save binds 3,600 of them. A UTF-16 unit takes at most three bytes.
    qsizetype room = 0;
    for (const FieldValue &value : values) {
        if (value.kind() == FieldValue::Kind::Text)
            room += value.text().size() * 3;
    }
    // The buffer is sized once and never grows, so pointers to texts bound earlier stay valid. For
    // example, "Kitchen" reserves 21 bytes and uses 7.
    m_texts.push_back(QByteArray(room, Qt::Uninitialized));
    char *out = m_texts.back().data();
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    for (int i = 0; i < values.size(); ++i) {
        const FieldValue &value = values.at(i);
        if (value.kind() != FieldValue::Kind::Text) {
            // Parameters are numbered from 1, so values[i] binds to parameter i + 1.
            bind(i + 1, value);
            continue;
        }
        char *start = out;
        out = writeUtf8(out, value.text(), utf8);
        const int rc = sqlite3_bind_text(m_stmt, i + 1, start, static_cast<int>(out - start), SQLITE_STATIC);
        if (rc != SQLITE_OK)
            throwSqliteError(m_db, rc, QStringLiteral("Binding a value"));
    }
}

// Nothing is copied here: the caller's bytes must outlive every step of this binding.
void SqliteStatement::bindText(int index, QByteArrayView utf8)
{
    const int rc = sqlite3_bind_text(m_stmt, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_STATIC);
    if (rc != SQLITE_OK)
        throwSqliteError(m_db, rc, QStringLiteral("Binding a value"));
}

void SqliteStatement::reset()
{
    sqlite3_reset(m_stmt);
    // The buffers are freed here, so every text parameter must be bound again before the next
    // step.
    m_texts.clear();
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Any result other than a row or done throws, using the connection's message.
    throwSqliteError(m_db, rc, QStringLiteral("Database operation failed"));
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString SqliteStatement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

std::int64_t SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

bool SqliteStatement::writes() const
{
    return sqlite3_stmt_readonly(m_stmt) == 0;
}

QString SqliteStatement::tableOfColumn(int column) const
{
    return QString::fromUtf8(sqlite3_column_table_name(m_stmt, column));
}

FieldDef SqliteStatement::declaredField(int column) const
{
    const char *name = sqlite3_column_origin_name(m_stmt, column);
    const char *type = sqlite3_column_decltype(m_stmt, column);
    // An expression column has no origin name or declared type, so both become empty strings.
    return FieldDef::fromDeclared(name ? QString::fromUtf8(name) : QString(), type ? QString::fromUtf8(type) : QString());
}

FieldValue SqliteStatement::column(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return FieldValue(static_cast<std::int64_t>(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT:
        return FieldValue(sqlite3_column_double(m_stmt, column));
    // TEXT and BLOB values both land here and are read as UTF-8. The text pointer is fetched
    // before the byte count, as SQLite requires.
    default: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
        return FieldValue(QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column)));
    }
    }
}

std::optional<QByteArrayView> SqliteStatement::textBytes(int column) const
{
    // NULL and numeric values give nullopt rather than being converted to text.
    if (sqlite3_column_type(m_stmt, column) != SQLITE_TEXT)
        return std::nullopt;
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    // The view points into SQLite's memory and is valid only until the next step, reset or
    // finalize.
    return QByteArrayView(text, sqlite3_column_bytes(m_stmt, column));
}

} // namespace hk
