#include "worksheets/PaybackWorksheet.h"

#include "shared/AppState.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/FittedText.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/NumericKeyFilter.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/TextBox.h"
#include "engine/Payback.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace hk::worksheets {

namespace {

using S = PageStyle;

constexpr int NameLength = 50;
// The equipment names run 600 twips further right than the money boxes below them, so that a
// make with its model numbers is read whole.
constexpr int NameBoxWidth = 3465;

constexpr PageItem PageItems[] = {
    {"lblStandardTitle", "Standard Efficiency Equipment", 3180, 2220, 2745, 255, S::Heading},
    {"lblStandardName", "Standard Equipment Manufacturer / Model ........", 1350, 2490, 3525, 255, S::Plain},
    {"txtStandardName", "", 4920, 2460, NameBoxWidth, 255, S::Box},
    {"lblStandardPrice2", "Purchase Price of Standard Efficiency Equipment .........................................",
     1350, 2760, 5505, 315, S::Plain},
    {"txtStandardPrice", "", 6870, 2730, 915, 255, S::Box},
    {"lbStdCoolingCost", "Seasonal Cooling Cost for Standard Efficiency Equipment .............................",
     1350, 3030, 5505, 315, S::Plain},
    {"txtStandardCoolingCost", "", 6870, 3000, 915, 255, S::Box},
    {"lblStdHeatingCost", "Seasonal Heating Cost for Standard Efficiency Equipment ............................",
     1350, 3300, 5505, 315, S::Plain},
    {"txtStandardHeatingCost", "", 6870, 3270, 915, 255, S::Box},
    {"lblHiEFFTitle", "High Efficiency Equipment", 3330, 3630, 2355, 255, S::Heading},
    {"lblHiEFFName", "High Eff. Equipment Manufacturer / Model .......", 1350, 3900, 3585, 255, S::Plain},
    {"txtHiEFFName", "", 4920, 3870, NameBoxWidth, 255, S::Box},
    {"lblHiEFFPrice2", "Purchase Price of High Efficiency Equipment ................................................",
     1350, 4170, 5505, 315, S::Plain},
    {"txtHiEFFPrice", "", 6870, 4140, 915, 255, S::Box},
    {"lblHiCoolingCost", "Seasonal Cooling Cost for High Efficiency Equipment ....................................",
     1350, 4440, 5505, 315, S::Plain},
    {"txtHiEFFCoolingCost", "", 6870, 4410, 915, 255, S::Box},
    {"lblHiHeatingCost", "Seasonal Heating Cost for High Efficiency Equipment ...................................",
     1350, 4710, 5505, 315, S::Plain},
    {"txtHiEFFHeatingCost", "", 6870, 4680, 915, 255, S::Box},
    {"lblStandardAnnualTotal", "Estimated Annual Standard Equipment  Operating Cost", 1350, 5160, 5205, 225,
     S::BoldCaption},
    {"lblStdAnnualCost", "0.00", 6660, 5160, 1110, 255, S::Result},
    {"lblHiAnnualTotal", "Estimated Annual High Eff. Operating Cost", 1350, 5400, 4965, 225, S::BoldCaption},
    {"lblHiAnnualCost", "0.00", 6660, 5400, 1110, 255, S::Result},
    {"lblDifference1", "Price Difference Between Standard and High Eff. Equipment", 1350, 5640, 6015, 225,
     S::BoldCaption},
    {"lblPriceDifference", "0.00", 6660, 5640, 1110, 255, S::Result},
    {"lblAnnualSavings", "Annual Energy Cost Savings with High Eff. Equipment", 1350, 5880, 5175, 225,
     S::BoldCaption},
    {"lblAnnualSavingsAmount", "0.00", 6660, 5880, 1110, 255, S::Result},
    {"lblPayback1", "Years to Recover Added Cost of High Efficiency Equipment", 1350, 6120, 5145, 225,
     S::BoldCaption},
    {"lblPaybackPeriod", "0", 7050, 6120, 735, 285, S::Result},
    {"Label1", "Cumulative Energy Cost Savings with High Efficiency Equipment", 720, 6600, 7545, 345, S::Title},
    {"lblSavings1", "1 Year Savings .........................................", 2430, 6930, 2985, 255, S::Plain},
    {"lblSavingsAmount1", "0.00", 5520, 6930, 1110, 255, S::Result},
    {"lblSavings5", "5 Year Savings .........................................", 2430, 7200, 2985, 255, S::Plain},
    {"lblSavingsAmount5", "0.00", 5520, 7200, 1110, 255, S::Result},
    {"lblSavings10", "10 Year Savings .......................................", 2430, 7470, 2985, 255, S::Plain},
    {"lblSavingsAmount10", "0.00", 5520, 7470, 1110, 255, S::Result},
    {"lblSavings15", "15 Year Savings .......................................", 2430, 7770, 2985, 255, S::Plain},
    {"lblSavingsAmount15", "0.00", 5520, 7770, 1110, 255, S::Result},
    {"lblSavings20", "20 Year Savings .......................................", 2430, 8070, 2985, 255, S::Plain},
    {"lblSavingsAmount20", "0.00", 5520, 8070, 1110, 255, S::Result},
    {"lblNote",
     "Note: Payback periods are estimates only and are done at a basic level to provide a common basis of "
     "comparison between different systems.",
     1290, 8430, 6165, 495, S::Note},
};

const PageDesign &design()
{
    static const PageDesign design{.bar = {.left = 1710,
                                .top = 6060,
                                .width = 5925,
                                .customer = {0, 1455},
                                .saveJob = {1470, 1455},
                                .calculate = {2940, 1455},
                                .print = {4410, 1455},
                                .customerCaption = QStringLiteral("Customer"),
                                .images = {.saveJob = QStringLiteral("ImgSaveJob"), .calculate = QStringLiteral("ImgCalc")}},
                        .stripHeight = 495,
                        .headingName = "lblPayBackTitle",
                        .heading = "Payback Analysis",
                        .page = {.viewTop = 540, .viewHeight = 5445, .pageHeight = 9800, .barHeight = 5385, .line = 270},
                        .letterhead = {.lefts = {1140, 1140, 1140, 1140, 1110, 1170},
                                       .tops = {90, 390, 630, 870, 1110, 1590},
                                       .titleCaption = "Payback Analysis for Customer Name"},
                        .items = PageItems};
    return design;
}

// Results cleared: "0.00" in the money, a payback period of 0.
constexpr std::size_t InputFields = 8; // the first payback fields are the inputs, the rest the results

JobPayback freshValues()
{
    JobPayback values;
    for (std::size_t i = InputFields; i < PaybackFields.size(); ++i)
        values.*PaybackFields[i].member = QStringLiteral("0.00");
    values.PPAYBACKPERIOD = QStringLiteral("0");
    return values;
}

} // namespace

PaybackWorksheet::PaybackWorksheet(model::JobDocument &document, QWidget *parent)
    : PageWorksheet(document, WindowName::PaybackWorksheet, QStringLiteral("Hestwick Kelvoran - Payback Analysis"), design(), parent)
{
    m_ui = {HK_CONTROL(client(), QLineEdit, txtStandardName),
            HK_CONTROL(client(), QLineEdit, txtStandardPrice),
            HK_CONTROL(client(), QLineEdit, txtStandardCoolingCost),
            HK_CONTROL(client(), QLineEdit, txtStandardHeatingCost),
            HK_CONTROL(client(), QLineEdit, txtHiEFFName),
            HK_CONTROL(client(), QLineEdit, txtHiEFFPrice),
            HK_CONTROL(client(), QLineEdit, txtHiEFFCoolingCost),
            HK_CONTROL(client(), QLineEdit, txtHiEFFHeatingCost),
            HK_CONTROL(client(), QLabel, lblPriceDifference),
            HK_CONTROL(client(), QLabel, lblStdAnnualCost),
            HK_CONTROL(client(), QLabel, lblHiAnnualCost),
            HK_CONTROL(client(), QLabel, lblAnnualSavingsAmount),
            HK_CONTROL(client(), QLabel, lblPaybackPeriod),
            HK_CONTROL(client(), QLabel, lblSavingsAmount1),
            HK_CONTROL(client(), QLabel, lblSavingsAmount5),
            HK_CONTROL(client(), QLabel, lblSavingsAmount10),
            HK_CONTROL(client(), QLabel, lblSavingsAmount15),
            HK_CONTROL(client(), QLabel, lblSavingsAmount20)};
    m_inputs = {m_ui.txtStandardName, m_ui.txtStandardPrice, m_ui.txtStandardCoolingCost, m_ui.txtStandardHeatingCost,
                m_ui.txtHiEFFName,    m_ui.txtHiEFFPrice,    m_ui.txtHiEFFCoolingCost,    m_ui.txtHiEFFHeatingCost};
    m_results = {m_ui.lblPriceDifference, m_ui.lblStdAnnualCost,  m_ui.lblHiAnnualCost,    m_ui.lblAnnualSavingsAmount,
                 m_ui.lblPaybackPeriod,   m_ui.lblSavingsAmount1, m_ui.lblSavingsAmount5,  m_ui.lblSavingsAmount10,
                 m_ui.lblSavingsAmount15, m_ui.lblSavingsAmount20};
    auto *filter = new NumericKeyFilter(this);
    for (QLineEdit *box : {m_ui.txtStandardPrice, m_ui.txtStandardCoolingCost, m_ui.txtStandardHeatingCost,
                           m_ui.txtHiEFFPrice, m_ui.txtHiEFFCoolingCost, m_ui.txtHiEFFHeatingCost})
        filter->attach(box);
    limitTyping(m_ui.txtStandardName, NameLength, QStringLiteral("Standard Equipment Manufacturer / Model"));
    limitTyping(m_ui.txtHiEFFName, NameLength, QStringLiteral("High Eff. Equipment Manufacturer / Model"));
    for (QLineEdit *box : m_inputs) {
        box->installEventFilter(this);
        // A paste or cut by the mouse changes the readiness as a key does.
        connect(box, &QLineEdit::textEdited, this, &PaybackWorksheet::OKtoCalculate);
    }
    for (qsizetype i = 1; i < m_inputs.size(); ++i)
        setTabOrder(m_inputs[i - 1], m_inputs[i]);
    connect(calculatePair(), &PendingActionPair::yellowClicked, this, &PaybackWorksheet::calculateClicked);
    connect(calculatePair(), &PendingActionPair::greyClicked, this, &PaybackWorksheet::calculateExplained);
    // The page shows the job's payback, whichever window changed it.
    connect(&document, &model::JobDocument::paybackChanged, this, [this] { showJobPayback(false); });
    connect(&document, &model::JobDocument::jobReplaced, this, [this] { showJobPayback(true); });
}

void PaybackWorksheet::openJob(const JobOpening &opening)
{
    // The open job's analysis as the job was read with it or as it was worked on since; a new
    // job's is empty. Its results belong to its inputs: nothing is due.
    load();
    showForJob(QStringLiteral("Payback Analysis for ") + opening.customerName);
    if (opening.newJob)
        applyNewJobDefaults();
    showJobPart();
    calculatePair()->setPending(false);
    showForm();
}

bool PaybackWorksheet::holdsCalculatedResult() const
{
    // The results the page shows are the job's (showResults).
    const QString &cost = document().job().payback.STDANNUALCOST;
    return !cost.isEmpty() && cost != QLatin1String("0.00");
}

void PaybackWorksheet::OKtoCalculate()
{
    calculatePair()->setPending(engine::paybackInputsComplete(entries()));
}

// Coming back to the window with the inputs complete works the analysis out again; the results
// so changed are not saved yet.
void PaybackWorksheet::onWorksheetActivate()
{
    if (calculationDue())
        calculateClicked();
}

void PaybackWorksheet::customerClicked()
{
    if (typingMayBeLeft())
        emit customerShowRequested();
}

void PaybackWorksheet::dropTyping()
{
    showJobPayback(true);
    calculatePair()->setPending(false);
}

bool PaybackWorksheet::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease && m_inputs.contains(watched))
        OKtoCalculate();
    return PageWorksheet::eventFilter(watched, event);
}

void PaybackWorksheet::calculateClicked()
{
    calculate();
    calculatePair()->setPending(false);
}

bool PaybackWorksheet::calculate()
{
    const engine::PaybackResult result = engine::calculatePayback(entries());
    if (!result.failure.isEmpty()) {
        showMessage(result.failure, Buttons::OK, engine::PaybackFailureTitle);
        return false;
    }
    // The results formatted once, into the job; the page shows the job's texts.
    JobPayback calculated = document().job().payback;
    engine::storePaybackResults(result.results, calculated);
    m_ui.txtStandardPrice->setText(calculated.PSTANDARDPRICE);
    m_ui.txtHiEFFPrice->setText(calculated.PHIEFFPRICE);
    showResults(calculated, model::Change::Edit);
    return true;
}

bool PaybackWorksheet::refuseValueOutOfRange()
{
    const std::optional<QString> refused = engine::paybackRangeRefusal(entries());
    if (refused)
        showMessage(*refused, Buttons::OK, engine::PaybackFailureTitle);
    return refused.has_value();
}

QString PaybackWorksheet::whySaveCannotWork() const
{
    if (const std::optional<QString> refused = engine::paybackRangeRefusal(entries()))
        return *refused;
    if (holdsTypingNotInJob() && engine::paybackInputsComplete(entries()))
        return engine::calculatePayback(entries()).failure;
    return {};
}

void PaybackWorksheet::calculateExplained()
{
    // The grey Calculate covers the image both while data is missing and once the results are
    // worked out from the boxes as they stand (it said "Fill in all data" then too); complete
    // boxes whose results are not shown (a calculation refused) are offered again.
    if (engine::paybackInputsComplete(entries())) {
        if (holdsCalculatedResult() && !holdsTypingNotInJob())
            explainCalculated();
        else
            calculatePair()->setPending(true);
        return;
    }
    showMessage(QStringLiteral("Fill in all data.\rWhen all needed information has been supplied, "
                               "the Calculate Button will turn yellow and you can calculate."),
                Buttons::OK, QStringLiteral("Calculate Payback"));
}

engine::PaybackEntries PaybackWorksheet::entries() const
{
    return {m_ui.txtStandardName->text(), m_ui.txtStandardPrice->text(), m_ui.txtStandardCoolingCost->text(),
            m_ui.txtStandardHeatingCost->text(), m_ui.txtHiEFFName->text(), m_ui.txtHiEFFPrice->text(),
            m_ui.txtHiEFFCoolingCost->text(), m_ui.txtHiEFFHeatingCost->text()};
}

void PaybackWorksheet::showInput(qsizetype box, const QString &text)
{
    // A stored name longer than typing takes is shown, and saved again, whole.
    m_inputs[box]->setText(text);
    // A name longer than its box shows its beginning, the make, not its end.
    m_inputs[box]->setCursorPosition(0);
}

void PaybackWorksheet::showJobPayback(bool whole)
{
    const JobPayback job = document().job().payback;
    // Only a box whose value the job changed is put right, and only when it differs: the others
    // keep what is typed in them, the one being typed in its cursor.
    for (qsizetype i = 0; i < m_inputs.size(); ++i) {
        QString JobPayback::*const member = PaybackFields[std::size_t(i)].member;
        if ((whole || m_jobShown.*member != job.*member) && m_inputs[i]->text() != job.*member)
            showInput(i, job.*member);
    }
    m_jobShown = job;
    showResultLabels(job);
}

void PaybackWorksheet::showResultLabels(const JobPayback &job)
{
    // The widest figure the ranges allow is shown whole; the period in words where years are no
    // answer.
    for (qsizetype i = 0; i < m_results.size(); ++i)
        setTextFitted(m_results[i], job.*PaybackFields[std::size_t(m_inputs.size() + i)].member);
    setTextFitted(m_ui.lblPaybackPeriod,
                  engine::paybackPeriodShown(job.PPAYBACKPERIOD, job.PPRICEDIFFERENCE, job.PANNUALSAVINGSAMOUNT));
}

JobPayback PaybackWorksheet::typedPayback() const
{
    JobPayback job = document().job().payback;
    for (qsizetype i = 0; i < m_inputs.size(); ++i)
        job.*PaybackFields[std::size_t(i)].member = m_inputs[i]->text();
    return job;
}

void PaybackWorksheet::showResults(const JobPayback &values, model::Change change)
{
    JobPayback job = typedPayback();
    for (qsizetype i = 0; i < m_results.size(); ++i) {
        QString JobPayback::*const member = PaybackFields[std::size_t(m_inputs.size() + i)].member;
        job.*member = values.*member;
    }
    showResultLabels(job);
    document().setPayback(job, change);
    m_jobShown = document().job().payback;
}

// The boxes are what the user types; the job has it once it is calculated, saved or printed.
bool PaybackWorksheet::takeValuesIntoJob()
{
    if (!holdsTypingNotInJob() || !engine::paybackInputsComplete(entries()))
        return PageWorksheet::takeValuesIntoJob();
    if (refuseValueOutOfRange() || !calculate())
        return false;
    calculatePair()->setPending(false);
    return true;
}

// Inputs that cannot be calculated yet go into the job without the results of the inputs before.
void PaybackWorksheet::storeIntoJob()
{
    if (holdsTypingNotInJob())
        showResults(freshValues(), model::Change::Edit);
}

bool PaybackWorksheet::holdsTypingNotInJob() const
{
    return typedPayback() != document().job().payback;
}

} // namespace hk::worksheets
