/*
 * Lists the report-note fields with their boxes and turns typed note text into its stored form.
 */
#include "setup/maintenance/ReportNoteBoxes.h"

#include "jobstore/ProjectFields.h"
#include "shared/widgets/TextArea.h"

namespace hk::setup {

const QList<settings::RowField> &reportNoteBoxes()
{
    // Built on the first call and kept after that. Each box is named "txt" plus its field, so
    // LoadNote maps to txtLoadNote.
    static const QList<settings::RowField> boxes = [] {
        QList<settings::RowField> list;
        for (const char *field : {"BidTitle", "LoadNote", "CoolNote", "HeatNote", "BidNote", "DuctNote", "PaybackNote"})
            list << settings::RowField{QLatin1String(field), QStringLiteral("txt") + QLatin1String(field)};
        return list;
    }();
    return boxes;
}

QString storedNoteText(const QString &typed)
{
    return jobstore::trimBlanks(withCrLfBreaks(typed));
}

} // namespace hk::setup
