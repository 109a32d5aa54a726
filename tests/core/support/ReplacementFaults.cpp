#include "support/ReplacementFaults.h"

#include "support/ChildProcess.h"
#include "support/DatabaseFileTools.h"
#include "support/TempDataFolder.h"

#include "platform/AppError.h"
#include "platform/AttemptLeftovers.h"
#include "platform/ContentsReplacement.h"
#include "platform/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace hk::test {

namespace {

constexpr int ChildTimeoutMs = 60000;
constexpr int MostOperations = 2000;

const char *kindName(FileOperation kind)
{
    switch (kind) {
    case FileOperation::Write:
        return "write";
    case FileOperation::Sync:
        return "sync";
    case FileOperation::Truncate:
        return "truncate";
    case FileOperation::Delete:
        return "delete";
    default:
        return "other";
    }
}

QStringList datedCopiesBeside(const QString &file)
{
    const QFileInfo info(file);
    const QRegularExpression dated(QStringLiteral("^%1-backup-\\d{4}-\\d\\d-\\d\\d(-\\d+)?\\.%2$")
                                       .arg(QRegularExpression::escape(info.completeBaseName()),
                                            QRegularExpression::escape(info.suffix())));
    QStringList copies;
    for (const QString &name : filesIn(info.absolutePath()))
        if (dated.match(name).hasMatch())
            copies << info.dir().filePath(name);
    return copies;
}

// The file as the next start finds it: opened for writing, which plays a journal back.
void settle(const QString &file)
{
    Database::closeKeptConnections();
    try {
        Database::open(file, OpenMode::Shared);
    } catch (const AppError &) {
        // a file SQLite cannot read stays one
    }
    Database::closeKeptConnections();
}

// What every run leaves, as the next start finds it. `said` is what the failure said of the file;
// empty after a success or a kill.
void expectOldOrNew(const ReplacementCase &replacement, bool succeeded, const QString &said, const QString &temporary)
{
    settle(replacement.file);
    const bool old = fileBytes(replacement.file) == replacement.old;
    const bool whole = !old && replacement.holdsNew();
    EXPECT_TRUE(old || whole) << "the file holds neither its old bytes nor the whole new contents";
    if (succeeded) {
        EXPECT_TRUE(whole) << "a replacement that succeeded left the old contents";
    }
    const QStringList copies = datedCopiesBeside(replacement.file);
    EXPECT_LE(copies.size(), 1) << copies.join(QLatin1Char(' ')).toStdString();
    if (whole) {
        EXPECT_EQ(copies.size(), 1) << "the new contents without the old kept";
    }
    for (const QString &copy : copies)
        EXPECT_TRUE(replacement.copyHoldsOld(copy)) << copy.toStdString();
    if (!said.isEmpty()) {
        if (said.contains(QLatin1String("was left as it was"))) {
            EXPECT_TRUE(old) << "said to be left as it was: " << said.toStdString();
            EXPECT_TRUE(copies.isEmpty()) << "a copy of a file left as it was stays";
        } else {
            ASSERT_EQ(copies.size(), 1) << said.toStdString();
            EXPECT_TRUE(said.contains(QDir::toNativeSeparators(copies.first()))) << said.toStdString();
        }
    }
    EXPECT_EQ(filesIn(temporary), QStringList()) << "the temporary folder is not as it was";
}

} // namespace

void failEachOperation(const ReplacementCase &replacement, FileOperation kind, bool lasting)
{
    QTemporaryDir temporary;
    const TemporaryFolderNamed named(temporary.path());
    FaultyFileSystem files;
    files.countOnlyIn(QFileInfo(replacement.file).absolutePath());
    int operations = 0;
    for (int n = 1; n < MostOperations && operations == 0; ++n) {
        SCOPED_TRACE(testing::Message() << "failing at " << kindName(kind) << " " << n << (lasting ? " on" : ""));
        replacement.reset();
        files.failAt(kind, n, lasting);
        bool succeeded = true;
        QString said;
        try {
            replacement.operation();
        } catch (const std::exception &error) {
            succeeded = false;
            said = howTheFileWasLeft(error, replacement.file);
        }
        const bool failed = files.hasFailed();
        files.heal();
        expectOldOrNew(replacement, succeeded, said, temporary.path());
        if (succeeded && !failed)
            operations = n - 1;
        if (testing::Test::HasFatalFailure())
            return;
    }
    if (kind != FileOperation::Truncate) {
        EXPECT_GT(operations, 0) << "the replacement never " << kindName(kind) << "s";
    }
}

void killAtEachOperation(const ReplacementCase &replacement, FileOperation kind)
{
    QTemporaryDir temporary;
    const TemporaryFolderNamed named(temporary.path());
    const QString folder = QFileInfo(replacement.file).absolutePath();
    for (int n = 1; n < MostOperations; ++n) {
        SCOPED_TRACE(testing::Message() << "killed at " << kindName(kind) << " " << n);
        replacement.reset();
        const auto child = startChild(replacement.childRoutine,
                                      QStringList{QString::number(static_cast<int>(kind)), QString::number(n), folder,
                                                  temporary.path()}
                                          + replacement.childArguments);
        EXPECT_TRUE(child->waitForFinished(ChildTimeoutMs));
        const bool killed = child->exitStatus() != QProcess::NormalExit;
        if (!killed) {
            EXPECT_EQ(child->exitCode(), 0) << child->readAllStandardOutput().toStdString();
        }
        // The next start: what the dead attempt left in the temporary folder goes, a change it
        // made is told with the copy it kept, and one it never made loses the copy it made.
        QString told;
        for (const KilledAttempt &attempt : removeDeadLeftovers())
            told += settleKilledAttempt(attempt);
        expectOldOrNew(replacement, !killed, told, temporary.path());
        if (killed && told.isEmpty()) {
            EXPECT_TRUE(fileBytes(replacement.file) == replacement.old) << "a change the next start does not tell";
        }
        if (!killed)
            return; // ran past its last operation of the kind
        if (!told.isEmpty())
            continue; // killed once its change was whole: nothing is left to do
        // The next attempt ends with the new contents and the one copy.
        try {
            replacement.operation();
        } catch (const std::exception &error) {
            ADD_FAILURE() << "the next attempt failed: " << error.what();
        }
        expectOldOrNew(replacement, true, QString(), temporary.path());
        if (testing::Test::HasFatalFailure())
            return;
    }
    ADD_FAILURE() << "the replacement never ran through";
}

int killedInChild(const QStringList &arguments, const std::function<void(const QStringList &rest)> &operation)
{
    const auto kind = static_cast<FileOperation>(arguments.value(0).toInt());
    const int dieAt = arguments.value(1).toInt();
    const QString folder = QFileInfo(arguments.value(2)).canonicalFilePath();
    qputenv("TMPDIR", QFile::encodeName(arguments.value(3)));
    FaultyFileSystem files; // fails nothing: it counts and kills
    int seen = 0;
    files.watch([&](FileOperation what, const QString &path) {
        // The file and its journal: the writing of a dated copy is tried by its own test, and each
        // child costs a start of the program.
        const QFileInfo file(path);
        if (what == kind && file.absolutePath() == folder && !file.fileName().contains(QLatin1String("-backup-"))
            && ++seen == dieAt) {
            // A journal's deletion is the commit of the write it kept: killed just after it, the
            // write is whole and nothing has said so yet.
            if (what == FileOperation::Delete)
                ::unlink(QFile::encodeName(path).constData());
            std::raise(SIGKILL);
        }
    });
    try {
        operation(arguments.mid(4));
    } catch (const std::exception &error) {
        std::printf("%s\n", error.what());
        return 2;
    }
    files.watch(nullptr);
    return 0;
}

} // namespace hk::test
