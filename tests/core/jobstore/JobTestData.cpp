/*
 * Provides test helpers around a folder holding a job database, plus a filler that gives an open
 * job document a full header, conditions and three rooms. Each JobDataFolder method opens its own
 * Database connection from jobDatabasePath, so no connection is held between calls. The helpers
 * read and set the job number counter, fetch one Projects record as a name-to-value map, read
 * stored rooms, and return the raw file bytes so a test can prove that a failed save wrote
 * nothing.
 */
#include "JobTestData.h"

#include "support/DocumentRecords.h"

#include "jobstore/RoomTableReader.h"
#include "jobstore/RoomTexts.h"

#include <QFile>

namespace hk::test {

using test::storeRoomRecords;

QString JobDataFolder::folder() const
{
    return m_folder.path();
}

QString JobDataFolder::jobDatabasePath() const
{
    return m_folder.jobsDatabase();
}

Database JobDataFolder::open() const
{
    return Database::open(jobDatabasePath());
}

void JobDataFolder::setCounter(int next)
{
    Database db = open();
    // There is no WHERE clause, so every row of the JobNumber table gets the new value.
    db.execute(QStringLiteral("UPDATE JobNumber SET JobNumber = ?"), {FieldValue(next)});
}

int JobDataFolder::counter() const
{
    Recordset counter = open().openTable(QStringLiteral("JobNumber"));
    // The recordset must be moved onto its first row before a field is read, and the counter is
    // taken from that row alone.
    counter.moveFirst();
    return static_cast<int>(counter.field(QStringLiteral("JobNumber")).integer());
}

QMap<QString, FieldValue> JobDataFolder::record(int jobNumber) const
{
    Recordset found = open().openTable(QStringLiteral("Projects"), QStringLiteral("JobNumber = ?"),
                                       {FieldValue(jobNumber)});
    QMap<QString, FieldValue> fields;
    // A job number with no Projects row gives an empty map. If two rows share the number, only the
    // first row the query returns is copied.
    if (found.recordCount() == 0)
        return fields;
    found.moveFirst();
    for (const QString &name : found.fieldNames())
        fields.insert(name, found.field(name));
    return fields;
}

QList<RoomRecord> JobDataFolder::storedRooms(int jobNumber) const
{
    RoomList rooms;
    const jobstore::RoomTableRead read = jobstore::readRoomTable(jobDatabasePath(), jobNumber, rooms);
    QList<RoomRecord> list;
    // Room slots are 1-based, so slots 1 through slotsFilled are copied. With slotsFilled of 0 the
    // list stays empty.
    for (int slot = 1; slot <= read.slotsFilled; ++slot)
        list.append(rooms[slot]);
    return list;
}

QByteArray JobDataFolder::fileBytes() const
{
    QFile file(jobDatabasePath());
    // Gives an empty array when the file cannot be opened, so a missing file compares equal to an
    // empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList storedDifferences(const RoomRecord &a, const RoomRecord &b)
{
    QStringList names;
    for (const auto &info : RoomRecord::members())
        if (info.stored && a.*info.member != b.*info.member)
            names << QString::fromLatin1(info.name);
    return names;
}

void fillOpenJob(model::JobDocument &document)
{
    // Copies the current header, edits it and sets it back, so fields not named here keep their
    // values.
    JobHeader h = document.job().header;
    h.CustomerName = "Ann Smith";
    h.Address1 = "12 Elm Street";
    h.City = "Dayton";
    h.State = "OH";
    h.Zip = "45402";
    h.Phone1 = "937-555-0100";
    h.Note = "Two storey, basement";
    h.OptnButton = "Normal";
    document.setHeader(h, model::Change::Fill);

    JobConditions c = document.job().conditions;
    c.TM = "90";
    c.TI = "75";
    c.AW = "0";
    c.IW = "70";
    c.U1 = "0.09";
    c.U1B = "0.07";
    c.UR = "0.05";
    c.HCFM = "400";
    c.ELECCOST = 0.11f;
    c.NGASEFF = 0.8f;
    c.NGOUTPUT = 1030.0f;
    c.SEER = TypedNumber("13");
    c.OPHOURS = TypedNumber("");
    document.setConditions(c, model::Change::Fill);

    RoomList rooms;
    const char *names[] = {"Living Room", "Kitchen", "Bedroom 1"};
    const float lossOfRoom[] = {20000.0f, 17000.0f, 15000.0f};
    for (int slot = 1; slot <= 3; ++slot) {
        RoomRecord &room = rooms[slot];
        room.S = QString::fromUtf8(names[slot - 1]);
        // The widths are 13, 14 and 15 for slots 1 to 3, and they match the area computed below.
        room.A = QString::number(12 + slot);
        room.B = "14";
        room.H = "8";
        room.WN = "20";
        room.DefaultFloor = "Basement Below";
        room.DefaultRoof = "Attic Above";
        room.DefaultOutsideTemp = "Exposed Walls Above Grade";
        room.ROOMNOTE = slot == 2 ? "Range hood\r\nvented outside" : "";
        room.HCFM = "400";
        room.DUCTCFM = slot == 3 ? "" : "350";
        // Calculated: a whole set of results, whose totals the job keeps (36,000 gained, 52,000 lost).
        model::RoomLoadResults results;
        results.WQ = 1000.0f * static_cast<float>(slot);
        results.BTU = 12000.0f;
        results.T = 1.0f;
        results.QW = lossOfRoom[slot - 1];
        results.HHEAT = 1000.5f;
        jobstore::storeRoomLoadResults(room, results);
        // Sized: one run of 100 CFM and more.
        const float area = static_cast<float>((12 + slot) * 14);
        jobstore::writeRoomSizes(room, {area, area * 8.0f, static_cast<float>(100 + slot), {"6\"", "10x4"}, 1, 0.0f, {},
                                        {"8\"", "12x6"}});
        room.DUCTNOTE = slot == 1 ? "two runs" : "";
    }
    test::storeRoomRecords(document, rooms);
    // Leaves the second room, the Kitchen, as the current room.
    document.setCurrentRoom(2);
}

} // namespace hk::test
