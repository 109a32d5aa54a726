#pragma once
// A database file that fails its integrity check is written by nothing but its repair: a write
// into it could spread the damage, and the dated copy the repair keeps would no longer be the
// file as it was found.

#include <QString>
#include <QStringList>

namespace hk {

class Database;

// Whether the file fails its integrity check, or cannot be read as a database at all; what is
// found is noted (noteDamaged), or forgotten when the file is sound. Throws AppError when it cannot
// be opened (missing, held by another program).
bool isDamaged(const QString &path);
bool isDamaged(const Database &db);

// What a look at the bytes of a file SQLite cannot read as a database finds: "It is cut short: it
// ends after 160 KiB, where its header says 312 KiB.", its header written over, or its list of
// tables unreadable. Throws AppError when the file cannot be opened.
QString damageFound(const QString &path);

// Throws AppError(NotADatabase) with damagedFileText (ErrorExplanation.h) when the open file is damaged; call it in
// the write's transaction, before the first write.
void refuseWritingIfDamaged(const Database &db);

// Damage known in use. Wherever SQLite finds a file damaged (any read, the start's check), the
// database layer notes it here, with the file's identity then (inode, size, times), and beside the
// job database for later runs (DamageNote.h). The file stays known as damaged
// while that identity holds; once it changes (its repair wrote it, a sound copy was put in its
// place, another program wrote it), the next question checks it again and goes by what the check
// finds. A check that finds the file sound (isDamaged, a repair's) forgets it.
void noteDamaged(const QString &path);
void forgetDamage(const QString &path);
// Whether the file was found damaged, in this run or an earlier one, and is still so. Costs a look
// at the file and its note.
bool knownDamaged(const QString &path);
// Throws AppError(NotADatabase) with damagedFileText (ErrorExplanation.h) when the file is known damaged: for a routine
// that is about to write into it, before it opens a transaction.
void refuseWritingIfKnownDamaged(const QString &path);

} // namespace hk
