#pragma once
// A settings or design-data database that lacks a table or column the program reads (emptied,
// hand-edited, cut short by another program) is put right from its factory copy, installed with
// the program: a new file made from the factory copy, the user's rows carried into it wherever
// the old file still gives them, then copied over the old file as a repair is (replaceContents,
// ContentsReplacement.h), after a dated copy of the old file beside it. Nothing here renames a
// database file.

#include "platform/sqlite/Database.h"
#include "platform/replacement/DatabaseMaintenance.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace hk {

// What a file lacks of its factory copy: the tables, and the columns ("DEFCONDITIONS.N") of the
// tables it has. Empty: nothing the program reads is missing.
struct MissingParts {
    bool empty = false; // the file holds no table at all (a file of zero bytes among them)
    QStringList tables;
    QStringList columns;
    bool complete() const { return !empty && tables.isEmpty() && columns.isEmpty(); }
    bool operator==(const MissingParts &) const = default;
    // "the tables DEFOPCOST and DEFUFACTORS", "the column N of DEFCONDITIONS", or "every table"
    // for a file that holds none.
    QString description() const;
};

// Compares the file with its factory copy. Opens both read-only and writes neither. Throws
// AppError when either cannot be opened or read (missing, held, damaged).
MissingParts missingParts(const QString &path, const QString &factoryCopy);

// The tables and columns of `wanted` that `have` lacks, found without regard to case as
// Database::findTable finds a table.
MissingParts missingParts(const QList<Database::TableColumnNames> &have,
                          const QList<Database::TableColumnNames> &wanted);

// The tables and columns the program expects of a file of that name ("LOADDATA.MDB", any letter
// case): its factory layout as the build made it; none for any other name.
QList<Database::TableColumnNames> expectedLayout(const QString &fileName);

// What an open file lacks of the layout the program expects of a file of its name (the factory
// layout the build made, FactoryLayout.h): the same answer whether or not a factory copy lies
// beside the program. Throws AppError when the file's layout cannot be read.
MissingParts missingParts(const Database &db);

// A settings or design-data file as the start and Program Maintenance find it: damaged (it fails
// its integrity check, or cannot be read as a database at all), lacking a part of its layout, or
// sound.
struct ProgramDataState {
    bool damaged = false;
    MissingParts missing; // nothing is looked for in a damaged file
    bool sound() const { return !damaged && missing.complete(); }
};

// Opens the file read-only and writes nothing. Throws AppError when it cannot be opened
// (missing, held by another program).
ProgramDataState checkProgramData(const QString &path);

struct RebuildReport {
    QString database;
    // Nothing was rebuilt: the file reads sound now, put right by another program (or another run
    // of this one) since it was found otherwise. No copy was made of it.
    bool soundAlready = false;
    QString backup;               // the dated copy of the file as it was
    QStringList carried;          // tables whose rows came from the old file
    QStringList partlyCarried;    // tables whose readable columns came from it, by row position
    QStringList fromFactory;      // tables the old file lacked or could not give: factory rows
    MissingParts notCarried;      // what the new file lacks of the old one: the user's own
                                  // tables ("MYCITIES") and columns ("ILCITY.Notes"), which the
                                  // factory layout has no place for, kept in the dated copy only
};

// Empty when the factory copy is sound; else what is wrong with it (no file but a pipe or a device
// under its name, damaged, or lacking a part of the layout the build wrote) and what to do: no
// file can be rebuilt from it. Throws AppError when it cannot be opened.
QString factoryCopyProblem(const QString &factoryCopy);

// Rebuilds `path` from `factoryCopy` as said above. Everything carried over, the dated copy and
// the write are made under the file's write lock, held from the first read to the last write
// (replaceContents, ContentsReplacement.h): others read on, none writes; a program that writes all
// the same (one that ignores the lock) makes the rebuild start again from the file as it is then
// (a few times, then FileInUse), so no other program's write is undone.
// One dated copy a file, however often a rebuild is cut short or fails: one already there that
// holds the file as it is serves, and one a failed rebuild made is removed again. The rebuilt
// file must pass its check and hold the layout the program expects before it replaces anything;
// a factory copy that is damaged or short is named as such (NotADatabase, its explanation saying
// to reinstall). A file whose permissions forbid writing is left as it is (ReadOnly). The file is
// changed through replaceContents (ContentsReplacement.h): old bytes or the whole rebuilt file at
// every moment, failed or killed; a failure says so only when the file is seen as it was, and
// otherwise names the dated copy (ReplacementFailed). A damaged file gives the tables that still
// read whole. A file that cannot be read as a database at all (its first page destroyed) gives
// what its dated copy's pages still give whole, and is written over under its exclusive lock and
// a rollback journal of its old bytes: the same file, with its owner and permissions, never
// emptied, never renamed. A file that reads sound once it is held (another program rebuilt it
// meanwhile) is not rebuilt again: soundAlready. Throws AppError.
RebuildReport rebuildFromFactory(const QString &path, const QString &factoryCopy);

// A damaged settings or design-data file repaired where it lies (repairDatabase,
// DatabaseMaintenance.h), and what the repair could not read of a table taken from the factory
// copy, row by row where the rows it read lack theirs, as a rebuild takes it: the report names
// what came back (`restored`) beside what was lost. No factory copy: the repair alone. Throws
// AppError as repairDatabase does; a damaged or short factory copy is named as a rebuild names it.
RepairReport repairProgramData(const QString &path, const QStringList &positionalTables, const QString &factoryCopy);

// "LOADDATA.MDB in /home/ann/hestwick lacks the column N of DEFCONDITIONS, which the program
// needs.": the file, its folder and what it lacks.
QString missingPartsText(const QString &path, const MissingParts &missing);

// "The database LOADDATA.MDB in /home/ann/hestwick is damaged." or missingPartsText: the file
// and its state.
QString programDataStateText(const QString &path, const ProgramDataState &state);

// "Rebuild LOADDATA.MDB from the factory copy?..." The question start-up and Program Maintenance
// ask before a rebuild, naming the file, its state, the factory copy and the dated copy to be kept.
QString rebuildQuestion(const QString &path, const ProgramDataState &state, const QString &factoryCopy);
QString rebuildQuestion(const QString &path, const MissingParts &missing, const QString &factoryCopy);

// "LOADDATA.MDB was rebuilt from the factory copy..." what a rebuild did: what was carried over,
// what is factory rows now, what of the old file it had no place for, and where the old file is
// kept; or that the file was sound already and left as it was.
QString rebuiltNotice(const RebuildReport &report);

} // namespace hk
