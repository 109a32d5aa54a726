#include "shared/widgets/ClickGuard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <optional>
#include <utility>

namespace hk {

namespace {

struct Click {
    quint64 timestamp = 0;
    QPointF globalPosition;
};

class ClickGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            watchShown(watched);
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return takesPress(watched, static_cast<QMouseEvent *>(event));
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            m_lastRelease = Click{mouse->timestamp(), mouse->globalPosition()};
            return std::exchange(m_swallowing, false);
        }
        default:
            return false;
        }
    }

private:
    // A window (not a popup or a tip) shown after a click: the click it must not take the second
    // half of.
    void watchShown(QObject *watched)
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !widget->isWindow() || !m_lastRelease)
            return;
        const Qt::WindowType type = widget->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip)
            return;
        m_shown = widget;
        m_clickBefore = *m_lastRelease;
    }

    // True swallows the press (and the release that follows it).
    bool takesPress(QObject *watched, const QMouseEvent *press)
    {
        if (m_swallowing)
            return true;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !m_shown || widget->window() != m_shown)
            return false;
        m_shown = nullptr; // its first press only
        const quint64 interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        const bool soon = press->timestamp() >= m_clickBefore.timestamp &&
                          press->timestamp() - m_clickBefore.timestamp <= interval;
        const QPointF moved = press->globalPosition() - m_clickBefore.globalPosition;
        const bool there = moved.manhattanLength() <= QGuiApplication::styleHints()->startDragDistance();
        m_swallowing = soon && there;
        return m_swallowing;
    }

    std::optional<Click> m_lastRelease;
    QPointer<QWidget> m_shown; // the window shown since the last click, until it is first pressed
    Click m_clickBefore;
    bool m_swallowing = false;
};

} // namespace

void keepClicksForTheirWindow()
{
    static QPointer<ClickGuard> guard;
    if (guard || !qApp)
        return;
    guard = new ClickGuard(qApp);
    qApp->installEventFilter(guard);
}

} // namespace hk
