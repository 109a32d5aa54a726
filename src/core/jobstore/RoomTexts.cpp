#include "jobstore/RoomTexts.h"

#include "platform/AppError.h"
#include "shared/NumberText.h"

#include <initializer_list>

namespace hk::jobstore {

namespace {

// The number whose standard single text the text is; nullopt for any other text.
std::optional<float> standardSingle(const QString &text)
{
    const std::optional<double> value = num::tryToDouble(text);
    if (!value)
        return std::nullopt;
    try {
        const float single = num::toSingle(*value);
        if (num::singleText(single) == text)
            return single;
    } catch (const AppError &) {
    }
    return std::nullopt;
}

// A count as QString::number writes it.
std::optional<std::int16_t> standardCount(const QString &text)
{
    bool ok = false;
    const short count = text.toShort(&ok);
    if (!ok || QString::number(count) != text)
        return std::nullopt;
    return count;
}

// What a slot never sized or calculated holds: nothing, or the stored substitute.
bool unset(std::initializer_list<const QString *> texts)
{
    for (const QString *text : texts)
        if (!text->isEmpty() && *text != QLatin1String("0"))
            return false;
    return true;
}

std::optional<model::RoomLoadResults> loadsOf(const RoomRecord &record)
{
    model::RoomLoadResults results;
#define HK_READ_RESULT(name)                                                                       \
    if (const std::optional<float> value = standardSingle(record.name))                            \
        results.name = *value;                                                                     \
    else                                                                                           \
        return std::nullopt;
    HK_ROOM_RESULTS(HK_READ_RESULT)
#undef HK_READ_RESULT
    if (results.T > 0 || results.QW != 0)
        return results;
    return std::nullopt;
}

std::optional<model::RoomDuctSizing> ductsOf(const RoomRecord &r)
{
    if (unset({&r.SQFT, &r.CUFT, &r.ROOMCFM, &r.DUCTSIZE, &r.GRILLSIZE, &r.MULTIPLEDUCTSIZE, &r.MULTIPLEGRILLSIZE,
               &r.NUMSUPPLYRUNS, &r.ROOMCFMPEROUTLET, &r.ROOMRETURNDUCT, &r.ROOMRETURNGRILL}))
        return std::nullopt;
    const std::optional<float> floorArea = standardSingle(r.SQFT);
    const std::optional<float> volume = standardSingle(r.CUFT);
    const std::optional<float> roomCFM = standardSingle(r.ROOMCFM);
    const std::optional<float> cfmPerRun = standardSingle(r.ROOMCFMPEROUTLET);
    const std::optional<std::int16_t> runs = standardCount(r.NUMSUPPLYRUNS);
    if (!floorArea || !volume || !roomCFM || !cfmPerRun || !runs)
        return std::nullopt;
    model::RoomDuctSizing sizing;
    sizing.floorArea = *floorArea;
    sizing.volume = *volume;
    sizing.roomCFM = *roomCFM;
    sizing.singleRun = {r.DUCTSIZE, r.GRILLSIZE};
    sizing.runs = *runs;
    sizing.cfmPerRun = *cfmPerRun;
    sizing.perRun = {r.MULTIPLEDUCTSIZE, r.MULTIPLEGRILLSIZE};
    sizing.roomReturn = {r.ROOMRETURNDUCT, r.ROOMRETURNGRILL};
    return sizing;
}

} // namespace

StructureTotalTexts structureTotalTexts(const model::StructureTotals &totals)
{
    return {num::format(totals.SumBTU, QStringLiteral("######,###")),
            num::format(totals.SumQW, QStringLiteral("######,###")),
            num::format(totals.SumT, QStringLiteral("#.###")),
            num::format(totals.SumHHEAT, QStringLiteral("######,###.00"))};
}

StructureTotalTexts keptTotals(const model::Job &job)
{
    return job.hasLoads() ? structureTotalTexts(job.structureTotals()) : StructureTotalTexts{};
}

void storeRoomLoadResults(RoomRecord &room, const model::RoomLoadResults &results)
{
#define HK_STORE_RESULT(name) room.name = num::singleText(results.name);
    HK_ROOM_RESULTS(HK_STORE_RESULT)
#undef HK_STORE_RESULT
}

void writeRoomSizes(RoomRecord &room, const model::RoomDuctSizing &sizing)
{
    room.SQFT = num::singleText(sizing.floorArea);
    room.CUFT = num::singleText(sizing.volume);
    room.ROOMCFM = num::singleText(sizing.roomCFM);
    room.DUCTSIZE = sizing.singleRun.duct;
    room.GRILLSIZE = sizing.singleRun.grille;
    room.ROOMRETURNGRILL = sizing.roomReturn.grille;
    room.ROOMRETURNDUCT = sizing.roomReturn.duct;
    room.ROOMRETURNCFM = num::singleText(sizing.roomCFM);
    room.MULTIPLEDUCTSIZE = sizing.perRun.duct;
    room.MULTIPLEGRILLSIZE = sizing.perRun.grille;
    room.NUMSUPPLYRUNS = QString::number(sizing.runs);
    room.ROOMCFMPEROUTLET = num::singleText(sizing.cfmPerRun);
}

void writeReturns(RoomList &rooms, const model::ReturnSizing &returns)
{
    // The same texts in every slot, made once and shared.
    const QString allRoomsCFM = num::singleText(returns.allRoomsCFM);
    const QString cfmPerReturn = num::singleText(returns.cfmPerReturn);
    const QString count = QString::number(returns.count);
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
        RoomRecord &room = rooms[slot];
        room.CENTRALRETURNDUCT = returns.central.duct;
        room.CENTRALRETURNGRILL = returns.central.grille;
        room.CENTRALRETURNCFM = allRoomsCFM;
        room.MULTIPLERETURNDUCT = returns.multiple.duct;
        room.MULTIPLERETURNGRILL = returns.multiple.grille;
        room.MULTIPLERETURNCFM = cfmPerReturn;
        room.NUMBERRETURNS = count;
        room.TOTALCFM = allRoomsCFM;
    }
}

void storeTotals(RoomList &rooms, const StructureTotalTexts &totals)
{
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
        RoomRecord &room = rooms[slot];
        room.GTHG = totals.gain;
        room.GTHL = totals.loss;
        room.GTHHEAT = totals.hydronic;
        room.GTTONS = totals.tons;
    }
}

RoomRecord roomRecordOf(const model::Room &room)
{
    RoomRecord record;
    record.S = room.name;
#define HK_WRITE_NUMBER(member) record.member = room.numbers.member.text();
    HK_ROOM_NUMBERS(HK_WRITE_NUMBER)
#undef HK_WRITE_NUMBER
    record.DefaultFloor = room.floorText();
    record.DefaultRoof = room.ceilingText();
    record.DefaultOutsideTemp = room.wallsText();
    record.ROOMNOTE = room.note;
    record.DUCTNOTE = room.ductNote;
    if (room.loads)
        storeRoomLoadResults(record, *room.loads);
    else
        record.BTU = room.typedCoolingLoad.text();
    if (room.ducts)
        writeRoomSizes(record, *room.ducts);
    return record;
}

model::Room roomOf(const RoomRecord &record)
{
    model::Room room = model::roomInputsOf(record);
    room.loads = loadsOf(record);
    room.ducts = ductsOf(record);
    return room;
}

std::optional<model::ReturnSizing> returnsOf(const RoomRecord &r)
{
    if (unset({&r.CENTRALRETURNDUCT, &r.CENTRALRETURNGRILL, &r.CENTRALRETURNCFM, &r.MULTIPLERETURNDUCT,
               &r.MULTIPLERETURNGRILL, &r.MULTIPLERETURNCFM, &r.NUMBERRETURNS, &r.TOTALCFM}))
        return std::nullopt;
    const std::optional<float> allRoomsCFM = standardSingle(r.CENTRALRETURNCFM);
    const std::optional<float> cfmPerReturn = standardSingle(r.MULTIPLERETURNCFM);
    const std::optional<std::int16_t> count = standardCount(r.NUMBERRETURNS);
    if (!allRoomsCFM || !cfmPerReturn || !count || r.TOTALCFM != r.CENTRALRETURNCFM)
        return std::nullopt;
    model::ReturnSizing returns;
    returns.allRoomsCFM = *allRoomsCFM;
    returns.central = {r.CENTRALRETURNDUCT, r.CENTRALRETURNGRILL};
    returns.count = *count;
    returns.cfmPerReturn = *cfmPerReturn;
    returns.multiple = {r.MULTIPLERETURNDUCT, r.MULTIPLERETURNGRILL};
    returns.overThousand = *allRoomsCFM > model::MaxCFMPerReturn;
    return returns;
}

RoomList roomRecordsOf(const model::Job &job)
{
    RoomList rooms;
    for (int slot = 1; slot <= model::Job::MaxRooms; ++slot)
        rooms[slot] = roomRecordOf(job.room(slot));
    if (job.returns)
        writeReturns(rooms, *job.returns);
    storeTotals(rooms, keptTotals(job));
    return rooms;
}

void takeRoomRecords(model::Job &job, const RoomList &rooms)
{
    for (int slot = 1; slot <= model::Job::MaxRooms; ++slot)
        job.room(slot) = roomOf(rooms[slot]);
    job.returns = returnsOf(rooms[1]);
}

model::Job jobOf(const model::JobDocument &document)
{
    model::Job job = document.job();
    takeRoomRecords(job, document.records().Rooms);
    return job;
}

} // namespace hk::jobstore
