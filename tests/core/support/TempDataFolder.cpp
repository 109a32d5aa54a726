/*
 * Sets up a throwaway program folder for each test. The constructor copies each database that
 * dbfile::all() names from HK_FACTORY_DIR into a QTemporaryDir and makes the copies
 * owner-writable. The accessors join the folder path to a database name. TemporaryFolderNamed
 * points TMPDIR elsewhere for its lifetime.
 */
#include "support/TempDataFolder.h"

#include "platform/sqlite/Database.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/files/FilePaths.h"

#include <QFile>
#include <gtest/gtest.h>

namespace hk::test {

// m_dir is declared before m_path, so it already exists when its path is read here.
TempDataFolder::TempDataFolder()
    : m_path(withTrailingSeparator(m_dir.path()))
{
    EXPECT_TRUE(m_dir.isValid());
    for (const QString &name : dbfile::all()) {
        const QString factory = joinPath(QStringLiteral(HK_FACTORY_DIR), name);
        const QString copy = file(name);
        // EXPECT rather than ASSERT, so one missing factory file fails the test but the other
        // copies are still made.
        EXPECT_TRUE(QFile::copy(factory, copy)) << "missing factory database " << factory.toStdString();
        QFile::setPermissions(copy, QFile::permissions(copy) | QFile::WriteOwner);
    }
}

TempDataFolder::~TempDataFolder()
{
    // The body runs before m_dir is destroyed, so the connections are closed before the folder and
    // its files are removed.
    Database::closeKeptConnections();
}

QString TempDataFolder::file(const QString &name) const { return joinPath(m_path, name); }
QString TempDataFolder::settingsDatabase() const { return file(dbfile::settings()); }
QString TempDataFolder::designDatabase() const { return file(dbfile::designData()); }
QString TempDataFolder::jobsDatabase() const { return file(dbfile::jobs()); }

TemporaryFolderNamed::TemporaryFolderNamed(const QString &folder) : m_usual(qgetenv("TMPDIR"))
{
    qputenv("TMPDIR", folder.toLocal8Bit());
}

TemporaryFolderNamed::~TemporaryFolderNamed()
{
    // A TMPDIR that was set but empty also comes back unset, since both cases save an empty value.
    if (m_usual.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_usual);
}

} // namespace hk::test
