#pragma once
// The open job as one document: the job, the room being worked on, and which parts of the job
// have changed since it was opened or saved. Views read it and edit through it; each edit says
// what it changed by a signal.

#include "model/Job.h"

#include <QFlags>
#include <QObject>

namespace hk::model {

// The parts of a job an edit changes, and that a save writes.
enum class JobPart : unsigned {
    Header = 0x1,     // the customer and job header
    Conditions = 0x2, // the design conditions and operating-cost values
    Rooms = 0x4,      // a room's inputs, choices, results or sizes, or the job's returns
    Bid = 0x8,
    Payback = 0x10,
};
Q_DECLARE_FLAGS(JobParts, JobPart)
Q_DECLARE_OPERATORS_FOR_FLAGS(JobParts)

class JobDocument : public QObject {
    Q_OBJECT
public:
    explicit JobDocument(QObject *parent = nullptr);

    const Job &job() const { return m_job; }
    // The room being worked on, 1 to 30.
    int currentRoom() const { return m_currentRoom; }
    const Room &room(int number) const { return m_job.room(number); }

    // What changed since the job was opened or last saved; none for a job as it was read.
    JobParts unsaved() const { return m_unsaved; }
    bool isUnsaved() const { return m_unsaved != JobParts(); }

    // Another job in place of this one (opened, or a new job): room 1 current, nothing unsaved.
    void replaceJob(Job job);
    // A room number outside 1 to 30 is a programming error (std::out_of_range); nothing changes.
    void setCurrentRoom(int number);

    // Edits: each part in place of the one held. An edit that leaves a part as it was changes
    // nothing and says nothing.
    void setHeader(const JobHeader &header);
    void setConditions(const JobConditions &conditions);
    void setBid(const JobBid &bid);
    void setPayback(const JobPayback &payback);
    void setRoom(int number, const Room &room);
    void setReturns(const std::optional<ReturnSizing> &returns);

    // The job was written whole: nothing is unsaved.
    void markSaved();

signals:
    void jobReplaced();
    void currentRoomChanged(int number);
    void headerChanged();
    void conditionsChanged();
    void bidChanged();
    void paybackChanged();
    void roomChanged(int number);
    void returnsChanged();
    // Whenever the set of unsaved parts changes.
    void unsavedChanged(hk::model::JobParts parts);

private:
    void changed(JobPart part);

    Job m_job;
    int m_currentRoom = 1;
    JobParts m_unsaved;
};

} // namespace hk::model
