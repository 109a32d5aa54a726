#pragma once
// The four fields a job search can look in, with the box that holds the typed text and where the
// result list stands for each. Only these columns ever reach a query.

#include <QString>
#include <array>
#include <optional>

namespace hk::jobstore {

enum class SearchField { CustomerName, Phone1, JobNumber, Address1 };

// What a column of the result list shows of a match: the searched field first, then what tells
// two jobs of one customer apart.
enum class MatchPart { Searched, CustomerName, JobNumber, JobDate, Address };

struct ListColumn {
    MatchPart part;
    int width; // twips; the last column takes what the list has left
};

struct SearchFieldInfo {
    SearchField field;
    const char *column;   // the Projects column searched
    const char *box;      // objectName of the search box
    bool trimmed;         // blanks at both ends removed from the typed text
    int listTop;          // result list, twips
    int listHeight;
    std::array<ListColumn, 4> listColumns;
};

// In the order the search tries the boxes: name, phone, job number, address.
const std::array<SearchFieldInfo, 4> &searchFields();
const SearchFieldInfo &searchFieldInfo(SearchField field);

// Rows of the result list: 8 for fewer than 6 matches, otherwise one more than the matches.
int resultListRows(int matches);

inline constexpr int ResultListLeft = 1680;
inline constexpr int ResultListWidth = 4395;

} // namespace hk::jobstore