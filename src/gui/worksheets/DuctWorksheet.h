#pragma once
// DuctWorksheet: the branch duct sizing worksheet. It shows the open job room by room with the air flow,
// duct and grille sizes that duct sizing gives each room and the whole house; the user types or
// corrects a room's name, size and cooling load and its duct note, steps through the rooms, and
// may adjust the air flow of every room to the installed system. It is loaded at start-up and
// stays loaded for the whole run: shown and hidden, never unloaded.

#include "engine/DuctRoomCommands.h"
#include "shared/widgets/JobWorksheet.h"
#include "shared/Notice.h"
#include "shared/QualityOptions.h"
#include "shared/widgets/NamedRoomList.h"
#include "shared/widgets/WorksheetShell.h"

#include <QList>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

namespace hk {
class FieldFocus;
}

namespace hk::worksheets {

class AdjustmentPanel;

// Its connections to the other windows (app/WindowCatalogue.cpp): the worksheet shell's signals
// and slots, the load worksheet it clears and hides, and the main menu it opens at. The customer
// window opens the job in it through OpenedWorksheet; the in-job print dialog reads its result
// through PrintedWorksheet. What it shows of the job it shows from the job document, whichever
// window changed it.
class DuctWorksheet : public WorksheetShell, public OpenedWorksheet, public PrintedWorksheet {
    Q_OBJECT
public:
    explicit DuctWorksheet(model::JobDocument &document, QWidget *parent = nullptr);

    // Public procedure other windows call (besides the shell's DisableCmdButtons and
    // EnableCmdButtons): empties the room and size boxes until the job's room is shown again.
    void ClearFields();

    AdjustmentPanel *adjustmentPanel() const { return m_adjustment; }

    // OpenedWorksheet: the job from the customer window, at its first room.
    void openJob(const JobOpening &opening) override;

    // PrintedWorksheet: the current room is a room of the job, whose air flow the worksheet shows
    // (decided from the job, not from the box).
    bool holdsCalculatedResult() const override;

public slots:
    // The customer window's construction quality, which sets the CFM per ton of duct sizing.
    void setQualityOptions(const hk::QualityOptions &options) { m_quality = options; }

signals:
    // Leaving the job for the main menu hides the load worksheet too.
    void loadWorksheetHideRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    // The shell's hooks.
    void onWorksheetActivate() override;
    jobstore::SaveRequest saveRequest() const override;
    void hideOtherJobWindows() override;
    bool holdsTypingNotInJob() const override { return roomTypedNotCalculated(); }
    // A room typed and not calculated is calculated as Calculate would; false when refused.
    bool takeValuesIntoJob() override;
    // The room as the job has it, in place of what was typed.
    void dropTyping() override;
    // A value typed that Calculate refuses (no number, or out of its range), as it says it: every
    // way out asks without Yes.
    QString whySaveCannotWork() const override;

private:
    // The current room of the document in the boxes, the note, the CFM per ton and the returns.
    // The room boxes take the room's values when another room is shown (`freshEntries`: what was
    // typed for the room before goes with it), or when the room's own values change; otherwise
    // they keep what is typed in them. Held while a command runs, so that what it tells is told
    // while the worksheet still shows what it worked on; a hidden worksheet shows nothing for
    // rooms nobody sees and catches up as it comes up.
    void showRoom(bool freshEntries = false);
    void showRoomList();
    void watchDocument();
    void wireRoomCommands();
    // What the five room boxes hold as typed, which the room commands take.
    engine::TypedDuctRoom typedRoom() const;
    void showTyped(const engine::TypedDuctRoom &typed);
    // Runs an engine command with the showing held, tells what it said, then shows the room.
    template <class Work>
    void runCommand(Work work, bool freshEntries = false);
    engine::DuctDesign ductDesign() const;
    // Room commands: each runs the engine's command on the document and applies its outcome to
    // the buttons and focus. Calculate: false when the room was not sized (said why).
    bool calculate();
    // Keys in the room's boxes since it was last calculated, shown or cleared, with something typed.
    bool roomTypedNotCalculated() const;
    // New \ Next Room or Previous Room: the room it moved to shown, the focus in its name.
    void stepRoom(bool next);
    void toggleRoomList();
    void pickRoom(QListWidgetItem *item);
    void deleteRoom();
    void applyAdjustment();
    void storeNote();
    // The outcome of a command that sized ducts on the buttons and focus.
    void takeSizing(const engine::DuctSizingResult &result);
    void focusBox(QString engine::TypedDuctRoom::*entry);

    // The controls the worksheet works with, taken once from the built window (HK_CONTROL).
    struct Controls {
        QLineEdit *txtCurrentRoom, *txtCoolingBTUH, *txtRoomCFM;
        QLabel *lblDuctTitle, *lblDefaultAirHandlerCFM, *lblMultipleReturnTitle;
        QPlainTextEdit *txtNotes;
        QListWidget *lstDuctRoom;
        QPushButton *cmdRoomList, *cmdNextRoom, *cmdPreviousRoom, *cmdDeleteRoom, *CmdShowAdjustWindow;
    };
    Controls m_ui{};
    QList<QLineEdit *> m_inputBoxes;  // in the order of ductInputBoxes()
    QList<QLineEdit *> m_resultBoxes; // in the order of ductResultBoxes()
    AdjustmentPanel *m_adjustment = nullptr;
    FieldFocus *m_focus = nullptr;

    QualityOptions m_quality;
    // The room whose values the room boxes last took, and those values; slot 0 after a clear.
    int m_entriesSlot = 0;
    engine::TypedDuctRoom m_entriesTaken;
    // A key pressed in a room box since the room was shown, calculated or cleared: the room may
    // not be left until it is calculated.
    bool m_roomTyped = false;
    bool m_keyPressedInRoom = false; // since the room was shown anew: a release there is typing
    // Hidden while the job changed: the room is shown once the worksheet comes up.
    bool m_behind = false;
    // Apply New CFM marks the CFM per ton adjusted until another room is shown.
    bool m_justAdjusted = false;
    // A command runs: the room is shown once it is done.
    bool m_showHeld = false;
    // A job is being opened here: its room list is filled last.
    bool m_listHeld = false;
    NamedRoomList m_roomList;
};

} // namespace hk::worksheets
