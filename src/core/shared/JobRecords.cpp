/*
 * Fills the bid and the payback from a saved record by walking the header's field tables, and
 * decides whether a bid offers anything beyond its introduction and notes.
 */
#include "shared/JobRecords.h"

#include "shared/JobRecord.h"

namespace hk {

namespace {

template <class Record, std::size_t N>
Record savedValues(const JobRecord *record, const std::array<RecordField<Record>, N> &fields)
{
    // Default-built, so every member stays empty when there is no record.
    Record values;
    if (record)
        for (const RecordField<Record> &field : fields)
            values.*field.member = record->text(QLatin1StringView(field.field));
    return values;
}

} // namespace

bool bidOffersSomething(const JobBid &bid)
{
    for (const QString *offered : {&bid.BEQUIPMENTNAME, &bid.BEQUIPMENTTYPE, &bid.BSEER, &bid.BPRICEEQUIPMENT,
                                   &bid.BPRICEOTHER, &bid.BTOTAL})
        if (!offered->trimmed().isEmpty())
            return true;
    return false;
}

JobBid savedBid(const JobRecord *record)
{
    return savedValues(record, BidFields);
}

JobPayback savedPayback(const JobRecord *record)
{
    return savedValues(record, PaybackFields);
}

} // namespace hk
