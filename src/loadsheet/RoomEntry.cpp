// Room entry and stepping: the 21 room boxes, Calculate, New\Next and Previous Room, the room
// list, Delete Room and the Room Parameters pair.
#include "shared/WorksheetViews.h"
#include "shared/AppState.h"
#include "shared/widgets/Messages.h"
#include "shared/Twips.h"
#include "shared/widgets/FieldFocus.h"
#include "shared/widgets/NumericKeyFilter.h"
#include "shared/widgets/PendingActionPair.h"
#include "loadsheet/LoadCalc.h"
#include "loadsheet/RoomInputTable.h"
#include "loadsheet/RoomDetailsTable.h"
#include "loadsheet/RoomParam.h"
#include "loadsheet/StorableValues.h"
#include "loadsheet/WorksheetView.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace hk::loadsheet {

namespace {
// Title and text of the messages nextRoom and previousRoom show when the room must be named or
// calculated first.
const QString RoomLoadCalculation = QStringLiteral("Room Load Calculation");
const QString CalculateCurrentRoom = QStringLiteral("Calculate the current room");
} // namespace

// Sets up each room box in roomInputs() order: its maximum length, its prompt and check title for
// the prompt line, the digit-only key filter for numeric boxes, and this window as a key watcher.
// It then chains the tab order from box to box and on to the room list button.
void LoadCalc::wireRoomInputs()
{
    m_roomFocus = new FieldFocus(this);
    m_roomFocus->setPromptLine(m_ui.lblpromptline);
    auto *keyFilter = new NumericKeyFilter(this);
    QWidget *previous = nullptr;
    for (size_t index = 0; index < roomInputs().size(); ++index) {
        const RoomInput &input = roomInputs()[index];
        QLineEdit *edit = m_roomBoxes[static_cast<qsizetype>(index)];
        // An entry with member 0 takes the room name's length and skips the key filter and the
        // number check; every other entry is numeric.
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
    setTabOrder(previous, m_ui.Command1);
    connect(calculatePair(), &PendingActionPair::yellowClicked, this, &LoadCalc::calculate);
    connect(calculatePair(), &PendingActionPair::greyClicked, this, &LoadCalc::calculateExplained);
    connect(m_ui.cmdNextRoom, &QPushButton::clicked, this, &LoadCalc::nextRoom);
    connect(m_ui.cmdPreviousRoom, &QPushButton::clicked, this,
            &LoadCalc::previousRoom);
    connect(m_ui.Command1, &QPushButton::clicked, this, &LoadCalc::toggleRoomList);
    // The clicked item's row is passed on; pickRoom then reads the room number from that item's
    // data.
    connect(roomList(), &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { pickRoom(roomList()->row(item)); });
    connect(m_ui.cmdDeleteRoom, &QPushButton::clicked, this, &LoadCalc::deleteRoom);
    // Like the yellow image, the grey button takes no focus: opening the dialog is no leaving of
    // the room box, whose check waits for Calculate.
    m_parametersPair->grey()->setFocusPolicy(Qt::NoFocus);
    // Both halves open the dialog, so the parameters can still be changed after all three are
    // chosen.
    connect(m_parametersPair, &PendingActionPair::greyClicked, this, &LoadCalc::openRoomParameters);
    connect(m_parametersPair, &PendingActionPair::yellowClicked, this, &LoadCalc::openRoomParameters);
}

// Calculate is offered only when name, length, width and height are non-empty and the parameters
// label no longer shows the hint; for example, name Den, length 12, width 10 and an empty height
// gives false.
bool LoadCalc::roomInputsComplete() const
{
    for (const QLineEdit *edit : requiredBoxes())
        if (edit->text().isEmpty())
            return false;
    return m_fields.lblRoomParameters->text() != engine::RoomParametersHint;
}

void LoadCalc::updateCalculateOffer()
{
    calculatePair()->setPending(roomInputsComplete());
}

// Pasted text passes the key filter and the yellow Calculate takes no focus, so a box may hold
// text that is no number: every numeric box is checked before anything is stored.
bool LoadCalc::firstBadNumber(QLineEdit **bad, QString *title) const
{
    // Scans in roomInputs() order and stops at the first numeric box that fails, writing bad and
    // title only on that hit; the room name is never checked.
    for (size_t index = 0; index < roomInputs().size(); ++index) {
        const RoomInput &input = roomInputs()[index];
        if (input.member == 0)
            continue;
        QLineEdit *edit = m_roomBoxes[static_cast<qsizetype>(index)];
        if (!FieldFocus::passesNumberCheck(edit->text())) {
            *bad = edit;
            *title = QLatin1String(input.checkTitle);
            return true;
        }
    }
    return false;
}

// The checks run from cheapest to costliest and each one stops at its first failure: required
// boxes, then numbers, then whether the values fit the stored room. Only then are the inputs saved
// and the room calculated with duct sizing.
void LoadCalc::calculate()
{
    // In the order of requiredBoxes().
    static constexpr const char *required[] = {"A Room Name is required", "The Room Length is required",
                                               "The Room Width is required", "The Wall Height is required"};
    const QList<QLineEdit *> boxes = requiredBoxes();
    for (qsizetype index = 0; index < boxes.size(); ++index) {
        // Trimmed, so a box holding only spaces counts as empty here, although roomInputsComplete
        // takes it as filled.
        if (boxes[index]->text().trimmed().isEmpty()) {
            showMessage(QLatin1String(required[index]), Buttons::OK, QStringLiteral("Calculate"));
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
    if (refuseValueTooLarge(false, QStringLiteral("Calculate")))
        return;
    saveRoomInputs();
    // A room the engine refused stays due, so the user corrects it and calculates again.
    if (calculateRoom(true))
        calculatePair()->setPending(false);
    markJobUnsaved();
}

// Builds two parallel lists, each typed value with its room member and the box it came from, from
// the room boxes and, when details is true, from the Room Details boxes too; valueTooLargeToStore
// then names the offender by index.
bool LoadCalc::refuseValueTooLarge(bool details, const QString &title)
{
    QList<TypedValue> typed;
    QList<QLineEdit *> boxes;
#define HK_TYPED(member, name)                                                                     \
    typed << TypedValue{&RoomRecord::member, m_fields.name->text()};                               \
    boxes << m_fields.name;
    HK_ROOM_INPUT_BOXES(HK_TYPED)
    if (details) {
        HK_ROOM_DETAIL_BOXES(HK_TYPED)
    }
#undef HK_TYPED
    const AppState &state = appState();
    // Keeps the slot in the stored range: a CurrentRoom of 0 checks room 1, and one above MaxRooms
    // checks room MaxRooms.
    const int slot = std::clamp<int>(state.CurrentRoom, 1, RoomList::MaxRooms);
    const std::optional<qsizetype> blamed = valueTooLargeToStore(state.Rooms, slot, typed);
    if (!blamed)
        return false;
    // An index one past the last value blames no single box but the room's computed loads and
    // totals.
    if (*blamed == typed.size()) {
        showMessage(QStringLiteral("The loads and totals of this room would be too large\r"
                                   "to be saved with the job. Please check the room's values."),
                    Buttons::OK, title);
        return true;
    }
    QLineEdit *box = boxes[*blamed];
    QString boxTitle = title;
    // The message title comes from the matching input or detail table entry with a non-empty check
    // title; with no match, the caller's title stays.
    for (const RoomInput &input : roomInputs())
        if (box->objectName() == QLatin1String(input.box) && *input.checkTitle)
            boxTitle = QLatin1String(input.checkTitle);
    for (const DetailBox &detail : detailBoxes())
        if (box->objectName() == QLatin1String(detail.box) && *detail.checkTitle)
            boxTitle = QLatin1String(detail.checkTitle);
    showMessage(valueTooLargeText(), Buttons::OK, boxTitle);
    box->setFocus();
    box->selectAll();
    return true;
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

// True only when all four required boxes hold text and no room loss is shown; a room missing any
// of them is never held back by this check.
bool LoadCalc::filledButNotCalculated() const
{
    for (const QLineEdit *edit : requiredBoxes())
        if (edit->text().isEmpty())
            return false;
    return m_fields.lblRoomLoss->text().isEmpty();
}

void LoadCalc::nextRoom()
{
    AppState &state = appState();
    if (m_fields.txtRoomName->text().isEmpty()) {
        showMessage(QStringLiteral("Enter a name for this room"), Buttons::OK, RoomLoadCalculation);
        return;
    }
    // A room with results but later changes, or with a size but no results, must be calculated
    // before moving on.
    if (filledButNotCalculated() || state.RoomChanged == 1) {
        showMessage(CalculateCurrentRoom, Buttons::OK, RoomLoadCalculation);
        return;
    }
    state.CurrentRoom = static_cast<std::int16_t>(state.CurrentRoom + 1);
    // Past the last slot the index stays at MaxRooms, so the message is followed by showing the
    // last room again rather than a new one.
    if (state.CurrentRoom > RoomList::MaxRooms) {
        state.CurrentRoom = RoomList::MaxRooms;
        showMessage(QStringLiteral("Number of rooms is limited to 30"), Buttons::OK,
                    QStringLiteral("Room Load Sizing"));
    }
    showRoom();
    m_fields.txtRoomName->setFocus();
}

void LoadCalc::previousRoom()
{
    AppState &state = appState();
    if (state.RoomChanged == 1 || filledButNotCalculated()) {
        showMessage(CalculateCurrentRoom, Buttons::OK, RoomLoadCalculation);
        return;
    }
    state.CurrentRoom = static_cast<std::int16_t>(state.CurrentRoom - 1);
    // From room 1 the index drops to 0, which is put back to 1 with a message and no redisplay.
    if (state.CurrentRoom >= 1) {
        showRoom();
        return;
    }
    state.CurrentRoom = 1;
    showMessage(QStringLiteral("This is the first room."), Buttons::OK, QStringLiteral("Previous Room"));
}

void LoadCalc::toggleRoomList()
{
    // Blocked only by a pending change; unlike stepping, a filled but uncalculated room can still
    // open the list.
    if (appState().RoomChanged == 1) {
        showMessage(QStringLiteral("Calculate the current room before moving to another room."),
                    Buttons::OK, QStringLiteral("Load Calculation Worksheet"));
        return;
    }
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
    // The room number is read from the item's UserRole data, not taken from its row.
    state.CurrentRoom = static_cast<std::int16_t>(item->data(Qt::UserRole).toInt());
    roomList()->hide();
    // Cleared before showRoom so the chosen room starts with no pending change.
    state.RoomChanged = 0;
    showRoom();
}

void LoadCalc::deleteRoom()
{
    removeRoom();
    markJobUnsaved();
}

void LoadCalc::takeRoomParameters(const QString &parametersLine, bool allChosen, bool changed)
{
    m_fields.lblRoomParameters->setText(parametersLine);
    bool sized = true;
    for (const QLineEdit *edit : requiredBoxes())
        sized = sized && !edit->text().isEmpty();
    // Hiding the grey Calculate leaves the yellow one offered, but only when a choice changed and
    // the four required boxes are non-empty.
    if (sized && changed)
        calculatePair()->grey()->hide();
    // The grey Room Parameters returns once all three lists have a selection, which ends its
    // pending state.
    if (allChosen)
        m_parametersPair->grey()->show();
}

void LoadCalc::openRoomParameters()
{
    // openForChoice clears the dialog's changed flag before showing it, so only choices made this
    // time count.
    m_roomParam->openForChoice();
}

} // namespace hk::loadsheet
