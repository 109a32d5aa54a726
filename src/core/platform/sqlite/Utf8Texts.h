#pragma once
// Texts encoded as UTF-8 one after another into one buffer, which SQLite reads in place when they
// are bound: a save binds some 3,500 of them, and one buffer spares an allocation for each.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

class QStringEncoder;

namespace hk {

// Writes the text's UTF-8 at `out`, which has room for three bytes a UTF-16 unit; returns the end.
// A lone surrogate is written as QString::toUtf8 writes it, as texts have always been stored.
char *writeUtf8(char *out, const QString &text, QStringEncoder &encoder);

class Utf8Texts {
public:
    void clear();
    // Room for that many texts of that many bytes in all, taken at once.
    void reserve(int texts, qsizetype bytes);
    // Adds the text; its number, from 0 in the order added.
    int add(const QString &text);
    // The bytes of the text of that number: valid until the next add or clear.
    QByteArrayView at(int number) const;
    int count() const { return static_cast<int>(m_ends.size()); }

private:
    QByteArray m_bytes;
    qsizetype m_used = 0;
    std::vector<qsizetype> m_ends; // where each text ends; the next begins there
};

} // namespace hk
