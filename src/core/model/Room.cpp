/*
 * Gives a room's cooling load and choice texts, and keeps the forms a stored row held its numbers
 * in, by column, so a save can write them back as read. noteStoredForm and noteUnreadForm fill
 * Room::storedForms, and storedText reads it against a value's current standard text.
 * typeCoolingLoad uses all three when the BTU box is typed.
 */
#include "model/Room.h"

#include "shared/NumberText.h"

namespace hk::model {

std::optional<float> Room::coolingLoad() const
{
    if (loads)
        return loads->BTU.single();
    return typedCoolingLoad.single();
}

namespace {

// textOf gives an empty text for None and Other, so those choices fall back to the room's other
// text.
template <class Choice>
QString storedText(Choice choice, const QString &other)
{
    const QString listed = textOf(choice);
    return listed.isEmpty() ? other : listed;
}

} // namespace

QString Room::floorText() const
{
    return storedText(floor, otherChoices.floor);
}

QString Room::ceilingText() const
{
    return storedText(ceiling, otherChoices.ceiling);
}

QString Room::wallsText() const
{
    return storedText(walls, otherChoices.walls);
}

void noteStoredForm(StoredForms &forms, const QString &member, const QString &text, const QString &standard)
{
    // QHash::insert replaces any earlier form of the same member; a text equal to its standard
    // text needs no form.
    if (!text.isEmpty() && text != standard)
        forms.insert(member, StoredForm{text, standard});
}

void noteUnreadForm(StoredForms &forms, const QString &member, const QString &text)
{
    if (text.isEmpty() || text == QLatin1String("0") || member == QLatin1String("BTU"))
        return;
    forms.insert(member, StoredForm{text, QString()});
}

QString storedText(const StoredForms &forms, const QString &member, const QString &standard)
{
    if (forms.isEmpty())
        return standard;
    const auto form = forms.constFind(member);
    // Example: BTU noted as "9554.1540" for "9554.154" gives "9554.1540" while the value's
    // standard text is "9554.154"; once the value changes, or the form is unread, the standard
    // text is returned.
    return form != forms.constEnd() && !form->unread() && form->standard == standard ? form->stored : standard;
}

void typeCoolingLoad(Room &room, const QString &text)
{
    const QString btu = QStringLiteral("BTU");
    const QString loadText = room.loads ? num::singleText(room.loads->BTU.single()) : room.typedCoolingLoad.text();
    if (text != loadText)
        room.typedCoolingLoad = TypedNumber(text);
    // Nothing more to do when there are no results to change or the text is what the row already
    // keeps for BTU.
    if (!room.loads || text == storedText(room.storedForms, btu, loadText))
        return;
    room.storedForms.remove(btu);
    if (const std::optional<float> value = storedSingle(text)) {
        room.loads->BTU = *value;
        noteStoredForm(room.storedForms, btu, text, num::singleText(*value));
        return;
    }
    // The results go, their texts kept as the row would keep them beside a load that is no number.
    const RoomLoadResults results = *room.loads;
    room.loads.reset();
// For each result, its kept text is taken before its form is removed, then noted as unread;
// noteUnreadForm skips BTU, whose form is already gone.
#define HK_KEEP_RESULT_TEXT(name)                                                                  \
    {                                                                                              \
        const QString member = QStringLiteral(#name);                                              \
        const QString kept = storedText(room.storedForms, member, num::singleText(results.name.single())); \
        room.storedForms.remove(member);                                                           \
        noteUnreadForm(room.storedForms, member, kept);                                            \
    }
    HK_ROOM_RESULTS(HK_KEEP_RESULT_TEXT)
#undef HK_KEEP_RESULT_TEXT
}

} // namespace hk::model
