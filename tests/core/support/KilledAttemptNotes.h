#pragma once
// What a replacement killed before it could say what it did leaves beside its file, planted as
// the program writes it (KilledAttemptNote.h), by a process of this machine that has ended.

#include "platform/replacement/KilledAttemptNote.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace hk::test {

// A process number no process has: above the largest Linux hands out.
inline constexpr const char *DeadProcess = "99999999";

// The note's path beside `database` of a dead attempt of this machine.
QString deadAttemptNotePath(const QString &database, std::uint32_t number = 0x1f2e3d4c);

// Writes the note of a dead `kind` attempt about `database` at `stage`, whose copy is `copy`
// (beside it, as it is now) made by it or found, of the file as it held `before`. Returns its path.
QString plantKilledAttemptNote(const QString &database, const QString &kind, const QString &copy, bool made,
                               ChangeNoteText::Stage stage, const QByteArray &before);

// The notes of any attempt beside `database`.
QStringList notesBeside(const QString &database);

} // namespace hk::test
