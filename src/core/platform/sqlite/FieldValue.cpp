/*
 * Reads a FieldValue back as text, as a double or as a 64-bit integer, and compares two values.
 * Null fails every read with InvalidUseOfNull, and number() and integer() refuse text instead of
 * parsing it.
 */
#include "platform/sqlite/FieldValue.h"

#include "platform/files/AppError.h"

#include <QLocale>
#include <cmath>

namespace hk {

QString FieldValue::text() const
{
    switch (m_kind) {
    case Kind::Null:
        throw AppError(err::InvalidUseOfNull, QStringLiteral("Invalid use of Null"));
    case Kind::Integer:
        return QString::number(m_integer);
    case Kind::Real:
        // Exact and locale-free: what the file holds, not a display format.
        return QLocale::c().toString(m_real, 'g', QLocale::FloatingPointShortest);
    case Kind::Text:
        break;
    }
    return m_text;
}

double FieldValue::number() const
{
    switch (m_kind) {
    case Kind::Null:
        throw AppError(err::InvalidUseOfNull, QStringLiteral("Invalid use of Null"));
    case Kind::Integer:
        return static_cast<double>(m_integer);
    case Kind::Real:
        return m_real;
    case Kind::Text:
        break;
    }
    throw AppError(err::TypeMismatch, QStringLiteral("Type mismatch"));
}

std::int64_t FieldValue::integer() const
{
    if (m_kind == Kind::Integer)
        return m_integer;
    const double value = number();
    // The bound stays below the int64 limit, so the cast after rounding is defined; halves go to
    // even, so 2.5 becomes 2 and 3.5 becomes 4.
    if (!std::isfinite(value) || std::fabs(value) > 9.2e18)
        throw AppError(err::Overflow, QStringLiteral("Overflow"));
    return static_cast<std::int64_t>(std::nearbyint(value));
}

bool FieldValue::operator==(const FieldValue &other) const
{
    if (isNumber() && other.isNumber()) {
        if (m_kind == Kind::Integer && other.m_kind == Kind::Integer)
            return m_integer == other.m_integer;
        // An Integer and a Real compare as doubles, so 5 equals 5.0.
        return number() == other.number();
    }
    if (m_kind != other.m_kind)
        return false;
    // Texts compare exactly and with case, and two Nulls are equal; a text "5" never equals the
    // number 5, because their kinds differ.
    return m_kind == Kind::Null || m_text == other.m_text;
}

} // namespace hk
