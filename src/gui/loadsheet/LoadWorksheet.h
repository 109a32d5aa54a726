#pragma once
// The load calculation worksheet: the window in which the rooms of the open job are entered and
// calculated one at a time, with its Room Details panel and its menu bar.

#include "loadsheet/RoomDetailsEdit.h"
#include "loadsheet/WorksheetView.h"
#include "shared/ChangedConditions.h"
#include "shared/widgets/JobWorksheet.h"
#include "shared/QualityOptions.h"
#include "shared/widgets/NamedRoomList.h"
#include "shared/widgets/WorksheetShell.h"

#include <QList>
#include <array>
#include <optional>
#include <utility>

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
// and slots, its requests of the duct worksheet and the main menu it opens at. The customer window
// opens the job in it through OpenedWorksheet; the in-job print dialog reads its calculated data
// through PrintedWorksheet. What it shows of the open job it shows from the job document, as the
// document says it changed (RoomShown.cpp): the room boxes, the results and totals, the parameter
// line, the note and the room list. What is typed and not yet in the room is the worksheet's own:
// its room boxes, the Room Details edit beside them and the design values changed there.
class LoadWorksheet : public WorksheetShell, public OpenedWorksheet, public PrintedWorksheet {
    Q_OBJECT
public:
    explicit LoadWorksheet(model::JobDocument &document, QWidget *parent = nullptr);
    ~LoadWorksheet() override;

    RoomParametersDialog *roomParam() const { return m_roomParam; }

    // Public procedures other windows call (besides the shell's DisableCmdButtons and
    // EnableCmdButtons).
    void ClearFields();
    void ResetChangeVariables();
    void ResetLabelColors();

    QListWidget *roomList() const;
    RoomDetailsPanel *roomDetails() const { return m_ui.PixDetail; }
    // The current room with the Room Details values the user changed and has not yet applied:
    // what the panel shows and what Apply and Calculate take into the room.
    model::Room editedRoom() const;
    // The design values changed on Room Details since it was last opened: what Apply to All Rooms
    // puts into every room.
    const ChangedConditions &changedConditions() const { return m_changedConditions; }
    // The worksheet holds typing the current room does not have: its boxes (the name included) or
    // Room Details (roomTyped); or typing of its numbers (roomChanged: a number box whose text is
    // not the room's, or a key in a Room Details box), which a step to another room refuses until
    // the room is calculated.
    bool roomTyped() const;
    bool roomChanged() const;

    // The Room Parameters pair: pending while the grey button is hidden.
    PendingActionPair *parametersPair() const { return m_parametersPair; }

    // OpenedWorksheet: the job from the customer window, at its first room.
    void openJob(const JobOpening &opening) override;

    // PrintedWorksheet: a room's results shown.
    bool holdsCalculatedResult() const override { return resultsShown(); }

signals:
    // The duct worksheet goes out of sight as this one comes to the front.
    void ductWorksheetHideRequested();

public slots:
    // The customer window's construction quality, which sets the CFM per ton of duct sizing.
    void setQualityOptions(const hk::QualityOptions &options) { m_quality = options; }

protected:
    // The shell's hooks.
    void waitForJob() override;
    void onWorksheetActivate() override;
    void customerClicked() override;
    void saveJobExplained() override;
    bool holdsTypingNotInJob() const override { return roomTyped(); }
    // A room typed and not calculated is calculated as Calculate would; false when it cannot be.
    bool takeValuesIntoJob() override;
    // A typed value that is no number or out of its range, which Calculate refuses as the save
    // calculates: every way out asks without Yes.
    QString whySaveCannotWork() const override;
    // A room typed and not calculated: calculated first, printed as calculated, or not printed,
    // as the user answers.
    bool printAllowed() override;

private:
    // Showing the open job (RoomShown.cpp).
    void observeDocument();
    // The current room shown as the user moves to it: the typing of the room shown before is
    // forgotten, and a room without choices takes those of the room before it (a fill).
    void showRoom();
    // The same for room `slot` as it becomes current: shown once, as the document's step to it
    // shows it (followCurrentRoom), or here when it is current already or the worksheet cleared.
    void stepToRoom(int slot);
    // The current room whole, whichever made it current: its inputs in the boxes, its results,
    // note, parameter line and the offers of its two pairs.
    void displayRoom();
    // Another room current, or another job: shown whole, unless the worksheet is cleared, which
    // stays so until a room is shown (showRoom) or calculated.
    void followCurrentRoom();
    // A room of the job changed: the totals and the list, and the current room where it changed.
    void showChangedRoom(int number);
    void showChangedCurrentRoom();
    void showResults();
    void showTotals();
    void showParameterLine();
    void showNote();
    void showRoomList();
    // The current room's results are on show: a named room with a heat loss, the worksheet not
    // cleared.
    bool resultsShown() const;
    // The room the boxes are compared with: the current room, none while cleared.
    const model::Room &shownRoom() const;
    // Calculating the room typed in (RoomEntry.cpp).
    void wireRoomInputs();
    // The room boxes filled and its parameters chosen.
    bool roomInputsComplete() const;
    void updateCalculateOffer();
    void calculate();
    // Calculate's work: the room checked, stored and calculated; false when a box refused it
    // (said and focused) or the engine did.
    bool calculateTypedRoom();
    // The current room with what its boxes hold, each number read once.
    model::Room typedRoom() const;
    void calculateExplained();
    // The checks of the room as typed (`typed`: the current room with the entries and the Room
    // Details values as edited, each read once), on its numbers as read. Each refusal is said
    // and its box takes the focus; true when refused.
    // A room box whose text is no number.
    bool refuseBadNumber(const model::Room &typed);
    // The first such box, by its place in the room value table.
    static std::optional<std::size_t> badNumber(const model::Room &typed);
    // A typed value outside its range (ValueRanges), or so large that the room's results could not
    // be saved with the job: named by its box's title (else `title`). With `details`, the Room
    // Details boxes count too.
    bool refuseValueTooLarge(const model::Room &typed, bool details, const QString &title);
    // The same for a value outside its range alone.
    bool refuseValueOutOfRange(const model::Room &typed, bool details, const QString &title);
    // The first such value: its place in the room value table and its refusal.
    static std::optional<std::pair<std::size_t, QString>> valueOutOfRange(const model::Room &typed, bool details);
    // Whether the room is calculated with windows and doors larger than its exposed walls: asked.
    bool openingsAccepted(const model::Room &typed);

    // Moving between rooms (RoomSteps.cpp).
    void wireRoomSteps();
    // The room's name and size typed, its results not yet shown.
    bool filledButNotCalculated() const;
    void nextRoom();
    void previousRoom();
    void toggleRoomList();
    void pickRoom(int row);
    void refuseRoomListStep();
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

    // The engine's procedures on the current room: `typed` calculated into it and its ducts sized,
    // false when the engine refused it (said) and the job is as it was; the room deleted.
    bool calculateRoom(const model::Room &typed);
    void removeRoom();

    // The controls the worksheet works with, taken once from the built window (HK_CONTROL).
    // The room boxes, result captions and note are in m_fields.
    struct Controls {
        QLabel *lblpromptline;
        QPushButton *Command1, *cmdNextRoom,
            *cmdPreviousRoom, *cmdDeleteRoom, *cmdDesignConditions, *cmdThisRoomOnly, *cmdApplyToAll,
            *cmdCancelApply;
        QListWidget *lstRoom;
        QWidget *PixDesign;
        RoomDetailsPanel *PixDetail;
    };
    Controls m_ui{};
    ViewFields m_fields{};
    RoomInputBoxes *m_inputs = nullptr;
    NamedRoomList m_roomList;
    // Each room's share of the structure totals with what it was worked out from, worked out
    // again only for a room whose results (or typed cooling load) differ since; and the totals
    // shown, as numbers, formatted again only when they change (none while cleared or before a
    // room has loads).
    struct KeptShare {
        bool calculated = false;
        model::StoredNumber BTU{}, QW{}, T{}, HHEAT{}; // of a calculated room
        QString typedLoad;                       // of a room without results
        model::RoomShare share;
        QString name;
    };
    std::array<KeptShare, model::Job::MaxRooms> m_shares{};
    std::optional<model::StructureTotals> m_sharesAddedUp; // while no share or name changed
    std::optional<model::StructureTotals> m_totalsShown;
    // The job's structure totals (model::Job::structureTotals) from the kept shares.
    model::StructureTotals jobTotals();

    QualityOptions m_quality;
    // Cleared (ClearFields): no room, result, total or parameter line is shown until a room is.
    bool m_blank = false;
    // The current room as last shown: a change of its inputs by anything but the boxes (the duct
    // worksheet, a room deleted) shows its inputs anew, a change of its choices its parameter line.
    model::Room m_roomShown;
    // The Room Details values changed since the room was last shown, not yet in the room, and
    // the design values changed since Room Details was last opened.
    RoomDetailsEdit m_detailsEdit;
    ChangedConditions m_changedConditions;
    // Where Apply to All Rooms works the changes out before the job takes them: a copy of the job,
    // kept between applies so that its rooms are not made anew each time.
    model::JobDocument m_trialJob;
    // The room shown anew or calculated: no Room Details value of it is pending any longer.
    void forgetTyping();
    RoomParametersDialog *m_roomParam = nullptr;
    PendingActionPair *m_parametersPair = nullptr;
};

} // namespace hk::loadsheet
