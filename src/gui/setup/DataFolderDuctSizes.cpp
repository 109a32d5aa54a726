/*
 * Takes the duct sizes again from the settings database in the data folder, found through
 * dataFile, into the shared AppState.
 */
#include "setup/DataFolderDuctSizes.h"

#include "platform/files/AppError.h"
#include "platform/files/DatabaseFiles.h"
#include "settings/SettingsStore.h"
#include "shared/AppState.h"
#include "shared/NumberText.h"
#include "shared/widgets/Messages.h"

#include <QDir>

namespace hk::setup {

void takeDataFolderDuctSizes()
{
    AppState &state = appState();
    const QString file = state.dataFile(dbfile::settings());
    // DuctSizes is assigned only after readDuctSizeRow returns, so a row that throws leaves the
    // earlier sizes in place and only the message tells of it.
    try {
        // A field that cannot be read is none, as at the start; Duct Specifications names it.
        state.DuctSizes = settings::readDuctSizeRow(file, [](const AppError &) {});
    } catch (const AppError &error) {
        showMessage(QStringLiteral("The duct sizes could not be read from %1:%2\rDuct sizing goes on with the sizes "
                                   "read before.")
                        .arg(QDir::toNativeSeparators(file), num::errorNumberText(error)),
                    Buttons::OK, QStringLiteral("Duct Specifications"), Icon::Exclamation);
    }
}

} // namespace hk::setup
