#pragma once
// What a picked job's record gives the open job besides its header: the construction quality to
// show, the six module labels and the design and operating-cost values; and the record as the
// saved job the reports print.

#include "model/Job.h"
#include "model/UFactorDefaults.h"
#include "shared/JobAsSaved.h"
#include "shared/JobRecord.h"
#include "shared/JobConditions.h"
#include "shared/JobRecords.h"

#include <QString>

namespace hk::jobstore {

// The job's construction quality as the option buttons show it: the stored text when it is one
// of the four (exact), otherwise "Normal" with no button to choose.
struct StoredQuality {
    QString option;   // "Custom", "Poor", "Normal" or "Best"
    bool enabled;     // the set option can be clicked (a known stored value)
};
StoredQuality storedQuality(const JobRecord &record);

// A module is done when its flag holds exactly "Y"; Null, missing or any other text is not done.
bool isDone(const JobRecord &record, const QString &field);

// Copies the thirteen header fields, the quality and the six done flags into `header`.
void loadJobHeader(const JobRecord &record, JobHeader &header);

// Copies the design and operating-cost fields into `conditions`: Null or missing fields give "0"
// or 0; a number field that is not a number leaves its member as it was. U1B, UFB and UFC, which
// the record only writes at the job's first save, take the record's text and stay as they were
// where it holds Null; URB and the three default choices are left alone.
void loadJobConditions(const JobRecord &record, JobConditions &conditions);

// Gives the job the U-factors of `defaults` for its quality where its record held none of U1B, UFB
// and UFC (empty after loadJobConditions); asks nothing when it held all three. When the defaults
// cannot be given, the three stay empty and `told` says why (the defaults tell it). Without
// defaults (a test, a tool reading the record alone) they stay empty.
void fillUnheldUFactors(model::Job &job, const model::UFactorDefaults &defaults, Notices &told);

// The job a record keeps, as a stored job is opened with it (readJob): its header, conditions,
// bid with its title, payback and the quality of its option; no rooms, which its rows keep.
model::Job recordJob(const JobRecord &record);

// The record as the saved job the reports print: every header, design, bid and payback field's
// text (the empty text for Null), the number fields read as opening reads them, the job number
// when it is stored as a number, and which of the bid's title and the payback fields hold Null.
JobAsSaved savedJobOf(const JobRecord &record);

} // namespace hk::jobstore