#include "jobstore/SearchPattern.h"

#include <QList>

namespace hk::jobstore {

QString cleanSearchText(const QString &value)
{
    QString cleaned = value;
    for (QChar &c : cleaned) {
        if (c == u'\'' || c == u'|' || c == u'[' || c == u'#')
            c = u'?';
    }
    return cleaned;
}

namespace {

// Patterns and values are compared character by character, a character being a code point: an
// emoji is one character, as it is to the database's LIKE.
using Chars = QList<uint>;

// Position of the "]" that closes a list opened at `open`, or -1 when it stays open: an unclosed
// "[" is taken as itself.
qsizetype closingBracket(const Chars &pattern, qsizetype open)
{
    qsizetype i = open + 1;
    if (i < pattern.size() && pattern[i] == u'!')
        ++i;
    if (i < pattern.size() && pattern[i] == u']') // "[]" or "[!]" lists a "]" first
        ++i;
    for (; i < pattern.size(); ++i) {
        if (pattern[i] == u']')
            return i;
    }
    return -1;
}

uint folded(uint c)
{
    return static_cast<uint>(QChar::toCaseFolded(static_cast<char32_t>(c)));
}

bool sameLetter(uint a, uint b)
{
    return a == b || folded(a) == folded(b);
}

bool inList(const Chars &pattern, qsizetype first, qsizetype end, uint c)
{
    bool negated = false;
    if (first < end && pattern[first] == u'!') {
        negated = true;
        ++first;
    }
    bool found = false;
    for (qsizetype i = first; i < end && !found; ++i) {
        if (i + 2 < end && pattern[i + 1] == u'-') {
            found = folded(pattern[i]) <= folded(c) && folded(c) <= folded(pattern[i + 2]);
            i += 2;
        } else {
            found = sameLetter(pattern[i], c);
        }
    }
    return found != negated;
}

bool matchFrom(const Chars &pattern, qsizetype p, const Chars &value, qsizetype v)
{
    while (p < pattern.size()) {
        const uint c = pattern[p];
        if (c == u'*') {
            while (p < pattern.size() && pattern[p] == u'*')
                ++p;
            if (p == pattern.size())
                return true;
            for (qsizetype start = v; start <= value.size(); ++start) {
                if (matchFrom(pattern, p, value, start))
                    return true;
            }
            return false;
        }
        if (v == value.size())
            return false;
        if (c == u'?') {
            ++p;
        } else if (c == u'#') {
            if (!QChar::isDigit(static_cast<char32_t>(value[v])))
                return false;
            ++p;
        } else if (c == u'[' && closingBracket(pattern, p) >= 0) {
            const qsizetype close = closingBracket(pattern, p);
            if (!inList(pattern, p + 1, close, value[v]))
                return false;
            p = close + 1;
        } else {
            if (!sameLetter(c, value[v]))
                return false;
            ++p;
        }
        ++v;
    }
    return v == value.size();
}

} // namespace

SearchPattern::SearchPattern(const QString &pattern) : m_text(pattern), m_codePoints(pattern.toUcs4())
{
    const Chars &chars = m_codePoints;
    m_like.reserve(pattern.size() + 4);
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const uint c = chars[i];
        if (c == u'*') {
            m_like += u'%';
        } else if (c == u'?') {
            m_like += u'_';
        } else if (c == u'#') {
            m_like += u'_';
            m_needsCheck = true;
        } else if (c == u'[' && closingBracket(chars, i) >= 0) {
            m_like += u'_';
            m_needsCheck = true;
            i = closingBracket(chars, i);
        } else if (c > 127) {
            // LIKE folds only ASCII letters, and a character outside ASCII may fold to another one
            // whose own upper case is not it (the capital sharp s to the small one), so the
            // exact check decides every such character.
            m_like += u'_';
            m_needsCheck = true;
        } else {
            if (c == u'%' || c == u'_' || c == EscapeChar)
                m_like += QChar(EscapeChar);
            m_like += QChar(static_cast<char16_t>(c));
        }
    }
}

bool SearchPattern::exactMatch(const QString &value) const
{
    return matchFrom(m_codePoints, 0, value.toUcs4(), 0);
}

} // namespace hk::jobstore