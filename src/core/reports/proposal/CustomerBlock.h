#pragma once
// The customer as the proposal and its cover sheet print them: from the customer window of the
// open job, or from a saved job record.

#include "shared/JobRecord.h"
#include "shared/JobRecords.h"

#include <QString>

namespace hk::reports {

struct CustomerBlock {
    QString name, address, city, state, zip, phone, jobDate;

    // The city, ", ", the state, four blanks and the ZIP code; the separators are always there.
    QString cityLine() const;
};

CustomerBlock openJobCustomer(const JobHeader &header);
// Fields holding no value (or no record at all) give empty texts.
CustomerBlock savedCustomer(const JobRecord *record);

} // namespace hk::reports
