/*
 * Loads the default design tables into line edits, one table per tab, and writes them back when
 * the user leaves an edited tab, when the window is activated again and when it unloads. Per tab,
 * m_read records whether the table was read and m_edited whether it was typed in since. The
 * constructor gathers each tab's boxes into m_boxes and marks a tab edited on typing. onActivate
 * saves pending edits before ReadDefaults refills the tabs that have none. saveTab, tabChanged and
 * saveOnUnload share trySave and report, and none of them writes a tab whose read failed.
 */
#include "setup/defaults/LSetup2.h"

#include "settings/DesignData.h"
#include "settings/CityTables.h"
#include "setup/defaults/LSetup2Layout.h"
#include "settings/UFactorReferenceLists.h"
#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "shared/HourglassCursor.h"
#include "shared/Messages.h"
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

namespace hk::setup {

namespace {

// Handed to SetupWindow with the window's name and title; each entry pairs an object name and
// caption with a window name.
constexpr SetupMenuEntry Entries[] = {
    {"BasicBar", "Basic Setup", "LSetup1"},
    {"MaintenanceBar", "Program Maintenance", "LSetup4"},
    {"PrintBar", "Print Setup", "LPrintSetup"},
    {"DuctBar", "Duct Specifications", "LSetup5"},
};

// Title of the messages about the default tables and of the city list's read errors.
const QString WindowSubject = QStringLiteral("Temperatures and Conditions");

// Relies on the tab widget's pages being in defaultTabs() order; the index must lie within that
// list.
DefaultTab tabAt(int index)
{
    return defaultTabs()[static_cast<size_t>(index)];
}

// A table that was not saved: a box its row refuses, or the database's refusal.
struct SaveProblem {
    QString table;
    QString box;      // the refused box; empty for a database failure
    QString boxTitle; // how messages name that box
    QString detail;   // the database failure
};

} // namespace

LSetup2::LSetup2(QWidget *parent)
    : SetupWindow(QStringLiteral("LSetup2"), QStringLiteral("Hestwick Kelvoran - Default Design Conditions"), Entries,
                  parent)
{
    buildControls(client(), lsetup2Controls());
    // Looked up by object name, so buildControls must have created the controls first.
    m_ui = {HK_CONTROL(client(), QTabWidget, SSTabConditions), HK_CONTROL(client(), QListWidget, lstState),
            HK_CONTROL(client(), QTableWidget, GridTemp), HK_CONTROL(client(), QTableWidget, GridUfactors),
            HK_CONTROL(client(), QLabel, lblSelectUFactor), HK_CONTROL(client(), QLabel, lblDesignDataFile)};
    // Four tabs share one row, whatever blanks pad their captions.
    QTabBar *tabs = m_ui.SSTabConditions->tabBar();
    // The width is taken once, at construction: with four tabs, a 404-pixel widget gives each tab
    // (404 - 4) / 4 = 100 pixels.
    tabs->setStyleSheet(QStringLiteral("QTabBar::tab { width: %1px; }")
                            .arg((m_ui.SSTabConditions->width() - 4) / DefaultTabCount));
    for (int index = 0; index < DefaultTabCount; ++index)
        tabs->setTabTextColor(index, classicColour(colour::Blue));

    // Typing in any box, a paste or a deletion included, leaves its table to be saved.
    for (const DefaultTab tab : defaultTabs()) {
        const DefaultTableLayout &layout = defaultTableLayout(tab);
        auto &boxes = m_boxes[static_cast<size_t>(tab)];
        for (const DefaultLine &line : layout.lines)
            for (int column = 0; column < layout.columns().size(); ++column) {
                // Lines outer and columns inner, so a tab's boxes are kept row by row, in the
                // layout's order.
                QLineEdit *edit = box(QLatin1String(line.boxes[static_cast<size_t>(column)]));
                boxes << edit;
                // textEdited fires only on user input, not on setText, so ReadDefaults filling the
                // boxes never marks a tab edited; tab is captured by value, so each box marks its
                // own tab.
                connect(edit, &QLineEdit::textEdited, this, [this, tab] { m_edited[static_cast<size_t>(tab)] = true; });
            }
    }

    for (const StateEntry &state : stateEntries())
        m_ui.lstState->addItem(QLatin1String(state.entry));
    // The key column of the city tables stays hidden.
    setUpReferenceGrid(m_ui.GridTemp, {0, 2600, 800, 800, 800});
    setUpReferenceGrid(m_ui.GridUfactors, {650, 4000, 695});
    for (QTableWidget *grid : {m_ui.GridTemp, m_ui.GridUfactors}) {
        grid->setShowGrid(false);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    m_ui.lstState->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // currentRowChanged fires for keyboard moves as well as clicks, so both choose a state.
    connect(m_ui.lstState, &QListWidget::currentRowChanged, this, &LSetup2::chooseState);
    // A click takes the user on to the cities; the arrow keys keep browsing the list.
    connect(m_ui.lstState, &QListWidget::itemClicked, this, [this] { m_ui.GridTemp->setFocus(); });
    int index = 0;
    for (const UFactorReferenceList &list : uFactorReferenceLists()) {
        // index follows uFactorReferenceLists() order and is captured by value, so each button
        // shows its own list.
        connect(control<QPushButton>(client(), QLatin1String(list.button)), &QPushButton::clicked, this,
                [this, index] { showUFactorList(index); });
        ++index;
    }
    // tabChanged saves the tab being left, not the one coming to the front.
    connect(m_ui.SSTabConditions, &QTabWidget::currentChanged, this, &LSetup2::tabChanged);
}

QLineEdit *LSetup2::box(const QString &name) const
{
    return control<QLineEdit>(client(), name);
}

// Keyed by each box's object name, the name the table layout gives it.
BoxTexts LSetup2::boxTexts(DefaultTab tab) const
{
    BoxTexts texts;
    for (const QLineEdit *edit : m_boxes[static_cast<size_t>(tab)])
        texts.insert(edit->objectName(), edit->text());
    return texts;
}

void LSetup2::onLoad()
{
    // A window just opened shows no city table until a state names one, whatever it showed when
    // it was last open.
    m_cityTable.clear();
    showReferenceRows(m_ui.GridTemp, {});
    {
        // Blocked so that clearing the selection neither runs chooseState nor touches WorkText.
        const QSignalBlocker quiet(m_ui.lstState);
        m_ui.lstState->setCurrentRow(-1);
    }
    m_ui.lblDesignDataFile->setText(QStringLiteral("These defaults are kept in ")
                                    + QDir::toNativeSeparators(engine::designDataPath()));
    openFrame(QStringLiteral("Error loading Temperatures and Conditions:"));
}

void LSetup2::onActivate()
{
    // Coming back to the window keeps what was typed: it is saved before the boxes are filled
    // again, and a table that could not be saved keeps its boxes as they are.
    if (m_filled)
        for (const DefaultTab tab : defaultTabs())
            if (m_edited[static_cast<size_t>(tab)])
                saveTab(tab);
    // The first activation after a load has m_filled false, so nothing is saved before the boxes
    // are first filled.
    ReadDefaults();
    SelectState();
    showUFactorList(0);
    {
        // Without the blocker, tabChanged would try to save whichever tab was in front.
        const QSignalBlocker quiet(m_ui.SSTabConditions); // nothing is left unsaved but what could not be saved
        m_ui.SSTabConditions->setCurrentIndex(0);
    }
    // Set by hand because the blocked signal did not run tabChanged.
    m_tabInFront = 0;
    m_filled = true;
}

void LSetup2::ReadDefaults()
{
    QStringList failures;
    for (const DefaultTab tab : defaultTabs()) {
        const size_t at = static_cast<size_t>(tab);
        if (m_edited[at])
            continue;
        const DefaultTableLayout &layout = defaultTableLayout(tab);
        BoxTexts texts;
        try {
            texts = loadDefaultTable(engine::designDataPath(), layout);
            m_read[at] = true;
        } catch (const engine::DefaultsError &error) {
            // Boxes left empty must never replace the stored defaults.
            m_read[at] = false;
            // On failure texts stays empty, so every box of the tab is emptied below and disabled;
            // m_read false keeps every save path from writing it.
            failures << QStringLiteral("The default table %1 could not be read: %2.").arg(error.table, error.detail);
        }
        for (QLineEdit *edit : m_boxes[at]) {
            edit->setText(texts.value(edit->objectName()));
            edit->setEnabled(m_read[at]);
        }
    }
    // All failures go into one message, one line per table joined by CR, followed by a single
    // closing sentence.
    if (!failures.isEmpty())
        showMessage(failures.join(QLatin1Char('\r'))
                        + QStringLiteral("\rIts boxes stay empty, and it is not saved until it can be read."),
                    Buttons::OK, WindowSubject, Icon::Exclamation);
}

void LSetup2::SelectState()
{
    const QString &code = appState().WorkText;
    // Empty text leaves the grid as onLoad left it; text naming no table keeps m_cityTable and
    // redraws it.
    if (code.isEmpty())
        return;
    if (const std::optional<QString> table = cityTableOfCode(code))
        m_cityTable = *table;
    showCities();
}

void LSetup2::chooseState(int row)
{
    const QListWidgetItem *item = m_ui.lstState->item(row);
    // No item for row -1, which the list reports when its selection is cleared.
    if (!item)
        return;
    // WorkText then holds the list entry's text rather than a state code.
    appState().WorkText = item->text();
    if (const std::optional<QString> table = cityTableOfEntry(item->text()))
        m_cityTable = *table;
    showCities();
}

void LSetup2::showCities()
{
    // An empty table name gives an empty grid without reading anything.
    showReferenceRows(m_ui.GridTemp, m_cityTable.isEmpty()
                                         ? QList<QStringList>{}
                                         : engine::readReferenceList(m_cityTable, QStringLiteral("city list"), WindowSubject));
}

void LSetup2::showUFactorList(int index)
{
    // index must lie within uFactorReferenceLists().
    const UFactorReferenceList &list = uFactorReferenceLists()[static_cast<size_t>(index)];
    m_ui.lblSelectUFactor->setText(QLatin1String(list.title));
    showReferenceRows(m_ui.GridUfactors, engine::readReferenceList(QLatin1String(list.table), QStringLiteral("U-factor list"),
                                                                   QStringLiteral("U-Factors")));
}

namespace {

// Returns nothing on success. A refused box comes back with the layout's table name and the box,
// and a DefaultsError with the error's table and detail and an empty box; callers tell the two
// apart by whether the box is empty.
std::optional<SaveProblem> trySave(DefaultTab tab, const BoxTexts &texts)
{
    const DefaultTableLayout &layout = defaultTableLayout(tab);
    try {
        if (const std::optional<RefusedBox> refused = saveDefaultTable(engine::designDataPath(), layout, texts))
            return SaveProblem{QLatin1String(layout.table), refused->box, refused->title, {}};
    } catch (const engine::DefaultsError &error) {
        return SaveProblem{error.table, {}, {}, error.detail};
    }
    return std::nullopt;
}

void report(const SaveProblem &problem)
{
    // A refused box gets the generic prompt titled with the box's title; a database failure names
    // the table and its detail.
    if (!problem.box.isEmpty())
        showMessage(QStringLiteral("Please check input Value"), Buttons::OK, problem.boxTitle);
    else
        showMessage(QStringLiteral("The default table %1 could not be saved: %2.\rIt keeps the values it had.")
                        .arg(problem.table, problem.detail),
                    Buttons::OK, WindowSubject, Icon::Exclamation);
}

} // namespace

bool LSetup2::saveTab(DefaultTab tab)
{
    const size_t at = static_cast<size_t>(tab);
    // An unread tab returns false with no message.
    if (!m_read[at])
        return false;
    // Saves even when m_edited is false; success clears the flag.
    if (const std::optional<SaveProblem> problem = trySave(tab, boxTexts(tab))) {
        report(*problem);
        return false;
    }
    m_edited[at] = false;
    return true;
}

void LSetup2::tabChanged(int index)
{
    // Captured before the update, since the tab to save is the one being left.
    const int left = m_tabInFront;
    m_tabInFront = index;
    const DefaultTab tab = tabAt(left);
    const size_t at = static_cast<size_t>(tab);
    if (!m_edited[at] || !m_read[at])
        return;
    const std::optional<SaveProblem> problem = trySave(tab, boxTexts(tab));
    if (!problem) {
        m_edited[at] = false;
        return;
    }
    if (!problem->box.isEmpty()) {
        // Back to the value to correct, which the message then names.
        {
            // Blocked so that switching back does not run tabChanged again for the tab just
            // brought forward.
            const QSignalBlocker quiet(m_ui.SSTabConditions);
            m_ui.SSTabConditions->setCurrentIndex(left);
        }
        m_tabInFront = left;
        QLineEdit *refused = box(problem->box);
        refused->setFocus();
        refused->selectAll();
    }
    // After a database failure the new tab stays in front and the left tab stays edited, so
    // onActivate or unloading tries again.
    report(*problem);
}

void LSetup2::exitSetup()
{
    emit mainMenuShowRequested();
    unload();
    restoreNormalPointer();
}

// Every read tab is written whether or not it was edited, each by its own trySave, so a failure
// stops none of the others.
void LSetup2::saveOnUnload()
{
    HourglassCursor hourglass;
    // Each table on its own: one that cannot be saved keeps the others from nothing.
    QStringList notSaved;
    for (const DefaultTab tab : defaultTabs()) {
        const size_t at = static_cast<size_t>(tab);
        if (!m_read[at])
            continue;
        if (const std::optional<SaveProblem> problem = trySave(tab, boxTexts(tab)))
            notSaved << problem->table + QStringLiteral(": ")
                            + (problem->box.isEmpty() ? problem->detail
                                                      : QStringLiteral("Please check input Value (") + problem->boxTitle
                                                            + QLatin1Char(')'));
    }
    // Resets the flags so the next activation saves nothing first and reads all four tables.
    m_edited.fill(false);
    m_read.fill(false);
    m_filled = false;
    if (!notSaved.isEmpty()) {
        // The hourglass is still in scope here, so the normal pointer is restored before the
        // message shows.
        restoreNormalPointer();
        showMessage(QStringLiteral("These default tables were not saved and keep the values they had:\r")
                        + notSaved.join(QLatin1Char('\r')),
                    Buttons::OK, WindowSubject, Icon::Exclamation);
    }
}

} // namespace hk::setup
