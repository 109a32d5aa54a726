// The Room Details panel: opening, closing, and applying changed design values to the current
// room or to all rooms.
#include "shared/AppState.h"
#include "shared/Messages.h"
#include "shared/Twips.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/FieldFocus.h"
#include "shared/widgets/ScrollingPanel.h"
#include "worksheet/LoadCalc.h"
#include "worksheet/RoomDetailsTable.h"

#include <QLabel>
#include <QScrollBar>
#include <QLineEdit>
#include <QPushButton>

namespace hk::worksheet {

namespace {
const QString RoomDetailsTitle = QStringLiteral("Room Details");
const QString RecalculateCurrentRoom = QStringLiteral("Recalculate Current Room");
constexpr int CalculatedValuesEnd = 4700; // twips the values panel scrolls
} // namespace

// Sorts each Room Details box into one of three FieldFocus groups by its tab, so temperature and
// condition boxes each prompt on their own tab's line.
void LoadCalc::wireRoomDetails()
{
    // Temperatures and conditions prompt on their tab's line; U-factor boxes are coloured apart.
    auto *temperatures = new FieldFocus(this);
    temperatures->setPromptLine(label(QStringLiteral("lblMessageTemperatures")));
    auto *conditions = new FieldFocus(this);
    conditions->setPromptLine(label(QStringLiteral("Label41")));
    auto *uFactors = new FieldFocus(this);
    uFactors->setColouring(false);
    connect(uFactors, &FieldFocus::entered, this, &LoadCalc::highlightUFactorBox);
    // Any box whose tab is neither Temperatures nor Conditions joins the U-factor group.
    for (const DetailBox &detail : detailBoxes()) {
        FieldFocus *focus = detail.tab == DetailTab::Temperatures ? temperatures
                            : detail.tab == DetailTab::Conditions ? conditions
                                                                  : uFactors;
        QLineEdit *edit = box(QLatin1String(detail.box));
        focus->addBox(edit, QLatin1String(detail.prompt), QLatin1String(detail.checkTitle));
        // The worksheet's eventFilter gets to see every detail box's events as well as FieldFocus.
        edit->installEventFilter(this);
    }
    // Links the VScroll1 scroll bar to the pixDetails panel so the calculated values can scroll
    // through CalculatedValuesEnd twips.
    new ScrollingPanel(control<QScrollBar>(m_client, QStringLiteral("VScroll1")),
                       control<QWidget>(m_client, QStringLiteral("pixDetails")), CalculatedValuesEnd);
    connect(button(QStringLiteral("cmdDesignConditions")), &QPushButton::clicked, this,
            &LoadCalc::openRoomDetails);
    // Each of the four tabs has its own close button, cmdCloseConditions0 to cmdCloseConditions3,
    // and each of them runs the same closeRoomDetails.
    for (int tab = 0; tab < 4; ++tab)
        connect(button(QStringLiteral("cmdCloseConditions%1").arg(tab)), &QPushButton::clicked, this,
                &LoadCalc::closeRoomDetails);
    connect(button(QStringLiteral("cmdThisRoomOnly")), &QPushButton::clicked, this,
            &LoadCalc::applyToCurrentRoom);
    connect(button(QStringLiteral("cmdApplyToAll")), &QPushButton::clicked, this,
            &LoadCalc::applyToAllRooms);
}

void LoadCalc::ResetChangeVariables()
{
// HK_CHANGE_FLAGS applies the macro to every change flag, so each flag is set to "No" and a flag
// added to that list is reset here without any further edit.
#define HK_RESET_FLAG(name) appState().ChangeFlags.name = QStringLiteral("No");
    HK_CHANGE_FLAGS(HK_RESET_FLAG)
#undef HK_RESET_FLAG
}

// The two checks come before the panel is shown: first that no calculation is due, then that a
// room name exists.
void LoadCalc::openRoomDetails()
{
    if (calculationDue()) {
        showMessage(QStringLiteral("You must calculate the current room\r"
                                   "before proceeding to the Details screen."),
                    Buttons::OK, RoomDetailsTitle);
        return;
    }
    if (box(QStringLiteral("txtRoomName"))->text().isEmpty()) {
        showMessage(QStringLiteral("Enter a Room Name and the room dimensions or select \r"
                                   "an existing room to see the details for that room."),
                    Buttons::OK, RoomDetailsTitle);
        return;
    }
    QWidget *panel = control<QWidget>(m_client, QStringLiteral("PixDetail"));
    panel->move(twips(180), twips(120));
    panel->show();
    panel->raise();
    // The flags are cleared on each opening, so once the panel is closed they show only the
    // changes made while it was open.
    ResetChangeVariables();
    showRoomParameters();
    markSelections();
    showCalculatedValues();
    showStructureTotals();
}

// The apply choice (PixDesign) appears only when the room is complete and marked changed;
// otherwise the panel just closes.
void LoadCalc::closeRoomDetails()
{
    // Only a complete room can be applied. The red marks go for every room, complete or not, so
    // that the next opening marks only what its own room selects.
    if (roomInputsComplete() && appState().RoomChanged == 1) {
        QWidget *apply = control<QWidget>(m_client, QStringLiteral("PixDesign"));
        apply->move(twips(2390), twips(870));
        apply->show();
        apply->raise();
    }
    ResetLabelColors();
    control<QWidget>(m_client, QStringLiteral("PixDetail"))->hide();
}

// An Air Handler CFM change sends the whole apply to all rooms and returns, so this path never
// handles HCFM.
void LoadCalc::applyToCurrentRoom()
{
    AppState &state = appState();
    if (state.ChangeFlags.HCFM == QLatin1String("Yes")) {
        showMessage(QStringLiteral("Air Handler design CFM changes can only be applied to all rooms.\r"
                                   "Note: any other changes will also be applied to all rooms."),
                    Buttons::OK, RecalculateCurrentRoom);
        applyToAllRooms();
        return;
    }
    // The apply choice is hidden before recalculating, so after a failed calculation only the
    // details panel comes back.
    control<QWidget>(m_client, QStringLiteral("PixDesign"))->hide();
    // A value the engine cannot use leaves the room as it was and the panel open for correcting.
    const RoomRecord before = state.Rooms[state.CurrentRoom];
    const auto changedBefore = state.RoomChanged;
    saveRoomInputs();
    saveRoomParameters();
    if (!calculateRoom(true)) {
        state.Rooms[state.CurrentRoom] = before;
        state.RoomChanged = changedBefore;
        QWidget *panel = control<QWidget>(m_client, QStringLiteral("PixDetail"));
        panel->show();
        panel->raise();
        return;
    }
    QString done = QStringLiteral("The current room has been recalculated to\r"
                                  "reflect your temperature\\condition changes.");
    // The hydronic note is added only when the HYDR flag is "Yes"; the job is marked unsaved only
    // after a successful recalculation.
    if (state.ChangeFlags.HYDR == QLatin1String("Yes"))
        done += QStringLiteral("\r\rNote that the total Hydronic Heat value \r"
                               "for the structure includes different pipe sizes.");
    showMessage(done, Buttons::OK, RecalculateCurrentRoom);
    markJobUnsaved();
}

} // namespace hk::worksheet
