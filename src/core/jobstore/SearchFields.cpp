#include "jobstore/SearchFields.h"

namespace hk::jobstore {

const std::array<SearchFieldInfo, 4> &searchFields()
{
    static const std::array<SearchFieldInfo, 4> fields = {{
        {SearchField::CustomerName, "Customername", "txtCustomername", true, 390, 1725, 4395, std::nullopt, false},
        {SearchField::Phone1, "Phone1", "txtPhone1", true, 1590, 1725, 1120, 3275, true},
        {SearchField::JobNumber, "JobNumber", "txtJobNumber", false, 870, 1695, 1000, 3395, true},
        {SearchField::Address1, "Address1", "txtAddress1", false, 690, 1725, 4395, std::nullopt, false},
    }};
    return fields;
}

const SearchFieldInfo &searchFieldInfo(SearchField field)
{
    for (const auto &info : searchFields()) {
        if (info.field == field)
            return info;
    }
    return searchFields().front();
}

int resultListRows(int matches)
{
    return matches < 6 ? 8 : matches + 1;
}

} // namespace hk::jobstore