#include "reports/dialogs/JobListPrintDialog.h"

#include "engine/JobDefaults.h"
#include "jobstore/JobChanges.h"
#include "jobstore/JobDatabase.h"
#include "jobstore/JobFile.h"
#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobRooms.h"
#include "jobstore/StoredJob.h"
#include "reports/ReportContext.h"
#include "platform/files/AppError.h"
#include "platform/program/FreedMemory.h"
#include "settings/DesignData.h"
#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/Messages.h"
#include "shared/Twips.h"
#include "shared/widgets/DialogFont.h"
#include "shared/widgets/ShownRows.h"
#include "shared/widgets/TextGridModel.h"
#include "shared/widgets/TypedTotalQuestion.h"

#include "shared/widgets/FittingColumns.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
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

// The job list's columns: what tells two jobs of one customer apart (the number, the date and
// the construction quality) beside the customer's name and the address.
enum ListColumn { NumberColumn, NameColumn, DateColumn, QualityColumn, AddressColumn, ListColumns };
constexpr int MinimumNameWidth = 600;
constexpr int AddressWidth = 2400;

std::int64_t largestNumber(const jobstore::SortedJobList &jobs)
{
    std::int64_t largest = 0;
    for (qsizetype at = 0; at < jobs.size(); ++at)
        largest = std::max(largest, jobs.number(at));
    return largest;
}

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
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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
    // The list is made again at the next opening: closed, the dialog keeps none of it.
    m_jobs.reset();
    m_chosen.reset();
    textGridModel(m_ui.GridJobs)->clear();
    giveBackFreedMemory();
    emit mainMenuEnabledRequested(true);
}

void JobListPrintDialog::showListOrder()
{
    m_ui.cmdListOrder->setText(m_order == jobstore::JobListOrder::Alphabetical ? QStringLiteral("List by Date")
                                                                                : QStringLiteral("List Alphabetically"));
}

void JobListPrintDialog::FillGrid()
{
    // The list shown before goes first: two lists are never kept at once.
    textGridModel(m_ui.GridJobs)->clear();
    m_jobs.reset();
    auto jobs = std::make_shared<jobstore::SortedJobList>();
    const QString jobDatabase = jobstore::jobDatabasePath(appState().dataFolder());
    try {
        *jobs = jobstore::listJobs(jobDatabase, m_order);
    } catch (const AppError &failure) {
        showNotice(jobstore::jobDataFailure(jobstore::explainedJobDatabaseFailure(failure, jobDatabase)));
    }
    m_jobs = jobs;
    giveBackFreedMemory();
    // The jobs from the first row on. The list keeps each job's number and place; a row's texts
    // are read when the view first shows it, and kept while the list is.
    QTableView *grid = m_ui.GridJobs;
    const auto shown = std::make_shared<ShownRows<jobstore::MatchTexts>>([jobs, jobDatabase](int row) {
        return jobstore::JobCursor::readMatchTexts(jobDatabase, jobstore::SearchField::CustomerName, jobs->job(row));
    });
    textGridModel(grid)->setRows(
        jobstore::jobListRows(jobs->size()), ListColumns, [jobs, shown](int row, int column) -> QString {
            if (row < 0 || row >= jobs->size())
                return {};
            if (column == NumberColumn)
                return QString::number(jobs->number(row));
            const jobstore::MatchTexts &texts = shown->at(row);
            switch (column) {
            case NameColumn:
                return texts.customerName;
            case DateColumn:
                return texts.jobDate;
            case QualityColumn:
                return texts.quality;
            default:
                return texts.address;
            }
        });
    // The number, date and quality are never cut, and the name takes what they leave of the
    // list's width; a name or an address too long for its column shows whole as its tip, and the
    // list scrolls across to the address.
    const int number = widthFitting(grid, {QString::number(jobs->isEmpty() ? 0 : largestNumber(*jobs))});
    const int date = widthFitting(grid, writtenDates());
    const int quality = widthFitting(grid, qualityWords());
    grid->setColumnWidth(NumberColumn, number);
    grid->setColumnWidth(NameColumn, std::max(widthLeft(grid, number + date + quality), twips(MinimumNameWidth)));
    grid->setColumnWidth(DateColumn, date);
    grid->setColumnWidth(QualityColumn, quality);
    grid->setColumnWidth(AddressColumn, twips(AddressWidth));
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
    if (!m_jobs || row < 0 || row >= m_jobs->size()) {
        // An empty row chooses nothing new: the job chosen before stays chosen.
        enableBoxes([](const Report &) { return false; });
        return;
    }
    // The row picked is read by its place, as the customer window opens it: of two records of one
    // job number, the one picked (the first of its number when its place holds it no more). Its
    // rooms are read when it prints.
    const QString jobDatabase = jobstore::jobDatabasePath(appState().dataFolder());
    m_chosen.reset();
    try {
        const Database db = jobstore::openJobDatabase(jobDatabase, OpenMode::ReadOnly);
        const std::int64_t number = m_jobs->number(row);
        std::optional<StoredVersion> version = jobstore::readStoredVersion(db, number, m_jobs->rowid(row));
        if (!version)
            version = jobstore::readStoredVersion(db, number);
        if (version) {
            m_chosen = jobstore::savedJobOf(version->record);
            m_chosenRowid = m_jobs->rowid(row);
        }
    } catch (const AppError &failure) {
        showNotice(jobstore::jobDataFailure(jobstore::explainedJobDatabaseFailure(failure, jobDatabase)));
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
    job.jobRead = readChosenJob(jobstore::jobDatabasePath(appState().dataFolder()), job.saved, job.job,
                                job.totals,
                                engine::designUFactorDefaults(settings::designDataPath(appState().ProgramFolder)),
                                m_chosenRowid);
    showNotices(job.jobRead.told);
    printTicked(std::move(job));
}

} // namespace hk::reports
