/*
 * Keeps the open job, tracks its unsaved parts and signals each change. Every setter goes through
 * replaced(), so an equal value neither signals nor marks anything. changed() then marks the part
 * unsaved unless the change was a fill. Holds, counted so they can nest, keep back the room,
 * returns and current-room signals until the last hold ends.
 */
#include "model/JobDocument.h"

#include <stdexcept>
#include <utility>

namespace hk::model {

namespace {

// Puts the value in place of the one held; false when they are the same.
template <class Part>
bool replaced(Part &held, const Part &value)
{
    // Returning false lets each setter stop before it emits anything or marks anything unsaved.
    if (value == held)
        return false;
    held = value;
    return true;
}

} // namespace

JobDocument::JobDocument(QObject *parent)
    : QObject(parent)
{
}

void JobDocument::replaceJob(Job job, JobStatus status, std::optional<StoredVersion> version)
{
    m_job = std::move(job);
    m_headerKept = m_job.header;
    m_storedVersion = std::move(version);
    m_status = status;
    m_currentRoom = 1;
    // isUnsaved is read before m_unsaved is cleared, so unsavedChanged fires only when the job
    // before had something unsaved.
    const bool wasUnsaved = isUnsaved();
    m_unsaved = {};
    // Raising the count, with m_declined reset, ends any No given for the job before.
    ++m_editCount;
    m_declined.reset();
    // A job replaced says so whole, at once: nothing held of the one before is left to say.
    m_currentRoomHeld = m_currentRoom;
    m_roomsHeld = 0;
    m_returnsHeld = false;
    // Its views show the whole job, its current room among it, on this one signal.
    emit jobReplaced();
    if (wasUnsaved)
        emit unsavedChanged(m_unsaved);
}

void JobDocument::setCurrentRoom(int number)
{
    if (number < 1 || number > Job::MaxRooms)
        throw std::out_of_range("room number outside 1 to 30");
    if (number == currentRoom())
        return;
    m_currentRoom = number;
    // During a hold, release compares the room with the one the hold began on, so moving away and
    // back emits nothing.
    if (!m_holds)
        emit currentRoomChanged(number);
}

JobDocument::Hold::Hold(JobDocument &document)
    : m_document(document)
{
    // Only the outermost hold records the starting room; nested holds just count.
    if (m_document.m_holds++ == 0)
        m_document.m_currentRoomHeld = m_document.m_currentRoom;
}

JobDocument::Hold::~Hold()
{
    if (--m_document.m_holds == 0)
        m_document.release();
}

void JobDocument::release()
{
    if (m_currentRoom != m_currentRoomHeld)
        emit currentRoomChanged(m_currentRoom);
    const std::uint32_t rooms = std::exchange(m_roomsHeld, 0);
    // std::exchange clears the held bits before emitting, so a slot that changes a room during the
    // signals starts afresh. For example, bits 0b101 emit roomChanged(1) and then roomChanged(3).
    for (int number = 1; number <= Job::MaxRooms; ++number)
        if (rooms & (std::uint32_t(1) << (number - 1)))
            emit roomChanged(number);
    if (std::exchange(m_returnsHeld, false))
        emit returnsChanged();
}

void JobDocument::roomSaysChanged(int number)
{
    // Room 30 uses bit 29, which fits within the 32-bit mask.
    if (m_holds)
        m_roomsHeld |= std::uint32_t(1) << (number - 1);
    else
        emit roomChanged(number);
}

void JobDocument::returnsSayChanged()
{
    if (m_holds)
        m_returnsHeld = true;
    else
        emit returnsChanged();
}

void JobDocument::setHeader(const JobHeader &header, Change change)
{
    if (!replaced(m_job.header, header))
        return;
    emit headerChanged();
    // An edit back to the kept header clears the header's unsaved flag instead of setting it.
    if (change == Change::Edit && header == m_headerKept) {
        markSaved(JobPart::Header);
        return;
    }
    changed(JobPart::Header, change);
    // After a fill that leaves the header not unsaved, the filled header becomes the kept one, so
    // typing back to it counts as saved.
    if (!m_unsaved.testFlag(JobPart::Header))
        m_headerKept = header;
}

void JobDocument::setConditions(const JobConditions &conditions, Change change)
{
    if (!replaced(m_job.conditions, conditions))
        return;
    emit conditionsChanged();
    changed(JobPart::Conditions, change);
}

void JobDocument::setBid(const JobBid &bid, Change change)
{
    if (!replaced(m_job.bid, bid))
        return;
    emit bidChanged();
    changed(JobPart::Bid, change);
}

void JobDocument::setPayback(const JobPayback &payback, Change change)
{
    if (!replaced(m_job.payback, payback))
        return;
    emit paybackChanged();
    changed(JobPart::Payback, change);
}

void JobDocument::setQuality(ConstructionQuality quality)
{
    if (replaced(m_job.quality, quality))
        emit qualityChanged();
}

void JobDocument::setRoom(int number, const Room &room, Change change)
{
    if (!replaced(m_job.room(number), room))
        return;
    roomSaysChanged(number);
    changed(JobPart::Rooms, change);
}

void JobDocument::setRoomLoads(int number, const std::optional<RoomLoadResults> &loads, Change change)
{
    if (!replaced(m_job.room(number).loads, loads))
        return;
    roomSaysChanged(number);
    changed(JobPart::Rooms, change);
}

void JobDocument::setRoomDucts(int number, const std::optional<RoomDuctSizing> &ducts, Change change)
{
    if (!replaced(m_job.room(number).ducts, ducts))
        return;
    roomSaysChanged(number);
    changed(JobPart::Rooms, change);
}

void JobDocument::setReturns(const std::optional<ReturnSizing> &returns, Change change)
{
    if (!replaced(m_job.returns, returns))
        return;
    returnsSayChanged();
    changed(JobPart::Rooms, change);
}

void JobDocument::loadRooms(const std::array<Room, Job::MaxRooms> &rooms, const std::optional<ReturnSizing> &returns)
{
    // Each room is compared and only those that differ signal, but changed() is never called, so
    // nothing becomes unsaved.
    for (int number = 1; number <= Job::MaxRooms; ++number)
        if (replaced(m_job.room(number), rooms[static_cast<size_t>(number - 1)]))
            roomSaysChanged(number);
    if (replaced(m_job.returns, returns))
        returnsSayChanged();
}

void JobDocument::markSaved()
{
    m_headerKept = m_job.header;
    if (!isUnsaved())
        return;
    ++m_editCount;
    m_unsaved = {};
    emit unsavedChanged(m_unsaved);
}

void JobDocument::markUnsaved(JobParts parts)
{
    // When parts adds nothing to the unsaved set, the count does not rise and no signal is sent.
    if ((m_unsaved | parts) == m_unsaved)
        return;
    ++m_editCount;
    m_unsaved |= parts;
    emit unsavedChanged(m_unsaved);
}

void JobDocument::markSaved(JobParts parts)
{
    if (parts.testFlag(JobPart::Header))
        m_headerKept = m_job.header;
    if (!(m_unsaved & parts))
        return;
    ++m_editCount;
    m_unsaved &= ~parts;
    emit unsavedChanged(m_unsaved);
}

void JobDocument::setStatus(JobStatus status)
{
    if (replaced(m_status, status))
        emit statusChanged(status);
}

void JobDocument::declineSaving(const QStringList &typing)
{
    m_declined = Declined{m_editCount, typing};
}

bool JobDocument::savingDeclined(const QStringList &typing) const
{
    // A No holds only while neither the edit count nor the window's typing has changed since it
    // was given.
    return m_declined && m_declined->editCount == m_editCount && m_declined->typing == typing;
}

void JobDocument::changed(JobPart part, Change change)
{
    // A fill returns before the count rises, so it leaves a No in force.
    if (change == Change::Fill)
        return;
    // Edited again, a part already unsaved is another unsaved state all the same.
    ++m_editCount;
    if (m_unsaved.testFlag(part))
        return;
    m_unsaved |= part;
    emit unsavedChanged(m_unsaved);
}

} // namespace hk::model
