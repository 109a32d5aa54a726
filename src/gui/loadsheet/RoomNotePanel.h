#pragma once
// The load worksheet's note panel: Notes opens and closes it, Close closes it, and what the user
// writes in its box is the current room's note from the first key on.

#include "model/JobDocument.h"

#include <QObject>

class QPlainTextEdit;
class QWidget;

namespace hk::loadsheet {

class RoomNotePanel : public QObject {
    Q_OBJECT
public:
    // Takes the panel PixNotes and its buttons CmdNote and cmdCloseNote of the built worksheet
    // `client`; `note` is the note box inside the panel.
    // The note is that of the current room of `document`.
    RoomNotePanel(QWidget *client, QPlainTextEdit *note, model::JobDocument &document, QObject *parent);

private:
    void toggle();

    QWidget *m_panel;
};

} // namespace hk::loadsheet
