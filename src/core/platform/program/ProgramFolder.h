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

// Where the program works and why. A portable folder whose databases cannot all be written is
// never left silently: the user is told which folder the program works in from then on and
// why, and a read-only database file in a folder that may be written is not copied away without
// the user's word (StartUp's settleProgramFolder says and asks; this decides, and copies nothing).
enum class FolderReason {
    Executable,     // the executable's folder holds the databases and all may be written
    Installed,      // no databases beside the executable: the per-user folder, as always
    FolderReadOnly, // the executable's folder holds them but cannot be written: the per-user folder
    FileReadOnly,   // the folder may be written but a database file not: the user decides
};
struct FolderChoice {
    FolderReason reason = FolderReason::Executable;
    QString readOnly; // the folder or the first database file that cannot be written
};
FolderChoice chooseProgramFolder(const QString &executableFolder, WritableTest writable = userMayWrite);

// The per-user folder's note of the portable folder it stands in for and why ("FOLDER.TXT": the
// folder on the first line, the reason's word on the second), so that the user is told once per
// change, not at every start. Reading a folder without a note gives Executable and no folder.
struct StandInNote {
    QString executableFolder;
    FolderReason reason = FolderReason::Executable;
    bool operator==(const StandInNote &) const = default;
};
StandInNote readStandInNote(const QString &perUserFolder);
// Writes the note (or removes it for Executable); a note that cannot be written only means the
// user is told again at the next start.
void writeStandInNote(const QString &perUserFolder, const StandInNote &note);

// The folder, ending in a separator: the executable's folder when it holds writable databases,
// else the per-user folder, filled (what the user's Yes to a read-only file gives). Throws
// AppError as fillPerUserFolder does.
QString resolveProgramFolder(const QString &executableFolder, const QString &perUserFolder,
                             WritableTest writable = userMayWrite);
// This run's per-user folder: QStandardPaths::AppDataLocation.
QString perUserFolderOfRun();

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
