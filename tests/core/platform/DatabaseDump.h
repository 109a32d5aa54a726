#pragma once
// Every table of a database file with its rows in stored order, as text, for comparing a file
// before and after an operation.

#include "platform/sqlite/Database.h"

#include <QStringList>

namespace hk::test {

inline QStringList dumpTable(const Database &db, const QString &table)
{
    QStringList lines;
    Recordset rs = db.openTable(table, RecordsetKind::Snapshot);
    for (; !rs.eof(); rs.moveNext()) {
        QStringList values;
        for (int i = 0; i < rs.fieldCount(); ++i)
            values << (rs.field(i).isNull() ? QStringLiteral("<null>") : rs.field(i).text());
        lines << table + QLatin1Char('|') + values.join(QLatin1Char('|'));
    }
    return lines;
}

inline QStringList dumpDatabase(const QString &path)
{
    Database db = Database::open(path, OpenMode::ReadOnly);
    QStringList lines;
    for (const QString &table : db.tableNames())
        lines << dumpTable(db, table);
    return lines;
}

} // namespace hk::test
