/*
 * Builds and runs the seasonal cooling cost worksheet: four input boxes (heat gain, SEER, price
 * per kWh, hours), a table of hours and cost per thermostat row, and a notes area. The control
 * table is built once from InputRows, the headings and CoolingTable, and the constructor then
 * wires the boxes and the calculate button pair. openJob fills the boxes from the job's conditions
 * and room 1's heat gain and, for a saved job, recalculates at once. calculate hands the four box
 * texts to calculateCoolingCost and shows its labels or its refusal. takeValuesIntoJob checks
 * every box before it writes anything into appState().Conditions.
 */
#include "worksheets/LCool.h"

#include "engine/JobDefaults.h"
#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "shared/Messages.h"
#include "shared/widgets/PendingActionPair.h"
#include "engine/CoolingCost.h"
#include "shared/widgets/ShellLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace hk::worksheets {

namespace {

// These object names are the keys for boxTexts, showJob and takeValuesIntoJob, so they must match
// the names the TextBox specs are given in coolControls.
constexpr const char *HeatGain = "txtHeatGain";
constexpr const char *Seer = "txtSEER";
constexpr const char *Price = "txtKWHCost";
constexpr const char *Hours = "txtCoolingHours";

// One input line of the form. saveCaption names the box in a refusal raised on saving, and a
// maxLength of 0 means typing is not limited.
struct InputRow {
    const char *box, *caption, *unit, *saveCaption;
    int top, boxLeft, boxWidth, maxLength;
};
constexpr InputRow InputRows[] = {
    {HeatGain, "Total Heat Gain for Building .................", "BTUH", "Total Heat Gain for Building", 450, 5670, 735, 0},
    {Seer, "S.E.E.R. for Cooling System ......................", "", "S.E.E.R. for Cooling System", 720, 5910, 495, 0},
    {Price, "Electric Cost Per K.W.H. ...........................", "$", "Electric Cost Per K.W.H.", 990, 5910, 495, 6},
    {Hours, "Hours of Operation ....................................", "", "Hours of Operation", 1260, 5910, 495, 6},
};
// Table rows start at 1860 and step 180 apart, so row 3 sits at 2220; RowHeight is the default
// height for oneLine.
constexpr int RowHeight = 255, TableTop = 1860, TableStep = 180, TableRowHeight = 195;

ControlSpec oneLine(const QString &name, const QString &text, int left, int top, int width, int height = RowHeight)
{
    return oneLineLabel(name, text, left, top, width, height);
}

const ControlTable &coolControls()
{
    // The lambda runs only on the first call, and every LCool then shares the same table.
    static const ControlTable table = [] {
        ControlTable t = shellControls(costButtonBar(1200, 5850, QStringLiteral("ImgCalc")));
        t.push_back({.name = QStringLiteral("lblCoolingCostTitle"), .kind = ControlKind::Label,
                     .caption = QStringLiteral("Estimated Seasonal Cooling Costs"), .left = 120, .top = 120,
                     .width = 9075, .height = 300, .foreColour = colour::Blue, .bold = true,
                     .labelLook = Centred | OneLine});
        for (const InputRow &row : InputRows) {
            const QString box = QLatin1String(row.box);
            // The caption ends 60 units short of its box: for the heat gain row it is 5670 - 60 -
            // 2820 = 2790 wide.
            t.push_back(oneLine(box + QStringLiteral("Caption"), QLatin1String(row.caption), 2820, row.top,
                                row.boxLeft - 60 - 2820));
            t.push_back({.name = box, .kind = ControlKind::TextBox, .left = row.boxLeft, .top = row.top,
                         .width = row.boxWidth, .height = RowHeight, .backColour = colour::White});
            // A unit label is added only when the unit is not empty, that is for heat gain
            // ("BTUH") and price ("$").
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
        // number counts rows from 1, so it can be compared with CoolingEnteredRow.
        for (const CoolingRow &row : CoolingTable) {
            t.push_back(oneLine(QLatin1String(row.thermostatLabel), QLatin1String(row.thermostatCaption), 1260, top,
                                600, TableRowHeight));
            // The row of the hours entered stands out in red, placeholders included.
            const std::uint32_t shade = number == CoolingEnteredRow ? colour::Red : DefaultColour;
            ControlSpec hours = oneLine(QLatin1String(row.hoursLabel), CoolingHoursPlaceholder, 4080, top, 675,
                                        TableRowHeight);
            hours.labelLook |= RightAligned;
            hours.foreColour = shade;
            t.push_back(hours);
            ControlSpec cost = oneLine(QLatin1String(row.costLabel), CoolingCostPlaceholder, 6960, top, 975,
                                       TableRowHeight);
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

LCool::LCool(QWidget *parent)
    : CostWorksheet(WindowName::LCool, QStringLiteral("Hestwick Kelvoran - Cooling Operating Cost"), parent)
{
    // The controls must exist before finishShell, takeInputs and the control lookups below can
    // find them by name.
    buildControls(client(), coolControls());
    finishShell({.saveJob = QStringLiteral("imgSave"), .calculate = QStringLiteral("ImgCalc")});
    takeInputs({HeatGain, Seer, Price, Hours}, CoolingTable[0].costLabel);
    for (const InputRow &row : InputRows)
        if (row.maxLength)
            limitTyping(row.box, row.maxLength);
    m_notes = control<QPlainTextEdit>(client(), QStringLiteral("txtNotes"));
    colourOnFocus(m_notes);
    // The yellow button runs calculate and ignores its result; the grey one explains why it cannot
    // calculate, or turns the button yellow.
    connect(calculatePair(), &PendingActionPair::yellowClicked, this, [this] { calculate(); });
    connect(calculatePair(), &PendingActionPair::greyClicked, this, &LCool::calculateExplained);
}

void LCool::ValidateTextFields()
{
    // The button turns yellow only when coolingInputsComplete accepts all four box texts.
    calculatePair()->setPending(coolingInputsComplete(boxTexts({HeatGain, Seer, Price, Hours})));
}

void LCool::onWorksheetActivate()
{
    ValidateTextFields();
    // A table on show is up to date.
    if (label(CoolingTable[0].costLabel)->text().startsWith(QLatin1Char('$')))
        calculatePair()->setPending(false);
}

void LCool::openJob(const JobOpening &opening)
{
    bringUpForJob();
    box(HeatGain)->setFocus();
    AppState &state = appState();
    if (opening.newJob)
        engine::ApplyJobDefaults();
    else
        state.CurrentRoom = 1;
    // Defaults are applied before this fill, so a new job's boxes show them; a saved job reads
    // room 1 because CurrentRoom was just set to 1.
    CostWorksheetFill fill = coolingFill(state.Conditions, state.Rooms[1].GTHG, opening.newJob);
    const bool totalTaken =
        !opening.newJob && settleLoadTotal(fill, HeatGain, CoolingTotalQuestion, CoolingTotalTitle);
    showJob(fill.boxes, QStringLiteral("Estimated Seasonal Cooling Costs for ") + opening.customerName,
            reportNote(QStringLiteral("CoolNote")));
    if (!opening.newJob) {
        // Every value was saved: the table is shown as it was worked out; only a total taken on
        // the question is left to save.
        if (fill.complete && calculate()) {
            // calculate marked the job unsaved, so this clears that mark again. Recalculating
            // saved values leaves nothing new to save.
            setJobUnsaved(false);
            calculatePair()->setPending(false);
        }
        focusButtonBar();
    }
    finishOpening(opening, totalTaken);
}

void LCool::showJob(const ControlTexts &boxes, const QString &title, const QString &note)
{
    for (const char *name : {HeatGain, Seer, Price, Hours})
        showBoxText(name, boxes.value(QLatin1String(name)));
    label("lblCoolingCostTitle")->setText(title);
    m_notes->setPlainText(note);
    // The table goes back to its placeholders before the button state is set, so no stale costs
    // stay on show next to new inputs.
    resetTable();
    ValidateTextFields();
}

void LCool::resetTable()
{
    for (const CoolingRow &row : CoolingTable) {
        label(row.hoursLabel)->setText(CoolingHoursPlaceholder);
        label(row.costLabel)->setText(CoolingCostPlaceholder);
    }
}

bool LCool::calculate()
{
    // A refusal leaves the table and the pending state as they were.
    const CoolingCostResult result = calculateCoolingCost(boxTexts({HeatGain, Seer, Price, Hours}));
    if (result.refusal) {
        refuse(*result.refusal, QStringLiteral("Calculate"));
        return false;
    }
    showLabels(result.labels);
    calculatePair()->setPending(false);
    // A new table changes what will be saved, so the job is marked as unsaved.
    markJobUnsaved();
    return true;
}

void LCool::calculateExplained()
{
    // Three cases: a table on show is explained; complete inputs under a grey button only turn it
    // yellow; otherwise the user is told what is missing.
    if (tableCalculated())
        explainCalculated();
    else if (coolingInputsComplete(boxTexts({HeatGain, Seer, Price, Hours})))
        calculatePair()->setPending(true);
    else
        showMessage(QStringLiteral("Total Heat Gain, SEER, KWH Cost, and Hours of Operation values are required "
                                   "to calculate.\rWhen all conditions have been met, the CALCULATE button will "
                                   "turn yellow."),
                    Buttons::OK, QStringLiteral("Calculate"));
    focusButtonBar();
}

bool LCool::takeValuesIntoJob()
{
    const ControlTexts boxes = boxTexts({HeatGain, Seer, Price, Hours});
    float price = 0.0f;
    // Every box is read in InputRows order, and the loop stops at the first refusal before any job
    // field has changed.
    for (const InputRow &row : InputRows) {
        const BoxReading reading =
            readSavedBox(boxes, QLatin1String(row.box), QLatin1String(row.saveCaption));
        if (reading.refusal) {
            refuse(*reading.refusal, QStringLiteral("Save Job"));
            return false;
        }
        // Only the price is kept as a number; the other three values go into the job as their box
        // text.
        if (QLatin1String(row.box) == QLatin1String(Price))
            price = reading.value;
    }
    JobConditions &job = appState().Conditions;
    job.SEER = boxes.value(QLatin1String(Seer));
    job.OPHOURS = boxes.value(QLatin1String(Hours));
    job.ELECCOST = price;
    job.COOLBTUH = boxes.value(QLatin1String(HeatGain));
    return true;
}

} // namespace hk::worksheets
