#include "jobstore/SearchFields.h"

namespace hk::jobstore {

namespace {
// A job number of six digits, and a date as wide as the job date box shows it.
constexpr int NumberWidth = 600;
constexpr int DateWidth = 960;
} // namespace

const std::array<SearchFieldInfo, 4> &searchFields()
{
    using enum MatchPart;
    static const std::array<SearchFieldInfo, 4> fields = {{
        {SearchField::CustomerName, "Customername", "txtCustomername", true, 390, 1725,
         {{{Searched, 1560}, {JobNumber, NumberWidth}, {JobDate, DateWidth}, {Address, 1275}}}},
        {SearchField::Phone1, "Phone1", "txtPhone1", true, 1590, 1725,
         {{{Searched, 1120}, {CustomerName, 1715}, {JobNumber, NumberWidth}, {JobDate, DateWidth}}}},
        {SearchField::JobNumber, "JobNumber", "txtJobNumber", false, 870, 1695,
         {{{Searched, NumberWidth}, {JobDate, DateWidth}, {CustomerName, 1560}, {Address, 1275}}}},
        {SearchField::Address1, "Address1", "txtAddress1", false, 690, 1725,
         {{{Searched, 1560}, {CustomerName, 1275}, {JobNumber, NumberWidth}, {JobDate, DateWidth}}}},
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