// The duct worksheet's room commands: the five room boxes and the note, Calculate, New \ Next
// Room, Previous Room, the room list, Delete Room and the air-flow adjustment.
#include "engine/AirFlowAdjustment.h"
#include "engine/DeleteRoom.h"
#include "engine/DuctRoomCommands.h"
#include "engine/SizeDucts.h"
#include "jobstore/RoomTableSchema.h"
#include "platform/widgets/HourglassCursor.h"
#include "settings/DesignData.h"
#include "shared/AppState.h"
#include "shared/Twips.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/FieldFocus.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/NumericKeyFilter.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/TextArea.h"
#include "shared/widgets/TextBox.h"
#include "shared/widgets/TypedKey.h"
#include "worksheets/AdjustmentPanel.h"
#include "worksheets/DuctWorksheet.h"
#include "worksheets/DuctWorksheetLayout.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>

namespace hk::worksheets {

namespace {
// The name box takes no more than the room table keeps of a name.
constexpr int RoomNameMaxLength = jobstore::RoomNameLength, RoomNumberMaxLength = 6;
} // namespace

void DuctWorksheet::wireRoomCommands()
{
    m_focus = new FieldFocus(this);
    auto *keyFilter = new NumericKeyFilter(this);
    QWidget *previous = nullptr;
    for (qsizetype index = 0; index < m_inputBoxes.size(); ++index) {
        QLineEdit *edit = m_inputBoxes[index];
        const engine::NumericRoomBox *numeric = nullptr;
        for (const engine::NumericRoomBox &candidate : engine::numericRoomBoxes())
            if (ductInputBoxes()[size_t(index)].entry == candidate.entry)
                numeric = &candidate;
        limitTyping(edit, numeric ? RoomNumberMaxLength : RoomNameMaxLength,
                    numeric ? QLatin1String(numeric->checkTitle) : QStringLiteral("Room Name"));
        m_focus->addBox(edit, QString(), numeric ? QLatin1String(numeric->checkTitle) : QString());
        if (numeric)
            keyFilter->attach(edit);
        // Installed last, so it sees every key before the filter drops one.
        edit->installEventFilter(this);
        if (previous)
            setTabOrder(previous, edit);
        previous = edit;
    }
    m_ui.txtNotes->setFocusPolicy(Qt::ClickFocus);
    m_focus->addBox(m_ui.txtNotes);
    connect(m_ui.txtNotes, &QPlainTextEdit::textChanged, this, &DuctWorksheet::storeNote);

    connect(calculatePair(), &PendingActionPair::yellowClicked, this, &DuctWorksheet::calculate);
    connect(calculatePair(), &PendingActionPair::greyClicked, this,
            [this] {
                Notices told;
                engine::ExplainDuctCalculate(typedRoom(), told);
                showNotices(told);
            });
    connect(m_ui.cmdNextRoom, &QPushButton::clicked, this, [this] { stepRoom(true); });
    connect(m_ui.cmdPreviousRoom, &QPushButton::clicked, this, [this] { stepRoom(false); });
    connect(m_ui.cmdRoomList, &QPushButton::clicked, this, &DuctWorksheet::toggleRoomList);
    connect(m_ui.lstDuctRoom, &QListWidget::itemClicked, this, &DuctWorksheet::pickRoom);
    connect(m_ui.cmdDeleteRoom, &QPushButton::clicked, this, &DuctWorksheet::deleteRoom);
    connect(m_ui.CmdShowAdjustWindow, &QPushButton::clicked, m_adjustment, &AdjustmentPanel::toggle);
    connect(m_adjustment, &AdjustmentPanel::applyRequested, this, &DuctWorksheet::applyAdjustment);
}

// Any key pressed in a room box marks the room changed, also one that changes no text or that
// the key filter drops; after each key released the calculation is offered or withdrawn.
bool DuctWorksheet::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !edit || !m_inputBoxes.contains(edit))
        return WorksheetShell::eventFilter(watched, event);
    // Tab moves the focus and is no key of the box: it is pressed in the box being left and
    // released in the box being entered, and neither counts; nor do Escape and access keys.
    if (isWindowKey(static_cast<QKeyEvent *>(event)))
        return WorksheetShell::eventFilter(watched, event);
    // A release whose key was pressed elsewhere (Enter in the customer window that opened the
    // job, the focus then moved here) is no typing of the room's.
    if (type == QEvent::KeyPress)
        m_roomTyped = m_keyPressedInRoom = true;
    else if (m_keyPressedInRoom)
        calculatePair()->setPending(engine::calculationOffered(typedRoom(), edit == m_ui.txtCoolingBTUH));
    return WorksheetShell::eventFilter(watched, event);
}

template <class Work>
void DuctWorksheet::runCommand(Work work, bool freshEntries)
{
    Notices told;
    {
        const QScopedValueRollback held(m_showHeld, true);
        work(told);
    }
    // Said before the worksheet shows the outcome, while it still shows what was worked on.
    showNotices(told);
    showRoom(freshEntries);
}

engine::DuctDesign DuctWorksheet::ductDesign() const
{
    return engine::DuctDesign(appState().DuctSizes, m_quality, settings::designDataPath(appState().ProgramFolder));
}

void DuctWorksheet::focusBox(QString engine::TypedDuctRoom::*entry)
{
    for (qsizetype index = 0; index < m_inputBoxes.size(); ++index)
        if (ductInputBoxes()[size_t(index)].entry == entry)
            m_inputBoxes[index]->setFocus();
}

void DuctWorksheet::takeSizing(const engine::DuctSizingResult &result)
{
    switch (result.outcome) {
    case engine::DuctSizingResult::Outcome::Refused:
        if (result.badBox)
            focusBox(result.badBox->entry);
        return;
    case engine::DuctSizingResult::Outcome::NotSized:
        // The inputs are stored; the room stays due until it can be sized, and may not be left
        // before. A box left empty is the one to fill.
        m_roomTyped = true;
        for (QLineEdit *box : m_inputBoxes)
            if (box->text().trimmed().isEmpty()) {
                box->setFocus();
                break;
            }
        break;
    case engine::DuctSizingResult::Outcome::Sized:
        m_roomTyped = false;
        calculatePair()->setPending(false);
        break;
    }
}

bool DuctWorksheet::calculate()
{
    engine::DuctSizingResult result;
    runCommand([&](Notices &told) {
        engine::DuctDesign design = ductDesign();
        result = engine::CalculateDuctRoom(document(), typedRoom(), design, told);
    });
    takeSizing(result);
    return result.outcome == engine::DuctSizingResult::Outcome::Sized;
}

bool DuctWorksheet::roomTypedNotCalculated() const
{
    return m_roomTyped
           && std::any_of(m_inputBoxes.begin(), m_inputBoxes.end(),
                          [](const QLineEdit *box) { return !box->text().trimmed().isEmpty(); });
}

// What the user typed is never dropped by a save: the room goes into the job as Calculate takes
// it, or the save is refused with Calculate's reason.
bool DuctWorksheet::takeValuesIntoJob()
{
    return !roomTypedNotCalculated() || calculate();
}

QString DuctWorksheet::whySaveCannotWork() const
{
    Notices refused;
    if (roomTypedNotCalculated())
        engine::refuseUnreadableBox(document(), typedRoom(), refused);
    return refused.isEmpty() ? QString() : refused.first().text;
}

void DuctWorksheet::dropTyping()
{
    showRoom(true);
    calculatePair()->setPending(false);
}

void DuctWorksheet::applyAdjustment()
{
    const std::optional<int> cfmPerTon = m_adjustment->applicableCfm();
    if (!cfmPerTon) {
        showNotice({QStringLiteral("Please calculate an Adjusted CFM for the installed system first.\r"
                                   "The Adjusted CFM must lie between 1 and %1.")
                        .arg(engine::LargestCfmPerTon),
                    QStringLiteral("Apply New CFM")});
        return;
    }
    Notices refused;
    const engine::TypedDuctRoom typed = typedRoom();
    if (const engine::NumericRoomBox *bad = engine::refuseUnreadableBox(document(), typed, refused)) {
        // The panel covers the room boxes; it makes way for the one to correct.
        m_adjustment->hide();
        showNotices(refused);
        focusBox(bad->entry);
        return;
    }
    engine::DuctSizingResult result;
    runCommand([&](Notices &told) {
        engine::DuctDesign design = ductDesign();
        const HourglassCursor hourglass; // every room calculated and sized again
        result = engine::ApplyNewCfm(document(), typed, *cfmPerTon, design, told);
        m_justAdjusted = result.outcome == engine::DuctSizingResult::Outcome::Sized;
    });
    if (result.outcome == engine::DuctSizingResult::Outcome::Sized || result.badBox)
        m_adjustment->hide();
    if (result.outcome == engine::DuctSizingResult::Outcome::Sized) {
        // Every room is sized again, the one typed in with what was typed.
        m_roomTyped = false;
        showNotice(engine::allRoomsRecalculated());
    } else if (result.badBox) {
        focusBox(result.badBox->entry);
    }
}

void DuctWorksheet::stepRoom(bool next)
{
    bool moved = false;
    // A refused step keeps what is typed; a room moved to is shown anew.
    runCommand([&](Notices &told) {
        moved = next ? engine::NextDuctRoom(document(), typedRoom(), m_roomTyped, told)
                     : engine::PreviousDuctRoom(document(), m_roomTyped, told);
    });
    if (moved)
        m_ui.txtCurrentRoom->setFocus();
}

void DuctWorksheet::toggleRoomList()
{
    Notices told;
    const bool mayLeave = engine::DuctRoomMayBeLeft(m_roomTyped, told);
    showNotices(told);
    if (!mayLeave)
        return;
    QListWidget *list = m_ui.lstDuctRoom;
    list->move(twips(RoomListLeft), twips(RoomListTop));
    list->setVisible(list->isHidden());
    if (!list->isHidden())
        list->raise();
}

// A pick drops what was typed in the room's boxes, also when the room picked is the one shown.
void DuctWorksheet::pickRoom(QListWidgetItem *item)
{
    m_ui.lstDuctRoom->hide();
    const int slot = item->data(Qt::UserRole).toInt();
    runCommand([&](Notices &) { document().setCurrentRoom(slot); }, true);
}

void DuctWorksheet::deleteRoom()
{
    if (!roomDeletionConfirmed(m_ui.txtCurrentRoom->text()))
        return;
    runCommand([this](Notices &told) {
        engine::DuctDesign design = ductDesign();
        engine::DeleteRoom(document(), design, told);
    }, true);
}

// The note is the current room's note from the first key on; a named room's note is a change
// of the job, one under a room without a name is kept without counting as one.
void DuctWorksheet::storeNote()
{
    engine::StoreDuctNote(document(), noteOf(m_ui.txtNotes), typedRoom().name);
}

} // namespace hk::worksheets
