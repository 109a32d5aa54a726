#pragma once
// A temporary data folder whose job database the test fills, with or without a fresh application
// state on it.

#include "jobstore/SaveData.h"
#include "platform/sqlite/FieldValue.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDataFolder.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

namespace hk::test {

using Fields = QHash<QString, FieldValue>;

// A temporary data folder whose job database the test fills, with scripted message boxes; the
// application state is left alone, as the job store needs none.
class JobDatabaseFiles {
public:
    JobDatabaseFiles();

    // A Projects record with these fields; the others stay Null.
    void addJob(std::int64_t jobNumber, const Fields &fields);
    // The job's rows of the room table, one per entry, in slots 1 upward; RRnum is given by the
    // row's fields.
    void addRooms(std::int64_t jobNumber, const QList<Fields> &rows);

    TempDataFolder folder;
    std::unique_ptr<ScriptedDialogs> dialogs;
};

// The same with a fresh application state on the folder (its data and program folder), for the
// windows that share the settings through it.
class JobDatabaseFixture : public JobDatabaseFiles {
public:
    JobDatabaseFixture();
};

// SaveData as the worksheets' save runs it: the open job, saved from the window current then (the
// load worksheet unless given) into the data folder's job database.
jobstore::SaveResult saveOpenJob(model::JobDocument &document, const jobstore::SaveRequest &request, const Tell &tell,
                                 std::optional<WindowName> savedFrom = WindowName::LoadWorksheet);

// A room row for slot `slot` with the name and the given members.
Fields roomRow(int slot, const QString &name, const Fields &members = {});

// Makes the job database `path` a small file of the earliest layout (a room table a job): three
// jobs of two rooms, with job 2's room table damaged when asked. Few enough file operations to
// fail or kill at each in turn.
void makeSmallEarliestLayout(const QString &path, bool damaged = false);

} // namespace hk::test
