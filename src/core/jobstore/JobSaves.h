#pragma once
// The one notification of a save: every window that shows whether the job has unsaved changes
// (the Save Job pairs of the worksheets, the customer window's New button and job cursor) is
// connected to `saved` where the windows are connected (app/WindowCatalogue.cpp).

#include "jobstore/SaveData.h"

#include <QObject>

namespace hk::jobstore {

class JobSaves : public QObject {
    Q_OBJECT
signals:
    // Sent by SaveData once the job is written whole, after the user was told.
    void saved(const hk::jobstore::SaveResult &result);
};

JobSaves &jobSaves();

} // namespace hk::jobstore
