#pragma once
// A test's hold on the document's rooms by their records: a room read as the file would keep it
// (with the job's returns and totals),
// and what the test writes into that record put back into the document as its room when the
// statement ends (engine::storeRoomRecord), so a test sets up and checks rooms by their texts.

#include "engine/RoomRecords.h"
#include "jobstore/RoomTexts.h"
#include "model/JobDocument.h"
#include "shared/RoomRecord.h"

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
                engine::storeRoomRecord(*m_document, m_slot, *this);
                return;
            }
    }
    DocumentRoom &operator=(const RoomRecord &record)
    {
        RoomRecord::operator=(record);
        return *this;
    }
    RoomRecord &record() { return *this; }

private:
    model::JobDocument *m_document = nullptr;
    int m_slot = 0;
    RoomRecord m_before;
};

// The document's 30 rooms by slot.
class DocumentRooms {
public:
    explicit DocumentRooms(model::JobDocument &document)
        : m_document(document)
    {
    }
    DocumentRoom operator[](int slot) const { return {m_document, slot}; }
    operator RoomList() const { return engine::roomRecords(m_document); }
    // Every slot's room, and the returns of slot 1, from the records.
    DocumentRooms &operator=(const RoomList &records)
    {
        engine::storeRoomRecords(m_document, records);
        return *this;
    }
    void erase() { m_document.clearRooms(); }

private:
    model::JobDocument &m_document;
};

inline DocumentRooms roomsOf(model::JobDocument &document)
{
    return DocumentRooms(document);
}

} // namespace hk::test
