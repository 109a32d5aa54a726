#pragma once
// The customer window's four search boxes: the field each searches, whether blanks around the
// typed text count, and where the result list stands for each, with what its columns show.

#include "jobstore/SearchFields.h"

#include <array>

namespace hk::jobs {

// What a column of the result list shows of a match: the searched field first, then what tells
// two jobs of one customer apart: its number, date and construction quality (two quotes of one
// day differ by it alone), and the name or the address that was not searched.
enum class MatchPart { Searched, CustomerName, JobNumber, JobDate, Quality, Address };

struct ListColumn {
    MatchPart part;
    // Twips; the quality's column is as wide as its words in the list's font (FittedWidth), and
    // the last column takes what the list has left.
    int width;
};
inline constexpr int FittedWidth = 0;

struct SearchBox {
    jobstore::SearchField field;
    const char *box;      // objectName of the search box
    bool trimmed;         // blanks at both ends removed from the typed text
    int listTop;          // result list, twips
    int listHeight;
    std::array<ListColumn, 5> listColumns;
};

// In the order the search tries the boxes: name, phone, job number, address.
const std::array<SearchBox, 4> &searchBoxes();
const SearchBox &searchBoxOf(jobstore::SearchField field);

// Rows of the result list: 8 for fewer than 6 matches, otherwise one more than the matches.
int resultListRows(int matches);

inline constexpr int ResultListLeft = 1680;
inline constexpr int ResultListWidth = 4395;

} // namespace hk::jobs
