/*
 * Shows a job's heating operating costs: a table of fuel prices and efficiencies, and thirteen
 * thermostat settings with five fuel costs each. The controls come from one static table built
 * from two column tables of input rows, a thirteen-row cost table and the note. The constructor
 * looks up those controls by name and marks the read-only boxes. openJob fills the boxes from the
 * job's conditions and may reconcile the heat loss total first. calculate fills the cost table and
 * writes the nine cost factors back into the job; takeValuesIntoJob does the same for Save Job
 * from the boxes as read.
 */
#include "worksheets/HeatingCostWorksheet.h"

#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/FittedText.h"
#include "shared/widgets/PendingActionPair.h"
#include "engine/HeatingCost.h"
#include "model/KeptTotals.h"
#include "shared/widgets/ShellLayout.h"
#include "shared/widgets/TextArea.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <span>

namespace hk::worksheets {

namespace {

// The nine number boxes whose values the job's conditions keep: the box's text, its number as
// read for Save Job, the job's member.
struct KeptNumber {
    QString HeatingEntries::*text;
    float engine::HeatingCostValues::*number;
    float JobConditions::*member;
};
// Each entry names the same value in all three types. typedConditions reads a box's text into the
// job's member, and takeValuesIntoJob copies the number read for Save. The heat loss is not listed
// because it goes to HEATBTUH as typed text.
constexpr KeptNumber KeptNumbers[] = {
    {&HeatingEntries::degreeDays, &engine::HeatingCostValues::DEGREEDAYS, &JobConditions::DEGREEDAYS},
    {&HeatingEntries::elecCost, &engine::HeatingCostValues::ELECCOST, &JobConditions::ELECCOST},
    {&HeatingEntries::heatPumpCop, &engine::HeatingCostValues::HEATPUMPCOP, &JobConditions::HEATPUMPCOP},
    {&HeatingEntries::lpGasCost, &engine::HeatingCostValues::LPGASCOST, &JobConditions::LPGASCOST},
    {&HeatingEntries::lpGasEff, &engine::HeatingCostValues::LPGASEFF, &JobConditions::LPGASEFF},
    {&HeatingEntries::ngasCost, &engine::HeatingCostValues::NGASCOST, &JobConditions::NGASCOST},
    {&HeatingEntries::ngasEff, &engine::HeatingCostValues::NGASEFF, &JobConditions::NGASEFF},
    {&HeatingEntries::fuelOilCost, &engine::HeatingCostValues::FUELOILCOST, &JobConditions::FUELOILCOST},
    {&HeatingEntries::fuelOilEff, &engine::HeatingCostValues::FUELOILEFF, &JobConditions::FUELOILEFF},
};

using B = engine::HeatingBox;
using E = HeatingEntries;

// One box row of a column. box is the index the constructor stores the edit under in m_ui.boxes.
// entry is the text member showEntries fills. An empty unit adds no unit label. A row that is not
// editable gets a grey box and a read-only edit, and its lockedTitle heads the notice its keys
// bring up.
struct InputRow {
    engine::HeatingBox box;
    QString HeatingEntries::*entry;
    const char *name, *caption, *unit;
    bool editable;
    const char *lockedTitle = ""; // the notice's title of a box that cannot be edited
};
// Top to bottom, 270 twips apart from 360.
constexpr InputRow LeftRows[] = {
    {B::HeatLoss, &E::heatLoss, "txtHeatLoss", "Total Heat Loss for Building .................", "BTUH", true},
    {B::DegreeDays, &E::degreeDays, "txtDegreeDays", "Length of Heating Season in Degree Days ", "", true},
    {B::OutsideWinter, &E::outsideWinter, "txtOutsideWinter", "Outside Winter Design Temperature .........", "F.",
     false, "Outside Winter Temperature"},
    {B::ElecCost, &E::elecCost, "txtKWHCost", "Electric Cost Per K.W.H. ...........................", "$", true},
    {B::HeatPumpCop, &E::heatPumpCop, "txtEFFHeatPump", "Heat Pump Efficiency in C.O.P. ................", "", true},
    {B::LpGasCost, &E::lpGasCost, "txtLPGasCost", "L.P. Gas Cost Per Gallon  ..........................", "$", true},
    {B::LpGasEff, &E::lpGasEff, "txtEFFLPGas", "L.P. Gas Appliance Efficiency ...................", "%", true},
};
// The three energy content rows are read-only: their values come from setup, and calculate reads
// them from the job, not from the boxes.
constexpr InputRow RightRows[] = {
    {B::LpOutput, &E::lpOutput, "txtLPOutput", "L.P. Gas Energy Content ...........................", "BTUH", false,
     "L.P. Gas Energy Content"},
    {B::NgasCost, &E::ngasCost, "txtNaturalGasCost", "Natural Gas Cost Per C.C.F. ......................", "$", true},
    {B::NgasEff, &E::ngasEff, "txtNaturalGasEFF", "Natural Gas Appliance Efficiency ..............", "%", true},
    {B::NgOutput, &E::ngOutput, "txtNGOutput", "Natural Gas Energy Content ......................", "BTUH", false,
     "Natural Gas Energy Content"},
    {B::FuelOilCost, &E::fuelOilCost, "txtFuelOilCost", "Fuel Oil Cost Per Gallon  ...........................", "$",
     true},
    {B::FuelOilEff, &E::fuelOilEff, "txtEFFFuelOil", "Fuel Oil Appliance Efficiency .....................", "%", true},
    {B::OilOutput, &E::oilOutput, "txtOilOutput", "Fuel Oil Energy Content .............................", "BTUH", false,
     "Fuel Oil Energy Content"},
};
// Lets the constructor walk both columns in one loop, left first, so m_entryBoxes holds the boxes
// in that order.
const std::span<const InputRow> Columns[] = {LeftRows, RightRows};

// Down the left column, the right column's prices and efficiencies (then the notes), the heat contents.
constexpr engine::HeatingBox TabOrder[] = {B::HeatLoss,   B::DegreeDays, B::OutsideWinter, B::ElecCost,
                                   B::HeatPumpCop, B::LpGasCost, B::LpGasEff,      B::NgasCost,
                                   B::NgasEff,    B::FuelOilCost, B::FuelOilEff};
// The read-only heat contents come after the notes, last in the tab chain.
constexpr engine::HeatingBox ContentsTabOrder[] = {B::LpOutput, B::NgOutput, B::OilOutput};

// The table's labels: a row's thermostat label and caption, and its cost labels by HeatingFuel.
struct TableRow {
    const char *thermostatLabel;
    const char *thermostatCaption;
    std::array<const char *, engine::HeatingFuels> costLabels;
};
// Row r shows thermostat setting 80 minus r; markRow counts rows from 1, so highlightedRow 1 is
// the 80 row and 13 the 68 row.
constexpr std::array<TableRow, engine::HeatingRows> TableRows = {{
    {"lbl80", "80 ", {"lblNGCost1", "lblElectricCost1", "lblLPCost1", "lblHeatPump1", "lblFuelOil1"}},
    {"lbl79", "79", {"lblNGCost2", "lblElectricCost2", "lblLPCost2", "lblHeatPump2", "lblFuelOil2"}},
    {"lbl78", "78", {"lblNGCost3", "lblElectricCost3", "lblLPCost3", "lblHeatPump3", "lblFuelOil3"}},
    {"lbl77", "77", {"lblNGCost4", "lblElectricCost4", "lblLPCost4", "lblHeatPump4", "lblFuelOil4"}},
    {"lbl76", "76", {"lblNGCost5", "lblElectricCost5", "lblLPCost5", "lblHeatPump5", "lblFuelOil5"}},
    {"lbl75", "75", {"lblNGCost6", "lblElectricCost6", "lblLPCost6", "lblHeatPump6", "lblFuelOil6"}},
    {"lbl74", "74", {"lblNGCost7", "lblElectricCost7", "lblLPCost7", "lblHeatPump7", "lblFuelOil7"}},
    {"lbl73", "73", {"lblNGCost8", "lblElectricCost8", "lblLPCost8", "lblHeatPump8", "lblFuelOil8"}},
    {"lbl72", "72", {"lblNGCost9", "lblElectricCost9", "lblLPCost9", "lblHeatPump9", "lblFuelOil9"}},
    {"lbl71", "71", {"lblNGCost10", "lblElectricCost10", "lblLPCost10", "lblHeatPump10", "lblFuelOil10"}},
    {"lbl70", "70", {"lblNGCost11", "lblElectricCost11", "lblLPCost11", "lblHeatPump11", "lblFuelOil11"}},
    {"Lbl69", "69", {"LblNGCost12", "lblElectricCost12", "lblLPCost12", "lblHeatPump12", "lblFuelOil12"}},
    {"lbl68", "68", {"LblNGCost13", "lblElectricCost13", "lblLPCost13", "lblHeatPump13", "lblFuelOil13"}},
}};

// Input rows are 255 twips tall and start 270 apart, so the seventh row's top is 360 + 6 × 270 =
// 1980. Table rows sit 180 apart from 2550, so the thirteenth row's top is 2550 + 12 × 180 = 4710
// and its bottom 4905, just above the disclaimer at 4950.
constexpr int RowHeight = 255, FirstRowTop = 360, RowStep = 270;
constexpr int TableTitleTop = 2310, TableTop = 2550, TableStep = 180, TableRowHeight = 195;
// Cost column c starts at 1800 + c × 1500 and is 1200 wide, leaving 300 between columns; the fifth
// ends at 7800 + 1200 = 9000.
constexpr int ThermostatLeft = 600, CostLeft = 1800, CostWidth = 1200, CostStep = 1500;

// Shown by eventFilter when a key would type into a read-only box.
const QString LockedNotice = QStringLiteral("This is a Default Value specified in Setup.\rIt should be common "
                                            "to all jobs in your area. It cannot be changed here.");

// Defaults the height to an input row's, so captions and units line up with their boxes; table
// cells pass TableRowHeight instead.
ControlSpec oneLine(const QString &name, const QString &text, int left, int top, int width, int height = RowHeight)
{
    return oneLineLabel(name, text, left, top, width, height);
}

// Adds each row's caption, box and unit, one RowStep lower each time. The caption ends 60 twips
// before its box: on the left, 270 to 3480 − 60 gives width 3150, and the unit starts 60 past the
// box, at 3480 + 600 + 60 = 4140.
void addColumn(ControlTable &t, std::span<const InputRow> rows, int captionLeft, int boxLeft, int boxWidth)
{
    int top = FirstRowTop;
    for (const InputRow &row : rows) {
        const QString box = QLatin1String(row.name);
        // The heat loss box stands further left and wider, for totals of six figures and more.
        const bool heatLoss = box == QLatin1String("txtHeatLoss");
        // The heat loss box spans 3270 to 4005 instead of 3480 to 4080, so its caption shrinks to
        // 3270 − 60 − 270 = 2940.
        const int left = heatLoss ? 3270 : boxLeft;
        const int width = heatLoss ? 735 : boxWidth;
        t.push_back(oneLine(box + QStringLiteral("Caption"), QLatin1String(row.caption), captionLeft, top,
                            left - 60 - captionLeft));
        t.push_back({.name = box, .kind = ControlKind::TextBox, .left = left, .top = top, .width = width,
                     .height = RowHeight, .backColour = row.editable ? colour::White : colour::LightGrey});
        // The degree days and heat pump COP rows have no unit and add no label.
        if (*row.unit)
            t.push_back(oneLine(box + QStringLiteral("Unit"), QLatin1String(row.unit), left + width + 60, top, 450));
        top += RowStep;
    }
}

const ControlTable &heatControls()
{
    // Built once, on the first call, and kept for the program's life; every worksheet builds from
    // the same table through the returned reference.
    static const ControlTable table = [] {
        // Starts from the shell's controls and the cost button bar with the Calculate image.
        ControlTable t = shellControls(costButtonBar(1260, 5910, QStringLiteral("imgCalculate")));
        t.push_back({.name = QStringLiteral("lblHeatingCostTitle"), .kind = ControlKind::Label,
                     .caption = QStringLiteral("Estimated Seasonal Heating Costs"), .left = 120, .top = 60,
                     .width = 9075, .height = 285, .foreColour = colour::Blue, .bold = true,
                     .labelLook = Centred | OneLine});
        // The left captions start 90 twips left of their designed place, so that the longest,
        // the degree days' without a dot leader, is read whole before its box.
        addColumn(t, LeftRows, 270, 3480, 600);
        // Right column: its boxes are 735 wide at 7770, so units start at 7770 + 735 + 60 = 8565.
        addColumn(t, RightRows, 4650, 7770, 735);
        const char *headings[] = {"Thermostat", "Natural Gas", "Electric Heat", "L.P. Gas", "Hi-EFF Heat Pump ",
                                  "Fuel Oil  "};
        // Column 0 heads the thermostats and 1 to 5 the fuels, in the order of each row's cost
        // labels. For column 1 the left is 1800 − 300 / 2 = 1650 and the width 1500, so its centre
        // 2400 matches the costs' 1800 + 1200 / 2. Column 0 starts at 300, 1200 wide, centred at
        // 900 over the thermostat labels (600 to 1200).
        for (int column = 0; column < 6; ++column) {
            // A cost heading takes the whole step between columns, centred over its costs: the
            // longest ("Hi-EFF Heat Pump") needs all of it.
            const int left = column == 0 ? ThermostatLeft - 300
                                         : CostLeft + (column - 1) * CostStep - (CostStep - CostWidth) / 2;
            ControlSpec heading = oneLine(QStringLiteral("lblHeading%1").arg(column + 1), QLatin1String(headings[column]),
                                          left, TableTitleTop, column == 0 ? 1200 : CostStep);
            heading.foreColour = colour::Blue;
            heading.bold = true;
            heading.labelLook |= Centred;
            t.push_back(heading);
        }
        int top = TableTop;
        for (const TableRow &row : TableRows) {
            t.push_back(oneLine(QLatin1String(row.thermostatLabel), QLatin1String(row.thermostatCaption),
                                ThermostatLeft, top, 600, TableRowHeight));
            // Five cost cells per row, in fuel order, right aligned and showing the placeholder
            // until calculated.
            for (int column = 0; column < 5; ++column) {
                ControlSpec cost =
                    oneLine(QLatin1String(row.costLabels[size_t(column)]), engine::HeatingCostPlaceholder,
                            CostLeft + column * CostStep, top, CostWidth, TableRowHeight);
                cost.labelLook |= RightAligned;
                t.push_back(cost);
            }
            top += TableStep;
        }
        // The disclaimer caption and the note box that shows the report note passed to showJob.
        ControlSpec disclaimer = oneLine(QStringLiteral("lblNotesCaption"),
                                         QStringLiteral("Disclaimer Appearing on Printed Report (Edit in Setup)"),
                                         390, 4950, 5500);
        disclaimer.foreColour = colour::Red;
        t.push_back(disclaimer);
        t.push_back({.name = QStringLiteral("txtNotes"), .kind = ControlKind::TextArea, .left = 390, .top = 5190,
                     .width = 8535, .height = 675, .backColour = colour::White});
        return t;
    }();
    return table;
}

} // namespace

HeatingCostWorksheet::HeatingCostWorksheet(model::JobDocument &document, QWidget *parent)
    : CostWorksheet(document, WindowName::HeatingCostWorksheet, QStringLiteral("Hestwick Kelvoran - Heating Operating Cost"), parent)
{
    // The controls must be built before any lookup by name below; the shell is finished before
    // m_ui takes the title and note.
    buildControls(client(), heatControls());
    finishShell({.saveJob = QStringLiteral("imgSave"), .calculate = QStringLiteral("imgCalculate")});
    m_ui = {HK_CONTROL(client(), QLabel, lblHeatingCostTitle), HK_CONTROL(client(), QPlainTextEdit, txtNotes)};
    // Stores each edit under its HeatingBox index and pairs it with its entry for showEntries.
    for (std::span<const InputRow> rows : Columns)
        for (const InputRow &row : rows) {
            QLineEdit *edit = control<QLineEdit>(client(), QLatin1String(row.name));
            m_ui.boxes[std::size_t(row.box)] = edit;
            m_entryBoxes.push_back({edit, row.entry});
            // Read-only boxes keep their focus for tabbing; the event filter answers keys typed
            // into them.
            if (!row.editable) {
                edit->setReadOnly(true);
                edit->installEventFilter(this);
                m_locked.push_back({edit, QLatin1String(row.lockedTitle)});
            }
        }
    // Rows and fuels index the labels as the engine's result rows do, so calculate copies
    // costs[r][fuel] straight across.
    for (std::size_t r = 0; r < TableRows.size(); ++r) {
        m_ui.thermostats[r] = control<QLabel>(client(), QLatin1String(TableRows[r].thermostatLabel));
        for (std::size_t fuel = 0; fuel < engine::HeatingFuels; ++fuel)
            m_ui.costs[r][fuel] = control<QLabel>(client(), QLatin1String(TableRows[r].costLabels[fuel]));
    }
    // The ten editable boxes, without the outside temperature and the three energy contents.
    takeInputs({box(B::HeatLoss), box(B::DegreeDays), box(B::ElecCost), box(B::HeatPumpCop), box(B::LpGasCost),
                box(B::LpGasEff), box(B::NgasCost), box(B::NgasEff), box(B::FuelOilCost), box(B::FuelOilEff)});
    // Degree days take at most six characters; the title heads the notice when the limit is hit.
    limitTyping(box(B::DegreeDays), 6, QStringLiteral("Length of Heating Season in Degree Days"));
    // Eleven boxes, the note, then the three contents: fifteen widgets chained by fourteen
    // setTabOrder calls.
    QList<QWidget *> tabOrder;
    for (engine::HeatingBox box : TabOrder)
        tabOrder << this->box(box);
    tabOrder << m_ui.txtNotes;
    for (engine::HeatingBox box : ContentsTabOrder)
        tabOrder << this->box(box);
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // Yellow runs calculate with its default change; grey explains why the table is not offered or
    // how it was worked out.
    connect(calculatePair(), &PendingActionPair::yellowClicked, this, [this] { calculate(); });
    connect(calculatePair(), &PendingActionPair::greyClicked, this, &HeatingCostWorksheet::calculateExplained);
}

// Indexes by the enum's value, as filled in the constructor.
QLineEdit *HeatingCostWorksheet::box(engine::HeatingBox box) const
{
    return m_ui.boxes[std::size_t(box)];
}

// Calculate turns yellow only while the typed entries are complete for the engine.
void HeatingCostWorksheet::ValidateTextFields()
{
    calculatePair()->setPending(engine::heatingInputsComplete(entries()));
}

// Swallows typing keys in read-only boxes and passes every other event on to the cost worksheet.
bool HeatingCostWorksheet::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The focus still moves through a box that cannot be edited. Only a key that types
        // something is answered: Shift, the arrows or Home type nothing.
        const bool moving = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        const bool typing = !key->text().isEmpty();
        for (const LockedBox &locked : m_locked)
            if (locked.box == watched && typing && !moving) {
                // For example, typing 5 into the L.P. gas energy content brings up the notice
                // titled "L.P. Gas Energy Content", and the key is dropped by returning true.
                showMessage(LockedNotice, Buttons::OK, locked.title);
                return true;
            }
    }
    return CostWorksheet::eventFilter(watched, event);
}

// Back from the customer window, values typed here and not saved are the job's: shown again, and
// still to save, as the document keeps them.
void HeatingCostWorksheet::openJob(const JobOpening &opening)
{
    bringUpForJob();
    focusButtonBar();
    if (opening.newJob) {
        applyNewJobDefaults();
    } else {
        // An opened job starts at its first room.
        document().setCurrentRoom(1);
        // The saved job's outside temperature is read again from its field and filled in, without
        // counting as an edit.
        if (opening.saved) {
            JobConditions saved = document().job().conditions;
            saved.AW = engine::outsideTemperatureFromField(opening.saved->conditions.AW);
            document().setConditions(saved, model::Change::Fill);
        }
    }
    // Entries come from the job's conditions and the kept heat loss total; fill.reconciliation
    // tells settleLoadTotal how they differ.
    engine::CostWorksheetFill<HeatingEntries> fill =
        engine::heatingFill(document().job().conditions, model::keptTotalValues(document().job()).loss, opening.newJob);
    // Only for an existing job: if the user takes the total on the question, it becomes the job's
    // HEATBTUH as a change to save.
    if (!opening.newJob && settleLoadTotal(fill.reconciliation, fill.entries.heatLoss, engine::HeatingTotalQuestion,
                                           engine::HeatingTotalTitle)) {
        JobConditions taken = document().job().conditions;
        taken.HEATBTUH = TypedNumber(fill.entries.heatLoss);
        document().setConditions(taken);
    }
    showJob(fill.entries, QStringLiteral("Estimated Seasonal Heating Costs for ") + opening.customerName,
            reportNote(QStringLiteral("HeatNote")));
    // Every value was saved: the table is shown as it was worked out, as the cooling costs are;
    // only a total taken on the question is left to save.
    if (!opening.newJob && fill.complete)
        calculate(model::Change::Fill);
    // Last, once the worksheet shows the job.
    emit customerHideRequested();
}

// ValidateTextFields runs last, so the Calculate pair follows the entries just shown, with the
// table reset.
void HeatingCostWorksheet::showJob(const HeatingEntries &entries, const QString &title, const QString &note)
{
    showEntries(m_entryBoxes, entries);
    boxesTaken();
    showHeading(m_ui.lblHeatingCostTitle, title, FirstRowTop);
    showNote(m_ui.txtNotes, note);
    resetTable();
    ValidateTextFields();
}

// markRow(0) matches no row, as rows count from 1, so every row turns black.
void HeatingCostWorksheet::resetTable()
{
    for (const auto &row : m_ui.costs)
        for (QLabel *cost : row)
            setTextFitted(cost, engine::HeatingCostPlaceholder);
    setTableCalculated(false);
    markRow(0);
}

// With highlightedRow 3, r = 2 matches and the 78 row turns red; every other row is black.
void HeatingCostWorksheet::markRow(int highlightedRow)
{
    for (std::size_t r = 0; r < m_ui.costs.size(); ++r) {
        const auto shade = int(r) + 1 == highlightedRow ? colour::Red : colour::Black;
        setForeColour(m_ui.thermostats[r], shade);
        for (QLabel *cost : m_ui.costs[r])
            setForeColour(cost, shade);
    }
}

bool HeatingCostWorksheet::calculate(model::Change change)
{
    // The energy contents and IW come from the job, not the boxes, and the total heat loss from
    // the kept totals.
    const JobConditions &job = document().job().conditions;
    const engine::HeatingJobValues values{.NGOUTPUT = job.NGOUTPUT,
                                  .LPOUTPUT = job.LPOUTPUT,
                                  .OILOUTPUT = job.OILOUTPUT,
                                  .IW = job.IW,
                                  .totalHeatLoss = model::keptTotalValues(document().job()).loss};
    const engine::HeatingCostResult result = engine::calculateHeatingCost(entries(), values);
    // A refusal names a box, which refuse is handed under the Calculate title; the table stays as
    // it was.
    if (result.refusal) {
        refuse(result.refusal->message, box(result.refusal->box), QStringLiteral("Calculate"));
        return false;
    }
    for (std::size_t r = 0; r < result.rows.size(); ++r)
        for (std::size_t fuel = 0; fuel < engine::HeatingFuels; ++fuel)
            setTextFitted(m_ui.costs[r][fuel], result.rows[r].costs[fuel]); // whole, however many digits
    setTableCalculated(true);
    markRow(result.highlightedRow);
    // The cost values the table was worked out with are the job's; the heat loss becomes the
    // job's at Save Job.
    JobConditions conditions = document().job().conditions;
    // The nine cost factors as the engine read them are written back; HEATBTUH is left for Save
    // Job.
    const engine::HeatingCostValues &v = result.values;
    conditions.ELECCOST = v.ELECCOST;
    conditions.HEATPUMPCOP = v.HEATPUMPCOP;
    conditions.LPGASCOST = v.LPGASCOST;
    conditions.LPGASEFF = v.LPGASEFF;
    conditions.DEGREEDAYS = v.DEGREEDAYS;
    conditions.NGASCOST = v.NGASCOST;
    conditions.NGASEFF = v.NGASEFF;
    conditions.FUELOILCOST = v.FUELOILCOST;
    conditions.FUELOILEFF = v.FUELOILEFF;
    // An edit goes through takeCalculated; other changes, such as the Fill from openJob, are set
    // on the document with that change.
    if (change == model::Change::Edit) {
        takeCalculated(conditions);
    } else {
        document().setConditions(conditions, change);
    }
    calculatePair()->setPending(false);
    return true;
}
// The grey button explains a calculated table, or says what Calculate needs; either way the focus
// returns to the button bar.
void HeatingCostWorksheet::calculateExplained()
{
    if (tableCalculated())
        explainCalculated();
    else
        showMessage(QStringLiteral("Values for all Heating Operating Cost factors (including Total Heat Loss, "
                                   "Electric Cost per K.W.H., etc.) are required to calculate.\rWhen all conditions "
                                   "have been met, the CALCULATE button will turn yellow."),
                    Buttons::OK, QStringLiteral("Calculate"));
    focusButtonBar();
}

// The job's conditions as the boxes would make them: the heat loss text and the nine numbers read
// by takeNumber. Nothing is stored.
JobConditions HeatingCostWorksheet::typedConditions() const
{
    const HeatingEntries typed = entries();
    JobConditions job = document().job().conditions;
    job.HEATBTUH = TypedNumber(typed.heatLoss);
    for (const KeptNumber &kept : KeptNumbers)
        takeNumber(job.*kept.member, typed.*kept.text);
    return job;
}

// Reads the boxes for Save; a refusal names the box to correct and leaves the job unchanged.
bool HeatingCostWorksheet::takeValuesIntoJob()
{
    const HeatingEntries typed = entries();
    const engine::CostReading<engine::HeatingBox, engine::HeatingInputs> read =
        engine::readHeatingInputs(typed, engine::BoxUse::Save);
    if (read.refusal) {
        refuse(read.refusal->message, box(read.refusal->box), QStringLiteral("Save Job"));
        return false;
    }
    JobConditions job = document().job().conditions;
    job.HEATBTUH = TypedNumber(typed.heatLoss);
    for (const KeptNumber &kept : KeptNumbers)
        job.*kept.member = read.inputs.*kept.number;
    // Stored, and boxesTaken is told the boxes now match the job.
    document().setConditions(job);
    boxesTaken();
    return true;
}

// The same read as Save Job, without storing; an empty string means a save would go through.
QString HeatingCostWorksheet::whySaveCannotWork() const
{
    const auto read = engine::readHeatingInputs(entries(), engine::BoxUse::Save);
    return read.refusal ? saveProblem(read.refusal->message) : QString();
}

bool HeatingCostWorksheet::typingFitsJob() const
{
    return engine::heatingEntriesFit(entries());
}

// Shows empty entries with the plain title and no note, and resets the table.
void HeatingCostWorksheet::showNoJob()
{
    showJob({}, QStringLiteral("Estimated Seasonal Heating Costs"), QString());
}

} // namespace hk::worksheets
