#include "jobstore/SaveData.h"

#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobFile.h"
#include "jobstore/JobSaves.h"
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
    model::Job job = document.job();
    SaveResult result;
    try {
        HourglassCursor hourglass;
        const WrittenJob written = saveJob(place.jobDatabase, job,
                                           {place.form, request.loadTotalShown, num::shortDate(QDate::currentDate())});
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

    document.setHeader(job.header, model::Change::Fill);
    document.loadRooms(job.rooms, job.returns);
    tell({QStringLiteral("Job ") + document.job().header.JobNumber + QStringLiteral(" has been saved"), SaveJobTitle});
    document.setStatus(model::JobStatus::Existing);
    emit jobSaves().saved(result);
    document.markSaved();
    return result;
}

} // namespace hk::jobstore
