/*
 * Handles the search patterns typed into the customer window: * for any run, ? for one character,
 * # for one digit and [..] for a list or range of characters, with letters matched regardless of
 * case. SearchPattern turns a pattern into a SQL LIKE pattern that narrows the rows in the query.
 * Where LIKE cannot express a token exactly, the constructor puts a single _ there and sets the
 * flag that asks for exactMatch on every row LIKE returns. exactMatch walks the whole pattern
 * against the value, recursing at each star.
 */
#include "jobs/SearchPattern.h"

#include <QStringView>

namespace hk {

QString cleanSearchText(const QString &value)
{
    QString cleaned = value;
    for (QChar &c : cleaned) {
        // Each of these four characters becomes ?, so a typed quote, bar, bracket or hash matches
        // any single character instead of opening a list or asking for a digit.
        if (c == u'\'' || c == u'|' || c == u'[' || c == u'#')
            c = u'?';
    }
    return cleaned;
}

namespace {

// Position of the "]" that closes a list opened at `open`, or -1 when it stays open: an unclosed
// "[" is taken as itself.
qsizetype closingBracket(const QString &pattern, qsizetype open)
{
    qsizetype i = open + 1;
    if (i < pattern.size() && pattern[i] == u'!')
        ++i;
    // Example: in "[]a]" the first ] is a member, so the list is "]a" and it closes at index 3.
    if (i < pattern.size() && pattern[i] == u']') // "[]" or "[!]" lists a "]" first
        ++i;
    for (; i < pattern.size(); ++i) {
        if (pattern[i] == u']')
            return i;
    }
    return -1;
}

bool sameLetter(QChar a, QChar b)
{
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

bool inList(QStringView list, QChar c)
{
    bool negated = false;
    if (!list.isEmpty() && list.front() == u'!') {
        negated = true;
        list = list.mid(1);
    }
    bool found = false;
    for (qsizetype i = 0; i < list.size() && !found; ++i) {
        // A range needs a character on both sides of the dash, so in "a-" or "-z" the dash is a
        // plain member. Ranges compare case-folded, so [A-C] accepts "b".
        if (i + 2 < list.size() && list[i + 1] == u'-') {
            const QChar low = list[i].toCaseFolded();
            const QChar high = list[i + 2].toCaseFolded();
            const QChar folded = c.toCaseFolded();
            found = low <= folded && folded <= high;
            i += 2;
        } else {
            found = sameLetter(list[i], c);
        }
    }
    // A leading ! inverts the answer: [!0-9] accepts any character that is not a digit.
    return found != negated;
}

bool matchFrom(const QString &pattern, qsizetype p, const QString &value, qsizetype v)
{
    while (p < pattern.size()) {
        const QChar c = pattern[p];
        if (c == u'*') {
            while (p < pattern.size() && pattern[p] == u'*')
                ++p;
            if (p == pattern.size())
                return true;
            // The star tries every split of the rest of the value, shortest first and including
            // the empty end; "a*c" against "abbc" tries "c" against "bbc", then "bc", then "c",
            // which matches.
            for (qsizetype start = v; start <= value.size(); ++start) {
                if (matchFrom(pattern, p, value, start))
                    return true;
            }
            return false;
        }
        // Every token other than a star uses one character of the value, so a value shorter than
        // the pattern fails here.
        if (v == value.size())
            return false;
        if (c == u'?') {
            ++p;
        } else if (c == u'#') {
            if (!value[v].isDigit())
                return false;
            ++p;
        } else if (c == u'[' && closingBracket(pattern, p) >= 0) {
            const qsizetype close = closingBracket(pattern, p);
            if (!inList(QStringView(pattern).mid(p + 1, close - p - 1), value[v]))
                return false;
            p = close + 1;
        } else {
            if (!sameLetter(c, value[v]))
                return false;
            ++p;
        }
        ++v;
    }
    // The value must be used up: "ab" does not match "abc".
    return v == value.size();
}

} // namespace

SearchPattern::SearchPattern(const QString &pattern) : m_text(pattern)
{
    m_like.reserve(pattern.size() + 4);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'*') {
            m_like += u'%';
        } else if (c == u'?') {
            m_like += u'_';
        } else if (c == u'#') {
            m_like += u'_';
            m_needsCheck = true;
        } else if (c == u'[' && closingBracket(pattern, i) >= 0) {
            m_like += u'_';
            m_needsCheck = true;
            // The whole list becomes one _ because a list matches a single character, and i jumps
            // to the list's closing ].
            i = closingBracket(pattern, i);
        } else if (c.unicode() > 127 && c.toCaseFolded() != c.toUpper()) {
            // LIKE folds only ASCII letters; any other cased letter is left to the exact check.
            m_like += u'_';
            m_needsCheck = true;
        } else {
            // The escape character goes before a literal %, _ or itself so that LIKE reads it as
            // plain text.
            if (c == u'%' || c == u'_' || c == QChar(EscapeChar))
                m_like += QChar(EscapeChar);
            m_like += c;
        }
    }
}

bool SearchPattern::exactMatch(const QString &value) const
{
    return matchFrom(m_text, 0, value, 0);
}

} // namespace hk
