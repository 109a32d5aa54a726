/*
 * Prints one page per room: a heading, the room's inputs, design temperatures and conditions,
 * summer gains, winter losses, and totals for the whole structure. Constant tables drive most
 * rows: each pairs a label text with a pointer to a string member of RoomRecord. pairRow places
 * each label and value at fixed x positions through ReportColumns, and a `last` call ends the
 * printed line. The structure totals are worked out once, on the first page, and kept for every
 * later page. Job-wide values come from the room in slot 1.
 */
#include "reports/LoadDetailReport.h"

#include "engine/StructureTotals.h"
#include "platform/Printer.h"
#include "reports/ReportColumns.h"
#include "reports/ReportFrame.h"
#include "reports/ReportNumbers.h"
#include "reports/RoomPages.h"
#include "shared/NumberText.h"

#include <optional>

namespace hk::reports {

namespace {

using Member = QString RoomRecord::*;

// Section C, the room's inputs: three label and value pairs a row.
struct InputRow {
    // Each label goes with the member pointer that follows it. The left and right pairs are
    // present in every row; only the middle pair can be absent.
    const char *left;
    Member leftValue;
    const char *middle; // nullptr: no middle pair
    Member middleValue;
    const char *right;
    Member rightValue;
};

// Seven rows. The last row has a null middle label, so inputs() leaves that row's middle columns
// empty.
constexpr InputRow InputRows[] = {
    {"Room Length (Ft.) : ", &RoomRecord::A, "Sq. Ft windows facing NE & NW: ", &RoomRecord::WN,
     "Watts Incandescent Light:", &RoomRecord::LW},
    {"Room Width (Ft.) : ", &RoomRecord::B, "Sq. Ft windows facing South: ", &RoomRecord::WS,
     "Watts Flourescent Light:", &RoomRecord::LF},
    {"Room Height (Ft.) : ", &RoomRecord::H, "Sq. Ft windows facing SE & SW: ", &RoomRecord::WW,
     "Duct Length from A/H to room:", &RoomRecord::DL},
    {"Exposed Wall Length (Ft.) : ", &RoomRecord::L1, "Number of Exterior Doors:", &RoomRecord::ND,
     "Number of Large Electric Motors:", &RoomRecord::NM},
    {"Wall against unconditioned room (Ft.) : ", &RoomRecord::L2, "Sq. Ft. Exterior Doors:", &RoomRecord::ED,
     "Average Electric Motor Horsepower:", &RoomRecord::HP},
    {"Sq. Ft windows facing North: ", &RoomRecord::W, "Number of People in Room:", &RoomRecord::NP,
     "BTUH Appliance Sensible Heat:", &RoomRecord::ASF},
    {"Sq. Ft windows facing E & W: ", &RoomRecord::WE, nullptr, nullptr, "BTUH Appliance Latent Heat:",
     &RoomRecord::AL},
};

// Sections D to H: two label and value pairs a row; a pair may be missing.
struct PairRow {
    const char *left; // nullptr: no left pair
    Member leftValue;
    const char *right; // nullptr: no right pair
    Member rightValue;
};

// The left column holds the summer values and the right column the winter ones. temperatures()
// prints both as they are stored.
constexpr PairRow TemperatureRows[] = {
    {"Inside (Thermostat setting) : ", &RoomRecord::TI, "Inside (Thermostat setting) : ", &RoomRecord::IW},
    {"Outside (Above ground): ", &RoomRecord::TM, "Outside (Above ground : ", &RoomRecord::AW},
    {"Outside (Below ground): ", &RoomRecord::TMB, "Outside (Below ground) : ", &RoomRecord::AWB},
    {"Unconditioned Space : ", &RoomRecord::TN, "Unconditioned Space : ", &RoomRecord::A2W},
    {"Above Ceiling (Attic/Crawl Space) : ", &RoomRecord::TR, "Above Ceiling (Attic/Crawl Space) : ",
     &RoomRecord::RW},
    {"Concrete Slab (Ground temperature) : ", &RoomRecord::TF, "Concrete Slab (Ground temperature) : ",
     &RoomRecord::FW},
    {"Unconditioned Basement : ", &RoomRecord::TF2, "Unconditioned Basement : ", &RoomRecord::FW2},
    {"Below Floor Crawl Space : ", &RoomRecord::TF4, "Below Floor Crawl Space : ", &RoomRecord::FW4},
};

// The last three rows have no right pair, so pairRow ends each of those lines at the left value.
constexpr PairRow ConditionRows[] = {
    {"Occupant Sensible Load (BTUH per person) :", &RoomRecord::FS, "Exposed Walls (Above Ground) :",
     &RoomRecord::U1},
    {"Occupant Latent Load (BTUH per person) :", &RoomRecord::FL, "Exposed Walls (Below Ground) :",
     &RoomRecord::U1B},
    {"Duct Insulation Factor :", &RoomRecord::FI, "Partitions :", &RoomRecord::U2},
    {"Duct Temperature Difference (Summer) :", &RoomRecord::DSF, "Roof/Ceiling :", &RoomRecord::UR},
    {"Duct Temperature Difference (Winter) :", &RoomRecord::DW, "Floor (Above basement) :", &RoomRecord::UF},
    {"Humidity Difference Inside/Outside % (Summer) :", &RoomRecord::HS, "Floor (Concrete slab) :",
     &RoomRecord::UFB},
    {"Humidity Difference Inside/Outside %(Winter) :", &RoomRecord::HW, "Floor (Between conditioned spaces) :",
     &RoomRecord::UFC},
    {"Fresh Air Per Person (CFM) :", &RoomRecord::CMP, "Doors :", &RoomRecord::UD},
    {"Air Change Factor (Air change per hour) :", &RoomRecord::ACF, "Windows :", &RoomRecord::UG},
    {"Space Shading Factor :", &RoomRecord::SF, nullptr, nullptr},
    {"Air Handler Design Cooling (CFM per ton) :", &RoomRecord::HCFM, nullptr, nullptr},
    {"Hydronic Heat (BTUH per linear ft :", &RoomRecord::HYDR, nullptr, nullptr},
};

// The last row of the gains and of the losses prints its right pair in bold.
constexpr PairRow GainRows[] = {
    {"Wall Heat Gain (BTUH) :", &RoomRecord::WQ, "Appliance/Elec Motor Latent Heat Gain (BTUH) :", &RoomRecord::IL},
    {"Ceiling or Roof Heat Gain (BTUH) :", &RoomRecord::QR, "Appliance/Elec Motor Sensible Heat Gain (BTUH) :",
     &RoomRecord::ISF},
    {"Floor Heat Gain (BTUH) :", &RoomRecord::QF, "Ventilation Latent Heat Gain (BTUH) :", &RoomRecord::VL},
    {"Glass Heat Gain (BTUH) :", &RoomRecord::QG, "Ventilation Sensible Gain (BTUH) :", &RoomRecord::VS},
    {"Exterior Door & North Window Heat Gain (BTUH) :", &RoomRecord::QD, "Summer Total Latent Heat Gain:",
     &RoomRecord::BL},
    {"Solar Heat Gain (BTUH) :", &RoomRecord::QS, "Summer Total Sensible Heat Gain (BTUH) :", &RoomRecord::BS},
    {"Total Transmission Heat Gain (BTUH) :", &RoomRecord::QT, "TOTAL SUMMER COOLING LOAD (BTUH) :",
     &RoomRecord::BTU},
};

// The last row has no left pair. losses() uses that to turn bold on, and pairRow starts that line
// at the right label.
constexpr PairRow LossRows[] = {
    {"Transmission Heat Losses (BTUH) :", &RoomRecord::WTL, "Latent Ventilation Heat Losses (BTUH) :",
     &RoomRecord::L8},
    {"Sensible Ventilation Heat Losses (BTUH) :", &RoomRecord::SW, "Hydronic Heat(Linear Ft.) :",
     &RoomRecord::HHEAT},
    {nullptr, nullptr, "TOTAL WINTER HEATING LOAD (BTUH) :", &RoomRecord::QW},
};

// Where the three pairs of an input row stand.
struct InputPlace {
    // x positions, in the same units as every other position passed to ReportColumns in this file.
    double label, value;
};
// In order: the left, middle and right pairs of each input row.
constexpr InputPlace InputPlaces[] = {{720, 3510}, {4320, 6840}, {7380, 10080}};

// Where the two pairs of the rows of temperatures, conditions, results and totals stand.
struct PairPlaces {
    double leftLabel, leftValue, rightLabel, rightValue;
};
// The places used by every two-pair row on the page, including the structure totals.
constexpr PairPlaces Pairs{1080, 4680, 5760, 9360};

// A calculated value as a single, rounded to a whole number.
QString calculatedNumber(std::optional<float> value)
{
    // The float is widened to double before wholeOf rounds it. An empty optional passes through as
    // nullopt, and printedOrNoValue decides what is shown for it.
    return printedOrNoValue(value ? std::optional<double>(wholeOf(double(*value))) : std::nullopt);
}

// A calculated value: the whole text as a single, rounded to a whole number.
QString calculatedValue(const QString &text)
{
    return calculatedNumber(singleOf(text));
}

// The identity rule. It lets the stored-input tables use the same ValueRule signature as the
// calculated tables.
QString storedValue(const QString &text)
{
    return text;
}

using ValueRule = QString (*)(const QString &);

// Prints a row of two pairs at their places; the row's last value ends the line.
void pairRow(ReportColumns &columns, const PairPlaces &at, const QString &left, const QString &leftValue,
             const QString &right, const QString &rightValue, bool hasLeft, bool hasRight)
{
    // Trace: when left is present and right is missing, the left value is printed with last and
    // the line ends there. When left is missing, the line starts at the right label.
    if (hasLeft) {
        columns.at(at.leftLabel, left);
        if (!hasRight) {
            columns.last(at.leftValue, leftValue);
            return;
        }
        columns.at(at.leftValue, leftValue);
    }
    // This point is reached either after a full left pair or when the row has only a right pair.
    columns.at(at.rightLabel, right);
    columns.last(at.rightValue, rightValue);
}

void pairRow(ReportColumns &columns, const RoomRecord &room, const PairRow &row, ValueRule rule)
{
    // A member pointer is dereferenced only when its label is non-null, because every missing pair
    // in the tables carries a null member pointer.
    pairRow(columns, Pairs, QString::fromLatin1(row.left), row.left ? rule(room.*row.leftValue) : QString(),
            QString::fromLatin1(row.right), row.right ? rule(room.*row.rightValue) : QString(), row.left != nullptr,
            row.right != nullptr);
}

// The line that names the temperatures the room's parameter choices apply.
QString applicableTemperatures(const RoomRecord &room)
{
    // The line is built from up to three parts, each ending in spaces that separate it from the
    // next. A roof choice not listed here is appended as its raw text.
    QString line = QStringLiteral("Applicable Temperatures:    ");
    if (room.DefaultRoof == QLatin1String("Attic or Crawl Space Above"))
        line += QStringLiteral("Above Ceiling: Attic or Crawl Space    ");
    else if (room.DefaultRoof == QLatin1String("Conditioned Space Above"))
        line += QStringLiteral("Above Ceiling: Thermostat Setting    ");
    else
        line += room.DefaultRoof;

    // A floor choice not listed here adds nothing to the line.
    if (room.DefaultFloor == QLatin1String("Unheated Basement Below"))
        line += QStringLiteral("Below Floor: Unconditioned Basement    ");
    else if (room.DefaultFloor == QLatin1String("Conditioned Space Below"))
        line += QStringLiteral("Below Floor: Thermostat Setting   ");
    else if (room.DefaultFloor == QLatin1String("Concrete Slab Below"))
        line += QStringLiteral("Below Floor: Concrete Slab    ");
    else if (room.DefaultFloor == QLatin1String("Crawl Space Below"))
        line += QStringLiteral("Below Floor: Crawl Space    ");

    // An outside choice not listed here adds nothing, so the line may end with the spaces left by
    // an earlier part.
    if (room.DefaultOutsideTemp == QLatin1String("Exposed Walls Above Grade"))
        line += QStringLiteral("Exposed Walls: Above Ground");
    else if (room.DefaultOutsideTemp == QLatin1String("Exposed Walls Below Grade"))
        line += QStringLiteral("Exposed Walls: Below Ground");
    return line;
}

// The sums over the printed rooms, each room's value rounded to a whole number (the area after
// every room is added), and the job's structure totals as its rows keep them.
struct StructureTotals {
    double area = 0;
    double latentGain = 0;
    double sensibleGain = 0;
    engine::TotalValues kept;
};

StructureTotals structureTotals(const RoomList &rooms, int count)
{
    StructureTotals totals;
    // Rooms are numbered from 1, and count is the number of printed rooms. leadingNumber reads
    // only the number at the start of each text.
    for (int slot = 1; slot <= count; ++slot) {
        const RoomRecord &room = rooms[slot];
        totals.area = wholeOf(totals.area + num::leadingNumber(room.SQFT));
        totals.latentGain += wholeOf(num::leadingNumber(room.BL));
        totals.sensibleGain += wholeOf(num::leadingNumber(room.BS));
    }
    // These totals are read from the job's rows rather than summed here.
    totals.kept = engine::keptTotalValues(rooms);
    return totals;
}

class RoomPage {
public:
    // The column helper writes through the same printer and frame as the page itself.
    RoomPage(Printer &printer, ReportFrame &frame) : m_printer(printer), m_frame(frame), m_columns(printer, frame) {}

    // Sections print top to bottom in this fixed order. Each section sets its own font first, so
    // no section depends on the font the previous one left behind. The caller prints heading()
    // before this.
    void print(const RoomRecord &room, const RoomRecord &job, const StructureTotals &totals)
    {
        inputs(room);
        temperatures(room);
        conditions(room);
        gains(room);
        losses(room);
        structure(job, totals);
    }

    void heading(int roomNumber, int rooms, const RoomRecord &room)
    {
        font(8, false);
        m_frame.printCentred(roomOfRooms(roomNumber, rooms));
        m_printer.print(QString());
        font(10, true);
        m_frame.printCentred(QStringLiteral("Room Specifications: ") + room.S);
    }

private:
    void font(double size, bool bold)
    {
        m_printer.setFontSize(size);
        m_printer.setBold(bold);
    }

    // Left and right pairs print on every row; the right value goes through last, which ends the
    // line. storedOrNoValue decides what shows for each stored text.
    void inputs(const RoomRecord &room)
    {
        font(8, false);
        for (const InputRow &row : InputRows) {
            m_columns.at(InputPlaces[0].label, QString::fromLatin1(row.left));
            m_columns.at(InputPlaces[0].value, storedOrNoValue(room.*row.leftValue));
            if (row.middle) {
                m_columns.at(InputPlaces[1].label, QString::fromLatin1(row.middle));
                m_columns.at(InputPlaces[1].value, storedOrNoValue(room.*row.middleValue));
            }
            m_columns.at(InputPlaces[2].label, QString::fromLatin1(row.right));
            m_columns.last(InputPlaces[2].value, storedOrNoValue(room.*row.rightValue));
        }
        m_printer.print(QString());
    }

    void temperatures(const RoomRecord &room)
    {
        font(10, true);
        m_frame.printCentred(QStringLiteral("Indoor/Outdoor Design Temperatures (degrees Farenheit)"));
        font(8, true);
        // These headings stand at the same x positions as Pairs.leftLabel and Pairs.rightLabel, so
        // they line up over the summer and winter columns.
        m_columns.at(1080, QStringLiteral("Summer:"));
        m_columns.last(5760, QStringLiteral("Winter:"));
        // Only the column headings are bold; the rows below them are not.
        m_printer.setBold(false);
        for (const PairRow &row : TemperatureRows)
            pairRow(m_columns, room, row, storedValue);

        m_printer.print(QString());
        m_frame.printCentred(applicableTemperatures(room));
    }

    void conditions(const RoomRecord &room)
    {
        font(10, true);
        m_printer.print(QString());
        // A quarter of what the sheet leaves beside the heading, not a half.
        const QString heading = QStringLiteral("Design Conditions");
        // Example: with a page width of 12000 and a heading width of 2000, x is 2500, where
        // centring would give 5000.
        m_printer.setCurrentX((m_printer.pageWidth() - m_printer.textWidth(heading)) / 4);
        m_printer.printOnLine(heading);
        // Printing with last at 6300 puts the U-factor heading on the same line and ends it.
        m_columns.last(6300, QStringLiteral("Insulation Values (U-Factors)"));
        font(8, false);
        for (const PairRow &row : ConditionRows)
            pairRow(m_columns, room, row, storedValue);
        m_printer.print(QString());
    }

    void gains(const RoomRecord &room)
    {
        font(10, true);
        m_frame.printCentred(QStringLiteral("Calculated Room Results - Summer Heat Gains"));
        font(8, false);
        for (const PairRow &row : GainRows) {
            // The last row is recognised by its address in the array, not by its contents.
            if (&row != &GainRows[std::size(GainRows) - 1]) {
                pairRow(m_columns, room, row, calculatedValue);
                continue;
            }
            // The cooling load stands out: bold from its label on, through the empty line after.
            m_columns.at(Pairs.leftLabel, QString::fromLatin1(row.left));
            m_columns.at(Pairs.leftValue, calculatedValue(room.*row.leftValue));
            // Bold is turned on partway through the row and not turned off here. It lasts through
            // the empty line at the end and is reset by the first font() call in losses().
            m_printer.setBold(true);
            m_columns.at(Pairs.rightLabel, QString::fromLatin1(row.right));
            m_columns.last(Pairs.rightValue, calculatedValue(room.*row.rightValue));
        }
        m_printer.print(QString());
    }

    void losses(const RoomRecord &room)
    {
        font(10, true);
        m_frame.printCentred(QStringLiteral("Calculated Room Results - Winter Heat Losses"));
        font(8, false);
        for (const PairRow &row : LossRows) {
            // The heating load, alone on its row, in bold.
            if (!row.left)
                m_printer.setBold(true);
            pairRow(m_columns, room, row, calculatedValue);
        }
        m_printer.setBold(false);
        m_printer.print(QString());
    }

    void structure(const RoomRecord &job, const StructureTotals &totals)
    {
        font(10, true);
        m_frame.printCentred(QStringLiteral("Calculated Totals for Entire Structure"));
        font(8, false);
        // Every totals row has both pairs, with values already formatted as text.
        const auto row = [this](const char *left, const QString &leftValue, const char *right,
                                const QString &rightValue) {
            pairRow(m_columns, Pairs, QString::fromLatin1(left), leftValue, QString::fromLatin1(right),
                    rightValue, true, true);
        };
        const engine::TotalValues &kept = totals.kept;
        // Area and sensible gain are this report's own sums over the printed rooms. The other
        // figures come from the kept totals, or from the job's own fields.
        row("Size of Structure (Sq. Ft.):", num::printNumber(totals.area), "Total Sensible Heat Gain (BTUH):",
            num::printNumber(totals.sensibleGain));
        // The loss pattern allows one decimal place; the hydronic pattern below allows two.
        row("Total Heat Loss (BTUH):", printedOrNoValue(throughPattern(singleOf(kept.loss), QStringLiteral("######0.#"))),
            "Total Cooling Gain (BTUH):", calculatedNumber(singleOf(kept.gain)));
        row("Total Hydronic Heat (Linear Ft.):",
            printedOrNoValue(throughPattern(singleOf(kept.hydronic), QStringLiteral("######0.##"))),
            "Total Cooling Requirement (Tons):", tonsText(kept.tons, job.GTTONS));
        row("Total Latent Heat Gain (BTUH):", num::printNumber(totals.latentGain), "Total Cooling CFM:",
            calculatedValue(job.TOTALCFM));
    }

    Printer &m_printer;
    ReportFrame &m_frame;
    ReportColumns m_columns;
};

} // namespace

void PrintLoadDetail(ReportContext &context)
{
    // Rooms are indexed by room number. The room in slot 1 is also passed as the job for the
    // job-wide values.
    const RoomList &jobRooms = context.job.rooms;
    // The structure's totals are summed over the printed rooms once, for the first page.
    std::optional<StructureTotals> totals;
    printRoomPages(context, QStringLiteral("Heat Load Detail Report for "), QStringLiteral("LoadDetail"),
                   [&](ReportFrame &frame, int roomNumber, int rooms) {
                       // The totals are worked out on the first page only, from the room count of
                       // that call, and reused for every later page.
                       if (!totals)
                           totals = structureTotals(jobRooms, rooms);
                       // A new RoomPage per room is enough: it holds only references and a column
                       // helper built on them.
                       RoomPage page(frame.printer(), frame);
                       page.heading(roomNumber, rooms, jobRooms[roomNumber]);
                       page.print(jobRooms[roomNumber], jobRooms[1], *totals);
                   });
}

} // namespace hk::reports
