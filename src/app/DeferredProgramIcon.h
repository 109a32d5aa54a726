#pragma once
// The program icon goes on the windows once the main menu is first painted: nothing on the screen
// waits for it before then, and its pictures are read and made into window properties meanwhile.
// A message box of the start, shown before the menu, still has it: the first one puts it on.

#include "app/StartUpThreads.h"
#include "platform/DialogLayer.h"

#include <QObject>

#include <functional>

class QWidget;

namespace hk::app {

class DeferredProgramIcon : public QObject, public DialogLayer {
public:
    DeferredProgramIcon(ProgramIconReader &reader, DialogLayer &dialogs);

    // The application's window icon, set once (waits for the pictures).
    void apply();
    // Sets it from the event loop once the window has been painted on the screen (at the loop's
    // first turn when it is not shown), then runs `then`.
    void applyAfterFirstPaint(QWidget *window, std::function<void()> then = {});

    int show(const QString &text, const QString &title, Buttons buttons, Icon icon) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyThen();

    ProgramIconReader &m_reader;
    DialogLayer &m_dialogs;
    bool m_applied = false;
    bool m_waiting = false;
    std::function<void()> m_then;
};

} // namespace hk::app
