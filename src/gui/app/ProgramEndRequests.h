#pragma once
// The program's end asked from outside: a terminate, hang-up or interrupt signal (a logout or a
// shutdown, a closed terminal, Ctrl+C) and the session manager's request to save before a logout
// take the way out the main menu's Exit takes, the question about the open job first.

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace hk::app {

class MainMenu;

// SIGTERM, SIGHUP and SIGINT while it lives: the handler only writes a byte, and the program's end
// (`end`: Exit's way out, which asks about the open job) runs in the event loop. A signal while
// that question is up is taken as said already; one while another box or dialog is up waits
// until that one is answered. One a program; its end puts back what the signals did before.
class ProgramEndSignals : public QObject {
    Q_OBJECT
public:
    explicit ProgramEndSignals(std::function<void()> end, QObject *parent = nullptr);
    ~ProgramEndSignals() override;
    ProgramEndSignals(const ProgramEndSignals &) = delete;
    ProgramEndSignals &operator=(const ProgramEndSignals &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeSignals();
    void endWhenFree();
    void modalAnswered();

    std::function<void()> m_end;
    int m_readEnd = -1;
    QSocketNotifier *m_notifier = nullptr;
    bool m_ending = false;  // the end's question is up
    bool m_waiting = false; // a signal waits for a box or dialog to be answered
    QObject *m_modal = nullptr; // the box or dialog the end waits for
};

// The session manager's request to save before a logout (QGuiApplication::commitDataRequest):
// while a job worksheet on the screen holds unsaved work, and the session lets the program ask
// (`allowsInteraction`, asked only then), the question Exit asks; Yes saves. False when the user
// stays (Cancel, or a save that failed): the logout is then cancelled. The program does not end
// here: the session ends it afterwards.
bool mayLogOut(MainMenu &menu, const std::function<bool()> &allowsInteraction);

} // namespace hk::app
