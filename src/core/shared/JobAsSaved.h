#pragma once
// A job as its saved record keeps it, apart from the job in memory: what the reports print of the
// saved job and what enables their boxes. The job store makes it from the record; nothing reads
// the record's fields after that.

#include "shared/JobConditions.h"
#include "shared/JobRecords.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace hk {

struct JobAsSaved {
    // The job number when the record keeps one as a number; none for a record that names its
    // job otherwise (no rooms can be read for it).
    std::optional<std::int64_t> number;
    // Each field's text as stored; a field holding no value is the empty text.
    JobHeader header;
    JobConditions conditions; // a number field that is not a number is 0
    JobBid bid;
    JobPayback payback;
    // The places a page tells a field holding no value from an empty one: the proposal's title,
    // the bid's introduction (one emptied by the user is kept; none at all is Print Setup's), and
    // the payback's values, which print "--".
    bool bidTitleHeld = false;
    bool bidIntroductionHeld = false;
    std::vector<QString JobPayback::*> paybackHeldNothing;

    // The bid's title; none when the record holds no value for it.
    std::optional<QString> bidTitle() const
    {
        return bidTitleHeld ? std::optional(bid.BIDTITLE) : std::nullopt;
    }
    // A payback value; none when the record holds no value for it.
    std::optional<QString> paybackValue(QString JobPayback::*member) const
    {
        if (std::ranges::find(paybackHeldNothing, member) != paybackHeldNothing.end())
            return std::nullopt;
        return payback.*member;
    }

    bool operator==(const JobAsSaved &) const = default;
};

} // namespace hk
