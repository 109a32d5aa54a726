// The job database's layout: the factory file in the current one, a file of the earlier layout (a
// room table a job) converted with every job's rooms read back as before, and a file that cannot
// be converted (damaged, held by another program, of a later layout) left as it was.
#include "jobstore/JobChanges.h"
#include "jobstore/JobDatabase.h"
#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobFile.h"
#include "jobstore/JobFileGaps.h"
#include "jobstore/JobList.h"
#include "jobstore/RoomTableReader.h"
#include "jobstore/RoomTableSchema.h"
#include "platform/files/AppError.h"
#include "platform/replacement/AttemptLeftovers.h"
#include "platform/replacement/ContentsReplacement.h"
#include "platform/sqlite/Database.h"
#include "platform/DatabaseDump.h"
#include "platform/replacement/DatabaseMaintenance.h"
#include "platform/replacement/DatedCopy.h"
#include "platform/sqlite/SqlNames.h"
#include "platform/replacement/KilledAttemptSettling.h"
#include "support/KilledAttemptNotes.h"
#include "shared/AppState.h"
#include "shared/NumberText.h"
#include "shared/ShortDateReader.h"
#include "support/ChildProcess.h"
#include "support/FaultyFileSystem.h"
#include "support/HeldFile.h"
#include "support/JobDatabaseFixture.h"
#include "support/DatabaseFileTools.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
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

// A file of the earliest layout with two room tables damaged: job 4's first leaf, and job 2's one
// page, which leaves that job no room at all.
void damageEarliestLayout(const QString &path)
{
    makeEarlierLayout(path);
    const QList<int> pages = test::pagesOf(path, "4L", "leaf");
    ASSERT_FALSE(pages.isEmpty());
    test::damagePage(path, pages.first());
    const QList<int> jobTwo = test::pagesOf(path, "2L");
    ASSERT_EQ(jobTwo.size(), 1);
    test::damagePage(path, jobTwo.first());
}

// The operations on a file of the earliest layout that work in a private folder.
const QString Repair = QStringLiteral("repair");
const QString Conversion = QStringLiteral("conversion");

void runInPrivateFolder(const QString &operation, const QString &file)
{
    if (operation == Repair)
        repairJobDatabase(file, {});
    else
        convertToCurrentLayout(file);
}

// Child: the operation named first on the job database of the data folder given second, killed
// at the step killEachStep gives.
int killedInChild(const QStringList &arguments)
{
    return test::runKilledAtStep(arguments, [](const QStringList &given) {
        runInPrivateFolder(given.value(0), QDir(given.value(1)).filePath(QStringLiteral("LPROJECTS.MDB")));
    });
}
const test::ChildRoutineName KilledInChild("private-folder-killed", &killedInChild);

class JobDatabaseLayout : public ::testing::Test {
protected:
    // Compaction and repair refuse the file with the words of a job routine, the job list too
    // when asked.
    static void refusedByMaintenance(const QString &path, const QString &told, int number, bool jobListToo = false)
    {
        QList<std::function<void()>> routines{[&] { compactJobDatabase(path); }, [&] { repairJobDatabase(path, {}); }};
        if (jobListToo)
            routines << [&] { listJobs(path); };
        for (const auto &routine : routines) {
            try {
                routine();
                ADD_FAILURE() << "a file that must not be written was used";
            } catch (const AppError &error) {
                EXPECT_EQ(error.number(), number);
                EXPECT_EQ(error.explanation(), told);
            }
        }
    }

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
    // The jobs that came without rooms are named: job 1's table held none, job 5 had no table.
    EXPECT_TRUE(told.contains("(jobs converted: 6; jobs without rooms, kept as they were: 1, 5)")) << told.toStdString();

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

    // Named under a number of its own, never that of a damaged file (3343).
    RoomList rooms;
    const RoomTableRead read = readRoomTable(file(), 1, rooms);
    ASSERT_TRUE(read.failure.has_value());
    EXPECT_EQ(read.failure->number(), err::OtherVersion);
    EXPECT_EQ(QString::fromUtf8(read.failure->what()), told);
    for (const auto &routine : {std::function<void()>([&] { listJobs(file()); }),
                                std::function<void()>([&] { openJobDatabase(file(), OpenMode::Shared); })}) {
        try {
            routine();
            ADD_FAILURE() << "a file of a later layout was opened";
        } catch (const AppError &error) {
            EXPECT_EQ(error.number(), err::OtherVersion);
        }
    }
    // Maintenance refuses it with the same words: compaction or repair would write it in this
    // version's way.
    refusedByMaintenance(file(), told, err::OtherVersion);
    EXPECT_EQ(test::fileBytes(file()), later);
    EXPECT_TRUE(backups().isEmpty());
}

// A job file without the job list: of no bytes, an empty database, or one holding only rooms.
// Named as such, never converted, compacted or repaired into something else; replaced by a new
// empty job database only when asked, with the file as it was kept beside it.
TEST_F(JobDatabaseLayout, AFileWithoutTheJobListIsNamedLeftAsItIsAndReplacedOnlyWhenAsked)
{
    const struct {
        const char *what;
        std::function<void(const QString &)> make;
    } states[] = {
        {"no bytes", [](const QString &path) { test::writeFileBytes(path, {}); }},
        {"a database of another program",
         [](const QString &path) {
             Database other = Database::create(path + "x");
             other.execute("CREATE TABLE Notes (Line TEXT)");
             other.close();
             test::writeFileBytes(path, test::fileBytes(path + "x"));
             QFile::remove(path + "x");
         }},
        {"the rooms alone, of this layout",
         [](const QString &path) {
             Database db = Database::open(path);
             db.dropTable("Projects");
             db.dropTable("JobNumber");
         }},
    };
    for (const auto &state : states) {
        SCOPED_TRACE(state.what);
        test::TempDataFolder own;
        const QString path = own.jobsDatabase();
        state.make(path);
        Database::closeKeptConnections();
        const QByteArray before = test::fileBytes(path);

        const LayoutConversion conversion = convertToCurrentLayout(path);
        EXPECT_EQ(conversion.outcome, LayoutConversion::Outcome::Empty);
        const QString told = conversionNotice(conversion).text;
        EXPECT_TRUE(told.contains("holds no job list")) << told.toStdString();
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()))) << told.toStdString();
        // Named as a file without its job list, never as a damaged one (3343).
        refusedByMaintenance(path, told, err::ObjectNotFound, true);
        EXPECT_EQ(test::fileBytes(path), before);
        EXPECT_EQ(test::filesIn(own.path()), QStringList({"LINIFILE.MDB", "LOADDATA.MDB", "LPROJECTS.MDB"}));

        const QString kept = replaceEmptyJobDatabase(path);
        // The copy holds the file as it was (SQLite's copy moves the header's counters on,
        // and gives a file of no bytes its first page).
        const Database copy = Database::open(kept, OpenMode::ReadOnly);
        EXPECT_EQ(copy.tableNames(), [&] {
            const QString was = own.file("was.db");
            test::writeFileBytes(was, before);
            return Database::open(was, OpenMode::ReadOnly).tableNames();
        }());
        QByteArray copied = test::fileBytes(kept), was = before;
        if (before.isEmpty())
            copied.clear();
        for (QByteArray *bytes : {&copied, &was})
            for (int at : {24, 25, 26, 27, 40, 41, 42, 43, 92, 93, 94, 95, 96, 97, 98, 99})
                if (at < bytes->size())
                    (*bytes)[at] = 0;
        EXPECT_EQ(copied, was);
        EXPECT_TRUE(QFileInfo(kept).fileName().startsWith("LPROJECTS-backup-")) << kept.toStdString();
        const Database db = Database::open(path, OpenMode::ReadOnly);
        EXPECT_EQ(layoutOf(db), JobLayout::Current);
        EXPECT_TRUE(listJobs(path).isEmpty());
        // A file with a job list is never replaced.
        const QByteArray replaced = test::fileBytes(path);
        EXPECT_THROW(replaceEmptyJobDatabase(path), AppError);
        EXPECT_EQ(test::fileBytes(path), replaced);
    }
}

// A conversion a job routine runs (start-up's having been put off) is told once, naming the copy.
TEST_F(JobDatabaseLayout, AConversionByAJobRoutineIsToldOnceNamingTheCopy)
{
    makeEarlierLayout(file());
    Notices told;
    tellConversionsBy([&](const Notice &notice) { told << notice; });
    struct Untell {
        ~Untell() { tellConversionsBy({}); }
    } untell;
    listJobs(file());
    listJobs(file());
    RoomList rooms;
    readRoomTable(file(), 2, rooms);
    ASSERT_EQ(told.size(), 1);
    ASSERT_EQ(backups().size(), 1);
    EXPECT_TRUE(told.first().text.contains(QDir::toNativeSeparators(folder.file(backups().first()))))
        << told.first().text.toStdString();
}

// Only a conversion needs the temporary folder: without one that can be written, a file of this
// layout is used as ever, and a conversion is refused naming the folder, the file as it was.
TEST_F(JobDatabaseLayout, WithoutATemporaryFolderOnlyAConversionIsRefusedAndNamesIt)
{
    test::writeFileBytes(folder.file("plain"), "a file, not a folder");
    const QString unwritable = folder.file("plain/tmp");
    const test::TemporaryFolderNamed named(unwritable);

    EXPECT_EQ(convertToCurrentLayout(file()).outcome, LayoutConversion::Outcome::AlreadyCurrent);
    EXPECT_NO_THROW(listJobs(file()));

    makeEarlierLayout(file());
    const QByteArray earlier = test::fileBytes(file());
    try {
        convertToCurrentLayout(file());
        ADD_FAILURE() << "converted without a private folder";
    } catch (const AppError &error) {
        EXPECT_EQ(error.number(), err::CannotOpen);
        EXPECT_TRUE(error.explanation().contains(QDir::toNativeSeparators(unwritable))) << error.explanation().toStdString();
    }
    EXPECT_EQ(test::fileBytes(file()), earlier);
    EXPECT_TRUE(backups().isEmpty());
}

// A repair that loses rows names what it lost: each job and the slots of its rooms, with the
// customer where the record was kept, and the rooms kept of a job whose record was lost.
TEST_F(JobDatabaseLayout, ARepairNamesTheJobsAndRoomsItCouldNotRecover)
{
    {
        Database db = Database::open(file());
        Transaction writing = db.transaction();
        for (int job = 1; job <= 12; ++job) {
            db.execute("INSERT INTO Projects (JobNumber, Customername, Note) VALUES (?, ?, ?)",
                       {FieldValue(job), QStringLiteral("Customer %1").arg(job), QString(job == 9 ? 3000 : 10, 'n')});
            for (int slot = 1; slot <= 30; ++slot)
                db.execute("INSERT INTO Rooms (JobNumber, Slot, S) VALUES (?, ?, ?)",
                           {FieldValue(job), FieldValue(slot), QStringLiteral("Room %1.%2").arg(job).arg(slot)});
        }
        writing.commit();
    }
    // One leaf page of the rooms, and the job list's leaf that holds job 9.
    const QList<int> roomPages = test::pagesOf(file(), "Rooms", "leaf");
    ASSERT_GT(roomPages.size(), 4);
    test::damagePage(file(), roomPages.at(roomPages.size() / 2));
    const QList<int> jobPages = test::pagesOf(file(), "Projects", "leaf");
    ASSERT_GT(jobPages.size(), 1);
    QSet<std::int64_t> jobsBefore;
    QHash<std::int64_t, QSet<std::int64_t>> slotsBefore;
    {
        const Database db = Database::open(file(), OpenMode::ReadOnly);
        db.forEachRow("SELECT JobNumber, Slot FROM Rooms ORDER BY JobNumber, Slot", {},
                      [&](const QList<FieldValue> &row) { slotsBefore[row.at(0).integer()].insert(row.at(1).integer()); });
    }
    test::damagePage(file(), jobPages.last());

    const RepairReport report = repairJobDatabase(file(), {});
    ASSERT_TRUE(report.replaced);
    // What the repaired file lacks, found here from both files.
    QStringList expected;
    const Database db = Database::open(file(), OpenMode::ReadOnly);
    for (int job = 1; job <= 12; ++job) {
        QList<std::int64_t> lost;
        for (int slot = 1; slot <= 30; ++slot)
            if (db.openQuery("SELECT 1 FROM Rooms WHERE JobNumber = ? AND Slot = ?", {FieldValue(job), FieldValue(slot)}).eof())
                lost << slot;
        const bool kept = !db.openQuery("SELECT 1 FROM Projects WHERE JobNumber = ?", {FieldValue(job)}).eof();
        if (kept && lost.isEmpty())
            continue;
        QStringList numbers; // runs of slots: "1 to 12, 15"
        for (qsizetype i = 0; i < lost.size(); ++i) {
            if (i > 0 && lost.at(i) == lost.at(i - 1) + 1) {
                QString &run = numbers.last();
                run = run.section(" to ", 0, 0) + QStringLiteral(" to %1").arg(lost.at(i));
            } else {
                numbers << QString::number(lost.at(i));
            }
        }
        QString line = kept ? QStringLiteral("Job %1 (Customer %1):").arg(job)
                            : QStringLiteral("Job %1: its record (customer, address and conditions) could not be recovered;").arg(job);
        line += lost.isEmpty() ? QStringLiteral(" its rooms were recovered")
                               : QStringLiteral(" the rooms of slots %1 could not be recovered").arg(numbers.join(", "));
        if (!kept)
            line += QStringLiteral(" (rooms kept: ") + [&] {
                QStringList names;
                db.forEachRow("SELECT S FROM Rooms WHERE JobNumber = ? ORDER BY Slot", {FieldValue(job)},
                              [&](const QList<FieldValue> &row) { names << row.at(0).text(); });
                return names.size() > 5 ? names.mid(0, 5).join(", ") + QStringLiteral(" and %1 more").arg(names.size() - 5)
                                        : names.join(", ");
            }() + QLatin1Char(')');
        expected << line + QLatin1Char('.');
    }
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(report.lost.join('\n').toStdString(), expected.join('\n').toStdString());
}

// The job list's dates, read at speed, are the dates the locale's own reading gives.
// A damaged file of the earliest layout (a table of rooms a job) is repaired as one of this layout
// is: the repair names the tables it could not read whole, never stopping at the room table the
// layout does not have.
TEST_F(JobDatabaseLayout, ADamagedFileOfTheEarliestLayoutIsRepaired)
{
    damageEarliestLayout(file());
    // The recovered file is converted in the repair's private folder, which is left as found.
    const QString temporary = folder.file("tmp");
    QDir().mkpath(temporary);
    const test::TemporaryFolderNamed named(temporary);

    RepairReport report;
    ASSERT_NO_THROW(report = repairJobDatabase(file(), {}));
    EXPECT_EQ(test::filesIn(temporary), QStringList());
    EXPECT_EQ(QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    EXPECT_TRUE(report.replaced);
    EXPECT_TRUE(report.stillFound.isEmpty());
    const auto table = std::find_if(report.tables.cbegin(), report.tables.cend(),
                                    [](const TableRecovery &t) { return t.table == "4L"; });
    ASSERT_NE(table, report.tables.cend());
    EXPECT_TRUE(table->lostRows());
    EXPECT_TRUE(report.lost.isEmpty()) << report.lost.join('|').toStdString();
    EXPECT_EQ(backups().size(), 1);
    // Whole again, and in this layout: one repair is enough, the job that lost its rooms opens
    // with its 30 rooms given back, and no second copy is made.
    EXPECT_EQ(convertToCurrentLayout(file()).outcome, LayoutConversion::Outcome::AlreadyCurrent);
    EXPECT_TRUE(report.restored.join('\n').contains("Job 2 ")) << report.restored.join('\n').toStdString();
    EXPECT_NO_THROW(readJob(file(), 2, {}));
    EXPECT_NO_THROW(readJob(file(), 3, {}));
    EXPECT_TRUE(repairJobDatabase(file(), {}).restored.isEmpty());
    EXPECT_EQ(backups().size(), 1);
}

// The repair of a file of the earliest layout makes a private folder, and converts the recovered
// file there; the conversion makes one to build the new layout in. Failed at any file operation,
// or killed at any, the temporary folder is as found (once the next start has removed what a
// killed one left), and the file is as it was or whole: repaired, or converted.
TEST_F(JobDatabaseLayout, TheRepairAndTheConversionLeaveTheTemporaryFolderAsFoundFailedOrKilled)
{
    for (const QString &operation : {Repair, Conversion}) {
        SCOPED_TRACE(operation.toStdString());
        const test::TempDataFolder own;
        const QString path = own.jobsDatabase();
        test::makeSmallEarliestLayout(path, operation == Repair);
        const QByteArray before = test::fileBytes(path);
        const QString temporary = own.file("tmp");
        QDir().mkpath(temporary);
        const test::TemporaryFolderNamed named(temporary);
        const auto reset = [&] {
            for (const QString &name : test::filesIn(own.path()))
                if (name.startsWith(QLatin1String("LPROJECTS-backup-")))
                    QFile::remove(own.file(name));
            test::writeFileBytes(path, before);
        };
        const auto asFound = [&](int step) {
            EXPECT_EQ(QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList())
                << "step " << step;
            // Whole (repaired in this layout or, its conversion failed, the earliest; converted), or as it was.
            const Database db = Database::open(path); // rolls a cut-short write back
            if (test::fileBytes(path) != before) {
                EXPECT_TRUE(db.integrityProblems().isEmpty()) << "step " << step;
                EXPECT_EQ(listJobs(path).size(), 3) << "step " << step;
            }
        };
        {
            test::FaultyFileSystem files;
            for (const bool lasting : {false, true})
                test::failEachStep(files, reset, [&] { runInPrivateFolder(operation, path); },
                                   [&](bool, int step) { asFound(step); }, lasting);
        }
        test::KilledSteps everyStep; // every operation on every file
        everyStep.temporary = temporary;
        const int steps = test::killEachStep(QStringLiteral("private-folder-killed"), {operation, own.path()}, everyStep, reset,
                                             [&](bool, int step) {
                                                 removeDeadLeftovers(); // what the next start does
                                                 asFound(step);
                                             });
        EXPECT_GT(steps, 5) << "the operation took hardly a step";
    }
}

// A file of the earliest layout that also holds a table named Rooms, made by another program, cannot be brought to this layout: the conversion, and so every opening and
// the start, name the table and what to do, never a bare number; the file is left as it was, and
// a repair, which finds it sound, changes nothing.
TEST_F(JobDatabaseLayout, AnEarlierFileHoldingATableOfThisLayoutsNameIsNamed)
{
    for (const char *taken : {"Rooms", "rooms"}) {
        SCOPED_TRACE(taken);
        const test::TempDataFolder own;
        const QString path = own.jobsDatabase();
        makeEarlierLayout(path);
        Database::open(path).execute(QStringLiteral("CREATE TABLE \"%1\" (Anything TEXT)").arg(QLatin1String(taken)));
        const QByteArray before = test::fileBytes(path);
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                openJobDatabase(path, OpenMode::Shared);
                ADD_FAILURE() << "converted";
            } catch (const AppError &error) {
                EXPECT_EQ(error.number(), err::TableExists);
                EXPECT_TRUE(error.explanation().contains(QStringLiteral("holds a table named Rooms")))
                    << error.explanation().toStdString();
                EXPECT_TRUE(error.explanation().contains(QDir::toNativeSeparators(path)));
            }
            EXPECT_EQ(test::fileBytes(path), before);
            EXPECT_NO_THROW(repairJobDatabase(path, {}));
        }
    }
}

// A file of this layout without a table or column it needs (JobChanges dropped by another
// program, a room column gone) opens; what needs the part fails with its own number and says
// what to do, never "3049" (a full disk); compaction is refused until the repair has made the
// part again, after a dated copy.
TEST_F(JobDatabaseLayout, AFileLackingAPartOfItsLayoutGetsItBackFromTheRepair)
{
    {
        Database db = Database::open(file());
        db.execute("INSERT INTO Projects (JobNumber, Customername) VALUES (4, 'Ann Lee')");
        for (int slot = 1; slot <= 30; ++slot)
            db.execute("INSERT INTO Rooms (JobNumber, Slot, S) VALUES (4, ?, ?)", {FieldValue(slot), QStringLiteral("Room %1").arg(slot)});
        db.execute("DROP TABLE JobChanges");
        db.execute("ALTER TABLE Rooms DROP COLUMN DUCTNOTE");
    }
    const QByteArray before = test::fileBytes(file());
    const MissingParts missing = missingJobParts(file());
    EXPECT_EQ(missing.tables, QStringList{"JobChanges"});
    EXPECT_EQ(missing.columns, QStringList{"Rooms.DUCTNOTE"});
    EXPECT_EQ(missingJobPartsText(file(), missing),
              QStringLiteral("The job database %1 lacks the table JobChanges and the column DUCTNOTE of Rooms, which "
                             "this version needs.")
                  .arg(QDir::toNativeSeparators(file())));

    RoomList rooms;
    const RoomTableRead read = readRoomTable(file(), 4, rooms);
    ASSERT_TRUE(read.failure.has_value());
    EXPECT_EQ(read.failure->number(), err::FieldNotFound);
    EXPECT_TRUE(read.failure->explanation().contains("Repair Project Database")) << read.failure->explanation().toStdString();
    try {
        compactJobDatabase(file());
        ADD_FAILURE() << "compacted";
    } catch (const AppError &error) {
        EXPECT_EQ(error.number(), err::ObjectNotFound);
        EXPECT_TRUE(error.explanation().startsWith(missingJobPartsText(file(), missing)));
    }
    EXPECT_EQ(test::fileBytes(file()), before);

    const RepairReport report = repairJobDatabase(file(), {});
    EXPECT_TRUE(report.sound());
    EXPECT_EQ(report.restored,
              (QStringList{"The table JobChanges (the jobs' change numbers) was missing: it was made again.",
                           "The table Rooms (the rooms of the jobs) lacked the column DUCTNOTE: it was added, empty."}));
    ASSERT_EQ(backups().size(), 1);
    EXPECT_EQ(report.backup, folder.file(backups().first()));
    EXPECT_TRUE(missingJobParts(report.backup) == missing) << "the copy is the file as it was";
    EXPECT_TRUE(missingJobParts(file()).complete());
    const RoomTableRead again = readRoomTable(file(), 4, rooms);
    EXPECT_FALSE(again.failure.has_value()) << (again.failure ? again.failure->what() : "");
    EXPECT_EQ(rooms[30].S, "Room 30");
    // Nothing lacking, nothing done.
    EXPECT_TRUE(repairJobDatabase(file(), {}).restored.isEmpty());
    EXPECT_EQ(backups().size(), 1);
}

// A job whose record has no row of the room table (its rooms deleted by another program) cannot
// be opened; the repair gives it its 30 rooms, empty, with the job's own design conditions, as a
// new job has them, and names it.
TEST_F(JobDatabaseLayout, AJobWithoutRoomsIsGivenItsThirtyRoomsByTheRepair)
{
    {
        Database db = Database::open(file());
        db.execute("INSERT INTO Projects (JobNumber, Customername, TM, U1, HCFM, ELECCOST) VALUES (7, 'Bo Hill', '95', '.08', '400', 0.11)");
        db.execute("INSERT INTO Projects (JobNumber, Customername) VALUES (8, 'Kept Rooms')");
        db.execute("INSERT INTO Rooms (JobNumber, Slot, S) VALUES (8, 1, 'Hall')");
    }
    RoomList rooms;
    EXPECT_EQ(readRoomTable(file(), 7, rooms).failure->number(), err::NoCurrentRecord);

    const RepairReport report = repairJobDatabase(file(), {});
    EXPECT_EQ(report.restored, QStringList{"Job 7 (Bo Hill) had no rooms stored: it was given its 30 rooms, empty, "
                                           "with the job's own design conditions, for its rooms to be entered again."});
    EXPECT_EQ(backups().size(), 1);
    const RoomTableRead read = readRoomTable(file(), 7, rooms);
    ASSERT_FALSE(read.failure.has_value());
    EXPECT_EQ(read.slotsFilled, 30);
    for (int slot : {1, 17, 30}) {
        EXPECT_EQ(rooms[slot].S, "");
        EXPECT_EQ(rooms[slot].TM, "95");
        EXPECT_EQ(rooms[slot].U1, ".08");
        EXPECT_EQ(rooms[slot].HCFM, "400");
    }
    // The job opens as any job does, and a job with rooms of its own is left as it was.
    EXPECT_NO_THROW(readJob(file(), 7, {}));
    EXPECT_EQ(readRoomTable(file(), 8, rooms).slotsFilled, 1);
}

// A conversion killed once it had changed the file, before it could say so, is named by the next
// start from the note it left: the file in this layout, the copy of it as it was. One killed before
// its change leaves the file as it was, and no copy of its own.
TEST_F(JobDatabaseLayout, AConversionKilledIsNamedByTheNextStartOnceItChangedTheFileAndLeavesNoCopyBefore)
{
    makeEarlierLayout(file());
    const QByteArray before = test::fileBytes(file());
    const auto copyNow = [&] { return makeDatedCopy(Database::open(file(), OpenMode::ReadOnly), file()); };
    const auto nextStart = [&](const QString &copy, bool made) {
        test::plantKilledAttemptNote(file(), "conversion", copy, made, ChangeNoteText::Stage::Writing, before);
        QStringList told;
        settleKilledAttempts({file()}, [&](const QString &, const QString &text) { told << text; });
        EXPECT_TRUE(test::notesBeside(file()).isEmpty());
        return told;
    };
    const QString made = copyNow();
    EXPECT_TRUE(nextStart(made, true).isEmpty());
    EXPECT_FALSE(QFile::exists(made)) << "the copy of a file the attempt never changed";

    const QString found = copyNow();
    EXPECT_TRUE(nextStart(found, false).isEmpty());
    EXPECT_TRUE(QFile::exists(found)) << "a copy the attempt found there is not its own";

    // A link planted under the name the note gives goes nowhere, nor does what it leads to.
    const QString planted = QFileInfo(file()).dir().filePath(QStringLiteral("LPROJECTS-backup-2026-03-14.MDB"));
    ASSERT_TRUE(QFile::link(found, planted));
    EXPECT_TRUE(nextStart(planted, true).isEmpty());
    EXPECT_TRUE(QFileInfo(planted).isSymLink());
    EXPECT_TRUE(QFile::exists(found));
    QFile::remove(planted);

    convertToCurrentLayout(file());
    EXPECT_EQ(nextStart(found, true),
              QStringList{QStringLiteral("The job database %1 was brought to this version's layout by a run of the program that "
                                         "was stopped before it could say so.\rThe file as it was is kept as %2.")
                              .arg(QDir::toNativeSeparators(file()), QDir::toNativeSeparators(found))});
    EXPECT_TRUE(QFile::exists(found));
    const QString copy = found + QStringLiteral(".kept");
    ASSERT_TRUE(QFile::copy(found, copy));
    QFile::remove(found);
    EXPECT_TRUE(nextStart(found, true).isEmpty()) << "a copy gone is not named";
    QFile::remove(copy);
}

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
