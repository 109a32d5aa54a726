#pragma once
// The default design data window: the default design temperatures, U-factors and design
// conditions of the four construction qualities and the operating-cost factors, one table of the
// design-data database a tab, with the city design temperatures and the U-factor lists beside
// them for reference. New jobs take their defaults from what it saves.
//
// Every activation fills the boxes from the tables (saving edits not yet saved first), shows the
// cities of the state handed over in AppState::DesignDataState and the walls list. Leaving a tab
// after typing in it saves that tab's table; closing saves all four, each on its own, and a table
// whose reading failed is never saved. Each reading or saving opens the design-data database once:
// another program holding it is waited for once, under the wait cursor, then named, and the user
// may try again (shared/widgets/BusyDatabase.h).

#include "setup/SetupWindow.h"
#include "settings/DefaultTableStore.h"

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTableWidget;

namespace hk::setup {

class DefaultDesignDataWindow : public SetupWindow {
    Q_OBJECT
public:
    explicit DefaultDesignDataWindow(QWidget *parent = nullptr);

    // The four tables into the boxes, from the design-data database already open when one is
    // given; a table that cannot be read is named in one message, its boxes emptied and locked.
    void ReadDefaults(const Database *designDatabase = nullptr);
    // The tables saved first, then the main menu, then the closing; a box its row refuses keeps
    // the user here (savedForLeaving).
    void exitSetup() override;

    // The table shown in the city grid; empty before any.
    const QString &cityTable() const { return m_cityTable; }
    // Whether a tab has edits not yet saved.
    bool hasUnsavedEdits(settings::DefaultTab tab) const { return m_edited[static_cast<size_t>(tab)]; }

protected:
    void onLoad() override;
    void onActivate() override;
    // Another setup window, or the close box: the tables saved first, as for Exit Setup.
    bool leaveFor(WindowName target) override;
    void onUnload(bool &cancel) override;
    void saveOnUnload() override;

private:
    struct Controls {
        QTabWidget *SSTabConditions;
        QListWidget *lstState;
        QTableWidget *GridTemp;
        QTableWidget *GridUfactors;
        QLabel *lblSelectUFactor;
        QLabel *lblDesignDataFile;
    } m_ui{};

    // A table that was not saved: a box its row refuses, or the database's refusal.
    struct SaveProblem {
        settings::DefaultTab tab;
        QString table;
        QString box;      // the refused box; empty for a database failure
        QString boxTitle; // how messages name that box
        QString detail;   // the database failure
        bool inUse = false; // another program held the file, and the user let the save go
        QString reason{};   // why the box was refused, when not for being no number its row takes
    };
    // The tables that were read, each in its own transaction, on one opening of the file.
    QList<SaveProblem> saveTables(const QList<settings::DefaultTab> &tabs);
    static void report(const SaveProblem &problem);
    // The refused box in front and focused, its tab with it, then its message: the user corrects it.
    void backToRefusedBox(const SaveProblem &problem);
    // The tables not saved, named in one message.
    static void reportNotSaved(const QList<SaveProblem> &problems);
    // Every way out saves the four tables first. False when a box holds what its row refuses: the
    // user is back at that box and stays, every value typed in this visit kept. A table the file
    // would not take is named, and the window may be left.
    bool savedForLeaving();

    void tabChanged(int index);
    void chooseState(int row);
    // The city table of the state code in DesignDataState (any other text keeps the table shown);
    // false when DesignDataState is empty.
    bool selectStateTable();
    // Runs a reading on one opening of the design-data database (nullptr when it cannot be
    // opened: each reading then opens it and names its failure). Another program holding the
    // file is waited for once, then named, and the user may try again; false when they let it go.
    bool readDesignData(const std::function<void(const Database *)> &read);
    // The boxes empty and locked and the lists empty: the file could not be reached.
    void showNothingRead();
    void showCities(const Database *designDatabase = nullptr);
    void showUFactorList(int list, const Database *designDatabase = nullptr);
    settings::CellTexts cellTexts(settings::DefaultTab tab) const;
    QLineEdit *box(const QString &name) const;

    std::array<QList<QLineEdit *>, settings::DefaultTabCount> m_boxes; // each tab's boxes, in its table's order
    std::array<bool, settings::DefaultTabCount> m_read{};              // the table was read into its boxes
    std::array<bool, settings::DefaultTabCount> m_edited{};            // typed in since the last read or save
    int m_tabInFront = 0;
    bool m_filled = false;
    bool m_savedForLeaving = false; // the tables were saved on the way out, nothing typed since
    QString m_cityTable;
};

} // namespace hk::setup
