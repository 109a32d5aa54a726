// Restoring the factory defaults: the rows the restore covers hold the shipped values, the others
// keep the user's, and anything missing or unwritable restores nothing at all.
#include "settings/FactoryDefaults.h"

#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "platform/DatabaseDump.h"
#include "support/DatabaseFileTools.h"
#include "support/FaultyFileSystem.h"
#include "support/QtPrinters.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

using namespace hk;
using namespace hk::settings;

namespace {

// The four design-database tables a restore writes; dumps are taken and joined in this order.
const QStringList DefaultTables = {"DEFOPCOST", "DEFCONDITIONS", "DEFTEMPERATURE", "DEFUFACTORS"};

class FactoryDefaults : public ::testing::Test {
protected:
    test::TempDataFolder folder;

    // Every value of the four working tables becomes the user's own: "u" + table + row + column.
    void scrambleWorkingTables()
    {
        // Each non-ID field becomes 'u', table, rowid and field name, e.g. "uDEFTEMPERATURE3P", so
        // a value left alone or copied into the wrong row shows; the ID is shifted by 100 so a
        // copied ID would differ.
        Database db = Database::open(folder.designDatabase());
        for (const QString &table : DefaultTables) {
            for (const FieldDef &field : db.fields(table)) {
                if (field.name == "ID")
                    db.execute(QStringLiteral("UPDATE %1 SET ID = ID + 100").arg(table));
                else
                    db.execute(QStringLiteral("UPDATE %1 SET \"%2\" = 'u' || '%1' || rowid || '%2'").arg(table, field.name));
            }
        }
    }
    QStringList rows(const QString &file, const QString &table) const
    {
        // Opened read-only; used on both the working database and the shipped LOADDATA.MDB so the
        // two dumps compare row by row.
        return test::dumpTable(Database::open(file, OpenMode::ReadOnly), table);
    }
    QStringList workingTables() const
    {
        // One list of all four dumps, so a single comparison covers every working table.
        QStringList all;
        for (const QString &table : DefaultTables)
            all << rows(folder.designDatabase(), table);
        return all;
    }
    void restore() const { restoreFactoryDefaults(folder.settingsDatabase(), folder.designDatabase()); }
    // The reasons a refused restore gives.
    QStringList refusal() const
    {
        // The reasons of a DefaultsNotRestored are returned; a restore that goes through fails the
        // test and yields an empty list.
        try {
            restore();
        } catch (const DefaultsNotRestored &refused) {
            return refused.reasons();
        }
        ADD_FAILURE() << "the restore went ahead";
        return {};
    }
};

TEST_F(FactoryDefaults, TheRestoredRowsHoldTheShippedValuesAndTheOthersKeepTheUsers)
{
    const QString shipped = QStringLiteral(HK_FACTORY_DIR "/LOADDATA.MDB");
    scrambleWorkingTables();
    QMap<QString, QStringList> scrambled;
    for (const QString &table : DefaultTables)
        scrambled[table] = rows(folder.designDatabase(), table);

    const RestoredDefaults restored = restoreFactoryDefaults(folder.settingsDatabase(), folder.designDatabase());
    // 49 is 13 + 12 + 18 + 6, the restored rows of the tables listed below.
    EXPECT_EQ(restored.rows, 49);
    EXPECT_EQ(restored.values, 157);
    EXPECT_EQ(restored.settingsDatabase, folder.settingsDatabase());
    EXPECT_EQ(restored.designDatabase, folder.designDatabase());

    // Restored: the shipped values; kept: the user's, row by row.
    struct Table {
        QString name;
        int restoredRows;
        int allRows;
    };
    const QList<Table> tables = {{"DEFOPCOST", 13, 14}, {"DEFCONDITIONS", 12, 12}, {"DEFTEMPERATURE", 18, 20}, {"DEFUFACTORS", 6, 10}};
    for (const Table &table : tables) {
        SCOPED_TRACE(table.name.toStdString());
        const QStringList now = rows(folder.designDatabase(), table.name);
        const QStringList factory = rows(shipped, table.name);
        ASSERT_EQ(now.size(), table.allRows);
        for (int row = 0; row < table.allRows; ++row) {
            QStringList values = now[row].split('|');
            // The first restoredRows rows must equal the shipped file's and the rest stay
            // scrambled: in DEFTEMPERATURE, rows 19 and 20 keep the user's values.
            QStringList expected = (row < table.restoredRows ? factory : scrambled[table.name])[row].split('|');
            if (table.name == "DEFCONDITIONS") {
                // The ID is never copied: it keeps the user's.
                EXPECT_EQ(values[1], scrambled[table.name][row].split('|')[1]);
                values.removeAt(1);
                expected.removeAt(1);
            }
            EXPECT_EQ(values, expected) << "row " << row + 1;
        }
    }
    // The settings database is only read.
    EXPECT_EQ(test::dumpDatabase(folder.settingsDatabase()), test::dumpDatabase(QStringLiteral(HK_FACTORY_DIR "/LINIFILE.MDB")));

    // Twice is once.
    const QStringList once = workingTables();
    // A second restore over restored tables changes nothing.
    restore();
    EXPECT_EQ(workingTables(), once);
}

TEST_F(FactoryDefaults, AnythingMissingOnEitherSideRestoresNothingAndSaysWhat)
{
    scrambleWorkingTables();
    const QByteArray design = test::fileBytes(folder.designDatabase());
    const QByteArray settings = test::fileBytes(folder.settingsDatabase());
    struct Case {
        const char *damage; // run on the named database
        bool inSettings;
        QStringList reasons;
    };
    const QList<Case> cases = {
        {"DROP TABLE DEFTEMPERATURE", true, {"LINIFILE.MDB has no table DEFTEMPERATURE."}},
        {"ALTER TABLE DEFUFACTORS DROP COLUMN B", true, {"LINIFILE.MDB: the table DEFUFACTORS has no column B."}},
        {"DELETE FROM DEFCONDITIONS WHERE rowid > 10", true,
         {"LINIFILE.MDB: the table DEFCONDITIONS has 10 rows; its first 12 are restored."}},
        {"DELETE FROM DEFOPCOST WHERE rowid > 12", false,
         {"LOADDATA.MDB: the table DEFOPCOST has 12 rows; its first 13 are restored."}},
        {"DROP TABLE DEFOPCOST", false, {"LOADDATA.MDB has no table DEFOPCOST."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.damage);
        // Both files go back to the scrambled bytes before each case, so one damage never carries
        // into the next.
        test::writeFileBytes(folder.designDatabase(), design);
        test::writeFileBytes(folder.settingsDatabase(), settings);
        // Settings cases name LINIFILE.MDB in the reason, design cases LOADDATA.MDB; a table with
        // fewer rows than the restore covers is refused, e.g. DEFCONDITIONS cut to 10 of the 12 it
        // restores.
        const QString target = c.inSettings ? folder.settingsDatabase() : folder.designDatabase();
        Database::open(target).execute(QString::fromLatin1(c.damage));
        // Taken after the damage, so a damage on the design side is part of the expected bytes and
        // only the restore's own writes would show.
        const QByteArray before = test::fileBytes(folder.designDatabase());
        EXPECT_EQ(refusal(), c.reasons);
        EXPECT_TRUE(test::fileBytes(folder.designDatabase()) == before) << "the design-data database changed";
    }

    test::writeFileBytes(folder.designDatabase(), design);
    // Without a settings file the single reason is an open failure with error 3024, and the design
    // bytes stay the scrambled copy.
    QFile::remove(folder.settingsDatabase());
    const QStringList missing = refusal();
    ASSERT_EQ(missing.size(), 1);
    EXPECT_TRUE(missing.first().startsWith("The settings database " + folder.settingsDatabase() + " cannot be opened (error 3024)"))
        << missing.first().toStdString();
    EXPECT_TRUE(test::fileBytes(folder.designDatabase()) == design);
}

TEST_F(FactoryDefaults, AWriteProtectedDesignDatabaseIsAnErrorAndChangesNothing)
{
    scrambleWorkingTables();
    const QByteArray design = test::fileBytes(folder.designDatabase());
    test::FaultyFileSystem files;
    // The design file is made unwritable; the refusal carries err::ReadOnly and error 3027 in its
    // reason.
    files.writeProtect(folder.designDatabase());
    try {
        restore();
        ADD_FAILURE() << "restored into a write-protected file";
    } catch (const DefaultsNotRestored &refused) {
        EXPECT_EQ(refused.errorNumber(), err::ReadOnly);
        EXPECT_EQ(refused.reasons(), QStringList{folder.designDatabase() + " cannot be written (error 3027)."});
    }
    EXPECT_TRUE(test::fileBytes(folder.designDatabase()) == design);
}

TEST_F(FactoryDefaults, AFailureAtAnyStepOfARestoreLeavesAllTheOldRowsOrAllTheNew)
{
    scrambleWorkingTables();
    // before and after are the only two states a restore may leave: the scrambled tables, and what
    // a fault-free restore made of them.
    const QByteArray design = test::fileBytes(folder.designDatabase());
    const QStringList before = workingTables();
    restore();
    const QStringList after = workingTables();
    test::FaultyFileSystem files;
    for (const bool lasting : {false, true}) {
        // The first lambda puts the scrambled bytes back, the second restores, the third judges
        // each run: a failed run may end in either state but not a mix, checked across all four
        // tables at once.
        test::failEachStep(
            files, [&] { test::writeFileBytes(folder.designDatabase(), design); }, [&] { restore(); },
            [&](bool succeeded, int step) {
                SCOPED_TRACE(testing::Message() << "failing from step " << step << (lasting ? " on" : ""));
                const QStringList now = workingTables();
                if (succeeded) {
                    EXPECT_EQ(now, after);
                } else {
                    EXPECT_TRUE(now == before || now == after) << "half restored";
                }
            },
            lasting);
    }
}

} // namespace
