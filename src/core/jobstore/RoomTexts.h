#pragma once
// The one place where a job's values become the texts its file keeps, and those texts values
// again: a room's load results, duct sizes, the job's returns and structure totals as their
// standard texts (NumberText), a model::Room as the room record the file stores and a stored room
// record as a model::Room. The engine's commands store their results through the same routines.

#include "model/Job.h"
#include "model/JobDocument.h"
#include "shared/OpenJob.h"
#include "shared/RoomRecord.h"

#include <QString>
#include <optional>

namespace hk::jobstore {

// The structure totals as the load worksheet shows them and every room keeps them.
struct StructureTotalTexts {
    QString gain, loss, tons, hydronic;
};
StructureTotalTexts structureTotalTexts(const model::StructureTotals &totals);
// The totals a job keeps in every slot: its structure totals once a room has its loads worked
// out; before that (a new job, or one whose last calculated room was deleted) none, empty texts.
StructureTotalTexts keptTotals(const model::Job &job);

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

// The stored record's room: its inputs, choices and notes (model::roomInputsOf), its load results
// when the record holds worked-out loads (tons above 0 or a heat loss) each as the standard text
// of a number, its sizes when it holds sizes other than the stored "0" in the same form.
model::Room roomOf(const RoomRecord &record);

// The job's returns as a slot keeps them; nullopt when they hold nothing but "0" (never sized).
std::optional<model::ReturnSizing> returnsOf(const RoomRecord &record);

// The job's 30 rooms as the file keeps them: each room's record, the returns and the totals the
// job keeps (keptTotals) in every slot.
RoomList roomRecordsOf(const model::Job &job);

// Rooms 1 to 30 of the records into the job through roomOf, and the returns of slot 1.
void takeRoomRecords(model::Job &job, const RoomList &rooms);

// The open job as a job: the document's header, bid, payback, conditions and quality, with the
// rooms of its records.
model::Job jobOf(const model::JobDocument &document);

} // namespace hk::jobstore
