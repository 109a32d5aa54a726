/*
 * Decides whether a database is damaged: a non-empty integrity check, or SQLite finding no
 * database at all, counts as damage, while every other error passes on to the caller.
 * refuseWritingIfDamaged turns that verdict into an AppError naming the file and its folder.
 */
#include "platform/DamagedDatabase.h"

#include "platform/AppError.h"
#include "platform/Database.h"

#include <QDir>
#include <QFileInfo>

namespace hk {

bool isDamaged(const Database &db)
{
    try {
        return !db.integrityProblems().isEmpty();
    } catch (const AppError &error) {
        if (error.number() == err::NotADatabase)
            return true;
        throw;
    }
}

bool isDamaged(const QString &path)
{
    try {
        // Opening itself can fail with NotADatabase, which also reads as damage.
        return isDamaged(Database::open(path, OpenMode::ReadOnly));
    } catch (const AppError &error) {
        if (error.number() == err::NotADatabase)
            return true;
        throw;
    }
}

QString damagedFileText(const QString &path)
{
    const QFileInfo file(path);
    return QStringLiteral("The database %1 in %2 is damaged.")
        .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
}

void refuseWritingIfDamaged(const Database &db)
{
    if (isDamaged(db))
        throw AppError(err::NotADatabase, damagedFileText(db.path()));
}

} // namespace hk
