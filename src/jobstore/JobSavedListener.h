#pragma once
// Windows that show whether the job has unsaved changes (the grey Save Job buttons of the load
// and duct worksheets, the customer window's New button and job cursor) register here to be told
// when a save succeeded. The registration ends with the listener object.

#include "jobstore/SaveData.h"

#include <functional>

namespace hk::jobstore {

class JobSavedListener {
public:
    explicit JobSavedListener(std::function<void(const SaveResult &)> onSaved);
    ~JobSavedListener();
    JobSavedListener(const JobSavedListener &) = delete;
    JobSavedListener &operator=(const JobSavedListener &) = delete;

    // Tells every registered listener, in the order they registered.
    static void notifyAll(const SaveResult &result);

private:
    std::function<void(const SaveResult &)> m_onSaved;
};

} // namespace hk::jobstore
