#include "platform/replacement/DamagedDatabase.h"

#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "platform/sqlite/SqliteStatement.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/replacement/DamageNote.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <cstdint>
#include <mutex>
#include <optional>

namespace hk {

bool isDamaged(const Database &db)
{
    try {
        if (db.integrityProblems().isEmpty()) {
            forgetDamage(db.path()); // a check that finds the file sound clears what was noted
            return false;
        }
        noteDamaged(db.path());
        return true;
    } catch (const AppError &error) {
        if (error.number() == err::NotADatabase)
            return true;
        throw;
    }
}

bool isDamaged(const QString &path)
{
    try {
        return isDamaged(Database::open(path, OpenMode::ReadOnly));
    } catch (const AppError &error) {
        if (error.number() == err::NotADatabase)
            return true;
        throw;
    }
}

namespace {

std::uint64_t bigEndian(const QByteArray &bytes, int at, int length)
{
    std::uint64_t value = 0;
    for (int i = 0; i < length; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

} // namespace

QString damageFound(const QString &path)
{
    const Database file = Database::openPages(path);
    const QByteArray header = file.fileBytes(0, 100);
    if (header.size() < 100 || !header.startsWith(QByteArray("SQLite format 3\0", 16)))
        return QStringLiteral("It does not begin as a database does: its first bytes were written over.");
    // The header's page count holds while the counter beside it is that of its last change.
    const std::uint64_t pageSize = bigEndian(header, 16, 2) == 1 ? 65536 : bigEndian(header, 16, 2);
    const std::uint64_t pages = header.mid(24, 4) == header.mid(92, 4) ? bigEndian(header, 28, 4) : 0;
    const std::uint64_t size = static_cast<std::uint64_t>(file.fileSize());
    if (pages * pageSize > size)
        return QStringLiteral("It is cut short: it ends after %1 KiB, where its header says %2 KiB.")
            .arg(size / 1024)
            .arg(pages * pageSize / 1024);
    return QStringLiteral("Its list of tables cannot be read.");
}

void refuseWritingIfDamaged(const Database &db)
{
    if (isDamaged(db))
        throw AppError(err::NotADatabase, damagedFileText(db.path()));
}

namespace {

// The files known damaged, by their canonical path: each file's identity when it was found so.
std::mutex g_lock;
QHash<QString, QByteArray> g_damaged;

QString keyOf(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

} // namespace

void noteDamaged(const QString &path)
{
    const QString key = keyOf(path);
    const QByteArray identity = damageIdentityOf(key);
    if (identity.isEmpty())
        return;
    {
        const std::lock_guard lock(g_lock);
        if (g_damaged.value(key) == identity)
            return; // noted already, beside the file too
        g_damaged.insert(key, identity);
    }
    writeDamageNote(key, identity);
}

void forgetDamage(const QString &path)
{
    const QString key = keyOf(path);
    {
        const std::lock_guard lock(g_lock);
        g_damaged.remove(key);
    }
    removeDamageNote(key);
}

namespace {
// Damage SQLite meets in any read is noted from the program's first statement on.
[[maybe_unused]] const bool g_listening = (listenForDamage(&noteDamaged), true);
} // namespace

bool knownDamaged(const QString &path)
{
    const QString key = keyOf(path);
    std::optional<QByteArray> noted;
    {
        const std::lock_guard lock(g_lock);
        if (const auto found = g_damaged.constFind(key); found != g_damaged.cend())
            noted = *found;
    }
    if (!noted)
        noted = notedDamage(key); // found by an earlier run
    if (!noted)
        return false;
    const QByteArray now = damageIdentityOf(key);
    if (!now.isEmpty() && *noted == now) {
        const std::lock_guard lock(g_lock);
        g_damaged.insert(key, now);
        return true;
    }
    {
        const std::lock_guard lock(g_lock);
        g_damaged.remove(key);
    }
    if (now.isEmpty())
        return false; // gone: what opens it says so
    // Changed since: checked again, which notes it again when still damaged and forgets it when
    // sound.
    try {
        return isDamaged(path);
    } catch (const AppError &) {
        return false; // held or unreadable: the write meets that itself
    }
}

void refuseWritingIfKnownDamaged(const QString &path)
{
    if (knownDamaged(path))
        throw AppError(err::NotADatabase, damagedFileText(path));
}

} // namespace hk
