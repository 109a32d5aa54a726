#include "setup/maintenance/ReportNoteBoxes.h"

#include "shared/widgets/TextArea.h"

namespace hk::setup {

const QList<RowField> &reportNoteBoxes()
{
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
    QString text = withCrLfBreaks(typed);
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace hk::setup
