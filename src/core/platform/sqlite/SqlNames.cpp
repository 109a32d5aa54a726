/*
 * Checks and quotes table and field names before they are placed into SQL text, and builds the two
 * kinds of table name that come from data, checking each against a fixed pattern.
 */
#include "platform/sqlite/SqlNames.h"

#include "platform/files/AppError.h"

#include <QRegularExpression>

namespace hk::sqlname {

namespace {
[[noreturn]] void refuse(const QString &name)
{
    throw AppError(err::InvalidName, QStringLiteral("'%1' isn't a valid name.").arg(name));
}

bool matches(const QRegularExpression &pattern, const QString &text)
{
    return pattern.match(text).hasMatch();
}
} // namespace

bool isValid(const QString &name)
{
    // The length counts UTF-16 units, and the prefix is matched in any case, so "SQLITE_master" is
    // also refused.
    if (name.isEmpty() || name.size() > 64 || name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 32 || c == QLatin1Char('"') || c == QLatin1Char('[') || c == QLatin1Char(']')
            || c == QLatin1Char('`'))
            return false;
    }
    // The loop has already refused every character below 32, double quotes, square brackets and
    // backticks.
    return name.front() != QLatin1Char(' ');
}

QString quoted(const QString &name)
{
    if (!isValid(name))
        refuse(name);
    // No doubling of quotes is needed, because isValid has already refused any name that holds a
    // double quote.
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QString roomTableName(const QString &jobNumberText)
{
    const QString name = jobNumberText + QLatin1Char('L');
    // "25" gives "25L"; "" or "2 5" fails the pattern and throws.
    if (!isRoomTableName(name))
        refuse(name);
    return name;
}

bool isRoomTableName(const QString &name)
{
    // The pattern is anchored, so the whole name must match: one to ten digits, then L.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,10}L")));
    return matches(pattern, name);
}

QString cityTableName(const QString &code)
{
    const QString name = code + QStringLiteral("CITY");
    // The code must be two uppercase letters: "TX" passes, while "tx" gives "txCITY" and throws.
    if (!isCityTableName(name))
        refuse(name);
    return name;
}

bool isCityTableName(const QString &name)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[A-Z]{2}CITY")));
    return matches(pattern, name);
}

} // namespace hk::sqlname
