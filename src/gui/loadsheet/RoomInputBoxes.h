#pragma once
// The load worksheet's 21 room boxes as one part: their typing limits, prompts and number checks,
// the edits that mark the room changed, and what they tell of the room typed in them.

#include "model/JobDocument.h"

#include <QList>
#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace hk::loadsheet {

struct ViewFields;

class RoomInputBoxes : public QObject {
    Q_OBJECT
public:
    // Takes the boxes of the built worksheet `client` in the order of roomInputs(); the prompt
    // line shows the prompt of the box with the focus. The boxes keep the tab order of the table.
    // A number typed marks the current room of `document` changed.
    RoomInputBoxes(QWidget *client, const ViewFields &fields, QLabel *promptLine, model::JobDocument &document,
                   QObject *parent);

    // The last box in tab order.
    QLineEdit *last() const { return m_boxes.back(); }
    // The room's name and size, which a calculation needs, in that order.
    QList<QLineEdit *> required() const { return m_required; }
    bool requiredFilled() const;
    // Whether any box holds more than blanks.
    bool anyTyped() const;

signals:
    // The user changed a box's text (typing, pasting, deleting): the room typed so far may now be
    // calculable. A key that leaves the text as it was (Enter, an arrow, a key the box refuses)
    // changes nothing of the room.
    void edited();

private:
    QList<QLineEdit *> m_boxes; // in the order of roomInputs()
    QList<QLineEdit *> m_required;
};

} // namespace hk::loadsheet
