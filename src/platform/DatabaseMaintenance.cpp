#include "platform/DatabaseMaintenance.h"

#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/FilePaths.h"
#include "platform/SqlNames.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>

namespace hk {

namespace {
// A new, unused file name beside the target, so the final rename stays on one file system.
QString scratchPathBeside(const QString &target)
{
    QTemporaryFile probe(QFileInfo(target).absolutePath() + QStringLiteral("/.hk-XXXXXX.tmp"));
    if (!probe.open())
        throw AppError(err::CannotOpen, QStringLiteral("Cannot write in the folder of '%1'.").arg(target));
    const QString name = probe.fileName();
    probe.close();
    probe.remove();
    return name;
}

void replaceFile(const QString &replacement, const QString &target)
{
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(replacement).toStdString(), QFile::encodeName(target).toStdString(),
                            error);
    if (error) {
        QFile::remove(replacement);
        throw AppError(err::CannotOpen, QStringLiteral("Cannot replace '%1'.").arg(target));
    }
}

QString existingFile(const QString &path)
{
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        throw AppError(err::PathNotFound, QStringLiteral("'%1' isn't a valid path.").arg(path));
    const QString actual = findFileNoCase(path);
    if (actual.isEmpty())
        throw AppError(err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
    return actual;
}

// Writes the compacted copy of an open database to a scratch file beside target.
QString vacuumBeside(Database &source, const QString &target)
{
    const QString scratch = scratchPathBeside(target);
    try {
        source.execute(QStringLiteral("VACUUM INTO ?"), {FieldValue(scratch)});
    } catch (...) {
        QFile::remove(scratch);
        throw;
    }
    return scratch;
}

// Writes the compacted copy beside the target, then renames it over the target in one step.
void compactInto(const QString &source, const QString &target)
{
    Database db = Database::open(source, OpenMode::Exclusive);
    const QString scratch = vacuumBeside(db, target);
    db.close();
    replaceFile(scratch, target);
}

// Copies a table's rows in their order; a table damaged part-way gives the rows before the damage.
void copyRows(Database &source, const QString &table)
{
    const QString name = sqlname::quoted(table);
    try {
        source.execute(QStringLiteral("INSERT INTO fresh.%1 SELECT * FROM main.%1 ORDER BY rowid").arg(name));
    } catch (const AppError &) {
        source.execute(QStringLiteral("DELETE FROM fresh.%1").arg(name));
        Recordset rows;
        try {
            rows = source.openQuery(QStringLiteral("SELECT * FROM main.%1 ORDER BY rowid").arg(name));
        } catch (const AppError &) {
            return; // nothing of this table can be read
        }
        QStringList marks;
        for (int i = 0; i < rows.fieldCount(); ++i)
            marks << QStringLiteral("?");
        for (; !rows.eof(); rows.moveNext()) {
            QList<FieldValue> values;
            for (int i = 0; i < rows.fieldCount(); ++i)
                values << rows.field(i);
            source.execute(QStringLiteral("INSERT INTO fresh.%1 VALUES (%2)").arg(name, marks.join(QLatin1String(", "))),
                           values);
        }
    }
}
} // namespace

void compactDatabase(const QString &source, const QString &destination)
{
    const QString from = existingFile(source);
    if (!QFileInfo(QFileInfo(destination).absolutePath()).isDir())
        throw AppError(err::PathNotFound, QStringLiteral("'%1' isn't a valid path.").arg(destination));
    if (QFileInfo::exists(destination))
        throw AppError(err::DatabaseExists, QStringLiteral("Database '%1' already exists.").arg(destination));
    compactInto(from, destination);
}

void compactInPlace(const QString &path)
{
    const QString file = existingFile(path);
    compactInto(file, file);
}

void repairDatabase(const QString &path)
{
    const QString file = existingFile(path);
    Database source = Database::open(file, OpenMode::Exclusive);
    const QString scratch = scratchPathBeside(file);
    try {
        Recordset schema = source.openQuery(QStringLiteral(
            "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
            "ORDER BY CASE type WHEN 'table' THEN 0 ELSE 1 END, rowid"));
        {
            Database fresh = Database::create(scratch);
            for (; !schema.eof(); schema.moveNext())
                fresh.execute(schema.field(2).text());
        }
        source.execute(QStringLiteral("ATTACH DATABASE ? AS fresh"), {FieldValue(scratch)});
        {
            Transaction transaction = source.transaction();
            for (const QString &table : source.tableNames())
                copyRows(source, table);
            transaction.commit();
        }
        source.execute(QStringLiteral("DETACH DATABASE fresh"));
    } catch (...) {
        source.close();
        QFile::remove(scratch);
        throw;
    }
    source.close();
    replaceFile(scratch, file);
}

} // namespace hk
