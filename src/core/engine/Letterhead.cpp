/*
 * Builds the company letterhead from the company settings: the name, address and license as they
 * stand, the city line from cityStateZip and the contact line from contactLine.
 */
#include "engine/Letterhead.h"

#include "shared/AddressText.h"

#include <QStringList>

namespace hk::engine {

QString contactLine(const QString &phone, const QString &fax, const QString &email)
{
    QStringList parts;
    if (!phone.isEmpty())
        parts << QStringLiteral("Phone:  ") + phone;
    if (!fax.isEmpty())
        parts << QStringLiteral("Fax:  ") + fax;
    if (!email.isEmpty())
        parts << QStringLiteral("E-mail:  ") + email;
    // Phone and e-mail filled with no fax gives "Phone:  X      E-mail:  Y"; with nothing filled
    // the result is empty.
    return parts.join(QStringLiteral("      "));
}

LetterheadLines letterhead(const CompanySettings &company)
{
    return {company.CoName, company.CoAddress,
            cityStateZip(company.CoCity, company.CoState, company.CoZip),
            contactLine(company.CoPhone, company.CoFax, company.CoEmail), company.CoLicenseNumber};
}

} // namespace hk::engine
