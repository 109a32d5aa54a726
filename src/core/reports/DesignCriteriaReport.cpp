/*
 * Prints the design criteria page from a copy of the job's conditions. Temperature rows pair each
 * summer value with its winter one, and condition rows pair a design condition with a U-factor;
 * each value is read through a member pointer held in the row tables. The CFM per ton in the copy
 * is replaced by the one the sized rooms share. The supply and return duct size bands from the
 * company settings follow, and four fixed lines close the page at a set height before the footer.
 */
#include "reports/DesignCriteriaReport.h"

#include "engine/SizeDucts.h"
#include "platform/printing/Printer.h"
#include "reports/DuctSizeBands.h"
#include "reports/ReportColumns.h"
#include "reports/ReportFrame.h"
#include "shared/NumberText.h"

namespace hk::reports {

namespace {

// A design value: the member of the job's conditions that holds it.
using DesignValue = QString JobConditions::*;
// Gives a pointer to the named member, so each row names its values and criteriaRows reads them
// from whichever conditions it is given. The macro is undefined again after the tables.
#define HK_DESIGN_VALUE(name) &JobConditions::name

// One printed line: a label with the value it names, then optionally a second pair further right.
struct CriteriaRow {
    const char *left;
    DesignValue leftValue;
    const char *right; // nullptr: a condition alone
    DesignValue rightValue;
};

// Each row's left pair falls under the Summer heading and its right pair under Winter; the labels
// print as they stand.
const CriteriaRow TemperatureRows[] = {
    {"Inside (Thermostat setting) : ", HK_DESIGN_VALUE(TI), "Inside (Thermostat setting) : ", HK_DESIGN_VALUE(IW)},
    {"Outside (Above ground): ", HK_DESIGN_VALUE(TM), "Outside (Above ground : ", HK_DESIGN_VALUE(AW)},
    {"Outside (Below ground): ", HK_DESIGN_VALUE(TMB), "Outside (Below ground) : ", HK_DESIGN_VALUE(AWB)},
    {"Unconditioned Space : ", HK_DESIGN_VALUE(TN), "Unconditioned Space : ", HK_DESIGN_VALUE(A2W)},
    {"Above Ceiling (Attic/Crawl Space) : ", HK_DESIGN_VALUE(TR), "Above Ceiling (Attic/Crawl Space) : ",
     HK_DESIGN_VALUE(RW)},
    {"Concrete Slab (Ground temperature) : ", HK_DESIGN_VALUE(TF), "Concrete Salb (Ground temperature) : ",
     HK_DESIGN_VALUE(FW)},
    {"Unconditioned Basement : ", HK_DESIGN_VALUE(TF2), "Unconditioned Basement : ", HK_DESIGN_VALUE(FW2)},
    {"Below Floor Crawl Space : ", HK_DESIGN_VALUE(TF4), "Below Floor Crawl Space : ", HK_DESIGN_VALUE(FW4)},
};

// The first nine rows pair a design condition with a U-factor. The last three have no right pair
// and end the line after their value.
const CriteriaRow ConditionRows[] = {
    {"Occupant Sensible Load (BTUH per person) :", HK_DESIGN_VALUE(FS), "Exposed Walls (Above Ground) :",
     HK_DESIGN_VALUE(U1)},
    {"Occupant Latent Load (BTUH per person) :", HK_DESIGN_VALUE(FL), "Exposed Walls (Below Ground) :",
     HK_DESIGN_VALUE(U1B)},
    {"Duct Insulation Factor :", HK_DESIGN_VALUE(FI), "Partitions :", HK_DESIGN_VALUE(U2)},
    {"Duct Temperature Difference (Summer) :", HK_DESIGN_VALUE(DSF), "Roof/Ceiling :", HK_DESIGN_VALUE(UR)},
    {"Duct Temperature Difference (Winter) :", HK_DESIGN_VALUE(DW), "Floor (Above basement) :", HK_DESIGN_VALUE(UF)},
    {"Space Humidity Difference Inside/Outside (Summer) :", HK_DESIGN_VALUE(HS), "Floor (Concrete slab) :",
     HK_DESIGN_VALUE(UFB)},
    {"Space Humidity Difference Inside/Outside (Winter) :", HK_DESIGN_VALUE(HW),
     "Floor (Between conditioned spaces) :", HK_DESIGN_VALUE(UFC)},
    {"Fresh Air Per Person (CFM) :", HK_DESIGN_VALUE(CMP), "Doors :", HK_DESIGN_VALUE(UD)},
    {"Air Change Factor (Air change per hour) :", HK_DESIGN_VALUE(ACF), "Windows :", HK_DESIGN_VALUE(UG)},
    {"Space Shading Factor :", HK_DESIGN_VALUE(SF), nullptr, nullptr},
    {"Air Handler Design Cooling (CFM per ton) :", HK_DESIGN_VALUE(HCFM), nullptr, nullptr},
    {"Hydronic Heat (BTUH per linear ft :", HK_DESIGN_VALUE(HYDR), nullptr, nullptr},
};
#undef HK_DESIGN_VALUE

// Where a row's pairs stand.
constexpr double LeftLabel = 720;
constexpr double LeftValue = 4680;
constexpr double RightLabel = 6050;
constexpr double RightValue = 9720;

// The size tables: band label, duct and grille.
constexpr double BandLabel = 2800;
constexpr double BandDuct = 4500;
constexpr double BandGrille = 6660;

// The closing lines start at this height however far the tables reached, so they stand in the same
// place on every page.
constexpr double ClosingLinesY = 13320;
const char *const ClosingLines[] = {
    "These are the current default system design conditions. These values can be adjusted by the user on a global",
    "or room-by-room basis. To review the actual values for a specified room, print the Detailed Load Analysis "
    "Report.",
    "It is not uncommon, particularly in complex or multi-story structures, for temperatures, U-factors, and other "
    "design",
    "conditions to vary between floors and or rooms.",
};

// columns.at places text and keeps the line open; columns.last places text and ends the line. A
// row without a right pair therefore ends at its left value, and printed.*row.leftValue reads the
// member the row names.
void criteriaRows(ReportColumns &columns, const CriteriaRow *rows, size_t count, const JobConditions &printed)
{
    for (size_t i = 0; i < count; ++i) {
        const CriteriaRow &row = rows[i];
        columns.at(LeftLabel, QString::fromLatin1(row.left));
        if (!row.right) {
            columns.last(LeftValue, printed.*row.leftValue);
            continue;
        }
        columns.at(LeftValue, printed.*row.leftValue);
        columns.at(RightLabel, QString::fromLatin1(row.right));
        columns.last(RightValue, printed.*row.rightValue);
    }
}

void bandHeadings(Printer &printer, ReportColumns &columns, const QString &ducts, const QString &grilles)
{
    printer.setFontSize(8);
    printer.setBold(true);
    columns.at(BandDuct, ducts);
    columns.last(BandGrille, grilles);
    printer.setBold(false);
}

void band(ReportColumns &columns, const QString &label, const BandSizes &sizes)
{
    columns.at(BandLabel, label);
    columns.at(BandDuct, sizes.duct);
    columns.last(BandGrille, sizes.grille);
}

// The CFM per ton the job's rooms are sized with, where the sized rooms share one other than the
// design's (an adjusted system size): "350 (adjusted from 400)"; otherwise the design's as saved.
QString sizedCfmPerTon(const model::Job &job, const QString &design)
{
    // Holds the CFM per ton of the first sized room read; each later sized room must match it.
    std::optional<std::int16_t> shared;
    // Slots are read from 1, and the walk stops at the first slot whose name is blank, so rooms
    // after a gap are not looked at.
    for (int slot = 1; slot <= model::Job::MaxRooms && !job.room(slot).name.trimmed().isEmpty(); ++slot) {
        const model::Room &room = job.room(slot);
        // Empty slots and rooms with no duct results do not count.
        if (room.isEmptySlot() || !room.ducts)
            continue;
        QString unread;
        const std::optional<std::int16_t> perTon = engine::roomCfmPerTon(room, unread);
        // A room whose value cannot be read, or two rooms that disagree, leave the design's value
        // as saved.
        if (!perTon || (shared && *shared != *perTon))
            return design;
        shared = perTon;
    }
    // No sized room, a shared 0, or a shared value equal to the number the design text begins with
    // also keep the design's value. Design "400" with every sized room at 350 gives "350 (adjusted
    // from 400)"; with every room at 400 it gives just "400".
    if (!shared || *shared == 0 || *shared == num::leadingNumber(design))
        return design;
    return QStringLiteral("%1 (adjusted from %2)").arg(QString::number(*shared), design);
}

} // namespace

void PrintDesignCriteria(ReportContext &context)
{
    // The chosen job's values as the job store reads it, as opening the job gives them (the
    // U-factors its record lacks from the defaults among them); from inside the job the open
    // job's, saved or not. A chosen job whose rooms could not be read prints its record's values.
    if (!context.saved && context.fromJobList) {
        // A job picked from the list without a saved record prints nothing but the notice.
        context.told << noDataToPrint();
        return;
    }
    const bool readWhole = context.jobRead.numbered && !context.jobRead.failure;
    // From the job list, the saved record's conditions are used unless the job was read whole
    // (numbered, without a failure); otherwise the job in hand is used. printed is a copy, so
    // rewriting HCFM leaves the job untouched.
    JobConditions printed = context.fromJobList && !readWhole ? context.saved->conditions : context.job.conditions;
    printed.HCFM = sizedCfmPerTon(context.job, printed.HCFM);

    Printer &printer = context.printer;
    ReportFrame frame(printer, context.settings.topMargin);
    ReportColumns columns(printer, frame);
    frame.letterhead(context.settings.company);
    frame.title(QStringLiteral("Project Default Calculation Values for "), titleCustomerName(context));

    printer.setFontSize(10);
    // An empty print gives a blank line.
    printer.print(QString());
    frame.printCentred(QStringLiteral("Indoor/Outdoor Design Temperatures (Degrees Farenheit)"));
    printer.setFontSize(8);
    // Column headings above the summer and the winter values.
    columns.at(1820, QStringLiteral("Summer"));
    columns.last(7740, QStringLiteral("Winter"));
    printer.setBold(false);
    criteriaRows(columns, TemperatureRows, std::size(TemperatureRows), printed);
    printer.print(QString());

    printer.setFontSize(10);
    printer.setBold(true);
    // Headings over the condition half and the U-factor half; the rows below them print at 8
    // points, regular.
    columns.at(1800, QStringLiteral("Design Conditions"));
    columns.last(6640, QStringLiteral("Insulation Values (U-Factors)"));
    printer.setFontSize(8);
    printer.setBold(false);
    criteriaRows(columns, ConditionRows, std::size(ConditionRows), printed);
    printer.print(QString());

    printer.setFontSize(10);
    printer.setBold(true);
    frame.printCentred(QStringLiteral("Duct and Grill Sizing"));
    bandHeadings(printer, columns, QStringLiteral("Supply Ducts"), QStringLiteral("Supply Grills"));
    // Bands are numbered from 1; each prints its label with its duct and grille size from the
    // company's tables.
    for (int n = 1; n <= DuctSizeTables::SupplyBands; ++n)
        band(columns, supplyBandLabel(n), supplySizes(context.settings.ductSizes, n));
    bandHeadings(printer, columns, QStringLiteral("Return Ducts"), QStringLiteral("Return Grills"));
    for (int n = 1; n <= DuctSizeTables::ReturnBands; ++n)
        band(columns, returnBandLabel(n), returnSizes(context.settings.ductSizes, n));

    printer.setCurrentY(ClosingLinesY);
    for (const char *line : ClosingLines)
        frame.printCentred(QString::fromLatin1(line));
    frame.footer(context.today);
    printer.endDoc();
}

} // namespace hk::reports
