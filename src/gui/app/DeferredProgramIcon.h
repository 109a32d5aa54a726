#pragma once
// The program icon goes on the windows once the main menu is first painted: nothing on the screen
// waits for it before then. Its pictures are read on a thread from then on, and the icon is put
// on when they are read. A message box of the start, shown before the menu, still has it: the
// first one reads it and puts it on.

#include "app/StartUpThreads.h"
#include "platform/program/DialogLayer.h"

#include <QObject>

#include <functional>
#include <optional>

class QWidget;

namespace hk::app {

class DeferredProgramIcon : public QObject, public DialogLayer {
public:
    DeferredProgramIcon(const QString &factoryFolder, DialogLayer &dialogs);

    // The application's window icon, set once (waits for the pictures).
    void apply();
    // Reads the pictures once the window has been painted on the screen (from the event loop's
    // first turn when it is not shown), sets the icon from the event loop when they are read,
    // then runs `then`.
    void applyAfterFirstPaint(QWidget *window, std::function<void()> then = {});

    int show(const QString &text, const QString &title, Buttons buttons, Icon icon) override;
    int choose(const QString &text, const QString &title, const QStringList &buttons, Icon icon,
               int defaultButton) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startReading();
    void applyThen();

    QString m_factoryFolder;

    DialogLayer &m_dialogs;
    bool m_applied = false;
    bool m_waiting = false;
    std::function<void()> m_then;
    std::optional<ProgramIconReader> m_reader; // last: joined before the rest goes
};

} // namespace hk::app
