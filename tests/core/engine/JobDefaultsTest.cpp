// A new job's defaults: the column of the construction quality, the rows each member comes
// from, and the copy into every room.

#include "EngineFixture.h"
#include "settings/DesignData.h"
#include "engine/JobDefaults.h"
#include "engine/SizeDucts.h"
#include "platform/sqlite/Database.h"
#include "support/DatabaseFileTools.h"
#include "support/TempDataFolder.h"

#include <QFile>

using namespace hk;
using namespace hk::engine;
using namespace hk::test;

namespace {

// The quality word is matched exactly: only the four spellings with a capital first letter pick
// their own column. Lowercase, an empty word or a leading space all fall back to column N.
TEST(QualityColumn, ChosenByExactName)
{
    // Each pair is a quality word and the column letter it must select.
    const std::pair<const char *, const char *> cases[] = {
        {"Custom", "C"}, {"Poor", "P"}, {"Best", "B"}, {"Normal", "N"},
        {"best", "N"},   {"custom", "N"}, {"", "N"},   {" Best", "N"}};
    // The word is streamed into the failure message so that a broken case names itself.
    for (const auto &[quality, column] : cases)
        EXPECT_EQ(settings::qualityColumn(model::qualityOfWord(QString::fromLatin1(quality))), column) << quality;
}

// Every cell is named after its table and 1-based row ("t1", "u4", "c12"), so each member's value
// shows which row it was taken from.
settings::DefaultTables numberedTables()
{
    settings::DefaultTables t;
    for (size_t i = 0; i < t.temperatures.size(); ++i)
        t.temperatures[i] = QStringLiteral("t%1").arg(i + 1);
    for (size_t i = 0; i < t.uFactors.size(); ++i)
        t.uFactors[i] = QStringLiteral("u%1").arg(i + 1);
    for (size_t i = 0; i < t.conditions.size(); ++i)
        t.conditions[i] = QStringLiteral("c%1").arg(i + 1);
    // The fourteen operating-cost rows hold real text instead: plain numbers, a dollar sign, an
    // empty cell and a trailing unit. This checks how each row is turned into a number.
    t.operatingCosts = {"0.085", "$0.85", "", "1.25", "5200", "0.8", "0.82", "2.5",
                        "0.78",  "1200",  "100000", "91500 BTU", "138500", "13"};
    return t;
}

// This fixes the row map of conditionsFromDefaults. TF2 takes temperature row 7 and FW2 row 14, so
// rows 6, 13, 15 and 16 feed none of the listed members. UC and UW repeat UR and UF from rows 3
// and 4.
TEST(DefaultConditions, EachMemberComesFromItsRow)
{
    // TR2, COOLBTUH and URB are not in the tables; they are set beforehand to show that the prior
    // conditions carry them through unchanged.
    JobConditions before;
    before.TR2 = "kept";
    before.COOLBTUH = TypedNumber("24000");
    before.URB = "0.03";
    const JobConditions c = conditionsFromDefaults(numberedTables(), before);

    // Each pair is an actual value and the cell name it must equal. OPHOURS and SEER keep the text
    // of cost rows 10 and 14.
    const std::pair<QString, QString> rows[] = {
        {c.TM, "t1"},  {c.TI, "t2"},   {c.TN, "t3"},   {c.TR, "t4"},   {c.TF, "t5"},
        {c.TF2, "t7"}, {c.AW, "t8"},   {c.IW, "t9"},   {c.A2W, "t10"}, {c.RW, "t11"},
        {c.FW, "t12"}, {c.FW2, "t14"}, {c.TF4, "t17"}, {c.FW4, "t18"}, {c.TMB, "t19"},
        {c.AWB, "t20"}, {c.U1, "u1"},  {c.U2, "u2"},   {c.UR, "u3"},   {c.UF, "u4"},
        {c.UD, "u5"},  {c.UG, "u6"},   {c.U1B, "u7"},  {c.UFB, "u9"},  {c.UFC, "u10"},
        {c.UC, "u3"},  {c.UW, "u4"},   {c.FS, "c1"},   {c.FL, "c2"},   {c.FI, "c3"},
        {c.DSF, "c4"}, {c.DW, "c5"},   {c.HW, "c6"},   {c.HS, "c7"},   {c.CMP, "c8"},
        {c.ACF, "c9"}, {c.SF, "c10"},  {c.HCFM, "c11"}, {c.HYDR, "c12"}, {c.OPHOURS.text(), "1200"},
        {c.SEER.text(), "13"}, {c.TR2, "kept"}, {c.COOLBTUH.text(), "24000"}, {c.URB, "0.03"}};
    for (const auto &[actual, expected] : rows)
        EXPECT_EQ(actual, expected);

    // The remaining cost rows are read as floats. Row 1, "0.085", gives 0.085; the dollar row and
    // the empty row give zero instead of an error.
    EXPECT_EQ(c.ELECCOST, 0.085f);
    EXPECT_EQ(c.NGASCOST, 0.0f); // a leading dollar sign is no number
    // The empty third row reads as zero.
    EXPECT_EQ(c.LPGASCOST, 0.0f);
    EXPECT_EQ(c.FUELOILCOST, 1.25f);
    EXPECT_EQ(c.DEGREEDAYS, 5200.0f);
    EXPECT_EQ(c.HEATPUMPCOP, 2.5f);
    EXPECT_EQ(c.NGOUTPUT, 100000.0f);
    // "91500 BTU" in row 12 gives 91500: a unit after the digits is dropped, unlike the leading
    // dollar sign on row 2.
    EXPECT_EQ(c.LPOUTPUT, 91500.0f);
    EXPECT_EQ(c.OILOUTPUT, 138500.0f);
}

// A default written with thousands separators (a hand-kept table) is the number it shows, as the
// SEER and hours beside it are read by the job: "4,500" degree days are 4500, not 4.
TEST(DefaultConditions, CostsReadAsTheJobReadsItsConditions)
{
    // Index 4 is row 5 (DEGREEDAYS), index 10 is row 11 (NGOUTPUT) and index 9 is row 10
    // (OPHOURS).
    settings::DefaultTables t = numberedTables();
    t.operatingCosts[4] = "4,500";
    t.operatingCosts[10] = "100,000";
    t.operatingCosts[9] = "1,200";
    const JobConditions c = conditionsFromDefaults(t, {});
    EXPECT_EQ(c.DEGREEDAYS, 4500.0f);
    EXPECT_EQ(c.NGOUTPUT, 100000.0f);
    // OPHOURS keeps its text as written, while its number drops the separator.
    EXPECT_EQ(c.OPHOURS.text(), "1,200");
    EXPECT_EQ(c.OPHOURS.number(), 1200.0);
}

// "1e39" exceeds the largest float (about 3.4e38), so the conversion throws DefaultsError. The
// error names DEFOPCOST and row 5, since index 4 is counted from 1 in the message.
TEST(DefaultConditions, ACostBeyondTheSingleRangeNamesItsTable)
{
    settings::DefaultTables t = numberedTables();
    t.operatingCosts[4] = "1e39";
    try {
        conditionsFromDefaults(t, {});
        // Reached only when no exception was thrown.
        FAIL() << "no error";
    } catch (const settings::DefaultsError &error) {
        EXPECT_EQ(error.table, "DEFOPCOST");
        EXPECT_TRUE(error.detail.contains("row 5"));
    }
}

// copyDefaultsIntoRooms writes each member listed in HK_ROOM_DETAIL_MEMBERS into all MaxRooms
// rooms and clears the floor, ceiling and wall choices. The room's name, dimensions and typed
// cooling load stay as they were.
TEST(DefaultConditions, EveryRoomGetsTheDesignValuesAndLosesItsChoices)
{
    // Only slot 2 is filled in, so the loop also checks copying into default-constructed rooms.
    std::array<model::Room, model::Job::MaxRooms> rooms;
    model::Room &den = rooms[2];
    den.name = "Den";
    den.numbers.A = model::TypedNumber("12");
    den.typedCoolingLoad = model::TypedNumber("9000");
    den.floor = model::FloorChoice::ConcreteSlab;
    den.ceiling = model::CeilingChoice::ConditionedSpace;
    den.walls = model::WallChoice::Other;
    // An Other wall with its own text checks that the free text is cleared along with the choice.
    den.otherChoices.walls = "odd";
    JobConditions before;
    before.TR2 = "tr2";
    before.URB = "urb";
    const JobConditions c = conditionsFromDefaults(numberedTables(), before);
    copyDefaultsIntoRooms(c, rooms);

    for (const model::Room &r : rooms) {
// This local macro expands once per listed member: the room's text must equal the condition of the
// same name, and #member labels any failure.
#define HK_EXPECT_COPIED(member) EXPECT_EQ(r.numbers.member.text(), c.member) << #member;
        HK_ROOM_DETAIL_MEMBERS(HK_EXPECT_COPIED)
#undef HK_EXPECT_COPIED
        EXPECT_EQ(r.numbers.UC.text(), "u3");
        EXPECT_EQ(r.numbers.UW.text(), "u4");
        EXPECT_EQ(r.numbers.TR2.text(), "tr2");
        EXPECT_EQ(r.numbers.URB.text(), "urb");
        EXPECT_TRUE(r.floorText().isEmpty());
        EXPECT_TRUE(r.ceilingText().isEmpty());
        EXPECT_TRUE(r.wallsText().isEmpty());
    }
    // den refers into rooms, so these checks see the room after the copy.
    EXPECT_EQ(den.name, "Den");
    EXPECT_EQ(den.numbers.A.text(), "12");
    EXPECT_EQ(den.typedCoolingLoad.text(), "9000");
}

class DefaultsFromDatabase : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Design data is read from this temporary folder, whose database the tests edit with SQL.
        programFolder = folder.path();
    }
    // Each call opens the database afresh and runs a single statement.
    void change(const char *sql) { Database::open(folder.designDatabase()).execute(QString::fromUtf8(sql)); }
    // The defaults applied to the test's document, holding the test's conditions and quality; the
    // conditions as the document keeps them after.
    bool applyDefaults()
    {
        using OpenJobDefaults = bool (*)(model::JobDocument &, const QString &, Notices &);
        // Conditions and quality are set on the document first, because ApplyJobDefaults reads
        // them from there.
        document.setConditions(conditions, model::Change::Fill);
        document.setQuality(quality);
        // The cast picks the ApplyJobDefaults overload with this signature. telling runs it and
        // collects any message boxes it shows.
        const bool applied = dialogs->telling(static_cast<OpenJobDefaults>(ApplyJobDefaults), document, designData());
        // The conditions are copied back, so a test reads what the document holds after the call.
        conditions = document.job().conditions;
        return applied;
    }
    TempDataFolder folder;
    JobConditions conditions;
    model::ConstructionQuality quality = model::ConstructionQuality::Normal;
};

// The loop's UPDATE makes each cell its column letter followed by its rowid (for example N14), so
// every value names its source cell.
TEST_F(DefaultsFromDatabase, EachQualityFillsTheJobAndAllRoomsFromItsColumn)
{
    // Every cell names its column and row, so the test sees which cell each member came from.
    for (const char *table : {"DEFTEMPERATURE", "DEFUFACTORS", "DEFCONDITIONS"})
        change(QStringLiteral("UPDATE \"%1\" SET C = 'C' || rowid, P = 'P' || rowid, "
                              "N = 'N' || rowid, B = 'B' || rowid").arg(table).toUtf8());
    // Lowercase "best" is no known word and must fill from column N, as in QualityColumn.
    const std::pair<const char *, const char *> qualities[] = {
        {"Custom", "C"}, {"Poor", "P"}, {"Normal", "N"}, {"Best", "B"}, {"best", "N"}};
    for (const auto &[word, column] : qualities) {
        SCOPED_TRACE(word);
        quality = model::qualityOfWord(QString::fromLatin1(word));
        // The floor choice and the loads are set again on every pass, so that each pass checks
        // they are cleared.
        room(2).DefaultFloor = "Concrete Slab Below";
        conditions.COOLBTUH = TypedNumber("28048");
        conditions.HEATBTUH = TypedNumber("31318");
        ASSERT_TRUE(applyDefaults()) << dialogs->lastText().toStdString();
        const JobConditions &c = conditions;
        EXPECT_EQ(c.COOLBTUH.text(), "") << "no load of a job opened before";
        EXPECT_EQ(c.HEATBTUH.text(), "");
        const QString col = QString::fromLatin1(column);
        EXPECT_EQ(c.TM, col + "1");
        EXPECT_EQ(c.TF2, col + "7");
        EXPECT_EQ(c.FW2, col + "14");
        EXPECT_EQ(c.AWB, col + "20");
        EXPECT_EQ(c.UFB, col + "9");
        EXPECT_EQ(c.UC, col + "3");
        EXPECT_EQ(c.HCFM, col + "11");
        EXPECT_EQ(c.HYDR, col + "12");
        // Operating costs are not rewritten, so the same stock values are expected in every pass
        // whatever the quality.
        EXPECT_EQ(c.ELECCOST, 0.15f);
        EXPECT_EQ(c.OPHOURS.text(), "1000");
        EXPECT_EQ(c.SEER.text(), "14");
        // Room slots are numbered from 1 to MaxRooms.
        for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
            EXPECT_EQ(room(slot).TM, col + "1") << slot;
            EXPECT_EQ(room(slot).UFC, col + "10") << slot;
            EXPECT_EQ(room(slot).HYDR, col + "12") << slot;
            EXPECT_TRUE(room(slot).DefaultFloor.isEmpty()) << slot;
        }
    }
    // No message box may have been shown across all five passes.
    EXPECT_TRUE(dialogs->shown().isEmpty());
}

// The U-factors a stored job's record may lack are those of the quality's column; tables that
// cannot be read give none, and the user is told which table and what the job is left without.
TEST_F(DefaultsFromDatabase, TheUFactorsAStoredJobMayLackAreThoseOfItsQuality)
{
    // Only columns P and B are rewritten. The callback returned by designUFactorDefaults reads the
    // quality's column each time it is called.
    change("UPDATE \"DEFUFACTORS\" SET P = 'P' || rowid, B = 'B' || rowid");
    const model::UFactorDefaults defaults = designUFactorDefaults(designData());
    Notices told;
    // Rows 7, 9 and 10 of the Best column give U1B, UFB and UFC.
    const std::optional<model::UnheldUFactors> best = defaults(model::ConstructionQuality::Best, told);
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(best->U1B, QStringLiteral("B7"));
    EXPECT_EQ(best->UFB, QStringLiteral("B9"));
    EXPECT_EQ(best->UFC, QStringLiteral("B10"));
    EXPECT_EQ(defaults(model::ConstructionQuality::Poor, told)->UFC, QStringLiteral("P10"));
    EXPECT_TRUE(told.isEmpty());

    // Deleting row 10 leaves 9 rows. The next call fails, so the table is read again rather than
    // taken from the earlier successful call.
    change("DELETE FROM \"DEFUFACTORS\" WHERE rowid = 10");
    EXPECT_FALSE(defaults(model::ConstructionQuality::Best, told).has_value());
    // The single failing call adds exactly one notice.
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].text, QStringLiteral("The default table DEFUFACTORS could not be read: it has 9 rows where 10 "
                                           "are needed.\r\nThe job's U-factors of walls below ground, slab floors "
                                           "and floors between conditioned spaces, which its record does not hold, "
                                           "are left empty."));
    EXPECT_EQ(told[0].title, QStringLiteral("Job Defaults"));
}

// Each case breaks the design database in one way and gives the table and the detail text that the
// message must carry.
struct UnreadableTable {
    const char *change; // SQL, or empty to remove the file
    const char *table;
    const char *detail;
} const UnreadableTables[] = {
    {"", "DEFTEMPERATURE", "cannot be opened"},
    {"DROP TABLE \"DEFCONDITIONS\"", "DEFCONDITIONS", "the table cannot be opened"},
    {"DELETE FROM \"DEFUFACTORS\" WHERE rowid = 10", "DEFUFACTORS", "it has 9 rows where 10 are needed"},
    {"UPDATE \"DEFTEMPERATURE\" SET N = NULL WHERE rowid = 12", "DEFTEMPERATURE", "row 12 of column N holds no value"},
    {"DELETE FROM \"DEFOPCOST\" WHERE rowid > 13", "DEFOPCOST", "it has 13 rows where 14 are needed"},
};
// Google Test calls PrintTo to show a parameter in failure output.
void PrintTo(const UnreadableTable &c, std::ostream *os)
{
    *os << c.table << ": " << c.detail;
}

class UnreadableDefaultTable : public DefaultsFromDatabase,
                               public ::testing::WithParamInterface<UnreadableTable> {};

TEST_P(UnreadableDefaultTable, IsNamedAndNoDefaultIsApplied)
{
    const UnreadableTable &c = GetParam();
    SCOPED_TRACE(c.table);
    // A separate folder per case keeps each case's damage away from the fixture's own database.
    TempDataFolder own;
    programFolder = own.path();
    if (*c.change)
        Database::open(own.designDatabase()).execute(QString::fromUtf8(c.change));
    else
        QFile::remove(own.designDatabase());
    // Prior values are set on the job and room 7, so the test can see that nothing was
    // overwritten.
    quality = model::ConstructionQuality::Normal;
    conditions.TM = "old TM";
    conditions.ELECCOST = 0.5f;
    conditions.COOLBTUH = TypedNumber("28048");
    room(7).TM = "old room TM";
    room(7).DefaultFloor = "Crawl Space Below";

    // The failure is whole: no table's values reach the job or its rooms, even when other tables
    // could be read.
    EXPECT_FALSE(applyDefaults());

    ASSERT_EQ(dialogs->shown().size(), 1);
    const ShownBox &box = dialogs->shown()[0];
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("The default table %1 could not be read: ").arg(c.table)))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QString::fromUtf8(c.detail))) << box.text.toStdString();
    EXPECT_TRUE(box.text.endsWith("The new job has not been given its default design values."));
    EXPECT_EQ(box.title, "New Job Defaults");
    EXPECT_EQ(conditions.TM, "old TM");
    EXPECT_EQ(conditions.ELECCOST, 0.5f);
    // The loads are emptied even though the defaults failed.
    EXPECT_EQ(conditions.COOLBTUH.text(), "") << "still a new job";
    EXPECT_EQ(room(7).TM, "old room TM");
    EXPECT_EQ(room(7).DefaultFloor, "Crawl Space Below");
}
// One test instance runs per entry of UnreadableTables.
INSTANTIATE_TEST_SUITE_P(DefaultsFromDatabase, UnreadableDefaultTable, ::testing::ValuesIn(UnreadableTables));

// A design-data file damaged where a page of a default table lies (below the file system, where
// no stamp of its size and times sees it): the file is named damaged with what to do, and no
// default is applied.
TEST_F(DefaultsFromDatabase, ADamagedFileIsNamedWithWhatToDo)
{
    // Each table gets a fresh folder whose database has that table's first page damaged by the
    // support tools.
    for (const char *table : {"DEFTEMPERATURE", "DEFOPCOST"}) {
        SCOPED_TRACE(table);
        TempDataFolder own;
        programFolder = own.path();
        // Boxes from the previous pass are cleared, so the size check counts only this pass.
        dialogs->clear();
        const QList<int> pages = pagesOf(own.designDatabase(), QLatin1String(table));
        ASSERT_FALSE(pages.isEmpty());
        damagePage(own.designDatabase(), pages.first());
        quality = model::ConstructionQuality::Normal;
        conditions.TM = "old TM";

        EXPECT_FALSE(applyDefaults());
        ASSERT_EQ(dialogs->shown().size(), 1);
        const QString text = dialogs->shown()[0].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("The default table %1 could not be read: ").arg(QLatin1String(table))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("(error 3343)"))) << text.toStdString();
        // The message must name the file, call it damaged and point to Repair Program Data.
        EXPECT_TRUE(text.contains(QStringLiteral("LOADDATA.MDB")) && text.contains(QStringLiteral("damaged"))
                    && text.contains(QStringLiteral("Repair Program Data")))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith("The new job has not been given its default design values."));
        EXPECT_EQ(conditions.TM, "old TM");
    }
}

// Temperature rows 6, 13, 15 and 16 and U-factor row 8 feed no job member, so NULLs there are
// accepted. An extra row of NULLs beyond the ten needed is not an error either.
TEST_F(DefaultsFromDatabase, UnreadRowsMayHoldNothing)
{
    change("UPDATE \"DEFTEMPERATURE\" SET N = NULL WHERE rowid IN (6, 13, 15, 16)");
    change("UPDATE \"DEFUFACTORS\" SET N = NULL WHERE rowid = 8");
    change("INSERT INTO \"DEFUFACTORS\" (C, P, N, B) VALUES (NULL, NULL, NULL, NULL)");
    quality = model::ConstructionQuality::Normal;
    EXPECT_TRUE(applyDefaults());
    EXPECT_EQ(conditions.UFC, ".24");
}

TEST_F(DefaultsFromDatabase, SizingReadsTheCFMPerTonOfTheChosenOptionWhenTheBoxIsEmpty)
{
    // Row ID 11 holds the CFM per ton. Each column gets a different kind of text: a fraction in N,
    // padding and a unit in B, and a word in C.
    change("UPDATE \"DEFCONDITIONS\" SET N = '412.5', B = ' 450 CFM', C = 'none' WHERE ID = 11");
    // By these cases, the first option flag is Custom, the third reads column N and the fourth
    // reads column B.
    struct Case {
        QualityOptions options;
        const char *roomCFM;
    } cases[] = {
        {{false, false, true, false}, "412"}, // halves to even
        {{false, false, false, true}, "450"},
        {{true, false, true, false}, "0"},    // Custom is tested first; its text is no number
        {{false, false, false, false}, "0"},  // no option: no field is read
    };
    for (const Case &c : cases) {
        // Room 1 is refilled on every pass so that ROOMCFM is sized afresh. 12000 BTU is one ton,
        // so N's 412.5 gives 412.5 CFM, which rounds half to even to 412.
        setMembers(room(1), {{"S", "Living"}, {"BTU", "12000"}, {"A", "10"}, {"B", "10"}, {"H", "8"}});
        options = c.options;
        document.setCurrentRoom(1);
        ASSERT_TRUE(dialogs->telling(SizeDucts, document, design())) << dialogs->lastText().toStdString();
        EXPECT_EQ(room(1).ROOMCFM, c.roomCFM);
    }

    // Moving the row off ID 11 makes the lookup fail: SizeDucts returns false and leaves ROOMCFM
    // as it was.
    change("UPDATE \"DEFCONDITIONS\" SET ID = 99 WHERE ID = 11");
    options = {false, false, true, false};
    const QString before = room(1).ROOMCFM;
    EXPECT_FALSE(dialogs->telling(SizeDucts, document, design()));
    EXPECT_EQ(room(1).ROOMCFM, before);
    EXPECT_TRUE(dialogs->lastText().startsWith("The default Air Handler Design CFM per Ton of the job's construction quality could not be read from the table DEFCONDITIONS"));

    // With no option chosen the design-data database is still opened.
    QFile::remove(folder.designDatabase());
    options = {false, false, false, false};
    dialogs->clear();
    // A new load, so that any success would visibly change ROOMCFM.
    setMembers(room(1), {{"BTU", "24000"}});
    EXPECT_FALSE(dialogs->telling(SizeDucts, document, design()));
    EXPECT_EQ(room(1).ROOMCFM, before);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(dialogs->lastText().startsWith("The default Air Handler Design CFM per Ton of the job's construction quality could not be read from the table DEFCONDITIONS"));
}

// A room keeps the CFM per ton it is sized with, an adjusted one included: sizing takes it whether
// or not the duct worksheet showed it in this run (its box empty, as after a restart); only a
// room that keeps none takes the design default.
TEST_F(DefaultsFromDatabase, ARoomIsSizedWithTheCfmPerTonItKeepsWhetherOrNotTheBoxWasShown)
{
    // Column N's CFM per ton becomes 400, the default these cases fall back on.
    change("UPDATE \"DEFCONDITIONS\" SET N = '400' WHERE ID = 11");
    options = {false, false, true, false};
    struct Case {
        const char *hcfm, *ductcfm, *boxShows, *roomCFM;
    } cases[] = {
        // Half a ton: 350 CFM per ton gives 175, the default 400 gives 200.
        {"350", "350", "", "175"},
        {"350", "350", "350", "175"},
        {"0", "350", "", "175"},
        {"0", "350", "350", "175"},
        {"0", "0", "", "200"},
        {"0", "0", "400", "200"},
        {"", "", "", "200"},
    };
    // 6000 BTU is half a ton. An HCFM of 350 gives 175. With HCFM 0, a DUCTCFM of 350 still gives
    // 175. Only when both are zero or empty does the default 400 apply, giving 200.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.hcfm) + "/" + c.ductcfm + " box '" + c.boxShows + "'");
        setMembers(room(1), {{"S", "Bedroom 3"}, {"BTU", "6000"}, {"A", "12"}, {"B", "11"}, {"H", "8"},
                             {"HCFM", c.hcfm}, {"DUCTCFM", c.ductcfm}});
        document.setCurrentRoom(1);
        ASSERT_TRUE(dialogs->telling(SizeDucts, document, design()))
            << dialogs->lastText().toStdString();
        EXPECT_EQ(room(1).ROOMCFM, c.roomCFM);
    }
}

// Sizing several rooms with one design reads the design data once: with the database gone after
// the first room, the next rooms are sized from what was read; a fresh design names the failure,
// and keeps naming it for every room it is asked for.
TEST_F(DefaultsFromDatabase, ADesignHandedToSeveralRoomsReadsTheDatabaseOnce)
{
    change("UPDATE \"DEFCONDITIONS\" SET N = '300' WHERE ID = 11");
    options = {false, false, true, false};
    // One design object is shared by all three rooms; it keeps the value it read for the first
    // room.
    DuctDesign design(tables, options, designData());
    for (int slot = 1; slot <= 3; ++slot)
        setMembers(room(slot), {{"S", "Room"}, {"BTU", "12000"}, {"A", "10"}, {"B", "10"}, {"H", "8"}});
    document.setCurrentRoom(1);
    ASSERT_TRUE(dialogs->telling(SizeDucts, document, design));
    // The database is removed after the first room, yet rooms 2 and 3 are still sized with 300 and
    // no box is shown.
    QFile::remove(folder.designDatabase());
    for (std::int16_t slot : {2, 3}) {
        document.setCurrentRoom(slot);
        ASSERT_TRUE(dialogs->telling(SizeDucts, document, design)) << slot;
        EXPECT_EQ(room(slot).ROOMCFM, "300") << slot;
    }
    EXPECT_TRUE(dialogs->shown().isEmpty());

    // A new design must read the database and fails. Asked twice, it reports the failure both
    // times instead of remembering it.
    DuctDesign fresh(tables, options, designData());
    for (int asked = 1; asked <= 2; ++asked) {
        Notices told;
        EXPECT_EQ(fresh.defaultCfmPerTon(told), std::nullopt);
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].text.startsWith("The default Air Handler Design CFM per Ton of the job's construction quality could not be read from the table DEFCONDITIONS"));
    }
}

TEST_F(DefaultsFromDatabase, ANumberCellGivesItsStandardText)
{
    // DEFUFACTORS is rebuilt with REAL columns in rowid order, so its cells hold numbers rather
    // than text.
    change("CREATE TABLE \"T\" (\"C\" REAL, \"P\" REAL, \"N\" REAL, \"B\" REAL)");
    change("INSERT INTO \"T\" SELECT C, P, N, B FROM \"DEFUFACTORS\" ORDER BY rowid");
    change("DROP TABLE \"DEFUFACTORS\"");
    change("ALTER TABLE \"T\" RENAME TO \"DEFUFACTORS\"");
    // In doubles, 0.1 + 0.2 is 0.30000000000000004, yet the text given is "0.3". 0.00001 gives
    // "1E-05", while 1000000 is written without an exponent.
    change("UPDATE \"DEFUFACTORS\" SET N = 0.1 + 0.2 WHERE rowid = 1");
    change("UPDATE \"DEFUFACTORS\" SET N = 1000000 WHERE rowid = 2");
    change("UPDATE \"DEFUFACTORS\" SET N = 0.00001 WHERE rowid = 3");
    quality = model::ConstructionQuality::Normal;
    ASSERT_TRUE(applyDefaults()) << dialogs->lastText().toStdString();
    EXPECT_EQ(conditions.U1, "0.3");
    EXPECT_EQ(conditions.U2, "1000000");
    EXPECT_EQ(conditions.UR, "1E-05");
    // UC repeats row 3 as UR does, and room 5 receives row 2's text through the copy into rooms.
    EXPECT_EQ(conditions.UC, "1E-05");
    EXPECT_EQ(room(5).U2, "1000000");
}

} // namespace
