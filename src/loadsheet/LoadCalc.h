#pragma once
// The load calculation worksheet: the window in which the rooms of the open job are entered and
// calculated one at a time, with its Room Details panel and its menu bar.

#include "engine/WorksheetViews.h"
#include "loadsheet/DuctFields.h"
#include "loadsheet/WorksheetView.h"
#include "shared/JobWorksheet.h"
#include "shared/widgets/FormWindow.h"

#include <QList>
#include <QPointer>

class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace hk {
class FieldFocus;
class PendingActionPair;
class PixBackground;
} // namespace hk

namespace hk::loadsheet {

class RoomDetailsPanel;
class RoomParam;

// Its connections to the other windows (app/WindowCatalogue.cpp): the signals below, the duct
// worksheet's fields, the main menu it opens at, and the slots the customer window, job saving
// and Basic Setup drive. The customer window opens the job in it through RoomWorksheet; the
// in-job print dialog reads its calculated data through PrintedWorksheet.
class LoadCalc : public FormWindow, public RoomWorksheet, public PrintedWorksheet {
    Q_OBJECT
public:
    explicit LoadCalc(QWidget *parent = nullptr);
    ~LoadCalc() override;

    void setDuctFields(DuctFields *duct) { m_duct = duct; }
    // The window it opens at: the main menu.
    void setHomeWindow(const QWidget *home) { m_home = home; }
    QStringList missingConnections() const override;
    RoomParam *roomParam() const { return m_roomParam; }

    // Public procedures other windows call.
    void DisableCmdButtons();
    void EnableCmdButtons();
    void ClearFields();
    void ResetChangeVariables();
    void ResetLabelColors();

    // The controls behind the engine's view of every field (WorksheetView.h).
    const ViewFields &fields() const { return m_fields; }
    QListWidget *roomList() const;
    RoomDetailsPanel *roomDetails() const { return m_ui.PixDetail; }
    QMenuBar *menuBar() const { return m_menuBar; }

    // Pending-action pairs: pending while the grey button is hidden.
    PendingActionPair *calculatePair() const { return m_calculatePair; }
    PendingActionPair *parametersPair() const { return m_parametersPair; }
    PendingActionPair *savePair() const { return m_savePair; }
    bool calculationDue() const;
    void markJobUnsaved() { setJobUnsaved(true); }

    // RoomWorksheet: how the customer window opens the job here.
    bool jobUnsaved() const override;
    void setJobUnsaved(bool unsaved) override;
    void bringUp() override;
    void clearFields() override { ClearFields(); }
    void hideSheet() override { hide(); }
    void focusRoom() override;
    void showNewJob() override;
    void showStoredRoom() override;
    void setTitle(const QString &title) override;
    void fillRoomList() override;

    // PrintedWorksheet: the room's heating load, empty until a room's results are shown.
    QString calculatedResult() const override;

public slots:
    // The customer window's construction quality, which sets the CFM per ton of duct sizing.
    void setQualityOptions(const hk::engine::QualityOptions &options) { m_quality = options; }
    // A save from any window leaves nothing unsaved here.
    void jobSaved() { setJobUnsaved(false); }
    // Basic Setup changed the background picture.
    void showBackgroundPicture();

signals:
    void mainMenuShowRequested();      // made visible and brought to the front
    void customerShowRequested();      // LCustInfo shown in front
    void customerHideRequested();
    void customerClearRequested();     // LCustInfo.ClearFields
    void jobCursorReleaseRequested();  // LCustInfo.DataFind emptied and refreshed
    void goToWorkSheetRequested();     // LCustInfo.GoToWorkSheet
    void markUnsavedRequested(const QString &worksheet); // that worksheet's grey Save Job hidden
    void printRequested();             // LPrint2
    void saveRequested();              // SaveData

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
    // The room parameter dialog's OK: its line shown, Calculate offered when the room has its
    // name and size and a choice changed, the grey Room Parameters back once all three are chosen.
    void takeRoomParameters(const QString &parametersLine, bool allChosen);
    bool firstBadNumber(QLineEdit **bad, QString *title) const;

    // Room Details: the panel shows; opening, closing and applying are the worksheet's.
    void wireRoomDetails();
    void openRoomDetails();
    void closeRoomDetails();
    void applyToCurrentRoom();
    void applyToAllRooms();

    // The engine's procedures on the current room, through the worksheet's fields.
    void showRoom();
    void saveRoomInputs();
    void saveRoomParameters();
    void showRoomParameters();
    bool calculateRoom(bool sizeDucts);
    void removeRoom();

    // The engine's duct view of the duct worksheet, before and after a calculation.
    engine::DuctWorksheetView captureDuct() const;
    void showDuct(const engine::DuctWorksheetView &duct);
    void moveToHome();

    // The controls the worksheet works with, taken once from the built window (HK_CONTROL).
    // The room boxes, result captions and note are in m_fields.
    struct Controls {
        QLabel *lblpromptline;
        QPushButton *cmdCustomerInfo, *cmdPrint, *CmdNote, *cmdCloseNote, *Command1, *cmdNextRoom,
            *cmdPreviousRoom, *cmdDeleteRoom, *cmdDesignConditions, *cmdThisRoomOnly, *cmdApplyToAll;
        QListWidget *lstRoom;
        QWidget *PixNotes, *PixDesign;
        hk::PixBackground *PixBackground;
        RoomDetailsPanel *PixDetail;
    };
    Controls m_ui{};
    ViewFields m_fields{};
    QList<QLineEdit *> m_roomBoxes; // in the order of roomInputs()
    // The room's name and size, which a calculation needs.
    QList<QLineEdit *> requiredBoxes() const;
    bool filledButNotCalculated() const;

    DuctFields *m_duct = nullptr;
    QPointer<const QWidget> m_home;
    engine::QualityOptions m_quality;
    QWidget *m_client = nullptr;
    QMenuBar *m_menuBar = nullptr;
    RoomParam *m_roomParam = nullptr;
    PendingActionPair *m_calculatePair = nullptr;
    PendingActionPair *m_parametersPair = nullptr;
    PendingActionPair *m_savePair = nullptr;
    FieldFocus *m_roomFocus = nullptr;
};

} // namespace hk::loadsheet
