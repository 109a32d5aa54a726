#include "reports/LoadSummaryReport.h"

#include "model/KeptTotals.h"
#include "platform/printing/Printer.h"
#include "reports/ReportColumns.h"
#include "reports/ReportFrame.h"
#include "reports/ReportNumbers.h"
#include "shared/NumberText.h"

#include <algorithm>
#include <optional>

namespace hk::reports {

namespace {

using model::RoomLoadResults;

// The air flow of a room as the duct sizing left it, rounded; 0 before it is sized.
double airFlow(const model::Room &room)
{
    return room.ducts ? wholeOf(room.ducts->roomCFM.value()) : 0.0;
}

// The floor area of a room as the duct sizing worked it out; nothing before it is sized.
QString floorArea(const model::Room &room)
{
    return room.ducts ? num::singleText(room.ducts->floorArea.single()) : QString();
}

// The room's tons to at most two decimals; nothing for a room without results.
QString roomTons(const model::Room &room)
{
    const std::optional<double> tons = resultOf(room, &RoomLoadResults::T);
    return tons ? num::format(*tons, QStringLiteral("0.##")) : QString();
}

// A ruled line across the table.
void rule(Printer &printer, const ReportColumns &columns, double y)
{
    printer.line(columns.left() + 765, y, columns.left() + 10125, y);
}

// The head stands at its place below the title, or lower by as much as a long title (a customer
// name of several lines) reaches down to it.
void tableHead(Printer &printer, const ReportFrame &frame, ReportColumns &columns)
{
    constexpr double HeadTop = 1980, TitleGap = 90;
    const double lower = std::max(0.0, printer.currentY() + TitleGap - (frame.top() + HeadTop));
    rule(printer, columns, frame.top() + HeadTop + lower);
    printer.setCurrentY(frame.top() + 2070 + lower);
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

    rule(printer, columns, frame.top() + 2520 + lower);
    printer.print(QString());
    printer.setBold(false);
}

bool endsRoomList(const model::Room &room)
{
    return room.name.trimmed().isEmpty() || room.name == QLatin1String("na");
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
        tellChosenJobRead(context);
    const model::Job &job = context.job;

    // Whole numbers, kept wide enough for any sum of stored values.
    double area = 0;
    double latent = 0;
    double sensible = 0;
    for (int slot = 1; slot <= model::Job::MaxRooms; ++slot) {
        const model::Room &room = job.room(slot);
        if (endsRoomList(room))
            break;
        const std::optional<double> roomLatent = wholeOf(resultOf(room, &RoomLoadResults::BL));
        const std::optional<double> roomSensible = wholeOf(resultOf(room, &RoomLoadResults::BS));
        columns.at(765, room.name);
        columns.at(2655, floorArea(room));
        area = wholeOf(area + (room.ducts ? room.ducts->floorArea.value() : 0.0));
        columns.at(3510, printedOrNoValue(wholeOf(resultOf(room, &RoomLoadResults::QW))));
        columns.at(4770, printedOrNoValue(throughPattern(singleOf(resultOf(room, &RoomLoadResults::HHEAT)),
                                                         QStringLiteral("###0.##"))));
        columns.at(5760, printedOrNoValue(roomLatent));
        latent += roomLatent.value_or(0);
        columns.at(6345, QStringLiteral("/"));
        columns.at(6390, printedOrNoValue(roomSensible));
        sensible += roomSensible.value_or(0);
        columns.at(7605, printedOrNoValue(wholeOf(resultOf(room, &RoomLoadResults::BTU))));
        columns.at(8685, roomTons(room));
        columns.last(9585, num::printNumber(airFlow(room)));
    }

    // The totals: the sums of the listed rooms, and the job's structure totals as it keeps them.
    const model::TotalValues &kept = context.totals;
    printer.print(QString());
    rule(printer, columns, printer.currentY());
    printer.setCurrentY(printer.currentY() + 90);
    printer.setBold(true);
    printer.setFontSize(10);
    columns.at(765, QStringLiteral("TOTALS"));
    columns.number(2520, area);
    columns.at(3375, printedOrNoValue(wholeOf(kept.loss)));
    columns.at(4770, printedOrNoValue(throughPattern(singleOf(kept.hydronic), QStringLiteral("######0.##"))));
    columns.number(5670, latent);
    columns.at(6345, QStringLiteral("/"));
    columns.number(6480, sensible);
    columns.at(7515, printedOrNoValue(wholeOf(kept.gain)));
    columns.at(8685, tonsText(kept.tons, model::keptTotals(job).tons));
    columns.last(9495, printedOrNoValue(wholeOf(allRoomsAirFlow(job))));

    printer.setBold(false);
    printer.setCurrentY(printer.currentY() + 90);
    rule(printer, columns, printer.currentY());

    frame.disclaimer(context.settings.notesFile, QStringLiteral("LoadSummary"), context.told);
    frame.footer(context.today);
    printer.endDoc();
}

} // namespace hk::reports
