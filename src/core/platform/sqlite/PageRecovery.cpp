/*
 * Walks SQLite table B-trees straight from the file's bytes. The constructor reads the page size,
 * the reserved bytes and the text encoding from the 100-byte header, and page() fetches whole
 * pages. forEachRow walks interior and leaf pages depth first, payload() gathers a cell's bytes
 * across overflow pages, and decodeRecord() turns the record format into FieldValues. m_read is
 * shared by forEachRow and payload for the reader's whole life, so each page, whether tree or
 * overflow, is taken once across every table walked with the same reader; a second visit counts as
 * damage and is not followed.
 */
#include "platform/sqlite/PageRecovery.h"

#include "platform/files/AppError.h"

#include <QStringDecoder>
#include <bit>
#include <cstring>

namespace hk {

namespace {

constexpr unsigned char InteriorTablePage = 0x05;
constexpr unsigned char LeafTablePage = 0x0d;
constexpr int FileHeaderSize = 100; // before page 1's own header

// Reads `length` bytes at `at` as one unsigned big-endian number; the caller must keep those bytes
// within the array.
std::uint64_t bigEndian(const QByteArray &bytes, qsizetype at, int length)
{
    std::uint64_t value = 0;
    for (int i = 0; i < length; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// A variable-length integer at `at`, at most nine bytes and never past `end`; false when it runs
// out of its bytes.
bool varint(const QByteArray &bytes, qsizetype &at, qsizetype end, std::int64_t &value)
{
    // Seven bits come from each byte, with the high bit meaning more follow, except a ninth byte,
    // which gives all eight: 0x81 0x00 reads as 128, and a lone 0x05 as 5.
    std::uint64_t result = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= end)
            return false;
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        if (i == 8) {
            result = result << 8 | byte;
            break;
        }
        result = result << 7 | (byte & 0x7f);
        if (!(byte & 0x80))
            break;
    }
    value = static_cast<std::int64_t>(result);
    return true;
}

// The length of a value of a record's serial type; -1 for a type no record holds.
qsizetype valueLength(std::int64_t type)
{
    static constexpr qsizetype Fixed[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type >= 0 && type < 10)
        return Fixed[type];
    // Types 10 and 11 hold no value, so a record that names one is refused.
    if (type < 12)
        return -1;
    // From 12 up the length is (type - 12) / 2, with even types blobs and odd ones texts: type 19
    // holds 3 bytes of text and type 18 holds 3 bytes of blob.
    return static_cast<qsizetype>((type - 12) / 2);
}

} // namespace

PageReader::PageReader(const Database &damaged) : m_db(damaged)
{
    const QByteArray header = m_db.fileBytes(0, FileHeaderSize);
    const auto notADatabase = [&] {
        return AppError(err::NotADatabase, QStringLiteral("'%1' has no readable header.").arg(m_db.path()));
    };
    if (header.size() < FileHeaderSize)
        throw notADatabase();
    // The page size is stored in two bytes, and the value 1 stands for 65536, which two bytes
    // cannot hold; anything not a power of two of at least 512 is refused.
    const auto size = static_cast<int>(bigEndian(header, 16, 2));
    m_pageSize = size == 1 ? 65536 : size;
    if (m_pageSize < 512 || !std::has_single_bit(static_cast<unsigned>(m_pageSize)))
        throw notADatabase();
    // The byte at offset 20 is what each page keeps aside at its end; cells and overflow data are
    // read only within the remaining usable bytes.
    m_usable = m_pageSize - static_cast<unsigned char>(header[20]);
    if (m_usable < 480)
        throw notADatabase();
    const auto encoding = static_cast<int>(bigEndian(header, 56, 4));
    // An unknown encoding is read as UTF-8 instead of being refused, so the texts still come out.
    m_encoding = encoding >= 1 && encoding <= 3 ? encoding : 1;
    // A partial page at the end of the file is not counted, so page() refuses it.
    m_pageCount = m_db.fileSize() / m_pageSize;
}

QByteArray PageReader::page(std::int64_t number) const
{
    if (number < 1 || number > m_pageCount)
        return {};
    // Pages number from 1, and a read cut short yields an empty array, which callers take as a
    // broken page.
    QByteArray bytes = m_db.fileBytes((number - 1) * m_pageSize, m_pageSize);
    return bytes.size() == m_pageSize ? bytes : QByteArray();
}

bool PageReader::payload(const QByteArray &leaf, int at, std::int64_t size, QByteArray &out)
{
    // How much of a payload lies on the leaf itself, the rest on its overflow pages.
    const std::int64_t most = m_usable - 35;
    // With 4096 usable bytes, most is 4061 and least is 489; a 5000-byte payload keeps 489 + (4511
    // % 4092) = 908 bytes here and 4092 on one overflow page, which begins with 4 bytes giving the
    // next page's number.
    std::int64_t local = size;
    if (size > most) {
        const std::int64_t least = (static_cast<std::int64_t>(m_usable) - 12) * 32 / 255 - 23;
        const std::int64_t fitted = least + (size - least) % (m_usable - 4);
        local = fitted <= most ? fitted : least;
    }
    // The local part, plus the 4-byte number of the first overflow page when there is one, must
    // end within the usable area.
    if (at + local > m_usable || (local < size && at + local + 4 > m_usable))
        return false;
    out = leaf.mid(at, static_cast<qsizetype>(local));
    std::int64_t next = local < size ? static_cast<std::int64_t>(bigEndian(leaf, at + local, 4)) : 0;
    while (out.size() < size) {
        // A page already read by any tree or chain breaks the chain here, so a loop in the chain
        // cannot repeat.
        if (m_read.contains(next))
            return false;
        const QByteArray overflow = page(next);
        if (overflow.isEmpty())
            return false;
        m_read.insert(next);
        const qsizetype take = static_cast<qsizetype>(std::min<std::int64_t>(m_usable - 4, size - out.size()));
        out += overflow.mid(4, take);
        // Each overflow page's first four bytes name the next one; a number of 0 or past the file
        // makes page() return empty and ends the read as broken.
        next = static_cast<std::int64_t>(bigEndian(overflow, 0, 4));
    }
    return true;
}

bool PageReader::decodeRecord(const QByteArray &record, QList<FieldValue> &values) const
{
    qsizetype at = 0;
    std::int64_t headerSize = 0;
    // The header size counts its own varint, so it must be at least the bytes read so far and no
    // larger than the record.
    if (!varint(record, at, record.size(), headerSize) || headerSize < at || headerSize > record.size())
        return false;
    QList<std::int64_t> types;
    while (at < headerSize) {
        std::int64_t type = 0;
        if (!varint(record, at, headerSize, type) || valueLength(type) < 0)
            return false;
        types << type;
    }
    if (at != headerSize)
        return false;
    qsizetype body = at;
    for (const std::int64_t type : types) {
        const qsizetype length = valueLength(type);
        // Checked before any read, so a body that runs short refuses the whole record instead of
        // reading past its end.
        if (length > record.size() - body)
            return false;
        switch (type) {
        case 0:
            values << FieldValue::null();
            break;
        case 1: case 2: case 3: case 4: case 5: case 6: {
            // Two's complement of the value's own width.
            const std::uint64_t raw = bigEndian(record, body, static_cast<int>(length));
            // Sign extension by shifting: for a 3-byte 0xFFFFFF, unused is 40, and shifting left
            // then arithmetically right gives -1.
            const int unused = 64 - static_cast<int>(length) * 8;
            values << FieldValue(static_cast<long long>(static_cast<std::int64_t>(raw << unused) >> unused));
            break;
        }
        case 7: {
            const std::uint64_t raw = bigEndian(record, body, 8);
            double real = 0;
            // The eight bytes are copied bit for bit into a double, the stored IEEE form having
            // been gathered in big-endian order.
            std::memcpy(&real, &raw, sizeof real);
            values << FieldValue(real);
            break;
        }
        case 8:
        case 9:
            // Types 8 and 9 store no bytes and stand for the integers 0 and 1.
            values << FieldValue(static_cast<long long>(type - 8));
            break;
        default: {
            const QByteArray bytes = record.mid(body, length);
            // UTF-16 texts are decoded in the header's byte order, while blobs are always read as
            // UTF-8.
            if (type % 2 == 0 || m_encoding == 1) {
                values << FieldValue(QString::fromUtf8(bytes)); // a blob is read as a text, as any reader does
            } else {
                QStringDecoder decode(m_encoding == 2 ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
                values << FieldValue(QString(decode(bytes)));
            }
            break;
        }
        }
        body += length;
    }
    return true;
}

bool PageReader::forEachRow(std::int64_t rootPage, const RowVisitor &row)
{
    bool whole = true;
    // Pages still to read, the next one last; an explicit list, so a deep tree cannot exhaust
    // the stack.
    QList<std::int64_t> pending{rootPage};
    while (!pending.isEmpty()) {
        // Taking the last entry gives a depth-first walk; children are pushed in reverse below, so
        // the leftmost is read next and rows come in the tree's left-to-right order.
        const std::int64_t number = pending.takeLast();
        if (m_read.contains(number)) {
            whole = false;
            continue;
        }
        const QByteArray bytes = page(number);
        if (bytes.isEmpty()) {
            whole = false;
            continue;
        }
        m_read.insert(number);
        // Page 1 starts with the 100-byte file header, so its page header comes after it, while
        // cell offsets stay relative to the page's start.
        const int start = number == 1 ? FileHeaderSize : 0;
        const auto type = static_cast<unsigned char>(bytes[start]);
        // An interior page's header carries 4 more bytes, the right-most child's page number.
        const int headerSize = type == InteriorTablePage ? 12 : 8;
        const auto cells = static_cast<int>(bigEndian(bytes, start + 3, 2));
        // Anything but a table page, or a cell-pointer array overrunning the usable area, drops
        // the whole page.
        if ((type != InteriorTablePage && type != LeafTablePage) || start + headerSize + 2 * cells > m_usable) {
            whole = false;
            continue;
        }
        QList<std::int64_t> children;
        for (int cell = 0; cell < cells; ++cell) {
            qsizetype at = static_cast<qsizetype>(bigEndian(bytes, start + headerSize + 2 * cell, 2));
            // A cell must lie after the cell-pointer array and within the usable area; a bad one
            // is skipped and the rest of the page is still read.
            if (at < start + headerSize + 2 * cells || at >= m_usable) {
                whole = false;
                continue;
            }
            if (type == InteriorTablePage) {
                if (at + 4 > m_usable) {
                    whole = false;
                    continue;
                }
                // An interior cell starts with its left child's page number; the key after it is
                // not needed.
                children << static_cast<std::int64_t>(bigEndian(bytes, at, 4));
                continue;
            }
            std::int64_t size = 0, rowid = 0;
            QByteArray record;
            QList<FieldValue> values;
            // A leaf cell holds the payload size, then the rowid, then the payload, and a failure
            // in any part skips only that row.
            if (!varint(bytes, at, m_usable, size) || !varint(bytes, at, m_usable, rowid) || size < 0
                || !payload(bytes, static_cast<int>(at), size, record) || !decodeRecord(record, values)) {
                whole = false;
                continue;
            }
            row(rowid, values);
        }
        if (type == InteriorTablePage)
            children << static_cast<std::int64_t>(bigEndian(bytes, start + 8, 4));
        for (auto child = children.crbegin(); child != children.crend(); ++child)
            pending << *child;
    }
    return whole;
}

} // namespace hk
