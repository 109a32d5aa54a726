/*
 * Counts the rooms a report has to print and prints one framed page per room as a single print
 * document. The caller supplies only the title, the note key and a callback that draws each room's
 * body.
 */
#include "reports/RoomPages.h"

#include "platform/printing/Printer.h"

namespace hk::reports {

int roomPagesToPrint(ReportContext &context)
{
    if (context.fromJobList)
        tellChosenJobRead(context);
    const int rooms = CountRooms(context.job) - 1;
    if (rooms == 0)
        context.told << noDataToPrint();
    return rooms;
}

void printRoomPages(ReportContext &context, const QString &title, const QString &noteKey, const RoomPageBody &body)
{
    const int rooms = roomPagesToPrint(context);
    if (rooms == 0)
        return;

    Printer &printer = context.printer;
    ReportFrame frame(printer, context.settings.topMargin);
    const QString customer = titleCustomerName(context);
    QStringList note;
    for (int roomNumber = 1; roomNumber <= rooms; ++roomNumber) {
        frame.letterhead(context.settings.company);
        frame.title(title, customer);
        body(frame, roomNumber, rooms);
        // Only the first page reads the notes file and reports problems through context.told. The
        // wrapped lines it returns are kept in note and printed again on every later page, so the
        // file is read once per document.
        if (roomNumber == 1)
            note = frame.disclaimer(context.settings.notesFile, noteKey, context.told);
        else
            frame.disclaimer(note);
        frame.footer(context.today);
        // No page break follows the last room, so the document ends on that room's page.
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
