#include "loadsheet/RoomNotePanel.h"

#include "shared/Twips.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/TextArea.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace hk::loadsheet {

RoomNotePanel::RoomNotePanel(QWidget *client, QPlainTextEdit *note, model::JobDocument &document, QObject *parent)
    : QObject(parent), m_panel(control<QWidget>(client, QStringLiteral("PixNotes")))
{
    connect(control<QPushButton>(client, QStringLiteral("CmdNote")), &QPushButton::clicked, this,
            &RoomNotePanel::toggle);
    connect(control<QPushButton>(client, QStringLiteral("cmdCloseNote")), &QPushButton::clicked, this,
            [this] { m_panel->hide(); });
    // What the user writes in the note is the current room's note from the first key on, so it
    // stays with the room when the user moves on, is saved, and moves with it when a room before
    // it is deleted. The room display fills the box without passing through here.
    connect(note, &QPlainTextEdit::textChanged, this, [this, note, &document] {
        model::Room room = document.room(document.currentRoom());
        room.note = withCrLfBreaks(note->toPlainText());
        document.setRoom(document.currentRoom(), room);
    });
}

void RoomNotePanel::toggle()
{
    if (!m_panel->isHidden()) {
        m_panel->hide();
        return;
    }
    m_panel->move(twips(2310), twips(1020));
    m_panel->show();
    m_panel->raise();
}

} // namespace hk::loadsheet
