#pragma once
// A tall picture panel in a viewport (its parent), moved by a vertical scroll bar as a scroll area
// moves its contents. The bar's value is in twips; the panel's top is minus the value. An arrow
// of the bar moves one line of the panel's boxes, a click in its track a page (the viewport's
// height less a line). The mouse wheel anywhere over the viewport moves the panel as over the
// bar, and a box the keyboard or the program moves to (Tab, Backtab, an access key, a refusal
// naming it) comes into view whole; a click, or the window coming back with the box it had, leaves
// the panel where it stands. A change the user makes that leaves the value at the end of the range beeps. The
// panel moves when the value changes, not while the thumb is dragged.

#include <QObject>

class QScrollBar;
class QWidget;

namespace hk {

class ScrollingPanel : public QObject {
    Q_OBJECT
public:
    // The bar starts at 0 with the designed range; `lineTwips` is the distance from one line of
    // the panel's boxes to the next.
    ScrollingPanel(QScrollBar *bar, QWidget *panel, int rangeTwips, int lineTwips, QObject *parent = nullptr);

    // For windows whose bar's designed range is not the panel's: from the first change on, the
    // range ends at the panel's height less its visible height, set before the end test.
    void setOnEveryChange(int rangeTwips);

    int value() const;
    int lineTwips() const { return m_line; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void changed(int value);
    // Moves the panel the least that shows the whole of `box` (as much as fits).
    void bringIntoView(const QWidget *box);

    QScrollBar *m_bar;
    QWidget *m_panel;
    int m_line;
    int m_changeRange = -1;
    bool m_followingFocus = false;
};

} // namespace hk
