/*
 * Converts a value being assigned to a field into what that field will store. Number fields read
 * text as a C-locale number through numberFor, whole-number fields then round and range-check
 * through wholeNumber, and Single checks the float range. Text and Memo fields take the value's
 * text, with Text bounded by its size. Null passes through unconverted, and each failure throws
 * AppError.
 */
#include "platform/sqlite/FieldAssignment.h"

#include "platform/files/AppError.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace hk {

namespace {
double numberFor(const FieldValue &value, const FieldDef &field)
{
    if (value.isNumber())
        return value.number();
    // The engine's own reading of a number assigned as text: a plain C-locale number.
    bool ok = false;
    // Blanks at either end are dropped and the C locale is used whatever the user's, so " 1.5 "
    // reads as 1.5, while "1,5" fails and throws TypeMismatch.
    const double number = QLocale::c().toDouble(value.text().trimmed(), &ok);
    if (!ok)
        throw AppError(err::TypeMismatch, QStringLiteral("Type mismatch in field '%1'").arg(field.name));
    return number;
}

FieldValue wholeNumber(double number, double lowest, double highest, const FieldDef &field)
{
    const double rounded = std::nearbyint(number); // halves to even, as the engine rounds
    // The range check comes after rounding: 32767.5 rounds to 32768 and overflows an Integer
    // field, while 32766.5 rounds to 32766 and is kept; infinities and NaN always overflow.
    if (!std::isfinite(rounded) || rounded < lowest || rounded > highest)
        throw AppError(err::Overflow, QStringLiteral("Overflow in field '%1'").arg(field.name));
    return FieldValue(static_cast<std::int64_t>(rounded));
}
} // namespace

FieldValue valueForField(const FieldValue &value, const FieldDef &field)
{
    if (value.isNull())
        return value;
    switch (field.type) {
    case FieldType::Text:
    case FieldType::Memo: {
        const QString text = value.text();
        // Only Text with a positive size is bounded, and a number is turned into its text first,
        // so 12345 assigned to a TEXT(4) field throws ValueTooLong.
        if (field.type == FieldType::Text && field.size > 0 && text.size() > field.size)
            throw AppError(err::ValueTooLong,
                           QStringLiteral("The field '%1' is too small for the data").arg(field.name));
        return FieldValue(text);
    }
    case FieldType::Integer:
        return wholeNumber(numberFor(value, field), -32768.0, 32767.0, field);
    case FieldType::Long:
        return wholeNumber(numberFor(value, field), -2147483648.0, 2147483647.0, field);
    case FieldType::Single: {
        const double number = numberFor(value, field);
        // Infinities and NaN pass through unchanged; only finite values beyond float's largest
        // magnitude overflow, and smaller ones lose precision in the cast.
        if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max())
            throw AppError(err::Overflow, QStringLiteral("Overflow in field '%1'").arg(field.name));
        return FieldValue(static_cast<float>(number));
    }
    case FieldType::Double:
        break;
    }
    // Double fields take the number as read, with no rounding or range check.
    return FieldValue(numberFor(value, field));
}

} // namespace hk
