#pragma once
// The fields a save writes into the job's Projects record, with their values: which fields an
// insert writes and which an update, the completion flags by the worksheet saved from, the bid and
// payback fields when the save writes those parts, and the value rules of the cooling cost and
// load fields.

#include "shared/JobConditions.h"
#include "shared/JobRecords.h"
#include "jobstore/RoomRecord.h"
#include "model/JobDocument.h"
#include "shared/WindowName.h"

#include "platform/sqlite/FieldValue.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace hk::jobstore {

enum class SaveMode { AddNew, Edit };

struct ProjectField {
    QString name;
    FieldValue value; // text; a single for the cost fields; a whole number for JobNumber
};

// What the record is built from. room1 is room slot 1, whose job totals stand in for empty
// cooling and heating loads; an empty total there is set to "0", as the record then stores it.
struct ProjectSource {
    const JobHeader &header;
    const JobConditions &conditions;
    const JobBid &bid;
    const JobPayback &payback;
    RoomRecord &room1;
    std::optional<WindowName> currentForm; // the window the save was started from: the done flags
    bool loadTotalShown = false; // the load worksheet shows an all-rooms heat loss
    int jobNumber = 0;
    // The parts written besides the header, conditions and rooms, which every save writes: the
    // bid and the payback when they are among them, whichever window the save came from.
    model::JobParts parts = {};
};

// The fields in the order the record is written.
std::vector<ProjectField> projectFields(SaveMode mode, ProjectSource &source);

// The completion flags a save from this window sets to "Y": none but from a job worksheet; the
// bid's only for a bid that offers something (bidOffersSomething).
QStringList completionFlags(SaveMode mode, std::optional<WindowName> currentForm, bool loadTotalShown,
                            const JobBid &bid);
// A save that writes the bid, or is made from the bid worksheet, with a bid that offers nothing
// leaves it not done, whatever an earlier save marked: the print dialogs offer no proposal of it.
bool clearsBidDone(std::optional<WindowName> currentForm, model::JobParts parts, const JobBid &bid);

// Leading and trailing blanks removed, as bid and payback texts are stored; other white space stays.
QString trimBlanks(const QString &text);

} // namespace hk::jobstore
