#pragma once
// Paths of the program's files. Folders are joined explicitly (the program never changes its
// current directory), and file names are found without regard to letter case, since the
// program's own code spells "LINIFILE.MDB" as "linifile.Mdb" and Linux file systems care.

#include <QString>

namespace hk {

// True for "/" and "\": data-folder settings stored on other systems may use either.
bool endsWithSeparator(const QString &folder);
// The folder with one closing separator; an empty folder stays empty.
QString withTrailingSeparator(const QString &folder);
// folder + name with exactly one separator between them; an empty folder gives the name.
QString joinPath(const QString &folder, const QString &name);
// The existing file whose name matches the path's file name without regard to case, in the
// path's folder (taken as it is written); empty text when there is none.
QString findFileNoCase(const QString &path);
// What lies under a path, a link followed, as a look at it finds it without opening it: opening
// a pipe waits for its other end, for good.
enum class FileKind {
    Missing,      // nothing there
    Regular,      // a file (or a link to one): the only kind the program opens as a database
    Folder,
    Pipe,         // a named pipe (FIFO)
    Device,       // a character or block device (/dev/null)
    Socket,
    DanglingLink, // a link to nothing
};
FileKind fileKindOf(const QString &path);
// Where a link leads, as the link says it; empty for anything but a link.
QString linkTarget(const QString &path);

// True when both paths name one existing file, however they are spelled (letter case of the
// file name, a link, "..", a closing separator on the folder); false when either is missing.
bool isSameFile(const QString &first, const QString &second);

// A copy of a file is never more open than the file. Its new file is made readable and writable
// by its owner alone (never one already there, never through a link): the descriptor, or -1 with
// errno set (EEXIST when the name is taken). Once written it takes the permission bits of the file
// it copies (`like`), whatever the umask; false when they cannot be read or given.
int createOwnerOnlyFile(const QString &name);
bool takePermissionsOf(const QString &like, int descriptor);

} // namespace hk
