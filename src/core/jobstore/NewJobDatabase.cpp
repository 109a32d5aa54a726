/*
 * Builds an empty job database at `target` from another database's layout: it reads every stored
 * CREATE statement, tables before indexes, and the `user_version` from `layoutOf` opened
 * read-only. It then replays them in one transaction into a file with a temporary suffix, seeds
 * the JobNumber counter with 1 when that table exists, copies the layout version and renames the
 * finished file into place. A failure at any step deletes the temporary file, so `target` appears
 * only when complete.
 */
#include "jobstore/NewJobDatabase.h"

#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "platform/files/FilePaths.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace hk::jobstore {

void createEmptyJobDatabase(const QString &target, const QString &layoutOf)
{
    // An existing target refuses the creation before the source is opened or anything is written.
    if (!findFileNoCase(target).isEmpty())
        throw AppError(err::DatabaseExists, QStringLiteral("Database '%1' already exists.").arg(target));
    QStringList statements;
    qint64 version = 0;
    {
        const Database from = Database::open(layoutOf, OpenMode::ReadOnly);
        // Tables before the indexes on them, each in the order it was made.
        from.forEachRow(QStringLiteral("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' "
                                       "ORDER BY type = 'index', rowid"),
                        {}, [&](const QList<FieldValue> &row) { statements << row.front().text(); });
        from.forEachRow(QStringLiteral("PRAGMA user_version"), {},
                        [&](const QList<FieldValue> &row) { version = row.front().text().toLongLong(); });
    }
    const QString incomplete = target + QStringLiteral(".incomplete-new");
    // A leftover from an earlier attempt would otherwise make the create fail or mix with old
    // tables.
    QFile::remove(incomplete); // left by a start cut short
    try {
        Database fresh = Database::create(incomplete);
        Transaction transaction = fresh.transaction();
        for (const QString &statement : statements)
            fresh.execute(statement);
        // The counter table is made empty by the replayed statements; this one row makes the first
        // job taken number 1.
        if (fresh.hasTable(QStringLiteral("JobNumber")))
            fresh.execute(QStringLiteral("INSERT INTO \"JobNumber\" (\"JobNumber\") VALUES (1)"));
        fresh.execute(QStringLiteral("PRAGMA user_version = %1").arg(version));
        transaction.commit();
        fresh.close();
    } catch (...) {
        QFile::remove(incomplete);
        throw;
    }
    // QFile::rename does not replace an existing file, so a target made meanwhile by someone else
    // stays untouched and this save fails instead.
    if (!QFile::rename(incomplete, target)) {
        QFile::remove(incomplete);
        throw AppError(err::CannotOpen, QStringLiteral("Cannot write '%1'.").arg(target));
    }
}

} // namespace hk::jobstore
