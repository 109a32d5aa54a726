#pragma once
// Table and field names in SQL. Every name is checked and quoted before it reaches a statement;
// names built from data (a job's room table, a state's city table) must also have their shape.

#include <QString>

namespace hk::sqlname {

// A name the databases may hold: not empty, at most 64 characters, no control characters, no
// quotes or brackets, not one of SQLite's own.
bool isValid(const QString &name);
// The name in double quotes; an invalid name throws AppError(InvalidName).
QString quoted(const QString &name);

// A room table of the earlier job database layout (a table a job, converted when first opened):
// the job number's digits followed by "L" ("25" gives "25L"). Anything but
// plain digits throws AppError(InvalidName), so no text from a box becomes a table name.
QString roomTableName(const QString &jobNumberText);
bool isRoomTableName(const QString &name);

// A city table: a two-letter state or province code followed by "CITY" ("TX" gives "TXCITY").
QString cityTableName(const QString &code);
bool isCityTableName(const QString &name);

} // namespace hk::sqlname
