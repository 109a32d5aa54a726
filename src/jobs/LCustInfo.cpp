#include "jobs/LCustInfo.h"

#include "jobstore/JobDatabase.h"
#include "jobstore/JobRooms.h"
#include "jobs/LCustInfoControls.h"
#include "jobstore/StoredJob.h"
#include "platform/AppError.h"
#include "platform/widgets/ImageButton.h"
#include "shared/AppState.h"
#include "shared/Messages.h"
#include "shared/ClassicColour.h"
#include "shared/NumberText.h"
#include "shared/Twips.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/DotLeader.h"
#include "shared/widgets/FieldFocus.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/TextArea.h"
#include "shared/widgets/TextGridModel.h"
#include "shared/widgets/TypedKey.h"

#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace hk {

namespace {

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
constexpr WindowName PlacingWindows[] = {WindowName::LoadCalc, WindowName::LDuct,   WindowName::LCool,
                                         WindowName::LHeat,    WindowName::LBid,    WindowName::LPaybak,
                                         WindowName::MainMenu};

// The captions that end in a dot leader have their dots counted for one face at one size; in
// another the row of dots wraps out of sight. Each leader is filled anew to its label's
// width in whatever font the window is shown in.
void keepCaptionLeaders(const QWidget *window)
{
    for (const ControlSpec &entry : custinfo::controlTable()) {
        QString words = entry.caption;
        if (entry.kind != ControlKind::Label || !words.endsWith(QLatin1StringView("..")))
            continue;
        while (words.endsWith(QLatin1Char('.')))
            words.chop(1);
        keepDotLeader(control<QLabel>(window, entry.name), words);
    }
}

} // namespace

LCustInfo::LCustInfo(QWidget *parent) : FormWindow(nameOf(WindowName::LCustInfo), parent)
{
    setWindowTitle(QStringLiteral("Hestwick Kelvoran - Customer/Job Information"));
    buildControls(this, custinfo::controlTable());
    m_ui = {HK_CONTROL(this, QLineEdit, txtCustomername), HK_CONTROL(this, QLineEdit, txtAddress1),
            HK_CONTROL(this, QLineEdit, txtPhone1),       HK_CONTROL(this, QLineEdit, txtJobNumber),
            HK_CONTROL(this, QLineEdit, txtJobDate),      HK_CONTROL(this, QPlainTextEdit, txtNote),
            HK_CONTROL(this, QRadioButton, optnCustom),   HK_CONTROL(this, QRadioButton, optnNormal),
            HK_CONTROL(this, QRadioButton, optnPoor),     HK_CONTROL(this, QRadioButton, optnBest),
            HK_CONTROL(this, QPushButton, cmdFindCustomer), HK_CONTROL(this, QPushButton, cmdCancel),
            HK_CONTROL(this, QPushButton, CmdHelp),       HK_CONTROL(this, QPushButton, cmdCancelFind),
            HK_CONTROL(this, QWidget, Pix2),              HK_CONTROL(this, QWidget, Pix3),
            HK_CONTROL(this, QTableView, GridCustomer)};
    m_qualityOptions = {{m_ui.optnCustom, QStringLiteral("Custom")},
                        {m_ui.optnNormal, QStringLiteral("Normal")},
                        {m_ui.optnPoor, QStringLiteral("Poor")},
                        {m_ui.optnBest, QStringLiteral("Best")}};
    for (const SearchFieldInfo &info : searchFields())
        m_searchBoxes << control<QWidget>(this, QLatin1StringView(info.box));
    for (const ModuleLabel &label : ModuleLabels)
        m_moduleLabels << control<QWidget>(this, QLatin1StringView(label.label));
    keepCaptionLeaders(this);

    m_list = m_ui.GridCustomer;
    m_listModel = textGridModel(m_list);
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
    connect(m_list, &QTableView::clicked, this,
            [this](const QModelIndex &cell) { resultListClicked(cell.row(), cell.column()); });

    m_newPair = PendingActionPair::attach(this, QStringLiteral("cmdNewJob"), QStringLiteral("imgNewJob"));
    m_worksheetPair = PendingActionPair::attach(this, QStringLiteral("cmdCloseCustomerWindow"),
                                                QStringLiteral("ImgGotoWorksheet"));
    connect(m_newPair, &PendingActionPair::greyClicked, this, &LCustInfo::newJobClicked);
    connect(m_newPair, &PendingActionPair::yellowClicked, this, &LCustInfo::newJobImageClicked);
    connect(m_worksheetPair, &PendingActionPair::greyClicked, this, &LCustInfo::worksheetButtonClicked);
    connect(m_worksheetPair, &PendingActionPair::yellowClicked, this, &LCustInfo::worksheetImageClicked);

    connect(m_ui.cmdCancel, &QPushButton::clicked, this, &LCustInfo::mainMenuClicked);
    connect(m_ui.CmdHelp, &QPushButton::clicked, this, &FormWindow::showHelp);
    connect(m_ui.cmdFindCustomer, &QPushButton::clicked, this, &LCustInfo::findCustomerClicked);
    connect(m_ui.cmdCancelFind, &QPushButton::clicked, this, &LCustInfo::cancelFindClicked);

    m_focus = new FieldFocus(this);
    for (const HeaderBox &box : HeaderBoxes) {
        auto *widget = control<QWidget>(this, QLatin1StringView(box.name));
        m_boxes.append(widget);
        m_focus->addBox(widget);
        widget->installEventFilter(this);
    }
    connectHeaderBoxes();
    for (const QualityOption &option : m_qualityOptions) {
        connect(option.button, &QRadioButton::toggled, this, [this, word = option.word](bool on) {
            if (on)
                appState().Header.OptnButton = word;
            emit qualityOptionsChanged(qualityOptions());
        });
    }
}

LCustInfo::~LCustInfo() = default;

QStringList LCustInfo::missingConnections() const
{
    QStringList missing = FormWindow::missingConnections();
    if (!m_load)
        missing << QStringLiteral("load worksheet");
    if (!m_duct)
        missing << QStringLiteral("duct worksheet");
    if (!m_places)
        missing << QStringLiteral("window places");
    return missing;
}

RoomWorksheet &LCustInfo::loadSheet() const
{
    if (!m_load)
        throw std::logic_error("the customer window has no load worksheet");
    return *m_load;
}

RoomWorksheet &LCustInfo::ductSheet() const
{
    if (!m_duct)
        throw std::logic_error("the customer window has no duct worksheet");
    return *m_duct;
}

// --- Header boxes and JobHeader -------------------------------------------------------------

void LCustInfo::connectHeaderBoxes()
{
    for (size_t index = 0; index < std::size(HeaderBoxes); ++index) {
        QWidget *widget = m_boxes[static_cast<qsizetype>(index)];
        auto member = HeaderBoxes[index].member;
        if (auto *line = qobject_cast<QLineEdit *>(widget)) {
            connect(line, &QLineEdit::textChanged, this,
                    [member](const QString &text) { appState().Header.*member = text; });
        } else if (auto *area = qobject_cast<QPlainTextEdit *>(widget)) {
            connect(area, &QPlainTextEdit::textChanged, this,
                    [member, area] { appState().Header.*member = withCrLfBreaks(area->toPlainText()); });
        }
    }
}

QString LCustInfo::boxText(const QWidget *box)
{
    return FieldFocus::boxText(box);
}

void LCustInfo::setBoxText(QWidget *widget, const QString &text)
{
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
    for (size_t index = 0; index < std::size(HeaderBoxes); ++index)
        setBoxText(m_boxes[static_cast<qsizetype>(index)], header.*HeaderBoxes[index].member);
}

QRadioButton *LCustInfo::qualityButton(const QString &word) const
{
    for (const QualityOption &option : m_qualityOptions)
        if (option.word == word)
            return option.button;
    return nullptr;
}

void LCustInfo::setQuality(const QString &option)
{
    if (QRadioButton *button = qualityButton(option))
        button->setChecked(true);
}

void LCustInfo::enableQualities(bool enabled)
{
    for (const QualityOption &option : m_qualityOptions)
        option.button->setEnabled(enabled);
}

void LCustInfo::greyModuleLabels()
{
    for (QWidget *label : m_moduleLabels)
        setForeColour(label, colour::Grey);
}

void LCustInfo::colourModuleLabels(const JobRecord &record)
{
    for (size_t index = 0; index < std::size(ModuleLabels); ++index) {
        const bool done = isDone(record, QLatin1StringView(ModuleLabels[index].field));
        setForeColour(m_moduleLabels[static_cast<qsizetype>(index)], done ? colour::Black : colour::Grey);
    }
}

void LCustInfo::setMode(Mode mode)
{
    m_mode = mode;
    const bool searching = mode == Mode::Searching;
    for (QWidget *box : m_searchBoxes)
        setBackColour(box, searching ? classicColour(colour::Yellow) : palette().color(QPalette::Base));
    setJobNumberLocked(!searching);
    m_ui.Pix2->setVisible(!searching);
    m_ui.Pix3->setVisible(searching);
    m_ui.cmdCancelFind->setVisible(searching);
    m_focus->setColouring(!searching);
}

void LCustInfo::setJobNumberLocked(bool locked)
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
bool LCustInfo::hasCustomerName() const
{
    return !boxText(m_ui.txtCustomername).trimmed().isEmpty();
}

bool LCustInfo::inSearchMode() const
{
    return m_mode == Mode::Searching;
}

std::optional<std::int64_t> LCustInfo::listedJob(int row) const
{
    if (row < 0 || row >= m_listedJobs.size())
        return std::nullopt;
    return m_listedJobs[row];
}

engine::QualityOptions LCustInfo::qualityOptions() const
{
    return {m_ui.optnCustom->isChecked(), m_ui.optnPoor->isChecked(), m_ui.optnNormal->isChecked(),
            m_ui.optnBest->isChecked()};
}

void LCustInfo::releaseJobCursor()
{
    m_dataFind.clearRecordSource();
    m_dataFind.refresh();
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
    m_list->setCurrentIndex(m_listModel->index(0, 0));

    // A window loaded again after its close box comes up as it was first built: empty and unbound.
    setMode(Mode::Entering);
    m_ui.cmdFindCustomer->show();
    m_list->hide();
    m_newPair->setPending(false);
    m_worksheetPair->setPending(false);
    for (QWidget *box : m_boxes)
        setBackColour(box, colour::White);
    // The box that had the focus when the window was closed is white now too: the next focus in
    // it enters it afresh and turns it yellow, which the name box's key release relies on.
    m_focus->forgetCurrent();
    enableQualities(true);
    for (const QualityOption &option : m_qualityOptions) {
        option.button->setAutoExclusive(false);
        option.button->setChecked(false);
        option.button->setAutoExclusive(true);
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

    for (const WindowName name : PlacingWindows) {
        if (state.CurrentForm != nameOf(name))
            continue;
        if (!m_places)
            break;
        if (const std::optional<QPoint> place = m_places->placeTwips(name))
            moveTwips(place->x() + 1675, place->y() + 825);
    }

    const bool named = hasCustomerName();
    m_worksheetPair->setPending(named);
    if (named) {
        QWidget *bar = m_ui.Pix2;
        if (ownVisible(bar))
            bar->setFocus();
    } else {
        bool anySet = false;
        for (const QualityOption &option : m_qualityOptions)
            anySet = anySet || option.button->isChecked();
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
    emit mainMenuShowRequested(false);
    appState().Rooms.erase();
    ClearFields();
    clearWorksheets();
}

// --- Buttons ---------------------------------------------------------------------------------

void LCustInfo::ClearFields()
{
    for (QWidget *box : m_boxes)
        setBoxText(box, QString());
    setQuality(QStringLiteral("Normal"));
    greyModuleLabels();
    appState().Rooms.erase();
    m_dataFind.clearRecordSource();
    m_dataFind.refresh();
}

void LCustInfo::clearWorksheets()
{
    loadSheet().clearFields();
    ductSheet().clearFields();
}

void LCustInfo::newJobClicked()
{
    AppState &state = appState();
    m_ui.cmdFindCustomer->show();
    state.JobStatus = QStringLiteral("NEW");
    ClearFields();
    clearWorksheets();
    emit openJobDropped();
    QLineEdit *name = m_ui.txtCustomername;
    name->setReadOnly(false);
    state.CustomerChanged.clear();
    setBoxText(m_ui.txtJobDate, num::shortDate(QDate::currentDate()));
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
    if (boxText(m_ui.txtJobNumber).isEmpty())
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
        m_ui.Pix2->setFocus();
}

void LCustInfo::mainMenuClicked()
{
    emit mainMenuShowRequested(true);
    hide();
    loadSheet().hideSheet();
    ductSheet().hideSheet();
    emit otherWorksheetsUnloadRequested();
    ClearFields();
    m_dataFind.clearRecordSource();
    m_dataFind.refresh();
}

// --- Typing in the boxes ---------------------------------------------------------------------

bool LCustInfo::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QWidget *>(watched);
    if (box && m_boxes.contains(box)) {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            m_keysDown.insert(key->key());
            if (typesCharacter(key))
                boxKeyPress(box);
        } else if (event->type() == QEvent::KeyRelease) {
            // Only a key pressed here counts. The Enter or Escape that closed a message box is
            // released here because the focus came back: run again, the search would bring the
            // "No records" notice straight back, for ever.
            if (m_keysDown.remove(static_cast<QKeyEvent *>(event)->key()))
                boxKeyRelease(box);
        }
    }
    return FormWindow::eventFilter(watched, event);
}

void LCustInfo::boxKeyPress(QWidget *box)
{
    if (box != m_ui.txtJobNumber && m_worksheetPair->isPending())
        appState().CustomerChanged = QStringLiteral("Changed");
    // During a search one criterion stands at a time: typing in one search box empties the others.
    if (m_mode != Mode::Searching || !m_searchBoxes.contains(box))
        return;
    for (QWidget *other : m_searchBoxes)
        if (other != box)
            setBoxText(other, QString());
}

void LCustInfo::boxKeyRelease(QWidget *box)
{
    const bool searching = m_mode == Mode::Searching;
    const bool hasText = !FieldFocus::boxText(box).isEmpty();
    if (box == m_ui.txtCustomername) {
        // Outside a search the name box is yellow while it has the focus; a box that kept the
        // focus through the end of a search stays white until it is entered again.
        const bool highlighted = backColour(box) == classicColour(colour::Yellow);
        if (!searching && highlighted && hasText) {
            if (hasCustomerName())
                m_worksheetPair->setPending(true); // a new customer's name: the job can be opened
        } else if (!highlighted && !hasText)
            m_worksheetPair->setPending(false);
        else if (searching && hasText)
            setSearchCriteria();
    } else if (box == m_ui.txtAddress1 || box == m_ui.txtJobNumber || box == m_ui.txtPhone1) {
        if (searching && hasText)
            setSearchCriteria();
    }
}

} // namespace hk
