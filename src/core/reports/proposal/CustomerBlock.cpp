/*
 * Builds the customer block from a job header, open or saved, and derives the address lines the
 * customer pages print.
 */
#include "reports/proposal/CustomerBlock.h"

namespace hk::reports {

QString CustomerBlock::cityLine() const
{
    return cityStateZip(city, state, zip);
}

QStringList CustomerBlock::addressLines() const
{
    QStringList lines;
    // Each of the three lines is kept only when holdsText accepts it, so an empty second address
    // line leaves no gap.
    for (const QString &line : {address, address2, cityLine()})
        if (holdsText(line))
            lines << line;
    return lines;
}

CustomerBlock customerOf(const JobHeader &header)
{
    return {header.CustomerName, header.Address1, header.Address2, header.City, header.State,
            header.Zip,          header.Phone1,   header.JobDate};
}

CustomerBlock savedCustomer(const std::optional<JobAsSaved> &saved)
{
    return saved ? customerOf(saved->header) : CustomerBlock();
}

} // namespace hk::reports
