#pragma once
// The default design data window: the default design temperatures, U-factors and design
// conditions of the four construction qualities and the operating-cost factors, one table of the
// design-data database a tab, with the city design temperatures and the U-factor lists beside
// them for reference. New jobs take their defaults from what it saves.
//
// Every activation fills the boxes from the tables (saving edits not yet saved first), shows the
// cities of the state handed over in WorkText and the walls list. Leaving a tab after typing in it
// saves that tab's table; closing saves all four, each on its own, and a table whose reading
// failed is never saved.

#include "setup/SetupWindow.h"
#include "settings/DefaultTableStore.h"

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTableWidget;

namespace hk::setup {

class LSetup2 : public SetupWindow {
    Q_OBJECT
public:
    explicit LSetup2(QWidget *parent = nullptr);

    // The four tables into the boxes; a table that cannot be read is named in one message, its
    // boxes emptied and locked.
    void ReadDefaults();
    // The city grid on the table of the state code in WorkText; any other text keeps the table shown.
    void SelectState();
    // One tab's table from its boxes. False when a box was refused or the table could not be
    // written (both reported), or the table was never read.
    bool saveTab(DefaultTab tab);

    // Main menu first, then the closing.
    void exitSetup() override;

    // The table shown in the city grid; empty before any.
    const QString &cityTable() const { return m_cityTable; }
    // Whether a tab has edits not yet saved.
    bool hasUnsavedEdits(DefaultTab tab) const { return m_edited[static_cast<size_t>(tab)]; }

protected:
    void onLoad() override;
    void onActivate() override;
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

    void tabChanged(int index);
    void chooseState(int row);
    void showCities();
    void showUFactorList(int list);
    BoxTexts boxTexts(DefaultTab tab) const;
    QLineEdit *box(const QString &name) const;

    std::array<QList<QLineEdit *>, DefaultTabCount> m_boxes; // each tab's boxes, in its table's order
    std::array<bool, DefaultTabCount> m_read{};              // the table was read into its boxes
    std::array<bool, DefaultTabCount> m_edited{};            // typed in since the last read or save
    int m_tabInFront = 0;
    bool m_filled = false;
    QString m_cityTable;
};

} // namespace hk::setup
