// The Room Details panel: opening, closing, and applying changed design values to the current
// room or to all rooms.
#include "engine/RoomRecords.h"
#include "shared/AppState.h"
#include "shared/widgets/Messages.h"
#include "shared/Twips.h"
#include "loadsheet/LoadWorksheet.h"
#include "loadsheet/RoomDetailsPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace hk::loadsheet {

namespace {
const QString RoomDetailsTitle = QStringLiteral("Room Details");
const QString RecalculateCurrentRoom = QStringLiteral("Recalculate Current Room");
} // namespace

void LoadWorksheet::wireRoomDetails()
{
    m_ui.PixDetail->takeControls(document());
    connect(m_ui.PixDetail, &RoomDetailsPanel::closeRequested, this, &LoadWorksheet::closeRoomDetails);
    connect(m_ui.PixDetail, &RoomDetailsPanel::valueEdited, this,
            [this](RoomText member, const QString &text) { m_detailsEdit.edit(member, text); });
    connect(m_ui.cmdDesignConditions, &QPushButton::clicked, this,
            &LoadWorksheet::openRoomDetails);
    connect(m_ui.cmdThisRoomOnly, &QPushButton::clicked, this,
            &LoadWorksheet::applyToCurrentRoom);
    connect(m_ui.cmdApplyToAll, &QPushButton::clicked, this,
            &LoadWorksheet::applyToAllRooms);
}

void LoadWorksheet::ResetLabelColors()
{
    m_ui.PixDetail->resetRowColours();
}

void LoadWorksheet::ResetChangeVariables()
{
    document().clearChangedConditions();
}

void LoadWorksheet::openRoomDetails()
{
    if (calculationDue()) {
        showMessage(QStringLiteral("You must calculate the current room\r"
                                   "before proceeding to the Details screen."),
                    Buttons::OK, RoomDetailsTitle);
        return;
    }
    if (m_fields.txtRoomName->text().isEmpty()) {
        showMessage(QStringLiteral("Enter a Room Name and the room dimensions or select \r"
                                   "an existing room to see the details for that room."),
                    Buttons::OK, RoomDetailsTitle);
        return;
    }
    m_ui.PixDetail->move(twips(180), twips(120));
    m_ui.PixDetail->show();
    m_ui.PixDetail->raise();
    ResetChangeVariables();
    if (m_detailsEdit.isEmpty())
        m_typedBeforeDetails = document().roomTyped();
    const RoomRecord room = engine::currentRoomRecord(document());
    m_ui.PixDetail->showRoomValues(editedRoom());
    m_ui.PixDetail->markSelections(room.DefaultRoof, room.DefaultFloor, room.DefaultOutsideTemp);
    m_ui.PixDetail->showCalculatedValues(room);
    m_ui.PixDetail->showStructureTotals(engine::roomRecords(document()));
}

RoomRecord LoadWorksheet::editedRoom() const
{
    return m_detailsEdit.appliedTo(engine::currentRoomRecord(document()));
}

void LoadWorksheet::closeRoomDetails()
{
    // Only a complete room can be applied. The red marks go for every room, complete or not, so
    // that the next opening marks only what its own room selects.
    if (roomInputsComplete() && document().roomTyped()) {
        QWidget *apply = m_ui.PixDesign;
        apply->move(twips(2390), twips(870));
        apply->show();
        apply->raise();
    }
    ResetLabelColors();
    m_ui.PixDetail->hide();
}

void LoadWorksheet::discardRoomDetailsEdit()
{
    m_ui.PixDesign->hide();
    m_detailsEdit.clear();
    ResetChangeVariables();
    document().setRoomTyped(m_typedBeforeDetails);
}

void LoadWorksheet::applyToCurrentRoom()
{
    if (document().changedConditions().contains(DesignCondition::HCFM)) {
        showMessage(QStringLiteral("Air Handler design CFM changes can only be applied to all rooms.\r"
                                   "Note: any other changes will also be applied to all rooms."),
                    Buttons::OK, RecalculateCurrentRoom);
        applyToAllRooms();
        return;
    }
    m_ui.PixDesign->hide();
    // A value too large to be saved leaves the room as it was and the panel open for correcting.
    if (refuseValueTooLarge(true, RecalculateCurrentRoom)) {
        m_ui.PixDetail->show();
        m_ui.PixDetail->raise();
        return;
    }
    // A value the engine cannot use leaves the room as it was and the panel open for correcting:
    // the edit stays, not applied.
    const int slot = document().currentRoom();
    const model::Room before = document().room(slot);
    const model::JobParts unsavedBefore = document().unsaved();
    const bool typedBefore = document().roomTyped();
    saveRoomInputs();
    engine::editRoomRecord(document(), slot, [this](RoomRecord &room) { m_detailsEdit.applyTo(room); });
    if (!calculateRoom(true)) {
        putBackRoom(slot, before, unsavedBefore);
        document().setRoomTyped(typedBefore);
        m_ui.PixDetail->show();
        m_ui.PixDetail->raise();
        return;
    }
    m_detailsEdit.clear();
    QString done = QStringLiteral("The current room has been recalculated to\r"
                                  "reflect your temperature\\condition changes.");
    if (document().changedConditions().contains(DesignCondition::HYDR))
        done += QStringLiteral("\r\rNote that the total Hydronic Heat value \r"
                               "for the structure includes different pipe sizes.");
    showMessage(done, Buttons::OK, RecalculateCurrentRoom);
}

} // namespace hk::loadsheet
