// The job database's layout: the factory file in the current one, a file of the earlier layout (a
// room table a job) converted with every job's rooms read back as before, and a file that cannot
// be converted (damaged, held by another program, of a later layout) left as it was.
#include "jobstore/JobChanges.h"
#include "jobstore/JobDatabase.h"
#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobList.h"
#include "jobstore/RoomTableReader.h"
#include "jobstore/RoomTableSchema.h"
#include "platform/AppError.h"
#include "platform/Database.h"
#include "platform/DatabaseDump.h"
#include "platform/SqlNames.h"
#include "shared/AppState.h"
#include "shared/NumberText.h"
#include "shared/ShortDateReader.h"
#include "support/HeldFile.h"
#include "support/DatabaseFileTools.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <functional>
#include <optional>

using namespace hk;
using namespace hk::jobstore;

namespace {


// One job of a file of the earlier layout.
struct EarlierJob {
    const char *what;
    int job;
    int rooms;              // rows of its room table
    bool hasTable = true;   // false: a record without a room table
    bool largest = false;   // every value as long as its column keeps, notes long and quoted
    bool reversed = false;  // stored last room first, found by its number
    bool unnumbered = false; // some rows without a room number
};

const EarlierJob Jobs[] = {
    {"no rooms", 1, 0},
    {"one room", 2, 1},
    {"17 rooms, stored last first, every third unnamed", 3, 17, true, false, true},
    {"30 rooms of the largest values", 4, 30, true, true},
    {"no room table", 5, 0, false},
    {"more rows than slots", 6, 35},
    {"rows without a number", 7, 5, true, false, false, true},
};

// What each column of a room holds in the file made here.
QString valueOf(const EarlierJob &job, int slot, const RoomColumn &column, int columnIndex)
{
    if (QLatin1StringView(column.name) == QLatin1StringView("S") && slot % 3 == 0)
        return QStringLiteral("na");
    const QString plain = QStringLiteral("%1.%2.%3").arg(job.job).arg(slot).arg(columnIndex);
    if (!job.largest)
        return plain;
    if (column.type == FieldType::Memo)
        return QStringLiteral("Said \"vent it\", it's\r\nthe second line\nand 'the third'\r") + QString(4000, QChar(u'é'));
    return (plain + QString(column.size, QLatin1Char('w'))).left(column.size);
}

void makeEarlierLayout(const QString &file)
{
    Database db = Database::open(file);
    Transaction transaction = db.transaction();
    db.dropTable(QString::fromLatin1(RoomsTable));
    db.dropTable(QString::fromLatin1(JobChangesTable));
    db.execute(QStringLiteral("PRAGMA user_version = 0"));
    for (const EarlierJob &job : Jobs) {
        db.execute(QStringLiteral("INSERT INTO Projects (JobNumber, Customername, JobDate) VALUES (?, ?, ?)"),
                   {FieldValue(job.job), QStringLiteral("Customer %1").arg(job.job), QStringLiteral("3/%1/2024").arg(job.job)});
        if (!job.hasTable)
            continue;
        const QString table = sqlname::roomTableName(QString::number(job.job));
        db.createTable(table, roomFieldDefs());
        QStringList marks;
        for (qsizetype c = 0; c < RoomColumnCount; ++c)
            marks << QStringLiteral("?");
        const QString insert = QStringLiteral("INSERT INTO \"%1\" VALUES (%2)").arg(table, marks.join(QLatin1Char(',')));
        for (int n = 1; n <= job.rooms; ++n) {
            const int slot = job.reversed ? job.rooms + 1 - n : n;
            QList<FieldValue> row;
            row << (job.unnumbered && slot % 2 == 0 ? FieldValue::null() : FieldValue(slot));
            for (int c = 1; c < RoomColumnCount; ++c)
                row << FieldValue(valueOf(job, slot, roomColumns()[size_t(c)], c));
            db.execute(insert, row);
        }
    }
    // Tables that name no job: left as they are.
    db.execute(QStringLiteral("CREATE TABLE \"007L\" (RRnum SMALLINT, S TEXT(40))"));
    db.execute(QStringLiteral("INSERT INTO \"007L\" VALUES (1, 'not a job''s table')"));
    transaction.commit();
}

// A job's rooms as the earlier program read them from its table: by room number, then as stored,
// each column's text; nullopt for a job without a table.
std::optional<QList<QStringList>> earlierRooms(const Database &db, int job)
{
    const QString table = sqlname::roomTableName(QString::number(job));
    if (!db.hasTable(table))
        return std::nullopt;
    QList<QStringList> rooms;
    db.forEachRow(QStringLiteral("SELECT * FROM \"%1\" ORDER BY RRnum IS NULL, RRnum, rowid").arg(table), {},
                  [&](const QList<FieldValue> &row) {
                      QStringList texts;
                      for (const FieldValue &value : row)
                          texts << value.textOr(QString());
                      rooms << texts;
                  });
    return rooms;
}

class JobDatabaseLayout : public ::testing::Test {
protected:
    test::TempDataFolder folder;
    QString file() const { return folder.jobsDatabase(); }
    QStringList backups() const
    {
        QStringList found;
        for (const QString &name : test::filesIn(folder.path()))
            if (name.startsWith(QLatin1String("LPROJECTS-backup-")))
                found << name;
        return found;
    }
    int version() const { return static_cast<int>(Database::open(file()).openQuery("PRAGMA user_version").field(0).integer()); }
};

TEST_F(JobDatabaseLayout, TheFactoryFileHasTheRoomTableAndTheCurrentLayout)
{
    Database db = Database::open(file(), OpenMode::ReadOnly);
    EXPECT_EQ(layoutOf(db), JobLayout::Current);
    QList<FieldDef> columns = db.fields(QString::fromLatin1(RoomsTable));
    ASSERT_EQ(columns.size(), RoomColumnCount + 2);
    EXPECT_EQ(columns.takeFirst(), (FieldDef{"JobNumber", FieldType::Long, 0}));
    EXPECT_EQ(columns.takeFirst(), (FieldDef{"Slot", FieldType::Long, 0}));
    EXPECT_EQ(columns, roomFieldDefs());
    // The definition the program would make is the factory's, word for word.
    Database made = Database::create(folder.file("made.db"));
    made.execute(roomsTableDefinition());
    EXPECT_EQ(made.fields(QString::fromLatin1(RoomsTable)), db.fields(QString::fromLatin1(RoomsTable)));
    EXPECT_EQ(convertToCurrentLayout(file()).outcome, LayoutConversion::Outcome::AlreadyCurrent);
}

TEST_F(JobDatabaseLayout, EveryJobReadsBackTheSameRoomsAfterTheConversion)
{
    makeEarlierLayout(file());
    QHash<int, std::optional<QList<QStringList>>> before;
    {
        const Database db = Database::open(file(), OpenMode::ReadOnly);
        for (const EarlierJob &job : Jobs)
            before.insert(job.job, earlierRooms(db, job.job));
    }
    const QByteArray earlierFile = test::fileBytes(file());

    const LayoutConversion conversion = convertToCurrentLayout(file());
    ASSERT_EQ(conversion.outcome, LayoutConversion::Outcome::Converted);
    EXPECT_EQ(conversion.jobs, 6);
    EXPECT_EQ(version(), CurrentJobLayout);
    // The dated copy is the file as it was.
    ASSERT_EQ(backups().size(), 1);
    EXPECT_EQ(QFileInfo(conversion.backup).fileName(), backups().first());
    EXPECT_EQ(test::dumpDatabase(conversion.backup), [&] {
        const QString earlier = folder.file("earlier.db");
        test::writeFileBytes(earlier, earlierFile);
        return test::dumpDatabase(earlier);
    }());
    const QString told = conversionNotice(conversion).text;
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(conversion.backup))) << told.toStdString();

    const Database db = Database::open(file(), OpenMode::ReadOnly);
    // Converted all the way: the room table and the change numbers.
    EXPECT_EQ(db.tableNames(), QStringList({"JobNumber", "Projects", "007L", "Rooms", "JobChanges"}));
    EXPECT_EQ(test::dumpTable(db, "007L"), QStringList{"007L|1|not a job's table"});
    for (const EarlierJob &job : Jobs) {
        SCOPED_TRACE(job.what);
        RoomList rooms;
        const RoomTableRead read = readRoomTable(file(), job.job, rooms);
        const QList<QStringList> rows = before.value(job.job).value_or(QList<QStringList>());
        const int readable = std::min<int>(rows.size(), RoomList::SlotCount);
        EXPECT_EQ(read.slotsFilled, readable);
        EXPECT_EQ(read.failure.has_value(), rows.isEmpty() || rows.size() > RoomList::SlotCount);
        for (int slot = 1; slot <= readable; ++slot) {
            const QStringList &row = rows.at(slot - 1);
            for (int c = 1; c < RoomColumnCount; ++c) {
                const char *name = roomColumns()[size_t(c)].name;
                QString expected = row.at(c);
                if (QLatin1StringView(name) == QLatin1StringView("S") && expected == QLatin1String("na"))
                    expected.clear();
                for (const auto &member : RoomRecord::members()) {
                    if (member.stored && QLatin1StringView(member.name) == QLatin1StringView(name)) {
                        EXPECT_EQ(rooms[slot].*member.member, expected) << "slot " << slot << " " << name;
                    }
                }
            }
            EXPECT_EQ(rooms[slot].ROOMRETURNCFM, rooms[slot].ROOMCFM);
        }
    }
    // The job list reads the same file without a word.
    EXPECT_EQ(listJobs(file()).size(), qsizetype(std::size(Jobs)));
}

TEST_F(JobDatabaseLayout, TheFirstOpenOfAJobRoutineConvertsTheFile)
{
    makeEarlierLayout(file());
    RoomList rooms;
    const RoomTableRead read = readRoomTable(file(), 2, rooms);
    ASSERT_FALSE(read.failure.has_value()) << read.failure->what();
    EXPECT_EQ(rooms[1].A, QStringLiteral("2.1.2"));
    EXPECT_EQ(version(), CurrentJobLayout);
    EXPECT_EQ(backups().size(), 1);
}

// A file of layout 1 (the room table, no change numbers) gains the change numbers where it lies,
// its dated copy made first; every row of every table stays as it was, and a save counts on.
TEST_F(JobDatabaseLayout, AFileOfLayoutOneGainsTheChangeNumbersWithEveryRowKept)
{
    {
        Database db = Database::open(file());
        Transaction transaction = db.transaction();
        db.execute("INSERT INTO Projects (JobNumber, Customername, BINTRO) VALUES (3, 'Whitfield', 'Thank you')");
        db.execute("INSERT INTO Rooms (JobNumber, Slot, S) VALUES (3, 1, 'Kitchen')");
        db.dropTable(QString::fromLatin1(JobChangesTable));
        db.execute("PRAGMA user_version = 1");
        transaction.commit();
    }
    const QStringList rows = test::dumpDatabase(file());

    const LayoutConversion conversion = convertToCurrentLayout(file());
    ASSERT_EQ(conversion.outcome, LayoutConversion::Outcome::Converted);
    EXPECT_EQ(conversion.fileLayout, 1);
    EXPECT_EQ(version(), CurrentJobLayout);
    EXPECT_EQ(test::dumpDatabase(file()), rows) << "no job has a change number yet; every row as it was";
    EXPECT_EQ(Database::open(file()).tableNames(), QStringList({"JobNumber", "Projects", "Rooms", "JobChanges"}));
    ASSERT_EQ(backups().size(), 1);
    EXPECT_EQ(QFileInfo(conversion.backup).fileName(), backups().first());
    // The dated copy is the file as it was.
    EXPECT_EQ(test::dumpDatabase(conversion.backup), rows);
    EXPECT_EQ(Database::open(conversion.backup).openQuery("PRAGMA user_version").field(0).integer(), 1);
    const Notice told = conversionNotice(conversion);
    EXPECT_TRUE(told.text.contains(QDir::toNativeSeparators(conversion.backup))) << told.text.toStdString();
    EXPECT_TRUE(told.text.contains("change number")) << told.text.toStdString();
    EXPECT_EQ(convertToCurrentLayout(file()).outcome, LayoutConversion::Outcome::AlreadyCurrent);
    EXPECT_EQ(backups().size(), 1);
}

// The first job routine converts it too, and says nothing of it to a routine that only reads.
TEST_F(JobDatabaseLayout, AJobRoutineConvertsAFileOfLayoutOneFirst)
{
    {
        Database db = Database::open(file());
        db.dropTable(QString::fromLatin1(JobChangesTable));
        db.execute("PRAGMA user_version = 1");
    }
    EXPECT_TRUE(listJobs(file()).isEmpty());
    EXPECT_EQ(version(), CurrentJobLayout);
    EXPECT_TRUE(Database::open(file()).hasTable(QString::fromLatin1(JobChangesTable)));
    EXPECT_EQ(backups().size(), 1);
}

TEST_F(JobDatabaseLayout, ADamagedRoomTableStopsTheConversionAndNamesTheJobAndTheFile)
{
    makeEarlierLayout(file());
    for (const int page : test::pagesOf(file(), "4L", "leaf"))
        test::damagePage(file(), page);
    const QByteArray damaged = test::fileBytes(file());

    const LayoutConversion conversion = convertToCurrentLayout(file());
    EXPECT_EQ(conversion.outcome, LayoutConversion::Outcome::Damaged);
    EXPECT_EQ(conversion.damagedJob, "4");
    const QString told = conversionNotice(conversion).text;
    EXPECT_TRUE(told.contains("job 4")) << told.toStdString();
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(conversion.database))) << told.toStdString();
    EXPECT_EQ(test::fileBytes(file()), damaged);
    EXPECT_TRUE(backups().isEmpty());

    // A job routine says the same, and changes nothing either.
    RoomList rooms;
    const RoomTableRead read = readRoomTable(file(), 2, rooms);
    ASSERT_TRUE(read.failure.has_value());
    EXPECT_EQ(read.failure->number(), err::NotADatabase);
    EXPECT_EQ(QString::fromUtf8(read.failure->what()), told);
    EXPECT_EQ(test::fileBytes(file()), damaged);
}

// A job whose rows would not read back as its own table gave them (a room number stored as "01"
// in a text column becomes 1) stops the conversion with the job named, the file as it was; a job
// routine is refused with the same words.
TEST_F(JobDatabaseLayout, AJobThatReadsBackDifferentlyStopsTheConversionAndIsNamed)
{
    makeEarlierLayout(file());
    {
        Database db = Database::open(file());
        db.execute("CREATE TABLE \"9L\" (RRnum TEXT, S TEXT(40))");
        db.execute("INSERT INTO \"9L\" VALUES ('01', 'Hall')");
    }
    const QByteArray before = test::fileBytes(file());

    const LayoutConversion conversion = convertToCurrentLayout(file());
    EXPECT_EQ(conversion.outcome, LayoutConversion::Outcome::ReadDifferently);
    EXPECT_EQ(conversion.damagedJob, "9");
    const QString told = conversionNotice(conversion).text;
    EXPECT_TRUE(told.contains("job 9")) << told.toStdString();
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(conversion.database))) << told.toStdString();
    EXPECT_EQ(test::fileBytes(file()), before);
    EXPECT_TRUE(backups().isEmpty());

    RoomList rooms;
    const RoomTableRead read = readRoomTable(file(), 2, rooms);
    ASSERT_TRUE(read.failure.has_value());
    EXPECT_EQ(read.failure->number(), err::DatabaseFailure);
    EXPECT_EQ(read.failure->explanation(), told);
    EXPECT_EQ(test::fileBytes(file()), before);
}

TEST_F(JobDatabaseLayout, AFileHeldByAnotherProgramIsWaitedForThenReportedBusy)
{
    makeEarlierLayout(file());
    const QByteArray earlier = test::fileBytes(file());
    struct BusyTimeout {
        int usual = Database::busyTimeout();
        BusyTimeout() { Database::setBusyTimeout(300); }
        ~BusyTimeout() { Database::setBusyTimeout(usual); }
    } waitsBriefly;
    auto holder = test::holdFileInChild(file());
    ASSERT_TRUE(holder);
    try {
        convertToCurrentLayout(file());
        ADD_FAILURE() << "converted a file another program holds";
    } catch (const AppError &error) {
        EXPECT_EQ(error.number(), err::FileInUse);
    }
    holder->closeWriteChannel();
    ASSERT_TRUE(holder->waitForFinished(60000));
    EXPECT_EQ(test::fileBytes(file()), earlier);
    EXPECT_TRUE(backups().isEmpty());
    // Once let go, trying again converts it.
    EXPECT_EQ(convertToCurrentLayout(file()).outcome, LayoutConversion::Outcome::Converted);
}

TEST_F(JobDatabaseLayout, AFileOfALaterLayoutIsRefusedAndNeverWritten)
{
    Database::open(file()).execute(QStringLiteral("PRAGMA user_version = %1").arg(CurrentJobLayout + 1));
    const QByteArray later = test::fileBytes(file());

    const LayoutConversion conversion = convertToCurrentLayout(file());
    EXPECT_EQ(conversion.outcome, LayoutConversion::Outcome::Newer);
    const QString told = conversionNotice(conversion).text;
    EXPECT_TRUE(told.contains("later version")) << told.toStdString();

    RoomList rooms;
    const RoomTableRead read = readRoomTable(file(), 1, rooms);
    ASSERT_TRUE(read.failure.has_value());
    EXPECT_EQ(read.failure->number(), err::NotADatabase);
    EXPECT_EQ(QString::fromUtf8(read.failure->what()), told);
    for (const auto &routine : {std::function<void()>([&] { listJobs(file()); }),
                                std::function<void()>([&] { openJobDatabase(file(), OpenMode::Shared); })}) {
        try {
            routine();
            ADD_FAILURE() << "a file of a later layout was opened";
        } catch (const AppError &error) {
            EXPECT_EQ(error.number(), err::NotADatabase);
        }
    }
    EXPECT_EQ(test::fileBytes(file()), later);
    EXPECT_TRUE(backups().isEmpty());
}

// The job list's dates, read at speed, are the dates the locale's own reading gives.
TEST(ShortDateReader, ReadsWhatTheLocaleReads)
{
    for (const char *name : {"C", "en_US", "de_DE", "en_GB", "ja_JP", "fr_CA", "fr_FR"}) {
        const QLocale locale{QLatin1StringView(name)};
        num::ShortDateReader reader(locale);
        const QList<QString> texts = {num::shortDate(QDate(2024, 3, 5), locale), num::shortDate(QDate(1999, 12, 31), locale),
                                      num::shortDate(QDate(2026, 11, 9), locale), QStringLiteral("2024-02-29"),
                                      QStringLiteral("2/30/2024"), QStringLiteral("3/5/24"), QStringLiteral("05.03.24"),
                                      QStringLiteral(""), QStringLiteral("soon"), QStringLiteral(" 3/5/2024 "),
                                      QStringLiteral("03/05/2024"), QStringLiteral("3/5/0999"), QStringLiteral("5 Mar 2024"),
                                      QStringLiteral("5 Mars 2024"), QStringLiteral("5 mar 2024"), QStringLiteral("31 Feb 2024")};
        for (const QString &text : texts)
            for (int twice = 0; twice < 2; ++twice)
                EXPECT_EQ(reader.read(text), num::readShortDate(text, locale)) << name << " " << text.toStdString();
    }
}

} // namespace
