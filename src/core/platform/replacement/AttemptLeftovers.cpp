#include "platform/replacement/AttemptLeftovers.h"

#include "platform/files/AppError.h"
#include "platform/files/AttemptNames.h"
#include "platform/files/NoteFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace hk {

namespace {

// The note earlier versions wrote in the folder, which goes with it.
const QString NoteName = QStringLiteral("CHANGE.TXT");

// The names of what an attempt writes in its private folder: the database files it makes
// (PrivateFolder::filePath) with SQLite's journals beside them.
bool isAttemptFileName(const QString &name)
{
    static const QRegularExpression database(QStringLiteral("^[A-Za-z0-9_]+(\\.[A-Za-z0-9_]+)*\\.(db|mdb)(-journal|-wal|-shm|-mj[0-9A-Fa-f]+)?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    return name == NoteName || isNoteBeingWritten(name, NoteName) || database.match(name).hasMatch();
}

// A descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_descriptor; }
    bool valid() const { return m_descriptor >= 0; }

private:
    int m_descriptor;
};

// A folder opened as itself: a link under its name is not followed.
Descriptor openFolderAt(int parent, const char *name)
{
    return Descriptor(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// The temporary folder as the user names it, which may well be a link.
Descriptor openTemporaryFolder(const QString &path)
{
    return Descriptor(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// The names in an open folder, "." and ".." left out; nothing when it cannot be listed.
std::optional<QList<QByteArray>> namesIn(const Descriptor &folder)
{
    // The listing takes a descriptor of its own, which closedir closes.
    const int listed = ::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *listing = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!listing) {
        if (listed >= 0)
            ::close(listed);
        return std::nullopt;
    }
    QList<QByteArray> names;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(listing);
    return names;
}

bool ownedHere(const struct stat &info)
{
    return info.st_uid == ::geteuid();
}

// The files of an attempt's private folder, open as `folder`: a real folder of this user holding
// nothing but real files of this user under the names an attempt writes. Nothing for anything
// else, which is not the program's to remove: a link planted under such a name, a folder of
// another user, or one holding anything an attempt never writes.
std::optional<QList<QByteArray>> attemptFiles(const Descriptor &folder)
{
    struct stat info {};
    if (!folder.valid() || ::fstat(folder.get(), &info) != 0 || !S_ISDIR(info.st_mode) || !ownedHere(info))
        return std::nullopt;
    std::optional<QList<QByteArray>> names = namesIn(folder);
    if (!names)
        return std::nullopt;
    for (const QByteArray &name : *names) {
        struct stat file {};
        if (::fstatat(folder.get(), name.constData(), &file, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(file.st_mode)
            || !ownedHere(file) || !isAttemptFileName(QFile::decodeName(name)))
            return std::nullopt;
    }
    return names;
}

// Removes the private folder `name` in the folder open as `parent` when it holds only an attempt's
// files (attemptFiles), and the files first, each by its name in the folder as it was looked at:
// nothing is reached through a link, and the folder itself goes only when empty. False when the
// folder is left.
bool removeAttemptFolder(int parent, const QByteArray &name)
{
    const Descriptor folder = openFolderAt(parent, name.constData());
    const std::optional<QList<QByteArray>> files = attemptFiles(folder);
    if (!files)
        return false;
    for (const QByteArray &file : *files)
        ::unlinkat(folder.get(), file.constData(), 0);
    return ::unlinkat(parent, name.constData(), AT_REMOVEDIR) == 0;
}

// The dead attempts' folders of this machine whose names start with `prefix`, removed.
void removeDeadFolders(const QString &temporary, const QString &prefix)
{
    const Descriptor folder = openTemporaryFolder(temporary);
    // A listing of names alone, each tried by its start first: most temporary folders hold
    // nothing of the program's.
    const std::optional<QList<QByteArray>> names = folder.valid() ? namesIn(folder) : std::nullopt;
    for (const QByteArray &entry : names.value_or(QList<QByteArray>())) {
        const QString name = QFile::decodeName(entry);
        if (!name.startsWith(prefix))
            continue;
        const QRegularExpressionMatch match = privateFolderForm().match(name);
        if (!match.hasMatch() || !isDeadAttemptOfThisMachine(match.captured(2)))
            continue;
        removeAttemptFolder(folder.get(), entry);
    }
}

} // namespace

void removeDeadLeftovers()
{
    if (!QDir::tempPath().isEmpty())
        removeDeadFolders(QDir::tempPath(), QStringLiteral("hestwick-"));
}

QString PrivateFolder::namePrefix(const QString &kind)
{
    return QStringLiteral("hestwick-%1-").arg(kind);
}

PrivateFolder::PrivateFolder(const QString &kind, const QString &purpose)
{
    const auto refuse = [&](const QString &folder, const QString &why) {
        const QString text = QStringLiteral("No private folder for %1 can be made in the temporary folder %2 (%3).\r"
                                            "Make room there, or let the program write in it (or name another by "
                                            "TMPDIR), then try again.")
                                 .arg(purpose, QDir::toNativeSeparators(folder), why);
        throw AppError(err::CannotOpen, text, text);
    };
    // Qt names no folder when the one TMPDIR names is not there.
    if (QDir::tempPath().isEmpty())
        refuse(qEnvironmentVariable("TMPDIR"), QStringLiteral("there is no such folder"));
    const QString temporary = QDir::tempPath();
    const QString prefix = namePrefix(kind);
    removeDeadFolders(temporary, prefix);
    m_folder = std::make_unique<QTemporaryDir>(QDir(temporary).filePath(prefix + attemptMark() + QStringLiteral("-XXXXXX")));
    if (!m_folder->isValid())
        refuse(temporary, m_folder->errorString());
    // Removed as a dead attempt's would be, following no link, rather than by Qt's removal.
    m_folder->setAutoRemove(false);
}

PrivateFolder::~PrivateFolder()
{
    const QFileInfo folder(m_folder->path());
    const Descriptor parent = openTemporaryFolder(folder.absolutePath());
    if (parent.valid())
        removeAttemptFolder(parent.get(), QFile::encodeName(folder.fileName()));
}

QString PrivateFolder::filePath(const QString &name) const
{
    // Only what the cleanup knows for an attempt's (isAttemptFileName), or the folder would stay.
    Q_ASSERT(isAttemptFileName(name));
    return m_folder->filePath(name);
}

} // namespace hk
