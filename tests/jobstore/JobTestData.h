#pragma once
// A job database in a temporary data folder and an open job to save into it.

#include "platform/Database.h"
#include "shared/AppState.h"
#include "support/TempDataFolder.h"

#include <QMap>
#include <QString>

namespace hk::test {

class JobDataFolder {
public:
    QString folder() const; // with its closing separator, as NetworkPath holds it
    QString jobDatabasePath() const;
    Database open() const;

    void setCounter(int next);
    int counter() const;
    // The job's Projects record, field by field; empty when the job has none.
    QMap<QString, FieldValue> record(int jobNumber) const;
    QByteArray fileBytes() const;

private:
    TempDataFolder m_folder;
};

// The stored members in which two rooms differ, by name.
QStringList storedDifferences(const RoomRecord &a, const RoomRecord &b);

// A job as the worksheets leave it: customer data, conditions, three named rooms.
void fillOpenJob(AppState &state);

} // namespace hk::test
