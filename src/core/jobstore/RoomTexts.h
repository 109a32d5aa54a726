#pragma once
// The one place where a job's values become the texts its file keeps, and those texts values
// again: a room's load results, duct sizes, the job's returns and structure totals as their
// standard texts (NumberText), a model::Room as the room record the file stores and a stored room
// record as a model::Room. The engine's commands store their results through the same routines.

#include "jobstore/RoomTableSchema.h"
#include "model/Job.h"
#include "model/KeptTotals.h"
#include "shared/Notice.h"
#include "jobstore/RoomRecord.h"

#include <QString>
#include <array>
#include <optional>

namespace hk::jobstore {

// The structure totals as the load worksheet shows them and every room keeps them
// (model/KeptTotals.h).
using model::StructureTotalTexts;
using model::structureTotalTexts;
using model::keptTotals;

// The 22 results in their single-precision text form.
void storeRoomLoadResults(RoomRecord &room, const model::RoomLoadResults &results);
// The room's sizes; its return air flow is its supply air flow.
void writeRoomSizes(RoomRecord &room, const model::RoomDuctSizing &sizing);
// The same returns in every slot 1 to 30, with the air flow of all rooms as TOTALCFM.
void writeReturns(RoomList &rooms, const model::ReturnSizing &returns);
// The four totals into every slot 1 to 30.
void storeTotals(RoomList &rooms, const StructureTotalTexts &totals);

// The room as its record keeps it, but for the job-wide members (returns and structure totals):
// the inputs and choices as typed, the results and sizes as their texts, or, without results,
// the cooling load typed on the duct worksheet as BTU. Members without a value stay empty (a save
// gives them their stored substitutes).
RoomRecord roomRecordOf(const model::Room &room);

// A room with the record's inputs, choices (with the text of one no list offers) and notes, and the
// record's BTU text as its typed cooling load; no results. Each text is read once here.
model::Room roomInputsOf(const RoomRecord &record);

// The stored record's room: its inputs, choices and notes (roomInputsOf), its load results
// when the record holds worked-out loads (tons above 0 or a heat loss), its sizes when it holds
// sizes other than the stored "0". Each result and size is read by its number in whatever form the
// row holds it (an empty one as the stored 0), and a form other than the standard text is kept
// (Room::storedForms) to be written back unchanged; the results, or the sizes, are left out only
// when one of them is no number at all (unreadableRoomText).
model::Room roomOf(const RoomRecord &record);

// The first result or size of a named room's record that is no number: its column and text.
struct UnreadableText {
    QString member, text;
};
std::optional<UnreadableText> unreadableRoomText(const RoomRecord &record);
// What the user is told when a job is opened: each room whose results or sizes were left out.
Notices unreadableRoomNotices(const RoomList &rooms);

// The job's returns as a slot keeps them; nullopt when they hold nothing but "0" (never sized).
std::optional<model::ReturnSizing> returnsOf(const RoomRecord &record);

// The job's 30 rooms as the file keeps them: each room's record, the returns and the totals the
// job keeps (keptTotals) in every slot.
RoomList roomRecordsOf(const model::Job &job);

// One slot's record as roomRecordsOf gives it, without making the other 29; without the totals,
// which are worked out from every room, when `withTotals` is false.
RoomRecord slotRecordOf(const model::Job &job, int slot, bool withTotals = true);
// The stored records' rooms, each through roomOf.
std::array<model::Room, model::Job::MaxRooms> roomsOf(const RoomList &records);
// Rooms 1 to 30 of the records into the job through roomOf, and the returns of slot 1.
void takeRoomRecords(model::Job &job, const RoomList &rooms);

// A row of the room table as the file keeps it: its texts by column (roomColumns()), every blank
// value with its stored substitute; column 0 (RRnum, the slot's number) is left empty.
using RowTexts = std::array<QString, RoomColumnCount>;

// What every row of a job keeps alike: the job's returns and the structure totals it keeps, as
// stored.
struct SharedRowTexts {
    QString centralDuct, centralGrille, allRoomsCFM, multipleDuct, multipleGrille, perReturnCFM, returnCount;
    StructureTotalTexts totals;
};
SharedRowTexts sharedRowTexts(const model::Job &job);

// The room's row as a save writes it, made from the typed room: what roomRecordOf with the job's
// returns and totals gives once its members have their stored substitutes.
void storedRowTexts(const model::Room &room, const SharedRowTexts &shared, RowTexts &texts);

// The room and the job's returns as reading the written row back gives them (roomOf, returnsOf),
// worked out from the typed values and the texts written (storedRowTexts): a text that is a
// value's own standard text is not read again; only a text kept in another form is. `kept` is a
// room as made new, filled in place.
void keptRoom(const model::Room &room, const RowTexts &texts, model::Room &kept);
std::optional<model::ReturnSizing> keptReturns(const std::optional<model::ReturnSizing> &returns,
                                               const SharedRowTexts &shared);

} // namespace hk::jobstore
