#pragma once
// A test's hold on the document's rooms by their records: a room read as the file would keep it
// (with the job's returns and totals), and what the test writes into that record put back into the
// document as its room when the hold ends (test::storeRoomRecord), so a test sets up and checks
// rooms by their texts.
//
// `roomsOf(document)[slot]` holds the room until the statement ends. It hands out an lvalue kept
// in the temporary `DocumentRooms`, so that reading a member (`QString name = rooms[1].S;`) copies
// it: a member of a temporary record would be moved out, and the emptied record stored back.

#include "support/DocumentRecords.h"
#include "jobstore/RoomTexts.h"
#include "model/JobDocument.h"
#include "jobstore/RoomRecord.h"

#include <deque>

namespace hk::test {

class DocumentRoom : public RoomRecord {
public:
    DocumentRoom() = default;
    DocumentRoom(model::JobDocument &document, int slot) { open(document, slot); }
    // The room of `slot` held here; a helper that returns it as an lvalue (a default argument
    // `DocumentRoom &&held = {}`) lets a test read a member without moving it out of the record.
    DocumentRoom &open(model::JobDocument &document, int slot)
    {
        RoomRecord::operator=(jobstore::slotRecordOf(document.job(), slot));
        m_document = &document;
        m_slot = slot;
        m_before = *this;
        return *this;
    }
    DocumentRoom(const DocumentRoom &) = delete;
    DocumentRoom &operator=(const DocumentRoom &) = delete;
    ~DocumentRoom()
    {
        if (!m_document)
            return;
        for (const auto &info : RoomRecord::members())
            if (this->*info.member != m_before.*info.member) {
                test::storeRoomRecord(*m_document, m_slot, *this);
                return;
            }
    }
    DocumentRoom &operator=(const RoomRecord &record)
    {
        RoomRecord::operator=(record);
        return *this;
    }
    RoomRecord &record() { return *this; }
    int slot() const { return m_slot; }

private:
    model::JobDocument *m_document = nullptr;
    int m_slot = 0;
    RoomRecord m_before;
};

// The document's 30 rooms by slot, each held until this object ends (a statement, used as
// `roomsOf(document)[slot]`); a room asked for twice is the same hold.
class DocumentRooms {
public:
    explicit DocumentRooms(model::JobDocument &document)
        : m_document(document)
    {
    }
    DocumentRooms(const DocumentRooms &) = delete;
    DocumentRooms &operator=(const DocumentRooms &) = delete;
    DocumentRoom &operator[](int slot) const
    {
        for (DocumentRoom &held : m_held)
            if (held.slot() == slot)
                return held;
        return m_held.emplace_back(m_document, slot);
    }
    operator RoomList() const { return test::roomRecords(m_document); }
    // Every slot's room, and the returns of slot 1, from the records.
    const DocumentRooms &operator=(const RoomList &records) const
    {
        test::storeRoomRecords(m_document, records);
        return *this;
    }
    void erase() const { m_document.loadRooms({}, std::nullopt); }

private:
    model::JobDocument &m_document;
    mutable std::deque<DocumentRoom> m_held;
};

inline DocumentRooms roomsOf(model::JobDocument &document)
{
    return DocumentRooms(document);
}

} // namespace hk::test
