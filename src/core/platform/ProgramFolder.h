#pragma once
// The program folder: where the program finds its databases, pictures and help file. It is the
// executable's folder when that folder holds the databases and may be written (a build, or a
// portable copy); otherwise a per-user folder, filled on first start with copies of the factory
// databases. An installed program (command in <prefix>/bin, files in <prefix>/share/hestwick)
// always works in the per-user folder and never writes its installed files.

#include <QString>

namespace hk {

// Whether this user may write a file or folder. The program asks the file system; a test may
// answer for it (root may write to read-only files).
using WritableTest = bool (*)(const QString &path);
bool userMayWrite(const QString &path);

// The folder, ending in a separator. Throws AppError as fillPerUserFolder does.
QString resolveProgramFolder(const QString &executableFolder, const QString &perUserFolder,
                             WritableTest writable = userMayWrite);
// The same for this run: the application's folder and QStandardPaths::AppDataLocation.
QString resolveProgramFolder();

// The folder of the factory files (databases, pictures, help, icon): the executable's own folder
// when it holds the databases, else the installed data folder ../share/hestwick beside it when
// that one does, else the executable's folder. Never the current directory.
QString factoryFolder(const QString &executableFolder);

// Copies each factory database the per-user folder lacks (never one it has, which holds the
// user's data) and returns the folder, ending in a separator. Throws AppError naming the file and
// the folder: FileNotFound when the factory folder lacks one (nothing is copied then), CannotOpen
// when the folder cannot be made or filled; either way the folder is left as it was.
QString fillPerUserFolder(const QString &factoryFolder, const QString &perUserFolder);

// True when every database file is in the folder (any letter case) and the folder and the files
// may be written.
bool holdsWritableDatabases(const QString &folder, WritableTest writable = userMayWrite);

} // namespace hk
