#include "JobTestData.h"

#include "jobstore/RoomTableReader.h"

#include <QFile>

namespace hk::test {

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
    db.execute(QStringLiteral("UPDATE JobNumber SET JobNumber = ?"), {FieldValue(next)});
}

int JobDataFolder::counter() const
{
    Recordset counter = open().openTable(QStringLiteral("JobNumber"));
    counter.moveFirst();
    return static_cast<int>(counter.field(QStringLiteral("JobNumber")).integer());
}

QMap<QString, FieldValue> JobDataFolder::record(int jobNumber) const
{
    Recordset found = open().openTable(QStringLiteral("Projects"), QStringLiteral("JobNumber = ?"),
                                       {FieldValue(jobNumber)});
    QMap<QString, FieldValue> fields;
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
    for (int slot = 1; slot <= read.slotsFilled; ++slot)
        list.append(rooms[slot]);
    return list;
}

QByteArray JobDataFolder::fileBytes() const
{
    QFile file(jobDatabasePath());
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
    OpenJob &state = document.records();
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
    c.SEER = "13";
    c.OPHOURS = "";
    document.setConditions(c, model::Change::Fill);

    const char *names[] = {"Living Room", "Kitchen", "Bedroom 1"};
    for (int slot = 1; slot <= 3; ++slot) {
        RoomRecord &room = state.Rooms[slot];
        room.S = QString::fromUtf8(names[slot - 1]);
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
        room.WQ = QString::number(1000 * slot);
        room.BTU = QString::number(4321 + slot);
        room.GTHG = "36000";
        room.GTHL = "52000";
        room.ROOMCFM = QString::number(100 + slot);
        room.ROOMRETURNCFM = room.ROOMCFM;
        room.DUCTSIZE = "6";
        room.DUCTNOTE = slot == 1 ? "two runs" : "";
    }
    state.Rooms[32].S = "left alone"; // never stored
    state.CurrentRoom = 2;
}

} // namespace hk::test
