#pragma once
// A number box's content as the user typed it, read once. The text is kept as typed (the job file
// keeps it so); the calculations read the number the text was read as, never the text again.

#include <QString>

#include <optional>

namespace hk::model {

class TypedNumber {
public:
    TypedNumber() = default;
    // Reads the text: blank (nothing once trimmed) reads 0; any other text is a number when the
    // strict reading accepts it whole and it fits a single (NumberText's toSingle).
    explicit TypedNumber(const QString &text);
    // A single's standard text (NumberText's singleText) with the number it stands for
    // (singleTextValue): what reading the text gives, without reading it again.
    static TypedNumber ofStandardText(const QString &text, double read);

    const QString &text() const { return m_text; }
    bool isBlank() const { return m_reading == Reading::Blank; }

    // The strict reading: nullopt for a blank text or one that is not a number.
    std::optional<float> single() const
    {
        return m_reading == Reading::Number ? std::optional<float>(m_value) : std::nullopt;
    }
    // The calculations' reading: a blank text is 0; nullopt for a text that is not a number.
    std::optional<float> singleOrZero() const
    {
        return m_reading == Reading::NotANumber ? std::nullopt : std::optional<float>(m_value);
    }
    // The lenient reading: the number the text starts with (NumberText's leadingNumber).
    double leading() const { return m_leading; }

    // The numbers are the text's: two typed numbers are the same when their texts are.
    bool operator==(const TypedNumber &other) const { return m_text == other.m_text; }

private:
    enum class Reading : unsigned char { Blank, Number, NotANumber };
    QString m_text;
    float m_value = 0.0f;
    double m_leading = 0.0;
    Reading m_reading = Reading::Blank;
};

} // namespace hk::model
