#pragma once
// Messages about a wrong value of a room, in the words the worksheets use for the room's
// values, so that the user can find the value to correct.


#include <QString>

namespace hk::engine {

// The caption of a room's value followed by its name, e.g. "Room Length (A)".
QString memberCaption(const QString &memberName);

// "room 3 "Kitchen"": how messages name a room slot.
QString roomDescription(int slot, const QString &roomName);
// A value whose text is not a number: names the room, the value and the text; the second line
// says what was left undone.
QString notANumberText(int slot, const QString &roomName, const QString &memberName, const QString &text,
                       const QString &consequence);
// A result that the room's numbers cannot give (out of range, or no real value).
QString cannotCalculateText(int slot, const QString &roomName, const QString &memberName,
                            const QString &consequence);

} // namespace hk::engine
