/*
 * Prints reports of one page per room: the rooms are loaded and counted, then each page gets the
 * letterhead, the title, the report's body, the disclaimer and the footer.
 */
#include "reports/RoomPages.h"

#include "platform/Printer.h"
#include "shared/AppState.h"

namespace hk::reports {

int roomPagesToPrint(ReportContext &context)
{
    if (context.fromJobList)
        loadChosenJobRooms(context);
    const int rooms = CountRooms(appState().Rooms) - 1;
    if (rooms == 0)
        context.told << noDataToPrint();
    return rooms;
}

void printRoomPages(ReportContext &context, const QString &title, const QString &noteKey, const RoomPageBody &body)
{
    const int rooms = roomPagesToPrint(context);
    // With no rooms this returns before any page is drawn or endDoc is called.
    if (rooms == 0)
        return;

    const AppState &state = appState();
    Printer &printer = context.printer;
    ReportFrame frame(printer);
    const QString customer = titleCustomerName(context);
    QStringList note;
    for (int roomNumber = 1; roomNumber <= rooms; ++roomNumber) {
        frame.letterhead(state.Company);
        frame.title(title, customer);
        body(frame, roomNumber, rooms);
        // The note is read, and any failure told, only for the first room; later pages reprint the
        // same lines.
        if (roomNumber == 1)
            note = frame.disclaimer(noteKey, context.told);
        else
            frame.disclaimer(note);
        frame.footer(context.today);
        // A new page goes only between rooms, so no blank page follows the last one.
        if (roomNumber < rooms)
            printer.newPage();
    }
    printer.endDoc();
}

QString roomOfRooms(int room, int rooms)
{
    return QStringLiteral("Room %1 of %2").arg(room).arg(rooms);
}

} // namespace hk::reports
