/*
 * Builds and runs the cooling operating cost page on the cost worksheet shell: four input boxes, a
 * table of thermostat rows with hours and costs, a disclaimer and the notes. Opening a job fills
 * the boxes from the job's conditions and kept totals. For a stored job it may ask to take the
 * load total as the heat gain, then works the table out again without storing it. The Calculate
 * pair turns yellow when all four inputs are complete. calculate asks the engine, fills the table
 * and, for a user's click, stores the cost values in the job; Save Job reads the inputs again
 * under the save rules before writing the conditions.
 */
#include "worksheets/CoolingCostWorksheet.h"

#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/FittedText.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/PendingActionPair.h"
#include "engine/CoolingCost.h"
#include "model/KeptTotals.h"
#include "shared/widgets/ShellLayout.h"
#include "shared/widgets/TextArea.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace hk::worksheets {

namespace {

using B = engine::CoolingBox;
using E = CoolingEntries;

// Describes one input box: the engine box, the CoolingEntries member it fills, its control name,
// caption and unit, and its layout. A maxLength of 0 leaves typing unlimited.
struct InputRow {
    engine::CoolingBox box;
    QString CoolingEntries::*entry;
    const char *name, *caption, *unit;
    int top, boxLeft, boxWidth, maxLength;
};
// The constructor stores each box at the index of its CoolingBox value, and showJob places the
// heading by the top of the first row.
constexpr InputRow InputRows[] = {
    {B::HeatGain, &E::heatGain, "txtHeatGain", "Total Heat Gain for Building .................", "BTUH", 450, 5670, 735, 0},
    {B::Seer, &E::seer, "txtSEER", "S.E.E.R. for Cooling System ......................", "", 720, 5910, 495, 0},
    {B::ElecCost, &E::elecCost, "txtKWHCost", "Electric Cost Per K.W.H. ...........................", "$", 990, 5910, 495, 6},
    {B::Hours, &E::hours, "txtCoolingHours", "Hours of Operation ....................................", "", 1260, 5910, 495, 6},
};

// The table's labels, top to bottom: the thermostat label and caption, the hours and cost labels.
struct TableRow {
    const char *thermostatLabel, *thermostatCaption, *hoursLabel, *costLabel;
};
// Sized by engine::CoolingRows and listed from 80 down to 70; the table loop counts rows from 1 to
// compare them with engine::CoolingEnteredRow.
constexpr std::array<TableRow, engine::CoolingRows> TableRows = {{
    {"lbl80", "80 ", "lblH1", "lblAmount1"},
    {"lbl79", "79", "lblH2", "lblAmount2"},
    {"lbl78", "78", "lblH3", "lblAmount3"},
    {"lbl77", "77", "lblH4", "lblAmount4"},
    {"lbl76", "76", "lblH5", "lblAmount5"},
    {"lbl75", "75", "lblH6", "lblAmount6"},
    {"lbl74", "74", "lblH7", "lblAmount7"},
    {"lbl73", "73", "lblH8", "lblAmount8"},
    {"lbl72", "72", "lblH9", "lblAmount9"},
    {"lbl71", "71", "lblH10", "lblAmount10"},
    {"lbl70", "70", "lblH11", "lblAmount11"},
}};
// Table rows start at 1860 and stand 180 apart, each 195 high: the third row, 78, sits at 1860 + 2
// × 180 = 2220.
constexpr int RowHeight = 255, TableTop = 1860, TableStep = 180, TableRowHeight = 195;
// The cost labels end where the column's heading does its figures; they reach back over the free
// space after the hours, so that a cost of many digits is read whole, right-aligned as any other.
constexpr int CostRight = 7935, CostLeft = 4860;

// Adds a default height of RowHeight to oneLineLabel.
ControlSpec oneLine(const QString &name, const QString &text, int left, int top, int width, int height = RowHeight)
{
    return oneLineLabel(name, text, left, top, width, height);
}

const ControlTable &coolControls()
{
    // Built once, on first use, by a lambda called on the spot: the shell and the button bar come
    // first, then the page's own controls in the order listed.
    static const ControlTable table = [] {
        ControlTable t = shellControls(costButtonBar(1200, 5850, QStringLiteral("ImgCalc")));
        t.push_back({.name = QStringLiteral("lblCoolingCostTitle"), .kind = ControlKind::Label,
                     .caption = QStringLiteral("Estimated Seasonal Cooling Costs"), .left = 120, .top = 120,
                     .width = 9075, .height = 300, .foreColour = colour::Blue, .bold = true,
                     .labelLook = Centred | OneLine});
        for (const InputRow &row : InputRows) {
            const QString box = QLatin1String(row.name);
            // The caption runs from 2820 to 60 short of its box: for the heat gain, 5670 − 60 −
            // 2820 = 2790 wide.
            t.push_back(oneLine(box + QStringLiteral("Caption"), QLatin1String(row.caption), 2820, row.top,
                                row.boxLeft - 60 - 2820));
            t.push_back({.name = box, .kind = ControlKind::TextBox, .left = row.boxLeft, .top = row.top,
                         .width = row.boxWidth, .height = RowHeight, .backColour = colour::White});
            // Only rows with a non-empty unit get a unit label: the heat gain and the electric
            // cost.
            if (*row.unit)
                t.push_back(oneLine(box + QStringLiteral("Unit"), QLatin1String(row.unit), 6480, row.top, 600));
        }
        const struct {
            const char *name, *caption;
            int left, width;
        } headings[] = {{"lblThermostatHeading", "Thermostat", 900, 1500},
                        {"lblHoursHeading", "Hours of Operation", 3570, 2000},
                        {"lblCostHeading", "Operating Cost   ", 7110, 1800}};
        for (const auto &h : headings) {
            ControlSpec heading = oneLine(QLatin1String(h.name), QLatin1String(h.caption), h.left, 1590, h.width);
            heading.foreColour = colour::Blue;
            heading.bold = true;
            t.push_back(heading);
        }
        int top = TableTop;
        int number = 1;
        for (const TableRow &row : TableRows) {
            t.push_back(oneLine(QLatin1String(row.thermostatLabel), QLatin1String(row.thermostatCaption), 1260, top,
                                600, TableRowHeight));
            // The row of the hours entered stands out in red, placeholders included.
            const std::uint32_t shade = number == engine::CoolingEnteredRow ? colour::Red : DefaultColour;
            ControlSpec hours = oneLine(QLatin1String(row.hoursLabel), engine::CoolingHoursPlaceholder, 4080, top, 675,
                                        TableRowHeight);
            hours.labelLook |= RightAligned;
            hours.foreColour = shade;
            t.push_back(hours);
            // This works out to 7935 − 4860 = 3075 wide.
            ControlSpec cost = oneLine(QLatin1String(row.costLabel), engine::CoolingCostPlaceholder, CostLeft, top,
                                       CostRight - CostLeft, TableRowHeight);
            cost.labelLook |= RightAligned;
            cost.foreColour = shade;
            t.push_back(cost);
            top += TableStep;
            ++number;
        }
        t.push_back({.name = QStringLiteral("Label1"), .kind = ControlKind::Label,
                     .caption = QStringLiteral(
                         "The thermostat degree settings are shown only to provide a point of visual reference to "
                         "illustrate the effects of higher or lower thermostat settings. They are not used to "
                         "calculate the costs shown. "),
                     .left = 1290, .top = 3960, .width = 7065, .height = 465, .labelLook = Small});
        ControlSpec disclaimer = oneLine(QStringLiteral("lblNotesCaption"),
                                         QStringLiteral("Disclaimer Appearing on Printed Report (Edit in Setup)"),
                                         2400, 4530, 5500);
        disclaimer.foreColour = colour::Red;
        t.push_back(disclaimer);
        t.push_back({.name = QStringLiteral("txtNotes"), .kind = ControlKind::TextArea, .left = 390, .top = 4800,
                     .width = 8535, .height = 825, .backColour = colour::White});
        return t;
    }();
    return table;
}

} // namespace

CoolingCostWorksheet::CoolingCostWorksheet(model::JobDocument &document, QWidget *parent)
    : CostWorksheet(document, WindowName::CoolingCostWorksheet, QStringLiteral("Hestwick Kelvoran - Cooling Operating Cost"), parent)
{
    // The controls are built from the table first, since every lookup below finds them by name.
    buildControls(client(), coolControls());
    finishShell({.saveJob = QStringLiteral("imgSave"), .calculate = QStringLiteral("ImgCalc")});
    m_ui = {HK_CONTROL(client(), QLabel, lblCoolingCostTitle), HK_CONTROL(client(), QPlainTextEdit, txtNotes)};
    for (const InputRow &row : InputRows) {
        // m_ui.boxes is indexed by CoolingBox value, and m_entryBoxes pairs each box with its
        // CoolingEntries member, in the order of InputRows, for showEntries.
        m_ui.boxes[std::size_t(row.box)] = control<QLineEdit>(client(), QLatin1String(row.name));
        m_entryBoxes.push_back({box(row.box), row.entry});
    }
    for (std::size_t r = 0; r < TableRows.size(); ++r) {
        m_ui.hours[r] = control<QLabel>(client(), QLatin1String(TableRows[r].hoursLabel));
        m_ui.costs[r] = control<QLabel>(client(), QLatin1String(TableRows[r].costLabel));
    }
    takeInputs({box(B::HeatGain), box(B::Seer), box(B::ElecCost), box(B::Hours)});
    for (const InputRow &row : InputRows)
        if (row.maxLength) // named by its caption without the dot leader
            limitTyping(box(row.box), row.maxLength, QString::fromLatin1(row.caption).section(QStringLiteral(" .."), 0, 0));
    colourOnFocus(m_ui.txtNotes);
    // A lambda, because calculate takes a change argument and this call uses its default.
    connect(calculatePair(), &PendingActionPair::yellowClicked, this, [this] { calculate(); });
    connect(calculatePair(), &PendingActionPair::greyClicked, this, &CoolingCostWorksheet::calculateExplained);
}

QLineEdit *CoolingCostWorksheet::box(engine::CoolingBox box) const
{
    return m_ui.boxes[std::size_t(box)];
}

void CoolingCostWorksheet::ValidateTextFields()
{
    // The calculation is offered as due exactly when all four inputs are complete.
    calculatePair()->setPending(engine::coolingInputsComplete(entries()));
}

void CoolingCostWorksheet::onWorksheetActivate()
{
    ValidateTextFields();
    // A table on show is up to date.
    if (tableCalculated())
        calculatePair()->setPending(false);
}

// Back from the customer window, values typed here and not saved are the job's: shown again, and
// still to save, as the document keeps them.
void CoolingCostWorksheet::openJob(const JobOpening &opening)
{
    bringUpForJob();
    box(B::HeatGain)->setFocus();
    if (opening.newJob)
        applyNewJobDefaults();
    else
        document().setCurrentRoom(1);
    engine::CostWorksheetFill<CoolingEntries> fill =
        engine::coolingFill(document().job().conditions, model::keptTotalValues(document().job()).gain, opening.newJob);
    // Only for a stored job: when settleLoadTotal reports the load total taken, the heat gain goes
    // into the job's conditions at once, and is left to save.
    if (!opening.newJob && settleLoadTotal(fill.reconciliation, fill.entries.heatGain, engine::CoolingTotalQuestion,
                                           engine::CoolingTotalTitle)) {
        JobConditions taken = document().job().conditions;
        taken.COOLBTUH = TypedNumber(fill.entries.heatGain);
        document().setConditions(taken);
    }
    showJob(fill.entries, QStringLiteral("Estimated Seasonal Cooling Costs for ") + opening.customerName,
            reportNote(QStringLiteral("CoolNote")));
    if (!opening.newJob) {
        // Every value was saved: the table is shown as it was worked out; only a total taken on
        // the question is left to save.
        if (fill.complete && calculate(model::Change::Fill))
            calculatePair()->setPending(false);
        focusButtonBar();
    }
    emit customerHideRequested();
}

void CoolingCostWorksheet::showJob(const CoolingEntries &entries, const QString &title, const QString &note)
{
    // The boxes are filled and marked as taken before the table is reset and the pair is set from
    // the new entries.
    showEntries(m_entryBoxes, entries);
    boxesTaken();
    showHeading(m_ui.lblCoolingCostTitle, title, InputRows[0].top);
    showNote(m_ui.txtNotes, note);
    resetTable();
    ValidateTextFields();
}

void CoolingCostWorksheet::resetTable()
{
    for (std::size_t r = 0; r < TableRows.size(); ++r) {
        // Each hours and cost label goes back to its placeholder, fitted to the label.
        setTextFitted(m_ui.hours[r], engine::CoolingHoursPlaceholder);
        setTextFitted(m_ui.costs[r], engine::CoolingCostPlaceholder);
    }
    setTableCalculated(false);
}

bool CoolingCostWorksheet::calculate(model::Change change)
{
    const engine::CoolingCostResult result = engine::calculateCoolingCost(entries());
    // A refusal names the box at fault, which refuse is given with the message.
    if (result.refusal) {
        refuse(result.refusal->message, box(result.refusal->box), QStringLiteral("Calculate"));
        return false;
    }
    // However large a figure, it is shown whole.
    for (std::size_t r = 0; r < result.rows.size(); ++r) {
        setTextFitted(m_ui.hours[r], result.rows[r].hours);
        setTextFitted(m_ui.costs[r], result.rows[r].cost);
    }
    setTableCalculated(true);
    calculatePair()->setPending(false);
    // Only a user's calculation (Edit) stores into the job. The heat gain keeps the job's own
    // value, so a typed one waits for Save Job.
    if (change == model::Change::Edit) {
        // The cost values are the job's; the heat gain becomes the job's at Save Job.
        JobConditions conditions = typedConditions();
        conditions.COOLBTUH = document().job().conditions.COOLBTUH;
        takeCalculated(conditions);
    }
    return true;
}

void CoolingCostWorksheet::calculateExplained()
{
    // A table already shown is explained; complete inputs only set the pair pending; otherwise the
    // required values are listed.
    if (tableCalculated())
        explainCalculated();
    else if (engine::coolingInputsComplete(entries()))
        calculatePair()->setPending(true);
    else
        showMessage(QStringLiteral("Total Heat Gain, SEER, KWH Cost, and Hours of Operation values are required "
                                   "to calculate.\rWhen all conditions have been met, the CALCULATE button will "
                                   "turn yellow."),
                    Buttons::OK, QStringLiteral("Calculate"));
    focusButtonBar();
}

JobConditions CoolingCostWorksheet::typedConditions() const
{
    const CoolingEntries typed = entries();
    JobConditions job = document().job().conditions;
    // Other condition fields keep the job's values; the electric cost goes through takeNumber,
    // unlike the other three.
    job.SEER = TypedNumber(typed.seer);
    job.OPHOURS = TypedNumber(typed.hours);
    job.COOLBTUH = TypedNumber(typed.heatGain);
    takeNumber(job.ELECCOST, typed.elecCost);
    return job;
}

bool CoolingCostWorksheet::takeValuesIntoJob()
{
    const CoolingEntries typed = entries();
    // The entries are read under the save rules; a refusal names the box, and the read price
    // replaces ELECCOST.
    const engine::CostReading<engine::CoolingBox, engine::CoolingInputs> read =
        engine::readCoolingInputs(typed, engine::BoxUse::Save);
    if (read.refusal) {
        refuse(read.refusal->message, box(read.refusal->box), QStringLiteral("Save Job"));
        return false;
    }
    JobConditions job = document().job().conditions;
    job.SEER = TypedNumber(typed.seer);
    job.OPHOURS = TypedNumber(typed.hours);
    job.ELECCOST = read.inputs.price;
    job.COOLBTUH = TypedNumber(typed.heatGain);
    document().setConditions(job);
    boxesTaken();
    return true;
}

QString CoolingCostWorksheet::whySaveCannotWork() const
{
    const auto read = engine::readCoolingInputs(entries(), engine::BoxUse::Save);
    // Empty when the save rules accept every box; otherwise the refusal message, phrased by
    // saveProblem.
    return read.refusal ? saveProblem(read.refusal->message) : QString();
}

bool CoolingCostWorksheet::typingFitsJob() const
{
    return engine::coolingEntriesFit(entries());
}

void CoolingCostWorksheet::showNoJob()
{
    // With no job the boxes, the title and the notes are emptied, and the table shows its
    // placeholders.
    showJob({}, QStringLiteral("Estimated Seasonal Cooling Costs"), QString());
}

} // namespace hk::worksheets
