/*
 * Checks how typed search text becomes a query. cleanSearchText swaps four characters for "?".
 * SearchPattern turns the typed wildcard syntax into an escaped LIKE pattern, and needsExactCheck
 * reports when that pattern is wider than the typed one. exactMatch then does the precise test
 * against each value without regard to case. A last test ties each SearchField to the column it
 * searches.
 */
#include "jobstore/SearchFields.h"
#include "jobstore/SearchPattern.h"

#include <gtest/gtest.h>

using namespace hk;

// The four characters are the apostrophe, "|", "[" and "#". Each becomes exactly one "?", so the
// length never changes. The user's own "*", "?", "%" and "_" pass through as typed.
TEST(CleanSearchText, ReplacesTheFourCharactersOneForOne)
{
    const struct {
        const char *typed;
        const char *cleaned;
    } cases[] = {
        {"", ""},
        {"D'Arcy", "D?Arcy"},
        {"a|b[c#d'", "a?b?c?d?"},
        {"''''", "????"},
        {"Sm*th?", "Sm*th?"}, // the user's own pattern characters stay
        {"100% _done_", "100% _done_"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(jobstore::cleanSearchText(QString::fromUtf8(c.typed)), QString::fromUtf8(c.cleaned)) << c.typed;
}

// "*" becomes "%" and "?" becomes "_". LIKE's own "%", "_" and "\" get a backslash, so "100%_x\*"
// yields 100\%\_x\\%. A digit "#", a closed bracket list or any non-ASCII character can only
// become "_", which is wider than the typed pattern, so needsExactCheck turns true for exactly
// those cases.
TEST(SearchPattern, TranslatesToAnEscapedLikePattern)
{
    const struct {
        const char *pattern;
        const char *like;
        bool check;
    } cases[] = {
        {"s*", "s%", false},
        {"D?Arcy*", "D_Arcy%", false},
        {"*", "%", false},
        {" 12*", " 12%", false},
        {"100%_x\\*", "100\\%\\_x\\\\%", false}, // LIKE's own characters are taken literally
        {"#5*", "_5%", true},
        {"[ab]c*", "_c%", true},
        {"[!a-c]*", "_%", true},
        {"a[b*", "a[b%", false}, // an unclosed list is a plain "["
        {"\xc3\xa9mile*", "_mile%", true},
        {"stra\xc3\x9f" "e*", "stra_e%", true},       // the small sharp s: its capital folds to it
        {"\xf0\x9f\x98\x80*", "_%", true},            // an emoji is one character
        {"1\xc2\xbd*", "1_%", true},                   // any character outside ASCII
    };
    // Each case checks both outputs of one SearchPattern, and the typed pattern is streamed into
    // any failure message.
    for (const auto &c : cases) {
        const jobstore::SearchPattern p(QString::fromUtf8(c.pattern));
        EXPECT_EQ(p.likePattern(), QString::fromUtf8(c.like)) << c.pattern;
        EXPECT_EQ(p.needsExactCheck(), c.check) << c.pattern;
    }
}

TEST(SearchPattern, ExactMatchFollowsTheTypedSyntaxWithoutRegardToCase)
{
    const struct {
        const char *pattern;
        const char *value;
        bool match;
    } cases[] = {
        {"s*", "Smith", true},
        {"s*", "smith", true},
        {"s*", "Jones", false},
        {"D?Arcy*", "D'Arcy", true},
        {"D?Arcy*", "D Arcy", true},
        {"D?Arcy*", "DArcy", false},
        {"#5*", "25", true},
        {"#5*", "x5", false},
        {"[a-c]x*", "Bx", true},
        {"[!a-c]x*", "Bx", false},
        {"[!a-c]x*", "dx", true},
        {"a[b*", "A[bc", true},
        {"\xc3\xa9mile*", "\xc3\x89MILE Zola", true},
        {"stra\xc3\x9f" "e*", "STRA\xe1\xba\x9e" "E", true},
        {"?\xc3\xbc*", "\xf0\x9f\x98\x80\xc3\xbc", true}, // "?" takes the whole emoji
        {"??\xc3\xbc*", "\xf0\x9f\x98\x80\xc3\xbc", false},
        {"*", "", true},
        {"ab", "abc", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(jobstore::SearchPattern(QString::fromUtf8(c.pattern)).exactMatch(QString::fromUtf8(c.value)), c.match)
            << c.pattern << " ~ " << c.value;
}

// The expected names are spelled exactly as the columns are stored, e.g. "Customername" with a
// lower-case n.
TEST(SearchFields, EachFieldSearchesItsOwnColumn)
{
    using jobstore::SearchField;
    EXPECT_EQ(jobstore::searchColumn(SearchField::CustomerName), QLatin1StringView("Customername"));
    EXPECT_EQ(jobstore::searchColumn(SearchField::Phone1), QLatin1StringView("Phone1"));
    EXPECT_EQ(jobstore::searchColumn(SearchField::JobNumber), QLatin1StringView("JobNumber"));
    EXPECT_EQ(jobstore::searchColumn(SearchField::Address1), QLatin1StringView("Address1"));
}
