/*
 * Joins an address line from only those parts that hold more than blanks.
 */
#include "shared/AddressText.h"

namespace hk {

bool holdsText(const QString &text)
{
    return !text.trimmed().isEmpty();
}

QString cityStateZip(const QString &city, const QString &state, const QString &zip)
{
    // For example, city "  ", state "TX" and ZIP "75001" give "TX    75001" with no leading comma.
    QString line = holdsText(city) ? city : QString();
    if (holdsText(state))
        line += (line.isEmpty() ? QString() : QStringLiteral(", ")) + state;
    if (holdsText(zip))
        line += (line.isEmpty() ? QString() : QStringLiteral("    ")) + zip;
    return line;
}

} // namespace hk
