// The worksheet's fields to and from the engine's view of them, and the engine procedures the
// worksheet runs on the current room.
#include "engine/CalculateRoom.h"
#include "engine/DeleteRoom.h"
#include "engine/RoomDisplay.h"
#include "engine/RoomRecords.h"
#include "engine/SizeDucts.h"
#include "settings/DesignData.h"
#include "shared/AppState.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/EntryBoxes.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/TextArea.h"
#include "loadsheet/LoadWorksheet.h"
#include "loadsheet/RoomDetailsPanel.h"
#include "loadsheet/RoomParametersDialog.h"
#include "loadsheet/WorksheetView.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace hk::loadsheet {

ViewFields takeViewFields(const QWidget *client)
{
    // The braces fill ViewFields positionally: input boxes, detail boxes, detail labels, worksheet
    // labels, then the note. A change to either macro list, or to ViewFields, must keep this
    // order.
    return {
#define HK_TAKE_BOX(member, name) HK_CONTROL(client, QLineEdit, name),
        HK_ROOM_INPUT_BOXES(HK_TAKE_BOX) HK_ROOM_DETAIL_BOXES(HK_TAKE_BOX)
#undef HK_TAKE_BOX
#define HK_TAKE_LABEL(member, name) HK_CONTROL(client, QLabel, name),
        HK_ROOM_DETAIL_LABELS(HK_TAKE_LABEL) HK_WORKSHEET_LABELS(HK_TAKE_LABEL)
#undef HK_TAKE_LABEL
        HK_CONTROL(client, QPlainTextEdit, txtLoadNote)};
}

// Builds the snapshot the engine reads. Input boxes come from the document's entries, labels come
// from the widgets, and each button's visibility comes from its pair's pending state. The room
// list keeps its slot numbers, and the detail boxes come from the edited room.
LoadWorksheetView captureView(const LoadWorksheet &sheet)
{
    const ViewFields &fields = sheet.fields();
    LoadWorksheetView view;
    // What is typed in the room boxes is the document's, never the boxes'.
    const RoomInputEntries &entries = sheet.document().roomEntries();
#define HK_CAPTURE_ENTRY(member, name) view.name = entries.member;
    HK_ROOM_INPUT_BOXES(HK_CAPTURE_ENTRY)
#undef HK_CAPTURE_ENTRY
#define HK_CAPTURE(member, name) view.name = fields.name->text();
    HK_ROOM_DETAIL_LABELS(HK_CAPTURE)
    HK_WORKSHEET_LABELS(HK_CAPTURE)
#undef HK_CAPTURE
    view.txtLoadNote = fields.txtLoadNote->toPlainText();
    // Visible is recorded as not pending, and showView applies the inverse the same way, so a
    // capture followed by a show leaves both pairs as they were.
    view.cmdCalculateVisible = !sheet.calculatePair()->isPending();
    view.cmdParametersVisible = !sheet.parametersPair()->isPending();
    const QListWidget *list = sheet.roomList();
    for (int row = 0; row < list->count(); ++row)
        view.lstRoom.append({list->item(row)->text(), list->item(row)->data(Qt::UserRole).toInt()});
    // The Room Details values are the room's with their edit, never the boxes'.
    const model::Room room = sheet.editedRoom();
#define HK_CAPTURE_DETAIL(member, name) view.name = room.numbers.member.text();
    HK_ROOM_DETAIL_BOXES(HK_CAPTURE_DETAIL)
#undef HK_CAPTURE_DETAIL
    return view;
}

void showView(LoadWorksheet &sheet, const LoadWorksheetView &view)
{
    const ViewFields &fields = sheet.fields();
    auto setBox = [](QLineEdit *edit, const QString &text) {
        // A box whose text already matches is left alone, so setText emits no textChanged and the
        // cursor stays put.
        if (edit->text() != text)
            edit->setText(text);
    };
#define HK_SHOW_BOX(member, name) setBox(fields.name, view.name);
    HK_ROOM_INPUT_BOXES(HK_SHOW_BOX)
#undef HK_SHOW_BOX
#define HK_SHOW_LABEL(member, name) fields.name->setText(view.name);
    HK_ROOM_DETAIL_LABELS(HK_SHOW_LABEL)
    HK_WORKSHEET_LABELS(HK_SHOW_LABEL)
#undef HK_SHOW_LABEL
    QPlainTextEdit *note = fields.txtLoadNote;
    // Both texts are compared with CR-LF breaks, so notes that differ only in their line-break
    // form are not set again.
    if (withCrLfBreaks(note->toPlainText()) != withCrLfBreaks(view.txtLoadNote)) {
        // Showing a room's note is no edit of it.
        const QSignalBlocker shown(note);
        note->setPlainText(view.txtLoadNote);
    }
    sheet.calculatePair()->setPending(!view.cmdCalculateVisible);
    sheet.parametersPair()->setPending(!view.cmdParametersVisible);
    QListWidget *list = sheet.roomList();
    // The list is rebuilt from scratch; each new item is inserted into the list by its
    // constructor, and the list owns it.
    list->clear();
    for (const ListEntry &entry : view.lstRoom) {
        auto *item = new QListWidgetItem(entry.text, list);
        item->setData(Qt::UserRole, entry.itemData);
    }
    // This is called last, so the shown flags match the labels just set.
    sheet.noteShown(view);
}

void LoadWorksheet::putBackRoom(int slot, const model::Room &room, model::JobParts unsavedBefore)
{
    document().setRoom(slot, room);
    // The Rooms part is marked saved again unless it was already unsaved before, so putting a room
    // back does not by itself leave the job unsaved.
    if (!unsavedBefore.testFlag(model::JobPart::Rooms))
        document().markSaved(model::JobPart::Rooms);
}

void LoadWorksheet::noteShown(const LoadWorksheetView &view)
{
    // Results and the total count as shown whenever their loss labels have any text.
    m_resultsShown = !view.lblRoomLoss.isEmpty();
    m_totalShown = !view.lblTotalLoss.isEmpty();
}

void LoadWorksheet::keepRoomEntries()
{
    // Binds each input box to its RoomInputEntries member, so typing is kept in the document
    // through roomEntries and setRoomEntries.
    keepEntriesInDocument<RoomInputEntries>(this, document(),
                                            {
#define HK_ENTRY_BOX(member, name) {m_fields.name, &RoomInputEntries::member},
                                                HK_ROOM_INPUT_BOXES(HK_ENTRY_BOX)
#undef HK_ENTRY_BOX
                                            },
                                            &model::JobDocument::roomEntries, &model::JobDocument::setRoomEntries,
                                            &model::JobDocument::roomEntriesChanged);
}

void LoadWorksheet::forgetTyping()
{
    m_roomTyped = false;
    m_detailsEdit.clear();
}

DuctWorksheetView LoadWorksheet::captureDuct() const
{
    // Without a duct worksheet this gives an empty view, and showDuct then does nothing.
    return m_duct ? m_duct->captureDuct() : DuctWorksheetView{};
}

void LoadWorksheet::showDuct(const DuctWorksheetView &duct)
{
    if (m_duct)
        m_duct->showDuct(duct);
}

void LoadWorksheet::showRoom()
{
    // The typed flag and detail edits are cleared before the capture, so showing the room does not
    // carry earlier typing into the view.
    forgetTyping();
    LoadWorksheetView view = captureView(*this);
    engine::ShowRoom(document(), view);
    showView(*this, view);
}

bool LoadWorksheet::calculateRoom(bool sizing)
{
    LoadWorksheetView view = captureView(*this);
    DuctWorksheetView duct = captureDuct();
    Notices told;
    const engine::CalculateOutcome outcome = engine::CalculateRoom(document(), view, duct, told);
    // Ducts are sized only when the calculation was not Stopped, and the result is true in exactly
    // those cases.
    if (sizing && outcome != engine::CalculateOutcome::Stopped)
        engine::SizeDucts(document(), view, duct, appState().DuctSizes, m_quality, settings::designDataPath(appState().ProgramFolder), told);
    // Notices are reported before the view and duct are redrawn from what the engine left in them.
    showNotices(told);
    showView(*this, view);
    showDuct(duct);
    return outcome != engine::CalculateOutcome::Stopped;
}

void LoadWorksheet::saveRoomInputs()
{
    // The typed flag is cleared before the save, whether or not the engine's save changes
    // anything.
    m_roomTyped = false;
    engine::SaveRoomInputs(document(), captureView(*this));
}

void LoadWorksheet::removeRoom()
{
    // The same order as calculateRoom: clear typing, capture both views, run the engine, report
    // notices, then show both views.
    forgetTyping();
    LoadWorksheetView view = captureView(*this);
    DuctWorksheetView duct = captureDuct();
    Notices told;
    engine::DeleteRoom(document(), view, duct, appState().DuctSizes, m_quality, settings::designDataPath(appState().ProgramFolder), told);
    showNotices(told);
    showView(*this, view);
    showDuct(duct);
}

} // namespace hk::loadsheet
