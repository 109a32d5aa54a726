// The Room Details panel: opening, closing, and applying changed design values to the current
// room or to all rooms.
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
// Title of the messages that refuse to open the panel.
const QString RoomDetailsTitle = QStringLiteral("Room Details");
const QString RecalculateCurrentRoom = QStringLiteral("Recalculate Current Room");
} // namespace

// Connects the panel and the apply choice to the worksheet. The panel only reports what the user
// does. The worksheet keeps what it reports: typed values go into m_detailsEdit and changed
// conditions into m_changedConditions. They stay there until an apply or a discard uses them.
void LoadWorksheet::wireRoomDetails()
{
    m_ui.PixDetail->takeControls(document(), m_detailsEdit);
    connect(m_ui.PixDetail, &RoomDetailsPanel::closeRequested, this, &LoadWorksheet::closeRoomDetails);
    connect(m_ui.PixDetail, &RoomDetailsPanel::valueEdited, this, [this](RoomNumber member, const QString &text) {
        // The edit is keyed by the room that is current when the user types. The first edit in
        // another room therefore drops an edit begun in the previous one.
        m_detailsEdit.edit(document().currentRoom(), member, text);
    });
    connect(m_ui.PixDetail, &RoomDetailsPanel::conditionChanged, this,
            [this](DesignCondition condition) { m_changedConditions.insert(condition); });
    connect(m_ui.cmdDesignConditions, &QPushButton::clicked, this,
            &LoadWorksheet::openRoomDetails);
    connect(m_ui.cmdThisRoomOnly, &QPushButton::clicked, this,
            &LoadWorksheet::applyToCurrentRoom);
    connect(m_ui.cmdApplyToAll, &QPushButton::clicked, this,
            &LoadWorksheet::applyToAllRooms);
    connect(m_ui.cmdCancelApply, &QPushButton::clicked, this, &LoadWorksheet::discardRoomDetailsEdit);
}

void LoadWorksheet::ResetLabelColors()
{
    m_ui.PixDetail->resetRowColours();
}

// Emptied on each opening and each discard, so the apply step sees only the conditions changed
// since then.
void LoadWorksheet::ResetChangeVariables()
{
    m_changedConditions.clear();
}

void LoadWorksheet::openRoomDetails()
{
    // This check comes before the room-name check, so a room with both problems gets this message.
    if (calculationDue()) {
        showMessage(QStringLiteral("You must calculate the current room "
                                   "before proceeding to the Details screen."),
                    Buttons::OK, RoomDetailsTitle);
        return;
    }
    if (m_fields.txtRoomName->text().isEmpty()) {
        showMessage(QStringLiteral("Enter a Room Name and the room dimensions or select "
                                   "an existing room to see the details for that room."),
                    Buttons::OK, RoomDetailsTitle);
        return;
    }
    m_ui.PixDetail->move(twips(180), twips(120));
    m_ui.PixDetail->show();
    m_ui.PixDetail->raise();
    // The change flags are cleared before the room is shown and its selections are marked, so each
    // opening starts with no condition flagged.
    ResetChangeVariables();
    m_ui.PixDetail->showRoom();
    m_ui.PixDetail->markSelections();
}

model::Room LoadWorksheet::editedRoom() const
{
    return m_ui.PixDetail->editedRoom();
}

void LoadWorksheet::closeRoomDetails()
{
    // Only a complete room can be applied. The red marks go for every room, complete or not, so
    // that the next opening marks only what its own room selects.
    if (roomInputsComplete() && roomChanged()) {
        // The apply choice appears at the same place the layout table gives PixDesign.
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
    // The document never hears of a dropped edit, so the panel is redrawn here from the stored
    // room.
    m_ui.PixDesign->hide();
    m_detailsEdit.clear();
    m_ui.PixDetail->showRoom();
    ResetChangeVariables();
}

void LoadWorksheet::applyToCurrentRoom()
{
    // A change to air handler CFM turns this into Apply to All Rooms after the message, and every
    // other pending change goes with it.
    if (m_changedConditions.contains(DesignCondition::HCFM)) {
        showMessage(QStringLiteral("Air Handler design CFM changes can only be applied to all rooms.\r"
                                   "Note: any other changes will also be applied to all rooms."),
                    Buttons::OK, RecalculateCurrentRoom);
        applyToAllRooms();
        return;
    }
    m_ui.PixDesign->hide();
    // The edited values are laid over typedRoom(). When the edit belongs to another room,
    // typedRoom() comes back unchanged.
    const model::Room edited = m_detailsEdit.appliedTo(document().currentRoom(), typedRoom());
    // A value too large to be saved, or one the engine cannot use, leaves the room as it was and
    // the panel open for correcting: the edit stays, not applied.
    if (refuseValueTooLarge(edited, true, RecalculateCurrentRoom) || !calculateRoom(edited)) {
        m_ui.PixDetail->show();
        m_ui.PixDetail->raise();
        return;
    }
    const bool hydronic = m_changedConditions.contains(DesignCondition::HYDR);
    forgetTyping();
    QString done = QStringLiteral("The current room has been recalculated to "
                                  "reflect your temperature\\condition changes.");
    // A hydronic heat change adds a note about pipe sizes to the confirmation.
    if (hydronic)
        done += QStringLiteral("\r\rNote that the total Hydronic Heat value "
                               "for the structure includes different pipe sizes.");
    showMessage(done, Buttons::OK, RecalculateCurrentRoom);
}

} // namespace hk::loadsheet
