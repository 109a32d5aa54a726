/*
 * Builds the letterhead label texts of a worksheet from the company settings, by control name.
 */
#include "engine/Letterhead.h"

#include <QStringList>

namespace hk::worksheets {

QString contactLine(const QString &phone, const QString &fax, const QString &email)
{
    QStringList parts;
    // Empty items are skipped and the rest joined by six spaces: phone and e-mail alone give
    // "Phone:  x      E-mail:  y".
    if (!phone.isEmpty())
        parts << QStringLiteral("Phone:  ") + phone;
    if (!fax.isEmpty())
        parts << QStringLiteral("Fax:  ") + fax;
    if (!email.isEmpty())
        parts << QStringLiteral("E-mail:  ") + email;
    return parts.join(QStringLiteral("      "));
}

ControlTexts letterhead(const CompanySettings &company)
{
    // City, state and zip form one line that keeps its comma and four spaces even when the parts
    // are empty.
    return {
        {QStringLiteral("lblCoName"), company.CoName},
        {QStringLiteral("lblCoAddress"), company.CoAddress},
        {QStringLiteral("lblCoCity"),
         company.CoCity + QStringLiteral(", ") + company.CoState + QStringLiteral("    ") + company.CoZip},
        {QStringLiteral("lblCoPhone"), contactLine(company.CoPhone, company.CoFax, company.CoEmail)},
        {QStringLiteral("lblCoLicense"), company.CoLicenseNumber},
    };
}

} // namespace hk::worksheets
