/*
 * Keeps, under one lock, each followed file's bytes as the disk holds them and the set of files
 * written since their last sync; the calls made around SQLite's file operations feed both. opened
 * and written record a file's bytes the first time it is seen, synced takes its present bytes as
 * on the disk, and deleted forgets it. cut puts every written file but one back to its recorded
 * bytes. start clears both, so it comes before a run's first call.
 */
#include "support/PowerCut.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <mutex>
#include <optional>

namespace hk::test::powercut {

namespace {

std::mutex g_lock;
QHash<QString, std::optional<QByteArray>> g_onDisk; // each file seen: its bytes on the disk; none when not there
QSet<QString> g_written;                            // the files written since their last sync

std::optional<QByteArray> bytesOf(const QString &file)
{
    QFile read(file);
    if (!read.open(QIODevice::ReadOnly))
        return std::nullopt;
    return read.readAll();
}

} // namespace

void start()
{
    const std::lock_guard lock(g_lock);
    g_onDisk.clear();
    g_written.clear();
}

void opened(const QString &file)
{
    const std::lock_guard lock(g_lock);
    if (!g_onDisk.contains(file))
        g_onDisk.insert(file, bytesOf(file));
}

void written(const QString &file)
{
    const std::lock_guard lock(g_lock);
    // The bytes are taken before the write lands, so a file first seen at a write keeps what it
    // held before it.
    if (!g_onDisk.contains(file))
        g_onDisk.insert(file, bytesOf(file));
    g_written.insert(file);
}

void synced(const QString &file)
{
    const std::lock_guard lock(g_lock);
    g_onDisk.insert(file, bytesOf(file));
    g_written.remove(file);
}

void deleted(const QString &file)
{
    const std::lock_guard lock(g_lock);
    g_onDisk.remove(file);
    g_written.remove(file);
}

void cut(const QString &writtenThrough)
{
    const std::lock_guard lock(g_lock);
    for (const QString &file : std::as_const(g_written)) {
        if (file == writtenThrough)
            continue;
        const std::optional<QByteArray> &onDisk = g_onDisk.value(file);
        // No bytes were on the disk when it was first seen, so a file created and never synced is
        // removed.
        if (!onDisk) {
            QFile::remove(file);
            continue;
        }
        // A file renamed or removed past SQLite since is not brought back.
        QFile write(file);
        if (!write.exists() || !write.open(QIODevice::WriteOnly | QIODevice::Truncate))
            continue;
        write.write(*onDisk);
    }
    // Emptied, so a second cut changes nothing until more writes are recorded.
    g_written.clear();
}

} // namespace hk::test::powercut
