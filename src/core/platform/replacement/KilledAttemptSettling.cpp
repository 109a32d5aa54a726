#include "platform/replacement/KilledAttemptSettling.h"

#include "platform/files/AppError.h"
#include "platform/files/AttemptNames.h"
#include "platform/sqlite/Database.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/replacement/DatedCopy.h"
#include "platform/files/FilePaths.h"
#include "platform/replacement/KilledAttemptNote.h"
#include "platform/files/NoteFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace hk {

namespace {

// What each kind of change did to a file, as its killed attempt is told.
QString whatWasDone(const QString &kind, const QString &file)
{
    const QString name = QDir::toNativeSeparators(file);
    if (kind == QLatin1String("conversion"))
        return QStringLiteral("The job database %1 was brought to this version's layout").arg(name);
    if (kind == QLatin1String("mending"))
        return QStringLiteral("The job database %1 was given what this version needs again").arg(name);
    if (kind == QLatin1String("rebuild"))
        return QStringLiteral("The database %1 was rebuilt from its factory copy").arg(name);
    if (kind == QLatin1String("repair"))
        return QStringLiteral("The database %1 was repaired").arg(name);
    if (kind == QLatin1String("restore"))
        return QStringLiteral("The database %1 was given the factory defaults again").arg(name);
    return QStringLiteral("The database %1 was changed").arg(name);
}

class Folder {
public:
    explicit Folder(const QString &path)
        : m_path(path), m_descriptor(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
    }
    ~Folder()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;
    bool valid() const { return m_descriptor >= 0; }
    int get() const { return m_descriptor; }
    QString filePath(const QString &name) const { return QDir(m_path).filePath(name); }

private:
    QString m_path;
    int m_descriptor;
};

std::optional<struct stat> lookAt(const Folder &folder, const QString &name)
{
    struct stat info {};
    if (::fstatat(folder.get(), QFile::encodeName(name).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return info;
}

bool ownRegularFile(const std::optional<struct stat> &info)
{
    return info && S_ISREG(info->st_mode) && info->st_uid == ::geteuid();
}

// The copy the attempt noted, as it made or found it: still the very file (one link, this user's).
bool stillTheAttemptsCopy(const Folder &folder, const ChangeNoteText &note)
{
    const std::optional<struct stat> info = lookAt(folder, note.copy);
    return ownRegularFile(info) && info->st_nlink == 1
           && regularFileMark(folder.get(), QFile::encodeName(note.copy)) == note.copyMark;
}

// Whether the file holds the bytes it held as the write began (a journal gives back whole
// 512-byte sectors: zeros may follow to the next one); nothing when it cannot be read now. Read
// as a regular file only, through no link, never waiting.
std::optional<bool> holdsItsBytesOfBefore(const Folder &folder, const QString &name, const ChangeNoteText &note)
{
    const int file = ::openat(folder.get(), QFile::encodeName(name).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    struct stat info {};
    std::optional<bool> same;
    const qint64 padded = (note.sizeBefore + 511) / 512 * 512;
    if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        same = std::nullopt;
    } else if (info.st_size != note.sizeBefore && info.st_size != padded) {
        same = false;
    } else {
        QCryptographicHash digest(QCryptographicHash::Sha256);
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        qint64 at = 0;
        bool zerosAfter = true;
        same = true;
        while (true) {
            const ssize_t read = ::read(file, chunk.data(), static_cast<size_t>(chunk.size()));
            if (read < 0 && errno == EINTR)
                continue;
            if (read < 0) {
                same = std::nullopt;
                break;
            }
            if (read == 0)
                break;
            const qint64 before = std::min<qint64>(read, std::max<qint64>(0, note.sizeBefore - at));
            digest.addData(QByteArrayView(chunk.constData(), before));
            for (qint64 i = before; i < read; ++i)
                zerosAfter = zerosAfter && chunk[i] == '\0';
            at += read;
        }
        if (same)
            same = at >= note.sizeBefore && zerosAfter && digest.result() == note.digestBefore;
    }
    ::close(file);
    return same;
}

enum class Outcome {
    Told,    // what `told` says
    Nothing, // nothing to tell: the note goes
    Later,   // the file cannot be looked at now: the note stays
};

Outcome settle(const Folder &folder, const QString &database, const ChangeNoteText &note, QString &told)
{
    const QString name = QFileInfo(database).fileName();
    if (note.database.compare(name, Qt::CaseInsensitive) != 0 || !isDatedCopyName(database, note.copy))
        return Outcome::Nothing;
    const std::optional<struct stat> file = lookAt(folder, name);
    if (!file || !S_ISREG(file->st_mode))
        return Outcome::Later;
    const bool ownCopy = stillTheAttemptsCopy(folder, note);
    const auto dropCopy = [&] {
        if (ownCopy && note.copyMade)
            ::unlinkat(folder.get(), QFile::encodeName(note.copy).constData(), 0);
        return Outcome::Nothing;
    };
    const auto tell = [&] {
        if (!ownCopy)
            return Outcome::Nothing; // no copy to name as the file as it was
        told = whatWasDone(note.kind, database)
               + QStringLiteral(" by a run of the program that was stopped before it could say so.\rThe file as it "
                                "was is kept as %1.")
                     .arg(QDir::toNativeSeparators(folder.filePath(note.copy)));
        return Outcome::Told;
    };
    if (note.stage == ChangeNoteText::Stage::Done)
        return tell();
    // A write cut short left its journal: SQLite plays it back first, as the next open would.
    if (ownRegularFile(lookAt(folder, name + QStringLiteral("-journal")))) {
        try {
            Database::playBackJournal(database);
        } catch (const AppError &) {
            return Outcome::Later;
        }
    }
    const std::optional<bool> unchanged = holdsItsBytesOfBefore(folder, name, note);
    if (!unchanged)
        return Outcome::Later;
    if (*unchanged)
        return dropCopy(); // the copy holds nothing the file does not
    // Changed since the copy by someone else, when this attempt never began to write: its copy
    // holds no state of the file anyone was told of, so it goes as an unchanged file's does.
    return note.stage == ChangeNoteText::Stage::Writing ? tell() : dropCopy();
}

} // namespace

void settleKilledAttempts(const QStringList &files, const std::function<void(const QString &, const QString &)> &tell)
{
    QSet<QString> settled;
    for (const QString &given : files) {
        QString database = findFileNoCase(given);
        if (database.isEmpty())
            database = given;
        const QFileInfo info(database);
        const QString name = info.fileName();
        if (!dbfile::all().contains(name, Qt::CaseInsensitive))
            continue; // a note is the program's word about its own files only
        const Folder folder(info.absolutePath());
        if (!folder.valid())
            continue;
        struct stat folderInfo {};
        ::fstat(folder.get(), &folderInfo);
        const QString key = QStringLiteral("%1:%2:%3").arg(folderInfo.st_dev).arg(folderInfo.st_ino).arg(name.toUpper());
        if (settled.contains(key))
            continue;
        settled.insert(key);
        const QStringList names = QDir(info.absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
        // Attempts killed one after another may name one copy: the change it holds the file before
        // is told once.
        QSet<QString> toldCopies;
        for (const QString &entry : names) {
            bool beingWritten = false;
            const std::optional<QString> mark = changeNoteMark(entry, name, &beingWritten);
            if (!mark || !isDeadAttemptOfThisMachine(*mark) || !ownRegularFile(lookAt(folder, entry)))
                continue;
            const QByteArray noteName = QFile::encodeName(entry);
            QString told;
            Outcome outcome = Outcome::Nothing;
            if (!beingWritten) {
                const std::optional<QByteArray> bytes = readNoteAt(folder.get(), noteName);
                if (!bytes)
                    continue;
                const std::optional<ChangeNoteText> note = readChangeNote(*bytes);
                if (note)
                    outcome = settle(folder, database, *note, told);
                if (outcome == Outcome::Told && toldCopies.contains(note->copy.toUpper()))
                    outcome = Outcome::Nothing;
                if (outcome == Outcome::Told)
                    toldCopies.insert(note->copy.toUpper());
            }
            if (outcome == Outcome::Later)
                continue;
            if (outcome == Outcome::Told)
                tell(database, told);
            ::unlinkat(folder.get(), noteName.constData(), 0);
        }
    }
}

} // namespace hk
