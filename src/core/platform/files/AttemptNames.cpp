#include "platform/files/AttemptNames.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSysInfo>
#include <cerrno>
#include <signal.h>

namespace hk {

namespace {

// The machine's name as a file name may hold it.
QString machineName()
{
    QString name = QSysInfo::machineHostName();
    for (QChar &c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char('.'))
            c = QLatin1Char('_');
    return name.isEmpty() ? QStringLiteral("machine") : name;
}

} // namespace

QString attemptMark()
{
    return machineName() + QLatin1Char('-') + QString::number(QCoreApplication::applicationPid());
}

bool isDeadAttemptOfThisMachine(const QString &mark)
{
    static const QRegularExpression form(QStringLiteral("^(.+)-(\\d+)$"));
    const QRegularExpressionMatch match = form.match(mark);
    if (!match.hasMatch() || match.captured(1) != machineName())
        return false;
    bool read = false;
    const qint64 process = match.captured(2).toLongLong(&read);
    if (!read || process <= 0 || process == QCoreApplication::applicationPid())
        return false;
    // A process that belongs to another user answers EPERM: it runs.
    return ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}

// "hestwick-<kind>-" then "<machine>-<process>-<six random letters>".
const QRegularExpression &privateFolderForm()
{
    static const QRegularExpression form(QStringLiteral("^hestwick-([a-z]+)-((.+)-(\\d+))-[A-Za-z0-9]{6}$"));
    return form;
}

bool isPrivateFolderName(const QString &name)
{
    return privateFolderForm().match(name).hasMatch();
}

} // namespace hk
