#pragma once
// The job search's pattern text: what the user types, cleaned, and turned into a LIKE pattern that
// is bound as a parameter. The typed pattern syntax is the one users know from the job database: "*" any run,
// "?" any one character, "#" any digit, "[...]" a list or range ("[!...]" negated).

#include <QList>
#include <QString>

namespace hk::jobstore {

// Replaces every apostrophe, vertical bar, left square bracket and number sign by "?", one
// character for one, so a typed name can neither open a list nor ask for a digit, and every
// replaced character still matches itself.
QString cleanSearchText(const QString &value);

class SearchPattern {
public:
    explicit SearchPattern(const QString &pattern);

    const QString &text() const { return m_text; }
    // The LIKE pattern with "\" as its escape character. "#", lists and characters outside ASCII
    // become "_" (LIKE can neither ask for a digit nor fold those letters); exactMatch() then
    // decides. A character is a code point, so an emoji is one "_".
    const QString &likePattern() const { return m_like; }
    static constexpr char16_t EscapeChar = u'\\';
    // True when the LIKE pattern matches more than the typed pattern.
    bool needsExactCheck() const { return m_needsCheck; }
    // The typed pattern against a whole value, character by character (code points), letters
    // compared by their case folding.
    bool exactMatch(const QString &value) const;

private:
    QString m_text;
    QList<uint> m_codePoints; // of the text, which every value is matched against
    QString m_like;
    bool m_needsCheck = false;
};

} // namespace hk::jobstore