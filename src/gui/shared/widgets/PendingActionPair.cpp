/*
 * Pairs a grey push button with a yellow image button laid under it at the same geometry; the
 * pending flag follows the grey button's own show and hide events, so setPending only toggles that
 * button and the filter updates the flag and the image.
 */
#include "shared/widgets/PendingActionPair.h"

#include "platform/widgets/ImageButton.h"
#include "shared/widgets/ControlTable.h"

#include <QEvent>
#include <QPushButton>

namespace hk {

PendingActionPair::PendingActionPair(QPushButton *grey, ImageButton *yellow, QObject *parent)
    : QObject(parent)
    , m_grey(grey)
    , m_yellow(yellow)
    , m_pending(grey->isHidden())
{
    // The initial state comes from the grey button's hidden flag, so a button hidden beforehand
    // starts pending.
    m_yellow->setGeometry(m_grey->geometry());
    m_grey->raise();
    m_yellow->setVisible(m_pending);
    m_grey->installEventFilter(this);
    connect(m_grey, &QPushButton::clicked, this, &PendingActionPair::greyClicked);
    connect(m_yellow, &ImageButton::clicked, this, &PendingActionPair::yellowClicked);
}

PendingActionPair *PendingActionPair::attach(QWidget *window, const QString &greyName, const QString &yellowName)
{
    // The window becomes the parent, so the pair is deleted with it.
    return new PendingActionPair(control<QPushButton>(window, greyName), control<ImageButton>(window, yellowName),
                                 window);
}

void PendingActionPair::setPending(bool pending)
{
    m_grey->setVisible(!pending); // the event filter follows with the image
}

bool PendingActionPair::eventFilter(QObject *watched, QEvent *event)
{
    // Sent whenever the button itself is shown or hidden, even inside a hidden window.
    if (watched == m_grey && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        // Hidden means the action is due.
        m_pending = event->type() == QEvent::HideToParent;
        m_yellow->setVisible(m_pending);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace hk
