// The load worksheet's own ways with the shell's commands (Customer, the grey Save Job) and its Notes.
#include "shared/AppState.h"
#include "shared/widgets/Messages.h"
#include "loadsheet/LoadCalc.h"
#include "shared/Twips.h"
#include "shared/widgets/TextArea.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace hk::loadsheet {

void LoadCalc::wireNotes()
{
    connect(m_ui.CmdNote, &QPushButton::clicked, this, &LoadCalc::toggleNotes);
    connect(m_ui.cmdCloseNote, &QPushButton::clicked, this,
            [this] { m_ui.PixNotes->hide(); });
    // What the user writes in the note is the current room's note from the first key on, so it
    // stays with the room when the user moves on, is saved, and moves with it when a room before
    // it is deleted. The room display fills the box without passing through here.
    auto *note = m_fields.txtLoadNote;
    connect(note, &QPlainTextEdit::textChanged, this, [this, note] {
        AppState &state = appState();
        state.Rooms[state.CurrentRoom].ROOMNOTE = withCrLfBreaks(note->toPlainText());
        markJobUnsaved();
    });
}

QString LoadCalc::calculatedResult() const
{
    return m_fields.lblRoomLoss->text();
}

// The load worksheet asks before the customer window opens, in longer words.
void LoadCalc::customerClicked()
{
    if (jobUnsaved()) {
        const int reply = showMessage(
            QStringLiteral("You have unsaved data. To prevent the loss of some or all of that data, \r"
                           "click on YES to save it. Click on NO to continue without saving."),
            Buttons::YesNo, QStringLiteral("Save Data"));
        if (reply == answer::Yes)
            requestSave();
    }
    emit customerShowRequested();
    DisableCmdButtons();
}

void LoadCalc::saveJobExplained()
{
    showMessage(QStringLiteral("When you have new data or changes to save,\r"
                               "the SAVE JOB button will turn yellow."),
                Buttons::OK, QStringLiteral("Save Data"));
}

void LoadCalc::toggleNotes()
{
    QWidget *notes = m_ui.PixNotes;
    if (!notes->isHidden()) {
        notes->hide();
        return;
    }
    notes->move(twips(2310), twips(1020));
    notes->show();
    notes->raise();
}

} // namespace hk::loadsheet
