/*
 * Default Design Conditions: four tabs of boxes edited against the default tables of the
 * design-data database in the program folder, a state list that shows the chosen state's city
 * table, and buttons that show U-factor reference lists. Each activation fills the boxes and both
 * grids from one read-only transaction, after saving what was typed since. Typing marks its tab
 * edited; edited tables are saved when their tab is left, on every way out and on unload, each
 * table on its own. A table that could not be read is disabled and never saved, and a refused
 * value brings the user back to its box.
 */
#include "setup/defaults/DefaultDesignDataWindow.h"

#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "platform/files/DatabaseFiles.h"
#include "settings/CityTables.h"
#include "settings/DesignData.h"
#include "setup/defaults/DefaultDesignDataWindowLayout.h"
#include "setup/defaults/DefaultTableBoxes.h"
#include "setup/defaults/UFactorReferenceLists.h"
#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/BusyDatabase.h"
#include "platform/widgets/HourglassCursor.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/ReferenceGrid.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include <utility>

namespace hk::setup {

namespace {

constexpr SetupMenuEntry Entries[] = {
    {"BasicBar", "Basic Setup", WindowName::BasicSetup},
    {"MaintenanceBar", "Program Maintenance", WindowName::ProgramMaintenance},
    {"PrintBar", "Print Setup", WindowName::ReportNotes},
    {"DuctBar", "Duct Specifications", WindowName::DuctSpecifications},
};

const QString WindowSubject = QStringLiteral("Temperatures and Conditions");
const QString CheckInput = QStringLiteral("Please check input Value");

// The tab widget's index is read as a position in defaultTabs(), so the tabs must stand in that
// order and index must lie between 0 and DefaultTabCount - 1.
settings::DefaultTab tabAt(int index)
{
    return settings::defaultTabs()[static_cast<size_t>(index)];
}

} // namespace

DefaultDesignDataWindow::DefaultDesignDataWindow(QWidget *parent)
    : SetupWindow(WindowName::DefaultDesignData, QStringLiteral("Hestwick Kelvoran - Default Design Conditions"), Entries,
                  parent)
{
    buildControls(client(), lsetup2Controls());
    m_ui = {HK_CONTROL(client(), QTabWidget, SSTabConditions), HK_CONTROL(client(), QListWidget, lstState),
            HK_CONTROL(client(), QTableWidget, GridTemp), HK_CONTROL(client(), QTableWidget, GridUfactors),
            HK_CONTROL(client(), QLabel, lblSelectUFactor), HK_CONTROL(client(), QLabel, lblDesignDataFile)};
    // Four tabs share one row, whatever blanks pad their captions.
    QTabBar *tabs = m_ui.SSTabConditions->tabBar();
    // For a tab widget 404 pixels wide and four tabs, each tab gets (404 - 4) / 4 = 100 pixels.
    tabs->setStyleSheet(QStringLiteral("QTabBar::tab { width: %1px; }")
                            .arg((m_ui.SSTabConditions->width() - 4) / settings::DefaultTabCount));
    for (int index = 0; index < settings::DefaultTabCount; ++index)
        tabs->setTabTextColor(index, classicColour(colour::Blue));

    // Typing in any box, a paste or a deletion included, leaves its table to be saved.
    for (const settings::DefaultTab tab : settings::defaultTabs()) {
        auto &boxes = m_boxes[static_cast<size_t>(tab)];
        for (qsizetype cell = 0; cell < defaultTableLayout(tab).cellCount(); ++cell) {
            QLineEdit *edit = box(cellBox(tab, cell));
            boxes << edit;
            // textEdited comes only from the user, so ReadDefaults filling the boxes with setText
            // marks nothing edited.
            connect(edit, &QLineEdit::textEdited, this, [this, tab] {
                m_edited[static_cast<size_t>(tab)] = true;
                // A later unload must then save again, whatever an earlier way out saved.
                m_savedForLeaving = false;
            });
        }
    }

    for (const settings::StateEntry &state : settings::stateEntries())
        m_ui.lstState->addItem(QLatin1String(state.entry));
    // The key column of the city tables stays hidden.
    setUpReferenceGrid(m_ui.GridTemp, {0, 2600, 800, 800, 800});
    setUpReferenceGrid(m_ui.GridUfactors, {650, 4000, 695});
    for (QTableWidget *grid : {m_ui.GridTemp, m_ui.GridUfactors}) {
        grid->setShowGrid(false);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    m_ui.lstState->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // onLoad clears the selection under a signal blocker, so only the user's choice runs
    // chooseState.
    connect(m_ui.lstState, &QListWidget::currentRowChanged, this, &DefaultDesignDataWindow::chooseState);
    // A click takes the user on to the cities; the arrow keys keep browsing the list.
    connect(m_ui.lstState, &QListWidget::itemClicked, this, [this] { m_ui.GridTemp->setFocus(); });
    int index = 0;
    for (const UFactorReferenceList &list : uFactorReferenceLists()) {
        // index is copied into each lambda and picks the matching entry of uFactorReferenceLists;
        // a reading that never reached the file, as when it stayed in use, empties the U-factor
        // grid.
        connect(control<QPushButton>(client(), QLatin1String(list.button)), &QPushButton::clicked, this, [this, index] {
            if (!readDesignData([this, index](const Database *db) { showUFactorList(index, db); }))
                showReferenceRows(m_ui.GridUfactors, {});
        });
        ++index;
    }
    connect(m_ui.SSTabConditions, &QTabWidget::currentChanged, this, &DefaultDesignDataWindow::tabChanged);
}

QLineEdit *DefaultDesignDataWindow::box(const QString &name) const
{
    return control<QLineEdit>(client(), name);
}

// Texts in the order of m_boxes for that tab, which the constructor filled in the layout's cell
// order, so the save gets them cell by cell.
settings::CellTexts DefaultDesignDataWindow::cellTexts(settings::DefaultTab tab) const
{
    settings::CellTexts texts;
    for (const QLineEdit *edit : m_boxes[static_cast<size_t>(tab)])
        texts << edit->text();
    return texts;
}

void DefaultDesignDataWindow::onLoad()
{
    // A window just opened shows no city table until a state names one, whatever it showed when
    // it was last open.
    m_cityTable.clear();
    showReferenceRows(m_ui.GridTemp, {});
    {
        const QSignalBlocker quiet(m_ui.lstState);
        // Row -1 clears the selection; the blocker keeps chooseState and its reading out of it.
        m_ui.lstState->setCurrentRow(-1);
    }
    m_ui.lblDesignDataFile->setText(QStringLiteral("These defaults are kept in ")
                                    + QDir::toNativeSeparators(settings::designDataPath(appState().ProgramFolder)));
    openFrame(QStringLiteral("Error loading Temperatures and Conditions:"));
}

void DefaultDesignDataWindow::onActivate()
{
    // Coming back to the window keeps what was typed: it is saved before the boxes are filled
    // again, and a table that could not be saved keeps its boxes as they are.
    m_savedForLeaving = false;
    // m_filled is set only after a filling since the last unload, so this saving runs on a return
    // to the window, not on its first activation.
    if (m_filled) {
        QList<settings::DefaultTab> edited;
        for (const settings::DefaultTab tab : settings::defaultTabs())
            if (m_edited[static_cast<size_t>(tab)])
                edited << tab;
        if (!edited.isEmpty())
            for (const SaveProblem &problem : saveTables(edited))
                report(problem);
    }
    // One reading of the design-data database for the boxes and both lists.
    const bool reached = readDesignData([this](const Database *db) {
        ReadDefaults(db);
        // With no state code the city grid is left as it stands.
        if (selectStateTable())
            showCities(db);
        // The first U-factor list is shown on each activation, whichever button was used before.
        showUFactorList(0, db);
    });
    // False means the file stayed in use and nothing was read: every unedited tab is emptied and
    // disabled, and both grids are cleared.
    if (!reached)
        showNothingRead();
    {
        const QSignalBlocker quiet(m_ui.SSTabConditions); // nothing is left unsaved but what could not be saved
        m_ui.SSTabConditions->setCurrentIndex(0);
    }
    // Set by hand, because the blocked signal never reached tabChanged.
    m_tabInFront = 0;
    m_filled = true;
}

// The lambda may run more than once under retryWhileBusy; read gets the open database, or null
// when the file cannot be opened for another reason, and each reader then falls back to its
// path-based call.
bool DefaultDesignDataWindow::readDesignData(const std::function<void(const Database *)> &read)
{
    return retryWhileBusy(settings::designDataPath(appState().ProgramFolder), WindowSubject, [&] {
        Database db;
        try {
            db = Database::open(settings::designDataPath(appState().ProgramFolder), OpenMode::ReadOnly);
        } catch (const AppError &error) {
            // FileInUse is thrown on for retryWhileBusy to wait on; any other failure is left to
            // the readings.
            if (error.number() == err::FileInUse)
                throw;
            read(nullptr); // each reading names the failure
            return;
        }
        Transaction reading = db.transaction(); // the reads under one lock
        read(&db);
    });
}

// Fills each unedited tab from its default table; m_read records whether it was read, and only a
// read tab is enabled and later saved. An edited tab is skipped so a reload never overwrites
// typing.
void DefaultDesignDataWindow::ReadDefaults(const Database *designDatabase)
{
    QStringList failures;
    for (const settings::DefaultTab tab : settings::defaultTabs()) {
        const size_t at = static_cast<size_t>(tab);
        if (m_edited[at])
            continue;
        const settings::DefaultTableLayout &layout = defaultTableLayout(tab);
        settings::CellTexts texts;
        try {
            texts = designDatabase ? settings::loadDefaultTable(*designDatabase, layout)
                                   : settings::loadDefaultTable(settings::designDataPath(appState().ProgramFolder), layout);
            m_read[at] = true;
        } catch (const settings::DefaultsError &error) {
            // Boxes left empty must never replace the stored defaults.
            m_read[at] = false;
            failures << QStringLiteral("The default table %1 could not be read: %2.").arg(error.table, error.detail);
        }
        for (qsizetype cell = 0; cell < m_boxes[at].size(); ++cell) {
            // value gives an empty text past the end of what was read: 3 texts into 5 boxes leave
            // the last two empty, and a failed read leaves all of them empty.
            m_boxes[at][cell]->setText(texts.value(cell));
            m_boxes[at][cell]->setEnabled(m_read[at]);
        }
    }
    // All failures go out in one message, one line each.
    if (!failures.isEmpty())
        showMessage(failures.join(QLatin1Char('\r'))
                        + QStringLiteral("\rIts boxes stay empty, and it is not saved until it can be read."),
                    Buttons::OK, WindowSubject, Icon::Exclamation);
}

// False only when no state code is set; a code with no city table keeps m_cityTable as it was and
// still returns true.
bool DefaultDesignDataWindow::selectStateTable()
{
    const QString &code = appState().DesignDataState;
    if (code.isEmpty())
        return false;
    if (const std::optional<QString> table = settings::cityTableOfCode(code))
        m_cityTable = *table;
    return true;
}

// The fallback when the design-data file was never reached: each unedited tab gets what a failed
// read gives it in ReadDefaults, and both grids are emptied.
void DefaultDesignDataWindow::showNothingRead()
{
    for (const settings::DefaultTab tab : settings::defaultTabs()) {
        const size_t at = static_cast<size_t>(tab);
        if (m_edited[at])
            continue;
        m_read[at] = false; // boxes left empty must never replace the stored defaults
        for (QLineEdit *edit : m_boxes[at]) {
            edit->clear();
            edit->setEnabled(false);
        }
    }
    showReferenceRows(m_ui.GridTemp, {});
    showReferenceRows(m_ui.GridUfactors, {});
}

void DefaultDesignDataWindow::chooseState(int row)
{
    const QListWidgetItem *item = m_ui.lstState->item(row);
    // A row of -1, or one past the list, gives no item and changes nothing.
    if (!item)
        return;
    appState().DesignDataState = item->text();
    if (const std::optional<QString> table = settings::cityTableOfEntry(item->text()))
        m_cityTable = *table;
    // A reading that never reached the file empties the city grid instead.
    if (!readDesignData([this](const Database *db) { showCities(db); }))
        showReferenceRows(m_ui.GridTemp, {});
}

// An empty m_cityTable, as after onLoad before a state is chosen, shows no rows and reads nothing.
void DefaultDesignDataWindow::showCities(const Database *designDatabase)
{
    const QString what = QStringLiteral("city list");
    Notices told;
    const QList<QStringList> rows =
        m_cityTable.isEmpty() ? QList<QStringList>{}
        : designDatabase      ? settings::readReferenceList(*designDatabase, m_cityTable, what, WindowSubject, told)
                              : settings::readReferenceList(settings::designDataPath(appState().ProgramFolder), m_cityTable, what, WindowSubject, told);
    showNotices(told);
    showReferenceRows(m_ui.GridTemp, rows);
}

// index must lie within uFactorReferenceLists(); the label takes the list's title before its rows
// are read.
void DefaultDesignDataWindow::showUFactorList(int index, const Database *designDatabase)
{
    const UFactorReferenceList &list = uFactorReferenceLists()[static_cast<size_t>(index)];
    m_ui.lblSelectUFactor->setText(QLatin1String(list.title));
    const QString what = QStringLiteral("U-factor list"), title = QStringLiteral("U-Factors");
    Notices told;
    const QList<QStringList> rows =
        designDatabase ? settings::readReferenceList(*designDatabase, QLatin1String(list.table), what, title, told)
                       : settings::readReferenceList(settings::designDataPath(appState().ProgramFolder), QLatin1String(list.table), what, title, told);
    showNotices(told);
    showReferenceRows(m_ui.GridUfactors, rows);
}

namespace {

QString stillInUse()
{
    return QStringLiteral("%1 is in use by another program or another computer").arg(dbfile::designData());
}

} // namespace

// A problem with a box shows its reason, when there is one, above CheckInput, under the box's
// title; a problem with no box names the table and the detail.
void DefaultDesignDataWindow::report(const SaveProblem &problem)
{
    if (problem.inUse)
        return; // the user was asked, and the typing stays to be saved later
    if (!problem.box.isEmpty())
        showMessage(problem.reason.isEmpty() ? CheckInput : problem.reason + QLatin1Char('\r') + CheckInput,
                    Buttons::OK, problem.boxTitle);
    else
        showMessage(QStringLiteral("The default table %1 could not be saved: %2.\rIt keeps the values it had.")
                        .arg(problem.table, problem.detail),
                    Buttons::OK, WindowSubject, Icon::Exclamation);
}

QList<DefaultDesignDataWindow::SaveProblem> DefaultDesignDataWindow::saveTables(const QList<settings::DefaultTab> &tabs)
{
    // Each table in its own transaction, all on one opening of the file: another program holding
    // it is waited for once, then named. A table saved before the file was found busy is saved
    // again with the same values when the user tries again.
    QList<SaveProblem> problems;
    QList<settings::DefaultTab> saved;
    const bool reached = retryWhileBusy(settings::designDataPath(appState().ProgramFolder), WindowSubject, [&] {
        // Cleared at the start of each run, since retryWhileBusy may call the lambda again after
        // the file was found busy.
        problems.clear();
        saved.clear();
        // The file is opened only when the first table passes firstRefusedCell, so values refused
        // before any write never open the database.
        std::optional<Database> db;
        for (const settings::DefaultTab tab : tabs) {
            const size_t at = static_cast<size_t>(tab);
            // A skipped table gives no problem, so a table that could not be read stays out of
            // every message.
            if (!m_read[at])
                continue;
            const settings::DefaultTableLayout &layout = defaultTableLayout(tab);
            const settings::CellTexts texts = cellTexts(tab);
            try {
                // firstRefusedCell checks the boxes before anything is written; saveDefaultTable
                // may still refuse one, and either way the problem names the box through cellBox
                // so the user can be sent back to it.
                std::optional<settings::RefusedCell> refused = settings::firstRefusedCell(layout, texts);
                if (!refused) {
                    if (!db)
                        db = Database::open(settings::designDataPath(appState().ProgramFolder), OpenMode::Shared);
                    refused = settings::saveDefaultTable(*db, layout, texts);
                }
                if (refused)
                    problems << SaveProblem{tab, QLatin1String(layout.table), cellBox(tab, refused->cell),
                                            refused->title, {}, false, refused->reason};
                else
                    saved << tab;
            } catch (const settings::DefaultsError &error) {
                problems << SaveProblem{tab, error.table, {}, {}, error.detail};
            } catch (const AppError &error) {
                // FileInUse goes back to retryWhileBusy, which runs the whole loop again; any
                // other opening failure is recorded against the table with its error number.
                if (error.number() == err::FileInUse)
                    throw;
                const QString unopened = QStringLiteral("the design-data database %1 cannot be opened")
                                             .arg(settings::designDataPath(appState().ProgramFolder));
                problems << SaveProblem{tab, QLatin1String(layout.table), {}, {},
                                        settings::withErrorNumber(unopened, error)};
            }
        }
    });
    // Only tables that were saved lose their edited mark; a refused or failed table keeps it and
    // is tried again at the next save.
    for (const settings::DefaultTab tab : saved)
        m_edited[static_cast<size_t>(tab)] = false;
    // When the file stayed busy, the problems of the last run are replaced by one inUse problem
    // for each read table, which report() passes over.
    if (!reached) {
        problems.clear();
        for (const settings::DefaultTab tab : tabs)
            if (m_read[static_cast<size_t>(tab)])
                problems << SaveProblem{tab, QLatin1String(defaultTableLayout(tab).table), {}, {}, stillInUse(), true};
    }
    return problems;
}

void DefaultDesignDataWindow::tabChanged(int index)
{
    // The tab left, not the one now in front, is the one saved, and only when it was edited and
    // read.
    const int left = m_tabInFront;
    m_tabInFront = index;
    const settings::DefaultTab tab = tabAt(left);
    const size_t at = static_cast<size_t>(tab);
    if (!m_edited[at] || !m_read[at])
        return;
    const QList<SaveProblem> problems = saveTables({tab});
    if (problems.isEmpty())
        return;
    const SaveProblem &problem = problems.first();
    // A refused box brings the user back to it; any other problem is only reported and the new tab
    // stays in front.
    if (problem.box.isEmpty())
        report(problem);
    else
        backToRefusedBox(problem);
}

void DefaultDesignDataWindow::backToRefusedBox(const SaveProblem &problem)
{
    // Back to the value to correct, which the message then names.
    const int index = static_cast<int>(problem.tab);
    {
        // Blocked so the move back does not run tabChanged and save again; m_tabInFront is then
        // set by hand.
        const QSignalBlocker quiet(m_ui.SSTabConditions);
        m_ui.SSTabConditions->setCurrentIndex(index);
    }
    m_tabInFront = index;
    QLineEdit *refused = box(problem.box);
    refused->setFocus();
    refused->selectAll();
    report(problem);
}

void DefaultDesignDataWindow::reportNotSaved(const QList<SaveProblem> &problems)
{
    QStringList notSaved;
    // One line per problem: the table, then its detail, the box's reason, or CheckInput with the
    // box title; for a busy file the detail is the stillInUse text.
    for (const SaveProblem &problem : problems)
        notSaved << problem.table + QStringLiteral(": ")
                        + (problem.box.isEmpty()       ? problem.detail
                           : problem.reason.isEmpty() ? CheckInput + QStringLiteral(" (") + problem.boxTitle
                                                            + QLatin1Char(')')
                                                      : problem.reason);
    if (notSaved.isEmpty())
        return;
    restoreNormalPointer();
    showMessage(QStringLiteral("These default tables were not saved and keep the values they had:\r")
                    + notSaved.join(QLatin1Char('\r')),
                Buttons::OK, WindowSubject, Icon::Exclamation);
}

bool DefaultDesignDataWindow::savedForLeaving()
{
    // Each table on its own: one that cannot be saved keeps the others from nothing.
    const QList<SaveProblem> problems =
        saveTables({settings::defaultTabs().begin(), settings::defaultTabs().end()});
    // The first problem with a box keeps the user here at that box, and the rest go unreported;
    // otherwise every problem is reported and leaving goes on, with m_savedForLeaving sparing
    // saveOnUnload a second save.
    for (const SaveProblem &problem : problems) {
        if (!problem.box.isEmpty()) {
            backToRefusedBox(problem);
            return false;
        }
    }
    reportNotSaved(problems);
    m_savedForLeaving = true;
    return true;
}

void DefaultDesignDataWindow::exitSetup()
{
    // A refused box keeps the window open and shows no main menu.
    if (!savedForLeaving())
        return;
    emit mainMenuShowRequested();
    unload();
    restoreNormalPointer();
}

bool DefaultDesignDataWindow::leaveFor(WindowName target)
{
    // Saves first; only when that lets the user go does the frame's rule for the target run.
    return savedForLeaving() && SetupWindow::leaveFor(target);
}

void DefaultDesignDataWindow::onUnload(bool &cancel)
{
    // When closedByUser() is true, a refused box cancels the unload; otherwise the frame's unload
    // runs and saveOnUnload does the saving.
    if (closedByUser() && !savedForLeaving()) {
        cancel = true;
        return;
    }
    SetupWindow::onUnload(cancel);
}

void DefaultDesignDataWindow::saveOnUnload()
{
    // Left by the user, the tables were saved on the way out; unloaded by the program, they are
    // saved now and what could not be saved is named.
    if (!std::exchange(m_savedForLeaving, false))
        reportNotSaved(saveTables({settings::defaultTabs().begin(), settings::defaultTabs().end()}));
    // Every mark is reset so the next load starts with nothing edited, nothing read and the boxes
    // not yet filled.
    m_edited.fill(false);
    m_read.fill(false);
    m_filled = false;
}

} // namespace hk::setup
