#pragma once
// Whether a text is readable whole where a window shows it: its width in the control's own font
// against the room the control gives its text.

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace hk::test {

// The width a line edit shows its text in: the style's contents rectangle less the text margins
// and the two pixels a line edit keeps clear at each side.
inline int textRoom(const QLineEdit *box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    constexpr int SideClearance = 2;
    return contents.marginsRemoved(box->textMargins()).width() - 2 * SideClearance;
}

inline int textRoom(const QLabel *label)
{
    return label->contentsRect().width() - 2 * label->margin() - qMax(label->indent(), 0);
}

inline int textWidth(const QWidget *control, const QString &text)
{
    return QFontMetrics(control->font()).horizontalAdvance(text);
}

// The text, shown in the control, is read whole.
template <class Control>
bool fitsWhole(const Control *control, const QString &text)
{
    return textWidth(control, text) <= textRoom(control);
}

// A heading shown whole: wrapped between words where it needs more than its line, every line
// inside the label, the label inside its window and clear of the controls `below` it.
inline bool headingWhole(const QLabel *heading, const QString &whole, std::initializer_list<const QWidget *> below)
{
    const QRectF room = heading->contentsRect();
    const QRectF needed =
        QFontMetricsF(heading->font()).boundingRect(room, int(heading->alignment()) | Qt::TextWordWrap, whole);
    bool clear = heading->geometry().top() >= 0;
    for (const QWidget *other : below)
        clear = clear && !heading->geometry().intersects(other->geometry());
    return heading->text() == whole && heading->wordWrap() && needed.width() <= room.width() &&
           needed.height() <= room.height() && clear;
}

} // namespace hk::test
