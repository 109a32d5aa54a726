#include "shared/widgets/ScrollingPanel.h"

#include "shared/Twips.h"
#include "shared/widgets/Beep.h"
#include "shared/widgets/FieldFocus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace hk {

namespace {

// The keyboard or the program moving to a box; a click, or the window or a box coming back into
// use with the box it had, leaves the panel where the user put it.
bool followsFocus(Qt::FocusReason reason)
{
    return FieldFocus::movesWithinWindow(reason) && reason != Qt::MouseFocusReason;
}

} // namespace

ScrollingPanel::ScrollingPanel(QScrollBar *bar, QWidget *panel, int rangeTwips, int lineTwips, QObject *parent)
    : QObject(parent ? parent : bar)
    , m_bar(bar)
    , m_panel(panel)
    , m_line(lineTwips)
{
    QWidget *viewport = panel->parentWidget();
    const int visible = viewport ? pixelsToTwips(viewport->height()) : 0;
    m_bar->setRange(0, rangeTwips);
    m_bar->setSingleStep(lineTwips);
    m_bar->setPageStep(qMax(lineTwips, visible - lineTwips));
    m_bar->setTracking(false);
    m_bar->setValue(0);
    connect(m_bar, &QScrollBar::valueChanged, this, &ScrollingPanel::changed);
    // A wheel turned over a box or a caption, which take no wheel, reaches the panel; over the
    // viewport beside the panel, the viewport.
    panel->installEventFilter(this);
    if (viewport)
        viewport->installEventFilter(this);
    for (QWidget *box : panel->findChildren<QWidget *>())
        if (box->focusPolicy() & Qt::TabFocus)
            box->installEventFilter(this);
}

void ScrollingPanel::setOnEveryChange(int rangeTwips)
{
    m_changeRange = rangeTwips;
}

int ScrollingPanel::value() const
{
    return m_bar->value();
}

bool ScrollingPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && (watched == m_panel || watched == m_panel->parentWidget())) {
        QApplication::sendEvent(m_bar, event);
        event->accept();
        return true;
    }
    if (event->type() == QEvent::FocusIn && followsFocus(static_cast<QFocusEvent *>(event)->reason()))
        bringIntoView(static_cast<QWidget *>(watched));
    return QObject::eventFilter(watched, event);
}

void ScrollingPanel::bringIntoView(const QWidget *box)
{
    const QWidget *viewport = m_panel->parentWidget();
    if (!viewport || !m_panel->isAncestorOf(box))
        return;
    const QRect place(box->mapTo(m_panel, QPoint(0, 0)), box->size());
    const int shownTop = -m_panel->y();
    const int shownHeight = viewport->height();
    int top = shownTop;
    if (place.bottom() >= shownTop + shownHeight)
        top = place.bottom() + 1 - shownHeight;
    if (place.top() < top)
        top = place.top();
    if (top == shownTop)
        return;
    if (m_changeRange >= 0)
        m_bar->setMaximum(m_changeRange);
    m_followingFocus = true;
    m_bar->setValue(qBound(m_bar->minimum(), pixelsToTwips(top), m_bar->maximum()));
    m_followingFocus = false;
}

void ScrollingPanel::changed(int value)
{
    if (m_changeRange >= 0) {
        const QSignalBlocker quiet(m_bar); // a narrower range must not raise a second change
        m_bar->setMaximum(m_changeRange);
        value = m_bar->value();
    }
    if (value >= m_bar->maximum() && !m_followingFocus)
        beep();
    m_panel->move(m_panel->x(), value > 0 ? twips(-value) : 0);
}

} // namespace hk
