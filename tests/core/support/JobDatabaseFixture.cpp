/*
 * Fills the temporary data folder's job database for tests. Jobs and room rows are written record
 * by record through Recordset. A helper rebuilds the file into the earliest layout, with a room
 * table per job, and can damage one page of it. The fixture resets the application state and
 * points its data and program folders at the temporary folder. saveOpenJob saves into the jobs
 * file that this state names.
 */
#include "support/JobDatabaseFixture.h"

#include "platform/sqlite/Database.h"
#include "platform/files/DatabaseFiles.h"
#include "shared/AppState.h"
#include "jobstore/JobChanges.h"
#include "jobstore/RoomRecord.h"
#include "jobstore/RoomTableSchema.h"
#include "platform/sqlite/SqlNames.h"
#include "platform/sqlite/Transaction.h"
#include "support/DatabaseFileTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace hk::test {

JobDatabaseFiles::JobDatabaseFiles()
    : dialogs(std::make_unique<ScriptedDialogs>())
{
}

JobDatabaseFixture::JobDatabaseFixture()
{
    resetAppState();
    appState().Company.NetworkPath = folder.path();
    appState().ProgramFolder = folder.path();
    // The base class made its dialogs before resetAppState, so they are made again after the
    // reset.
    dialogs = std::make_unique<ScriptedDialogs>(); // the layer of the fresh state
}

jobstore::SaveResult saveOpenJob(model::JobDocument &document, const jobstore::SaveRequest &request, const Tell &tell,
                                 std::optional<WindowName> savedFrom)
{
    const AppState &state = appState();
    return jobstore::SaveData(document, {state.dataFile(dbfile::jobs()), savedFrom}, request, tell);
}

void JobDatabaseFiles::addJob(std::int64_t jobNumber, const Fields &fields)
{
    Database db = Database::open(folder.jobsDatabase());
    Recordset projects = db.openTable(QStringLiteral("Projects"));
    projects.addNew();
    // JobNumber is set before the given fields, so a JobNumber among them replaces it; the hash
    // yields the other fields in no set order.
    projects.setField(QStringLiteral("JobNumber"), FieldValue(jobNumber));
    for (auto it = fields.begin(); it != fields.end(); ++it)
        projects.setField(it.key(), it.value());
    projects.update();
}

void JobDatabaseFiles::addRooms(std::int64_t jobNumber, const QList<Fields> &rows)
{
    Database db = Database::open(folder.jobsDatabase());
    Recordset rooms = db.openTable(QStringLiteral("Rooms"));
    // The slots in the order of the rooms' numbers, as they were read from a table of their own.
    QList<Fields> ordered = rows;
    const auto number = [](const Fields &row) {
        const FieldValue value = row.value(QStringLiteral("RRnum"), FieldValue::null());
        // A row with no RRnum, or a Null one, sorts after every numbered row. For example, rows
        // with RRnum 3, none and 1 get slots 1 (RRnum 1), 2 (RRnum 3) and 3 (none). stable_sort
        // keeps rows with equal RRnum in the order they were given.
        return value.isNull() ? std::numeric_limits<std::int64_t>::max() : value.integer();
    };
    std::stable_sort(ordered.begin(), ordered.end(), [&](const Fields &a, const Fields &b) { return number(a) < number(b); });
    int slot = 0;
    for (const Fields &row : ordered) {
        rooms.addNew();
        rooms.setField(QStringLiteral("JobNumber"), FieldValue(jobNumber));
        // Slots count up from 1 in the sorted order; a Slot or JobNumber in the row's own fields
        // is set afterwards and wins.
        rooms.setField(QStringLiteral("Slot"), FieldValue(++slot));
        for (auto it = row.begin(); it != row.end(); ++it)
            rooms.setField(it.key(), it.value());
        rooms.update();
    }
}

Fields roomRow(int slot, const QString &name, const Fields &members)
{
    Fields row = members;
    // RRnum and S replace any member of the same name.
    row.insert(QStringLiteral("RRnum"), FieldValue(slot));
    row.insert(QStringLiteral("S"), FieldValue(name));
    return row;
}

void makeSmallEarliestLayout(const QString &path, bool damaged)
{
    {
        Database db = Database::open(path);
        Transaction transaction = db.transaction();
        db.dropTable(QString::fromLatin1(jobstore::RoomsTable));
        db.dropTable(QString::fromLatin1(jobstore::JobChangesTable));
        db.execute(QStringLiteral("PRAGMA user_version = 0"));
        for (int job = 1; job <= 3; ++job) {
            db.execute(QStringLiteral("INSERT INTO Projects (JobNumber, Customername) VALUES (?, ?)"),
                       {FieldValue(job), QStringLiteral("Customer %1").arg(job)});
            const QString table = sqlname::roomTableName(QString::number(job));
            db.createTable(table, jobstore::roomFieldDefs());
            for (int slot = 1; slot <= 2; ++slot)
                db.execute(QStringLiteral("INSERT INTO \"%1\" (RRnum, S) VALUES (?, ?)").arg(table),
                           {FieldValue(slot), QStringLiteral("Room %1").arg(slot)});
        }
        transaction.commit();
    }
    // No connection of this process stays open on the file while its page is damaged below.
    Database::closeKeptConnections();
    if (!damaged)
        return;
    const QList<int> pages = pagesOf(path, "2L");
    // The name must lead to exactly one page; if it does not, ASSERT_EQ returns from this function
    // at once and leaves the file undamaged.
    ASSERT_EQ(pages.size(), 1);
    damagePage(path, pages.first());
}

} // namespace hk::test
