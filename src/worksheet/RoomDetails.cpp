// The Room Details panel: opening, closing, and applying changed design values to the current
// room or to all rooms.
#include "shared/AppState.h"
#include "shared/Messages.h"
#include "worksheet/ControlBuilder.h"
#include "worksheet/LoadCalc.h"
#include "worksheet/RoomDetailsTable.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace hk::worksheet {

namespace {
const QString RoomDetailsTitle = QStringLiteral("Room Details");
const QString RecalculateCurrentRoom = QStringLiteral("Recalculate Current Room");
} // namespace

void LoadCalc::wireRoomDetails()
{
    for (const DetailBox &detail : detailBoxes())
        box(QLatin1String(detail.box))->installEventFilter(this);
    connect(button(QStringLiteral("cmdDesignConditions")), &QPushButton::clicked, this,
            &LoadCalc::openRoomDetails);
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
#define HK_RESET_FLAG(name) appState().ChangeFlags.name = QStringLiteral("No");
    HK_CHANGE_FLAGS(HK_RESET_FLAG)
#undef HK_RESET_FLAG
}

void LoadCalc::openRoomDetails()
{
    AppState &state = appState();
    if (calculationDue()) {
        state.MessageText = QStringLiteral("You must calculate the current room\r"
                                           "before proceeding to the Details screen.");
        state.MessageAnswer = showMessage(state.MessageText, Buttons::OK, RoomDetailsTitle);
        return;
    }
    if (box(QStringLiteral("txtRoomName"))->text().isEmpty()) {
        state.MessageText =
            QStringLiteral("Enter a Room Name and the room dimensions or select \r"
                           "an existing room to see the details for that room.");
        state.MessageAnswer = showMessage(state.MessageText, Buttons::OK, RoomDetailsTitle);
        return;
    }
    QWidget *panel = findChild<QWidget *>(QStringLiteral("PixDetail"));
    panel->move(px(180), px(120));
    panel->show();
    panel->raise();
    ResetChangeVariables();
    showRoomParameters();
    markSelections();
    showCalculatedValues();
    showStructureTotals();
}

void LoadCalc::closeRoomDetails()
{
    // Only a complete room can be applied; for another the red marks stay until it is.
    if (roomInputsComplete()) {
        if (appState().RoomChanged == 1) {
            QWidget *apply = findChild<QWidget *>(QStringLiteral("PixDesign"));
            apply->move(px(2390), px(870));
            apply->show();
            apply->raise();
        }
        ResetLabelColors();
    }
    findChild<QWidget *>(QStringLiteral("PixDetail"))->hide();
}

void LoadCalc::applyToCurrentRoom()
{
    AppState &state = appState();
    if (state.ChangeFlags.HCFM == QLatin1String("Yes")) {
        state.MessageText =
            QStringLiteral("Air Handler design CFM changes can only be applied to all rooms.\r"
                           "Note: any other changes will also be applied to all rooms.");
        state.MessageAnswer = showMessage(state.MessageText, Buttons::OK, RecalculateCurrentRoom);
        applyToAllRooms();
        return;
    }
    findChild<QWidget *>(QStringLiteral("PixDesign"))->hide();
    saveRoomInputs();
    saveRoomParameters();
    calculateRoom();
    sizeDucts();
    state.MessageText = QStringLiteral("The current room has been recalculated to\r"
                                       "reflect your temperature\\condition changes.");
    if (state.ChangeFlags.HYDR == QLatin1String("Yes"))
        state.MessageText += QStringLiteral("\r\rNote that the total Hydronic Heat value \r"
                                            "for the structure includes different pipe sizes.");
    state.MessageAnswer = showMessage(state.MessageText, Buttons::OK, RecalculateCurrentRoom);
    markJobUnsaved();
}

} // namespace hk::worksheet
