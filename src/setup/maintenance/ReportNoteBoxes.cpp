/*
 * Pairs each of seven report note fields with its box name, and gives the text a typed note is
 * stored as.
 */
#include "setup/maintenance/ReportNoteBoxes.h"

#include "jobstore/ProjectFields.h"
#include "shared/widgets/TextArea.h"

namespace hk::setup {

const QList<RowField> &reportNoteBoxes()
{
    // Built once, on the first call; "BidNote", for example, pairs with the box "txtBidNote".
    static const QList<RowField> boxes = [] {
        QList<RowField> list;
        for (const char *field : {"BidTitle", "LoadNote", "CoolNote", "HeatNote", "BidNote", "DuctNote", "PaybackNote"})
            list << RowField{QLatin1String(field), QStringLiteral("txt") + QLatin1String(field)};
        return list;
    }();
    return boxes;
}

QString storedNoteText(const QString &typed)
{
    // Breaks become CR LF before trimBlanks runs.
    return jobstore::trimBlanks(withCrLfBreaks(typed));
}

} // namespace hk::setup
