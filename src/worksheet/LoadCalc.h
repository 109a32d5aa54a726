#pragma once
// The load calculation worksheet: the window in which the rooms of the open job are entered and
// calculated one at a time, with its Room Details panel and its menu bar.

#include "worksheet/WorksheetLinks.h"

#include <QMainWindow>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace hk::worksheet {

class RoomParam;

class LoadCalc : public QMainWindow {
    Q_OBJECT
public:
    explicit LoadCalc(QWidget *parent = nullptr);
    ~LoadCalc() override;

    void setLinks(WorksheetLinks links) { m_links = std::move(links); }
    RoomParam *roomParam() const { return m_roomParam; }

    // Public procedures other windows call.
    void DisableCmdButtons();
    void EnableCmdButtons();
    void ClearFields();
    void ResetChangeVariables();
    void ResetLabelColors();

    // Controls by name.
    QLineEdit *box(const QString &name) const;
    QLabel *label(const QString &name) const;
    QPushButton *button(const QString &name) const;
    QListWidget *roomList() const;
    QTableWidget *uFactorGrid() const;

    // The grey button of a pending-action pair hidden: the action under it is due.
    bool calculationDue() const;
    bool jobUnsaved() const;
    void markJobUnsaved();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Window and job-level commands.
    void buildMenuBar();
    void activate();
    void switchWorksheet(const QString &target);
    void unsavedDataPrompt();
    void mainMenu();
    void customer();
    void help();
    void saveJobExplained();
    void saveJob();
    void toggleNotes();

    // Room entry and stepping.
    void wireRoomInputs();
    bool roomInputsComplete() const;
    void updateCalculateOffer();
    void calculate();
    void calculateExplained();
    void nextRoom();
    void previousRoom();
    void toggleRoomList();
    void pickRoom(int row);
    void deleteRoom();
    void openRoomParameters();
    bool firstBadNumber(QLineEdit **bad, QString *title) const;

    // Room Details.
    void wireRoomDetails();
    void openRoomDetails();
    void closeRoomDetails();
    void applyToCurrentRoom();
    void applyToAllRooms();
    void markSelections();
    void showCalculatedValues();
    void showStructureTotals();
    void scrollCalculatedValues(int value);

    // U-factor lists.
    void wireUFactorLists();
    void showUFactorList(int list);
    void pickUFactor(int row);
    void highlightUFactorBox(const QString &boxName);

    // Engine shuttles: the worksheet's fields to and from the engine's view of them.
    void showRoom();
    void saveRoomInputs();
    void saveRoomParameters();
    void showRoomParameters();
    void calculateRoom();
    void sizeDucts();
    void fillRoomList();
    void removeRoom();

    bool checkOnLeaving(QLineEdit *box);

    WorksheetLinks m_links;
    RoomParam *m_roomParam = nullptr;
    QString m_currentUFactorTitle;
};

} // namespace hk::worksheet
