#pragma once
// Looking at and damaging database files from outside the database layer, as a failing disk or
// another program would.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace hk::test {

QByteArray fileBytes(const QString &file);
void writeFileBytes(const QString &file, const QByteArray &bytes);
// Bytes that are no database, the same for a seed: what a file overwritten by something else holds.
QByteArray randomBytes(qsizetype size, quint32 seed);
// The file change counter of the database header, which every committed write moves on.
std::uint32_t changeCounter(const QString &file);
// The file's inode: the same file, not a new one put in its place.
std::uint64_t fileIdentity(const QString &file);

// The pages of a table's or index's b-tree in tree order, from SQLite's dbstat; `pageType`
// "leaf", "internal" or "overflow" picks one kind.
QList<int> pagesOf(const QString &file, const QString &name, const QString &pageType = QString());
// Overwrites one page with rubbish.
void damagePage(const QString &file, int page);

// The files of a folder, sorted.
QStringList filesIn(const QString &folder);

} // namespace hk::test
