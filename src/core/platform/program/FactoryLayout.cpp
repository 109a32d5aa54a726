/*
 * Describes the table and column layout expected of each known database file and folds it into a
 * hash. The hash gives a stamp that changes whenever that expected layout changes.
 */
#include "platform/program/FactoryLayout.h"

#include "platform/files/DatabaseFiles.h"
#include "platform/DesignDataLayout.h"
#include "platform/JobsLayout.h"
#include "platform/SettingsLayout.h"

#include <QByteArrayView>
#include <QHashFunctions>

namespace hk::factory {

FileLayout layoutOf(const QString &fileName)
{
    // Names match in any letter case. An unknown file gets an empty layout, whose stamp is 0.
    if (fileName.compare(dbfile::settings(), Qt::CaseInsensitive) == 0)
        return {SettingsTables, SettingsColumns};
    if (fileName.compare(dbfile::designData(), Qt::CaseInsensitive) == 0)
        return {DesignDataTables, DesignDataColumns};
    if (fileName.compare(dbfile::jobs(), Qt::CaseInsensitive) == 0)
        return {JobsTables, JobsColumns};
    return {};
}

size_t layoutStamp(const QString &fileName)
{
    const FileLayout layout = layoutOf(fileName);
    size_t stamp = 0;
    for (const TableLayout &table : layout.tables) {
        // Each table and then its columns are chained into the running hash in order, so a change
        // of order also changes the stamp.
        stamp = qHashMulti(stamp, QByteArrayView(table.name), QByteArrayView(table.definition));
        for (const ColumnLayout &column : layout.columnsOf(table))
            stamp = qHashMulti(stamp, QByteArrayView(column.name), QByteArrayView(column.type));
    }
    return stamp;
}

} // namespace hk::factory
