// Compacting and repairing keep every row in its order, and a failure leaves the file alone.

#include "platform/DatabaseDump.h"
#include "support/ErrorNumber.h"
#include "support/TempDataFolder.h"

#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/DatabaseMaintenance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace hk;

namespace {

using test::errorNumberOf;

// Each test gets its own temporary data folder holding the jobs and design databases.
class Maintenance : public ::testing::Test {
protected:
    test::TempDataFolder folder;

    // Jobs with room tables, some deleted again, so the file has free pages to lose.
    void fillJobs()
    {
        // Opens 40 jobs, each with a 2000-character note and a 30-row room table named "<job>L".
        // It then deletes jobs 1, 4, ..., 40 (14 jobs) with their tables, leaving free pages
        // behind, all inside one transaction.
        Database db = Database::open(folder.jobsDatabase());
        Transaction transaction = db.transaction();
        for (int job = 1; job <= 40; ++job) {
            db.execute("INSERT INTO Projects (JobNumber, Customername, Note) VALUES (?, ?, ?)",
                       {FieldValue(job), QStringLiteral("Customer %1").arg(job), QString(2000, 'n')});
            db.createTable(QStringLiteral("%1L").arg(job), {{"RRnum", FieldType::Integer}, {"S", FieldType::Text, 40}});
            for (int slot = 1; slot <= 30; ++slot)
                db.execute(QStringLiteral("INSERT INTO \"%1L\" VALUES (?, ?)").arg(job), {FieldValue(slot), "na"});
        }
        for (int job = 1; job <= 40; job += 3) {
            db.execute("DELETE FROM Projects WHERE JobNumber = ?", {FieldValue(job)});
            db.dropTable(QStringLiteral("%1L").arg(job));
        }
        // An edited row keeps its place.
        db.execute("UPDATE Projects SET Customername = 'A first' WHERE JobNumber = 20");
        transaction.commit();
    }
};

TEST_F(Maintenance, CompactingWritesACopyWithEveryRowInOrder)
{
    fillJobs();
    const QStringList before = test::dumpDatabase(folder.jobsDatabase());
    const QString copy = folder.file("XPROJECTS.MDB");

    // The copy matches the original row for row and is smaller, while the original is left
    // unchanged.
    compactDatabase(folder.jobsDatabase(), copy);
    EXPECT_EQ(test::dumpDatabase(copy), before);
    EXPECT_EQ(test::dumpDatabase(folder.jobsDatabase()), before);
    EXPECT_LT(QFileInfo(copy).size(), QFileInfo(folder.jobsDatabase()).size());

    // A target that already exists is refused with DatabaseExists. A missing source gives
    // FileNotFound and creates no target.
    EXPECT_EQ(errorNumberOf([&] { compactDatabase(folder.jobsDatabase(), copy); }), err::DatabaseExists);
    EXPECT_EQ(errorNumberOf([&] { compactDatabase(folder.file("NONE.MDB"), folder.file("NEW.MDB")); }), err::FileNotFound);
    EXPECT_FALSE(QFile::exists(folder.file("NEW.MDB")));
}

TEST_F(Maintenance, CompactingInPlaceAndRepairingKeepEveryRowInOrder)
{
    fillJobs();
    const QStringList before = test::dumpDatabase(folder.jobsDatabase());
    const qint64 size = QFileInfo(folder.jobsDatabase()).size();

    // Compacting in place must shrink the file and keep the same dump; repairing afterwards must
    // change nothing the dump shows.
    compactInPlace(folder.jobsDatabase());
    EXPECT_EQ(test::dumpDatabase(folder.jobsDatabase()), before);
    EXPECT_LT(QFileInfo(folder.jobsDatabase()).size(), size);

    repairDatabase(folder.jobsDatabase());
    EXPECT_EQ(test::dumpDatabase(folder.jobsDatabase()), before);

    const QStringList design = test::dumpDatabase(folder.designDatabase());
    repairDatabase(folder.designDatabase());
    EXPECT_EQ(test::dumpDatabase(folder.designDatabase()), design);
    // The unique job number survives the rebuild.
    Database db = Database::open(folder.jobsDatabase());
    // Inserting job 20 again must still fail with DuplicateKey, which proves the unique key on
    // JobNumber came through the rebuild.
    EXPECT_EQ(errorNumberOf([&] { db.execute("INSERT INTO Projects (JobNumber) VALUES (20)"); }), err::DuplicateKey);
    // No scratch files are left behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST_F(Maintenance, RepairingSomethingThatIsNoDatabaseLeavesItAlone)
{
    // 8192 bytes of 'z' form a file that is not a database. The repair must refuse it with
    // NotADatabase and leave every byte as it was.
    const QString path = folder.file("BROKEN.MDB");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, 'z'));
    file.close();

    EXPECT_EQ(errorNumberOf([&] { repairDatabase(path); }), err::NotADatabase);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(8192, 'z'));
    EXPECT_EQ(errorNumberOf([&] { repairDatabase(folder.file("NONE.MDB")); }), err::FileNotFound);
}

TEST_F(Maintenance, AFileInUseIsNeitherCompactedNorRepaired)
{
    // The busy timeout is cut to 50 so the lock wait fails quickly against the exclusive holder,
    // and it is restored at the end because it is shared by every Database.
    const int saved = Database::busyTimeout();
    Database::setBusyTimeout(50);
    Database holder = Database::open(folder.jobsDatabase(), OpenMode::Exclusive);
    EXPECT_EQ(errorNumberOf([&] { compactInPlace(folder.jobsDatabase()); }), err::FileInUse);
    EXPECT_EQ(errorNumberOf([&] { repairDatabase(folder.jobsDatabase()); }), err::FileInUse);
    Database::setBusyTimeout(saved);
}

} // namespace
