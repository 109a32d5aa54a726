#include "platform/program/CheckedFiles.h"

#include "platform/program/FactoryLayout.h"
#include "platform/files/FilePaths.h"
#include "platform/files/NoteFile.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace hk {

namespace {

// Which file it is, its size and times, and the layout the program expects of it: a file written
// in any way since (its times move on), or put in its place, or a program expecting another
// layout of it, gives another stamp. Empty when the file cannot be looked at.
QString stampOf(const QString &path, const QByteArray &schema)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    if (!schema.isEmpty())
        return QStringLiteral("%1:%2:%3:schema-%4")
            .arg(factory::layoutStamp(QFileInfo(path).fileName()))
            .arg(info.st_dev)
            .arg(info.st_ino)
            .arg(QString::fromLatin1(schema.toHex()));
    return QStringLiteral("%1:%2:%3:%4:%5.%6:%7.%8")
        .arg(factory::layoutStamp(QFileInfo(path).fileName()))
        .arg(info.st_dev)
        .arg(info.st_ino)
        .arg(info.st_size)
        .arg(info.st_mtim.tv_sec)
        .arg(info.st_mtim.tv_nsec)
        .arg(info.st_ctim.tv_sec)
        .arg(info.st_ctim.tv_nsec);
}

QString keyOf(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

// The file and its factory copy as they lie: never the stamp of a sound file. Empty when either
// cannot be looked at.
QString unusableStamp(const QString &path, const QString &factoryCopy)
{
    const QString file = stampOf(path, {});
    const QString factory = stampOf(factoryCopy, {});
    if (file.isEmpty() || factory.isEmpty())
        return {};
    return QStringLiteral("unusable-factory:%1;%2").arg(factory, file);
}

} // namespace

CheckedFiles::CheckedFiles(const QString &programFolder) : m_note(joinPath(programFolder, noteName()))
{
    // Whatever else lies under the name, larger than a note or not a file of its own, counts as
    // no stamps: every file is checked again, and the next note written replaces it.
    const std::optional<QByteArray> note = readNote(m_note);
    if (!note)
        return;
    for (const QByteArray &line : note->split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        if (tab > 0)
            m_stamps.insert(QString::fromUtf8(line.mid(tab + 1)), QString::fromUtf8(line.left(tab)));
    }
}

bool CheckedFiles::unchangedSinceSound(const QString &path, const QByteArray &schema) const
{
    return holds(path, stampOf(path, schema));
}

void CheckedFiles::noteSound(const QString &path, const QByteArray &schema)
{
    note(path, stampOf(path, schema));
}

bool CheckedFiles::unusableFactoryNoted(const QString &path, const QString &factoryCopy) const
{
    return holds(path, unusableStamp(path, factoryCopy));
}

void CheckedFiles::noteUnusableFactory(const QString &path, const QString &factoryCopy)
{
    note(path, unusableStamp(path, factoryCopy));
}

bool CheckedFiles::holds(const QString &path, const QString &stamp) const
{
    return !stamp.isEmpty() && m_stamps.value(keyOf(path)) == stamp;
}

void CheckedFiles::note(const QString &path, const QString &stamp)
{
    if (stamp.isEmpty() || holds(path, stamp))
        return;
    m_stamps.insert(keyOf(path), stamp);
    write(keyOf(path));
}

void CheckedFiles::forget(const QString &path)
{
    if (m_stamps.remove(keyOf(path)) > 0)
        write();
}

void CheckedFiles::write(const QString &first) const
{
    // The file just found sound first, then the others as long as the note stays one that is
    // read; a file gone (a data folder left) is forgotten.
    const auto line = [&](const QString &file) { return m_stamps.value(file).toUtf8() + '\t' + file.toUtf8() + '\n'; };
    QByteArray lines = first.isEmpty() ? QByteArray() : line(first);
    for (auto it = m_stamps.cbegin(); it != m_stamps.cend(); ++it) {
        if (it.key() == first || !QFileInfo::exists(it.key()))
            continue;
        const QByteArray more = line(it.key());
        if (lines.size() + more.size() <= MostNoteBytes)
            lines += more;
    }
    writeNote(m_note, lines);
}

} // namespace hk
