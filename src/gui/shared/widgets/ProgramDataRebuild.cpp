/*
 * Offers to rebuild a damaged or incomplete program database from the factory copy installed with
 * the program. The short form checks the file first and passes its state to the full form, which
 * tries each case in turn: a sound file, no factory copy, an unusable factory copy, the user's Yes
 * or No, and then the rebuild itself. Each case ends with one message and one RebuildOffer value.
 */
#include "shared/widgets/ProgramDataRebuild.h"

#include "platform/replacement/ContentsReplacement.h"
#include "platform/files/AppError.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/files/FactoryCopies.h"
#include "platform/widgets/HourglassCursor.h"
#include "shared/NumberText.h"
#include "shared/widgets/Messages.h"

#include <QDir>
#include <QFileInfo>

namespace hk {

RebuildOffer offerFactoryRebuild(const QString &path, const QString &title)
{
    ProgramDataState state;
    try {
        // A check that throws AppError ends the offer quietly with NotNeeded, and no message is
        // shown here.
        state = checkProgramData(path);
    } catch (const AppError &) {
        return RebuildOffer::NotNeeded; // missing or held: named where it is used
    }
    return offerFactoryRebuild(path, state, title);
}

RebuildOffer offerFactoryRebuild(const QString &path, const ProgramDataState &state, const QString &title,
                                 const QString &lead)
{
    if (state.sound())
        return RebuildOffer::NotNeeded;
    const QString name = QFileInfo(path).fileName();
    const QString factory = factoryCopyForRun(name);
    // The pointer is set back to normal before any message, so a box is never answered under a
    // caller's hourglass.
    restoreNormalPointer();
    if (factory.isEmpty()) {
        // Nothing to rebuild from: what to do instead.
        const QString what = state.damaged ? failureExplanation(err::NotADatabase, path)
                                           : missingPartsText(path, state.missing) + QLatin1Char('\r')
                                                 + noFactoryCopyText(name);
        showMessage(lead + what, Buttons::OK, title, Icon::Exclamation);
        return RebuildOffer::LeftAsItWas;
    }
    // A factory copy that is itself damaged or short cannot give a sound file: it is named with
    // what to do, and no rebuild is offered while it stays so.
    QString factoryProblem;
    try {
        // If checking the copy throws, the error's explanation becomes the problem text, so the
        // copy is still called unusable instead of the error escaping.
        factoryProblem = factoryCopyProblem(factory);
    } catch (const AppError &error) {
        factoryProblem = explainedFailure(error, factory).explanation();
    }
    if (!factoryProblem.isEmpty()) {
        showMessage(lead + programDataStateText(path, state) + QLatin1Char('\r') + factoryProblem, Buttons::OK, title,
                    Icon::Exclamation);
        return RebuildOffer::FactoryCopyUnusable;
    }
    // Any answer but Yes leaves the file untouched.
    if (showMessage(lead + rebuildQuestion(path, state, factory), Buttons::YesNo, title, Icon::Question) != answer::Yes)
        return RebuildOffer::LeftAsItWas;
    try {
        HourglassCursor hourglass;
        const RebuildReport report = rebuildFromFactory(path, factory);
        // The hourglass lives until the end of the try block, so the pointer is set back by hand
        // before the notice.
        restoreNormalPointer();
        showMessage(rebuiltNotice(report), Buttons::OK, title);
    } catch (const AppError &error) {
        restoreNormalPointer();
        // The message shows the error number text, then how the rebuild left the file.
        showMessage(QStringLiteral("Error rebuilding database: ") + num::errorNumberText(explainedFailure(error, path))
                        + QLatin1Char('\r') + howTheFileWasLeft(error, path),
                    Buttons::OK, title);
        return RebuildOffer::LeftAsItWas;
    }
    return RebuildOffer::Rebuilt;
}

} // namespace hk
