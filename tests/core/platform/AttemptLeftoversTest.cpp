// What attempts cut short leave: this machine's dead attempts' private folders and copies still
// being written are removed by the next attempt, a running attempt's and another machine's never;
// a whole dated copy that holds the file as it still is serves again rather than a new one.
#include "platform/replacement/AttemptLeftovers.h"
#include "platform/sqlite/Database.h"
#include "platform/replacement/DatabaseMaintenance.h"
#include "platform/replacement/DatedCopy.h"
#include "support/DatabaseFileTools.h"
#include "support/TempDataFolder.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace hk;

namespace {

// A process number no process has: above the largest Linux hands out.
const QString DeadProcess = QStringLiteral("99999999");
// A user no file of the test belongs to.
constexpr uid_t OtherUser = 54321;

QString thisMachine()
{
    return attemptMark().section(QLatin1Char('-'), 0, -2);
}

// Another user's file (or folder, with what it holds) where this user may make one: as root, a file
// given to another user; false where none can be made.
bool plantOthers(const QString &path, bool folder = false)
{
    if (::geteuid() != 0)
        return false;
    if (folder) {
        QDir().mkpath(path);
        test::writeFileBytes(path + "/recovered.db", QByteArray(2000, 'r'));
        EXPECT_EQ(::chown(QFile::encodeName(path + "/recovered.db").constData(), OtherUser, OtherUser), 0);
    } else {
        test::writeFileBytes(path, QByteArray(2000, 'r'));
    }
    EXPECT_EQ(::chown(QFile::encodeName(path).constData(), OtherUser, OtherUser), 0);
    return true;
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
        EXPECT_TRUE(QFileInfo(own.filePath("converted.db")).absolutePath().contains(prefix + attemptMark()));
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
    // Another user's goes only by that user's hand; a link under such a name goes itself, what it
    // points to stays.
    const QString othersDead = dated + ".incomplete-" + thisMachine() + "-" + DeadProcess + "-89abcdef";
    const bool othersMade = plantOthers(folder.file(othersDead));
    const QString linkedDead = dated + ".incomplete-" + thisMachine() + "-" + DeadProcess + "-cdef0123";
    test::writeFileBytes(folder.file("letter.txt"), "keep");
    ASSERT_TRUE(QFile::link(folder.file("letter.txt"), folder.file(linkedDead)));

    const Database db = Database::open(folder.jobsDatabase());
    const QString made = makeDatedCopy(db, folder.jobsDatabase());
    EXPECT_EQ(test::fileBytes(folder.file("letter.txt")), "keep");
    QStringList kept{QFileInfo(made).fileName(), elsewhere, unmarked};
    if (othersMade)
        kept << othersDead;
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
// converts or repairs anything, the note earlier versions kept there included.
TEST_F(AttemptLeftovers, TheStartRemovesEveryDeadAttemptsFolder)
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
                         (folder.jobsDatabase() + "\n" + copy + "\nmade\n").toUtf8());
    test::writeFileBytes(QDir(temporary).filePath(running + "/CHANGE.TXT"), (folder.jobsDatabase() + "\nx\n").toUtf8());

    removeDeadLeftovers();
    QStringList left = QDir(temporary).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    left.sort();
    QStringList kept{running, elsewhere};
    kept.sort();
    EXPECT_EQ(left, kept);
}

// What lies under a dead attempt's name and is not what an attempt leaves stays as it is, as
// another user of a shared temporary folder may plant it: a link (to a folder holding a file: the
// file stays), another user's folder, a folder holding a folder, a link, or a file no attempt
// writes. The dead attempt's real folder beside them goes, and so does a running attempt's own
// folder when it ends.
TEST_F(AttemptLeftovers, OnlyWhatAnAttemptLeftIsRemovedAndNoLinkIsFollowed)
{
    const QString documents = folder.file("Documents");
    QDir().mkpath(documents + "/inner");
    test::writeFileBytes(documents + "/letter.txt", "keep");
    test::writeFileBytes(documents + "/inner/converted.db", "keep too");
    const auto dead = [&](const char *kind, const char *letters) {
        return QDir(temporary).filePath(PrivateFolder::namePrefix(kind) + thisMachine() + "-" + DeadProcess + "-" + letters);
    };
    const QString leftover = dead("repair", "Ab12Cd");
    QDir().mkpath(leftover);
    for (const char *name : {"recovered.db", "recovered.db-journal", "CHANGE.TXT.new-Qw12Er"})
        test::writeFileBytes(leftover + "/" + name, QByteArray(1000, 'x'));

    struct Planted {
        const char *what;
        QString path;
    };
    QList<Planted> planted{{"a link to a folder", dead("repair", "Xy34Zw")},
                           {"a folder holding a folder", dead("conversion", "Cd56Ef")},
                           {"a folder holding a link", dead("rebuild", "Gh78Ij")},
                           {"a folder holding a file no attempt writes", dead("repair", "Kl90Mn")}};
    ASSERT_TRUE(QFile::link(documents, planted[0].path));
    QDir().mkpath(planted[1].path + "/inner");
    QDir().mkpath(planted[2].path);
    ASSERT_TRUE(QFile::link(documents + "/letter.txt", planted[2].path + "/converted.db"));
    QDir().mkpath(planted[3].path);
    test::writeFileBytes(planted[3].path + "/letter.txt", "keep");
    if (plantOthers(dead("conversion", "Op12Qr"), true))
        planted.append({"another user's folder", dead("conversion", "Op12Qr")});

    removeDeadLeftovers();
    EXPECT_FALSE(QFileInfo::exists(leftover));
    for (const Planted &left : planted)
        EXPECT_TRUE(QFileInfo(left.path).exists() || QFileInfo(left.path).isSymLink()) << left.what;
    EXPECT_EQ(test::fileBytes(documents + "/letter.txt"), "keep");
    EXPECT_EQ(test::fileBytes(documents + "/inner/converted.db"), "keep too");
    EXPECT_EQ(test::fileBytes(planted[3].path + "/letter.txt"), "keep");

    // A private folder made after them clears them no more than the start does.
    {
        const PrivateFolder own("repair", "the test");
        test::writeFileBytes(own.filePath("recovered.db"), QByteArray(1000, 'x'));
    }
    EXPECT_EQ(QDir(temporary).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System).size(), planted.size());
    EXPECT_EQ(test::fileBytes(documents + "/letter.txt"), "keep");

    // The temporary folder itself is the user's to name, through a link too.
    const QString linkedTemporary = folder.file("tmp-link");
    ASSERT_TRUE(QFile::link(temporary, linkedTemporary));
    const test::TemporaryFolderNamed throughLink(linkedTemporary);
    QDir().mkpath(leftover);
    test::writeFileBytes(leftover + "/recovered.db", QByteArray(1000, 'x'));
    removeDeadLeftovers();
    EXPECT_FALSE(QFileInfo::exists(leftover));
}

} // namespace
