#pragma once
// The rows of a table or a query: in stored order
// (a table's rows by rowid, the order they were added in), with a current row, moves, a field
// by name without regard to case, find-first, and add, edit, update and delete on tables.
//
// The rows are read when the recordset opens; changes made through it are written at once and
// kept in step. Readers of positional tables (the default tables, a job's room table) rely on
// the order: a row keeps its place when edited, and added rows come last.

#include "platform/sqlite/FieldDef.h"
#include "platform/sqlite/FieldValue.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace hk {

class SqliteConnection;

class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset &&) noexcept;
    Recordset &operator=(Recordset &&) noexcept;

    // Used by Database. A table's select gives the rowid first, then the fields in order; a
    // query (empty table name, no fields given) is read-only. On a database opened read-only an
    // update or delete throws ReadOnly, as the file's own refusal would. `quotedNames` are the
    // fields' names as the statements write them, when the caller has them at hand.
    static Recordset load(std::shared_ptr<SqliteConnection> connection, const QString &tableName,
                          const QList<FieldDef> &fields, const QString &selectSql,
                          const QList<FieldValue> &parameters, bool updatable, bool readOnlyDatabase = false,
                          const QStringList &quotedNames = {});

    bool isOpen() const;
    void close();
    QString tableName() const;

    // Positions. With no rows both bof() and eof() hold; a move beyond either end, or any move
    // on an empty recordset, throws AppError(NoCurrentRecord).
    bool bof() const;
    bool eof() const;
    int recordCount() const;
    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();

    // Moves to the first row whose field equals the value (numbers by value, texts exactly) and
    // returns true; otherwise stays where it was and returns false (noMatch() then holds).
    bool findFirst(const QString &fieldName, const FieldValue &value);
    bool findFirst(const std::function<bool(const Recordset &)> &matches);
    bool noMatch() const;

    // Fields. A name not in the recordset throws AppError(FieldNotFound); reading without a
    // current row throws AppError(NoCurrentRecord). While a row is being edited or added, the
    // values read are those assigned so far.
    QStringList fieldNames() const;
    // The position of a field by name without regard to case; -1 when there is none.
    int fieldIndex(const QString &name) const;
    int fieldCount() const;
    const QList<FieldDef> &fields() const;
    FieldValue field(const QString &name) const;
    FieldValue field(int index) const;

    // Changes. addNew()/edit() start a row; setField() assigns (converting to the field's type:
    // a text that is no number into a number field throws TypeMismatch, a text longer than its
    // field throws ValueTooLong); update() writes it; cancelUpdate() drops it.
    void addNew();
    void edit();
    void setField(const QString &name, const FieldValue &value);
    void update();
    void cancelUpdate();
    // Deletes the current row; the position stays on it until the next move.
    void deleteRecord();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace hk
