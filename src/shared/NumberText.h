#pragma once
// The one place where numbers turn into text and text into numbers. Job values are text; these
// rules decide how they are read, stored and shown. Numbers always use "." and "," whatever the
// system's locale, since stored texts are read back by other windows.

#include <QDate>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

namespace hk::num {

// Lenient reading: the number at the start of the text after blanks; 0 when the text does not
// begin with a number ("" and "na" read 0). Never fails.
double leadingNumber(const QString &text);

// Strict whole-text conversion: surrounding blanks, sign, decimals, exponent and thousands
// separators accepted; empty or other text throws AppError(TypeMismatch); a value beyond the
// target's range throws AppError(Overflow).
double toDouble(const QString &text);
float toSingle(const QString &text);
std::optional<double> tryToDouble(const QString &text);
bool isNumeric(const QString &text);

// Storing a double into a single: rounds to float; beyond float's range throws AppError(Overflow).
float toSingle(double value);

// Whole numbers: halves go to the even neighbour; out of range throws AppError(Overflow).
double roundHalfEven(double value);
std::int16_t toInt16(double value);
std::int32_t toInt32(double value);

// Standard text forms: up to 7 significant digits for a single, 15 for a double; a point only
// with a fraction; exponent form below 0.0001 and from 1E+07 (single) / 1E+15 (double); never "-0".
QString singleText(float value);
QString doubleText(double value);

// Display patterns ("######,###", "0.###", "$###,##0.00", ...): halves away from zero, after the
// number is first taken as its standard text (7 digits for a single, 15 for a double).
QString format(double value, const QString &pattern);
QString format(float value, const QString &pattern);
// Text through a pattern: a numeric text is formatted as a double; other text passes unchanged.
QString format(const QString &text, const QString &pattern);

// The printed form of a number: a blank for a positive sign and a trailing blank (" 12 ").
QString printNumber(double value);
// An error number as messages append it: with a leading blank (" 3044").
QString errorNumberText(int number);

// "Short Date": the locale's short date with a four-digit year.
QString shortDate(const QDate &date, const QLocale &locale = QLocale());

} // namespace hk::num
