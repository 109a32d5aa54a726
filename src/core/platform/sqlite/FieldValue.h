#pragma once
// One value of a database field. Null is distinct from the empty text: reading a Null as text
// fails ("Invalid use of Null"), unless the caller gives a fallback: a missing value is a fault
// of the stored file, never silently empty text.

#include <QString>
#include <cstdint>

namespace hk {

class FieldValue {
public:
    enum class Kind { Null, Integer, Real, Text };

    FieldValue() = default;
    FieldValue(const QString &text) : m_kind(Kind::Text), m_text(text) {}
    FieldValue(const char *text) : FieldValue(QString::fromUtf8(text)) {}
    FieldValue(int value) : m_kind(Kind::Integer), m_integer(value) {}
    FieldValue(long value) : m_kind(Kind::Integer), m_integer(value) {}
    FieldValue(long long value) : m_kind(Kind::Integer), m_integer(value) {}
    FieldValue(double value) : m_kind(Kind::Real), m_real(value) {}
    FieldValue(float value) : m_kind(Kind::Real), m_real(static_cast<double>(value)) {}
    static FieldValue null() { return {}; }

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::Null; }
    bool isNumber() const { return m_kind == Kind::Integer || m_kind == Kind::Real; }

    // The value as text: a text as stored, a whole number in plain digits, a real number in its
    // shortest exact form. Null throws AppError(InvalidUseOfNull).
    QString text() const;
    // The text, or the fallback for Null.
    QString textOr(const QString &fallback) const { return isNull() ? fallback : text(); }
    // A number column's value. Null throws InvalidUseOfNull; a text throws TypeMismatch, since
    // texts are read by the program's own number rules, not here.
    double number() const;
    std::int64_t integer() const;

    // Same kind and same value; numbers compare by value whatever their kind.
    bool operator==(const FieldValue &other) const;

private:
    Kind m_kind = Kind::Null;
    std::int64_t m_integer = 0;
    double m_real = 0.0;
    QString m_text;
};

} // namespace hk
