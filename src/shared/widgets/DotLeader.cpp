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

QString withDotLeader(const QFont &font, const QString &words, int dotsTo)
{
    const QFontMetrics metrics(font);
    QString text = words;
    while (metrics.horizontalAdvance(text + QLatin1Char('.')) < dotsTo)
        text += QLatin1Char('.');
    return text;
}

void keepDotLeader(QLabel *label, const QString &words)
{
    label->setWordWrap(false);
    new DotLeaderFill(label, words);
}

} // namespace hk
