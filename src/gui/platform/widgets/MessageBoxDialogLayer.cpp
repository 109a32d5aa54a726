#include "platform/widgets/MessageBoxDialogLayer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace hk {

namespace {

void prepare(QMessageBox &box, const QString &text, const QString &title, Icon icon)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    // A box without a title shows the program's name, so the user still sees whose box it is.
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    }
}

// The window and the control that had the keys when a box came up. A box's window going leaves
// the keys wherever the window system puts them (without a window manager, nowhere): once it is
// answered, the window that had them is the active one again, with the keys in the control that
// had them, before the caller goes on (and moves them elsewhere, if it does).
class KeysGivenBack {
public:
    KeysGivenBack() : m_window(QApplication::activeWindow()), m_control(QApplication::focusWidget()) {}
    ~KeysGivenBack()
    {
        QWidget *window = m_window;
        QWidget *modal = QApplication::activeModalWidget();
        if (!window || !window->isVisible() || !window->isEnabled() || (modal && modal != window))
            return;
        window->activateWindow();
        // The window's own account: a control the window has taken the keys to meanwhile keeps them.
        QWidget *control = m_control;
        if (control && control->window() == window && control->isVisible() && control->isEnabled()
            && (!window->focusWidget() || window->focusWidget() == control))
            control->setFocus(Qt::ActiveWindowFocusReason);
    }
    KeysGivenBack(const KeysGivenBack &) = delete;
    KeysGivenBack &operator=(const KeysGivenBack &) = delete;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_control;
};

} // namespace

int MessageBoxDialogLayer::show(const QString &text, const QString &title, Buttons buttons, Icon icon)
{
    const KeysGivenBack keys;
    QMessageBox box(QApplication::activeWindow());
    prepare(box, text, title, icon);
    if (buttons == Buttons::YesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        const int chosen = box.exec();
        return chosen == QMessageBox::Yes ? answer::Yes : chosen == QMessageBox::No ? answer::No : answer::Cancel;
    }
    if (buttons == Buttons::YesNo || buttons == Buttons::YesNoDefaultNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(buttons == Buttons::YesNoDefaultNo ? QMessageBox::No : QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? answer::Yes : answer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return answer::OK;
}

int MessageBoxDialogLayer::choose(const QString &text, const QString &title, const QStringList &buttons, Icon icon,
                                  int defaultButton)
{
    const KeysGivenBack keys;
    QMessageBox box(QApplication::activeWindow());
    prepare(box, text, title, icon);
    QList<QAbstractButton *> made;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const bool last = i == buttons.size() - 1;
        made << box.addButton(buttons[i], last && i > 0 ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    }
    if (made.isEmpty())
        return -1;
    box.setDefaultButton(qobject_cast<QPushButton *>(made.value(defaultButton, made.front())));
    box.setEscapeButton(made.back());
    box.exec();
    const qsizetype chosen = made.indexOf(box.clickedButton());
    return chosen < 0 ? int(made.size() - 1) : int(chosen);
}

} // namespace hk
