// What the cost worksheets show when a job is opened on them, and the letterhead of the bid and
// payback pages.

#include "engine/CostWorksheetFill.h"
#include "engine/Letterhead.h"

#include <gtest/gtest.h>

using namespace hk;
using namespace hk::worksheets;

namespace {

// Turns the UTF-8 literals of the table-driven tests into QStrings.
QString q(const char *text)
{
    return QString::fromUtf8(text);
}

// A saved cooling job whose COOLBTUH of 950 rounds differently from the 962.4 load total used
// below, so opening it raises the question.
JobConditions storedCoolingJob()
{
    JobConditions job;
    job.COOLBTUH = QStringLiteral("950");
    job.ELECCOST = 0.08f;
    job.SEER = QStringLiteral("13");
    job.OPHOURS = QStringLiteral("1200");
    return job;
}

// Every heating member is present, so filling from this stored job is complete; AW is negative to
// show that the outside temperature needs no presence.
JobConditions storedHeatingJob()
{
    JobConditions job;
    job.HEATBTUH = QStringLiteral("48000");
    job.AW = QStringLiteral("-5");
    job.ELECCOST = 0.08f;
    job.HEATPUMPCOP = 2.5f;
    job.LPGASCOST = 1.25f;
    job.LPGASEFF = 80;
    job.DEGREEDAYS = 5000;
    job.NGASCOST = 0.65f;
    job.NGASEFF = 80;
    job.FUELOILCOST = 1.1f;
    job.FUELOILEFF = 75;
    job.LPOUTPUT = 91500;
    job.NGOUTPUT = 100000;
    job.OILOUTPUT = 138000;
    return job;
}

} // namespace

// isPresent(text) needs a number above zero at the start of the text, after any leading blanks.
// Commas inside it ("48,000") and letters after it (" 12abc") are ignored, while ".", "0.00" and
// "-5" fail.
TEST(CostWorksheetFill, PresentMeansALeadingNumberAboveZero)
{
    for (const char *present : {"1", "962.4", "48,000", " 12abc", "0.001"})
        EXPECT_TRUE(isPresent(q(present))) << present;
    for (const char *missing : {"", "0", "-5", "na", ".", "0.00", " "})
        EXPECT_FALSE(isPresent(q(missing))) << missing;
    // The float overload is true only for values strictly above zero.
    EXPECT_TRUE(isPresent(1e-5f));
    EXPECT_FALSE(isPresent(0.0f));
    EXPECT_FALSE(isPresent(-2.0f));
}

// Both values are read without commas and rounded to whole numbers. Ask when both are present and
// differ, Take when only the total is present, Keep otherwise.
TEST(CostWorksheetFill, ReconcilesTheSavedValueWithTheLoadTotal)
{
    struct Row {
        const char *saved, *total;
        TotalAction action;
        const char *formatted;
    };
    // Worked cases: 962 and 962.3 both give 962, so Keep. 962.5 rounds to 963 against 962, so Ask.
    // A saved 0 gives Take, but a negative saved value gives Keep with an empty total.
    const Row rows[] = {
        {"950", "962.4", TotalAction::Ask, "962"},     // differ: the question
        {"962", "962.3", TotalAction::Keep, "962"},    // both give 962
        {"0", "962", TotalAction::Take, "962"},        // nothing saved: the total, unasked
        {"", "48,000", TotalAction::Take, "48000"},    // commas do not count
        {"-100", "962", TotalAction::Keep, ""},        // negative: left empty, not replaced
        {"950", "0", TotalAction::Keep, ""},           // no total: no question
        {"950", "", TotalAction::Keep, ""},
        {"48000", "48,000", TotalAction::Keep, "48000"},
        {"962.5", "962", TotalAction::Ask, "962"},     // 962.5 rounds to 963
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.saved) + " / " + r.total);
        const Reconciliation result = reconcileWithLoadTotal(q(r.saved), q(r.total));
        EXPECT_EQ(result.action, r.action);
        // The formatted total is checked for Ask and Take, and for Keep only where a text is
        // expected.
        if (r.action != TotalAction::Keep || *r.formatted) {
            EXPECT_EQ(result.total, q(r.formatted));
        }
    }
}

TEST(CostWorksheetFill, QuestionsReadLineByLine)
{
    const QStringList cooling = CoolingTotalQuestion.split(QLatin1Char('\r'));
    EXPECT_EQ(cooling,
              QStringList({QStringLiteral("Cooling Costs and Heat Loads can be calculated at different times using different values."),
                           QString(),
                           QStringLiteral("The saved Total Heat Gain value used in calculating your cooling costs does not"),
                           QStringLiteral("match the most recent Total Heat Gain value in your load calculations."),
                           QString(),
                           QStringLiteral("Click on YES to update your Cooling Cost Calculations to eliminate the discrepency."),
                           QString(),
                           QStringLiteral("Click on NO to ignore the discrepency.")}));
    const QStringList heating = HeatingTotalQuestion.split(QLatin1Char('\r'));
    // The heating question has the same eight-line layout, with Heating and Loss in place of
    // Cooling and Gain.
    ASSERT_EQ(heating.size(), 8);
    EXPECT_EQ(heating[0], QStringLiteral("Heating Costs and Heat Loads can be calculated at different times using different values."));
    EXPECT_EQ(heating[3], QStringLiteral("match the most recent Total Heat Loss value in your load calculations."));
    EXPECT_EQ(heating[7], QStringLiteral("Click on NO to ignore the discrepency."));
    EXPECT_TRUE(heating[1].isEmpty() && heating[4].isEmpty() && heating[6].isEmpty());
    EXPECT_FALSE(CoolingTotalQuestion.contains(QLatin1Char('\n')));
}

TEST(CostWorksheetFill, CoolingBoxesOfAStoredJob)
{
    // For a stored job (last argument false), the heat-gain box shows the saved 950, not the
    // total; because 950 and 962 differ, the user is asked.
    const CostWorksheetFill all = coolingFill(storedCoolingJob(), QStringLiteral("962.4"), false);
    EXPECT_EQ(all.boxes, (ControlTexts{{QStringLiteral("txtHeatGain"), QStringLiteral("950")},
                                       {QStringLiteral("txtKWHCost"), QStringLiteral("0.08")},
                                       {QStringLiteral("txtSEER"), QStringLiteral("13")},
                                       {QStringLiteral("txtCoolingHours"), QStringLiteral("1200")}}));
    // Complete because all four inputs are present, which is what allows the calculation.
    EXPECT_TRUE(all.complete);
    EXPECT_EQ(all.reconciliation.action, TotalAction::Ask);

    JobConditions job = storedCoolingJob();
    job.SEER = QStringLiteral("0");
    job.COOLBTUH = QStringLiteral("0");
    // A SEER and a heat gain of 0 are not present: their boxes stay empty and the fill is
    // incomplete. The reconciliation still offers to take the total, because nothing was saved.
    const CostWorksheetFill missing = coolingFill(job, QStringLiteral("962"), false);
    EXPECT_EQ(missing.boxes.value(QStringLiteral("txtSEER")), QString());
    EXPECT_EQ(missing.boxes.value(QStringLiteral("txtHeatGain")), QString());
    EXPECT_FALSE(missing.complete);
    EXPECT_EQ(missing.reconciliation.action, TotalAction::Take); // the total, but no calculation
}

TEST(CostWorksheetFill, CoolingBoxesOfANewJob)
{
    JobConditions job;
    job.ELECCOST = 0.0875f;
    job.SEER = QStringLiteral("10");
    job.OPHOURS = QStringLiteral("1000");
    job.COOLBTUH = QStringLiteral("5000"); // never shown for a new job
    // For a new job the saved COOLBTUH is ignored: the heat-gain box is empty with no total, or
    // the rounded total (962.4 gives 962). The action is Keep either way, so a new job is never
    // asked.
    CostWorksheetFill fill = coolingFill(job, QString(), true);
    EXPECT_EQ(fill.boxes, (ControlTexts{{QStringLiteral("txtHeatGain"), QString()},
                                        {QStringLiteral("txtKWHCost"), QStringLiteral("0.0875")},
                                        {QStringLiteral("txtSEER"), QStringLiteral("10")},
                                        {QStringLiteral("txtCoolingHours"), QStringLiteral("1000")}}));
    EXPECT_FALSE(fill.complete);
    EXPECT_EQ(fill.reconciliation.action, TotalAction::Keep);
    fill = coolingFill(job, QStringLiteral("962.4"), true);
    EXPECT_EQ(fill.boxes.value(QStringLiteral("txtHeatGain")), QStringLiteral("962"));
    EXPECT_EQ(fill.reconciliation.action, TotalAction::Keep);
}

TEST(CostWorksheetFill, HeatingBoxesOfAStoredJob)
{
    // The total "48,000" equals the saved 48000 once commas are dropped, so Keep. Float members
    // show in their shortest form ("0.08", "1.1"), and all fourteen boxes are filled.
    const CostWorksheetFill all = heatingFill(storedHeatingJob(), QStringLiteral("48,000"), false);
    EXPECT_EQ(all.boxes, (ControlTexts{
                             {QStringLiteral("txtHeatLoss"), QStringLiteral("48000")},
                             {QStringLiteral("txtOutsideWinter"), QStringLiteral("-5")},
                             {QStringLiteral("txtKWHCost"), QStringLiteral("0.08")},
                             {QStringLiteral("txtEFFHeatPump"), QStringLiteral("2.5")},
                             {QStringLiteral("txtLPGasCost"), QStringLiteral("1.25")},
                             {QStringLiteral("txtEFFLPGas"), QStringLiteral("80")},
                             {QStringLiteral("txtDegreeDays"), QStringLiteral("5000")},
                             {QStringLiteral("txtNaturalGasCost"), QStringLiteral("0.65")},
                             {QStringLiteral("txtNaturalGasEFF"), QStringLiteral("80")},
                             {QStringLiteral("txtFuelOilCost"), QStringLiteral("1.1")},
                             {QStringLiteral("txtEFFFuelOil"), QStringLiteral("75")},
                             {QStringLiteral("txtLPOutput"), QStringLiteral("91500")},
                             {QStringLiteral("txtNGOutput"), QStringLiteral("100000")},
                             {QStringLiteral("txtOilOutput"), QStringLiteral("138000")}}));
    EXPECT_TRUE(all.complete);
    EXPECT_EQ(all.reconciliation.action, TotalAction::Keep);

    // Degree days 0: the box is empty and Calculate is not offered; a negative outside
    // temperature is shown all the same.
    JobConditions job = storedHeatingJob();
    job.DEGREEDAYS = 0;
    // With an empty total, the missing degree days leave their box empty and the fill incomplete,
    // while AW's -5 is shown as stored.
    const CostWorksheetFill missing = heatingFill(job, QString(), false);
    EXPECT_EQ(missing.boxes.value(QStringLiteral("txtDegreeDays")), QString());
    EXPECT_EQ(missing.boxes.value(QStringLiteral("txtOutsideWinter")), QStringLiteral("-5"));
    EXPECT_FALSE(missing.complete);
}

TEST(CostWorksheetFill, HeatingBoxesOfANewJob)
{
    JobConditions job = storedHeatingJob();
    job.HEATBTUH = QStringLiteral("12345"); // never shown for a new job
    job.LPGASCOST = 0;                      // shown as it is, without the presence test
    // For a new job, the heat-loss box takes the total without commas ("36,000" gives 36000). The
    // other members are shown as stored, so an LP gas cost of 0 appears as "0".
    const CostWorksheetFill fill = heatingFill(job, QStringLiteral("36,000"), true);
    EXPECT_EQ(fill.boxes.value(QStringLiteral("txtHeatLoss")), QStringLiteral("36000"));
    EXPECT_EQ(fill.boxes.value(QStringLiteral("txtLPGasCost")), QStringLiteral("0"));
    EXPECT_EQ(fill.boxes.value(QStringLiteral("txtNGOutput")), QStringLiteral("100000"));
    EXPECT_EQ(fill.boxes.size(), 14);
    EXPECT_FALSE(fill.complete);
    // A total of "0" is not present, so the heat-loss box stays empty.
    EXPECT_EQ(heatingFill(job, QStringLiteral("0"), true).boxes.value(QStringLiteral("txtHeatLoss")), QString());
}

TEST(CostWorksheetFill, OutsideTemperatureFromTheJobRecord)
{
    // The stored text is returned as it is, and an empty field reads as "0".
    EXPECT_EQ(outsideTemperatureFromField(QStringLiteral("-5")), QStringLiteral("-5"));
    EXPECT_EQ(outsideTemperatureFromField(QString()), QStringLiteral("0"));
    EXPECT_EQ(outsideTemperatureFromField(QStringLiteral("12.5")), QStringLiteral("12.5"));
}

// Each filled part becomes "Label:  value" (two spaces), and parts are joined by six spaces. Empty
// parts are skipped with no stray separator, but a value of blanks is filled.
TEST(Letterhead, ContactLineFromTheFilledParts)
{
    struct Row {
        const char *phone, *fax, *email, *line;
    };
    const Row rows[] = {
        {"555-0100", "555-0101", "a@b.example",
         "Phone:  555-0100      Fax:  555-0101      E-mail:  a@b.example"},
        {"555-0100", "555-0101", "", "Phone:  555-0100      Fax:  555-0101"},
        {"555-0100", "", "", "Phone:  555-0100"},
        {"555-0100", "", "a@b.example", "Phone:  555-0100      E-mail:  a@b.example"},
        {"", "555-0101", "a@b.example", "Fax:  555-0101      E-mail:  a@b.example"},
        {"", "555-0101", "", "Fax:  555-0101"},
        {"", "", "a@b.example", "E-mail:  a@b.example"},
        {"", "", "", ""},
        {" ", "", "", "Phone:   "}, // a value of blanks counts as filled
    };
    for (const Row &r : rows)
        EXPECT_EQ(contactLine(q(r.phone), q(r.fax), q(r.email)), q(r.line))
            << r.phone << "|" << r.fax << "|" << r.email;
}

TEST(Letterhead, LinesOfTheCompany)
{
    CompanySettings company;
    company.CoName = QStringLiteral("Hestwick Heating");
    company.CoAddress = QStringLiteral("12 Mill Road");
    company.CoCity = QStringLiteral("Springfield");
    company.CoZip = QStringLiteral("62701");
    company.CoPhone = QStringLiteral("555-0100");
    company.CoLicenseNumber = QStringLiteral("License # 4471");
    // City and zip are joined by a comma and five spaces, the phone gets its "Phone:  " label, and
    // the name, address and licence pass through unchanged.
    EXPECT_EQ(letterhead(company),
              (ControlTexts{{QStringLiteral("lblCoName"), QStringLiteral("Hestwick Heating")},
                            {QStringLiteral("lblCoAddress"), QStringLiteral("12 Mill Road")},
                            {QStringLiteral("lblCoCity"), QStringLiteral("Springfield,     62701")},
                            {QStringLiteral("lblCoPhone"), QStringLiteral("Phone:  555-0100")},
                            {QStringLiteral("lblCoLicense"), QStringLiteral("License # 4471")}}));
}
