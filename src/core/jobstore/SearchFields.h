#pragma once
// The four fields a job search can look in, each a column of Projects. Only these columns ever
// reach a query.

#include <QLatin1StringView>

namespace hk::jobstore {

enum class SearchField { CustomerName, Phone1, JobNumber, Address1 };

// The Projects column a search of the field looks in.
QLatin1StringView searchColumn(SearchField field);

} // namespace hk::jobstore
