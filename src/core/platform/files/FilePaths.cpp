/*
 * Path helpers over Qt and POSIX. They join folders written with either separator, find a file by
 * its name without regard to case, and classify what lies under a path by stat without opening it.
 * They also compare two paths by file identity and make owner-only files for copies. isSameFile
 * builds on findFileNoCase and joinPath on withTrailingSeparator. createOwnerOnlyFile, then
 * writing, then takePermissionsOf on the same descriptor is the order the header describes.
 */
#include "platform/files/FilePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace hk {

bool endsWithSeparator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'));
}

QString withTrailingSeparator(const QString &folder)
{
    if (folder.isEmpty() || endsWithSeparator(folder))
        return folder;
    return folder + QLatin1Char('/');
}

QString joinPath(const QString &folder, const QString &name)
{
    QString tail = name;
    // Every leading separator of the name is dropped: joinPath("/d", "//x") gives "/d/x", and
    // joinPath("", "/etc") gives "etc".
    while (endsWithSeparator(tail.left(1)))
        tail.remove(0, 1);
    return withTrailingSeparator(folder) + tail;
}

QString findFileNoCase(const QString &path)
{
    const QFileInfo info(path);
    // The exact spelling is tried first, which avoids listing the folder; isFile also accepts a
    // link to a file.
    if (info.isFile())
        return path;
    const QDir folder = info.dir();
    if (!folder.exists())
        return {};
    const QString wanted = info.fileName();
    // Hidden is included so that names starting with a dot are found. When several names differ
    // only in case, the first one in the listing wins.
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    return {};
}

FileKind fileKindOf(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // stat follows links, so its failure covers both nothing and a link to nothing; lstat tells
    // the two apart.
    if (::stat(name.constData(), &info) != 0)
        return ::lstat(name.constData(), &info) == 0 && S_ISLNK(info.st_mode) ? FileKind::DanglingLink : FileKind::Missing;
    if (S_ISREG(info.st_mode))
        return FileKind::Regular;
    if (S_ISDIR(info.st_mode))
        return FileKind::Folder;
    if (S_ISFIFO(info.st_mode))
        return FileKind::Pipe;
    if (S_ISSOCK(info.st_mode))
        return FileKind::Socket;
    // Whatever is none of the kinds tested above, a character or block device among them, is
    // reported as Device.
    return FileKind::Device;
}

QString linkTarget(const QString &path)
{
    return QFileInfo(path).symLinkTarget();
}

bool isSameFile(const QString &first, const QString &second)
{
    const QString a = findFileNoCase(first);
    const QString b = findFileNoCase(second);
    if (a.isEmpty() || b.isEmpty())
        return false;
    std::error_code error;
    // Compares the files' identity on disk. An error, for example a file that vanished after it
    // was found, gives false.
    const bool same = std::filesystem::equivalent(QFile::encodeName(a).toStdString(), QFile::encodeName(b).toStdString(), error);
    return !error && same;
}

int createOwnerOnlyFile(const QString &name)
{
    // O_EXCL with O_NOFOLLOW fails on any name that already exists, a link included. The 0600 mode
    // is further narrowed by the umask.
    return ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

bool takePermissionsOf(const QString &like, int descriptor)
{
    struct stat file {};
    // Only the nine rwx bits are copied, so set-id and sticky bits never pass. fchmod is not
    // affected by the umask.
    return ::stat(QFile::encodeName(like).constData(), &file) == 0 && ::fchmod(descriptor, file.st_mode & 0777) == 0;
}

} // namespace hk
