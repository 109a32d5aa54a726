#include "shared/widgets/DotLeader.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>

#include <memory>
#include <optional>
#include <vector>

namespace hk {

namespace {

// Text widths in 64ths of a pixel, as the font lays text out before rounding to whole pixels:
// they add up exactly.
using Units = qint64;

// A width in whole pixels, rounded as QFontMetrics rounds it.
int pixelsOf(Units width)
{
    return int((width + 32) >> 6);
}

// What fills measure in one font, learnt once per font: a handful of fonts, a few fills each.
class FillWidths {
public:
    static FillWidths &of(const QFont &font)
    {
        static std::vector<std::unique_ptr<FillWidths>> known;
        for (const auto &widths : known)
            if (widths->m_font == font)
                return *widths;
        known.push_back(std::make_unique<FillWidths>(font));
        return *known.back();
    }

    explicit FillWidths(const QFont &font) : m_font(font), m_metrics(font) {}

    const QFont &font() const { return m_font; }
    Units width(const QString &text) const { return qRound64(m_metrics.horizontalAdvance(text) * 64); }

    // The width of one fill, when the font sets a row of them each as wide as one alone (no
    // kerning or ligature between them); none otherwise.
    std::optional<Units> even(QChar fill)
    {
        const auto found = m_even.constFind(fill.unicode());
        if (found != m_even.cend())
            return *found;
        std::optional<Units> each = width(QString(fill));
        if (*each <= 0 || width(QString(2, fill)) != 2 * *each
            || width(QString(3, fill)) != 3 * *each)
            each.reset();
        m_even.insert(fill.unicode(), each);
        return each;
    }

    // What one fill adds after the character `before`: its width and the kerning between them.
    Units after(QChar before, QChar fill)
    {
        const quint32 pair = quint32(before.unicode()) << 16 | fill.unicode();
        const auto found = m_after.constFind(pair);
        if (found != m_after.cend())
            return *found;
        const Units added = width(QString(before) + fill) - width(QString(before));
        m_after.insert(pair, added);
        return added;
    }

private:
    QFont m_font;
    QFontMetricsF m_metrics;
    QHash<char16_t, std::optional<Units>> m_even;
    QHash<quint32, Units> m_after;
};

// The fewest fills, one at least, that take a text to `reach` pixels, from its width with one
// fill and the width each further fill adds.
qsizetype fillsFromOne(Units withOne, Units each, int reach)
{
    const Units missing = Units(reach) * 64 - 32 - withOne;
    return missing <= 0 ? 1 : 1 + (missing + each - 1) / each;
}

// For a font whose fills are not even: counted from the widths, then settled on the text as the
// font lays it out whole.
qsizetype fillsMeasured(const QFont &font, const QString &text, QChar fill, int reach)
{
    const QFontMetrics metrics(font);
    const int each = metrics.horizontalAdvance(fill);
    if (each <= 0)
        return 0;
    const auto width = [&](qsizetype fills) { return metrics.horizontalAdvance(text + QString(fills, fill)); };
    const int gap = reach - metrics.horizontalAdvance(text);
    qsizetype fills = gap > 0 ? (gap + each - 1) / each : 0;
    while (width(fills) < reach)
        ++fills;
    while (fills > 0 && width(fills - 1) >= reach)
        --fills;
    return fills;
}

struct Leader {
    QString text;
    std::optional<Units> width; // known without laying the text out again when it ends in a dot
};

Leader dotLeader(FillWidths &widths, const QString &words, int dotsTo)
{
    const QChar dot = QLatin1Char('.');
    const std::optional<Units> each = widths.even(dot);
    if (!each) {
        const qsizetype reaching = fillsMeasured(widths.font(), words, dot, dotsTo);
        return {words + QString(qMax<qsizetype>(0, reaching - 1), dot), std::nullopt};
    }
    // As many dots as keep the next one short of dotsTo: one less than the fewest that reach it.
    // The words are laid out once, with their first dot (which may kern with the last letter).
    const Units withOne = widths.width(words + dot);
    const qsizetype dots = fillsFromOne(withOne, *each, dotsTo) - 1;
    if (dots == 0)
        return {words, std::nullopt};
    return {words + QString(dots, dot), withOne + (dots - 1) * *each};
}

// Lives on the label it watches and refills its leader when the label's font or width changes.
class DotLeaderFill : public QObject {
public:
    DotLeaderFill(QLabel *label, const QString &words) : QObject(label), m_label(label), m_words(words)
    {
        m_label->installEventFilter(this);
        fill();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_label && (event->type() == QEvent::FontChange || event->type() == QEvent::Resize))
            fill();
        return QObject::eventFilter(watched, event);
    }

private:
    void fill() { m_label->setText(withDotLeader(m_label->font(), m_words, m_label->width())); }

    QLabel *m_label;
    QString m_words;
};

} // namespace

qsizetype fillsToReach(const QFont &font, const QString &text, QChar fill, int reach)
{
    FillWidths &widths = FillWidths::of(font);
    const std::optional<Units> each = widths.even(fill);
    if (!each)
        return fillsMeasured(font, text, fill, reach);
    if (pixelsOf(widths.width(text)) >= reach)
        return 0;
    return fillsFromOne(widths.width(text + fill), *each, reach);
}

QString withDotLeader(const QFont &font, const QString &words, int dotsTo)
{
    return dotLeader(FillWidths::of(font), words, dotsTo).text;
}

QString withDotLeaderAndUnit(const QFont &font, const QString &words, int dotsTo, const QString &unit, int unitAt)
{
    FillWidths &widths = FillWidths::of(font);
    const Leader leader = dotLeader(widths, words, dotsTo);
    if (unit.isEmpty())
        return leader.text;
    const QChar blank = QLatin1Char(' ');
    const std::optional<Units> each = widths.even(blank);
    qsizetype blanks = 0;
    if (!leader.width || !each)
        blanks = fillsToReach(font, leader.text, blank, unitAt);
    else if (pixelsOf(*leader.width) < unitAt)
        blanks = fillsFromOne(*leader.width + widths.after(QLatin1Char('.'), blank), *each, unitAt);
    return leader.text + QString(blanks, blank) + unit;
}

void keepDotLeader(QLabel *label, const QString &words)
{
    label->setWordWrap(false);
    new DotLeaderFill(label, words);
}

} // namespace hk
