// What attempts cut short leave: this machine's dead attempts' private folders and copies still
// being written are removed by the next attempt, a running attempt's and another machine's never;
// a whole dated copy that holds the file as it still is serves again rather than a new one.
#include "platform/AttemptLeftovers.h"
#include "platform/Database.h"
#include "platform/DatabaseMaintenance.h"
#include "support/DatabaseFileTools.h"
#include "support/TempDataFolder.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <gtest/gtest.h>

using namespace hk;

namespace {

// A process number no process has: above the largest Linux hands out.
const QString DeadProcess = QStringLiteral("99999999");

QString thisMachine()
{
    return attemptMark().section(QLatin1Char('-'), 0, -2);
}

class AttemptLeftovers : public ::testing::Test {
protected:
    test::TempDataFolder folder;
    QString temporary = [this] {
        const QString made = folder.file("tmp");
        QDir().mkpath(made);
        return made;
    }();
    test::TemporaryFolderNamed named{temporary};
    QStringList copies() const
    {
        QStringList found = test::filesIn(folder.path());
        found.removeIf([](const QString &name) { return !name.startsWith("LPROJECTS-backup-"); });
        return found;
    }
};

TEST_F(AttemptLeftovers, APrivateFolderRemovesOnlyWhatDeadAttemptsOfThisMachineLeft)
{
    const QString prefix = PrivateFolder::namePrefix("conversion");
    const QString dead = prefix + thisMachine() + "-" + DeadProcess + "-Ab12Cd";
    const QString running = prefix + thisMachine() + "-" + QString::number(QCoreApplication::applicationPid()) + "-Ef34Gh";
    const QString elsewhere = prefix + "another.machine-" + DeadProcess + "-Ij56Kl";
    const QString otherKind = PrivateFolder::namePrefix("repair") + thisMachine() + "-" + DeadProcess + "-Mn78Op";
    for (const QString &name : {dead, running, elsewhere, otherKind}) {
        QDir(temporary).mkpath(name);
        test::writeFileBytes(QDir(temporary).filePath(name + "/converted.db"), QByteArray(5000, 'x'));
    }
    {
        const PrivateFolder own("conversion", "the test");
        EXPECT_TRUE(QFileInfo(own.filePath("x")).absolutePath().contains(prefix + attemptMark()));
        QStringList left = QDir(temporary).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        EXPECT_FALSE(left.contains(dead));
        EXPECT_TRUE(left.contains(running));
        EXPECT_TRUE(left.contains(elsewhere));
        EXPECT_TRUE(left.contains(otherKind));
        EXPECT_EQ(left.size(), 4);
    }
    // Its own goes with it.
    EXPECT_EQ(QDir(temporary).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 3);
}

TEST_F(AttemptLeftovers, ADatedCopyRemovesOnlyDeadAttemptsCopiesOfThisMachine)
{
    const QString dated = QFileInfo(datedCopyName(folder.jobsDatabase(), QDate(2026, 1, 2))).fileName();
    const QString dead = dated + ".incomplete-" + thisMachine() + "-" + DeadProcess + "-0123abcd";
    const QString elsewhere = dated + ".incomplete-another.machine-" + DeadProcess + "-4567cdef";
    const QString unmarked = dated + ".incomplete-89abcdef";
    for (const QString &name : {dead, dead + "-journal", elsewhere, unmarked})
        test::writeFileBytes(folder.file(name), QByteArray(3000, 'x'));

    const Database db = Database::open(folder.jobsDatabase());
    const QString made = makeDatedCopy(db, folder.jobsDatabase());
    QStringList kept{QFileInfo(made).fileName(), elsewhere, unmarked};
    kept.sort();
    EXPECT_EQ(copies().join(' ').toStdString(), kept.join(' ').toStdString());
}

TEST_F(AttemptLeftovers, AWholeCopyOfTheUnchangedFileServesAgain)
{
    Database db = Database::open(folder.jobsDatabase());
    EXPECT_TRUE(unchangedDatedCopy(db, folder.jobsDatabase()).isEmpty());
    const QString first = makeDatedCopy(db, folder.jobsDatabase());
    const DatedCopy again = datedCopyOfUnchanged(db, folder.jobsDatabase());
    EXPECT_EQ(again.name, first);
    EXPECT_FALSE(again.made);
    EXPECT_EQ(copies().size(), 1);

    // A copy of another state of the file does not.
    db.execute("INSERT INTO Projects (JobNumber, Customername) VALUES (5, 'Hall')");
    const DatedCopy changed = datedCopyOfUnchanged(db, folder.jobsDatabase());
    EXPECT_TRUE(changed.made);
    EXPECT_NE(changed.name, first);
    EXPECT_EQ(copies().size(), 2);

    // A compaction of the file as that copy holds it names that copy rather than making another.
    const CompactResult compacted = compactDatabase(folder.jobsDatabase());
    EXPECT_EQ(compacted.backup, changed.name);
    EXPECT_EQ(copies().size(), 2);
}

// The start removes what dead attempts of this machine left, of every kind, whether or not it then
// converts or repairs anything, and hands over what one noted of a change it made before it was
// killed: the file and the dated copy it kept.
TEST_F(AttemptLeftovers, TheStartRemovesEveryDeadAttemptsFolderAndHandsOverWhatItNoted)
{
    const QString deadConversion = PrivateFolder::namePrefix("conversion") + thisMachine() + "-" + DeadProcess + "-Ab12Cd";
    const QString deadRepair = PrivateFolder::namePrefix("repair") + thisMachine() + "-" + DeadProcess + "-Mn78Op";
    const QString running = PrivateFolder::namePrefix("conversion") + thisMachine() + "-"
                            + QString::number(QCoreApplication::applicationPid()) + "-Ef34Gh";
    const QString elsewhere = PrivateFolder::namePrefix("rebuild") + "another.machine-" + DeadProcess + "-Ij56Kl";
    for (const QString &name : {deadConversion, deadRepair, running, elsewhere})
        QDir(temporary).mkpath(name);
    const QString copy = folder.file("LPROJECTS-backup-2026-03-14.MDB");
    test::writeFileBytes(QDir(temporary).filePath(deadConversion + "/CHANGE.TXT"),
                         (folder.jobsDatabase() + "\n" + copy + "\n").toUtf8());
    test::writeFileBytes(QDir(temporary).filePath(running + "/CHANGE.TXT"), (folder.jobsDatabase() + "\nx\n").toUtf8());

    const QList<KilledAttempt> killed = removeDeadLeftovers();
    ASSERT_EQ(killed.size(), 1);
    EXPECT_EQ(killed[0].kind, "conversion");
    EXPECT_EQ(killed[0].database, folder.jobsDatabase());
    EXPECT_EQ(killed[0].copy, copy);
    QStringList left = QDir(temporary).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    left.sort();
    QStringList kept{running, elsewhere};
    kept.sort();
    EXPECT_EQ(left, kept);

    // An attempt's own note, while it runs, is nobody's to hand over.
    {
        const PrivateFolder own("conversion", "the test");
        own.noteChange(folder.jobsDatabase(), copy);
        EXPECT_TRUE(removeDeadLeftovers().isEmpty());
        EXPECT_TRUE(QFile::exists(own.filePath("CHANGE.TXT")));
    }
}

} // namespace
