#pragma once
// Whether a text is readable whole where a window shows it: its width in the control's own font
// against the room the control gives its text.

#include <QFontMetrics>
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

} // namespace hk::test
