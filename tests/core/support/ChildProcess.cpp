#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace hk::test {

namespace {

const QString ChildOption = QStringLiteral("--hk-child-routine");

QMap<QString, ChildRoutine> &routines()
{
    static QMap<QString, ChildRoutine> named;
    return named;
}

// A child killed on purpose cannot remove its own temporary files: it gets a temporary folder of
// its own, removed once the child has ended.
class ChildWithTemporaryFolder : public QProcess {
public:
    ChildWithTemporaryFolder()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), m_folder.path());
        setProcessEnvironment(environment);
    }
    ~ChildWithTemporaryFolder() override
    {
        if (state() != QProcess::NotRunning) {
            kill();
            waitForFinished();
        }
    }

private:
    QTemporaryDir m_folder;
};

} // namespace

ChildRoutineName::ChildRoutineName(const char *name, ChildRoutine routine)
{
    routines().insert(QString::fromLatin1(name), routine);
}

std::unique_ptr<QProcess> startChild(const QString &routine, const QStringList &arguments)
{
    auto child = std::make_unique<ChildWithTemporaryFolder>();
    child->setProgram(QCoreApplication::applicationFilePath());
    child->setArguments(QStringList{ChildOption, routine} + arguments);
    child->start();
    child->waitForStarted();
    return child;
}

std::optional<int> runChildRoutine(const QStringList &commandLine)
{
    const qsizetype at = commandLine.indexOf(ChildOption);
    if (at < 0 || at + 1 >= commandLine.size())
        return std::nullopt;
    const ChildRoutine routine = routines().value(commandLine[at + 1]);
    if (!routine)
        return 125; // no such routine in this program
    return routine(commandLine.mid(at + 2));
}

} // namespace hk::test
