#include "reports/proposal/CustomerBlock.h"

namespace hk::reports {

QString CustomerBlock::cityLine() const
{
    return city + QStringLiteral(", ") + state + QStringLiteral("    ") + zip;
}

CustomerBlock customerOf(const JobHeader &header)
{
    return {header.CustomerName, header.Address1, header.City, header.State,
            header.Zip,          header.Phone1,   header.JobDate};
}

CustomerBlock savedCustomer(const std::optional<JobAsSaved> &saved)
{
    return saved ? customerOf(saved->header) : CustomerBlock();
}

} // namespace hk::reports
