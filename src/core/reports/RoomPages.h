#pragma once
// The rooms of a report that prints one page per room: the rooms of the job printed (from the job
// list, the chosen job's rooms as they were read).

#include "reports/ReportContext.h"
#include "reports/ReportFrame.h"

#include <functional>

namespace hk::reports {

// The number of rooms to print, those before the first empty slot. With none, the user is told
// "There is no data to print." and the report prints nothing: no print job, so no blank page.
int roomPagesToPrint(ReportContext &context);

// The body of the page of one room, below the frame's title.
using RoomPageBody = std::function<void(ReportFrame &frame, int roomNumber, int rooms)>;

// Prints the rooms, one page each, as one document: letterhead, title, the body, the
// disclaimer with the note of the key (read and wrapped once, for the first page, and printed
// again on every page) and the footer; a new page between rooms. With no room to print it only
// says so (see roomPagesToPrint).
void printRoomPages(ReportContext &context, const QString &title, const QString &noteKey,
                    const RoomPageBody &body);

// "Room 2 of 5".
QString roomOfRooms(int room, int rooms);

} // namespace hk::reports
