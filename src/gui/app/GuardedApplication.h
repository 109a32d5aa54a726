#pragma once
// The program's application object. Every event goes through notify, and so does every slot and
// event handler: an exception that escapes one of them stops that one action only. The user is
// told through the dialog layer, and the program goes on with the open job in memory, so it can
// still be saved.

#include <QApplication>

namespace hk::app {

class GuardedApplication : public QApplication {
    Q_OBJECT
public:
    GuardedApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

// The message shown for an exception that escaped an event handler; "" when there is none.
QString escapedErrorText(std::exception_ptr error);

} // namespace hk::app
