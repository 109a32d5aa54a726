#pragma once
// The load calculation worksheet: the window in which the rooms of the open job are entered and
// calculated one at a time, with its Room Details panel and its menu bar.

#include "shared/WorksheetViews.h"
#include "shared/DuctFields.h"
#include "loadsheet/RoomDetailsEdit.h"
#include "loadsheet/WorksheetView.h"
#include "shared/JobWorksheet.h"
#include "shared/LoadFields.h"
#include "shared/widgets/WorksheetShell.h"

#include <QList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace hk {
class PendingActionPair;
} // namespace hk

namespace hk::loadsheet {

class RoomDetailsPanel;
class RoomInputBoxes;
class RoomParametersDialog;

// Its connections to the other windows (app/WindowCatalogue.cpp): the worksheet shell's signals
// and slots, the duct worksheet's fields and the main menu it opens at. The customer window
// opens the job in it through OpenedWorksheet; the duct worksheet uses its fields (LoadFields); the
// in-job print dialog reads its calculated data through PrintedWorksheet.
class LoadWorksheet : public WorksheetShell,
                 public OpenedWorksheet,
                 public PrintedWorksheet,
                 public LoadFields {
    Q_OBJECT
public:
    explicit LoadWorksheet(model::JobDocument &document, QWidget *parent = nullptr);
    ~LoadWorksheet() override;

    void setDuctFields(DuctFields *duct) { m_duct = duct; }
    QStringList missingConnections() const override;
    RoomParametersDialog *roomParam() const { return m_roomParam; }

    // Public procedures other windows call (besides the shell's DisableCmdButtons and
    // EnableCmdButtons).
    void ClearFields();
    void ResetChangeVariables();
    void ResetLabelColors();

    // The controls behind the engine's view of every field (WorksheetView.h).
    const ViewFields &fields() const { return m_fields; }
    // What a view put on show, as the worksheet decides by it: a room's results and the
    // structure's total shown (showView).
    void noteShown(const LoadWorksheetView &view);
    QListWidget *roomList() const;
    RoomDetailsPanel *roomDetails() const { return m_ui.PixDetail; }
    // The current room with the Room Details values the user changed and has not yet applied:
    // what the panel shows and what Apply and Calculate take into the room.
    model::Room editedRoom() const;
    // A room the engine refused back as it was, with the rooms unsaved only if they were before.
    void putBackRoom(int slot, const model::Room &room, model::JobParts unsavedBefore);

    // The Room Parameters pair: pending while the grey button is hidden.
    PendingActionPair *parametersPair() const { return m_parametersPair; }

    // OpenedWorksheet: the job from the customer window, at its first room.
    void openJob(const JobOpening &opening) override;

    // PrintedWorksheet: a room's results shown.
    bool holdsCalculatedResult() const override { return m_resultsShown; }
    // LoadFields: what the duct worksheet shows and clears here.
    LoadWorksheetView captureLoad() const override;
    void showLoad(const LoadWorksheetView &view) override;
    void clearLoad() override { ClearFields(); }
    void hideLoad() override { hide(); }
    bool loadTotalShown() const override;

public slots:
    // The customer window's construction quality, which sets the CFM per ton of duct sizing.
    void setQualityOptions(const hk::QualityOptions &options) { m_quality = options; }

protected:
    // The shell's hooks.
    void waitForJob() override;
    void onWorksheetActivate() override;
    void customerClicked() override;
    void saveJobExplained() override;
    void clearJobFields() override;
    bool holdsTypingNotInJob() const override { return roomTypedNotCalculated(); }
    // A room typed and not calculated is calculated as Calculate would; false when it cannot be.
    bool takeValuesIntoJob() override;

private:
    // The room boxes show the document's room entries and send each change of text to them
    // (EngineShuttle.cpp): what the engine's commands read as typed.
    void keepRoomEntries();
    // Calculating the room typed in (RoomEntry.cpp).
    void wireRoomInputs();
    // The room boxes filled and its parameters chosen.
    bool roomInputsComplete() const;
    void updateCalculateOffer();
    void calculate();
    // Calculate's work: the room checked, stored and calculated; false when a box refused it
    // (said and focused) or the engine did.
    bool calculateTypedRoom();
    // The boxes hold typing the job does not: a room never calculated with something typed in
    // it, or a calculated room changed since.
    bool roomTypedNotCalculated() const;
    void calculateExplained();
    // Refuses a typed value outside its range (ValueRanges), or so large that the room's results
    // could not be saved with the job: named by its box's title (else `title`), its box in focus.
    // With `details`, the Room Details boxes count too. True when refused.
    bool refuseValueTooLarge(bool details, const QString &title);
    // The same for a value outside its range alone.
    bool refuseValueOutOfRange(bool details, const QString &title);
    // Whether the room is calculated with windows and doors larger than its exposed walls: asked.
    bool openingsAccepted();

    // Moving between rooms (RoomSteps.cpp).
    void wireRoomSteps();
    // The room's name and size typed, its results not yet shown.
    bool filledButNotCalculated() const;
    void nextRoom();
    void previousRoom();
    void toggleRoomList();
    void pickRoom(int row);
    void deleteRoom();

    // The room's parameters (RoomParameters.cpp).
    void wireRoomParameters();
    void openRoomParameters();
    // The room parameter dialog's OK: its line shown, Calculate offered when the room has its
    // name and size and a choice changed, the grey Room Parameters back once all three are chosen.
    void takeRoomParameters(const QString &parametersLine, bool allChosen, bool changed);

    // Room Details: the panel shows the current room and hands each edit to it; opening, closing
    // and applying are the worksheet's.
    void wireRoomDetails();
    void openRoomDetails();
    void closeRoomDetails();
    void applyToCurrentRoom();
    void applyToAllRooms();
    // Cancel at the apply choice: the values edited in Room Details are dropped, and the room is
    // as it was before Room Details opened.
    void discardRoomDetailsEdit();

    // The engine's procedures on the current room, through the worksheet's fields.
    void showRoom();
    void saveRoomInputs();
    bool calculateRoom(bool sizeDucts);
    void removeRoom();

    // The engine's duct view of the duct worksheet, before and after a calculation.
    DuctWorksheetView captureDuct() const;
    void showDuct(const DuctWorksheetView &duct);

    // The controls the worksheet works with, taken once from the built window (HK_CONTROL).
    // The room boxes, result captions and note are in m_fields.
    struct Controls {
        QLabel *lblpromptline;
        QPushButton *Command1, *cmdNextRoom,
            *cmdPreviousRoom, *cmdDeleteRoom, *cmdDesignConditions, *cmdThisRoomOnly, *cmdApplyToAll;
        QListWidget *lstRoom;
        QWidget *PixDesign;
        RoomDetailsPanel *PixDetail;
    };
    Controls m_ui{};
    ViewFields m_fields{};
    RoomInputBoxes *m_inputs = nullptr;

    DuctFields *m_duct = nullptr;
    QualityOptions m_quality;
    // The user typed in the room boxes since the room was last shown, stored or cleared.
    bool m_roomTyped = false;
    // A room's results (its heat loss) and the structure's total heat loss are on show.
    bool m_resultsShown = false;
    bool m_totalShown = false;
    // The Room Details values changed since the room was last shown, not yet in the room.
    RoomDetailsEdit m_detailsEdit;
    // Whether the room's numbers counted as typed when Room Details opened.
    bool m_typedBeforeDetails = false;
    // The room shown anew: typing of another room's is no longer pending.
    void forgetTyping();
    RoomParametersDialog *m_roomParam = nullptr;
    PendingActionPair *m_parametersPair = nullptr;
};

} // namespace hk::loadsheet
