/*
 * Ties a vertical scroll bar to a panel. Each time the bar's value settles, that value in twips
 * becomes how far the panel's top sits above its place. The constructor sets the range and steps
 * once. setOnEveryChange stores a range and steps that changed reapplies before it tests for the
 * end and moves the panel.
 */
#include "shared/widgets/ScrollingPanel.h"

#include "shared/Twips.h"
#include "shared/widgets/Beep.h"

#include <QScrollBar>
#include <QSignalBlocker>

namespace hk {

ScrollingPanel::ScrollingPanel(QScrollBar *bar, QWidget *panel, int maxTwips, int smallStep, int largeStep,
                               QObject *parent)
    : QObject(parent ? parent : bar)
    , m_bar(bar)
    , m_panel(panel)
{
    m_bar->setRange(0, maxTwips);
    m_bar->setSingleStep(smallStep);
    m_bar->setPageStep(largeStep);
    // With tracking off, valueChanged fires on release and on steps, not while dragging.
    m_bar->setTracking(false);
    m_bar->setValue(0);
    connect(m_bar, &QScrollBar::valueChanged, this, &ScrollingPanel::changed);
}

void ScrollingPanel::setOnEveryChange(int maxTwips, int smallStep, int largeStep)
{
    m_changeMax = maxTwips;
    m_changeSmall = smallStep;
    m_changeLarge = largeStep;
}

int ScrollingPanel::value() const
{
    return m_bar->value();
}

void ScrollingPanel::changed(int value)
{
    if (m_changeMax >= 0) {
        const QSignalBlocker quiet(m_bar); // a narrower range must not raise a second change
        m_bar->setMaximum(m_changeMax);
        m_bar->setSingleStep(m_changeSmall);
        m_bar->setPageStep(m_changeLarge);
        // The value is read again because a narrower maximum clamps it. A value of 3000 with a new
        // maximum of 2500 moves the panel by 2500.
        value = m_bar->value();
    }
    if (value >= m_bar->maximum())
        beep();
    // A value of 0 or below puts the panel's top back at 0.
    m_panel->move(m_panel->x(), value > 0 ? twips(-value) : 0);
}

} // namespace hk
