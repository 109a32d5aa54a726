// The city design temperatures and the reference tables: which table a state code selects, and
// that every table the window can show is in the factory database.

#include "settings/DesignData.h"
#include "platform/sqlite/Database.h"
#include "settings/CityTables.h"
#include "support/DatabaseFileTools.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <functional>

#include <QSet>
#include <gtest/gtest.h>

using namespace hk;
using namespace hk::settings;
using hk::test::TempDataFolder;

namespace {

QString tableOrNone(const std::optional<QString> &table) { return table.value_or(QStringLiteral("<none>")); }

TEST(CityTables, AStateCodeSelectsItsTableExactly)
{
    // Codes match exactly, with case and spaces counted. Lower case, a padded code, a full name,
    // an empty string, an unlisted code and a file path all select no table. Both "NF" and "NL"
    // select NFCITY.
    const std::pair<const char *, const char *> cases[] = {
        {"TX", "TXCITY"}, {"AL", "ALCITY"}, {"DC", "DCCITY"}, {"WY", "WYCITY"},
        {"IA", "IACITY"}, // Iowa's own cities, not Idaho's
        {"ID", "IDCITY"}, {"AB", "ABCITY"}, {"BC", "BCCITY"}, {"MB", "MBCITY"}, {"NB", "NBCITY"},
        {"NF", "NFCITY"}, {"NL", "NFCITY"}, {"NS", "NSCITY"}, {"ON", "ONCITY"}, {"NW", "NWCITY"},
        {"tx", "<none>"}, {" TX", "<none>"}, {"TX ", "<none>"}, {"Texas", "<none>"}, {"", "<none>"},
        {"PR", "<none>"}, {"Ohio", "<none>"}, {"C:/jobs/LProjects.mdb", "<none>"},
    };
    // The code is streamed after each check, so a failing case names its input.
    for (const auto &[code, table] : cases)
        EXPECT_EQ(tableOrNone(cityTableOfCode(QString::fromUtf8(code))), QString::fromUtf8(table)) << code;
}

TEST(CityTables, TheListOffersTheStatesThenTheProvinces)
{
    const std::span<const StateEntry> entries = stateEntries();
    // There are 59 entries. The first 51, indices 0 to 50 from Alabama to Wyoming, are checked
    // below to rise strictly. The rest are pinned only at 55, 56 and 58.
    ASSERT_EQ(entries.size(), 59u);
    EXPECT_STREQ(entries[0].entry, "Alabama");
    EXPECT_STREQ(entries[50].entry, "Wyoming");
    EXPECT_STREQ(entries[55].entry, "Newfoundland");
    EXPECT_STREQ(entries[56].entry, "Northwest Territory");
    EXPECT_STREQ(entries[58].entry, "Ontario");
    // operator< on QString is strict, so a duplicate or an out-of-order neighbour among the first
    // 51 entries fails here.
    for (std::size_t i = 1; i < 51; ++i)
        EXPECT_LT(QString::fromLatin1(entries[i - 1].entry), QString::fromLatin1(entries[i].entry));

    // Entries match by their full listed name only. A lower-case name or a two-letter code selects
    // nothing.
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
    // The folder lives for the whole test, and its design database is the one every table below is
    // read from.
    TempDataFolder folder;
    QSet<QString> tables;
    for (const StateEntry &state : stateEntries()) {
        // Every listed entry must name a table, and the entry's name and its two-letter code must
        // select the same one.
        const QString table = *cityTableOfEntry(QString::fromLatin1(state.entry));
        EXPECT_EQ(cityTableOfCode(QString::fromLatin1(state.code)), table) << state.entry;
        // Gathering the tables in a set lets the count at the end prove that no two entries share
        // a table.
        tables.insert(table);
        // Each table must hold rows, and every row must have five columns. The ASSERT stops the
        // test at the first short row instead of repeating the failure.
        const QList<QStringList> rows = readReferenceTable(folder.designDatabase(), table);
        EXPECT_FALSE(rows.isEmpty()) << state.entry;
        // The hidden key, then "City", "Winter F.", "Summer F." and "Grains".
        for (const QStringList &row : rows)
            ASSERT_EQ(row.size(), 5) << state.entry;
    }
    // There are 59 distinct names for 59 entries.
    EXPECT_EQ(tables.size(), 59);
    // The Iowa and Idaho tables must differ in content, not only in name.
    EXPECT_NE(readReferenceTable(folder.designDatabase(), QStringLiteral("IACITY")),
              readReferenceTable(folder.designDatabase(), QStringLiteral("IDCITY")));
}

TEST(ReferenceTables, RowsComeInStoredOrderAsText)
{
    TempDataFolder folder;
    // Scratch tables are written straight into the folder's design database, so readReferenceTable
    // is run on rows whose values are known.
    Database db = Database::open(folder.designDatabase());
    db.execute(QStringLiteral("CREATE TABLE TESTLIST (a TEXT, b INTEGER, c TEXT)"));
    // 'z' is inserted first, so returning rows sorted by column a would fail. The integer 2 must
    // come back as "2", NULL as empty text, and ' .05 ' with its spaces kept.
    db.execute(QStringLiteral("INSERT INTO TESTLIST VALUES ('z', 2, NULL), ('a', 1, ' .05 ')"));
    db.execute(QStringLiteral("CREATE TABLE EMPTYLIST (a TEXT)"));
    // The lower-case name "testlist" still finds TESTLIST.
    EXPECT_EQ(readReferenceTable(folder.designDatabase(), QStringLiteral("testlist")),
              (QList<QStringList>{{"z", "2", ""}, {"a", "1", " .05 "}}));
    // An existing table with no rows gives an empty list, while a table that is not there throws
    // AppError, so the two cases stay apart.
    EXPECT_TRUE(readReferenceTable(folder.designDatabase(), QStringLiteral("EMPTYLIST")).isEmpty());
    EXPECT_THROW(readReferenceTable(folder.designDatabase(), QStringLiteral("NOLIST")), AppError);
}

// A list that cannot be read is named with its file and what to do about it, as every other
// message about that file names it, whichever way the window reads it.
TEST(ReferenceTables, AListThatCannotBeReadIsNamedWithItsFileAndWhatToDo)
{
    // Each case spoils the design database one way and gives the text expected after the common
    // lead. Its %1 stands for the database's folder, and "\r" separates the message's lines.
    struct Case {
        const char *label;
        std::function<void(const QString &)> spoil;
        QString words;
    };
    const QString lead = QStringLiteral("Error reading the U-factor list UCWALL1: ");
    // The first case damages the first leaf page of UCWALL1 found by the test helpers. The second
    // drops the table outright.
    const Case cases[] = {
        {"a damaged page", [](const QString &file) { test::damagePage(file, test::pagesOf(file, "UCWALL1", "leaf").first()); },
         QStringLiteral("3343\rThe database LOADDATA.MDB in %1 is damaged.\rNothing is written into it until it is "
                        "repaired (Setup, Program Maintenance: Repair Program Data Database) or replaced by a sound copy.")},
        {"a table gone", [](const QString &file) { Database::open(file).execute(QStringLiteral("DROP TABLE UCWALL1")); },
         QStringLiteral("3078\rLOADDATA.MDB in %1 lacks its table UCWALL1.\r")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TempDataFolder folder;
        c.spoil(folder.designDatabase());
        // %1 is filled with the absolute folder in native separators, so the expected text matches
        // the message on any platform.
        const QString words = lead + c.words.arg(QDir::toNativeSeparators(QFileInfo(folder.designDatabase()).absolutePath()));
        Notices told;
        // readReferenceList reports rather than throws. It returns an empty list and adds one
        // notice, titled with its fourth argument.
        EXPECT_TRUE(readReferenceList(folder.designDatabase(), QStringLiteral("UCWALL1"), QStringLiteral("U-factor list"),
                                      QStringLiteral("U-Factors"), told)
                        .isEmpty());
        ASSERT_EQ(told.size(), 1);
        // startsWith lets the message carry more text after the expected words.
        EXPECT_TRUE(told.first().text.startsWith(words)) << told.first().text.toStdString();
        EXPECT_EQ(told.first().title, "U-Factors");
        // Clearing the notices lets the second read's notice be counted alone.
        told.clear();
        // This second form takes a database already open read-only instead of a path, and must
        // give the same words.
        const Database db = Database::open(folder.designDatabase(), OpenMode::ReadOnly);
        readReferenceList(db, QStringLiteral("UCWALL1"), QStringLiteral("U-factor list"), QStringLiteral("U-Factors"), told);
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told.first().text.startsWith(words)) << told.first().text.toStdString();
    }
}

} // namespace
