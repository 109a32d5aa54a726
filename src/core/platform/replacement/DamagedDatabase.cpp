#include "platform/replacement/DamagedDatabase.h"

#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "platform/sqlite/SqliteStatement.h"
#include "platform/files/ErrorExplanation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cstdint>
#include <mutex>
#include <optional>
#include <sys/stat.h>

namespace hk {

bool isDamaged(const Database &db)
{
    try {
        if (db.integrityProblems().isEmpty())
            return false;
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

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
    bool operator==(const FileIdentity &other) const
    {
        return device == other.device && inode == other.inode && size == other.size
               && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec
               && changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

std::optional<FileIdentity> identityOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

// The files known damaged, by their canonical path.
std::mutex g_lock;
QHash<QString, FileIdentity> g_damaged;

QString keyOf(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

} // namespace

void noteDamaged(const QString &path)
{
    const std::optional<FileIdentity> identity = identityOf(path);
    if (!identity)
        return;
    const QString key = keyOf(path);
    const std::lock_guard lock(g_lock);
    g_damaged.insert(key, *identity);
}

namespace {
// Damage SQLite meets in any read is noted from the program's first statement on.
[[maybe_unused]] const bool g_listening = (listenForDamage(&noteDamaged), true);
} // namespace

bool knownDamaged(const QString &path)
{
    {
        const std::lock_guard lock(g_lock);
        if (g_damaged.isEmpty())
            return false;
    }
    const QString key = keyOf(path);
    const std::optional<FileIdentity> now = identityOf(path);
    {
        const std::lock_guard lock(g_lock);
        const auto noted = g_damaged.constFind(key);
        if (noted == g_damaged.cend())
            return false;
        if (now && *noted == *now)
            return true;
        g_damaged.remove(key);
    }
    if (!now)
        return false; // gone: what opens it says so
    // Changed since: checked again, and noted again when still damaged.
    try {
        if (!isDamaged(path))
            return false;
    } catch (const AppError &) {
        return false; // held or unreadable: the write meets that itself
    }
    noteDamaged(path);
    return true;
}

void refuseWritingIfKnownDamaged(const QString &path)
{
    if (knownDamaged(path))
        throw AppError(err::NotADatabase, damagedFileText(path));
}

} // namespace hk
