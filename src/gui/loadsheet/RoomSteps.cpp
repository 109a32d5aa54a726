// Moving between the job's rooms: New\Next and Previous Room, the room list, Delete Room; each
// refused while the room on show waits for its calculation, or holds typing (its name too) that a
// calculation is still to take into it: a step never drops what was typed.
#include "loadsheet/LoadWorksheet.h"
#include "loadsheet/RoomInputBoxes.h"
#include "shared/AppState.h"
#include "shared/widgets/Messages.h"
#include "shared/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace hk::loadsheet {

namespace {
const QString RoomLoadCalculation = QStringLiteral("Room Load Calculation");
const QString CalculateCurrentRoom = QStringLiteral("Calculate the current room");
} // namespace

void LoadWorksheet::wireRoomSteps()
{
    connect(m_ui.cmdNextRoom, &QPushButton::clicked, this, &LoadWorksheet::nextRoom);
    connect(m_ui.cmdPreviousRoom, &QPushButton::clicked, this, &LoadWorksheet::previousRoom);
    connect(m_ui.Command1, &QPushButton::clicked, this, &LoadWorksheet::toggleRoomList);
    connect(roomList(), &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { pickRoom(roomList()->row(item)); });
    connect(m_ui.cmdDeleteRoom, &QPushButton::clicked, this, &LoadWorksheet::deleteRoom);
}

bool LoadWorksheet::filledButNotCalculated() const
{
    return m_inputs->requiredFilled() && !resultsShown();
}

void LoadWorksheet::nextRoom()
{
    if (m_fields.txtRoomName->text().isEmpty()) {
        showMessage(QStringLiteral("Enter a name for this room"), Buttons::OK, RoomLoadCalculation);
        return;
    }
    if (filledButNotCalculated() || roomTyped()) {
        showMessage(CalculateCurrentRoom, Buttons::OK, RoomLoadCalculation);
        return;
    }
    if (document().currentRoom() < model::Job::MaxRooms) {
        document().setCurrentRoom(document().currentRoom() + 1);
    } else {
        showMessage(QStringLiteral("Number of rooms is limited to 30"), Buttons::OK,
                    QStringLiteral("Room Load Sizing"));
    }
    showRoom();
    m_fields.txtRoomName->setFocus();
}

void LoadWorksheet::previousRoom()
{
    if (roomTyped() || filledButNotCalculated()) {
        showMessage(CalculateCurrentRoom, Buttons::OK, RoomLoadCalculation);
        return;
    }
    if (document().currentRoom() > 1) {
        document().setCurrentRoom(document().currentRoom() - 1);
        showRoom();
        return;
    }
    showMessage(QStringLiteral("This is the first room."), Buttons::OK, QStringLiteral("Previous Room"));
}

void LoadWorksheet::toggleRoomList()
{
    if (roomTyped()) {
        refuseRoomListStep();
        return;
    }
    QListWidget *list = roomList();
    list->move(twips(1710), twips(720));
    list->setVisible(list->isHidden());
    if (!list->isHidden())
        list->raise();
}

void LoadWorksheet::pickRoom(int row)
{
    QListWidgetItem *item = roomList()->item(row);
    if (!item)
        return;
    // Typed while the list stood open: the list stays for the user to calculate first.
    if (roomTyped()) {
        refuseRoomListStep();
        return;
    }
    document().setCurrentRoom(item->data(Qt::UserRole).toInt());
    roomList()->hide();
    showRoom();
}

void LoadWorksheet::refuseRoomListStep()
{
    showMessage(QStringLiteral("Calculate the current room before moving to another room."), Buttons::OK,
                QStringLiteral("Load Calculation Worksheet"));
}

void LoadWorksheet::deleteRoom()
{
    if (!roomDeletionConfirmed(m_fields.txtRoomName->text()))
        return;
    removeRoom();
}

} // namespace hk::loadsheet
