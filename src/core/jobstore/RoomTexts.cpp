#include "jobstore/RoomTexts.h"

#include "platform/AppError.h"
#include "shared/NumberText.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace hk::jobstore {

namespace {

using StoredForms = QHash<QString, model::StoredForm>;


// A stored text's number, read as the file holds it: any form of a number ("9554.1540", "9.554154E3",
// blanks around it), an empty text the 0 a save stores for it; nullopt for a text that is no
// number or beyond a single.
std::optional<float> storedSingle(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0.0f;
    const std::optional<double> value = num::tryToDouble(trimmed);
    if (!value)
        return std::nullopt;
    try {
        return num::toSingle(*value);
    } catch (const AppError &) {
        return std::nullopt;
    }
}

// A count read the same way: a whole number of the 16-bit range.
std::optional<std::int16_t> storedCount(const QString &text)
{
    const std::optional<float> value = storedSingle(text);
    if (!value || *value != std::trunc(*value) || *value < -32768 || *value > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(*value);
}

// Notes a text stored in another form than `standard`, the standard text of its number; an empty
// one is written as a save writes it, "0".
void noteForm(StoredForms &forms, const char *member, const QString &text, const QString &standard)
{
    if (!text.isEmpty() && text != standard)
        forms.insert(QLatin1String(member), model::StoredForm{text, standard});
}

std::optional<float> readSingle(StoredForms &forms, const char *member, const QString &text)
{
    const std::optional<float> value = storedSingle(text);
    if (value)
        noteForm(forms, member, text, num::singleText(*value));
    return value;
}

std::optional<std::int16_t> readCount(StoredForms &forms, const char *member, const QString &text)
{
    const std::optional<std::int16_t> value = storedCount(text);
    if (value)
        noteForm(forms, member, text, QString::number(*value));
    return value;
}

// What a slot never sized or calculated holds: nothing, or the stored substitute.
bool unset(std::initializer_list<const QString *> texts)
{
    for (const QString *text : texts)
        if (!text->isEmpty() && *text != QLatin1String("0"))
            return false;
    return true;
}

// The 22 results, each by its number; none when one is no number, or when the room has no loads
// worked out (no tons above 0, no heat loss).
std::optional<model::RoomLoadResults> loadsOf(const RoomRecord &record, StoredForms &forms)
{
    model::RoomLoadResults results;
    StoredForms read;
#define HK_READ_RESULT(name)                                                                       \
    if (const std::optional<float> value = readSingle(read, #name, record.name))                   \
        results.name = *value;                                                                     \
    else                                                                                           \
        return std::nullopt;
    HK_ROOM_RESULTS(HK_READ_RESULT)
#undef HK_READ_RESULT
    if (!(results.T > 0 || results.QW != 0))
        return std::nullopt;
    forms.insert(read);
    return results;
}

// The sizes, each number by its number, a size missing from the row as the 0 a save stores; none
// when the slot holds no sizes, or a number that is no number.
std::optional<model::RoomDuctSizing> ductsOf(const RoomRecord &r, StoredForms &forms)
{
    if (unset({&r.SQFT, &r.CUFT, &r.ROOMCFM, &r.DUCTSIZE, &r.GRILLSIZE, &r.MULTIPLEDUCTSIZE, &r.MULTIPLEGRILLSIZE,
               &r.NUMSUPPLYRUNS, &r.ROOMCFMPEROUTLET, &r.ROOMRETURNDUCT, &r.ROOMRETURNGRILL}))
        return std::nullopt;
    StoredForms read;
    const std::optional<float> floorArea = readSingle(read, "SQFT", r.SQFT);
    const std::optional<float> volume = readSingle(read, "CUFT", r.CUFT);
    const std::optional<float> roomCFM = readSingle(read, "ROOMCFM", r.ROOMCFM);
    const std::optional<float> cfmPerRun = readSingle(read, "ROOMCFMPEROUTLET", r.ROOMCFMPEROUTLET);
    const std::optional<std::int16_t> runs = readCount(read, "NUMSUPPLYRUNS", r.NUMSUPPLYRUNS);
    if (!floorArea || !volume || !roomCFM || !cfmPerRun || !runs)
        return std::nullopt;
    forms.insert(read);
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

// The text as the row stored it, where the room's value still has the standard text it stood for.
void keepStoredForm(QString &written, const StoredForms &forms, const char *member)
{
    const auto form = forms.constFind(QLatin1String(member));
    if (form != forms.constEnd() && written == form->standard)
        written = form->stored;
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

namespace {

struct ReturnTexts {
    QString allRoomsCFM, cfmPerReturn, count;
};

ReturnTexts returnTexts(const model::ReturnSizing &returns)
{
    return {num::singleText(returns.allRoomsCFM), num::singleText(returns.cfmPerReturn), QString::number(returns.count)};
}

void writeSlotReturns(RoomRecord &room, const model::ReturnSizing &returns, const ReturnTexts &texts)
{
    room.CENTRALRETURNDUCT = returns.central.duct;
    room.CENTRALRETURNGRILL = returns.central.grille;
    room.CENTRALRETURNCFM = texts.allRoomsCFM;
    room.MULTIPLERETURNDUCT = returns.multiple.duct;
    room.MULTIPLERETURNGRILL = returns.multiple.grille;
    room.MULTIPLERETURNCFM = texts.cfmPerReturn;
    room.NUMBERRETURNS = texts.count;
    room.TOTALCFM = texts.allRoomsCFM;
}

void storeSlotTotals(RoomRecord &room, const StructureTotalTexts &totals)
{
    room.GTHG = totals.gain;
    room.GTHL = totals.loss;
    room.GTHHEAT = totals.hydronic;
    room.GTTONS = totals.tons;
}

} // namespace

void writeReturns(RoomList &rooms, const model::ReturnSizing &returns)
{
    // The same texts in every slot, made once and shared.
    const ReturnTexts texts = returnTexts(returns);
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        writeSlotReturns(rooms[slot], returns, texts);
}

void storeTotals(RoomList &rooms, const StructureTotalTexts &totals)
{
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        storeSlotTotals(rooms[slot], totals);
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
    if (room.loads) {
        storeRoomLoadResults(record, *room.loads);
#define HK_KEEP_RESULT_FORM(name) keepStoredForm(record.name, room.storedForms, #name);
        HK_ROOM_RESULTS(HK_KEEP_RESULT_FORM)
#undef HK_KEEP_RESULT_FORM
    } else {
        record.BTU = room.typedCoolingLoad.text();
    }
    if (room.ducts) {
        writeRoomSizes(record, *room.ducts);
        keepStoredForm(record.SQFT, room.storedForms, "SQFT");
        keepStoredForm(record.CUFT, room.storedForms, "CUFT");
        keepStoredForm(record.ROOMCFM, room.storedForms, "ROOMCFM");
        keepStoredForm(record.ROOMCFMPEROUTLET, room.storedForms, "ROOMCFMPEROUTLET");
        keepStoredForm(record.NUMSUPPLYRUNS, room.storedForms, "NUMSUPPLYRUNS");
    }
    return record;
}

model::Room roomOf(const RoomRecord &record)
{
    model::Room room = model::roomInputsOf(record);
    room.loads = loadsOf(record, room.storedForms);
    room.ducts = ductsOf(record, room.storedForms);
    return room;
}

std::optional<UnreadableText> unreadableRoomText(const RoomRecord &r)
{
    if (r.S.isEmpty() || r.S == QLatin1String("na"))
        return std::nullopt;
    std::optional<UnreadableText> found;
    auto check = [&found](const char *member, const QString &text) {
        if (!found && !storedSingle(text))
            found = UnreadableText{QString::fromLatin1(member), text};
    };
#define HK_CHECK_RESULT(name) check(#name, r.name);
    HK_ROOM_RESULTS(HK_CHECK_RESULT)
#undef HK_CHECK_RESULT
    for (auto [member, text] : {std::pair{"SQFT", &r.SQFT}, std::pair{"CUFT", &r.CUFT}, std::pair{"ROOMCFM", &r.ROOMCFM},
                                std::pair{"ROOMCFMPEROUTLET", &r.ROOMCFMPEROUTLET}})
        check(member, *text);
    if (!found && !storedCount(r.NUMSUPPLYRUNS))
        found = UnreadableText{QStringLiteral("NUMSUPPLYRUNS"), r.NUMSUPPLYRUNS};
    return found;
}

Notices unreadableRoomNotices(const RoomList &rooms)
{
    Notices told;
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        if (const std::optional<UnreadableText> bad = unreadableRoomText(rooms[slot]))
            told << Notice{QStringLiteral("Room %1, %2: its stored results or duct sizes could not be read "
                                          "(%3 holds \"%4\", which is no number). The room is shown without "
                                          "them; calculate it again to have them.")
                               .arg(QString::number(slot), rooms[slot].S, bad->member, bad->text),
                           QStringLiteral("Open Job"), Icon::Exclamation};
    return told;
}

std::optional<model::ReturnSizing> returnsOf(const RoomRecord &r)
{
    if (unset({&r.CENTRALRETURNDUCT, &r.CENTRALRETURNGRILL, &r.CENTRALRETURNCFM, &r.MULTIPLERETURNDUCT,
               &r.MULTIPLERETURNGRILL, &r.MULTIPLERETURNCFM, &r.NUMBERRETURNS, &r.TOTALCFM}))
        return std::nullopt;
    const std::optional<float> allRoomsCFM = storedSingle(r.CENTRALRETURNCFM);
    const std::optional<float> cfmPerReturn = storedSingle(r.MULTIPLERETURNCFM);
    const std::optional<std::int16_t> count = storedCount(r.NUMBERRETURNS);
    if (!allRoomsCFM || !cfmPerReturn || !count || storedSingle(r.TOTALCFM) != allRoomsCFM)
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

RoomRecord slotRecordOf(const model::Job &job, int slot, bool withTotals)
{
    RoomRecord record = roomRecordOf(job.room(slot));
    if (job.returns)
        writeSlotReturns(record, *job.returns, returnTexts(*job.returns));
    if (withTotals)
        storeSlotTotals(record, keptTotals(job));
    return record;
}

std::array<model::Room, model::Job::MaxRooms> roomsOf(const RoomList &records)
{
    std::array<model::Room, model::Job::MaxRooms> rooms;
    for (int slot = 1; slot <= model::Job::MaxRooms; ++slot)
        rooms[static_cast<size_t>(slot - 1)] = roomOf(records[slot]);
    return rooms;
}

void takeRoomRecords(model::Job &job, const RoomList &rooms)
{
    job.rooms = roomsOf(rooms);
    job.returns = returnsOf(rooms[1]);
}

} // namespace hk::jobstore
