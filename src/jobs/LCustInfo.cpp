#include "jobs/LCustInfo.h"

#include "jobs/JobDatabase.h"
#include "jobs/JobRooms.h"
#include "jobs/LCustInfoControls.h"
#include "jobs/StoredJob.h"
#include "jobstore/JobSavedListener.h"
#include "platform/AppError.h"
#include "platform/widgets/ImageButton.h"
#include "shared/AppState.h"
#include "shared/Messages.h"
#include "shared/NumberText.h"
#include "shared/Twips.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/DotLeader.h"
#include "shared/widgets/FieldFocus.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/TextArea.h"

#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace hk {

namespace {

const QColor YellowColour(255, 255, 0);

// The thirteen header boxes in the order ClearFields empties them, with their JobHeader member.
struct HeaderBox {
    const char *name;
    QString JobHeader::*member;
};
constexpr HeaderBox HeaderBoxes[] = {
    {"txtCustomername", &JobHeader::CustomerName}, {"txtAddress1", &JobHeader::Address1},
    {"txtAddress2", &JobHeader::Address2},         {"txtCity", &JobHeader::City},
    {"txtState", &JobHeader::State},               {"txtZip", &JobHeader::Zip},
    {"txtPhone1", &JobHeader::Phone1},             {"txtPhone2", &JobHeader::Phone2},
    {"txtfax", &JobHeader::Fax},                   {"txtEmail", &JobHeader::Email},
    {"txtNote", &JobHeader::Note},                 {"txtJobNumber", &JobHeader::JobNumber},
    {"txtJobDate", &JobHeader::JobDate},
};

constexpr const char *SearchBoxes[] = {"txtCustomername", "txtAddress1", "txtPhone1", "txtJobNumber"};
constexpr const char *QualityOptions[] = {"optnCustom", "optnNormal", "optnPoor", "optnBest"};

// Module labels and the done flag each shows, in the order a pick colours them.
struct ModuleLabel {
    const char *label;
    const char *field;
};
constexpr ModuleLabel ModuleLabels[] = {
    {"lblBid", "BidDone"},   {"LblLoad", "LoadDone"}, {"LblDuct", "DuctDone"},
    {"LblHeat", "HeatDone"}, {"LblCool", "CoolDone"}, {"LblPayback", "PaybackDone"},
};

// Windows whose place the customer window takes its own from.
constexpr const char *PlacingWindows[] = {"LoadCalc", "LDuct", "LCool", "LHeat", "LBid", "LPaybak", "MainMenu"};

// Tab moves the focus and types nothing, so it neither marks a change nor empties a search box.
bool typesCharacter(const QKeyEvent *event)
{
    const int key = event->key();
    return !event->text().isEmpty() && key != Qt::Key_Delete && key != Qt::Key_Tab && key != Qt::Key_Backtab;
}

// The captions that end in a dot leader have their dots counted for one face at one size; in
// another the row of dots wraps out of sight. Each leader is filled anew to its label's
// width in whatever font the window is shown in.
void keepCaptionLeaders(const QWidget *window)
{
    for (const ControlSpec &entry : custinfo::controlTable()) {
        QString words = QString::fromUtf8(entry.caption);
        if (entry.kind != ControlKind::Label || !words.endsWith(QLatin1StringView("..")))
            continue;
        while (words.endsWith(QLatin1Char('.')))
            words.chop(1);
        keepDotLeader(control<QLabel>(window, QString::fromUtf8(entry.name)), words);
    }
}

} // namespace

LCustInfo::LCustInfo(QWidget *parent) : FormWindow(QStringLiteral("LCustInfo"), parent)
{
    setWindowTitle(QStringLiteral("Hestwick Kelvoran - Customer/Job Information"));
    buildControls(this, custinfo::controlTable());
    keepCaptionLeaders(this);
    // Tab leaves the note for the job date, as it leaves every other box.
    control<QPlainTextEdit>(this, QStringLiteral("txtNote"))->setTabChangesFocus(true);

    m_list = control<QTableWidget>(this, QStringLiteral("GridCustomer"));
    m_list->setColumnCount(2);
    m_list->horizontalHeader()->hide();
    m_list->verticalHeader()->hide();
    // The style's least row height follows its font and can exceed the grid's standard row.
    m_list->verticalHeader()->setMinimumSectionSize(twips(custinfo::GridRowHeight));
    m_list->verticalHeader()->setDefaultSectionSize(twips(custinfo::GridRowHeight));
    // The columns are as wide as the list, so there is nothing to scroll to across: the second
    // column of a name or address search lies out of view on purpose.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_list, &QTableWidget::cellClicked, this, &LCustInfo::resultListClicked);

    m_newPair = PendingActionPair::attach(this, QStringLiteral("cmdNewJob"), QStringLiteral("imgNewJob"));
    m_worksheetPair = PendingActionPair::attach(this, QStringLiteral("cmdCloseCustomerWindow"),
                                                QStringLiteral("ImgGotoWorksheet"));
    connect(m_newPair, &PendingActionPair::greyClicked, this, &LCustInfo::newJobClicked);
    connect(m_newPair, &PendingActionPair::yellowClicked, this, &LCustInfo::newJobImageClicked);
    connect(m_worksheetPair, &PendingActionPair::greyClicked, this, &LCustInfo::worksheetButtonClicked);
    connect(m_worksheetPair, &PendingActionPair::yellowClicked, this, &LCustInfo::worksheetImageClicked);

    connect(control<QPushButton>(this, QStringLiteral("cmdCancel")), &QPushButton::clicked, this,
            &LCustInfo::mainMenuClicked);
    connect(control<QPushButton>(this, QStringLiteral("CmdHelp")), &QPushButton::clicked, this,
            &FormWindow::showHelp);
    connect(control<QPushButton>(this, QStringLiteral("cmdFindCustomer")), &QPushButton::clicked, this,
            &LCustInfo::findCustomerClicked);
    connect(control<QPushButton>(this, QStringLiteral("cmdCancelFind")), &QPushButton::clicked, this,
            &LCustInfo::cancelFindClicked);

    m_focus = new FieldFocus(this);
    for (const HeaderBox &box : HeaderBoxes) {
        QWidget *widget = control<QWidget>(this, QLatin1StringView(box.name));
        m_boxes.append(widget);
        m_focus->addBox(widget);
        widget->installEventFilter(this);
    }
    connectHeaderBoxes();
    m_savedListener = std::make_unique<jobstore::JobSavedListener>([this](const jobstore::SaveResult &) { showSavedJob(); });
    for (const char *name : QualityOptions) {
        connect(control<QRadioButton>(this, QLatin1StringView(name)), &QRadioButton::toggled, this, [name](bool on) {
            if (on)
                appState().Header.OptnButton = QLatin1StringView(name).mid(4);
        });
    }
}

LCustInfo::~LCustInfo() = default;

// --- Header boxes and JobHeader -------------------------------------------------------------

void LCustInfo::connectHeaderBoxes()
{
    for (const HeaderBox &box : HeaderBoxes) {
        QWidget *widget = control<QWidget>(this, QLatin1StringView(box.name));
        auto member = box.member;
        if (auto *line = qobject_cast<QLineEdit *>(widget)) {
            connect(line, &QLineEdit::textChanged, this,
                    [member](const QString &text) { appState().Header.*member = text; });
        } else if (auto *area = qobject_cast<QPlainTextEdit *>(widget)) {
            connect(area, &QPlainTextEdit::textChanged, this,
                    [member, area] { appState().Header.*member = withCrLfBreaks(area->toPlainText()); });
        }
    }
}

QString LCustInfo::boxText(const char *name) const
{
    return FieldFocus::boxText(control<QWidget>(this, QLatin1StringView(name)));
}

void LCustInfo::setBoxText(const char *name, const QString &text)
{
    QWidget *widget = control<QWidget>(this, QLatin1StringView(name));
    if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        if (line->text() != text)
            line->setText(text);
    } else if (auto *area = qobject_cast<QPlainTextEdit *>(widget)) {
        // The box gives line breaks back as LF, the job keeps them as CR LF: the same note is not
        // put in again on every activation, which would send the cursor to the start.
        if (withCrLfBreaks(area->toPlainText()) != withCrLfBreaks(text))
            area->setPlainText(text);
    }
}

void LCustInfo::showHeader()
{
    // Copy first: each box writes its member back as it changes.
    const JobHeader header = appState().Header;
    for (const HeaderBox &box : HeaderBoxes)
        setBoxText(box.name, header.*box.member);
}

void LCustInfo::setQuality(const QString &option)
{
    for (const char *name : QualityOptions) {
        auto *button = control<QRadioButton>(this, QLatin1StringView(name));
        if (QLatin1StringView(name).mid(4) == option)
            button->setChecked(true);
    }
}

void LCustInfo::enableQualities(bool enabled)
{
    for (const char *name : QualityOptions)
        control<QRadioButton>(this, QLatin1StringView(name))->setEnabled(enabled);
}

void LCustInfo::greyModuleLabels()
{
    for (const ModuleLabel &label : ModuleLabels)
        setForeColour(control<QWidget>(this, QLatin1StringView(label.label)), custinfo::LightGrey);
}

void LCustInfo::colourModuleLabels(const JobRecord &record)
{
    for (const ModuleLabel &label : ModuleLabels) {
        const bool done = isDone(record, QLatin1StringView(label.field));
        setForeColour(control<QWidget>(this, QLatin1StringView(label.label)),
                      done ? custinfo::Black : custinfo::LightGrey);
    }
}

void LCustInfo::setSearchBoxesBackground(bool yellow)
{
    for (const char *name : SearchBoxes) {
        QWidget *box = control<QWidget>(this, QLatin1StringView(name));
        if (yellow)
            setBackColour(box, custinfo::Yellow);
        else
            setBackColour(box, palette().color(QPalette::Base));
    }
}

void LCustInfo::setJobNumberLocked(bool locked)
{
    auto *box = control<QLineEdit>(this, QStringLiteral("txtJobNumber"));
    box->setReadOnly(locked);
    QFont font = box->font();
    font.setBold(locked);
    box->setFont(font);
    if (locked)
        setForeColour(box, custinfo::Red);
    else
        setForeColour(box, palette().color(QPalette::Text));
}

// Blanks alone name nobody.
bool LCustInfo::hasCustomerName() const
{
    return !boxText("txtCustomername").trimmed().isEmpty();
}

bool LCustInfo::inSearchMode() const
{
    return ownVisible(control<QPushButton>(this, QStringLiteral("cmdCancelFind")));
}

std::optional<std::int64_t> LCustInfo::listedJob(int row) const
{
    if (row < 0 || row >= m_listedJobs.size())
        return std::nullopt;
    return m_listedJobs[row];
}

engine::QualityOptions LCustInfo::qualityOptions() const
{
    auto on = [this](const char *name) { return control<QRadioButton>(this, QLatin1StringView(name))->isChecked(); };
    return {on("optnCustom"), on("optnPoor"), on("optnNormal"), on("optnBest")};
}

void LCustInfo::showSavedJob()
{
    showHeader();
    m_newPair->setPending(false);
    m_searchField = SearchField::JobNumber;
    m_searchValue = appState().Header.JobNumber;
    bool whole = false;
    const qlonglong job = m_searchValue.toLongLong(&whole);
    m_dataFind.setDatabase(jobDatabasePath());
    m_dataFind.setAllJobsSource();
    m_dataFind.refresh();
    try {
        if (whole)
            m_dataFind.findJob(job);
    } catch (const AppError &) {
        // the job is saved; only the window's copy of its record stays as it was
    }
}

// --- Load, activation, unload ----------------------------------------------------------------

void LCustInfo::onLoad()
{
    resizeTwips(custinfo::WindowWidth, custinfo::WindowHeight);
    m_list->setColumnWidth(0, twips(3600));
    m_list->setColumnWidth(1, twips(1360));
    m_list->setCurrentCell(0, 0);

    // A window loaded again after its close box comes up as it was first built: empty and unbound.
    control<QWidget>(this, QStringLiteral("Pix2"))->show();
    control<QWidget>(this, QStringLiteral("Pix3"))->hide();
    control<QWidget>(this, QStringLiteral("cmdCancelFind"))->hide();
    control<QWidget>(this, QStringLiteral("cmdFindCustomer"))->show();
    m_list->hide();
    m_newPair->setPending(false);
    m_worksheetPair->setPending(false);
    for (QWidget *box : m_boxes)
        setBackColour(box, custinfo::White);
    // The box that had the focus when the window was closed is white now too: the next focus in
    // it enters it afresh and turns it yellow, which the name box's key release relies on.
    m_focus->forgetCurrent();
    setJobNumberLocked(true);
    m_focus->setColouring(true);
    enableQualities(true);
    for (const char *name : QualityOptions) {
        auto *button = control<QRadioButton>(this, QLatin1StringView(name));
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    greyModuleLabels();
    m_dataFind.clearRecordSource();
    m_dataFind.refresh();
    m_listedJobs.clear();
    showHeader();
}

void LCustInfo::onActivate()
{
    AppState &state = appState();
    state.CustomerChanged.clear();
    showHeader(); // a save may have given the job its number and date

    for (const char *name : PlacingWindows) {
        if (state.CurrentForm != QLatin1StringView(name))
            continue;
        if (!m_links.windowPlace)
            break;
        if (const std::optional<QPoint> place = m_links.windowPlace(state.CurrentForm))
            moveTwips(place->x() + 1675, place->y() + 825);
    }

    const bool named = hasCustomerName();
    m_worksheetPair->setPending(named);
    if (named) {
        QWidget *bar = control<QWidget>(this, QStringLiteral("Pix2"));
        if (ownVisible(bar))
            bar->setFocus();
    } else {
        bool anySet = false;
        for (const char *name : QualityOptions)
            anySet = anySet || control<QRadioButton>(this, QLatin1StringView(name))->isChecked();
        if (!anySet)
            setQuality(QStringLiteral("Normal"));
        m_newPair->setPending(true);
    }
    enableQualities(m_newPair->isPending());

    if (m_dataFind.hasRecordSource() && named) {
        m_dataFind.clearRecordSource(); // no refresh: the current record stays
        if (m_dataFind.hasCurrent())
            colourModuleLabels(m_dataFind.current());
    }
    raise();
    activateWindow();
}

void LCustInfo::onUnload(bool &cancel)
{
    cancel = false;
    if (m_links.showMainMenu)
        m_links.showMainMenu(false);
    appState().Rooms.erase();
    ClearFields();
    clearWorksheets();
}

// --- Buttons ---------------------------------------------------------------------------------

void LCustInfo::ClearFields()
{
    for (const HeaderBox &box : HeaderBoxes)
        setBoxText(box.name, QString());
    setQuality(QStringLiteral("Normal"));
    greyModuleLabels();
    appState().Rooms.erase();
    m_dataFind.clearRecordSource();
    m_dataFind.refresh();
}

void LCustInfo::clearWorksheets()
{
    for (const JobWorksheetLink *sheet : {&m_links.load, &m_links.duct}) {
        if (sheet->clearFields)
            sheet->clearFields();
    }
}

void LCustInfo::newJobClicked()
{
    AppState &state = appState();
    control<QWidget>(this, QStringLiteral("cmdFindCustomer"))->show();
    state.JobStatus = QStringLiteral("NEW");
    ClearFields();
    clearWorksheets();
    auto *name = control<QLineEdit>(this, QStringLiteral("txtCustomername"));
    name->setReadOnly(false);
    state.CustomerChanged.clear();
    setBoxText("txtJobDate", num::shortDate(QDate::currentDate()));
    enableQualities(true);
    setQuality(QStringLiteral("Normal"));
    greyModuleLabels();
    name->setFocus();
    m_worksheetPair->setPending(false);
    m_newPair->setPending(true);
}

void LCustInfo::newJobImageClicked()
{
    AppState &state = appState();
    state.JobStatus = QStringLiteral("NEW");
    setQuality(QStringLiteral("Normal"));
    showMessage(QStringLiteral("The current job is a new job. It has not been saved"), Buttons::OK,
                QStringLiteral("New Job"));
}

void LCustInfo::worksheetImageClicked()
{
    if (boxText("txtJobNumber").isEmpty())
        appState().JobStatus = QStringLiteral("NEW");
    GoToWorkSheet();
}

void LCustInfo::worksheetButtonClicked()
{
    const bool named = hasCustomerName();
    showMessage(named ? QStringLiteral("You must start a new job or select an existing\r"
                                       "job before proceeding to the worksheet.")
                      : QStringLiteral("A Customer Name is required."),
                Buttons::OK, QStringLiteral("Customer Information"));
    if (named)
        control<QWidget>(this, QStringLiteral("Pix2"))->setFocus();
}

void LCustInfo::mainMenuClicked()
{
    if (m_links.showMainMenu)
        m_links.showMainMenu(true);
    hide();
    for (const JobWorksheetLink *sheet : {&m_links.load, &m_links.duct}) {
        if (sheet->hide)
            sheet->hide();
    }
    if (m_links.unloadOtherWorksheets)
        m_links.unloadOtherWorksheets();
    ClearFields();
    m_dataFind.clearRecordSource();
    m_dataFind.refresh();
}

// --- Typing in the boxes ---------------------------------------------------------------------

bool LCustInfo::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QWidget *>(watched);
    if (box && m_boxes.contains(box)) {
        if (event->type() == QEvent::KeyPress && typesCharacter(static_cast<QKeyEvent *>(event)))
            boxKeyPress(box);
        else if (event->type() == QEvent::KeyRelease)
            boxKeyRelease(box);
    }
    return FormWindow::eventFilter(watched, event);
}

void LCustInfo::boxKeyPress(QWidget *box)
{
    const QString name = box->objectName();
    if (name != QLatin1StringView("txtJobNumber") && m_worksheetPair->isPending())
        appState().CustomerChanged = QStringLiteral("Changed");

    auto yellow = [this](const char *boxName) {
        return backColour(control<QWidget>(this, QLatin1StringView(boxName))) == YellowColour;
    };
    // During a search one criterion stands at a time: typing in one search box empties the others.
    const bool nameYellow = yellow("txtCustomername");
    const bool emptiesOthers = name == QLatin1StringView("txtCustomername") ? nameYellow && yellow("txtJobNumber")
                                                                           : nameYellow;
    bool isSearchBox = false;
    for (const char *search : SearchBoxes)
        isSearchBox = isSearchBox || name == QLatin1StringView(search);
    if (!isSearchBox || !emptiesOthers)
        return;
    for (const char *other : SearchBoxes) {
        if (name != QLatin1StringView(other))
            setBoxText(other, QString());
    }
}

void LCustInfo::boxKeyRelease(QWidget *box)
{
    const QString name = box->objectName();
    const bool hasText = !FieldFocus::boxText(box).isEmpty();
    const bool boxYellow = backColour(box) == YellowColour;
    if (name == QLatin1StringView("txtCustomername")) {
        const bool numberYellow = backColour(control<QWidget>(this, QStringLiteral("txtJobNumber"))) == YellowColour;
        if (!numberYellow && boxYellow && hasText) {
            if (hasCustomerName())
                m_worksheetPair->setPending(true); // a new customer's name: the job can be opened
        } else if (!boxYellow && !hasText)
            m_worksheetPair->setPending(false);
        else if (numberYellow && boxYellow && hasText)
            setSearchCriteria();
    } else if (name == QLatin1StringView("txtAddress1") || name == QLatin1StringView("txtJobNumber")) {
        if (inSearchMode() && boxYellow && hasText)
            setSearchCriteria();
    } else if (name == QLatin1StringView("txtPhone1")) {
        if (inSearchMode() && hasText)
            setSearchCriteria();
    }
}

} // namespace hk
