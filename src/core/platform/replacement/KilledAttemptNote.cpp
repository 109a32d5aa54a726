/*
 * Writes and reads a small text note kept beside a database while it is being changed, so a later
 * run can tell what a killed change had reached. The note names the kind of change, the file, its
 * kept copy (with the copy's device, inode, size and change time, to know it again), a stage, and
 * the size and SHA-256 of the file as it was. A ChangeNote is driven in order: copyKept writes it
 * at stage Copied, writeBegins moves it to Writing, and writeDone to Done. Its destructor removes
 * the note it wrote. readChangeNote accepts only bytes laid out exactly as changeNoteBytes writes
 * them.
 */
#include "platform/replacement/KilledAttemptNote.h"

#include "platform/files/AttemptNames.h"
#include "platform/sqlite/Database.h"
#include "platform/files/NoteFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hk {

namespace {

// readChangeNote turns away any note whose first line differs from this.
const QByteArray FirstLine = "hestwick change note 1";
const QString NoteMark = QStringLiteral(".change-");

// Percent-encoding keeps a name with spaces or line breaks on one line of the note.
QByteArray encoded(const QString &value)
{
    return value.toUtf8().toPercentEncoding();
}

// A field as the program encodes it, and nothing else: no byte is taken that the encoding would
// not have written.
std::optional<QString> decoded(const QByteArray &field)
{
    // The round trip rejects any field the encoder would not have written: "%41" decodes to "A",
    // but encoded("A") is "A", so it fails, as does an empty value.
    const QByteArray bytes = QByteArray::fromPercentEncoding(field);
    const QString value = QString::fromUtf8(bytes);
    if (value.isEmpty() || encoded(value) != field)
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> number(const QByteArray &field)
{
    bool read = false;
    const qlonglong value = field.toLongLong(&read);
    // Comparing with the number written back rejects a leading zero or sign: "007" reads as 7, but
    // 7 writes as "7".
    if (!read || value < 0 || QByteArray::number(value) != field)
        return std::nullopt;
    return value;
}

std::optional<std::uint64_t> unsignedNumber(const QByteArray &field)
{
    bool read = false;
    const qulonglong value = field.toULongLong(&read);
    // Same round trip as number(), without the check against negatives.
    if (!read || QByteArray::number(value) != field)
        return std::nullopt;
    return value;
}

const char *stageName(ChangeNoteText::Stage stage)
{
    switch (stage) {
    case ChangeNoteText::Stage::Copied:
        return "copied";
    case ChangeNoteText::Stage::Writing:
        return "writing";
    case ChangeNoteText::Stage::Done:
        return "done";
    }
    return "";
}

// The value of the line "<key> <value>", nothing when the line is another.
std::optional<QByteArray> field(const QByteArray &line, const char *key)
{
    const QByteArray start = QByteArray(key) + ' ';
    if (!line.startsWith(start))
        return std::nullopt;
    return line.mid(start.size());
}

std::optional<QString> decodedField(const QByteArray &line, const char *key)
{
    const std::optional<QByteArray> value = field(line, key);
    return value ? decoded(*value) : std::nullopt;
}

std::optional<FileMark> markOf(const QByteArray &value)
{
    // Four numbers, in the order changeNoteBytes writes them: device, inode, size, change time.
    const QList<QByteArray> parts = value.split(' ');
    if (parts.size() != 4)
        return std::nullopt;
    const auto device = unsignedNumber(parts[0]);
    const auto inode = unsignedNumber(parts[1]);
    const auto size = number(parts[2]);
    const auto changed = number(parts[3]);
    if (!device || !inode || !size || !changed)
        return std::nullopt;
    return FileMark{*device, *inode, *size, *changed};
}

std::optional<FileMark> markOfStat(const struct stat &info)
{
    // Only a regular file has a mark; a directory, pipe or device gives none.
    if (!S_ISREG(info.st_mode))
        return std::nullopt;
    // The change time is counted in nanoseconds: 3 s and 5 ns give 3000000005.
    return FileMark{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                    static_cast<std::int64_t>(info.st_size),
                    std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

} // namespace

QByteArray changeNoteBytes(const ChangeNoteText &note)
{
    const FileMark &mark = note.copyMark;
    // Eight lines in a fixed order, each ending in a newline: the exact form readChangeNote
    // checks.
    QByteArray bytes = FirstLine + '\n';
    bytes += "kind " + encoded(note.kind) + '\n';
    bytes += "file " + encoded(note.database) + '\n';
    bytes += "copy " + encoded(note.copy) + '\n';
    bytes += QByteArray("made ") + (note.copyMade ? "yes" : "no") + '\n';
    bytes += "copy-file " + QByteArray::number(qulonglong(mark.device)) + ' ' + QByteArray::number(qulonglong(mark.inode))
             + ' ' + QByteArray::number(qlonglong(mark.size)) + ' ' + QByteArray::number(qlonglong(mark.changed)) + '\n';
    bytes += QByteArray("stage ") + stageName(note.stage) + '\n';
    bytes += "before " + QByteArray::number(qlonglong(note.sizeBefore)) + ' ' + note.digestBefore.toHex() + '\n';
    return bytes;
}

std::optional<ChangeNoteText> readChangeNote(const QByteArray &bytes)
{
    // A note cut off before its final newline is refused. Once that newline is dropped, it must
    // split into exactly eight lines.
    if (!bytes.endsWith('\n'))
        return std::nullopt;
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    if (lines.size() != 8 || lines[0] != FirstLine)
        return std::nullopt;
    ChangeNoteText note;
    // A kind may hold only lowercase letters.
    static const QRegularExpression kindForm(QStringLiteral("^[a-z]+$"));
    const auto kind = decodedField(lines[1], "kind");
    const auto file = decodedField(lines[2], "file");
    const auto copy = decodedField(lines[3], "copy");
    const auto made = field(lines[4], "made");
    const std::optional<QByteArray> markField = field(lines[5], "copy-file");
    const auto mark = markField ? markOf(*markField) : std::nullopt;
    const auto stage = field(lines[6], "stage");
    if (!kind || !kindForm.match(*kind).hasMatch() || !file || !copy || !made || (*made != "yes" && *made != "no")
        || !mark || !stage)
        return std::nullopt;
    note.kind = *kind;
    note.database = *file;
    note.copy = *copy;
    note.copyMade = *made == "yes";
    note.copyMark = *mark;
    if (*stage == stageName(ChangeNoteText::Stage::Copied))
        note.stage = ChangeNoteText::Stage::Copied;
    else if (*stage == stageName(ChangeNoteText::Stage::Writing))
        note.stage = ChangeNoteText::Stage::Writing;
    else if (*stage == stageName(ChangeNoteText::Stage::Done))
        note.stage = ChangeNoteText::Stage::Done;
    else
        return std::nullopt;
    const QList<QByteArray> before = field(lines[7], "before").value_or(QByteArray()).split(' ');
    // 64 hex digits are the 32 bytes of a SHA-256 digest.
    static const QRegularExpression digestForm(QStringLiteral("^[0-9a-f]{64}$"));
    const auto size = before.size() == 2 ? number(before[0]) : std::nullopt;
    if (!size || !digestForm.match(QString::fromLatin1(before[1])).hasMatch())
        return std::nullopt;
    note.sizeBefore = *size;
    note.digestBefore = QByteArray::fromHex(before[1]);
    // A name in the file's folder, no path.
    for (const QString &name : {note.database, note.copy})
        if (name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String(".."))
            return std::nullopt;
    return note;
}

QString changeNoteName(const QString &database, const QString &mark, std::uint32_t number)
{
    return database + NoteMark + mark + QStringLiteral("-%1").arg(number, 8, 16, QLatin1Char('0'));
}

std::optional<QString> changeNoteMark(const QString &name, const QString &database, bool *beingWritten)
{
    // The file's name is matched without regard to case.
    if (!name.startsWith(database + NoteMark, Qt::CaseInsensitive))
        return std::nullopt;
    // The mark must end in "-" and digits. A ".new-" suffix with six characters marks a note still
    // being written, which is reported through beingWritten.
    static const QRegularExpression form(QStringLiteral("^(.+-\\d+)-[0-9a-f]{8}(\\.new-[A-Za-z0-9]{6})?$"));
    const QRegularExpressionMatch match = form.match(name.mid(database.size() + NoteMark.size()));
    if (!match.hasMatch())
        return std::nullopt;
    if (beingWritten)
        *beingWritten = match.hasCaptured(2);
    return match.captured(1);
}

std::optional<FileMark> regularFileMark(int folder, const QByteArray &name)
{
    struct stat info {};
    // AT_SYMLINK_NOFOLLOW marks the name itself, so a link never takes on its target's mark.
    if (::fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return markOfStat(info);
}

ChangeNote::ChangeNote(const QString &database, const QString &kind)
{
    const QFileInfo file(database);
    // The note lies in the file's own folder. The random number keeps the names of separate notes
    // apart.
    m_path = file.dir().filePath(changeNoteName(file.fileName(), attemptMark(), QRandomGenerator::global()->generate()));
    m_text.kind = kind;
    m_text.database = file.fileName();
    // As private as the file it is about: it names the file's copy.
    struct stat info {};
    if (::stat(QFile::encodeName(database).constData(), &info) == 0)
        m_permissions = info.st_mode & 0666;
}

ChangeNote::~ChangeNote()
{
    // Only a note this object wrote is removed. A note from a run that was killed stays behind to
    // be read.
    if (m_written)
        ::unlink(QFile::encodeName(m_path).constData());
}

void ChangeNote::copyKept(const QString &copy, bool made, const Database &file)
{
    const QFileInfo info(copy);
    // The copy's name is looked up relative to its opened folder.
    const int folder = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::optional<FileMark> mark = folder >= 0 ? regularFileMark(folder, QFile::encodeName(info.fileName())) : std::nullopt;
    if (folder >= 0)
        ::close(folder);
    if (!mark)
        return; // a copy that cannot be known again is not the note's to name
    m_text.copy = info.fileName();
    m_text.copyMade = made;
    m_text.copyMark = *mark;
    m_text.stage = ChangeNoteText::Stage::Copied;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    try {
        const qint64 size = file.fileSize();
        // The file is hashed in 1 MiB pieces: a 2.5 MiB file takes three reads, the last of 0.5
        // MiB.
        constexpr int Chunk = 1 << 20;
        for (qint64 at = 0; at < size; at += Chunk)
            digest.addData(file.fileBytes(at, static_cast<int>(std::min<qint64>(Chunk, size - at))));
        m_text.sizeBefore = size;
    } catch (const std::exception &) {
        // With the copy unnamed, writeBegins does nothing, so writeDone also does nothing, because
        // the stage never becomes Writing.
        m_text.copy.clear(); // a file that cannot be read whole is not noted: its copy stays unnamed
        return;
    }
    m_text.digestBefore = digest.result();
    write();
}

void ChangeNote::writeBegins()
{
    // No note is written about a change whose copy could not be named.
    if (m_text.copy.isEmpty())
        return;
    m_text.stage = ChangeNoteText::Stage::Writing;
    write();
}

void ChangeNote::writeDone()
{
    // Done follows only Writing, so a change that never began writing is never marked finished.
    if (m_text.stage != ChangeNoteText::Stage::Writing)
        return;
    m_text.stage = ChangeNoteText::Stage::Done;
    write();
}

void ChangeNote::write()
{
    if (writeNote(m_path, changeNoteBytes(m_text), m_permissions)) {
        // m_written tells the destructor that there is a note to remove.
        m_written = true;
    } else if (m_written) {
        // A note of an earlier step would say less than is so (that nothing was written): none is
        // better, and leaves the copy unnamed.
        ::unlink(QFile::encodeName(m_path).constData());
        m_written = false;
    }
}

} // namespace hk
