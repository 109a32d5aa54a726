#include "jobs/SearchBoxes.h"

namespace hk::jobs {

namespace {
// A job number of six digits, and a date as wide as the job date box shows it.
constexpr int NumberWidth = 600;
constexpr int DateWidth = 960;
// A name or an address beside the number, date and quality; the last column takes the rest.
constexpr int TextWidth = 1320;
} // namespace

const std::array<SearchBox, 4> &searchBoxes()
{
    using enum MatchPart;
    using jobstore::SearchField;
    static const std::array<SearchBox, 4> boxes = {{
        {SearchField::CustomerName, "txtCustomername", true, 390, 1725,
         {{{Searched, TextWidth}, {JobNumber, NumberWidth}, {JobDate, DateWidth}, {Quality, FittedWidth}, {Address, TextWidth}}}},
        {SearchField::Phone1, "txtPhone1", true, 1590, 1725,
         {{{Searched, 1120}, {JobNumber, NumberWidth}, {JobDate, DateWidth}, {Quality, FittedWidth}, {CustomerName, TextWidth}}}},
        {SearchField::JobNumber, "txtJobNumber", false, 870, 1695,
         {{{Searched, NumberWidth}, {JobDate, DateWidth}, {Quality, FittedWidth}, {CustomerName, TextWidth}, {Address, TextWidth}}}},
        {SearchField::Address1, "txtAddress1", false, 690, 1725,
         {{{Searched, TextWidth}, {JobNumber, NumberWidth}, {JobDate, DateWidth}, {Quality, FittedWidth}, {CustomerName, TextWidth}}}},
    }};
    return boxes;
}

const SearchBox &searchBoxOf(jobstore::SearchField field)
{
    for (const SearchBox &box : searchBoxes()) {
        if (box.field == field)
            return box;
    }
    return searchBoxes().front();
}

int resultListRows(int matches)
{
    return matches < 6 ? 8 : matches + 1;
}

} // namespace hk::jobs
