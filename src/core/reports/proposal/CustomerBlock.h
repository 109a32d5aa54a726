#pragma once
// The customer as the proposal and its cover sheet print them: from the header of the open job,
// or of the saved job.

#include "shared/AddressText.h"
#include "shared/JobAsSaved.h"
#include "shared/JobRecords.h"

#include <optional>

#include <QString>
#include <QStringList>

namespace hk::reports {

struct CustomerBlock {
    QString name, address, address2, city, state, zip, phone, jobDate;

    // The city, the state and the ZIP code as far as they hold something: ", " between the city
    // and the state, four blanks before the ZIP code; a part left empty takes its separator with it.
    QString cityLine() const;
    // The address the customer pages print whole: the street, the second line and the city line,
    // each only when it holds something.
    QStringList addressLines() const;
};

CustomerBlock customerOf(const JobHeader &header);
// Without a saved job, every text empty.
CustomerBlock savedCustomer(const std::optional<JobAsSaved> &saved);

using hk::holdsText;

} // namespace hk::reports
