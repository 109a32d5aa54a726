/*
 * Converts a job's rooms between the model and the room table's rows, which come in two shapes:
 * RoomRecord members by name, and RowTexts by column position. Reading (roomOf, roomsOf,
 * takeRoomRecords) parses a row's results and its duct sizes all or nothing per part. It notes in
 * the room's storedForms each text stored in another form than its number's standard text, and
 * every text of a part that did not read. Writing (roomRecordOf, roomRecordsOf, storedRowTexts)
 * renders the room's values and puts those noted texts back, and keptRoom and keptReturns work out
 * what a written row reads back as. Returns and structure totals belong to the job: they are
 * written into each slot, and takeRoomRecords reads them back from slot 1.
 */
#include "jobstore/RoomTexts.h"

#include "platform/files/AppError.h"
#include "shared/NumberText.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace hk::jobstore {

namespace {

using model::StoredForms;
using model::storedSingle;

// A count read as a stored number is: a whole number of the 16-bit range.
std::optional<std::int16_t> storedCount(const QString &text)
{
    // storedSingle parses the text as a single-precision number, which must then equal its
    // truncation and lie in -32768..32767: "12" gives 12, while "12.5" and "40000" give nothing.
    const std::optional<float> value = storedSingle(text);
    if (!value || *value != std::trunc(*value) || *value < -32768 || *value > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(*value);
}

// Passes the member's name as Latin-1 text to model::noteStoredForm, together with the text as
// stored and the standard text of the number it read as.
void noteForm(StoredForms &forms, const char *member, const QString &text, const QString &standard)
{
    model::noteStoredForm(forms, QLatin1String(member), text, standard);
}

// When the text reads, it is noted beside num::singleText of its value, so a text such as "12.50"
// that reads as 12.5 can later be told apart from that number's standard text. A text that does
// not read notes nothing and gives nothing.
std::optional<float> readSingle(StoredForms &forms, const char *member, const QString &text)
{
    const std::optional<float> value = storedSingle(text);
    if (value)
        noteForm(forms, member, text, num::singleText(*value));
    return value;
}

// As readSingle, for a count, whose standard text is QString::number of the 16-bit value: "007"
// reads as 7 and is noted against "7".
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
    // The group counts as unset only when each text is empty or exactly "0"; a single text such as
    // "0.0" or "6x10" makes it set. An empty list counts as unset.
    for (const QString *text : texts)
        if (!text->isEmpty() && *text != QLatin1String("0"))
            return false;
    return true;
}

// The duct sizes a row keeps of a room, numbers and texts.
const QStringList SizeTexts = {QStringLiteral("SQFT"), QStringLiteral("CUFT"), QStringLiteral("ROOMCFM"),
                               QStringLiteral("ROOMCFMPEROUTLET"), QStringLiteral("NUMSUPPLYRUNS"),
                               QStringLiteral("DUCTSIZE"), QStringLiteral("GRILLSIZE"), QStringLiteral("MULTIPLEDUCTSIZE"),
                               QStringLiteral("MULTIPLEGRILLSIZE"), QStringLiteral("ROOMRETURNDUCT"),
                               QStringLiteral("ROOMRETURNGRILL")};

// A part of the row (the results, or the sizes) one of whose texts is no number: the named room
// goes without it, and the row keeps every text of it as stored until the room has that part
// again, so that a save loses none of what did read. Such a text has no standard text: it stands
// for no value the room works out later.
void keepUnreadPart(StoredForms &forms, std::initializer_list<std::pair<const char *, const QString *>> texts)
{
    // Each member's text is noted as unread whatever it holds, so the texts that did read are kept
    // along with the one that did not, and the whole part goes back to the row as stored.
    for (const auto &[member, text] : texts)
        model::noteUnreadForm(forms, QLatin1String(member), *text);
}

// The room goes without that part (its sizes, or its results) and writes the texts the row kept
// of it: a named room, not an emptied slot.
bool keepsUnreadPart(const model::Room &room, bool sizes)
{
    // `sizes` picks the part: true asks about ducts, false about loads. An empty slot never keeps
    // unread texts, so clearing a room drops them.
    return !room.isEmptySlot() && !(sizes ? room.ducts.has_value() : room.loads.has_value());
}

void keepUnreadResults(StoredForms &forms, const RoomRecord &record)
{
// HK_ROOM_RESULTS expands to one {name, pointer} pair per result member, which hands
// keepUnreadPart the record's texts in the macro's order.
#define HK_RESULT_TEXT(name) {#name, &record.name},
    keepUnreadPart(forms, {HK_ROOM_RESULTS(HK_RESULT_TEXT)});
#undef HK_RESULT_TEXT
}

// The 22 results, each by its number; none when one is no number (their texts kept,
// keepUnreadPart), or when the room has no loads worked out (no tons above 0, no heat loss).
std::optional<model::RoomLoadResults> loadsOf(const RoomRecord &record, StoredForms &forms)
{
    // Forms are noted into the local `read` first and merged into `forms` only when the results
    // are returned, so a dropped part leaves no standard-form notes behind.
    model::RoomLoadResults results;
    StoredForms read;
    bool whole = true;
// Every result is tried even after one has failed, so `whole` ends false if any text does not
// read; `results` holds a value for each member only when `whole` stays true.
#define HK_READ_RESULT(name)                                                                       \
    if (const std::optional<float> value = readSingle(read, #name, record.name))                   \
        results.name = *value;                                                                     \
    else                                                                                           \
        whole = false;
    HK_ROOM_RESULTS(HK_READ_RESULT)
#undef HK_READ_RESULT
    if (!whole) {
        keepUnreadResults(forms, record);
        return std::nullopt;
    }
    // A row whose T is not above 0 and whose QW is exactly 0 counts as never calculated: it yields
    // no results and no notes, although every text read. All results "0" gives none, while T "1.5"
    // gives results.
    if (!(results.T.value() > 0 || results.QW.value() != 0))
        return std::nullopt;
    forms.insert(read);
    return results;
}

// The sizes, each number by its number, a size missing from the row as the 0 a save stores; none
// when the slot holds no sizes, or a number that is no number.
std::optional<model::RoomDuctSizing> ductsOf(const RoomRecord &r, StoredForms &forms)
{
    // When each of the eleven size texts is empty or "0", the room has no sizes, and nothing is
    // read or noted.
    if (unset({&r.SQFT, &r.CUFT, &r.ROOMCFM, &r.DUCTSIZE, &r.GRILLSIZE, &r.MULTIPLEDUCTSIZE, &r.MULTIPLEGRILLSIZE,
               &r.NUMSUPPLYRUNS, &r.ROOMCFMPEROUTLET, &r.ROOMRETURNDUCT, &r.ROOMRETURNGRILL}))
        return std::nullopt;
    // Only the five numeric sizes are parsed. The six duct and grille texts are taken as they
    // stand, so they can never make the part unreadable.
    StoredForms read;
    const std::optional<float> floorArea = readSingle(read, "SQFT", r.SQFT);
    const std::optional<float> volume = readSingle(read, "CUFT", r.CUFT);
    const std::optional<float> roomCFM = readSingle(read, "ROOMCFM", r.ROOMCFM);
    const std::optional<float> cfmPerRun = readSingle(read, "ROOMCFMPEROUTLET", r.ROOMCFMPEROUTLET);
    const std::optional<std::int16_t> runs = readCount(read, "NUMSUPPLYRUNS", r.NUMSUPPLYRUNS);
    // One failed number drops every size, and all eleven texts, readable or not, are noted as
    // unread, so a save writes them back unchanged.
    if (!floorArea || !volume || !roomCFM || !cfmPerRun || !runs) {
        keepUnreadPart(forms, {{"SQFT", &r.SQFT}, {"CUFT", &r.CUFT}, {"ROOMCFM", &r.ROOMCFM},
                               {"ROOMCFMPEROUTLET", &r.ROOMCFMPEROUTLET}, {"NUMSUPPLYRUNS", &r.NUMSUPPLYRUNS},
                               {"DUCTSIZE", &r.DUCTSIZE}, {"GRILLSIZE", &r.GRILLSIZE},
                               {"MULTIPLEDUCTSIZE", &r.MULTIPLEDUCTSIZE}, {"MULTIPLEGRILLSIZE", &r.MULTIPLEGRILLSIZE},
                               {"ROOMRETURNDUCT", &r.ROOMRETURNDUCT}, {"ROOMRETURNGRILL", &r.ROOMRETURNGRILL}});
        return std::nullopt;
    }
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

// The stored text of a choice when the choice does not give it back itself.
template <class Choice>
QString otherText(Choice choice, const QString &text)
{
    // Gives an empty string when the choice gives back the stored text itself; otherwise it gives
    // the stored text, which keeps a text the choice functions do not know beside the choice they
    // fell back to.
    return model::textOf(choice) == text ? QString() : text;
}

// The returns the numbers and sizes a row keeps make.
model::ReturnSizing returnSizing(float allRoomsCFM, const model::DuctPair &central, std::int16_t count,
                                 float cfmPerReturn, const model::DuctPair &multiple)
{
    // returnsOf and keptReturns both build their result here, so overThousand is derived the same
    // way on both paths rather than being read from the row.
    model::ReturnSizing returns;
    returns.allRoomsCFM = allRoomsCFM;
    returns.central = central;
    returns.count = count;
    returns.cfmPerReturn = cfmPerReturn;
    returns.multiple = multiple;
    returns.overThousand = allRoomsCFM > model::MaxCFMPerReturn;
    return returns;
}

// The text as the row stored it, where the room's value still has the standard text it stood for.
void keepStoredForm(QString &written, const StoredForms &forms, const QString &member)
{
    // Must run after the value's standard text has been put into `written`, which
    // model::storedText receives as its fallback text.
    written = model::storedText(forms, member, written);
}

} // namespace

void storeRoomLoadResults(RoomRecord &room, const model::RoomLoadResults &results)
{
// Each result is written as num::singleText of its single-precision value. HK_ROOM_RESULTS
// supplies the member list, so the record and the results share member names.
#define HK_STORE_RESULT(name) room.name = num::singleText(results.name.single());
    HK_ROOM_RESULTS(HK_STORE_RESULT)
#undef HK_STORE_RESULT
}

void writeRoomSizes(RoomRecord &room, const model::RoomDuctSizing &sizing)
{
    room.SQFT = num::singleText(sizing.floorArea.single());
    room.CUFT = num::singleText(sizing.volume.single());
    room.ROOMCFM = num::singleText(sizing.roomCFM.single());
    room.DUCTSIZE = sizing.singleRun.duct;
    room.GRILLSIZE = sizing.singleRun.grille;
    room.ROOMRETURNGRILL = sizing.roomReturn.grille;
    room.ROOMRETURNDUCT = sizing.roomReturn.duct;
    // ROOMRETURNCFM is written from the room's CFM, the same number as ROOMCFM; ductsOf does not
    // read it back.
    room.ROOMRETURNCFM = num::singleText(sizing.roomCFM.single());
    room.MULTIPLEDUCTSIZE = sizing.perRun.duct;
    room.MULTIPLEGRILLSIZE = sizing.perRun.grille;
    // The run count is written as a plain integer, which is the standard text that readCount and
    // keptDucts compare against.
    room.NUMSUPPLYRUNS = QString::number(sizing.runs);
    room.ROOMCFMPEROUTLET = num::singleText(sizing.cfmPerRun.single());
}

namespace {

struct ReturnTexts {
    QString allRoomsCFM, cfmPerReturn, count;
};

// The three return numbers as texts; writeReturns makes them once and every slot gets the same
// strings.
ReturnTexts returnTexts(const model::ReturnSizing &returns)
{
    return {num::singleText(returns.allRoomsCFM.single()), num::singleText(returns.cfmPerReturn.single()),
            QString::number(returns.count)};
}

void writeSlotReturns(RoomRecord &room, const model::ReturnSizing &returns, const ReturnTexts &texts)
{
    room.CENTRALRETURNDUCT = returns.central.duct;
    room.CENTRALRETURNGRILL = returns.central.grille;
    // TOTALCFM gets the same text as CENTRALRETURNCFM. returnsOf accepts the returns only when
    // both columns read as the same number, so the two must be written together.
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
    // RoomList is indexed from 1 up to RoomList::MaxRooms, matching the Slot key.
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        writeSlotReturns(rooms[slot], returns, texts);
}

void storeTotals(RoomList &rooms, const StructureTotalTexts &totals)
{
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        storeSlotTotals(rooms[slot], totals);
}

namespace {

// The texts a row keeps of a part the room goes without because one of them was no number
// (keepUnreadPart), as the record holds them; a cooling load typed since is the room's own.
void keepUnreadTexts(const model::Room &room, RoomRecord &record)
{
    // There is nothing to restore when the room noted no forms or has both parts, since an unread
    // text belongs only to a part the room lacks.
    if (room.storedForms.isEmpty() || (room.loads && room.ducts))
        return;
    for (const RoomRecord::MemberInfo &info : RoomRecord::members()) {
        const auto form = room.storedForms.constFind(QLatin1String(info.name));
        // A form overwrites the record's member only when it is unread and belongs to a part the
        // room lacks. SizeTexts decides whether the member is a size or a result, and
        // RoomRecord::members() supplies a member pointer for each name.
        if (form != room.storedForms.cend() && form->unread()
            && keepsUnreadPart(room, SizeTexts.contains(QLatin1String(info.name))))
            record.*info.member = form->stored;
    }
}

} // namespace

// Builds the record in a fixed order: inputs, then results or the typed cooling load, then sizes,
// and last the unread texts, which overwrite whatever the earlier steps wrote for a part the room
// lacks.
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
#define HK_KEEP_RESULT_FORM(name) keepStoredForm(record.name, room.storedForms, QStringLiteral(#name));
        HK_ROOM_RESULTS(HK_KEEP_RESULT_FORM)
#undef HK_KEEP_RESULT_FORM
    } else {
        // Without results, the BTU column holds the room's typed cooling load as its text.
        record.BTU = room.typedCoolingLoad.text();
    }
    if (room.ducts) {
        writeRoomSizes(record, *room.ducts);
        // Only the five numeric sizes can carry a stored form; the duct and grille sizes are
        // written exactly as the room holds them.
        keepStoredForm(record.SQFT, room.storedForms, QStringLiteral("SQFT"));
        keepStoredForm(record.CUFT, room.storedForms, QStringLiteral("CUFT"));
        keepStoredForm(record.ROOMCFM, room.storedForms, QStringLiteral("ROOMCFM"));
        keepStoredForm(record.ROOMCFMPEROUTLET, room.storedForms, QStringLiteral("ROOMCFMPEROUTLET"));
        keepStoredForm(record.NUMSUPPLYRUNS, room.storedForms, QStringLiteral("NUMSUPPLYRUNS"));
    }
    keepUnreadTexts(room, record);
    return record;
}

// Reads only what was typed: the name, the numbers, the three choices, the notes, and the cooling
// load from BTU. Results and sizes are left empty for roomOf to fill.
model::Room roomInputsOf(const RoomRecord &record)
{
    model::Room room;
    room.name = record.S;
#define HK_READ_NUMBER(member) room.numbers.member = model::TypedNumber(record.member);
    HK_ROOM_NUMBERS(HK_READ_NUMBER)
#undef HK_READ_NUMBER
    room.floor = model::floorChoiceOf(record.DefaultFloor);
    room.ceiling = model::ceilingChoiceOf(record.DefaultRoof);
    room.walls = model::wallChoiceOf(record.DefaultOutsideTemp);
    // For each choice, the stored text is kept only when the choice does not give it back, so that
    // a save can write an unknown text again.
    room.otherChoices = {otherText(room.floor, record.DefaultFloor), otherText(room.ceiling, record.DefaultRoof),
                         otherText(room.walls, record.DefaultOutsideTemp)};
    room.note = record.ROOMNOTE;
    room.ductNote = record.DUCTNOTE;
    room.typedCoolingLoad = model::TypedNumber(record.BTU);
    return room;
}


model::Room roomOf(const RoomRecord &record)
{
    model::Room room = roomInputsOf(record);
    // loadsOf and ductsOf both note into room.storedForms, so the room carries the forms of both
    // parts.
    room.loads = loadsOf(record, room.storedForms);
    room.ducts = ductsOf(record, room.storedForms);
    return room;
}

std::optional<UnreadableText> unreadableRoomText(const RoomRecord &r)
{
    // A slot whose name is empty or "na" counts as unnamed and is never checked.
    if (r.S.isEmpty() || r.S == QLatin1String("na"))
        return std::nullopt;
    std::optional<UnreadableText> found;
    auto check = [&found](const char *member, const QString &text) {
        // Only the first failing member is kept, because once `found` is set the later checks do
        // nothing. Results are checked first, then four sizes, then the run count.
        if (!found && !storedSingle(text))
            found = UnreadableText{QString::fromLatin1(member), text};
    };
#define HK_CHECK_RESULT(name) check(#name, r.name);
    HK_ROOM_RESULTS(HK_CHECK_RESULT)
#undef HK_CHECK_RESULT
    for (auto [member, text] : {std::pair{"SQFT", &r.SQFT}, std::pair{"CUFT", &r.CUFT}, std::pair{"ROOMCFM", &r.ROOMCFM},
                                std::pair{"ROOMCFMPEROUTLET", &r.ROOMCFMPEROUTLET}})
        check(member, *text);
    // The run count must read as a whole 16-bit number, as in storedCount, so a stored "2.5" is
    // reported here.
    if (!found && !storedCount(r.NUMSUPPLYRUNS))
        found = UnreadableText{QStringLiteral("NUMSUPPLYRUNS"), r.NUMSUPPLYRUNS};
    return found;
}

Notices unreadableRoomNotices(const RoomList &rooms)
{
    QStringList named;
    // One line per slot with an unreadable text. Slot 3 named Den with SQFT "12x" yields a line
    // naming room 3, Den, SQFT and "12x".
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
        if (const std::optional<UnreadableText> bad = unreadableRoomText(rooms[slot]))
            named << QStringLiteral("Room %1, %2: %3 holds \"%4\", which is no number.")
                         .arg(QString::number(slot), rooms[slot].S, bad->member, bad->text);
    // When no room has an unreadable text, the result is an empty list, so opening the job shows
    // nothing.
    if (named.isEmpty())
        return {};
    // The lead line is singular for one room and plural for more. All lines become a single
    // notice, joined with carriage returns.
    const QString lead = named.size() == 1 ? QStringLiteral("The stored results or duct sizes of this room could not be read:")
                                           : QStringLiteral("The stored results or duct sizes of these rooms could not be read:");
    named.prepend(lead);
    named << QStringLiteral("Each is shown without them until it is calculated again. A save keeps them in the file "
                            "as they are stored.");
    return {Notice{named.join(QLatin1Char('\r')), QStringLiteral("Open Job"), Icon::Exclamation}};
}

std::optional<model::ReturnSizing> returnsOf(const RoomRecord &r)
{
    // When all eight return texts are empty or "0", the job has no returns.
    if (unset({&r.CENTRALRETURNDUCT, &r.CENTRALRETURNGRILL, &r.CENTRALRETURNCFM, &r.MULTIPLERETURNDUCT,
               &r.MULTIPLERETURNGRILL, &r.MULTIPLERETURNCFM, &r.NUMBERRETURNS, &r.TOTALCFM}))
        return std::nullopt;
    const std::optional<float> allRoomsCFM = storedSingle(r.CENTRALRETURNCFM);
    const std::optional<float> cfmPerReturn = storedSingle(r.MULTIPLERETURNCFM);
    const std::optional<std::int16_t> count = storedCount(r.NUMBERRETURNS);
    // Any number that does not read drops the returns. So does a TOTALCFM that does not read as
    // the same number as CENTRALRETURNCFM; an unreadable TOTALCFM gives an empty optional, which
    // compares unequal.
    if (!allRoomsCFM || !cfmPerReturn || !count || storedSingle(r.TOTALCFM) != allRoomsCFM)
        return std::nullopt;
    return returnSizing(*allRoomsCFM, {r.CENTRALRETURNDUCT, r.CENTRALRETURNGRILL}, *count, *cfmPerReturn,
                        {r.MULTIPLERETURNDUCT, r.MULTIPLERETURNGRILL});
}

RoomList roomRecordsOf(const model::Job &job)
{
    RoomList rooms;
    for (int slot = 1; slot <= model::Job::MaxRooms; ++slot)
        rooms[slot] = roomRecordOf(job.room(slot));
    // Returns are written only when the job has them. Otherwise each slot's return members keep
    // what roomRecordOf left in them.
    if (job.returns)
        writeReturns(rooms, *job.returns);
    // keptTotals supplies the job's structure totals as texts, and every slot gets them.
    storeTotals(rooms, keptTotals(job));
    return rooms;
}

RoomRecord slotRecordOf(const model::Job &job, int slot, bool withTotals)
{
    // Does for one slot what roomRecordsOf does for all of them; totals are written only when
    // withTotals is set.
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
    // Returns are taken from slot 1 alone, since a save writes the same returns into every slot.
    job.returns = returnsOf(rooms[1]);
}

} // namespace hk::jobstore

namespace hk::jobstore {

namespace {

// Substitutes for blank texts: "0" for numbers and sizes, and "na" for names and notes, and for
// the choices of unnamed rooms.
const QString ZeroText = QStringLiteral("0");
const QString NaText = QStringLiteral("na");

// Returns a reference either to the static substitute or to the argument itself, so the result is
// valid only as long as `text` is.
const QString &orZero(const QString &text)
{
    return text.isEmpty() ? ZeroText : text;
}

const QString &orNa(const QString &text)
{
    return text.isEmpty() ? NaText : text;
}

// Gives the position of a column in roomColumns() by pointer difference from the array's start.
// That position is also where the column's text lies in a row's RowTexts.
int columnIndex(const char *name)
{
    return static_cast<int>(roomColumnFor(name) - roomColumns().data());
}

// Where each value of a typed room lies in its row.
struct RowColumns {
    int name, floor, ceiling, walls, roomNote, ductNote;
    std::vector<int> numbers; // HK_ROOM_NUMBERS order
    std::vector<int> results; // HK_ROOM_RESULTS order
    int HCFM, DUCTCFM, BTU;
    int SQFT, CUFT, ROOMCFM, ROOMCFMPEROUTLET, NUMSUPPLYRUNS;
    int DUCTSIZE, GRILLSIZE, MULTIPLEDUCTSIZE, MULTIPLEGRILLSIZE, ROOMRETURNDUCT, ROOMRETURNGRILL;
    int CENTRALRETURNDUCT, CENTRALRETURNGRILL, CENTRALRETURNCFM, MULTIPLERETURNDUCT, MULTIPLERETURNGRILL,
        MULTIPLERETURNCFM, NUMBERRETURNS, TOTALCFM;
    int GTHG, GTHL, GTTONS, GTHHEAT;
};

const RowColumns &rowColumns()
{
    // The column positions are looked up once, in a function-local static on the first call; later
    // calls return the same table.
    static const RowColumns columns = [] {
        RowColumns c{};
#define HK_COLUMN(name) c.name = columnIndex(#name);
        HK_COLUMN(HCFM) HK_COLUMN(DUCTCFM) HK_COLUMN(BTU) HK_COLUMN(SQFT) HK_COLUMN(CUFT) HK_COLUMN(ROOMCFM)
        HK_COLUMN(ROOMCFMPEROUTLET) HK_COLUMN(NUMSUPPLYRUNS) HK_COLUMN(DUCTSIZE) HK_COLUMN(GRILLSIZE)
        HK_COLUMN(MULTIPLEDUCTSIZE) HK_COLUMN(MULTIPLEGRILLSIZE) HK_COLUMN(ROOMRETURNDUCT)
        HK_COLUMN(ROOMRETURNGRILL) HK_COLUMN(CENTRALRETURNDUCT) HK_COLUMN(CENTRALRETURNGRILL)
        HK_COLUMN(CENTRALRETURNCFM) HK_COLUMN(MULTIPLERETURNDUCT) HK_COLUMN(MULTIPLERETURNGRILL)
        HK_COLUMN(MULTIPLERETURNCFM) HK_COLUMN(NUMBERRETURNS) HK_COLUMN(TOTALCFM) HK_COLUMN(GTHG)
        HK_COLUMN(GTHL) HK_COLUMN(GTTONS) HK_COLUMN(GTHHEAT)
#undef HK_COLUMN
        c.name = columnIndex("S");
        c.floor = columnIndex("DefaultFloor");
        c.ceiling = columnIndex("DefaultRoof");
        c.walls = columnIndex("DefaultOutsideTemp");
        c.roomNote = columnIndex("ROOMNOTE");
        c.ductNote = columnIndex("DUCTNOTE");
// `numbers` and `results` keep their macro order, so code that walks HK_ROOM_NUMBERS or
// HK_ROOM_RESULTS with a running index n finds each member's column at position n.
#define HK_NUMBER_COLUMN(name) c.numbers.push_back(columnIndex(#name));
        HK_ROOM_NUMBERS(HK_NUMBER_COLUMN)
#undef HK_NUMBER_COLUMN
#define HK_RESULT_COLUMN(name) c.results.push_back(columnIndex(#name));
        HK_ROOM_RESULTS(HK_RESULT_COLUMN)
#undef HK_RESULT_COLUMN
        return c;
    }();
    return columns;
}

// The column of each result and size a row may have held in a form of its own, by its member's
// name; `size` for the sizes, written only with them.
struct FormColumn {
    int column = 0;
    bool size = false;
};

const QHash<QString, FormColumn> &formColumns()
{
    // Maps each result name to its column with size false, and each of the eleven sizes with size
    // true. storedRowTexts and keptRoom look up the room's noted forms here by member name.
    static const QHash<QString, FormColumn> columns = [] {
        const RowColumns &c = rowColumns();
        QHash<QString, FormColumn> byMember;
        size_t n = 0;
#define HK_RESULT_FORM(name) byMember.insert(QStringLiteral(#name), {c.results[n++], false});
        HK_ROOM_RESULTS(HK_RESULT_FORM)
#undef HK_RESULT_FORM
        for (const auto &[member, column] :
             {std::pair{"SQFT", c.SQFT}, std::pair{"CUFT", c.CUFT}, std::pair{"ROOMCFM", c.ROOMCFM},
              std::pair{"ROOMCFMPEROUTLET", c.ROOMCFMPEROUTLET}, std::pair{"NUMSUPPLYRUNS", c.NUMSUPPLYRUNS},
              std::pair{"DUCTSIZE", c.DUCTSIZE}, std::pair{"GRILLSIZE", c.GRILLSIZE},
              std::pair{"MULTIPLEDUCTSIZE", c.MULTIPLEDUCTSIZE}, std::pair{"MULTIPLEGRILLSIZE", c.MULTIPLEGRILLSIZE},
              std::pair{"ROOMRETURNDUCT", c.ROOMRETURNDUCT}, std::pair{"ROOMRETURNGRILL", c.ROOMRETURNGRILL}})
            byMember.insert(QLatin1String(member), {column, true});
        return byMember;
    }();
    return columns;
}

// The number the written text of `value` reads back as. Its own standard text stands for the
// value itself; a text kept in another form, or a value no text reads back, is read.
std::optional<model::StoredNumber> writtenSingle(model::StoredNumber value, const QString &written,
                                                 const QString &standard)
{
    // When the value's standard text was written, the value itself is used, so nothing is lost to
    // a round trip through text. Otherwise the written text is read, and nothing comes back when
    // it does not read.
    if (std::isfinite(value.value()) && written == standard)
        return value;
    if (const std::optional<float> read = storedSingle(written))
        return *read;
    return std::nullopt;
}

// writtenSingle, noting a text in another form than its number's standard text as reading does.
// The number read back has the value's standard text: a standard text of 7 digits reads back as
// the number it stands for, and a kept form is kept only while it stands for that text.
bool keepSingle(StoredForms &forms, const char *member, model::StoredNumber value, const QString &written,
                model::StoredNumber &kept)
{
    // Makes the same choice as writtenSingle, but also notes a written text other than the
    // standard, as readSingle does when reading. A non-finite value never counts as written in its
    // standard form and is read from the text.
    const QString standard = num::singleText(value.single());
    if (written == standard && std::isfinite(value.value())) {
        kept = value;
        return true;
    }
    const std::optional<float> read = storedSingle(written);
    // A false return tells the caller the part cannot be read back; `kept` is then left as it was.
    if (!read)
        return false;
    kept = *read;
    noteForm(forms, member, written, standard);
    return true;
}

// Mirrors loadsOf for the row about to be written, but starts from the room's values, so a result
// whose standard text was written keeps its exact value.
std::optional<model::RoomLoadResults> keptLoads(const model::RoomLoadResults &loads, const RowTexts &texts,
                                                StoredForms &forms)
{
    const RowColumns &c = rowColumns();
    model::RoomLoadResults kept;
    StoredForms read;
    size_t n = 0;
    bool whole = true;
// keepSingle runs before `&& whole`, so every result is still read and noted after one has failed;
// with the operands swapped, the remaining results would be skipped.
#define HK_KEEP_RESULT(name)                                                                       \
    whole = keepSingle(read, #name, loads.name, texts[static_cast<size_t>(c.results[n++])], kept.name) && whole;
    HK_ROOM_RESULTS(HK_KEEP_RESULT)
#undef HK_KEEP_RESULT
    if (!whole) {
        // As reading the row back leaves them (loadsOf): the texts kept, no results.
        n = 0;
#define HK_RESULT_TEXT(name) {#name, &texts[static_cast<size_t>(c.results[n++])]},
        keepUnreadPart(forms, {HK_ROOM_RESULTS(HK_RESULT_TEXT)});
#undef HK_RESULT_TEXT
        return std::nullopt;
    }
    // The same test as in loadsOf: T not above 0 together with QW exactly 0 means no results, and
    // the noted forms are dropped.
    if (!(kept.T.value() > 0 || kept.QW.value() != 0))
        return std::nullopt;
    forms.insert(read);
    return kept;
}

std::optional<model::RoomDuctSizing> keptDucts(const model::RoomDuctSizing &ducts, const RowTexts &texts,
                                               StoredForms &forms)
{
    const RowColumns &c = rowColumns();
    const auto t = [&texts](int column) -> const QString & { return texts[static_cast<size_t>(column)]; };
    // Uses the same all-unset test and the same all-or-nothing rule as ductsOf, applied to the
    // texts being written.
    if (unset({&t(c.SQFT), &t(c.CUFT), &t(c.ROOMCFM), &t(c.DUCTSIZE), &t(c.GRILLSIZE), &t(c.MULTIPLEDUCTSIZE),
               &t(c.MULTIPLEGRILLSIZE), &t(c.NUMSUPPLYRUNS), &t(c.ROOMCFMPEROUTLET), &t(c.ROOMRETURNDUCT),
               &t(c.ROOMRETURNGRILL)}))
        return std::nullopt;
    StoredForms read;
    model::RoomDuctSizing kept;
    bool whole = keepSingle(read, "SQFT", ducts.floorArea, t(c.SQFT), kept.floorArea);
    whole = keepSingle(read, "CUFT", ducts.volume, t(c.CUFT), kept.volume) && whole;
    whole = keepSingle(read, "ROOMCFM", ducts.roomCFM, t(c.ROOMCFM), kept.roomCFM) && whole;
    whole = keepSingle(read, "ROOMCFMPEROUTLET", ducts.cfmPerRun, t(c.ROOMCFMPEROUTLET), kept.cfmPerRun) && whole;
    const QString runs = QString::number(ducts.runs);
    // A run count written as its plain number keeps the room's count without noting a form. Any
    // other text is read and noted by readCount, so "03" reads as 3.
    if (t(c.NUMSUPPLYRUNS) == runs) {
        kept.runs = ducts.runs;
    } else if (const std::optional<std::int16_t> count = readCount(read, "NUMSUPPLYRUNS", t(c.NUMSUPPLYRUNS))) {
        kept.runs = *count;
    } else {
        whole = false;
    }
    if (!whole) {
        // As reading the row back leaves them (ductsOf): the texts kept, no sizes.
        keepUnreadPart(forms, {{"SQFT", &t(c.SQFT)}, {"CUFT", &t(c.CUFT)}, {"ROOMCFM", &t(c.ROOMCFM)},
                               {"ROOMCFMPEROUTLET", &t(c.ROOMCFMPEROUTLET)}, {"NUMSUPPLYRUNS", &t(c.NUMSUPPLYRUNS)},
                               {"DUCTSIZE", &t(c.DUCTSIZE)}, {"GRILLSIZE", &t(c.GRILLSIZE)},
                               {"MULTIPLEDUCTSIZE", &t(c.MULTIPLEDUCTSIZE)}, {"MULTIPLEGRILLSIZE", &t(c.MULTIPLEGRILLSIZE)},
                               {"ROOMRETURNDUCT", &t(c.ROOMRETURNDUCT)}, {"ROOMRETURNGRILL", &t(c.ROOMRETURNGRILL)}});
        return std::nullopt;
    }
    forms.insert(read);
    // Duct and grille sizes are taken from the written texts, which hold "0" for a size the room
    // left blank.
    kept.singleRun = {t(c.DUCTSIZE), t(c.GRILLSIZE)};
    kept.perRun = {t(c.MULTIPLEDUCTSIZE), t(c.MULTIPLEGRILLSIZE)};
    kept.roomReturn = {t(c.ROOMRETURNDUCT), t(c.ROOMRETURNGRILL)};
    return kept;
}

// The three choices as the row's texts give them back.
template <class Choice, class ChoiceOf>
void keepChoice(Choice choice, const QString &written, ChoiceOf choiceOf, Choice &kept, QString &other)
{
    // A choice with an empty text is never taken as written; it comes back as whatever choiceOf
    // gives for the written text.
    if (!textOf(choice).isEmpty() && textOf(choice) == written) {
        kept = choice;
        other.clear();
        return;
    }
    kept = choiceOf(written);
    // `other` keeps the written text only when the chosen value does not give it back, as
    // otherText does when reading.
    other = textOf(kept) == written ? QString() : written;
}

const model::TypedNumber &zeroNumber()
{
    static const model::TypedNumber zero(ZeroText);
    return zero;
}

// A number keeps its reading when its text is written as it was; a blank one is written "0".
void keepNumber(const model::TypedNumber &number, const QString &written, model::TypedNumber &kept)
{
    // An unchanged text keeps the number as it is, a "0" written for a blank number reads back as
    // the shared zeroNumber, and any other text is read afresh.
    if (number.text() == written)
        kept = number;
    else if (written == ZeroText)
        kept = zeroNumber();
    else
        kept = model::TypedNumber(written);
}

} // namespace

SharedRowTexts sharedRowTexts(const model::Job &job)
{
    // Texts shared by every row of a job, with each blank one written as "0". A job without
    // returns writes "0" in all seven return texts. The trailing braces leave `totals` empty, and
    // it is filled from keptTotals below.
    SharedRowTexts shared;
    if (job.returns) {
        const model::ReturnSizing &r = *job.returns;
        const ReturnTexts texts = returnTexts(r);
        shared = {orZero(r.central.duct),  orZero(r.central.grille),  orZero(texts.allRoomsCFM),
                  orZero(r.multiple.duct), orZero(r.multiple.grille), orZero(texts.cfmPerReturn),
                  orZero(texts.count),     {}};
    } else {
        shared = {ZeroText, ZeroText, ZeroText, ZeroText, ZeroText, ZeroText, ZeroText, {}};
    }
    const StructureTotalTexts totals = keptTotals(job);
    shared.totals = {orZero(totals.gain), orZero(totals.loss), orZero(totals.tons), orZero(totals.hydronic)};
    return shared;
}

// Fills one room's row by column, as a save writes it. The order matters: computed texts go first,
// noted forms are written over them, and the shared returns and totals come last.
void storedRowTexts(const model::Room &room, const SharedRowTexts &shared, RowTexts &texts)
{
    const RowColumns &c = rowColumns();
    const auto t = [&texts](int column) -> QString & { return texts[static_cast<size_t>(column)]; };
    t(c.name) = orNa(room.name);
    // A blank name becomes "na" and marks the slot unnamed, and an unnamed slot writes "na" for
    // all three choices, whatever they hold.
    const bool unnamed = t(c.name) == NaText;
    t(c.floor) = unnamed ? NaText : room.floorText();
    t(c.ceiling) = unnamed ? NaText : room.ceilingText();
    t(c.walls) = unnamed ? NaText : room.wallsText();
    t(c.roomNote) = orNa(room.note);
    t(c.ductNote) = orNa(room.ductNote);
    // The numbers follow HK_ROOM_NUMBERS order through n. After them, a blank DUCTCFM takes the
    // HCFM text just written, which is "0" when HCFM is blank too.
    size_t n = 0;
#define HK_PUT_NUMBER(name) t(c.numbers[n++]) = orZero(room.numbers.name.text());
    HK_ROOM_NUMBERS(HK_PUT_NUMBER)
#undef HK_PUT_NUMBER
    if (room.numbers.DUCTCFM.text().isEmpty())
        t(c.DUCTCFM) = t(c.HCFM);

    n = 0;
    // Results are written as standard texts. Without results, every result column gets "0", and
    // then the typed cooling load is written over the BTU column.
    if (room.loads) {
#define HK_PUT_RESULT(name) t(c.results[n++]) = num::singleText(room.loads->name.single());
        HK_ROOM_RESULTS(HK_PUT_RESULT)
#undef HK_PUT_RESULT
    } else {
        for (const int column : c.results)
            t(column) = ZeroText;
        t(c.BTU) = orZero(room.typedCoolingLoad.text());
    }

    // Numeric sizes are written as standard texts and blank duct or grille sizes as "0"; a room
    // without sizes gets "0" in all eleven columns.
    if (room.ducts) {
        const model::RoomDuctSizing &d = *room.ducts;
        t(c.SQFT) = num::singleText(d.floorArea.single());
        t(c.CUFT) = num::singleText(d.volume.single());
        t(c.ROOMCFM) = num::singleText(d.roomCFM.single());
        t(c.ROOMCFMPEROUTLET) = num::singleText(d.cfmPerRun.single());
        t(c.NUMSUPPLYRUNS) = QString::number(d.runs);
        t(c.DUCTSIZE) = orZero(d.singleRun.duct);
        t(c.GRILLSIZE) = orZero(d.singleRun.grille);
        t(c.MULTIPLEDUCTSIZE) = orZero(d.perRun.duct);
        t(c.MULTIPLEGRILLSIZE) = orZero(d.perRun.grille);
        t(c.ROOMRETURNDUCT) = orZero(d.roomReturn.duct);
        t(c.ROOMRETURNGRILL) = orZero(d.roomReturn.grille);
    } else {
        for (const int column : {c.SQFT, c.CUFT, c.ROOMCFM, c.ROOMCFMPEROUTLET, c.NUMSUPPLYRUNS, c.DUCTSIZE,
                                 c.GRILLSIZE, c.MULTIPLEDUCTSIZE, c.MULTIPLEGRILLSIZE, c.ROOMRETURNDUCT,
                                 c.ROOMRETURNGRILL})
            t(column) = ZeroText;
    }

    // A result or size the row held in a form of its own is written in it again while the room's
    // value still has the standard text it stood for; a part the room goes without because one of
    // its texts was no number is written as the row held it (but for a cooling load typed since).
    for (auto form = room.storedForms.cbegin(); form != room.storedForms.cend(); ++form) {
        const auto column = formColumns().constFind(form.key());
        if (column == formColumns().cend())
            continue;
        QString &written = t(column->column);
        // An unread text goes back only over a "0" written for a part the room lacks, so a value
        // entered since, such as a typed cooling load in BTU, stays. For example, SQFT stored as
        // "12x" in a room without sizes turns the written "0" back into "12x".
        if (form->unread()) {
            if (keepsUnreadPart(room, column->size) && written == ZeroText)
                written = form->stored;
        } else if ((column->size ? room.ducts.has_value() : room.loads.has_value()) && written == form->standard) {
            written = form->stored;
        }
    }

    // Returns and totals come last from `shared`, so every row gets the same texts. TOTALCFM
    // repeats CENTRALRETURNCFM, as on the record path.
    t(c.CENTRALRETURNDUCT) = shared.centralDuct;
    t(c.CENTRALRETURNGRILL) = shared.centralGrille;
    t(c.CENTRALRETURNCFM) = shared.allRoomsCFM;
    t(c.TOTALCFM) = shared.allRoomsCFM;
    t(c.MULTIPLERETURNDUCT) = shared.multipleDuct;
    t(c.MULTIPLERETURNGRILL) = shared.multipleGrille;
    t(c.MULTIPLERETURNCFM) = shared.perReturnCFM;
    t(c.NUMBERRETURNS) = shared.returnCount;
    t(c.GTHG) = shared.totals.gain;
    t(c.GTHL) = shared.totals.loss;
    t(c.GTTONS) = shared.totals.tons;
    t(c.GTHHEAT) = shared.totals.hydronic;
}

// Builds the room as the row in `texts` reads back, keeping the room's own values wherever their
// text was written unchanged. It expects the texts that storedRowTexts filled for the same room.
void keptRoom(const model::Room &room, const RowTexts &texts, model::Room &kept)
{
    const RowColumns &c = rowColumns();
    const auto t = [&texts](int column) -> const QString & { return texts[static_cast<size_t>(column)]; };
    kept.name = t(c.name);
    size_t n = 0;
#define HK_KEEP_NUMBER(name) keepNumber(room.numbers.name, t(c.numbers[n++]), kept.numbers.name);
    HK_ROOM_NUMBERS(HK_KEEP_NUMBER)
#undef HK_KEEP_NUMBER
    keepChoice(room.floor, t(c.floor), model::floorChoiceOf, kept.floor, kept.otherChoices.floor);
    keepChoice(room.ceiling, t(c.ceiling), model::ceilingChoiceOf, kept.ceiling, kept.otherChoices.ceiling);
    keepChoice(room.walls, t(c.walls), model::wallChoiceOf, kept.walls, kept.otherChoices.walls);
    kept.note = t(c.roomNote);
    kept.ductNote = t(c.ductNote);

    const QString &btu = t(c.BTU);
    // BTU comes back in one of four ways. An unchanged text gives the typed load, and "0" gives
    // zeroNumber. The computed BTU's standard text gives a typed number carrying that exact value,
    // and any other text gives a new TypedNumber.
    if (room.typedCoolingLoad.text() == btu)
        kept.typedCoolingLoad = room.typedCoolingLoad;
    else if (btu == ZeroText)
        kept.typedCoolingLoad = zeroNumber();
    else if (room.loads && std::isfinite(room.loads->BTU.value()) && btu == num::singleText(room.loads->BTU.single()))
        kept.typedCoolingLoad = model::TypedNumber::ofStandardText(btu, room.loads->BTU.value());
    else
        kept.typedCoolingLoad = model::TypedNumber(btu);

    // keptLoads and keptDucts note their forms straight into kept.storedForms. A part the room
    // lacks leaves kept's member untouched.
    if (room.loads)
        kept.loads = keptLoads(*room.loads, texts, kept.storedForms);
    if (room.ducts)
        kept.ducts = keptDucts(*room.ducts, texts, kept.storedForms);
    // The texts of a part the room goes without stay what the row keeps.
    if (room.storedForms.isEmpty() || room.isEmptySlot() || (room.loads && room.ducts))
        return;
    // Only unread forms are copied, and only for a part the room lacks, so the next save of `kept`
    // writes those texts again; read forms come fresh from keptLoads and keptDucts.
    for (auto form = room.storedForms.cbegin(); form != room.storedForms.cend(); ++form) {
        if (!form->unread())
            continue;
        const auto column = formColumns().constFind(form.key());
        if (column != formColumns().cend() && keepsUnreadPart(room, column->size))
            kept.storedForms.insert(form.key(), *form);
    }
}

std::optional<model::ReturnSizing> keptReturns(const std::optional<model::ReturnSizing> &returns,
                                               const SharedRowTexts &s)
{
    // A job without returns, or all shared return texts empty or "0", gives no returns.
    if (!returns || unset({&s.centralDuct, &s.centralGrille, &s.allRoomsCFM, &s.multipleDuct, &s.multipleGrille,
                           &s.perReturnCFM, &s.returnCount, &s.allRoomsCFM}))
        return std::nullopt;
    const std::optional<model::StoredNumber> allRoomsCFM =
        writtenSingle(returns->allRoomsCFM, s.allRoomsCFM, num::singleText(returns->allRoomsCFM.single()));
    const std::optional<model::StoredNumber> cfmPerReturn =
        writtenSingle(returns->cfmPerReturn, s.perReturnCFM, num::singleText(returns->cfmPerReturn.single()));
    // The count is taken as it stands when written as its plain number, and is otherwise read with
    // storedCount. Any number that does not read drops all returns.
    const std::optional<std::int16_t> count =
        s.returnCount == QString::number(returns->count) ? std::optional<std::int16_t>(returns->count)
                                                         : storedCount(s.returnCount);
    if (!allRoomsCFM || !cfmPerReturn || !count)
        return std::nullopt;
    return returnSizing(allRoomsCFM->single(), {s.centralDuct, s.centralGrille}, *count, cfmPerReturn->single(),
                        {s.multipleDuct, s.multipleGrille});
}

} // namespace hk::jobstore
