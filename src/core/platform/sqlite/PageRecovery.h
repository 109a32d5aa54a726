#pragma once
// The rows of a damaged database read straight from its pages, for a repair. SQLite's own reading
// follows the pointers between pages wherever they lead: damage that points a page back at one
// already read repeats its rows without end. Here every page is read at most once, across all
// tables, so the reading always ends, and each row comes once.
//
// The bytes are read through the open connection (Database::fileBytes), under the lock of its
// read transaction, so the pages are those of one committed state of the file.

#include "platform/sqlite/Database.h"
#include "platform/sqlite/FieldValue.h"

#include <QList>
#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>

namespace hk {

class PageReader {
public:
    // Reads the file's header. Throws AppError(NotADatabase) when it names no usable page size.
    explicit PageReader(const Database &damaged);

    // The values of one row in the order of the table's columns (fewer when columns were added
    // to the table after the row was written).
    using RowVisitor = std::function<void(std::int64_t rowid, const QList<FieldValue> &values)>;

    // Hands over every row that can be read of the table whose tree starts at `rootPage`, in the
    // order of the tree. False when part of it could not be read: a page that is no page of a
    // table, one read before (by this tree or another), a row that runs out of its page or whose
    // overflow chain breaks.
    bool forEachRow(std::int64_t rootPage, const RowVisitor &row);

    int pageSize() const { return m_pageSize; }

private:
    QByteArray page(std::int64_t number) const;
    // A row's payload, its overflow pages followed; false when the chain breaks.
    bool payload(const QByteArray &page, int at, std::int64_t size, QByteArray &out);
    bool decodeRecord(const QByteArray &payload, QList<FieldValue> &values) const;

    const Database &m_db;
    int m_pageSize = 0;
    int m_usable = 0; // the page size less the bytes each page keeps aside
    std::int64_t m_pageCount = 0;
    int m_encoding = 1; // of texts: 1 UTF-8, 2 UTF-16le, 3 UTF-16be
    QSet<std::int64_t> m_read;
};

} // namespace hk
