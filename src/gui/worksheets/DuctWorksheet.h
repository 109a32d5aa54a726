#pragma once
// DuctWorksheet: the branch duct sizing worksheet. It shows the open job room by room with the air flow,
// duct and grille sizes that duct sizing gives each room and the whole house; the user types or
// corrects a room's name, size and cooling load and its duct note, steps through the rooms, and
// may adjust the air flow of every room to the installed system. It is loaded at start-up and
// stays loaded for the whole run: shown and hidden, never unloaded.

#include "shared/WorksheetViews.h"
#include "shared/DuctFields.h"
#include "shared/JobWorksheet.h"
#include "shared/LoadFields.h"
#include "shared/RoomRecord.h"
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

namespace hk::engine {
struct DuctSizingResult;
}

namespace hk::worksheets {

class AdjustmentPanel;

// Its connections to the other windows (app/WindowCatalogue.cpp): the worksheet shell's signals
// and slots, the load worksheet's fields (LoadFields) and the main menu it opens at. The
// customer window opens the job in it through OpenedWorksheet; the load worksheet shows its duct
// results in it through DuctFields; the in-job print dialog reads its result through
// PrintedWorksheet.
class DuctWorksheet : public WorksheetShell, public OpenedWorksheet, public DuctFields, public PrintedWorksheet {
    Q_OBJECT
public:
    explicit DuctWorksheet(model::JobDocument &document, QWidget *parent = nullptr);

    void setLoadFields(LoadFields *load) { m_load = load; }
    QStringList missingConnections() const override;

    // Public procedure other windows call (besides the shell's DisableCmdButtons and
    // EnableCmdButtons): empties the room and size boxes.
    void ClearFields();

    AdjustmentPanel *adjustmentPanel() const { return m_adjustment; }

    // OpenedWorksheet: the job from the customer window, at its first room.
    void openJob(const JobOpening &opening) override;

    // DuctFields: what the load worksheet shows and clears here.
    bool ductShown() const override { return isVisible(); }
    void hideDuct() override { hide(); }
    void clearDuct() override { ClearFields(); }
    DuctWorksheetView captureDuct() const override;
    void showDuct(const DuctWorksheetView &duct) override;

    // PrintedWorksheet: the current room is a room of the job, whose air flow the worksheet shows
    // (decided from the job, not from the box).
    bool holdsCalculatedResult() const override;

public slots:
    // The customer window's construction quality, which sets the CFM per ton of duct sizing.
    void setQualityOptions(const hk::QualityOptions &options) { m_quality = options; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The shell's hooks.
    void onWorksheetActivate() override;
    jobstore::SaveRequest saveRequest() const override;
    void clearJobFields() override;
    void hideOtherJobWindows() override;
    bool holdsTypingNotInJob() const override { return roomTypedNotCalculated(); }
    // A room typed and not calculated is calculated as Calculate would; false when refused.
    bool takeValuesIntoJob() override;

private:
    // The room boxes show the document's duct room entries and send each change of text to them.
    void keepRoomEntries();
    void wireRoomCommands();
    // Room commands: each gathers the fields, runs the command and shows what it left.
    // Calculate: false when the room was not sized (said why).
    bool calculate();
    // Keys in the room's boxes since it was last calculated, shown or cleared, with something typed.
    bool roomTypedNotCalculated() const;
    // New \ Next Room or Previous Room: the room it moved to shown, the focus in its name.
    void stepRoom(bool (*step)(model::JobDocument &, DuctWorksheetView &, Notices &));
    void toggleRoomList();
    void pickRoom(QListWidgetItem *item);
    void deleteRoom();
    void applyAdjustment();
    void storeNote();
    // The outcome of a command that sized ducts on the buttons and focus.
    void takeSizing(const engine::DuctSizingResult &result);
    void focusBox(const char *name);

    // The load worksheet's fields around a run of the engine that shows results on both.
    template <class Work>
    void onBothWorksheets(Work work);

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

    LoadFields *m_load = nullptr;
    QualityOptions m_quality;
};

} // namespace hk::worksheets
