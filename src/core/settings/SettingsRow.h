#pragma once
// A one-row table of the settings database (the duct sizes DuctSpec, the report notes
// PrintText) read into an editor's boxes and written back. Only the fields that were read are
// ever written, all of them in one transaction, so a failed read never blanks a stored value and
// a failed write leaves the row as it was.

#include <QList>
#include <QString>
#include <QStringList>

namespace hk::settings {

// A field of the row and the box that edits it.
struct RowField {
    QString field;
    QString box;
};

struct FieldText {
    QString field;
    QString text;
};

struct LoadedRow {
    QList<FieldText> values; // the fields read, in the order asked (a Null field gives empty text)
    QStringList unread;      // the fields that could not be read
    int errorNumber = 0;     // the first failure's error number; 0 when every field was read
    QString failure;         // what that failure was, for the user
    bool complete() const { return unread.isEmpty(); }
};

// Reads the fields of the table's first row. Never throws: what could not be read is listed.
LoadedRow loadFirstRow(const QString &databasePath, const QString &table, const QStringList &fields);

// Writes the texts into the table's first row in one transaction; nothing is written when a
// step fails, or when the file is damaged (NotADatabase, naming it). An empty list writes nothing
// and opens nothing. Throws AppError.
void saveFirstRow(const QString &databasePath, const QString &table, const QList<FieldText> &values);

} // namespace hk::settings