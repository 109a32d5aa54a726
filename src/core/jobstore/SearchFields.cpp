/*
 * Maps each search field to the fixed name of its Projects column, so a query's column name only
 * ever comes from these literals.
 */
#include "jobstore/SearchFields.h"

namespace hk::jobstore {

QLatin1StringView searchColumn(SearchField field)
{
    switch (field) {
    case SearchField::CustomerName:
        return QLatin1StringView("Customername");
    case SearchField::Phone1:
        return QLatin1StringView("Phone1");
    case SearchField::JobNumber:
        return QLatin1StringView("JobNumber");
    case SearchField::Address1:
        return QLatin1StringView("Address1");
    }
    // A value outside the four enumerators falls back to the customer name column.
    return QLatin1StringView("Customername");
}

} // namespace hk::jobstore
