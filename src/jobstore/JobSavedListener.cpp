/*
 * Keeps a process-wide list of live listeners: each one adds itself on construction and removes
 * itself on destruction, and notifyAll calls the callback of each listener still registered.
 */
#include "jobstore/JobSavedListener.h"

#include <algorithm>
#include <vector>

namespace hk::jobstore {

namespace {
std::vector<JobSavedListener *> &registered()
{
    static std::vector<JobSavedListener *> listeners;
    return listeners;
}
} // namespace

JobSavedListener::JobSavedListener(std::function<void(const SaveResult &)> onSaved)
    : m_onSaved(std::move(onSaved))
{
    registered().push_back(this);
}

JobSavedListener::~JobSavedListener()
{
    auto &listeners = registered();
    listeners.erase(std::remove(listeners.begin(), listeners.end(), this), listeners.end());
}

void JobSavedListener::notifyAll(const SaveResult &result)
{
    // A copy: a listener may end another's registration while it is told.
    const std::vector<JobSavedListener *> listeners = registered();
    for (JobSavedListener *listener : listeners)
        if (std::find(registered().begin(), registered().end(), listener) != registered().end())
            listener->m_onSaved(result);
}

} // namespace hk::jobstore
