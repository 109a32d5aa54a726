// Room entry and stepping: the 21 room boxes, Calculate, New\Next and Previous Room, the room
// list, Delete Room and the Room Parameters pair.
#include "engine/WorksheetViews.h"
#include "shared/AppState.h"
#include "shared/Messages.h"
#include "shared/Twips.h"
#include "shared/widgets/FieldFocus.h"
#include "shared/widgets/NumericKeyFilter.h"
#include "shared/widgets/PendingActionPair.h"
#include "worksheet/LoadCalc.h"
#include "worksheet/RoomInputTable.h"
#include "worksheet/RoomParam.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace hk::worksheet {

namespace {
const QString RoomLoadCalculation = QStringLiteral("Room Load Calculation");
const QString CalculateCurrentRoom = QStringLiteral("Calculate the current room");
} // namespace

// Sets up the 21 room boxes in roomInputs() order, giving each its length limit, prompt, check
// title, key filter and event filter, and chaining them in that order for Tab.
void LoadCalc::wireRoomInputs()
{
    m_roomFocus = new FieldFocus(this);
    m_roomFocus->setPromptLine(label(QStringLiteral("lblpromptline")));
    auto *keyFilter = new NumericKeyFilter(this);
    QWidget *previous = nullptr;
    for (const RoomInput &input : roomInputs()) {
        QLineEdit *edit = box(QLatin1String(input.box));
        // Member 0 is the room name box: it gets the name length limit and no numeric key filter,
        // while every other box gets the number length and the filter.
        edit->setMaxLength(input.member == 0 ? RoomNameMaxLength : RoomNumberMaxLength);
        m_roomFocus->addBox(edit, QLatin1String(input.prompt), QLatin1String(input.checkTitle));
        if (input.member != 0)
            keyFilter->attach(edit);
        // Installed last, so it sees every key before the filter drops one.
        edit->installEventFilter(this);
        if (previous)
            setTabOrder(previous, edit);
        previous = edit;
    }
    // The Tab chain ends at the List button after the last room box.
    setTabOrder(previous, button(QStringLiteral("Command1")));
    // The yellow Calculate runs the calculation, while the grey one only explains when Calculate
    // becomes available.
    connect(m_calculatePair, &PendingActionPair::yellowClicked, this, &LoadCalc::calculate);
    connect(m_calculatePair, &PendingActionPair::greyClicked, this, &LoadCalc::calculateExplained);
    connect(button(QStringLiteral("cmdNextRoom")), &QPushButton::clicked, this, &LoadCalc::nextRoom);
    connect(button(QStringLiteral("cmdPreviousRoom")), &QPushButton::clicked, this,
            &LoadCalc::previousRoom);
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, &LoadCalc::toggleRoomList);
    connect(roomList(), &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { pickRoom(roomList()->row(item)); });
    connect(button(QStringLiteral("cmdDeleteRoom")), &QPushButton::clicked, this, &LoadCalc::deleteRoom);
    // Like the yellow image, the grey button takes no focus: opening the dialog is no leaving of
    // the room box, whose check waits for Calculate.
    button(QStringLiteral("cmdParameters"))->setFocusPolicy(Qt::NoFocus);
    // Both halves of the Room Parameters pair open the same dialog, so parameters can be changed
    // whether or not they are still pending.
    connect(m_parametersPair, &PendingActionPair::greyClicked, this, &LoadCalc::openRoomParameters);
    connect(m_parametersPair, &PendingActionPair::yellowClicked, this, &LoadCalc::openRoomParameters);
}

// Complete means the four size boxes hold text and the parameters label no longer shows the hint;
// a box holding only spaces counts as filled here, and calculate's trimmed check then rejects it.
bool LoadCalc::roomInputsComplete() const
{
    for (const char *name : {"txtRoomName", "txtRoomLength", "txtRoomWidth", "txtWallHeight"})
        if (box(QLatin1String(name))->text().isEmpty())
            return false;
    return label(QStringLiteral("lblRoomParameters"))->text() != engine::RoomParametersHint;
}

// The yellow Calculate is offered exactly when roomInputsComplete holds.
void LoadCalc::updateCalculateOffer()
{
    m_calculatePair->setPending(roomInputsComplete());
}

// Pasted text passes the key filter and the yellow Calculate takes no focus, so a box may hold
// text that is no number: every numeric box is checked before anything is stored.
bool LoadCalc::firstBadNumber(QLineEdit **bad, QString *title) const
{
    // Scans boxes in table order and reports the first that fails, so focus goes to the earliest
    // bad box; *bad and *title are written only when it returns true.
    for (const RoomInput &input : roomInputs()) {
        if (input.member == 0)
            continue;
        QLineEdit *edit = box(QLatin1String(input.box));
        if (!FieldFocus::passesNumberCheck(edit->text())) {
            *bad = edit;
            *title = QLatin1String(input.checkTitle);
            return true;
        }
    }
    return false;
}

void LoadCalc::calculate()
{
    struct Required {
        const char *box, *message;
    };
    static constexpr Required required[] = {
        {"txtRoomName", "A Room Name is required"},
        {"txtRoomLength", "The Room Length is required"},
        {"txtRoomWidth", "The Room Width is required"},
        {"txtWallHeight", "The Wall Height is required"},
    };
    // Required boxes are checked in a fixed order and only the first empty one is reported, with
    // spaces counting as empty.
    for (const Required &r : required) {
        if (box(QLatin1String(r.box))->text().trimmed().isEmpty()) {
            showMessage(QLatin1String(r.message), Buttons::OK, QStringLiteral("Calculate"));
            return;
        }
    }
    QLineEdit *bad = nullptr;
    QString title;
    if (firstBadNumber(&bad, &title)) {
        showMessage(QStringLiteral("Please check input Value"), Buttons::OK, title);
        bad->setFocus();
        return;
    }
    // Inputs are stored only after both checks pass, so a rejected entry never reaches the room
    // record.
    saveRoomInputs();
    // A room the engine refused stays due, so the user corrects it and calculates again.
    if (calculateRoom(true))
        m_calculatePair->setPending(false);
    // The job is marked unsaved even when the engine refuses the room, since saveRoomInputs has
    // already stored the inputs.
    markJobUnsaved();
}

void LoadCalc::calculateExplained()
{
    showMessage(QStringLiteral("When a room name, length, width, and height, have been entered,\r"
                               "and you have specified ROOM PARAMETERS for this room,\r"
                               "this button will turn yellow, allowing you to calculate.\r"
                               "\r"
                               "If the room has already been calculated, changing any value will\r"
                               "enable the calculate function."),
                Buttons::OK, QStringLiteral("Calculate"));
}

namespace {
// A room counts as entered but not calculated when its four size boxes hold text and the heating
// loss result is still blank.
bool filledButNotCalculated(const LoadCalc &sheet)
{
    for (const char *name : {"txtRoomName", "txtRoomLength", "txtRoomWidth", "txtWallHeight"})
        if (sheet.box(QLatin1String(name))->text().isEmpty())
            return false;
    return sheet.label(QStringLiteral("lblRoomLoss"))->text().isEmpty();
}
} // namespace

void LoadCalc::nextRoom()
{
    AppState &state = appState();
    if (box(QStringLiteral("txtRoomName"))->text().isEmpty()) {
        showMessage(QStringLiteral("Enter a name for this room"), Buttons::OK, RoomLoadCalculation);
        return;
    }
    // Moving on is refused while the room is entered but not calculated, or while RoomChanged is
    // 1.
    if (filledButNotCalculated(*this) || state.RoomChanged == 1) {
        showMessage(CalculateCurrentRoom, Buttons::OK, RoomLoadCalculation);
        return;
    }
    state.CurrentRoom = static_cast<std::int16_t>(state.CurrentRoom + 1);
    // Example: at the last allowed room the index goes one past MaxRooms, is clamped back, and
    // showRoom then shows that same last room again after the message.
    if (state.CurrentRoom > RoomList::MaxRooms) {
        state.CurrentRoom = RoomList::MaxRooms;
        showMessage(QStringLiteral("Number of rooms is limited to 30"), Buttons::OK,
                    QStringLiteral("Room Load Sizing"));
    }
    showRoom();
    box(QStringLiteral("txtRoomName"))->setFocus();
}

void LoadCalc::previousRoom()
{
    AppState &state = appState();
    if (state.RoomChanged == 1 || filledButNotCalculated(*this)) {
        showMessage(CalculateCurrentRoom, Buttons::OK, RoomLoadCalculation);
        return;
    }
    state.CurrentRoom = static_cast<std::int16_t>(state.CurrentRoom - 1);
    // From room 1 the index drops to 0, is put back to 1, and the message is shown without
    // redisplaying the room.
    if (state.CurrentRoom >= 1) {
        showRoom();
        return;
    }
    state.CurrentRoom = 1;
    showMessage(QStringLiteral("This is the first room."), Buttons::OK, QStringLiteral("Previous Room"));
}

void LoadCalc::toggleRoomList()
{
    if (appState().RoomChanged == 1) {
        showMessage(QStringLiteral("Calculate the current room before moving to another room."),
                    Buttons::OK, QStringLiteral("Load Calculation Worksheet"));
        return;
    }
    // The list is moved under the name box on every toggle, then its visibility is flipped; it is
    // raised only when it has just been shown.
    QListWidget *list = roomList();
    list->move(twips(1710), twips(720));
    list->setVisible(list->isHidden());
    if (!list->isHidden())
        list->raise();
}

void LoadCalc::pickRoom(int row)
{
    QListWidgetItem *item = roomList()->item(row);
    if (!item)
        return;
    AppState &state = appState();
    // The room number comes from the item's UserRole data rather than its row, so list order need
    // not follow room numbers.
    state.CurrentRoom = static_cast<std::int16_t>(item->data(Qt::UserRole).toInt());
    roomList()->hide();
    // RoomChanged is cleared before showRoom, because the picked room is shown as stored and
    // nothing in it has been changed yet.
    state.RoomChanged = 0;
    showRoom();
}

void LoadCalc::deleteRoom()
{
    removeRoom();
    markJobUnsaved();
}

void LoadCalc::openRoomParameters()
{
    // Clearing RoomParamsChanged first means only selection changes made from now on, until OK,
    // make clickOk offer Calculate.
    appState().RoomParamsChanged = 0;
    m_roomParam->show();
}

} // namespace hk::worksheet
