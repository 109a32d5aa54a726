#pragma once
// A number box's content as the user typed it, read once: a room's numbers and the job's cost
// conditions. The text is kept as typed (the job file keeps it so); the calculations, reports
// and saves read the number the text was read as, never the text again.

#include <QString>

#include <optional>

namespace hk {

class TypedNumber {
public:
    TypedNumber() = default;
    // Reads the text: blank (nothing once trimmed) reads 0; any other text is a number when the
    // strict reading accepts it whole and it fits a single (NumberText's toSingle).
    explicit TypedNumber(const QString &text);
    // A single's standard text (NumberText's singleText) with the number it stands for: what
    // reading the text gives, without reading it again.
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
    // A text the strict reading accepts whole whose number is beyond a single (or a double).
    bool tooLarge() const { return m_tooLarge; }
    // The strict reading accepts the whole text, a number beyond a single included: what a number
    // box's own check lets pass besides a blank.
    bool readsStrictly() const { return m_strict; }
    // The lenient reading: the number the text starts with (NumberText's leadingNumber).
    double leading() const { return m_leading; }
    // The job's reading of a value it keeps as typed (a cost condition, a cost box as printed):
    // the number the text starts with, thousands separators among its digits
    // (NumberText's startingNumber): "36,000" is 36000, "9.5abc" 9.5; a blank text and one
    // that starts with no number are 0. A text the strict reading accepts whole is its number.
    double number() const { return m_number; }

    // The numbers are the text's: two typed numbers are the same when their texts are.
    bool operator==(const TypedNumber &other) const { return m_text == other.m_text; }

private:
    enum class Reading : unsigned char { Blank, Number, NotANumber };
    QString m_text;
    float m_value = 0.0f;
    double m_leading = 0.0;
    double m_number = 0.0;
    Reading m_reading = Reading::Blank;
    bool m_tooLarge = false;
    bool m_strict = false;
};

} // namespace hk
