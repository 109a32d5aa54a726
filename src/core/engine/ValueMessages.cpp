/*
 * Builds the message texts for a room value that is not a number or cannot be calculated. The room
 * is named by its slot and trimmed name, and the value by its screen caption.
 */
#include "engine/ValueMessages.h"

#include "model/RoomValues.h"

namespace hk::engine {

QString memberCaption(const QString &memberName)
{
    // A value is named as the screen names it; only a value no box shows keeps its stored name.
    const QString caption = model::roomValueCaption(memberName);
    return caption.isEmpty() ? memberName : caption;
}

QString roomDescription(int slot, const QString &roomName)
{
    // For example, slot 3 named " Kitchen " gives: room 3 "Kitchen".
    return QStringLiteral("room %1 \"%2\"").arg(slot).arg(roomName.trimmed());
}

QString notANumberText(int slot, const QString &room, const QString &memberName, const QString &text,
                       const QString &consequence)
{
    // A blank or empty text is reported as empty rather than quoted as not a number.
    const QString problem =
        text.trimmed().isEmpty()
            ? QStringLiteral("The %1 of %2 is empty.").arg(memberCaption(memberName), roomDescription(slot, room))
            : QStringLiteral("The %1 of %2 is \"%3\", which is not a number.")
                  .arg(memberCaption(memberName), roomDescription(slot, room), text);
    // What was left undone goes on its own line, after a CR LF.
    return problem + QStringLiteral("\r\n") + consequence;
}

QString cannotCalculateText(int slot, const QString &room, const QString &memberName,
                            const QString &consequence)
{
    return QStringLiteral("The %1 of %2 cannot be calculated from the room's values.\r\n")
               .arg(memberCaption(memberName), roomDescription(slot, room)) +
           consequence;
}

} // namespace hk::engine
