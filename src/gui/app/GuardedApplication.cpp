/*
 * Keeps an exception thrown from any event handler from ending the program: notify wraps the
 * normal dispatch, and escapedErrorText turns the caught exception into the message shown.
 */
#include "app/GuardedApplication.h"

#include "platform/files/AppError.h"
#include "shared/widgets/Messages.h"
#include "shared/NumberText.h"

namespace hk::app {

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

QString escapedErrorText(std::exception_ptr error)
{
    const QString lead = QStringLiteral("The last action could not be completed: ");
    const QString tail = QStringLiteral("\rThe open job is still in memory.");
    try {
        // Rethrowing is how the stored exception's type is found; a null pointer skips the try and
        // yields an empty text.
        if (error)
            std::rethrow_exception(error);
    } catch (const AppError &failure) {
        // An AppError shows "error" followed by its number text rather than a description.
        return lead + QStringLiteral("error") + num::errorNumberText(failure) + tail;
    } catch (const std::exception &failure) {
        return lead + QString::fromLocal8Bit(failure.what()) + tail;
    } catch (...) {
        return lead + QStringLiteral("unknown error") + tail;
    }
    return {};
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Told after the unwinding, so the hourglass and any open transaction are already undone.
        showMessage(escapedErrorText(std::current_exception()), Buttons::OK, QStringLiteral("Error"));
        // The event counts as not handled, and the program carries on.
        return false;
    }
}

} // namespace hk::app
