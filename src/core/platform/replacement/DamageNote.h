#pragma once
// Damage found in the job database is known to later runs too (and to the other machines of a
// shared data folder): a note beside the file ("LPROJECTS.MDB.damaged") holds what identified the
// file when it was found damaged (its inode, size and times). The note is read and written as the
// program's small notes are (NoteFile.h) and is as private as the file. It speaks of the file only
// while that identity holds: once the file is written (its repair) or another is put in its place
// (a sound copy), the file is checked again. Any other file found damaged gets no note: a settings
// or design-data file is checked by every write into it and by the next start, and a copy or a
// file of an attempt's private folder is the program's own work of the run that met it.

#include <QByteArray>
#include <QString>
#include <optional>

namespace hk {

// What identifies the file as it lies now; empty when it cannot be looked at.
QByteArray damageIdentityOf(const QString &path);

// The identity the note beside the file holds; none when there is no note of the program's there.
std::optional<QByteArray> notedDamage(const QString &path);

// Notes the identity beside the file, when it is a job database; a note that cannot be written
// leaves the damage known to this run alone.
void writeDamageNote(const QString &path, const QByteArray &identity);

// Removes the note beside the file, when one of the program's lies there.
void removeDamageNote(const QString &path);

// "LPROJECTS.MDB.damaged": the note's name beside the file.
QString damageNotePath(const QString &path);

} // namespace hk
