/*
 * Draws random texts from a fixed set of pieces through one mt19937 per RandomText, so one seed
 * gives one sequence of texts. Every draw goes through below(), so the order of the calls decides
 * what each call gets. text builds to an exact count of UTF-16 units, and member, note and boxText
 * shape it for job fields. The seed and the run count can come from the environment.
 */
#include "support/RandomJobText.h"

#include <QtGlobal>

namespace hk::test {

const QStringList &RandomText::pieces()
{
    // Built once, on the first call, and shared by every RandomText.
    static const QStringList all = [] {
        QStringList list;
        // Each four-byte UTF-8 piece becomes two UTF-16 units and every other piece one, which
        // text counts on.
        for (const char *piece :
             {"a", "b", "e", "k", "m", "r", "s", "t", "z", "A", "M", "S", "Z", "0", "1", "5", "7", "9", " ",
              "'", "\"", "%", "_", "*", "?", "#", "[", "]", "\\", "|", "!", "-", ".", ",", "&",
              "\xc3\xbc", "\xc3\x9c", "\xc3\x98", "\xc3\xb8", "\xc5\xbd", "\xc5\xbe", "\xc3\xa9", "\xc3\x89",
              "\xc3\x9f", "\xe1\xba\x9e", "\xcf\x82", "\xce\xa3", "\xc3\xbf", "\xc5\xb8",
              "\xf0\x9f\x98\x80", "\xf0\x9f\x8f\xa0"})
            list << QString::fromUtf8(piece);
        return list;
    }();
    return all;
}

int RandomText::below(int n)
{
    // Takes the engine's 32-bit output modulo n rather than a standard distribution, whose results
    // differ between libraries. For n of 1 or less, no number is drawn, so the sequence does not
    // move on.
    return n <= 1 ? 0 : static_cast<int>(m_engine() % static_cast<std::uint32_t>(n));
}

QString RandomText::text(int units)
{
    QString result;
    while (result.size() < units) {
        QString piece = pick(pieces());
        // A two-unit piece that would overshoot is replaced by "x"; at 4 of 5 units it would make
        // 6, and "x" makes 5. For zero or fewer units the text is empty.
        if (result.size() + piece.size() > units)
            piece = QStringLiteral("x");
        result += piece;
    }
    return result;
}

QString RandomText::member(int limit)
{
    static const QStringList special = {QString(), QStringLiteral("na"), QStringLiteral("NA"),
                                        QStringLiteral("072"), QStringLiteral(".5"), QStringLiteral("-5"),
                                        QStringLiteral("0"), QStringLiteral(" "), QStringLiteral("1E+07"),
                                        QStringLiteral(" 12 ")};
    // Cases 3 to 5 fall to the default, so half the draws give a length from 0 to the limit
    // inclusive.
    switch (below(6)) {
    case 0:
        return pick(special);
    case 1:
        return text(limit);
    case 2:
        // From -500 to 99499.
        return QString::number(below(100000) - 500);
    default:
        return text(below(limit + 1));
    }
}

QString RandomText::note()
{
    QStringList lines;
    // One to four lines, each of 0 to 29 units.
    const int count = 1 + below(4);
    for (int i = 0; i < count; ++i)
        lines << text(below(30));
    return lines.join(QStringLiteral("\r\n"));
}

QString RandomText::boxText(int maxUnits)
{
    // From 1 to maxUnits units; the blanks added after it can take the text up to four units past
    // maxUnits.
    QString value = text(1 + below(maxUnits));
    if (chance(15))
        value.prepend(QString(1 + below(2), QLatin1Char(' ')));
    if (chance(15))
        value.append(QString(1 + below(2), QLatin1Char(' ')));
    return value;
}

std::uint32_t propertySeed(std::uint32_t fixed)
{
    bool ok = false;
    // An unset or non-numeric value fails toUInt, so the fixed seed is used.
    const uint seed = qEnvironmentVariable("HK_PROPERTY_SEED").toUInt(&ok);
    return ok ? seed : fixed;
}

int propertyRuns(int fixed)
{
    bool ok = false;
    const int runs = qEnvironmentVariableIntValue("HK_PROPERTY_RUNS", &ok);
    // Zero, a negative count or a value that is not a number falls back to the fixed count.
    return ok && runs > 0 ? runs : fixed;
}

QString mixCase(RandomText &random, const QString &text)
{
    QString result;
    // Works on code points, so an emoji's two units are never split. Half the characters stay, a
    // quarter are made upper case and a quarter lower case.
    for (const char32_t c : text.toUcs4()) {
        char32_t changed = c;
        if (random.chance(50))
            changed = random.chance(50) ? QChar::toUpper(c) : QChar::toLower(c);
        result += QString::fromUcs4(&changed, 1);
    }
    return result;
}

} // namespace hk::test
