#include "reports/dialogs/JobListPrintDialog.h"

#include "jobstore/JobCursor.h"
#include "jobstore/JobDatabase.h"
#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobRooms.h"
#include "jobstore/StoredJob.h"
#include "reports/ReportContext.h"
#include "platform/AppError.h"
#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/Messages.h"
#include "shared/Twips.h"
#include "shared/widgets/DialogFont.h"
#include "shared/widgets/TextGridModel.h"
#include "shared/widgets/TypedTotalQuestion.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <memory>

namespace hk::reports {

namespace {

const QString Instructions = QStringLiteral(
    "To print, click on a job to select it. Then click on the check boxes to select the items you want to "
    "print (Selections for any modules you have not completed are \"grayed out\", indicating that they are "
    "unavailable.) When ready, click on \"Print Current Selections\" to start printing.         ");

ControlTable printControls()
{
    const QString sans = QLatin1StringView(DialogFontFamily);
    ControlTable table = {
        {.name = QStringLiteral("PixBackground"), .kind = ControlKind::Background, .left = 60, .top = 60,
         .width = 8610, .height = 5085},
        {.name = QStringLiteral("Label1"), .kind = ControlKind::Label, .caption = QStringLiteral("Print Menu"),
         .left = 3510, .top = 150, .width = 1800, .height = 285, .fontName = sans, .fontSize = 9.75, .bold = true,
         .labelLook = OneLine},
        {.name = QStringLiteral("lblinstructions"), .kind = ControlKind::Label, .caption = Instructions,
         .left = 390, .top = 480, .width = 7695, .height = 585},
        {.name = QStringLiteral("lbljoblist"), .kind = ControlKind::Label, .caption = QStringLiteral("Job List"),
         .left = 1560, .top = 1170, .width = 1200, .height = 255, .bold = true, .labelLook = OneLine},
        {.name = QStringLiteral("Pixlist"), .kind = ControlKind::PicturePanel, .left = 210, .top = 1440,
         .width = 3345, .height = 2595, .backColour = colour::LightYellow},
        {.name = QStringLiteral("GridJobs"), .kind = ControlKind::TextGrid, .parent = QStringLiteral("Pixlist"),
         .width = 3345, .height = 2595, .backColour = colour::LightYellow},
        {.name = QStringLiteral("lblitemstoprint"), .kind = ControlKind::Label,
         .caption = QStringLiteral("Items to Print"), .left = 5490, .top = 1170, .width = 1500, .height = 255,
         .bold = true, .labelLook = OneLine},
        {.name = QStringLiteral("Picture2"), .kind = ControlKind::PicturePanel, .left = 3690, .top = 1440,
         .width = 4635, .height = 2595, .backColour = colour::LightYellow},
        {.name = QStringLiteral("Picture1"), .kind = ControlKind::PicturePanel, .left = 240, .top = 4350,
         .width = 8025, .height = 375},
        {.name = QStringLiteral("cmdListOrder"), .kind = ControlKind::CommandButton,
         .caption = QStringLiteral("List Alphabetically"), .parent = QStringLiteral("Picture1"), .top = 30,
         .width = 1950, .height = 315},
    };
    ReportDialog::addPrintButtons(table, {.setupLeft = 1950, .setupWidth = 1950, .printLeft = 3900, .exitLeft = 6000,
                                          .exitWidth = 1950});
    ReportDialog::addReportBoxes(table);
    return table;
}

// The job list's columns: the number (six digits), the customer's name and the address.
constexpr int ListColumns = 3;
constexpr int NumberWidth = 600;
constexpr int NameWidth = 1300;

// The proposal's total, asked about when it is not the sum of the prices: false on Cancel.
bool totalSettledForPrint(JobBid &bid)
{
    const engine::BidPrices prices{bid.BPRICEEQUIPMENT, bid.BPRICEOTHER};
    const std::optional<engine::TotalMismatch> mismatch = engine::typedTotalMismatch(bid.BTOTAL, prices);
    if (!mismatch)
        return true;
    const TypedTotalAnswer answer = askAboutTypedTotal(*mismatch, true);
    if (answer == TypedTotalAnswer::UseSum)
        bid.BTOTAL = *engine::bidTotal(prices).total;
    return answer != TypedTotalAnswer::Stay;
}

} // namespace

JobListPrintDialog::JobListPrintDialog(QWidget *parent) : ReportDialog(nameOf(WindowName::JobListPrint), parent)
{
    setFixedSize(twips(8670), twips(5145));
    const ControlTable table = printControls();
    buildControls(this, table);
    m_ui = {HK_CONTROL(this, QTableView, GridJobs), HK_CONTROL(this, QPushButton, cmdListOrder)};
    takeSharedControls();

    QTableView *grid = m_ui.GridJobs;
    grid->horizontalHeader()->hide();
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(twips(240)); // a grid row's standard height
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setStyleSheet(QStringLiteral("QTableView { background-color: %1; gridline-color: %2; }")
                            .arg(classicColour(colour::LightYellow).name(), classicColour(colour::Grey).name()));
    connect(grid, &QTableView::clicked, this, [this](const QModelIndex &cell) { jobClicked(cell.row()); });
    connect(m_ui.cmdListOrder, &QPushButton::clicked, this, &JobListPrintDialog::listOrderClicked);
}

void JobListPrintDialog::onLoad()
{
    openFresh();
    placeBeside(WindowName::MainMenu, 400, 800);
    m_order = jobstore::JobListOrder::DateOldestFirst;
    showListOrder();
    FillGrid();
    emit mainMenuEnabledRequested(false);
    showForm();
}

void JobListPrintDialog::onUnload(bool &cancel)
{
    (void)cancel;
    emit mainMenuEnabledRequested(true);
}

void JobListPrintDialog::showListOrder()
{
    m_ui.cmdListOrder->setText(m_order == jobstore::JobListOrder::Alphabetical ? QStringLiteral("List by Date")
                                                                                : QStringLiteral("List Alphabetically"));
}

void JobListPrintDialog::FillGrid()
{
    auto jobs = std::make_shared<jobstore::SortedJobList>();
    const QString jobDatabase = jobstore::jobDatabasePath(appState().Company.NetworkPath);
    try {
        *jobs = jobstore::listJobs(jobDatabase, m_order);
    } catch (const AppError &failure) {
        showNotice(jobstore::jobDataFailure(jobstore::explainedJobDatabaseFailure(failure, jobDatabase)));
    }
    // The jobs from the first row on; each job's row is given as the list shows it.
    QTableView *grid = m_ui.GridJobs;
    // Each job's number, customer and address: two jobs of one customer are told apart by their
    // addresses, as in the customer window's search list.
    textGridModel(grid)->setRows(jobstore::jobListRows(jobs->size()), ListColumns,
                                 [jobs](int row, int column) -> QString {
                                     if (row < 0 || row >= jobs->size())
                                         return {};
                                     if (column == 0)
                                         return QString::number(jobs->number(row));
                                     return column == 1 ? jobs->customerName(row) : jobs->address(row);
                                 });
    grid->setColumnWidth(0, twips(NumberWidth));
    grid->setColumnWidth(1, twips(NameWidth));
    // The addresses take what the list's scroll bar leaves them: the job number never scrolls
    // away. A cell too narrow for its text shows it whole as its tip.
    grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    grid->clearSelection();
    grid->setCurrentIndex(QModelIndex());
    grid->scrollToTop();
    m_chosen.reset();
    enableBoxes([](const Report &) { return false; });
}

void JobListPrintDialog::listOrderClicked()
{
    using jobstore::JobListOrder;
    m_order = m_order == JobListOrder::Alphabetical ? JobListOrder::DateNewestFirst : JobListOrder::Alphabetical;
    showListOrder();
    FillGrid();
}

void JobListPrintDialog::jobClicked(int row)
{
    const QString number = m_ui.GridJobs->model()->index(row, 0).data().toString();
    if (number.isEmpty()) {
        // An empty row chooses nothing new: the job chosen before stays chosen.
        enableBoxes([](const Report &) { return false; });
        return;
    }
    jobstore::JobCursor cursor;
    cursor.setDatabase(jobstore::jobDatabasePath(appState().Company.NetworkPath));
    m_chosen.reset();
    try {
        if (cursor.findJob(number.toLongLong()))
            m_chosen = jobstore::savedJobOf(cursor.current());
    } catch (const AppError &failure) {
        showNotice(jobstore::jobDataFailure(jobstore::explainedJobDatabaseFailure(failure, cursor.database())));
    }
    // A job gone from the database since the list was filled is no job to print.
    const std::optional<JobAsSaved> &job = m_chosen;
    enableBoxes([&job](const Report &each) { return job && enabledForChosenJob(each, *job); });
}

void JobListPrintDialog::printClicked()
{
    if (!m_chosen) {
        showMessage(QStringLiteral("Click on a job in the Job List to select it."), Buttons::OK,
                    QStringLiteral("Print Reports"));
        return;
    }
    // The chosen job itself, read for this run: the job open in the worksheets stays as it is.
    ReportJob job{.fromJobList = true, .saved = m_chosen};
    // A stored total that is not the sum of its prices is asked about as the bid worksheet's Print
    // asks; the sum chosen is printed, the stored job left as it is.
    if (tickedReports().contains(ReportId::Proposal) && !totalSettledForPrint(job.saved->bid))
        return;
    job.jobRead = readChosenJob(jobstore::jobDatabasePath(appState().Company.NetworkPath), job.saved, job.job,
                                job.totals);
    printTicked(std::move(job));
}

} // namespace hk::reports
