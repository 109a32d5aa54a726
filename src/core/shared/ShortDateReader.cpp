/*
 * Reads dates typed in the locale's short-date form. The constructor turns the locale's widened
 * pattern into a list of pieces. readWritten matches text against those pieces exactly, and read
 * tries that first, then falls back to readShortDate. A pattern with a piece this code does not
 * handle is left empty, which sends every text to the fallback.
 */
#include "shared/ShortDateReader.h"

#include "shared/NumberText.h"

namespace hk::num {

ShortDateReader::ShortDateReader(const QLocale &locale) : m_locale(locale)
{
    const QString pattern = widenedShortDatePattern(locale);
    // Walks the pattern in runs of one repeated character: "M/d/yyyy" becomes Month, '/', Day,
    // '/', Year, and each run is consumed whole by the step at the bottom of the loop.
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run) == c)
            ++run;
        if (c == QLatin1Char('d') && run <= 2)
            m_pattern.append({Part::Day, run == 2, {}});
        else if (c == QLatin1Char('M') && run <= 2)
            m_pattern.append({Part::Month, run == 2, {}});
        else if (c == QLatin1Char('M') && run == 3) {
            // The twelve short names are fetched once here, so readWritten compares against them
            // without asking the locale each time.
            m_pattern.append({Part::MonthName, false, {}});
            for (int month = 1; month <= 12; ++month)
                m_monthNames << locale.monthName(month, QLocale::ShortFormat);
        }
        else if (c == QLatin1Char('y') && run == 4)
            m_pattern.append({Part::Year, true, {}});
        else if (!c.isLetterOrNumber() && c != QLatin1Char('\'') && run == 1)
            m_pattern.append({Part::Separator, false, c});
        else {
            // Also reached by a two-digit year, a doubled separator or an apostrophe, each of
            // which discards what was built.
            m_pattern.clear(); // day or month names, quoted text: the locale reads them
            return;
        }
        i += run;
    }
}

// A date exactly as shortDate writes it: "d" and "M" without a leading zero, "dd", "MM" with
// one, "MMM" the short month name, four digits of year, the pattern's separators; nullopt for any
// other text.
std::optional<QDate> ShortDateReader::readWritten(QStringView text) const
{
    if (m_pattern.isEmpty())
        return std::nullopt;
    int day = 0, month = 0, year = 0;
    qsizetype at = 0;
    for (const Piece &piece : m_pattern) {
        if (piece.part == Part::Separator) {
            if (at >= text.size() || text.at(at) != piece.separator)
                return std::nullopt;
            ++at;
            continue;
        }
        if (piece.part == Part::MonthName) {
            month = 0;
            // Names are tried in month order, and the first one that starts the remaining text
            // wins.
            for (int m = 0; m < m_monthNames.size() && month == 0; ++m) {
                const QString &name = m_monthNames.at(m);
                if (!name.isEmpty() && text.mid(at).startsWith(name)) {
                    month = m + 1;
                    at += name.size();
                }
            }
            if (month == 0)
                return std::nullopt;
            continue;
        }
        qsizetype end = at;
        while (end < text.size() && end - at < 4 && text.at(end) >= QLatin1Char('0') && text.at(end) <= QLatin1Char('9'))
            ++end;
        const qsizetype digits = end - at;
        const bool leadingZero = digits > 0 && text.at(at) == QLatin1Char('0');
        // With pattern M/d/yyyy, "3/7/2024" fits. "3/07/2024" fails at the day, because the
        // one-letter form forbids a leading zero, and "03/7/2024" fails at the month for the same
        // reason. A two-letter piece needs exactly two digits.
        const bool fits = piece.part == Part::Year ? digits == 4 && !leadingZero
                          : piece.twoDigits        ? digits == 2
                                                   : digits >= 1 && digits <= 2 && !leadingZero;
        if (!fits)
            return std::nullopt;
        int value = 0;
        for (qsizetype k = at; k < end; ++k)
            value = value * 10 + (text.at(k).unicode() - u'0');
        (piece.part == Part::Day ? day : piece.part == Part::Month ? month : year) = value;
        at = end;
    }
    if (at != text.size())
        return std::nullopt;
    // Digits that fit can still name no date, such as 2/30/2024, which QDate reports as invalid.
    const QDate date(year, month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

std::optional<QDate> ShortDateReader::read(QStringView text)
{
    if (const std::optional<QDate> written = readWritten(text))
        return written;
    const QString other = text.toString();
    // The cache also keeps nullopt results, so a text that failed once is not handed to the locale
    // again.
    const auto known = m_read.constFind(other);
    if (known != m_read.constEnd())
        return *known;
    const std::optional<QDate> date = readShortDate(other, m_locale);
    m_read.insert(other, date);
    return date;
}

} // namespace hk::num
