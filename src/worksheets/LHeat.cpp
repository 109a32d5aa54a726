/*
 * Builds and runs the seasonal heating cost worksheet: fourteen boxes in two columns, four of them
 * locked defaults, plus a cost table of five heating kinds per thermostat row and a notes area.
 * heatControls lays the controls out once from LeftRows, RightRows and HeatingTable. The
 * constructor makes the locked boxes read-only, installs the filter that answers typing in them
 * and sets the tab order. openJob fills the boxes from the job and, for a complete saved job,
 * makes the button yellow instead of calculating. calculate sends the HeatingInputBoxes texts and
 * the job's heat contents to calculateHeatingCost, then writes the cost values it used back into
 * the conditions. takeValuesIntoJob checks the ten editable boxes before it stores them.
 */
#include "worksheets/LHeat.h"

#include "engine/JobDefaults.h"
#include "shared/AppState.h"
#include "shared/JobRecord.h"
#include "shared/ClassicColour.h"
#include "shared/Messages.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/PendingActionPair.h"
#include "engine/HeatingCost.h"
#include "shared/widgets/ShellLayout.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>
#include <span>

namespace hk::worksheets {

namespace {

// A row with editable false gets a light grey box that is read-only and filtered, and its
// lockedTitle becomes the title of the notice shown when the user types in it.
struct InputRow {
    const char *box, *caption, *unit;
    bool editable;
    const char *lockedTitle = ""; // the notice's title of a box that cannot be edited
};
// Top to bottom, 270 twips apart from 360.
constexpr InputRow LeftRows[] = {
    {"txtHeatLoss", "Total Heat Loss for Building .................", "BTUH", true},
    {"txtDegreeDays", "Length of Heating Season in Degree Days ", "", true},
    {"txtOutsideWinter", "Outside Winter Design Temperature .........", "F.", false, "Outside Winter Temperature"},
    {"txtKWHCost", "Electric Cost Per K.W.H. ...........................", "$", true},
    {"txtEFFHeatPump", "Heat Pump Efficiency in C.O.P. ................", "", true},
    {"txtLPGasCost", "L.P. Gas Cost Per Gallon  ..........................", "$", true},
    {"txtEFFLPGas", "L.P. Gas Appliance Efficiency ...................", "%", true},
};
constexpr InputRow RightRows[] = {
    {"txtLPOutput", "L.P. Gas Energy Content ...........................", "BTUH", false, "L.P. Gas Energy Content"},
    {"txtNaturalGasCost", "Natural Gas Cost Per C.C.F. ......................", "$", true},
    {"txtNaturalGasEFF", "Natural Gas Appliance Efficiency ..............", "%", true},
    {"txtNGOutput", "Natural Gas Energy Content ......................", "BTUH", false, "Natural Gas Energy Content"},
    {"txtFuelOilCost", "Fuel Oil Cost Per Gallon  ...........................", "$", true},
    {"txtEFFFuelOil", "Fuel Oil Appliance Efficiency .....................", "%", true},
    {"txtOilOutput", "Fuel Oil Energy Content .............................", "BTUH", false, "Fuel Oil Energy Content"},
};
// Down the left column, the right column's prices and efficiencies, the notes, the heat contents.
constexpr const char *TabOrder[] = {"txtHeatLoss",      "txtDegreeDays",  "txtOutsideWinter", "txtKWHCost",
                                    "txtEFFHeatPump",   "txtLPGasCost",   "txtEFFLPGas",      "txtNaturalGasCost",
                                    "txtNaturalGasEFF", "txtFuelOilCost", "txtEFFFuelOil",    "txtNotes",
                                    "txtLPOutput",      "txtNGOutput",    "txtOilOutput"};
// The order matters: takeValuesIntoJob stores read[1] to read[9] by position, so read[1] is the
// degree days and read[9] the fuel oil efficiency.
constexpr const char *EditableBoxes[] = {"txtHeatLoss",    "txtDegreeDays",     "txtKWHCost",
                                         "txtEFFHeatPump", "txtLPGasCost",      "txtEFFLPGas",
                                         "txtNaturalGasCost", "txtNaturalGasEFF", "txtFuelOilCost",
                                         "txtEFFFuelOil"};

constexpr int RowHeight = 255, FirstRowTop = 360, RowStep = 270;
constexpr int TableTitleTop = 2310, TableTop = 2550, TableStep = 180, TableRowHeight = 195;
// Cost column c (0 to 4) starts at 1800 + c × 1500, which gives 1800, 3300, 4800, 6300 and 7800,
// each 1200 wide.
constexpr int ThermostatLeft = 600, CostLeft = 1800, CostWidth = 1200, CostStep = 1500;

const QString LockedNotice = QStringLiteral("This is a Default Value specified in Setup. It should be common\r"
                                            "to all jobs in your area. It cannot be changed here.");

ControlSpec oneLine(const QString &name, const QString &text, int left, int top, int width, int height = RowHeight)
{
    return oneLineLabel(name, text, left, top, width, height);
}

// Lays out one column of rows 270 apart from 360, so the seventh row sits at 1980. Each row gets a
// caption that ends 60 short of its box, the box itself, and a unit label 60 past the box when the
// row has a unit.
void addColumn(ControlTable &t, std::span<const InputRow> rows, int captionLeft, int boxLeft, int boxWidth)
{
    int top = FirstRowTop;
    for (const InputRow &row : rows) {
        const QString box = QLatin1String(row.box);
        // The heat loss box stands further left and wider, for totals of six figures and more.
        const bool heatLoss = box == QLatin1String("txtHeatLoss");
        // For the heat loss row the caption width is 3270 - 60 - 270 = 2940.
        const int left = heatLoss ? 3270 : boxLeft;
        const int width = heatLoss ? 735 : boxWidth;
        t.push_back(oneLine(box + QStringLiteral("Caption"), QLatin1String(row.caption), captionLeft, top,
                            left - 60 - captionLeft));
        t.push_back({.name = box, .kind = ControlKind::TextBox, .left = left, .top = top, .width = width,
                     .height = RowHeight, .backColour = row.editable ? colour::White : colour::LightGrey});
        if (*row.unit)
            t.push_back(oneLine(box + QStringLiteral("Unit"), QLatin1String(row.unit), left + width + 60, top, 450));
        top += RowStep;
    }
}

const ControlTable &heatControls()
{
    // The table is built on the first call and then shared by every LHeat.
    static const ControlTable table = [] {
        ControlTable t = shellControls(costButtonBar(1260, 5910, QStringLiteral("imgCalculate")));
        t.push_back({.name = QStringLiteral("lblHeatingCostTitle"), .kind = ControlKind::Label,
                     .caption = QStringLiteral("Estimated Seasonal Heating Costs"), .left = 120, .top = 60,
                     .width = 9075, .height = 285, .foreColour = colour::Blue, .bold = true,
                     .labelLook = Centred | OneLine});
        // The left captions start 90 twips left of their designed place, so that the longest,
        // the degree days' without a dot leader, is read whole before its box.
        addColumn(t, LeftRows, 270, 3480, 600);
        // The right column's captions are 7770 - 60 - 4650 = 3060 wide.
        addColumn(t, RightRows, 4650, 7770, 735);
        const char *headings[] = {"Thermostat", "Natural Gas", "Electric Heat", "L.P. Gas", "Hi-EFF Heat Pump ",
                                  "Fuel Oil  "};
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
        for (const HeatingRow &row : HeatingTable) {
            t.push_back(oneLine(QLatin1String(row.thermostatLabel), QLatin1String(row.thermostatCaption),
                                ThermostatLeft, top, 600, TableRowHeight));
            // Each row holds five cost labels, one for each heating kind after the thermostat
            // column.
            for (int column = 0; column < 5; ++column) {
                ControlSpec cost = oneLine(QLatin1String(row.costLabels[size_t(column)]), HeatingCostPlaceholder,
                                           CostLeft + column * CostStep, top, CostWidth, TableRowHeight);
                cost.labelLook |= RightAligned;
                t.push_back(cost);
            }
            top += TableStep;
        }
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

// Finds the locked row whose box has the watched object's name; it returns null for an editable
// box or any other object.
const InputRow *lockedRow(const QObject *watched)
{
    for (std::span<const InputRow> rows : {std::span<const InputRow>(LeftRows), std::span<const InputRow>(RightRows)})
        for (const InputRow &row : rows)
            if (!row.editable && watched->objectName() == QLatin1String(row.box))
                return &row;
    return nullptr;
}

// Builds a map from each cost box's name to the text that the callback gives for that name.
ControlTexts namesOf(std::span<const CostBox> boxes, const std::function<QString(const char *)> &text)
{
    ControlTexts texts;
    for (const CostBox &box : boxes)
        texts.insert(QLatin1String(box.name), text(box.name));
    return texts;
}

} // namespace

LHeat::LHeat(QWidget *parent)
    : CostWorksheet(WindowName::LHeat, QStringLiteral("Hestwick Kelvoran - Heating Operating Cost"), parent)
{
    buildControls(client(), heatControls());
    finishShell({.saveJob = QStringLiteral("imgSave"), .calculate = QStringLiteral("imgCalculate")});
    // Only the ten editable boxes are handed over here; the four locked ones are set up below.
    takeInputs({"txtHeatLoss", "txtDegreeDays", "txtKWHCost", "txtEFFHeatPump", "txtLPGasCost", "txtEFFLPGas",
                "txtNaturalGasCost", "txtNaturalGasEFF", "txtFuelOilCost", "txtEFFFuelOil"},
               HeatingTable[0].costLabels[0]);
    limitTyping("txtDegreeDays", 6);
    for (std::span<const InputRow> rows : {std::span<const InputRow>(LeftRows), std::span<const InputRow>(RightRows)})
        for (const InputRow &row : rows)
            if (!row.editable) {
                // The box is read-only, so typed keys change nothing; the filter adds the notice
                // that says why.
                box(row.box)->setReadOnly(true);
                box(row.box)->installEventFilter(this);
            }
    m_notes = control<QPlainTextEdit>(client(), QStringLiteral("txtNotes"));
    QWidget *previous = nullptr;
    // Each control is chained after the one before it in TabOrder, so the notes come between the
    // prices and the locked heat contents.
    for (const char *name : TabOrder) {
        QWidget *next = control<QWidget>(client(), QLatin1String(name));
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
    connect(calculatePair(), &PendingActionPair::yellowClicked, this, [this] { calculate(); });
    connect(calculatePair(), &PendingActionPair::greyClicked, this, &LHeat::calculateExplained);
}

void LHeat::ValidateTextFields()
{
    // The button turns yellow only when heatingInputsComplete accepts every HeatingInputBoxes
    // text.
    calculatePair()->setPending(
        heatingInputsComplete(namesOf(HeatingInputBoxes, [this](const char *name) { return box(name)->text(); })));
}

bool LHeat::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The focus still moves through a box that cannot be edited. Only a key that types
        // something is answered: Shift, the arrows or Home type nothing.
        const bool moving = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        const bool typing = !key->text().isEmpty();
        // Only a locked box gets the notice, and the key is then consumed. Any other event goes to
        // the base class.
        if (const InputRow *row = lockedRow(watched); row && typing && !moving) {
            showMessage(LockedNotice, Buttons::OK, QLatin1String(row->lockedTitle));
            return true;
        }
    }
    return CostWorksheet::eventFilter(watched, event);
}

void LHeat::openJob(const JobOpening &opening)
{
    bringUpForJob();
    focusButtonBar();
    AppState &state = appState();
    if (opening.newJob) {
        engine::ApplyJobDefaults();
    } else {
        state.CurrentRoom = 1;
        // A saved record's AW field replaces the outside temperature before the fill, so the
        // locked box shows the saved value.
        if (opening.savedJob)
            state.Conditions.AW = outsideTemperatureFromField(opening.savedJob->text(QStringLiteral("AW")));
    }
    // The fill reads room 1's heat loss, because CurrentRoom was set to 1 for a saved job.
    CostWorksheetFill fill = heatingFill(state.Conditions, state.Rooms[1].GTHL, opening.newJob);
    const bool totalTaken =
        !opening.newJob && settleLoadTotal(fill, "txtHeatLoss", HeatingTotalQuestion, HeatingTotalTitle);
    showJob(fill.boxes, QStringLiteral("Estimated Seasonal Heating Costs for ") + opening.customerName,
            reportNote(QStringLiteral("HeatNote")));
    // Every value was saved: working the table out is the next step.
    if (!opening.newJob && fill.complete)
        calculatePair()->setPending(true);
    finishOpening(opening, totalTaken);
}

void LHeat::showJob(const ControlTexts &boxes, const QString &title, const QString &note)
{
    // All fourteen boxes are shown, locked ones included.
    for (std::span<const InputRow> rows : {std::span<const InputRow>(LeftRows), std::span<const InputRow>(RightRows)})
        for (const InputRow &row : rows)
            showBoxText(row.box, boxes.value(QLatin1String(row.box)));
    label("lblHeatingCostTitle")->setText(title);
    m_notes->setPlainText(note);
    resetTable();
    ValidateTextFields();
}

void LHeat::resetTable()
{
    for (const HeatingRow &row : HeatingTable)
        for (const char *cost : row.costLabels)
            label(cost)->setText(HeatingCostPlaceholder);
    // The highlighted row is one-based, so 0 matches no row and leaves every row black.
    markRow(0);
}

// highlightedRow counts from 1: a value of 3 turns the third row (index 2) red, both its
// thermostat and its costs, and all other rows black.
void LHeat::markRow(int highlightedRow)
{
    for (int index = 0; index < HeatingRows; ++index) {
        const HeatingRow &row = HeatingTable[size_t(index)];
        const auto shade = index + 1 == highlightedRow ? colour::Red : colour::Black;
        setForeColour(label(row.thermostatLabel), shade);
        for (const char *cost : row.costLabels)
            setForeColour(label(cost), shade);
    }
}

bool LHeat::calculate()
{
    const AppState &state = appState();
    const JobConditions &job = state.Conditions;
    // The heat contents and the IW value come from the job and the heat loss comes from room 1;
    // the prices and efficiencies come from the boxes.
    const HeatingJobValues values{.NGOUTPUT = job.NGOUTPUT,
                                  .LPOUTPUT = job.LPOUTPUT,
                                  .OILOUTPUT = job.OILOUTPUT,
                                  .IW = job.IW,
                                  .GTHL = state.Rooms[1].GTHL};
    const HeatingCostResult result =
        calculateHeatingCost(namesOf(HeatingInputBoxes, [this](const char *name) { return box(name)->text(); }),
                             values);
    if (result.refusal) {
        refuse(*result.refusal, QStringLiteral("Calculate"));
        return false;
    }
    showLabels(result.labels);
    // The row the calculation chose turns red, and any row marked before goes back to black.
    markRow(result.highlightedRow);
    // The cost values the table was worked out with are the job's.
    JobConditions &conditions = appState().Conditions;
    const HeatingCostValues &v = result.values;
    conditions.ELECCOST = v.ELECCOST;
    conditions.HEATPUMPCOP = v.HEATPUMPCOP;
    conditions.LPGASCOST = v.LPGASCOST;
    conditions.LPGASEFF = v.LPGASEFF;
    conditions.DEGREEDAYS = v.DEGREEDAYS;
    conditions.NGASCOST = v.NGASCOST;
    conditions.NGASEFF = v.NGASEFF;
    conditions.FUELOILCOST = v.FUELOILCOST;
    conditions.FUELOILEFF = v.FUELOILEFF;
    // A refusal returns earlier, so the conditions only change after a calculation that succeeds.
    calculatePair()->setPending(false);
    markJobUnsaved();
    return true;
}

void LHeat::calculateExplained()
{
    if (tableCalculated())
        explainCalculated();
    else
        showMessage(QStringLiteral("Values for all Heating Operating Cost factors (including Total Heat Loss,\r"
                                   "Electric Cost per K.W.H., etc.) are required to calculate. When all conditions\r"
                                   "have been met, the CALCULATE button will turn yellow."),
                    Buttons::OK, QStringLiteral("Calculate"));
    focusButtonBar();
}

bool LHeat::takeValuesIntoJob()
{
    // Each entry lines up with EditableBoxes at the same index.
    float read[std::size(EditableBoxes)] = {};
    for (size_t index = 0; index < std::size(EditableBoxes); ++index) {
        const QString name = QLatin1String(EditableBoxes[index]);
        QString caption;
        // The caption for a refusal comes from HeatingInputBoxes; a name with no match there
        // leaves the caption empty.
        for (const CostBox &box : HeatingInputBoxes)
            if (name == QLatin1String(box.name))
                caption = QLatin1String(box.caption);
        // Each box is read on its own through a map with a single entry.
        const BoxReading reading = readSavedBox({{name, box(EditableBoxes[index])->text()}}, name, caption);
        // The first refusal stops the save before any job field has changed.
        if (reading.refusal) {
            refuse(*reading.refusal, QStringLiteral("Save Job"));
            return false;
        }
        read[index] = reading.value;
    }
    JobConditions &job = appState().Conditions;
    // The heat loss goes into the job as its box text; the other nine values are stored as
    // numbers.
    job.HEATBTUH = box("txtHeatLoss")->text();
    job.DEGREEDAYS = read[1];
    job.ELECCOST = read[2];
    job.HEATPUMPCOP = read[3];
    job.LPGASCOST = read[4];
    job.LPGASEFF = read[5];
    job.NGASCOST = read[6];
    job.NGASEFF = read[7];
    job.FUELOILCOST = read[8];
    job.FUELOILEFF = read[9];
    return true;
}

} // namespace hk::worksheets
