/*
 * Reads, writes and damages SQLite database files directly on disk, outside any connection. The
 * raw byte helpers report open failures through test expectations and carry on with whatever bytes
 * they have. The header reads follow the SQLite file format: the change counter is a big-endian
 * word at bytes 24–27, and the page size is at bytes 16–17. pagesOf asks SQLite's dbstat table
 * which pages belong to a b-tree, and damagePage then overwrites one of those pages through the
 * byte helpers.
 */
#include "support/DatabaseFileTools.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace hk::test {

QByteArray fileBytes(const QString &file)
{
    QFile in(file);
    // A failed open is only an expectation, so the test goes on and the function returns empty
    // bytes.
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
    return in.readAll();
}

QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    // The generator is seeded, so the same seed and size always give the same bytes.
    QRandomGenerator random(seed);
    for (char &byte : bytes)
        byte = static_cast<char>(random.bounded(256));
    return bytes;
}

void writeFileBytes(const QString &file, const QByteArray &bytes)
{
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
    out.write(bytes);
}

std::uint32_t changeCounter(const QString &file)
{
    const QByteArray header = fileBytes(file).left(28);
    // A file shorter than the header, including a missing one that read as empty, gives 0.
    if (header.size() < 28)
        return 0;
    const auto byte = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(header[i])); };
    // The counter is stored big-endian, most significant byte first.
    return byte(24) << 24 | byte(25) << 16 | byte(26) << 8 | byte(27);
}

std::uint64_t fileIdentity(const QString &file)
{
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
    // Only the inode is compared, so a file deleted and replaced under the same name shows up as a
    // different identity.
    return static_cast<std::uint64_t>(info.st_ino);
}

QList<int> pagesOf(const QString &file, const QString &name, const QString &pageType)
{
    sqlite3 *db = nullptr;
    QList<int> pages;
    // The file is opened read-only, so looking at it never moves its change counter.
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        // An empty `pageType` makes the second condition true for every page. Ordering by path
        // gives the tree order.
        const char *sql = "SELECT pageno FROM dbstat WHERE name = ?1 AND (?2 = '' OR pagetype = ?2) ORDER BY path";
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
            const QByteArray table = name.toUtf8();
            const QByteArray type = pageType.toUtf8();
            // SQLITE_TRANSIENT makes SQLite take its own copy of the text, so the local byte
            // arrays may go.
            sqlite3_bind_text(statement, 1, table.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(statement, 2, type.constData(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(statement) == SQLITE_ROW)
                pages << sqlite3_column_int(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    // This is reached even when the open failed. SQLite still hands back a handle that must be
    // closed, and closing null does nothing.
    sqlite3_close(db);
    // A table that does not exist, or a failed prepare, leaves the list empty and is reported
    // here.
    EXPECT_FALSE(pages.isEmpty()) << "no pages for " << name.toStdString();
    return pages;
}

void damagePage(const QString &file, int page)
{
    QByteArray bytes = fileBytes(file);
    // The page size is read from header bytes 16–17, big-endian. The stored value 1 stands for
    // 65536, which does not fit in two bytes.
    const int pageSize = (static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17])) == 1
                             ? 65536
                             : (static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17]));
    // Pages are numbered from 1, so page 1 starts at byte 0.
    const qsizetype start = static_cast<qsizetype>(page - 1) * pageSize;
    ASSERT_LE(start + pageSize, bytes.size());
    // The fixed pattern never repeats a whole page, so the page can no longer pass as any valid
    // b-tree page.
    for (qsizetype i = 0; i < pageSize; ++i)
        bytes[start + i] = static_cast<char>(0xA5 ^ (i * 31));
    writeFileBytes(file, bytes);
}

QStringList filesIn(const QString &folder)
{
    // Hidden entries are listed too. Sorting gives a stable order for comparing folders.
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    return files;
}

} // namespace hk::test
