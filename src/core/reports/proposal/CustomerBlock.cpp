#include "reports/proposal/CustomerBlock.h"

namespace hk::reports {

QString CustomerBlock::cityLine() const
{
    return city + QStringLiteral(", ") + state + QStringLiteral("    ") + zip;
}

CustomerBlock openJobCustomer(const JobHeader &header)
{
    return {header.CustomerName, header.Address1, header.City, header.State,
            header.Zip,          header.Phone1,   header.JobDate};
}

CustomerBlock savedCustomer(const JobRecord *record)
{
    if (!record)
        return {};
    const auto field = [record](const char *name) { return record->text(QLatin1StringView(name)); };
    return {field("CustomerName"), field("Address1"), field("City"),  field("State"),
            field("Zip"),          field("Phone1"),   field("JobDate")};
}

} // namespace hk::reports
