#pragma once
// A job database in a temporary data folder and an open job to save into it.

#include "model/JobDocument.h"
#include "platform/sqlite/Database.h"
#include "jobstore/SaveData.h"
#include "support/DocumentRooms.h"
#include "support/FilledParts.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDataFolder.h"

#include <QList>
#include <QMap>
#include <QString>
#include <gtest/gtest.h>
#include <memory>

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
    // The job's rooms as the customer window reads them back, slot 1 first (an unnamed slot's
    // "na" reads as an empty name); empty when the job has no room table or no rows.
    QList<RoomRecord> storedRooms(int jobNumber) const;
    QByteArray fileBytes() const;

private:
    TempDataFolder m_folder;
};

// The stored members in which two rooms differ, by name.
QStringList storedDifferences(const RoomRecord &a, const RoomRecord &b);

// A job as the worksheets leave it: customer data, conditions, three named rooms calculated and
// sized (the job keeps 36,000 BTUH gained and 52,000 lost), room 2 shown.
void fillOpenJob(model::JobDocument &document);

// A test with a job database whose counter stands at 25 and a job of its own filled in memory,
// not yet saved, as if on the load worksheet, with scripted message boxes.
class OpenJobTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialogs = std::make_unique<ScriptedDialogs>();
        data.setCounter(25);
        fillOpenJob(document);
    }
    void TearDown() override { dialogs.reset(); }

    // SaveData of the test's job from `form` into `jobDatabase`, telling the scripted boxes.
    jobstore::SaveResult save(const jobstore::SaveRequest &request = {})
    {
        return jobstore::SaveData(document, {jobDatabase, form}, request, dialogs->tell());
    }

    JobDataFolder data;
    std::unique_ptr<ScriptedDialogs> dialogs;
    // The open job, and what of it is unsaved.
    model::JobDocument document;
    DocumentRooms jobRooms() { return DocumentRooms(document); }
    std::optional<WindowName> form = WindowName::LoadWorksheet;
    QString jobDatabase = data.jobDatabasePath();
};

} // namespace hk::test
