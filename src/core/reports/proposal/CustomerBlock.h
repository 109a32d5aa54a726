#pragma once
// The customer as the proposal and its cover sheet print them: from the header of the open job,
// or of the saved job.

#include "shared/JobAsSaved.h"
#include "shared/JobRecords.h"

#include <optional>

#include <QString>

namespace hk::reports {

struct CustomerBlock {
    QString name, address, city, state, zip, phone, jobDate;

    // The city, ", ", the state, four blanks and the ZIP code; the separators are always there.
    QString cityLine() const;
};

CustomerBlock customerOf(const JobHeader &header);
// Without a saved job, every text empty.
CustomerBlock savedCustomer(const std::optional<JobAsSaved> &saved);

} // namespace hk::reports
