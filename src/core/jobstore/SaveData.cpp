#include "jobstore/SaveData.h"

#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobSaves.h"
#include "jobstore/JobWriter.h"
#include "jobstore/RoomTableSchema.h"
#include "platform/AppError.h"
#include "shared/HourglassCursor.h"
#include "shared/NumberText.h"

#include <QDate>

namespace hk::jobstore {

namespace {

const QString SaveDataTitle = QStringLiteral("Save Data");
const QString SaveJobTitle = QStringLiteral("Save Job");
const QString NotSavedText = QStringLiteral("The job has not been saved.");
constexpr int ReasonsShown = 8;

JobToWrite jobToWrite(const model::JobDocument &document, std::optional<WindowName> form, const SaveRequest &request)
{
    const model::Job &job = document.job();
    return {job.header,  job.conditions,          job.bid,
            job.payback, document.records().Rooms, form,
            request.loadTotalShown, num::shortDate(QDate::currentDate())};
}

// Only slots 1 to 30 are stored; the slots beyond stay as they were.
void takeBack(model::JobDocument &document, const JobToWrite &job)
{
    document.setHeader(job.header, model::Change::Fill);
    for (int slot = 1; slot <= StoredRoomSlots; ++slot)
        document.records().Rooms[slot] = job.rooms[slot];
}

void tellRefusal(const QStringList &reasons, const Tell &tell)
{
    QStringList lines = reasons.mid(0, ReasonsShown);
    if (reasons.size() > ReasonsShown)
        lines << QStringLiteral("... and %1 more.").arg(reasons.size() - ReasonsShown);
    lines << NotSavedText;
    tell({lines.join(QLatin1Char('\r')), SaveDataTitle});
}

void tellFailure(const AppError &error, const Tell &tell)
{
    tell({QStringLiteral("Error saving data: ") + num::errorNumberText(error), SaveDataTitle});
    tell({NotSavedText, SaveJobTitle});
}

} // namespace

SaveResult SaveData(model::JobDocument &document, const SavePlace &place, const SaveRequest &request, const Tell &tell)
{
    JobToWrite toWrite = jobToWrite(document, place.form, request);
    SaveResult result;
    try {
        prepareRooms(toWrite);
        HourglassCursor hourglass;
        Database db = openJobDatabase(place.jobDatabase, OpenMode::Shared);
        const WrittenJob written = writeJob(db, toWrite);
        result = {true, written.jobNumber, written.mode == SaveMode::AddNew};
    } catch (const SaveRefused &refused) {
        tellRefusal(refused.reasons(), tell);
        return result;
    } catch (const AppError &error) {
        tellFailure(explainedJobDatabaseFailure(error, place.jobDatabase), tell);
        return result;
    } catch (const std::exception &) {
        tellFailure(AppError(err::DatabaseFailure, QString()), tell);
        return result;
    }

    takeBack(document, toWrite);
    tell({QStringLiteral("Job ") + document.job().header.JobNumber + QStringLiteral(" has been saved"), SaveJobTitle});
    document.setStatus(model::JobStatus::Existing);
    emit jobSaves().saved(result);
    document.markSaved();
    return result;
}

} // namespace hk::jobstore
