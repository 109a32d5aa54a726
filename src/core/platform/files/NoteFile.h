#pragma once
// The program's small notes of its own: the files the start found sound (CHECKED.TXT), the folder
// it was told to work in (FOLDER.TXT), the change an attempt is about to make (beside its file),
// the damage met in the job database (LPROJECTS.MDB.damaged). A note
// is read with a bound and only as a plain file under its own name, so whatever else lies there (a
// huge file, a link, a device or pipe) is no note and costs no more than looking at it. It is
// written as a new file beside the name that then takes the name, so a reader finds the old note
// or the new one whole, and a link under the name is replaced, never written through.

#include <QByteArray>
#include <QString>
#include <optional>

namespace hk {

// The most a note holds: every note is a few lines.
constexpr qint64 MostNoteBytes = 64 * 1024;

// The note's bytes; nothing when there is none, or what lies under the name is larger than `most`
// or not a plain file (a link is not followed).
std::optional<QByteArray> readNote(const QString &path, qint64 most = MostNoteBytes);
// The same of the note `name` in the folder open as the descriptor `folder`.
std::optional<QByteArray> readNoteAt(int folder, const QByteArray &name, qint64 most = MostNoteBytes);

// Writes the note as a new file in its folder ("CHECKED.TXT.new-Ab12Cd"), on the disk, then gives
// it the note's name; false when it could not (the new file is removed again). The new file takes
// `permissions` less the umask: a note of a file the user keeps private is as private.
bool writeNote(const QString &path, const QByteArray &bytes, unsigned permissions = 0666);

// True for the name of the note `noteName` still being written (what a writer killed leaves).
bool isNoteBeingWritten(const QString &name, const QString &noteName);

} // namespace hk
