/*
 * Packs texts as UTF-8, end to end, into one growing buffer and hands out views into it by number.
 * add reserves three bytes for each UTF-16 unit. It copies an all-ASCII text byte for byte, passes
 * any other text to writeUtf8, and then records where the text ends. at finds a text's start from
 * the end of the one before it.
 */
#include "platform/sqlite/Utf8Texts.h"

#include <QStringEncoder>
#include <cstring>

namespace hk {

char *writeUtf8(char *out, const QString &text, QStringEncoder &encoder)
{
    // Most texts of a job are ASCII, whose UTF-8 is its own bytes.
    const QChar *units = text.constData();
    const qsizetype size = text.size();
    qsizetype ascii = 0;
    while (ascii < size && units[ascii].unicode() < 0x80)
        ++ascii;
    // Every unit is below 0x80, so the bytes are the units themselves and no encoder call is made.
    if (ascii == size) {
        for (qsizetype i = 0; i < size; ++i)
            out[i] = static_cast<char>(units[i].unicode());
        return out + size;
    }
    char *const start = out;
    out = encoder.appendToBuffer(out, text);
    // On an encoder error the whole text is written again from its start by toUtf8. The encoder's
    // state is then cleared for the next text.
    if (encoder.hasError()) {
        const QByteArray own = text.toUtf8();
        std::memcpy(start, own.constData(), static_cast<size_t>(own.size()));
        out = start + own.size();
        encoder.resetState();
    }
    return out;
}

void Utf8Texts::clear()
{
    // The buffer keeps its size; later adds write over the old bytes.
    m_used = 0;
    m_ends.clear();
}

void Utf8Texts::reserve(int texts, qsizetype bytes)
{
    m_ends.reserve(static_cast<size_t>(texts));
    if (bytes > m_bytes.size())
        m_bytes.resize(bytes);
}

int Utf8Texts::add(const QString &text)
{
    // Three bytes for each UTF-16 unit is room for any text: with 100 bytes used and a 10-unit
    // text, 130 bytes are needed. Growth doubles the buffer and adds 4096, so an empty buffer
    // first takes 4096.
    const qsizetype needed = m_used + text.size() * 3;
    if (needed > m_bytes.size())
        m_bytes.resize(std::max(needed, m_bytes.size() * 2 + 4096));
    char *const base = m_bytes.data();
    char *out = base + m_used;
    // Most texts of a job are ASCII, whose UTF-8 is its own bytes.
    const QChar *units = text.constData();
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size && units[i].unicode() < 0x80) {
        out[i] = static_cast<char>(units[i].unicode());
        ++i;
    }
    if (i < size) {
        static thread_local QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        // writeUtf8 starts again at this text's first byte and writes over the ASCII prefix
        // already copied.
        out = writeUtf8(out, text, encoder);
    } else {
        out += size;
    }
    m_used = out - base;
    m_ends.push_back(m_used);
    return static_cast<int>(m_ends.size()) - 1;
}

QByteArrayView Utf8Texts::at(int number) const
{
    const auto n = static_cast<size_t>(number);
    // Text 0 begins at 0, and every other text begins where the one before it ends. With ends 2
    // and 5, text 1 is 3 bytes long, starting at offset 2.
    const qsizetype begin = n == 0 ? 0 : m_ends[n - 1];
    return QByteArrayView(m_bytes.constData() + begin, m_ends[n] - begin);
}

} // namespace hk
