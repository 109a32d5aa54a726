// A settings file rebuilt from its factory copy while another program uses it: a settings save
// the other program made is never undone, a rebuild killed again and again or refused again and
// again leaves one dated copy of the file at most. The other program, and the rebuild that is
// killed, are this test program started again (support/ChildProcess.h); each acts at a chosen file
// operation of the rebuild, so every round is the same at every run.

#include "support/ChildProcess.h"
#include "support/DatabaseFileTools.h"
#include "support/FaultyFileSystem.h"
#include "support/TempDataFolder.h"

#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/replacement/FactoryRebuild.h"
#include "platform/files/FilePaths.h"
#include "settings/SettingsStore.h"
#include "shared/CompanySettings.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <csignal>
#include <functional>
#include <cstdio>

using namespace hk;

namespace {

constexpr int ChildTimeoutMs = 60000;
constexpr int Saved = 0, Busy = 3, Failed = 4;

QString factoryCopy(const QString &name)
{
    return joinPath(QStringLiteral(HK_FACTORY_DIR), name);
}

// Child: saves the settings record with the company name given, without waiting for another
// program's lock. Exits Saved, Busy or Failed.
int saveCompanyName(const QStringList &arguments)
{
    Database::setBusyTimeout(0);
    CompanySettings company;
    company.CoName = arguments.value(1);
    try {
        settings::saveSettingsRecord(company, arguments.value(0));
        return Saved;
    } catch (const AppError &error) {
        std::printf("%s\n", error.what());
        return error.number() == err::FileInUse ? Busy : Failed;
    }
}
const test::ChildRoutineName SaveCompanyName("save-company-name", &saveCompanyName);

constexpr int Rebuilt = 0, FoundSound = 5;

// Child: rebuilds the settings file given, without waiting for another program's lock. Exits
// Rebuilt, FoundSound (rebuilt by another program already), Busy or Failed.
int rebuildOnce(const QStringList &arguments)
{
    Database::setBusyTimeout(0);
    try {
        return rebuildFromFactory(arguments.value(0), factoryCopy(dbfile::settings())).soundAlready ? FoundSound : Rebuilt;
    } catch (const AppError &error) {
        std::printf("%s\n", error.what());
        return error.number() == err::FileInUse ? Busy : Failed;
    }
}
const test::ChildRoutineName RebuildOnce("rebuild-once", &rebuildOnce);

bool isDatedCopy(const QString &path)
{
    return QFileInfo(path).fileName().contains(QLatin1String("-backup-"))
           && !QFileInfo(path).fileName().contains(QLatin1String(".incomplete-"));
}

// Child: rebuilds the settings file (first argument) and is killed at the write given (second
// argument), counted among the writes of the file itself and its journal as the rebuilt file is
// copied over it; 0 kills nothing. Prints how many of those writes it made.
int rebuildKilled(const QStringList &arguments)
{
    const QFileInfo file(arguments.value(0));
    const int killAt = arguments.value(1).toInt();
    test::FaultyFileSystem files; // fails nothing: it counts and kills
    int writes = 0;
    files.watch([&](test::FileOperation operation, const QString &path) {
        const QFileInfo written(path);
        if (operation != test::FileOperation::Write || written.absolutePath() != file.absolutePath()
            || !written.fileName().startsWith(file.fileName()))
            return;
        if (++writes == killAt)
            std::raise(SIGKILL);
    });
    rebuildFromFactory(arguments.value(0), factoryCopy(dbfile::settings()));
    files.watch(nullptr);
    std::printf("%d\n", writes);
    std::fflush(stdout);
    return 0;
}
const test::ChildRoutineName RebuildKilled("rebuild-killed", &rebuildKilled);

// Child: holds a read transaction on the file until its input ends.
int holdRead(const QStringList &arguments)
{
    Database db = Database::open(arguments.value(0), OpenMode::ReadOnly);
    Transaction reading = db.transaction();
    std::printf("held\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
const test::ChildRoutineName HoldRead("hold-read", &holdRead);

QString companyName(const QString &settings)
{
    QString name;
    Database::open(settings, OpenMode::ReadOnly).forEachRow(QStringLiteral("SELECT CoName FROM Table1"), {},
                                                             [&](const QList<FieldValue> &row) { name = row.front().textOr(QString()); });
    return name;
}

// A settings file that lacks a table, so that it is rebuilt.
void dropDuctSpec(const QString &settings)
{
    Database::open(settings, OpenMode::Shared).execute(QStringLiteral("DROP TABLE DuctSpec"));
}

QStringList datedCopiesIn(const QString &folder)
{
    QStringList copies;
    for (const QString &file : test::filesIn(folder))
        if (isDatedCopy(file))
            copies << QFileInfo(file).fileName();
    return copies;
}

int childExit(QProcess &child)
{
    EXPECT_TRUE(child.waitForFinished(ChildTimeoutMs));
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

// Another program saves at a chosen file operation of the rebuild, round after round at operations
// spread over the whole of it: whatever it managed to save is in the rebuilt file.
TEST(RebuildAcrossProcesses, AnotherProgramsSettingsSaveIsNeverUndone)
{
    test::FaultyFileSystem files; // fails nothing: it counts and acts
    int operations = 0;
    {
        test::TempDataFolder folder;
        dropDuctSpec(folder.settingsDatabase());
        Database::closeKeptConnections();
        files.watch([&](test::FileOperation, const QString &) { ++operations; });
        rebuildFromFactory(folder.settingsDatabase(), factoryCopy(dbfile::settings()));
        files.watch(nullptr);
    }
    ASSERT_GT(operations, 30);
    constexpr int Rounds = 30;
    int savedRounds = 0;
    for (int round = 0; round < Rounds; ++round) {
        test::TempDataFolder folder;
        const QString settings = folder.settingsDatabase();
        dropDuctSpec(settings);
        Database::closeKeptConnections();
        const int actAt = 1 + round * operations / Rounds;
        const QString marker = QStringLiteral("Saved at operation %1").arg(actAt);
        int counted = 0, saved = -1;
        files.watch([&](test::FileOperation, const QString &) {
            if (++counted != actAt)
                return;
            const auto child = test::startChild(QStringLiteral("save-company-name"), {folder.path(), marker});
            saved = childExit(*child);
        });
        QString failure;
        try {
            rebuildFromFactory(settings, factoryCopy(dbfile::settings()));
        } catch (const AppError &error) {
            failure = QString::fromUtf8(error.what());
        }
        files.watch(nullptr);
        Database::closeKeptConnections();
        ASSERT_TRUE(saved == Saved || saved == Busy) << "round " << round << ": the other program ended with " << saved;
        EXPECT_EQ(failure, QString()) << "round " << round;
        if (saved == Saved) {
            ++savedRounds;
            EXPECT_EQ(companyName(settings), marker) << "round " << round << ": the other program's save was undone";
        }
        EXPECT_TRUE(checkProgramData(settings).sound()) << "round " << round;
    }
    EXPECT_GT(savedRounds, 0) << "no round let the other program save";
}

// Six rebuilds killed at writes spread over the file's overwrite, after the dated copy, then one
// that finishes: one dated copy of the file, which holds it as it was.
TEST(RebuildAcrossProcesses, KilledRebuildsLeaveOneDatedCopy)
{
    test::TempDataFolder folder;
    const QString settings = folder.settingsDatabase();
    dropDuctSpec(settings);
    int writes = 0;
    {
        test::TempDataFolder dry;
        dropDuctSpec(dry.settingsDatabase());
        const auto child = test::startChild(QStringLiteral("rebuild-killed"), {dry.settingsDatabase(), QStringLiteral("0")});
        ASSERT_EQ(childExit(*child), 0);
        writes = QString::fromUtf8(child->readAllStandardOutput()).trimmed().toInt();
    }
    ASSERT_GT(writes, 6);
    constexpr int Kills = 6;
    for (int kill = 0; kill < Kills; ++kill) {
        const int killAt = 1 + kill * (writes - 1) / Kills;
        const auto child = test::startChild(QStringLiteral("rebuild-killed"), {settings, QString::number(killAt)});
        EXPECT_TRUE(child->waitForFinished(ChildTimeoutMs));
        EXPECT_EQ(child->exitStatus(), QProcess::CrashExit) << "the rebuild was not killed at write " << killAt;
    }
    Database::closeKeptConnections();
    const RebuildReport report = rebuildFromFactory(settings, factoryCopy(dbfile::settings()));
    EXPECT_TRUE(checkProgramData(settings).sound());
    EXPECT_EQ(datedCopiesIn(folder.path()), QStringList{QFileInfo(report.backup).fileName()});
    const MissingParts kept = missingParts(report.backup, factoryCopy(dbfile::settings()));
    EXPECT_EQ(kept.tables, QStringList{QStringLiteral("DuctSpec")}) << "the copy is the file as it was";
}

// Two programs answer Yes to the rebuild of one settings file SQLite cannot read. The other
// program rebuilds it before this one starts, and then at each operation of this one's rebuild on
// the file: the file is rebuilt once. The one that finds it sound once it holds it rebuilds
// nothing, makes no copy and says so; the damaged file is kept in the other's dated copy alone.
TEST(RebuildAcrossProcesses, OfTwoRebuildsOfAnUnreadableFileOneRebuildsAndTheOtherSaysSo)
{
    const auto makeUnreadable = [](const QString &settings) {
        Database::closeKeptConnections();
        QByteArray bytes = test::fileBytes(settings);
        bytes.replace(0, 16, QByteArray(16, 'x'));
        test::writeFileBytes(settings, bytes);
        return bytes;
    };
    test::FaultyFileSystem files; // fails nothing: it counts and acts
    // Counts the operations on the file itself, and acts at the one given.
    const auto actAt = [&](const QString &settings, int at, const std::function<void()> &act) {
        files.watch([&, settings, at, act, counted = 0](test::FileOperation, const QString &path) mutable {
            if (QFileInfo(path) == QFileInfo(settings) && ++counted == at)
                act();
        });
    };
    int operations = 0;
    {
        test::TempDataFolder folder;
        makeUnreadable(folder.settingsDatabase());
        files.watch([&](test::FileOperation, const QString &path) {
            if (QFileInfo(path) == QFileInfo(folder.settingsDatabase()))
                ++operations;
        });
        rebuildFromFactory(folder.settingsDatabase(), factoryCopy(dbfile::settings()));
        files.watch(nullptr);
    }
    ASSERT_GT(operations, 10);
    int otherRebuiltFirst = 0;
    for (int round = 0; round <= operations; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        test::TempDataFolder folder;
        const QString settings = folder.settingsDatabase();
        const QByteArray damaged = makeUnreadable(settings);
        int other = -1;
        const auto otherRebuilds = [&] {
            const auto child = test::startChild(QStringLiteral("rebuild-once"), {settings});
            other = childExit(*child);
        };
        // Round 0: the other program has rebuilt the file by the time this one starts on its Yes.
        if (round == 0)
            otherRebuilds();
        else
            actAt(settings, round, otherRebuilds);
        RebuildReport report;
        try {
            report = rebuildFromFactory(settings, factoryCopy(dbfile::settings()));
        } catch (const AppError &error) {
            ADD_FAILURE() << error.what();
        }
        files.watch(nullptr);
        Database::closeKeptConnections();
        ASSERT_TRUE(other == Rebuilt || other == FoundSound || other == Busy) << "the other program ended with " << other;
        EXPECT_TRUE(checkProgramData(settings).sound());
        const QStringList copies = datedCopiesIn(folder.path());
        EXPECT_EQ(copies.size(), 1) << copies.join(QLatin1Char(' ')).toStdString();
        if (copies.size() != 1)
            continue;
        EXPECT_EQ(test::fileBytes(folder.file(copies.first())), damaged) << "the copy is not the damaged file";
        if (other == Rebuilt) {
            ++otherRebuiltFirst;
            EXPECT_TRUE(report.soundAlready) << "rebuilt a second time";
            EXPECT_TRUE(report.backup.isEmpty());
            EXPECT_TRUE(rebuiltNotice(report).contains(QLatin1String("was not rebuilt"))) << rebuiltNotice(report).toStdString();
        } else {
            EXPECT_FALSE(report.soundAlready);
            EXPECT_EQ(QFileInfo(report.backup).fileName(), copies.first());
        }
    }
    EXPECT_GT(otherRebuiltFirst, 1) << "the other program never rebuilt the file first";
}

// Another program holds the file while the user answers Yes five times: each rebuild fails with
// 3045, the file as it was, and no dated copy is left of it.
TEST(RebuildAcrossProcesses, RebuildsRefusedAgainAndAgainLeaveOneDatedCopyAtMost)
{
    test::TempDataFolder folder;
    const QString settings = folder.settingsDatabase();
    dropDuctSpec(settings);
    const QByteArray before = test::fileBytes(settings);
    const int saved = Database::busyTimeout();
    Database::setBusyTimeout(50);
    const auto holder = test::startChild(QStringLiteral("hold-read"), {settings});
    ASSERT_TRUE(holder->waitForReadyRead(ChildTimeoutMs));
    for (int yes = 0; yes < 5; ++yes) {
        int number = 0;
        try {
            rebuildFromFactory(settings, factoryCopy(dbfile::settings()));
        } catch (const AppError &error) {
            number = error.number();
        }
        EXPECT_EQ(number, err::FileInUse) << "answer " << yes + 1;
    }
    Database::setBusyTimeout(saved);
    holder->closeWriteChannel();
    EXPECT_EQ(childExit(*holder), 0);
    Database::closeKeptConnections();
    EXPECT_EQ(test::fileBytes(settings), before);
    EXPECT_LE(datedCopiesIn(folder.path()).size(), 1);
}

} // namespace
