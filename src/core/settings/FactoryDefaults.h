#pragma once
// Restoring the factory defaults: the settings database keeps the shipped copies of the four
// default tables, and these rows are copied over the working tables of the design-data database
// from which new jobs take their design values.

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace hk::settings {

// What is restored: the first `rows` rows of each table, paired by position, these columns only.
// The rest (the SEER, the below-ground temperatures, the U-factors from walls below grade on,
// the conditions' ID) stay as the user set them.
struct RestoredTable {
    const char *table;
    QStringList columns;
    int rows;
};
const QList<RestoredTable> &restoredTables();

struct RestoredDefaults {
    QString settingsDatabase; // read
    QString designDatabase;   // written
    QString backup;           // the dated copy of the design-data database as it was
    int rows = 0;             // 49
    int values = 0;           // 157
};

// Nothing was restored, with every reason: a table, column or row missing on either side, a file
// that cannot be opened or written.
class DefaultsNotRestored : public std::runtime_error {
public:
    DefaultsNotRestored(QStringList reasons, int errorNumber, QString backup = {});
    const QStringList &reasons() const { return m_reasons; }
    int errorNumber() const { return m_errorNumber; } // 0 when no database error stopped it
    // The dated copy that holds the design data as they were, when the failure may have changed
    // the file (a reason then names it); empty when nothing was changed.
    const QString &backup() const { return m_backup; }

private:
    QStringList m_reasons;
    int m_errorNumber;
    QString m_backup;
};

// Copies the factory rows over the working rows in one transaction and reads them back before it
// commits: every row restored, or none, after a dated copy of the design-data database as it was
// (DatedCopy.h), which stays only when the rows were restored. Throws
// DefaultsNotRestored.
RestoredDefaults restoreFactoryDefaults(const QString &settingsDatabase, const QString &designDatabase);

} // namespace hk::settings