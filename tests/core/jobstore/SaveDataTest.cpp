// Saving the open job into a temporary job database: the first save, later saves, failures.
#include "JobTestData.h"

#include "jobstore/JobFile.h"
#include "jobstore/JobSaves.h"
#include "jobstore/RoomTableSchema.h"
#include "jobstore/RoomTexts.h"
#include "jobstore/SaveData.h"
#include "shared/NumberText.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"

#include "platform/sqlite/Database.h"
#include "support/WindowNamed.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>

using namespace hk;
using namespace hk::jobstore;

namespace {

// The fixture saves the open job into a temporary job database. storedRooms reads a job's rows
// back with slot 1 at index 0, and shownTexts lists each dialog's text in the order shown.
class SaveDataTest : public test::OpenJobTest {
protected:
    QList<RoomRecord> storedRooms(int job) const { return data.storedRooms(job); }
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const auto &box : dialogs->shown())
            texts << box.text;
        return texts;
    }
};

// Two row lists are the same when they have equal length and storedDifferences finds no differing
// stored member at any position.
bool sameRooms(const QList<RoomRecord> &a, const QList<RoomRecord> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!test::storedDifferences(a[i], b[i]).isEmpty())
            return false;
    return true;
}

} // namespace

TEST_F(SaveDataTest, FirstSaveNumbersTheJobAndWritesRecordTableAndRows)
{
    // The listener is the connection's context, so the lambda holding a reference to heard is
    // disconnected when the test ends.
    QList<SaveResult> heard;
    QObject listener; // the connection ends with it
    QObject::connect(&jobSaves(), &JobSaves::saved, &listener, [&](const SaveResult &r) { heard << r; });

    // A new job takes the counter's value, 25, and the counter moves on to 26. The save emits
    // saved once and shows one confirmation.
    const SaveResult result = save();

    EXPECT_TRUE(result.saved);
    EXPECT_EQ(result.jobNumber, 25);
    EXPECT_TRUE(result.inserted);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].jobNumber, 25);
    EXPECT_EQ(data.counter(), 26);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].text, "Job 25 has been saved");
    EXPECT_EQ(dialogs->shown()[0].title, "Save Job");

    // Memory: the job's number and date, the saved state, the room that was shown.
    EXPECT_EQ(document.job().header.JobNumber, "25");
    // The first save stamps today's date in short form and turns on LoadDone and Saved. The shown
    // room, 2, is left where it was.
    EXPECT_EQ(document.job().header.JobDate, num::shortDate(QDate::currentDate()));
    EXPECT_EQ(document.status(), model::JobStatus::Existing);
    EXPECT_FALSE(document.unsaved().testFlag(model::JobPart::Header));
    EXPECT_EQ(document.currentRoom(), 2);
    EXPECT_EQ(document.job().header.LoadDone, "Y");
    EXPECT_EQ(document.job().header.Saved, "Yes");

    // The record, field by field.
    auto record = data.record(25);
    // Single-typed fields come back as floats, JobNumber as an integer and the rest as text as
    // typed; COOLBTUH keeps its comma.
    const QMap<QString, FieldValue> expected = {
        {"Customername", "Ann Smith"}, {"Address1", "12 Elm Street"}, {"Address2", ""},
        {"City", "Dayton"}, {"State", "OH"}, {"Zip", "45402"}, {"Phone1", "937-555-0100"},
        {"Phone2", ""}, {"Fax", ""}, {"Email", ""}, {"Note", "Two storey, basement"},
        {"JobNumber", FieldValue(25)}, {"JobDate", document.job().header.JobDate}, {"OptnButton", "Normal"},
        {"Saved", "Yes"}, {"LoadDone", "Y"}, {"DuctDone", "Y"}, {"TM", "90"}, {"TI", "75"},
        {"IW", "70"}, {"AW", "0"}, {"TMB", ""}, {"DefaultFloor", ""}, {"U1", "0.09"}, {"U1B", "0.07"},
        {"URB", ""}, {"HCFM", "400"}, {"ELECCOST", FieldValue(0.11f)}, {"NGASEFF", FieldValue(0.8f)},
        {"NGOUTPUT", FieldValue(1030.0f)}, {"LPGASCOST", FieldValue(0.0f)}, {"SEER", "13"},
        {"OPHOURS", "0"}, {"COOLBTUH", "36,000"}, {"HEATBTUH", "52,000"},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(record.value(it.key()), it.value()) << it.key().toStdString();
    // Done flags and bid or payback fields that the load worksheet does not write stay Null rather
    // than empty text.
    for (const char *unset : {"BidDone", "HeatDone", "CoolDone", "PayBackDone", "PSTANDARDNAME",
                              "PPAYBACKPERIOD", "BINTRO", "BTOTAL", "BIDTITLE"})
        EXPECT_TRUE(record.value(unset).isNull()) << unset;

    // The room table: its definition and 30 rows with their substitutes.
    QList<FieldDef> columns = data.open().fields("Rooms");
    ASSERT_GT(columns.size(), 2);
    EXPECT_EQ(columns.takeFirst().name, "JobNumber");
    EXPECT_EQ(columns.takeFirst().name, "Slot");
    EXPECT_EQ(columns, roomFieldDefs());
    const auto rows = storedRooms(25);
    ASSERT_EQ(rows.size(), 30);
    EXPECT_EQ(rows[0].S, "Living Room");
    EXPECT_EQ(rows[0].DUCTNOTE, "two runs");
    EXPECT_EQ(rows[1].ROOMNOTE, "Range hood\r\nvented outside");
    EXPECT_EQ(rows[1].DefaultFloor, "Basement Below");
    // Slot 3 had no duct CFM, so it took the room's HCFM; its empty L1 and note got "0" and "na".
    EXPECT_EQ(rows[2].DUCTCFM, "400"); // the room's HCFM
    EXPECT_EQ(rows[2].L1, "0");
    EXPECT_EQ(rows[2].ROOMNOTE, "na");
    // GTHG and GTHHEAT are the job totals, repeated in every slot's row, named or not.
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(rows[i].GTHG, "36,000") << i; // the job's totals in every slot
        EXPECT_EQ(rows[i].GTHHEAT, "3,001.50") << i;
    }
    // Slots 4 to 30 had no room. They are stored with substitutes, and their S, stored as "na",
    // reads back empty.
    for (int i = 3; i < 30; ++i) {
        EXPECT_EQ(rows[i].S, ""); // stored as "na", read back as an unnamed slot
        EXPECT_EQ(rows[i].DefaultRoof, "na");
        EXPECT_EQ(rows[i].DUCTNOTE, "na");
        EXPECT_EQ(rows[i].A, "0");
    }

    // Memory holds the job as the file now keeps it: the substitutes, every unnamed slot "na".
    EXPECT_EQ(jobRooms()[3].DUCTCFM, "400");
    EXPECT_EQ(jobRooms()[3].L1, "0");
    EXPECT_EQ(jobRooms()[3].ROOMNOTE, "na");
    // Re-reading the job must give rooms and returns equal to the document's, so memory and file
    // agree after the save.
    const model::Job reread = readJob(jobDatabase, 25, {});
    for (int slot = 1; slot <= 30; ++slot) {
        EXPECT_TRUE(document.room(slot) == reread.room(slot)) << slot;
        if (slot > 3) {
            EXPECT_EQ(jobRooms()[slot].S, "na") << slot;
            EXPECT_EQ(jobRooms()[slot].A, "0") << slot;
        }
    }
    EXPECT_EQ(document.job().returns, reread.returns);
    EXPECT_EQ(jobRooms()[1].GTHG, "36,000");
    // Nothing is left marked unsaved once every part has been written.
    EXPECT_TRUE(document.unsaved() == model::JobParts());
}

TEST_F(SaveDataTest, RoomRowsAreNumberedInSlotOrder)
{
    // jobRooms()[2] is slot 2; with it unnamed, slot 3 keeps its own slot instead of moving up.
    jobRooms()[2].S.clear(); // a gap: room 3 stays in slot 3
    ASSERT_TRUE(save().saved);
    // Each of the 30 rows has Slot and RRnum equal to its slot, and slot 2 is stored as "na".
    Recordset rows = data.open().openQuery("SELECT * FROM Rooms WHERE JobNumber = 25 ORDER BY Slot");
    for (int slot = 1; slot <= 30; ++slot, rows.moveNext()) {
        EXPECT_EQ(rows.field("Slot").integer(), slot);
        EXPECT_EQ(rows.field("RRnum").integer(), slot);
        EXPECT_EQ(rows.field("S").text(), slot == 1 ? "Living Room" : slot == 3 ? "Bedroom 1" : "na");
    }
    EXPECT_TRUE(rows.eof());
}

// A second save of job 25 updates its record in place. The counter stays 26 and no table is added.
TEST_F(SaveDataTest, LaterSaveFromAnotherWorksheetUpdatesWithoutTheInsertOnlyFields)
{
    ASSERT_TRUE(save().saved);
    const QString jobDate = document.job().header.JobDate;
    const auto tablesBefore = data.open().tableNames();
    dialogs->clear();

    form = WindowName::HeatingCostWorksheet;
    // The header's OptnButton and JobDate and the conditions' U1B and NGOUTPUT are not written on
    // an update, while City, SEER and HEATBTUH are. The record below shows Normal, 0.07 and 1030
    // kept.
    test::fillHeader(document, [&](auto &part) {
        part.OptnButton = "Poor";
        part.JobDate = jobDate;
        part.City = "Kettering";
    });
    test::fillConditions(document, [&](auto &part) {
        part.U1B = "0.5";
        part.NGOUTPUT = 99.0f;
        part.SEER = TypedNumber("");
        part.HEATBTUH = TypedNumber("48000");
    });
    // jobRooms()[2] is slot 2, which is stored row index 1.
    jobRooms()[2].A = "20";

    const SaveResult result = save();
    EXPECT_TRUE(result.saved);
    EXPECT_FALSE(result.inserted);
    EXPECT_EQ(result.jobNumber, 25);
    EXPECT_EQ(data.counter(), 26);
    EXPECT_EQ(data.open().tableNames(), tablesBefore);
    EXPECT_EQ(shownTexts(), QStringList{"Job 25 has been saved"});

    auto record = data.record(25);
    EXPECT_EQ(record["City"], "Kettering");
    EXPECT_EQ(record["JobDate"], jobDate);
    EXPECT_EQ(record["OptnButton"], "Normal");
    EXPECT_EQ(record["U1B"], "0.07");
    EXPECT_EQ(record["NGOUTPUT"], FieldValue(1030.0f));
    EXPECT_EQ(record["SEER"], "");
    EXPECT_EQ(record["HEATBTUH"], "48000");
    // The heating worksheet adds HeatDone; LoadDone and DuctDone from the first save stay, and
    // CoolDone stays Null.
    EXPECT_EQ(record["HeatDone"], "Y");
    EXPECT_EQ(record["LoadDone"], "Y");
    EXPECT_EQ(record["DuctDone"], "Y");
    EXPECT_TRUE(record["CoolDone"].isNull());

    const auto rows = storedRooms(25);
    EXPECT_EQ(rows.size(), 30);
    EXPECT_EQ(rows[1].A, "20");
}

TEST_F(SaveDataTest, EachWorksheetSetsItsOwnDoneFlags)
{
    // Each case pairs a window with whether the load total was shown and the done flags it must
    // set. LDuct sets LoadDone only with the total shown, and MainMenu sets none.
    struct Case {
        const char *form;
        bool loadTotalShown;
        QStringList flags;
    } cases[] = {
        {"LoadCalc", false, {"LoadDone", "DuctDone"}},
        {"LDuct", true, {"LoadDone", "DuctDone"}},
        {"LDuct", false, {"DuctDone"}},
        {"LBid", false, {"BidDone"}},
        {"LHeat", false, {"HeatDone"}},
        {"LCool", false, {"CoolDone"}},
        {"LPaybak", false, {"PayBackDone"}},
        {"MainMenu", true, {}},
    };
    const QStringList all = {"LoadDone", "DuctDone", "BidDone", "HeatDone", "CoolDone", "PayBackDone"};
    int job = 25;
    // Clearing JobNumber makes each case a new job, so jobs are numbered 25, 26, … in case order
    // and each record is checked for all six flags.
    for (const Case &c : cases) {
        test::fillHeader(document, [&](auto &part) { part.JobNumber.clear(); });
        form = windowNamed(QLatin1String(c.form));
        // Both totals are filled with padding in every case. They are written, trimmed, only when
        // their part is marked unsaved, which the next lines do on their own worksheet.
        test::fillBid(document, [&](auto &part) { part.BTOTAL = " $5,000.00 "; });
        test::fillPayback(document, [&](auto &part) { part.PPAYBACKPERIOD = " 4.7 "; });
        // Typed on its own worksheet, the bid (or payback) is an edit the save writes.
        if (QString(c.form) == "LBid")
            document.markUnsaved(model::JobPart::Bid);
        if (QString(c.form) == "LPaybak")
            document.markUnsaved(model::JobPart::Payback);
        const SaveResult result = save({c.loadTotalShown});
        ASSERT_TRUE(result.saved) << c.form;
        EXPECT_EQ(result.jobNumber, job) << c.form;
        auto record = data.record(job);
        for (const QString &flag : all) {
            const FieldValue expected = c.flags.contains(flag) ? FieldValue("Y") : FieldValue::null();
            EXPECT_EQ(record[flag], expected) << c.form << " " << flag.toStdString();
        }
        EXPECT_EQ(record["BTOTAL"].isNull(), QString(c.form) != "LBid") << c.form;
        EXPECT_EQ(record["PPAYBACKPERIOD"].isNull(), QString(c.form) != "LPaybak") << c.form;
        if (QString(c.form) == "LBid") {
            EXPECT_EQ(record["BTOTAL"], "$5,000.00");
        }
        if (QString(c.form) == "LPaybak") {
            EXPECT_EQ(record["PPAYBACKPERIOD"], "4.7");
        }
        ++job;
    }

    // A later save from the duct worksheet adds its own flag only.
    test::fillHeader(document, [&](auto &part) { part.JobNumber = "27"; }); // saved from DuctWorksheet without totals: DuctDone only
    // Job 27 came from the LDuct case without the total. Saved again with the total shown, it
    // still gets no LoadDone, unlike the new-job LDuct case that set it.
    form = WindowName::DuctWorksheet;
    ASSERT_TRUE(save({true}).saved);
    EXPECT_TRUE(data.record(27)["LoadDone"].isNull());
}

TEST_F(SaveDataTest, FailureInTheRoomRowsLeavesTheFileAsItWas)
{
    ASSERT_TRUE(save().saved);
    {
        Database db = data.open();
        db.execute("CREATE TRIGGER fail_row BEFORE INSERT ON \"Rooms\" WHEN NEW.RRnum = 15 "
                   "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END");
    }
    // The file's bytes are kept to show that the failed save leaves no trace of the record or of
    // rows 1 to 14.
    const QByteArray before = data.fileBytes();
    dialogs->clear();
    int heard = 0;
    QObject listener;
    QObject::connect(&jobSaves(), &JobSaves::saved, &listener, [&](const SaveResult &) { ++heard; });

    form = WindowName::CoolingCostWorksheet;
    // The status and unsaved header set here must come back unchanged after the failure.
    document.setStatus(model::JobStatus::None);
    document.markUnsaved(model::JobPart::Header);
    jobRooms()[1].A = "99";
    jobRooms()[7].B.clear(); // would read "0" if saved
    const SaveResult result = save();

    EXPECT_FALSE(result.saved);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(data.fileBytes(), before);
    // Two dialogs appear: the error, whose number begins with 3, then the notice that the job was
    // not saved. No saved signal is emitted.
    ASSERT_EQ(dialogs->shown().size(), 2);
    EXPECT_TRUE(dialogs->shown()[0].text.startsWith("Error saving data:  3")) << dialogs->shown()[0].text.toStdString();
    EXPECT_EQ(dialogs->shown()[0].title, "Save Data");
    EXPECT_EQ(dialogs->shown()[1].text, "The job has not been saved.");
    EXPECT_EQ(document.status(), model::JobStatus::None);
    EXPECT_TRUE(document.unsaved().testFlag(model::JobPart::Header));
    // Substitutes reach memory only with a successful save, so slot 7's B stays empty.
    EXPECT_TRUE(jobRooms()[7].B.isEmpty());
    // The record and rows keep the earlier save: no CoolDone, and slot 1's A is still 13.
    EXPECT_TRUE(data.record(25)["CoolDone"].isNull());
    EXPECT_EQ(storedRooms(25)[0].A, "13");
}

TEST_F(SaveDataTest, FailureOfANewJobUsesNoNumber)
{
    {
        Database db = data.open();
        // The insert of the job record aborts. The counter stays 25, and the header gets neither a
        // number nor a date.
        db.execute("CREATE TRIGGER fail_job AFTER INSERT ON Projects BEGIN SELECT RAISE(ABORT, 'full'); END");
    }
    const QByteArray before = data.fileBytes();
    const SaveResult result = save();
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.jobNumber, 0);
    EXPECT_EQ(data.fileBytes(), before);
    EXPECT_EQ(data.counter(), 25);
    EXPECT_EQ(storedRooms(25).size(), 0);
    EXPECT_TRUE(document.job().header.JobNumber.isEmpty());
    EXPECT_TRUE(document.job().header.JobDate.isEmpty());
    EXPECT_EQ(dialogs->shown().size(), 2);
}

TEST_F(SaveDataTest, UnreachableDataFolderStopsAtOnce)
{
    // A folder that does not exist stops the save with number 3044, naming that folder.
    jobDatabase = data.folder() + "missing/LPROJECTS.MDB";
    EXPECT_FALSE(save().saved);
    ASSERT_EQ(dialogs->shown().size(), 2);
    // The number, then the folder that cannot be reached and what to do.
    EXPECT_TRUE(dialogs->shown()[0].text.startsWith("Error saving data:  3044\rThe folder " + QDir::toNativeSeparators(data.folder() + "missing") + " cannot be reached."))
        << dialogs->shown()[0].text.toStdString();
    EXPECT_EQ(dialogs->shown()[1].title, "Save Job");
}

// The counter is set back to 25 while job 25 is stored and job 26 has rows without a record. The
// save passes over both and takes 27, leaving the counter at 28.
TEST_F(SaveDataTest, CounterSetBackNeverOverwritesAStoredJob)
{
    ASSERT_TRUE(save().saved); // job 25
    const auto storedRecord = data.record(25);
    const auto storedRows = storedRooms(25);
    {
        Database db = data.open();
        db.execute("INSERT INTO Rooms (JobNumber, Slot, S) VALUES (26, 1, 'Attic')"); // rooms left without their record
    }
    data.setCounter(25);

    document.replaceJob({});
    dialogs->clear();
    test::fillHeader(document, [&](auto &part) { part.CustomerName = "Bob Jones"; });
    jobRooms()[1].S = "Office";
    form = WindowName::LoadWorksheet;
    const SaveResult result = save();

    EXPECT_TRUE(result.saved);
    EXPECT_EQ(result.jobNumber, 27);
    EXPECT_EQ(document.job().header.JobNumber, "27");
    EXPECT_EQ(data.counter(), 28);
    EXPECT_EQ(data.record(25), storedRecord);
    EXPECT_TRUE(sameRooms(storedRooms(25), storedRows));
    EXPECT_EQ(data.record(27)["Customername"], "Bob Jones");
    EXPECT_EQ(storedRooms(27)[0].S, "Office");
    EXPECT_EQ(storedRooms(26).size(), 1); // the rooms left over are kept as they were
    EXPECT_EQ(storedRooms(26)[0].S, "Attic");
}

// The counter moves on as its field's declared type takes the number: a whole number stays one,
// a real one is stored as such, a single rounds, a 16-bit field past its range refuses the save.
TEST_F(SaveDataTest, TheCounterMovesOnInItsFieldsOwnType)
{
    // Worked REAL case: 16777218 + 1 = 16777219 lies between two representable singles, 16777218
    // and 16777220, and rounds to 16777220. A SMALLINT at 32767 cannot go to 32768, so nothing is
    // saved and the counter stays.
    struct Case {
        const char *declared;
        qint64 stored;
        int job;            // the number the save takes; 0: nothing is saved
        const char *kind;   // the counter's value afterwards, as SQLite keeps it
        const char *after;
    };
    const Case cases[] = {
        {"INTEGER", 40, 40, "integer", "41"},
        {"DOUBLE", 50, 50, "real", "51"},
        {"REAL", 16777218, 16777218, "real", "16777220"},
        {"SMALLINT", 32000, 32000, "integer", "32001"},
        {"SMALLINT", 32767, 0, "integer", "32767"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.declared + std::string(" ") + std::to_string(c.stored));
        {
            Database db = data.open();
            // The counter table is rebuilt with the declared type and the starting value for each
            // case.
            db.execute("DROP TABLE JobNumber");
            db.execute(QStringLiteral("CREATE TABLE JobNumber (JobNumber %1)").arg(QLatin1String(c.declared)));
            db.execute("INSERT INTO JobNumber (JobNumber) VALUES (?)", {FieldValue(static_cast<long long>(c.stored))});
        }
        document.replaceJob({});
        dialogs->clear();
        test::fillHeader(document, [](auto &part) { part.CustomerName = "Ann Lee"; });
        const SaveResult result = save();
        EXPECT_EQ(result.saved, c.job != 0);
        EXPECT_EQ(result.jobNumber, c.job);
        QString kind, after;
        data.open().forEachRow("SELECT typeof(JobNumber), JobNumber FROM JobNumber", {},
                               [&](const QList<FieldValue> &row) {
                                   kind = row.at(0).text();
                                   after = row.at(1).text();
                               });
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(after, c.after);
    }
}

TEST_F(SaveDataTest, ACounterWithoutItsRecordSavesNothing)
{
    // With the counter table empty there is no record to number from. The save fails with 3021 and
    // the file is unchanged.
    data.open().execute("DELETE FROM JobNumber");
    const QByteArray before = data.fileBytes();
    EXPECT_FALSE(save().saved);
    EXPECT_EQ(data.fileBytes(), before);
    ASSERT_EQ(dialogs->shown().size(), 2);
    EXPECT_TRUE(dialogs->shown()[0].text.startsWith("Error saving data:  3021")) << dialogs->shown()[0].text.toStdString();
}

// Each job database's record is written by its own fields: a file whose Projects table lists them
// in another order gets every value in its own field, however the save wrote the file before.
TEST_F(SaveDataTest, ARecordIsWrittenByTheFieldsOfItsOwnFile)
{
    ASSERT_TRUE(save().saved);
    const QMap<QString, FieldValue> first = data.record(25);

    test::JobDataFolder other;
    other.setCounter(25);
    {
        Database db = other.open();
        QStringList columns;
        db.forEachRow("PRAGMA table_info(Projects)", {}, [&](const QList<FieldValue> &row) {
            columns.prepend(QStringLiteral("\"%1\" %2").arg(row.at(1).text(), row.at(2).text()));
        });
        db.execute("DROP TABLE Projects");
        db.execute(QStringLiteral("CREATE TABLE Projects (%1)").arg(columns.join(QStringLiteral(", "))));
    }
    // A status of New with the number cleared makes this a first save into the other file, whose
    // counter is 25.
    document.setStatus(model::JobStatus::New);
    JobHeader header = document.job().header;
    header.JobNumber.clear();
    document.setHeader(header, model::Change::Fill);
    jobDatabase = other.jobDatabasePath();
    const SaveResult result = save();

    ASSERT_TRUE(result.saved) << (dialogs->shown().isEmpty() ? std::string() : dialogs->shown()[0].text.toStdString());
    EXPECT_EQ(result.jobNumber, 25);
    // The values are placed by field name, so the record equals the one in the first file.
    EXPECT_EQ(other.record(25), first);
}

TEST_F(SaveDataTest, ValuesTooLongForTheirColumnsAreRefusedBeforeWriting)
{
    // Each case makes one member too long in one slot. The save is refused before anything is
    // written, with one dialog joining the size message and the not-saved notice. No number is
    // taken, and the typed text is restored afterwards.
    struct Case {
        int slot;
        QString RoomRecord::*member;
        int length;
        const char *message;
    } cases[] = {
        {2, &RoomRecord::S, 41, "The room name of room 2 has 41 characters; at most 40 fit."},
        {3, &RoomRecord::DefaultFloor, 31, "The below-floor choice of room 3 has 31 characters; at most 30 fit."},
        {1, &RoomRecord::FI, 24, "The Duct Insulation Factor of room 1 has 24 characters; at most 21 fit."},
    };
    const QByteArray before = data.fileBytes();
    for (const Case &c : cases) {
        dialogs->clear();
        const QString kept = jobRooms()[c.slot].*c.member;
        jobRooms()[c.slot].*c.member = QString(c.length, 'x');
        EXPECT_FALSE(save().saved);
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(dialogs->shown()[0].text, QString(c.message) + "\rThe job has not been saved.");
        EXPECT_EQ(dialogs->shown()[0].title, "Save Data");
        EXPECT_EQ(jobRooms()[c.slot].*c.member, QString(c.length, 'x')); // the user's text is kept
        EXPECT_EQ(data.fileBytes(), before);
        EXPECT_TRUE(document.job().header.JobNumber.isEmpty());
        jobRooms()[c.slot].*c.member = kept;
    }
    // Exactly 40 characters fits the name column and saves.
    jobRooms()[2].S = QString(40, 'x');
    EXPECT_TRUE(save().saved);
}

TEST_F(SaveDataTest, AJobNumberThatIsNoNumberIsRefused)
{
    // Rejected in turn: letters, zero, a negative, a leading space and an 11-digit number. The
    // counter never moves.
    for (const char *text : {"abc", "0", "-4", " 25", "12345678901"}) {
        dialogs->clear();
        test::fillHeader(document, [&](auto &part) { part.JobNumber = text; });
        EXPECT_FALSE(save().saved) << text;
        ASSERT_EQ(dialogs->shown().size(), 1) << text;
        EXPECT_TRUE(dialogs->shown()[0].text.contains("is not a job number")) << text;
    }
    EXPECT_EQ(data.counter(), 25);
}

TEST_F(SaveDataTest, AStoredJobWhoseRecordWasDeletedIsInsertedAgain)
{
    // With record and rows deleted after the save, the next save reports a conflict first.
    // Answering Overwrite inserts job 25 again with its date, and the counter stays 26.
    ASSERT_TRUE(save().saved);
    {
        Database db = data.open();
        db.execute("DELETE FROM Projects");
        db.execute("DELETE FROM Rooms");
    }
    form = WindowName::CoolingCostWorksheet;
    // The job this program saved is gone: the save asks first, and Overwrite writes it again.
    ASSERT_TRUE(save().conflict.has_value());
    const SaveResult result = save({false, SaveAnswer::Overwrite});
    EXPECT_TRUE(result.saved);
    EXPECT_TRUE(result.inserted);
    EXPECT_EQ(data.counter(), 26);
    auto record = data.record(25);
    EXPECT_EQ(record["JobDate"], document.job().header.JobDate);
    EXPECT_EQ(record["CoolDone"], "Y");
    EXPECT_EQ(storedRooms(25).size(), 30);
}

TEST_F(SaveDataTest, RoundTripGivesBackEveryRoomMemberAndJobValue)
{
    // Every stored member of every room holds a value of its own: the inputs, choices and notes as
    // typed, the results, sizes and returns as whole sets of numbers of their own.
    RoomList typed;
    // Each stored member gets "slot.number" text, unique across the job. Results then get values
    // stepping by 1.25 from 100 × slot, and sizes get numbers of their own.
    for (int slot = 1; slot <= 30; ++slot) {
        RoomRecord &room = typed[slot];
        for (const auto &info : RoomRecord::members())
            if (info.stored)
                room.*info.member = QStringLiteral("%1.%2").arg(slot).arg(info.number);
        const float own = 100.0f * static_cast<float>(slot);
        float value = own;
        model::RoomLoadResults results;
#define HK_OWN_RESULT(name) results.name = (value += 1.25f);
        HK_ROOM_RESULTS(HK_OWN_RESULT)
#undef HK_OWN_RESULT
        storeRoomLoadResults(room, results);
        const QString size = QString::number(slot);
        writeRoomSizes(room, {own + 0.5f, own + 0.75f, own + 2.0f, {size + "\"", size + "x6"}, 2, own / 2.0f + 1.0f,
                              {size + "x1\"", size + "x10"}, {size + "r\"", size + "x12"}});
    }
    // The returns are one set for the job, written through the room list.
    writeReturns(typed, {1234.0f, {"16\"", "20x25"}, 2, 617.0f, {"12\"", "14x20"}, true});
    // Edge values kept as typed: a 3000-character memo note with CRLF, a name of exactly 40
    // characters, a blank A.
    typed[4].ROOMNOTE = QString(3000, 'n') + "\r\n" + "end";
    typed[5].S = QString(40, 'R');
    typed[6].A = " ";
    jobRooms() = typed;
    int n = 0;
    JobConditions conditions = document.job().conditions;
#define HK_SET_TEXT(name) conditions.name = QStringLiteral("7.%1").arg(++n);
    HK_JOB_TEXT_MEMBERS(HK_SET_TEXT)
#undef HK_SET_TEXT
#define HK_SET_SINGLE(name) conditions.name = 0.1f * static_cast<float>(++n);
    HK_JOB_SINGLE_MEMBERS(HK_SET_SINGLE)
#undef HK_SET_SINGLE
#define HK_SET_TYPED(name) conditions.name = TypedNumber(QStringLiteral("7.%1").arg(++n));
    HK_JOB_TYPED_MEMBERS(HK_SET_TYPED)
#undef HK_SET_TYPED
    document.setConditions(conditions, model::Change::Fill);
    // By the time of the save, only the four job totals differ from what was typed in each slot,
    // because the document works them out from the rooms.
    const RoomList saved = jobRooms();
    const QStringList totals = {"GTHG", "GTHL", "GTTONS", "GTHHEAT"}; // worked out from the rooms
    for (int slot = 1; slot <= 30; ++slot)
        ASSERT_EQ(test::storedDifferences(saved[slot], typed[slot]), totals) << slot;
    // Nothing is empty, so no substitute applies, and both the stored rows and memory must equal
    // the rooms as saved.
    ASSERT_TRUE(save().saved);

    const auto rows = storedRooms(25);
    ASSERT_EQ(rows.size(), 30);
    for (int slot = 1; slot <= 30; ++slot) {
        EXPECT_EQ(test::storedDifferences(rows[slot - 1], saved[slot]).join(' ').toStdString(), "") << slot;
        EXPECT_EQ(test::storedDifferences(jobRooms()[slot], saved[slot]).join(' ').toStdString(), "") << slot;
    }

    // Text conditions are compared as text, single ones as floats and typed numbers by their text.
    auto record = data.record(25);
#define HK_CHECK_TEXT(name) EXPECT_EQ(record[#name].text(), document.job().conditions.name) << #name;
    HK_JOB_TEXT_MEMBERS(HK_CHECK_TEXT)
#undef HK_CHECK_TEXT
#define HK_CHECK_SINGLE(name)                                                                      \
    EXPECT_EQ(static_cast<float>(record[#name].number()), document.job().conditions.name) << #name;
    HK_JOB_SINGLE_MEMBERS(HK_CHECK_SINGLE)
#undef HK_CHECK_SINGLE
#define HK_CHECK_TYPED(name) EXPECT_EQ(record[#name].text(), document.job().conditions.name.text()) << #name;
    HK_JOB_TYPED_MEMBERS(HK_CHECK_TYPED)
#undef HK_CHECK_TYPED
}

// A save that cannot be written says why in words, with the file, its folder and what to do,
// after the number; the file is as it was.
TEST_F(SaveDataTest, AFullDiskOrAFileHeldElsewhereIsExplainedAfterTheNumber)
{
    // max_page_count is pinned to the current page count so the file cannot grow, standing for a
    // full disk. The message is 3049, naming the folder, and the limit is lifted afterwards.
    const QString folder = QDir::toNativeSeparators(QFileInfo(jobDatabase).absolutePath());
    const QByteArray before = data.fileBytes();
    {
        // The disk is full: the file may not grow by a page.
        Database kept = Database::open(jobDatabase, OpenMode::Shared);
        kept.execute(QStringLiteral("PRAGMA max_page_count = ") + kept.openQuery("PRAGMA page_count").field(0).text());
    }
    EXPECT_FALSE(save().saved);
    ASSERT_FALSE(dialogs->shown().isEmpty());
    EXPECT_EQ(dialogs->shown()[0].text,
              QStringLiteral("Error saving data:  3049\rThe disk that holds LPROJECTS.MDB (%1) is full: nothing more "
                             "could be written to it.\rFree space on that disk (move or delete files you no longer "
                             "need), then try again.")
                  .arg(folder));
    EXPECT_EQ(data.fileBytes(), before);
    Database::open(jobDatabase, OpenMode::Shared).execute(QStringLiteral("PRAGMA max_page_count = 1073741823"));

    // Another program holds the file in a write transaction.
    dialogs->clear();
    // The busy timeout is cut to 50 ms so the save gives up quickly while the Exclusive connection
    // holds the file. The old timeout is restored before the check of 3045.
    const int timeout = Database::busyTimeout();
    Database::setBusyTimeout(50);
    {
        Database other = Database::open(jobDatabase, OpenMode::Exclusive);
        EXPECT_FALSE(save().saved);
    }
    Database::setBusyTimeout(timeout);
    ASSERT_FALSE(dialogs->shown().isEmpty());
    EXPECT_EQ(dialogs->shown()[0].text,
              QStringLiteral("Error saving data:  3045\rLPROJECTS.MDB in %1 is in use by another program or another "
                             "computer.\rTry again in a moment, once it is done there.")
                  .arg(folder));
    EXPECT_EQ(data.fileBytes(), before);
}

// The save writes what the document holds unsaved, whichever window it is asked from, and marks
// saved what it wrote: a bid changed and left unsaved on the way to the load worksheet is written
// by Save Job there; a payback nothing changed is not written over; the done flags are the
// window's alone.
TEST_F(SaveDataTest, TheBidAndPaybackAreWrittenWhenUnsavedWhicheverWindowSaves)
{
    // The stored payback and BTOTAL are changed behind the document. Only the bid part is then
    // marked unsaved, so the save from the load worksheet writes the bid trimmed and leaves the
    // payback as stored.
    ASSERT_TRUE(save().saved);
    data.open().execute("UPDATE Projects SET PPAYBACKPERIOD = '4.73', BTOTAL = '100' WHERE JobNumber = 25");

    JobBid bid = document.job().bid;
    bid.BEQUIPMENTNAME = "Acme 18";
    bid.BTOTAL = " 4200 ";
    document.setBid(bid);
    ASSERT_EQ(document.unsaved(), model::JobParts(model::JobPart::Bid));
    form = WindowName::LoadWorksheet;
    dialogs->clear();
    ASSERT_TRUE(save().saved);
    EXPECT_EQ(dialogs->lastText(), "Job 25 has been saved");
    auto record = data.record(25);
    EXPECT_EQ(record["BEQUIPMENTNAME"], "Acme 18");
    EXPECT_EQ(record["BTOTAL"], "4200");
    EXPECT_EQ(record["PPAYBACKPERIOD"], "4.73") << "the payback, unchanged, as the file keeps it";
    EXPECT_TRUE(record["BidDone"].isNull()) << "the load worksheet's done flags";
    EXPECT_FALSE(document.isUnsaved());

    // From the bid worksheet with a room changed alone: its done flag, the bid left as stored.
    data.open().execute("UPDATE Projects SET BTOTAL = 'as stored' WHERE JobNumber = 25");
    // A room change alone marks only Rooms. The bid worksheet's save adds BidDone and the row, but
    // does not write BTOTAL.
    jobRooms()[1].NP = "7";
    ASSERT_EQ(document.unsaved(), model::JobParts(model::JobPart::Rooms));
    form = WindowName::BidWorksheet;
    ASSERT_TRUE(save().saved);
    record = data.record(25);
    EXPECT_EQ(record["BTOTAL"], "as stored");
    EXPECT_EQ(record["BidDone"], "Y");
    EXPECT_EQ(storedRooms(25).at(0).NP, "7");
}
