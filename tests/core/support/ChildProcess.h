#pragma once
// A test program started again as a child process, to run one named routine in a process of its
// own: a fresh program with its own Qt application and database connections, as a second copy of
// the program on another machine would be. The routine runs in place of the tests; the child
// exits with what it returns.

#include <QProcess>
#include <QStringList>
#include <memory>
#include <optional>

namespace hk::test {

using ChildRoutine = int (*)(const QStringList &arguments);

// Registers a routine under a name, at static initialisation:
//   const ChildRoutineName saveJob("save-job", &saveJobInChild);
struct ChildRoutineName {
    ChildRoutineName(const char *name, ChildRoutine routine);
};

// Starts this test program as a child that runs the named routine with the arguments; the
// caller waits for it (waitForStarted is done).
std::unique_ptr<QProcess> startChild(const QString &routine, const QStringList &arguments = {});

// For main: the exit code of the routine the command line names, or nothing when it names none.
std::optional<int> runChildRoutine(const QStringList &commandLine);

} // namespace hk::test
