/*
 * Saves the open job. A JobToWrite is built from the shared state, prepared and written to
 * LPROJECTS.MDB. Only after a successful write are the prepared header and stored room slots
 * copied back, the job marked existing and listeners told. A refusal or an error leaves the state
 * as it was and returns a result with its defaults.
 */
#include "jobstore/SaveData.h"

#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobSaves.h"
#include "jobstore/JobWriter.h"
#include "jobstore/RoomTableSchema.h"
#include "platform/AppError.h"
#include "shared/AppState.h"
#include "shared/HourglassCursor.h"
#include "shared/NumberText.h"

#include <QDate>

namespace hk::jobstore {

namespace {

const QString SaveDataTitle = QStringLiteral("Save Data");
const QString SaveJobTitle = QStringLiteral("Save Job");
const QString NotSavedText = QStringLiteral("The job has not been saved.");
constexpr int ReasonsShown = 8;

JobToWrite jobFromState(const AppState &state, const SaveRequest &request)
{
    return {state.Header,  state.Conditions,  state.Bid,
            state.Payback, state.Rooms,       state.CurrentForm,
            request.loadTotalShown, num::shortDate(QDate::currentDate())};
}

// Only slots 1 to 30 are stored; the slots beyond stay as they were.
void takeBack(AppState &state, const JobToWrite &job)
{
    state.Header = job.header;
    for (int slot = 1; slot <= StoredRoomSlots; ++slot)
        state.Rooms[slot] = job.rooms[slot];
}

void tellRefusal(const QStringList &reasons, const Tell &tell)
{
    // Refusal reasons are capped: with 10 reasons the first 8 are shown, then "... and 2 more.",
    // then the not-saved line, all joined by carriage returns.
    QStringList lines = reasons.mid(0, ReasonsShown);
    if (reasons.size() > ReasonsShown)
        lines << QStringLiteral("... and %1 more.").arg(reasons.size() - ReasonsShown);
    lines << NotSavedText;
    tell({lines.join(QLatin1Char('\r')), SaveDataTitle});
}

void tellFailure(int errorNumber, const Tell &tell)
{
    tell({QStringLiteral("Error saving data: ") + num::errorNumberText(errorNumber), SaveDataTitle});
    tell({NotSavedText, SaveJobTitle});
}

} // namespace

SaveResult SaveData(const SaveRequest &request, const Tell &tell)
{
    AppState &state = appState();
    JobToWrite job = jobFromState(state, request);
    SaveResult result;
    try {
        prepareRooms(job);
        // The hourglass lives only inside the try, so it is gone before any message is shown.
        HourglassCursor hourglass;
        Database db = openJobDatabase(state.dataFile(QStringLiteral("LPROJECTS.MDB")), OpenMode::Shared);
        const WrittenJob written = writeJob(db, job);
        result = {true, written.jobNumber, written.mode == SaveMode::AddNew};
    } catch (const SaveRefused &refused) {
        tellRefusal(refused.reasons(), tell);
        return result;
    } catch (const AppError &error) {
        tellFailure(error.number(), tell);
        return result;
    } catch (const std::exception &) {
        tellFailure(err::DatabaseFailure, tell);
        return result;
    }

    // prepareRooms and writeJob worked on the copy, so the header and slots they settled are taken
    // back only now.
    takeBack(state, job);
    tell({QStringLiteral("Job ") + state.Header.JobNumber + QStringLiteral(" has been saved"), SaveJobTitle});
    state.JobStatus = QStringLiteral("EXISTING");
    emit jobSaves().saved(result);
    state.CustomerChanged.clear();
    return result;
}

} // namespace hk::jobstore
