// The payback analysis report: the four headings and eighteen rows of a worked job from the
// payback worksheet, from the job list and from another worksheet, each source with its number
// patterns; "--" for a saved value that holds nothing.

#include "ProposalReportFixture.h"

#include "reports/proposal/PaybackReport.h"

using namespace hk;
using namespace hk::reports;
using namespace hk::test;

namespace {

// The worked job: the texts the payback worksheet holds after its calculation, and that its save
// keeps, field by field in the order of the report's rows.
const std::array<std::pair<const char *, const char *>, 18> Worked = {{
    {"PSTANDARDNAME", "Acme 80 Furnace"},
    {"PSTANDARDPRICE", "2000.00"},
    {"PSTANDARDCOOLINGCOST", "1300"},
    {"PSTANDARDHEATINGCOST", "1234.5"},
    {"PHIEFFNAME", "Acme 95 Furnace"},
    {"PHIEFFPRICE", "3,000.00"},
    {"PHIEFFCOOLINGCOST", "1050.25"},
    {"PHIEFFHEATINGCOST", "980"},
    {"STDANNUALCOST", "$2,534.50"},
    {"PHIANNUALCOST", "$2,030.25"},
    {"PPRICEDIFFERENCE", "$1,000.00"},
    {"PANNUALSAVINGSAMOUNT", "504.25"},
    {"PPAYBACKPERIOD", "1.98"},
    {"PSAVINGSAMOUNT1", "$504.25"},
    {"PSAVINGSAMOUNT5", "$2,521.25"},
    {"PSAVINGSAMOUNT10", "$5,042.50"},
    {"PSAVINGSAMOUNT15", "$7,563.75"},
    {"PSAVINGSAMOUNT20", "$10,085.00"},
}};

struct Row {
    const char *label;
    double labelX, valueX;
    bool dollar;
};
const std::array<Row, 18> Rows = {{
    {"Standard Equipment Manufacturer / Model :", 3400, 7740, false},
    {"Standard Equipment Purchase Price :", 3400, 7740, true},
    {"Standard Equipment Seasonal Cooling Cost :", 3400, 7740, true},
    {"Standard Equipment Seasonal Heating Cost :", 3400, 7740, true},
    {"High Efficiency Equipment Manufacturer / Model :", 3400, 7740, false},
    {"High Efficiency Equipment Purchase Price :", 3400, 7740, true},
    {"High Efficiency Equipment Seasonal Cooling Cost :", 3400, 7740, true},
    {"High Efficiency Equipment Seasonal Heating Cost :", 3400, 7740, true},
    {"Standard Equipment Estimated Annual Operating Cost :", 2680, 8640, false},
    {"High Efficiency Equipment Estimated Annual Operating Cost :", 2680, 8640, false},
    {"Price Difference between Standard and High Efficiency Equipment :", 2680, 8640, false},
    {"Annual Energy Cost Savings with High Efficiency Equipment :", 2770, 8280, true},
    {"Years to Recover Added Cost of High Efficiency Equipment :", 2770, 8280, false},
    {"1 Year Savings", 3600, 7200, false},
    {"5 Year Savings", 3600, 7200, false},
    {"10 Year Savings", 3600, 7200, false},
    {"15 Year Savings", 3600, 7200, false},
    {"20 Year Savings", 3600, 7200, false},
}};

// The heights of the rows: each heading block is two empty 10 pt lines, the 12 pt heading and
// an empty 10 pt line; the savings rows are 14 pt with an empty line between them.
// Where a row's value starts: its designed place, or further right when a label of the rows
// sharing that place (in their font) would reach it, 120 twips clear of the widest.
double valueColumn(std::size_t r)
{
    const auto labelFont = [](std::size_t row) { return row >= 13 ? arialFont(14, true) : arialFont(10, false); };
    double x = Rows[r].valueX;
    for (std::size_t other = 0; other < Rows.size(); ++other)
        if (Rows[other].valueX == Rows[r].valueX)
            x = std::max(x, Rows[other].labelX +
                                printTextWidth(labelFont(other), QString::fromUtf8(Rows[other].label)) + 120);
    return x;
}

std::array<double, 18> rowYs()
{
    std::array<double, 18> y{};
    const double block = 2 * Line10 + Line12 + Line10;
    y[0] = TitleY + Line12 + block;
    for (int r = 1; r < 4; ++r)
        y[r] = y[r - 1] + Line10;
    y[4] = y[3] + Line10 + block;
    for (int r = 5; r < 8; ++r)
        y[r] = y[r - 1] + Line10;
    y[8] = y[7] + Line10 + block;
    y[9] = y[8] + Line10;
    y[10] = y[9] + Line10;
    y[11] = y[10] + Line10 + block;
    y[12] = y[11] + Line10;
    y[13] = y[12] + 3 * Line10;
    for (int r = 14; r < 18; ++r)
        y[r] = y[r - 1] + 2 * Line14;
    return y;
}

class PaybackReportTest : public ProposalReportTest {
protected:
    PaybackReportTest() { setNote(QStringLiteral("PaybackNote"), FieldValue(QStringLiteral("Savings are estimates."))); }

    static JobRecord saved()
    {
        Fields fields{{QStringLiteral("JobNumber"), FieldValue(25)},
                      {QStringLiteral("CustomerName"), FieldValue(QStringLiteral("Jones"))}};
        for (const auto &[field, value] : Worked)
            fields.insert(QLatin1StringView(field), FieldValue(QString::fromUtf8(value)));
        return jobRecord(fields);
    }
    void openOnWorksheet()
    {
        JobPayback &p = openJob.payback;
        QString *members[] = {&p.PSTANDARDNAME,    &p.PSTANDARDPRICE,       &p.PSTANDARDCOOLINGCOST,
                              &p.PSTANDARDHEATINGCOST, &p.PHIEFFNAME,       &p.PHIEFFPRICE,
                              &p.PHIEFFCOOLINGCOST, &p.PHIEFFHEATINGCOST,   &p.STDANNUALCOST,
                              &p.PHIANNUALCOST,    &p.PPRICEDIFFERENCE,     &p.PANNUALSAVINGSAMOUNT,
                              &p.PPAYBACKPERIOD,   &p.PSAVINGSAMOUNT1,      &p.PSAVINGSAMOUNT5,
                              &p.PSAVINGSAMOUNT10, &p.PSAVINGSAMOUNT15,     &p.PSAVINGSAMOUNT20};
        for (std::size_t i = 0; i < Worked.size(); ++i)
            *members[i] = QString::fromUtf8(Worked[i].second);
    }

    // Every heading and row, the values as printed (without their added "$"), "--" for none.
    void expectReport(const QString &customer, const std::array<QString, 18> &values)
    {
        const QString title = QStringLiteral("Payback Analysis for ") + customer;
        expectRow(TitleY, {{title, centredX(title, 12, true), 12, true}});
        const std::array<double, 18> y = rowYs();
        const std::pair<int, const char *> headings[] = {{0, "Standard Efficiency Equipment"},
                                                         {4, "High Efficiency Equipment"},
                                                         {8, "Cost Comparison / Analysis"},
                                                         {11, "Energy Cost Savings with High Efficiency Equipment"}};
        for (const auto &[row, heading] : headings) {
            const QString text = QString::fromUtf8(heading);
            expectRow(y[static_cast<std::size_t>(row)] - Line10 - Line12, {{text, centredX(text, 12, true), 12, true}});
        }
        for (std::size_t r = 0; r < 18; ++r) {
            const Row &row = Rows[r];
            const double size = r >= 13 ? 14 : 10;
            const bool labelBold = r >= 13;
            const bool valueBold = r >= 11;
            QList<Cell> cells{{QString::fromUtf8(row.label), row.labelX, size, labelBold}};
            const double valueX = valueColumn(r);
            if (row.dollar && values[r] != QLatin1String("--")) {
                cells.append({QStringLiteral("$"), valueX, size, valueBold});
                cells.append({values[r], after(valueX, QStringLiteral("$"), size, valueBold), size, valueBold});
            } else {
                cells.append({values[r], valueX, size, valueBold});
            }
            SCOPED_TRACE(row.label);
            expectRow(y[r], cells);
        }
        expectFoot(QStringLiteral("Savings are estimates."));
        expectNoTextOverprinted();
    }
};

// The six money inputs through each source's patterns, each grouped by thousands.
const std::array<QString, 18> FromTheRecord = {
    QStringLiteral("Acme 80 Furnace"), QStringLiteral("2,000.00"),  QStringLiteral("1,300.00"),
    QStringLiteral("1,234.50"),        QStringLiteral("Acme 95 Furnace"), QStringLiteral("3,000.00"),
    QStringLiteral("1,050.25"),        QStringLiteral("980.00"),    QStringLiteral("$2,534.50"),
    QStringLiteral("$2,030.25"),       QStringLiteral("$1,000.00"), QStringLiteral("504.25"),
    QStringLiteral("1.98"),            QStringLiteral("$504.25"),   QStringLiteral("$2,521.25"),
    QStringLiteral("$5,042.50"),       QStringLiteral("$7,563.75"), QStringLiteral("$10,085.00")};

TEST_F(PaybackReportTest, FromThePaybackWorksheetItsValuesAsTheyStand)
{
    openOnWorksheet();
    const JobRecord other = jobRecord({{QStringLiteral("PSTANDARDNAME"), FieldValue(QStringLiteral("Other"))}});
    printInJob(PrintPayback, QStringLiteral("LPaybak"), &other);
    // Rows 4 and 7 ran their digits together from the worksheet once, "$9999999.99" under
    // "$9,999,999.99".
    expectReport(QStringLiteral("Smith"), FromTheRecord);
}

// Years are no answer where the high-efficiency system costs less to buy or costs more to run:
// the period is printed in words, from every source, as the worksheet shows it; it printed as
// -10.00 once. The stored period keeps its number.
TEST_F(PaybackReportTest, APeriodThatIsNoNumberOfYearsIsPrintedInWords)
{
    struct Case {
        const char *difference, *savings, *period, *printed;
    };
    const Case cases[] = {
        {"$1,000.00", "-100.00", "-10.00", "Never"},   // dearer to buy and to run
        {"-$500.00", "250.00", "-2.00", "At once"},   // cheaper to buy, cheaper to run
        {"-$500.00", "-250.00", "2.00", "At once"},   // cheaper to buy, dearer to run
        {"$0.00", "250.00", "0.00", "0.00"},          // the same price
        {"$1,000.00", "250.00", "4.00", "4.00"},
    };
    const std::array<double, 18> y = rowYs();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.period);
        Fields fields{{QStringLiteral("JobNumber"), FieldValue(25)},
                      {QStringLiteral("PPRICEDIFFERENCE"), FieldValue(QString::fromUtf8(c.difference))},
                      {QStringLiteral("PANNUALSAVINGSAMOUNT"), FieldValue(QString::fromUtf8(c.savings))},
                      {QStringLiteral("PPAYBACKPERIOD"), FieldValue(QString::fromUtf8(c.period))}};
        const JobRecord record = jobRecord(fields);
        openOnWorksheet();
        openJob.payback.PPRICEDIFFERENCE = QString::fromUtf8(c.difference);
        openJob.payback.PANNUALSAVINGSAMOUNT = QString::fromUtf8(c.savings);
        openJob.payback.PPAYBACKPERIOD = QString::fromUtf8(c.period);
        printer = RecordingPrinter(12240);
        printFromJobList(PrintPayback, &record);
        EXPECT_EQ(textAt(y[12], 1), QString::fromUtf8(c.printed));
        printer = RecordingPrinter(12240);
        printInJob(PrintPayback, QStringLiteral("LPaybak"), nullptr);
        EXPECT_EQ(textAt(y[12], 1), QString::fromUtf8(c.printed));
        EXPECT_EQ(openJob.payback.PPAYBACKPERIOD, QString::fromUtf8(c.period));
    }
}

TEST_F(PaybackReportTest, FromTheJobListTheChosenJobsRecord)
{
    const JobRecord record = saved();
    printFromJobList(PrintPayback, &record);
    expectReport(QStringLiteral("Jones"), FromTheRecord);
}

// From inside the job the open job's analysis is printed, saved or not, through the patterns of
// its source; the record saved before does not show.
TEST_F(PaybackReportTest, FromAnotherWorksheetTheOpenJobsValuesSavedOrNot)
{
    openOnWorksheet();
    openJob.payback.PSTANDARDNAME = QStringLiteral("Unsaved");
    const JobRecord record = saved();
    printInJob(PrintPayback, QStringLiteral("LHeat"), &record);
    std::array<QString, 18> values = FromTheRecord;
    values[0] = QStringLiteral("Unsaved");
    expectReport(QStringLiteral("Smith"), values);
}

TEST_F(PaybackReportTest, AValueNeverSavedPrintsTwoDashes)
{
    // A job never saved from the payback worksheet, and an open job without a saved record.
    const JobRecord record = jobRecord({{QStringLiteral("JobNumber"), FieldValue(25)},
                                        {QStringLiteral("CustomerName"), FieldValue(QStringLiteral("Jones"))},
                                        {QStringLiteral("PPAYBACKPERIOD"), FieldValue(QStringLiteral("4.00"))}});
    printFromJobList(PrintPayback, &record);
    std::array<QString, 18> dashes;
    dashes.fill(QStringLiteral("--"));
    dashes[12] = QStringLiteral("4.00");
    expectReport(QStringLiteral("Jones"), dashes);

    printer = RecordingPrinter(12240);
    printInJob(PrintPayback, QStringLiteral("LBid"), nullptr);
    dashes[12] = QStringLiteral("--");
    expectReport(QStringLiteral("Smith"), dashes);
}

TEST_F(PaybackReportTest, TheMoneyInputsFollowTheirSourcesPatterns)
{
    // A purchase price of 0.5 and a negative savings; an input that is no number passes as it
    // stands, an empty one leaves the "$" alone.
    const std::pair<const char *, const char *> values[] = {{"PSTANDARDPRICE", "0.5"},
                                                            {"PSTANDARDHEATINGCOST", "12x"},
                                                            {"PHIEFFCOOLINGCOST", ""},
                                                            {"PANNUALSAVINGSAMOUNT", "-123.00"}};
    Fields fields;
    for (const auto &[field, value] : values)
        fields.insert(QLatin1StringView(field), FieldValue(QString::fromUtf8(value)));
    const JobRecord record = jobRecord(fields);
    JobPayback &open = openJob.payback;
    open.PSTANDARDPRICE = QStringLiteral("0.5");
    open.PSTANDARDHEATINGCOST = QStringLiteral("12x");
    open.PANNUALSAVINGSAMOUNT = QStringLiteral("-123.00");

    const std::array<double, 18> y = rowYs();
    const auto priceCell = [&] { return textAt(y[1], 2); };
    printFromJobList(PrintPayback, &record);
    EXPECT_EQ(priceCell(), QStringLiteral("0.50"));
    EXPECT_EQ(textAt(y[3], 2), QStringLiteral("12x"));
    EXPECT_EQ(rowAt(y[6]).size(), 2); // label and "$"
    EXPECT_EQ(textAt(y[11], 2), QStringLiteral("-123.00"));
    printer = RecordingPrinter(12240);
    printInJob(PrintPayback, QStringLiteral("LPaybak"), nullptr);
    EXPECT_EQ(priceCell(), QStringLiteral("0.50"));
    EXPECT_EQ(textAt(y[11], 1), QStringLiteral("$"));
    EXPECT_EQ(textAt(y[11], 2), QStringLiteral("-123.00"));
    printer = RecordingPrinter(12240);
    printInJob(PrintPayback, QStringLiteral("LDuct"), &record);
    EXPECT_EQ(priceCell(), QStringLiteral(".50"));
}

// Descriptions as long as the worksheet takes (50 characters) go on in their column under
// themselves, whole; the rows below move down and nothing reaches the disclaimer.
TEST_F(PaybackReportTest, LongEquipmentDescriptionsAreWrappedNotCut)
{
    openOnWorksheet();
    JobPayback &p = openJob.payback;
    p.PSTANDARDNAME = QStringLiteral("Goodman GSX140361 3 Ton + GMVC960803BN 14 SEER 40K");
    p.PHIEFFNAME = QStringLiteral("Trane XV20i TRUCOMFORT Variable Speed + S9V2 96% AFUE");
    ASSERT_EQ(p.PSTANDARDNAME.size(), 50);
    printInJob(PrintPayback, QStringLiteral("LPaybak"), nullptr);
    expectNoTextOverprinted();
    for (const QString &name : {p.PSTANDARDNAME, p.PHIEFFNAME}) {
        SCOPED_TRACE(name.toStdString());
        const double x = valueColumn(0);
        QStringList printed;
        double lastY = 0;
        for (const PrintOperation &op : texts())
            if (op.x == x && op.font == arialFont(10, false) && name.contains(op.text) && !op.text.isEmpty()) {
                if (!printed.isEmpty()) {
                    EXPECT_DOUBLE_EQ(op.y, lastY + Line10);
                }
                printed << op.text;
                lastY = op.y;
            }
        EXPECT_GT(printed.size(), 1);
        EXPECT_EQ(printed.join(QLatin1Char(' ')), name);
    }
    EXPECT_LT(text(QStringLiteral("20 Year Savings")).y + Line14, 13050);
}

} // namespace
