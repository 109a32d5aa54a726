#include "reports/LoadSummaryReport.h"

#include "engine/StructureTotals.h"
#include "platform/Printer.h"
#include "reports/ReportColumns.h"
#include "reports/ReportFrame.h"
#include "reports/ReportNumbers.h"
#include "shared/NumberText.h"

#include <optional>

namespace hk::reports {

namespace {

// A calculated value as a whole number, halves to the even one: the whole text must be a
// number; "--" in its cell and 0 in the sums otherwise.
std::optional<double> wholeNumber(const QString &text)
{
    return wholeOf(numberOf(text));
}

// A calculated value to at most two decimals through the pattern.
std::optional<float> twoDecimals(const QString &text, const QString &pattern)
{
    return throughPattern(singleOf(text), pattern);
}

// The air flow as the duct sizing left it: the number it begins with, rounded.
double airFlow(const QString &text)
{
    return wholeOf(num::leadingNumber(text));
}

// A ruled line across the table.
void rule(Printer &printer, const ReportColumns &columns, double y)
{
    printer.line(columns.left() + 765, y, columns.left() + 10125, y);
}

void tableHead(Printer &printer, const ReportFrame &frame, ReportColumns &columns)
{
    rule(printer, columns, frame.top() + 1980);
    printer.setCurrentY(frame.top() + 2070);
    printer.setFontSize(8);
    printer.setBold(true);
    columns.at(765, QStringLiteral("Room"));
    columns.at(2565, QStringLiteral("Square"));
    columns.at(3285, QStringLiteral("Heating Loss"));
    columns.at(4455, QStringLiteral("Hydronic Heat"));
    columns.at(5760, QStringLiteral("Latent  /  Sensible"));
    columns.at(7335, QStringLiteral("Cooling Gain"));
    columns.at(8595, QStringLiteral("Cooling"));
    // The air-flow heading stands at a place on the sheet, not in the band.
    columns.lastOnPage(9855, QStringLiteral("Cooling"));

    columns.at(765, QStringLiteral("Name"));
    columns.at(2745, QStringLiteral("Ft."));
    columns.at(3555, QStringLiteral("BTUH"));
    columns.at(4635, QStringLiteral("Linear Ft."));
    columns.at(6030, QStringLiteral(" Gain BTUH"));
    columns.at(7605, QStringLiteral("BTUH"));
    columns.at(8685, QStringLiteral("Tons"));
    columns.lastOnPage(9945, QStringLiteral("CFM"));

    rule(printer, columns, frame.top() + 2520);
    printer.print(QString());
    printer.setBold(false);
}

bool endsRoomList(const RoomRecord &room)
{
    return room.S.trimmed().isEmpty() || room.S == QLatin1String("na");
}

} // namespace

void PrintLoadSummary(ReportContext &context)
{
    Printer &printer = context.printer;
    ReportFrame frame(printer, context.settings.topMargin);
    frame.letterhead(context.settings.company);
    frame.title(QStringLiteral("Heat Load Summary Report for "), titleCustomerName(context));

    ReportColumns columns(printer, frame);
    tableHead(printer, frame, columns);

    if (context.fromJobList)
        tellChosenRoomsRead(context);
    const RoomList &rooms = context.job.rooms;

    // Whole numbers, kept wide enough for any sum of stored values.
    double floorArea = 0;
    double latent = 0;
    double sensible = 0;
    for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
        const RoomRecord &room = rooms[slot];
        if (endsRoomList(room))
            break;
        const std::optional<double> roomLatent = wholeNumber(room.BL);
        const std::optional<double> roomSensible = wholeNumber(room.BS);
        columns.at(765, room.S);
        columns.at(2655, room.SQFT);
        floorArea = wholeOf(floorArea + num::leadingNumber(room.SQFT));
        columns.at(3510, printedOrNoValue(wholeNumber(room.QW)));
        columns.at(4770, printedOrNoValue(twoDecimals(room.HHEAT, QStringLiteral("###0.##"))));
        columns.at(5760, printedOrNoValue(roomLatent));
        latent += roomLatent.value_or(0);
        columns.at(6345, QStringLiteral("/"));
        columns.at(6390, printedOrNoValue(roomSensible));
        sensible += roomSensible.value_or(0);
        columns.at(7605, printedOrNoValue(wholeNumber(room.BTU)));
        columns.at(8685, num::format(room.T, QStringLiteral("0.##")));
        columns.last(9585, num::printNumber(airFlow(room.ROOMCFM)));
    }

    // The totals: the sums of the listed rooms, and the job's structure totals as its rows keep them.
    const RoomRecord &job = rooms[1];
    const engine::TotalValues kept = engine::keptTotalValues(rooms);
    printer.print(QString());
    rule(printer, columns, printer.currentY());
    printer.setCurrentY(printer.currentY() + 90);
    printer.setBold(true);
    printer.setFontSize(10);
    columns.at(765, QStringLiteral("TOTALS"));
    columns.number(2520, floorArea);
    columns.at(3375, printedOrNoValue(wholeOf(kept.loss)));
    columns.at(4770, printedOrNoValue(throughPattern(singleOf(kept.hydronic), QStringLiteral("######0.##"))));
    columns.number(5670, latent);
    columns.at(6345, QStringLiteral("/"));
    columns.number(6480, sensible);
    columns.at(7515, printedOrNoValue(wholeOf(kept.gain)));
    columns.at(8685, tonsText(kept.tons, job.GTTONS));
    columns.last(9495, printedOrNoValue(wholeNumber(job.TOTALCFM)));

    printer.setBold(false);
    printer.setCurrentY(printer.currentY() + 90);
    rule(printer, columns, printer.currentY());

    frame.disclaimer(context.settings.notesFile, QStringLiteral("LoadSummary"), context.told);
    frame.footer(context.today);
    printer.endDoc();
}

} // namespace hk::reports
