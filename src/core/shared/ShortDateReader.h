#pragma once
// Reading the short dates of many jobs at once (a list of every job sorted by date): the same
// dates num::readShortDate gives, without the locale's parser for each. The locale's pattern is
// taken apart once; a date as num::shortDate writes it is read directly (digits, the pattern's separators, short month names), and any other text once
// through num::readShortDate, its date kept for the texts
// that follow.

#include <QDate>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace hk::num {

// The locale's short date pattern with every year field widened to four digits: what shortDate
// writes and readShortDate reads first (NumberText.cpp).
QString widenedShortDatePattern(const QLocale &locale);

class ShortDateReader {
public:
    explicit ShortDateReader(const QLocale &locale = QLocale());
    std::optional<QDate> read(QStringView text);

private:
    enum class Part { Day, Month, MonthName, Year, Separator };
    struct Piece {
        Part part;
        bool twoDigits = false; // "dd", "MM": always two digits
        QChar separator;
    };
    std::optional<QDate> readWritten(QStringView text) const;

    QLocale m_locale;
    QList<Piece> m_pattern; // empty: the pattern has day names or quoted text, read by the locale
    QStringList m_monthNames; // "MMM": the locale's short month names, January first
    QHash<QString, std::optional<QDate>> m_read;
};

} // namespace hk::num
