#pragma once
// The one place where numbers turn into text and text into numbers. Job values are text; these
// rules decide how they are read, stored and shown. Numbers always use "." and "," whatever the
// system's locale, since stored texts are read back by other windows. Nothing else formats a number.
//
// The rules, one a function:
//
// - leadingNumber: the lenient reading, for stored values that must never stop a routine: the
//   number a text starts with. Blanks, tabs and line feeds are skipped
//   wherever they stand ("1 2" reads 12); then an optional sign, digits with at most one "." and
//   an optional exponent (E or D, optional sign, digits; "12E" reads 12, "5.772666E-05" reads
//   5.772666E-05) up to the first character that cannot continue the number ("1,000.00" reads 1,
//   "1.2.3" reads 1.2, "10x6" reads 10). A text that spells no number ("", "na", "-", ".") reads
//   0. Never fails: a number beyond the double range reads as the largest double with its sign.
//   Never -0.
// - toDouble / toSingle(text): the strict reading, for values that must be numbers. The whole
//   text must be a number: optional blanks around it, an optional leading sign, digits with "," as thousands
//   separators anywhere among the integer digits ("1,234.5", "12,34" = 1234), one optional ".",
//   an optional exponent (E or D, optional sign, at least one digit). "" and any other text throw
//   AppError(err::TypeMismatch); a value beyond the target's range throws AppError(err::Overflow).
//   A single is read as a double and then stored into a single. Never -0.
// - tryToDouble / isNumeric: the strict reading without an exception (nullopt / false on both
//   failures).
// - startingNumber: the number a text starts with in the strict reading's form, for the values
//   a job keeps as typed (its cost conditions, the cost worksheets' boxes as a report prints
//   them): what the strict reading accepts of the text's start, the rest left ("1,200" reads
//   1200, "9.5abc" 9.5, "12E" 12, "1 2" 1); a text the strict reading accepts whole reads as it
//   does there. A text that starts with no number ("", "na", "$5", "- 5") reads 0. Never fails:
//   a number beyond the double range reads as the largest double with its sign. Never -0.
// - completeNumber: a text that is one number in the lenient reading's own form and nothing
//   else: an optional sign, digits with at most one "." and an optional exponent (E or D,
//   optional sign, digits), no blanks and no thousands separators. Such a text reads the same
//   in both readings, so a value stored as it is typed means what the user sees. "0,35",
//   "95abc", "$1.59", "-", "1 2" and "" are no complete number.
// - toSingle(double): storing into a single rounds to the nearest float; beyond the float range
//   (or not a number) throws AppError(err::Overflow).
// - roundHalfEven: the nearest whole number, halves to the even neighbour (612.5 -> 612, 613.5 ->
//   614, -2.5 -> -2). toInt16 / toInt32 (the 16- and 32-bit
//   whole numbers of the job files): the same rounding, then a value
//   outside the type's range throws AppError(err::Overflow).
// - singleText / doubleText: the standard text of a number, as job values are stored: the shortest text of the value to 7 (single) or 15
//   (double) significant digits: no trailing zeros, a point only with a fraction, the leading zero
//   kept ("0.5"), "-" when negative, no separators; exponent form below 0.0001 and from 1E+07
//   (single) or 1E+15 (double): "0.0001", "1E-05", "1E+07", "1.234568E+07", "1E+15". A value that
//   is zero is "0", never "-0".
//   singleTextValue(float) is the number singleText's text stands for, read as a double.
// - format(value, pattern): the display patterns of the windows and reports. The value is first taken as its standard text (7
//   significant digits for a single, 15 for a double: so 1890/400 held as a single, 4.7249999...,
//   is 4.725 and shows "4.73" with "0.00", and 2.675 held as a double shows "2.68"), then rounded
//   to the pattern's decimals with halves away from zero (1234.5 with "######,###" gives
//   "1,235"). Pattern characters: "0" a digit always shown, "#" a digit shown only when
//   significant (integer digits beyond the placeholders are all shown), "." the decimal point,
//   written even when no decimal digit follows (2 with "0.###" gives "2.", 0 with "#.###" gives
//   "."), "," among the integer digits groups thousands with ",", a "," right after the last
//   integer digit placeholder divides by 1000, "%" multiplies by 100 and is shown; "\x" and
//   "quoted text" are literals; every other character ("$", blanks, "-") is shown as it stands.
//   Up to three sections separated by ";" (positive and zero; negative, shown without its sign;
//   zero). A negative value is written with "-" in front of everything ("-$250.00"), but only when
//   something non-zero is shown: a value that rounds to zero never carries "-" (-0.001 with
//   "0.00" gives "0.00", -0.4 with "######" gives ""). Zero with only "#" integer placeholders and
//   no decimals gives "" (0 with "######,###"). An empty pattern gives the standard text; the
//   named formats "General Number", "Fixed", "Standard" and "Percent" are understood.
//   Scientific patterns ("0.00E+00") are not supported: their letters are shown as literals.
// - format(text, pattern): a text that the strict reading accepts (thousands separators included)
//   is formatted as a double ("1,234.5" with "##,###.00" gives "1,234.50"); "" gives ""; any other
//   text passes unchanged ("12abc").
// - printNumber (a number as the reports print it): a blank in place of the sign when not
//   negative, "-" otherwise, the standard text (15 digits for a double, 7 for a single), one
//   trailing blank: " 12 ", "-12.5 ", " 0.5 ", " 0 ".
// - errorNumberText (an error number as the messages show it): a blank in place of the sign: " 3044".
// - readShortDate: the date a stored short date stands for, so that dates sort by time, not text.
// - shortDate (the job date): the locale's short date pattern with its year widened to four
//   digits (en_US: "12/12/2026", "1/5/2026"; de_DE: "12.12.2026").

#include <QDate>
#include <QLocale>
#include <QString>
#include <concepts>
#include <cstdint>
#include <optional>

namespace hk {
class AppError;
}

namespace hk::num {

// Lenient reading: the number at the start of the text after blanks; 0 when the text does not
// begin with a number ("" and "na" read 0). Never fails.
double leadingNumber(const QString &text);
// How many texts this thread has read as numbers, by either reading: counted so that a benchmark
// can show which commands read a text again instead of the number it was read as.
std::uint64_t textsRead();

// Strict whole-text conversion: surrounding blanks, sign, decimals, exponent and thousands
// separators accepted; empty or other text throws AppError(TypeMismatch); a value beyond the
// target's range throws AppError(Overflow).
double toDouble(const QString &text);
float toSingle(const QString &text);
std::optional<double> tryToDouble(const QString &text);
// The same, telling a number beyond the double range (`overflow` set) from a text that is none.
std::optional<double> tryToDouble(const QString &text, bool &overflow);
bool isNumeric(const QString &text);
// The number the text starts with in the strict reading's form; 0 when it starts with none.
double startingNumber(const QString &text);
// The value of a text that is one complete number ("-12", ".5", "072", "1E3"); nullopt otherwise.
std::optional<double> completeNumber(const QString &text);
// The check on leaving a numeric box: less its surrounding blanks, empty or a number.
bool isBlankOrNumeric(const QString &text);

// Storing a double into a single: rounds to float; beyond float's range throws AppError(Overflow).
float toSingle(double value);
// The same without an exception: none beyond float's range.
std::optional<float> trySingle(double value);

// Whole numbers: halves go to the even neighbour; out of range throws AppError(Overflow).
double roundHalfEven(double value);
std::int16_t toInt16(double value);
std::int32_t toInt32(double value);

// Standard text forms: up to 7 significant digits for a single, 15 for a double; a point only
// with a fraction; exponent form below 0.0001 and from 1E+07 (single) / 1E+15 (double); never "-0".
QString singleText(float value);
QString doubleText(double value);
// The number a single's standard text stands for: what the strict reading of singleText(value)
// gives, worked out without making the text. A result kept as its text is read back as this.
double singleTextValue(float value);

// Display patterns ("######,###", "0.###", "$###,##0.00", ...): halves away from zero, after the
// number is first taken as its standard text (7 digits for a single, 15 for a double).
QString format(double value, const QString &pattern);
QString format(float value, const QString &pattern);
// The number format(value, pattern) stands for when the pattern shows `decimals` decimals: what
// the strict reading of that text gives, worked out without making the text. A value kept as its
// formatted text is read back as this.
double formattedValue(double value, int decimals);
// Whole numbers (int, long, ...) are formatted as doubles; this overload only avoids ambiguity.
template <typename T>
    requires std::integral<T>
QString format(T value, const QString &pattern)
{
    return format(static_cast<double>(value), pattern);
}
// Text through a pattern: a numeric text is formatted as a double; other text passes unchanged.
QString format(const QString &text, const QString &pattern);

// The printed form of a number: a blank for a positive sign and a trailing blank (" 12 ").
QString printNumber(double value);
QString printNumber(float value);
template <typename T>
    requires std::integral<T>
QString printNumber(T value)
{
    return printNumber(static_cast<double>(value));
}
// An error number as messages append it: with a leading blank (" 3044").
QString errorNumberText(int number);
// The failure's number so, then on lines of their own what the user is told of it, when it was
// explained (AppError::explanation).
QString errorNumberText(const AppError &error);

// "Short Date": the locale's short date with a four-digit year.
QString shortDate(const QDate &date, const QLocale &locale = QLocale());
// The date a short date text stands for: the locale's short date with a four- or two-digit year
// (two digits: 30 to 99 in the 1900s, 00 to 29 in the 2000s) or an ISO date; nullopt for any
// other text.
std::optional<QDate> readShortDate(const QString &text, const QLocale &locale = QLocale());

} // namespace hk::num
