// The cooling operating cost report: the criteria and the eleven rows of every worked case, from
// the cooling cost worksheet, from the job list and from another worksheet; its leader lines and
// highlighted row; and that printing leaves the job's values as they were.

#include "CostReportCases.h"
#include "ProposalReportFixture.h"

#include "reports/proposal/CoolingCostReport.h"
#include "shared/NumberText.h"

using namespace hk;
using namespace hk::reports;
using namespace hk::test;

namespace {

// The criteria lines, the column heads and the rows stand at these heights: the title's 12 pt
// line and an empty one, the centred 8 pt line, an empty 10 pt line, the four criteria, two empty
// lines, the heads and an empty line.
constexpr double CriteriaIntroY = TitleY + 2 * Line12;
constexpr double CriteriaY = CriteriaIntroY + Line8 + Line10;
constexpr double HeadsY = CriteriaY + 6 * Line10;

class CoolingReportTest : public ProposalReportTest, public ::testing::WithParamInterface<CoolingReportCase> {
protected:
    CoolingReportTest() { setNote(QStringLiteral("CoolNote"), FieldValue(QStringLiteral("Cooling costs vary."))); }

    static TypedCostValues boxes(const CoolingReportCase &c)
    {
        return coolingSheet({.heatGain = QString::fromUtf8(c.boxes[0]),
                             .seer = QString::fromUtf8(c.boxes[1]),
                             .elecCost = QString::fromUtf8(c.boxes[3]),
                             .hours = QString::fromUtf8(c.boxes[2])});
    }
    // A value as the job holds it: the number a box begins with (a box may hold letters after
    // its number; the job never does).
    static QString jobValue(const char *box)
    {
        const QString text = QString::fromUtf8(box);
        return text.isEmpty() || num::isNumeric(text) ? text : num::doubleText(num::startingNumber(text));
    }
    // The job's four values as a saved record keeps them: the heat gain, SEER and hours as text,
    // the price as a number.
    static JobRecord saved(const CoolingReportCase &c, const QString &customer)
    {
        return jobRecord({{QStringLiteral("JobNumber"), FieldValue(25)},
                          {QStringLiteral("CustomerName"), FieldValue(customer)},
                          {QStringLiteral("COOLBTUH"), FieldValue(jobValue(c.boxes[0]))},
                          {QStringLiteral("SEER"), FieldValue(jobValue(c.boxes[1]))},
                          {QStringLiteral("OPHOURS"), FieldValue(jobValue(c.boxes[2]))},
                          {QStringLiteral("ELECCOST"), FieldValue(num::startingNumber(c.boxes[3]))}});
    }

    // Every text and line of the report's body for the case, under the title for `customer`.
    void expectReport(const CoolingReportCase &c, const QString &customer)
    {
        SCOPED_TRACE(c.label);
        const QString title = QStringLiteral("Cooling Operating Cost for ") + customer;
        expectRow(TitleY, {{title, centredX(title, 12, true), 12, true}});
        const QString intro =
            QStringLiteral("The cost analysis shown below was calculated using the following criteria:");
        expectRow(CriteriaIntroY, {{intro, centredX(intro, 8, false), 8, false}});
        expectRow(CriteriaY, {{QStringLiteral("Total Heat Gain for Building (BTUH): "), 4050, 10, false},
                              {QString::fromUtf8(c.criteria[0]), 7290, 10, false}});
        expectRow(CriteriaY + Line10, {{QStringLiteral("SEER for Cooling System: "), 4050, 10, false},
                                       {QString::fromUtf8(c.criteria[1]), 7290, 10, false}});
        expectRow(CriteriaY + 2 * Line10,
                  {{QStringLiteral("Electric Cost per KWH: "), 4050, 10, false},
                   {QStringLiteral("$"), 7290, 10, false},
                   {QString::fromUtf8(c.criteria[2]), after(7290, QStringLiteral("$"), 10, false), 10, false}});
        expectRow(CriteriaY + 3 * Line10, {{QStringLiteral("Hours of Operation: "), 4050, 10, false},
                                           {QString::fromUtf8(c.criteria[3]), 7290, 10, false}});
        expectRow(HeadsY, {{QStringLiteral("Thermostat"), 1770, 10, true},
                           {QStringLiteral("Cooling Hours"), 5310, 10, true},
                           {QStringLiteral("Cooling Cost"), 8970, 10, true}});

        const QList<PrintOperation> leaders = lines();
        ASSERT_EQ(leaders.size(), 22);
        double y = HeadsY + 2 * Line10; // the heads and the empty line under them
        for (int i = 0; i < 11; ++i) {
            const CoolingReportRow &row = c.rows[static_cast<std::size_t>(i)];
            const double size = row.highlighted ? (i == 0 ? 12 : 14) : 10;
            const double line = size == 10 ? Line10 : size == 12 ? Line12 : Line14;
            if (i == 0)
                y += line;
            const QString label = QString::number(80 - i);
            expectRow(y, {{label, 2220, size, row.highlighted},
                          {QString::fromUtf8(row.hours), 5670, size, row.highlighted},
                          {QStringLiteral("$"), 9180, size, row.highlighted},
                          {QString::fromUtf8(row.cost), after(9180, QStringLiteral("$"), size, row.highlighted), size,
                           row.highlighted}});
            const double d1 = row.highlighted ? 180 : 90;
            const double d2 = row.highlighted ? 180 : i == 5 ? 135 : 90;
            const PrintOperation &first = leaders[2 * i];
            const PrintOperation &second = leaders[2 * i + 1];
            EXPECT_EQ((QList<double>{first.x, first.y, first.x2, first.y2}), (QList<double>{2990, y + d1, 5510, y + d1}))
                << label.toStdString();
            EXPECT_EQ((QList<double>{second.x, second.y, second.x2, second.y2}),
                      (QList<double>{6480, y + d2, 8710, y + d2}))
                << label.toStdString();
            y += line + 2 * Line10;
        }
        expectFoot(QStringLiteral("Cooling costs vary."));
    }
};

TEST_P(CoolingReportTest, FromTheCoolingWorksheetItsBoxesAsTheyStand)
{
    const CoolingReportCase &c = GetParam();
    // Unsaved values in the job and another job's record must not show.
    openJob.conditions.COOLBTUH = TypedNumber(QStringLiteral("1"));
    const JobRecord other = jobRecord({{QStringLiteral("COOLBTUH"), FieldValue(QStringLiteral("2"))}});
    printInJob(PrintCoolingCost, QStringLiteral("LCool"), &other, boxes(c));
    expectReport(c, QStringLiteral("Smith"));
}

TEST_P(CoolingReportTest, FromTheJobListTheChosenJobsRecord)
{
    const CoolingReportCase &c = GetParam();
    const JobRecord record = saved(c, QStringLiteral("Jones"));
    printFromJobList(PrintCoolingCost, &record);
    expectReport(c, QStringLiteral("Jones"));
}

// From another worksheet the open job's values, saved or not: neither the record saved before nor
// another worksheet's texts.
TEST_P(CoolingReportTest, FromAnotherWorksheetTheOpenJobsValues)
{
    const CoolingReportCase &c = GetParam();
    JobConditions &open = openJob.conditions;
    open.COOLBTUH = TypedNumber(jobValue(c.boxes[0]));
    open.SEER = TypedNumber(jobValue(c.boxes[1]));
    open.OPHOURS = TypedNumber(jobValue(c.boxes[2]));
    open.ELECCOST = num::toSingle(num::startingNumber(c.boxes[3]));
    const JobRecord record = jobRecord({{QStringLiteral("COOLBTUH"), FieldValue(QStringLiteral("2"))},
                                        {QStringLiteral("ELECCOST"), FieldValue(9.5)}});
    printInJob(PrintCoolingCost, QStringLiteral("LPaybak"), &record, coolingSheet({.heatGain = QStringLiteral("999")}));
    expectReport(c, QStringLiteral("Smith"));
}

TEST_P(CoolingReportTest, AJobWithoutASavedRecordPrintsItsValuesInMemory)
{
    const CoolingReportCase &c = GetParam();
    JobConditions &open = openJob.conditions;
    open.COOLBTUH = TypedNumber(jobValue(c.boxes[0]));
    open.SEER = TypedNumber(jobValue(c.boxes[1]));
    open.OPHOURS = TypedNumber(jobValue(c.boxes[2]));
    open.ELECCOST = num::toSingle(num::startingNumber(c.boxes[3]));
    printInJob(PrintCoolingCost, QStringLiteral("LoadCalc"), nullptr);
    expectReport(c, QStringLiteral("Smith"));
}

INSTANTIATE_TEST_SUITE_P(WorkedCases, CoolingReportTest, ::testing::ValuesIn(CoolingReportCases));

TEST_F(ProposalReportTest, PrintingTheCoolingReportChangesNoJobValue)
{
    JobConditions &open = openJob.conditions;
    open.ELECCOST = 0.125f;
    open.COOLBTUH = TypedNumber(QStringLiteral("36000"));
    open.SEER = TypedNumber(QStringLiteral("12"));
    open.OPHOURS = TypedNumber(QStringLiteral("900"));
    const QStringList before = conditionValues(open);
    const JobRecord record = jobRecord({{QStringLiteral("ELECCOST"), FieldValue(0.0875)},
                                        {QStringLiteral("COOLBTUH"), FieldValue(QStringLiteral("42500"))}});
    printFromJobList(PrintCoolingCost, &record);
    printInJob(PrintCoolingCost, QStringLiteral("LCool"), &record, coolingSheet({.elecCost = QStringLiteral("0.2")}));
    printInJob(PrintCoolingCost, QStringLiteral("LHeat"), &record);
    EXPECT_EQ(conditionValues(openJob.conditions), before);
    // The prices printed: the record's from the job list, the box's from the cooling worksheet,
    // the open job's from another.
    EXPECT_EQ(textList().count(QStringLiteral(" 0.0875 ")), 1);
    EXPECT_EQ(textList().count(QStringLiteral(" 0.2 ")), 1);
    EXPECT_EQ(textList().count(QStringLiteral(" 0.125 ")), 1);
}

} // namespace
