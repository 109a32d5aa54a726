// The customer window built from its parts, its mode, its load and activation, and leaving the
// job for the main menu.
#include "jobs/CustomerJobWindow.h"

#include "jobs/JobHeaderBoxes.h"
#include "jobs/JobSearch.h"
#include "jobs/CustomerJobWindowControls.h"
#include "jobs/ModuleLabels.h"
#include "jobs/QualityChoice.h"
#include "jobstore/StoredJob.h"
#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/CurrentWindow.h"
#include "shared/widgets/DotLeader.h"
#include "shared/widgets/FieldFocus.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/NewJobDefaults.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/UnsavedDataQuestion.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace hk::jobs {

namespace {

// Windows whose place the customer window takes its own from.
constexpr WindowName PlacingWindows[] = {WindowName::LoadWorksheet, WindowName::DuctWorksheet, WindowName::CoolingCostWorksheet,
                                         WindowName::HeatingCostWorksheet, WindowName::BidWorksheet, WindowName::PaybackWorksheet,
                                         WindowName::MainMenu};

// The captions that end in a dot leader have their dots counted for one face at one size; in
// another the row of dots wraps out of sight. Each leader is filled anew to its label's
// width in whatever font the window is shown in.
void keepCaptionLeaders(const QWidget *window)
{
    for (const ControlSpec &entry : controlTable()) {
        QString words = entry.caption;
        if (entry.kind != ControlKind::Label || !words.endsWith(QLatin1StringView("..")))
            continue;
        while (words.endsWith(QLatin1Char('.')))
            words.chop(1);
        keepDotLeader(control<QLabel>(window, entry.name), words);
    }
}

} // namespace

CustomerJobWindow::CustomerJobWindow(model::JobDocument &document, QWidget *parent)
    : FormWindow(nameOf(WindowName::CustomerJob), parent), m_document(document)
{
    setWindowTitle(QStringLiteral("Hestwick Kelvoran - Customer/Job Information"));
    buildControls(this, controlTable());
    m_ui = {HK_CONTROL(this, QLineEdit, txtCustomername), HK_CONTROL(this, QLineEdit, txtAddress1),
            HK_CONTROL(this, QLineEdit, txtPhone1),       HK_CONTROL(this, QLineEdit, txtJobNumber),
            HK_CONTROL(this, QLineEdit, txtJobDate),      HK_CONTROL(this, QPlainTextEdit, txtNote),
            HK_CONTROL(this, QPushButton, cmdFindCustomer), HK_CONTROL(this, QPushButton, cmdCancel),
            HK_CONTROL(this, QPushButton, CmdHelp),       HK_CONTROL(this, QPushButton, cmdCancelFind),
            HK_CONTROL(this, QWidget, Pix2),              HK_CONTROL(this, QWidget, Pix3)};
    m_quality = new QualityChoice(this);
    m_modules = std::make_unique<ModuleLabels>(this);
    keepCaptionLeaders(this);

    m_search = new JobSearch(this, m_dataFind);
    connect(m_search, &JobSearch::rowClicked, this, &CustomerJobWindow::resultListClicked);

    m_newPair = PendingActionPair::attach(this, QStringLiteral("cmdNewJob"), QStringLiteral("imgNewJob"));
    m_worksheetPair = PendingActionPair::attach(this, QStringLiteral("cmdCloseCustomerWindow"),
                                                QStringLiteral("ImgGotoWorksheet"));
    connect(m_newPair, &PendingActionPair::greyClicked, this, &CustomerJobWindow::newJobClicked);
    connect(m_newPair, &PendingActionPair::yellowClicked, this, &CustomerJobWindow::newJobImageClicked);
    connect(m_worksheetPair, &PendingActionPair::greyClicked, this, &CustomerJobWindow::worksheetButtonClicked);
    connect(m_worksheetPair, &PendingActionPair::yellowClicked, this, &CustomerJobWindow::worksheetImageClicked);

    connect(m_ui.cmdCancel, &QPushButton::clicked, this, &CustomerJobWindow::mainMenuClicked);
    connect(m_ui.CmdHelp, &QPushButton::clicked, this, &FormWindow::showHelp);
    connect(m_ui.cmdFindCustomer, &QPushButton::clicked, this, &CustomerJobWindow::findCustomerClicked);
    connect(m_ui.cmdCancelFind, &QPushButton::clicked, this, &CustomerJobWindow::cancelFindClicked);

    m_focus = new FieldFocus(this);
    m_header = std::make_unique<JobHeaderBoxes>(this, m_document);
    for (QWidget *box : m_header->boxes()) {
        m_focus->addBox(box);
        box->installEventFilter(this);
    }
    connect(m_quality, &QualityChoice::toggled, this, [this](const QString &word, bool on) {
        if (on)
            chooseOption(word);
        emit qualityOptionsChanged(qualityOptions());
    });
    connect(&m_document, &model::JobDocument::jobReplaced, this, &CustomerJobWindow::showReplacedJob);
}

CustomerJobWindow::~CustomerJobWindow() = default;

// The option the job keeps is what the window shows of it, never an edit of its own: the job
// stored keeps the option it was saved with, and a new one takes it with its first save.
void CustomerJobWindow::chooseOption(const QString &word)
{
    JobHeader header = m_document.job().header;
    header.OptnButton = word;
    m_document.setHeader(header, model::Change::Fill);
}

QStringList CustomerJobWindow::missingConnections() const
{
    QStringList missing = FormWindow::missingConnections();
    if (!m_places)
        missing << QStringLiteral("window places");
    if (!m_worksheets)
        missing << QStringLiteral("OpenJobWorksheets");
    return missing;
}

void CustomerJobWindow::setOpenJobWorksheets(std::unique_ptr<OpenJobWorksheets> worksheets)
{
    m_worksheets = std::move(worksheets);
}

void CustomerJobWindow::setMode(Mode mode)
{
    m_mode = mode;
    const bool searching = mode == Mode::Searching;
    m_header->setSearching(searching);
    m_search->showSearching(searching);
    setJobNumberLocked(!searching);
    m_ui.Pix2->setVisible(!searching);
    m_ui.Pix3->setVisible(searching);
    m_ui.cmdCancelFind->setVisible(searching);
    m_focus->setColouring(!searching);
}

void CustomerJobWindow::setJobNumberLocked(bool locked)
{
    QLineEdit *box = m_ui.txtJobNumber;
    box->setReadOnly(locked);
    QFont font = box->font();
    font.setBold(locked);
    box->setFont(font);
    if (locked)
        setForeColour(box, colour::Red);
    else
        setForeColour(box, palette().color(QPalette::Text));
}

// Blanks alone name nobody.
bool CustomerJobWindow::hasCustomerName() const
{
    return !JobHeaderBoxes::text(m_ui.txtCustomername).trimmed().isEmpty();
}

bool CustomerJobWindow::inSearchMode() const
{
    return m_mode == Mode::Searching;
}

const QString &CustomerJobWindow::searchValue() const { return m_search->value(); }

std::optional<std::int64_t> CustomerJobWindow::listedJob(int row) const { return m_search->listedJob(row); }

QualityOptions CustomerJobWindow::qualityOptions() const { return m_quality->options(); }

// --- Load, activation, unload ----------------------------------------------------------------

void CustomerJobWindow::onLoad()
{
    resizeTwips(WindowWidth, WindowHeight);
    m_search->reset();

    // A window loaded again after its close box comes up as it was first built: empty and unbound.
    setMode(Mode::Entering);
    m_ui.cmdFindCustomer->show();
    m_newPair->setPending(false);
    m_worksheetPair->setPending(false);
    for (QWidget *box : m_header->boxes())
        setBackColour(box, colour::White);
    // The box that had the focus when the window was closed is white now too: the next focus in
    // it enters it afresh and turns it yellow, which the name box's key release relies on.
    m_focus->forgetCurrent();
    m_quality->enable(true);
    m_quality->clear();
    m_modules->grey();
    m_dataFind.clearRecordSource();
    m_dataFind.refresh();
    m_header->show(m_document.job().header);
}

void CustomerJobWindow::onActivate()
{
    // What was typed here stays unsaved until the job is saved or dropped, however often the
    // window comes up in between.
    m_header->show(m_document.job().header); // a save may have given the job its number and date

    for (const WindowName name : PlacingWindows) {
        if (!CurrentWindow::is(name))
            continue;
        if (!m_places)
            break;
        if (const std::optional<QPoint> place = m_places->placeTwips(name))
            moveTwips(place->x() + 1675, place->y() + 825);
    }

    const bool named = hasCustomerName();
    m_worksheetPair->setPending(named);
    // The name box takes the keys, whether the window comes up for a job or to start one.
    m_ui.txtCustomername->setFocus();
    if (!named) {
        if (!m_quality->anyChosen())
            m_quality->choose(QStringLiteral("Normal"));
        m_newPair->setPending(true);
    }
    m_quality->enable(m_newPair->isPending());

    if (m_dataFind.hasRecordSource() && named)
        m_dataFind.clearRecordSource(); // no refresh: the current record stays
    raise();
    activateWindow();
}

// The close box leaves for the main menu as Main Menu does.
void CustomerJobWindow::onUnload(bool &cancel)
{
    cancel = closedByUser() && !mayDropOpenJob();
    if (!cancel)
        leaveForMainMenu();
}

// --- The job coming and leaving ---------------------------------------------------------------

void CustomerJobWindow::showReplacedJob()
{
    m_jobOpened = false;
    m_header->show(m_document.job().header);
    if (const std::optional<StoredVersion> &stored = m_document.storedVersion()) {
        const jobstore::StoredQuality quality = jobstore::storedQuality(stored->record);
        m_quality->choose(quality.option);
        m_quality->enableOption(quality.option, quality.enabled);
        m_modules->showDone(stored->record);
    } else {
        m_quality->choose(QStringLiteral("Normal"));
        m_modules->grey();
    }
}

void CustomerJobWindow::dropJob()
{
    m_jobBeforeFind.reset();
    m_document.replaceJob(model::newJob(), model::JobStatus::New);
    m_dataFind.clearRecordSource();
    m_dataFind.refresh();
}

bool CustomerJobWindow::mayDropOpenJob()
{
    JobWorksheet *sheet = m_jobOpened && m_worksheets ? m_worksheets->currentWorksheet() : nullptr;
    return sheet ? sheet->mayDropJob() : mayDropTypedJob();
}

// A customer typed here is work like any other: it is asked about before it is dropped. Yes saves
// the job as a worksheet would have it on opening: a new job takes the defaults of the quality
// chosen first. A job without a customer name cannot be saved: the question offers no Yes, and
// Cancel leaves the user in the name box to name it.
bool CustomerJobWindow::mayDropTypedJob()
{
    if (m_mode == Mode::Searching || !m_document.unsaved().testFlag(model::JobPart::Header))
        return true;
    const bool named = hasCustomerName();
    const auto save = [this] {
        if (startsAsNewJob()) {
            m_document.setQuality(model::qualityOfWord(m_quality->chosen()));
            // A new job is never saved without its design values.
            if (!applyNewJobDefaults(m_document))
                return false;
            m_document.setStatus(model::JobStatus::None);
        }
        emit saveRequested();
        return !m_document.isUnsaved();
    };
    // What is typed here is the job's header already: the job alone is asked about.
    const bool leaving = mayLeaveJob(m_document, {}, save, UnsavedDataWording::Short,
                                     named ? QString() : QStringLiteral("A Customer Name is required."));
    if (!leaving && !named)
        m_ui.txtCustomername->setFocus();
    return leaving;
}

void CustomerJobWindow::mainMenuClicked()
{
    if (mayDropOpenJob())
        leaveForMainMenu();
}

// The main menu in front first, so the program always has a window on the screen; then every
// window of the job goes with the job: the worksheet waiting here for one as well.
void CustomerJobWindow::leaveForMainMenu()
{
    emit mainMenuShowRequested();
    hide();
    emit roomWorksheetsHideRequested();
    emit otherWorksheetsUnloadRequested();
    dropJob();
}

} // namespace hk::jobs
