#include "shared/widgets/ProgramDataRebuild.h"

#include "platform/AppError.h"
#include "platform/FactoryRebuild.h"
#include "platform/ProgramFolder.h"
#include "platform/widgets/HourglassCursor.h"
#include "shared/NumberText.h"
#include "shared/widgets/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace hk {

QString factoryCopyForRun(const QString &name)
{
    return factoryCopyOf(name, QCoreApplication::applicationDirPath());
}

RebuildOffer offerFactoryRebuild(const QString &path, const QString &title)
{
    const QString name = QFileInfo(path).fileName();
    const QString factory = factoryCopyForRun(name);
    MissingParts missing;
    try {
        // Without a factory copy, the file is compared with nothing: an empty file is still named.
        missing = missingParts(path, factory.isEmpty() ? path : factory);
    } catch (const AppError &) {
        return RebuildOffer::NotNeeded;
    }
    if (missing.complete())
        return RebuildOffer::NotNeeded;
    restoreNormalPointer();
    if (factory.isEmpty()) {
        showMessage(missingPartsText(path, missing)
                        + QStringLiteral("\rNo factory copy of %1 was found beside the program to rebuild it from: "
                                         "replace it with a sound copy (from a backup or a new installation).")
                              .arg(name),
                    Buttons::OK, title, Icon::Exclamation);
        return RebuildOffer::LeftAsItWas;
    }
    if (showMessage(rebuildQuestion(path, missing, factory), Buttons::YesNo, title, Icon::Question) != answer::Yes)
        return RebuildOffer::LeftAsItWas;
    try {
        HourglassCursor hourglass;
        const RebuildReport report = rebuildFromFactory(path, factory);
        restoreNormalPointer();
        showMessage(rebuiltNotice(report), Buttons::OK, title);
    } catch (const AppError &error) {
        restoreNormalPointer();
        showMessage(QStringLiteral("Error rebuilding database: ") + num::errorNumberText(error)
                        + QStringLiteral("\rThe database %1 was left as it was.").arg(QDir::toNativeSeparators(path)),
                    Buttons::OK, title);
        return RebuildOffer::LeftAsItWas;
    }
    return RebuildOffer::Rebuilt;
}

} // namespace hk
