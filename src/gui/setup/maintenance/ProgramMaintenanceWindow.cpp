#include "setup/maintenance/ProgramMaintenanceWindow.h"

#include "settings/FactoryDefaults.h"
#include "platform/files/AppError.h"
#include "platform/replacement/DamagedDatabase.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/replacement/DatabaseMaintenance.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/files/FactoryCopies.h"
#include "platform/files/FilePaths.h"
#include "platform/program/FreedMemory.h"
#include "setup/maintenance/MaintenanceNotices.h"
#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "platform/widgets/HourglassCursor.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/ProgramDataRebuild.h"
#include "shared/NumberText.h"
#include "shared/Twips.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/FittingColumns.h"
#include "shared/widgets/TextGridModel.h"
#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobWriter.h"

#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>

namespace hk::setup {

namespace {

using K = ControlKind;

// Its own menu entries; the one named MaintenanceBar opens the report notes.
constexpr SetupMenuEntry MenuEntries[] = {
    {"BasicBar", "Basic Setup", WindowName::BasicSetup},
    {"TemperaturesBar", "Temperatures and Conditions", WindowName::DefaultDesignData},
    {"MaintenanceBar", "Print Setup", WindowName::ReportNotes},
    {"DuctBar", "Duct Specifications", WindowName::DuctSpecifications},
};
const QString DatabaseManagement = QStringLiteral("Database Management");
const QString NoEntries = QStringLiteral("The project database contains no entries.");

// The job list's columns and the empty rows below the jobs: the number (twips), the customer,
// and what tells two jobs of one customer apart beside the number, the date and the
// construction quality, each as wide as its texts; the customer column takes what is left, a
// name too long for it shown whole as the cell's tip.
enum JobColumn { NumberColumn, CustomerColumn, DateColumn, QualityColumn, JobColumns };
constexpr int NumberWidth = 1000;
constexpr int DesignedRows = 2, DesignedColumns = 2; // before the first fill
constexpr int EmptyRowsBelow = 7;
constexpr int GridRowHeight = 240;

// The lower sections: two columns of text over one row of buttons.
constexpr int LeftColumn = 270, RightColumn = 4950, ColumnWidth = 4380;
constexpr int ButtonWidth = 2685, ButtonHeight = 345;

ControlSpec heading(const char *name, const char *caption, int left, int top, int width)
{
    return {.name = name, .kind = K::Label, .caption = caption, .left = left, .top = top, .width = width, .height = 225,
            .foreColour = colour::Red, .bold = true, .labelLook = OneLine};
}

ControlSpec text(const char *name, const char *caption, int left, int top, int width, int height, unsigned look = Wrapped)
{
    return {.name = name, .kind = K::Label, .caption = caption, .left = left, .top = top, .width = width, .height = height,
            .labelLook = look};
}

ControlSpec button(const char *name, const char *caption, int left, int top, int width)
{
    return {.name = name, .kind = K::CommandButton, .caption = caption, .left = left, .top = top, .width = width,
            .height = ButtonHeight};
}

const ControlTable &maintenanceControls()
{
    static const ControlTable table = {
        {.name = "PixBackground", .kind = K::Background, .left = 60, .top = 0, .width = 9345, .height = 6405},

        heading("Label1", "Job Number", 3510, 90, 2600),
        text("Label2",
             "A unique job number is automatically assigned to each new project. Your starting number can be any "
             "number you specify (Example: 10000). Consider using the first two digits to identify the year (21000 = "
             "year 2001, 220000 = year 2002,  etc.). To avoid overwriting existing projects make certain that any new "
             "starting number is greater than any existing project number.",
             270, 300, 8955, 780),
        {.name = "txtJobNumber", .kind = K::TextBox, .left = 4050, .top = 960, .width = 1095, .height = 285},

        heading("lblDeleteTitle", "Delete Job", 3570, 1290, 2600),
        text("lblDeleteText",
             "To delete a job, click on one of the jobs listed to select it and then click on the CONFIRM DELETE "
             "button to complete the delete process. To prevent accidental deletions, jobs can only be deleted on at "
             "a time.",
             630, 1530, 8175, 405),
        {.name = "lblJobNumber", .kind = K::Label, .caption = "Job #", .left = 1830, .top = 1980, .width = 900,
         .height = 225, .bold = true},
        {.name = "lblCustomername", .kind = K::Label, .caption = "Customer", .left = 4230, .top = 1980, .width = 1500,
         .height = 225, .bold = true},
        {.name = "lblDate", .kind = K::Label, .caption = "Date", .left = 5730, .top = 1980, .width = 800,
         .height = 225, .bold = true},
        {.name = "lblQuality", .kind = K::Label, .caption = "Quality", .left = 6930, .top = 1980, .width = 800,
         .height = 225, .bold = true},
        {.name = "GridDelete", .kind = K::TextGrid, .left = 1560, .top = 2220, .width = 6255, .height = 1425,
         .backColour = colour::White},
        button("cmdConfirmDelete", "Confirm Delete", 3840, 3720, 1545),

        heading("lblRepair1", "Repair Database", LeftColumn, 4110, ColumnWidth),
        text("LblRepair2",
             "Databases can be corrupted by various malfunctions. To repair a damaged database, click on the desired "
             "database. See HELP: Database Maintenance for details. ",
             LeftColumn, 4335, ColumnWidth, 600),
        heading("lblCompact1", "Compact Database", RightColumn, 4110, ColumnWidth),
        text("LblCompact",
             "If large numbers of records have been deleted, compacting the database will eliminate wasted hard disk "
             "space. See HELP: Database Maintenance for details.",
             RightColumn, 4335, ColumnWidth, 600),
        {.name = "LblWarning", .kind = K::Label,
         .caption = "Warning: Always back up your databases before performing any maintenance operations !",
         .left = LeftColumn, .top = 4950, .width = RightColumn + ColumnWidth - LeftColumn, .height = 225,
         .foreColour = colour::Red, .bold = true, .labelLook = OneLine | Centred},
        button("cmdRepairProject", "Repair Project Database", 450, 5220, ButtonWidth),
        button("cmdRepairDefaults", "Repair Program Data Database", 450 + ButtonWidth + 330, 5220, ButtonWidth),
        button("cmdCompactProject", "Compact Project Database", 450 + 2 * (ButtonWidth + 330), 5220, ButtonWidth),

        heading("lblRestoreDefaults", "Restore Program Defaults", LeftColumn, 5700, ColumnWidth),
        text("lblRestoreDefaults2",
             "If you change your Program Defaults (Temperatures, UFactors, etc.) and they become unusable, click here:",
             LeftColumn, 5940, 5900, 420),
        button("CmdRestoreDefaults", "Restore Defaults", 450 + 2 * (ButtonWidth + 330), 5955, ButtonWidth),
    };
    return table;
}

const QString RestoreQuestion = QStringList{
    QStringLiteral("If you change your default Temperatures, Conditions,"),
    QStringLiteral("UFactors and/or Utility Costs, and the changes make it"),
    QStringLiteral("impossible to perform realistic calculations, click on YES"),
    QStringLiteral("to restore the original progam values."),
    QString(),
    QStringLiteral("You can then go to Temperatures and Conditions and "),
    QStringLiteral("adjust the values to reflect the conditions in your area."),
}.join(QLatin1Char('\r'));

const QString RestoredNotice = QStringList{
    QStringLiteral("The original program settings have been restored."),
    QStringLiteral("Go to Temperatures and Conditions to adjust them"),
    QStringLiteral("as needed for your location."),
}.join(QLatin1Char('\r'));

// A record as the user knows it: by its customer's name.
QString recordName(const QString &customer)
{
    return customer.trimmed().isEmpty() ? QStringLiteral("no customer name") : customer.trimmed();
}

// The record at a place as the job list shows it; an empty one of that place when it cannot be
// read (gone meanwhile, or the file unreadable): its row shows empty and deletes nothing.
jobstore::ListedJob listedRecord(const QString &jobsDatabase, std::int64_t rowid)
{
    try {
        if (std::optional<jobstore::ListedJob> job =
                jobstore::listedJobAt(jobstore::openJobDatabase(jobsDatabase, OpenMode::ReadOnly), rowid))
            return *job;
    } catch (const AppError &) {
        // the row shows empty
    }
    jobstore::ListedJob none;
    none.rowid = rowid;
    return none;
}

QString programFile(const QString &name)
{
    return joinPath(appState().ProgramFolder, name);
}

// Runs a database operation under the hourglass, then shows what came of it with the title: its
// notice, or the notice of its failure. True when it succeeded.
bool runAndTell(const QString &title, const std::function<QString()> &operation,
                const std::function<QString(const AppError &)> &failureNotice)
{
    QString notice;
    try {
        HourglassCursor hourglass;
        notice = operation();
    } catch (const AppError &error) {
        showMessage(failureNotice(error), Buttons::OK, title);
        return false;
    }
    showMessage(notice, Buttons::OK, title);
    return true;
}

bool repair(const QString &database, const QString &title,
            const std::function<RepairReport(const QString &, const QStringList &)> &repairs =
                [](const QString &path, const QStringList &positional) { return repairDatabase(path, positional); })
{
    return runAndTell(
        title, [&] { return repairedNotice(repairs(database, dbfile::positionalTables())); },
        [&](const AppError &error) { return repairFailedNotice(database, error); });
}

} // namespace

ProgramMaintenanceWindow::ProgramMaintenanceWindow(QWidget *parent)
    : SetupWindow(WindowName::ProgramMaintenance, QStringLiteral("Hestwick Kelvoran - Program Maintenance"), MenuEntries, parent)
{
    buildControls(client(), maintenanceControls());
    m_ui = {HK_CONTROL(this, QLineEdit, txtJobNumber),
            HK_CONTROL(this, QTableView, GridDelete),         HK_CONTROL(this, QPushButton, cmdConfirmDelete),
            HK_CONTROL(this, QPushButton, cmdRepairProject),    HK_CONTROL(this, QPushButton, cmdRepairDefaults),
            HK_CONTROL(this, QPushButton, cmdCompactProject),   HK_CONTROL(this, QPushButton, CmdRestoreDefaults),
            HK_CONTROL(this, QLabel, lblDate),                  HK_CONTROL(this, QLabel, lblQuality)};

    QTableView *grid = m_ui.GridDelete;
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setMinimumSectionSize(twips(GridRowHeight));
    grid->verticalHeader()->setDefaultSectionSize(twips(GridRowHeight));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    textGridModel(grid)->setRows(DesignedRows, DesignedColumns, {});
    // The record a row highlights is kept as the row showed it then, the one a deletion checks
    // against, whether a click or a key moved the highlight there.
    connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (const std::optional<int> row = highlightedRow())
            listedAt(*row);
    });

    connect(m_ui.cmdConfirmDelete, &QPushButton::clicked, this, &ProgramMaintenanceWindow::confirmDelete);
    connect(m_ui.cmdCompactProject, &QPushButton::clicked, this, &ProgramMaintenanceWindow::compactProject);
    connect(m_ui.cmdRepairProject, &QPushButton::clicked, this, &ProgramMaintenanceWindow::repairProject);
    connect(m_ui.cmdRepairDefaults, &QPushButton::clicked, this, &ProgramMaintenanceWindow::repairDefaults);
    connect(m_ui.CmdRestoreDefaults, &QPushButton::clicked, this, &ProgramMaintenanceWindow::restoreDefaults);
}

QString ProgramMaintenanceWindow::jobDatabase()
{
    return appState().dataFile(dbfile::jobs());
}

// ---- The setup frame ----------------------------------------------------------------------------

void ProgramMaintenanceWindow::onLoad()
{
    m_ui.txtJobNumber->clear();
    m_shownJobNumber.reset();
    m_sharedAsked.clear();
    m_damageChecked = false;
    openFrame(); // a background picture that cannot be read is left out
}

void ProgramMaintenanceWindow::exitSetup()
{
    emit mainMenuShowRequested();
    unload();
}

void ProgramMaintenanceWindow::saveOnUnload()
{
    saveJobNumber(); // closing is never refused: a number that cannot be kept is said so
}

void ProgramMaintenanceWindow::onUnload(bool &cancel)
{
    SetupWindow::onUnload(cancel);
    // The list is read again at the next opening: closed, the window keeps none of it, nor a row
    // for each job.
    clearJobList();
    textGridModel(m_ui.GridDelete)->setRows(DesignedRows, DesignedColumns, {});
    giveBackFreedMemory();
}

// ---- Job list and next job number --------------------------------------------------------------

void ProgramMaintenanceWindow::onActivate()
{
    nameDamage();
    fillJobNumber();
    if (fillJobList(false, NoEntries, DatabaseManagement))
        offerOwnNumbers();
}

void ProgramMaintenanceWindow::nameDamage()
{
    if (m_damageChecked)
        return;
    m_damageChecked = true;
    // The whole file is checked, under the hourglass (a large file takes a while): damage no read
    // has met yet (a page of rooms no job window opened) is named too. What keeps the file from
    // being checked at all (missing, held) is named by the reads below.
    bool damaged = false;
    try {
        HourglassCursor hourglass;
        damaged = isDamaged(jobDatabase());
    } catch (const AppError &) {
        return;
    }
    if (!damaged)
        return;
    showMessage(damagedFileText(jobDatabase())
                    + QStringLiteral("\rNothing is saved, deleted or numbered in it until it is repaired: click REPAIR "
                                     "PROJECT DATABASE (or replace it with a sound copy)."),
                Buttons::OK, DatabaseManagement, Icon::Exclamation);
}

void ProgramMaintenanceWindow::offerOwnNumbers()
{
    bool renumbered = false;
    const QList<jobstore::JobNumberFaults::Shared> sharedNumbers = m_shared; // by number
    for (const jobstore::JobNumberFaults::Shared &shared : sharedNumbers) {
        if (m_sharedAsked.contains(shared.number))
            continue;
        m_sharedAsked.insert(shared.number);
        QStringList customers; // in stored order
        for (const QString &customer : shared.customers)
            customers << recordName(customer);
        const QStringList others = customers.mid(1);
        const QString question =
            QStringLiteral("Job %1 is stored %2 times in the job database (%3): none of these records can be saved "
                           "while they share the number.\r\rGive %4 a job number of its own?\rEach is given the next "
                           "free job number, with a copy of the rooms stored under job %1; the first record (%5) "
                           "keeps job %1.\rNo leaves them as they are.")
                .arg(shared.number)
                .arg(customers.size())
                .arg(customers.join(QStringLiteral("; ")))
                .arg(others.size() == 1 ? QStringLiteral("the record of %1").arg(others.first())
                                        : QStringLiteral("the records of %1").arg(others.join(QStringLiteral("; "))))
                .arg(customers.first());
        const QString title = QStringLiteral("Program Maintenance");
        if (showMessage(question, Buttons::YesNoDefaultNo, title, Icon::Question) != answer::Yes)
            continue;
        try {
            HourglassCursor hourglass;
            QStringList told;
            for (const jobstore::RenumberedRecord &record : jobstore::giveSharedNumberOwnNumbers(jobDatabase(), shared.number))
                told << QStringLiteral("The record of %1 is now job %2.").arg(recordName(record.customer)).arg(record.number);
            restoreNormalPointer();
            showMessage(told.join(QLatin1Char('\r')), Buttons::OK, title);
            renumbered = true;
        } catch (const AppError &error) {
            restoreNormalPointer();
            showMessage(QStringLiteral("Error giving job numbers: ")
                            + num::errorNumberText(jobstore::explainedJobDatabaseFailure(error, jobDatabase()))
                            + QStringLiteral("\rJob %1 was left as it was in %2.").arg(shared.number).arg(jobDatabase()),
                        Buttons::OK, title);
        }
    }
    if (renumbered) {
        fillJobNumber();
        fillJobList(false, NoEntries, DatabaseManagement);
    }
}

void ProgramMaintenanceWindow::fillJobNumber()
{
    try {
        const jobstore::NextJobNumber next = jobstore::readNextJobNumber(jobDatabase());
        m_ui.txtJobNumber->setText(next.text);
        m_shownJobNumber = next.text;
    } catch (const AppError &error) {
        // Without the number read, closing writes none.
        m_shownJobNumber.reset();
        showMessage(QStringLiteral("Error reading the next job number: ")
                        + num::errorNumberText(jobstore::explainedJobDatabaseFailure(error, jobDatabase()))
                        + QStringLiteral("\rJob database: ") + jobDatabase(),
                    Buttons::OK, DatabaseManagement);
    }
}

bool ProgramMaintenanceWindow::fillJobList(bool keepRows, const QString &emptyText, const QString &emptyTitle)
{
    // The list shown before goes first: two lists are never kept at once.
    clearJobList();
    m_ui.GridDelete->clearSelection();
    const QString database = jobDatabase();
    auto jobs = std::make_shared<jobstore::SortedJobList>();
    QStringList dates = writtenDates();
    try {
        jobstore::StoredJobList stored = jobstore::listStoredJobs(database);
        *jobs = std::move(stored.jobs);
        dates << stored.dates;
        m_shared = jobstore::findSharedJobNumbers(database);
    } catch (const AppError &error) {
        m_shared.clear();
        showMessage(QStringLiteral("Error reading the job list: ")
                        + num::errorNumberText(jobstore::explainedJobDatabaseFailure(error, database))
                        + QStringLiteral("\rJob database: ") + database,
                    Buttons::OK, DatabaseManagement);
        return false;
    }
    giveBackFreedMemory();
    if (jobs->isEmpty()) {
        showMessage(emptyText, Buttons::OK, emptyTitle);
        return true;
    }
    // Each job from the first row on, the empty rows below them. A row's record is read when the
    // grid first shows it, or when it is clicked.
    m_jobs = jobs;
    m_shown = std::make_shared<ShownRows<jobstore::ListedJob>>(
        [jobs, database](int row) { return listedRecord(database, jobs->rowid(row)); });
    TextGridModel *model = textGridModel(m_ui.GridDelete);
    const int rows = static_cast<int>(jobs->size()) + EmptyRowsBelow;
    model->setRows(keepRows ? std::max(model->rowCount(), rows) : rows, JobColumns,
                   [jobs, shown = m_shown](int row, int column) -> QString {
                       if (row < 0 || row >= jobs->size())
                           return {};
                       const jobstore::ListedJob &job = shown->at(row);
                       switch (column) {
                       case NumberColumn:
                           return job.jobNumber;
                       case CustomerColumn:
                           return job.customerName;
                       case DateColumn:
                           return job.jobDate;
                       default:
                           return job.quality;
                       }
                   });
    fitColumns(dates);
    return true;
}

void ProgramMaintenanceWindow::clearJobList()
{
    m_jobs.reset();
    m_shown.reset();
    TextGridModel *model = textGridModel(m_ui.GridDelete);
    model->setRows(model->rowCount(), model->columnCount(), {});
}

const jobstore::ListedJob *ProgramMaintenanceWindow::listedAt(int row) const
{
    if (!m_jobs || row < 0 || row >= m_jobs->size())
        return nullptr;
    return &m_shown->at(row);
}

void ProgramMaintenanceWindow::fitColumns(const QStringList &dates)
{
    QTableView *grid = m_ui.GridDelete;
    const int date = widthFitting(grid, dates);
    const int quality = widthFitting(grid, qualityWords());
    const int customer = std::max(twips(NumberWidth), widthLeft(grid, twips(NumberWidth) + date + quality));
    const int widths[JobColumns] = {twips(NumberWidth), customer, date, quality};
    int left = grid->x() + grid->frameWidth();
    for (int column = 0; column < JobColumns; ++column) {
        grid->setColumnWidth(column, widths[column]);
        // Each heading of a fitted column stands over it.
        if (column == DateColumn)
            m_ui.lblDate->move(left, m_ui.lblDate->y());
        if (column == QualityColumn)
            m_ui.lblQuality->move(left, m_ui.lblQuality->y());
        left += widths[column];
    }
}

std::optional<int> ProgramMaintenanceWindow::highlightedRow() const
{
    // The list's selection is what it highlights, whether a click or a key moved it; a new fill
    // of the list clears it.
    const QModelIndexList rows = m_ui.GridDelete->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().row();
}

void ProgramMaintenanceWindow::saveJobNumber()
{
    if (!m_shownJobNumber && m_ui.txtJobNumber->text().trimmed().isEmpty())
        return; // nothing was read and nothing typed
    const QString typed = m_ui.txtJobNumber->text();
    try {
        const jobstore::NextNumberResult result =
            jobstore::setNextJobNumber(jobDatabase(), m_shownJobNumber.value_or(QString()), typed);
        const QString refusal = nextJobNumberRefusal(result, typed);
        if (!refusal.isEmpty())
            showMessage(refusal + QStringLiteral("\rJob database: ") + jobDatabase(), Buttons::OK,
                        QStringLiteral("Program Maintenance"));
    } catch (const AppError &error) {
        showMessage(QStringLiteral("Error exiting Program Maintenance: ")
                        + num::errorNumberText(jobstore::explainedJobDatabaseFailure(error, jobDatabase()))
                        + QStringLiteral("\rThe next job number was not saved in ") + jobDatabase() + QLatin1Char('.'),
                    Buttons::OK, QStringLiteral("Program Error"));
    }
}

// ---- Deleting a job ----------------------------------------------------------------------------

void ProgramMaintenanceWindow::confirmDelete()
{
    // Deleting happens only where the job database lies: the data folder's file must be the
    // program folder's, however the two paths are written.
    if (!isSameFile(programFile(dbfile::jobs()), jobDatabase())) {
        showMessage(QStringLiteral("Projects can only be deleted on the machine where your networked files are stored"));
        return;
    }
    // The record as the highlighted row shows it: the one deleted, when its place still holds it so.
    const std::optional<int> row = highlightedRow();
    const jobstore::ListedJob *shown = row ? listedAt(*row) : nullptr;
    if (!shown)
        return;
    const jobstore::ListedJob picked = *shown;
    const std::optional<int> jobNumber = jobstore::jobNumberFromText(picked.jobNumber);
    if (!jobNumber || !picked.number)
        return; // a stored number that names no job table cannot be deleted from here
    // A deletion cannot be undone: the user says so first, naming the job; Enter answers No. The
    // rooms stay while another record keeps the number: both records showed them.
    QStringList others;
    for (const jobstore::JobNumberFaults::Shared &shared : m_shared)
        if (shared.number == *picked.number)
            for (qsizetype at = 0; at < shared.customers.size(); ++at)
                if (shared.places.value(at) != picked.rowid)
                    others << recordName(shared.customers.at(at));
    // Named as the list shows it, with what tells two quotes of one customer apart.
    const QString customer = picked.customerName.trimmed();
    const QString quality = picked.quality + QStringLiteral(" quality");
    const QString job = QStringLiteral("job %1 (%2)").arg(QString::number(*jobNumber),
                                                         customer.isEmpty() ? quality : customer + QStringLiteral(", ") + quality);
    const QString question =
        others.isEmpty()
            ? QStringLiteral("Delete %1?\rIts customer details and all of its rooms are removed from the job database "
                             "and cannot be brought back.")
                  .arg(job)
            : QStringLiteral("Delete %1?\rIts customer details are removed from the job database and cannot be brought "
                             "back.\rThe rooms stored under job %2 stay, with the other %3 of that number (%4).")
                  .arg(job, QString::number(*jobNumber), others.size() == 1 ? QStringLiteral("record") : QStringLiteral("records"),
                       others.join(QStringLiteral("; ")));
    if (showMessage(question, Buttons::YesNoDefaultNo, QStringLiteral("Delete Job"), Icon::Question) != answer::Yes)
        return;
    bool notAsListed = false;
    try {
        HourglassCursor hourglass;
        notAsListed = jobstore::deleteJob(jobDatabase(), picked).refused == jobstore::DeletionRefusal::NotAsListed;
    } catch (const AppError &error) {
        showMessage(deleteFailedNotice(jobDatabase(), *jobNumber, error));
    }
    fillJobList(true, QStringLiteral("Your project database contains no entries."), QStringLiteral("Delete Project"));
    if (notAsListed)
        showMessage(QStringLiteral("Nothing was deleted: %1 is no longer stored in %2 as the list showed it (another "
                                   "program changed, moved or deleted it meanwhile).\rThe list now shows the job "
                                   "database as it is; pick the job again to delete it.")
                        .arg(job, jobDatabase()),
                    Buttons::OK, QStringLiteral("Delete Job"));
}

// ---- Compacting and repairing ------------------------------------------------------------------

void ProgramMaintenanceWindow::compactProject()
{
    const QString database = jobDatabase();
    const bool compacted = runAndTell(
        QStringLiteral("Compact Project Database"), [&] { return compactedNotice(jobstore::compactJobDatabase(database)); },
        [&](const AppError &error) { return compactFailedNotice(database, error); });
    // The list is read again, so it shows what the file now holds.
    if (compacted)
        fillJobList(false, NoEntries, DatabaseManagement);
}

void ProgramMaintenanceWindow::repairProject()
{
    if (repair(jobDatabase(), QStringLiteral("Repair Project Database"), &jobstore::repairJobDatabase))
        fillJobList(false, NoEntries, DatabaseManagement);
}

void ProgramMaintenanceWindow::repairDefaults()
{
    const QString title = QStringLiteral("Repair Program Database");
    // The design-data database, and the settings database, which is program data too. A damaged
    // file is repaired where its rows can be recovered whole; one the repair must leave, and one
    // that lacks a table or column (which no repair can mend: it passes its check), is offered
    // the rebuild from its factory copy. A sound settings database is left alone, and unsaid.
    for (const QString &name : {dbfile::designData(), dbfile::settings()}) {
        const QString file = programFile(name);
        ProgramDataState state;
        try {
            state = checkProgramData(file);
        } catch (const AppError &) {
            // Missing, or held by another program: the repair names what it cannot open.
            if (name == dbfile::designData())
                repair(file, title);
            continue;
        }
        // What the repair cannot read of a program data file comes from its factory copy.
        const auto repairs = [factory = factoryCopyForRun(name)](const QString &path, const QStringList &positional) {
            return repairProgramData(path, positional, factory);
        };
        if (state.damaged) {
            if (!repair(file, title, repairs))
                offerFactoryRebuild(file, state, title);
        } else if (!state.missing.complete()) {
            offerFactoryRebuild(file, state, title);
        } else if (name == dbfile::designData()) {
            repair(file, title, repairs);
        }
    }
}

// ---- Restoring the factory defaults ------------------------------------------------------------

void ProgramMaintenanceWindow::restoreDefaults()
{
    // The restore writes over the contractor's own defaults: Enter answers No.
    if (showMessage(RestoreQuestion, Buttons::YesNoDefaultNo, QStringLiteral("Restore Program Defaults")) != answer::Yes)
        return;
    const QString title = QStringLiteral("Restore Defaults");
    const auto restore = [&] {
        HourglassCursor hourglass;
        return settings::restoreFactoryDefaults(programFile(dbfile::settings()), programFile(dbfile::designData()));
    };
    settings::RestoredDefaults restored;
    try {
        restored = restore();
    } catch (const settings::DefaultsNotRestored &refused) {
        showMessage(restoreFailedNotice(refused), Buttons::OK, title);
        // A file that is damaged, or lacks the tables or columns the restore reads, is rebuilt
        // from its factory copy on the user's word, and the restore then tried again.
        bool rebuilt = false;
        for (const QString &name : {dbfile::designData(), dbfile::settings()})
            rebuilt = offerFactoryRebuild(programFile(name), title) == RebuildOffer::Rebuilt || rebuilt;
        if (!rebuilt)
            return;
        try {
            restored = restore();
        } catch (const settings::DefaultsNotRestored &again) {
            showMessage(restoreFailedNotice(again), Buttons::OK, title);
            return;
        }
    }
    showMessage(RestoredNotice + QStringLiteral("\rYour defaults as they were are kept in %1.")
                                     .arg(QDir::toNativeSeparators(restored.backup)),
                Buttons::OK, title);
}

} // namespace hk::setup
