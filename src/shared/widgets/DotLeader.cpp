#include "shared/widgets/DotLeader.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

namespace hk {

namespace {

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

qsizetype fillsToReach(const QFontMetrics &metrics, const QString &text, QChar fill, int reach)
{
    const int each = metrics.horizontalAdvance(fill);
    if (each <= 0)
        return 0;
    const auto width = [&](qsizetype fills) { return metrics.horizontalAdvance(text + QString(fills, fill)); };
    // Counted from the widths, then settled on the text as the font lays it out whole (kerning
    // and rounding may move it by a character): two or three measurements, not one a character.
    const int gap = reach - metrics.horizontalAdvance(text);
    qsizetype fills = gap > 0 ? (gap + each - 1) / each : 0;
    while (width(fills) < reach)
        ++fills;
    while (fills > 0 && width(fills - 1) >= reach)
        --fills;
    return fills;
}

QString withDotLeader(const QFont &font, const QString &words, int dotsTo)
{
    // As many dots as keep the next one short of dotsTo: one less than the fewest that reach it.
    const qsizetype reaching = fillsToReach(QFontMetrics(font), words, QLatin1Char('.'), dotsTo);
    return words + QString(qMax<qsizetype>(0, reaching - 1), QLatin1Char('.'));
}

void keepDotLeader(QLabel *label, const QString &words)
{
    label->setWordWrap(false);
    new DotLeaderFill(label, words);
}

} // namespace hk
