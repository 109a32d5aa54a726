#pragma once
// The open job as one document: the job, the room being worked on, and which parts of the job
// have changed since it was opened or saved. Views read it and edit through it; each edit says
// what it changed by a signal. The program has one, which the window catalogue gives to the
// windows that show or edit the open job.
//
// The job is kept typed, in `job()`: its header, bid, payback, conditions and construction quality,
// its rooms and returns, each edited through the setters below.

#include "model/Job.h"
#include "shared/StoredVersion.h"

#include <QFlags>
#include <QObject>
#include <QStringList>
#include <cstdint>
#include <optional>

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

// The parts the worksheets edit: every part but the customer window's header.
inline constexpr JobParts WorksheetParts = JobPart::Conditions | JobPart::Rooms | JobPart::Bid | JobPart::Payback;

// How a part came to change. An edit (typed, chosen or worked out in the windows) leaves the part
// unsaved; a fill (the part as the job database keeps it, a new job's defaults, what the program
// puts in place as it shows the job) leaves what is unsaved as it was.
enum class Change { Edit, Fill };

// Where the open job stands with the job database.
enum class JobStatus {
    None,     // worked on since it was new: its defaults are applied
    New,      // new: the worksheet it is opened in applies its defaults first
    Existing, // read from the job database or saved into it
};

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

    // Another job in place of this one, whole: a stored job opened or saved as a new one, a new
    // job, or the empty new job a job is dropped for. Room 1 current, nothing unsaved, the status
    // and stored version it comes with; one jobReplaced says so, the current room with it.
    void replaceJob(Job job, JobStatus status = JobStatus::None, std::optional<StoredVersion> version = std::nullopt);
    // A room number outside 1 to 30 is a programming error (std::out_of_range); nothing changes.
    void setCurrentRoom(int number);

    // Edits: each part in place of the one held. An edit that leaves a part as it was changes
    // nothing and says nothing. A header typed back to the one the job came or was last saved
    // with leaves nothing of it unsaved: nothing would be lost.
    void setHeader(const JobHeader &header, Change change = Change::Edit);
    void setConditions(const JobConditions &conditions, Change change = Change::Edit);
    void setBid(const JobBid &bid, Change change = Change::Edit);
    void setPayback(const JobPayback &payback, Change change = Change::Edit);
    // The quality a new job's defaults are read for; never saved, so never unsaved.
    void setQuality(ConstructionQuality quality);
    // A room, its results or sizes, or the job's returns: the rooms part, an edit or a fill as the
    // other parts are.
    void setRoom(int number, const Room &room, Change change = Change::Edit);
    // A room's results or sizes alone, the rest of the room as it is: what setRoom does with the
    // room so changed, comparing and copying that part alone.
    void setRoomLoads(int number, const std::optional<RoomLoadResults> &loads, Change change = Change::Edit);
    void setRoomDucts(int number, const std::optional<RoomDuctSizing> &ducts, Change change = Change::Edit);
    void setReturns(const std::optional<ReturnSizing> &returns, Change change = Change::Edit);
    // While a hold lasts (nested ones too), the rooms, the returns and the current room say what
    // changed only when it ends, each once: the current room when it is another than when the hold
    // began, then each room changed, then the returns. A command that works through every room is
    // shown as it leaves the job, not room by room; every other signal comes at once.
    class Hold {
    public:
        explicit Hold(JobDocument &document);
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        JobDocument &m_document;
    };
    // The rooms and returns of a job as it was read, or none (emptied): each room that differs says
    // so, but nothing of them is unsaved.
    void loadRooms(const std::array<Room, Job::MaxRooms> &rooms, const std::optional<ReturnSizing> &returns);

    // The job was written whole: nothing is unsaved.
    void markSaved();
    // Parts worked on in a way no setter records (a cost table calculated from values that become
    // the job's at its save), or taken as they are now.
    void markUnsaved(JobParts parts);
    void markSaved(JobParts parts);

    // The user's No to saving the job as it stands, with `typing`, what the window that asked
    // holds of it that the job does not have (its boxes as typed; none for the job alone): the
    // way out goes on without saving, and nothing on it asks again about the same unsaved state.
    // An edit of the job after it, other typing, a save or another job in its place asks again.
    void declineSaving(const QStringList &typing = {});
    bool savingDeclined(const QStringList &typing = {}) const;
    // The way out that No was given on has ended with the user at work on the job again (a
    // worksheet opened for it), or the program is ending: the next way out asks again.
    void askAgain() { m_declined.reset(); }

    JobStatus status() const { return m_status; }
    void setStatus(JobStatus status);

    // The stored job as this program read or last saved it, which a save of the job of that
    // number checks the file against; none before the job was read or saved. Never unsaved.
    const std::optional<StoredVersion> &storedVersion() const { return m_storedVersion; }
    void setStoredVersion(std::optional<StoredVersion> version) { m_storedVersion = std::move(version); }

signals:
    void jobReplaced();
    void currentRoomChanged(int number);
    void headerChanged();
    void conditionsChanged();
    void bidChanged();
    void paybackChanged();
    void qualityChanged();
    void roomChanged(int number);
    void returnsChanged();
    // Whenever the set of unsaved parts changes.
    void unsavedChanged(hk::model::JobParts parts);
    void statusChanged(hk::model::JobStatus status);

private:
    void changed(JobPart part, Change change = Change::Edit);
    void roomSaysChanged(int number);
    void returnsSayChanged();
    void release();

    Job m_job;
    int m_currentRoom = 1;
    JobParts m_unsaved;
    JobStatus m_status = JobStatus::None;
    std::optional<StoredVersion> m_storedVersion;
    // The header as the job came, was last saved or filled with nothing of it unsaved.
    JobHeader m_headerKept;
    // Raised by every edit and every change of the unsaved parts: the unsaved state a No was
    // given for is the one while it stays the same.
    std::uint64_t m_editCount = 0;
    struct Declined {
        std::uint64_t editCount;
        QStringList typing;
    };
    std::optional<Declined> m_declined;
    // What a hold keeps back: how many holds last, the current room as they began, the rooms
    // changed (bit n-1 for room n) and whether the returns did.
    int m_holds = 0;
    int m_currentRoomHeld = 1;
    std::uint32_t m_roomsHeld = 0;
    bool m_returnsHeld = false;
};

} // namespace hk::model
