#pragma once
// The load calculation worksheet: the window in which the rooms of the open job are entered and
// calculated one at a time, with its Room Details panel and its menu bar.

#include "shared/widgets/FormWindow.h"
#include "loadsheet/WorksheetLinks.h"

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QTableWidget;

namespace hk {
class FieldFocus;
class PendingActionPair;
namespace jobstore {
class JobSavedListener;
}
} // namespace hk

namespace hk::loadsheet {

class RoomParam;

class LoadCalc : public FormWindow {
    Q_OBJECT
public:
    explicit LoadCalc(QWidget *parent = nullptr);
    ~LoadCalc() override;

    void setLinks(WorksheetLinks links) { m_links = std::move(links); }
    const WorksheetLinks &links() const { return m_links; }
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
    QMenuBar *menuBar() const { return m_menuBar; }

    // Pending-action pairs: pending while the grey button is hidden.
    PendingActionPair *calculatePair() const { return m_calculatePair; }
    PendingActionPair *parametersPair() const { return m_parametersPair; }
    PendingActionPair *savePair() const { return m_savePair; }
    bool calculationDue() const;
    bool jobUnsaved() const;
    void markJobUnsaved();

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Window and job-level commands.
    void buildMenuBar();
    void switchWorksheet(const QString &target);
    void unsavedDataPrompt();
    void mainMenu();
    void customer();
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

    // U-factor lists.
    void wireUFactorLists();
    void showUFactorList(int list);
    void pickUFactor(int row);
    void highlightUFactorBox(QWidget *target);

    // The engine's procedures on the current room, through the worksheet's fields.
    void showRoom();
    void saveRoomInputs();
    void saveRoomParameters();
    void showRoomParameters();
    bool calculateRoom(bool sizeDucts);
    void removeRoom();

    WorksheetLinks m_links;
    QWidget *m_client = nullptr;
    QMenuBar *m_menuBar = nullptr;
    RoomParam *m_roomParam = nullptr;
    PendingActionPair *m_calculatePair = nullptr;
    PendingActionPair *m_parametersPair = nullptr;
    PendingActionPair *m_savePair = nullptr;
    FieldFocus *m_roomFocus = nullptr;
    // A save from any window leaves nothing unsaved here.
    std::unique_ptr<jobstore::JobSavedListener> m_jobSaved;
};

} // namespace hk::loadsheet
