#pragma once
// A tall picture panel moved by a vertical scroll bar. The bar's value is in twips; the panel's
// top is minus the value. A change that leaves the value at the end of the range beeps. The
// panel moves when the value changes, not while the thumb is dragged.

#include <QObject>

class QScrollBar;
class QWidget;

namespace hk {

class ScrollingPanel : public QObject {
    Q_OBJECT
public:
    inline static constexpr int SmallStep = 100;
    inline static constexpr int LargeStep = 400;

    // The bar starts at 0 with the designed range and steps.
    ScrollingPanel(QScrollBar *bar, QWidget *panel, int maxTwips, int smallStep = SmallStep,
                   int largeStep = LargeStep, QObject *parent = nullptr);

    // For windows that set the range and steps on every change, before the end test: the
    // range's end is the panel's height less its visible height, the steps 100 and 400.
    void setOnEveryChange(int maxTwips, int smallStep = SmallStep, int largeStep = LargeStep);

    int value() const;

private:
    void changed(int value);

    QScrollBar *m_bar;
    QWidget *m_panel;
    int m_changeMax = -1;
    int m_changeSmall = SmallStep;
    int m_changeLarge = LargeStep;
};

} // namespace hk
