#pragma once
// A temporary program folder holding fresh copies of the three factory databases, removed with
// the object. Tests work on these copies only, never on the build's own files.

#include <QString>
#include <QTemporaryDir>

namespace hk::test {

class TempDataFolder {
public:
    // Copies LINIFILE.MDB, LOADDATA.MDB and LPROJECTS.MDB from the build's bin folder; a missing
    // factory file fails the test that asked for it.
    TempDataFolder();
    // Lets go of the connections the database layer kept to its files.
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder &) = delete;
    TempDataFolder &operator=(const TempDataFolder &) = delete;

    // The folder, ending in a separator, as the program folder and data folder are kept.
    QString path() const { return m_path; }
    // The folder followed by the name.
    QString file(const QString &name) const;
    QString settingsDatabase() const;   // LINIFILE.MDB
    QString designDatabase() const;     // LOADDATA.MDB
    QString jobsDatabase() const;       // LPROJECTS.MDB

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// Names another temporary folder (TMPDIR) for as long as it lives, the usual one again after.
class TemporaryFolderNamed {
public:
    explicit TemporaryFolderNamed(const QString &folder);
    ~TemporaryFolderNamed();
    TemporaryFolderNamed(const TemporaryFolderNamed &) = delete;
    TemporaryFolderNamed &operator=(const TemporaryFolderNamed &) = delete;

private:
    QByteArray m_usual;
};

} // namespace hk::test
