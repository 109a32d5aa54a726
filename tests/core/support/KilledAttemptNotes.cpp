/*
 * Plants and finds the notes that a replacement attempt leaves beside a database file, written in
 * the program's own note format. deadAttemptNotePath gives each note a name that marks a process
 * that has ended. plantKilledAttemptNote fills the note with the names, the copy's mark and the
 * size and SHA-256 digest of the old bytes, and writes it at that path. notesBeside lists the
 * names that changeNoteMark recognizes in the file's folder.
 */
#include "support/KilledAttemptNotes.h"

#include "support/DatabaseFileTools.h"

#include "platform/replacement/AttemptLeftovers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>

namespace hk::test {

QString deadAttemptNotePath(const QString &database, std::uint32_t number)
{
    const QFileInfo file(database);
    // Keeps every '-' field of this machine's attempt mark but the last, which becomes
    // DeadProcess; a mark "a-b-123" becomes "a-b-99999999".
    const QString mark = attemptMark().section(QLatin1Char('-'), 0, -2) + QLatin1Char('-') + QLatin1String(DeadProcess);
    return file.dir().filePath(changeNoteName(file.fileName(), mark, number));
}

QString plantKilledAttemptNote(const QString &database, const QString &kind, const QString &copy, bool made,
                               ChangeNoteText::Stage stage, const QByteArray &before)
{
    ChangeNoteText note;
    note.kind = kind;
    note.database = QFileInfo(database).fileName();
    note.copy = QFileInfo(copy).fileName();
    note.copyMade = made;
    // When regularFileMark gives no mark for the copy, the note carries an empty FileMark.
    note.copyMark = regularFileMark(AT_FDCWD, QFile::encodeName(copy)).value_or(FileMark{});
    note.stage = stage;
    note.sizeBefore = before.size();
    note.digestBefore = QCryptographicHash::hash(before, QCryptographicHash::Sha256);
    // Uses the default number, so every note planted for one database has the same path.
    const QString path = deadAttemptNotePath(database);
    writeFileBytes(path, changeNoteBytes(note));
    return path;
}

QStringList notesBeside(const QString &database)
{
    QStringList notes;
    const QFileInfo file(database);
    // Hidden and System are asked for, so a note is not skipped for being a dot file or not a
    // regular file.
    for (const QString &name : file.dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System))
        if (changeNoteMark(name, file.fileName()))
            notes << name;
    return notes;
}

} // namespace hk::test
