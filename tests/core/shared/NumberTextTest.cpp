// The text-and-number rules (src/core/shared/NumberText.h), table by table, with the examples the
// program's windows and reports rely on.

#include "shared/NumberText.h"

#include "platform/files/AppError.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <algorithm>
#include <charconv>
#include <random>
#include <string>
#include <vector>

using namespace hk;

namespace {

std::string str(const QString &s) { return s.toStdString(); }
QString q(const char *s) { return QString::fromUtf8(s); }

constexpr int NoError = 0;

// The error number a call throws, or NoError.
template <typename F>
int errorOf(F &&call)
{
    try {
        call();
    } catch (const AppError &e) {
        return e.number();
    }
    return NoError;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Lenient reading (the number at the start of the text)

TEST(NumberText, LeadingNumber)
{
    struct Row {
        const char *text;
        double expected;
    };
    const Row rows[] = {
        {"", 0},                     // "" reads 0
        {"na", 0},                   // "na" reads 0
        {"0", 0},
        {"0.00", 0},
        {"12", 12},
        {"  12", 12},                // leading blanks skipped
        {"12abc", 12},               // a pasted 12abc counts as 12
        {"-5", -5},                  // a pasted -5 counts as -5
        {"1.2.3", 1.2},
        {"1,000.00", 1},             // a thousands separator stops it
        {"10x6", 10},                // a grille size 10x6 reads 10
        {".", 0},                    // a lone decimal point counts 0
        {"-", 0},
        {"+", 0},
        {"abc12", 0},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5},
        {"+7", 7},
        {"400.0", 400},
        {"0.08", 0.08},
        {"1500.50", 1500.5},
        {"1 2", 12},                 // blanks ignored wherever they stand
        {"1 . 5", 1.5},
        {"\t1\n2", 12},              // blanks, tabs and line feeds anywhere are skipped
        {"- 5", -5},
        {"\r12", 0},                 // a carriage return is not skipped
        {"--5", 0},
        {"1-2", 1},
        {"12E", 12},                 // "12E" reads 12
        {"12E+", 12},
        {"12 E", 12},
        {"5.772666E-05", 5.772666E-05},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"2D2", 200},                // D as the exponent letter, as stored texts may have it
        {"1.5e 2", 150},
        {"1e-400", 0},               // below the double range
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"0.000000000000000000001", 1e-21},
        {"00012.500", 12.5},
        {"3 runs", 3},
        {"&H10", 0},                 // hexadecimal texts are not read
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(num::leadingNumber(q(r.text)), r.expected);
    }
}

TEST(NumberText, LeadingNumberNeverFailsAndIsNeverNegativeZero)
{
    EXPECT_EQ(num::leadingNumber(q("1e400")), DBL_MAX);
    EXPECT_EQ(num::leadingNumber(q("-1e400")), -DBL_MAX);
    EXPECT_EQ(num::leadingNumber(QString(400, QLatin1Char('9'))), DBL_MAX);
    for (const char *text : {"-0", "-0.000", "-", "-1e-400"}) {
        SCOPED_TRACE(text);
        const double v = num::leadingNumber(q(text));
        EXPECT_EQ(v, 0.0);
        EXPECT_FALSE(std::signbit(v));
    }
}

// ---------------------------------------------------------------------------------------------
// Strict whole-text reading

TEST(NumberText, StrictToDouble)
{
    struct Row {
        const char *text;
        double expected;
        int error;
    };
    const Row rows[] = {
        {"12", 12, NoError},
        {" 12 ", 12, NoError},              // surrounding blanks
        {"\t12\r\n", 12, NoError},
        {"-12.5", -12.5, NoError},
        {"+3", 3, NoError},
        {"1,234.5", 1234.5, NoError},       // thousands separators
        {"1,000.00", 1000, NoError},
        {"12,345", 12345, NoError},         // a total stored as the worksheet shows it
        {"1,234,567", 1234567, NoError},
        {"12,34", 1234, NoError},           // separators are not checked for place
        {"1E3", 1000, NoError},
        {"5.772666E-05", 5.772666E-05, NoError},
        {"2.5d1", 25, NoError},
        {".5", 0.5, NoError},
        {"5.", 5, NoError},
        {"0.1", 0.1, NoError},
        {"2.675", 2.675, NoError},
        {"1e-400", 0, NoError},             // underflow reads 0
        {"1.7976931348623157e308", DBL_MAX, NoError},
        {"", 0, err::TypeMismatch},          // the empty text fails
        {" ", 0, err::TypeMismatch},
        {"na", 0, err::TypeMismatch},
        {".", 0, err::TypeMismatch},         // a lone decimal point
        {"1.2.3", 0, err::TypeMismatch},
        {"12abc", 0, err::TypeMismatch},
        {"12E", 0, err::TypeMismatch},
        {"1e+", 0, err::TypeMismatch},
        {"1e5.5", 0, err::TypeMismatch},
        {",5", 0, err::TypeMismatch},
        {"1.5,0", 0, err::TypeMismatch},
        {"1 2", 0, err::TypeMismatch},
        {"- 5", 0, err::TypeMismatch},
        {"--5", 0, err::TypeMismatch},
        {"$5", 0, err::TypeMismatch},
        {"&H10", 0, err::TypeMismatch},
        {"inf", 0, err::TypeMismatch},
        {"nan", 0, err::TypeMismatch},
        {"1e400", 0, err::Overflow},
        {"-1e309", 0, err::Overflow},
        {"1.7976931348623159e308", 0, err::Overflow},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.text);
        double value = -999;
        const int error = errorOf([&] { value = num::toDouble(q(r.text)); });
        EXPECT_EQ(error, r.error);
        if (r.error == NoError) {
            EXPECT_EQ(value, r.expected);
            EXPECT_EQ(num::tryToDouble(q(r.text)), std::optional<double>(r.expected));
            EXPECT_TRUE(num::isNumeric(q(r.text)));
        } else {
            EXPECT_EQ(num::tryToDouble(q(r.text)), std::nullopt);
            EXPECT_FALSE(num::isNumeric(q(r.text)));
        }
    }
    EXPECT_FALSE(std::signbit(num::toDouble(q("-0"))));
}

// The start of a text in the strict reading's form: where the lenient reading stops at a
// thousands separator ("1,200" reads 1), this reads the number a user and a stored total mean.
TEST(NumberText, StartingNumberIsWhatTheStrictReadingAcceptsOfTheStart)
{
    const std::pair<const char *, double> rows[] = {
        {"13", 13},           {" 12.5 ", 12.5},   {"1,200", 1200},       {"36,000", 36000},
        {"1,234.5", 1234.5},  {"9.5abc", 9.5},    {"12abc", 12},         {"12E", 12},
        {"12E+", 12},         {"5.772666E-05", 5.772666E-05},            {"1e5x", 1e5},
        {"1.2.3", 1.2},       {"1 2", 1},         {"-5 BTUH", -5},       {"+3", 3},
        {".5", 0.5},          {"", 0},            {"   ", 0},            {"na", 0},
        {"$5", 0},            {"- 5", 0},         {",5", 0},             {".", 0},
        {"-0", 0},            {"1e-400", 0},      {"1e400", DBL_MAX},    {"-1e400 BTUH", -DBL_MAX},
    };
    for (const auto &[text, expected] : rows) {
        EXPECT_EQ(num::startingNumber(q(text)), expected) << text;
        if (expected == 0) {
            EXPECT_FALSE(std::signbit(num::startingNumber(q(text)))) << text; // never -0
        }
    }
    // A text the strict reading accepts whole reads the same number both ways.
    for (const char *text : {"12", "\t-12.5\r\n", "1,000.00", "12,34", "2.5d1", "0.1", "2.675"})
        EXPECT_EQ(num::startingNumber(q(text)), num::toDouble(q(text))) << text;
}

TEST(NumberText, CompleteNumberIsOneNumberAndNothingElse)
{
    const std::pair<const char *, std::optional<double>> rows[] = {
        {"12", 12},       {"-12", -12},     {"+3", 3},         {".5", 0.5},      {"5.", 5},
        {"072", 72},      {"0", 0},         {"-0", 0},         {"1E3", 1000},    {"2.5d-1", 0.25},
        {"", {}},         {"-", {}},        {".", {}},         {"0,35", {}},     {"1,234.5", {}},
        {"95abc", {}},    {"$1.59", {}},    {" 12", {}},       {"12 ", {}},      {"1 2", {}},
        {"12E", {}},      {"1.2.3", {}},    {"--5", {}},       {"5\n", {}},      {"1E+", {}},
    };
    for (const auto &[text, expected] : rows)
        EXPECT_EQ(num::completeNumber(q(text)), expected) << text;
    // The reading agrees with the lenient one, which every reader of a stored value uses.
    for (const char *text : {"95", "-12.5", ".05", "072", "1E3"})
        EXPECT_EQ(num::completeNumber(q(text)), num::leadingNumber(q(text))) << text;
}

TEST(NumberText, StrictToSingle)
{
    struct Row {
        const char *text;
        float expected;
        int error;
    };
    const Row rows[] = {
        {"4.725", 4.725f, NoError},
        {"1,000.00", 1000.0f, NoError},
        {"0.0875", 0.0875f, NoError},
        {"-5", -5.0f, NoError},
        {"3.4e38", 3.4e38f, NoError},
        {"", 0, err::TypeMismatch},
        {"abc", 0, err::TypeMismatch},
        {"1e39", 0, err::Overflow},          // beyond the single range
        {"-1e39", 0, err::Overflow},
        {"1e400", 0, err::Overflow},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.text);
        float value = -999;
        EXPECT_EQ(errorOf([&] { value = num::toSingle(q(r.text)); }), r.error);
        if (r.error == NoError) {
            EXPECT_EQ(value, r.expected);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Storing into a single, whole numbers

TEST(NumberText, StoringIntoASingle)
{
    struct Row {
        double value;
        float expected;
        int error;
    };
    const Row rows[] = {
        {1890.0 / 400, 4.725f, NoError},
        {0.1, 0.1f, NoError},
        {16777217.0, 16777216.0f, NoError},         // rounded to the nearest float
        {3.4028235e38, FLT_MAX, NoError},
        {0x1.fffffefffp127, FLT_MAX, NoError},        // still rounds down to the largest float
        {0x1.ffffffp127, 0, err::Overflow},           // rounds up beyond it
        {1e39, 0, err::Overflow},
        {-1e39, 0, err::Overflow},
        {std::numeric_limits<double>::infinity(), 0, err::Overflow},
        {std::numeric_limits<double>::quiet_NaN(), 0, err::Overflow},
        {1e-50, 0.0f, NoError},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.value);
        float value = -999;
        EXPECT_EQ(errorOf([&] { value = num::toSingle(r.value); }), r.error);
        if (r.error == NoError) {
            EXPECT_EQ(value, r.expected);
        }
    }
    EXPECT_FALSE(std::signbit(num::toSingle(-0.0)));
    EXPECT_FALSE(std::signbit(num::toSingle(-1e-50)));
}

TEST(NumberText, RoundHalfEven)
{
    struct Row {
        double value;
        double expected;
    };
    const Row rows[] = {
        {612.5, 612}, {613.5, 614},
        {200.5, 200}, {201.5, 202},
        {12.5, 12},   {13.5, 14},
        {2.5, 2},     {3.5, 4},
        {234.5, 234}, {235.5, 236},
        {-12.4, -12}, {-2.5, -2},    {-3.5, -4}, {-2.6, -3},
        {100.5, 100}, {1.5, 2},      {0.5, 0},   {0.49999999999999994, 0},
        {962.4, 962}, {962.6, 963},  {7, 7},
        {4503599627370497.0, 4503599627370497.0}, {1e300, 1e300},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.value);
        EXPECT_EQ(num::roundHalfEven(r.value), r.expected);
    }
    EXPECT_FALSE(std::signbit(num::roundHalfEven(-0.5)));
    EXPECT_FALSE(std::signbit(num::roundHalfEven(-0.0)));
}

TEST(NumberText, WholeNumberConversions)
{
    struct Row16 {
        double value;
        int expected;
        int error;
    };
    const Row16 rows16[] = {
        {612.5, 612, NoError},
        {613.5, 614, NoError},
        {32767.4, 32767, NoError},
        {32767.5, 0, err::Overflow},   // rounds to 32768
        {-32768.5, -32768, NoError},   // the even neighbour is in range
        {-32768.6, 0, err::Overflow},
        {40000, 0, err::Overflow},
        {std::numeric_limits<double>::quiet_NaN(), 0, err::Overflow},
    };
    for (const Row16 &r : rows16) {
        SCOPED_TRACE(r.value);
        int value = -999;
        EXPECT_EQ(errorOf([&] { value = num::toInt16(r.value); }), r.error);
        if (r.error == NoError) {
            EXPECT_EQ(value, r.expected);
        }
    }
    struct Row32 {
        double value;
        long long expected;
        int error;
    };
    const Row32 rows32[] = {
        {100.5, 100, NoError},
        {25.0, 25, NoError},
        {2147483647.4, 2147483647LL, NoError},
        {2147483647.5, 0, err::Overflow},
        {-2147483648.5, -2147483648LL, NoError},
        {-2147483649.0, 0, err::Overflow},
        {1e20, 0, err::Overflow},
    };
    for (const Row32 &r : rows32) {
        SCOPED_TRACE(r.value);
        long long value = -999;
        EXPECT_EQ(errorOf([&] { value = num::toInt32(r.value); }), r.error);
        if (r.error == NoError) {
            EXPECT_EQ(value, r.expected);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Standard text forms

TEST(NumberText, SingleText)
{
    struct Row {
        float value;
        const char *expected;
    };
    const Row rows[] = {
        {0.0f, "0"},
        {-0.0f, "0"},                    // never "-0"
        {0.08f, "0.08"},                 // eight cents show as 0.08
        {65.0f, "65"},
        {0.5f, "0.5"},                   // the leading zero stays
        {1890.0f / 400.0f, "4.725"},
        {401.0f / 3.0f, "133.6667"},     // 3 runs of 133.6667 CFM
        {12.5f, "12.5"},
        {-12.5f, "-12.5"},
        {100.0f, "100"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {0.0001f, "0.0001"},
        {1e-05f, "1E-05"},
        {1e7f, "1E+07"},
        {12345678.0f, "1.234568E+07"},
        {9999999.0f, "9999999"},
        {1234567.0f, "1234567"},
        {0.00012345f, "0.00012345"},
        {0.0000999999999f, "0.0001"},    // rounds to 0.0001 at seven digits
        {-5.5e-6f, "-5.5E-06"},
        {FLT_MAX, "3.402823E+38"},
        {1e-45f, "1.401298E-45"},
        {99999.99f, "99999.99"},
        {2.675f, "2.675"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.expected);
        EXPECT_EQ(str(num::singleText(r.value)), r.expected);
    }
    // A double stored into a single first, as results are.
    EXPECT_EQ(str(num::singleText(num::toSingle(1890.0 / 400))), "4.725");
    EXPECT_EQ(str(num::singleText(num::toSingle(0.1 + 0.2))), "0.3");
    EXPECT_EQ(errorOf([] { num::toSingle(1e39); }), err::Overflow);
}

// The number a single's standard text stands for, worked out without the text, is what the strict
// reading of the text gives: over every binade, random mantissas, and the edges of the text forms.
// A result is kept as the number of its text whenever it is made: from 0.00001 up to 10,000,000
// that number is worked out without the text, and must be what reading the text gives, also for a
// single exactly half way between two seven-digit texts (rounded to the even one).
TEST(NumberText, SingleTextValueWithoutTheTextInEveryDecadeAndHalfWay)
{
    std::mt19937 random(11);
    std::vector<float> values = {1234567.5f, 1234568.5f, 4194304.5f, 123456.25f, 123456.75f, 12345.625f,
                                 12345.875f, 9999999.5f, 999999.94f, 99999.995f, 0.00001f, 0.000099999994f,
                                 9999999.0f, 1e-5f, 0.1f, 0.3f, 2.675f, 4.725f};
    for (double decade = 1e-5; decade < 1e7; decade *= 10) {
        std::uniform_real_distribution<float> within(float(decade), float(decade * 10));
        for (int k = 0; k < 5000; ++k)
            values.push_back(within(random));
    }
    for (const float value : values) {
        for (const float f : {value, -value}) {
            const QString text = num::singleText(f);
            ASSERT_EQ(num::singleTextValue(f), num::toDouble(text)) << text.toStdString();
        }
    }
}

TEST(NumberText, SingleTextValueIsTheStrictReadingOfTheSingleText)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> bits(0, 0xffffffffu);
    std::vector<float> values = {0.0f, -0.0f, 0.0001f, 1e-05f, 1e7f, 9999999.0f, 12345678.0f, FLT_MAX,
                                 -FLT_MAX, 1e-45f, 2.675f, 1234567.5f, 10543.5371f, 0.8786283f};
    for (int k = 0; k < 20000; ++k) {
        const std::uint32_t b = bits(random);
        float f;
        std::memcpy(&f, &b, sizeof f);
        if (std::isfinite(f))
            values.push_back(f);
    }
    // Twice, the second time backwards: a value converted before, or one whose place among the
    // values converted last another took meanwhile, gives the same text and number.
    auto sevenDigits = [](float f) {
        if (f == 0.0f)
            return QStringLiteral("0");
        char buf[48];
        const auto written = std::to_chars(buf, buf + sizeof buf, static_cast<double>(f), std::chars_format::general, 7);
        return QString::fromLatin1(buf, written.ptr - buf).replace(QLatin1Char('e'), QLatin1Char('E'));
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (float f : values) {
            const QString text = num::singleText(f);
            ASSERT_EQ(text, sevenDigits(f));
            const double expected = num::toDouble(text);
            ASSERT_EQ(num::singleTextValue(f), expected) << text.toStdString();
            ASSERT_FALSE(std::signbit(num::singleTextValue(f)) && expected == 0.0);
        }
        std::reverse(values.begin(), values.end());
    }
}

// The number a pattern's text stands for, worked out without the text, is what the strict reading
// of the text gives, for the patterns the structure totals are kept with: halves away from zero,
// sums of singles with long tails, the edges of the 15 digits, random values of every size.
TEST(NumberText, FormattedValueIsTheStrictReadingOfTheFormattedText)
{
    struct Pattern {
        const char *pattern;
        int decimals;
    };
    const Pattern patterns[] = {{"######,###", 0}, {"#.###", 3}, {"######,###.00", 2}, {"0.##", 2}};
    std::vector<double> values = {0.0,      -0.0,         0.5,          1.5,           2.5,      -2.5,
                                  48000.5,  0.0005,       0.0015,       1.3965,        33.675,   0.004,
                                  10969.82, 18522.650390625, 1.39699995517731, 999999999999999.0, 1e15,
                                  1e20,     -12345.678,   1e-9,         9.9995,        99.995};
    std::mt19937 random(11);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-6, 18);
    for (int k = 0; k < 20000; ++k)
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    for (const Pattern &p : patterns) {
        for (double v : values) {
            const QString text = num::format(v, QString::fromLatin1(p.pattern));
            const std::optional<double> read = num::tryToDouble(text);
            if (!read) {
                // "" and "." of a value that rounds to 0 where the pattern shows no 0 of its own
                ASSERT_EQ(num::formattedValue(v, p.decimals), 0.0) << p.pattern << " " << str(text);
                ASSERT_EQ(QString::fromLatin1(p.pattern).count(QLatin1Char('0')), 0) << str(text);
                continue;
            }
            ASSERT_EQ(num::formattedValue(v, p.decimals), *read) << p.pattern << " " << str(text);
            // and the text of one that rounds to 0 holds a number only where the pattern shows a 0
            if (*read == 0.0) {
                ASSERT_NE(QString::fromLatin1(p.pattern).count(QLatin1Char('0')), 0) << str(text);
            }
        }
    }
}

TEST(NumberText, DoubleText)
{
    struct Row {
        double value;
        const char *expected;
    };
    const Row rows[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1750.5, "1750.5"},              // 1500 and 250.5 give 1750.5
        {0.1 + 0.2, "0.3"},              // 0.1 and 0.2 give 0.3
        {1500.0, "1500"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.675, "2.675"},
        {0.0001, "0.0001"},
        {1e-05, "1E-05"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {1e100, "1E+100"},
        {-1.5e-7, "-1.5E-07"},
        {5.772666E-05, "5.772666E-05"},
        {-1234.5678, "-1234.5678"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.expected);
        EXPECT_EQ(str(num::doubleText(r.value)), r.expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Display patterns

TEST(NumberText, FormatDouble)
{
    struct Row {
        double value;
        const char *pattern;
        const char *expected;
    };
    const Row rows[] = {
        // loads "######,###"
        {0, "######,###", ""},                       // zero gives empty text
        {1234.5, "######,###", "1,235"},             // halves away from zero
        {1234.4, "######,###", "1,234"},
        {-1234.5, "######,###", "-1,235"},
        {12345, "######,###", "12,345"},
        {962.4, "######,###", "962"},
        {0.5, "######,###", "1"},
        {0.4, "######,###", ""},
        {1234567890, "######,###", "1,234,567,890"}, // more digits than placeholders
        {1e20, "######,###", "100,000,000,000,000,000,000"},
        // tons "0.###" and "#.###"
        {2, "0.###", "2."},                          // the point stays without decimals
        {2.0004, "0.###", "2."},
        {0, "0.###", "0."},
        {1.23456, "0.###", "1.235"},
        {0.5, "#.###", ".5"},                        // no leading zero
        {0, "#.###", "."},
        {3.1, "#.###", "3.1"},
        // hydronic feet "######,###.00" and "######,###.##"
        {12.5, "######,###.00", "12.50"},
        {0, "######,###.00", ".00"},
        {1234.567, "######,###.00", "1,234.57"},
        {12.5, "######,###.##", "12.5"},
        {12, "######,###.##", "12."},
        // "0.##"
        {3.456, "0.##", "3.46"},
        {3, "0.##", "3."},
        {0, "0.##", "0."},
        {0.999, "0.##", "1."},
        // "##########"
        {962.4, "##########", "962"},
        {962.5, "##########", "963"},
        {0, "##########", ""},
        // "######"
        {2500, "######", "2500"},
        {0, "######", ""},
        // "##,###0.00" and "##,###.00"
        {1234.5, "##,###0.00", "1,234.50"},
        {0.5, "##,###0.00", "0.50"},
        {0, "##,###0.00", "0.00"},
        {1234.5, "##,###.00", "1,234.50"},
        {1234567, "##,###.00", "1,234,567.00"},
        {0.5, "##,###.00", ".50"},
        {0, "##,###.00", ".00"},
        {-5, "##,###.00", "-5.00"},
        {-12.5, "##,###.00", "-12.50"},
        {99999.995, "##,###.00", "100,000.00"},
        // "####0.00", "#####0.00", "####0"
        {999.5, "####0.00", "999.50"},
        {12345.678, "####0.00", "12345.68"},
        {0.5, "####0.00", "0.50"},
        {0.456, "#####0.00", "0.46"},
        {12345.6, "#####0.00", "12345.60"},
        {-3.14159, "#####0.00", "-3.14"},
        {2.5, "####0", "3"},
        {3.5, "####0", "4"},
        {-2.5, "####0", "-3"},
        {0, "####0", "0"},
        // money "$###,##0.00", "###,##0.00", "$###0.00", "##0.00", "$0.00"
        {-250, "$###,##0.00", "-$250.00"},
        {-4, "###,##0.00", "-4.00"},
        {1234567.891, "$###,##0.00", "$1,234,567.89"},
        {0, "$###,##0.00", "$0.00"},
        {0.456, "$###0.00", "$0.46"},                // a cost of 0.456 prints as $0.46
        {10000.5, "$###0.00", "$10000.50"},
        {0.0875, "##0.00", "0.09"},
        {1234.5, "##0.00", "1234.50"},
        {0, "$0.00", "$0.00"},
        // "######0.#", "######0.##", "###0.##"
        {523.46, "######0.#", "523.5"},
        {523, "######0.#", "523."},
        {1.5, "######0.##", "1.5"},
        {12.345, "###0.##", "12.35"},                // 15-digit text first: 12.345, then up
        // the double's 15-digit text decides the half
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {9.995, "0.00", "10.00"},
        {1.15, "0.0", "1.2"},
        // negative zero and values that round to zero
        {-0.0, "0.00", "0.00"},
        {-0.001, "0.00", "0.00"},
        {-0.4, "######", ""},
        {-0.004, "#.##", "."},
        // grouping, zeros, literals, percent, scaling, sections
        {5, "000,000", "000,005"},
        {1234, "#,#", "1,234"},
        {123456789, "###-##-####", "123-45-6789"},
        {12, "\\#0", "#12"},
        {12, "\"Total: \"0", "Total: 12"},
        {123, ".00", "123.00"},
        {0.5, "$.00", "$.50"},
        {0.25, "0%", "25%"},
        {0.125, "0.0%", "12.5%"},
        {1234567, "#,##0,", "1,235"},
        {1234567, "0,,", "1"},
        {5, "0.00;(0.00)", "5.00"},
        {-5, "0.00;(0.00)", "(5.00)"},
        {0, "0.00;(0.00);\"zero\"", "zero"},
        {-5, "0.00;", "-5.00"},
        // named formats and the empty pattern
        {12.5, "", "12.5"},
        {1.0 / 3.0, "", "0.333333333333333"},
        {12.5, "Fixed", "12.50"},
        {1234.5, "Standard", "1,234.50"},
        {0.5, "Percent", "50.00%"},
        {1e15, "General Number", "1E+15"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.pattern) + " <- " + std::to_string(r.value));
        EXPECT_EQ(str(num::format(r.value, q(r.pattern))), r.expected);
    }
}

TEST(NumberText, FormatSingle)
{
    struct Row {
        float value;
        const char *pattern;
        const char *expected;
    };
    const Row rows[] = {
        {1890.0f / 400.0f, "0.00", "4.73"},           // a payback of 1890/400
        {1890.0f / 400.0f, "###,##0.00", "4.73"},
        {1890.0f / 400.0f, "$###,##0.00", "$4.73"},
        {1890.0f / 400.0f, "0.###", "4.725"},
        {0.0875f, "##0.00", "0.09"},                   // a price of 0.0875 prints $0.09
        {2.675f, "0.00", "2.68"},
        {1.15f, "0.0", "1.2"},
        {523.46f, "######0.#", "523.5"},
        {523.0f, "######0.#", "523."},
        {1234.5f, "######,###", "1,235"},
        {0.0f, "######,###", ""},
        {-0.0f, "0.00", "0.00"},
        {3.456f, "0.##", "3.46"},
        {3.0f, "0.##", "3."},
        {-250.0f, "$###,##0.00", "-$250.00"},
        {12.5f, "######,###.##", "12.5"},
        {1e10f, "######,###", "10,000,000,000"},
        {123456789.0f, "######,###", "123,456,800"},   // seven significant digits
        {0.5f, "#.###", ".5"},
        {2.0f, "0.###", "2."},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.pattern) + " <- " + std::to_string(r.value));
        EXPECT_EQ(str(num::format(r.value, q(r.pattern))), r.expected);
    }
    // Whole numbers go through the double rule.
    EXPECT_EQ(str(num::format(2500, q("######"))), "2500");
    EXPECT_EQ(str(num::format(0, q("######,###"))), "");
    EXPECT_EQ(str(num::format(1234567LL, q("##,###.00"))), "1,234,567.00");
}

TEST(NumberText, FormatText)
{
    struct Row {
        const char *text;
        const char *pattern;
        const char *expected;
    };
    const Row rows[] = {
        {"1,234.5", "##,###.00", "1,234.50"},   // a numeric text with separators is a number
        {"1234567", "##,###.00", "1,234,567.00"},
        {"", "##,###.00", ""},                  // "" stays ""
        {"12abc", "##,###.00", "12abc"},         // other text passes unchanged
        {"na", "0.##", "na"},
        {"1.2.3", "0.00", "1.2.3"},
        {".", "0.00", "."},
        {"1e400", "0.00", "1e400"},              // not a number within the range
        {"962.4", "##########", "962"},
        {"12,345", "##########", "12345"},
        {"3", "0.##", "3."},
        {"3.456", "0.##", "3.46"},
        {" 12.5 ", "0.00", "12.50"},
        {"-5", "##,###.00", "-5.00"},
        {"0", "######,###", ""},
        {"2.675", "0.00", "2.68"},
        {"12.50", "##,###.00", "12.50"},
        {"0.5", "##,###0.00", "0.50"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.pattern) + " <- \"" + r.text + "\"");
        EXPECT_EQ(str(num::format(q(r.text), q(r.pattern))), r.expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Printed numbers, error numbers, dates

TEST(NumberText, PrintNumber)
{
    EXPECT_EQ(str(num::printNumber(12.0)), " 12 ");
    EXPECT_EQ(str(num::printNumber(-12.5)), "-12.5 ");
    EXPECT_EQ(str(num::printNumber(-12)), "-12 ");          // -12 and a blank
    EXPECT_EQ(str(num::printNumber(0.0)), " 0 ");
    EXPECT_EQ(str(num::printNumber(-0.0)), " 0 ");
    EXPECT_EQ(str(num::printNumber(0.5)), " 0.5 ");
    EXPECT_EQ(str(num::printNumber(80.0f)), " 80 ");         // an efficiency of 80
    EXPECT_EQ(str(num::printNumber(523.5f)), " 523.5 ");
    EXPECT_EQ(str(num::printNumber(1.0 / 3.0)), " 0.333333333333333 ");
    EXPECT_EQ(str(num::printNumber(1.0f / 3.0f)), " 0.3333333 ");
    EXPECT_EQ(str(num::printNumber(962)), " 962 ");
    EXPECT_EQ(str(num::printNumber(1e20)), " 1E+20 ");
    EXPECT_EQ(str(num::printNumber(0.08f)), " 0.08 ");
}

TEST(NumberText, ErrorNumberText)
{
    EXPECT_EQ(str(num::errorNumberText(3044)), " 3044");
    EXPECT_EQ(str(q("Error saving data: ") + num::errorNumberText(3022)), "Error saving data:  3022");
    EXPECT_EQ(str(num::errorNumberText(6)), " 6");
    EXPECT_EQ(str(num::errorNumberText(0)), " 0");
    EXPECT_EQ(str(num::errorNumberText(-1)), "-1");
}

TEST(NumberText, ShortDateHasAFourDigitYear)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(str(num::shortDate(QDate(2026, 12, 12), us)), "12/12/2026");
    EXPECT_EQ(str(num::shortDate(QDate(2026, 1, 5), us)), "1/5/2026");
    EXPECT_EQ(str(num::shortDate(QDate(1999, 7, 4), us)), "7/4/1999");
    const QLocale de(QLocale::German, QLocale::Germany);
    EXPECT_EQ(str(num::shortDate(QDate(2026, 12, 12), de)), "12.12.2026");
    const QLocale gb(QLocale::English, QLocale::UnitedKingdom);
    EXPECT_EQ(str(num::shortDate(QDate(2026, 1, 5), gb)), "05/01/2026");
}

// The number rules do not follow the system's locale.
TEST(NumberText, NumbersIgnoreTheLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(str(num::format(1234.5, q("##,###.00"))), "1,234.50");
    EXPECT_EQ(str(num::singleText(0.5f)), "0.5");
    EXPECT_EQ(num::toDouble(q("1,234.5")), 1234.5);
    QLocale::setDefault(saved);
}
