#pragma once
// The customer and job header, the bid and the payback fields of the open job, as the customer,
// bid and payback windows hold them and as the job table Projects stores them. The windows keep
// their boxes in step with these, so saving and printing read one place.

#include <QString>

namespace hk {

struct JobHeader {
    QString CustomerName, Address1, Address2, City, State, Zip, Phone1, Phone2, Fax, Email, Note;
    QString JobNumber; // the job number box's text; empty for a job never saved
    QString JobDate;
    QString OptnButton; // "Custom", "Poor", "Normal" or "Best": the selected quality option
    QString Saved, LoadDone, DuctDone, BidDone, HeatDone, CoolDone, PayBackDone;
};

struct JobBid {
    QString BINTRO, BEQUIPMENTNAME, BEQUIPMENTTYPE, BSEER, BPRICEEQUIPMENT, BPRICEOTHER, BTOTAL, BNOTES;
};

struct JobPayback {
    QString PSTANDARDNAME, PSTANDARDPRICE, PSTANDARDCOOLINGCOST, PSTANDARDHEATINGCOST;
    QString PHIEFFNAME, PHIEFFPRICE, PHIEFFCOOLINGCOST, PHIEFFHEATINGCOST;
    QString PPRICEDIFFERENCE, STDANNUALCOST, PHIANNUALCOST, PANNUALSAVINGSAMOUNT, PPAYBACKPERIOD;
    QString PSAVINGSAMOUNT1, PSAVINGSAMOUNT5, PSAVINGSAMOUNT10, PSAVINGSAMOUNT15, PSAVINGSAMOUNT20;
};

} // namespace hk
