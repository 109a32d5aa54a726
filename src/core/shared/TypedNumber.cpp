#include "shared/TypedNumber.h"

#include "platform/files/AppError.h"
#include "shared/NumberText.h"

namespace hk {

namespace {

// A text without blanks and separators: the lenient reading reads the same characters as the
// strict one, so a number the strict reading accepts is the leading number too.
bool plain(const QString &text)
{
    for (const QChar c : text)
        if (c == QLatin1Char(',') || c.isSpace())
            return false;
    return true;
}

} // namespace

TypedNumber::TypedNumber(const QString &text)
    : m_text(text)
{
    if (text.isEmpty())
        return;
    const bool plainText = plain(text);
    if (!plainText && text.trimmed().isEmpty())
        return;
    m_reading = Reading::NotANumber;
    bool overflow = false;
    const std::optional<double> value = num::tryToDouble(text, overflow);
    m_leading = plainText && value ? *value : num::leadingNumber(text);
    m_number = value ? *value : num::startingNumber(text);
    m_tooLarge = overflow;
    if (!value)
        return;
    m_strict = true;
    try {
        m_value = num::toSingle(*value); // beyond the single range: no number either
        m_reading = Reading::Number;
    } catch (const AppError &) {
        m_tooLarge = true;
    }
}

TypedNumber TypedNumber::ofStandardText(const QString &text, double read)
{
    TypedNumber number;
    number.m_text = text;
    number.m_value = num::toSingle(read);
    number.m_leading = read;
    number.m_number = read;
    number.m_reading = Reading::Number;
    number.m_strict = true;
    return number;
}

} // namespace hk
