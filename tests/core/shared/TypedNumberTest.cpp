// A typed number's job reading (the number its text starts with, thousands separators among its
// digits) and its refusal of a number too large to keep, beside the readings a room's numbers use.

#include "shared/TypedNumber.h"

#include <gtest/gtest.h>
#include <cfloat>

using namespace hk;

namespace {

TEST(TypedNumber, TheJobReadsTheNumberTheTextStartsWithSeparatorsIncluded)
{
    const struct {
        const char *text;
        double number;
        bool wholeNumber; // single() holds it
        bool tooLarge;
    } cases[] = {
        {"", 0, false, false},
        {"  ", 0, false, false},
        {"13", 13, true, false},
        {" 14.5 ", 14.5, true, false},
        {"36,000", 36000, true, false}, // a total stored as the load worksheet shows it
        {"1,200", 1200, true, false},
        {"9.5abc", 9.5, false, false},
        {"12E", 12, false, false},
        {"1 2", 1, false, false},
        {"na", 0, false, false},
        {"-5", -5, true, false},
        {"1E+39", 1e39, false, true},   // beyond a single
        {"1e400", DBL_MAX, false, true}, // beyond a double
        {"1e400x", DBL_MAX, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const TypedNumber typed{QString::fromUtf8(c.text)};
        EXPECT_EQ(typed.text(), QString::fromUtf8(c.text));
        EXPECT_EQ(typed.number(), c.number);
        EXPECT_EQ(typed.single().has_value(), c.wholeNumber);
        EXPECT_EQ(typed.tooLarge(), c.tooLarge);
    }
}

} // namespace
