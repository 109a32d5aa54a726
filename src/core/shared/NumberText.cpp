#include "shared/NumberText.h"

#include "shared/ShortDateReader.h"

#include "platform/files/AppError.h"

#include <QRegularExpression>

#include <array>
#include <vector>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <system_error>

namespace hk::num {

namespace {

// ---------------------------------------------------------------------------------------------
// Reading numbers

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isExponentLetter(char16_t c) { return c == u'E' || c == u'e' || c == u'D' || c == u'd'; }
// Blanks around a strict number.
bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f'; }
// What the lenient reading skips wherever it stands: blanks, tabs and line feeds.
bool isSkipped(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// Collects a decimal number as ASCII for std::from_chars, without allocating for ordinary sizes.
class NumberBuffer {
public:
    void push(char c)
    {
        if (m_len < static_cast<int>(sizeof m_small)) {
            m_small[m_len++] = c;
            return;
        }
        if (m_len == static_cast<int>(sizeof m_small))
            m_big.assign(m_small, m_small + m_len);
        m_big.push_back(c);
        ++m_len;
    }
    const char *data() const { return m_len > static_cast<int>(sizeof m_small) ? m_big.data() : m_small; }
    int size() const { return m_len; }

private:
    char m_small[96];
    int m_len = 0;
    std::string m_big;
};

// The parts of a number that a reading found: mantissa digits with the point's place and the
// exponent. Turned into a double with correct rounding.
struct NumberParts {
    bool negative = false;
    NumberBuffer digits;   // significant mantissa digits, leading zeros dropped
    int pointShift = 0;    // digits read after the point (subtracted from the exponent)
    int firstDigitPower = 0; // power of ten of the first significant digit, before the exponent
    long long exponent = 0;
};

enum class Outcome { Ok, Overflow };

// Decimal digits -> double, correctly rounded. An underflow gives 0; an overflow is reported.
Outcome partsToDouble(NumberParts &parts, double &out)
{
    if (parts.digits.size() == 0) {
        out = 0.0;
        return Outcome::Ok;
    }
    long long e = parts.exponent - parts.pointShift;
    // Far beyond any double: decide without asking from_chars.
    const long long magnitude = parts.firstDigitPower + parts.exponent;
    if (magnitude > 400)
        return Outcome::Overflow;
    if (magnitude < -400) {
        out = 0.0;
        return Outcome::Ok;
    }
    parts.digits.push('e');
    char expText[24];
    auto r = std::to_chars(expText, expText + sizeof expText, e);
    for (char *p = expText; p != r.ptr; ++p)
        parts.digits.push(*p);
    double value = 0.0;
    const char *first = parts.digits.data();
    auto res = std::from_chars(first, first + parts.digits.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        if (magnitude >= 0)
            return Outcome::Overflow;
        value = 0.0; // underflow
    }
    if (value == 0.0)
        out = 0.0; // never -0
    else
        out = parts.negative ? -value : value;
    return Outcome::Ok;
}

// Appends one mantissa digit; `afterPoint` tells whether it stands after the decimal point.
void addDigit(NumberParts &parts, char16_t c, bool afterPoint, int &integerDigits, int &leadingFractionZeros)
{
    const bool significantSoFar = parts.digits.size() > 0;
    if (afterPoint)
        ++parts.pointShift; // every digit after the point, leading zeros included
    if (!significantSoFar && c == u'0') {
        if (afterPoint)
            ++leadingFractionZeros;
        return;
    }
    if (!significantSoFar)
        parts.firstDigitPower = afterPoint ? -(leadingFractionZeros + 1) : 0;
    parts.digits.push(static_cast<char>(c));
    if (!afterPoint)
        ++integerDigits;
}

void finishMagnitude(NumberParts &parts, int integerDigits)
{
    // For an integer-part start, the first digit's power is the count of integer digits after it.
    if (parts.digits.size() > 0 && parts.firstDigitPower == 0)
        parts.firstDigitPower = integerDigits - 1;
}

long long saturatedExponentStep(long long e, char16_t c)
{
    if (e < 1000000)
        e = e * 10 + (c - u'0');
    return e;
}

enum class StrictResult { Ok, NotANumber, Overflow };

thread_local std::uint64_t readings = 0;

// The number the text starts with, in the strict reading's form: blanks, an optional sign,
// digits with "," among the integer digits, one optional "." with digits, an optional exponent
// (left off when no digit follows its letter). `end` is where the number stops, the blanks after
// it not included; NotANumber when the text starts with no digit; on Overflow `out` is the
// largest double with the number's sign.
StrictResult scanStrict(const QString &text, double &out, qsizetype &end)
{
    ++readings;
    const char16_t *s = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && isBlank(s[i]))
        ++i;
    NumberParts parts;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        parts.negative = s[i] == u'-';
        ++i;
    }
    int integerDigits = 0;
    int leadingFractionZeros = 0;
    bool anyDigit = false;
    while (i < n) {
        const char16_t c = s[i];
        if (isDigit(c)) {
            anyDigit = true;
            addDigit(parts, c, false, integerDigits, leadingFractionZeros);
        } else if (c == u',' && anyDigit) {
            // thousands separator among the integer digits
        } else {
            break;
        }
        ++i;
    }
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && isDigit(s[i])) {
            anyDigit = true;
            addDigit(parts, s[i], true, integerDigits, leadingFractionZeros);
            ++i;
        }
    }
    end = i;
    if (!anyDigit)
        return StrictResult::NotANumber;
    finishMagnitude(parts, integerDigits);
    if (i < n && isExponentLetter(s[i])) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (s[i] == u'+' || s[i] == u'-')) {
            negativeExponent = s[i] == u'-';
            ++i;
        }
        if (i < n && isDigit(s[i])) {
            long long e = 0;
            while (i < n && isDigit(s[i]))
                e = saturatedExponentStep(e, s[i++]);
            parts.exponent = negativeExponent ? -e : e;
            end = i;
        }
    }
    if (partsToDouble(parts, out) == Outcome::Ok)
        return StrictResult::Ok;
    out = parts.negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    return StrictResult::Overflow;
}

StrictResult parseStrict(const QString &text, double &out)
{
    qsizetype end = 0;
    const StrictResult result = scanStrict(text, out, end);
    const char16_t *s = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    while (end < n && isBlank(s[end]))
        ++end;
    return end == n ? result : StrictResult::NotANumber;
}

[[noreturn]] void throwTypeMismatch(const QString &text)
{
    throw AppError(err::TypeMismatch, QStringLiteral("Type mismatch: \"%1\" is not a number").arg(text));
}

[[noreturn]] void throwOverflow()
{
    throw AppError(err::Overflow, QStringLiteral("Overflow"));
}

// ---------------------------------------------------------------------------------------------
// Decimal digits of a number, as its standard text holds them

// value = 0.d1 d2 d3 ... x 10^pointPos, i.e. the decimal point stands after `pointPos` digits
// (negative: that many zeros between the point and the first digit). No trailing zeros; zero has
// no digits.
struct Decimal {
    char digits[24];
    int len = 0;
    int pointPos = 0;
    bool negative = false;

    bool isZero() const { return len == 0; }
    char digitAt(int index) const { return index >= 0 && index < len ? digits[index] : '0'; }

    void stripTrailingZeros()
    {
        while (len > 0 && digits[len - 1] == '0')
            --len;
    }

    // Round to `decimals` digits after the point, halves (and more) away from zero.
    void roundToDecimals(int decimals)
    {
        if (len == 0)
            return;
        const long long keepLong = static_cast<long long>(pointPos) + decimals;
        if (keepLong >= len)
            return;
        if (keepLong < 0) { // the rounding digit is one of the zeros before the first digit
            len = 0;
            return;
        }
        const int keep = static_cast<int>(keepLong);
        const bool up = digits[keep] >= '5';
        len = keep;
        if (up) {
            int k = len - 1;
            while (k >= 0 && digits[k] == '9') {
                digits[k] = '0';
                --k;
            }
            if (k < 0) {
                digits[0] = '1';
                len = 1;
                ++pointPos;
            } else {
                ++digits[k];
            }
        }
        stripTrailingZeros();
    }
};

// The value rounded to `significant` digits (correct rounding of the exact binary value).
Decimal decimalOf(double value, int significant)
{
    Decimal d;
    d.negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0 || !std::isfinite(magnitude)) {
        d.negative = false;
        return d;
    }
    char buf[48];
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, significant - 1);
    const char *p = buf;
    while (p != r.ptr && *p != 'e') {
        if (*p >= '0' && *p <= '9')
            d.digits[d.len++] = *p;
        ++p;
    }
    int exponent = 0;
    if (p != r.ptr) {
        ++p; // 'e'
        std::from_chars(*p == '+' ? p + 1 : p, r.ptr, exponent);
    }
    d.pointPos = exponent + 1;
    d.stripTrailingZeros();
    if (d.isZero())
        d.negative = false;
    return d;
}

// The standard text: %G with 7 or 15 digits, "E" upper case, never "-0".
QString generalText(double value, int significant)
{
    if (value == 0.0)
        return QStringLiteral("0");
    char buf[48];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, significant);
    QString out;
    out.resize(r.ptr - buf);
    QChar *o = out.data();
    for (const char *p = buf; p != r.ptr; ++p)
        *o++ = QLatin1Char(*p == 'e' ? 'E' : *p);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Display patterns

struct PatternItem {
    enum Kind : unsigned char { Zero, Hash, Literal };
    Kind kind;
    int start = 0; // literal text: pattern[start, start + len)
    int len = 0;
};

constexpr int MaxItems = 48;

struct PatternSection {
    PatternItem intItems[MaxItems];
    int intCount = 0;
    PatternItem fracItems[MaxItems];
    int fracCount = 0;
    bool hasPoint = false;
    bool grouping = false;
    int powerShift = 0;       // +2 a "%", -3 a trailing ","
    int intPlaceholders = 0;
    int minIntDigits = 0;     // placeholders from the first "0" to the point
    int fracPlaceholders = 0;
    int fracMinDigits = 0;    // placeholders up to the last "0" after the point
    bool empty = true;
    bool overflowed = false;  // too many items: formatted by the general rule
};

void addItem(PatternItem *items, int &count, PatternSection &sec, PatternItem item)
{
    if (count >= MaxItems) {
        sec.overflowed = true;
        return;
    }
    // Adjacent one-character literals that follow each other in the pattern join.
    if (item.kind == PatternItem::Literal && count > 0) {
        PatternItem &last = items[count - 1];
        if (last.kind == PatternItem::Literal && last.start + last.len == item.start) {
            last.len += item.len;
            return;
        }
    }
    items[count++] = item;
}

void parseSection(const char16_t *s, int begin, int end, PatternSection &sec)
{
    sec.empty = begin >= end;
    int trailingCommas = 0;
    bool leadingComma = false;
    int firstZero = -1; // index among integer placeholders
    int lastFracZero = -1;
    for (int i = begin; i < end; ++i) {
        const char16_t c = s[i];
        PatternItem lit{PatternItem::Literal, i, 1};
        if (c == u'"') {
            int j = i + 1;
            while (j < end && s[j] != u'"')
                ++j;
            lit.start = i + 1;
            lit.len = j - i - 1;
            i = j; // the closing quote (or the end)
            if (lit.len == 0)
                continue;
        } else if (c == u'\\') {
            if (i + 1 >= end)
                continue;
            lit.start = i + 1;
            ++i;
        } else if (c == u'0' || c == u'#') {
            const PatternItem ph{c == u'0' ? PatternItem::Zero : PatternItem::Hash, 0, 0};
            if (!sec.hasPoint) {
                if (trailingCommas > 0 || leadingComma)
                    sec.grouping = true;
                trailingCommas = 0;
                leadingComma = false;
                if (c == u'0' && firstZero < 0)
                    firstZero = sec.intPlaceholders;
                ++sec.intPlaceholders;
                addItem(sec.intItems, sec.intCount, sec, ph);
            } else {
                if (c == u'0')
                    lastFracZero = sec.fracPlaceholders;
                ++sec.fracPlaceholders;
                addItem(sec.fracItems, sec.fracCount, sec, ph);
            }
            continue;
        } else if (c == u'.' && !sec.hasPoint) {
            sec.powerShift -= 3 * trailingCommas;
            trailingCommas = 0;
            leadingComma = false;
            sec.hasPoint = true;
            continue;
        } else if (c == u',' && !sec.hasPoint) {
            if (sec.intPlaceholders > 0)
                ++trailingCommas;
            else
                leadingComma = true;
            continue;
        } else if (c == u'%') {
            sec.powerShift += 2;
        }
        if (sec.hasPoint)
            addItem(sec.fracItems, sec.fracCount, sec, lit);
        else
            addItem(sec.intItems, sec.intCount, sec, lit);
    }
    if (!sec.hasPoint)
        sec.powerShift -= 3 * trailingCommas;
    sec.minIntDigits = firstZero < 0 ? 0 : sec.intPlaceholders - firstZero;
    sec.fracMinDigits = lastFracZero + 1;
    if (sec.intPlaceholders == 0) {
        // No integer placeholder: the integer digits stand just before the point.
        addItem(sec.intItems, sec.intCount, sec, PatternItem{PatternItem::Hash, 0, 0});
        sec.intPlaceholders = 1;
    }
}

// Splits the pattern at ";" outside quotes and escapes; returns the number of sections (max 4).
int splitSections(const char16_t *s, int n, int bounds[4][2])
{
    int count = 0;
    int start = 0;
    for (int i = 0; i < n; ++i) {
        if (s[i] == u'"') {
            ++i;
            while (i < n && s[i] != u'"')
                ++i;
        } else if (s[i] == u'\\') {
            ++i;
        } else if (s[i] == u';') {
            if (count < 4) {
                bounds[count][0] = start;
                bounds[count][1] = i;
                ++count;
            }
            start = i + 1;
        }
    }
    if (count < 4) {
        bounds[count][0] = start;
        bounds[count][1] = n;
        ++count;
    }
    return count;
}

void appendReversed(std::u16string &out, const char16_t *s, int start, int len)
{
    for (int k = start + len - 1; k >= start; --k)
        out.push_back(s[k]);
}

QString applySection(Decimal d, bool showSign, const PatternSection &sec, const char16_t *pat)
{
    if (!d.isZero())
        d.pointPos += sec.powerShift;
    d.roundToDecimals(sec.fracPlaceholders);

    const int intDigits = d.isZero() ? 0 : std::max(d.pointPos, 0);
    const int shownIntDigits = std::max(intDigits, sec.minIntDigits);
    const int padding = shownIntDigits - intDigits;
    // Integer digit k from the right (0 = units).
    auto intDigitFromRight = [&](int k) -> char16_t {
        const int fromLeft = shownIntDigits - 1 - k;
        if (fromLeft < padding)
            return u'0';
        return static_cast<char16_t>(d.digitAt(fromLeft - padding));
    };

    // Integer part, built from the right.
    std::u16string rev;
    rev.reserve(static_cast<size_t>(shownIntDigits) + static_cast<size_t>(shownIntDigits) / 3 + 16);
    int emitted = 0;
    int placeholdersLeft = sec.intPlaceholders;
    auto emitDigit = [&]() {
        if (sec.grouping && emitted > 0 && emitted % 3 == 0)
            rev.push_back(u',');
        rev.push_back(intDigitFromRight(emitted));
        ++emitted;
    };
    for (int k = sec.intCount - 1; k >= 0; --k) {
        const PatternItem &it = sec.intItems[k];
        if (it.kind == PatternItem::Literal) {
            appendReversed(rev, pat, it.start, it.len);
            continue;
        }
        --placeholdersLeft;
        if (placeholdersLeft == 0) {
            while (emitted < shownIntDigits)
                emitDigit();
        } else if (emitted < shownIntDigits) {
            emitDigit();
        }
    }

    // Fraction digits: those up to the last "0" always, the others while a non-zero one follows.
    int fracShown = sec.fracPlaceholders;
    while (fracShown > sec.fracMinDigits && d.digitAt(d.pointPos + fracShown - 1) == '0')
        --fracShown;

    const bool resultIsZero = d.isZero();
    QString out;
    out.reserve(static_cast<qsizetype>(rev.size()) + sec.fracCount + 4);
    if (showSign && !resultIsZero)
        out.append(QLatin1Char('-'));
    for (auto it = rev.rbegin(); it != rev.rend(); ++it)
        out.append(QChar(*it));
    if (sec.hasPoint) {
        out.append(QLatin1Char('.'));
        int placeholder = 0;
        for (int k = 0; k < sec.fracCount; ++k) {
            const PatternItem &it = sec.fracItems[k];
            if (it.kind == PatternItem::Literal) {
                out.append(QStringView(pat + it.start, it.len));
                continue;
            }
            if (placeholder < fracShown)
                out.append(QLatin1Char(d.digitAt(d.pointPos + placeholder)));
            ++placeholder;
        }
    }
    return out;
}

QString formatDecimal(const Decimal &d, const QString &pattern, int significant, double value)
{
    if (pattern.isEmpty())
        return generalText(value, significant);
    if (pattern.compare(QLatin1String("General Number"), Qt::CaseInsensitive) == 0)
        return generalText(value, significant);
    if (pattern.compare(QLatin1String("Fixed"), Qt::CaseInsensitive) == 0)
        return formatDecimal(d, QStringLiteral("0.00"), significant, value);
    if (pattern.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0)
        return formatDecimal(d, QStringLiteral("#,##0.00"), significant, value);
    if (pattern.compare(QLatin1String("Percent"), Qt::CaseInsensitive) == 0)
        return formatDecimal(d, QStringLiteral("0.00%"), significant, value);
    if (!std::isfinite(value))
        return generalText(value, significant);

    const char16_t *pat = reinterpret_cast<const char16_t *>(pattern.constData());
    int bounds[4][2];
    const int sections = splitSections(pat, static_cast<int>(pattern.size()), bounds);

    int chosen = 0;
    bool showSign = d.negative;
    if (sections >= 3 && d.isZero() && bounds[2][1] > bounds[2][0]) {
        chosen = 2;
    } else if (sections >= 2 && d.negative && bounds[1][1] > bounds[1][0]) {
        chosen = 1;
        showSign = false;
    }
    PatternSection sec;
    parseSection(pat, bounds[chosen][0], bounds[chosen][1], sec);
    if (sec.overflowed)
        return generalText(value, significant);
    return applySection(d, showSign, sec, pat);
}

} // namespace

// ---------------------------------------------------------------------------------------------

std::uint64_t textsRead()
{
    return readings;
}

double leadingNumber(const QString &text)
{
    ++readings;
    const char16_t *s = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skip = [&]() {
        while (i < n && isSkipped(s[i]))
            ++i;
    };
    skip();
    NumberParts parts;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        parts.negative = s[i] == u'-';
        ++i;
        skip();
    }
    int integerDigits = 0;
    int leadingFractionZeros = 0;
    bool anyDigit = false;
    bool afterPoint = false;
    while (i < n) {
        const char16_t c = s[i];
        if (isDigit(c)) {
            anyDigit = true;
            addDigit(parts, c, afterPoint, integerDigits, leadingFractionZeros);
        } else if (c == u'.' && !afterPoint) {
            afterPoint = true;
        } else {
            break;
        }
        ++i;
        skip();
    }
    if (!anyDigit)
        return 0.0;
    finishMagnitude(parts, integerDigits);
    if (i < n && isExponentLetter(s[i])) {
        qsizetype j = i + 1;
        while (j < n && isSkipped(s[j]))
            ++j;
        bool negativeExponent = false;
        if (j < n && (s[j] == u'+' || s[j] == u'-')) {
            negativeExponent = s[j] == u'-';
            ++j;
            while (j < n && isSkipped(s[j]))
                ++j;
        }
        if (j < n && isDigit(s[j])) {
            long long e = 0;
            while (j < n && (isDigit(s[j]) || isSkipped(s[j]))) {
                if (isDigit(s[j]))
                    e = saturatedExponentStep(e, s[j]);
                ++j;
            }
            parts.exponent = negativeExponent ? -e : e;
        }
        // An exponent letter without digits ("12E") is not part of the number.
    }
    double value = 0.0;
    if (partsToDouble(parts, value) == Outcome::Overflow)
        return parts.negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    return value;
}

std::optional<double> tryToDouble(const QString &text)
{
    double value = 0.0;
    if (parseStrict(text, value) != StrictResult::Ok)
        return std::nullopt;
    return value;
}

std::optional<double> tryToDouble(const QString &text, bool &overflow)
{
    double value = 0.0;
    const StrictResult result = parseStrict(text, value);
    overflow = result == StrictResult::Overflow;
    if (result != StrictResult::Ok)
        return std::nullopt;
    return value;
}

double startingNumber(const QString &text)
{
    double value = 0.0;
    qsizetype end = 0;
    return scanStrict(text, value, end) == StrictResult::NotANumber ? 0.0 : value;
}

bool isNumeric(const QString &text)
{
    return tryToDouble(text).has_value();
}

std::optional<double> completeNumber(const QString &text)
{
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)([EeDd][+-]?[0-9]+)?")));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    return leadingNumber(text);
}

bool isBlankOrNumeric(const QString &text)
{
    return text.trimmed().isEmpty() || isNumeric(text);
}

double toDouble(const QString &text)
{
    double value = 0.0;
    switch (parseStrict(text, value)) {
    case StrictResult::Ok:
        return value;
    case StrictResult::Overflow:
        throwOverflow();
    case StrictResult::NotANumber:
        break;
    }
    throwTypeMismatch(text);
}

float toSingle(const QString &text)
{
    return toSingle(toDouble(text));
}

std::optional<float> trySingle(double value)
{
    // Beyond FLT_MAX + half its last unit the nearest float is infinity.
    constexpr double limit = 0x1.ffffffp+127;
    if (!(std::fabs(value) < limit))
        return std::nullopt;
    const float f = static_cast<float>(value);
    return f == 0.0f ? 0.0f : f;
}

float toSingle(double value)
{
    const std::optional<float> single = trySingle(value);
    if (!single)
        throwOverflow();
    return *single;
}

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double floorValue = std::floor(value);
    const double diff = value - floorValue; // exact for doubles
    double result;
    if (diff < 0.5)
        result = floorValue;
    else if (diff > 0.5)
        result = floorValue + 1.0;
    else
        result = std::fmod(floorValue, 2.0) == 0.0 ? floorValue : floorValue + 1.0;
    return result == 0.0 ? 0.0 : result;
}

std::int16_t toInt16(double value)
{
    const double r = roundHalfEven(value);
    if (!(r >= -32768.0 && r <= 32767.0))
        throwOverflow();
    return static_cast<std::int16_t>(r);
}

std::int32_t toInt32(double value)
{
    const double r = roundHalfEven(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throwOverflow();
    return static_cast<std::int32_t>(r);
}

namespace {
// The last singles converted, by their bits. A job's results are converted again and again (each
// room's, every time the structure totals are added up, a room is shown or the job is saved), so a
// table of what was worked out last saves the conversions; the conversion is a function of the bits
// alone. It holds some thousands: a job of 30 rooms has some 800 results and sizes, which a save
// turns into texts and the numbers those texts stand for.
class RecentSingles {
public:
    const QString &text(float single)
    {
        Entry &entry = find(single);
        if (!entry.hasText) {
            entry.text = generalText(static_cast<double>(single), 7);
            entry.hasText = true;
        }
        return entry.text;
    }
    double value(float single)
    {
        Entry &entry = find(single);
        if (!entry.hasValue) {
            // The digits generalText writes for a single, read back correctly rounded as
            // parseStrict does.
            char buf[48];
            const auto written =
                std::to_chars(buf, buf + sizeof buf, static_cast<double>(single), std::chars_format::general, 7);
            std::from_chars(buf, written.ptr, entry.value);
            entry.hasValue = true;
        }
        return entry.value;
    }

private:
    struct Entry {
        std::uint32_t bits = 0;
        bool hasText = false;
        bool hasValue = false;
        QString text;
        double value = 0.0;
    };
    Entry &find(float single)
    {
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(single);
        // Multiplied so that the high bits mix all of them: the singles of short decimals differ
        // in few bits.
        Entry &entry = m_entries[(bits * 2654435761u) >> (32 - EntryBits)];
        if (entry.bits != bits || !(entry.hasText || entry.hasValue)) {
            entry.bits = bits;
            entry.hasText = entry.hasValue = false;
        }
        return entry;
    }
    static constexpr int EntryBits = 12;
    std::vector<Entry> m_entries = std::vector<Entry>(1u << EntryBits); // on the heap: a thread's own storage stays small
};

// Made when the thread first converts.
RecentSingles &recentSingles()
{
    static thread_local RecentSingles recent;
    return recent;
}
} // namespace

QString singleText(float value)
{
    return recentSingles().text(value);
}

namespace {

// The number of a single's seven-digit text, worked out without the text for a single from 0.00001
// up to 10,000,000: its magnitude scaled to seven whole digits by a power of ten up to 10^11,
// which a double holds exactly with the single's 24 bits, rounded half to even as the text's last
// digit is, then scaled back by one division, correctly rounded as reading the text is. A result
// is kept as this number whenever one is made or read, so it is worked out often.
std::optional<double> sevenDigitValue(float value)
{
    static constexpr double Scales[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11};
    static constexpr double Decades[] = {1e6, 1e5, 1e4, 1e3, 1e2, 1e1, 1e0, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5};
    const double magnitude = std::fabs(static_cast<double>(value));
    if (!(magnitude >= 1e-5 && magnitude < 1e7))
        return std::nullopt;
    size_t k = 0;
    while (magnitude < Decades[k])
        ++k;
    const double digits = std::nearbyint(magnitude * Scales[k]);
    const double number = k == 0 ? digits : digits / Scales[k];
    return value < 0.0f ? -number : number;
}

} // namespace

double singleTextValue(float value)
{
    if (value == 0.0f)
        return 0.0;
    if (const std::optional<double> number = sevenDigitValue(value))
        return *number;
    return recentSingles().value(value);
}

QString doubleText(double value)
{
    return generalText(value, 15);
}

QString format(double value, const QString &pattern)
{
    return formatDecimal(decimalOf(value, 15), pattern, 15, value);
}

double formattedValue(double value, int decimals)
{
    Decimal d = decimalOf(value, 15);
    d.roundToDecimals(decimals);
    if (d.isZero())
        return 0.0;
    // 0.d1d2... x 10^pointPos, read correctly rounded as parseStrict does.
    char buf[64];
    char *out = buf;
    *out++ = '0';
    *out++ = '.';
    for (int i = 0; i < d.len; ++i)
        *out++ = d.digits[i];
    *out++ = 'e';
    out = std::to_chars(out, buf + sizeof buf, d.pointPos).ptr;
    double number = 0.0;
    std::from_chars(buf, out, number);
    return d.negative ? -number : number;
}

QString format(float value, const QString &pattern)
{
    const double v = static_cast<double>(value);
    return formatDecimal(decimalOf(v, 7), pattern, 7, v);
}

QString format(const QString &text, const QString &pattern)
{
    if (text.isEmpty())
        return QString();
    double value = 0.0;
    if (parseStrict(text, value) != StrictResult::Ok)
        return text;
    return format(value, pattern);
}

QString printNumber(double value)
{
    const QString digits = doubleText(value);
    return digits.startsWith(QLatin1Char('-')) ? digits + QLatin1Char(' ')
                                               : QLatin1Char(' ') + digits + QLatin1Char(' ');
}

QString printNumber(float value)
{
    const QString digits = singleText(value);
    return digits.startsWith(QLatin1Char('-')) ? digits + QLatin1Char(' ')
                                               : QLatin1Char(' ') + digits + QLatin1Char(' ');
}

QString errorNumberText(int number)
{
    return number < 0 ? QString::number(number) : QLatin1Char(' ') + QString::number(number);
}

QString errorNumberText(const AppError &error)
{
    const QString number = errorNumberText(error.number());
    return error.explanation().isEmpty() ? number : number + QLatin1Char('\r') + error.explanation();
}

QString widenedShortDatePattern(const QLocale &locale)
{
    const QString pattern = locale.dateFormat(QLocale::ShortFormat);
    QString widened;
    widened.reserve(pattern.size() + 2);
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            widened.append(c);
            ++i;
            continue;
        }
        if (!quoted && c == QLatin1Char('y')) {
            qsizetype j = i;
            while (j < pattern.size() && pattern.at(j) == QLatin1Char('y'))
                ++j;
            widened.append(QLatin1String("yyyy"));
            i = j;
            continue;
        }
        widened.append(c);
        ++i;
    }
    return widened;
}

QString shortDate(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, widenedShortDatePattern(locale));
}

std::optional<QDate> readShortDate(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    QDate date = locale.toDate(trimmed, widenedShortDatePattern(locale));
    if (!date.isValid()) {
        // A two-digit year: 30 to 99 are the 1900s, 00 to 29 the 2000s.
        date = locale.toDate(trimmed, widenedShortDatePattern(locale).replace(QLatin1String("yyyy"), QLatin1String("yy")));
        if (date.isValid() && date.year() < 1930)
            date = date.addYears(100);
    }
    if (!date.isValid())
        date = QDate::fromString(trimmed, Qt::ISODate);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

} // namespace hk::num
