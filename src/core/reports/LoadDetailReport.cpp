/*
 * Prints one load detail page per room, with the page contents driven by constant tables that pair
 * a label with a pointer to a room member. `InputRow` and `PairRow` tables name the room's typed
 * inputs (`RoomNumbers`) or its calculated results (`RoomLoadResults`), and `RoomPage` walks them
 * section by section. Each row is printed through `pairRow` with a rule function that turns the
 * member into text. `PrintLoadDetail` hands a callback to `printRoomPages`. On its first call the
 * callback sums the structure totals, and it reuses them on every later page. Each section sets
 * its own font first, because size and bold otherwise carry over on the shared printer.
 */
#include "reports/LoadDetailReport.h"

#include "model/KeptTotals.h"
#include "platform/printing/Printer.h"
#include "reports/ReportColumns.h"
#include "reports/ReportFrame.h"
#include "reports/ReportNumbers.h"
#include "reports/RoomPages.h"
#include "shared/NumberText.h"

#include <optional>

namespace hk::reports {

namespace {

using model::RoomLoadResults;
using model::RoomNumbers;
using Input = model::TypedNumber RoomNumbers::*;
using Result = model::StoredNumber RoomLoadResults::*;

// Section C, the room's inputs: three label and value pairs a row.
struct InputRow {
    // The left and right pairs are always printed; only the middle pair may be absent.
    const char *left;
    Input leftValue;
    const char *middle; // nullptr: no middle pair
    Input middleValue;
    const char *right;
    Input rightValue;
};

// Seven rows; only the last one has no middle pair.
constexpr InputRow InputRows[] = {
    {"Room Length (Ft.) : ", &RoomNumbers::A, "Sq. Ft windows facing NE & NW: ", &RoomNumbers::WN,
     "Watts Incandescent Light:", &RoomNumbers::LW},
    {"Room Width (Ft.) : ", &RoomNumbers::B, "Sq. Ft windows facing South: ", &RoomNumbers::WS,
     "Watts Flourescent Light:", &RoomNumbers::LF},
    {"Room Height (Ft.) : ", &RoomNumbers::H, "Sq. Ft windows facing SE & SW: ", &RoomNumbers::WW,
     "Duct Length from A/H to room:", &RoomNumbers::DL},
    {"Exposed Wall Length (Ft.) : ", &RoomNumbers::L1, "Number of Exterior Doors:", &RoomNumbers::ND,
     "Number of Large Electric Motors:", &RoomNumbers::NM},
    {"Wall against unconditioned room (Ft.) : ", &RoomNumbers::L2, "Sq. Ft. Exterior Doors:", &RoomNumbers::ED,
     "Average Electric Motor Horsepower:", &RoomNumbers::HP},
    {"Sq. Ft windows facing North: ", &RoomNumbers::W, "Number of People in Room:", &RoomNumbers::NP,
     "BTUH Appliance Sensible Heat:", &RoomNumbers::ASF},
    {"Sq. Ft windows facing E & W: ", &RoomNumbers::WE, nullptr, nullptr, "BTUH Appliance Latent Heat:",
     &RoomNumbers::AL},
};

// Sections D to H: two label and value pairs a row, the room's design values as typed or its
// results; a pair may be missing.
template <class Member>
struct PairRow {
    const char *left; // nullptr: no left pair
    Member leftValue;
    const char *right; // nullptr: no right pair
    Member rightValue;
};

// The left pair of each row is the summer value and the right pair the winter value, under the
// headings that `temperatures` prints at the same places.
constexpr PairRow<Input> TemperatureRows[] = {
    {"Inside (Thermostat setting) : ", &RoomNumbers::TI, "Inside (Thermostat setting) : ", &RoomNumbers::IW},
    {"Outside (Above ground): ", &RoomNumbers::TM, "Outside (Above ground : ", &RoomNumbers::AW},
    {"Outside (Below ground): ", &RoomNumbers::TMB, "Outside (Below ground) : ", &RoomNumbers::AWB},
    {"Unconditioned Space : ", &RoomNumbers::TN, "Unconditioned Space : ", &RoomNumbers::A2W},
    {"Above Ceiling (Attic/Crawl Space) : ", &RoomNumbers::TR, "Above Ceiling (Attic/Crawl Space) : ",
     &RoomNumbers::RW},
    {"Concrete Slab (Ground temperature) : ", &RoomNumbers::TF, "Concrete Slab (Ground temperature) : ",
     &RoomNumbers::FW},
    {"Unconditioned Basement : ", &RoomNumbers::TF2, "Unconditioned Basement : ", &RoomNumbers::FW2},
    {"Below Floor Crawl Space : ", &RoomNumbers::TF4, "Below Floor Crawl Space : ", &RoomNumbers::FW4},
};

// The last three rows have no right pair, so `pairRow` ends those lines at the left value.
constexpr PairRow<Input> ConditionRows[] = {
    {"Occupant Sensible Load (BTUH per person) :", &RoomNumbers::FS, "Exposed Walls (Above Ground) :",
     &RoomNumbers::U1},
    {"Occupant Latent Load (BTUH per person) :", &RoomNumbers::FL, "Exposed Walls (Below Ground) :",
     &RoomNumbers::U1B},
    {"Duct Insulation Factor :", &RoomNumbers::FI, "Partitions :", &RoomNumbers::U2},
    {"Duct Temperature Difference (Summer) :", &RoomNumbers::DSF, "Roof/Ceiling :", &RoomNumbers::UR},
    {"Duct Temperature Difference (Winter) :", &RoomNumbers::DW, "Floor (Above basement) :", &RoomNumbers::UF},
    {"Humidity Difference Inside/Outside % (Summer) :", &RoomNumbers::HS, "Floor (Concrete slab) :",
     &RoomNumbers::UFB},
    {"Humidity Difference Inside/Outside %(Winter) :", &RoomNumbers::HW, "Floor (Between conditioned spaces) :",
     &RoomNumbers::UFC},
    {"Fresh Air Per Person (CFM) :", &RoomNumbers::CMP, "Doors :", &RoomNumbers::UD},
    {"Air Change Factor (Air change per hour) :", &RoomNumbers::ACF, "Windows :", &RoomNumbers::UG},
    {"Space Shading Factor :", &RoomNumbers::SF, nullptr, nullptr},
    {"Air Handler Design Cooling (CFM per ton) :", &RoomNumbers::HCFM, nullptr, nullptr},
    {"Hydronic Heat (BTUH per linear ft :", &RoomNumbers::HYDR, nullptr, nullptr},
};

// The last row of the gains and of the losses prints its right pair in bold.
constexpr PairRow<Result> GainRows[] = {
    {"Wall Heat Gain (BTUH) :", &RoomLoadResults::WQ, "Appliance/Elec Motor Latent Heat Gain (BTUH) :", &RoomLoadResults::IL},
    {"Ceiling or Roof Heat Gain (BTUH) :", &RoomLoadResults::QR, "Appliance/Elec Motor Sensible Heat Gain (BTUH) :",
     &RoomLoadResults::ISF},
    {"Floor Heat Gain (BTUH) :", &RoomLoadResults::QF, "Ventilation Latent Heat Gain (BTUH) :", &RoomLoadResults::VL},
    {"Glass Heat Gain (BTUH) :", &RoomLoadResults::QG, "Ventilation Sensible Gain (BTUH) :", &RoomLoadResults::VS},
    {"Exterior Door & North Window Heat Gain (BTUH) :", &RoomLoadResults::QD, "Summer Total Latent Heat Gain:",
     &RoomLoadResults::BL},
    {"Solar Heat Gain (BTUH) :", &RoomLoadResults::QS, "Summer Total Sensible Heat Gain (BTUH) :", &RoomLoadResults::BS},
    {"Total Transmission Heat Gain (BTUH) :", &RoomLoadResults::QT, "TOTAL SUMMER COOLING LOAD (BTUH) :",
     &RoomLoadResults::BTU},
};

// The third row has no left pair, and `losses` uses that missing label to turn bold on for it.
constexpr PairRow<Result> LossRows[] = {
    {"Transmission Heat Losses (BTUH) :", &RoomLoadResults::WTL, "Latent Ventilation Heat Losses (BTUH) :",
     &RoomLoadResults::L8},
    {"Sensible Ventilation Heat Losses (BTUH) :", &RoomLoadResults::SW, "Hydronic Heat(Linear Ft.) :",
     &RoomLoadResults::HHEAT},
    {nullptr, nullptr, "TOTAL WINTER HEATING LOAD (BTUH) :", &RoomLoadResults::QW},
};

// Where the three pairs of an input row stand.
struct InputPlace {
    // X positions passed to `ReportColumns`, one for the label and one for its value.
    double label, value;
};
// The left, middle and right pairs, in that order.
constexpr InputPlace InputPlaces[] = {{720, 3510}, {4320, 6840}, {7380, 10080}};

// Where the two pairs of the rows of temperatures, conditions, results and totals stand.
struct PairPlaces {
    double leftLabel, leftValue, rightLabel, rightValue;
};
// Shared by the temperature, condition, gain, loss and structure rows. The temperature headings
// use the same two label positions as literal numbers.
constexpr PairPlaces Pairs{1080, 4680, 5760, 9360};

// A calculated value as a single, rounded to a whole number.
QString calculatedNumber(std::optional<float> value)
{
    // An empty optional stays empty instead of becoming zero, so `printedOrNoValue` gets to print
    // its no-value text. Rounding happens before formatting.
    return printedOrNoValue(value ? std::optional<double>(wholeOf(double(*value))) : std::nullopt);
}

// A calculated value as a single, rounded to a whole number.
QString calculatedValue(const model::Room &room, Result result)
{
    // `resultOf` reads the result member as an optional double, and `singleOf` narrows it before
    // it is rounded.
    return calculatedNumber(singleOf(resultOf(room, result)));
}

// A design value as typed.
QString typedValue(const model::Room &room, Input input)
{
    // Applies the member pointer to the room's typed numbers and returns their text unrounded.
    return (room.numbers.*input).text();
}

// Prints a row of two pairs at their places; the row's last value ends the line.
void pairRow(ReportColumns &columns, const PairPlaces &at, const QString &left, const QString &leftValue,
             const QString &right, const QString &rightValue, bool hasLeft, bool hasRight)
{
    // With both pairs present, all four parts print and the right value ends the line. With only a
    // left pair, the line ends at the left value and the right label is never printed. With only a
    // right pair, the left pair is skipped.
    if (hasLeft) {
        columns.at(at.leftLabel, left);
        if (!hasRight) {
            columns.last(at.leftValue, leftValue);
            return;
        }
        columns.at(at.leftValue, leftValue);
    }
    columns.at(at.rightLabel, right);
    columns.last(at.rightValue, rightValue);
}

template <class Member>
void pairRow(ReportColumns &columns, const model::Room &room, const PairRow<Member> &row,
             QString (*rule)(const model::Room &, Member))
{
    // The rule is called only for a pair whose label is present, so a null member pointer in a
    // table row is never applied.
    pairRow(columns, Pairs, QString::fromLatin1(row.left), row.left ? rule(room, row.leftValue) : QString(),
            QString::fromLatin1(row.right), row.right ? rule(room, row.rightValue) : QString(), row.left != nullptr,
            row.right != nullptr);
}

// The line that names the temperatures the room's parameter choices apply.
QString applicableTemperatures(const model::Room &room)
{
    const QString ceiling = room.ceilingText();
    const QString floor = room.floorText();
    const QString walls = room.wallsText();
    QString line = QStringLiteral("Applicable Temperatures:    ");
    // An unrecognised ceiling text is appended as it stands, while an unmatched floor or wall text
    // adds nothing. Example: "Conditioned Space Above" with "Concrete Slab Below" adds "Above
    // Ceiling: Thermostat Setting" and then "Below Floor: Concrete Slab".
    if (ceiling == QLatin1String("Attic or Crawl Space Above"))
        line += QStringLiteral("Above Ceiling: Attic or Crawl Space    ");
    else if (ceiling == QLatin1String("Conditioned Space Above"))
        line += QStringLiteral("Above Ceiling: Thermostat Setting    ");
    else
        line += ceiling;

    if (floor == QLatin1String("Unheated Basement Below"))
        line += QStringLiteral("Below Floor: Unconditioned Basement    ");
    else if (floor == QLatin1String("Conditioned Space Below"))
        line += QStringLiteral("Below Floor: Thermostat Setting   ");
    else if (floor == QLatin1String("Concrete Slab Below"))
        line += QStringLiteral("Below Floor: Concrete Slab    ");
    else if (floor == QLatin1String("Crawl Space Below"))
        line += QStringLiteral("Below Floor: Crawl Space    ");

    if (walls == QLatin1String("Exposed Walls Above Grade"))
        line += QStringLiteral("Exposed Walls: Above Ground");
    else if (walls == QLatin1String("Exposed Walls Below Grade"))
        line += QStringLiteral("Exposed Walls: Below Ground");
    return line;
}

// The sums over the printed rooms, each room's value rounded to a whole number (the area after
// every room is added), and the job's structure totals as its rows keep them.
struct StructureTotals {
    // Rounded after each room is added, not summed first and rounded once.
    double area = 0;
    double latentGain = 0;
    double sensibleGain = 0;
    model::TotalValues kept;
};

// Walks slots 1 through `count`. A room not yet sized adds no area, and a room without results
// adds no gain.
StructureTotals structureTotals(const ReportContext &context, int count)
{
    StructureTotals totals;
    for (int slot = 1; slot <= count; ++slot) {
        const model::Room &room = context.job.room(slot);
        // Example: floor areas 100.4 and 50.4 give `wholeOf(100.4)` = 100, then `wholeOf(100 +
        // 50.4)` = 150.
        totals.area = wholeOf(totals.area + (room.ducts ? room.ducts->floorArea.value() : 0.0));
        totals.latentGain += wholeOf(resultOf(room, &RoomLoadResults::BL).value_or(0.0));
        totals.sensibleGain += wholeOf(resultOf(room, &RoomLoadResults::BS).value_or(0.0));
    }
    // Loss, gain, hydronic heat and tons come from the context's totals rather than being summed
    // here.
    totals.kept = context.totals;
    return totals;
}

class RoomPage {
public:
    // The columns write through the same printer and frame as the page.
    RoomPage(Printer &printer, ReportFrame &frame) : m_printer(printer), m_frame(frame), m_columns(printer, frame) {}

    // Each section starts where the one before it stopped on the page, so this order is the order
    // in which they print.
    void print(const model::Room &room, const model::Job &job, const StructureTotals &totals)
    {
        inputs(room);
        temperatures(room);
        conditions(room);
        gains(room);
        losses(room);
        structure(job, totals);
    }

    // `PrintLoadDetail` calls this before `print`, so the room heading stands above the inputs.
    void heading(int roomNumber, int rooms, const model::Room &room)
    {
        font(8, false);
        m_frame.printCentred(roomOfRooms(roomNumber, rooms));
        m_printer.print(QString());
        font(10, true);
        m_frame.printCentred(QStringLiteral("Room Specifications: ") + room.name);
    }

private:
    void font(double size, bool bold)
    {
        m_printer.setFontSize(size);
        m_printer.setBold(bold);
    }

    void inputs(const model::Room &room)
    {
        font(8, false);
        for (const InputRow &row : InputRows) {
            m_columns.at(InputPlaces[0].label, QString::fromLatin1(row.left));
            // `storedOrNoValue` replaces a value that is missing with its no-value text.
            m_columns.at(InputPlaces[0].value, storedOrNoValue(typedValue(room, row.leftValue)));
            if (row.middle) {
                m_columns.at(InputPlaces[1].label, QString::fromLatin1(row.middle));
                m_columns.at(InputPlaces[1].value, storedOrNoValue(typedValue(room, row.middleValue)));
            }
            m_columns.at(InputPlaces[2].label, QString::fromLatin1(row.right));
            // The right value ends the line, whether or not a middle pair was printed.
            m_columns.last(InputPlaces[2].value, storedOrNoValue(typedValue(room, row.rightValue)));
        }
        // Each section ends with an empty line that separates it from the next heading.
        m_printer.print(QString());
    }

    void temperatures(const model::Room &room)
    {
        font(10, true);
        m_frame.printCentred(QStringLiteral("Indoor/Outdoor Design Temperatures (degrees Farenheit)"));
        font(8, true);
        m_columns.at(1080, QStringLiteral("Summer:"));
        m_columns.last(5760, QStringLiteral("Winter:"));
        // Only the Summer and Winter headings are bold; the temperature rows print plain.
        m_printer.setBold(false);
        for (const auto &row : TemperatureRows)
            pairRow(m_columns, room, row, typedValue);

        m_printer.print(QString());
        // The line built by `applicableTemperatures` is centred under the temperature rows.
        m_frame.printCentred(applicableTemperatures(room));
    }

    void conditions(const model::Room &room)
    {
        font(10, true);
        m_printer.print(QString());
        // A quarter of what the sheet leaves beside the heading, not a half.
        const QString heading = QStringLiteral("Design Conditions");
        m_printer.setCurrentX((m_printer.pageWidth() - m_printer.textWidth(heading)) / 4);
        // `printOnLine` keeps the line open, so the U-factor heading placed by `last` at 6300 ends
        // that same line.
        m_printer.printOnLine(heading);
        m_columns.last(6300, QStringLiteral("Insulation Values (U-Factors)"));
        font(8, false);
        for (const auto &row : ConditionRows)
            pairRow(m_columns, room, row, typedValue);
        m_printer.print(QString());
    }

    void gains(const model::Room &room)
    {
        font(10, true);
        m_frame.printCentred(QStringLiteral("Calculated Room Results - Summer Heat Gains"));
        font(8, false);
        for (const auto &row : GainRows) {
            // Compares addresses, so only the final table row takes the bold path below.
            if (&row != &GainRows[std::size(GainRows) - 1]) {
                pairRow(m_columns, room, row, calculatedValue);
                continue;
            }
            // The cooling load stands out: bold from its label on, through the empty line after.
            m_columns.at(Pairs.leftLabel, QString::fromLatin1(row.left));
            m_columns.at(Pairs.leftValue, calculatedValue(room, row.leftValue));
            // Bold starts after the left value, so the transmission gain prints plain and the
            // cooling load bold. It is not cleared here; `losses` resets it when it sets its
            // fonts.
            m_printer.setBold(true);
            m_columns.at(Pairs.rightLabel, QString::fromLatin1(row.right));
            m_columns.last(Pairs.rightValue, calculatedValue(room, row.rightValue));
        }
        m_printer.print(QString());
    }

    void losses(const model::Room &room)
    {
        font(10, true);
        m_frame.printCentred(QStringLiteral("Calculated Room Results - Winter Heat Losses"));
        font(8, false);
        // The first two loss rows stay plain from `font(8, false)`, and only the row without a
        // left pair turns bold.
        for (const auto &row : LossRows) {
            // The heating load, alone on its row, in bold.
            if (!row.left)
                m_printer.setBold(true);
            pairRow(m_columns, room, row, calculatedValue);
        }
        // Cleared after the heating load so that the empty line prints plain.
        m_printer.setBold(false);
        m_printer.print(QString());
    }

    void structure(const model::Job &job, const StructureTotals &totals)
    {
        font(10, true);
        m_frame.printCentred(QStringLiteral("Calculated Totals for Entire Structure"));
        font(8, false);
        // Every structure row has both pairs, so both flags are always true.
        const auto row = [this](const char *left, const QString &leftValue, const char *right,
                                const QString &rightValue) {
            pairRow(m_columns, Pairs, QString::fromLatin1(left), leftValue, QString::fromLatin1(right),
                    rightValue, true, true);
        };
        const model::TotalValues &kept = totals.kept;
        // Area and sensible gain are the per-room sums, while loss, gain and hydronic heat come
        // from the kept totals.
        row("Size of Structure (Sq. Ft.):", num::printNumber(totals.area), "Total Sensible Heat Gain (BTUH):",
            num::printNumber(totals.sensibleGain));
        // Loss is shown with up to one decimal and hydronic heat with up to two, through patterns,
        // unlike the whole-number gains.
        row("Total Heat Loss (BTUH):", printedOrNoValue(throughPattern(singleOf(kept.loss), QStringLiteral("######0.#"))),
            "Total Cooling Gain (BTUH):", calculatedNumber(singleOf(kept.gain)));
        row("Total Hydronic Heat (Linear Ft.):",
            printedOrNoValue(throughPattern(singleOf(kept.hydronic), QStringLiteral("######0.##"))),
            "Total Cooling Requirement (Tons):", tonsText(kept.tons, model::keptTotals(job).tons));
        row("Total Latent Heat Gain (BTUH):", num::printNumber(totals.latentGain), "Total Cooling CFM:",
            calculatedNumber(singleOf(allRoomsAirFlow(job))));
    }

    // Held by reference, so the printer and frame must outlive the page; each page lives only
    // inside one callback.
    Printer &m_printer;
    ReportFrame &m_frame;
    ReportColumns m_columns;
};

} // namespace

void PrintLoadDetail(ReportContext &context)
{
    const model::Job &job = context.job;
    // The structure's totals are summed over the printed rooms once, for the first page.
    std::optional<StructureTotals> totals;
    printRoomPages(context, QStringLiteral("Heat Load Detail Report for "), QStringLiteral("LoadDetail"),
                   [&](ReportFrame &frame, int roomNumber, int rooms) {
                       if (!totals)
                           totals = structureTotals(context, rooms);
                       // A fresh page object for each room, writing through the printer that
                       // belongs to the frame.
                       RoomPage page(frame.printer(), frame);
                       page.heading(roomNumber, rooms, job.room(roomNumber));
                       page.print(job.room(roomNumber), job, *totals);
                   });
}

} // namespace hk::reports
