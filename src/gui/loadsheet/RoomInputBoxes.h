#pragma once
// The load worksheet's 21 room boxes as one part: their typing limits, prompts and number checks,
// the room they show, and what is typed in them: what they hold the room does not is the
// worksheet's until a calculation takes it into the room.

#include "model/RoomValues.h"

#include <QList>
#include <QObject>
#include <QString>
#include <span>

class QLabel;
class QLineEdit;

namespace hk::loadsheet {

class RoomInputBoxes : public QObject {
    Q_OBJECT
public:
    // Takes the room boxes of the built worksheet (`boxes`, in the order of
    // model::roomInputValues()); the prompt line shows the prompt of the box with the focus. The
    // boxes keep the tab order of the table.
    RoomInputBoxes(std::span<QLineEdit *const> boxes, QLabel *promptLine, QObject *parent);

    // The last box in tab order.
    QLineEdit *last() const { return m_boxes.back(); }
    // The room's name and size, which a calculation needs, in that order.
    QList<QLineEdit *> required() const { return m_required; }
    bool requiredFilled() const;

    // What the boxes hold, as typed.
    model::RoomInputTexts texts() const;
    // The room's name and inputs shown, each whole: the name of an emptied slot ("na") as none, a
    // number that reads 0 as an empty box. A box that shows its value already is left as it is.
    void show(const model::Room &room);
    void clear();
    // Whether the boxes hold the room's name and inputs, each as the room keeps it or as the boxes
    // show it: nothing typed that the room does not have. `numbers` looks at the 20 numbers alone.
    bool hold(const model::Room &room) const;
    bool holdNumbers(const model::Room &room) const;

signals:
    // The user changed a box's text (typing, pasting, deleting): the room typed so far may now be
    // calculable. A key that leaves the text as it was (Enter, an arrow, a key the box refuses)
    // changes nothing of the room.
    void edited();

private:
    QList<QLineEdit *> m_boxes; // in the order of model::roomInputValues()
    QList<QLineEdit *> m_required;
};

} // namespace hk::loadsheet
