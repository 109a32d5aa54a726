#pragma once
// Reads of the design-data database ("LOADDATA.MDB"): the default tables by position, and the
// reference lists (city design temperatures, U-factor lists).

#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "model/ConstructionQuality.h"
#include "shared/Notice.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace hk::settings {

// The design-data database the default design data window edits and every reader of the
// defaults, the city tables and the U-factor lists reads: the one in the program folder, never
// a copy in the data folder. `programFolder` is the program folder (AppState::ProgramFolder).
QString designDataPath(const QString &programFolder);

// The rows of the four default tables in their stored order, as text; rows the defaults do not
// use stay empty.
struct DefaultTables {
    std::array<QString, 20> temperatures;   // DEFTEMPERATURE, the quality's column
    std::array<QString, 10> uFactors;       // DEFUFACTORS, the quality's column
    std::array<QString, 12> conditions;     // DEFCONDITIONS, the quality's column
    std::array<QString, 14> operatingCosts; // DEFOPCOST, column VALUE
};

// A default table that cannot be read: which one, and why.
struct DefaultsError {
    QString table;
    QString detail;
    int error = 0; // the database's failure (AppError's number); 0 for rows or columns it lacks
    // The file could not be read: damaged where the check of its stamp could not see it.
    bool fileDamaged() const;
};

// Reads the four tables from the design-data database; throws DefaultsError.
DefaultTables readDefaultTables(const QString &databasePath, const QString &column);

// A default table opened for reading or writing by position, on its first row: it must hold at
// least `rows` rows and every one of the columns. Throws DefaultsError naming the table.
Recordset openDefaultTable(const Database &db, const QString &table, int rows, const QStringList &columns,
                           RecordsetKind kind = RecordsetKind::Snapshot);
// A cell of a default table as text: a text as stored, blanks included; a number in its
// standard text form. Null throws AppError(InvalidUseOfNull).
QString defaultCellText(const FieldValue &value);
// A failure's description followed by its error number: "the table cannot be opened (error 3078)".
QString withErrorNumber(const QString &text, const AppError &error);

// Every row of a reference table (a city table, a U-factor list) in stored order, each field as
// text in the table's column order; Null gives empty text. Throws AppError when the database or
// the table cannot be read.
QList<QStringList> readReferenceTable(const QString &databasePath, const QString &table);
QList<QStringList> readReferenceTable(const Database &db, const QString &table);
// The same from the design-data database at `designData` (designDataPath()), for a window that
// shows the list: a table that cannot be read gives no rows and adds to `told` "Error reading the
// <what> <table>:" with the error number, under the title.
QList<QStringList> readReferenceList(const QString &designData, const QString &table, const QString &what,
                                     const QString &title, Notices &told);
QList<QStringList> readReferenceList(const Database &db, const QString &table, const QString &what,
                                     const QString &title, Notices &told);

// The column of the default tables for a construction quality: Custom C, Poor P, Best B, Normal N.
QString qualityColumn(model::ConstructionQuality quality);

// The air-handler CFM per ton of the defaults: the given column of DEFCONDITIONS in the row
// whose ID is 11, as text. Throws AppError when the file, the table, the row or the field
// cannot be read. With no column the file and table are still opened and the row looked for,
// but no field is read: the text is empty.
QString defaultCfmPerTonText(const QString &databasePath, const QString &column);

} // namespace hk::settings