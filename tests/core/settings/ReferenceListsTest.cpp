// The city design temperatures and the reference tables: which table a state code selects, and
// that every table the window can show is in the factory database.

#include "settings/DesignData.h"
#include "platform/Database.h"
#include "settings/CityTables.h"
#include "support/TempDataFolder.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace hk;
using namespace hk::settings;
using hk::test::TempDataFolder;

namespace {

QString tableOrNone(const std::optional<QString> &table) { return table.value_or(QStringLiteral("<none>")); }

TEST(CityTables, AStateCodeSelectsItsTableExactly)
{
    const std::pair<const char *, const char *> cases[] = {
        {"TX", "TXCITY"}, {"AL", "ALCITY"}, {"DC", "DCCITY"}, {"WY", "WYCITY"},
        {"IA", "IACITY"}, // Iowa's own cities, not Idaho's
        {"ID", "IDCITY"}, {"AB", "ABCITY"}, {"BC", "BCCITY"}, {"MB", "MBCITY"}, {"NB", "NBCITY"},
        {"NF", "NFCITY"}, {"NL", "NFCITY"}, {"NS", "NSCITY"}, {"ON", "ONCITY"}, {"NW", "NWCITY"},
        {"tx", "<none>"}, {" TX", "<none>"}, {"TX ", "<none>"}, {"Texas", "<none>"}, {"", "<none>"},
        {"PR", "<none>"}, {"Ohio", "<none>"}, {"C:/jobs/LProjects.mdb", "<none>"},
    };
    for (const auto &[code, table] : cases)
        EXPECT_EQ(tableOrNone(cityTableOfCode(QString::fromUtf8(code))), QString::fromUtf8(table)) << code;
}

TEST(CityTables, TheListOffersTheStatesThenTheProvinces)
{
    const std::span<const StateEntry> entries = stateEntries();
    ASSERT_EQ(entries.size(), 59u);
    EXPECT_STREQ(entries[0].entry, "Alabama");
    EXPECT_STREQ(entries[50].entry, "Wyoming");
    EXPECT_STREQ(entries[55].entry, "Newfoundland");
    EXPECT_STREQ(entries[56].entry, "Northwest Territory");
    EXPECT_STREQ(entries[58].entry, "Ontario");
    for (std::size_t i = 1; i < 51; ++i)
        EXPECT_LT(QString::fromLatin1(entries[i - 1].entry), QString::fromLatin1(entries[i].entry));

    const std::pair<const char *, const char *> cases[] = {
        {"Iowa", "IACITY"},         {"Idaho", "IDCITY"},   {"South Carolina", "SCCITY"},
        {"District of Columbia", "DCCITY"}, {"Alberta", "ABCITY"}, {"Newfoundland", "NFCITY"},
        {"Northwest Territory", "NWCITY"},  {"Nova Scotia", "NSCITY"}, {"Ontario", "ONCITY"},
        {"ohio", "<none>"},        {"TX", "<none>"},
    };
    for (const auto &[entry, table] : cases)
        EXPECT_EQ(tableOrNone(cityTableOfEntry(QString::fromUtf8(entry))), QString::fromUtf8(table)) << entry;
}

TEST(CityTables, EveryEntryShowsCitiesOfItsOwn)
{
    TempDataFolder folder;
    QSet<QString> tables;
    for (const StateEntry &state : stateEntries()) {
        const QString table = *cityTableOfEntry(QString::fromLatin1(state.entry));
        EXPECT_EQ(cityTableOfCode(QString::fromLatin1(state.code)), table) << state.entry;
        tables.insert(table);
        const QList<QStringList> rows = readReferenceTable(folder.designDatabase(), table);
        EXPECT_FALSE(rows.isEmpty()) << state.entry;
        // The hidden key, then "City", "Winter F.", "Summer F." and "Grains".
        for (const QStringList &row : rows)
            ASSERT_EQ(row.size(), 5) << state.entry;
    }
    EXPECT_EQ(tables.size(), 59);
    EXPECT_NE(readReferenceTable(folder.designDatabase(), QStringLiteral("IACITY")),
              readReferenceTable(folder.designDatabase(), QStringLiteral("IDCITY")));
}

TEST(ReferenceTables, RowsComeInStoredOrderAsText)
{
    TempDataFolder folder;
    Database db = Database::open(folder.designDatabase());
    db.execute(QStringLiteral("CREATE TABLE TESTLIST (a TEXT, b INTEGER, c TEXT)"));
    db.execute(QStringLiteral("INSERT INTO TESTLIST VALUES ('z', 2, NULL), ('a', 1, ' .05 ')"));
    db.execute(QStringLiteral("CREATE TABLE EMPTYLIST (a TEXT)"));
    EXPECT_EQ(readReferenceTable(folder.designDatabase(), QStringLiteral("testlist")),
              (QList<QStringList>{{"z", "2", ""}, {"a", "1", " .05 "}}));
    EXPECT_TRUE(readReferenceTable(folder.designDatabase(), QStringLiteral("EMPTYLIST")).isEmpty());
    EXPECT_THROW(readReferenceTable(folder.designDatabase(), QStringLiteral("NOLIST")), AppError);
}

} // namespace
