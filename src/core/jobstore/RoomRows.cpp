/*
 * Turns room slots into what the room table stores and checks that it fits. columnMembers ties
 * each column after RRnum to the stored member of the same name. That table drives the
 * substitutes, the fit checks, the stored lengths and the row values, so all of them follow
 * roomColumns() order. StoredRows makes all 30 rows from a typed job in one pass, before anything
 * is written.
 */
#include "jobstore/RoomRows.h"

#include "jobstore/RoomTexts.h"

#include "model/RoomValues.h"

#include <cstring>
#include <limits>

namespace hk::jobstore {

namespace {

using Member = QString RoomRecord::*;

// The member each column after RRnum takes its value from, in column order.
const std::array<Member, RoomColumnCount> &columnMembers()
{
    // Built on first use. Only stored members match, so ROOMRETURNCFM never takes the ROOMCFM
    // column. Entry 0 (RRnum) stays a null member pointer, and no caller reads it.
    static const std::array<Member, RoomColumnCount> members = [] {
        std::array<Member, RoomColumnCount> table{};
        for (int c = 1; c < RoomColumnCount; ++c) {
            const char *name = roomColumns()[static_cast<size_t>(c)].name;
            for (const auto &info : RoomRecord::members())
                if (info.stored && std::strcmp(info.name, name) == 0)
                    table[static_cast<size_t>(c)] = info.member;
        }
        return table;
    }();
    return members;
}

// Members whose empty value is stored as "na" rather than "0".
bool isNamedSubstitute(Member m)
{
    return m == &RoomRecord::S || m == &RoomRecord::ROOMNOTE || m == &RoomRecord::DUCTNOTE;
}

bool isChoiceText(Member m)
{
    return m == &RoomRecord::DefaultFloor || m == &RoomRecord::DefaultRoof
        || m == &RoomRecord::DefaultOutsideTemp;
}

// The three choice columns and the name get fixed wording; other columns use the caption the
// windows show.
QString whatIsTooLong(const OversizeValue &value)
{
    if (value.column == QLatin1String("S"))
        return QStringLiteral("The room name");
    if (value.column == QLatin1String("DefaultFloor"))
        return QStringLiteral("The below-floor choice");
    if (value.column == QLatin1String("DefaultRoof"))
        return QStringLiteral("The above-ceiling choice");
    if (value.column == QLatin1String("DefaultOutsideTemp"))
        return QStringLiteral("The walls choice");
    // The box's caption as the windows show it; a member no box shows keeps its column's name.
    const QString caption = model::roomValueCaption(value.column);
    return caption.isEmpty() ? QStringLiteral("The value ") + value.column : QStringLiteral("The ") + caption;
}

} // namespace

void applyStoredSubstitutes(RoomRecord &room)
{
    // The name and HCFM come first: the choice texts and DUCTCFM follow from them.
    for (int c = 1; c < RoomColumnCount; ++c) {
        const Member m = columnMembers()[static_cast<size_t>(c)];
        QString &value = room.*m;
        // Choice texts and DUCTCFM are skipped here and settled after the loop. An empty HCFM has
        // by then become "0", so an empty DUCTCFM then also becomes "0".
        if (!value.isEmpty() || isChoiceText(m) || m == &RoomRecord::DUCTCFM)
            continue;
        value = isNamedSubstitute(m) ? QStringLiteral("na") : QStringLiteral("0");
    }
    if (room.DUCTCFM.isEmpty())
        room.DUCTCFM = room.HCFM;
    // A room whose empty name became "na" in the loop also gets "na" for all three choice texts.
    if (room.S == QLatin1String("na"))
        room.DefaultFloor = room.DefaultRoof = room.DefaultOutsideTemp = QStringLiteral("na");
}

QList<OversizeValue> oversizeValues(const model::Job &job)
{
    return oversizeValues(roomRecordsOf(job));
}

QList<OversizeValue> oversizeValues(const RoomList &rooms)
{
    QList<OversizeValue> found;
    // Only Text columns have a limit; Memo notes and the integer RRnum are never reported. For
    // example, in slot 3, an 'A' of 25 characters in a column of size 21 gives {3, "A", 21, 25}.
    for (int slot = 1; slot <= StoredRoomSlots; ++slot) {
        for (int c = 1; c < RoomColumnCount; ++c) {
            const RoomColumn &column = roomColumns()[static_cast<size_t>(c)];
            if (column.type != FieldType::Text)
                continue;
            const QString &value = rooms[slot].*columnMembers()[static_cast<size_t>(c)];
            if (value.size() > column.size)
                found.push_back({slot, QString::fromLatin1(column.name), column.size,
                                 static_cast<int>(value.size())});
        }
    }
    return found;
}

QString oversizeMessage(const OversizeValue &value)
{
    // For example, with a room name of 40 characters in slot 3 and a size of 30, the message reads
    // "The room name of room 3 has 40 characters; at most 30 fit."
    return whatIsTooLong(value) + QStringLiteral(" of room %1 has %2 characters; at most %3 fit.")
                                      .arg(value.slot)
                                      .arg(value.length)
                                      .arg(value.size);
}

// Returns 0 for Memo columns and for members with no column (ROOMRETURNCFM and the reserved
// members), because no Text column maps to them.
int storedLength(QString RoomRecord::*member)
{
    for (int c = 1; c < RoomColumnCount; ++c) {
        const RoomColumn &column = roomColumns()[static_cast<size_t>(c)];
        if (column.type == FieldType::Text && columnMembers()[static_cast<size_t>(c)] == member)
            return column.size;
    }
    return 0;
}

int storedLength(QLatin1StringView columnName)
{
    for (const RoomColumn &column : roomColumns())
        if (column.type == FieldType::Text && columnName == QLatin1StringView(column.name))
            return column.size;
    return 0;
}

// The slot number goes first as an integer, matching RRnum, then one text per column in schema
// order.
QList<FieldValue> roomRowValues(const RoomRecord &room, int slot)
{
    QList<FieldValue> values;
    values.reserve(RoomColumnCount);
    values.push_back(FieldValue(slot));
    for (int c = 1; c < RoomColumnCount; ++c)
        values.push_back(FieldValue(room.*columnMembers()[static_cast<size_t>(c)]));
    return values;
}

StoredRows::StoredRows(const model::Job &job)
{
    // The most characters each column keeps; a column kept whole (a note) takes any text.
    static const std::array<qsizetype, RoomColumnCount> fits = [] {
        std::array<qsizetype, RoomColumnCount> sizes{};
        for (int c = 0; c < RoomColumnCount; ++c) {
            const RoomColumn &column = roomColumns()[static_cast<size_t>(c)];
            sizes[static_cast<size_t>(c)] = column.type == FieldType::Text ? column.size : std::numeric_limits<qsizetype>::max();
        }
        return sizes;
    }();
    // The structure totals and other texts that all rooms share are worked out once, not once per
    // slot.
    const SharedRowTexts shared = sharedRowTexts(job);
    m_totals = shared.totals;
    m_keptReturns = keptReturns(job.returns, shared);
    m_texts.reserve(StoredRoomSlots * (RoomColumnCount - 1), 16 * 1024);
    // One RowTexts buffer is reused for every slot, and storedRowTexts fills it anew each time.
    RowTexts texts;
    for (int slot = 1; slot <= StoredRoomSlots; ++slot) {
        const model::Room &room = job.room(slot);
        storedRowTexts(room, shared, texts);
        for (size_t c = 1; c < RoomColumnCount; ++c) {
            const QString &text = texts[c];
            if (text.size() > fits[c])
                m_oversize.push_back({slot, QString::fromLatin1(roomColumns()[c].name), static_cast<int>(fits[c]),
                                      static_cast<int>(text.size())});
            // Oversize texts are added as well, so text(slot, column) can always find column c of
            // slot s at (s-1)*(RoomColumnCount-1)+c-1.
            m_texts.add(text);
        }
        // m_kept is indexed from 0, so slot 1 lands in m_kept[0].
        keptRoom(room, texts, m_kept[static_cast<size_t>(slot - 1)]);
    }
}

// Copies, so the StoredRows object can still be used afterwards.
void StoredRows::keepIn(model::Job &job) const &
{
    job.rooms = m_kept;
    job.returns = m_keptReturns;
}

// Moves out of a temporary StoredRows, which leaves its rooms and returns unspecified.
void StoredRows::keepIn(model::Job &job) &&
{
    job.rooms = std::move(m_kept);
    job.returns = std::move(m_keptReturns);
}

} // namespace hk::jobstore
