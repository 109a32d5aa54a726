/*
 * Keeps a table's or query's rows in memory and writes changes back through SQLite by rowid.
 * load() runs the select once and copies every row, taking each row's rowid from the first result
 * column for a table; moves, finds and field reads then work only on that copy. An edit or add
 * gathers values in a buffer, each converted by valueForField as it is set, and update() writes
 * only the assigned columns and then reads the stored row back into the copy. A deletion removes
 * the row from the table but only marks it in the copy, so positions stay put and navigation skips
 * it.
 */
#include "platform/sqlite/Recordset.h"

#include "platform/files/AppError.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/sqlite/FieldAssignment.h"
#include "platform/sqlite/SqlNames.h"
#include "platform/sqlite/SqliteStatement.h"

#include <sqlite3.h>
#include <vector>

namespace hk {

namespace {
[[noreturn]] void noCurrentRecord()
{
    throw AppError(err::NoCurrentRecord, QStringLiteral("No current record."));
}
} // namespace

struct Recordset::Impl {
    // None is plain browsing, while Edit and Add send field reads to the buffer and allow setField
    // and update.
    enum class Mode { None, Edit, Add };

    std::shared_ptr<SqliteConnection> connection;
    QString table;
    QString readTable; // a query's: the stored table its first column reads, where there is one
    bool updatable = false;
    bool readOnlyDatabase = false;
    QList<FieldDef> fields;
    QStringList quotedNames;   // of the fields, in their order; made when first needed
    QString rowSelect; // one row by its rowid
    // rowids, rows and deleted stay parallel, with one entry for each loaded or added row, and a
    // deleted row keeps its place.
    std::vector<std::int64_t> rowids;
    std::vector<std::vector<FieldValue>> rows;
    std::vector<bool> deleted;
    qsizetype pos = 0; // -1 before the first row, size() after the last
    // Reflects only the last findFirst.
    bool noMatch = false;
    Mode mode = Mode::None;
    std::vector<FieldValue> buffer;
    // Marks which buffer entries setField wrote; only those go into the UPDATE or INSERT, so an
    // added row's other columns take the table's defaults.
    std::vector<bool> assigned;
    // Built on the first lookup by name; fields does not change after load, so the table stays
    // valid.
    mutable std::unique_ptr<FieldLookup> lookup;

    qsizetype size() const { return static_cast<qsizetype>(rows.size()); }
    bool hasCurrent() const { return pos >= 0 && pos < size(); }
    bool empty() const
    {
        for (bool gone : deleted) {
            if (!gone)
                return false;
        }
        return true;
    }
    qsizetype next(qsizetype from, int step) const
    {
        // Steps past deleted rows: with rows 0 to 2 and row 1 deleted, next(0, 1) is 2 and next(2,
        // 1) is 3, which is size() and means past the end, while -1 means before the first row.
        qsizetype i = from + step;
        while (i >= 0 && i < size() && deleted[static_cast<size_t>(i)])
            i += step;
        return i;
    }

    int find(const QString &name) const
    {
        // A save sets a hundred fields by name.
        if (!lookup)
            lookup = std::make_unique<FieldLookup>(fields);
        return lookup->indexOf(name);
    }

    int indexOf(const QString &name) const
    {
        const int index = find(name);
        if (index < 0) {
            // Only a stored table's file lacks a column: a table's, or the one a query reads.
            const QString stored = table.isEmpty() ? readTable : table;
            // The file name is fetched only for a stored table, so a query that reads no table
            // gets the error without the longer explanation.
            const char *file = connection && !stored.isEmpty() ? sqlite3_db_filename(connection->handle(), "main") : nullptr;
            throw AppError(err::FieldNotFound, QStringLiteral("Item '%1' not found in this collection.").arg(name),
                           file ? failureExplanation(err::FieldNotFound, QString::fromUtf8(file), FailureCause::Unspecified,
                                                     stored + QLatin1Char('.') + name)
                                : QString());
        }
        return index;
    }

    // The index of the current row; throws when there is none or it was deleted.
    size_t currentRow() const
    {
        if (!hasCurrent())
            noCurrentRecord();
        if (deleted[static_cast<size_t>(pos)])
            throw AppError(err::RecordDeleted, QStringLiteral("Record is deleted."));
        return static_cast<size_t>(pos);
    }

    void requireEditing() const
    {
        if (mode == Mode::None)
            throw AppError(err::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    }

    void requireUpdatable() const
    {
        if (!updatable)
            throw AppError(err::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
    }

    void requireWritableDatabase() const
    {
        if (readOnlyDatabase)
            throw AppError(err::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
    }

    const QStringList &names()
    {
        // Rebuilt only when the count differs from the fields, so a list of the right length
        // passed to load is used as given.
        if (quotedNames.size() != fields.size()) {
            quotedNames.clear();
            for (const FieldDef &field : fields)
                quotedNames << sqlname::quoted(field.name);
        }
        return quotedNames;
    }

    std::vector<FieldValue> readRow(std::int64_t rowid)
    {
        // Built on first use, and the same text serves every later read.
        if (rowSelect.isEmpty())
            rowSelect = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                            .arg(names().join(QLatin1String(", ")), sqlname::quoted(table));
        SqliteStatement select(*connection, rowSelect);
        select.bind(1, FieldValue(rowid));
        // A rowid that selects no row is reported as a deleted record.
        if (!select.step())
            throw AppError(err::RecordDeleted, QStringLiteral("Record is deleted."));
        std::vector<FieldValue> row;
        for (int i = 0; i < fields.size(); ++i)
            row.push_back(select.column(i));
        return row;
    }

    void writeEdit()
    {
        QStringList sets;
        QList<FieldValue> values;
        for (int i = 0; i < fields.size(); ++i) {
            if (!assigned[static_cast<size_t>(i)])
                continue;
            sets << names().at(i) + QStringLiteral(" = ?");
            values << buffer[static_cast<size_t>(i)];
        }
        // update writes to the row at pos, so that row must stay current from edit() to update().
        const std::int64_t rowid = rowids[static_cast<size_t>(pos)];
        if (!sets.isEmpty()) {
            SqliteStatement statement(*connection, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                                       .arg(sqlname::quoted(table), sets.join(QLatin1String(", "))));
            values << FieldValue(rowid);
            statement.bindAll(values);
            statement.step();
            // Exactly one changed row is expected; none means the row is gone from the table.
            if (connection->changes() != 1)
                throw AppError(err::RecordDeleted, QStringLiteral("Record is deleted."));
        }
        // Reading back gives the values as stored, and it runs even when nothing was assigned, so
        // a row that has vanished is still reported.
        rows[static_cast<size_t>(pos)] = readRow(rowid);
    }

    void writeAdd()
    {
        QStringList columns;
        QStringList marks;
        QList<FieldValue> values;
        for (int i = 0; i < fields.size(); ++i) {
            if (!assigned[static_cast<size_t>(i)])
                continue;
            columns << names().at(i);
            marks << QStringLiteral("?");
            values << buffer[static_cast<size_t>(i)];
        }
        // With no assigned column, every column takes its default.
        const QString sql = columns.isEmpty()
                                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(sqlname::quoted(table))
                                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(sqlname::quoted(table), columns.join(QLatin1String(", ")),
                                           marks.join(QLatin1String(", ")));
        SqliteStatement statement(*connection, sql);
        statement.bindAll(values);
        statement.step();
        const std::int64_t rowid = connection->lastInsertRowid();
        const bool wasAfterEnd = pos >= size();
        // The new row is appended after every loaded row, whatever order the select gave.
        rowids.push_back(rowid);
        rows.push_back(readRow(rowid));
        deleted.push_back(false);
        // The row that was current stays current; past the end stays past the end.
        if (wasAfterEnd)
            pos = size();
    }
};

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset &&) noexcept = default;
Recordset &Recordset::operator=(Recordset &&) noexcept = default;

Recordset Recordset::load(std::shared_ptr<SqliteConnection> connection, const QString &tableName,
                          const QList<FieldDef> &fields, const QString &selectSql,
                          const QList<FieldValue> &parameters, bool updatable, bool readOnlyDatabase,
                          const QStringList &quotedNames)
{
    Recordset rs;
    rs.d = std::make_unique<Impl>();
    Impl &d = *rs.d;
    d.connection = std::move(connection);
    d.table = tableName;
    // Without a table name nothing can be written back, since every write addresses the table by
    // rowid.
    d.updatable = updatable && !tableName.isEmpty();
    d.readOnlyDatabase = readOnlyDatabase;
    d.fields = fields;
    d.quotedNames = quotedNames;

    SqliteStatement select(*d.connection, selectSql);
    // On a read-only database, a select that writes is refused before its parameters are bound or
    // it is run.
    if (select.writes())
        d.requireWritableDatabase();
    select.bindAll(parameters);
    const bool isTable = !tableName.isEmpty();
    // A statement kept from before the schema changed is prepared again by its first step: only
    // then do its columns say what the query reads now ("SELECT *" of a table given a column).
    bool more = select.step();
    // A query's fields come from its result columns, all as Memo with no size.
    if (!isTable) {
        for (int i = 0; i < select.columnCount(); ++i)
            d.fields << FieldDef{select.columnName(i), FieldType::Memo, 0};
        if (select.columnCount() > 0)
            d.readTable = select.tableOfColumn(0);
    }
    // A table's select yields the rowid first, so its fields start at column 1, while a query's
    // rows get rowid 0.
    const int first = isTable ? 1 : 0;
    for (; more; more = select.step()) {
        d.rowids.push_back(isTable ? select.column(0).integer() : 0);
        std::vector<FieldValue> row;
        row.reserve(static_cast<size_t>(d.fields.size()));
        for (int i = 0; i < d.fields.size(); ++i)
            row.push_back(select.column(first + i));
        d.rows.push_back(std::move(row));
        d.deleted.push_back(false);
    }
    // pos starts at 0 even for an empty result, where bof() and eof() both report true through
    // empty().
    d.pos = 0;
    return rs;
}

bool Recordset::isOpen() const { return d != nullptr; }
void Recordset::close() { d.reset(); }

QString Recordset::tableName() const { return d ? d->table : QString(); }

// An empty or all-deleted set is at both ends at once.
bool Recordset::bof() const { return !d || d->empty() || d->pos < 0; }
bool Recordset::eof() const { return !d || d->empty() || d->pos >= d->size(); }

int Recordset::recordCount() const
{
    if (!d)
        return 0;
    int count = 0;
    for (bool gone : d->deleted)
        count += gone ? 0 : 1;
    return count;
}

void Recordset::moveFirst()
{
    if (!d || d->empty())
        noCurrentRecord();
    // Stepping forward from -1 finds the first row not deleted.
    d->pos = d->next(-1, 1);
}

void Recordset::moveLast()
{
    if (!d || d->empty())
        noCurrentRecord();
    d->pos = d->next(d->size(), -1);
}

void Recordset::moveNext()
{
    // Moving next from the last row lands on size(), which makes eof() true; a further call
    // throws.
    if (eof())
        noCurrentRecord();
    d->pos = d->next(d->pos, 1);
}

void Recordset::movePrevious()
{
    if (bof())
        noCurrentRecord();
    // Moving back from the first row lands on -1, which makes bof() true.
    d->pos = d->next(d->pos, -1);
}

bool Recordset::findFirst(const QString &fieldName, const FieldValue &value)
{
    if (!d)
        noCurrentRecord();
    const int index = d->indexOf(fieldName);
    // The comparison uses FieldValue's ==, so a stored 5 matches 5.0 but not the text "5".
    return findFirst([&](const Recordset &rs) { return rs.field(index) == value; });
}

bool Recordset::findFirst(const std::function<bool(const Recordset &)> &matches)
{
    if (!d)
        noCurrentRecord();
    const qsizetype start = d->pos;
    // The scan always starts at the first row, not at the current one, and skips deleted rows.
    for (qsizetype i = d->next(-1, 1); i < d->size(); i = d->next(i, 1)) {
        d->pos = i;
        if (matches(*this)) {
            d->noMatch = false;
            return true;
        }
    }
    // With no match, the position goes back to where it was.
    d->pos = start;
    d->noMatch = true;
    return false;
}

bool Recordset::noMatch() const { return d && d->noMatch; }

QStringList Recordset::fieldNames() const
{
    QStringList names;
    if (d) {
        for (const FieldDef &field : d->fields)
            names << field.name;
    }
    return names;
}

int Recordset::fieldIndex(const QString &name) const
{
    return d ? d->find(name) : -1;
}

int Recordset::fieldCount() const { return d ? static_cast<int>(d->fields.size()) : 0; }

const QList<FieldDef> &Recordset::fields() const
{
    // A closed recordset hands out a shared empty list, so the returned reference stays valid.
    static const QList<FieldDef> none;
    return d ? d->fields : none;
}

FieldValue Recordset::field(const QString &name) const
{
    if (!d)
        noCurrentRecord();
    return field(d->indexOf(name));
}

FieldValue Recordset::field(int index) const
{
    if (!d)
        noCurrentRecord();
    if (index < 0 || index >= d->fields.size())
        throw AppError(err::FieldNotFound, QStringLiteral("Item not found in this collection."));
    // While editing or adding, reads see the buffer, including values not yet written.
    if (d->mode != Impl::Mode::None)
        return d->buffer[static_cast<size_t>(index)];
    return d->rows[d->currentRow()][static_cast<size_t>(index)];
}

void Recordset::addNew()
{
    if (!d)
        noCurrentRecord();
    d->requireUpdatable();
    d->mode = Impl::Mode::Add;
    // Every field starts as Null and unassigned.
    d->buffer.assign(static_cast<size_t>(d->fields.size()), FieldValue());
    d->assigned.assign(static_cast<size_t>(d->fields.size()), false);
}

void Recordset::edit()
{
    if (!d)
        noCurrentRecord();
    d->requireUpdatable();
    // currentRow() throws first, so edit needs a current row that is not deleted.
    d->buffer = d->rows[d->currentRow()];
    d->mode = Impl::Mode::Edit;
    d->assigned.assign(static_cast<size_t>(d->fields.size()), false);
}

void Recordset::setField(const QString &name, const FieldValue &value)
{
    if (!d)
        noCurrentRecord();
    d->requireEditing();
    const int index = d->indexOf(name);
    // The value is converted now, so a bad one throws at setField and leaves the buffer's old
    // value in place.
    d->buffer[static_cast<size_t>(index)] = valueForField(value, d->fields.at(index));
    d->assigned[static_cast<size_t>(index)] = true;
}

void Recordset::update()
{
    if (!d)
        noCurrentRecord();
    d->requireEditing();
    d->requireWritableDatabase();
    // The row under edit stays pending when the write fails, as the engine kept it.
    if (d->mode == Impl::Mode::Edit)
        d->writeEdit();
    else
        d->writeAdd();
    d->mode = Impl::Mode::None;
}

void Recordset::cancelUpdate()
{
    // Nothing was written, so only the mode changes and the copy stays as it was.
    if (d)
        d->mode = Impl::Mode::None;
}

void Recordset::deleteRecord()
{
    if (!d)
        noCurrentRecord();
    d->requireUpdatable();
    d->requireWritableDatabase();
    const size_t row = d->currentRow();
    SqliteStatement statement(*d->connection,
                              QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(sqlname::quoted(d->table)));
    statement.bind(1, FieldValue(d->rowids[row]));
    statement.step();
    // The row stays in the copy, marked, and pos stays on it, so field reads throw RecordDeleted
    // until the next move.
    d->deleted[row] = true;
    // Any edit or add pending at the time is dropped.
    d->mode = Impl::Mode::None;
}

} // namespace hk
