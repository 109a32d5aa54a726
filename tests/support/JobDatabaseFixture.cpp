/*
 * Builds job databases inside a temporary data folder for the tests. The constructor resets the
 * application state and points both the network path and the program folder at that folder, so
 * lookups by bare name land there. addJob appends a Projects row, and addRoomTable creates and
 * fills the room table of one job. roomRow builds one row for addRoomTable from a slot number, a
 * name and the other member fields.
 */
#include "support/JobDatabaseFixture.h"

#include "platform/Database.h"
#include "platform/SqlNames.h"
#include "shared/AppState.h"
#include "shared/RoomRecord.h"

namespace hk::test {

JobDatabaseFixture::JobDatabaseFixture()
{
    resetAppState();
    appState().Company.NetworkPath = folder.path();
    appState().ProgramFolder = folder.path();
    dialogs = std::make_unique<ScriptedDialogs>();
}

void JobDatabaseFixture::addJob(std::int64_t jobNumber, const Fields &fields)
{
    // The jobs database is opened again on each call. JobNumber is set first, so a JobNumber entry
    // in fields overwrites it.
    Database db = Database::open(folder.jobsDatabase());
    Recordset projects = db.openTable(QStringLiteral("Projects"));
    projects.addNew();
    projects.setField(QStringLiteral("JobNumber"), FieldValue(jobNumber));
    for (auto it = fields.begin(); it != fields.end(); ++it)
        projects.setField(it.key(), it.value());
    projects.update();
}

void JobDatabaseFixture::addRoomTable(std::int64_t jobNumber, const QList<Fields> &rows, const QStringList &leftOut)
{
    Database db = Database::open(folder.jobsDatabase());
    // RRnum comes first as an integer; after it, each stored RoomRecord member not named in
    // leftOut becomes a 255-character text column, so a test can build a table that lacks some
    // columns.
    QList<FieldDef> columns{{QStringLiteral("RRnum"), FieldType::Integer, 0}};
    for (const auto &member : RoomRecord::members()) {
        if (member.stored && !leftOut.contains(QLatin1StringView(member.name)))
            columns.append({QLatin1StringView(member.name), FieldType::Text, 255});
    }
    const QString table = sqlname::roomTableName(QString::number(jobNumber));
    db.createTable(table, columns);
    Recordset rooms = db.openTable(table);
    for (const Fields &row : rows) {
        rooms.addNew();
        for (auto it = row.begin(); it != row.end(); ++it)
            rooms.setField(it.key(), it.value());
        rooms.update();
    }
}

// RRnum and S are inserted after the members are copied, so they replace any entries of the same
// names in members.
Fields roomRow(int slot, const QString &name, const Fields &members)
{
    Fields row = members;
    row.insert(QStringLiteral("RRnum"), FieldValue(slot));
    row.insert(QStringLiteral("S"), FieldValue(name));
    return row;
}

} // namespace hk::test
