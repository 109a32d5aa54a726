#pragma once
// The customer and job header, the bid and the payback fields of the open job, as the customer,
// bid and payback windows hold them and as the job table Projects stores them. The windows keep
// their boxes in step with these, so saving and printing read one place.

#include <QString>
#include <array>

namespace hk {

class JobRecord;

struct JobHeader {
    QString CustomerName, Address1, Address2, City, State, Zip, Phone1, Phone2, Fax, Email, Note;
    QString JobNumber; // the job number box's text; empty for a job never saved
    QString JobDate;
    QString OptnButton; // "Custom", "Poor", "Normal" or "Best": the selected quality option
    QString Saved, LoadDone, DuctDone, BidDone, HeatDone, CoolDone, PayBackDone;
    bool operator==(const JobHeader &) const = default;
};

struct JobBid {
    QString BINTRO, BEQUIPMENTNAME, BEQUIPMENTTYPE, BSEER, BPRICEEQUIPMENT, BPRICEOTHER, BTOTAL, BNOTES;
    // The title the bid worksheet shows before " for " and the customer's name (Print Setup's
    // printed title), which the proposal is titled with; empty for none.
    QString BIDTITLE;
    bool operator==(const JobBid &) const = default;
};

struct JobPayback {
    QString PSTANDARDNAME, PSTANDARDPRICE, PSTANDARDCOOLINGCOST, PSTANDARDHEATINGCOST;
    QString PHIEFFNAME, PHIEFFPRICE, PHIEFFCOOLINGCOST, PHIEFFHEATINGCOST;
    QString PPRICEDIFFERENCE, STDANNUALCOST, PHIANNUALCOST, PANNUALSAVINGSAMOUNT, PPAYBACKPERIOD;
    QString PSAVINGSAMOUNT1, PSAVINGSAMOUNT5, PSAVINGSAMOUNT10, PSAVINGSAMOUNT15, PSAVINGSAMOUNT20;
    bool operator==(const JobPayback &) const = default;
};

// A Projects field and the member of the open job that holds it.
template <class Record>
struct RecordField {
    const char *field;
    QString Record::*member;
};

// The bid fields in the order the bid worksheet shows them: the introduction first, the notes last.
inline constexpr std::array<RecordField<JobBid>, 8> BidFields = {{
    {"BINTRO", &JobBid::BINTRO},
    {"BEQUIPMENTNAME", &JobBid::BEQUIPMENTNAME},
    {"BEQUIPMENTTYPE", &JobBid::BEQUIPMENTTYPE},
    {"BSEER", &JobBid::BSEER},
    {"BPRICEEQUIPMENT", &JobBid::BPRICEEQUIPMENT},
    {"BPRICEOTHER", &JobBid::BPRICEOTHER},
    {"BTOTAL", &JobBid::BTOTAL},
    {"BNOTES", &JobBid::BNOTES},
}};

// The bid offers something: equipment (its name, type or S.E.E.R.), a price or a total, each
// holding more than blanks. An introduction and notes alone offer nothing: a bid of them is not done.
bool bidOffersSomething(const JobBid &bid);

// The payback fields: the eight inputs in tab order, then the ten results in the order a
// calculation writes them.
inline constexpr std::array<RecordField<JobPayback>, 18> PaybackFields = {{
    {"PSTANDARDNAME", &JobPayback::PSTANDARDNAME},
    {"PSTANDARDPRICE", &JobPayback::PSTANDARDPRICE},
    {"PSTANDARDCOOLINGCOST", &JobPayback::PSTANDARDCOOLINGCOST},
    {"PSTANDARDHEATINGCOST", &JobPayback::PSTANDARDHEATINGCOST},
    {"PHIEFFNAME", &JobPayback::PHIEFFNAME},
    {"PHIEFFPRICE", &JobPayback::PHIEFFPRICE},
    {"PHIEFFCOOLINGCOST", &JobPayback::PHIEFFCOOLINGCOST},
    {"PHIEFFHEATINGCOST", &JobPayback::PHIEFFHEATINGCOST},
    {"PPRICEDIFFERENCE", &JobPayback::PPRICEDIFFERENCE},
    {"STDANNUALCOST", &JobPayback::STDANNUALCOST},
    {"PHIANNUALCOST", &JobPayback::PHIANNUALCOST},
    {"PANNUALSAVINGSAMOUNT", &JobPayback::PANNUALSAVINGSAMOUNT},
    {"PPAYBACKPERIOD", &JobPayback::PPAYBACKPERIOD},
    {"PSAVINGSAMOUNT1", &JobPayback::PSAVINGSAMOUNT1},
    {"PSAVINGSAMOUNT5", &JobPayback::PSAVINGSAMOUNT5},
    {"PSAVINGSAMOUNT10", &JobPayback::PSAVINGSAMOUNT10},
    {"PSAVINGSAMOUNT15", &JobPayback::PSAVINGSAMOUNT15},
    {"PSAVINGSAMOUNT20", &JobPayback::PSAVINGSAMOUNT20},
}};

// The bid and the payback as a saved Projects record holds them: each field's text, the empty text
// for Null; every one empty without a record.
JobBid savedBid(const JobRecord *record);
JobPayback savedPayback(const JobRecord *record);

} // namespace hk
