#pragma once
// Reads a job's room table back as it is stored, for the job loading and the reports to build on.

#include "platform/Database.h"
#include "shared/RoomRecord.h"

#include <QList>

namespace hk::jobstore {

// The rows of the job's room table in table order (the slot order they were saved in), each
// stored column in the member of its name; members without a column stay empty and nothing is
// translated (an unnamed slot reads "na"). Throws AppError: ObjectNotFound when the job has no
// room table, FieldNotFound for a missing column, InvalidUseOfNull for a missing value.
QList<RoomRecord> readRoomRows(const Database &db, int jobNumber);

} // namespace hk::jobstore
