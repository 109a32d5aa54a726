#include "shared/widgets/FieldFocus.h"

#include "shared/ClassicColour.h"
#include "shared/widgets/Messages.h"
#include "shared/NumberText.h"
#include "shared/widgets/ControlProps.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace hk {

namespace {

// Set while a refused leave puts the focus back, so that the boxes involved see no enter or
// leave of their own.
bool g_restoringFocus = false;

// A leave refused because a button was clicked keeps that click from acting: the box is checked
// before the click, and a value that fails its check must not reach the button's action.
class DropClick : public QObject {
public:
    explicit DropClick(QAbstractButton *button)
        : QObject(button)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::MouseButtonRelease:
            watched->removeEventFilter(this);
            deleteLater();
            return true;
        default:
            return false;
        }
    }
};

} // namespace

bool FieldFocus::movesWithinWindow(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        return true;
    default:
        return false;
    }
}

FieldFocus::FieldFocus(QObject *parent)
    : QObject(parent)
{
}

void FieldFocus::addBox(QWidget *box, const QString &prompt, const QString &checkTitle)
{
    m_boxes.insert(box, {prompt, checkTitle});
    box->installEventFilter(this);
    connect(box, &QObject::destroyed, this, [this, box] { m_boxes.remove(box); });
}

QString FieldFocus::boxText(const QWidget *box)
{
    if (auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(box))
        return plain->toPlainText();
    if (auto *rich = qobject_cast<const QTextEdit *>(box))
        return rich->toPlainText();
    return {};
}

bool FieldFocus::passesNumberCheck(const QString &text)
{
    return num::isBlankOrNumeric(text);
}

bool FieldFocus::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if ((type == QEvent::FocusIn || type == QEvent::FocusOut) && !g_restoringFocus) {
        auto *box = static_cast<QWidget *>(watched);
        const auto found = m_boxes.constFind(box);
        if (found != m_boxes.constEnd()) {
            const Rules rules = found.value();
            if (type == QEvent::FocusIn && m_current != box)
                enter(box, rules);
            // A box greyed out with its window (a dialog opened over it) loses the focus without
            // being left: the user moved nowhere within the window.
            else if (type == QEvent::FocusOut && m_current == box && box->isEnabled()
                     && movesWithinWindow(static_cast<QFocusEvent *>(event)->reason()))
                leave(box, rules, static_cast<QFocusEvent *>(event)->reason());
        }
    }
    return QObject::eventFilter(watched, event);
}

void FieldFocus::enter(QWidget *box, const Rules &rules)
{
    // A box that lost the focus while its window was not active never saw its leave.
    if (m_current && m_colouring)
        setBackColour(m_current, colour::White);
    m_current = box;
    if (m_promptLine)
        m_promptLine->setText(rules.prompt);
    if (m_colouring)
        setBackColour(box, colour::Yellow);
    emit entered(box);
}

bool FieldFocus::leave(QWidget *box, const Rules &rules, Qt::FocusReason reason)
{
    if (!rules.checkTitle.isEmpty() && !passesNumberCheck(boxText(box))) {
        if (auto *button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
            button && reason == Qt::MouseFocusReason)
            new DropClick(button);
        showMessage(QStringLiteral("Please check input Value"), Buttons::OK, rules.checkTitle);
        g_restoringFocus = true;
        box->setFocus(Qt::OtherFocusReason);
        g_restoringFocus = false;
        return false;
    }
    m_current = nullptr;
    if (m_promptLine)
        m_promptLine->clear();
    if (m_colouring)
        setBackColour(box, colour::White);
    emit left(box);
    return true;
}

} // namespace hk
