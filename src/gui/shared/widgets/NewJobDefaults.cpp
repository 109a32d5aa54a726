/*
 * Applies a new job's defaults from the design-data file; when that fails, it forgets the file's
 * start check, offers a rebuild, and tries once more.
 */
#include "shared/widgets/NewJobDefaults.h"

#include "engine/JobDefaults.h"
#include "platform/program/CheckedFiles.h"
#include "settings/DesignData.h"
#include "shared/AppState.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/ProgramDataRebuild.h"

namespace hk {

namespace {

bool applyAndTell(model::JobDocument &document, const QString &designData)
{
    Notices told;
    const bool applied = engine::ApplyJobDefaults(document, designData, told);
    showNotices(told);
    return applied;
}

} // namespace

bool applyNewJobDefaults(model::JobDocument &document)
{
    const QString designData = settings::designDataPath(appState().ProgramFolder);
    if (applyAndTell(document, designData))
        return true;
    // Forgotten before the offer, so the next start checks the file again even when the user
    // declines the rebuild.
    CheckedFiles(appState().ProgramFolder).forget(designData);
    // Any outcome other than a completed rebuild leaves the job without defaults.
    if (offerFactoryRebuild(designData, QStringLiteral("New Job Defaults")) != RebuildOffer::Rebuilt)
        return false;
    return applyAndTell(document, designData);
}

} // namespace hk
