/*
 * Drives the print dialog for the job open in the worksheets. onLoad resets the shared controls,
 * finds which of the six worksheets is the current window, places the dialog beside it and signals
 * that worksheet to wait. onActivate takes the document's stored version again and enables each
 * report box from that saved job and the current window. printClicked first checks, through the
 * injected CalculatedResults, that the current worksheet holds results, then hands the in-memory
 * job, its kept totals, the saved job and the worksheet's typed values to the shared print run.
 * onUnload releases the worksheet named in onLoad.
 */
#include "reports/dialogs/OpenJobPrintDialog.h"

#include "jobstore/JobRooms.h"
#include "model/KeptTotals.h"
#include "jobstore/StoredJob.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/Messages.h"
#include "shared/Twips.h"
#include "shared/widgets/CurrentWindow.h"
#include "shared/widgets/DialogFont.h"
#include "shared/widgets/PendingActionPair.h"

namespace hk::reports {

namespace {

// Caption of the lblinstructions label built in print2Controls.
const QString Instructions = QStringLiteral(
    "Click on the check boxes to select the items you want to print (Selections for any modules you have not "
    "completed OR HAVE NOT BEEN SAVED are \"grayed out\", indicating that they are unavailable.) When ready, "
    "click on \"Print Current Selections\" to start printing.         ");

// The worksheets that print from here, each with the title of the message that says it holds
// nothing calculated yet.
struct ResultCheck {
    WindowName worksheet;
    const char *title;
};
// A window not listed here makes resultCheck return nullptr: the dialog is then not placed, no
// worksheet is told to wait, and the calculated-data check is skipped.
constexpr ResultCheck ResultChecks[] = {
    {WindowName::LoadWorksheet, "Print Reports"}, {WindowName::DuctWorksheet, "Print Reports"},
    {WindowName::BidWorksheet, "Print Reports"},     {WindowName::CoolingCostWorksheet, "Print Reports"},
    {WindowName::HeatingCostWorksheet, "Print reports"},    {WindowName::PaybackWorksheet, "Print reports"},
};

// Linear search over the six entries; comparing a nullopt window with any WindowName is false, so
// no current window also yields nullptr.
const ResultCheck *resultCheck(std::optional<WindowName> worksheet)
{
    for (const ResultCheck &check : ResultChecks)
        if (worksheet == check.worksheet)
            return &check;
    return nullptr;
}

// The dialog's own rows in twips; the print buttons and the nine check boxes are appended after
// them, inside the Picture1 and Picture2 panels defined here.
ControlTable print2Controls()
{
    const QString sans = QLatin1StringView(DialogFontFamily);
    ControlTable table = {
        {.name = QStringLiteral("PixBackground"), .kind = ControlKind::Background, .left = 60, .top = 60,
         .width = 5805, .height = 5175},
        {.name = QStringLiteral("Label1"), .kind = ControlKind::Label,
         .caption = QStringLiteral("Print Reports for Current Job"), .left = 1230, .top = 150, .width = 3500,
         .height = 285, .fontName = sans, .fontSize = 9.75, .bold = true, .labelLook = OneLine},
        {.name = QStringLiteral("lblinstructions"), .kind = ControlKind::Label, .caption = Instructions,
         .left = 270, .top = 480, .width = 5235, .height = 795},
        {.name = QStringLiteral("lblitemstoprint"), .kind = ControlKind::Label,
         .caption = QStringLiteral("Items to Print"), .left = 2220, .top = 1380, .width = 1500, .height = 255,
         .bold = true, .labelLook = OneLine},
        {.name = QStringLiteral("Picture2"), .kind = ControlKind::PicturePanel, .left = 510, .top = 1710,
         .width = 4635, .height = 2625, .backColour = colour::LightYellow},
        {.name = QStringLiteral("Picture1"), .kind = ControlKind::PicturePanel, .left = 480, .top = 4470,
         .width = 4665, .height = 375},
    };
    // Setup spans 0 to 1245, the 2085-wide print pair 1260 to 3345, and Exit 3360 to 4605, leaving
    // 15-twip gaps inside the 4665-wide row.
    ReportDialog::addPrintButtons(table, {.setupLeft = 0, .setupWidth = 1245, .printLeft = 1260, .exitLeft = 3360,
                                          .exitWidth = 1245});
    ReportDialog::addReportBoxes(table);
    return table;
}

} // namespace

OpenJobPrintDialog::OpenJobPrintDialog(model::JobDocument &document, QWidget *parent)
    : ReportDialog(nameOf(WindowName::OpenJobPrint), parent), m_document(document)
{
    // The 60-twip background offset plus its 5805 by 5175 size gives exactly 5865 by 5235.
    setFixedSize(twips(5865), twips(5235));
    // While it is open the job stays as it is printed: no other window of the program takes
    // input (a worksheet brought forward through the customer window would lie over it, with
    // Exit Print out of reach), and the window system keeps it over them.
    setWindowModality(Qt::ApplicationModal);
    const ControlTable table = print2Controls();
    buildControls(this, table);
    // The shared controls are looked up by name, so this must follow buildControls.
    takeSharedControls();
}

OpenJobPrintDialog::~OpenJobPrintDialog() = default;

void OpenJobPrintDialog::setCalculatedResults(std::unique_ptr<CalculatedResults> results)
{
    m_results = std::move(results);
}

QStringList OpenJobPrintDialog::missingConnections() const
{
    QStringList missing = ReportDialog::missingConnections();
    // Without a results source every check in holdsCalculatedData finds no data.
    if (!m_results)
        missing << QStringLiteral("calculated results");
    return missing;
}

void OpenJobPrintDialog::onLoad()
{
    openFresh();
    // The worksheet is fixed once per load from the window current at that moment; later
    // activations do not change it, so onUnload releases the same one.
    const ResultCheck *check = resultCheck(CurrentWindow::name());
    m_worksheet = check ? std::optional(check->worksheet) : std::nullopt;
    if (m_worksheet) {
        // 1800 twips right and 800 down from the worksheet's top left corner; nothing moves when
        // no window places are set.
        placeBeside(*m_worksheet, 1800, 800);
        emit worksheetWaiting(*m_worksheet, true);
    }
    showForm();
}

void OpenJobPrintDialog::onActivate()
{
    // The job as saved is the one the document last read or saved: the file is not read again.
    const std::optional<StoredVersion> &stored = m_document.storedVersion();
    // Taken again on each activation rather than at load; a document never read or saved gives
    // nullopt, which enabledForOpenJob receives as it is.
    m_savedJob = stored ? std::optional(jobstore::savedJobOf(stored->record)) : std::nullopt;
    const std::optional<WindowName> current = CurrentWindow::name();
    // Only the enabled state changes here; ticks already set stay, so the print pair is recomputed
    // from them just after.
    enableBoxes([this, current](const Report &each) { return enabledForOpenJob(each, m_savedJob, current); });
    printPair()->setPending(!tickedBoxes().isEmpty());
}

void OpenJobPrintDialog::onUnload(bool &cancel)
{
    (void)cancel;
    // However the dialog is closed, its worksheet is free again.
    if (m_worksheet)
        emit worksheetWaiting(*m_worksheet, false);
}

// True when the current window is none of the six worksheets, so printing from elsewhere goes
// ahead unchecked; otherwise true only if the results source reports data for that worksheet, and
// false after a message titled from the table.
bool OpenJobPrintDialog::holdsCalculatedData() const
{
    const ResultCheck *check = resultCheck(CurrentWindow::name());
    if (!check)
        return true;
    if (m_results && m_results->holdsCalculatedResult(check->worksheet))
        return true;
    showMessage(QStringLiteral("There is no calculated data to print."), Buttons::OK,
                QLatin1StringView(check->title));
    return false;
}

void OpenJobPrintDialog::printClicked()
{
    if (!holdsCalculatedData())
        return;
    // printedFrom comes from the window current now, while the typed values below come from
    // m_worksheet fixed at load.
    const ResultCheck *current = resultCheck(CurrentWindow::name());
    model::Job job = m_document.job();
    // The totals are computed from the copy before it is moved into the request below.
    const model::TotalValues totals = model::keptTotalValues(job);
    // typedOnWorksheet stays empty when there is no results source or no worksheet.
    printTicked({.fromJobList = false,
                 .saved = m_savedJob,
                 .typedOnWorksheet = m_results && m_worksheet ? m_results->typedValues(*m_worksheet)
                                                              : TypedCostValues(),
                 .job = std::move(job),
                 .totals = totals,
                 .printedFrom = current ? std::optional(current->worksheet) : std::nullopt});
}

} // namespace hk::reports
