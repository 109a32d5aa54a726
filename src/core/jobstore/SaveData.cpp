/*
 * Writes the open job to the job database through saveJob, then brings the document in line with
 * what was stored. SaveData chooses the parts to write and passes the document's stored version so
 * saveJob can report a conflict. A refusal or failure becomes notices through tell. A conflict
 * comes back untold, for the window to ask with conflictQuestion and save again with
 * conflictAnswer's answer. After a write, a job saved as new is read back through tookSavedJob;
 * otherwise the document takes the header, stored version and rooms sent. Only then is the save
 * told, marked and emitted.
 */
#include "jobstore/SaveData.h"

#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobFile.h"
#include "jobstore/JobSaves.h"
#include "platform/files/AppError.h"
#include "shared/NumberText.h"

#include <QDate>

namespace hk::jobstore {

namespace {

const QString SaveDataTitle = QStringLiteral("Save Data");
const QString SaveJobTitle = QStringLiteral("Save Job");
const QString NotSavedText = QStringLiteral("The job has not been saved.");
constexpr int ReasonsShown = 8;

// Lists at most ReasonsShown reasons, one per line, then a count of the rest and the not-saved
// line, all joined by carriage returns; for example 11 reasons give the first 8, "... and 3 more."
// and NotSavedText.
void tellRefusal(const QStringList &reasons, const Tell &tell)
{
    QStringList lines = reasons.mid(0, ReasonsShown);
    if (reasons.size() > ReasonsShown)
        lines << QStringLiteral("... and %1 more.").arg(reasons.size() - ReasonsShown);
    lines << NotSavedText;
    tell({lines.join(QLatin1Char('\r')), SaveDataTitle});
}

// Two notices in turn: the error with its number under the Save Data title, then NotSavedText
// under the Save Job title.
void tellFailure(const AppError &error, const Tell &tell)
{
    tell({QStringLiteral("Error saving data: ") + num::errorNumberText(error), SaveDataTitle});
    tell({NotSavedText, SaveJobTitle});
}

// The order is what conflictAnswer reads: index 0 is SaveAsNew, 1 is Overwrite, and Cancel last
// gives no answer.
const QStringList ConflictButtons = {QStringLiteral("Save as New Job"), QStringLiteral("Overwrite"),
                                     QStringLiteral("Cancel")};

// A job saved as a new one is another job: read back whole as any stored job is opened, on the
// room the user was on. False when it cannot be read: the job as saved stays.
bool tookSavedJob(model::JobDocument &document, const SavePlace &place, int jobNumber, const Tell &tell)
{
    std::optional<JobRead> read;
    // Any AppError from the read-back is dropped: read stays empty and false is returned, so
    // SaveData loads the job it sent instead.
    try {
        read = readJob(place.jobDatabase, jobNumber, std::nullopt, place.uFactorDefaults);
    } catch (const AppError &) {
    }
    if (!read)
        return false;
    for (const Notice &notice : read->told)
        tell(notice);
    // The current room is read before replaceJob and set again after it, so the user stays on the
    // room shown.
    const int room = document.currentRoom();
    document.replaceJob(std::move(read->job), model::JobStatus::Existing, std::move(read->version));
    document.setCurrentRoom(room);
    return true;
}

} // namespace

SaveQuestion conflictQuestion(const SaveConflict &conflict)
{
    const QString name = conflict.customerName.trimmed();
    const QString number = QString::number(conflict.jobNumber);
    // "Job 12" without a customer name, else "Job 12 (name)", with the name trimmed of surrounding
    // spaces.
    const QString job = name.isEmpty() ? QStringLiteral("Job %1").arg(number) : QStringLiteral("Job %1 (%2)").arg(number, name);
    QString text;
    if (conflict.kind == SaveConflict::Kind::Changed)
        text = job + QStringLiteral(" was changed on another program or computer since you opened or last saved it.\r"
                                    "Save as New Job keeps both: yours is saved under the next job number.\r"
                                    "Overwrite replaces the other computer's changes with yours.\r");
    else
        text = job + QStringLiteral(" was deleted on another program or computer since you opened or last saved it.\r"
                                    "Save as New Job saves yours under the next job number.\r"
                                    "Overwrite saves it again as job ")
               + number + QStringLiteral(".\r");
    text += QStringLiteral("Cancel saves nothing and leaves you in the job.");
    return {text, SaveJobTitle, ConflictButtons};
}

// Any index other than 0 or 1, Cancel included, gives nullopt: nothing is saved.
std::optional<SaveAnswer> conflictAnswer(int button)
{
    if (button == 0)
        return SaveAnswer::SaveAsNew;
    if (button == 1)
        return SaveAnswer::Overwrite;
    return std::nullopt;
}

SaveResult SaveData(model::JobDocument &document, const SavePlace &place, const SaveRequest &request, const Tell &tell)
{
    // A copy of the document's job: it is what is written and, unless read back, what is loaded
    // into the document afterwards.
    model::Job job = document.job();
    // Every save writes the job's header, conditions and rooms whole, and whatever else of it the
    // document holds unsaved, from whichever window it was asked: what it writes it marks saved.
    const model::JobParts written = model::JobPart::Header | model::JobPart::Conditions | model::JobPart::Rooms
                                    | (document.unsaved() & (model::JobPart::Bid | model::JobPart::Payback));
    SaveResult result;
    StoredVersion stored;
    try {
        // The pointer passed is null when the document holds no stored version, so saveJob has
        // nothing to check against.
        const std::optional<StoredVersion> &known = document.storedVersion();
        WrittenJob saved = saveJob(place.jobDatabase, job,
                                   {place.form, request.loadTotalShown, num::shortDate(QDate::currentDate()),
                                    known ? &*known : nullptr, request.answer, written});
        // A conflict returns with saved false and nothing told or changed; the window decides
        // whether to save again.
        if (saved.conflict) {
            result.conflict = saved.conflict;
            return result;
        }
        // inserted is true only when saveJob reports that it added the job as new.
        result = {true, saved.jobNumber, saved.mode == SaveMode::AddNew, std::nullopt};
        stored = std::move(saved.version);
    } catch (const SaveRefused &refused) {
        tellRefusal(refused.reasons(), tell);
        return result;
    } catch (const AppError &error) {
        tellFailure(explainedJobDatabaseFailure(error, place.jobDatabase), tell);
        return result;
    } catch (const std::exception &) {
        // Any other standard exception is told as a general database failure without words of its
        // own.
        tellFailure(AppError(err::DatabaseFailure, QString()), tell);
        return result;
    }

    // tookSavedJob is tried only for SaveAsNew; when it succeeds the document already holds the
    // job as stored, otherwise the written header, stored version and rooms are filled in here.
    if (!(request.answer == SaveAnswer::SaveAsNew && tookSavedJob(document, place, result.jobNumber, tell))) {
        document.setHeader(job.header, model::Change::Fill);
        document.setStoredVersion(std::move(stored));
        document.loadRooms(job.rooms, job.returns);
    }
    // Read from the document, so a job read back as new is named by the number it now holds.
    tell({QStringLiteral("Job ") + document.job().header.JobNumber + QStringLiteral(" has been saved"), SaveJobTitle});
    document.setStatus(model::JobStatus::Existing);
    // Only the parts written are marked saved; a bid or payback not held unsaved keeps its own
    // state.
    document.markSaved(written);
    // Those told of the save find the job saved: nothing it wrote is left unsaved.
    emit jobSaves().saved(result);
    return result;
}

} // namespace hk::jobstore
