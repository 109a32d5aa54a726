#include "support/HeldFile.h"

#include "platform/Database.h"
#include "support/ChildProcess.h"

#include <cstdio>

namespace hk::test {

namespace {

int holdFile(const QStringList &arguments)
{
    Database held = Database::open(arguments.value(0), OpenMode::Exclusive);
    std::printf("held\n");
    std::fflush(stdout);
    char line[16];
    while (std::fgets(line, sizeof line, stdin)) {
    }
    return 0;
}
const ChildRoutineName HoldFile("hold-file", &holdFile);

} // namespace

std::unique_ptr<QProcess> holdFileInChild(const QString &file)
{
    auto holder = startChild(QStringLiteral("hold-file"), {file});
    if (!holder->waitForReadyRead(60000))
        return nullptr;
    return holder;
}

} // namespace hk::test
