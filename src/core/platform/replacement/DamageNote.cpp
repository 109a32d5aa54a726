#include "platform/replacement/DamageNote.h"

#include "platform/files/DatabaseFiles.h"
#include "platform/files/NoteFile.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace hk {

namespace {

const QByteArray Mark = QByteArrayLiteral("damaged ");

// The note's identity, when the bytes are a note of the program's: its mark and one line.
std::optional<QByteArray> identityIn(const std::optional<QByteArray> &note)
{
    if (!note || !note->startsWith(Mark) || !note->endsWith('\n') || note->count('\n') != 1)
        return std::nullopt;
    return note->mid(Mark.size(), note->size() - Mark.size() - 1);
}

} // namespace

QByteArray damageIdentityOf(const QString &path)
{
    // The folder's device goes without saying beside the file, and another machine sharing the
    // folder sees another number for it.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return QByteArray::number(static_cast<qulonglong>(info.st_ino)) + ' ' + QByteArray::number(static_cast<qlonglong>(info.st_size))
           + ' ' + QByteArray::number(static_cast<qlonglong>(info.st_mtim.tv_sec)) + '.'
           + QByteArray::number(static_cast<qlonglong>(info.st_mtim.tv_nsec)) + ' '
           + QByteArray::number(static_cast<qlonglong>(info.st_ctim.tv_sec)) + '.'
           + QByteArray::number(static_cast<qlonglong>(info.st_ctim.tv_nsec));
}

QString damageNotePath(const QString &path)
{
    return path + QStringLiteral(".damaged");
}

std::optional<QByteArray> notedDamage(const QString &path)
{
    return identityIn(readNote(damageNotePath(path)));
}

void writeDamageNote(const QString &path, const QByteArray &identity)
{
    if (identity.isEmpty() || QFileInfo(path).fileName() != dbfile::jobs())
        return;
    struct stat file {};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0)
        return;
    writeNote(damageNotePath(path), Mark + identity + '\n', file.st_mode & 0666);
}

void removeDamageNote(const QString &path)
{
    // Only a note that reads as the program's: what else lies under the name is not its to remove.
    const QString note = damageNotePath(path);
    if (identityIn(readNote(note)))
        ::unlink(QFile::encodeName(note).constData());
}

} // namespace hk
