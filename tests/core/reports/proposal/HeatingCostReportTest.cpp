// The heating operating cost report: the factors and the thirteen rows of every worked case, from
// the heating cost worksheet, from the job list (the heat loss the chosen job's costs were saved
// with, or its room table's total when it kept none)
// and from another worksheet (the job in memory); "--" where a cost would divide by zero; no
// window opened and no job value changed by printing.

#include "CostReportCases.h"
#include "reports/WorkedJob.h"
#include "ProposalReportFixture.h"

#include "reports/proposal/HeatingCostReport.h"
#include "support/ErrorNumber.h"

#include <QGuiApplication>

using namespace hk;
using namespace hk::reports;
using namespace hk::test;

namespace {

// The factors under the title's 12 pt line: an empty 10 pt line, "Cost Analysis Factors", an
// empty line; seven 8 pt lines; an empty 8 pt and an empty 10 pt line; the column heads.
constexpr double FactorsHeadY = TitleY + Line12 + Line10;
constexpr double FactorsY = TitleY + Line12 + 3 * Line10;
constexpr double HeadsY = FactorsY + 8 * Line8 + Line10;

const char *const Singles[] = {"ELECCOST", "NGASCOST", "LPGASCOST", "FUELOILCOST", "NGASEFF", "LPGASEFF",
                               "FUELOILEFF", "HEATPUMPCOP", "NGOUTPUT", "LPOUTPUT", "OILOUTPUT"};

class HeatingReportTest : public ProposalReportTest, public ::testing::WithParamInterface<HeatingReportCase> {
protected:
    HeatingReportTest() { setNote(QStringLiteral("HeatNote"), FieldValue(QStringLiteral("Heating costs vary."))); }

    // The open job holding the case's prices, temperatures and degree days.
    void openJobOf(const HeatingReportCase &c)
    {
        JobConditions &open = openJob.conditions;
        float *members[] = {&open.ELECCOST, &open.NGASCOST,   &open.LPGASCOST,   &open.FUELOILCOST,
                            &open.NGASEFF,  &open.LPGASEFF,   &open.FUELOILEFF,  &open.HEATPUMPCOP,
                            &open.NGOUTPUT, &open.LPOUTPUT,   &open.OILOUTPUT};
        for (std::size_t i = 0; i < c.singles.size(); ++i)
            *members[i] = c.singles[i];
        open.AW = QString::fromUtf8(c.AW);
        open.IW = QString::fromUtf8(c.IW);
        open.DEGREEDAYS = num::toSingle(num::startingNumber(c.degreeDays));
    }
    // The case as job 25's saved record, and its room table holding the job's total heat loss.
    JobRecord saveJob(const HeatingReportCase &c, const Fields &kept = {})
    {
        Fields fields = kept;
        fields.insert({{QStringLiteral("JobNumber"), FieldValue(25)},
                      {QStringLiteral("CustomerName"), FieldValue(QStringLiteral("Jones"))},
                      {QStringLiteral("AW"), FieldValue(QString::fromUtf8(c.AW))},
                      {QStringLiteral("IW"), FieldValue(QString::fromUtf8(c.IW))},
                      {QStringLiteral("DEGREEDAYS"), FieldValue(num::startingNumber(c.degreeDays))}});
        for (std::size_t i = 0; i < c.singles.size(); ++i)
            fields.insert(QLatin1StringView(Singles[i]), FieldValue(c.singles[i]));
        job.addJob(25, fields);
        job.addRooms(25, {roomRow(1, QStringLiteral("Den"), {{QStringLiteral("GTHL"), FieldValue(c.heatLoss)}}),
                              roomRow(2, QStringLiteral("Hall"), {{QStringLiteral("GTHL"), FieldValue(c.heatLoss)}})});
        return jobRecord(fields);
    }

    // Every text of the report's body for the case, under the title for `customer`.
    void expectReport(const HeatingReportCase &c, const QString &customer)
    {
        const QString title = QStringLiteral("Heating Operating Costs for ") + customer;
        expectRow(TitleY, {{title, centredX(title, 12, true), 12, true}});
        const QString factors = QStringLiteral("Cost Analysis Factors");
        expectRow(FactorsHeadY, {{factors, centredX(factors, 10, true), 10, true}});

        const char *const labels[7][2] = {
            {"Total Heat Loss for Building (BTUH) : ", "L.P. Gas Energy Content (BTUH) : "},
            {"Heating Season Length (Degree Days) : ", "Natural Gas Cost (Per Therm or C.C.F.) : "},
            {"Outside Winter Design Temperature (F.) : ", "Natural Gas Appliance Efficiency (%) : "},
            {"Electric Cost per K.W.H. : ", "Natural Gas Energy Content (BTUH) : "},
            {"Heat Pump Efficiency (C.O.P.) : ", "Fuel Oil Cost Per Gallon : "},
            {"L.P. Gas Cost Per Gallon : ", "Fuel Oil Appliance Efficiency (%) : "},
            {"L.P. Gas Appliance Efficiency (%) : ", "Fuel Oil Energy Content (BTUH) : "},
        };
        // Prices: a "$" at the value's place and the price right after it.
        const bool money[7][2] = {{false, false}, {false, true}, {false, false}, {true, false},
                                  {false, true},  {true, false}, {false, false}};
        for (int line = 0; line < 7; ++line) {
            QList<Cell> cells;
            for (int side = 0; side < 2; ++side) {
                const double labelX = side == 0 ? 2340 : 6480;
                const double valueX = side == 0 ? 5400 : 9560;
                const QString value = QString::fromUtf8(c.factors[static_cast<std::size_t>(2 * line + side)]);
                cells.append({QString::fromUtf8(labels[line][side]), labelX, 8, false});
                if (money[line][side]) {
                    cells.append({QStringLiteral("$"), valueX, 8, false});
                    cells.append({value, after(valueX, QStringLiteral("$"), 8, false), 8, false});
                } else {
                    cells.append({value, valueX, 8, false});
                }
            }
            expectRow(FactorsY + line * Line8, cells);
        }

        expectRow(HeadsY, {{QStringLiteral("Thermostat"), 1485, 10, true},
                           {QStringLiteral("Natural Gas"), 3105, 10, true},
                           {QStringLiteral("Electric Heat"), 4725, 10, true},
                           {QStringLiteral("L.P. Gas"), 6705, 10, true},
                           {QStringLiteral("Heat Pump"), 8325, 10, true},
                           {QStringLiteral("Fuel Oil"), 10125, 10, true}});
        double y = HeadsY + Line10;
        double previousLine = Line10; // the empty line before a row is in the font in force
        for (std::size_t k = 0; k < 13; ++k) {
            y += previousLine + 90;
            const bool inside = c.highlighted[k];
            const double size = inside ? 12 : 10;
            QList<Cell> cells{{QString::number(80 - int(k)), 1935, size, inside}};
            const double xs[5] = {3285, 4905, 6705, 8505, 10125};
            for (std::size_t col = 0; col < 5; ++col)
                cells.append({QString::fromUtf8(c.cells[k][col]), xs[col], size, inside});
            expectRow(y, cells);
            previousLine = inside ? Line12 : Line10;
            y += previousLine;
        }
        expectFoot(QStringLiteral("Heating costs vary."), 12690);
        EXPECT_TRUE(lines().isEmpty());
    }
};

TEST_P(HeatingReportTest, FromTheHeatingWorksheetItsHeatLossAndDegreeDaysAsTheyStand)
{
    const HeatingReportCase &c = GetParam();
    openJobOf(c);
    openJob.conditions.HEATBTUH = TypedNumber(QStringLiteral("1"));
    openJob.rooms[1].GTHL = QStringLiteral("2");
    printInJob(PrintHeatingCost, QStringLiteral("LHeat"), nullptr,
               heatingSheet({.heatLoss = QString::fromUtf8(c.heatLoss),
                             .degreeDays = QString::fromUtf8(c.degreeDays),
                             .elecCost = QStringLiteral("9.99")})); // prices come from the job
    expectReport(c, QStringLiteral("Smith"));
}

TEST_P(HeatingReportTest, FromTheJobListTheChosenJobsRecordAndRoomTable)
{
    const HeatingReportCase &c = GetParam();
    const JobRecord record = saveJob(c);
    openJob.conditions.ELECCOST = 9.99f; // the open job's values stay out
    openJob.rooms[1].GTHL = QStringLiteral("2");
    printFromJobList(PrintHeatingCost, &record);
    expectReport(c, QStringLiteral("Jones"));
    EXPECT_TRUE(job.dialogs->shown().isEmpty());
}

TEST_P(HeatingReportTest, FromAnotherWorksheetTheJobInMemory)
{
    const HeatingReportCase &c = GetParam();
    openJobOf(c);
    // The heat loss the job's heating costs were worked out from, not the room loads' total.
    openJob.conditions.HEATBTUH = TypedNumber(QString::fromUtf8(c.heatLoss));
    openJob.rooms[1].GTHL = QStringLiteral("36,000");
    const JobRecord other = jobRecord({{QStringLiteral("ELECCOST"), FieldValue(9.99)}});
    printInJob(PrintHeatingCost, QStringLiteral("LCool"), &other);
    expectReport(c, QStringLiteral("Smith"));
}

INSTANTIATE_TEST_SUITE_P(WorkedCases, HeatingReportTest, ::testing::ValuesIn(HeatingReportCases));

class HeatingReportMends : public HeatingReportTest {};

TEST_F(HeatingReportMends, FromAnotherWorksheetWithoutAKeptHeatLossTheRoomLoadsTotal)
{
    const HeatingReportCase &worked = HeatingReportCases[0];
    openJobOf(worked);
    for (const char *kept : {"", "0", "-5"}) {
        openJob.conditions.HEATBTUH = TypedNumber(QString::fromUtf8(kept));
        setRoomMembers(openJob.rooms[1], {{"S", "Den"}, {"QW", "50000"}});
        writeWhole(openJob.rooms[1]);
        printInJob(PrintHeatingCost, QStringLiteral("LBid"), nullptr);
        EXPECT_EQ(textAt(FactorsY, 1), QStringLiteral(" 50000 ")) << kept;
        EXPECT_EQ(textAt(HeadsY + 2 * Line10 + 90, 1), QStringLiteral("$1250.00")) << kept;
        printer = RecordingPrinter(12240);
    }
}

// A kept heat loss is read as the heating worksheet shows it present: by the number it starts
// with. A second point typed after it left the report at a heat loss of 0 once, every cost $0.00;
// the outside temperature of a job's record likewise ("5abc" read 0 once, the worksheet 5).
TEST_F(HeatingReportMends, AKeptHeatLossAndOutsideTemperatureAreTheNumbersTheyStartWith)
{
    const HeatingReportCase &worked = HeatingReportCases[0];
    openJobOf(worked);
    openJob.conditions.HEATBTUH = TypedNumber(QStringLiteral("50000.."));
    printInJob(PrintHeatingCost, QStringLiteral("LBid"), nullptr);
    EXPECT_EQ(textAt(FactorsY, 1), QStringLiteral(" 50000 "));
    EXPECT_EQ(textAt(HeadsY + 2 * Line10 + 90, 1), QStringLiteral("$1250.00"));

    printer = RecordingPrinter(12240);
    HeatingReportCase odd = worked;
    odd.AW = "5abc";
    const JobRecord record = saveJob(odd);
    printFromJobList(PrintHeatingCost, &record);
    EXPECT_EQ(textAt(FactorsY + 2 * Line8, 1), QStringLiteral(" 5 "));
    EXPECT_EQ(textAt(HeadsY + 2 * Line10 + 90, 1), QStringLiteral("$1250.00"));
}

TEST_F(HeatingReportMends, PrintingOpensNoWindowAndChangesNoJobValue)
{
    const HeatingReportCase &worked = HeatingReportCases[0];
    openJobOf(worked);
    openJob.conditions.HEATBTUH = TypedNumber(QStringLiteral("50000"));
    const QStringList before = conditionValues(openJob.conditions);
    const RoomRecord roomBefore = openJob.rooms[1];
    const JobRecord record = saveJob(HeatingReportCases[1]);
    printInJob(PrintHeatingCost, QStringLiteral("LPaybak"), &record);
    printFromJobList(PrintHeatingCost, &record);
    EXPECT_EQ(conditionValues(openJob.conditions), before);
    EXPECT_EQ(openJob.rooms[1].GTHL, roomBefore.GTHL);
    EXPECT_EQ(openJob.rooms[2].S, QString());
    EXPECT_TRUE(QGuiApplication::topLevelWindows().isEmpty());
    // Each printed its own job's heat loss.
    EXPECT_EQ(textList().count(QStringLiteral(" 50000 ")), 1);
    EXPECT_EQ(textList().count(QStringLiteral(" 61250.5 ")), 1);
}

TEST_F(HeatingReportMends, FromTheJobListTheJobIsTheOneTheRecordNumbers)
{
    saveJob(HeatingReportCases[0]);
    job.addJob(8, {});
    job.addRooms(8, {roomRow(1, QStringLiteral("Den"), {{QStringLiteral("GTHL"), FieldValue("12,345")}})});
    const JobRecord eight = jobRecord({{QStringLiteral("JobNumber"), FieldValue(8)}});
    printFromJobList(PrintHeatingCost, &eight);
    EXPECT_EQ(textAt(FactorsY, 1), QStringLiteral(" 12345 "));

    // A record without a number, or a job without its room table, prints nothing but says why
    // (the print run names the report and the number).
    const JobRecord unnumbered = jobRecord({{QStringLiteral("CustomerName"), FieldValue(QStringLiteral("Jones"))}});
    EXPECT_EQ(errorNumberOf([&] { printFromJobList(PrintHeatingCost, &unnumbered); }), err::NoCurrentRecord);
    EXPECT_EQ(errorNumberOf([&] { printFromJobList(PrintHeatingCost, nullptr); }), err::NoCurrentRecord);
    const JobRecord tableless = jobRecord({{QStringLiteral("JobNumber"), FieldValue(9)}});
    EXPECT_NE(errorNumberOf([&] { printFromJobList(PrintHeatingCost, &tableless); }), 0);
}

// A job chosen in the job list whose heating costs were saved before its loads changed prints
// the heat loss they were worked out from, with the note, as the cooling page does: the rooms'
// total was priced once without a word.
TEST_F(HeatingReportMends, FromTheJobListTheSavedHeatLossWithTheNoteWhenTheRoomsGiveAnother)
{
    HeatingReportCase changed = HeatingReportCases[0];
    changed.heatLoss = "60000"; // what the rooms give now
    const JobRecord record = saveJob(changed, {{QStringLiteral("HEATBTUH"), FieldValue(QStringLiteral("50000"))}});
    printFromJobList(PrintHeatingCost, &record);
    EXPECT_EQ(textAt(FactorsY, 1), QStringLiteral(" 50000 "));
    EXPECT_EQ(textAt(HeadsY + 2 * Line10 + 90, 1), QStringLiteral("$1250.00"));
    EXPECT_TRUE(textList().join(QLatin1Char(' ')).contains(
        QStringLiteral("These costs were worked out for a total heat loss of 50,000 BTUH; the rooms of this job now "
                       "give 60,000 BTUH.")))
        << textList().join(QLatin1Char('|')).toStdString();
}

} // namespace

namespace {

class LoadsChangedNote : public HeatingReportTest {};

// A cost page priced on another load than the job's rooms now give says so under its table, clear
// of the disclaimer; priced on theirs, or with no room load at all, it says nothing of it.
TEST_F(LoadsChangedNote, ACostPagePricedOnOtherLoadsThanTheRoomsGiveSaysSo)
{
    const HeatingReportCase &worked = HeatingReportCases[0];
    openJobOf(worked);
    setRoomMembers(openJob.rooms[1], {{"S", "Den"}, {"QW", "52000"}, {"T", "1.5"}});
    writeWhole(openJob.rooms[1]);
    const QString note = QStringLiteral("These costs were worked out for a total heat loss of 50,000 BTUH; the rooms "
                                        "of this job now give 52,000 BTUH. Calculate the heating costs again to price "
                                        "the rooms as they are.");
    const auto printedNote = [this]() {
        QStringList lines;
        bool in = false;
        for (const PrintOperation &op : texts()) {
            in = in || op.text.startsWith(QLatin1String("These costs were worked out"));
            if (in && op.text == QLatin1String("Disclaimer"))
                break;
            if (in) {
                EXPECT_LT(op.y + Line8, 12690.0) << "clear of the disclaimer: " << op.text.toStdString();
                EXPECT_TRUE(op.font.bold);
                lines << op.text;
            }
        }
        return lines.join(QLatin1Char(' '));
    };
    for (const char *kept : {"50000", "50,000"}) {
        SCOPED_TRACE(kept);
        openJob.conditions.HEATBTUH = TypedNumber(QString::fromUtf8(kept));
        printer = RecordingPrinter(12240);
        printInJob(PrintHeatingCost, QStringLiteral("LBid"), nullptr);
        EXPECT_EQ(printedNote(), note);
        expectNoTextOverprinted();
    }
    // The heating worksheet's own box, priced on what the rooms give: no note.
    printer = RecordingPrinter(12240);
    openJob.conditions.HEATBTUH = TypedNumber(QStringLiteral("52000"));
    printInJob(PrintHeatingCost, QStringLiteral("LBid"), nullptr);
    EXPECT_EQ(printedNote(), QString());
}

} // namespace
