// The dated copy that compaction and repair make first, with the program killed while it is being
// written: a file under a dated name is always a whole copy, and an older copy of that name is
// never touched. The operation runs in a child process (support/ChildProcess.h), which tells when
// it begins to write the copy; the kill lands at a random moment of the writing.

#include "platform/DatabaseDump.h"
#include "support/ChildProcess.h"
#include "support/DatabaseFileTools.h"
#include "support/FaultyFileSystem.h"
#include "support/TempDataFolder.h"

#include "platform/sqlite/Database.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/replacement/DatabaseMaintenance.h"
#include "platform/replacement/DatedCopy.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <cstdio>
#include <random>
#include <unistd.h>

using namespace hk;

namespace {

constexpr int ChildTimeoutMs = 60000;
constexpr int Kills = 20;
constexpr char CopyBegins = 'c';

// Child: compacts or repairs (first argument) the file named second. Writes CopyBegins the moment
// it first writes the dated copy, and at the end the microseconds it spent writing it.
int maintain(const QStringList &arguments)
{
    test::FaultyFileSystem files; // fails nothing: it only watches
    QElapsedTimer timer;
    qint64 first = -1, last = -1;
    files.watch([&](test::FileOperation operation, const QString &path) {
        if (operation != test::FileOperation::Write || !QFileInfo(path).fileName().contains(QLatin1String("-backup-")))
            return;
        if (first < 0) {
            first = timer.nsecsElapsed();
            [[maybe_unused]] const auto written = ::write(STDOUT_FILENO, &CopyBegins, 1);
        }
        last = timer.nsecsElapsed();
    });
    timer.start();
    if (arguments.value(0) == QLatin1String("compact"))
        compactDatabase(arguments.value(1));
    else
        repairDatabase(arguments.value(1), dbfile::positionalTables());
    files.watch(nullptr);
    std::printf("\n%lld\n", static_cast<long long>((last - first) / 1000));
    std::fflush(stdout);
    return 0;
}
const test::ChildRoutineName Maintain("maintain", &maintain);

class KilledWhileCopying : public ::testing::Test {
protected:
    test::TempDataFolder folder;
    QByteArray original;      // the jobs database before each run
    QByteArray olderCopy;     // a copy of today's first name, made earlier
    QStringList originalRows;
    std::mt19937 random{20250314};

    void SetUp() override
    {
        // Big enough that writing its copy takes a while.
        Database db = Database::open(folder.jobsDatabase());
        Transaction filling = db.transaction();
        for (int job = 1; job <= 400; ++job)
            db.execute(QStringLiteral("INSERT INTO Projects (JobNumber, Customername, Note) VALUES (?, ?, ?)"),
                       {FieldValue(job), QStringLiteral("Customer %1").arg(job), QString(3000, QChar('a' + job % 26))});
        filling.commit();
        db.close();
        olderCopy = test::fileBytes(folder.settingsDatabase());
    }

    QString datedName(int number) const { return datedCopyName(folder.jobsDatabase(), QDate::currentDate(), number); }

    void reset()
    {
        for (const QString &name : test::filesIn(folder.path()))
            if (!dbfile::all().contains(name))
                QFile::remove(folder.file(name));
        test::writeFileBytes(folder.jobsDatabase(), original);
        test::writeFileBytes(datedName(1), olderCopy);
    }

    // Runs the operation in a child; with `killAfter` microseconds past the start of the copy it
    // is killed then. Returns the microseconds the child spent writing the copy, when it ran to
    // its end.
    qint64 run(const QString &operation, std::optional<qint64> killAfter)
    {
        const auto child = test::startChild(QStringLiteral("maintain"), {operation, folder.jobsDatabase()});
        EXPECT_TRUE(child->waitForReadyRead(ChildTimeoutMs)) << "the child never began its copy";
        if (killAfter) {
            ::usleep(static_cast<useconds_t>(*killAfter));
            child->kill();
        }
        EXPECT_TRUE(child->waitForFinished(ChildTimeoutMs));
        if (child->exitStatus() != QProcess::NormalExit)
            return -1;
        EXPECT_EQ(child->exitCode(), 0);
        const QList<QByteArray> lines = child->readAllStandardOutput().trimmed().split('\n');
        return lines.last().toLongLong();
    }

    // Every dated copy in the folder is whole: the older one as it was, any other a copy of the
    // file as it stood, not cut short and without a journal left to roll it back.
    void expectOnlyWholeCopies(const std::function<void(const QString &)> &isTheFile)
    {
        EXPECT_EQ(test::fileBytes(datedName(1)), olderCopy) << "the older copy was touched";
        const QRegularExpression dated(QStringLiteral("^LPROJECTS-backup-\\d{4}-\\d\\d-\\d\\d(-\\d+)?\\.MDB$"));
        for (const QString &name : test::filesIn(folder.path())) {
            if (!dated.match(name).hasMatch() || folder.file(name) == datedName(1))
                continue;
            SCOPED_TRACE(name.toStdString());
            EXPECT_FALSE(QFile::exists(folder.file(name) + QStringLiteral("-journal")));
            EXPECT_GT(QFileInfo(folder.file(name)).size(), 0);
            isTheFile(folder.file(name));
        }
    }

    void killRepeatedly(const QString &operation, const std::function<void(const QString &)> &isTheFile)
    {
        reset();
        // The kills fall within the copy as long as it takes now: a copy timed while the machine
        // was busy would put most of them after its end, so each copy that ran to its end sets
        // the span anew when it was quicker.
        qint64 copying = std::max<qint64>(run(operation, std::nullopt), 100);
        int killed = 0;
        for (int attempt = 0; attempt < Kills * 3 && killed < Kills; ++attempt) {
            SCOPED_TRACE(attempt);
            reset();
            std::uniform_int_distribution<qint64> moment(0, copying + copying / 4);
            const qint64 ran = run(operation, moment(random));
            if (ran < 0)
                ++killed;
            else
                copying = std::max<qint64>(std::min(copying, ran), 100);
            expectOnlyWholeCopies(isTheFile);
        }
        EXPECT_EQ(killed, Kills);
    }
};

TEST_F(KilledWhileCopying, ACompactionLeavesNoDatedCopyThatIsNotWhole)
{
    original = test::fileBytes(folder.jobsDatabase());
    originalRows = test::dumpDatabase(folder.jobsDatabase());
    killRepeatedly(QStringLiteral("compact"), [&](const QString &copy) {
        EXPECT_EQ(test::dumpDatabase(copy), originalRows);
    });
}

TEST_F(KilledWhileCopying, ARepairLeavesNoDatedCopyThatIsNotWhole)
{
    test::damagePage(folder.jobsDatabase(), test::pagesOf(folder.jobsDatabase(), "sqlite_autoindex_Projects_1").first());
    original = test::fileBytes(folder.jobsDatabase());
    killRepeatedly(QStringLiteral("repair"), [&](const QString &copy) {
        // Page for page the damaged file; only the header's change counter is the copy's own.
        EXPECT_TRUE(test::fileBytes(copy).mid(100) == original.mid(100));
    });
}

} // namespace
